import QtQuick
import Pebblo.IslandKit

// GitHub at a glance: stars and the week's contributions, the user's own
// pull requests with their worst CI, reviews asked and the default
// branches' CI. Each row opens its section in detail.
Item {
    id: root
    objectName: "githubPulse"
    property var card
    readonly property var gh: card ? card.github : null
    clip: true

    Column {
        y: 4
        width: root.width
        Row {
            x: 108
            topPadding: 6
            spacing: 6
            PillShape {
                anchors.verticalCenter: parent.verticalCenter
                width: 7; height: 7
                color: Kit.color("#F4505E")
            }
            IslandText {
                objectName: "contentTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Island", "GitHub")
                size: 12
                weight: Font.DemiBold
            }
            IslandText {
                objectName: "githubOverview"
                visible: root.gh !== null && root.gh.summaryKind === "overview"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Island", "Overview")
                size: 11
                color: Kit.color("#8E939C")
            }
            Row {
                id: summary
                objectName: "githubSummary"
                visible: root.gh !== null && root.gh.summaryKind !== "overview"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Accessible.role: Accessible.Button
                Accessible.name: qsTranslate("Island", "Activity")
                Accessible.onPressAction: root.card.openSection("activity")
                IslandText {
                    objectName: "githubStars"
                    visible: root.gh !== null && root.gh.summaryKind === "stars"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.gh ? root.gh.starsText : ""
                    size: 11
                    color: Kit.color("#8E939C")
                }
                ContributionStrip {
                    anchors.verticalCenter: parent.verticalCenter
                    colors: root.gh ? root.gh.strip : []
                }
                TapHandler { onTapped: root.card.openSection("activity") }
            }
        }
        Column {
            x: 108
            topPadding: 6
            width: root.width - 108 - 12
            spacing: 4
            Repeater {
                model: root.gh ? root.gh.pulseRows : []
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "githubRow" + index
                    width: parent.width
                    height: Math.max(rowLabel.implicitHeight, rowValue.implicitHeight)
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.label
                    Accessible.onPressAction: root.card.openSection(modelData.section)
                    SymbolIcon {
                        objectName: "githubRowIcon"
                        width: 14
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: modelData.icon
                        size: 10
                        color: Kit.color(modelData.iconColor)
                    }
                    IslandText {
                        id: rowLabel
                        objectName: "githubRowLabel"
                        x: 21
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - 21 - rowValue.implicitWidth - 7)
                        elide: Text.ElideRight
                        text: modelData.label
                        size: 11
                        color: Kit.color("#6B7079")
                    }
                    IslandText {
                        id: rowValue
                        objectName: "githubRowValue"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.value
                        size: 12
                        weight: Font.DemiBold
                        color: Kit.color("#C5C8CD")
                    }
                    TapHandler { onTapped: root.card.openSection(modelData.section) }
                }
            }
        }
    }
}
