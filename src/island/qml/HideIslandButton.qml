import QtQuick

// Hides the island until the menu-bar icon brings it back.
RoundHeaderButton {
    property var frame
    objectName: "hideButton"
    symbol: "minus"
    tooltip: qsTr("Ocultar del todo (vuelve desde el icono de la barra de menús)")
    accessibleName: qsTr("Ocultar del todo")
    onClicked: frame.hide()
}
