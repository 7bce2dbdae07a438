import QtQuick
import Pebblo.MusicKit

// Elapsed time, the seek bar and the time left. A drag moves only the line;
// the seek is asked for once, when the drag ends.
Row {
    id: root
    property real position: 0
    property real duration: 0
    property color accent: "white"
    property bool canSeek: false
    property var dragFraction: undefined
    readonly property real fraction: dragFraction !== undefined ? dragFraction : MusicKit.fraction(position, duration)
    signal seek(real seconds)
    spacing: 6
    height: 12

    MusicLabel {
        objectName: "elapsedLabel"
        width: Math.max(26, implicitWidth)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        size: 9.5
        color: MusicKit.color("#6B7079")
        text: MusicKit.format(root.fraction * root.duration)
    }
    NowPlayingBar {
        objectName: "seekBar"
        width: root.width - 26 - 28 - 2 * root.spacing
        height: 10
        anchors.verticalCenter: parent.verticalCenter
        fraction: root.fraction
        accent: root.accent
        enabled_: root.canSeek
        onChanged: (v) => root.dragFraction = v
        onCommitted: (v) => { root.seek(v * root.duration); root.dragFraction = undefined }
    }
    MusicLabel {
        objectName: "remainingLabel"
        width: Math.max(28, implicitWidth)
        anchors.verticalCenter: parent.verticalCenter
        size: 9.5
        color: MusicKit.color("#6B7079")
        text: root.duration > 0 ? "-" + MusicKit.format(Math.max(0, root.duration - root.fraction * root.duration)) : ""
    }
}
