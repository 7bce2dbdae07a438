import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The island's pills by category: the main pill and up to seven more, each
// with its colour and what still stands in its way.
ColumnLayout {
    id: pane
    spacing: 18
    readonly property var v: view
    readonly property var s: view.state
    property var rows: v.pillRows()
    Connections {
        target: view
        function onChanged() { pane.rows = v.pillRows() }
    }
    readonly property var categories: {
        var seen = []
        for (var i = 0; i < rows.length; ++i)
            if (seen.indexOf(rows[i].category) < 0)
                seen.push(rows[i].category)
        return seen
    }

    PaneGroup {
        columnSpacing: 10
        Label {
            text: qsTranslate("Settings", "Choose the tools you use. Pebblo only shows what you declare here.")
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        Label {
            objectName: "pillCounter"
            text: v.pillCounterText
            font.pixelSize: 11
            color: v.pillLimitReached ? "#F97316" : secondary
        }
        RowLayout {
            spacing: 8
            Label { text: v.text("settings.main-pill") }
            ComboBox {
                id: mainPicker
                objectName: "mainPillPicker"
                model: v.mainPillOptions
                textRole: "label"
                valueRole: "value"
                currentIndex: {
                    const options = v.mainPillOptions
                    for (let i = 0; i < options.length; ++i)
                        if (options[i].value === s.mainPillId)
                            return i
                    return -1
                }
                onActivated: v.chooseMainPill(currentValue)
                Layout.preferredWidth: 220
            }
        }
        Repeater {
            model: pane.categories
            ColumnLayout {
                required property string modelData
                spacing: 6
                Layout.fillWidth: true
                Rectangle { Layout.fillWidth: true; height: 1; color: Qt.rgba(0.5, 0.5, 0.5, 0.25) }
                Label { text: modelData; font.pixelSize: 11; font.weight: Font.DemiBold; color: secondary }
                Repeater {
                    model: pane.rows.filter(function (r) { return r.category === modelData })
                    RowLayout {
                        id: row
                        required property var modelData
                        objectName: "pillRow_" + modelData.id
                        spacing: 8
                        Layout.fillWidth: true
                        Rectangle {
                            objectName: "colorDot"
                            width: 10; height: 10; radius: 5
                            color: row.modelData.color
                            ToolTip.visible: dotArea.containsMouse
                            ToolTip.text: qsTranslate("Settings", "Color")
                            Accessible.name: row.modelData.name + " \u00B7 " + qsTranslate("Settings", "Color")
                            MouseArea {
                                id: dotArea
                                anchors.fill: parent
                                anchors.margins: -4
                                hoverEnabled: true
                                onClicked: v.colorPalettePill = row.modelData.id
                            }
                            Popup {
                                objectName: "colorPopup"
                                y: -height - 6
                                x: -width / 2
                                visible: v.colorPalettePill === row.modelData.id
                                padding: 0
                                onClosed: if (v.colorPalettePill === row.modelData.id) v.colorPalettePill = undefined
                                contentItem: Item {
                                    implicitWidth: paletteRow.implicitWidth + 24
                                    implicitHeight: paletteRow.implicitHeight + 20
                                    PillColorPalette {
                                        id: paletteRow
                                        x: 12; y: 10
                                        current: row.modelData.color
                                        isCustom: row.modelData.custom
                                        onPick: function (color) { v.pickPillColor(row.modelData.id, color) }
                                    }
                                }
                            }
                        }
                        Label {
                            text: row.modelData.name
                            font.pixelSize: 12
                            color: row.modelData.blocked ? secondary : palette.windowText
                        }
                        Item { Layout.fillWidth: true }
                        Label {
                            visible: row.modelData.main
                            text: qsTranslate("Settings", "Main")
                            font.pixelSize: 11; color: secondary
                        }
                        Label {
                            objectName: "readinessNote"
                            visible: !row.modelData.main && row.modelData.note !== ""
                            text: row.modelData.note
                            font.pixelSize: 11; color: secondary
                        }
                        Switch {
                            objectName: "pillSwitch"
                            visible: !row.modelData.main
                            checked: row.modelData.active
                            enabled: !row.modelData.blocked
                            onToggled: v.togglePill(row.modelData.id)
                        }
                    }
                }
            }
        }
    }
    Item { height: 16 }
}
