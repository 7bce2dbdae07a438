import QtQuick
import QtQuick.Controls
import Pebblo.MusicKit

// The speaker symbol and a 44-point volume bar.
Row {
    id: root
    property int volume: 0
    property color accent: "white"
    signal volumeChosen(int value)
    spacing: 5
    height: 12

    MusicSymbol {
        width: 13
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        symbol: MusicKit.volumeIcon(root.volume)
        size: 9
        color: MusicKit.color("#6B7079")
    }
    NowPlayingBar {
        objectName: "volumeBar"
        width: 44
        height: 10
        anchors.verticalCenter: parent.verticalCenter
        fraction: root.volume / 100
        accent: root.accent
        onChanged: (v) => root.volumeChosen(MusicKit.volumeFromFraction(v))
        onCommitted: (v) => root.volumeChosen(MusicKit.volumeFromFraction(v))
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("Volume %1%").arg(root.volume)
}
