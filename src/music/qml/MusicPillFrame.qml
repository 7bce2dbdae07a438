import QtQuick
import Pebblo.MusicKit
import Pebblo.Mascot

// The pill both players share: the task's mascot (dancing while its player
// plays), the title, and on hover with a known track the play/pause and
// next buttons. A click elsewhere on the pill focuses the task.
Item {
    id: root
    property var pill
    property bool swapping: false
    property bool hovered: false
    property bool playing: false
    property bool hasTrack: false
    readonly property bool showControls: hovered && hasTrack
    signal tapped()
    signal playPause()
    signal next()
    objectName: "pill_" + pill.id
    height: 28
    scale: hovered ? 1.04 : 1
    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

    Accessible.role: Accessible.Button
    Accessible.name: pill.name
    Accessible.onPressAction: root.tapped()

    // The tap target underneath everything; only the buttons take their own clicks.
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
    // Passive, so the pointer on a button still counts as on the pill.
    HoverHandler {
        id: hover
        // Pills sliding under a resting pointer keep their look.
        onHoveredChanged: if (!root.swapping) root.hovered = hover.hovered
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.hovered ? root.pill.hoverFill : "#0E0F11"
        border.width: 1
        border.color: root.hovered ? root.pill.hoverOutline : root.pill.outline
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
            isDancing: root.playing
        }
    }
    MusicLabel {
        objectName: "pillTitle"
        x: 34
        width: Math.max(0, parent.width - 34 - trailing)
        property real trailing: root.showControls ? 52 : 10
        Behavior on trailing { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        anchors.verticalCenter: parent.verticalCenter
        text: root.pill.name
        size: 10
        weight: Font.DemiBold
        color: root.hovered ? root.pill.hoverName : "#6B7079"
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
    }
    Row {
        objectName: "pillControls"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        visible: opacity > 0
        opacity: root.showControls ? 1 : 0
        scale: root.showControls ? 1 : 0.85
        transformOrigin: Item.Right
        Behavior on opacity { NumberAnimation { duration: 160 } }
        Behavior on scale { NumberAnimation { duration: 160 } }
        MusicControlButton {
            objectName: "pillPlayPause"
            icon: root.playing ? "pause.fill" : "play.fill"
            color: root.pill.color
            onClicked: root.playPause()
        }
        MusicControlButton {
            objectName: "pillNext"
            icon: "forward.fill"
            color: root.pill.color
            onClicked: root.next()
        }
    }
}
