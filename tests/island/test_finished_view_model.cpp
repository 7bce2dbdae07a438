#include "island/finished_view_model.h"

#include "state/island_notifications.h"
#include "model/file_diff.h"
#include "session_views_support.h"

namespace {

TEST(FinishedViewModel, SummaryLineTable)
{
    const QString d1 = makeDiffStep("a.txt", 1, 0, 1);
    const QString d2 = makeDiffStep("b.txt", 0, 2, 2);
    // Builds a one-task optional whose final line may be absent (nullopt) or present but null, two
    // cases that summaryLine keeps apart.
    auto with = [](QStringList steps, std::optional<QString> finalLine) {
        AgentTask t = SessionBench::task("agent_x", steps);
        t.finalLine = finalLine;
        return std::optional<AgentTask>(t);
    };
    EXPECT_EQ(FinishedViewModel::summaryLine(with({"s"}, QStringLiteral("All done"))), QStringLiteral("All done"));
    // A final line that is set wins even when it holds no text; the steps are not consulted.
    EXPECT_EQ(FinishedViewModel::summaryLine(with({"s"}, QString())), QString());
    // Without a final line the last step that is not a diff is used: d2 and d1 are passed over,
    // and "ordinary" is taken rather than "first".
    EXPECT_EQ(FinishedViewModel::summaryLine(with({"first", "ordinary", d1, d2}, std::nullopt)),
              QStringLiteral("ordinary"));
    EXPECT_EQ(FinishedViewModel::summaryLine(with({d1, d2}, std::nullopt)), QStringLiteral("Session finished"));
    EXPECT_EQ(FinishedViewModel::summaryLine(with({}, std::nullopt)), QStringLiteral("Session finished"));
    EXPECT_EQ(FinishedViewModel::summaryLine(std::nullopt), QStringLiteral("Session finished"));
}

TEST(FinishedViewModel, ReturnButtonByPill)
{
    struct Case
    {
        QString id;
        bool hostOk;
        bool terminalOk;
        QString title;
        QStringList calls;
    };
    const QString collapse = "post " + IslandNotification::islandCollapse;
    // The calls form a chain that stops at the first success and then posts the collapse. With
    // both results false, integration_claude tries the host, the terminal and the terminal app;
    // agent_gemini succeeds at the terminal and never asks for a host.
    const QList<Case> cases = {
        {"agent_claude-desktop", false, false, "Open Claude", {"launch com.anthropic.claudefordesktop", collapse}},
        {"integration_claude", true, false, "Open terminal", {"claudeHost kitty", collapse}},
        {"integration_claude", false, false, "Open terminal",
         {"claudeHost kitty", "terminal org.gnome.Terminal", "terminalApp", collapse}},
        {"agent_gemini", false, true, "Open terminal", {"terminal org.gnome.Terminal", collapse}},
    };
    for (const Case &c : cases) {
        // A new bench per row starts with an empty call list, so rows cannot see each other's
        // calls.
        SessionBench bench;
        AgentTask t = SessionBench::task(c.id);
        t.hostApp = QStringLiteral("kitty");
        t.sessionBundleId = QStringLiteral("org.gnome.Terminal");
        bench.state->setTasks({t});
        bench.actions.claudeHostResult = c.hostOk;
        bench.actions.terminalResult = c.terminalOk;
        FinishedViewModel vm(bench.state.get(), &bench.actions);
        EXPECT_EQ(vm.returnTitle(), c.title) << c.id.toStdString();
        vm.openReturn();
        EXPECT_EQ(bench.actions.calls, c.calls) << c.id.toStdString();
    }
}

TEST(FinishedViewModel, NoTaskAndOk)
{
    SessionBench bench;
    FinishedViewModel vm(bench.state.get(), &bench.actions);
    EXPECT_FALSE(vm.hasAgent());
    EXPECT_EQ(vm.returnTitle(), QStringLiteral("Open terminal"));
    vm.ok();
    EXPECT_EQ(bench.actions.calls, QStringList{"post " + IslandNotification::islandCollapse});
    // The list keeps growing, so the collapse posted by ok() has to go before openReturn() is
    // compared.
    bench.actions.calls.clear();
    vm.openReturn();
    EXPECT_EQ(bench.actions.calls,
              (QStringList{"terminal -", "terminalApp", "post " + IslandNotification::islandCollapse}));
}

TEST(ErrorViewModel, ShowsWhatTheAgentLastReported)
{
    SessionBench bench;
    ErrorViewModel vm(bench.state.get(), &bench.actions);
    EXPECT_EQ(vm.detail(), QStringLiteral("The agent's turn stopped on an error."));
    AgentTask t = SessionBench::task("agent_gemini", {"Running tests", makeDiffStep("x", 1, 1, 3)});
    bench.state->setTasks({t});
    EXPECT_EQ(vm.agentName(), QStringLiteral("agent_gemini name"));
    EXPECT_EQ(vm.detail(), QStringLiteral("Running tests"));
    t.finalLine = QStringLiteral("API Error: 400");
    // The state holds its own copy of the task, so the edited one must be set again to be seen.
    bench.state->setTasks({t});
    EXPECT_EQ(vm.detail(), QStringLiteral("API Error: 400"));
    // Its buttons do what they say: the way back to the agent, and OK.
    vm.ok();
    EXPECT_EQ(bench.actions.calls, QStringList{"post " + IslandNotification::islandCollapse});
}

TEST(EmptyStateViewModel, AskClaudeChangesOnlyTheView)
{
    SessionBench bench;
    bench.state->setTasks({SessionBench::task("agent_a")});
    bench.state->setMode(IslandMode::expanded);
    bench.state->setView(IslandView::empty);
    // Copies taken before the press, to show that tasks and focus come through unchanged.
    const auto tasks = bench.state->tasks();
    const auto focus = bench.state->focusId();
    EmptyStateViewModel(bench.state.get()).askClaude();
    EXPECT_EQ(bench.state->view(), IslandView::prompt);
    EXPECT_EQ(bench.state->mode(), IslandMode::expanded);
    EXPECT_EQ(bench.state->tasks(), tasks);
    EXPECT_EQ(bench.state->focusId(), focus);
}

} // namespace
