import QtQuick
import Pebblo.IslandKit

// The header line of a card that speaks for an agent: its colour dot and
// name, then a grey phrase (looked up as a caption). The agent comes as an
// AgentTask value (`task`), or as its name and colour.
Row {
    id: root
    property var task: null
    property bool hasTask: !!task
    property string taskName: task ? task.name : ""
    property string taskColor: task ? task.color : ""
    property string label: ""
    spacing: 7

    PillShape {
        objectName: "agentDot"
        visible: root.hasTask
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        color: Kit.color(root.taskColor)
    }
    IslandText {
        objectName: "agentName"
        visible: root.hasTask
        anchors.verticalCenter: parent.verticalCenter
        text: root.taskName
        size: 12
        weight: Font.DemiBold
        color: Kit.color("#F5F6F8")
    }
    IslandText {
        objectName: "agentPhrase"
        anchors.verticalCenter: parent.verticalCenter
        text: Kit.tr(root.label)
        size: 12
        color: Kit.color("#8E939C")
    }
}
