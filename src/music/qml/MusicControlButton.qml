import QtQuick
import Pebblo.MusicKit

// The 20-point round transport button of the music pills.
Item {
    id: root
    property string icon
    property string color: "#000000"
    property bool hovered: false
    signal clicked()
    width: 20
    height: 20
    scale: hovered ? 1.1 : 1
    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

    Accessible.role: Accessible.Button
    Accessible.name: icon
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.hovered ? MusicKit.colorAlpha(root.color, 0.18) : MusicKit.color("#0E0F11")
        border.width: 1
        border.color: MusicKit.colorAlpha(root.color, root.hovered ? 0.55 : 0.14)
    }
    MusicSymbol {
        anchors.centerIn: parent
        symbol: root.icon
        size: 8
        font.bold: true
        color: root.hovered ? MusicKit.lighter(MusicKit.color(root.color), 0.3) : MusicKit.color("#6B7079")
    }
    HoverHandler {
        id: hover
        onHoveredChanged: root.hovered = hover.hovered
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
