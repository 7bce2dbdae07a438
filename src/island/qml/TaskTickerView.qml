import QtQuick
import Pebblo.IslandKit
import Pebblo.TasksKit

// A rolling two-row window on a list of lines: the previous line above in
// its completed look, the current one below; a new index rolls them up.
Item {
    id: root
    objectName: "taskTicker"
    property var lines: []
    property int index: 0
    property alias model: m
    // The card behind the ticker, into which its edges fade.
    property color fadeColor: Kit.color("#141518")

    height: 44
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: m.accessibleLabel

    TaskTickerModel {
        id: m
        lines: root.lines
        index: root.index
    }
    Component.onCompleted: m.appear()

    readonly property var fastOut: [0.4, 0, 0.2, 1, 1, 1]

    TickerRow {
        objectName: "rowA"
        width: root.width
        x: -10
        y: m.rowAOffset
        opacity: m.rowAOpacity
        transform: Scale { origin.x: 0; origin.y: 11; xScale: 0.8846153846153846; yScale: 0.8846153846153846 }
        text: m.rowA
        phase: 1
        isActive: true
        Behavior on y { enabled: m.rolling; NumberAnimation { duration: 280; easing.type: Easing.OutQuad } }
        Behavior on opacity { enabled: m.rolling; NumberAnimation { duration: 280; easing.type: Easing.OutQuad } }
    }
    TickerRow {
        id: rowB
        objectName: "rowB"
        property real p: m.rowBPhase
        readonly property real s: 1 - p * (1 - 0.8846153846153846)
        width: root.width
        x: -10 * p
        y: m.rowBOffset
        transform: Scale { origin.x: 0; origin.y: 11; xScale: rowB.s; yScale: rowB.s }
        text: m.rowB
        phase: p
        isActive: true
        Behavior on y { enabled: m.rolling; NumberAnimation { duration: 380; easing.type: Easing.BezierSpline; easing.bezierCurve: root.fastOut } }
        Behavior on p { enabled: m.rolling; NumberAnimation { duration: 380; easing.type: Easing.BezierSpline; easing.bezierCurve: root.fastOut } }
    }
    TickerRow {
        objectName: "rowC"
        width: root.width
        y: m.rowCOffset
        opacity: m.rowCOpacity
        text: m.rowC
        phase: 0
        isActive: true
        Behavior on y { enabled: m.rolling; NumberAnimation { duration: 380; easing.type: Easing.BezierSpline; easing.bezierCurve: root.fastOut } }
        Behavior on opacity { enabled: m.rolling; NumberAnimation { duration: 380; easing.type: Easing.BezierSpline; easing.bezierCurve: root.fastOut } }
    }
    Rectangle {
        width: root.width
        height: 44 * 0.12
        gradient: Gradient {
            GradientStop { position: 0; color: root.fadeColor }
            GradientStop { position: 1; color: Qt.rgba(root.fadeColor.r, root.fadeColor.g, root.fadeColor.b, 0) }
        }
    }
    Rectangle {
        y: 44 * 0.85
        width: root.width
        height: 44 * 0.15
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.fadeColor.r, root.fadeColor.g, root.fadeColor.b, 0) }
            GradientStop { position: 1; color: root.fadeColor }
        }
    }
}
