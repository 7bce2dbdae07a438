import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// The changed lines of one file, its counts, and the editor button. It
// draws no background: the overview lays it over a card.
Item {
    id: root
    objectName: "diffCard"
    property DiffCardViewModel diff
    signal dismissed()

    Keys.onEscapePressed: root.dismissed()
    Component.onCompleted: forceActiveFocus()

    Column {
        x: 108
        y: 4
        width: root.width - 108 - 10
        height: root.height - 8
        spacing: 0
        Item {
            id: header
            width: parent.width
            height: 21 + 9
            Row {
                y: 6
                height: 21
                spacing: 3
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "chevron.left"
                    size: 8
                    color: Kit.color("#F5F6F8")
                }
                IslandText {
                    objectName: "diffName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.diff ? root.diff.name : ""
                    size: 12
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                TapHandler { objectName: "backButton"; onTapped: root.dismissed() }
            }
            Row {
                anchors.right: parent.right
                y: 6
                height: 21
                spacing: 6
                IslandText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: root.diff ? root.diff.addedText : ""
                    mono: true; size: 10; weight: Font.Medium
                    color: Kit.color("#22C55E")
                }
                IslandText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: root.diff ? root.diff.removedText : ""
                    mono: true; size: 10; weight: Font.Medium
                    color: Kit.color("#F4505E")
                }
                Rectangle {
                    objectName: "editorButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14; height: 14; radius: 7
                    color: Kit.white(0.07)
                    SymbolIcon { anchors.centerIn: parent; symbol: "arrow.up.right"; size: 8; color: Kit.color("#5F646D") }
                    TapHandler { onTapped: if (root.diff) root.diff.openInEditor() }
                }
            }
        }
        IslandText {
            visible: root.diff && root.diff.body !== "lines"
            text: root.diff && root.diff.body === "tooLarge" ? qsTranslate("Island", "Diff too large") : qsTranslate("Island", "No changes")
            size: 10.5
            color: Kit.color("#6B7079")
        }
        ListView {
            objectName: "diffLines"
            visible: root.diff && root.diff.body === "lines"
            width: parent.width
            height: parent.height - header.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.diff ? root.diff.lines : []
            delegate: Rectangle {
                required property var modelData
                width: ListView.view.width
                height: lineText.implicitHeight + 1
                color: modelData.kind === "added" ? Kit.colorAlpha("#22C55E", 0.12)
                     : modelData.kind === "removed" ? Kit.colorAlpha("#F4505E", 0.12) : "transparent"
                IslandText {
                    width: 12
                    text: modelData.symbol
                    mono: true; size: 10.5
                    color: Kit.color(modelData.kind === "added" ? "#22C55E" : modelData.kind === "removed" ? "#F4505E" : "#454850")
                }
                IslandText {
                    id: lineText
                    x: 12
                    width: parent.width - 12
                    text: modelData.text
                    mono: true; size: 10.5
                    elide: Text.ElideRight
                    color: Kit.color(modelData.kind === "added" ? "#86EFAC" : modelData.kind === "removed" ? "#FCA5A5" : "#6B7079")
                }
            }
        }
    }
}
