import QtQuick
import Pebblo.MusicKit

// Plain text in the island's font (titles from players never become markup).
Text {
    property real size: 12
    property int weight: Font.Normal
    color: MusicKit.color("#F5F6F8")
    textFormat: Text.PlainText
    font.family: MusicKit.fontFamily
    font.pixelSize: Math.round(size)
    font.weight: weight
    renderType: Text.QtRendering
}
