import QtQuick
import Pebblo.IslandKit
import Pebblo.Mascot
import Pebblo.MusicKit

// The mascot under the pointer while it is dragged out of the island: the
// island's canvas at the ghost's size, popping out from a third of it when
// the ghost first shows. Its window sets canvasSize to its side. Once the
// ghost is the desktop mascot its window switches the canvas to the
// desktop's rules.
Item {
    id: root
    property real canvasSize: 0
    width: canvasSize
    height: canvasSize
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    scale: 0.35
    transformOrigin: Item.Center

    function popOut() {
        pop.restart();
    }

    BotCanvasView {
        objectName: "ghostCanvas"
        anchors.fill: parent
        spotifyPlaying: SpotifyController.isPlaying
    }

    NumberAnimation {
        id: pop
        target: root
        property: "scale"
        from: 0.35
        to: 1.0
        duration: Kit.springDuration(0.28, 0.55)
        easing: Kit.spring(0.28, 0.55)
    }
}
