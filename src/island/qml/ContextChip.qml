import QtQuick
import Pebblo.IslandKit

// The capsule naming what the chat is about. It flashes once when it comes
// on screen: a white ring and a slight swell, fading back after 0.45 s.
Item {
    id: root
    property string label: ""
    property bool animate: true
    property bool glowing: false
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 8
    width: implicitWidth
    height: implicitHeight
    scale: glowingAmount * 0.06 + 1
    property real glowingAmount: glowing ? 1 : 0

    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Behavior on glowingAmount {
        enabled: root.animate
        NumberAnimation {
            duration: root.glowing ? Kit.springDuration(0.25, 0.55) : 300
            easing: root.glowing ? Kit.spring(0.25, 0.55) : Kit.cubic(0, 0, 0.58, 1)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Kit.white(0.1)
    }
    Rectangle {
        objectName: "chipRing"
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1.5
        border.color: Qt.rgba(1, 1, 1, 0.75 * Math.max(0, Math.min(1, root.glowingAmount)))
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FF6B5B" }
                GradientStop { position: 0.25; color: "#F7B32B" }
                GradientStop { position: 0.5; color: "#2DD4A7" }
                GradientStop { position: 0.75; color: "#38BDF8" }
                GradientStop { position: 1; color: "#A78BFA" }
            }
        }
        IslandText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            size: 11.5
            color: Kit.color("#F1F2F4")
        }
    }
    Timer {
        id: fade
        interval: 450
        onTriggered: root.glowing = false
    }
    Component.onCompleted: {
        glowing = true
        fade.start()
    }
}
