import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A titled group box whose content is a leading-aligned column, 10 apart,
// padded 6. Its width comes from the pane, never from its content.
GroupBox {
    id: group
    default property alias content: column.data
    property int columnSpacing: 10
    Layout.fillWidth: true
    implicitWidth: 200
    contentWidth: availableWidth
    contentHeight: column.implicitHeight + 12
    // The title starts where the pane reads from, whatever script its first
    // word is in ("Claude …" in Arabic stands on the right too).
    Binding {
        target: group.label
        property: "horizontalAlignment"
        value: Text.AlignLeft
        when: group.label !== null && group.label.horizontalAlignment !== undefined
    }
    ColumnLayout {
        id: column
        x: 6
        y: 6
        width: group.availableWidth - 12
        spacing: group.columnSpacing
    }
}
