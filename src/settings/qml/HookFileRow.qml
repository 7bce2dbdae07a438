import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One agent whose relay lives in a JSON file: label, install and remove,
// and the review of the proposed file. The properties and actions are named
// by the row's prefix on the settings view.
PaneGroup {
    id: row
    property var view
    property color secondary
    property string installedProp
    property string showProp
    property string pendingProp
    property string installedKey
    property string pathLabel
    property string previewFn
    property string confirmFn
    property string cancelFn
    property string installKey: "hooks.install"
    property bool singleButton: false
    property int reviewHeight: 140
    default property alias extra: tail.data

    Label {
        text: view[row.installedProp] ? view.text(row.installedKey) : row.pathLabel
        font.family: "JetBrains Mono"
        font.pixelSize: 11
        color: row.secondary
    }
    RowLayout {
        spacing: 10
        Button {
            objectName: row.installedProp + "Install"
            visible: !row.singleButton || !view[row.installedProp]
            text: view.text(row.installKey)
            highlighted: true
            onClicked: view[row.previewFn](true)
        }
        Button {
            objectName: row.installedProp + "Remove"
            visible: !row.singleButton || view[row.installedProp]
            text: view.text("hooks.uninstall")
            onClicked: view[row.previewFn](false)
        }
    }
    ReviewArea {
        visible: view[row.showProp]
        view: row.view
        content: view[row.pendingProp]
        boxHeight: row.reviewHeight
        onConfirmed: view[row.confirmFn]()
        onCancelled: view[row.cancelFn]()
    }
    ColumnLayout {
        id: tail
        Layout.fillWidth: true
        spacing: 10
        visible: children.length > 0
    }
}
