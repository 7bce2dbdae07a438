import QtQuick
import Pebblo.IslandKit

// A command or piece of code in a monospaced, lightly framed box. Control,
// direction and invisible characters are shown as visible escapes, so the
// text cannot pretend to be something else.
Item {
    id: root
    property string text: ""
    implicitWidth: code.implicitWidth + 20
    implicitHeight: code.implicitHeight + 10

    Accessible.role: Accessible.StaticText
    Accessible.name: code.text

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Kit.white(0.07)
        border.width: 1
        border.color: Kit.white(0.06)
    }
    IslandText {
        id: code
        objectName: "codeText"
        x: 10
        y: 5
        width: root.width > 0 ? root.width - 20 : implicitWidth
        text: Kit.visibleText(root.text)
        mono: true
        size: 12
        wrapMode: Text.WrapAnywhere
        color: Kit.color("#E8E9EC")
    }
}
