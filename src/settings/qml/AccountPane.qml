import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// "Cuenta Pebblo": sign in, create an account with an invitation, sync now,
// sign out. The account lives in the workspace server; this is its form.
PaneGroup {
    id: group
    objectName: "accountGroup"
    title: qsTranslate("Settings", "Cuenta Pebblo")
    readonly property QtObject pane: view.newAccountPane(group)
    Component.onCompleted: pane.refresh()

    Label {
        text: qsTranslate("Settings", "Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.")
        font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
    }
    ColumnLayout {
        visible: group.pane.signedIn
        Layout.fillWidth: true
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "accountSignedIn"
                text: group.pane.signedInText
                textFormat: Text.MarkdownText
                Layout.fillWidth: true
                // A long name is cut at the buttons, never drawn under them.
                clip: true
            }
            Button {
                objectName: "accountSync"
                text: qsTranslate("Settings", "Sincronizar ahora")
                enabled: !group.pane.busy
                onClicked: group.pane.syncNow()
            }
            Button {
                objectName: "accountSignOut"
                text: qsTranslate("Settings", "Cerrar sesión")
                enabled: !group.pane.busy
                onClicked: group.pane.signOut()
            }
        }
        Label {
            text: group.pane.lastSyncText
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
    }
    ColumnLayout {
        visible: !group.pane.signedIn
        Layout.fillWidth: true
        spacing: 10
        TextField {
            objectName: "accountUser"
            placeholderText: qsTranslate("Settings", "Usuario")
            text: group.pane.username
            onTextEdited: group.pane.username = text
            Layout.maximumWidth: 280; Layout.fillWidth: true
        }
        RowLayout {
            spacing: 6
            TextField {
                objectName: "accountPassword"
                placeholderText: qsTranslate("Settings", "Contraseña")
                echoMode: group.pane.showPassword ? TextInput.Normal : TextInput.Password
                text: group.pane.password
                onTextEdited: group.pane.password = text
                Layout.maximumWidth: 280; Layout.preferredWidth: 280
            }
            ToolButton {
                objectName: "accountShowPassword"
                readonly property string label: group.pane.showPassword ? qsTranslate("Settings", "Ocultar contraseña") : qsTranslate("Settings", "Mostrar contraseña")
                text: group.pane.showPassword ? "\u25CE" : "\u25C9"
                ToolTip.visible: hovered
                ToolTip.text: label
                Accessible.name: label
                onClicked: group.pane.showPassword = !group.pane.showPassword
            }
        }
        CheckBox {
            objectName: "accountCreating"
            text: qsTranslate("Settings", "Crear una cuenta nueva")
            checked: group.pane.creating
            onToggled: group.pane.creating = checked
        }
        TextField {
            objectName: "accountInvite"
            visible: group.pane.creating
            placeholderText: qsTranslate("Settings", "Código de invitación")
            text: group.pane.invite
            onTextEdited: group.pane.invite = text
            Layout.maximumWidth: 280; Layout.fillWidth: true
        }
        Button {
            objectName: "accountSignIn"
            text: group.pane.creating ? qsTranslate("Settings", "Crear cuenta e iniciar sesión") : qsTranslate("Settings", "Iniciar sesión")
            enabled: group.pane.canSignIn
            onClicked: group.pane.signIn()
        }
    }
    Label {
        objectName: "accountMessage"
        visible: group.pane.message.length > 0
        text: group.pane.message
        textFormat: Text.PlainText
        font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
    }
}
