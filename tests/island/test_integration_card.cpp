// The pill card of the home page: which layout a pill task takes, its title,
// status and action row, what the buttons do, and the card on screen for
// sessions that a real hook server made from the agents' own events.

#include "island/integration_card_model.h"
#include "island/overview_view_model.h"
#include "platform/app_registry.h"
#include "platform/virtual_time.h"
#include "recording/fake_recorder_platform.h"
#include "recording/screen_recorder.h"
#include "session_views_qml.h"

#include <QTemporaryDir>

namespace {

// Lets a test decide which hooks and applications exist and then read the resulting card. The hook
// lookup reads the installed set when it is asked, so an id added after the card was built still
// counts.
struct CardBench : SessionBench
{
    QSet<QString> installed; // pills whose hooks are installed
    IntegrationCardModel card{{&actions, [this](const QString &id) { return installed.contains(id); }, state.get()}};

    // Reduces the action row to its titles in order. A title's position here is the index that
    // trigger() takes.
    QStringList titles() const
    {
        QStringList out;
        for (const CardAction &a : card.actions())
            out << a.title;
        return out;
    }
};

TEST(IntegrationCard, LayoutTitleStatusAndActionsOfTheAgentPills)
{
    struct Case
    {
        // The first three fields are the situation and the rest is what the card must show for it.
        AgentTask task;
        bool hooks;
        QStringList apps; // installed applications
        QString content, title, subtitle, counter, dot, label;
        QStringList actions;
    };
    // Idle and without steps, so an agent pill shows its integration layout and not a session at
    // work.
    const auto idle = [](const char *id) { return SessionBench::task(id, {}, 0, BotState::idle); };
    AgentTask hosted = idle("integration_claude");
    // A known host changes both the title, from "VS Code" to "Claude Code", and the button, which
    // names that terminal.
    hosted.hostApp = QStringLiteral("com.mitchellh.ghostty");
    AgentTask unknownHost = idle("integration_claude");
    // A host that is not recognised keeps the "Claude Code" title, but its button falls back to
    // "Open VS Code".
    unknownHost.hostApp = QStringLiteral("org.example.unknown");
    const QString vscode = "com.microsoft.VSCode", codexApp = "com.openai.codex";
    // The strings are, in order, layout, title, subtitle, step counter, dot and status label. For
    // the agents that need hooks the dot is red until they are installed and green afterwards.
    // "Settings…" goes with missing hooks for Claude and Gemini, while the Codex and Cursor rows
    // expect no such button. VSCodium alone is enough for the button that names Visual Studio
    // Code. A pill at work shows the session's name and leaves the dot and the label empty.
    const QList<Case> cases = {
        {idle("integration_claude"), false, {vscode}, "generic", "VS Code", "Integration", "", "#F4505E",
         "Hooks not installed", {"Open Visual Studio Code", "Settings…"}},
        // No editor to open: no button that would do nothing.
        {idle("integration_claude"), false, {}, "generic", "VS Code", "Integration", "", "#F4505E",
         "Hooks not installed", {"Settings…"}},
        {idle("integration_claude"), true, {"com.vscodium.codium"}, "generic", "VS Code", "Integration", "",
         "#22C55E", "Hooks installed", {"Open Visual Studio Code"}},
        {hosted, true, {}, "generic", "Claude Code", "Integration", "", "#22C55E", "Hooks installed",
         {"Open Ghostty"}},
        {unknownHost, true, {}, "generic", "Claude Code", "Integration", "", "#22C55E", "Hooks installed",
         {"Open VS Code"}},
        {idle("agent_codex"), false, {}, "generic", "Codex", "Integration", "", "#F4505E", "Hooks not installed", {}},
        {idle("agent_codex"), true, {codexApp}, "generic", "Codex", "Integration", "", "#22C55E", "Hooks installed",
         {"Open Codex"}},
        {idle("agent_cursor"), false, {vscode}, "generic", "Cursor", "Integration", "", "#F4505E",
         "Hooks not installed", {}},
        {idle("agent_gemini"), false, {}, "generic", "Gemini CLI", "Agent", "", "#F4505E", "Hooks not installed",
         {"Settings…"}},
        {idle("agent_gemini"), true, {}, "generic", "Gemini CLI", "Agent", "", "#22C55E", "Hooks installed", {}},
        {idle("agent_claude-desktop"), false, {}, "generic", "Claude Desktop", "Agent", "", "#22C55E",
         "Ready · no setup needed", {}},
        // At work: the session's own name, its kind and the counter.
        {SessionBench::task("integration_claude", {"a", "b", "c"}, 5), true, {}, "agent", "integration_claude name",
         "Claude Code", "3/3", "", "", {}},
        {SessionBench::task("agent_codex", {"Runs · ls"}, 0, BotState::idle), true, {}, "agent",
         "agent_codex name", "Codex", "", "", "", {}},
        {SessionBench::task("agent_codex", {}, 0, BotState::thinking), true, {}, "agent", "agent_codex name",
         "Codex", "", "", "", {}},
        // The Google pill opens its web page; it has no key to set.
        {idle("integration_google"), false, {}, "generic", "Google", "Google", "", "#8E939C", "Acceso web",
         {"Open integration_google name"}},
        // The music pill with no title known: the layout says whether it plays.
        {idle("integration_music"), false, {}, "generic", "Music", "Integration", "", "#22C55E", "Not playing", {}},
        // A service without its key: the page and the way to the key.
        {idle("integration_vercel"), false, {}, "generic", "Vercel", "Integration", "", "#F4505E",
         "Key not configured", {"Open integration_vercel name", "Settings…"}},
        // The mailboxes' ticker stands in for the layout.
        {idle("integration_gmail"), false, {}, "mail", "Gmail", "Correo", "", "", "", {}},
        // Cards this version does not draw yet: a sentence says so.
        {AgentTask("integration_nowhere", "Elsewhere", "#FFFFFF", BotState::working, 0, {"x"}, AgentSource::agent,
                   true),
         false, {}, "unavailable", "Elsewhere", "Integration", "", "", "This card is not available in this version yet.",
         {}},
    };
    for (const Case &c : cases) {
        CardBench b;
        // Hooks and applications are arranged before the task is set, so the card meets the
        // complete situation from the start.
        if (c.hooks)
            b.installed.insert(c.task.id);
        b.actions.installedApps = c.apps;
        b.card.setTask(c.task);
        // Several cases share an id, so the layout is added to the name shown on failure.
        const std::string what = (c.task.id + " " + c.content).toStdString();
        EXPECT_EQ(b.card.contentName(), c.content) << what;
        EXPECT_EQ(b.card.title(), c.title) << what;
        EXPECT_EQ(b.card.subtitle(), c.subtitle) << what;
        EXPECT_EQ(b.card.stepCounter(), c.counter) << what;
        EXPECT_EQ(b.card.statusDot(), c.dot) << what;
        EXPECT_EQ(b.card.statusLabel(), c.label) << what;
        EXPECT_EQ(b.titles(), c.actions) << what;
    }
}

TEST(IntegrationCard, AFolderNameShowsItsHiddenCharacters)
{
    CardBench b;
    AgentTask claude = SessionBench::task("integration_claude", {"Reads · a"});
    // One character reverses the text direction and the other begins a terminal control sequence.
    // Just these two are replaced by their code in angle brackets; the harmless "[2J" that follows
    // stays as ordinary text.
    claude.name = QStringLiteral("\u202Eproj\x1B[2J");
    b.card.setTask(claude);
    EXPECT_EQ(b.card.title(), QStringLiteral("\u27E8U+202E\u27E9proj\u27E8U+001B\u27E9[2J"));
}

TEST(IntegrationCard, ButtonsReachTheirTargets)
{
    CardBench b;
    AgentTask claude = SessionBench::task("integration_claude", {}, 0, BotState::idle);
    // The last of the three known editors is the one installed, so the button has to go through
    // the whole list before it finds something to launch.
    b.actions.installedApps = {"com.vscodium.codium"};
    b.card.setTask(claude);
    b.card.trigger(0); // Open Visual Studio Code: none runs, VSCodium is installed
    EXPECT_EQ(b.actions.calls, (QStringList{"activate com.microsoft.VSCode", "activate com.microsoft.VSCodeInsiders",
                                            "activate com.vscodium.codium", "launch com.vscodium.codium"}));
    b.actions.calls.clear();
    b.card.trigger(1); // Settings…
    EXPECT_EQ(b.actions.calls, QStringList{"post " + IslandNotification::openFullSettings + " agents"});
    b.actions.calls.clear();
    // The row has two buttons, so 2 is just past the end and -1 just before the start. Both are
    // ignored.
    b.card.trigger(2);
    b.card.trigger(-1);
    EXPECT_TRUE(b.actions.calls.isEmpty());

    // With the session's folder: the folder in the first installed editor.
    b.actions.calls.clear();
    b.actions.installedApps = {"com.microsoft.VSCodeInsiders", "com.vscodium.codium"};
    claude.sessionCwd = QStringLiteral("/home/u/proj");
    b.card.setTask(claude);
    b.card.trigger(0);
    // The list has a single entry: when the folder opens, the editor is not activated or launched
    // separately.
    EXPECT_EQ(b.actions.calls, QStringList{"openFolder com.microsoft.VSCodeInsiders /home/u/proj"});
    // A folder the desktop refuses: the editor still comes forward.
    b.actions.calls.clear();
    b.actions.refusedFolders = {"--disable-extensions"};
    claude.sessionCwd = QStringLiteral("--disable-extensions");
    b.card.setTask(claude);
    b.card.trigger(0);
    // Only the last call is compared, because the refused attempt to open the folder may be
    // recorded before it.
    EXPECT_EQ(b.actions.calls.last(), "launch com.microsoft.VSCodeInsiders");
    claude.sessionCwd = QStringLiteral("/home/u/proj");
    b.actions.calls.clear();
    b.actions.installedApps.clear();
    b.card.setTask(claude);
    EXPECT_EQ(b.titles(), QStringList{"Settings…"}) << "no editor installed: nothing to open";
    // Indexes are positions in the current row, not fixed meanings. With no editor button,
    // "Settings…" has moved from 1 to 0.
    b.card.trigger(0);
    EXPECT_EQ(b.actions.calls, QStringList{"post " + IslandNotification::openFullSettings + " agents"});

    b.actions.calls.clear();
    b.card.setTask(SessionBench::task("integration_google", {}, 0, BotState::idle));
    b.card.trigger(0); // Open Google: the browser, through the desktop
    EXPECT_EQ(b.actions.calls, QStringList{"open https://drive.google.com/"});

    b.actions.calls.clear();
    // With a known host and installed hooks the button goes to the terminal that runs the session.
    // The folder set earlier is still on the task, yet no editor is asked to open it.
    claude.hostApp = QStringLiteral("net.kovidgoyal.kitty");
    b.installed.insert(claude.id);
    b.card.setTask(claude);
    b.card.trigger(0);
    EXPECT_EQ(b.actions.calls, QStringList{"claudeHost net.kovidgoyal.kitty"});

    b.actions.calls.clear();
    // Codex has one application and no list of alternatives to try, so the button launches it
    // directly.
    b.actions.installedApps = {"com.openai.codex"};
    b.card.setTask(SessionBench::task("agent_codex", {}, 0, BotState::idle));
    b.card.trigger(0);
    EXPECT_EQ(b.actions.calls, QStringList{"launch com.openai.codex"});
}

// The recorder pill's row follows the recorder: the record button, its
// options and the last video, each enabled while it can act.
TEST(IntegrationCard, TheRecorderRowFollowsTheRecorder)
{
    QTemporaryDir home;
    VirtualTime time;
    FakeRecorderPlatform fakes;
    // Built before the card, which keeps a pointer to it, so that it is destroyed after the card.
    // The virtual time and the fake platform stand behind it, and videos would go into the
    // temporary folder.
    ScreenRecorder recorder(fakes.dependencies(&time, &time, &time, home.filePath("Videos")));
    SessionBench bench;
    IntegrationCardModel card{{&bench.actions, {}, bench.state.get(), &recorder}};
    // Marks a disabled button with " (off)", so one comparison covers the titles, their order and
    // whether they can act.
    const auto row = [&] {
        QStringList out;
        for (const CardAction &a : card.actions())
            out << a.title + (a.enabled ? "" : " (off)");
        return out;
    };
    const AgentTask task = SessionBench::task("integration_record", {}, 0, BotState::idle);
    card.setTask(task);
    EXPECT_EQ(card.contentName(), QStringLiteral("generic"));
    EXPECT_EQ(card.title(), QStringLiteral("Grabar"));
    // An idle recorder shows the pill's own colour and not the red or green used for hooks.
    EXPECT_EQ(card.statusDot(), task.color);
    EXPECT_EQ(card.statusLabel(), recorder.status());
    EXPECT_FALSE(card.statusLabel().isEmpty());
    EXPECT_EQ(row(), (QStringList{"Grabar pantalla", "Opciones…"}));
    card.trigger(0);
    EXPECT_EQ(bench.actions.calls, QStringList{"record"});
    bench.actions.calls.clear();
    card.trigger(1); // the view opens the options itself
    EXPECT_TRUE(bench.actions.calls.isEmpty());

    // Choosing the screen: busy, so both wait.
    recorder.start();
    ASSERT_TRUE(recorder.isBusy());
    // The task is not set again after start(): the card reads the recorder each time its actions
    // are asked for.
    EXPECT_EQ(row(), (QStringList{"Grabar pantalla (off)", "Opciones… (off)"}));
    // A disabled button does nothing even when triggered by index, so the check does not rest on
    // the view alone.
    card.trigger(0);
    EXPECT_TRUE(bench.actions.calls.isEmpty());
    // A failure is what the status line says.
    fakes.picker.failToStart(QStringLiteral("El selector no se ha podido abrir."));
    // The recorder's own message reaches the status line unchanged, and the buttons come back so
    // that the user can try again.
    EXPECT_EQ(card.statusLabel(), QStringLiteral("El selector no se ha podido abrir."));
    EXPECT_EQ(row(), (QStringList{"Grabar pantalla", "Opciones…"}));
}

// Uses the real desktop actions over a fake registry, where the other tests here use recorded
// ones. The agent supplies the folder as plain text, so it has to be an absolute, existing
// directory before it becomes an argument of a launched program.
TEST(IntegrationCard, AFolderOpensOnlyAsARealFolder)
{
    FakeAppRegistry apps;
    // The registry knows programs by their own names: com.microsoft.VSCode is found as "code", and
    // the folder follows it as the argument.
    apps.installed = {"code"};
    DesktopSessionActions::Services services;
    services.registry = &apps;
    SessionBench bench;
    services.state = bench.state.get();
    DesktopSessionActions desktop(services);
    QTemporaryDir dir;
    EXPECT_TRUE(desktop.openFolderInApplication("com.microsoft.VSCode", dir.path()));
    EXPECT_EQ(apps.launched, QStringList{"code " + dir.path()});
    // An agent's folder that is relative, an option or missing opens nothing.
    for (const QString &bad : {QStringLiteral("proj"), QStringLiteral("--disable-extensions"),
                               dir.path() + QStringLiteral("/missing"), QString()})
        EXPECT_FALSE(desktop.openFolderInApplication("com.microsoft.VSCode", bad)) << bad.toStdString();
    EXPECT_FALSE(desktop.openFolderInApplication("com.vscodium.codium", dir.path())); // not installed
    // Five refusals came after the one success, four bad folders and one editor that is not
    // installed. The unchanged size shows that none of them launched anything.
    EXPECT_EQ(apps.launched.size(), 1);
}

TEST(IntegrationCard, SettingsSectionsAndActiveSessions)
{
    // The section follows from the id. An integration that is not known still lands on the
    // integrations page, so the button has somewhere to go.
    EXPECT_EQ(IntegrationCardModel::settingsSection("agent_codex"), "agents");
    EXPECT_EQ(IntegrationCardModel::settingsSection("agent_gemini"), "agents");
    EXPECT_EQ(IntegrationCardModel::settingsSection("ai_google"), "chat");
    EXPECT_EQ(IntegrationCardModel::settingsSection("integration_vercel"), "integrations");
    EXPECT_EQ(IntegrationCardModel::settingsSection("integration_nowhere"), "integrations");
    // For an agent pill a step is enough to count as active even when the state is idle. A pill
    // that is not an agent's does not count, although it too has a step.
    EXPECT_FALSE(IntegrationCardModel::agentSessionActive(SessionBench::task("agent_codex", {}, 0, BotState::idle)));
    EXPECT_TRUE(IntegrationCardModel::agentSessionActive(SessionBench::task("agent_codex", {"x"}, 0, BotState::idle)));
    EXPECT_FALSE(IntegrationCardModel::agentSessionActive(SessionBench::task("integration_tasks", {"x"})));
}

// The overview on screen, fed by a hook server from the agents' recorded
// events, as the program runs it.
struct LiveOverview : SessionViewHost
{
    // Declared before the server so that the folder is removed after the server is gone, as
    // members are destroyed in reverse order.
    QTemporaryDir dir;
    std::unique_ptr<HookServer> server;

    LiveOverview()
    {
        // The server receives pointers to the host's state, sound, notifications and virtual time.
        // Those belong to the base class, so they exist before this constructor runs and outlast
        // the server.
        HookServer::Config config;
        config.supportDir = dir.path() + QStringLiteral("/Brimlet");
        config.state = state.get();
        config.sound = &sound;
        config.notifications = &center;
        config.scheduler = &time;
        server = std::make_unique<HookServer>(config);
    }

    // Plays one recorded event through the server and lets the view settle. Entries of extra
    // replace recorded ones with the same key, which is how a test puts events into a session of
    // its choice. The ASSERT leaves this function alone: the calling test goes on after a missing
    // fixture.
    void send(const QString &fixture, const QJsonObject &extra = {})
    {
        QFile file(QStringLiteral(PEBBLO_FIXTURES "/agents/") + fixture);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fixture.toStdString();
        QJsonObject payload = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = extra.begin(); it != extra.end(); ++it)
            payload.insert(it.key(), it.value());
        server->processEvent(payload.value("hook_event_name").toString(), payload);
        settle();
    }

    // Expects exactly one item with that name. Otherwise it returns a sentence with the number
    // found, so a comparison fails with a useful message and no null item is read.
    QString text(const QString &name) const
    {
        const auto items = findAll(name);
        return items.size() == 1 ? items.first()->property("text").toString()
                                 : QStringLiteral("<%1 shown %2 times>").arg(name).arg(items.size());
    }
};

TEST(IntegrationCard, ClaudeCodeAndCodexSessionsShowTheirSteps)
{
    LiveOverview live;
    // With an editor installed the row has two buttons, which places "Settings…" at cardAction1
    // for the click below.
    live.actions.installedApps = {"com.microsoft.VSCode"};
    // The recorded events come from several sessions: here they are one.
    const QJsonObject claude{{"term_program", "vscode"}, {"session_id", "one-session"}};
    live.send("claude.SessionStart.json", claude);
    ASSERT_NE(live.load("OverviewView"), nullptr);
    // A copy, not a reference, so it keeps the pill as it was even when later events change the
    // state.
    const AgentTask made = *live.state->focusTask();
    ASSERT_TRUE(made.isIntegration) << "the program makes the Claude pill an integration";

    // Idle: the card's title, status and actions.
    EXPECT_EQ(live.text("cardTitle"), QStringLiteral("VS Code"));
    EXPECT_EQ(live.text("statusLabel"), QStringLiteral("Hooks not installed"));
    EXPECT_EQ(live.text("cardAction0"), QStringLiteral("Open Visual Studio Code"));
    live.shot("card_claude_idle");
    live.click("cardAction1");
    EXPECT_TRUE(live.actions.calls.contains("post " + IslandNotification::openFullSettings + " agents"));

    live.send("claude.UserPromptSubmit.json", claude);
    live.send("claude.PreToolUse.Write.json", claude);
    live.send("claude.PostToolUse.Write.json", claude);
    // Steps roll onto the card over time. The clock is moved by hand in two separate advances so
    // that the rows have caught up with the last step before they are read.
    live.time.advance(600);
    live.time.advance(600);
    live.settle();
    // The expected texts come from the task itself, so the test does not depend on how many steps
    // the recorded events produce beyond the three it requires.
    const AgentTask busy = *live.state->focusTask();
    ASSERT_GE(busy.steps.size(), 3);
    EXPECT_EQ(live.text("agentName"), busy.name);
    EXPECT_EQ(live.text("sourceLabel"), QStringLiteral("Claude Code"));
    // Both places use the same marker, so one arg() fills them: three steps give "3/3".
    EXPECT_EQ(live.text("stepCounter"), QStringLiteral("%1/%1").arg(busy.steps.size()));
    EXPECT_EQ(live.text("rowB"), busy.steps.last());
    EXPECT_TRUE(live.findAll("genericLayout").isEmpty());
    live.shot("card_claude_working");
    // The diff step opens the diff card.
    live.click(live.findAll("rowB").value(0));
    EXPECT_EQ(live.findAll("diffCard").size(), 1);

    // Codex takes the focus: its own steps, none of Claude's.
    live.send("codex.SessionStart.json", {{"pebblo_agent", "codex"}});
    live.state->setFocusId(QStringLiteral("agent_codex"));
    live.send("codex.PreToolUse.Bash.json", {{"pebblo_agent", "codex"}});
    live.time.advance(600);
    live.settle();
    const AgentTask codex = *live.state->focusTask();
    ASSERT_EQ(codex.id, QStringLiteral("agent_codex"));
    ASSERT_TRUE(codex.isIntegration);
    EXPECT_EQ(live.text("sourceLabel"), QStringLiteral("Codex"));
    EXPECT_EQ(live.text("rowB"), codex.steps.last());
    // The upper row shows the placeholder; a step left over from Claude would appear here if the
    // rows were not cleared with the change of focus.
    EXPECT_EQ(live.text("rowA"), QStringLiteral("…"));
    live.shot("card_codex_working");
}

// Two VS Code windows with Claude Code share the pill: the card names the
// session whose steps it rolls, and the error page the session that failed.
TEST(IntegrationCard, TwoSessionsOnThePillShowTheirOwnLinesAndFailure)
{
    LiveOverview live;
    // The shared terminal program puts both sessions on one pill, the session id keeps them apart,
    // and the last part of the folder gives the name: "alpha" works in /home/u/alphaproj and is
    // shown as "alphaproj". These three keys are inserted last, so they win over the same keys in
    // extra.
    const auto of = [](const QString &who, QJsonObject extra = {}) {
        extra.insert("term_program", "vscode");
        extra.insert("session_id", "s-" + who);
        extra.insert("cwd", "/home/u/" + who + "proj");
        return extra;
    };
    // Replaces the recorded tool input with a command that carries the session's name, so a line
    // on the card reveals whose step it is.
    const auto bash = [&](const QString &who) {
        return of(who, {{"tool_input", QJsonObject{{"command", "echo step-of-" + who}}}});
    };
    live.send("claude.UserPromptSubmit.json", of("alpha"));
    ASSERT_NE(live.load("OverviewView"), nullptr);
    live.send("claude.PreToolUse.Bash.json", bash("alpha"));
    live.send("claude.UserPromptSubmit.json", of("beta"));
    live.send("claude.PreToolUse.Bash.json", bash("beta"));
    live.time.advance(600);
    live.time.advance(600);
    live.settle();
    EXPECT_EQ(live.text("agentName"), QStringLiteral("betaproj"));
    EXPECT_EQ(live.text("rowB"), QStringLiteral("Runs \u00B7 echo step-of-beta"));
    // Both rows are checked because alpha's step came just before beta's and could linger in the
    // upper row while the lower one is already right.
    for (const char *row : {"rowA", "rowB"})
        EXPECT_FALSE(live.text(row).contains("alpha")) << row << " " << live.text(row).toStdString();
    live.shot("card_two_sessions_beta");

    // Alpha fails while beta is on the card.
    live.send("claude.StopFailure.json", of("alpha", {{"last_assistant_message", "API Error: 500 alpha"}}));
    // The failure belongs to the session that is not on the card, so the error page must take its
    // name from the event's session and not from the one last shown.
    live.time.advance(600);
    live.settle();
    ASSERT_NE(live.load("ErrorView", 620, 140), nullptr);
    EXPECT_EQ(live.text("agentName"), QStringLiteral("alphaproj"));
    live.shot("error_of_the_failing_session");
}

TEST(IntegrationCard, TheMusicPillSaysWhetherItPlaysWithoutATitle)
{
    CardBench b;
    // No title is known to the state, which leads to the generic layout instead of one built
    // around a track.
    b.card.setTask(AgentTask("integration_music", "Music", "#FA2D48", BotState::idle, 0, {}, AgentSource::agent, true));
    EXPECT_EQ(b.card.contentName(), QStringLiteral("generic"));
    EXPECT_EQ(b.card.statusDot(), QStringLiteral("#22C55E"));
    EXPECT_EQ(b.card.statusLabel(), QStringLiteral("Not playing"));
    // The task stays the same and is not set again: the dot and the label follow the shared state.
    // While playing, the dot takes the colour given to the pill above, and the missing title reads
    // "Unknown".
    b.state->setMusicPlaying(true);
    EXPECT_EQ(b.card.statusDot(), QStringLiteral("#FA2D48"));
    EXPECT_EQ(b.card.statusLabel(), QStringLiteral("Playing \u00B7 Unknown"));
}

} // namespace
