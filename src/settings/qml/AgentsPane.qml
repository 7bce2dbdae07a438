import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The agents pane: ten groups, the road by which each agent gets Pebblo's relay.
ColumnLayout {
    id: pane
    spacing: 18
    // Set by the window's loader.
    readonly property var v: view
    readonly property color muted: secondary

    Component.onCompleted: {
        v.refreshCodexTrust()
        Qt.callLater(v.checkHermesSupport)
    }

    // 1. Claude Code
    PaneGroup {
        objectName: "claudeGroup"
        title: v.text("hooks.claude-code.title")
        ColumnLayout {
            visible: v.hookNeedsUpdate
            spacing: 6
            RowLayout {
                spacing: 6
                Label { text: v.glyph("exclamationmark.triangle.fill"); font.family: "Material Icons"; color: "orange" }
                Label { text: v.text("hooks.outdated"); font.pixelSize: 11; color: "orange" }
            }
            Button { text: v.text("hooks.update"); onClicked: v.installHooks() }
        }
        Label {
            text: "bl-hook : " + v.hookScriptPath
            font.family: "JetBrains Mono"
            font.pixelSize: 11
            color: pane.muted
            Layout.fillWidth: true
            // A long home folder wraps rather than hiding part of the path.
            wrapMode: Text.WrapAnywhere
        }
        RowLayout {
            spacing: 10
            Button { objectName: "claudeInstall"; text: v.text("hooks.install"); highlighted: true; onClicked: v.installHooks() }
            Button { objectName: "claudeRemove"; text: v.text("hooks.uninstall"); onClicked: v.uninstallHooks() }
        }
        Switch {
            id: terminalCards
            objectName: "terminalCardsSwitch"
            Layout.fillWidth: true
            text: qsTranslate("Settings", "Answer questions and permissions from terminal sessions in the notch")
            checked: v.terminalCardsEnabled
            onToggled: v.terminalCardsEnabled = checked
            // The sentence wraps in a narrow window rather than losing its end.
            contentItem: Text {
                objectName: "terminalCardsLabel"
                // Beside the switch, on the side it stands when mirrored.
                leftPadding: terminalCards.mirrored ? 0 : terminalCards.indicator.width + terminalCards.spacing
                rightPadding: terminalCards.mirrored ? terminalCards.indicator.width + terminalCards.spacing : 0
                text: terminalCards.text
                font: terminalCards.font
                color: terminalCards.palette.windowText
                opacity: terminalCards.enabled ? 1 : 0.3
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
        }
        Label {
            objectName: "terminalCardsNote"
            text: v.text("hooks.terminal-cards.note")
            font.pixelSize: 11
            color: pane.muted
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ReviewArea {
            objectName: "claudeReview"
            visible: v.showDiff
            view: pane.v
            content: v.pendingHookJSON
            onConfirmed: v.confirmInstall()
            onCancelled: v.cancelHooksReview()
        }
    }

    // 2-6. Hook-file agents
    HookFileRow {
        title: v.text("hooks.gemini.title"); view: pane.v; secondary: pane.muted
        installedProp: "geminiHooksInstalled"; showProp: "showGeminiDiff"; pendingProp: "pendingGeminiJSON"
        installedKey: "hooks.gemini.installed"; pathLabel: "~/.gemini/settings.json"
        previewFn: "triggerGeminiPreview"; confirmFn: "confirmGeminiOp"; cancelFn: "cancelGeminiReview"
    }
    HookFileRow {
        title: v.text("hooks.antigravity.title"); view: pane.v; secondary: pane.muted
        installedProp: "agyHooksInstalled"; showProp: "showAgyDiff"; pendingProp: "pendingAgyJSON"
        installedKey: "hooks.antigravity.installed"; pathLabel: "~/.gemini/config/hooks.json"
        previewFn: "triggerAgyPreview"; confirmFn: "confirmAgyOp"; cancelFn: "cancelAgyReview"
    }
    HookFileRow {
        title: v.text("hooks.codex.title"); view: pane.v; secondary: pane.muted
        installedProp: "codexHooksInstalled"; showProp: "showCodexDiff"; pendingProp: "pendingCodexJSON"
        installedKey: "hooks.codex.installed"; pathLabel: "~/.codex/hooks.json"
        previewFn: "triggerCodexPreview"; confirmFn: "confirmCodexOp"; cancelFn: "cancelCodexReview"

        // Codex runs installed hooks only once they are trusted.
        ColumnLayout {
            objectName: "codexTrust"
            visible: v.codexHooksInstalled
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "codexTrustText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: v.codexTrustText
                font.pixelSize: 11
                color: v.codexHooksTrusted ? pane.muted : "orange"
            }
            Button {
                objectName: "codexTrustButton"
                visible: !v.codexHooksTrusted
                enabled: !v.codexTrustBusy
                text: v.text("hooks.codex.trust")
                onClicked: v.trustCodexHooks()
            }
        }
    }
    HookFileRow {
        title: v.text("hooks.copilot.title"); view: pane.v; secondary: pane.muted
        installedProp: "copilotHooksInstalled"; showProp: "showCopilotDiff"; pendingProp: "pendingCopilotJSON"
        installedKey: "hooks.copilot.installed"; pathLabel: "~/.copilot/hooks/pebblo.json"
        previewFn: "triggerCopilotPreview"; confirmFn: "confirmCopilotOp"; cancelFn: "cancelCopilotReview"
    }
    HookFileRow {
        title: v.text("hooks.muse.title"); view: pane.v; secondary: pane.muted
        installedProp: "museHooksInstalled"; showProp: "showMuseDiff"; pendingProp: "pendingMuseJSON"
        installedKey: "hooks.muse.installed"; pathLabel: "~/.config/muse/settings.json"
        previewFn: "triggerMusePreview"; confirmFn: "confirmMuseOp"; cancelFn: "cancelMuseReview"
    }

    // 7-9. Plugin agents
    HookFileRow {
        title: v.text("plugin.opencode.title"); view: pane.v; secondary: pane.muted
        installedProp: "openCodePluginInstalled"; showProp: "showOpenCodeDiff"; pendingProp: "pendingOpenCodeContent"
        installedKey: "plugin.opencode.installed"; pathLabel: "~/.config/opencode/plugins/pebblo.js"
        previewFn: "triggerOpenCodePreview"; confirmFn: "confirmOpenCodeOp"; cancelFn: "cancelOpenCodeReview"
        installKey: "plugin.install"
    }
    HookFileRow {
        title: v.text("plugin.amp.title"); view: pane.v; secondary: pane.muted
        installedProp: "ampPluginInstalled"; showProp: "showAmpDiff"; pendingProp: "pendingAmpContent"
        installedKey: "plugin.amp.installed"; pathLabel: "~/.config/amp/plugins/pebblo.ts"
        previewFn: "triggerAmpPreview"; confirmFn: "confirmAmpOp"; cancelFn: "cancelAmpReview"
        installKey: "plugin.install"
    }
    HookFileRow {
        objectName: "hermesGroup"
        title: v.text("plugin.hermes.title"); view: pane.v; secondary: pane.muted
        installedProp: "hermesPluginInstalled"; showProp: "showHermesPluginDiff"; pendingProp: "pendingHermesPluginContent"
        installedKey: "plugin.hermes.installed"; pathLabel: "~/.hermes/plugins/pebblo/__init__.py"
        previewFn: "triggerHermesPluginPreview"; confirmFn: "confirmHermesPluginOp"; cancelFn: "cancelHermesPluginReview"
        installKey: "plugin.install"
        singleButton: true
        reviewHeight: 180

        ColumnLayout {
            visible: v.hermesPluginInstalled
            Layout.fillWidth: true
            spacing: 10
            Rectangle { Layout.fillWidth: true; height: 1; color: "#D1D5DB" }
            Switch {
                objectName: "hermesApprovals"
                text: v.text("plugin.hermes.approvals")
                enabled: v.hermesSupportsApprovals
                checked: v.hermesApprovalsEnabled
                onToggled: v.changeHermesApprovals(checked)
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: v.hermesSupportsApprovals
                      ? v.text(v.hermesApprovalsEnabled ? "plugin.hermes.approvals.enabled" : "plugin.hermes.approvals.disabled")
                      : qsTranslate("Settings", "Requires a newer version of Hermes — run: hermes update")
                font.pixelSize: 11
                color: v.hermesSupportsApprovals ? pane.muted : "orange"
            }
            ReviewArea {
                visible: v.showHermesConfigDiff
                view: pane.v
                content: v.pendingHermesConfigContent
                boxHeight: 120
                onConfirmed: v.confirmHermesConfigOp()
                onCancelled: v.cancelHermesConfigReview()
            }
        }
    }

    // 10. Plan usage
    PaneGroup {
        objectName: "planGroup"
        title: v.text("plan.title")
        Label {
            text: v.text("plan.description")
            font.pixelSize: 11; color: pane.muted
            wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        Switch {
            objectName: "planToggle"
            text: v.text("plan.show-in-notch")
            checked: v.planToggleOn
            onToggled: v.setPlanToggle(checked)
        }
        RowLayout {
            spacing: 10
            Label {
                text: v.text(v.planRelayInstalled ? "plan.relay.installed" : "plan.relay.not-installed")
                font.pixelSize: 11; color: pane.muted
            }
            Button {
                objectName: "relayButton"
                text: v.text(v.planRelayInstalled ? "plan.relay.uninstall" : "plan.relay.install")
                highlighted: !v.planRelayInstalled
                onClicked: v.planRelayInstalled ? v.uninstallStatusLine() : v.installStatusLine()
            }
        }
        ReviewArea {
            visible: v.showStatusLineDiff
            view: pane.v
            content: v.pendingStatusLineJSON
            boxHeight: 100
            onConfirmed: v.confirmStatusLine()
            onCancelled: v.cancelStatusLineReview()
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: "#D1D5DB" }
        Label {
            text: qsTranslate("Settings", "Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.")
            font.pixelSize: 11; color: pane.muted
            wrapMode: Text.Wrap; Layout.fillWidth: true
        }
        Switch {
            text: qsTranslate("Settings", "Show Codex plan in the notch")
            checked: v.showCodexPlanInNotch
            onToggled: v.showCodexPlanInNotch = checked
        }
    }
    Item { height: 16 }
}
