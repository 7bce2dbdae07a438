import QtQuick

// A soft white band sweeping left to right over whatever it lies on, again
// and again (2.2 s a sweep). Drawn as a translucent band on top.
Item {
    id: root
    property real phase: 0
    property bool running: true
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: Math.max(0, root.phase - 0.3); color: "transparent" }
            GradientStop { position: Math.min(1, Math.max(0, root.phase)); color: Qt.rgba(1, 1, 1, 0.6) }
            GradientStop { position: Math.min(1, root.phase + 0.3); color: "transparent" }
        }
        opacity: 0.5
    }
    NumberAnimation on phase {
        running: root.running && root.visible
        from: 0
        to: 1.3
        duration: 2200
        loops: Animation.Infinite
    }
}
