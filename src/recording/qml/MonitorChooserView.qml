import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Our monitor chooser: one button per monitor, and Cancel.
Pane {
    id: root
    objectName: "monitorChooser"
    width: 360
    height: Math.max(160, column.implicitHeight + 32)
    padding: 16
    background: Rectangle { color: "#1C1D20" }
    palette.windowText: "#F5F6F8"
    palette.buttonText: "#F5F6F8"
    palette.button: "#2C2E33"

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 10
        Label {
            text: qsTr("Elige la pantalla que quieres grabar")
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Repeater {
            model: chooser.monitors
            Button {
                objectName: "monitor" + index
                Layout.fillWidth: true
                text: modelData.name + "  ·  " + modelData.size
                onClicked: chooser.choose(index)
            }
        }
        Button {
            objectName: "cancelButton"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Cancelar")
            onClicked: chooser.cancel()
        }
    }
}
