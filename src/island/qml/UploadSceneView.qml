import QtQuick
import Pebblo.DesktopKit

// The upload scene stretched over its item; the choose panel's two buttons
// are clear areas over the pills the canvas paints.
Item {
    id: root
    property QtObject appState
    property bool reduceMotion: false
    readonly property Item canvas: canvas
    implicitWidth: 640
    implicitHeight: 176

    UploadCanvasView {
        id: canvas
        objectName: "uploadCanvas"
        anchors.fill: parent
        appState: root.appState
        reduceMotion: root.reduceMotion
    }

    Item {
        objectName: "chooseOverlay"
        width: 640
        height: 176
        transform: Scale { xScale: root.width / 640; yScale: root.height / 176 }
        visible: canvas.chooseAlpha > 0 && !canvas.copyFailed
        enabled: canvas.chooseAlpha > 0.5 && !canvas.copyFailed
        opacity: canvas.chooseAlpha

        MouseArea {
            objectName: "askButton"
            x: 114; y: 113; width: 168; height: 26
            cursorShape: Qt.PointingHandCursor
            onClicked: canvas.ask()
        }
        MouseArea {
            objectName: "mailButton"
            x: 290; y: 113; width: 120; height: 26
            cursorShape: Qt.PointingHandCursor
            onClicked: canvas.mail()
        }
    }
}
