import QtQuick
import Pebblo.IslandKit

// A 28-point disc button: "send" (light disc) or "icon" (translucent disc).
// It shrinks to 94 % while pressed, at once. The label is its child.
Item {
    id: root
    property string buttonStyle: "icon"
    property string accessibleName: ""
    readonly property bool pressed: tap.pressed
    default property alias label: holder.data
    signal clicked()

    width: 28
    height: 28
    scale: pressed ? 0.94 : 1

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.buttonStyle === "send" ? Kit.color("#F5F6F8") : Kit.white(0.08)
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    TapHandler {
        id: tap
        onTapped: root.clicked()
    }
}
