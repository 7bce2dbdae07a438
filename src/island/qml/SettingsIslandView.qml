import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pebblo.IslandKit

// The island's own quick settings: sound and volume, the auto-close delay,
// and the ways to the pills section and the full settings window.
Item {
    id: root
    property IslandFrameModel frame
    readonly property var s: frame ? frame.appState : null
    implicitHeight: column.implicitHeight + 28

    CardBackground { anchors.fill: parent }

    ColumnLayout {
        id: column
        x: 84
        y: 14
        width: root.width - 84 - 16
        spacing: 10

        RowLayout {
            spacing: 10
            Switch {
                objectName: "islandSoundSwitch"
                checked: root.s ? root.s.soundEnabled : false
                onToggled: if (root.s) root.s.soundEnabled = checked
                scale: 0.75
                Layout.preferredWidth: 44
                Layout.preferredHeight: 22
            }
            IslandText { text: qsTr("Sound"); size: 12.5; color: Kit.color("#C5C8CD") }
            Slider {
                objectName: "islandVolume"
                from: 0; to: 0.2
                value: root.s ? root.s.soundVolume : 0
                onMoved: if (root.s) root.s.soundVolume = value
                opacity: root.s && root.s.soundEnabled ? 1 : 0.4
                Layout.preferredWidth: 72
            }
        }

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            SymbolIcon { symbol: "timer"; size: 12; color: Kit.color("#8E939C"); Layout.preferredWidth: 16 }
            IslandText {
                objectName: "autoCloseText"
                text: root.frame ? root.frame.autoCloseLabel(root.s ? root.s.autoCloseInterval : 0) : ""
                size: 12
                color: Kit.color("#C5C8CD")
            }
            Item { Layout.fillWidth: true }
            Row {
                spacing: 6
                Repeater {
                    model: [10, 15, 30]
                    Rectangle {
                        required property int modelData
                        readonly property bool selected: root.s !== null && root.s.autoCloseInterval === modelData
                        objectName: "autoCloseChip_" + modelData
                        width: chipText.implicitWidth + 14
                        height: chipText.implicitHeight + 6
                        radius: height / 2
                        color: selected ? Kit.color("#252830") : "transparent"
                        IslandText {
                            id: chipText
                            anchors.centerIn: parent
                            text: qsTranslate("Island", "%1s", "seconds, on the auto-close choices").arg(modelData)
                            size: 11
                            color: parent.selected ? Kit.color("#F5F6F8") : Kit.color("#6B7079")
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.frame.chooseAutoClose(modelData) }
                    }
                }
            }
        }

        RowLayout {
            spacing: 14
            Layout.fillWidth: true
            IslandText {
                objectName: "accountsLink"
                text: qsTr("Cuentas")
                size: 11.5
                MouseArea { anchors.fill: parent; onClicked: root.frame.openAccounts() }
            }
            IslandText {
                objectName: "pillsLink"
                text: qsTr("Aplicaciones")
                size: 11
                MouseArea { anchors.fill: parent; onClicked: root.frame.openFullSettings("activepills") }
            }
            SymbolButton {
                objectName: "noticePreview"
                symbol: "envelope.badge"
                size: 12
                tooltip: qsTr("Probar animación de aviso")
                accessibleName: tooltip
                onClicked: root.frame.previewNotice()
            }
            Item { Layout.fillWidth: true }
            IslandText {
                objectName: "fullSettingsLink"
                text: qsTr("Settings…")
                size: 11.5
                color: Kit.color("#8E939C")
                MouseArea { anchors.fill: parent; onClicked: root.frame.openFullSettings() }
            }
        }
    }
}
