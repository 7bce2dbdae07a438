import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// An agent session's title line (dot, name, subtitle, step counter) above
// its ticker; the left 108 points are the mascot's.
Column {
    id: root
    property string name: ""
    property string dotColor: ""
    property string subtitle: ""
    property string counter: ""
    property TickerViewModel ticker
    signal diffTapped(int diffId)

    y: 4
    spacing: 0
    Item {
        x: 108
        width: root.width - 108 - 36
        height: 6 + nameText.implicitHeight
        PillShape {
            id: dot
            y: 6 + (nameText.implicitHeight - 7) / 2
            width: 7; height: 7
            color: Kit.color(root.dotColor)
        }
        IslandText {
            id: nameText
            objectName: "agentName"
            x: dot.width + 6
            y: 6
            // A long name leaves the source label a share of the row, so
            // the two never run into each other, the counter or the card's edge.
            readonly property real room: Math.max(0, parent.width - x - counterText.implicitWidth - 8)
            width: Math.min(implicitWidth, sourceText.implicitWidth > 0
                            ? room - 6 - Math.min(sourceText.implicitWidth, room * 0.4) : room)
            text: root.name
            size: 12
            weight: Font.DemiBold
            elide: Text.ElideRight
        }
        IslandText {
            id: sourceText
            objectName: "sourceLabel"
            x: nameText.x + nameText.width + 6
            y: 6 + (nameText.implicitHeight - implicitHeight) / 2
            width: Math.max(0, Math.min(implicitWidth, parent.width - x - counterText.implicitWidth - 8))
            visible: width > 0
            text: root.subtitle
            size: 11
            elide: Text.ElideRight
            color: Kit.color("#8E939C")
        }
        IslandText {
            id: counterText
            objectName: "stepCounter"
            anchors.right: parent.right
            y: 6 + (nameText.implicitHeight - implicitHeight) / 2
            visible: root.counter.length > 0
            text: root.counter
            size: 11
            color: Kit.color("#6B7079")
        }
    }
    SessionTicker {
        x: 108
        y: 6
        width: root.width - 108 - 12
        ticker: root.ticker
        onDiffTapped: (diffId) => root.diffTapped(diffId)
    }
}
