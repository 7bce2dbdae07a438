import QtQuick
import Pebblo.MusicKit

// The Spotify pill: Spotify's item, play state and transport.
MusicPillFrame {
    playing: SpotifyController.isPlaying
    hasTrack: SpotifyController.hasTrack
    onPlayPause: SpotifyController.playPause()
    onNext: SpotifyController.nextTrack()
}
