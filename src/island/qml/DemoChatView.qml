import QtQuick
import Pebblo.IslandKit

// The demo's chat on the island's prompt page: the user's question on the
// right, the reply on the left as it grows, the newest line kept in view.
Item {
    id: root
    objectName: "demoChatView"
    property alias appState: vm.appState
    readonly property var messages: vm.messages
    implicitWidth: 480
    implicitHeight: 220

    DemoChatViewModel { id: vm }

    CardBackground { anchors.fill: parent; wash: "indigo" }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 12
        // The mascot rests in the card's bottom-left corner.
        anchors.leftMargin: 60
        clip: true
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        // Follows the reply while it grows.
        onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

        Column {
            id: column
            width: scroller.width
            spacing: 10

            Repeater {
                model: vm.messages
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool mine: modelData.role === "user"
                    objectName: "demoChatMessage_" + index
                    property string role: modelData.role
                    property string text: modelData.text
                    width: column.width
                    height: bubble.height

                    Rectangle {
                        id: bubble
                        anchors.right: row.mine ? parent.right : undefined
                        anchors.left: row.mine ? undefined : parent.left
                        width: Math.min(row.width * (row.mine ? 0.75 : 0.92), words.implicitWidth + 24)
                        height: words.implicitHeight + 14
                        radius: 12
                        color: row.mine ? Kit.color("#4F46E5") : Kit.color("#1F2230")
                        IslandText {
                            id: words
                            objectName: "demoChatText"
                            x: 12
                            y: 7
                            width: Math.min(implicitWidth, row.width * (row.mine ? 0.75 : 0.92) - 24)
                            text: row.modelData.text
                            size: 13
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
