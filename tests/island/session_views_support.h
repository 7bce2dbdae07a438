/*
 * A test sets the result fields of the recorder, drives the code under test and then compares
 * `calls` with the expected lines, in the order the calls were made. The bench builds an AppState
 * from settings, time and sound objects that it owns itself, and starts it with an empty task
 * list. One VirtualTime object is both clock and scheduler, so timestamps and timers move
 * together. The recorder is not handed to the state; whoever uses the bench passes it on to the
 * code it drives.
 */
#pragma once

// The session views' test bench: a state on virtual time and actions that
// record every call instead of reaching the hook server or the desktop.

#include "hooks/hook_server.h"
#include "island/session_actions.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QJsonDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// GoogleTest picks this overload up by argument type, so a failed comparison prints readable
// quoted text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class SilentSound : public SoundEngine
{
public:
    void play(const QString &) override {}
};

// Each call as one line: "name arg arg".
class RecordingActions : public SessionActions
{
public:
    QStringList calls;
    QList<QJsonObject> answers;
    // Canned results: set them before the call they should affect, since each is read when its
    // method runs.
    bool claudeHostResult = false;
    bool terminalResult = false;
    bool raisesResult = true;
    bool launchResult = true;
    bool runningResult = false;
    std::optional<QString> secretValue;
    QHash<QString, QString> secrets; // by name, before secretValue

    void sendApprovalDecision(const QString &decision) override { calls << "decision " + decision; }
    // Keeps the object for checks on single fields and also logs it as compact JSON, so its place
    // among the other calls can be checked.
    void sendQuestionAnswers(const QJsonObject &a) override
    {
        answers << a;
        calls << "answers " + QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
    }
    void sendQuestionAsk() override { calls << "ask"; }
    void releaseQuestionFD() override { calls << "release"; }
    // Without arguments no trailing space is added: "start foo", but "start foo -a b" for two
    // arguments. An argument that contains spaces looks like several in the log.
    bool startDetached(const QString &program, const QStringList &args) override
    {
        calls << "start " + program + (args.isEmpty() ? QString() : " " + args.join(' '));
        return true;
    }
    void openUrl(const QUrl &url) override { calls << "open " + url.toString(); }
    bool raisesOtherWindows() const override { return raisesResult; }
    // A missing host is logged as "-", giving "claudeHost -".
    bool activateClaudeHost(const std::optional<QString> &hostApp) override
    {
        calls << "claudeHost " + hostApp.value_or("-");
        return claudeHostResult;
    }
    bool activateTerminal(const std::optional<QString> &id) override
    {
        calls << "terminal " + id.value_or("-");
        return terminalResult;
    }
    bool launchApplication(const QString &bundleId) override
    {
        calls << "launch " + bundleId;
        return launchResult;
    }
    QStringList installedApps; // bundle identifiers
    QStringList refusedFolders; // not existing absolute folders
    bool isApplicationInstalled(const QString &bundleId) override { return installedApps.contains(bundleId); }
    // The call is logged even when it fails; it succeeds for an installed application and a folder
    // that is not in `refusedFolders`.
    bool openFolderInApplication(const QString &bundleId, const QString &folder) override
    {
        calls << "openFolder " + bundleId + " " + folder;
        return installedApps.contains(bundleId) && !refusedFolders.contains(folder);
    }
    bool activateRunning(const QString &bundleId) override
    {
        calls << "activate " + bundleId;
        return runningResult;
    }
    void openTerminalApplication() override { calls << "terminalApp"; }
    void toggleRecording() override { calls << "record"; }
    void openMusic() override { calls << "music"; }
    void openSpotify() override { calls << "spotify"; }
    // An entry in `secrets` wins, even an empty one; other names get `secretValue`, which is
    // nullopt until a test sets it.
    std::optional<QString> secret(const QString &name) override
    {
        calls << "secret " + name;
        if (secrets.contains(name))
            return secrets.value(name);
        return secretValue;
    }
    // An invalid variant adds nothing after the name.
    void post(const QString &name, const QVariant &object) override
    {
        calls << "post " + name + (object.isValid() ? " " + object.toString() : QString());
    }
    void playSound(const QString &name) override { calls << "sound " + name; }
    void refreshGithubIfStale(int maxAge) override { calls << QStringLiteral("github %1").arg(maxAge); }
    void refreshGithubActivityIfStale(int maxAge) override { calls << QStringLiteral("githubActivity %1").arg(maxAge); }
    void pollNow(const QString &pillId) override { calls << "poll " + pillId; }
};

struct SessionBench
{
    // Members are destroyed in reverse order, so `state` goes before the settings, time and sound
    // whose addresses it holds. Keep it declared after them.
    MemorySettingsStore settings;
    VirtualTime time;
    SilentSound sound;
    std::unique_ptr<AppState> state;
    RecordingActions actions;

    SessionBench()
    {
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.sound = &sound;
        deps.statusLineInstalled = [] { return false; };
        state = AppState::create(std::move(deps));
        state->setTasks({}); // no integration pills unless a test adds them
    }

    // A session task as the hook server makes it on that pill.
    static AgentTask task(const QString &id, const QStringList &steps = {}, qint64 stepIndex = 0,
                          BotState botState = BotState::working)
    {
        // The name is derived from the id, so "s1" becomes "s1 name" and a test can tell which of
        // the two a view shows.
        AgentTask t = HookServer::newSessionTask(id, id + " name");
        t.steps = steps;
        t.stepIndex = stepIndex;
        t.state = botState;
        return t;
    }
};
