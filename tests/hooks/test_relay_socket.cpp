// The installed relay under /usr/bin/python3 against a socket peer in a
// temporary support folder, fed the payloads the agents really send.
#include "relay_test_peer.h"

#include "hooks/relay_files.h"

#include "support/proc_state.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <csignal>

namespace {

// Installs the relay into a temporary folder and runs its wrapper as an agent would, with
// arguments, standard input and a chosen environment, while a RelayTestPeer takes the hook
// server's place on the socket. Tests compare what the peer received with what the relay printed.
// The install in SetUp() has to come before a test creates its peer, since the socket lies in the
// folder that install() makes. Where a test needs a decision, the peer's handler supplies the
// reply. Without a peer, the relay still has to exit 0 with the fallback that the agent
// understands.
class RelaySocket : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // One level below the temporary root, so install() has to create the folder itself and its
        // mode can be checked.
        support = m_root.path() + QStringLiteral("/Brimlet");
        RelayFiles::install(support);
        wrapper = support + QStringLiteral("/bl-hook");
        // Only a path so far; the socket appears when a test creates its peer here.
        socketPath = support + QStringLiteral("/bl.sock");
    }
    // Deletes the whole tree on destruction, so nothing a test leaves behind reaches the next one.
    QTemporaryDir m_root;
    QString support, wrapper, socketPath;
};

// Works on its own copy and drops the two fields that the relay adds about the terminal, so the
// rest can be compared with the payload as it was sent.
QJsonObject withoutHostFacts(QJsonObject o)
{
    o.remove(QStringLiteral("term_program"));
    o.remove(QStringLiteral("bundle_id"));
    return o;
}

} // namespace

// The mask 07777 covers the set-ID and sticky bits too, so one of those set by mistake would fail
// the comparison.
TEST_F(RelaySocket, InstallWritesBothFilesWithTheirModes)
{
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(support).constData(), &st), 0);
    // Mode 0700 keeps other users from reaching the socket in this folder.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    for (const char *name : {"bl-hook", "bl-hook.py"}) {
        ASSERT_EQ(::stat(QFile::encodeName(support + QLatin1Char('/') + QLatin1String(name)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0755u) << name;
    }
    EXPECT_TRUE(RelayFiles::blHookShellWrapper().startsWith("#!/bin/sh\n"));
    EXPECT_TRUE(RelayFiles::blHookPythonGitHub().startsWith("#!/usr/bin/env python3\n"));

    // A hand edit and a changed mode are put back at the next start; a
    // folder left 0755 goes back to 0700.
    QFile py(support + QStringLiteral("/bl-hook.py"));
    ASSERT_TRUE(py.open(QIODevice::WriteOnly | QIODevice::Truncate));
    py.write("edited");
    py.close();
    ::chmod(QFile::encodeName(py.fileName()).constData(), 0600);
    ::chmod(QFile::encodeName(support).constData(), 0755);
    // An install that only looked whether the files exist would skip all three repairs.
    RelayFiles::install(support);
    ASSERT_TRUE(py.open(QIODevice::ReadOnly));
    EXPECT_EQ(py.readAll(), RelayFiles::blHookPythonGitHub());
    ::stat(QFile::encodeName(py.fileName()).constData(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    ::stat(QFile::encodeName(support).constData(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

// Follows one event through the relay: silence on both outputs, and the payload unchanged at the
// peer apart from the added host fields.
TEST_F(RelaySocket, OrdinaryEventIsForwardedWithHostFactsAndPrintsNothing)
{
    RelayTestPeer peer(socketPath);
    ASSERT_TRUE(peer.ok());
    const QByteArray payload = readFixture(QStringLiteral("agents/claude.Stop.json"));
    // The terminal is given twice: the KITTY_PID variable leads to term_program, and the desktop
    // file's name, without folder and .desktop, becomes bundle_id.
    const RelayRun run = runRelay(wrapper, {}, payload,
                                  {{QStringLiteral("KITTY_PID"), QStringLiteral("4242")},
                                   {QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE"),
                                    QStringLiteral("/usr/share/applications/kitty.desktop")}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.constData();
    EXPECT_TRUE(run.err.isEmpty());
    const auto reqs = peer.requests(1);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(withoutHostFacts(reqs[0]), jsonOf(payload));
    EXPECT_EQ(reqs[0].value(QStringLiteral("term_program")).toString(), QStringLiteral("kitty"));
    EXPECT_EQ(reqs[0].value(QStringLiteral("bundle_id")).toString(), QStringLiteral("kitty"));
}

// Runs the relay once per environment and compares afterwards by index. That works because the
// runs follow one another, so request i belongs to case i.
TEST_F(RelaySocket, HostFactsFromLinuxTerminalsAndEditors)
{
    RelayTestPeer peer(socketPath);
    // term and bundle are the expected term_program and bundle_id. A default QString also matches
    // a field that was not sent, since toString() then gives an empty string.
    struct Case
    {
        QMap<QString, QString> env;
        QString term, bundle;
    } cases[] = {
        // tmux names itself, not the terminal; without a tmux to ask, the
        // terminal's own variables still name it.
        {{{QStringLiteral("TERM_PROGRAM"), QStringLiteral("tmux")}, {QStringLiteral("KITTY_PID"), QStringLiteral("1")}},
         QStringLiteral("kitty"), QString()},
        {{{QStringLiteral("TILIX_ID"), QStringLiteral("a1")}}, QStringLiteral("tilix"), QString()},
        {{{QStringLiteral("TERM"), QStringLiteral("xterm-kitty")}}, QStringLiteral("kitty"), QString()},
        {{{QStringLiteral("TERM"), QStringLiteral("foot")}}, QStringLiteral("foot"), QString()},
        {{{QStringLiteral("GNOME_TERMINAL_SCREEN"), QStringLiteral("/org/gnome/Terminal/screen/1")},
          {QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE"), QStringLiteral("/usr/share/applications/org.gnome.Terminal.desktop")}},
         QStringLiteral("gnome-terminal"), QStringLiteral("org.gnome.Terminal")},
        {{{QStringLiteral("KONSOLE_VERSION"), QStringLiteral("230804")}}, QStringLiteral("konsole"), QString()},
        {{{QStringLiteral("ALACRITTY_WINDOW_ID"), QStringLiteral("7")}}, QStringLiteral("alacritty"), QString()},
        {{{QStringLiteral("VSCODE_IPC_HOOK_CLI"), QStringLiteral("/run/user/1000/vscode.sock")},
          {QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE"), QStringLiteral("/usr/share/applications/code.desktop")}},
         QStringLiteral("vscode"), QStringLiteral("code")},
        {{}, QString(), QString()},
    };
    for (const Case &c : cases)
        runRelay(wrapper, {QStringLiteral("--agent"), QStringLiteral("codex")}, "{\"hook_event_name\":\"Stop\"}", c.env);
    const auto reqs = peer.requests(std::size(cases));
    // The ASSERT keeps cases[i] in range in the loop below.
    ASSERT_EQ(reqs.size(), std::size(cases));
    for (size_t i = 0; i < reqs.size(); ++i) {
        EXPECT_EQ(reqs[i].value(QStringLiteral("term_program")).toString(), cases[i].term) << i;
        EXPECT_EQ(reqs[i].value(QStringLiteral("bundle_id")).toString(), cases[i].bundle) << i;
        EXPECT_EQ(reqs[i].value(QStringLiteral("pebblo_agent")).toString(), QStringLiteral("codex"));
    }
}

// TERM is the only variable that can be set here, so the terminal has to be found among the
// processes above the relay.
TEST_F(RelaySocket, TheTerminalIsFoundFromTheSessionsProcessesWhenNoVariableNamesIt)
{
    RelayTestPeer peer(socketPath);
    TerminalFixture terminals(m_root.path() + QStringLiteral("/terminals"));
    const QString payload =
        terminals.file(QStringLiteral("payload.json"), readFixture(QStringLiteral("agents/claude.SessionStart.json")));
    ASSERT_FALSE(payload.isEmpty());
    const QString agent = TerminalFixture::agentRunningRelay(QString());
    const QMap<QString, QString> term{{QStringLiteral("TERM"), QStringLiteral("xterm-256color")}};
    // expected is the name the relay reports, which can differ from the process:
    // gnome-terminal-server becomes gnome-terminal, ptyxis-agent becomes ptyxis, and the unknown
    // oddterm becomes terminal.
    struct Case
    {
        QString terminal; // empty: no terminal at all
        QMap<QString, QString> env;
        QString expected;
    } cases[] = {
        {QStringLiteral("tilix"), term, QStringLiteral("tilix")},
        {QStringLiteral("xterm"), term, QStringLiteral("xterm")},
        {QStringLiteral("terminator"), term, QStringLiteral("terminator")},
        {QStringLiteral("gnome-terminal-server"), term, QStringLiteral("gnome-terminal")},
        // Wayland desktops' own terminals, which set no variable of their own.
        {QStringLiteral("weston-terminal"), term, QStringLiteral("weston-terminal")},
        {QStringLiteral("ptyxis-agent"), term, QStringLiteral("ptyxis")},
        {QStringLiteral("foot"), term, QStringLiteral("foot")},
        // A terminal that names itself nowhere: interactive, so a terminal.
        {QStringLiteral("oddterm"), term, QStringLiteral("terminal")},
        // No TERM: nothing tells that a person types there.
        {QStringLiteral("oddterm"), {}, QString()},
        // A run with no terminal anywhere (cron, a service), TERM or not.
        {QString(), term, QString()},
    };
    for (const Case &c : cases)
        ASSERT_TRUE(terminals.run(c.terminal, agent, {wrapper, payload}, c.env)) << c.terminal.toStdString();
    // One request per case, also for the run without a terminal: the relay forwards it with no
    // terminal named and leaves it to the server to ignore it.
    const auto reqs = peer.requests(std::size(cases));
    ASSERT_EQ(reqs.size(), std::size(cases));
    for (size_t i = 0; i < reqs.size(); ++i) {
        EXPECT_EQ(reqs[i].value(QStringLiteral("term_program")).toString(), cases[i].expected)
            << i << " " << cases[i].terminal.toStdString();
        // The processes give a terminal's name but no desktop id, so this field stays empty in
        // every case.
        EXPECT_EQ(reqs[i].value(QStringLiteral("bundle_id")).toString(), QString()) << i;
        EXPECT_EQ(withoutHostFacts(reqs[i]), jsonOf(readFixture(QStringLiteral("agents/claude.SessionStart.json"))));
    }
}

// Under tmux or screen the relay descends from the multiplexer's server and not from the terminal
// on screen. The answer has to follow the attached client, which is tilix in both halves.
TEST_F(RelaySocket, TmuxAndScreenSessionsAreTracedToTheTerminalTheyAreShownIn)
{
    RelayTestPeer peer(socketPath);
    TerminalFixture terminals(m_root.path() + QStringLiteral("/terminals"));
    const QString payload =
        terminals.file(QStringLiteral("payload.json"), readFixture(QStringLiteral("agents/claude.SessionStart.json")));
    ASSERT_FALSE(payload.isEmpty());
    // One shell string, as tmux and screen are each given a command to run. The output is thrown
    // away because only the request at the peer counts.
    const QString relay = QStringLiteral("/bin/sh '%1' < '%2' > /dev/null 2>&1").arg(wrapper, payload);
    const QMap<QString, QString> term{{QStringLiteral("TERM"), QStringLiteral("xterm-256color")}};

    // tmux: the session was started in Konsole (its panes inherit Konsole's
    // variables) and is now shown in Tilix. The pane waits for that client.
    const QString sock = m_root.path() + QStringLiteral("/tmux.sock");
    // KONSOLE_VERSION is a false trail: a relay that relied on the pane's environment would answer
    // konsole.
    QMap<QString, QString> konsole = term;
    konsole.insert(QStringLiteral("KONSOLE_VERSION"), QStringLiteral("230804"));
    // list-clients prints nothing while the session is detached, so the pane polls every 50 ms and
    // starts the relay only once there is a client to trace.
    const QString pane = QStringLiteral("until tmux list-clients | grep -q .; do sleep 0.05; done; ") + relay;
    // -d leaves the session detached so that this run can return, -S uses a private socket, and -f
    // /dev/null ignores the user's configuration. $0 and $1 are the socket path and the pane's
    // command from the list.
    ASSERT_TRUE(terminals.run(QStringLiteral("konsole"),
                              QStringLiteral("tmux -S \"$0\" -f /dev/null new-session -d -s work \"$1\""),
                              {sock, pane}, konsole));
    // Attaching supplies the client that the pane waits for. The session closes when the pane's
    // command ends, and that ends this attach as well.
    ASSERT_TRUE(terminals.run(QStringLiteral("tilix"), QStringLiteral("tmux -S \"$0\" attach -t work"), {sock}, term));

    // screen: the session's window runs the relay; its client is in Tilix.
    QMap<QString, QString> screenEnv = term;
    const QString screenDir = m_root.path() + QStringLiteral("/screens");
    QDir().mkpath(screenDir);
    // screen refuses a socket folder that other users can enter, so the folder gets mode 0700.
    QFile::setPermissions(screenDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    screenEnv.insert(QStringLiteral("SCREENDIR"), screenDir);
    ASSERT_TRUE(terminals.run(QStringLiteral("tilix"), QStringLiteral("screen -S pebblo-relay sh -c \"$0\""),
                              {relay}, screenEnv));

    const auto reqs = peer.requests(2);
    ASSERT_EQ(reqs.size(), 2u);
    for (const QJsonObject &req : reqs)
        EXPECT_EQ(req.value(QStringLiteral("term_program")).toString(), QStringLiteral("tilix"));
}

// One run has two jobs: send the limits to the socket, and run the stored former command with the
// same input, passing its output on.
TEST_F(RelaySocket, StatusLineSendsRateLimitsThenRunsTheFormerStatusLineInTheAgentsFolder)
{
    RelayTestPeer peer(socketPath);
    const QByteArray payload = readFixture(QStringLiteral("agents/claude.statusline.rate_limits.json"));
    QFile prev(support + QStringLiteral("/statusline-previous.json"));
    ASSERT_TRUE(prev.open(QIODevice::WriteOnly));
    // The command prints its working folder and a bar, then the first byte of its input. One line
    // of output thus shows that it ran in the agent's folder and was given the payload, which
    // begins with a brace.
    prev.write(R"({"type":"command","command":"printf '%s|' \"$(pwd)\"; head -c 1"})");
    prev.close();
    QTemporaryDir project;
    const RelayRun run = runRelay(wrapper, {QStringLiteral("--statusline")}, payload, {}, project.path());
    EXPECT_EQ(run.exitCode, 0);
    // The canonical path is compared because pwd may print the resolved folder when the temporary
    // folder lies behind a symbolic link.
    EXPECT_EQ(QString::fromUtf8(run.out).trimmed(), QFileInfo(project.path()).canonicalFilePath() + QStringLiteral("|{"));
    const auto reqs = peer.requests(1);
    ASSERT_EQ(reqs.size(), 1u);
    const QJsonObject sent = reqs[0];
    // An exact list, so nothing else from the payload may be sent. QJsonObject returns its keys
    // sorted, hence the alphabetical order.
    EXPECT_EQ(sent.keys(), (QStringList{QStringLiteral("pebblo_kind"), QStringLiteral("rate_limits"), QStringLiteral("session_id")}));
    EXPECT_EQ(sent.value(QStringLiteral("pebblo_kind")).toString(), QStringLiteral("statusline"));
    EXPECT_EQ(sent.value(QStringLiteral("rate_limits")), jsonOf(payload).value(QStringLiteral("rate_limits")));
    EXPECT_EQ(sent.value(QStringLiteral("session_id")), jsonOf(payload).value(QStringLiteral("session_id")));
}

namespace {

// Running (not gone, not a zombie waiting to be reaped).
bool processRunning(qint64 pid)
{
    const char state = procState(pid);
    // 0 is taken as no such process. A zombie, Z, or a dead task, X, has finished although it may
    // still be listed; counted as running, a killed process that nobody has reaped yet would fail
    // the test.
    return state != 0 && state != 'Z' && state != 'X';
}

} // namespace

// A former status line that hangs is stopped after 10 s with everything it
// started, and the relay returns instead of waiting for its children.
TEST_F(RelaySocket, AFormerStatusLineThatHangsIsKilledWithItsChildren)
{
    // The former command leaves its background child's process id here, so the test can look for a
    // process that it did not start itself.
    const QString pidFile = m_root.path() + QStringLiteral("/grandchild.pid");
    QFile prev(support + QStringLiteral("/statusline-previous.json"));
    ASSERT_TRUE(prev.open(QIODevice::WriteOnly));
    // The shell puts sleep in the background, saves its id from $! and waits. 45 s is beyond both
    // the relay's limit and the 20 s bound below, so a sleep that was missed by the kill would
    // still be there when the test looks.
    prev.write(QJsonDocument(QJsonObject{{QStringLiteral("command"),
                                          QStringLiteral("sleep 45 & echo $! > '") + pidFile + QStringLiteral("'; wait")}})
                   .toJson());
    prev.close();
    const RelayRun run = runRelay(wrapper, {QStringLiteral("--statusline")},
                                  readFixture(QStringLiteral("agents/claude.statusline.rate_limits.json")));
    EXPECT_EQ(run.exitCode, 0);
    // The bounds lie around the 10 s limit: at least 9500 ms shows that the command was given its
    // time, with some slack for timers, and less than 20000 that the relay did not sit out the
    // sleep.
    EXPECT_GE(run.ms, 9500);
    EXPECT_LT(run.ms, 20000);
    EXPECT_TRUE(run.out.isEmpty());
    QFile pf(pidFile);
    ASSERT_TRUE(pf.open(QIODevice::ReadOnly));
    const qint64 grandchild = pf.readAll().trimmed().toLongLong();
    // Text that is no number converts to 0, and kill() with 0 would signal the test's own process
    // group, so the test stops here.
    ASSERT_GT(grandchild, 0);
    QElapsedTimer t;
    t.start();
    // A killed process does not vanish at once, so it is polled every 20 ms for up to 3 s.
    while (processRunning(grandchild) && t.elapsed() < 3000)
        ::usleep(20000);
    EXPECT_FALSE(processRunning(grandchild)) << "the former command's child outlived the kill";
    // Tidies up after a failed check, so the sleep does not linger beyond the test.
    if (processRunning(grandchild))
        ::kill(pid_t(grandchild), SIGKILL);
}

// There is neither a peer nor a stored former command: the message that cannot be delivered must
// not show up as output or as an exit code.
TEST_F(RelaySocket, StatusLineWithoutFormerLineOrAppPrintsNothing)
{
    const RelayRun run = runRelay(wrapper, {QStringLiteral("--statusline")},
                                  readFixture(QStringLiteral("agents/claude.statusline.rate_limits.json")));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
}

// One peer serves all cases, and the table ties each reply to the exact text that the agent
// expects to read.
TEST_F(RelaySocket, PermissionRequestDecisionsInEachAgentsOwnShape)
{
    QByteArray decision;
    // The handler captures decision by reference and reads it when a request arrives, so the loop
    // only has to assign it before each run. It is declared before the peer and therefore outlives
    // it.
    RelayTestPeer peer(socketPath, [&](const QJsonObject &) { return decision; });
    const QByteArray claude = readFixture(QStringLiteral("agents/claude.PermissionRequest.Bash.json"));
    const QByteArray codex = readFixture(QStringLiteral("agents/codex.PermissionRequest.Bash.json"));
    QByteArray copilot;
    {
        QFile f(QStringLiteral(PEBBLO_FIXTURES "/agents/copilot.perm-allow.hooks.jsonl"));
        f.open(QIODevice::ReadOnly);
        // The log holds one object per line; the stdin of a permissionRequest line is encoded
        // again as input. The ASSERT below stops the test if there was no such line.
        for (const QByteArray &line : f.readAll().split('\n'))
            if (jsonOf(line).value(QStringLiteral("event")) == QJsonValue(QStringLiteral("permissionRequest")))
                copilot = QJsonDocument(jsonOf(line).value(QStringLiteral("stdin")).toObject()).toJson(QJsonDocument::Compact);
    }
    ASSERT_FALSE(copilot.isEmpty());
    const QByteArray claudeAllow = R"({"hookSpecificOutput":{"hookEventName":"PermissionRequest","decision":{"behavior":"allow"}}})";
    const QByteArray claudeDeny = R"({"hookSpecificOutput":{"hookEventName":"PermissionRequest","decision":{"behavior":"deny","message":"Denied in Pebblo."}}})";
    // reply is the peer's answer, args and input come from the agent, expected is the trimmed
    // output. Claude and Codex share one shape, and for Claude always ends as an allow too. For
    // ask, these two get no output, while Copilot gets an empty object.
    struct Case
    {
        QByteArray reply;
        QStringList args;
        QByteArray input;
        QByteArray expected;
    } cases[] = {
        {R"({"permissionDecision":"allow"})", {}, claude, claudeAllow},
        {R"({"permissionDecision":"always"})", {}, claude, claudeAllow},
        {R"({"permissionDecision":"deny"})", {}, claude, claudeDeny},
        {R"({"permissionDecision":"ask"})", {}, claude, ""},
        {"", {}, claude, ""},
        {R"({"permissionDecision":"allow"})", {"--agent", "codex"}, codex, claudeAllow},
        {R"({"permissionDecision":"deny"})", {"--agent", "codex"}, codex, claudeDeny},
        {R"({"permissionDecision":"ask"})", {"--agent", "codex"}, codex, ""},
        {R"({"permissionDecision":"allow"})", {"--agent", "copilot", "permissionRequest"}, copilot, R"({"behavior":"allow"})"},
        {R"({"permissionDecision":"deny"})", {"--agent", "copilot", "permissionRequest"}, copilot,
         R"({"behavior":"deny","message":"Denied in Pebblo."})"},
        {R"({"permissionDecision":"ask"})", {"--agent", "copilot", "permissionRequest"}, copilot, "{}"},
        {R"({"permissionDecision":"allow"})", {"--agent", "hermes"}, R"({"hook_event_name":"PermissionRequest"})",
         R"({"choice":"once"})"},
        {R"({"permissionDecision":"deny"})", {"--agent", "opencode"}, R"({"hook_event_name":"PermissionRequest"})",
         R"({"reply":"reject","message":"Denied in Pebblo."})"},
    };
    for (const Case &c : cases) {
        decision = c.reply;
        const RelayRun run = runRelay(wrapper, c.args, c.input);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.trimmed(), c.expected) << c.reply.constData() << " " << c.args.join(' ').toStdString();
    }
    // The Copilot request reaches the hook server under its field names.
    const auto reqs = peer.requests();
    // Index 8 is the first Copilot row: the five Claude rows take 0 to 4 and the three Codex rows
    // 5 to 7. A row added above it shifts this index.
    const QJsonObject copilotSent = reqs[8];
    EXPECT_EQ(copilotSent.value(QStringLiteral("hook_event_name")).toString(), QStringLiteral("PermissionRequest"));
    EXPECT_EQ(copilotSent.value(QStringLiteral("pebblo_agent")).toString(), QStringLiteral("copilot"));
    EXPECT_EQ(copilotSent.value(QStringLiteral("tool_name")).toString(), QStringLiteral("Bash"));
    EXPECT_EQ(copilotSent.value(QStringLiteral("tool_input")).toObject().value(QStringLiteral("command")).toString(),
              QStringLiteral("echo pebble-test > out.txt"));
    EXPECT_EQ(copilotSent.value(QStringLiteral("session_id")).toString(), QStringLiteral("7aaf1f3b-46ed-4e2d-a86b-1aa04bf6a68d"));
    EXPECT_EQ(copilotSent.value(QStringLiteral("cwd")).toString(), QStringLiteral("/home/user/project"));
    // Request 0 ran without --agent, and the relay then adds no agent name of its own.
    EXPECT_FALSE(reqs[0].contains(QStringLiteral("pebblo_agent")));
}

// The reply's answers have to come out as a changed tool input, joined with the questions from the
// agent's own payload.
TEST_F(RelaySocket, QuestionAnsweredBecomesUpdatedInputWithQuestionsAndAnswers)
{
    QByteArray reply;
    // Reads reply at the time of each request, so the assignments further down change what the
    // same peer answers.
    RelayTestPeer peer(socketPath, [&](const QJsonObject &) { return reply; });
    const QByteArray payload = readFixture(QStringLiteral("agents/claude.PreToolUse.AskUserQuestion.json"));
    // A single answer stays a string, while the list of S and L is joined to the text S, L. The
    // payload has no question Sizes?, so answers are carried over by key without being matched
    // against the payload.
    reply = R"({"permissionDecision":"answer","answers":{"Which color should the pebble be?":"Blue","Sizes?":["S","L"]}})";
    RelayRun run = runRelay(wrapper, {QStringLiteral("--ask")}, payload);
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject out = jsonOf(run.out).value(QStringLiteral("hookSpecificOutput")).toObject();
    EXPECT_EQ(out.value(QStringLiteral("hookEventName")).toString(), QStringLiteral("PreToolUse"));
    EXPECT_EQ(out.value(QStringLiteral("permissionDecision")).toString(), QStringLiteral("allow"));
    const QJsonObject updated = out.value(QStringLiteral("updatedInput")).toObject();
    // The reply holds no questions, so these can only come from the payload.
    EXPECT_EQ(updated.value(QStringLiteral("questions")),
              jsonOf(payload).value(QStringLiteral("tool_input")).toObject().value(QStringLiteral("questions")));
    EXPECT_EQ(updated.value(QStringLiteral("answers")).toObject(),
              (QJsonObject{{QStringLiteral("Which color should the pebble be?"), QStringLiteral("Blue")},
                           {QStringLiteral("Sizes?"), QStringLiteral("S, L")}}));
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].value(QStringLiteral("pebblo_kind")).toString(), QStringLiteral("ask_user_question"));

    // Left to the terminal, or no answers: nothing printed, Claude asks itself.
    for (const QByteArray r : {QByteArray(R"({"permissionDecision":"ask"})"), QByteArray(),
                               QByteArray(R"({"permissionDecision":"answer","answers":{}})")}) {
        reply = r;
        run = runRelay(wrapper, {QStringLiteral("--ask")}, payload);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.isEmpty()) << r.constData();
    }
    // The question mode ignores every other tool call.
    const size_t before = peer.requests().size();
    run = runRelay(wrapper, {QStringLiteral("--ask")}, readFixture(QStringLiteral("agents/claude.PreToolUse.Bash.json")));
    EXPECT_TRUE(run.out.isEmpty());
    // Asking for one request more than before gives a wrongly forwarded call the chance to arrive;
    // the count still has to stay the same.
    EXPECT_EQ(peer.requests(before + 1).size(), before);
}

// Nothing listens on the socket, so the relay has to decide alone. The agent waits for its hook,
// hence the limit of 3 s and the empty error output.
TEST_F(RelaySocket, PebbloNotRunningExitsZeroAtOnceWithTheAgentsFallback)
{
    // The fallback depends on the agent: Copilot gets an empty object for both events, Antigravity
    // an ask for its tool call, and the others nothing, even when the input is no JSON.
    struct Case
    {
        QStringList args;
        QByteArray input, expected;
    } cases[] = {
        {{}, readFixture(QStringLiteral("agents/claude.PermissionRequest.Bash.json")), ""},
        {{QStringLiteral("--ask")}, readFixture(QStringLiteral("agents/claude.PreToolUse.AskUserQuestion.json")), ""},
        {{QStringLiteral("--agent"), QStringLiteral("copilot"), QStringLiteral("permissionRequest")}, "{}", "{}"},
        {{QStringLiteral("--agent"), QStringLiteral("copilot"), QStringLiteral("agentStop")}, "{}", "{}"},
        {{QStringLiteral("--agent"), QStringLiteral("antigravity"), QStringLiteral("PreToolUse")}, "{}", R"({"decision":"ask"})"},
        {{QStringLiteral("--agent"), QStringLiteral("gemini"), QStringLiteral("PreToolUse")},
         readFixture(QStringLiteral("agents/gemini.BeforeTool.run_shell_command.json")), ""},
        {{}, "not json at all", ""},
    };
    for (const Case &c : cases) {
        const RelayRun run = runRelay(wrapper, c.args, c.input);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.trimmed(), c.expected) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.isEmpty());
        EXPECT_LT(run.ms, 3000);
    }
    // A stale socket file with nobody listening behaves the same.
    { RelayTestPeer gone(socketPath); }
    EXPECT_EQ(runRelay(wrapper, {}, readFixture(QStringLiteral("agents/claude.PermissionRequest.Bash.json"))).out, "");
}

// Without the interpreter the Python script cannot run, so the shell wrapper has to choose the
// answer from its arguments alone.
TEST_F(RelaySocket, WithoutPython3OnlyCopilotGetsItsEmptyAnswer)
{
    QFile w(wrapper);
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    QByteArray text = w.readAll();
    w.close();
    // Points the wrapper's interpreter at a path that does not exist. replace() changes nothing
    // when the text is not found, so this string has to follow the wrapper's wording.
    text.replace("py=/usr/bin/python3", "py=/nonexistent/python3");
    // A copy beside the original: the installed wrapper stays as it was.
    const QString broken = support + QStringLiteral("/bl-hook-nopy");
    QFile b(broken);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(text);
    b.close();
    RelayRun run = runRelay(broken, {QStringLiteral("--agent"), QStringLiteral("copilot"), QStringLiteral("permissionRequest")}, "{}");
    EXPECT_EQ(run.exitCode, 0);
    // Compared without trimming, so the final newline is part of the expected answer.
    EXPECT_EQ(run.out, "{}\n");
    run = runRelay(broken, {}, readFixture(QStringLiteral("agents/claude.PermissionRequest.Bash.json")));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
}

// Makes four runs first and checks their requests together afterwards, in the order of sending.
TEST_F(RelaySocket, AgentEventsAreRenamedForTheHookServer)
{
    RelayTestPeer peer(socketPath);
    RelayRun run = runRelay(wrapper, {QStringLiteral("--agent"), QStringLiteral("gemini"), QStringLiteral("PreToolUse")},
                            readFixture(QStringLiteral("agents/gemini.BeforeTool.run_shell_command.json")));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty());
    // This payload holds no event name, so the argument has to supply it: PreInvocation reaches
    // the peer as UserPromptSubmit.
    run = runRelay(wrapper, {QStringLiteral("--agent"), QStringLiteral("antigravity"), QStringLiteral("PreInvocation")},
                   R"({"toolCall":{"name":"run_command","args":{"CommandLine":"ls"}}})");
    EXPECT_EQ(run.out.trimmed(), "{}");
    run = runRelay(wrapper, {QStringLiteral("--agent"), QStringLiteral("antigravity"), QStringLiteral("PreToolUse")},
                   R"({"toolCall":{"name":"run_command","args":{"CommandLine":"ls"}}})");
    // The same payload as in the run before, so only the event argument makes the difference
    // between an empty object and an ask.
    EXPECT_EQ(run.out.trimmed(), R"({"decision":"ask"})");
    run = runRelay(wrapper, {QStringLiteral("--agent"), QStringLiteral("codex")}, readFixture(QStringLiteral("agents/codex.Stop.json")));
    EXPECT_EQ(run.out.trimmed(), "{}");
    const auto reqs = peer.requests(4);
    ASSERT_EQ(reqs.size(), 4u);
    // The recorded Gemini payload is a BeforeTool event; the peer sees the name given as the
    // relay's argument.
    EXPECT_EQ(reqs[0].value(QStringLiteral("hook_event_name")).toString(), QStringLiteral("PreToolUse"));
    EXPECT_EQ(reqs[0].value(QStringLiteral("pebblo_agent")).toString(), QStringLiteral("gemini"));
    EXPECT_EQ(reqs[0].value(QStringLiteral("tool_name")).toString(), QStringLiteral("run_shell_command"));
    EXPECT_EQ(reqs[1].value(QStringLiteral("hook_event_name")).toString(), QStringLiteral("UserPromptSubmit"));
    // name and args of toolCall become tool_name and tool_input, while the keys inside args, such
    // as CommandLine, are kept as they are.
    EXPECT_EQ(reqs[2].value(QStringLiteral("tool_name")).toString(), QStringLiteral("run_command"));
    EXPECT_EQ(reqs[2].value(QStringLiteral("tool_input")).toObject().value(QStringLiteral("CommandLine")).toString(),
              QStringLiteral("ls"));
    EXPECT_EQ(reqs[3].value(QStringLiteral("hook_event_name")).toString(), QStringLiteral("Stop"));
}

TEST_F(RelaySocket, GeminiNotificationReturnsAtOnce)
{
    // Gemini waits for this hook before showing its dialog: the relay must
    // forward and return without waiting on the reply.
    RelayTestPeer peer(socketPath, [](const QJsonObject &) {
        ::usleep(1500 * 1000);
        return QByteArray("{\"ok\":true}");
    });
    const RelayRun run = runRelay(wrapper, {QStringLiteral("--agent"), QStringLiteral("gemini"), QStringLiteral("Notification")},
                                  readFixture(QStringLiteral("agents/gemini.Notification.json")));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    // The peer sleeps for 1500 ms before it answers, so a relay that waited for the reply could
    // not be done within 1000.
    EXPECT_LT(run.ms, 1000);
}

// Builds a folder in which the socket's path is exactly as long as an address can hold, and checks
// that a request still gets through.
TEST(RelaySocketPath, SocketAtTheLengthLimitIsReached)
{
    QTemporaryDir root;
    // sun_path holds 108 bytes with its terminating zero: a 107-byte path.
    QString dir = root.path() + QStringLiteral("/");
    // Counted in encoded bytes, as the address holds bytes and not characters. If the root and its
    // slash take 31 bytes, /bl.sock takes 8 and fill is 107 - 31 - 8 = 68.
    const int fill = 107 - int(QFile::encodeName(dir).size()) - int(strlen("/bl.sock"));
    // A very long temporary root would leave no room for a folder name, and the test could not be
    // set up.
    ASSERT_GT(fill, 0);
    dir += QString(fill, QLatin1Char('d'));
    RelayFiles::install(dir);
    const QString sock = dir + QStringLiteral("/bl.sock");
    ASSERT_EQ(QFile::encodeName(sock).size(), 107);
    RelayTestPeer peer(sock);
    // Tells a peer that could not bind from a relay that could not connect.
    ASSERT_TRUE(peer.ok());
    runRelay(dir + QStringLiteral("/bl-hook"), {QStringLiteral("--agent"), QStringLiteral("codex")}, "{\"hook_event_name\":\"Stop\"}");
    EXPECT_EQ(peer.requests(1).size(), 1u);
}

// Here the full path does not fit into a socket address at all, so the relay has to reach the
// socket by some other way than its absolute path.
TEST(RelaySocketPath, FolderTooDeepForSunPathIsStillReached)
{
    QTemporaryDir root;
    // Two slashes, twice 60 letters and the 8 bytes of /bl.sock add 130 bytes to the root's
    // length, which is past the limit whatever the root is.
    const QString dir = root.path() + QLatin1Char('/') + QString(60, QLatin1Char('a')) + QLatin1Char('/')
                        + QString(60, QLatin1Char('b'));
    RelayFiles::install(dir);
    ASSERT_GT(QFile::encodeName(dir + QStringLiteral("/bl.sock")).size(), 108);
    // Bind by the relative name from inside the folder, as nothing else fits.
    const QString back = QDir::currentPath();
    // A relative name is resolved against the working folder, which belongs to the whole process.
    // It is therefore changed only while the peer is built and put back before the next check can
    // end the test.
    ASSERT_TRUE(QDir::setCurrent(dir));
    RelayTestPeer peer(QStringLiteral("bl.sock"));
    QDir::setCurrent(back);
    ASSERT_TRUE(peer.ok());
    // The relay starts in an unrelated folder, so it cannot find the socket just by a relative
    // name from where it stands.
    QTemporaryDir project;
    runRelay(dir + QStringLiteral("/bl-hook"), {QStringLiteral("--agent"), QStringLiteral("codex")},
             "{\"hook_event_name\":\"Stop\"}", {}, project.path());
    EXPECT_EQ(peer.requests(1).size(), 1u);
}

// Every payload the agents really sent, through the relay with the agent
// arguments its installer writes: each is forwarded as it came, and the
// relay prints only what that agent reads for an event without a decision.
TEST_F(RelaySocket, EveryRecordedPayloadIsForwardedAndAnsweredInTheAgentsShape)
{
    // Answering ask to everything means that permission payloads, too, end without a decision, and
    // the output is the one each agent reads in that case.
    RelayTestPeer peer(socketPath, [](const QJsonObject &) { return QByteArray(R"({"permissionDecision":"ask"})"); });
    // Recorded event names on the left; on the right the names passed as the relay's argument and
    // expected at the peer.
    const QMap<QString, QString> geminiEvents{{QStringLiteral("SessionStart"), QStringLiteral("SessionStart")},
                                              {QStringLiteral("SessionEnd"), QStringLiteral("SessionEnd")},
                                              {QStringLiteral("BeforeTool"), QStringLiteral("PreToolUse")},
                                              {QStringLiteral("AfterTool"), QStringLiteral("PostToolUse")},
                                              {QStringLiteral("BeforeAgent"), QStringLiteral("UserPromptSubmit")},
                                              {QStringLiteral("AfterAgent"), QStringLiteral("Stop")}};
    const QDir fixtures(QStringLiteral(PEBBLO_FIXTURES "/agents"));
    size_t sent = 0;
    // The folder decides what is run: a further .json fixture is picked up by itself, and the part
    // of its name before the first dot is taken as the agent.
    for (const QString &name : fixtures.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QByteArray payload = readFixture(QStringLiteral("agents/") + name);
        const QJsonObject original = jsonOf(payload);
        const QString agent = name.section(QLatin1Char('.'), 0, 0);
        // Starts as the recorded name and is changed for Gemini only. args and expected stay empty
        // for a file that matches no branch below, which is how the relay is called for Claude.
        QString event = original.value(QStringLiteral("hook_event_name")).toString();
        QStringList args;
        QByteArray expected;
        if (agent == QStringLiteral("codex")) {
            args = {QStringLiteral("--agent"), QStringLiteral("codex")};
            // Of the events run in this loop, only a Codex Stop expects any output.
            if (event == QStringLiteral("Stop"))
                expected = "{}";
        } else if (agent == QStringLiteral("gemini")) {
            if (!geminiEvents.contains(event))
                continue; // events the installer does not hook
            event = geminiEvents.value(event);
            args = {QStringLiteral("--agent"), QStringLiteral("gemini"), event};
        } else if (name.contains(QStringLiteral("statusline"))) {
            continue; // status lines have a test of their own
        }
        const RelayRun run = runRelay(wrapper, args, payload);
        EXPECT_EQ(run.exitCode, 0) << name.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << name.toStdString();
        EXPECT_EQ(run.out.trimmed(), expected) << name.toStdString();
        // sent is raised only for files that were really run, so it keeps equal to the number of
        // requests the peer should have had, and back() is the one from this file.
        const auto reqs = peer.requests(++sent);
        ASSERT_EQ(reqs.size(), sent) << name.toStdString();
        QJsonObject got = withoutHostFacts(reqs.back());
        EXPECT_EQ(got.value(QStringLiteral("hook_event_name")).toString(), event) << name.toStdString();
        got.remove(QStringLiteral("pebblo_agent"));
        QJsonObject want = original;
        // The event name is the one permitted change. With it set here and the added fields
        // removed above, both objects have to be equal, so a field lost or altered anywhere shows
        // up.
        want.insert(QStringLiteral("hook_event_name"), event);
        EXPECT_EQ(got, want) << name.toStdString();
    }
    // An empty or moved fixture folder would leave the loop with nothing to check, and the test
    // would pass without this count.
    EXPECT_GT(sent, 40u);

    // Copilot: every recorded call gets a JSON answer, {} without a decision.
    QFile f(QStringLiteral(PEBBLO_FIXTURES "/agents/copilot.observe.hooks.jsonl"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int calls = 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QJsonObject rec = jsonOf(line);
        // Passes over blank lines, such as the piece that split() yields after a final newline;
        // they are no calls.
        if (rec.isEmpty())
            continue;
        const QString event = rec.value(QStringLiteral("event")).toString();
        // The event goes in as an argument and the recorded stdin as input, the same two parts
        // that the hook was called with.
        const RelayRun run = runRelay(wrapper, {QStringLiteral("--agent"), QStringLiteral("copilot"), event},
                                      QJsonDocument(rec.value(QStringLiteral("stdin")).toObject()).toJson(QJsonDocument::Compact));
        EXPECT_EQ(run.exitCode, 0);
        // The peer still answers ask, and the whole output has to be an empty object and one
        // newline, whatever the event.
        EXPECT_EQ(run.out, "{}\n") << event.toStdString();
        ++calls;
    }
    // Keeps a log without usable lines from passing as a success.
    EXPECT_GT(calls, 4);
}
