import QtQuick
import Pebblo.IslandKit

// The island's tasks page: the agenda's card across the page.
Item {
    id: root
    objectName: "tasksPage"
    property IslandFrameModel frame
    implicitWidth: 480
    implicitHeight: 98

    CardBackground {
        anchors.fill: parent
        TasksTickerCard {
            anchors.fill: parent
            taskColor: "#22C55E"
        }
    }
}
