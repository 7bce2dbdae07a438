import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// A two-line window on a session's steps: the previous step above in its
// completed look, the current one below; a new step rolls the lines up.
Item {
    id: root
    objectName: "sessionTicker"
    property TickerViewModel ticker
    signal diffTapped(int diffId)

    readonly property real completedScale: 11.5 / 13
    property real rowAOffset: 0
    property real rowAOpacity: 1
    property real rowBOffset: 22
    property real rowBPhase: 0
    property real rowCOffset: 44
    property real rowCOpacity: 0

    height: 44
    clip: true

    function rest() {
        roll.stop()
        rowAOffset = 0; rowAOpacity = 1
        rowBOffset = 22; rowBPhase = 0
        rowCOffset = 44; rowCOpacity = 0
    }

    Connections {
        target: root.ticker
        function onRollStarted() {
            root.rest()
            roll.start()
        }
        function onSnapped() { root.rest() }
    }

    ParallelAnimation {
        id: roll
        NumberAnimation { target: root; property: "rowAOffset"; to: -22; duration: 280; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "rowAOpacity"; to: 0; duration: 280; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "rowBOffset"; to: 0; duration: 380; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1] }
        NumberAnimation { target: root; property: "rowBPhase"; to: 1; duration: 380; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1] }
        NumberAnimation { target: root; property: "rowCOffset"; to: 22; duration: 380; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1] }
        NumberAnimation { target: root; property: "rowCOpacity"; to: 1; duration: 380; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1] }
    }

    TickerRow {
        objectName: "rowA"
        width: root.width
        y: root.rowAOffset
        x: -10
        opacity: root.rowAOpacity
        transform: Scale { origin.x: 0; origin.y: 11; xScale: root.completedScale; yScale: root.completedScale }
        text: root.ticker ? root.ticker.rowA : "…"
        phase: 1
        isActive: root.ticker ? root.ticker.working : false
        tappable: root.ticker ? root.ticker.rowADiffId >= 0 : false
        onDiffTapped: root.diffTapped(root.ticker.rowADiffId)
    }
    TickerRow {
        objectName: "rowB"
        readonly property real s: 1 - root.rowBPhase * (1 - root.completedScale)
        width: root.width
        y: root.rowBOffset
        x: -10 * root.rowBPhase
        transform: Scale { origin.x: 0; origin.y: 11; xScale: rowB.s; yScale: rowB.s }
        id: rowB
        text: root.ticker ? root.ticker.rowB : "…"
        phase: root.rowBPhase
        isActive: root.ticker ? root.ticker.working : false
        tappable: root.ticker ? root.ticker.rowBDiffId >= 0 : false
        onDiffTapped: root.diffTapped(root.ticker.rowBDiffId)
    }
    TickerRow {
        objectName: "rowC"
        width: root.width
        y: root.rowCOffset
        opacity: root.rowCOpacity
        text: root.ticker ? root.ticker.rowC : ""
        phase: 0
        isActive: root.ticker ? root.ticker.working : false
    }
    // The window's top and bottom edges fade into the card.
    Rectangle {
        width: root.width
        height: 44 * 0.12
        gradient: Gradient {
            GradientStop { position: 0; color: Kit.color("#141518") }
            GradientStop { position: 1; color: Kit.colorAlpha("#141518", 0) }
        }
    }
    Rectangle {
        y: 44 * 0.85
        width: root.width
        height: 44 * 0.15
        gradient: Gradient {
            GradientStop { position: 0; color: Kit.colorAlpha("#141518", 0) }
            GradientStop { position: 1; color: Kit.color("#141518") }
        }
    }
}
