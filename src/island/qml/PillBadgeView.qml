import QtQuick
import Pebblo.IslandKit

// An attention badge: a 12-point dot in the badge's colour with its symbol,
// ringed in the island's black.
Item {
    id: root
    property string badgeColor
    property string symbol
    width: 14
    height: 14

    PillShape {
        anchors.fill: parent
        radius: 7
        color: "#0B0C0E"
    }
    PillShape {
        anchors.centerIn: parent
        width: 12
        height: 12
        radius: 6
        color: root.badgeColor
    }
    SymbolIcon {
        anchors.centerIn: parent
        symbol: root.symbol
        size: 6
        color: "black"
        font.bold: true
    }
}
