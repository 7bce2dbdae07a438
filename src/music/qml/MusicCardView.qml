import QtQuick
import Pebblo.MusicKit

// The music pill's card: the chosen player's title, artist and transport,
// or the notice that the player refused to be controlled.
Item {
    id: root
    objectName: "musicCard"
    property QtObject appState
    readonly property bool denied: appState ? appState.musicAutomationDenied : false
    readonly property bool playing: appState ? appState.musicPlaying : false

    Column {
        objectName: "musicDenied"
        visible: root.denied
        y: 4
        width: parent.width
        spacing: 4
        Row {
            x: 108
            topPadding: 6
            spacing: 6
            Rectangle { width: 7; height: 7; radius: 3.5; color: MusicKit.color("#F4505E"); anchors.verticalCenter: parent.verticalCenter }
            MusicLabel { objectName: "musicCardPlayer"; text: MusicController.playerName; size: 12; weight: Font.DemiBold }
        }
        MusicLabel {
            x: 108
            width: parent.width - 108 - 12
            text: qsTr("Allow Pebblo to control Music")
            size: 11
            color: MusicKit.color("#8E939C")
            wrapMode: Text.WordWrap
        }
    }

    Column {
        objectName: "musicNowPlaying"
        visible: !root.denied
        y: 4
        width: parent.width
        spacing: 4
        Row {
            x: 108
            topPadding: 6
            spacing: 6
            Rectangle { width: 7; height: 7; radius: 3.5; color: MusicKit.color("#FA2D48"); anchors.verticalCenter: parent.verticalCenter }
            MusicLabel {
                objectName: "musicTitle"
                visible: MusicController.hasTrackTitle
                width: Math.min(implicitWidth, 150)
                text: MusicController.trackTitle
                size: 12
                weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        MusicLabel {
            objectName: "musicArtist"
            x: 108
            visible: MusicController.hasArtist
            width: Math.min(implicitWidth, 150)
            text: MusicController.artist
            size: 11
            color: MusicKit.color("#8E939C")
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Row {
            x: 108
            topPadding: 6
            spacing: 8
            Repeater {
                model: [
                    { name: "previous", symbol: "backward.fill", tint: "#8E939C" },
                    { name: "playPause", symbol: root.playing ? "pause.fill" : "play.fill", tint: "#FA2D48" },
                    { name: "next", symbol: "forward.fill", tint: "#8E939C" },
                ]
                delegate: Item {
                    required property var modelData
                    objectName: "music_" + modelData.name
                    width: 14
                    height: 14
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name
                    MusicSymbol {
                        anchors.centerIn: parent
                        symbol: modelData.symbol
                        size: 11
                        color: MusicKit.color(modelData.tint)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (modelData.name === "previous") MusicController.previousTrack()
                            else if (modelData.name === "next") MusicController.nextTrack()
                            else MusicController.playPause()
                        }
                    }
                }
            }
        }
    }
}
