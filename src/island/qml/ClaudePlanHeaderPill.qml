import QtQuick
import Pebblo.IslandKit

// The header capsule with a plan's usage (Claude, or Codex with `codex`):
// a dot and a label in the plan's traffic-light colour, lit while hovered
// or while its plan's detail is open. A press opens, closes or switches the
// plan detail of the home page.
Item {
    id: root
    property var frame
    property bool codex: false
    readonly property bool isHovered: hover.hovered
    readonly property string label: codex ? frame.codexLabel : frame.claudeLabel
    readonly property color effectiveColor: Kit.color(codex ? frame.codexColor : frame.claudeColor)
    readonly property bool isOpen: codex ? frame.codexOpen : frame.claudeOpen
    readonly property bool isActive: isOpen || isHovered
    objectName: codex ? "codexPlanPill" : "claudePlanPill"

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    width: implicitWidth
    height: implicitHeight

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: isOpen
    Accessible.onPressAction: frame.pressPlanPill(codex)

    property color fillColor: isActive ? Qt.rgba(effectiveColor.r, effectiveColor.g, effectiveColor.b, 0.18)
                                       : Kit.color("#0E0F11")
    property color lineColor: Qt.rgba(effectiveColor.r, effectiveColor.g, effectiveColor.b, isActive ? 0.55 : 0.14)
    property color textColor: isActive ? Kit.lighter(effectiveColor, 0.3) : Kit.color("#6B7079")
    Behavior on fillColor {
        enabled: root.frame.animate
        ColorAnimation { duration: Kit.springDuration(0.2, 0.7); easing: Kit.spring(0.2, 0.7) }
    }
    Behavior on lineColor {
        enabled: root.frame.animate
        ColorAnimation { duration: Kit.springDuration(0.2, 0.7); easing: Kit.spring(0.2, 0.7) }
    }
    Behavior on textColor {
        enabled: root.frame.animate
        ColorAnimation { duration: Kit.springDuration(0.2, 0.7); easing: Kit.spring(0.2, 0.7) }
    }

    PillShape {
        anchors.fill: parent
        color: root.fillColor
        borderWidth: 1
        borderColor: root.lineColor
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        PillShape {
            objectName: "planDot"
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: root.effectiveColor
        }
        IslandText {
            objectName: "planLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            size: 10
            weight: Font.DemiBold
            color: root.textColor
        }
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: root.frame.pressPlanPill(root.codex) }
    Component.onCompleted: frame.planPillAppeared(codex)
}
