import QtQuick
import Pebblo.Mascot 1.0

// The island inside its 720 x 440 panel: a dark shape hanging from the top
// edge, sized and animated by the island view model; the mascot and the
// page's name while open, the focused task while compact.
Item {
    id: root

    readonly property rect frame: island.islandRect
    readonly property bool open: island.expanded

    // Files dragged over the panel go to the island.
    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: (drag) => island.dragEntered(drag.x, drag.y)
        onPositionChanged: (drag) => island.dragMoved(drag.x, drag.y)
        onExited: island.dragExited()
        onDropped: (drop) => {
            island.dropped(drop.urls)
            drop.acceptProposedAction()
        }
    }

    Item {
        id: shape
        x: root.frame.x
        y: root.frame.y
        width: root.frame.width
        height: root.frame.height
        clip: true

        Rectangle {
            // Drawn taller than the shape so only the bottom corners round
            // and the top border is cut off at the screen edge.
            anchors.fill: parent
            anchors.topMargin: -radius - 1
            radius: island.cornerRadius
            color: "#0E0F12"
            border.color: "#3C4048"
            border.width: 1
        }

        Loader {
            active: root.open && island.view === "greeting"
            anchors.fill: parent
            sourceComponent: GreetingCanvasView {}
        }

        Loader {
            active: root.open && island.view !== "greeting" && island.botRect.width > 0
            x: island.botRect.x - root.frame.x
            y: island.botRect.y - root.frame.y
            width: island.botRect.width
            height: island.botRect.height
            sourceComponent: BotCanvasView {}
        }

        Column {
            visible: root.open && island.view !== "greeting"
            x: Math.max(16, island.botRect.x - root.frame.x + island.botRect.width + 16)
            y: 14 * island.scale
            width: shape.width - x - 16
            spacing: 4
            Text {
                text: island.title.length > 0 ? island.title.charAt(0).toUpperCase() + island.title.slice(1) : ""
                color: "#F2F3F5"
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                width: parent.width
            }
            Text {
                text: island.detail
                visible: text.length > 0
                color: "#8E939C"
                font.pixelSize: 12
                elide: Text.ElideRight
                width: parent.width
            }
        }

        // The move grip, top right of the open island.
        Loader {
            active: root.open && island.view !== "greeting"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: 10
            anchors.topMargin: 8
            source: "IslandMoveGrip.qml"
        }

        Row {
            visible: island.mode === "compact"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 12
            spacing: 6
            Text {
                text: island.detail
                color: "#C9CCD2"
                font.pixelSize: 11
                elide: Text.ElideRight
                width: Math.min(implicitWidth, shape.width - 60)
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                width: 7; height: 7; radius: 3.5
                color: "#4ADE80"
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        // The resting island: a small light bar so the closed island can be
        // found on a dark top panel as on a light one.
        Rectangle {
            visible: island.mode === "hidden"
            width: Math.min(28, shape.width - 24)
            height: 3
            radius: 1.5
            color: "#5A5F69"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
        }
    }
}
