import QtQuick
import Pebblo.IslandKit
import Pebblo.Mascot

// One task of the pill row: its small mascot, its name, a glow while the
// pointer rests on it, and its attention badge. A click focuses the task.
Item {
    id: root
    property var pill
    property bool swapping: false
    property bool hovered: false
    signal tapped()
    objectName: "pill_" + pill.id
    height: 28
    scale: hovered ? 1.04 : 1
    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

    Accessible.role: Accessible.Button
    Accessible.name: pill.name
    Accessible.onPressAction: root.tapped()

    PillShape {
        id: body
        anchors.fill: parent
        color: root.hovered ? root.pill.hoverFill : "#0E0F11"
        borderWidth: 1
        borderColor: root.hovered ? root.pill.hoverOutline : root.pill.outline
        Behavior on color { ColorAnimation { duration: 160 } }
    }

    Item {
        x: 8
        width: 22
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        MiniBotCanvasView {
            anchors.centerIn: parent
            width: 22 / 0.6
            height: 22 / 0.6
            task: root.pill.task
            isDancing: false
        }
    }

    Text {
        x: 33
        width: parent.width - 33 - 8
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("Settings", root.pill.name)
        textFormat: Text.PlainText
        color: root.hovered ? root.pill.hoverName : "#6B7079"
        font.family: Kit.fontFamily
        font.pixelSize: 10
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
    }

    PillBadgeView {
        visible: root.pill.badgeColor !== ""
        badgeColor: root.pill.badgeColor
        symbol: root.pill.badgeSymbol
        x: parent.width - width / 2 - 4
        y: -3
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        // Pills sliding under a resting pointer keep their look.
        onEntered: if (!root.swapping) root.hovered = true
        onExited: if (!root.swapping) root.hovered = false
        onClicked: root.tapped()
    }
}
