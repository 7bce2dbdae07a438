import QtQuick
import Pebblo.IslandKit

// A labelled one-line input of the mail card; the text belongs to the caller.
Item {
    id: root
    property string label: ""
    property string placeholder: ""
    property alias text: input.text
    // For the form's Tab order.
    readonly property alias input: input
    // 44 unless the form needs more for its longest label.
    property real labelWidth: 44
    readonly property real fieldX: input.x + row.x
    implicitHeight: row.implicitHeight + 12
    implicitWidth: 240

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Kit.white(0.06)
    }
    // A press anywhere on the box, the label and padding too, types here.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: input.forceActiveFocus(Qt.MouseFocusReason)
    }
    Row {
        id: row
        x: 10
        y: 6
        width: root.width - 20
        spacing: 8
        IslandText {
            objectName: "mailLabel"
            width: root.labelWidth
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            size: 12.5
            color: Kit.color("#80858E")
            elide: Text.ElideRight
        }
        TextInput {
            id: input
            objectName: "mailInput"
            width: row.width - root.labelWidth - 8
            anchors.verticalCenter: parent.verticalCenter
            font.family: Kit.fontFamily
            font.pixelSize: 13
            color: Kit.color("#F5F6F8")
            selectByMouse: true
            clip: true
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.name: root.label
            IslandText {
                visible: input.text.length === 0
                text: root.placeholder
                size: 12.5
                color: Kit.color("#5F646D")
            }
        }
    }
}
