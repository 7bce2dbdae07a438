import QtQuick
import Pebblo.IslandKit

// The place of a page that this version does not draw yet: it says so in the
// user's words (the page's name stays for tests and accessibility tools).
Item {
    id: root
    property string page: ""
    property string text: ""
    objectName: "placeholder_" + page
    implicitWidth: 200
    implicitHeight: 98
    Accessible.role: Accessible.Pane
    Accessible.name: text

    IslandText {
        objectName: "placeholderText"
        x: 116
        width: root.width - 116 - 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        size: 12
        wrapMode: Text.Wrap
        color: Kit.color("#8E939C")
    }
}
