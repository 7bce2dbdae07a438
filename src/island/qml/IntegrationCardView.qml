import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit
import Pebblo.Session

// The card of a pill task in the overview: a coding agent at work shows its
// title line and ticker; otherwise its title, status and action row.
Item {
    id: root
    objectName: "integrationCard"
    property IntegrationCardModel card
    property TickerViewModel ticker
    signal diffTapped(int diffId)
    readonly property string content: card ? card.content : ""

    Loader {
        objectName: "tasksLayout"
        anchors.fill: parent
        active: root.content === "tasks"
        sourceComponent: TasksTickerCard { taskColor: root.card ? root.card.color : "#22C55E" }
    }

    AgentSessionColumn {
        objectName: "agentLayout"
        visible: root.content === "agent"
        width: root.width
        name: root.card ? root.card.title : ""
        dotColor: root.card ? root.card.color : ""
        subtitle: root.card ? root.card.subtitle : ""
        counter: root.card ? root.card.stepCounter : ""
        ticker: root.ticker
        onDiffTapped: (diffId) => root.diffTapped(diffId)
    }

    AccountsPrompt {
        objectName: "accountsPrompt"
        visible: root.content === "accounts"
        x: 100
        y: 10
        width: root.width - 100 - 12
        name: root.card && visible ? root.card.title : ""
        hint: root.card ? root.card.accountsHint : ""
        onOpenAccounts: root.card.openAccounts()
    }

    ServiceListContent {
        visible: root.content === "vercelList" || root.content === "resend" || root.content === "stripe"
        width: root.width
        card: root.card
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 160 } }
    }

    Column {
        objectName: "genericLayout"
        visible: root.content === "generic" || root.content === "unavailable" || root.content === "recorder"
        y: 4
        width: root.width
        spacing: 6
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 160 } }

        Row {
            x: 108
            topPadding: 6
            width: root.width - 108 - 36
            spacing: 6
            PillShape {
                anchors.verticalCenter: parent.verticalCenter
                width: 7; height: 7
                color: Kit.color(root.card ? root.card.color : "")
            }
            IslandText {
                id: cardTitle
                objectName: "cardTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - 13)
                text: root.card ? root.card.title : ""
                size: 12
                weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            IslandText {
                objectName: "cardSubtitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, parent.width - cardTitle.width - 19))
                text: root.card ? root.card.subtitle : ""
                size: 11
                elide: Text.ElideRight
                color: Kit.color("#8E939C")
            }
        }
        Row {
            visible: root.content !== "recorder"
            x: 108
            topPadding: 2
            width: root.width - 108 - 12
            spacing: 5
            PillShape {
                objectName: "statusDot"
                visible: root.card !== null && root.card.statusDot.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: 5; height: 5
                color: Kit.color(root.card ? root.card.statusDot : "")
            }
            IslandText {
                objectName: "statusLabel"
                width: Math.min(implicitWidth, parent.width - 10)
                text: root.card ? Kit.tr(root.card.statusLabel) : ""
                size: 11
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Kit.color("#6B7079")
                HoverHandler { id: statusHover }
                ToolTip.visible: statusHover.hovered
                ToolTip.text: text
                ToolTip.delay: 600
            }
        }
        // The screen recorder's own card, from its module.
        Loader {
            objectName: "recorderCardLoader"
            active: root.content === "recorder"
            visible: active
            x: 108
            width: root.width - 108 - 12
            height: active ? 50 : 0
            source: active ? "qrc:/Pebblo/Recording/RecorderCardView.qml" : ""
        }
        Row {
            objectName: "actionRow"
            x: 108
            topPadding: 2
            spacing: 8
            Repeater {
                model: root.card ? root.card.actions : []
                delegate: IslandText {
                    required property var modelData
                    required property int index
                    objectName: "cardAction" + index
                    text: Kit.tr(modelData.title)
                    size: 11
                    weight: modelData.muted ? Font.Normal : Font.Medium
                    color: modelData.muted ? Kit.color("#8E939C")
                                           : Kit.colorAlpha(root.card.color, modelData.opacity)
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: root.card.trigger(index)
                    TapHandler { onTapped: root.card.trigger(index) }
                }
            }
        }
    }
}
