import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The twelve global shortcuts with their switches and combinations.
ColumnLayout {
    id: pane
    spacing: 18
    property var rows: view.shortcutRows()
    PaneGroup {
        title: view.text("shortcut.group.global")
        Repeater {
            model: pane.rows
            RowLayout {
                required property var modelData
                Layout.fillWidth: true
                CheckBox {
                    checked: modelData.enabled
                    onToggled: { view.setShortcutEnabled(modelData.action, checked); pane.rows = view.shortcutRows() }
                }
                Label { text: view.text(modelData.title); Layout.fillWidth: true }
                Label { text: modelData.shortcut; font.family: "JetBrains Mono"; color: secondary }
            }
        }
    }
}
