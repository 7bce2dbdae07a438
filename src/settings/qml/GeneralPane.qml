import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The general pane: motion, sound and behaviour of the island.
ColumnLayout {
    id: pane
    spacing: 18
    readonly property var v: view
    readonly property var s: view.state

    PaneGroup {
        title: v.text("Movimiento")
        columnSpacing: 8
        Label {
            text: v.text("Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.")
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        CheckBox {
            text: v.text("Animaciones del personaje")
            checked: s.animationsEnabled
            onToggled: s.animationsEnabled = checked
        }
        Label {
            text: v.reduceMotion ? v.text("Reducir movimiento está activado en macOS. El personaje se muestra quieto.")
                                 : v.text("Desactiva las animaciones para mantener el personaje visible y quieto.")
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
    }

    PaneGroup {
        objectName: "soundGroup"
        title: v.text("Sound")
        Switch {
            objectName: "soundSwitch"
            text: v.text("Sound effects")
            checked: s.soundEnabled
            onToggled: s.soundEnabled = checked
        }
        RowLayout {
            spacing: 10
            Label { text: v.text("Volume") }
            Slider {
                objectName: "volumeSlider"
                from: 0; to: 0.2
                value: s.soundVolume
                enabled: s.soundEnabled
                onMoved: s.soundVolume = value
                Layout.fillWidth: true
            }
            Label {
                text: Math.floor(s.soundVolume / 0.2 * 100) + "%"
                font.pixelSize: 11; color: secondary
            }
        }
        RowLayout {
            spacing: 10
            Button { text: v.text("Open sounds folder"); onClicked: v.revealSoundsFolder() }
            Button { objectName: "reloadSounds"; text: v.text("Reload sounds"); onClicked: v.reloadSounds() }
        }
        Label {
            objectName: "customSoundNote"
            text: v.customSoundCount > 0 ? v.customSoundCount + " " + v.text("custom")
                                         : v.text("Put files named after a sound (tick.wav, pop.mp3…) in the sounds folder, then reload.")
            font.pixelSize: 11; color: secondary; wrapMode: Text.Wrap; Layout.fillWidth: true
        }
    }

    PaneGroup {
        title: v.text("Behavior")
        Switch {
            text: v.text("Open on hover")
            checked: s.openOnHover
            onToggled: s.openOnHover = checked
            ToolTip.visible: hovered
            ToolTip.text: v.text("Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.")
        }
    }
    Item { height: 16 }
}
