import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit

// The microphone button's context menu: automatic or one language. Its
// entries are built anew each time it opens, so a new keyboard layout or a
// new winning language shows at once.
Menu {
    id: root
    objectName: "dictationLanguageMenu"
    property alias dictation: menuModel.dictation
    property var quick: []
    property var others: []
    property var unavailable: []

    DictationLanguageMenuModel { id: menuModel }
    TextMetrics { id: metrics }

    // Wide enough for the longest label, so no language name is cut.
    function widthFor(labels) {
        let w = 0
        for (const l of labels) {
            metrics.text = l
            w = Math.max(w, metrics.advanceWidth)
        }
        return Math.ceil(w) + 72
    }
    function rebuild() {
        quick = menuModel.quickEntries()
        others = menuModel.otherEntries()
        unavailable = menuModel.unavailableLabels()
        width = Math.max(204, widthFor(quick.map(e => e.label)))
        otherMenu.width = Math.max(204, widthFor(others.map(e => e.label).concat(unavailable)))
    }
    onAboutToShow: rebuild()

    MenuItem {
        objectName: "dictationMenuTitle"
        text: qsTranslate("Island", "Dictation language")
        enabled: false
    }
    Instantiator {
        model: root.quick
        delegate: MenuItem {
            required property var modelData
            objectName: "quick_" + modelData.value
            text: modelData.label
            checkable: true
            checked: modelData.checked
            onTriggered: menuModel.choose(modelData.value)
        }
        onObjectAdded: (index, object) => root.insertItem(index + 1, object)
        onObjectRemoved: (index, object) => root.removeItem(object)
    }
    Menu {
        id: otherMenu
        objectName: "otherLanguagesMenu"
        title: qsTranslate("Island", "Other languages")
        Instantiator {
            model: root.others
            delegate: MenuItem {
                required property var modelData
                objectName: "other_" + modelData.value
                text: modelData.label
                checkable: true
                checked: modelData.checked
                onTriggered: menuModel.choose(modelData.value)
            }
            onObjectAdded: (index, object) => otherMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => otherMenu.removeItem(object)
        }
        Instantiator {
            model: root.unavailable
            delegate: MenuItem {
                required property string modelData
                text: modelData
                enabled: false
            }
            onObjectAdded: (index, object) => otherMenu.addItem(object)
            onObjectRemoved: (index, object) => otherMenu.removeItem(object)
        }
    }
}
