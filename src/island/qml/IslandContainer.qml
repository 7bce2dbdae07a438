import QtQuick
import Pebblo.IslandKit
import Pebblo.Mascot

// The island: its black notch-shaped body, sized by the frame model's
// events (growing with the spring, shrinking with the ease curve), and the
// layers on it: expanded content, mascot, countdown bar, demo badge and the
// compact mini grid.
Item {
    id: c
    property IslandFrameModel frame
    // Make the pages ahead, once the island rests closed.
    property bool warmPages: false
    property real bodyW: 184
    property real bodyH: 32
    property real corner: 14
    property real topRadius: 0
    readonly property real earOffset: Math.max(0, -topRadius)
    width: bodyW
    height: bodyH

    function applyGeometry() {
        resize.stop()
        const kind = frame.geometryAnimation
        if (kind === "none" || !frame.animate) {
            bodyW = frame.islandWidth
            bodyH = frame.islandHeight
            corner = frame.cornerRadius
            topRadius = frame.islandTopRadius
            return
        }
        const grow = kind === "spring"
        const duration = grow ? Kit.springDuration(0.5, 0.72) : 340
        const curve = grow ? Kit.spring(0.5, 0.72) : Kit.cubic(0.45, 0, 0.2, 1)
        for (const a of [aw, ah, ac, at]) {
            a.duration = duration
            a.easing = curve
        }
        aw.to = frame.islandWidth
        ah.to = frame.islandHeight
        ac.to = frame.cornerRadius
        at.to = frame.islandTopRadius
        resize.start()
        Kit.endOnTime(resize, duration)
    }

    Connections {
        target: c.frame
        function onGeometryChanged() { c.applyGeometry() }
    }
    Component.onCompleted: applyGeometry()

    ParallelAnimation {
        id: resize
        NumberAnimation { id: aw; target: c; property: "bodyW" }
        NumberAnimation { id: ah; target: c; property: "bodyH" }
        NumberAnimation { id: ac; target: c; property: "corner" }
        NumberAnimation { id: at; target: c; property: "topRadius" }
    }

    IslandShape {
        id: body
        objectName: "islandBody"
        width: c.bodyW
        height: c.bodyH
        shapeWidth: c.bodyW
        shapeHeight: c.bodyH
        cornerRadius: c.corner
        topRadius: c.topRadius
        fillColor: "black"
        // The body's uniform middle, clear of its corners, its ears and the
        // smoothing of its edges.
        SolidCore {
            readonly property real side: Math.max(body.cornerRadius, Math.abs(body.topRadius)) + 4
            x: side
            y: Math.max(0, -body.topRadius) + 4
            width: body.shapeWidth - 2 * side
            height: body.shapeHeight - y - 4
            color: body.fillColor
        }
    }

    // 1. Expanded content.
    Item {
        id: expandedLayer
        width: c.bodyW
        height: c.bodyH
        clip: true

        Presence {
            objectName: "greetingLayer"
            width: 640
            height: 150
            x: (c.bodyW - 640) / 2
            animate: c.frame.animate
            shown: c.frame.expanded && c.frame.greetingShowing
            sourceComponent: GreetingCanvasView {
                Component.onCompleted: c.frame.adoptCanvas(this)
            }
        }
        Presence {
            objectName: "uploadLayer"
            anchors.fill: parent
            animate: c.frame.animate
            shown: c.frame.expanded && c.frame.uploadShowing && !c.frame.greetingShowing
            // By name, as the content below: the header's controls load
            // after the first frame, not with the window.
            sourceComponent: Loader {
                Component.onCompleted: setSource("IslandUploadLayer.qml", { frame: c.frame })
            }
        }
        Presence {
            id: contentPresence
            objectName: "contentLayer"
            y: c.earOffset
            width: c.bodyW
            height: c.bodyH - c.earOffset
            animate: c.frame.animate
            shown: c.frame.expanded && !c.frame.greetingShowing && !c.frame.uploadShowing
            // Made at rest after the start (warmPages) and kept, so that a
            // card or a click opens onto pages already made.
            keep: true
            // By name, so that the pages' types load after the window's
            // first frame rather than with the window.
            sourceComponent: Loader {
                asynchronous: !contentPresence.shown
                Component.onCompleted: setSource("IslandContentView.qml", { frame: c.frame })
            }
        }
    }

    // The pages are made once asked for and the island rests closed, while
    // nothing waits for them.
    Timer {
        interval: 500
        running: c.warmPages && !contentPresence.warm && !c.frame.expanded
        onTriggered: contentPresence.warm = true
    }

    // 2. Mascot, cut at the body's height (at 320 points while expanded).
    Item {
        id: mascotMask
        width: c.bodyW
        height: c.frame.expanded ? 320 : c.bodyH
        clip: true
        opacity: (c.frame.uploadShowing || c.frame.greetingShowing) ? 0 : 1
        Behavior on opacity {
            enabled: c.frame.animate
            NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
        }
        BotPlacement {
            objectName: "botPlacement"
            frame: c.frame
            islandW: c.bodyW
            islandH: c.bodyH
        }
    }

    // 3. Countdown bar.
    CountdownBar {
        width: c.bodyW
        height: c.bodyH
        frame: c.frame
        islandW: c.bodyW
    }

    // 4. Demo badge at the middle of the island's top band (open, between
    // the tabs and the tools), where no page puts its texts or the mascot,
    // and clear of the rounded corners.
    Item {
        id: demoBadge
        objectName: "demoBadge"
        property bool shown: c.frame.demoActive
        x: (c.bodyW - width) / 2
        y: c.frame.expanded ? c.earOffset + 8 + (34 - height) / 2 : (c.bodyH - height) / 2
        width: demoText.item ? demoText.item.implicitWidth + 10 : 0
        height: demoText.item ? demoText.item.implicitHeight + 4 : 0
        opacity: shown ? 1 : 0
        scale: shown ? 1 : 0.8
        visible: opacity > 0
        Behavior on opacity {
            enabled: c.frame.animate
            NumberAnimation { duration: Kit.springDuration(0.3, 0.8); easing: Kit.spring(0.3, 0.8) }
        }
        Behavior on scale {
            enabled: c.frame.animate
            NumberAnimation { duration: Kit.springDuration(0.3, 0.8); easing: Kit.spring(0.3, 0.8) }
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Kit.color("#4ADE80")
        }
        // Made only with the badge: the first text of the island reads the
        // font database, which the compact island's first frame does not need.
        Loader {
            id: demoText
            anchors.centerIn: parent
            active: demoBadge.shown || demoBadge.visible
            sourceComponent: IslandText {
                text: qsTranslate("Island", "DEMO")
                mono: true
                size: 8
                weight: Font.Bold
                color: "black"
            }
        }
    }

    // 5. Mini grid of the other agents, compact only.
    Presence {
        id: miniGrid
        objectName: "miniGridLayer"
        width: 28
        height: 28
        x: c.bodyW - 40 - width / 2
        y: c.bodyH / 2 - height / 2
        scale: c.frame.miniGridScale(c.bodyW, c.bodyH)
        animate: c.frame.animate
        duration: 250
        shown: c.frame.compact
        sourceComponent: CompactMiniGrid {
            frame: c.frame
        }
    }
}
