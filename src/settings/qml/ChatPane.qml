import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The chat pane: the Claude and Codex accounts live in the workspace's sessions.
ColumnLayout {
    spacing: 18
    PaneGroup {
        title: view.text("Claude y Codex")
        Label {
            text: view.text("Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.")
            wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        Button {
            text: view.text("Abrir cuentas")
            highlighted: true
            // The web workspace that shows the accounts page is not part of this build yet.
            enabled: false
        }
    }
}
