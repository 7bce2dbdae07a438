import QtQuick

RecorderOptionsView {
    recorder: typeof recorderObject !== "undefined" ? recorderObject : null
}
