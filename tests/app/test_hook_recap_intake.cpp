// An agent's turn from end to end: the installed relay sends Claude Code's
// real hook payloads to the hook server, whose reports reach the recap
// store the program gives it, and the recap file holds the finished turn.

#include "app/hook_recap_intake.h"
#include "hooks/hook_server_fixture.h"
#include "hooks/hook_test_support.h"
#include "hooks/relay_test_peer.h"
#include "hooks/relay_files.h"
#include "tasks/recap_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>

namespace {

// Puts a real recap store behind the server by way of the intake, on the base fixture's settings
// and hand-moved clock, so a test can play a whole turn and then read the file.
class RecapThroughTheRelay : public HookServerTest
{
protected:
    std::unique_ptr<RecapStore> store;
    // Built on a reference to the store, so it is declared after it and destroyed before it.
    std::unique_ptr<HookRecapIntake> intake;
    QString wrapper;

    void SetUp() override
    {
        HookServerTest::SetUp();
        RecapStore::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.path = dir.filePath("data/Brimlet/recap.json");
        store = std::make_unique<RecapStore>(deps);
        intake = std::make_unique<HookRecapIntake>(*store);
        HookServer::Config c = config();
        c.collaborators = intake.get();
        const QString support = c.supportDir;
        // Captures a copy of the directory, so the callback does not depend on the local config.
        c.installHookScript = [support] { RelayFiles::install(support); };
        server = std::make_unique<HookServer>(c);
        server->start();
        ASSERT_TRUE(server->waitUntilReady());
        wrapper = server->hookScriptPath();
    }

    // Runs the relay as Claude Code does with the payload on its input.
    void send(const QString &fixture, const std::function<void(QJsonObject &)> &edit = {})
    {
        QJsonObject payload = QJsonDocument::fromJson(readFixture("agents/" + fixture)).object();
        // One id for every payload, whatever the fixture holds, so separate relay runs belong to
        // one session; edit comes later and can still change it.
        payload.insert("session_id", "9bc89d5e-9dc3-4892-9f4d-6a937c73a6aa");
        if (edit)
            edit(payload);
        QProcess p;
        // Starts empty, so the relay is handed these two variables and not the test's own
        // environment.
        QProcessEnvironment e;
        e.insert("PATH", "/usr/bin:/bin");
        e.insert("TERM_PROGRAM", "vscode");
        p.setProcessEnvironment(e);
        p.start("/bin/sh", {wrapper});
        ASSERT_TRUE(p.waitForStarted());
        p.write(QJsonDocument(payload).toJson(QJsonDocument::Compact));
        // Ends the relay's input; a script reading to the end would otherwise keep waiting.
        p.closeWriteChannel();
        // The server runs in this process, so events are pumped while the relay works.
        ASSERT_TRUE(pumpUntil([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(1); }, 10000));
        // The server applies the line on the main thread.
        pumpUntil([] { return false; }, 50);
    }
};

} // namespace

TEST_F(RecapThroughTheRelay, APromptToStopTurnIsRecorded)
{
    send("claude.SessionStart.json");
    send("claude.UserPromptSubmit.json");
    // No real waiting: 90 s here and 30 s before Stop make the 120 s checked below.
    time.advance(90 * 1000);
    send("claude.PreToolUse.Bash.json");
    send("claude.PreToolUse.Read.json");
    send("claude.PostToolUse.Edit.json");
    time.advance(30 * 1000);
    send("claude.Stop.json");

    const auto onDisk = RecapStore::decode([&] {
        QFile f(store->storagePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    ASSERT_TRUE(onDisk);
    ASSERT_EQ(onDisk->turns.size(), 1);
    const RecapTurn &t = onDisk->turns[0];
    EXPECT_EQ(t.pillId, QStringLiteral("integration_claude"));
    EXPECT_EQ(t.project, QStringLiteral("project"));
    // Bash gives the one command and Edit the one file; Read adds to neither.
    EXPECT_EQ(t.commandsRun, 1);
    EXPECT_EQ(t.filesChanged, 1);
    EXPECT_GT(t.linesAdded + t.linesRemoved, 0);
    EXPECT_EQ(t.start.secsTo(t.end), 120);
    EXPECT_TRUE(store->drafts().empty());
}

TEST_F(RecapThroughTheRelay, SwitchedOffNothingIsKept)
{
    // Set after SetUp built the store, so the switch must work on a live one.
    settings.setBool("recapEnabled", false);
    send("claude.UserPromptSubmit.json");
    send("claude.PreToolUse.Bash.json");
    send("claude.Stop.json");
    EXPECT_FALSE(QFile::exists(store->storagePath()));
    EXPECT_TRUE(store->drafts().empty());
}
