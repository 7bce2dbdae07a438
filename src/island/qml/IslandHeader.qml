import QtQuick
import Pebblo.IslandKit

// The header row of the open island: the tabs on the left; the plan pills,
// settings, sound, move grip, collapse and hide on the right.
Item {
    id: root
    property IslandFrameModel frame

    Row {
        id: tabGroup
        objectName: "tabGroup"
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Repeater {
            model: root.frame.tabs
            delegate: TabButton {
                required property var modelData
                objectName: "tab_" + modelData.viewName
                icon: modelData.icon
                view: modelData.view
                label: modelData.label
                isOn: modelData.on
                accessibleName: modelData.label.length > 0 ? modelData.label
                              : (modelData.viewName === "overview" ? qsTr("Inicio") : qsTr("Subir"))
                onClicked: root.frame.selectTab(modelData.view)
            }
        }
    }

    Row {
        id: toolGroup
        objectName: "toolGroup"
        anchors.right: parent.right
        anchors.rightMargin: root.frame.toolTrailingPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.frame.toolSpacing

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: root.frame.claudePillPresent
            visible: active
            sourceComponent: ClaudePlanHeaderPill { frame: root.frame; codex: false }
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: root.frame.codexPillPresent
            visible: active
            sourceComponent: ClaudePlanHeaderPill { frame: root.frame; codex: true }
        }
        Row {
            id: buttonRow
            objectName: "buttonRow"
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.frame.buttonSpacing
            SymbolButton {
                objectName: "settingsButton"
                anchors.verticalCenter: parent.verticalCenter
                symbol: root.frame.settingsOn ? "gearshape.fill" : "gearshape"
                size: 14
                symbolColor: root.frame.settingsOn ? Kit.color("#F5F6F8") : Kit.color("#8E939C")
                accessibleName: qsTr("Ajustes")
                onClicked: root.frame.openSettings()
            }
            SymbolButton {
                objectName: "soundButton"
                anchors.verticalCenter: parent.verticalCenter
                symbol: root.frame.soundEnabled ? "speaker.wave.2" : "speaker.slash"
                size: 14
                symbolColor: Kit.color("#8E939C")
                accessibleName: root.frame.soundEnabled ? qsTr("Silenciar") : qsTr("Activar sonido")
                onClicked: root.frame.toggleSound()
            }
            IslandMoveGrip {
                anchors.verticalCenter: parent.verticalCenter
                frame: root.frame
            }
            CollapseIslandButton {
                anchors.verticalCenter: parent.verticalCenter
                frame: root.frame
            }
            HideIslandButton {
                anchors.verticalCenter: parent.verticalCenter
                frame: root.frame
            }
        }
    }
}
