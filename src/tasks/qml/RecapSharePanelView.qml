import QtQuick
import QtQuick.Controls
import Pebblo.TasksKit

// The share panel's content: the rendered recap image and its actions.
Rectangle {
    id: root
    objectName: "recapSharePanel"
    color: "#1C1D21"
    implicitWidth: 440
    implicitHeight: 540

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        Item {
            objectName: "preview"
            width: parent.width
            height: 380
            Rectangle {
                objectName: "placeholder"
                anchors.centerIn: parent
                width: 380 * 1080 / 1920
                height: 380
                radius: 12
                color: "#141518"
                visible: !panel.hasImage
                BusyIndicator { anchors.centerIn: parent; running: parent.visible }
            }
            RecapImageItem {
                objectName: "previewImage"
                anchors.fill: parent
                model: panel
                visible: panel.hasImage
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Button {
                objectName: "copyButton"
                text: panel.copyTitle
                highlighted: true
                onClicked: panel.copy()
            }
            Button {
                objectName: "saveButton"
                text: panel.saveTitle
                onClicked: panel.save()
            }
            Button {
                objectName: "shareButton"
                text: panel.shareTitle
                onClicked: panel.share()
            }
        }

        Text {
            objectName: "status"
            width: parent.width
            text: panel.status
            color: "#8E939C"
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
        }
    }

    Component.onCompleted: panel.renderImage()
}
