import QtQuick
import Pebblo.MusicKit

// The music pill: the chosen player's title, play state and transport.
MusicPillFrame {
    property QtObject appState
    playing: appState ? appState.musicPlaying : false
    hasTrack: MusicController.hasTrackTitle
    onPlayPause: MusicController.playPause()
    onNext: MusicController.nextTrack()
}
