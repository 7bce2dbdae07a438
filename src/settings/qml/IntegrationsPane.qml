import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Every integration's credentials, saved into the keyring by the one Save
// button; the n8n and Vercel cards end with their watch pickers.
ColumnLayout {
    spacing: 18
    PaneGroup {
        columnSpacing: 14
        Label {
            objectName: "noKeyring"
            visible: !view.keyringAvailable
            text: view.text("integrations.no-keyring")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            color: "#DC2626"
        }
        Repeater {
            // kind: card, divider, group, save. Fields: [secure, title, property].
            model: [
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Resend"), color: "#22C55E", fields: [[true, QT_TRANSLATE_NOOP("Settings", "API key  (re_…)"), "resendKey"], [false, QT_TRANSLATE_NOOP("Settings", "From address  (you@example.com…)"), "resendFrom"]] },
                { kind: "card", title: "n8n", color: "#F29B38", fields: [[false, QT_TRANSLATE_NOOP("Settings", "Instance URL  (https://…)"), "n8nUrl"], [true, QT_TRANSLATE_NOOP("Settings", "API key"), "n8nKey"]], picker: "n8n" },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Vercel"), color: "#7C5CFF", fields: [[true, QT_TRANSLATE_NOOP("Settings", "Token"), "vercelToken"]], picker: "vercel" },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "GitHub"), color: "#F4505E", fields: [[true, QT_TRANSLATE_NOOP("Settings", "Token  (ghp_… o github_pat_…)"), "githubToken"]], connect: [QT_TRANSLATE_NOOP("Settings", "Conectar con GitHub…"), QT_TRANSLATE_NOOP("Settings", "O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.")] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Stripe"), color: "#0570DE", fields: [[true, QT_TRANSLATE_NOOP("Settings", "Secret key  (sk_live_… or sk_test_…)"), "stripeKey"]] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Cal.com"), color: "#C9956A", fields: [[true, QT_TRANSLATE_NOOP("Settings", "API key  (cal_…)"), "calcomKey"]] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Notion"), color: "#E8E8E8", connect: [QT_TRANSLATE_NOOP("Settings", "Conectar con Notion…"), QT_TRANSLATE_NOOP("Settings", "Elige tu espacio y autoriza la conexión oficial de Notion.")] },
                { kind: "divider" },
                { kind: "group", title: QT_TRANSLATE_NOOP("Settings", "Trabajo y productividad") },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Slack"), color: "#4A154B", fields: [[true, QT_TRANSLATE_NOOP("Settings", "Token  (xoxb-…)"), "slackToken"]] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "ClickUp"), color: "#7B68EE", fields: [[true, QT_TRANSLATE_NOOP("Settings", "API key  (pk_…)"), "clickupKey"]] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "HubSpot"), color: "#FF7A59", fields: [[true, QT_TRANSLATE_NOOP("Settings", "Private app token"), "hubspotKey"]] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Calendly"), color: "#006BFF", fields: [[true, QT_TRANSLATE_NOOP("Settings", "API key"), "calendlyKey"]] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Airtable"), color: "#FFBF00", fields: [[true, QT_TRANSLATE_NOOP("Settings", "API key  (pat…)"), "airtableKey"]] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "DocuSign"), color: "#FFB500", fields: [[true, QT_TRANSLATE_NOOP("Settings", "API key"), "docusignKey"]] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Figma"), color: "#A259FF", fields: [[true, QT_TRANSLATE_NOOP("Settings", "Token  (figd_…)"), "figmaToken"]] },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "1Password"), color: "#0094F5", fields: [[true, QT_TRANSLATE_NOOP("Settings", "Service account token  (ops_…)"), "onePasswordToken"]] },
                { kind: "divider" },
                { kind: "group", title: QT_TRANSLATE_NOOP("Settings", "Pagos y facturación") },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Holded"), color: "#3DD598", fields: [[true, QT_TRANSLATE_NOOP("Settings", "API key"), "holdedKey"]] },
                { kind: "divider" },
                { kind: "group", title: QT_TRANSLATE_NOOP("Settings", "Otros") },
                { kind: "card", title: QT_TRANSLATE_NOOP("Settings", "Dropbox"), color: "#0061FF", fields: [[true, QT_TRANSLATE_NOOP("Settings", "Access token  (sl.…)"), "dropboxToken"]] },
                { kind: "save" }
            ]
            Loader {
                required property var modelData
                Layout.fillWidth: true
                sourceComponent: modelData.kind === "card" ? card
                               : modelData.kind === "divider" ? divider
                               : modelData.kind === "group" ? group : save
                property var entry: modelData
            }
        }
    }

    Component {
        id: divider
        Rectangle { height: 1; color: "#D1D5DB" }
    }
    Component {
        id: group
        Label { text: view.text(entry.title); font.pixelSize: 11; font.weight: Font.DemiBold; color: secondary }
    }
    Component {
        id: save
        RowLayout {
            Button {
                objectName: "saveIntegrations"
                text: view.text("integrations.save")
                highlighted: true
                enabled: view.keyringAvailable
                onClicked: view.saveIntegrations()
            }
        }
    }
    Component {
        id: card
        ColumnLayout {
            objectName: "card" + entry.title
            spacing: 5
            RowLayout {
                spacing: 6
                Rectangle { width: 8; height: 8; radius: 4; color: view.badgeColor(entry.color) }
                Label { text: view.text(entry.title); font.pixelSize: 12; font.weight: Font.DemiBold }
            }
            Repeater {
                model: entry.fields || []
                TextField {
                    required property var modelData
                    objectName: modelData[2]
                    Layout.fillWidth: true
                    echoMode: modelData[0] ? TextInput.Password : TextInput.Normal
                    placeholderText: view.text(modelData[1])
                    text: view[modelData[2]]
                    onTextEdited: view[modelData[2]] = text
                }
            }
            Button {
                visible: !!entry.connect
                text: entry.connect ? view.text(entry.connect[0]) : ""
                // GitHub and Notion are linked on the workspace's accounts page.
                enabled: view.canOpenAccounts
                onClicked: view.openAccounts()
            }
            Label {
                visible: !!entry.connect
                text: entry.connect ? view.text(entry.connect[1]) : ""
                font.pixelSize: 10
                color: secondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            IntegrationFilterRow {
                visible: entry.picker === "n8n"
                kind: "n8n"
                label: view.text("integrations.workflows")
                items: view.n8nWorkflows
                labels: view.n8nWorkflowLabels
                filter: view.n8nFilter
                loading: view.loadingN8n
                onLoad: view.loadN8nWorkflows()
            }
            IntegrationFilterRow {
                visible: entry.picker === "vercel"
                kind: "vercel"
                label: view.text("integrations.projects")
                items: view.vercelProjects
                labels: view.vercelProjectLabels
                filter: view.vercelFilter
                loading: view.loadingVercel
                onLoad: view.loadVercelProjects()
            }
        }
    }
}
