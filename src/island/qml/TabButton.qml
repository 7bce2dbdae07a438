import QtQuick
import Pebblo.IslandKit

// One tab of the header: a symbol and an optional caption in a capsule,
// light when its page is shown.
Item {
    id: root
    property string icon: ""
    property int view: 0
    property string label: ""
    property bool isOn: false
    property string accessibleName: label
    readonly property bool isHovered: hover.hovered
    signal clicked()

    readonly property color tint: isOn ? Kit.color("#F5F6F8")
                                       : isHovered ? Kit.color("#B0B5BE") : Kit.color("#8E939C")
    implicitWidth: label.length > 0 ? content.implicitWidth + 16 : Math.max(30, content.implicitWidth)
    implicitHeight: 22
    width: implicitWidth
    height: implicitHeight

    Accessible.role: Accessible.PageTab
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.onPressAction: root.clicked()

    PillShape {
        objectName: "tabBackground"
        anchors.fill: parent
        color: root.isOn ? Kit.color("#1D1F23") : root.isHovered ? Kit.white(0.07) : "transparent"
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.icon
            size: 13
            color: root.tint
        }
        IslandText {
            objectName: "tabCaption"
            visible: root.label.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            size: 10
            weight: Font.Medium
            color: root.tint
        }
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: root.clicked() }
}
