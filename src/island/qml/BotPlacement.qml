import QtQuick
import QtQuick.Shapes
import Pebblo.IslandKit
import Pebblo.Mascot
import Pebblo.MusicKit

// The mascot in the island: its glow while expanded, the mascot canvas at
// the place the frame model gives (the running mascot during an upload),
// and the notification doll in its place during an announcement. Clicks on
// the mascot are the window's business: the placement takes none.
Item {
    id: root
    property IslandFrameModel frame
    property real islandW: 0
    property real islandH: 0
    readonly property real d: frame.botDiameter
    readonly property real canvas: d / 0.6
    enabled: false
    Accessible.ignored: true

    // Glow.
    Item {
        id: glow
        objectName: "botGlow"
        width: root.d * 2.2
        height: width
        x: root.frame.botX - width / 2
        y: root.frame.botY - height / 2
        visible: root.frame.glowVisible
        opacity: root.frame.glowOpacity
        property color tint: Kit.color(root.frame.glowColor)
        Behavior on opacity {
            enabled: root.frame.animate
            NumberAnimation { duration: 400; easing.type: Easing.InOutQuad }
        }
        Behavior on tint {
            enabled: root.frame.animate
            ColorAnimation { duration: 400; easing.type: Easing.InOutQuad }
        }
        // The glow fades out at 0.62 of the square's half width: only that
        // disc is filled. Drawn again under every mascot frame, a disc of
        // the square's height (96 or more screen rows open) went to Qt's
        // worker threads each time.
        readonly property real lit: width / 2 * 0.62
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: glow.width / 2
                    centerY: glow.height / 2
                    centerRadius: glow.lit
                    focalX: centerX
                    focalY: centerY
                    GradientStop { position: 0; color: glow.tint }
                    GradientStop { position: 1; color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, 0) }
                }
                PathAngleArc {
                    centerX: glow.width / 2
                    centerY: glow.height / 2
                    radiusX: glow.lit
                    radiusY: glow.lit
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
    }

    // The resting mascot: its square centred on the place, the particle
    // overhang above it.
    Item {
        id: resting
        objectName: "botResting"
        property real cx
        property real cy
        property real side
        width: side
        height: side + 40
        x: cx - width / 2
        y: cy - 20 - height / 2
        visible: !root.frame.uploading
        opacity: (root.frame.botAway || root.frame.announcing) ? 0 : root.frame.botOpacity
        OnTimeFollow {
            target: resting; property: "cx"; value: root.frame.botX; animate: root.frame.animate
            duration: Kit.springDuration(0.5, 0.72); easing: Kit.spring(0.5, 0.72)
        }
        OnTimeFollow {
            target: resting; property: "cy"; value: root.frame.botY; animate: root.frame.animate
            duration: Kit.springDuration(0.5, 0.72); easing: Kit.spring(0.5, 0.72)
        }
        OnTimeFollow {
            target: resting; property: "side"; value: root.canvas; animate: root.frame.animate
            duration: Kit.springDuration(0.5, 0.72); easing: Kit.spring(0.5, 0.72)
        }
        BotCanvasView {
            anchors.fill: parent
            particleOverhang: 40
            reduceMotion: !root.frame.animate
            spotifyPlaying: SpotifyController.isPlaying
            visible: resting.visible && root.d > 0
            Component.onCompleted: root.frame.adoptCanvas(this)
        }
        // Each new notice flies an envelope into the mascot's canvas.
        IncomingMailView {
            objectName: "incomingMail"
            anchors.fill: parent
            trigger: root.frame.incomingNotice
            motionEnabled: root.frame.animate && root.frame.modeName !== "hidden"
            Accessible.ignored: true
        }
    }

    // The running mascot during an upload, on its own clock.
    Item {
        id: running
        objectName: "botRunning"
        property real px: 36
        width: root.canvas
        height: root.canvas
        x: px - width / 2
        y: root.frame.botY - height / 2
        visible: root.frame.uploading
        opacity: root.frame.botAway ? 0 : root.frame.botOpacity
        Timer {
            interval: 16
            repeat: true
            running: running.visible && root.frame.animate
            triggeredOnStart: true
            onTriggered: running.px = root.frame.uploadRunX()
        }
        onVisibleChanged: if (visible) px = root.frame.uploadRunX()
        Loader {
            anchors.fill: parent
            active: running.visible
            sourceComponent: BotCanvasView {
                particleOverhang: 0
                reduceMotion: !root.frame.animate
                Component.onCompleted: root.frame.adoptCanvas(this)
            }
        }
    }

    // The notification doll during an announcement.
    Item {
        id: doll
        objectName: "noticeDoll"
        property bool shown: root.frame.announcing
        width: root.d * 1.5
        height: width
        x: root.frame.botX - width / 2
        y: root.frame.botY - 0.12 * root.d - height / 2
        transformOrigin: Item.Bottom
        opacity: shown ? 1 : 0
        scale: shown ? 1 : 0.3
        visible: opacity > 0
        Behavior on opacity {
            enabled: root.frame.animate
            NumberAnimation { duration: Kit.springDuration(0.42, 0.62); easing: Kit.spring(0.42, 0.62) }
        }
        Behavior on scale {
            enabled: root.frame.animate
            NumberAnimation { duration: Kit.springDuration(0.42, 0.62); easing: Kit.spring(0.42, 0.62) }
        }
        Loader {
            anchors.fill: parent
            active: doll.visible
            sourceComponent: TolvoView {
                animated: root.frame.animate
            }
        }
    }
}
