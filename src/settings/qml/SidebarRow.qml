import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One sidebar entry: a white symbol on a coloured 20 x 20 tile, then the title.
ItemDelegate {
    id: row
    property string title
    property string glyph
    property string symbolFamily
    property color tileColor
    property bool selected: false
    height: 30
    highlighted: selected
    leftPadding: 12

    contentItem: RowLayout {
        spacing: 8
        Rectangle {
            width: 20; height: 20; radius: 5
            color: row.tileColor
            Label {
                anchors.centerIn: parent
                text: row.glyph.length > 0 ? row.glyph : row.title.charAt(0)
                font.family: row.glyph.length > 0 ? row.symbolFamily : font.family
                font.pixelSize: row.glyph.length > 0 ? 14 : 11
                font.weight: Font.DemiBold
                color: "white"
            }
        }
        Label {
            text: row.title
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        radius: 6
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        color: row.selected ? Qt.rgba(0.23, 0.62, 1.0, 0.22) : (row.hovered ? Qt.rgba(0, 0, 0, 0.05) : "transparent")
    }
}
