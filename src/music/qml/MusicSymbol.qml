import QtQuick
import Pebblo.MusicKit

// A system symbol by name, from the symbol font.
Text {
    property string symbol: ""
    property real size: 11
    text: MusicKit.glyph(symbol)
    textFormat: Text.PlainText
    font.family: MusicKit.symbolFamily
    font.pixelSize: Math.max(1, Math.round(size * 1.25))
    renderType: Text.QtRendering
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
