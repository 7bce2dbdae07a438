import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// The island's home page: the focused session (header and ticker) with the
// plan detail or a diff laid over it, and the card of the user's pills.
Item {
    id: root
    objectName: "overviewView"
    property QtObject appState
    property alias model: vm
    implicitWidth: 620
    implicitHeight: 98

    OverviewViewModel { id: vm }

    Row {
        anchors.fill: parent
        spacing: 10

        Item {
            id: focusCard
            width: 322
            height: parent.height

            CardBackground { anchors.fill: parent }

            // The session column; the left 108 points are the mascot's.
            Column {
                visible: vm.hasAgent && !vm.isIntegration
                y: 4
                width: parent.width
                spacing: 0
                Item {
                    x: 108
                    width: parent.width - 108 - 36
                    height: 6 + nameText.implicitHeight
                    Rectangle {
                        id: dot
                        y: 6 + (nameText.implicitHeight - 7) / 2
                        width: 7; height: 7; radius: 3.5
                        color: Kit.color(vm.agentColor)
                    }
                    IslandText {
                        id: nameText
                        objectName: "agentName"
                        x: dot.width + 6
                        y: 6
                        width: Math.min(implicitWidth, parent.width - x - counter.implicitWidth - 8)
                        text: vm.agentName
                        size: 12
                        weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    IslandText {
                        objectName: "sourceLabel"
                        x: nameText.x + nameText.width + 6
                        y: 6 + (nameText.implicitHeight - implicitHeight) / 2
                        width: Math.max(0, Math.min(implicitWidth, parent.width - x - counter.implicitWidth - 8))
                        text: vm.sourceLabel
                        size: 11
                        elide: Text.ElideRight
                        color: Kit.color("#8E939C")
                    }
                    IslandText {
                        id: counter
                        objectName: "stepCounter"
                        anchors.right: parent.right
                        y: 6 + (nameText.implicitHeight - implicitHeight) / 2
                        visible: vm.stepCounter.length > 0
                        text: vm.stepCounter
                        size: 11
                        color: Kit.color("#6B7079")
                    }
                }
                SessionTicker {
                    x: 108
                    y: 6
                    width: focusCard.width - 108 - 12
                    ticker: vm.ticker
                    onDiffTapped: (diffId) => vm.diffTap(diffId)
                }
            }
            IslandText {
                visible: vm.hasAgent && vm.isIntegration
                x: 108
                y: 10
                text: vm.agentName
                size: 12
                weight: Font.DemiBold
            }

            Item {
                id: planLayer
                objectName: "planLayer"
                anchors.fill: parent
                opacity: vm.showsPlanDetail ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    enabled: vm.planAnimated
                    NumberAnimation { duration: 160; easing.type: Easing.InQuad }
                }
                CardBackground { anchors.fill: parent }
                Loader {
                    anchors.fill: parent
                    active: planLayer.visible && root.appState !== null
                    sourceComponent: vm.planDetailIsCodex ? codexPlan : claudePlan
                }
            }
            Item {
                id: diffLayer
                objectName: "diffLayer"
                anchors.fill: parent
                opacity: vm.showsDiffCard ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    enabled: vm.diffAnimated
                    NumberAnimation { duration: 160; easing.type: Easing.InQuad }
                }
                CardBackground { anchors.fill: parent }
                Loader {
                    anchors.fill: parent
                    active: diffLayer.visible
                    sourceComponent: diffCardComponent
                }
            }
            Rectangle {
                objectName: "cornerButton"
                visible: vm.showsCornerButton
                anchors.right: parent.right
                anchors.rightMargin: 10
                y: 8
                width: 16; height: 16; radius: 8
                color: Kit.white(0.07)
                SymbolIcon { anchors.centerIn: parent; symbol: "arrow.up.right"; size: 8; color: Kit.color("#5F646D") }
                TapHandler { onTapped: vm.openTarget() }
            }
        }

        CardBackground {
            objectName: "pillsCard"
            width: parent.width - focusCard.width - 10
            height: parent.height

            AgentPillsView { anchors.fill: parent }
        }
    }

    Component {
        id: diffCardComponent
        DiffCard {
            diff: vm.diffCard
            onDismissed: vm.dismissDiff()
        }
    }
    Component { id: claudePlan; ClaudePlanCardView { appState: root.appState } }
    Component { id: codexPlan; CodexPlanCardView { appState: root.appState } }
}
