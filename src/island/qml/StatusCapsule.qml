import QtQuick
import Pebblo.IslandKit

// A status word on a tint of its own colour.
Item {
    id: root
    property string text: ""
    property string accent: "#22C55E"
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    PillShape {
        anchors.fill: parent
        color: Kit.colorAlpha(root.accent, 0.14)
    }
    IslandText {
        id: label
        objectName: "statusCapsule"
        anchors.centerIn: parent
        text: root.text
        size: 10
        weight: Font.Medium
        color: Kit.color(root.accent)
    }
}
