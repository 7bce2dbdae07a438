import QtQuick
import Pebblo.IslandKit

// The place of a page that another part of the program draws; it shows the
// page's name until that page takes its place.
Item {
    id: root
    property string page: ""
    objectName: "placeholder_" + page
    implicitWidth: 200
    implicitHeight: 98
    Accessible.role: Accessible.Pane
    Accessible.name: page

    IslandText {
        anchors.centerIn: parent
        text: root.page
        size: 11
        color: Kit.color("#6B7079")
    }
}
