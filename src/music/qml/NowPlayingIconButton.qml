import QtQuick
import QtQuick.Controls
import Pebblo.MusicKit

// A transport button drawn as a bare symbol; lighter on hover, smaller
// while pressed.
Item {
    id: root
    property string icon
    property real size: 11
    property color tint: "white"
    property string help
    property bool hovered: hover.hovered
    signal clicked()
    width: 16
    height: 18
    Accessible.role: Accessible.Button
    Accessible.name: help
    Accessible.onPressAction: root.clicked()

    MusicSymbol {
        anchors.centerIn: parent
        symbol: root.icon
        size: root.size
        font.bold: true
        color: root.hovered ? MusicKit.lighter(root.tint, 0.2) : root.tint
        scale: area.pressed ? 0.9 : 1
        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    HoverHandler { id: hover }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
    ToolTip.visible: hover.hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: help
}
