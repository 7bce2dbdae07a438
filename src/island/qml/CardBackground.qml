import QtQuick
import Pebblo.IslandKit

// The surface of an island card, with an optional wash ("red", "green",
// "pink", "amber", "cyan", "indigo", "soft"); children are laid over it,
// centred unless they place themselves.
Item {
    id: root
    property string wash: ""
    default property alias content: holder.data

    CardSurface {
        id: surface
        objectName: "cardSurface"
        anchors.fill: parent
        wash: root.wash
    }
    // The panel's uniform middle, clear of the rounded corners, the outline
    // and the smoothing of the scaled panel's edges.
    SolidCore {
        x: 20
        y: 4
        width: parent.width - 40
        height: parent.height - 8
        color: surface.panelColor
        visible: root.wash === ""
    }
    SolidCore {
        x: 4
        y: 20
        width: parent.width - 8
        height: parent.height - 40
        color: surface.panelColor
        visible: root.wash === ""
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
