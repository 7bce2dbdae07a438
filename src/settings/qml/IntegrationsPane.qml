import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Which integrations have a key in the secret store.
ColumnLayout {
    spacing: 18
    PaneGroup {
        columnSpacing: 14
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 14
            Repeater {
                model: view.integrationKeyRows()
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    Label { text: modelData.label; Layout.fillWidth: true }
                    Label {
                        text: modelData.stored ? view.text("Key stored") : view.text("No key")
                        font.pixelSize: 11
                        color: modelData.stored ? "#16A34A" : secondary
                    }
                }
            }
        }
    }
}
