import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The general pane: demo, motion, sound, behaviour, display, hot key,
// start-up, weekly recap and language. Every control writes through to the
// program's state at once.
ColumnLayout {
    id: pane
    spacing: 18
    readonly property var v: view
    readonly property var s: view.state

    component Note: Label {
        font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
    }

    PaneGroup {
        objectName: "demoGroup"
        title: v.text("demo.groupbox.title")
        columnSpacing: 8
        Note { text: v.text("demo.description") }
        Button {
            objectName: "demoButton"
            text: v.demo && v.demo.isActive ? v.text("demo.stop") : v.text("demo.start")
            highlighted: true
            enabled: v.demo !== null
            onClicked: v.demo.toggle()
        }
    }

    AccountPane { Layout.fillWidth: true }
    ClaudeGooglePane { Layout.fillWidth: true }

    PaneGroup {
        title: qsTranslate("Settings", "Movimiento")
        columnSpacing: 8
        Note { text: qsTranslate("Settings", "Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.") }
        CheckBox {
            objectName: "animationsToggle"
            text: qsTranslate("Settings", "Animaciones del personaje")
            checked: s.animationsEnabled
            onToggled: s.animationsEnabled = checked
        }
        Note {
            text: v.reduceMotion ? qsTranslate("Settings", "Reducir movimiento está activado en macOS. El personaje se muestra quieto.")
                                 : qsTranslate("Settings", "Desactiva las animaciones para mantener el personaje visible y quieto.")
        }
    }

    PaneGroup {
        objectName: "soundGroup"
        title: qsTranslate("Settings", "Sound")
        CheckBox {
            objectName: "soundSwitch"
            text: qsTranslate("Settings", "Enable sounds")
            checked: s.soundEnabled
            onToggled: s.soundEnabled = checked
        }
        RowLayout {
            spacing: 8
            Label { text: qsTranslate("Settings", "Volume"); Layout.preferredWidth: Math.max(56, implicitWidth) }
            Slider {
                objectName: "volumeSlider"
                from: 0; to: 0.2
                value: s.soundVolume
                enabled: s.soundEnabled
                onMoved: s.soundVolume = value
                Layout.fillWidth: true
            }
            Label {
                objectName: "volumePercent"
                text: v.soundPercentText
                font.family: "JetBrains Mono"
                horizontalAlignment: Text.AlignRight
                Layout.preferredWidth: 36
            }
        }
        RowLayout {
            spacing: 8
            enabled: s.soundEnabled
            Button { objectName: "openSounds"; text: qsTranslate("Settings", "Open sounds folder"); onClicked: v.revealSoundsFolder() }
            Button { objectName: "reloadSounds"; text: qsTranslate("Settings", "Reload sounds"); onClicked: v.reloadSounds() }
            Label {
                objectName: "customSoundNote"
                visible: v.customSoundCount >= 1
                text: qsTranslate("Settings", "%n custom", "", v.customSoundCount)
                font.pixelSize: 11; color: secondary
            }
        }
        Note {
            text: qsTranslate("Settings", "Drop a file named like one of Nubbo's sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.")
        }
    }

    PaneGroup {
        title: qsTranslate("Settings", "Behavior")
        CheckBox {
            objectName: "hoverToggle"
            text: qsTranslate("Settings", "Open on hover")
            checked: s.openOnHover
            onToggled: s.openOnHover = checked
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTranslate("Settings", "Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.")
        }
        RowLayout {
            spacing: 8
            Label { text: qsTranslate("Settings", "Close after") }
            TextField {
                objectName: "closeAfterField"
                Layout.preferredWidth: 64
                placeholderText: "60"
                text: v.numberText(s.autoCloseInterval)
                onEditingFinished: { v.setCloseAfterText(text); text = Qt.binding(function () { return v.numberText(s.autoCloseInterval) }) }
            }
            Label { text: qsTranslate("Settings", "s inactive") }
        }
        RowLayout {
            spacing: 8
            Label { text: qsTranslate("Settings", "Hide after") }
            TextField {
                objectName: "hideAfterField"
                Layout.preferredWidth: 48
                placeholderText: "3"
                text: v.numberText(v.absenceMinutes)
                onEditingFinished: { v.setHideAfterText(text); text = Qt.binding(function () { return v.numberText(v.absenceMinutes) }) }
            }
            Label { text: qsTranslate("Settings", "min without movement") }
        }
    }

    PaneGroup {
        objectName: "displayGroup"
        title: qsTranslate("Settings", "Display")
        Component.onCompleted: v.refreshConnectedScreens()
        Connections {
            target: Qt.application
            function onScreensChanged() { v.refreshConnectedScreens() }
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            Label { text: qsTranslate("Settings", "Show Nubbo on") }
            ComboBox {
                id: displayBox
                objectName: "displayPicker"
                Layout.fillWidth: true
                implicitContentWidthPolicy: ComboBox.WidestText
                model: v.displayOptions
                textRole: "label"
                currentIndex: v.displayIndex
                onActivated: function (index) { v.chooseDisplay(index) }
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    width: displayBox.width
                    enabled: !modelData.separator
                    height: modelData.separator ? 9 : implicitHeight
                    text: modelData.separator ? "" : modelData.label
                    highlighted: displayBox.highlightedIndex === index
                    Rectangle {
                        visible: modelData.separator
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width; height: 1
                        color: Qt.rgba(0.5, 0.5, 0.5, 0.35)
                    }
                }
            }
        }
        Note {
            text: qsTranslate("Settings", "On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor's screen while it is closed.")
        }
        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Label { objectName: "positionText"; text: v.positionText; wrapMode: Text.Wrap; Layout.fillWidth: true }
            Button {
                objectName: "resetPosition"
                text: qsTranslate("Settings", "Restablecer posición")
                enabled: v.islandMoved
                onClicked: v.resetIslandPosition()
            }
        }
        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Label {
                text: qsTranslate("Settings", "Panel de Tasks: arrastra sus bordes para cambiar el tamaño")
                wrapMode: Text.Wrap; Layout.fillWidth: true
            }
            Button { objectName: "resetSize"; text: qsTranslate("Settings", "Restablecer tamaño"); onClicked: v.resetTaskPanelSize() }
        }
        Note { text: qsTranslate("Settings", "Abre la isla y arrastra el icono de flechas de su cabecera para moverla.") }
    }

    PaneGroup {
        objectName: "hotkeyGroup"
        title: qsTranslate("Settings", "Hotkey")
        CheckBox {
            objectName: "hotkeyToggle"
            text: qsTranslate("Settings", "Show island with shortcut")
            checked: s.hotkeyEnabled
            onToggled: v.setIslandHotkeyEnabled(checked)
        }
        RowLayout {
            visible: s.hotkeyEnabled
            spacing: 8
            Label { text: qsTranslate("Settings", "Shortcut"); Layout.preferredWidth: 70 }
            ShortcutRecorderButton {
                objectName: "islandRecorder"
                flags: v.hotkeyFlags
                code: v.hotkeyCode
                onRecorded: function (f, c) { v.recordIslandHotkey(f, c) }
            }
            Note { text: qsTranslate("Settings", "presses this → island opens"); Layout.fillWidth: false }
        }
    }

    PaneGroup {
        objectName: "startupGroup"
        title: qsTranslate("Settings", "Startup")
        CheckBox {
            objectName: "startupToggle"
            text: qsTranslate("Settings", "Start Pebblo when I log in")
            checked: v.launchAtStartup
            onToggled: v.toggleStartup(checked)
        }
    }

    PaneGroup {
        objectName: "recapGroup"
        title: qsTranslate("Settings", "Weekly recap")
        CheckBox {
            objectName: "recapToggle"
            text: qsTranslate("Settings", "Keep a history of my coding sessions")
            checked: s.recapEnabled
            onToggled: s.recapEnabled = checked
        }
        Note { text: qsTranslate("Settings", "Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.") }
        CheckBox {
            objectName: "hideProjectsToggle"
            text: qsTranslate("Settings", "Hide project names in shared images")
            checked: s.recapHideProjects
            enabled: s.recapEnabled
            onToggled: s.recapHideProjects = checked
        }
        Button { objectName: "clearHistory"; text: qsTranslate("Settings", "Clear history"); onClicked: v.clearRecapHistory() }
    }

    PaneGroup {
        objectName: "languageGroup"
        title: qsTranslate("Settings", "Language")
        ComboBox {
            objectName: "languagePicker"
            model: v.languages
            textRole: "label"
            currentIndex: v.languageIndex
            onActivated: function (index) { v.chooseLanguage(v.languages[index].value) }
        }
        RowLayout {
            spacing: 8
            Button { objectName: "restartButton"; text: qsTranslate("Settings", "Restart Pebblo"); onClicked: v.restartApp() }
            Note { text: qsTranslate("Settings", "Applies on next launch"); Layout.fillWidth: false }
        }
    }
    Item { height: 16 }
}
