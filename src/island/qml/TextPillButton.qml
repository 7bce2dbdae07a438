import QtQuick
import Pebblo.IslandKit

// The pill-shaped text button of the cards: light (primary) or translucent
// (secondary), with an optional key-cap hint after the caption.
Item {
    id: root
    property string title: ""
    property bool verbatim: false
    property string kbd: ""
    property bool primary: true
    readonly property string caption: verbatim ? title : Kit.tr(title)
    signal clicked()

    implicitWidth: row.implicitWidth + 26
    implicitHeight: row.implicitHeight + 14
    width: implicitWidth
    height: implicitHeight

    readonly property color textColor: primary ? Kit.color("#0B0C0E") : Kit.color("#F1F2F4")

    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: root.clicked()

    PillShape {
        objectName: "pillShape"
        anchors.fill: parent
        color: root.primary ? Kit.color("#F5F6F8") : Kit.white(0.09)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        IslandText {
            id: captionText
            objectName: "caption"
            anchors.verticalCenter: parent.verticalCenter
            text: root.caption
            size: 12.5
            weight: Font.Medium
            color: root.textColor
        }
        Item {
            objectName: "keyCap"
            visible: root.kbd.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: keyText.implicitWidth + 8
            height: keyText.implicitHeight
            opacity: 0.55
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: "transparent"
                border.width: 1
                border.color: root.primary ? Kit.black(0.4) : Kit.white(0.4)
            }
            IslandText {
                id: keyText
                anchors.centerIn: parent
                text: root.kbd
                size: 10.5
                color: root.textColor
            }
        }
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
