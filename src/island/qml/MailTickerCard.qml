import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit

// The card of the Gmail pill: a dot, "Gmail", the unread total, then each
// connected mailbox's count rolling by or, with none connected, the way
// to the accounts page.
Item {
    id: root
    objectName: "mailTickerCard"
    property string taskColor: "#EA4335"
    property string name: "Gmail"
    property alias model: m
    signal openAccounts()
    implicitWidth: 322
    implicitHeight: 98

    MailTickerCardModel { id: m }
    Component.onCompleted: if (visible) m.appeared()
    Component.onDestruction: m.disappeared()
    onVisibleChanged: visible ? m.appeared() : m.disappeared()

    Column {
        y: 4
        width: root.width
        spacing: 0

        Item {
            objectName: "header"
            x: 108
            width: root.width - 108 - 36
            height: 6 + title.implicitHeight
            Rectangle {
                id: dot
                y: 6 + (title.implicitHeight - 7) / 2
                width: 7; height: 7; radius: 3.5
                color: Kit.color(root.taskColor)
            }
            IslandText {
                id: title
                objectName: "title"
                x: dot.width + 6
                y: 6
                text: root.name
                size: 12
                weight: Font.DemiBold
                color: Kit.color("#F5F6F8")
            }
            IslandText {
                objectName: "subtitle"
                x: title.x + title.implicitWidth + 6
                y: 6 + (title.implicitHeight - implicitHeight) / 2
                width: Math.max(0, parent.width - x - 2)
                text: m.subtitle
                size: 11
                elide: Text.ElideRight
                color: Kit.color("#8E939C")
            }
        }

        Item {
            objectName: "emptyRow"
            visible: !m.showsTicker
            width: root.width
            height: visible ? 6 + 44 : 0
            IslandText {
                objectName: "openAccountsButton"
                x: 108
                y: 6 + (44 - implicitHeight) / 2
                text: qsTranslate("Island", "Abrir Cuentas")
                size: 11
                weight: Font.Medium
                color: Kit.colorAlpha(root.taskColor, 0.85)
                TapHandler { onTapped: root.openAccounts() }
            }
        }

        Item {
            objectName: "tickerArea"
            visible: m.showsTicker
            width: root.width
            height: visible ? 6 + 44 : 0
            Loader {
                x: 108
                y: 6
                width: root.width - 108 - 12
                height: 44
                active: m.showsTicker
                sourceComponent: TaskTickerView {
                    lines: m.lines
                    index: m.tickerIndex
                }
            }
        }
    }
}
