import QtQuick
import Pebblo.ChatKit

// The result page: a heading, its rows and a closing remark.
Item {
    id: root
    objectName: "resultView"
    property alias appState: vm.appState
    property alias model: vm
    property color textColor: "#F5F6F8"
    property color dimColor: "#9AA0AA"
    property string fontFamily: ""
    property real leftInset: 116
    implicitWidth: 620
    implicitHeight: 98

    ResultViewModel { id: vm }

    Column {
        id: column
        x: root.leftInset
        width: root.width - root.leftInset - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            objectName: "resultTitle"
            width: parent.width
            text: vm.title
            textFormat: Text.PlainText
            color: root.textColor
            font.family: root.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Repeater {
            // Three rows fit the page; the rest would be cut off.
            model: vm.items.slice(0, 3)
            delegate: Row {
                objectName: "resultRow" + index
                width: column.width
                spacing: 8
                Text {
                    id: label
                    width: Math.min(implicitWidth, parent.width * 0.55)
                    text: modelData.label
                    textFormat: Text.PlainText
                    color: root.textColor
                    font.family: root.fontFamily
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width - label.width - parent.spacing
                    text: modelData.detail
                    textFormat: Text.PlainText
                    color: root.dimColor
                    font.family: root.fontFamily
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
            }
        }
        Text {
            objectName: "resultNote"
            visible: text !== ""
            width: parent.width
            text: vm.note
            textFormat: Text.PlainText
            color: root.dimColor
            font.family: root.fontFamily
            font.pixelSize: 11
            font.italic: true
            elide: Text.ElideRight
        }
    }
}
