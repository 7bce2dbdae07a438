import QtQuick
import Pebblo.IslandKit

// The last days' contributions as small squares, oldest first.
Row {
    id: root
    property var colors: []
    spacing: 2
    Repeater {
        model: root.colors
        delegate: PillShape {
            required property string modelData
            objectName: "stripDay"
            width: 7; height: 7
            radius: 1.5
            color: modelData.length > 0 ? Kit.color(modelData) : Kit.white(0.06)
        }
    }
}
