import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit
import Pebblo.TasksKit

// The card of the tasks pill: a dot, "Tasks" (or the announcement's label),
// a summary of the open tasks and the ticker's position, then the rolling
// task lines or, without open tasks, a message and a button (or, when the
// workspace's state file cannot be read, a sentence saying so).
Item {
    id: root
    objectName: "tasksTickerCard"
    property string taskColor: "#22C55E"
    property alias model: m
    implicitWidth: 322
    implicitHeight: 98

    TasksTickerCardModel {
        id: m
        taskColor: root.taskColor
    }
    Component.onCompleted: m.appeared()
    Component.onDestruction: m.disappeared()
    onVisibleChanged: visible ? m.appeared() : m.disappeared()

    // Lower than the card's own height (the tasks page at the island's
    // height) the gaps go, so that both ticker lines stay on the card.
    readonly property bool tight: root.height > 0 && root.height < 4 + header.height + 6 + 44

    Column {
        y: root.tight ? 0 : 4
        width: root.width
        spacing: 0

        Item {
            id: header
            objectName: "header"
            x: 108
            width: root.width - 108 - 36
            height: 6 + title.implicitHeight
            Rectangle {
                id: dot
                objectName: "dot"
                y: 6 + (title.implicitHeight - 7) / 2
                width: 7; height: 7; radius: 3.5
                color: Kit.color(m.dotColor)
            }
            IslandText {
                id: title
                objectName: "title"
                x: dot.width + 6
                y: 6
                text: qsTranslate("Settings", m.title)
                size: 12
                weight: Font.DemiBold
                color: Kit.color("#F5F6F8")
            }
            IslandText {
                objectName: "subtitle"
                x: title.x + title.implicitWidth + 6
                y: 6 + (title.implicitHeight - implicitHeight) / 2
                width: Math.max(0, parent.width - x - position.implicitWidth - 2)
                text: qsTranslate("Settings", m.subtitle)
                size: 11
                elide: Text.ElideRight
                color: Kit.color("#8E939C")
            }
            IslandText {
                id: position
                objectName: "position"
                anchors.right: parent.right
                y: 6 + (title.implicitHeight - implicitHeight) / 2
                visible: m.position.length > 0
                text: Kit.tr(m.position)
                size: 11
                color: Kit.color("#6B7079")
            }
        }

        Item {
            objectName: "emptyRow"
            visible: !m.showsTicker
            width: root.width
            height: visible ? (root.tight ? 0 : 6) + 44 : 0
            Row {
                visible: !m.unreadable
                x: 108
                y: root.tight ? 0 : 6
                height: 44
                spacing: 8
                IslandText {
                    objectName: "emptyMessage"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Kit.tr(m.emptyMessage)
                    size: 13
                    weight: Font.Medium
                    color: Kit.color("#C9CDD4")
                }
                IslandText {
                    objectName: "openTasksButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Island", "Abrir Tasks")
                    size: 11
                    weight: Font.Medium
                    color: Kit.colorAlpha(root.taskColor, 0.85)
                    TapHandler { onTapped: m.openTasks() }
                }
            }
            // The file is there but unreadable: a longer sentence that takes
            // the whole row (two lines) and opens the tasks page, which says
            // what is wrong with it.
            Item {
                objectName: "unreadableArea"
                visible: m.unreadable
                x: 108
                y: root.tight ? 0 : 6
                width: root.width - 108 - 12
                height: 44
                IslandText {
                    objectName: "emptyMessage"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    text: Kit.tr(m.emptyMessage)
                    size: 12
                    weight: Font.Medium
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Kit.color("#FF8D97")
                }
                TapHandler { onTapped: m.openTasks() }
                HoverHandler { id: unreadableHover }
                ToolTip.visible: unreadableHover.hovered && enabled
                ToolTip.text: qsTranslate("Island", "Abrir Tasks")
                ToolTip.delay: 600
            }
        }

        Item {
            objectName: "tickerArea"
            visible: m.showsTicker
            width: root.width
            height: visible ? (root.tight ? 0 : 6) + 44 : 0
            Loader {
                x: 108
                y: root.tight ? 0 : 6
                width: root.width - 108 - 12
                height: 44
                active: m.showsTicker
                sourceComponent: TaskTickerView {
                    lines: m.lines
                    index: m.tickerIndex
                }
            }
            TapHandler { onTapped: m.openTasks() }
            HoverHandler { id: hover }
            ToolTip.visible: hover.hovered && enabled
            ToolTip.text: qsTranslate("Island", "Abrir Tasks")
            ToolTip.delay: 600
        }
    }
}
