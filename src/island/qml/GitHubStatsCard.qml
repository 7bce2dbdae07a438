import QtQuick
import Pebblo.IslandKit

// The user's repository totals, before the first pulse has come.
Item {
    id: root
    objectName: "githubStats"
    property var card
    readonly property var gh: card ? card.github : null

    Column {
        y: 4
        width: root.width
        ContentHeader {
            dot: "#F4505E"
            title: qsTranslate("Island", "GitHub")
            subtitle: qsTranslate("Island", "Overview")
        }
        Column {
            x: 108
            topPadding: 8
            width: root.width - 108 - 12
            spacing: 5
            Repeater {
                model: root.gh ? root.gh.statsRows : []
                delegate: Item {
                    required property var modelData
                    width: parent.width
                    height: Math.max(label.implicitHeight, value.implicitHeight)
                    SymbolIcon {
                        width: 14
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: modelData.icon
                        size: 10
                        color: Kit.color(modelData.color)
                    }
                    IslandText {
                        id: label
                        x: 21
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        size: 11
                        color: Kit.color("#6B7079")
                    }
                    IslandText {
                        id: value
                        objectName: "statValue"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.value
                        size: 12
                        weight: Font.DemiBold
                        color: Kit.color("#C5C8CD")
                    }
                }
            }
        }
    }
}
