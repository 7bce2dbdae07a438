import QtQuick
import Pebblo.IslandKit
import Pebblo.Session
import Pebblo.Music
import Pebblo.MusicKit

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
        // The mascot's place is drawn by hand on the left in every language:
        // its card stays first, or the pills would go under it.
        layoutDirection: LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight

        Item {
            id: focusCard
            width: 322
            height: parent.height

            CardBackground { anchors.fill: parent }

            AgentSessionColumn {
                objectName: "sessionColumn"
                visible: vm.hasAgent && !vm.isIntegration
                width: parent.width
                name: vm.agentName
                dotColor: vm.agentColor
                subtitle: vm.sourceLabel
                counter: vm.stepCounter
                ticker: vm.ticker
                onDiffTapped: (diffId) => vm.diffTap(diffId)
            }
            // The players' cards stand in for the integration card of the
            // music and Spotify pills.
            readonly property string playerCard: MusicKit.cardFor(vm.agentId,
                root.appState ? root.appState.musicAutomationDenied : false, MusicController.hasTrackTitle)
            Loader {
                objectName: "playerCard"
                anchors.fill: parent
                active: vm.hasAgent && focusCard.playerCard !== ""
                sourceComponent: focusCard.playerCard === "music" ? musicCard : spotifyCard
            }
            Component { id: musicCard; MusicCardView { appState: root.appState } }
            Component { id: spotifyCard; SpotifyCardView {} }
            IntegrationCardView {
                visible: vm.hasAgent && vm.isIntegration && focusCard.playerCard === ""
                anchors.fill: parent
                card: vm.card
                ticker: vm.ticker
                onDiffTapped: (diffId) => vm.diffTap(diffId)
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

            AgentPillsView { anchors.fill: parent; appState: root.appState }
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
