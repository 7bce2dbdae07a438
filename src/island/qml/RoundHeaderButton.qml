import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit

// The look of the collapse and hide buttons: a 22-point circle, dark while
// hovered, with a semibold 12-point symbol.
Item {
    id: root
    property string symbol: ""
    property string tooltip: ""
    property string accessibleName: ""
    readonly property bool hovered: hover.hovered
    signal clicked()

    width: 22
    height: 22

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.clicked()
    ToolTip.visible: hovered
    ToolTip.text: tooltip
    ToolTip.delay: 600

    Rectangle {
        objectName: "hoverCircle"
        anchors.fill: parent
        radius: 11
        color: root.hovered ? Kit.color("#1D1F23") : "transparent"
    }
    SymbolIcon {
        anchors.centerIn: parent
        symbol: root.symbol
        size: 12
        font.weight: Font.DemiBold
        color: root.hovered ? Kit.color("#F5F6F8") : Kit.color("#8E939C")
    }
    HoverHandler { id: hover }
    // The hit area is the circle.
    TapHandler {
        onTapped: function(point) {
            const dx = point.position.x - 11, dy = point.position.y - 11
            if (dx * dx + dy * dy <= 121)
                root.clicked()
        }
    }
}
