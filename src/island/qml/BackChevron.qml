import QtQuick
import Pebblo.IslandKit

// A detail page's back button: the chevron in a square that takes clicks
// over its whole area.
Item {
    id: root
    property real box: 28
    property real boxHeight: box
    property real size: 10
    signal clicked()
    width: box
    height: boxHeight
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Back")
    Accessible.onPressAction: root.clicked()
    SymbolIcon {
        anchors.centerIn: parent
        symbol: "chevron.left"
        size: root.size
        font.weight: Font.DemiBold
        color: Kit.color("#6B7079")
    }
    TapHandler { onTapped: root.clicked() }
}
