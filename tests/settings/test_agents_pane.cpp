/*
 * Drives the agents pane of a real settings view and compares its messages and flags with the
 * files in a temporary home. The operations under test mostly share one path: a preview computes a
 * proposal and opens a review, confirm writes what was shown, and cancel drops it. A confirm is
 * refused when the file has changed since the preview. Two tables describe the hook and plugin
 * rows, and tests loop over them through property names and member pointers. A loop makes a new
 * view for each row but keeps the home folder and the application state, so files from earlier
 * rows are still there.
 */
#include "settings_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>

namespace {

using AgentsPane = SettingsFixture;

// The line shown while a JSON proposal waits for confirmation, shared by the hook rows and the
// status line; plugin rows have a text of their own.
QString review() { return SettingsView::text("hooks.review-json"); }

// ---- Claude Code -------------------------------------------------------------

TEST_F(AgentsPane, ClaudeInstallPreviewsTheWholeFileAndConfirmWritesExactlyIt)
{
    auto view = makeView();
    view->installHooks();
    ASSERT_TRUE(view->showDiff());
    EXPECT_EQ(view->statusMessage(), review());
    const QString proposal = view->pendingHookJSON();
    // The proposal is the complete future file, so it has to parse by itself; below "hooks" there
    // is one key per event.
    const QJsonObject hooks = QJsonDocument::fromJson(proposal.toUtf8()).object()["hooks"].toObject();
    EXPECT_EQ(hooks.size(), 12);
    EXPECT_TRUE(proposal.contains("bl-hook"));
    EXPECT_FALSE(exists(".claude/settings.json")); // nothing before confirm

    view->confirmInstall();
    EXPECT_FALSE(view->showDiff());
    EXPECT_EQ(view->pendingHookJSON(), "");
    EXPECT_EQ(view->statusMessage(), SettingsView::text("status.hooks-installed-settings"));
    EXPECT_EQ(QString::fromUtf8(get(".claude/settings.json")), proposal);
    EXPECT_TRUE(backups(".claude/settings.json").isEmpty()); // there was nothing to back up
}

TEST_F(AgentsPane, ClaudeConfirmBacksUpTheUserFileAndClearsTheUpdateWarning)
{
    // The command names bl-hook in another folder than this installation's. It is therefore
    // recognised as an entry of ours, but as one that needs the update.
    const QByteArray original = R"({"model":"opus","hooks":{"PermissionRequest":[{"hooks":[)"
                                R"({"type":"command","command":"\"/old/Brimlet/bl-hook\"","timeout":60}]}]}})";
    put(".claude/settings.json", original);
    auto view = makeView();
    ASSERT_TRUE(view->hookNeedsUpdate());
    view->installHooks(); // the update button runs the same preview
    EXPECT_TRUE(view->hookNeedsUpdate()); // until confirmed
    view->confirmInstall();
    EXPECT_FALSE(view->hookNeedsUpdate());
    const QStringList copies = backups(".claude/settings.json");
    ASSERT_EQ(copies.size(), 1);
    // backups() returns names without the folder, so it is added here. The copy must match the old
    // file byte for byte.
    EXPECT_EQ(get(".claude/" + copies[0]), original);
    // The input had no space after the colon. The file is written out again in indented form, so
    // the user's key survives but its formatting doesn't.
    EXPECT_TRUE(get(".claude/settings.json").contains("\"model\": \"opus\""));
}

TEST_F(AgentsPane, ClaudeFileChangedAfterThePreviewIsRefusedAndLeftAlone)
{
    put(".claude/settings.json", "{}");
    auto view = makeView();
    view->installHooks();
    const QString proposal = view->pendingHookJSON();
    // Still valid JSON, so the refusal below comes from the difference to the previewed file and
    // not from a parse error.
    put(".claude/settings.json", R"({"edited":true})");
    view->confirmInstall();
    EXPECT_EQ(view->statusMessage(),
              failure("Write error: settings.json changed since the preview. Nothing was written — review it again."));
    EXPECT_EQ(get(".claude/settings.json"), R"({"edited":true})");
    EXPECT_TRUE(view->showDiff());
    // The review stays open with the old proposal. Confirming must not quietly merge into the new
    // content, since the user hasn't seen that result.
    EXPECT_EQ(view->pendingHookJSON(), proposal);
    EXPECT_TRUE(backups(".claude/settings.json").isEmpty());
}

TEST_F(AgentsPane, ClaudeFileThatDoesNotParseIsReportedAndNeverRewritten)
{
    put(".claude/settings.json", "{ not json");
    auto view = makeView();
    view->installHooks();
    EXPECT_EQ(view->statusMessage(), failure("settings.json is not valid JSON — Pebblo has not touched it."));
    EXPECT_FALSE(view->showDiff());
    // Removal reads the file as well and stops at the same parse error, so it can't damage a file
    // it doesn't understand.
    view->uninstallHooks();
    EXPECT_EQ(view->statusMessage(), failure("settings.json is not valid JSON — Pebblo has not touched it."));
    EXPECT_EQ(get(".claude/settings.json"), "{ not json");
    EXPECT_TRUE(backups(".claude/settings.json").isEmpty());

    // Valid JSON this time, but "hooks" is an array where an object is needed. This case has its
    // own message, and the file must stay as it is.
    put(".claude/settings.json", R"({"hooks":[1,2]})");
    view->installHooks();
    EXPECT_EQ(view->statusMessage(),
              failure("settings.json: \"hooks\" has an unexpected type — Pebblo has not touched it."));
    EXPECT_EQ(get(".claude/settings.json"), R"({"hooks":[1,2]})");
}

TEST_F(AgentsPane, ClaudeRemoveTakesOutOnlyPebblosEntries)
{
    auto view = makeView();
    view->installHooks();
    view->confirmInstall();
    // The user adds a hook of their own next to Pebblo's.
    QJsonObject settings = QJsonDocument::fromJson(get(".claude/settings.json")).object();
    // Qt's JSON values are copies. The changed array must be put back into hooks, and hooks into
    // settings, or the added entry would never reach the file.
    QJsonObject hooks = settings["hooks"].toObject();
    QJsonArray stop = hooks["Stop"].toArray();
    stop.append(QJsonObject{{"hooks", QJsonArray{QJsonObject{{"type", "command"}, {"command", "say done"}}}}});
    hooks["Stop"] = stop;
    settings["hooks"] = hooks;
    put(".claude/settings.json", QJsonDocument(settings).toJson());

    view->uninstallHooks();
    EXPECT_EQ(view->statusMessage(), SettingsView::text("status.hooks-removed"));
    const QByteArray after = get(".claude/settings.json");
    EXPECT_FALSE(after.contains("bl-hook"));
    const QJsonObject left = QJsonDocument::fromJson(after).object()["hooks"].toObject();
    // Events that held nothing but Pebblo's entry disappear as keys instead of staying as empty
    // arrays. "Stop" had two groups and keeps the user's one.
    EXPECT_EQ(left.keys(), QStringList{"Stop"});
    EXPECT_EQ(left["Stop"].toArray().size(), 1);
    EXPECT_TRUE(after.contains("say done"));
}

TEST_F(AgentsPane, ClaudeRemoveWithoutAFileWritesNothingAndCancelKeepsTheStatus)
{
    auto view = makeView();
    // Unlike the hook rows further down, which say there is nothing to remove, this removal
    // reports success even without a file, and it must not create one.
    view->uninstallHooks();
    EXPECT_EQ(view->statusMessage(), SettingsView::text("status.hooks-removed"));
    EXPECT_FALSE(exists(".claude/settings.json"));

    view->installHooks();
    view->cancelHooksReview();
    EXPECT_FALSE(view->showDiff());
    EXPECT_EQ(view->pendingHookJSON(), "");
    // Cancelling closes the review but leaves the last message standing.
    EXPECT_EQ(view->statusMessage(), review());
}

TEST_F(AgentsPane, RemovingDuringAnOpenPreviewMakesTheLaterConfirmRefused)
{
    auto view = makeView();
    view->installHooks();
    view->confirmInstall();
    // A second preview over an installed file is allowed, and it remembers the file as it is now.
    view->installHooks();
    view->uninstallHooks(); // rewrites the file under the open preview
    EXPECT_TRUE(view->showDiff());
    view->confirmInstall();
    // Without the refusal this confirm would bring back the hooks that were just removed.
    EXPECT_TRUE(view->statusMessage().startsWith(failure("Write error: settings.json changed since the preview")));
}

TEST_F(AgentsPane, TerminalCardsSwitchIsStoredUnderTheHookServersKey)
{
    auto view = makeView();
    view->setTerminalCardsEnabled(true);
    // Checked by its literal key, because a renamed key would lose the stored choice and miss
    // whoever else reads it.
    EXPECT_EQ(store.boolValue("terminalCardsEnabled"), true);
}

// ---- Hook-file rows --------------------------------------------------------------

struct HookRow
{
    // Used in the trace and also to pick out the rows that behave differently, "codex" and
    // "copilot", so renaming a row changes which checks it gets.
    const char *name;
    QString file;         // relative to home
    QString label;        // as the messages name it
    QString noop;
    // This and the next two are Qt property names. A misspelt one yields an invalid QVariant,
    // which toBool() reads as false, so the checks for true are the ones that catch it.
    const char *installed;
    const char *show;
    const char *pending;
    // A text key for SettingsView::text(), as is okRemove, whereas noop above is the literal
    // message.
    const char *okInstall;
    const char *okRemove;
    // Called with true to preview an installation and false to preview a removal; confirm then
    // carries out whichever was previewed last.
    void (SettingsView::*preview)(bool);
    void (SettingsView::*confirm)();
    void (SettingsView::*cancel)();
};

// Each row has a file of its own, which lets the loops run all rows in one home folder. The first
// two both live below .gemini but in different files.
const HookRow kHookRows[] = {
    {"gemini", ".gemini/settings.json", "~/.gemini/settings.json", "No Gemini CLI hooks to remove.",
     "geminiHooksInstalled", "showGeminiDiff", "pendingGeminiJSON", "status.gemini-hooks-installed",
     "status.gemini-hooks-removed", &SettingsView::triggerGeminiPreview, &SettingsView::confirmGeminiOp,
     &SettingsView::cancelGeminiReview},
    {"antigravity", ".gemini/config/hooks.json", "~/.gemini/config/hooks.json", "No Antigravity hooks to remove.",
     "agyHooksInstalled", "showAgyDiff", "pendingAgyJSON", "status.agy-hooks-installed", "status.agy-hooks-removed",
     &SettingsView::triggerAgyPreview, &SettingsView::confirmAgyOp, &SettingsView::cancelAgyReview},
    {"codex", ".codex/hooks.json", "~/.codex/hooks.json", "No Codex hooks to remove.", "codexHooksInstalled",
     "showCodexDiff", "pendingCodexJSON", "status.codex-hooks-installed", "status.codex-hooks-removed",
     &SettingsView::triggerCodexPreview, &SettingsView::confirmCodexOp, &SettingsView::cancelCodexReview},
    {"copilot", ".copilot/hooks/pebblo.json", "~/.copilot/hooks/pebblo.json", "No Copilot hooks to remove.",
     "copilotHooksInstalled", "showCopilotDiff", "pendingCopilotJSON", "status.copilot-hooks-installed",
     "status.copilot-hooks-removed", &SettingsView::triggerCopilotPreview, &SettingsView::confirmCopilotOp,
     &SettingsView::cancelCopilotReview},
    {"muse", ".config/muse/settings.json", "~/.config/muse/settings.json", "No Muse Code hooks to remove.",
     "museHooksInstalled", "showMuseDiff", "pendingMuseJSON", "status.muse-hooks-installed",
     "status.muse-hooks-removed", &SettingsView::triggerMusePreview, &SettingsView::confirmMuseOp,
     &SettingsView::cancelMuseReview},
};

TEST_F(AgentsPane, EveryHookRowInstallsWhatItShowsAndRemovesIt)
{
    for (const HookRow &r : kHookRows) {
        SCOPED_TRACE(r.name);
        auto view = makeView();
        // Guards the shared home: a row must not look installed because of what an earlier row
        // wrote.
        ASSERT_FALSE(view->property(r.installed).toBool());

        // Nothing there: an informational line, no review.
        (view.get()->*r.preview)(false);
        EXPECT_EQ(view->statusMessage(), r.noop);
        EXPECT_FALSE(view->property(r.show).toBool());

        (view.get()->*r.preview)(true);
        ASSERT_TRUE(view->property(r.show).toBool());
        EXPECT_EQ(view->statusMessage(), review());
        const QString proposal = view->property(r.pending).toString();
        // The preview must not touch the disk; the file appears with the confirm.
        EXPECT_FALSE(exists(r.file));
        (view.get()->*r.confirm)();
        EXPECT_EQ(QString::fromUtf8(get(r.file)), proposal);
        EXPECT_TRUE(view->property(r.installed).toBool());
        EXPECT_FALSE(view->property(r.show).toBool());
        EXPECT_EQ(view->property(r.pending).toString(), "");
        if (QString(r.name) == "codex")
            // Written is not running: the line says Codex must trust them first.
            EXPECT_EQ(view->statusMessage(), SettingsView::text(r.okInstall) + " " + HookInstaller::codexTrustNotice
                                                 + " " + SettingsView::text("hooks.codex.trust-offer"));
        else
            EXPECT_EQ(view->statusMessage(), SettingsView::text(r.okInstall));

        (view.get()->*r.preview)(false);
        ASSERT_TRUE(view->property(r.show).toBool());
        // This file belongs to Pebblo entirely, so removal deletes it and the review shows a note
        // instead of new content. The other rows show the remaining file without the hook script's
        // path.
        if (QString(r.name) == "copilot")
            EXPECT_EQ(view->property(r.pending).toString(), "(will delete " + path(r.file) + ")");
        else
            EXPECT_FALSE(view->property(r.pending).toString().contains(paths.hookScriptPath()));
        (view.get()->*r.confirm)();
        EXPECT_FALSE(view->property(r.installed).toBool());
        EXPECT_EQ(view->statusMessage(), SettingsView::text(r.okRemove));
        // The shared files stay in place and lose just Pebblo's entries.
        if (QString(r.name) == "copilot")
            EXPECT_FALSE(exists(r.file));
        else
            EXPECT_FALSE(get(r.file).contains("bl-hook"));
    }
}

// A stand-in for `codex app-server` in ~/.local/bin: answers hooks/list with
// a fingerprint for every handler of ~/.codex/hooks.json.
const QByteArray kTrustingCodex = R"PY(#!/usr/bin/python3
import json, os, sys
file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../.codex/hooks.json")
hooks = json.load(open(file))["hooks"]
key = os.path.realpath(file)
snake = lambda n: "".join("_" + c.lower() if c.isupper() and i else c.lower() for i, c in enumerate(n))
for line in sys.stdin:
    msg = json.loads(line)
    if msg.get("id") == 1:
        print(json.dumps({"id": 1, "result": {}}), flush=True)
    elif msg.get("method") == "hooks/list":
        handlers = [{"key": "%s:%s:%d:%d" % (key, snake(ev), g, h), "currentHash": "sha256:%s%d%d" % (ev, g, h)}
                    for ev, groups in hooks.items() for g, grp in enumerate(groups) for h, _ in enumerate(grp["hooks"])]
        print(json.dumps({"id": 2, "result": {"data": [{"hooks": handlers}]}}), flush=True)
)PY";

TEST_F(AgentsPane, CodexRowSaysWhetherCodexTrustsTheHooksAndRecordsTheTrustOnRequest)
{
    auto view = makeView();
    EXPECT_EQ(view->codexTrustText(), ""); // nothing installed, nothing to trust
    view->triggerCodexPreview(true);
    view->confirmCodexOp();
    ASSERT_TRUE(view->codexHooksInstalled());
    EXPECT_FALSE(view->codexHooksTrusted());
    EXPECT_TRUE(view->codexTrustText().contains("\"Trust all and continue\""));
    EXPECT_TRUE(view->statusMessage().contains("Until then Codex sends nothing to Pebblo."));
    // Trusted in Codex itself while the window is open: read again when asked.
    {
        const QByteArray config = get(".codex/config.toml");
        QByteArray toml;
        // One table per event, keyed file:event:group:handler, so ":stop:0:0" is the first handler
        // of the first group. The hash is made up and still reads as trusted, so here the view
        // goes by the entry being present.
        for (const char *ev : {"session_start", "user_prompt_submit", "pre_tool_use", "permission_request",
                               "post_tool_use", "stop", "subagent_start", "subagent_stop", "interrupt", "session_end"})
            toml += "[hooks.state.\"" + path(".codex/hooks.json").toUtf8() + ":" + ev + ":0:0\"]\ntrusted_hash = \"sha256:x\"\n";
        put(".codex/config.toml", toml);
        view->refreshCodexTrust();
        EXPECT_TRUE(view->codexHooksTrusted());
        EXPECT_EQ(view->codexTrustText(), SettingsView::text("hooks.codex.trusted"));
        // get() returns this marker for a missing file, so putting the old condition back means
        // deleting the file.
        if (config == "<missing>")
            QFile::remove(path(".codex/config.toml"));
        view->refreshCodexTrust();
        EXPECT_FALSE(view->codexHooksTrusted());
    }

    // No codex to ask: a clear refusal and what to do instead.
    QSignalSpy finished(view.get(), &SettingsView::codexTrustFinished);
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    view->trustCodexHooks();
    // The request runs in the background: the busy flag is up as soon as the call returns, and the
    // result comes through the signal. The spy has to exist before the call.
    EXPECT_TRUE(view->codexTrustBusy());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(view->codexTrustBusy());
    EXPECT_EQ(view->statusMessage(),
              failure("Codex was not found. Start Codex once and choose \"Trust all and continue\"."));
    EXPECT_FALSE(view->codexHooksTrusted());
    // A failed request must not leave a half-made config behind.
    EXPECT_FALSE(exists(".codex/config.toml"));

    // Codex answers: Pebblo's handlers are recorded as trusted.
    put(".local/bin/codex", kTrustingCodex);
    // put() creates an ordinary file, which can't be started until it has the execute bit.
    ASSERT_TRUE(QFile::setPermissions(path(".local/bin/codex"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                    | QFileDevice::ExeOwner));
    view->trustCodexHooks();
    ASSERT_TRUE(finished.wait(20000));
    // Restored after the answer has arrived, so the whole request runs with the narrowed path.
    qputenv("PATH", savedPath);
    EXPECT_EQ(view->statusMessage(), SettingsView::text("status.codex-hooks-trusted"));
    EXPECT_TRUE(view->codexHooksTrusted());
    EXPECT_EQ(view->codexTrustText(), SettingsView::text("hooks.codex.trusted"));
    EXPECT_TRUE(get(".codex/config.toml").contains(":session_start:0:0\"]\ntrusted_hash = \"sha256:SessionStart00\""));
    // A window opened later reads the same from Codex's files.
    EXPECT_TRUE(makeView()->codexHooksTrusted());

    // Removing the hooks leaves nothing to trust.
    view->triggerCodexPreview(false);
    view->confirmCodexOp();
    EXPECT_FALSE(view->codexHooksTrusted());
    EXPECT_EQ(view->codexTrustText(), "");
}

TEST_F(AgentsPane, HookRowFileChangedAfterThePreviewIsRefusedUntouched)
{
    for (const HookRow &r : kHookRows) {
        SCOPED_TRACE(r.name);
        auto view = makeView();
        // Gives the preview an existing file to remember. The edit below then differs from it in
        // content, not just in existence.
        put(r.file, "{}");
        (view.get()->*r.preview)(true);
        const QString proposal = view->property(r.pending).toString();
        put(r.file, R"({"edited": 1})");
        (view.get()->*r.confirm)();
        EXPECT_EQ(view->statusMessage(), failure(r.label + " changed since preview. Refresh and try again."));
        EXPECT_EQ(get(r.file), R"({"edited": 1})");
        EXPECT_TRUE(view->property(r.show).toBool());
        // The refusal keeps both the review and its text, so the user can compare before
        // previewing again.
        EXPECT_EQ(view->property(r.pending).toString(), proposal);
        EXPECT_FALSE(view->property(r.installed).toBool());
        // A refused confirm makes no backup either; the single one counted below comes from the
        // confirm that succeeds.
        EXPECT_TRUE(backups(r.file).isEmpty());
        // A fresh preview can be confirmed.
        (view.get()->*r.preview)(true);
        (view.get()->*r.confirm)();
        EXPECT_TRUE(view->property(r.installed).toBool());
        ASSERT_EQ(backups(r.file).size(), 1);
        // The backup holds the edited content, not the "{}" of the first preview: it is taken from
        // the file as it is when confirmed.
        EXPECT_EQ(get(QFileInfo(r.file).path() + "/" + backups(r.file)[0]), R"({"edited": 1})");
    }
}

TEST_F(AgentsPane, HookRowAgentFileThatDoesNotParseIsReportedAndNeverRewritten)
{
    for (const HookRow &r : kHookRows) {
        if (QString(r.name) == "copilot")
            continue; // Pebblo's own file: it is replaced whole, never merged
        SCOPED_TRACE(r.name);
        auto view = makeView();
        put(r.file, "{ broken");
        // Removal has to read the file just as installing does, so both directions must stop
        // before opening a review.
        for (bool install : {true, false}) {
            (view.get()->*r.preview)(install);
            // The wording differs by row, so just the error mark and the closing promise are
            // compared.
            EXPECT_TRUE(view->statusMessage().startsWith(failure(""))) << view->statusMessage().toStdString();
            EXPECT_TRUE(view->statusMessage().endsWith("Pebblo has not touched it."))
                << view->statusMessage().toStdString();
            EXPECT_FALSE(view->property(r.show).toBool());
        }
        EXPECT_EQ(get(r.file), "{ broken");
        EXPECT_TRUE(backups(r.file).isEmpty());
    }
}

TEST_F(AgentsPane, HookRowCancelAndFailedPreviewKeepTheOpenReview)
{
    auto view = makeView();
    view->triggerGeminiPreview(true);
    const QString proposal = view->pendingGeminiJSON();
    put(".gemini/settings.json", "[]"); // not an object: the next preview fails
    view->triggerGeminiPreview(true);
    EXPECT_TRUE(view->statusMessage().startsWith(failure("")));
    // A failed preview changes the message and nothing else. Clearing the proposal here would take
    // away a review the user still has on screen.
    EXPECT_TRUE(view->showGeminiDiff());
    EXPECT_EQ(view->pendingGeminiJSON(), proposal);
    view->cancelGeminiReview();
    EXPECT_FALSE(view->showGeminiDiff());
    EXPECT_EQ(view->pendingGeminiJSON(), "");
    // Cancel doesn't clear the error left by the failed preview.
    EXPECT_TRUE(view->statusMessage().startsWith(failure("")));
}

// ---- Plugin rows ----------------------------------------------------------------------

struct PluginRow
{
    const char *name;
    QString file;
    QString label;
    QString noop;
    const char *installed;
    const char *show;
    const char *pending;
    const char *direction;
    const char *okInstall;
    const char *okRemove;
    void (SettingsView::*preview)(bool);
    // There is no cancel pointer as in the hook rows, because the loops over this table end their
    // reviews by confirming or leave them open.
    void (SettingsView::*confirm)();
};

// A plugin is a whole generated file and not a part of a shared one, so these rows replace or
// delete files where the hook rows merge. For hermes the file is the __init__.py of a package
// folder.
const PluginRow kPluginRows[] = {
    {"opencode", ".config/opencode/plugins/pebblo.js", "~/.config/opencode/plugins/pebblo.js",
     "No OpenCode plugin to remove.", "openCodePluginInstalled", "showOpenCodeDiff", "pendingOpenCodeContent",
     "openCodePendingInstall", "status.opencode-plugin-installed", "status.opencode-plugin-removed",
     &SettingsView::triggerOpenCodePreview, &SettingsView::confirmOpenCodeOp},
    {"amp", ".config/amp/plugins/pebblo.ts", "~/.config/amp/plugins/pebblo.ts", "No Amp plugin to remove.",
     "ampPluginInstalled", "showAmpDiff", "pendingAmpContent", "ampPendingInstall", "status.amp-plugin-installed",
     "status.amp-plugin-removed", &SettingsView::triggerAmpPreview, &SettingsView::confirmAmpOp},
    {"hermes", ".hermes/plugins/pebblo/__init__.py", "~/.hermes/plugins/pebblo/__init__.py",
     "No Hermes plugin to remove.", "hermesPluginInstalled", "showHermesPluginDiff", "pendingHermesPluginContent",
     "hermesPluginPendingInstall", "status.hermes-plugin-installed", "status.hermes-plugin-removed",
     &SettingsView::triggerHermesPluginPreview, &SettingsView::confirmHermesPluginOp},
};

TEST_F(AgentsPane, EveryPluginRowWritesWhatItShowsAndDeletesOnlyItsOwnFile)
{
    for (const PluginRow &r : kPluginRows) {
        SCOPED_TRACE(r.name);
        auto view = makeView();
        (view.get()->*r.preview)(false);
        EXPECT_EQ(view->statusMessage(), r.noop);
        EXPECT_FALSE(view->property(r.show).toBool());

        (view.get()->*r.preview)(true);
        EXPECT_EQ(view->statusMessage(), SettingsView::text("plugin.review-content"));
        const QString content = view->property(r.pending).toString();
        // The foreign file in the next test has no such line, and its removal is refused as not
        // generated by Pebblo.
        EXPECT_TRUE(content.contains("generated by Pebblo"));
        (view.get()->*r.confirm)();
        EXPECT_EQ(QString::fromUtf8(get(r.file)), content);
        EXPECT_TRUE(view->property(r.installed).toBool());
        EXPECT_EQ(view->statusMessage(), SettingsView::text(r.okInstall));

        // Installing again keeps the old file as a backup.
        (view.get()->*r.preview)(true);
        (view.get()->*r.confirm)();
        // One, not two: the first install found no file to save. The second writes the same
        // content and still makes a copy.
        EXPECT_EQ(backups(r.file).size(), 1);

        (view.get()->*r.preview)(false);
        // Removal has no new content to show, so the review names the file that will go.
        EXPECT_EQ(view->property(r.pending).toString(), "(will delete " + path(r.file) + ")");
        (view.get()->*r.confirm)();
        EXPECT_FALSE(exists(r.file));
        EXPECT_FALSE(view->property(r.installed).toBool());
        EXPECT_EQ(view->statusMessage(), SettingsView::text(r.okRemove));
        EXPECT_EQ(backups(r.file).size(), 1); // the backup survives the removal
    }
}

TEST_F(AgentsPane, PluginRowRefusesToDeleteAForeignFileAndInstallsOverItWithABackup)
{
    for (const PluginRow &r : kPluginRows) {
        SCOPED_TRACE(r.name);
        auto view = makeView();
        put(r.file, "// my own plugin\n");
        (view.get()->*r.preview)(false);
        // The preview of a removal opens for a foreign file too; the refusal comes at the confirm,
        // which is the step that would destroy something.
        ASSERT_TRUE(view->property(r.show).toBool());
        (view.get()->*r.confirm)();
        EXPECT_EQ(view->statusMessage(), failure(r.label + " was not generated by Pebblo — not deleting it."));
        EXPECT_EQ(get(r.file), "// my own plugin\n");
        EXPECT_TRUE(view->property(r.show).toBool());

        (view.get()->*r.preview)(true);
        (view.get()->*r.confirm)();
        // Installing over the same foreign file is allowed, because a backup is made first and the
        // user's text can be recovered from it.
        EXPECT_TRUE(view->property(r.installed).toBool());
        ASSERT_EQ(backups(r.file).size(), 1);
        EXPECT_EQ(get(QFileInfo(r.file).path() + "/" + backups(r.file)[0]), "// my own plugin\n");
    }
}

TEST_F(AgentsPane, PluginRowFileEditedAfterAnInstallPreviewIsRefused)
{
    for (const PluginRow &r : kPluginRows) {
        SCOPED_TRACE(r.name);
        auto view = makeView();
        (view.get()->*r.preview)(true);
        // There was no file at the preview, so one that appears before the confirm counts as a
        // change as well and must not be overwritten.
        put(r.file, "edited meanwhile");
        (view.get()->*r.confirm)();
        EXPECT_EQ(view->statusMessage(), failure(r.label + " changed since preview. Refresh and try again."));
        EXPECT_EQ(get(r.file), "edited meanwhile");
        EXPECT_FALSE(view->property(r.installed).toBool());
        QFile::remove(path(r.file));
    }
}

TEST_F(AgentsPane, NothingToRemoveDuringAnInstallReviewStillConfirmsTheInstallShown)
{
    auto view = makeView();
    view->triggerOpenCodePreview(true);
    const QString shown = view->pendingOpenCodeContent();
    // The call has to return before it touches the open review. If it switched the direction to
    // removal, the next confirm would no longer write the content on screen.
    view->triggerOpenCodePreview(false); // no file: nothing to remove
    EXPECT_EQ(view->statusMessage(), "No OpenCode plugin to remove.");
    EXPECT_TRUE(view->openCodePendingInstall());
    EXPECT_EQ(view->pendingOpenCodeContent(), shown);
    view->confirmOpenCodeOp();
    EXPECT_EQ(QString::fromUtf8(get(".config/opencode/plugins/pebblo.js")), shown);
    EXPECT_EQ(view->statusMessage(), SettingsView::text("status.opencode-plugin-installed"));
}

// ---- Hermes approvals --------------------------------------------------------------------

class HermesApprovals : public AgentsPane
{
protected:
    // A fake Hermes whose interpreter answers the transport import with `status`.
    void fakeHermes(int status)
    {
        // The fake interpreter ignores its arguments and just exits with the given status: 0
        // stands for a Hermes that has the approval transport, 1 for one that lacks it.
        put("fakepython", QStringLiteral("#!/bin/sh\nexit %1\n").arg(status).toUtf8());
        QFile::setPermissions(path("fakepython"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // The first line of this script names the fake interpreter, which is how the check gets
        // from the hermes command to the Python that runs it.
        put(".local/bin/hermes", ("#!" + path("fakepython") + "\n").toUtf8());
        QFile::setPermissions(path(".local/bin/hermes"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    bool waitForCheck(SettingsView &view)
    {
        QSignalSpy spy(&view, &SettingsView::hermesSupportChecked);
        view.checkHermesSupport();
        // The signal can come during the call, when there is no process to run, or later through
        // the event loop. wait() alone would miss the first case, so the count is looked at before
        // it.
        return spy.count() > 0 || spy.wait(5000);
    }
};

TEST_F(HermesApprovals, SupportCheckRunsOnlyWithThePluginAndAnswersOnTheMainThread)
{
    fakeHermes(0);
    auto view = makeView();
    ASSERT_TRUE(waitForCheck(*view));
    EXPECT_FALSE(view->hermesSupportsApprovals()); // no plugin: no process at all

    view->triggerHermesPluginPreview(true);
    // Connected before the confirm, because the confirm itself starts the new check.
    QSignalSpy checked(view.get(), &SettingsView::hermesSupportChecked);
    view->confirmHermesPluginOp(); // the plugin flag changed: the check runs again
    ASSERT_TRUE(checked.wait(5000));
    EXPECT_TRUE(view->hermesSupportsApprovals());

    fakeHermes(1);
    ASSERT_TRUE(waitForCheck(*view));
    EXPECT_FALSE(view->hermesSupportsApprovals());
}

TEST_F(HermesApprovals, SwitchingOnProposesTheTransportAndConfirmWritesTheConfig)
{
    fakeHermes(0);
    auto view = makeView();
    view->triggerHermesPluginPreview(true);
    view->confirmHermesPluginOp();
    QSignalSpy checked(view.get(), &SettingsView::hermesSupportChecked);
    // The check started by the confirm answers through the event loop, which hasn't run since, so
    // a spy connected after the confirm still catches it.
    ASSERT_TRUE(checked.count() > 0 || checked.wait(5000));
    ASSERT_TRUE(view->hermesSupportsApprovals());
    // A marker text: it must still be there after the config is confirmed, which shows that this
    // confirm reports nothing on success.
    view->setStatusMessage("earlier");

    view->changeHermesApprovals(true);
    EXPECT_EQ(store.boolValue("hermesApprovalsEnabled"), true); // stored before any review
    ASSERT_TRUE(view->showHermesConfigDiff());
    const QString proposal = view->pendingHermesConfigContent();
    // Two changes belong together: the plugin is listed by name, and the approval transport points
    // to it with the built-in one as fallback.
    EXPECT_TRUE(proposal.contains("- pebblo"));
    EXPECT_TRUE(proposal.contains("transport: pebblo"));
    EXPECT_TRUE(proposal.contains("transport_fallback: builtin"));
    EXPECT_FALSE(exists(".hermes/config.yaml"));
    view->confirmHermesConfigOp();
    EXPECT_EQ(QString::fromUtf8(get(".hermes/config.yaml")), proposal);
    EXPECT_FALSE(view->showHermesConfigDiff());
    EXPECT_EQ(view->statusMessage(), "earlier");

    view->changeHermesApprovals(false);
    const QString off = view->pendingHermesConfigContent();
    // Switching off proposes to drop the transport but keeps the plugin in its list, since the
    // plugin itself stays installed.
    EXPECT_FALSE(off.contains("transport: pebblo"));
    EXPECT_TRUE(off.contains("- pebblo"));
    view->cancelHermesConfigReview();
    // The setting was stored when the switch moved and cancel doesn't roll it back, so the setting
    // and the config file may disagree until a review is confirmed.
    EXPECT_FALSE(view->hermesApprovalsEnabled()); // the switch keeps its value
    EXPECT_EQ(QString::fromUtf8(get(".hermes/config.yaml")), proposal);
}

TEST_F(HermesApprovals, UnsupportedConfigurationIsReportedWithTheLinesToAdd)
{
    // "{name: x}" is a flow map, which the editor refuses to rewrite. The message then gives the
    // lines to add by hand, and no review opens.
    put(".hermes/config.yaml", "model: {name: x}\n");
    auto view = makeView();
    view->changeHermesApprovals(true);
    EXPECT_EQ(view->statusMessage(),
              failure("~/.hermes/config.yaml uses an unsupported structure (flow maps, YAML anchors, or "
                      "multi-document). Edit it manually and add:\n  security:\n    approval:\n      transport: "
                      "pebblo\n      transport_fallback: builtin"));
    EXPECT_FALSE(view->showHermesConfigDiff());
    EXPECT_EQ(get(".hermes/config.yaml"), "model: {name: x}\n");
}

TEST_F(HermesApprovals, ConfigChangedAfterThePreviewIsRefused)
{
    auto view = makeView();
    view->triggerHermesConfigPreview();
    // Plain block style, so the structure is not the reason for the refusal. The file simply
    // didn't exist when the preview was made.
    put(".hermes/config.yaml", "model: x\n");
    view->confirmHermesConfigOp();
    EXPECT_EQ(view->statusMessage(), failure("~/.hermes/config.yaml changed since preview. Refresh and try again."));
    EXPECT_TRUE(view->showHermesConfigDiff());
    EXPECT_EQ(get(".hermes/config.yaml"), "model: x\n");
}

// ---- Status-line relay and plan options ----------------------------------------------------

TEST_F(AgentsPane, StatusLineInstallShowsBeforeAndAfterAndConfirmInstallsTheRelay)
{
    auto view = makeView();
    EXPECT_FALSE(view->planRelayInstalled());
    view->installStatusLine();
    ASSERT_TRUE(view->showStatusLineDiff());
    EXPECT_TRUE(view->statusLinePendingInstall());
    EXPECT_EQ(view->statusMessage(), review());
    const QString text = view->pendingStatusLineJSON();
    // Without an earlier entry the "before" part reads "(none)" instead of being left out.
    EXPECT_TRUE(text.startsWith("statusLine\nBefore:\n(none)\n\nAfter:\n")) << text.toStdString();
    // QJsonObject sorts its keys, so "command" comes before "type" in the text shown.
    EXPECT_LT(text.indexOf("\"command\""), text.indexOf("\"type\""));
    view->confirmStatusLine();
    EXPECT_TRUE(view->planRelayInstalled());
    EXPECT_FALSE(state->showPlanInNotch()); // the install button leaves the option alone
    EXPECT_EQ(view->statusMessage(), SettingsView::text("status.statusline-installed"));

    state->setShowPlanInNotch(true);
    // Opens a review for the removal, where uninstallHooks() writes at once; nothing changes until
    // confirmStatusLine().
    view->uninstallStatusLine();
    EXPECT_FALSE(view->statusLinePendingInstall());
    view->confirmStatusLine();
    EXPECT_FALSE(view->planRelayInstalled());
    EXPECT_FALSE(state->showPlanInNotch()); // a confirmed removal turns the option off
    EXPECT_EQ(view->statusMessage(), SettingsView::text("status.statusline-removed"));
    EXPECT_FALSE(get(".claude/settings.json").contains("statusLine"));
}

TEST_F(AgentsPane, PlanToggleInstallsTheRelayFirstWhereItIsMissing)
{
    auto view = makeView();
    view->setPlanToggle(true);
    EXPECT_TRUE(view->planTogglePending());
    // While the review is open the switch already shows on, although the stored option is still
    // off. The option follows with the confirm, and cancel makes the switch fall back.
    EXPECT_TRUE(view->planToggleOn());
    EXPECT_FALSE(state->showPlanInNotch());
    ASSERT_TRUE(view->showStatusLineDiff());
    view->cancelStatusLineReview();
    EXPECT_FALSE(view->planToggleOn());
    // Cancelling leaves no trace on disk, so the next attempt starts from the same point.
    EXPECT_FALSE(exists(".claude/settings.json"));

    view->setPlanToggle(true);
    view->confirmStatusLine();
    EXPECT_TRUE(state->showPlanInNotch());
    EXPECT_FALSE(view->planTogglePending());

    // With the relay there the option switches at once, without a review.
    view->setPlanToggle(false);
    EXPECT_TRUE(view->planRelayInstalled()); // switching off never removes it
    view->setPlanToggle(true);
    EXPECT_TRUE(state->showPlanInNotch());
    EXPECT_FALSE(view->showStatusLineDiff());
}

TEST_F(AgentsPane, StatusLineConfirmOnAChangedFileKeepsTheReviewAndClearsThePendingOption)
{
    put(".claude/settings.json", "{}");
    auto view = makeView();
    view->setPlanToggle(true);
    put(".claude/settings.json", R"({"theme":"dark"})");
    view->confirmStatusLine();
    EXPECT_EQ(view->statusMessage(),
              failure("settings.json changed since the preview. Nothing was written — review it again."));
    EXPECT_TRUE(view->showStatusLineDiff());
    // The review stays open after the refusal, but the plan option no longer waits for it.
    EXPECT_FALSE(view->planTogglePending());
    EXPECT_EQ(get(".claude/settings.json"), R"({"theme":"dark"})");
}

TEST_F(AgentsPane, UsersOwnStatusLineIsKeptAndRestored)
{
    put(".claude/settings.json", R"({"statusLine":{"type":"command","command":"my-line","padding":2}})");
    auto view = makeView();
    view->installStatusLine();
    view->confirmStatusLine();
    const QJsonObject entry = QJsonDocument::fromJson(get(".claude/settings.json")).object()["statusLine"].toObject();
    EXPECT_TRUE(entry["command"].toString().contains("bl-hook"));
    // An extra key of the user's entry is carried over while the command is replaced, so the
    // padding of 2 is still in force.
    EXPECT_EQ(entry["padding"].toInt(), 2);
    // The old entry is kept outside Claude's settings, in the support folder. Removal restores
    // "my-line" from it and then deletes it, so a stale copy can't be restored later.
    EXPECT_TRUE(QFileInfo::exists(paths.supportDir + "/statusline-previous.json"));
    view->uninstallStatusLine();
    view->confirmStatusLine();
    const QJsonObject back = QJsonDocument::fromJson(get(".claude/settings.json")).object()["statusLine"].toObject();
    EXPECT_EQ(back["command"].toString(), "my-line");
    EXPECT_FALSE(QFileInfo::exists(paths.supportDir + "/statusline-previous.json"));
}

TEST_F(AgentsPane, CodexPlanOptionTouchesNoAgentFile)
{
    auto view = makeView();
    view->setShowCodexPlanInNotch(true);
    EXPECT_TRUE(state->showCodexPlanInNotch());
    EXPECT_EQ(store.boolValue("showCodexPlanInNotch"), true);
    // Hidden entries must be asked for, or the dot folders would be missing from the list and the
    // check would pass for the wrong reason. The pattern matches exactly .claude or .codex;
    // anything else in the home folder is ignored.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                    .filter(QRegularExpression("^\\.(claude|codex)$")).isEmpty());
}

} // namespace
