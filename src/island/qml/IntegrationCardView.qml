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

    // The recorder's options open as its module's popover under the button;
    // the module is there only in the program, so it is reached on demand.
    property QtObject recorderUi: null
    function openRecorderOptions(button) {
        if (!recorderUi)
            recorderUi = Qt.createQmlObject('import QtQml; import Pebblo.RecordingKit; QtObject { '
                + 'function open(x, y) { RecorderUi.openOptions(x, y) } }', root, "recorderOptionsOpener")
        const p = button.mapToGlobal(0, button.height + 6)
        recorderUi.open(p.x, p.y)
    }

    Loader {
        objectName: "tasksLayout"
        anchors.fill: parent
        active: root.content === "tasks"
        sourceComponent: TasksTickerCard { taskColor: root.card ? root.card.color : "#22C55E" }
    }
    Loader {
        objectName: "mailLayout"
        anchors.fill: parent
        active: root.content === "mail"
        sourceComponent: MailTickerCard {
            taskColor: root.card ? root.card.color : "#EA4335"
            name: root.card ? root.card.title : "Gmail"
            onOpenAccounts: root.card.openAccounts()
        }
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
        // Right of the mascot's 108 points, as the other contents.
        x: 108
        y: 8
        width: root.width - 108 - 12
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

    // The service contents and detail pages, each built only while shown.
    component Content: Loader {
        property string name
        anchors.fill: parent
        active: root.content === name
        visible: active
        opacity: active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 160 } }
    }
    Content { name: "vercelDetail"; sourceComponent: VercelDetailView { card: root.card } }
    Content { name: "n8nDetail"; sourceComponent: N8nDetailView { card: root.card } }
    Content { name: "githubPulse"; sourceComponent: GitHubPulseCard { card: root.card } }
    Content { name: "githubStats"; sourceComponent: GitHubStatsCard { card: root.card } }
    Content { name: "githubDetail"; sourceComponent: GitHubDetailView { card: root.card } }
    Content { name: "calcom"; sourceComponent: CalcomCardView { card: root.card } }

    Column {
        objectName: "genericLayout"
        visible: root.content === "generic" || root.content === "unavailable"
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
                text: root.card ? qsTranslate("Settings", root.card.title) : ""
                size: 12
                weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            IslandText {
                objectName: "cardSubtitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, parent.width - cardTitle.width - 19))
                text: root.card ? qsTranslate("Settings", root.card.subtitle) : ""
                size: 11
                elide: Text.ElideRight
                color: Kit.color("#8E939C")
            }
        }
        Row {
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
                ToolTip.visible: statusHover.hovered && enabled
                ToolTip.text: text
                ToolTip.delay: 600
            }
        }
        Row {
            objectName: "actionRow"
            x: 108
            topPadding: 2
            spacing: 8
            Repeater {
                model: root.card ? root.card.actions : []
                delegate: Item {
                    id: action
                    required property var modelData
                    required property int index
                    objectName: "cardActionItem" + index
                    width: modelData.chip ? chip.width : label.implicitWidth
                    height: modelData.chip ? chip.height : label.implicitHeight
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Button
                    Accessible.name: label.text
                    Accessible.onPressAction: action.press()
                    enabled: modelData.enabled
                    opacity: enabled ? 1 : 0.45
                    function press() {
                        if (!action.enabled)
                            return
                        if (action.modelData.kind === "recorderOptions")
                            root.openRecorderOptions(action)
                        else
                            root.card.trigger(action.index)
                    }
                    IslandText {
                        id: label
                        objectName: "cardAction" + action.index
                        visible: !action.modelData.chip
                        text: Kit.tr(action.modelData.title)
                        size: 11
                        weight: action.modelData.muted ? Font.Normal : Font.Medium
                        color: action.modelData.muted ? Kit.color("#8E939C")
                               : Kit.colorAlpha(action.modelData.color.length > 0 ? action.modelData.color
                                                                                  : root.card.color,
                                                action.modelData.opacity)
                    }
                    // The last n8n run, in its outcome's colour.
                    Item {
                        id: chip
                        objectName: "n8nChip"
                        visible: action.modelData.chip
                        width: Math.min(5 + 5 + chipName.implicitWidth + 5 + chipMore.implicitWidth + 16,
                                        root.width - 108 - 12)
                        height: chipRow.implicitHeight + 6
                        PillShape {
                            anchors.fill: parent
                            color: Kit.colorAlpha(action.modelData.color, 0.1)
                            borderColor: Kit.colorAlpha(action.modelData.color, 0.22)
                            borderWidth: 1
                        }
                        Row {
                            id: chipRow
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 5
                            PillShape {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 5; height: 5
                                color: Kit.color(action.modelData.color)
                            }
                            IslandText {
                                id: chipName
                                objectName: "chipName"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.max(0, chip.width - 16 - 5 - 5 - 5 - chipMore.implicitWidth)
                                elide: Text.ElideRight
                                text: action.modelData.title
                                size: 11
                                color: Kit.color("#C5C8CD")
                            }
                            SymbolIcon {
                                id: chipMore
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "ellipsis"
                                size: 8
                                font.weight: Font.Medium
                                color: Kit.color("#6B7079")
                            }
                        }
                    }
                    TapHandler { onTapped: action.press() }
                }
            }
        }
    }
}
