import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit

// A command or piece of code in a monospaced, lightly framed box. Control,
// direction and invisible characters are shown as visible escapes, so the
// text cannot pretend to be something else. Taller than `maxHeight`, the
// text scrolls inside the frame, which keeps its padding all round.
Item {
    id: root
    property string text: ""
    property real maxHeight: Number.POSITIVE_INFINITY
    // Judged at the full width: judged at the width the text then gets, the
    // scroll bar's room would change the very wrapping it is judged by.
    readonly property bool scrolls: fits.implicitHeight + 10 > maxHeight
    implicitWidth: code.implicitWidth + 20
    implicitHeight: Math.max(0, Math.min(code.implicitHeight + 10, maxHeight))

    Accessible.role: Accessible.StaticText
    Accessible.name: code.text

    PillShape {
        anchors.fill: parent
        radius: 10
        color: Kit.white(0.07)
        borderWidth: 1
        borderColor: Kit.white(0.06)
    }
    Flickable {
        id: scroller
        objectName: "commandScroller"
        x: 10
        y: 5
        width: Math.max(0, root.width - 20)
        height: Math.max(0, root.height - 10)
        contentWidth: width
        contentHeight: code.implicitHeight
        clip: true
        interactive: root.scrolls
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            objectName: "commandScrollBar"
            parent: root
            x: root.width - width - 2
            y: 4
            height: root.height - 8
            policy: root.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        IslandText {
            id: fits
            visible: false
            width: scroller.width
            text: code.text
            mono: true
            size: 12
            wrapMode: Text.WrapAnywhere
        }
        IslandText {
            id: code
            objectName: "codeText"
            width: scroller.width - (root.scrolls ? 6 : 0)
            text: Kit.visibleText(root.text)
            mono: true
            size: 12
            wrapMode: Text.WrapAnywhere
            color: Kit.color("#E8E9EC")
        }
    }
}
