import QtQuick
import Pebblo.IslandKit

// The open island's content: the header band (8 to 42 points from the top)
// over the content area of the current page, inset 10 points on the sides
// and the bottom.
Item {
    id: root
    property IslandFrameModel frame

    IslandHeader {
        id: header
        objectName: "islandHeader"
        y: 8
        width: root.width
        height: 34
        frame: root.frame
        opacity: root.frame.headerHidden ? 0 : 1
        enabled: root.frame.headerTakesClicks
        Behavior on opacity {
            enabled: root.frame.animate
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }
    }
    IslandViewSwitch {
        id: content
        objectName: "contentStack"
        x: 10
        y: 42
        width: Math.max(0, root.width - 20)
        height: Math.max(0, root.height - 52)
        frame: root.frame
    }
}
