import QtQuick
import Pebblo.IslandKit
import Pebblo.Music

// The overview's grid of pills: every task but the focused one, at most
// seven, two columns of 28-point pills, three rows in view and the rest
// reached by scrolling. A tap swaps the pill into focus.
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
                model: root.model.pills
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
}
