import QtQuick
import Pebblo.IslandKit
import Pebblo.WardrobeKit

// One wardrobe tile: the outfit's picture, lit under the pointer, framed
// when it is the chosen one. Hover and click go to the page.
Item {
    id: root
    property string outfit: "none"
    property string seasonalOutfit: "none"
    property bool isSelected: false
    property bool isHovered: false
    property string name: ""
    signal hovered(bool inside)
    signal tapped()
    objectName: "outfit_" + outfit
    width: 30
    height: 30
    Accessible.role: Accessible.Button
    Accessible.name: name

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: Kit.white(root.isHovered ? 0.1 : 0.06)
    }
    OutfitIcon {
        objectName: "outfitIcon"
        anchors.fill: parent
        outfit: root.outfit
        seasonal: root.seasonalOutfit
    }
    Rectangle {
        objectName: "outfitFrame"
        anchors.fill: parent
        radius: 7
        color: "transparent"
        border.width: 1
        border.color: Kit.white(root.isSelected ? 0.4 : 0.08)
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: root.hovered(true)
        onExited: root.hovered(false)
        onClicked: root.tapped()
    }
}
