import QtQuick
import Pebblo.IslandKit

// A system symbol by name, drawn from the symbol font at the given size.
Text {
    id: root
    property string symbol: ""
    property real size: 13
    text: Kit.glyph(symbol)
    textFormat: Text.PlainText
    font.family: Kit.symbolFamily
    font.pixelSize: Math.round(size)
    renderType: Text.QtRendering
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
