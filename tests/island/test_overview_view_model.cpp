/*
 * Checks how the overview decides what to show: the step counter, the corner button, the diff card
 * and the details laid over it. OverviewBench puts one view model over a shared state, recorded
 * actions, a notification center and a virtual clock. A test changes the state, posts a
 * notification or calls the model, then reads the model and the recorded calls. Much of it turns
 * on the active diff id, which is -1 while none is open; a toggle or a tap sets it, and a change
 * of view, mode or focus closes the card again.
 */
#include "island/overview_view_model.h"

#include "state/island_notifications.h"
#include "session_views_support.h"

namespace {

// The view model gets plain pointers to the center and to members of the base. Since center is
// declared before vm, and the base outlives both, vm is destroyed before anything it points at.
struct OverviewBench : SessionBench
{
    NotificationCenter center;
    std::unique_ptr<OverviewViewModel> vm;
    OverviewBench()
    {
        vm = std::make_unique<OverviewViewModel>(
            OverviewViewModel::Services{state.get(), &actions, &center, &time});
    }
    // The diff goes in without an id. The one the state returns is the one to give to diffTap or
    // to compare with activeDiffId.
    qint64 addDiff(const QString &task, const QString &path)
    {
        FileDiff d;
        d.path = path;
        return state->appendSessionDiff(d, task);
    }
};

TEST(OverviewViewModel, HeaderTable)
{
    // The index counts from 0 and the shown step from 1. A total under 2 gives no counter, and an
    // index past the end is held at the last step: (4, 3) gives 3/3, not 5/3.
    EXPECT_EQ(OverviewViewModel::stepCounter(0, 0), QString());
    EXPECT_EQ(OverviewViewModel::stepCounter(0, 1), QString());
    EXPECT_EQ(OverviewViewModel::stepCounter(0, 2), QStringLiteral("1/2"));
    EXPECT_EQ(OverviewViewModel::stepCounter(1, 5), QStringLiteral("2/5"));
    EXPECT_EQ(OverviewViewModel::stepCounter(4, 3), QStringLiteral("3/3"));
    EXPECT_EQ(OverviewViewModel::sourceLabel(AgentSource::claudeCode), QStringLiteral("Claude Code"));
    EXPECT_EQ(OverviewViewModel::sourceLabel(AgentSource::n8n), QStringLiteral("n8n"));
    EXPECT_EQ(OverviewViewModel::sourceLabel(AgentSource::agent), QStringLiteral("Agent"));
}

TEST(OverviewViewModel, NoTasksShowsCornerButtonThatDoesNothing)
{
    OverviewBench b;
    EXPECT_FALSE(b.vm->hasAgent());
    EXPECT_TRUE(b.vm->showsCornerButton());
    b.vm->openTarget();
    EXPECT_TRUE(b.actions.calls.isEmpty());
    b.center.post(IslandNotification::islandToggleDiff);
    EXPECT_EQ(b.vm->activeDiffId(), -1);
}

TEST(OverviewViewModel, ToggleShowsLastDiffThenCloses)
{
    OverviewBench b;
    b.state->setTasks({SessionBench::task("agent_a", {"x", "y"}, 1)});
    b.addDiff("agent_a", "/p/one.txt");
    const qint64 last = b.addDiff("agent_a", "/p/two.txt");
    EXPECT_EQ(b.vm->stepCounter(), QStringLiteral("2/2"));
    b.center.post(IslandNotification::islandToggleDiff);
    EXPECT_EQ(b.vm->activeDiffId(), last);
    EXPECT_TRUE(b.vm->showsDiffCard());
    EXPECT_EQ(b.vm->diffCard()->name(), QStringLiteral("two.txt"));
    EXPECT_FALSE(b.vm->showsCornerButton());
    b.center.post(IslandNotification::islandToggleDiff);
    EXPECT_EQ(b.vm->activeDiffId(), -1);
    EXPECT_FALSE(b.vm->showsDiffCard());
}

// The session's title line is its folder's name: hidden characters in it
// are shown, so that it cannot pass for another project.
TEST(OverviewViewModel, TheFolderNameShowsItsHiddenCharacters)
{
    OverviewBench b;
    AgentTask task = SessionBench::task("agent_a");
    task.name = QStringLiteral("\u202Eproj\x1B[2J");
    b.state->setTasks({task});
    b.state->setFocusId(QStringLiteral("agent_a"));
    EXPECT_EQ(b.vm->agentName(), QStringLiteral("\u27E8U+202E\u27E9proj\u27E8U+001B\u27E9[2J"));
}

TEST(OverviewViewModel, UnknownDiffIdHidesButtonWithoutCard)
{
    OverviewBench b;
    b.state->setTasks({SessionBench::task("agent_a")});
    // No diff has this id. It still counts as active and hides the corner button, but there is
    // nothing to make a card from; dismissDiff brings the button back.
    b.vm->diffTap(999);
    EXPECT_FALSE(b.vm->showsDiffCard());
    EXPECT_FALSE(b.vm->showsCornerButton());
    b.vm->dismissDiff();
    EXPECT_TRUE(b.vm->showsCornerButton());
}

TEST(OverviewViewModel, ReactionsClearOverlays)
{
    OverviewBench b;
    b.state->setTasks({SessionBench::task("agent_a"), SessionBench::task("integration_github")});
    const qint64 id = b.addDiff("agent_a", "/p/a.txt");
    b.state->setFocusId(QStringLiteral("agent_a"));
    b.state->setMode(IslandMode::expanded);
    b.state->setView(IslandView::overview);
    b.actions.calls.clear();

    struct Case
    {
        const char *name;
        std::function<void()> change;
        QStringList calls;
    };
    const QList<Case> cases = {
        {"view to tasks", [&] { b.state->setView(IslandView::tasks); }, {}},
        {"mode to compact", [&] { b.state->setMode(IslandMode::compact); }, {}},
        {"focus to github", [&] { b.state->setFocusId(QStringLiteral("integration_github")); }, {"github 60"}},
    };
    for (const Case &c : cases) {
        b.state->setFocusId(QStringLiteral("agent_a"));
        b.state->setMode(IslandMode::expanded);
        b.state->setView(IslandView::overview);
        // The overlays open last, because the resets of focus, mode and view above are the very
        // kinds of change that close them. The calls are cleared after that, so the list holds
        // what c.change() caused and nothing from the setup.
        b.vm->diffTap(int(id));
        b.vm->setShowingN8nDetail(true);
        b.state->setShowingPlanDetail(true);
        b.actions.calls.clear();
        ASSERT_TRUE(b.vm->showsDiffCard()) << c.name;
        c.change();
        EXPECT_FALSE(b.vm->showsDiffCard()) << c.name;
        EXPECT_FALSE(b.state->showingPlanDetail()) << c.name;
        EXPECT_EQ(b.actions.calls, c.calls) << c.name;
    }
    // Opening the island on the GitHub pill asks for a fresh pulse.
    b.state->setFocusId(QStringLiteral("integration_github"));
    // The loop leaves the island expanded, so it is made compact first; otherwise expanding it
    // would be no change and nothing would react.
    b.state->setMode(IslandMode::compact);
    b.actions.calls.clear();
    b.state->setMode(IslandMode::expanded);
    EXPECT_EQ(b.actions.calls, QStringList{"github 60"});
    EXPECT_FALSE(b.vm->showingN8nDetail());
}

TEST(OverviewViewModel, CornerButtonOpensTheFocusedTarget)
{
    OverviewBench b;
    b.state->setTasks({SessionBench::task("integration_github")});
    // No focus id is set in this test: with one task in the list, that task is the target all the
    // same.
    b.vm->openTarget();
    EXPECT_EQ(b.actions.calls, QStringList{"open https://github.com/pulls"});
}

} // namespace
