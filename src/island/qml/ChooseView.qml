import QtQuick
import Pebblo.IslandKit

// The page after a drop: the file's name, the question, and the two ways on
// (the chat page, the mail page). The mascot stands in the left 98 points.
Item {
    id: root
    objectName: "chooseView"
    property alias appState: vm.appState
    readonly property alias model: vm
    implicitWidth: 620
    implicitHeight: 98

    ChooseViewModel { id: vm }

    CardBackground { anchors.fill: parent }

    Column {
        objectName: "chooseColumn"
        x: 98
        width: Math.max(0, root.width - 98 - 18)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        // Each line starts at the column's start edge (the right one, right to
        // left), whatever the direction of its own words (a file's name).
        IslandText {
            objectName: "chooseHeadline"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: vm.headline
            size: 14
            weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        IslandText {
            objectName: "chooseQuestion"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: vm.question
            size: 12.5
            color: Kit.color("#9398A1")
            elide: Text.ElideRight
        }
        Row {
            anchors.left: parent.left
            // Nothing to ask about or send when the copy failed.
            visible: !vm.copyFailed
            spacing: 8
            PrimaryButton { objectName: "askButton"; title: qsTranslate("Island", "Ask a question"); onClicked: vm.ask() }
            SecondaryButton { objectName: "mailButton"; title: qsTranslate("Island", "Send by email"); onClicked: vm.sendByEmail() }
        }
    }
}
