import QtQuick
import Pebblo.IslandKit

// The layout shared by the Claude and Codex plan cards.
Item {
    id: root
    property PlanCardModel model
    implicitHeight: column.implicitHeight + 4

    Column {
        id: column
        y: 4
        width: root.width
        spacing: 0
        Row {
            objectName: "planHeader"
            x: 108
            topPadding: 6
            spacing: 6
            Rectangle {
                objectName: "planStatusDot"
                anchors.verticalCenter: parent.verticalCenter
                width: 7
                height: 7
                radius: 3.5
                color: Kit.color(root.model.dotColor)
            }
            IslandText {
                objectName: "planTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                size: 12
                weight: Font.DemiBold
                color: Kit.color("#F5F6F8")
            }
            IslandText {
                objectName: "planSubtitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.subtitle
                size: 11
                color: Kit.color("#8E939C")
                maximumLineCount: 1
            }
        }
        Column {
            objectName: "planGauges"
            x: 108
            topPadding: 8
            spacing: 5
            Repeater {
                model: root.model.rows
                delegate: GaugeRowView {
                    required property var modelData
                    required property int index
                    objectName: "gaugeRow" + index
                    row: modelData
                }
            }
            Row {
                objectName: "resetsRow"
                visible: root.model.showResets
                spacing: 5
                IslandText {
                    width: 40
                    text: root.model.resetsLabel
                    size: 11
                    color: Kit.color("#6B7079")
                }
                IslandText {
                    objectName: "resetsText"
                    text: root.model.resetsText
                    size: 11
                    weight: Font.DemiBold
                    color: Kit.color("#C5C8CD")
                    maximumLineCount: 1
                }
            }
        }
    }
}
