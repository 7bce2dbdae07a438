import QtQuick

// Makes the open island small again.
RoundHeaderButton {
    property var frame
    objectName: "collapseButton"
    symbol: "chevron.up"
    tooltip: qsTr("Hacer pequeño")
    accessibleName: qsTr("Hacer pequeño")
    onClicked: frame.collapse()
}
