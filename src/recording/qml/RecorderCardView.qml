import QtQuick
import Pebblo.RecordingKit

// The recorder's card in the island: its state or last error, the record
// button, the saved movie and the options.
Item {
    id: root
    objectName: "recorderCard"
    implicitWidth: 200
    implicitHeight: 80

    Column {
        anchors.fill: parent
        spacing: 6
        Text {
            objectName: "recorderText"
            width: parent.width
            text: Recorder.cardText
            textFormat: Text.PlainText
            color: Recorder.hasError ? "#FF6B6B" : "#A9AEB7"
            font.family: "Inter"
            font.pixelSize: 11
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.WordWrap
        }
        Row {
            spacing: 6
            Rectangle {
                id: recordButton
                objectName: "recordButton"
                width: recordLabel.implicitWidth + 20
                height: 24
                radius: 12
                color: Recorder.isRecording ? "#E5484D" : "#F472B6"
                opacity: Recorder.isBusy ? 0.6 : 1
                Text {
                    id: recordLabel
                    anchors.centerIn: parent
                    text: Recorder.isRecording ? qsTr("Detener") : qsTr("Grabar")
                    color: "white"
                    font.family: "Inter"
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
                TapHandler { onTapped: Recorder.toggle() }
            }
            Rectangle {
                objectName: "openSavedButton"
                visible: Recorder.savedURL.toString() !== "" && !Recorder.isRecording
                width: openLabel.implicitWidth + 20
                height: 24
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.08)
                Text {
                    id: openLabel
                    anchors.centerIn: parent
                    text: qsTr("Abrir")
                    color: "#F5F6F8"
                    font.family: "Inter"
                    font.pixelSize: 11
                }
                TapHandler { onTapped: RecorderUi.openSaved() }
            }
            Rectangle {
                id: optionsButton
                objectName: "optionsButton"
                width: 24
                height: 24
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.08)
                Text {
                    anchors.centerIn: parent
                    text: "\ue8b8" // settings in the Material icon font
                    font.family: "Material Icons"
                    font.pixelSize: 13
                    color: "#A9AEB7"
                }
                TapHandler {
                    onTapped: {
                        const p = optionsButton.mapToGlobal(0, optionsButton.height + 6)
                        RecorderUi.openOptions(p.x, p.y)
                    }
                }
            }
        }
    }
}
