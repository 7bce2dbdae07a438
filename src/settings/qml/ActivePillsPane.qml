import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The island's pills by category: the main pill and up to seven more.
ColumnLayout {
    id: pane
    spacing: 18
    readonly property var v: view
    property var rows: v.pillRows()
    readonly property var categories: {
        var seen = []
        for (var i = 0; i < rows.length; ++i)
            if (seen.indexOf(rows[i].category) < 0)
                seen.push(rows[i].category)
        return seen
    }

    PaneGroup {
        columnSpacing: 10
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            Label {
                text: pane.rows.filter(function (r) { return r.active }).length + " / 7"
                font.pixelSize: 11; color: secondary
            }
            Repeater {
                model: pane.categories
                ColumnLayout {
                    required property string modelData
                    spacing: 4
                    Layout.fillWidth: true
                    Label { text: modelData; font.weight: Font.DemiBold; Layout.topMargin: 6 }
                    Repeater {
                        model: pane.rows.filter(function (r) { return r.category === modelData })
                        RowLayout {
                            required property var modelData
                            spacing: 8
                            Layout.fillWidth: true
                            Rectangle { width: 10; height: 10; radius: 5; color: modelData.color }
                            Label { text: modelData.name; Layout.fillWidth: true }
                            Label { text: modelData.main ? v.text("Main") : ""; font.pixelSize: 11; color: secondary }
                            Switch {
                                checked: modelData.active || modelData.main
                                enabled: !modelData.main
                                onToggled: { v.togglePill(modelData.id); pane.rows = v.pillRows() }
                            }
                        }
                    }
                }
            }
        }
    }
    Item { height: 16 }
}
