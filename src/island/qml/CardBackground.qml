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
    Item {
        id: holder
        anchors.fill: parent
    }
}
