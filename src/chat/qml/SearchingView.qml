import QtQuick
import Pebblo.ChatKit

// The searching page: a request under way and what it is about.
Item {
    id: root
    objectName: "searchingView"
    property alias appState: vm.appState
    property alias model: vm
    property color textColor: "#F5F6F8"
    property color dimColor: "#9AA0AA"
    property string fontFamily: ""
    property real leftInset: 116
    property bool animated: true
    implicitWidth: 620
    implicitHeight: 98

    SearchingViewModel { id: vm }

    Column {
        x: root.leftInset
        width: root.width - root.leftInset - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Text {
            objectName: "searchingTitle"
            text: qsTr("Searching…")
            textFormat: Text.PlainText
            color: root.textColor
            font.family: root.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
            SequentialAnimation on opacity {
                running: root.animated && root.visible
                loops: Animation.Infinite
                NumberAnimation { to: 0.45; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
            }
        }
        Text {
            objectName: "searchingContext"
            visible: text !== ""
            width: parent.width
            text: vm.contextText
            textFormat: Text.PlainText
            color: root.dimColor
            font.family: root.fontFamily
            font.pixelSize: 12
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
