import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit

// The last n8n run: its outcome, the workflow and what the run reported,
// in a small block whose text can be selected and copied.
Item {
    id: root
    objectName: "n8nDetail"
    property var card
    // Escape closes the page: it takes the keys while shown.
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: root.card.closeDetail()
    TapHandler {} // empty space takes the clicks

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
                text: root.card ? root.card.detailStatus : ""
                accent: root.card ? root.card.detailAccent : "#22C55E"
            }
        }
        Flickable {
            objectName: "detailScroll"
            visible: root.card !== null && root.card.hasDetailText
            width: parent.width
            // At most 88, and never past the card's bottom edge.
            height: Math.min(88, detailText.implicitHeight, root.height - y - 8 - 4)
            contentHeight: detailText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            TextEdit {
                id: detailText
                objectName: "detailText"
                width: parent.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: root.card ? root.card.detailText : ""
                font.family: Kit.monoFamily
                font.pixelSize: 10
                color: Kit.color("#9398A1")
                selectionColor: Kit.white(0.25)
            }
        }
        IslandText {
            objectName: "detailFallback"
            visible: root.card !== null && !root.card.hasDetailText
            text: root.card ? root.card.detailText : ""
            size: 11
            color: Kit.color("#6B7079")
        }
    }
}
