// The installed relay against the real hook server: the relay files come
// from the server's start, and decisions made on the island's cards reach
// each agent in the shape that agent reads.
#include "hook_server_fixture.h"
#include "hook_test_support.h"
#include "relay_test_peer.h"

#include "hooks/claude_host.h"
#include "hooks/relay_files.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace {

// Runs the installed relay as a child process against a live hook server and checks both ends:
// what the relay prints for the agent and what the application state shows. SetUp() starts the
// server, which writes the relay files, and takes the wrapper's path from it. A test with a card
// calls start(), pumps until the server holds the request, sends the decision and calls finish();
// the terminal tests run the relay inside a TerminalFixture instead. The server works on the
// test's own event loop, so every wait for it has to pump that loop.
class RelayWithHookServer : public HookServerTest
{
protected:
    void SetUp() override
    {
        HookServerTest::SetUp();
        // Starting the server is what installs the relay, so the path is asked for afterwards.
        ASSERT_TRUE(startServerWithRelay().isListening());
        wrapper = server->hookScriptPath();
        ASSERT_TRUE(QFileInfo(wrapper).isExecutable());
    }

    // Starts the relay like an agent does, without waiting for it.
    std::unique_ptr<QProcess> start(const QStringList &args, const QByteArray &input, const QMap<QString, QString> &env)
    {
        auto p = std::make_unique<QProcess>();
        // Built from nothing and not inherited: the variables of the terminal that runs the tests
        // would otherwise reach the relay and change the host it reports.
        QProcessEnvironment e;
        e.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        for (auto it = env.begin(); it != env.end(); ++it)
            e.insert(it.key(), it.value());
        p->setProcessEnvironment(e);
        p->start(QStringLiteral("/bin/sh"), QStringList{wrapper} + args);
        p->waitForStarted();
        p->write(input);
        // Gives the relay its end of input; without it, a reader that waits for the end would
        // hang.
        p->closeWriteChannel();
        return p;
    }

    // Pumps the event loop while it waits, because the server that answers the relay runs on that
    // loop. The output is trimmed, so callers need not care about a final newline.
    QByteArray finish(QProcess &p)
    {
        // The event loop may see the end first; waitForFinished() is false then.
        EXPECT_TRUE(pumpUntil([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(1); }, 10000));
        EXPECT_EQ(p.exitCode(), 0);
        return p.readAllStandardOutput().trimmed();
    }

    QString wrapper;
};

// Given to Claude requests that should get a card. The same request with an empty map gets none,
// as the test of requests without a card shows.
const QMap<QString, QString> kVSCode{{QStringLiteral("TERM_PROGRAM"), QStringLiteral("vscode")}};

} // namespace

// Sends the same request once per decision to one server, so each approval has to be cleared
// before the next one can be seen as pending.
TEST_F(RelayWithHookServer, ClaudePermissionAllowAndDenyFromTheCard)
{
    const QByteArray request = readFixture(QStringLiteral("agents/claude.PermissionRequest.Bash.json"));
    const std::pair<const char *, QByteArray> cases[] = {
        {"allow", R"({"hookSpecificOutput":{"hookEventName":"PermissionRequest","decision":{"behavior":"allow"}}})"},
        {"deny", R"({"hookSpecificOutput":{"hookEventName":"PermissionRequest","decision":{"behavior":"deny","message":"Denied in Pebblo."}}})"},
        {"always", ""}, // left to Claude's own dialog
    };
    // The card's always prints nothing here, although the relay turns a reply of always into an
    // allow in the socket tests: the difference is made by the server's reply.
    for (const auto &[decision, expected] : cases) {
        auto relay = start({}, request, kVSCode);
        // A decision sent before the request is pending would have nothing to answer, so the loop
        // is pumped until the server has taken it in.
        ASSERT_TRUE(pumpUntil([&] { return server->hasRealPendingApproval(); }, 10000));
        EXPECT_EQ(state->pendingApproval()->command, QStringLiteral("echo pebble-test > out.txt"));
        server->sendApprovalDecision(QString::fromLatin1(decision));
        EXPECT_EQ(finish(*relay), expected) << decision;
    }
}

// Takes the request from a recorded log of hook calls and expects a flat behavior object, where
// Claude's answer is nested.
TEST_F(RelayWithHookServer, CopilotPermissionGetsACardAndTheBehaviorAnswer)
{
    QByteArray request;
    QFile f(QStringLiteral(PEBBLO_FIXTURES "/agents/copilot.perm-allow.hooks.jsonl"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The log holds one JSON object per line. The stdin object of a permissionRequest line is
    // encoded again as the relay's input; if there are several such lines, the last one wins.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (jsonOf(line).value(QStringLiteral("event")) == QJsonValue(QStringLiteral("permissionRequest")))
            request = QJsonDocument(jsonOf(line).value(QStringLiteral("stdin")).toObject()).toJson(QJsonDocument::Compact);
    // The environment names no terminal, and a card still appears: unlike Claude's, this one does
    // not depend on the host.
    auto relay = start({QStringLiteral("--agent"), QStringLiteral("copilot"), QStringLiteral("permissionRequest")}, request, {});
    ASSERT_TRUE(pumpUntil([&] { return server->hasRealPendingApproval(); }, 10000));
    EXPECT_EQ(state->pendingApproval()->pillId, QStringLiteral("agent_copilot"));
    server->sendApprovalDecision(QStringLiteral("allow"));
    EXPECT_EQ(finish(*relay), R"({"behavior":"allow"})");
}

// Nobody sends a decision in this test, so a relay that waited for a card would run into the limit
// in finish().
TEST_F(RelayWithHookServer, RequestsWithoutACardGoBackToTheAgentAtOnce)
{
    // A plain terminal without terminal cards, Gemini, OpenCode: the server
    // answers "ask" and the relay hands the decision to the agent's prompt.
    QElapsedTimer t;
    // One timer spans both runs: less than 5 s in total shows that neither waited, while finish()
    // alone would allow each of them 10 s.
    t.start();
    auto claude = start({}, readFixture(QStringLiteral("agents/claude.PermissionRequest.Bash.json")), {});
    EXPECT_EQ(finish(*claude), "");
    auto opencode = start({QStringLiteral("--agent"), QStringLiteral("opencode")},
                          R"({"hook_event_name":"PermissionRequest","tool_name":"bash","tool_input":{"command":"ls"}})", {});
    EXPECT_EQ(finish(*opencode), "");
    EXPECT_LT(t.elapsed(), 5000);
    // A request left pending could take a later decision although its relay has already gone.
    EXPECT_FALSE(server->hasRealPendingApproval());
}

// Sends an answer from the card and reads the tool input that the relay hands back to the agent.
TEST_F(RelayWithHookServer, QuestionAnsweredOnTheCard)
{
    const QByteArray request = readFixture(QStringLiteral("agents/claude.PreToolUse.AskUserQuestion.json"));
    auto relay = start({QStringLiteral("--ask")}, request, kVSCode);
    ASSERT_TRUE(pumpUntil([&] { return server->hasRealPendingQuestion(); }, 10000));
    // Answers are keyed by the full question text, so this string has to match the one in the
    // fixture.
    server->sendQuestionAnswers(QJsonObject{{QStringLiteral("Which color should the pebble be?"), QStringLiteral("Red")}});
    const QJsonObject out = jsonOf(finish(*relay)).value(QStringLiteral("hookSpecificOutput")).toObject();
    EXPECT_EQ(out.value(QStringLiteral("permissionDecision")).toString(), QStringLiteral("allow"));
    const QJsonObject updated = out.value(QStringLiteral("updatedInput")).toObject();
    EXPECT_EQ(updated.value(QStringLiteral("answers")).toObject(),
              (QJsonObject{{QStringLiteral("Which color should the pebble be?"), QStringLiteral("Red")}}));
    // The agent's own question has to come back beside the answers; an updated input with answers
    // alone would lose it.
    EXPECT_EQ(updated.value(QStringLiteral("questions")).toArray().size(), 1);
}

TEST_F(RelayWithHookServer, OrdinaryEventsReachTheState)
{
    auto relay = start({QStringLiteral("--agent"), QStringLiteral("codex")},
                       readFixture(QStringLiteral("agents/codex.PreToolUse.Bash.json")), {});
    EXPECT_EQ(finish(*relay), "");
    // The relay can be gone before the server has handled the event, so the state is polled and
    // not read once.
    EXPECT_TRUE(pumpUntil([&] { return task(QStringLiteral("agent_codex")) != nullptr; }, 5000));
}

// One payload is run from three surroundings in a fixed order. The second and third runs update
// the same task id, so its host has to move from the unnamed terminal to Tilix.
TEST_F(RelayWithHookServer, ClaudeSessionsFromEveryInteractiveTerminalAreShownAndRunsWithoutOneIgnored)
{
    QTemporaryDir folder;
    TerminalFixture terminals(folder.path() + QStringLiteral("/terminals"));
    // The payload travels as a file whose path is handed to the agent command, since the test
    // holds no pipe to a relay started inside a terminal.
    const QString payload =
        terminals.file(QStringLiteral("start.json"), readFixture(QStringLiteral("agents/claude.SessionStart.json")));
    ASSERT_FALSE(payload.isEmpty());
    const QString agent = TerminalFixture::agentRunningRelay(QString());
    const QMap<QString, QString> term{{QStringLiteral("TERM"), QStringLiteral("xterm-256color")}};
    const QString claude = QStringLiteral("integration_claude");

    // No terminal at all: ignored, as before.
    const TaskList before = state->tasks();
    ASSERT_TRUE(terminals.run(QString(), agent, {wrapper, payload}, term));
    // Absence cannot be waited for, so the loop runs for a fixed 500 ms in which a wrongly
    // accepted event would show up.
    pumpFor(500);
    EXPECT_EQ(state->tasks(), before);

    // A terminal nobody names: shown, under the unnamed terminal.
    ASSERT_TRUE(terminals.run(QStringLiteral("oddterm"), agent, {wrapper, payload}, term));
    // The wait ends only when the task exists and its host is set, which the dereferences below
    // need.
    ASSERT_TRUE(pumpUntil([&] { return task(claude) && task(claude)->hostApp; }, 5000));
    EXPECT_EQ(task(claude)->hostApp, QStringLiteral("terminal"));
    EXPECT_EQ(task(claude)->sessionCwd, QStringLiteral("/home/user/project"));
    EXPECT_EQ(ClaudeHost::name(task(claude)->hostApp), QStringLiteral("Terminal"));

    // Tilix, found from the processes: its own row.
    ASSERT_TRUE(terminals.run(QStringLiteral("tilix"), agent, {wrapper, payload}, term));
    // Waits for the value and not for the task, which is still there from the previous run.
    ASSERT_TRUE(pumpUntil([&] { return task(claude)->hostApp == QStringLiteral("com.gexperts.Tilix"); }, 5000));
    EXPECT_EQ(ClaudeHost::name(task(claude)->hostApp), QStringLiteral("Tilix"));
}

// Three terminals with Claude Code share the Claude pill: the pill shows one
// session at a time, named after it, with that session's steps only, and a
// failure is named after the session that failed.
TEST_F(RelayWithHookServer, ThreeTerminalSessionsShowTheirOwnStepsAndFailures)
{
    QTemporaryDir folder;
    TerminalFixture terminals(folder.path() + QStringLiteral("/terminals"));
    const QString agent = TerminalFixture::agentRunningRelay(QString());
    const QMap<QString, QString> term{{QStringLiteral("TERM"), QStringLiteral("xterm-256color")}};
    const QString claude = QStringLiteral("integration_claude");
    // Numbers the payload files p1.json, p2.json and so on, so no event overwrites the input of an
    // earlier one.
    int files = 0;
    // One event of a session: its terminal, folder and id over the fixture.
    const auto send = [&](const QString &terminal, const QString &fixture, const QJsonObject &extra = {},
                          bool waitForChange = true) {
        // The fixture gives the event its shape, while id and folder are replaced: kitty becomes
        // session s-kitty in /home/user/kittyproj. extra goes in last and can override both.
        QJsonObject o = QJsonDocument::fromJson(readFixture(QStringLiteral("agents/") + fixture)).object();
        o.insert(QStringLiteral("session_id"), QStringLiteral("s-") + terminal);
        o.insert(QStringLiteral("cwd"), QStringLiteral("/home/user/") + terminal + QStringLiteral("proj"));
        for (auto it = extra.begin(); it != extra.end(); ++it)
            o.insert(it.key(), it.value());
        const QString payload = terminals.file(QStringLiteral("p%1.json").arg(++files),
                                               QJsonDocument(o).toJson(QJsonDocument::Compact));
        // Remembers what the pill shows before the run. -1 stands for no task; no real step count
        // equals it, so a first task with 0 steps still counts as a change.
        const qsizetype before = state->tasks().isEmpty() ? -1 : (task(claude) ? task(claude)->steps.size() : -1);
        const std::optional<QString> key = task(claude) ? task(claude)->sessionKey : std::nullopt;
        ASSERT_TRUE(terminals.run(terminal, agent, {wrapper, payload}, term)) << fixture.toStdString();
        // An event of a session that is not on the pill may change nothing visible, so there would
        // be nothing to wait for.
        if (!waitForChange)
            return;
        // The relay has returned; the server takes the event on the main loop.
        ASSERT_TRUE(pumpUntil([&] {
            // A switch to another session or a changed step count shows that the event has
            // arrived. An event that does neither would run into the 5 s limit and has to be sent
            // with waitForChange false.
            return task(claude) && (task(claude)->sessionKey != key || task(claude)->steps.size() != before);
        }, 5000)) << fixture.toStdString() << " from " << terminal.toStdString();
    };
    // Replaces the fixture's whole tool input by a command that names its session, so a step under
    // the wrong session is recognised by its text.
    const auto bash = [](const QString &command) {
        return QJsonObject{{QStringLiteral("tool_input"), QJsonObject{{QStringLiteral("command"), command}}}};
    };
    // The pill is named after the last part of the session's folder: tilix shows as tilixproj.
    const auto shows = [&](const QString &terminal) { return task(claude)->name == terminal + QStringLiteral("proj"); };

    for (const QString &t : {QStringLiteral("kitty"), QStringLiteral("tilix"), QStringLiteral("terminator")})
        send(t, QStringLiteral("claude.UserPromptSubmit.json"));
    send(QStringLiteral("tilix"), QStringLiteral("claude.PreToolUse.Bash.json"), bash(QStringLiteral("echo step-of-s-tilix")));
    // An ASSERT inside send leaves only the lambda, so the shown session is checked here before
    // its steps are read.
    ASSERT_TRUE(shows(QStringLiteral("tilix")));
    EXPECT_EQ(task(claude)->steps.last(), QStringLiteral("Runs \u00B7 echo step-of-s-tilix"));

    send(QStringLiteral("terminator"), QStringLiteral("claude.PreToolUse.Bash.json"),
         bash(QStringLiteral("echo step-of-s-terminator")));
    ASSERT_TRUE(shows(QStringLiteral("terminator")));
    // Looks at every step, as a single foreign line anywhere would mean that the sessions' steps
    // had been mixed.
    for (const QString &step : task(claude)->steps)
        EXPECT_FALSE(step.contains(QLatin1String("tilix"))) << step.toStdString();
    EXPECT_EQ(task(claude)->steps.last(), QStringLiteral("Runs \u00B7 echo step-of-s-terminator"));

    // Tilix fails while terminator is on the pill: the failure is tilix's,
    // with tilix's own steps under it.
    send(QStringLiteral("tilix"), QStringLiteral("claude.StopFailure.json"),
         {{QStringLiteral("last_assistant_message"), QStringLiteral("API Error: 500 from tilix")}});
    ASSERT_TRUE(shows(QStringLiteral("tilix")));
    EXPECT_EQ(task(claude)->state, BotState::error);
    EXPECT_EQ(task(claude)->finalLine, QStringLiteral("API Error: 500 from tilix"));
    // Tilix's step has to return although terminator was shown in between: steps are kept per
    // session and not cleared by a switch.
    EXPECT_TRUE(task(claude)->steps.contains(QStringLiteral("Runs \u00B7 echo step-of-s-tilix")));
    EXPECT_FALSE(task(claude)->steps.contains(QStringLiteral("Runs \u00B7 echo step-of-s-terminator")));

    // Then the terminator session fails: named terminator, its own words.
    send(QStringLiteral("terminator"), QStringLiteral("claude.StopFailure.json"),
         {{QStringLiteral("last_assistant_message"), QStringLiteral("API Error: 529 from terminator")}});
    ASSERT_TRUE(shows(QStringLiteral("terminator")));
    EXPECT_EQ(task(claude)->finalLine, QStringLiteral("API Error: 529 from terminator"));
    for (const QString &step : task(claude)->steps)
        EXPECT_FALSE(step.contains(QLatin1String("tilix"))) << step.toStdString();

    // Tilix's session ends while terminator is shown: the pill stays on
    // terminator with its lines, and tilix's lines are gone for good.
    send(QStringLiteral("tilix"), QStringLiteral("claude.SessionEnd.json"), {}, false);
    // This event is waited for, which keeps the event loop running after the SessionEnd that was
    // sent without a wait.
    send(QStringLiteral("terminator"), QStringLiteral("claude.PreToolUse.Bash.json"), bash(QStringLiteral("echo after")));
    ASSERT_TRUE(shows(QStringLiteral("terminator")));
    EXPECT_TRUE(task(claude)->steps.contains(QStringLiteral("Runs \u00B7 echo step-of-s-terminator")));
    // The same session id starts again from nothing, so the steps of the ended session must not
    // come back with it.
    send(QStringLiteral("tilix"), QStringLiteral("claude.UserPromptSubmit.json"));
    ASSERT_TRUE(shows(QStringLiteral("tilix")));
    EXPECT_FALSE(task(claude)->steps.contains(QStringLiteral("Runs \u00B7 echo step-of-s-tilix")));
}
