import QtQuick
import Pebblo.ChatKit

// The note page: a short message (a relay that hung up, a mail that went
// out, a chat error), as the state holds it.
Item {
    id: root
    objectName: "noteView"
    property alias appState: vm.appState
    property alias model: vm
    property color textColor: "#F5F6F8"
    property string fontFamily: ""
    property real leftInset: 116
    implicitWidth: 620
    implicitHeight: 98

    NoteViewModel { id: vm }

    Text {
        objectName: "noteText"
        x: root.leftInset
        width: root.width - root.leftInset - 16
        anchors.verticalCenter: parent.verticalCenter
        text: vm.text
        textFormat: Text.PlainText
        color: root.textColor
        font.family: root.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
