import QtQuick

// The panel's content in the program: the island, and files dragged over
// the panel handed to the shell. Context properties: `island` (the shell's
// view model), `islandAppState` (the application state) and, when the
// program has one, `islandDemo` (the demo mode).
Item {
    id: root
    // The island's frame model: the shell follows its grip signals.
    readonly property QtObject frame: islandRoot.frame
    // Set by the program's warm-up after the start: the pages are made ahead.
    property bool warmPages: false

    // The panel's whole canvas. The window covers only the island's part
    // of it: the shell sizes the canvas and shifts it inside the window.
    Item {
        objectName: "panelCanvas"
        width: 720
        height: 440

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

        IslandRoot {
            id: islandRoot
            anchors.fill: parent
            appState: islandAppState
            warmPages: root.warmPages
            demoActive: typeof islandDemo !== "undefined" && islandDemo ? islandDemo.isActive : false
            demoChat: typeof islandDemo !== "undefined" && islandDemo ? islandDemo.chatShowing : false
        }
    }
}
