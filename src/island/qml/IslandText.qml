import QtQuick
import Pebblo.IslandKit

// Text as the island draws it by default: the bright island colour, the
// island's font, and always plain text (outside texts never become markup).
Text {
    property real size: 12
    property int weight: Font.Normal
    property bool mono: false
    color: Kit.color("#F5F6F8")
    textFormat: Text.PlainText
    font.family: mono ? Kit.monoFamily : Kit.fontFamily
    // Sizes are points, one point a logical pixel; fonts take whole pixels.
    font.pixelSize: Math.round(size)
    font.weight: weight
    renderType: Text.QtRendering
}
