import QtQuick
import Pebblo.IslandKit

// The page of an announced item: the focused item's integration card on a
// green-washed card. A diff tapped in the card does nothing here.
Item {
    id: root
    property IslandFrameModel frame
    property bool showingDetail: false
    objectName: "announcementView"

    CardBackground {
        anchors.fill: parent
        wash: "green"
    }
    Loader {
        objectName: "announcedCard"
        x: 0
        y: 0
        width: root.width
        height: root.height
        active: root.frame.hasFocusTask
        sourceComponent: root.frame.focusTaskId === "integration_tasks" ? tasksCard : placeholderCard
    }
    Component {
        id: tasksCard
        TasksTickerCard { taskColor: root.frame.focusTaskColor }
    }
    Component {
        id: placeholderCard
        PagePlaceholder {
            page: "IntegrationCardView"
            IslandText {
                objectName: "announcedName"
                x: 116
                y: 14
                text: root.frame.focusTaskName
                size: 12
                weight: Font.DemiBold
            }
        }
    }
}
