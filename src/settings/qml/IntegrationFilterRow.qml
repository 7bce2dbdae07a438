import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Which of the listed names the pollers watch; an empty filter watches all.
ColumnLayout {
    id: row
    property string kind
    property string label
    property var items: []
    property var labels: [] // the items as shown, hidden characters made visible
    property var filter: []
    property bool loading: false
    signal load()
    Layout.fillWidth: true
    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        Label { text: row.label; font.pixelSize: 11; color: secondary; textFormat: Text.PlainText }
        Item { Layout.fillWidth: true }
        BusyIndicator { visible: row.loading; running: visible; implicitWidth: 20; implicitHeight: 20 }
        Button {
            objectName: row.kind + "Load"
            visible: !row.loading
            text: row.items.length === 0 ? qsTranslate("Settings", "Load list") : qsTranslate("Settings", "Refresh")
            font.pixelSize: 11
            onClicked: row.load()
        }
        Button {
            objectName: row.kind + "Clear"
            visible: row.filter.length > 0
            text: qsTranslate("Settings", "Clear")
            font.pixelSize: 11
            onClicked: view.clearWatched(row.kind)
        }
    }
    ColumnLayout {
        visible: row.items.length > 0
        Layout.leftMargin: 4
        spacing: 2
        Repeater {
            model: row.items
            CheckBox {
                id: box
                required property string modelData
                required property int index
                text: index < row.labels.length ? row.labels[index] : ""
                font.pixelSize: 11
                // Names come from the service: never read as markup.
                contentItem: Text {
                    text: box.text
                    font: box.font
                    textFormat: Text.PlainText
                    leftPadding: box.mirrored ? 0 : box.indicator.width + box.spacing
                    rightPadding: box.mirrored ? box.indicator.width + box.spacing : 0
                    verticalAlignment: Text.AlignVCenter
                }
                // Re-read whenever the filter changes.
                checked: row.filter, view.isWatched(row.kind, modelData)
                onClicked: view.setWatched(row.kind, modelData, checked)
            }
        }
    }
    Label {
        visible: row.items.length > 0 && row.filter.length > 0
        text: qsTranslate("Settings", "Watching %1 of %2").arg(row.filter.length).arg(row.items.length)
        font.pixelSize: 10
        color: secondary
    }
}
