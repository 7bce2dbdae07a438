import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Requests to the people who maintain Pebblo, and what became of them,
// through the local workspace server.
ColumnLayout {
    id: requests
    spacing: 18
    readonly property QtObject pane: view.newRequestsPane(requests)
    Component.onCompleted: pane.refresh()

    PaneGroup {
        objectName: "requestCompose"
        title: qsTranslate("Settings", "Pedir una mejora o avisar de un fallo")
        columnSpacing: 8
        Label {
            text: qsTranslate("Settings", "Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).")
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        RowLayout {
            Label { text: qsTranslate("Settings", "Tipo") }
            Repeater {
                model: requests.pane.types
                Button {
                    required property var modelData
                    objectName: "requestType_" + modelData.id
                    text: modelData.label
                    checkable: true
                    checked: requests.pane.type === modelData.id
                    onClicked: requests.pane.type = modelData.id
                }
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 90
            TextArea {
                objectName: "requestText"
                text: requests.pane.text
                onTextChanged: if (text !== requests.pane.text) requests.pane.text = text
                font.pixelSize: 13
                wrapMode: TextEdit.Wrap
                background: Rectangle { radius: 6; color: "transparent"; border.width: 1; border.color: Qt.rgba(0.45, 0.45, 0.5, 0.3) }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "requestSend"
                text: qsTranslate("Settings", "Enviar")
                highlighted: true
                enabled: requests.pane.canSend
                onClicked: requests.pane.send()
            }
            Label {
                objectName: "requestMessage"
                visible: requests.pane.message.length > 0
                text: requests.pane.message
                textFormat: Text.PlainText
                font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
            }
        }
    }

    PaneGroup {
        objectName: "requestList"
        title: requests.pane.admin ? qsTranslate("Settings", "Peticiones de todos") : qsTranslate("Settings", "Tus peticiones")
        columnSpacing: 8
        Label {
            visible: requests.pane.items.length === 0
            text: requests.pane.admin ? qsTranslate("Settings", "Nadie ha enviado peticiones todavía.") : qsTranslate("Settings", "Aún no has enviado ninguna.")
            font.pixelSize: 11; color: secondary
        }
        Repeater {
            model: requests.pane.items
            Rectangle {
                id: row
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: rowColumn.implicitHeight + 16
                radius: 8
                color: Qt.rgba(0, 0, 0, 0.04)
                ColumnLayout {
                    id: rowColumn
                    x: 8; y: 8
                    width: row.width - 16
                    spacing: 5
                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Label {
                            text: requests.pane.badgeLabel(row.modelData.type)
                            textFormat: Text.PlainText
                            font.pixelSize: 10; font.weight: Font.DemiBold
                            leftPadding: 7; rightPadding: 7; topPadding: 2; bottomPadding: 2
                            background: Rectangle {
                                radius: height / 2
                                color: Qt.alpha(requests.pane.badgeColor(row.modelData.type), 0.2)
                            }
                        }
                        Label {
                            text: requests.pane.metaText(row.modelData)
                            textFormat: Text.PlainText
                            font.pixelSize: 11; color: secondary
                            elide: Text.ElideRight; Layout.fillWidth: true
                        }
                        ComboBox {
                            visible: requests.pane.admin
                            model: requests.pane.statuses
                            implicitWidth: 120
                            currentIndex: Math.max(0, requests.pane.statuses.indexOf(row.modelData.status))
                            onActivated: (i) => requests.pane.update(row.modelData.id, { status: requests.pane.statuses[i] })
                        }
                        Label {
                            visible: !requests.pane.admin
                            text: row.modelData.status
                            textFormat: Text.PlainText
                            font.pixelSize: 11; font.weight: Font.Medium
                            color: row.modelData.status === "hecha" ? "#16A34A" : secondary
                        }
                    }
                    TextEdit {
                        text: row.modelData.text
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 13
                        Layout.fillWidth: true
                    }
                    TextField {
                        visible: requests.pane.admin
                        placeholderText: qsTranslate("Settings", "Respuesta para quien la envió")
                        text: row.modelData.reply
                        Layout.fillWidth: true
                        onAccepted: requests.pane.update(row.modelData.id, { reply: text })
                    }
                    Label {
                        visible: !requests.pane.admin && row.modelData.reply.length > 0
                        text: qsTranslate("Settings", "Respuesta: ") + row.modelData.reply
                        textFormat: Text.PlainText
                        font.pixelSize: 12; color: "#16A34A"
                        wrapMode: Text.Wrap; Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
