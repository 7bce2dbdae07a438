import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// The end of an agent's turn: who finished, its last line, and the way back.
Item {
    id: root
    objectName: "finishedView"
    property alias model: vm
    implicitWidth: 620
    implicitHeight: 98

    FinishedViewModel { id: vm }

    CardBackground { anchors.fill: parent; wash: "green" }
    Column {
        x: 116
        width: root.width - 116 - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        // Each line starts at the column's start edge (the right one, right to
        // left), whatever the direction of its own words.
        AgentWho { anchors.left: parent.left; hasTask: vm.hasAgent; taskName: vm.agentName; taskColor: vm.agentColor; label: qsTranslate("Island", "Claude Code finished") }
        IslandText {
            objectName: "summaryText"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: vm.summary === "Session finished" ? Kit.tr(vm.summary) : vm.summary
            size: 15
            weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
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
