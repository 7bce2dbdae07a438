import QtQuick

// Six bars of growing height; bar i is lit above i / 6, the last two amber.
Row {
    id: root
    property real level: 0
    property var lit: function(i, level) { return level > i / 6 }
    spacing: 2
    Accessible.name: qsTr("Nivel del micrófono")
    Repeater {
        model: 6
        Rectangle {
            objectName: "micBar" + index
            property bool on: root.lit(index, root.level)
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: 5 + 2 * index
            radius: 1.5
            color: on ? (index < 4 ? "#22C55E" : "#F5A524") : Qt.rgba(1, 1, 1, 0.12)
            Behavior on color { ColorAnimation { duration: 80; easing.type: Easing.Linear } }
        }
    }
}
