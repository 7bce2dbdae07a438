import QtQuick
import Pebblo.IslandKit

// The header line of a service's content: its dot, name and subtitle.
Row {
    id: root
    property string dot: ""
    property string title: ""
    property string subtitle: ""
    x: 108
    topPadding: 6
    spacing: 6
    PillShape {
        anchors.verticalCenter: parent.verticalCenter
        width: 7; height: 7
        color: Kit.color(root.dot)
    }
    IslandText {
        objectName: "contentTitle"
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        size: 12
        weight: Font.DemiBold
    }
    IslandText {
        objectName: "contentSubtitle"
        visible: text.length > 0
        anchors.verticalCenter: parent.verticalCenter
        text: root.subtitle
        size: 11
        color: Kit.color("#8E939C")
    }
}
