import QtQuick
import Pebblo.IslandKit

// The prompt of a pill set up from the accounts: its name, a hint and the
// button that leads there.
Column {
    id: root
    property string name: ""
    property string hint: ""
    signal openAccounts()
    // Name, two lines of hint and the button fit the card's 98 points.
    spacing: 4

    IslandText {
        objectName: "accountsName"
        width: Math.min(implicitWidth, root.width)
        text: root.name
        size: 12
        weight: Font.DemiBold
        elide: Text.ElideRight
    }
    IslandText {
        objectName: "accountsHint"
        width: root.width
        text: Kit.tr(root.hint)
        size: 11
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Kit.color("#9398A1")
    }
    SecondaryButton {
        objectName: "accountsButton"
        title: qsTranslate("Island", "Abrir Cuentas")
        onClicked: root.openAccounts()
    }
}
