import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit

// The grip through which the user drags the island elsewhere. The drag
// itself is the island window's: it watches presses on this grip.
Item {
    id: root
    objectName: "moveGrip"
    width: 22
    height: 22
    readonly property bool hovered: hover.hovered
    Accessible.role: Accessible.Grip
    Accessible.name: qsTr("Mover la isla")
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Arrastra para mover la isla")
    ToolTip.delay: 600

    SymbolIcon {
        anchors.centerIn: parent
        symbol: "arrow.up.and.down.and.arrow.left.and.right"
        size: 11
        font.weight: Font.DemiBold
        color: Kit.color("#8E939C")
    }
    HoverHandler { id: hover; cursorShape: Qt.SizeAllCursor }
}
