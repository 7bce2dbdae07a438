import QtQuick
import Pebblo.IslandKit
import Pebblo.Mascot

// The mascots of up to four other agents in a 2 × 2 grid of 12-point cells,
// each mascot 20 points, so neighbours overlap a little. Frame 28 × 28.
Item {
    id: root
    property IslandFrameModel frame
    width: 28
    height: 28
    Accessible.ignored: true

    Grid {
        id: grid
        objectName: "miniGrid"
        anchors.centerIn: parent
        columns: 2
        columnSpacing: 4
        rowSpacing: 4
        Repeater {
            model: root.frame.miniGridTasks
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "miniCell_" + root.frame.miniGridIds[index]
                width: 12
                height: 12
                MiniBotCanvasView {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    task: modelData
                    isDancing: false
                    reduceMotion: !root.frame.animate
                    Component.onCompleted: root.frame.adoptCanvas(this)
                }
            }
        }
    }
}
