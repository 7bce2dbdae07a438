import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit

// The grip through which the user drags the island elsewhere. The grip
// reports press, move and release in desktop coordinates through the frame
// model; the island window moves itself by them.
Item {
    id: root
    property var frame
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
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        function globalAt(mouse) { return root.mapToGlobal(mouse.x, mouse.y) }
        onPressed: mouse => { if (root.frame) root.frame.moveGripPressed(globalAt(mouse)) }
        onPositionChanged: mouse => { if (root.frame && pressed) root.frame.moveGripMoved(globalAt(mouse)) }
        onReleased: mouse => { if (root.frame) root.frame.moveGripReleased(globalAt(mouse)) }
    }
}
