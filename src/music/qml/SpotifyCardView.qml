import QtQuick
import QtQuick.Controls
import Pebblo.MusicKit

// The Spotify pill's card: what plays with its artwork, progress, transport
// and volume; or "Not playing" / "Spotify not installed"; or the notice that
// Spotify refused to be controlled.
Item {
    id: root
    objectName: "spotifyCard"
    readonly property color green: MusicKit.color(SpotifyController.green)
    readonly property string face: SpotifyController.automationDenied ? "denied"
                                   : SpotifyController.hasTrack ? "nowPlaying" : "idle"

    Component.onCompleted: SpotifyController.refresh()

    component Header: Row {
        property color dot
        x: 108
        topPadding: 6
        spacing: 6
        Rectangle { width: 7; height: 7; radius: 3.5; color: parent.dot; anchors.verticalCenter: parent.verticalCenter }
        MusicLabel { text: qsTr("Spotify"); size: 12; weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
        MusicLabel {
            text: MusicKit.subtitle(SpotifyController.pillId)
            size: 11
            color: MusicKit.color("#8E939C")
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Column {
        objectName: "spotifyIdle"
        visible: root.face === "idle"
        y: 4
        width: parent.width
        spacing: 6
        Header { dot: root.green }
        Row {
            x: 108
            topPadding: 2
            spacing: 5
            Rectangle {
                width: 5; height: 5; radius: 2.5
                anchors.verticalCenter: parent.verticalCenter
                color: MusicKit.color(SpotifyController.isInstalled ? "#22C55E" : "#F4505E")
            }
            MusicLabel {
                objectName: "spotifyIdleText"
                text: SpotifyController.isInstalled ? qsTr("Not playing") : qsTr("Spotify not installed")
                size: 11
                color: MusicKit.color("#6B7079")
            }
        }
        MusicLabel {
            objectName: "spotifyIdleButton"
            x: 108
            text: SpotifyController.isInstalled ? qsTr("Open Spotify") : qsTr("Get Spotify")
            size: 11
            weight: Font.Medium
            color: Qt.rgba(root.green.r, root.green.g, root.green.b, 0.85)
            Accessible.role: Accessible.Button
            Accessible.name: text
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: SpotifyController.isInstalled ? SpotifyController.openSpotify()
                                                          : SpotifyController.openDownloadPage()
            }
        }
    }

    Column {
        objectName: "spotifyDenied"
        visible: root.face === "denied"
        y: 4
        width: parent.width
        spacing: 4
        Header { dot: MusicKit.color("#F4505E") }
        MusicLabel {
            x: 108
            width: parent.width - 108 - 12
            text: qsTr("Allow Pebblo to control Spotify")
            size: 11
            color: MusicKit.color("#8E939C")
            wrapMode: Text.WordWrap
        }
    }

    Column {
        id: playing
        objectName: "spotifyNowPlaying"
        visible: root.face === "nowPlaying"
        x: 108
        y: 4
        width: parent.width - 108 - 12
        spacing: 0

        Row {
            topPadding: 6
            spacing: 9
            width: parent.width - 24
            NowPlayingArtwork {
                objectName: "spotifyArtwork"
                width: 36
                height: 36
                anchors.verticalCenter: parent.verticalCenter
                image: SpotifyController.artwork
                hasImage: SpotifyController.hasArtwork
                accent: root.green
                onTapped: SpotifyController.openSpotify()
                HoverHandler { id: artHover }
                ToolTip.visible: artHover.hovered
                ToolTip.delay: 600
                ToolTip.text: SpotifyController.trackAlbum === "" ? qsTr("Open Spotify")
                                                                 : SpotifyController.trackAlbum + qsTr(" — open Spotify")
            }
            Column {
                spacing: 2
                width: parent.width - 36 - 9
                anchors.verticalCenter: parent.verticalCenter
                Row {
                    spacing: 5
                    width: parent.width
                    Rectangle { width: 6; height: 6; radius: 3; color: root.green; anchors.verticalCenter: parent.verticalCenter }
                    MusicLabel {
                        objectName: "spotifyTitle"
                        width: Math.min(implicitWidth, parent.width - 11)
                        text: SpotifyController.trackIsAd ? qsTr("Advertisement") : SpotifyController.trackTitle
                        size: 12
                        weight: Font.DemiBold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                MusicLabel {
                    objectName: "spotifySubtitle"
                    readonly property string line: [SpotifyController.trackArtist, SpotifyController.trackAlbum]
                                                   .filter(function (s) { return s !== "" }).join(" · ")
                    visible: line !== ""
                    width: Math.min(implicitWidth, parent.width)
                    text: line
                    size: 11
                    color: MusicKit.color("#8E939C")
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        Item { width: 1; height: 7 }
        NowPlayingProgress {
            id: progress
            objectName: "spotifyProgress"
            width: parent.width
            property int tick: 0
            position: { tick; return SpotifyController.positionNow() }
            duration: SpotifyController.trackDuration
            accent: root.green
            canSeek: !SpotifyController.trackIsAd && SpotifyController.trackDuration > 0
            onSeek: (seconds) => SpotifyController.seek(seconds)
            Timer {
                interval: 500
                repeat: true
                running: playing.visible && SpotifyController.isPlaying
                onTriggered: progress.tick++
            }
            Connections {
                target: SpotifyController
                function onPositionChanged() { progress.tick++ }
            }
        }

        Item { width: 1; height: 4 }
        Row {
            width: parent.width
            spacing: 0
            Row {
                id: transport
                spacing: 10
                anchors.verticalCenter: parent.verticalCenter
                NowPlayingIconButton {
                    objectName: "spotifyShuffle"
                    icon: "shuffle"; size: 10
                    tint: SpotifyController.shuffling ? root.green : MusicKit.color("#6B7079")
                    help: SpotifyController.shuffling ? qsTr("Shuffle on") : qsTr("Shuffle off")
                    onClicked: SpotifyController.setShuffling(!SpotifyController.shuffling)
                }
                NowPlayingIconButton {
                    objectName: "spotifyPrevious"
                    icon: "backward.fill"; size: 11
                    tint: MusicKit.color("#C5C8CD")
                    help: qsTr("Previous")
                    onClicked: SpotifyController.previousTrack()
                }
                Item {
                    objectName: "spotifyPlayPause"
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Button
                    Accessible.name: SpotifyController.isPlaying ? qsTr("Pause") : qsTr("Play")
                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: MusicKit.color("#F5F6F8")
                        scale: playArea.pressed ? 0.9 : 1
                        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
                        MusicSymbol {
                            anchors.centerIn: parent
                            anchors.horizontalCenterOffset: SpotifyController.isPlaying ? 0 : 1
                            symbol: SpotifyController.isPlaying ? "pause.fill" : "play.fill"
                            size: 8.5
                            font.bold: true
                            color: MusicKit.color("#0E0F11")
                        }
                    }
                    MouseArea { id: playArea; anchors.fill: parent; onClicked: SpotifyController.playPause() }
                    HoverHandler { id: playHover }
                    ToolTip.visible: playHover.hovered
                    ToolTip.delay: 600
                    ToolTip.text: SpotifyController.isPlaying ? qsTr("Pause") : qsTr("Play")
                }
                NowPlayingIconButton {
                    objectName: "spotifyNext"
                    icon: "forward.fill"; size: 11
                    tint: MusicKit.color("#C5C8CD")
                    help: qsTr("Next")
                    onClicked: SpotifyController.nextTrack()
                }
                NowPlayingIconButton {
                    objectName: "spotifyRepeat"
                    icon: "repeat"; size: 10
                    tint: SpotifyController.repeating ? root.green : MusicKit.color("#6B7079")
                    help: SpotifyController.repeating ? qsTr("Repeat on") : qsTr("Repeat off")
                    onClicked: SpotifyController.setRepeating(!SpotifyController.repeating)
                }
            }
            Item { width: Math.max(8, parent.width - transport.width - volume.width); height: 1 }
            NowPlayingVolume {
                id: volume
                objectName: "spotifyVolume"
                anchors.verticalCenter: parent.verticalCenter
                volume: SpotifyController.volume
                accent: root.green
                onVolumeChosen: (v) => SpotifyController.setVolume(v)
            }
        }
    }
}
