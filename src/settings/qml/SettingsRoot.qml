import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Sidebar of sections, a divider, and the detail column with the chosen
// section's title, its pane in a scroll view and the one-line status.
Item {
    id: root
    // Right-to-left languages lay the content out mirrored.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    required property var view
    readonly property color secondary: "#6B7280"
    readonly property color failure: "#DC2626"

    FontLoader {
        id: symbols
        source: "file:///usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
    }

    Component.onCompleted: view.windowShown()

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Sidebar, fixed at 200 wide, on a translucent backdrop.
        Rectangle {
            Layout.preferredWidth: 200
            Layout.fillHeight: true
            color: Qt.rgba(0.93, 0.94, 0.95, 0.92)

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 16
                    Layout.bottomMargin: 10
                    spacing: 10
                    Rectangle {
                        width: 32; height: 32; radius: 8
                        color: "#3B9EFF"
                        Label {
                            anchors.centerIn: parent
                            text: "P"
                            color: "white"
                            font.pixelSize: 18
                            font.weight: Font.Bold
                        }
                    }
                    ColumnLayout {
                        spacing: 1
                        Label {
                            text: qsTranslate("Settings", "Pebblo")
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                        Label {
                            text: view.appVersion
                            font.pixelSize: 11
                            color: root.secondary
                            visible: text.length > 0
                        }
                    }
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: "#D1D5DB" }

                ListView {
                    id: sidebar
                    objectName: "sidebar"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: 6
                    model: view.sections
                    interactive: false
                    delegate: SidebarRow {
                        required property var modelData
                        width: sidebar.width
                        title: view.text(modelData.title)
                        glyph: view.glyph(modelData.icon)
                        symbolFamily: symbols.name
                        tileColor: view.badgeColor(modelData.color)
                        selected: view.selectedSection === modelData.id
                        onClicked: view.chooseSection(modelData.id)
                    }
                }
            }
        }

        Rectangle { Layout.fillHeight: true; width: 1; color: "#D1D5DB" }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                id: sectionTitle
                objectName: "sectionTitle"
                text: view.sectionTitle
                font.pixelSize: 20
                font.weight: Font.DemiBold
                x: 20
                y: 20
                width: parent.width - 40
                elide: Text.ElideRight
                // At the reading side even when it is a Latin word in Arabic ("Peticiones").
                horizontalAlignment: Text.AlignLeft
            }

            ScrollView {
                id: scroller
                objectName: "paneScroller"
                anchors.top: sectionTitle.bottom
                anchors.topMargin: 12
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: statusArea.top
                contentWidth: availableWidth
                contentHeight: pane.height + 16
                clip: true

                Loader {
                    id: pane
                    objectName: "pane"
                    x: 20
                    width: scroller.availableWidth - 40
                    property var view: root.view
                    property color secondary: root.secondary
                    // Each pane opens at its top, not where the last one was left.
                    onLoaded: {
                        scroller.contentItem.contentY = 0
                        scroller.contentItem.contentX = 0
                    }
                    source: {
                        switch (view.selectedSection) {
                        case "activepills": return "ActivePillsPane.qml"
                        case "agents": return "AgentsPane.qml"
                        case "chat": return "ChatPane.qml"
                        case "integrations": return "IntegrationsPane.qml"
                        case "shortcuts": return "ShortcutsPane.qml"
                        case "requests": return "RequestsPane.qml"
                        default: return "GeneralPane.qml"
                        }
                    }
                }
            }

            // The one-line outcome of the last action, under the pane.
            Column {
                id: statusArea
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: view.statusMessage.length > 0
                height: visible ? implicitHeight : 0
                Rectangle { width: parent.width; height: 1; color: "#D1D5DB" }
                Label {
                    objectName: "statusLine"
                    visible: statusArea.visible
                    text: view.statusMessage
                    color: view.statusMessage.startsWith("\u274C") ? root.failure : root.secondary
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                    x: 20
                    width: parent.width - 40
                    topPadding: 8
                    bottomPadding: 8
                }
            }
        }
    }
}
