import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// A turn that stopped on an error: the failing agent, what it last said,
// and the way back to it.
Item {
    id: root
    objectName: "errorView"
    property alias model: vm
    implicitWidth: 620
    implicitHeight: 98

    ErrorViewModel { id: vm }

    CardBackground { anchors.fill: parent; wash: "red" }
    Column {
        x: 116
        width: root.width - 116 - 16
        anchors.verticalCenter: parent.verticalCenter
        // Scripts whose lines stand taller than the island font's own
        // (Devanagari, Bengali) close the gaps so the buttons stay on the card.
        spacing: turnStopped.height > Math.ceil(latinLine.height) + 1 ? 3 : 5
        FontMetrics { id: latinLine; font: turnStopped.font }
        // Each line starts at the column's start edge (the right one, right to
        // left), whatever the direction of its own words (what the agent sent).
        AgentWho { anchors.left: parent.left; hasTask: vm.hasAgent; taskName: vm.agentName; taskColor: vm.agentColor; label: qsTranslate("Island", "stopped on an error") }
        IslandText {
            id: turnStopped
            anchors.left: parent.left
            text: qsTranslate("Island", "Turn stopped.")
            size: 15
            weight: Font.DemiBold
        }
        IslandText {
            objectName: "errorDetail"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: vm.detail
            size: 12
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Kit.color("#FF8D97")
        }
        Row {
            anchors.left: parent.left
            spacing: 8
            PrimaryButton {
                objectName: "returnButton"
                visible: vm.returnNote === ""
                title: vm.returnTitle
                onClicked: vm.openReturn()
            }
            // GNOME: no button that could not bring the terminal forward.
            IslandText {
                objectName: "returnNote"
                visible: vm.returnNote !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 116 - 16 - 90)
                text: vm.returnNote
                size: 12
                color: Kit.color("#8E939C")
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            SecondaryButton { objectName: "okButton"; title: qsTranslate("Island", "OK"); onClicked: vm.ok() }
        }
    }
}
