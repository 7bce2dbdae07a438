import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The proposed file shown verbatim, with the confirm and cancel buttons.
ColumnLayout {
    id: area
    property var view
    property string content
    property int boxHeight: 140
    signal confirmed()
    signal cancelled()
    spacing: 10
    Layout.fillWidth: true

    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: area.boxHeight
        clip: true
        background: Rectangle { color: "white"; radius: 6; border.color: "#E5E7EB" }
        TextArea {
            objectName: "reviewText"
            text: area.content
            readOnly: true
            selectByMouse: true
            font.family: "JetBrains Mono"
            font.pixelSize: 10
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.NoWrap
            background: null
        }
    }
    RowLayout {
        Button {
            objectName: "confirmButton"
            text: area.view.text("hooks.confirm-write")
            highlighted: true
            onClicked: area.confirmed()
        }
        Button {
            objectName: "cancelButton"
            text: qsTranslate("Settings", "Cancel")
            flat: false
            onClicked: area.cancelled()
        }
    }
}
