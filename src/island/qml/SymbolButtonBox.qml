import QtQuick
import Pebblo.IslandKit

// A small chevron button in an 18 × 16 frame (the calendar's navigation).
Item {
    id: root
    property string symbol: ""
    signal clicked()
    width: 18
    height: 16
    Accessible.role: Accessible.Button
    Accessible.name: symbol
    Accessible.onPressAction: root.clicked()
    SymbolIcon {
        anchors.centerIn: parent
        symbol: root.symbol
        size: 8
        font.weight: Font.DemiBold
        color: Kit.color("#6B7079")
    }
    TapHandler { onTapped: root.clicked() }
}
