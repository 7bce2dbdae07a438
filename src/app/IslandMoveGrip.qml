import QtQuick
import QtQuick.Controls
import Pebblo.App.Kit 1.0

// The grip in the island's header: four arrows on a 22-point square, the
// whole of which drags the island.
Item {
    width: 22
    height: 22

    Text {
        anchors.centerIn: parent
        // Four arrows: the closest glyph the system fonts carry.
        text: "\u2725"
        color: "#8E939C"
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }

    IslandDragHandle {
        anchors.fill: parent
    }

    HoverHandler {
        id: hover
    }

    // Tooltip and accessible name, in the island's own language.
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("Arrastra para mover la isla")
    Accessible.name: qsTr("Mover la isla")
}
