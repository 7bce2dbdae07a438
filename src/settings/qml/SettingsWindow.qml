import QtQuick
import QtQuick.Window

// The settings window: a normal, resizable desktop window around the panes.
Window {
    id: window
    required property var view
    width: 720
    height: 560
    minimumWidth: 640
    minimumHeight: 420
    title: view.text("settings.window.title")
    color: palette.window

    SettingsRoot {
        anchors.fill: parent
        view: window.view
    }
}
