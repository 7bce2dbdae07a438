import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The twelve global shortcuts with their switches, recorders and marks, and
// the keys of the island and of the tasks panel for reference.
ColumnLayout {
    id: pane
    spacing: 18
    readonly property var model: view.makeShortcutsPane()
    // The island keys' column: as wide as its widest key, 90 at least.
    property real keyColumn: 90
    Component.onCompleted: model.reload()

    PaneGroup {
        objectName: "globalShortcuts"
        title: view.text("shortcut.group.global")
        columnSpacing: 0
        Repeater {
            model: pane.model.rows
            ColumnLayout {
                required property var modelData
                required property int index
                spacing: 0
                Layout.fillWidth: true
                RowLayout {
                    objectName: "shortcutRow_" + modelData.action
                    spacing: 10
                    Layout.fillWidth: true
                    Layout.topMargin: 5
                    Layout.bottomMargin: 5
                    opacity: modelData.enabled ? 1 : 0.5
                    CheckBox {
                        objectName: "shortcutSwitch"
                        checked: modelData.enabled
                        Layout.preferredWidth: 18
                        onToggled: pane.model.toggleAction(modelData.action, checked)
                    }
                    Label {
                        text: modelData.title
                        font.pixelSize: 12
                        Layout.minimumWidth: 160
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
                    ShortcutRecorderButton {
                        objectName: "shortcutRecorder"
                        flags: modelData.flags
                        code: modelData.code
                        enabled: modelData.enabled
                        onRecorded: function (f, c) { pane.model.record(modelData.action, f, c) }
                    }
                    Label {
                        objectName: "shortcutTag"
                        visible: modelData.tag !== ""
                        readonly property color tint: modelData.tag === "system" ? "#F97316" : "#EF4444"
                        text: modelData.tagText
                        font.pixelSize: 10
                        font.weight: Font.Medium
                        color: tint
                        leftPadding: 6; rightPadding: 6; topPadding: 2; bottomPadding: 2
                        background: Rectangle {
                            radius: height / 2
                            color: Qt.rgba(parent.tint.r, parent.tint.g, parent.tint.b, 0.1)
                        }
                    }
                }
                Rectangle {
                    visible: index < pane.model.rows.length - 1
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    height: 1
                    color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
                }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.topMargin: 8; height: 1; color: Qt.rgba(0.5, 0.5, 0.5, 0.25) }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Item { Layout.fillWidth: true }
            Button {
                objectName: "resetShortcuts"
                text: view.text("shortcut.reset-defaults")
                flat: false
                font.pixelSize: 11
                onClicked: pane.model.resetAll()
            }
        }
    }

    // Where no program can take a key (GNOME and sway under Wayland), the
    // desktop's own key bindings, added only when the user asks.
    PaneGroup {
        objectName: "desktopBindings"
        visible: pane.model.bindingDesktop !== ""
        title: qsTranslate("Settings", "%1 key bindings").arg(pane.model.bindingDesktop)
        columnSpacing: 8
        Label {
            objectName: "desktopBindingsText"
            text: pane.model.desktopBindingsText
            font.pixelSize: 12
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "desktopBindingsError"
            visible: text !== ""
            text: pane.model.desktopBindingsError
            font.pixelSize: 11
            color: "#EF4444"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                objectName: "desktopBindingsButton"
                text: pane.model.desktopBindingsButton
                font.pixelSize: 11
                onClicked: pane.model.toggleDesktopBindings()
            }
        }
    }

    PaneGroup {
        title: view.text("shortcut.group.island")
        columnSpacing: 0
        Repeater {
            model: pane.model.islandRows
            ColumnLayout {
                required property var modelData
                spacing: 0
                Layout.fillWidth: true
                RowLayout {
                    spacing: 10
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    Label {
                        text: modelData.key
                        font.family: "JetBrains Mono"
                        font.pixelSize: 11
                        Layout.preferredWidth: pane.keyColumn
                        onImplicitWidthChanged: pane.keyColumn = Math.max(pane.keyColumn, implicitWidth)
                        Component.onCompleted: pane.keyColumn = Math.max(pane.keyColumn, implicitWidth)
                    }
                    Label {
                        text: modelData.description
                        font.pixelSize: 12
                        color: secondary
                        Layout.fillWidth: true
                    }
                }
                Rectangle {
                    visible: modelData.divider
                    Layout.fillWidth: true
                    Layout.leftMargin: pane.keyColumn + 10
                    height: 1
                    color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
                }
            }
        }
    }

    PaneGroup {
        title: qsTranslate("Settings", "Tasks")
        columnSpacing: 6
        Label {
            text: qsTranslate("Settings", "Con el panel de Tasks abierto y sin estar escribiendo en un campo.")
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        Repeater {
            model: pane.model.taskRows
            RowLayout {
                required property var modelData
                spacing: 10
                Item {
                    Layout.preferredWidth: 130
                    Layout.preferredHeight: chip.implicitHeight
                    Layout.alignment: Qt.AlignTop
                    Label {
                        id: chip
                        text: modelData.key
                        font.family: "JetBrains Mono"; font.pixelSize: 12; font.weight: Font.DemiBold
                        leftPadding: 7; rightPadding: 7; topPadding: 2; bottomPadding: 2
                        background: Rectangle { radius: 5; color: Qt.rgba(0, 0, 0, 0.07) }
                    }
                }
                Label {
                    text: modelData.description; font.pixelSize: 12; wrapMode: Text.Wrap
                    Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; topPadding: 2
                }
            }
        }
    }
    Item { height: 16 }
}
