import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// Nothing running: two lines and the way to the chat page.
Item {
    id: root
    objectName: "emptyStateView"
    property alias model: vm
    implicitWidth: 620
    implicitHeight: 98

    EmptyStateViewModel { id: vm }

    CardBackground { anchors.fill: parent }
    Item {
        x: 118
        width: root.width - 118 - 18
        height: root.height
        Column {
            anchors.verticalCenter: parent.verticalCenter
            // The lines keep clear of the button; a longer one wraps.
            width: parent.width - askClaude.width - 12
            spacing: 5
            IslandText { width: parent.width; text: qsTranslate("Island", "Nothing running right now."); size: 15; weight: Font.DemiBold; elide: Text.ElideRight }
            IslandText {
                width: parent.width
                text: qsTranslate("Island", "Drop a file or window, or ask me anything.")
                size: 13
                color: Kit.color("#9398A1")
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        PrimaryButton {
            id: askClaude
            objectName: "askClaudeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            title: qsTranslate("Island", "Ask Claude")
            onClicked: vm.askClaude()
        }
    }
}
