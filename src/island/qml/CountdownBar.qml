import QtQuick
import Pebblo.IslandKit

// The bar along the bottom of the open island that drains until the island
// closes by itself; amber for the last 30 per cent. Takes no clicks.
Item {
    id: root
    property IslandFrameModel frame
    property real islandW: width
    property real fraction: 1
    readonly property bool present: frame.countdownPresent
    Accessible.ignored: true
    enabled: false

    function refresh() { fraction = frame.countdownFraction() }
    Connections {
        target: root.frame
        function onChanged() { root.refresh() }
    }
    Timer {
        interval: root.frame.countdownIntervalMs
        repeat: true
        running: root.present
        triggeredOnStart: true
        onTriggered: root.refresh()
    }

    Item {
        id: bar
        objectName: "countdownBar"
        readonly property real trackWidth: root.frame.countdownTrackWidth(root.islandW)
        width: trackWidth
        height: 3
        x: (root.width - width) / 2
        y: root.height - 4 - height
        opacity: root.present ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: root.frame.animate
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }
        Rectangle {
            objectName: "countdownTrack"
            anchors.fill: parent
            radius: 1.5
            color: Kit.white(0.08)
        }
        Rectangle {
            objectName: "countdownFill"
            width: bar.trackWidth * root.fraction
            height: 3
            radius: 1.5
            color: root.fraction < 0.3 ? Kit.color("#F5A524") : Kit.white(0.55)
        }
    }
}
