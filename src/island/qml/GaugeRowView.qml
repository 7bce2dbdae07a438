import QtQuick
import Pebblo.IslandKit

// One plan window: its name, a 50-point bar, the used percentage and the
// reset time; a dash when the window is missing. `row` comes from PlanCardModel.
Row {
    id: root
    property var row: ({})
    spacing: 5
    height: 16

    IslandText {
        objectName: "gaugeLabel"
        width: 40
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.label || ""
        size: 11
        color: Kit.color("#6B7079")
        elide: Text.ElideRight
    }
    Item {
        objectName: "gaugeBar"
        visible: !!root.row.hasWindow
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        height: 4
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Kit.white(0.08)
        }
        Rectangle {
            objectName: "gaugeFill"
            width: root.row.fillWidth || 0
            height: 4
            radius: 2
            color: Kit.color(root.row.color || "#6B7079")
        }
    }
    IslandText {
        objectName: "gaugePercent"
        visible: !!root.row.hasWindow
        width: 30
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: root.row.percent || ""
        size: 11
        weight: Font.DemiBold
        color: Kit.color("#C5C8CD")
    }
    SymbolIcon {
        visible: !!root.row.hasWindow
        anchors.verticalCenter: parent.verticalCenter
        symbol: "arrow.clockwise"
        size: 8
        color: Kit.color("#6B7079")
    }
    IslandText {
        objectName: "gaugeReset"
        visible: !!root.row.hasWindow
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.reset || ""
        size: 10
        color: Kit.color("#6B7079")
    }
    IslandText {
        objectName: "gaugeDash"
        visible: !root.row.hasWindow
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2014"
        size: 11
        color: Kit.color("#6B7079")
    }
}
