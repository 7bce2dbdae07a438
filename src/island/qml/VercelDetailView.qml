import QtQuick
import Pebblo.IslandKit

// The latest deployment: project, status, commit, branch, age and its
// address, which opens in the browser.
Item {
    id: root
    objectName: "vercelDetail"
    property var card
    // Escape closes the page: it takes the keys while shown.
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: root.card.closeDetail()
    TapHandler {}

    Column {
        x: 108
        y: 8
        width: root.width - 108 - 12
        spacing: 6
        Row {
            width: parent.width
            spacing: 7
            BackChevron {
                objectName: "detailBack"
                boxHeight: 22
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.card.closeDetail()
            }
            PillShape {
                anchors.verticalCenter: parent.verticalCenter
                width: 6; height: 6
                color: Kit.color(root.card ? root.card.detailAccent : "")
            }
            IslandText {
                id: name
                objectName: "detailName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, parent.width - 28 - 6 - capsule.width - 4 * 7 - 2))
                text: root.card ? root.card.detailName : ""
                size: 11
                weight: Font.DemiBold
                elide: Text.ElideMiddle
            }
            Item {
                width: Math.max(2, parent.width - 28 - 6 - capsule.width - 4 * 7 - name.width)
                height: 1
            }
            StatusCapsule {
                id: capsule
                anchors.verticalCenter: parent.verticalCenter
                text: root.card ? Kit.tr(root.card.detailStatus) : ""
                accent: root.card ? root.card.detailAccent : "#22C55E"
            }
        }
        Column {
            width: parent.width
            spacing: 3
            IslandText {
                objectName: "commitMessage"
                visible: text.length > 0
                width: parent.width
                text: root.card ? root.card.commitMessage : ""
                size: 10.5
                color: Kit.color("#C5C8CD")
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Row {
                spacing: 8
                Row {
                    visible: branchText.text.length > 0
                    spacing: 3
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "arrow.branch"
                        size: 10
                        color: Kit.color("#6B7079")
                    }
                    IslandText {
                        id: branchText
                        objectName: "branch"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.card ? root.card.branch : ""
                        size: 10
                        color: Kit.color("#6B7079")
                        width: Math.min(implicitWidth, 110)
                        elide: Text.ElideRight
                    }
                }
                IslandText {
                    objectName: "detailAge"
                    text: root.card ? root.card.detailAge : ""
                    size: 10
                    color: Kit.color("#6B7079")
                }
            }
            IslandText {
                objectName: "deploymentLink"
                width: Math.min(implicitWidth, parent.width)
                text: root.card ? root.card.link : ""
                size: 10
                mono: true
                elide: Text.ElideMiddle
                color: Kit.colorAlpha("#7C5CFF", 0.85)
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: root.card.openDeployment()
                TapHandler { onTapped: root.card.openDeployment() }
            }
        }
    }
}
