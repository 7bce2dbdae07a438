/*
 * Hands hand-built tasks to the opener and compares the strings left by a recording action object,
 * so both the action chosen and the order of fallbacks are checked. A task's id comes first in the
 * choice; its source, session bundle and host matter in the cases where the id alone does not
 * settle it. Pills that lead to a page inside the app leave their mark in the bench's state, so
 * mode, view and chat provider are read there. The address filter for n8n is called directly and
 * then once more through the opener with a stored secret.
 */
#include "island/agent_target_opener.h"

#include "state/island_notifications.h"
#include "session_views_support.h"

namespace {

AgentTask pill(const QString &id, AgentSource source = AgentSource::agent,
               std::optional<QString> bundle = std::nullopt, std::optional<QString> host = std::nullopt)
{
    // The id fills both leading text arguments. Bundle and host are set afterwards and stay
    // nullopt unless a case gives them; passing {} for the bundle also means nullopt.
    AgentTask t(id, id, QStringLiteral("#FFFFFF"), BotState::idle, {}, source);
    t.sessionBundleId = bundle;
    t.hostApp = host;
    return t;
}

TEST(AgentTargetOpener, PillTable)
{
    struct Case
    {
        AgentTask task;
        QStringList calls;
    };
    // The recorder refuses by default, so a chain of fallbacks is written out to its end: the
    // integration_claude row tries the host, then activation, then a launch. Ids match by exact
    // case: "Integration_Gmail" misses the mail entry and, through its claudeCode source, ends at
    // the terminal with its bundle. The agent_gemini row also carries "kitty", yet its terminal
    // call records "-". The n8n rows stop after the secret lookup, as no address is stored.
    const QList<Case> cases = {
        {pill("integration_gmail"), {"open https://mail.google.com/"}},
        {pill("integration_google"), {"open https://drive.google.com/"}},
        {pill("integration_resend"), {"open https://resend.com/emails"}},
        {pill("integration_vercel"), {"open https://vercel.com/dashboard"}},
        {pill("integration_github"), {"open https://github.com/pulls"}},
        {pill("integration_stripe"), {"open https://dashboard.stripe.com/payments"}},
        {pill("integration_notion"), {"open https://www.notion.so"}},
        {pill("integration_calcom"), {"open https://app.cal.com/bookings"}},
        {pill("integration_record"), {"record"}},
        {pill("agent_cursor"), {"launch com.todesktop.230313mzl4w4u92"}},
        {pill("agent_codex"), {"launch com.openai.codex"}},
        {pill("agent_claude-desktop"), {"launch com.anthropic.claudefordesktop"}},
        {pill("agent_gemini", AgentSource::agent, "kitty"), {"terminal -"}},
        {pill("agent_amp"), {"terminal -"}},
        {pill("integration_music"), {"music"}},
        {pill("integration_spotify"), {"spotify"}},
        {pill("integration_claude", AgentSource::claudeCode, {}, "org.gnome.Terminal"),
         {"claudeHost org.gnome.Terminal", "activate com.microsoft.VSCode", "launch com.microsoft.VSCode"}},
        {pill("Integration_Gmail", AgentSource::claudeCode, "kitty"), {"terminal kitty"}},
        {pill("workspace_x", AgentSource::n8n), {"secret n8n-url"}},
        {pill("integration_n8n"), {"secret n8n-url"}},
    };
    for (const Case &c : cases) {
        // Recorded calls pile up in one list, so every case needs its own bench.
        SessionBench bench;
        AgentTargetOpener(*bench.state, bench.actions).openAgentTarget(c.task);
        EXPECT_EQ(bench.actions.calls, c.calls) << c.task.id.toStdString();
    }
}

TEST(AgentTargetOpener, NothingWithoutATask)
{
    SessionBench bench;
    AgentTargetOpener(*bench.state, bench.actions).openAgentTarget(std::nullopt);
    EXPECT_TRUE(bench.actions.calls.isEmpty());
}

TEST(AgentTargetOpener, ClaudeHostFoundTriesNothingElse)
{
    SessionBench bench;
    // A host that is found ends the chain after one call.
    bench.actions.claudeHostResult = true;
    AgentTargetOpener(*bench.state, bench.actions)
        .openAgentTarget(pill("integration_claude", AgentSource::claudeCode, {}, "kitty"));
    EXPECT_EQ(bench.actions.calls, QStringList{"claudeHost kitty"});
    // With no host found but the application running, activation succeeds and the launch that
    // would follow is left out. The missing host is recorded as "-".
    SessionBench running;
    running.actions.runningResult = true;
    AgentTargetOpener(*running.state, running.actions).openAgentTarget(pill("integration_claude"));
    EXPECT_EQ(running.actions.calls, (QStringList{"claudeHost -", "activate com.microsoft.VSCode"}));
}

TEST(AgentTargetOpener, N8nOpensOnlyWebAddresses)
{
    EXPECT_EQ(AgentTargetOpener::n8nAddress(QStringLiteral("https://n8n.example.com/home")),
              QUrl("https://n8n.example.com/home"));
    // Plain http and a local host with a port pass too. The filter goes by the kind of address, so
    // file, script and share addresses are refused, as are text without a scheme and a null
    // string.
    EXPECT_TRUE(AgentTargetOpener::n8nAddress(QStringLiteral("http://localhost:5678")).has_value());
    for (const QString &bad : {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
                               QStringLiteral("not a url"), QStringLiteral("smb://host/share"), QString()})
        EXPECT_FALSE(AgentTargetOpener::n8nAddress(bad).has_value()) << bad.toStdString();
    EXPECT_FALSE(AgentTargetOpener::n8nAddress(std::nullopt).has_value());
    SessionBench bench;
    // With a usable secret the lookup is followed by the open call, which the rows without one
    // never reach.
    bench.actions.secretValue = QStringLiteral("https://n8n.example.com");
    AgentTargetOpener(*bench.state, bench.actions).openAgentTarget(pill("integration_n8n"));
    EXPECT_EQ(bench.actions.calls, (QStringList{"secret n8n-url", "open https://n8n.example.com"}));
}

TEST(AgentTargetOpener, TasksPageSetsModeBeforeView)
{
    SessionBench bench;
    // Mode and view both start away from their targets. modeChanged must really fire, or the
    // captured view stays empty and the last check fails.
    bench.state->setMode(IslandMode::compact);
    bench.state->setView(IslandView::overview);
    std::optional<IslandView> viewWhenModeChanged;
    // The slot runs during the mode change and notes the view at that moment. Seeing overview
    // there proves that the view is switched afterwards; the opposite order would capture tasks.
    QObject::connect(bench.state.get(), &AppState::modeChanged,
                     [&] { viewWhenModeChanged = bench.state->view(); });
    AgentTargetOpener(*bench.state, bench.actions).openAgentTarget(pill("integration_tasks"));
    EXPECT_EQ(bench.state->mode(), IslandMode::expanded);
    EXPECT_EQ(bench.state->view(), IslandView::tasks);
    EXPECT_EQ(viewWhenModeChanged, IslandView::overview);
}

TEST(AgentTargetOpener, ChatProviderSwitch)
{
    SessionBench bench;
    bench.state->setChatProvider(ChatProvider::anthropic);
    bench.state->setView(IslandView::overview);
    AgentTargetOpener opener(*bench.state, bench.actions);
    opener.openAgentTarget(pill("ai_anthropic"));
    EXPECT_TRUE(bench.actions.calls.isEmpty()); // already current: no emote, no sound
    EXPECT_EQ(bench.state->view(), IslandView::prompt);
    // The first click left the view at prompt. Resetting it makes the final check prove that the
    // second click switches it again.
    bench.state->setView(IslandView::overview);
    opener.openAgentTarget(pill("ai_ollama"));
    EXPECT_EQ(bench.state->chatProvider(), ChatProvider::ollama);
    // Stops here on a wrong count, since the next lines index into the list.
    ASSERT_EQ(bench.actions.calls.size(), 2);
    EXPECT_TRUE(bench.actions.calls[0].startsWith("post " + IslandNotification::triggerEmote));
    EXPECT_EQ(bench.actions.calls[1], QStringLiteral("sound pop"));
    EXPECT_EQ(bench.state->view(), IslandView::prompt);
}

} // namespace
