import QtQuick
import Pebblo.IslandKit

// One attendee line of a booking: a symbol beside its first line of text.
Item {
    id: root
    property string icon: ""
    property string text: ""
    property real size: 11
    property bool truncate: false
    property int lines: 1
    implicitHeight: label.implicitHeight
    SymbolIcon {
        width: 10
        y: Math.max(0, (label.font.pixelSize + 3 - implicitHeight) / 2)
        symbol: root.icon
        size: 9
        color: Kit.color("#6B7079")
    }
    IslandText {
        id: label
        objectName: "detailRowText"
        x: 14
        width: root.width - 14
        text: root.text
        size: root.size
        color: Kit.color("#9398A1")
        wrapMode: root.lines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.lines
        elide: root.truncate ? Text.ElideMiddle : Text.ElideRight
    }
}
