import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Ten swatches, the present colour ringed, and "Default" when the user
// chose a colour of their own. It only hands the choice on.
RowLayout {
    // Not "palette": inside a delegate that name is the item's own colour palette.
    id: swatches
    property string current
    property bool isCustom: false
    signal pick(string color) // "" goes back to the catalogue colour
    readonly property int marked: view.paletteIndex(current)
    spacing: 7

    Repeater {
        model: view.paletteColors
        Item {
            required property string modelData
            required property int index
            objectName: "swatch_" + index
            implicitWidth: 24; implicitHeight: 24
            Accessible.name: modelData
            Rectangle {
                anchors.centerIn: parent
                width: 24; height: 24; radius: 12
                color: "transparent"
                border.width: 1.5
                border.color: "#1F2328"
                opacity: swatches.marked === index ? 1 : 0
            }
            Rectangle {
                anchors.centerIn: parent
                width: 18; height: 18; radius: 9
                color: modelData
            }
            MouseArea { anchors.fill: parent; onClicked: swatches.pick(modelData) }
        }
    }
    Button {
        objectName: "defaultColor"
        visible: swatches.isCustom
        text: qsTranslate("Settings", "Default")
        font.pixelSize: 11
        onClicked: swatches.pick("")
    }
}
