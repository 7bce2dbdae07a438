import QtQuick
import QtQuick.Controls
import Pebblo.RecordingKit

// The floating card of a running recording: the live picture, the elapsed
// time, the microphone meter and the stop button.
Item {
    id: root
    objectName: "recordingPreview"
    width: 232
    height: 196
    property bool stopping: false
    property real now: Date.now()
    readonly property var model: card.model

    Timer {
        interval: 1000
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: root.now = Date.now()
    }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Qt.rgba(0x0E / 255, 0x0F / 255, 0x11 / 255, 0.96)
        border.width: 1
        border.color: Qt.rgba(0xF4 / 255, 0x50 / 255, 0x5E / 255, 0.45)
    }

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        Item {
            width: parent.width
            height: 118
            Rectangle { anchors.fill: parent; radius: 12; color: Qt.rgba(1, 1, 1, 0.06) }
            PreviewPicture {
                objectName: "previewPicture"
                anchors.fill: parent
                model: root.model
                visible: root.model && root.model.hasFrame
            }
            BusyIndicator {
                objectName: "previewSpinner"
                anchors.centerIn: parent
                width: 24; height: 24
                running: visible
                visible: !(root.model && root.model.hasFrame)
            }
        }

        Row {
            width: parent.width
            height: 26
            spacing: 8
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: "#F4505E" }
            Text {
                objectName: "elapsedText"
                anchors.verticalCenter: parent.verticalCenter
                text: card.elapsed((root.now - card.startedAtMs) / 1000)
                color: "#F5F6F8"
                // Digits of one width, so the time does not jitter.
                font.family: "JetBrains Mono"
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            MicLevelBars {
                objectName: "micLevel"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model && root.model.hasMicrophone
                level: root.model ? root.model.level : 0
                lit: function(i, level) { return card.barLit(i, level) }
                ToolTip.text: qsTr("Nivel del micrófono")
                ToolTip.visible: micHover.hovered
                ToolTip.delay: 500
                HoverHandler { id: micHover }
            }
            Text {
                objectName: "micOff"
                anchors.verticalCenter: parent.verticalCenter
                visible: !(root.model && root.model.hasMicrophone)
                text: "\ue02b" // mic_off in the Material icon font
                font.family: "Material Icons"
                font.pixelSize: 11
                color: "#6B7079"
                ToolTip.text: qsTr("Sin micrófono")
                ToolTip.visible: micOffHover.hovered
                ToolTip.delay: 500
                HoverHandler { id: micOffHover }
            }
            Item {
                width: Math.max(0, parent.width - x - stopButton.width - parent.spacing)
                height: 1
            }
            Rectangle {
                id: stopButton
                objectName: "stopButton"
                property bool enabled: !root.stopping
                anchors.verticalCenter: parent.verticalCenter
                width: stopLabel.implicitWidth + 20
                height: 26
                radius: 13
                color: "#E5484D"
                opacity: enabled ? 1 : 0.7
                Row {
                    id: stopLabel
                    anchors.centerIn: parent
                    spacing: 5
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 2; color: "white" }
                    Text {
                        objectName: "stopText"
                        text: root.stopping ? qsTr("Guardando…") : qsTr("Detener")
                        color: "white"
                        font.family: "Inter"
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                    }
                }
                ToolTip.text: qsTr("Detener y guardar la grabación")
                ToolTip.visible: stopHover.hovered
                ToolTip.delay: 500
                HoverHandler { id: stopHover }
                TapHandler {
                    enabled: stopButton.enabled
                    onTapped: { root.stopping = true; card.stop() }
                }
            }
        }
    }
    // The card moves with a drag on its background.
    DragHandler {
        target: null
        onActiveChanged: if (active) root.Window.window.startSystemMove()
    }
}
