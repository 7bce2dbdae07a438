import QtQuick
import Pebblo.MusicKit

// The thin slider of the progress line and the volume: thicker, tinted and
// with a knob while the pointer is on it or drags it.
Item {
    id: root
    property real fraction: 0
    property color accent: "white"
    property bool enabled_: true
    property bool hovering: false
    property bool dragging: false
    readonly property bool active: enabled_ && (hovering || dragging)
    readonly property real w: Math.max(1, width)
    readonly property real f: Math.min(1, Math.max(0, fraction))
    signal changed(real value)
    signal committed(real value)

    Rectangle {
        id: track
        width: root.w
        height: root.active ? 4 : 3
        radius: height / 2
        anchors.verticalCenter: parent.verticalCenter
        color: Qt.rgba(1, 1, 1, 0.12)
        Behavior on height { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
    Rectangle {
        objectName: "barFill"
        width: root.w * root.f
        height: track.height
        radius: height / 2
        anchors.verticalCenter: parent.verticalCenter
        color: root.active ? root.accent : MusicKit.color("#C5C8CD")
    }
    Rectangle {
        objectName: "barKnob"
        visible: root.active
        width: 9
        height: 9
        radius: 4.5
        x: MusicKit.knobOffset(root.w, root.f)
        anchors.verticalCenter: parent.verticalCenter
        color: MusicKit.color("#F5F6F8")
    }
    HoverHandler {
        id: hover
        onHoveredChanged: root.hovering = hover.hovered
    }
    MouseArea {
        anchors.fill: parent
        function at(x) { return Math.min(1, Math.max(0, x / root.w)) }
        onPressed: (mouse) => { if (root.enabled_) { root.dragging = true; root.changed(at(mouse.x)) } }
        onPositionChanged: (mouse) => { if (root.enabled_ && pressed) root.changed(at(mouse.x)) }
        onReleased: (mouse) => { if (root.enabled_) { root.dragging = false; root.committed(at(mouse.x)) } }
    }
}
