import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The recorder's options: microphone and camera, and its last error.
Pane {
    id: root
    objectName: "recorderOptions"
    property QtObject recorder
    width: 285
    padding: 16
    background: Rectangle { radius: 12; color: "#1C1D20"; border.color: "#2C2E33" }
    palette.windowText: "#F5F6F8"
    palette.text: "#F5F6F8"

    ColumnLayout {
        id: column
        objectName: "optionsColumn"
        width: parent.width
        spacing: 12
        Label {
            text: qsTr("Grabar")
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Elige la pantalla en el selector al pulsar Grabar.")
            font.pixelSize: 12
            opacity: 0.65
        }
        RecorderSwitch {
            objectName: "microphoneSwitch"
            text: qsTr("Micrófono")
            checked: root.recorder ? root.recorder.microphoneEnabled : true
            onToggled: root.recorder.microphoneEnabled = checked
        }
        RecorderSwitch {
            objectName: "cameraSwitch"
            text: qsTr("Cámara en una esquina")
            checked: root.recorder ? root.recorder.cameraEnabled : false
            onToggled: root.recorder.cameraEnabled = checked
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.")
            font.pixelSize: 11
            opacity: 0.65
        }
        Label {
            objectName: "errorText"
            visible: root.recorder !== null && root.recorder.hasError
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: root.recorder ? root.recorder.error : ""
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: "#FF453A"
        }
    }
}
