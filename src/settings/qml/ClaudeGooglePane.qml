import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The Anthropic key of the workspace with its model, and the Google
// accounts whose new mail the mascot announces. Both live in the workspace
// server; the key is never read back, only whether one is stored.
ColumnLayout {
    id: panes
    spacing: 18
    Layout.fillWidth: true
    readonly property QtObject pane: view.newClaudeGooglePane(panes)
    Component.onCompleted: pane.refresh()

    PaneGroup {
        objectName: "claudeKeyGroup"
        title: qsTranslate("Settings", "Claude sin Pro ni Max (clave API)")
        columnSpacing: 8
        Label {
            text: qsTranslate("Settings", "«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.")
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        Label {
            objectName: "claudeKeyStored"
            visible: panes.pane.keyConfigured
            text: qsTranslate("Settings", "Clave guardada (%1).").arg(panes.pane.keyHint)
            textFormat: Text.PlainText
        }
        TextField {
            objectName: "claudeKeyField"
            visible: !panes.pane.keyConfigured
            echoMode: TextInput.Password
            placeholderText: qsTranslate("Settings", "sk-ant-…")
            text: panes.pane.apiKey
            onTextEdited: panes.pane.apiKey = text
            Layout.maximumWidth: 280; Layout.fillWidth: true
        }
        RowLayout {
            Label { text: qsTranslate("Settings", "Modelo") }
            ComboBox {
                objectName: "claudeModelPicker"
                model: panes.pane.models
                textRole: "name"
                valueRole: "id"
                currentIndex: panes.pane.modelIndex
                onActivated: (i) => panes.pane.model = panes.pane.models[i].id
                Layout.maximumWidth: 280; Layout.preferredWidth: 240
            }
        }
        RowLayout {
            Button {
                objectName: "claudeKeySave"
                text: panes.pane.keyConfigured ? qsTranslate("Settings", "Guardar modelo") : qsTranslate("Settings", "Guardar y comprobar")
                enabled: !panes.pane.busy && (panes.pane.keyConfigured || panes.pane.apiKey.length > 0)
                onClicked: panes.pane.saveKey()
            }
            Button {
                objectName: "claudeKeyRemove"
                visible: panes.pane.keyConfigured
                text: qsTranslate("Settings", "Quitar clave")
                enabled: !panes.pane.busy
                onClicked: panes.pane.removeKey()
            }
        }
    }

    PaneGroup {
        objectName: "googleGroup"
        title: qsTranslate("Settings", "Google y Gmail")
        columnSpacing: 8
        Label {
            text: qsTranslate("Settings", "Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.")
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        Button {
            objectName: "googleUnavailable"
            visible: !panes.pane.googleConfigured
            text: qsTranslate("Settings", "Conectar con Google…")
            highlighted: true
            onClicked: panes.pane.explainGoogleUnavailable()
        }
        Repeater {
            model: panes.pane.googleConfigured ? panes.pane.googleAccounts : []
            RowLayout {
                required property var modelData
                Layout.fillWidth: true
                Rectangle { width: 8; height: 8; radius: 4; color: "#4285F4" }
                Label { text: modelData.email; font.weight: Font.Medium; textFormat: Text.PlainText }
                Label { text: modelData.detail; font.pixelSize: 11; color: secondary; textFormat: Text.PlainText }
                Item { Layout.fillWidth: true }
                Button {
                    text: qsTranslate("Settings", "Cerrar sesión")
                    enabled: !panes.pane.busy
                    onClicked: panes.pane.googleLogout(modelData.email)
                }
            }
        }
        Button {
            objectName: "googleConnect"
            visible: panes.pane.googleConfigured
            text: panes.pane.googleAccounts.length === 0 ? qsTranslate("Settings", "Conectar con Google…") : qsTranslate("Settings", "Añadir otra cuenta de Google…")
            highlighted: true
            enabled: !panes.pane.busy
            onClicked: panes.pane.googleLogin()
        }
        Label {
            objectName: "googleMessage"
            visible: panes.pane.message.length > 0
            text: panes.pane.message
            textFormat: Text.PlainText
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
    }
}
