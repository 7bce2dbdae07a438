import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The chat pane: the Claude and Codex accounts live in the workspace's
// sessions; local model servers and the keyed providers' keys are set here.
ColumnLayout {
    spacing: 18
    PaneGroup {
        title: qsTranslate("Settings", "Claude y Codex")
        Label {
            text: qsTranslate("Settings", "Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.")
            wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        Button {
            objectName: "openAccounts"
            text: qsTranslate("Settings", "Abrir cuentas")
            highlighted: true
            enabled: view.canOpenAccounts
            onClicked: view.openAccounts()
        }
    }

    PaneGroup {
        objectName: "localServers"
        title: qsTranslate("Settings", "Local model servers")
        Repeater {
            model: [
                { provider: "ollama", name: "Ollama", hint: "http://127.0.0.1:11434" },
                { provider: "lmstudio", name: "LM Studio", hint: "http://127.0.0.1:1234" }
            ]
            ColumnLayout {
                id: server
                required property var modelData
                readonly property bool ollama: modelData.provider === "ollama"
                readonly property bool busy: ollama ? view.connectingOllama : view.connectingLMStudio
                readonly property var models: ollama ? view.ollamaModels : view.lmstudioModels
                readonly property string chosen: ollama ? view.ollamaChatModel : view.lmstudioChatModel
                Layout.fillWidth: true
                spacing: 5
                Label { text: server.modelData.name; font.pixelSize: 12; font.weight: Font.DemiBold }
                RowLayout {
                    Layout.fillWidth: true
                    TextField {
                        objectName: server.modelData.provider + "Address"
                        Layout.fillWidth: true
                        placeholderText: server.modelData.hint
                        text: server.ollama ? view.ollamaURL : view.lmstudioURL
                        onTextEdited: server.ollama ? view.ollamaURL = text : view.lmstudioURL = text
                    }
                    BusyIndicator { visible: server.busy; running: visible; implicitWidth: 24; implicitHeight: 24 }
                    Button {
                        objectName: server.modelData.provider + "Connect"
                        text: qsTranslate("Settings", "Connect")
                        enabled: !server.busy
                        onClicked: view.connectLocal(server.modelData.provider)
                    }
                }
                RowLayout {
                    visible: server.models.length > 0
                    Layout.fillWidth: true
                    Label { text: qsTranslate("Settings", "Chat model"); font.pixelSize: 11; color: secondary }
                    ComboBox {
                        objectName: server.modelData.provider + "Models"
                        Layout.fillWidth: true
                        model: server.models
                        textRole: "label"
                        valueRole: "id"
                        currentIndex: Math.max(0, indexOfValue(server.chosen))
                        onActivated: view.chooseLocalModel(server.modelData.provider, currentValue)
                    }
                }
            }
        }
    }

    PaneGroup {
        objectName: "providerKeys"
        title: qsTranslate("Settings", "Provider keys")
        Label {
            visible: !view.keyringAvailable
            text: view.text("integrations.no-keyring")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap; Layout.fillWidth: true
            color: "#DC2626"
        }
        Repeater {
            model: [
                { field: "apiKey", title: QT_TRANSLATE_NOOP("Settings", "Anthropic API key  (sk-ant-…)") },
                { field: "googleKey", title: QT_TRANSLATE_NOOP("Settings", "Google AI API key  (AIza…)") },
                { field: "openAIKey", title: QT_TRANSLATE_NOOP("Settings", "OpenAI API key  (sk-…)") }
            ]
            TextField {
                required property var modelData
                objectName: modelData.field
                Layout.fillWidth: true
                echoMode: TextInput.Password
                placeholderText: view.text(modelData.title)
                text: view[modelData.field]
                onTextEdited: view[modelData.field] = text
            }
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: customModel
                objectName: "customModel"
                Layout.fillWidth: true
                placeholderText: qsTranslate("Settings", "Anthropic model, e.g. claude-sonnet-4-6")
                text: view.state.claudeModel
            }
            Button { text: qsTranslate("Settings", "Use model"); onClicked: view.applyCustomModel(customModel.text) }
        }
        Button {
            objectName: "saveChatKeys"
            text: view.text("integrations.save")
            highlighted: true
            enabled: view.keyringAvailable
            onClicked: view.saveChatKeys()
        }
    }
}
