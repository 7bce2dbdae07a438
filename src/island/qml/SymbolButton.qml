import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit

// A bare symbol that acts as a button (settings, sound).
Item {
    id: root
    property string symbol: ""
    property real size: 14
    property color symbolColor: Kit.color("#8E939C")
    property string accessibleName: ""
    property string tooltip: ""
    readonly property bool hovered: hover.hovered
    signal clicked()

    implicitWidth: Math.max(icon.implicitWidth, 18)
    implicitHeight: 22
    width: implicitWidth
    height: implicitHeight

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.clicked()
    // A page that is not the current one stays loaded but takes no input:
    // its tooltips stay hidden too.
    ToolTip.visible: tooltip.length > 0 && hovered && enabled
    ToolTip.text: tooltip
    ToolTip.delay: 600

    SymbolIcon {
        id: icon
        anchors.centerIn: parent
        symbol: root.symbol
        size: root.size
        color: root.symbolColor
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: root.clicked() }
}
