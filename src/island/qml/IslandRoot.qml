import QtQuick
import Pebblo.IslandKit

// The one view the island window puts into its panel.
//
//   registerIslandTypes(&engine);   // C++, once per engine (island/island_kit.h)
//   IslandRoot { appState: <the AppState object>; reduceMotion: <system setting> }
//
// It fills the panel, hangs the island from the top centre at the
// presentation scale of the current mode and page, and drops every
// animation while animations are off or reduced motion is asked for.
Item {
    id: root
    property QtObject appState
    property bool reduceMotion: false
    // The demo mode runs: the island wears its DEMO badge.
    property bool demoActive: false
    property bool demoChat: false
    // The pages are made ahead, while the island rests closed.
    property bool warmPages: false
    readonly property IslandFrameModel frame: frameModel
    objectName: "islandRoot"
    // Right-to-left languages lay the island out mirrored.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    IslandFrameModel {
        id: frameModel
        appState: root.appState
        reduceMotion: root.reduceMotion
        demoActive: root.demoActive
        demoChat: root.demoChat
    }

    IslandContainer {
        id: container
        objectName: "islandContainer"
        frame: frameModel
        warmPages: root.warmPages
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        transformOrigin: Item.Top
    }
    OnTimeFollow {
        target: container
        property: "scale"
        value: frameModel.presentationScale
        animate: frameModel.animate
        duration: Kit.springDuration(0.5, 0.72)
        easing: Kit.spring(0.5, 0.72)
    }
}
