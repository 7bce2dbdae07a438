import QtQuick
import Pebblo.IslandKit

// The overview's grid of pills: every task but the focused one, at most
// seven, two columns of 28-point pills, three rows in view and the rest
// reached by scrolling. A tap swaps the pill into focus.
Item {
    id: root
    objectName: "agentPills"
    property AgentPillsModel model: AgentPillsModel {}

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
                delegate: AgentPill {
                    required property var modelData
                    pill: modelData
                    width: Math.max(10, (grid.width - 4) / 2)
                    swapping: root.model.swapping
                    onTapped: root.model.tap(modelData.id)
                }
            }
        }
    }
}
