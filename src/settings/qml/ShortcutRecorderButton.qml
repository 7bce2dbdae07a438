import QtQuick
import QtQuick.Controls

// Shows a combination and records the next key press that carries a
// modifier. It stops listening when it loses the keyboard or goes away.
Rectangle {
    id: recorder
    property var flags: 0
    property int code: 0
    property bool recording: false
    // Both halves of one recording, flags first.
    signal recorded(var flags, int code)

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: 5
    color: recording ? Qt.rgba(0.23, 0.51, 0.96, 0.12) : palette.base
    border.width: 1
    border.color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
    opacity: enabled ? 1 : 0.5
    activeFocusOnTab: false

    Label {
        id: label
        anchors.centerIn: parent
        text: recorder.recording ? qsTranslate("Settings", "Press keys\u2026") : view.recorderLabel(recorder.flags, recorder.code)
        font.family: "JetBrains Mono"
        font.pixelSize: 11
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (recorder.recording)
                return
            recorder.recording = true
            recorder.forceActiveFocus()
        }
    }
    onActiveFocusChanged: if (!activeFocus) recording = false
    onVisibleChanged: if (!visible) recording = false
    Keys.onPressed: function (event) {
        if (!recorder.recording) {
            event.accepted = false
            return
        }
        const r = view.recordKey(event.key, event.modifiers, event.nativeScanCode)
        if (!r.accepted) {
            event.accepted = false
            return
        }
        event.accepted = true
        Qt.callLater(function () {
            recorder.recording = false
            recorder.focus = false
            recorder.recorded(r.flags, r.code)
        })
    }
}
