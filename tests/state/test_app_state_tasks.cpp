// Tasks, focus, notices, island mode and page, and the pill catalogue state.

#include "app_state_fixture.h"

#include "model/pill_catalog.h"

namespace {

// Checks how the task list, the focus, the island's mode and page, and the set of active pills
// move together when one of them changes. A test stores settings, builds the state and calls it as
// the rest of the app would, then reads back the getters and the saved values. After setting the
// main pill or the active set directly, tests call loadIntegrationTasks() before they look at the
// list, as that call turns both into tasks. Notices are throttled by the virtual clock, which is
// why steps of 3000 ms separate many of the calls.
TextSet textSet(const QStringList &list)
{
    return TextSet(list.cbegin(), list.cend());
}

} // namespace

class TasksTest : public AppStateTest
{
protected:
    // Settled pills: the main pill plus the four default active ones.
    AppState &settled()
    {
        // The marks go in first; a state built without them would run the first-launch migrations
        // and end up with other active pills.
        markMigrated();
        return make();
    }

    const AgentTask *task(const QString &id) const
    {
        for (const AgentTask &t : state->tasks()) {
            if (t.id == id)
                return &t;
        }
        return nullptr;
    }
};

TEST_F(TasksTest, NoticeThrottlePerId)
{
    struct Case
    {
        qint64 gapMs;
        qint64 expected;
    };
    // The window includes its last millisecond: a repeat after exactly 2000 ms is refused, one
    // after 2001 ms is accepted. Each case gets a new state, so its count starts at 0.
    for (const Case c : {Case{1000, 1}, Case{2000, 1}, Case{2001, 2}, Case{2500, 2}}) {
        SCOPED_TRACE(c.gapMs);
        AppState &s = settled();
        s.receiveNotice("a");
        time.advance(c.gapMs);
        s.receiveNotice("a");
        EXPECT_EQ(s.incomingNotice(), c.expected);
    }

    AppState &s = settled();
    s.receiveNotice("a");
    s.receiveNotice("b"); // another id at the same moment
    EXPECT_EQ(s.incomingNotice(), 2);

    // A refused notice does not restart the window.
    time.advance(1500);
    // This one comes 1500 ms after the accepted notice and is refused. The next, at 2100 ms,
    // counts; had the refusal restarted the window, only 600 ms would have passed.
    s.receiveNotice("a");
    time.advance(600);
    s.receiveNotice("a");
    EXPECT_EQ(s.incomingNotice(), 3);
}

TEST_F(TasksTest, TaskChangesRaiseNoticesForAttentionStatesAndNewBadges)
{
    AppState &s = settled();
    s.addTask(session("s1"));
    s.addTask(session("done", BotState::finished)); // enters finished: nothing
    EXPECT_EQ(s.incomingNotice(), 0);

    s.updateTask("s1", BotState::finished);
    EXPECT_EQ(s.incomingNotice(), 1);
    time.advance(1000);
    s.updateTask("s1", BotState::finished); // unchanged state: nothing
    // 4000 ms have now passed since the notice, so the throttle can no longer be what holds the
    // next one back: the state simply did not change.
    time.advance(3000);
    s.updateTask("s1", BotState::finished);
    EXPECT_EQ(s.incomingNotice(), 1);
    s.updateTask("s1", BotState::working); // not an attention state
    EXPECT_EQ(s.incomingNotice(), 1);
    time.advance(3000);
    s.updateTask("s1", BotState::ratelimit);
    EXPECT_EQ(s.incomingNotice(), 2);

    time.advance(3000);
    s.setPillBadge(PillBadge::approval, "s1");
    EXPECT_EQ(s.incomingNotice(), 3);
    time.advance(3000);
    s.setPillBadge(PillBadge::approval, "s1"); // the same badge again
    EXPECT_EQ(s.incomingNotice(), 3);
    s.setPillBadge(PillBadge::error, "nobody"); // no such task
    EXPECT_EQ(s.incomingNotice(), 3);

    time.advance(3000);
    // Focusing a pill counts as having seen it: its badge goes, without a new notice. An unknown
    // id leaves the focus where it was.
    s.setFocus("s1");
    EXPECT_EQ(s.focusId(), "s1");
    EXPECT_FALSE(task("s1")->pillBadge);
    EXPECT_EQ(s.incomingNotice(), 3);

    s.setFocus("nobody");
    EXPECT_EQ(s.focusId(), "s1");
}

TEST_F(TasksTest, AddTaskFocusesTheFirstAndBringsTheIslandInLine)
{
    markMigrated();
    settings.setData("activeIntegrations", jsonTextArray({}));
    settings.setText("mainPill", "integration_claude");
    AppState &s = make();
    // Only the main pill; unfocus and empty the list to start bare.
    s.setTasks({});
    // setFocusId() stores the id it is given, whereas setFocus() ignores one without a task. With
    // no focus set, the next task added takes it.
    s.setFocusId(std::nullopt);
    s.setMode(IslandMode::hidden);

    s.addTask(session("a"));
    EXPECT_EQ(s.focusId(), "a");
    EXPECT_EQ(s.mode(), IslandMode::compact);
    s.addTask(session("b"));
    EXPECT_EQ(s.focusId(), "a");

    // A taken id changes nothing at all.
    s.setMode(IslandMode::expanded);
    // An expanded island that has tasks but shows the empty page is out of line, so a sync would
    // be visible. The page staying empty proves that the taken id was dropped before syncing,
    // while c below moves it to the overview.
    s.setView(IslandView::empty);
    AgentTask again = session("a", BotState::error);
    s.addTask(again);
    EXPECT_EQ(taskIds(), QStringList({"a", "b"}));
    EXPECT_EQ(task("a")->state, BotState::working);
    EXPECT_EQ(s.view(), IslandView::empty);

    s.addTask(session("c"));
    EXPECT_EQ(s.view(), IslandView::overview);
}

TEST_F(TasksTest, RemovingAStayingPillResetsItFieldByField)
{
    AppState &s = settled();
    for (const QString id : {QString("integration_claude"), QString("integration_github")}) {
        SCOPED_TRACE(id.toStdString());
        TaskList list = s.tasks();
        for (AgentTask &t : list) {
            if (t.id == id) {
                t.state = BotState::working;
                t.steps = {"one", "two"};
                t.stepIndex = 1;
                t.pillBadge = PillBadge::finished;
                t.name = "Renamed";
                t.finalLine = "kept";
            }
        }
        s.setTasks(list);
        s.setMode(IslandMode::expanded);
        s.setView(IslandView::finished);
        const auto focus = s.focusId();

        int published = 0;
        // A new sink gets the current list at once, which is the 1 in the count below. The reset
        // then publishes once for each of its five fields: state, steps, stepIndex, pillBadge and
        // name. finalLine is not among them and keeps its text.
        Subscription sub = s.tasksPublisher().sink([&](const TaskList &) { ++published; });
        s.removeTask(id);

        const AgentTask *t = task(id);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->state, BotState::idle);
        EXPECT_TRUE(t->steps.isEmpty());
        EXPECT_EQ(t->stepIndex, 0);
        EXPECT_FALSE(t->pillBadge);
        EXPECT_EQ(t->name, PillCatalog::definition(id)->name);
        EXPECT_EQ(t->finalLine, "kept");
        EXPECT_EQ(published, 1 + 5); // current value, then one list per field
        EXPECT_EQ(s.focusId(), focus);
        EXPECT_EQ(s.mode(), IslandMode::expanded);
        EXPECT_EQ(s.view(), IslandView::finished);
    }
}

TEST_F(TasksTest, RemovingASessionMovesTheFocusToTheMainPill)
{
    markMigrated();
    settings.setText("mainPill", "agent_cursor");
    AppState &s = make();
    TaskList list = s.tasks();
    list.removeIf([](const AgentTask &t) { return t.id == "agent_cursor"; });
    s.setTasks(list); // the main pill has no task now
    s.addTask(session("s1"));
    s.setFocus("s1");

    // The focus goes to the main pill's id even though that pill has no task, and focusTask() then
    // falls back to the first task in the list.
    s.removeTask("s1");
    EXPECT_FALSE(task("s1"));
    EXPECT_EQ(s.focusId(), "agent_cursor");
    ASSERT_TRUE(s.focusTask());
    EXPECT_EQ(s.focusTask()->id, s.tasks().first().id);

    // An inactive catalogue pill is removed, not reset.
    s.addTask(session("agent_codex"));
    s.removeTask("agent_codex");
    EXPECT_FALSE(task("agent_codex"));
}

TEST_F(TasksTest, RemovingTheLastTaskFoldsTheIsland)
{
    markMigrated();
    settings.setData("activeIntegrations", jsonTextArray({}));
    AppState &s = make();
    s.setTasks({session("only")});
    s.setMode(IslandMode::expanded);
    s.setView(IslandView::overview);
    // With the list empty, the expanded island changes its page but stays open; syncMode() folds
    // it away only once it is compact.
    s.removeTask("only");
    EXPECT_EQ(s.view(), IslandView::empty);
    EXPECT_EQ(s.mode(), IslandMode::expanded); // never folded from expanded

    s.setMode(IslandMode::compact);
    s.syncMode();
    EXPECT_EQ(s.mode(), IslandMode::hidden);
}

TEST_F(TasksTest, SyncModeAndSyncView)
{
    struct Case
    {
        const char *name;
        bool tasks;
        bool present;
        IslandMode mode;
        IslandView view;
        IslandMode modeAfter;
        IslandView viewAfter;
    };
    // syncMode() moves between hidden and compact, and opens only when present; syncView() swaps
    // the empty and overview pages, and only while expanded. That is why the case that opens from
    // hidden ends compact but still on the empty page.
    const Case cases[] = {
        {"no tasks, compact folds", false, true, IslandMode::compact, IslandView::overview,
         IslandMode::hidden, IslandView::overview},
        {"no tasks, expanded stays", false, true, IslandMode::expanded, IslandView::overview,
         IslandMode::expanded, IslandView::empty},
        {"no tasks, expanded other page", false, true, IslandMode::expanded, IslandView::tasks,
         IslandMode::expanded, IslandView::tasks},
        {"tasks, hidden opens", true, true, IslandMode::hidden, IslandView::empty,
         IslandMode::compact, IslandView::empty},
        {"tasks, hidden, absent", true, false, IslandMode::hidden, IslandView::empty,
         IslandMode::hidden, IslandView::empty},
        {"tasks, compact keeps the page", true, true, IslandMode::compact, IslandView::empty,
         IslandMode::compact, IslandView::empty},
        {"tasks, expanded empty page", true, true, IslandMode::expanded, IslandView::empty,
         IslandMode::expanded, IslandView::overview},
    };
    AppState &s = settled();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One state serves the whole table, so all four inputs are set again for each case. Mode
        // and page come last, right before the two sync calls under test.
        s.setTasks(c.tasks ? TaskList{session("x")} : TaskList{});
        s.setIsPresent(c.present);
        s.setMode(c.mode);
        s.setView(c.view);
        s.syncMode();
        s.syncView();
        EXPECT_EQ(s.mode(), c.modeAfter);
        EXPECT_EQ(s.view(), c.viewAfter);
    }
}

TEST_F(TasksTest, FocusTaskAndEffectiveState)
{
    AppState &s = settled();
    s.setTasks({});
    EXPECT_FALSE(s.focusTask());
    EXPECT_EQ(s.effectiveState(), BotState::idle);

    s.setTasks({session("a"), session("b", BotState::error)});
    s.setFocusId("b");
    EXPECT_EQ(s.effectiveState(), BotState::error);
    s.setStateOverride(BotState::dizzy);
    EXPECT_EQ(s.effectiveState(), BotState::dizzy);
    s.setStateOverride(std::nullopt);
    s.setFocusId("gone");
    EXPECT_EQ(s.focusTask()->id, "a");
}

TEST_F(TasksTest, FirstLaunchMigrationsMayLeaveMoreThanSevenAndThenAddNoRecorder)
{
    settings.setData("activeIntegrations",
                     jsonTextArray({"integration_n8n", "integration_github", "integration_notion",
                                    "integration_stripe", "integration_slack",
                                    "integration_figma"}));
    // No migration marks are set, so the migrations run on the six stored pills and bring them to
    // nine, over the limit of seven. The recorder finds no room, but its mark is set all the same,
    // so it is not tried again at a later start.
    AppState &s = make();
    EXPECT_EQ(s.activeIntegrations().size(), 9);
    EXPECT_FALSE(s.activeIntegrations().contains("integration_record"));
    EXPECT_EQ(settings.peek("recorderPillMigration"), QVariant(true));

    s.ensureIntegration("integration_calcom"); // full
    EXPECT_FALSE(s.activeIntegrations().contains("integration_calcom"));
}

TEST_F(TasksTest, MigrationsRunOnlyOnce)
{
    make();
    // Makes two changes that a second run of the migrations might undo. The marks are kept in the
    // settings and so outlast state.reset().
    TextSet active = state->activeIntegrations();
    active.insert("integration_resend");
    active.remove("integration_tasks");
    state->setActiveIntegrations(active);
    state.reset();
    AppState &s = make();
    EXPECT_TRUE(s.activeIntegrations().contains("integration_resend"));
    EXPECT_FALSE(s.activeIntegrations().contains("integration_tasks"));
}

TEST_F(TasksTest, UnknownIdsAndTheMainPillLeaveTheActiveSet)
{
    markMigrated();
    settings.setData("activeIntegrations",
                     jsonTextArray({"integration_gone", "agent_codex", "integration_n8n"}));
    settings.setText("mainPill", "agent_codex");
    AppState &s = make();
    // integration_gone is not in the catalogue and agent_codex is already shown as the main pill,
    // so just integration_n8n is left. The main pill has its task without being in the active set.
    EXPECT_EQ(s.activeIntegrations(), textSet({"integration_n8n"}));
    EXPECT_EQ(taskIds(), QStringList({"agent_codex", "integration_n8n"}));
    EXPECT_EQ(s.focusId(), "agent_codex");
}

// Only a workspace can be the main pill: an agent, a chat or a service set
// as main pill (by an older menu) goes back to the default, whose Claude
// sessions and approvals keep their own name.
TEST_F(TasksTest, AMainPillThatIsNotAWorkspaceFallsBackToTheDefault)
{
    markMigrated();
    settings.setData("activeIntegrations", jsonTextArray({}));
    AppState &s = make();
    for (const char *id : {"agent_muse", "ai_openai", "integration_stripe"}) {
        // Each round starts from another workspace. Otherwise integration_claude could simply be
        // left over from the round before, and the fallback would go untested.
        s.setMainPillId("agent_cursor");
        s.loadIntegrationTasks();
        s.setMainPillId(QString::fromLatin1(id));
        s.loadIntegrationTasks();
        EXPECT_EQ(s.mainPillId(), "integration_claude") << id;
        EXPECT_EQ(taskIds(), QStringList({"integration_claude"})) << id;
        EXPECT_EQ(settings.peek("mainPill"), QVariant("integration_claude")) << id;
    }
    // A workspace stays.
    s.setMainPillId("agent_codex");
    s.loadIntegrationTasks();
    EXPECT_EQ(s.mainPillId(), "agent_codex");
}

TEST_F(TasksTest, SortingPutsSessionsAfterTheClaudePill)
{
    AppState &s = settled();
    s.setTasks({session("A"),
                AgentTask("integration_github", "GitHub", "#F4505E", BotState::idle, {},
                          AgentSource::n8n),
                AgentTask("integration_claude", "VS Code", "#F5F6F8", BotState::idle, {},
                          AgentSource::claudeCode),
                session("B")});
    TextSet active = s.activeIntegrations();
    active.remove("integration_n8n");
    s.setActiveIntegrations(active);
    // The list starts as A, GitHub, Claude, B. Resend and Vercel are added, then the order becomes
    // the Claude pill, the sessions in their old order, and the active pills in an order of their
    // own: GitHub was there before the other two and still ends last.
    s.loadIntegrationTasks(); // adds the missing pills, then sorts
    EXPECT_EQ(taskIds(), QStringList({"integration_claude", "A", "B", "integration_resend",
                                      "integration_vercel", "integration_github"}));

    // Without a Claude pill task the sessions come first.
    s.setMainPillId("agent_cursor");
    s.loadIntegrationTasks();
    EXPECT_EQ(taskIds(), QStringList({"A", "B", "agent_cursor", "integration_resend",
                                      "integration_vercel", "integration_github"}));
}

TEST_F(TasksTest, ToggleAndEnsureIntegration)
{
    AppState &s = settled(); // active: resend, n8n, vercel, github
    s.setFocus("integration_vercel");

    s.toggleIntegration("integration_vercel");
    EXPECT_FALSE(s.activeIntegrations().contains("integration_vercel"));
    EXPECT_FALSE(task("integration_vercel"));
    EXPECT_EQ(s.focusId(), "integration_claude");

    s.toggleIntegration("integration_claude"); // the main pill
    s.toggleIntegration("integration_nope");   // not in the catalogue
    EXPECT_EQ(s.activeIntegrations().size(), 3);

    // Three active pills plus these four reach the limit of seven, in which the main pill is not
    // counted.
    for (const char *id : {"integration_notion", "integration_stripe", "integration_slack",
                           "integration_figma"})
        s.toggleIntegration(id);
    EXPECT_EQ(s.activeIntegrations().size(), 7);
    ASSERT_TRUE(task("integration_figma"));
    EXPECT_EQ(task("integration_figma")->color, "#A259FF");
    EXPECT_TRUE(task("integration_figma")->isIntegration);
    EXPECT_EQ(task("integration_figma")->source, AgentSource::n8n);

    // At the limit nothing changes, not even the island mode.
    s.setTasks({});
    s.setMode(IslandMode::compact);
    s.toggleIntegration("integration_dropbox");
    EXPECT_FALSE(s.activeIntegrations().contains("integration_dropbox"));
    EXPECT_EQ(s.mode(), IslandMode::compact);
    s.ensureIntegration("integration_dropbox");
    EXPECT_FALSE(s.activeIntegrations().contains("integration_dropbox"));

    // Switching one off still syncs the mode.
    s.toggleIntegration("integration_figma");
    EXPECT_EQ(s.mode(), IslandMode::hidden);

    s.ensureIntegration("integration_tasks");
    EXPECT_TRUE(s.activeIntegrations().contains("integration_tasks"));
    EXPECT_TRUE(task("integration_tasks"));
}

TEST_F(TasksTest, ChoosingAnActivePillAsMainPill)
{
    AppState &s = settled();
    // What the settings window does when the user picks a main pill.
    TextSet active = s.activeIntegrations();
    active.insert("agent_codex");
    s.setActiveIntegrations(active);
    s.loadIntegrationTasks();
    ASSERT_TRUE(task("agent_codex"));

    // The new main pill is set before it is taken out of the active set, so it is one or the other
    // at each step. Claude is then neither and loses its task at the load.
    s.setMainPillId("agent_codex");
    active = s.activeIntegrations();
    active.remove("agent_codex");
    s.setActiveIntegrations(active);
    s.loadIntegrationTasks();
    s.setFocus("agent_codex");
    EXPECT_TRUE(task("agent_codex"));
    EXPECT_FALSE(task("integration_claude"));
    EXPECT_FALSE(s.activeIntegrations().contains("agent_codex"));
    EXPECT_EQ(settings.peek("mainPill"), QVariant("agent_codex"));
}

TEST_F(TasksTest, GitHubEventsBadgeTheGitHubPill)
{
    struct Case
    {
        const char *name;
        QList<GitHubEvent> events;
        PillBadge badge;
        const char *sound;
    };
    // A batch gives one badge and one sound, those of its most pressing event: a failure before a
    // review request before a pass. A review shares the finished badge with a pass, so in the
    // first case only the sound tells which one won.
    const QList<Case> cases = {
        {"passed then review", {GitHubEvent::ciPassed("1"), GitHubEvent::reviewRequested("2")},
         PillBadge::finished, "question"},
        {"review then main failed",
         {GitHubEvent::reviewRequested("2"), GitHubEvent::mainFailed("me/repo")},
         PillBadge::error, "error"},
        {"equal priority keeps the first", {GitHubEvent::ciFailed("1"), GitHubEvent::mainFailed("r")},
         PillBadge::error, "error"},
        {"passed alone", {GitHubEvent::ciPassed("1")}, PillBadge::finished, "finish"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppState &s = settled();
        sound.played.clear();
        s.handleGitHubEvents(c.events);
        EXPECT_EQ(task("integration_github")->pillBadge, c.badge);
        EXPECT_EQ(sound.played, QStringList{c.sound});
        EXPECT_EQ(s.incomingNotice(), 1);
    }

    // Focused: no badge, but the notice and the sound.
    AppState &s = settled();
    sound.played.clear();
    s.setFocus("integration_github");
    s.handleGitHubEvents({GitHubEvent::ciFailed("1")});
    EXPECT_FALSE(task("integration_github")->pillBadge);
    EXPECT_EQ(s.incomingNotice(), 1);
    EXPECT_EQ(sound.played, QStringList{"error"});

    // 5000 ms rule out the throttle, so the unchanged count shows that an empty batch does nothing
    // by itself, not even play a sound.
    time.advance(5000);
    s.handleGitHubEvents({});
    EXPECT_EQ(s.incomingNotice(), 1);
    EXPECT_EQ(sound.played.size(), 1);
}
