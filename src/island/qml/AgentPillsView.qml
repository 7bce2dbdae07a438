import QtQuick
import Pebblo.IslandKit
import Pebblo.Music

// The overview's grid of pills: every task but the focused one, at most
// seven, two columns of 28-point pills, three rows in view and the rest
// reached by scrolling (the wheel, or a drag), with a slim bar in the right
// padding telling that there is more. A tap swaps the pill into focus.
Item {
    id: root
    objectName: "agentPills"
    property AgentPillsModel model: AgentPillsModel {}
    property QtObject appState: typeof islandAppState !== "undefined" ? islandAppState : null

    Flickable {
        id: scroller
        width: parent.width
        height: Math.min(92, parent.height)
        anchors.verticalCenter: parent.verticalCenter
        contentHeight: grid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid
            x: 8
            width: scroller.width - 16
            columns: 2
            columnSpacing: 4
            rowSpacing: 4
            Repeater {
                // Row by row: a new pill leaves the others and their mascots be.
                model: root.model.rows
                // The music and Spotify tasks get their players' pills.
                delegate: Loader {
                    id: slot
                    required property var modelData
                    width: Math.max(10, (grid.width - 4) / 2)
                    height: 28
                    sourceComponent: modelData.id === "integration_music" ? musicPill
                                     : modelData.id === "integration_spotify" ? spotifyPill : agentPill
                    Component {
                        id: agentPill
                        AgentPill {
                            pill: slot.modelData
                            swapping: root.model.swapping
                            onTapped: root.model.tap(slot.modelData.id)
                        }
                    }
                    Component {
                        id: musicPill
                        MusicPill {
                            pill: slot.modelData
                            appState: root.appState
                            swapping: root.model.swapping
                            onTapped: root.model.tap(slot.modelData.id)
                        }
                    }
                    Component {
                        id: spotifyPill
                        SpotifyPill {
                            pill: slot.modelData
                            swapping: root.model.swapping
                            onTapped: root.model.tap(slot.modelData.id)
                        }
                    }
                }
            }
        }
    }

    // Three rows fill the view exactly, so a fourth row is not even partly
    // in sight: without this bar nothing tells that the grid scrolls.
    Rectangle {
        objectName: "pillsScrollBar"
        readonly property real overflow: scroller.contentHeight - scroller.height
        visible: overflow > 0.5
        x: scroller.width - 5
        width: 2
        radius: 1
        height: Math.max(8, scroller.height * scroller.visibleArea.heightRatio)
        y: scroller.y + (overflow > 0 ? (scroller.height - height) * Math.min(1, Math.max(0, scroller.contentY / overflow)) : 0)
        color: Kit.white(0.28)
    }
}
