import QtQuick
import Pebblo.IslandKit

// The upload scene over the open island, with the header row above it.
Item {
    id: root
    property IslandFrameModel frame

    UploadSceneView {
        anchors.fill: parent
        appState: root.frame.appState
        reduceMotion: !root.frame.animate
    }
    IslandHeader {
        y: 8
        width: root.width
        height: 34
        frame: root.frame
    }
}
