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
    ColumnLayout {
        id: column
        x: 6
        y: 6
        width: group.availableWidth - 12
        spacing: group.columnSpacing
    }
}
