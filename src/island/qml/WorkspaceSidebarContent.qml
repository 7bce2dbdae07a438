import QtQuick
import Pebblo.IslandKit

// The sidebar's content: a header with the "Tasks" and "Sesiones" tabs and
// a close button (not over a big page), then the workspace page.
Rectangle {
    id: root
    objectName: "workspaceSidebar"
    color: Qt.rgba(0.055, 0.063, 0.082, 1)
    radius: 24
    clip: true

    Column {
        anchors.fill: parent
        spacing: 0

        Item {
            id: header
            objectName: "sidebarHeader"
            visible: !sidebar.big
            width: parent.width
            height: visible ? 45 : 0

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Repeater {
                    model: [{ name: "Tasks", tasks: true }, { name: "Sesiones", tasks: false }]
                    Rectangle {
                        objectName: "tab_" + modelData.name
                        readonly property bool bright: modelData.tasks === sidebar.tasksView
                        height: 28
                        width: label.implicitWidth + 24
                        radius: 14
                        color: Qt.rgba(1, 1, 1, bright ? 0.12 : 0.04)
                        IslandText {
                            id: label
                            anchors.centerIn: parent
                            text: modelData.name
                            size: 14
                            weight: Font.DemiBold
                            color: Qt.rgba(1, 1, 1, 0.85)
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: modelData.tasks ? sidebar.showTasks() : sidebar.showSessions()
                        }
                    }
                }
            }

            Rectangle {
                objectName: "sidebarClose"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 14
                color: Qt.rgba(1, 1, 1, 0.06)
                SymbolIcon { anchors.centerIn: parent; symbol: "xmark"; size: 13; color: Qt.rgba(1, 1, 1, 0.85) }
                MouseArea {
                    id: closeArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: sidebar.close()
                }
                Accessible.name: qsTranslate("Island", "Cerrar panel lateral")
                Rectangle {
                    objectName: "sidebarCloseHelp"
                    visible: closeArea.containsMouse
                    anchors.top: parent.bottom
                    anchors.topMargin: 4
                    anchors.right: parent.right
                    width: help.implicitWidth + 12
                    height: help.implicitHeight + 6
                    radius: 4
                    color: "#2A2D33"
                    IslandText { id: help; anchors.centerIn: parent; text: qsTranslate("Island", "Cerrar panel lateral"); size: 11 }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.08)
            }
        }

        Item {
            width: parent.width
            height: parent.height - header.height
            Loader {
                anchors.fill: parent
                active: sidebar.tasksView || sidebar.big
                sourceComponent: WorkspacePage { page: "tasks" }
            }
        }
    }

    // Edges and corners to resize from (the window has no frame of its own).
    Repeater {
        model: [
            { e: Qt.RightEdge, x: 1, y: 0, w: 0, h: 1 },
            { e: Qt.BottomEdge, x: 0, y: 1, w: 1, h: 0 },
            { e: Qt.TopEdge, x: 0, y: -1, w: 1, h: 0 },
            { e: Qt.RightEdge | Qt.BottomEdge, x: 1, y: 1, w: 0, h: 0 }
        ]
        MouseArea {
            readonly property int grip: 6
            x: modelData.x === 1 ? root.width - grip : 0
            y: modelData.y === 1 ? root.height - grip : 0
            width: modelData.w === 1 ? root.width : grip
            height: modelData.h === 1 ? root.height : grip
            cursorShape: modelData.e === (Qt.RightEdge | Qt.BottomEdge) ? Qt.SizeFDiagCursor
                       : (modelData.e === Qt.RightEdge ? Qt.SizeHorCursor : Qt.SizeVerCursor)
            onPressed: sidebar.startResize(modelData.e)
        }
    }
}
