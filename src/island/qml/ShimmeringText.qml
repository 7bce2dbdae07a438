import QtQuick
import Pebblo.IslandKit

// A line of text with a fixed highlight across its middle; the caller sets the font.
ShimmeringTextItem {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    width: implicitWidth
    height: implicitHeight
}
