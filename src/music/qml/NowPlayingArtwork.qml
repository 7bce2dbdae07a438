import QtQuick
import Pebblo.MusicKit

// The cover tile: the artwork filling a rounded square, or a note symbol.
Item {
    id: root
    property var image
    property bool hasImage: false
    property color accent: "white"
    signal tapped()

    Rectangle {
        id: tile
        anchors.fill: parent
        radius: 6
        color: Qt.rgba(1, 1, 1, 0.06)
        clip: true
        MusicSymbol {
            anchors.centerIn: parent
            symbol: "music.note"
            size: 16
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.7)
            opacity: root.hasImage ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        }
        MusicArtwork {
            objectName: "artworkImage"
            anchors.fill: parent
            image: root.image
            opacity: root.hasImage ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
