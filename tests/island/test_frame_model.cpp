/*
 * Checks IslandFrameModel as it follows the app state: the tests change mode, page, focus or usage
 * on the shared state, then read the model's geometry, pills, tabs and mascot values. Time comes
 * from a test clock, so reset and freshness checks do not depend on the wall clock. Signal spies
 * and call counters also cover what must not happen, such as a needless rebuild or fetch.
 */
#include "island/island_frame_model.h"

#include "state/island_notifications.h"
#include "island_test_support.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class FrameModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setClock(&t.time);
        model.setAppState(t.state.get());
    }
    // The model is given pointers into t. Members are destroyed in reverse order, so t must stay
    // declared first to outlive the model.
    IslandTestState t;
    IslandFrameModel model;
};

} // namespace

TEST_F(FrameModel, GeometryFollowsModeAndPageWithTheRightAnimation)
{
    // With animations off the name would be "none" for every change, which would hide the
    // difference between opening and closing.
    t.state->setAnimationsEnabled(true);
    QSignalSpy spy(&model, &IslandFrameModel::geometryChanged);
    t.state->setMode(IslandMode::compact);
    EXPECT_EQ(model.islandWidth(), 344);
    EXPECT_EQ(model.geometryAnimation(), "spring");
    t.state->setMode(IslandMode::expanded);
    t.state->setView(IslandView::prompt);
    EXPECT_EQ(model.islandHeight(), 220);
    // Shrinking from expanded back to compact eases, while the growing steps above use the spring.
    t.state->setMode(IslandMode::compact);
    EXPECT_EQ(model.geometryAnimation(), "ease");
    // A lower bound, because a mode change and a page change may each signal; the exact number is
    // not part of the rule.
    EXPECT_GE(spy.count(), 3);

    // A page change while compact changes nothing.
    spy.clear();
    t.state->setView(IslandView::mail);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(model.islandHeight(), 32);

    // Without animations every change lands at once.
    t.state->setAnimationsEnabled(false);
    t.state->setMode(IslandMode::expanded);
    EXPECT_EQ(model.geometryAnimation(), "none");
    t.state->setAnimationsEnabled(true);
    // Reduced motion wins even though animations were switched on again just before.
    model.setReduceMotion(true);
    t.state->setMode(IslandMode::hidden);
    EXPECT_EQ(model.geometryAnimation(), "none");
    EXPECT_FALSE(model.animate());
}

TEST_F(FrameModel, ScreenChangeTakesTheNewNotch)
{
    t.state->setMode(IslandMode::compact);
    t.state->setNotchWidth(200);
    // The width is still 184 + 160 = 344. The stored notch value alone triggers nothing; after the
    // screen notification it becomes 200 + 160 = 360, without animation.
    EXPECT_EQ(model.islandWidth(), 344); // only an event picks it up
    NotificationCenter::defaultCenter().post(IslandNotification::islandScreenChanged);
    EXPECT_EQ(model.islandWidth(), 360);
    EXPECT_EQ(model.geometryAnimation(), "none");
}

TEST_F(FrameModel, PageChangeEndsARunningUploadSequence)
{
    int ended = 0;
    // The model only calls this hook. Clearing the active flag is left to the hook, and
    // uploadShowing() turns false at the end because of it.
    model.deactivateUploadSequence = [&] {
        ++ended;
        model.setUploadSequenceActive(false);
    };
    t.state->setMode(IslandMode::expanded);
    t.state->setView(IslandView::upload);
    model.setUploadSequenceActive(true);
    EXPECT_TRUE(model.uploadShowing());
    // Uploading and choose belong to the same sequence as upload, so moving between them must not
    // end it; overview does.
    t.state->setView(IslandView::uploading);
    t.state->setView(IslandView::choose);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(model.uploadShowing());
    t.state->setView(IslandView::overview);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(model.uploadShowing());
}

TEST_F(FrameModel, PlanPillPressAndCodexRefresh)
{
    CodexPlanUsage reading;
    // Stamped with the test clock, so the reading still counts as fresh at the second Codex press.
    reading.updatedAt = t.time.now();
    reading.sevenDay = PlanWindow{55, t.time.now().addDays(3)};
    t.codexReading = reading;
    t.state->setView(IslandView::overview);

    model.pressPlanPill(false);
    EXPECT_TRUE(t.state->showingPlanDetail());
    EXPECT_TRUE(model.claudeOpen());
    model.pressPlanPill(false);
    EXPECT_FALSE(t.state->showingPlanDetail());
    // Opening and closing the Claude detail must not cost a Codex request.
    EXPECT_EQ(t.codexFetches, 0);

    model.pressPlanPill(true);
    EXPECT_TRUE(model.codexOpen());
    EXPECT_EQ(t.codexFetches, 1);
    EXPECT_EQ(model.codexLabel(), "Codex 55%");
    EXPECT_EQ(model.codexColor(), "#F59E0B");
    // Fresh data: a second press within the minute fetches nothing.
    model.pressPlanPill(true);
    EXPECT_FALSE(t.state->showingPlanDetail());
    EXPECT_EQ(t.codexFetches, 1);
    // The Claude pill coming into view does not fetch Codex data either.
    model.planPillAppeared(false);
    EXPECT_EQ(t.codexFetches, 1);
}

TEST_F(FrameModel, ClaudePillReadsTheDemoOverrideFirst)
{
    // The window resets 600 seconds ahead of the test clock, so its 20 % still applies. Once the
    // reset time has passed, as in the last case below, the stored percentage no longer counts.
    t.state->setClaudePlanUsage(PlanUsage{PlanWindow{20, t.time.now().addSecs(600)}, std::nullopt, t.time.now()});
    EXPECT_EQ(model.claudeLabel(), "Claude 20%");
    t.state->setDemoPlanUsageOverride(PlanUsage{PlanWindow{85, t.time.now().addSecs(600)}, std::nullopt, t.time.now()});
    EXPECT_EQ(model.claudeLabel(), "Claude 85%");
    EXPECT_EQ(model.claudeColor(), "#F4505E");
    // Both windows past their reset: 0 %, green.
    t.state->setDemoPlanUsageOverride(PlanUsage{PlanWindow{85, t.time.now().addSecs(-1)},
                                                PlanWindow{95, t.time.now().addSecs(-1)}, t.time.now()});
    EXPECT_EQ(model.claudeLabel(), "Claude 0%");
    EXPECT_EQ(model.claudeColor(), "#22C55E");
}

TEST_F(FrameModel, SoundTabsAndSettings)
{
    // The starting value is read rather than assumed, so the test holds for either default. Two
    // toggles must bring it back.
    const bool before = t.state->soundEnabled();
    model.toggleSound();
    EXPECT_EQ(t.state->soundEnabled(), !before);
    EXPECT_EQ(t.settings.value("soundEnabled").value_or(QVariant()).toBool(), !before);
    model.toggleSound();
    EXPECT_EQ(t.state->soundEnabled(), before);

    model.selectTab(int(IslandView::tasks));
    EXPECT_EQ(t.state->view(), IslandView::tasks);
    model.selectTab(99); // not a page: ignored
    EXPECT_EQ(t.state->view(), IslandView::tasks);
    // The gear opens the island's own settings page.
    model.openSettings();
    EXPECT_EQ(t.state->view(), IslandView::settings);
    EXPECT_TRUE(model.settingsOn());
}

TEST_F(FrameModel, CollapseOnTheTasksPageClosesTheSidebarFirst)
{
    // Both callbacks write to one list, which makes their relative order visible.
    QStringList order;
    const auto token = NotificationCenter::defaultCenter().addObserver(
        IslandNotification::islandCollapse, [&](const QVariant &) { order.append("collapse"); });
    model.closeWorkspaceSidebar = [&] { order.append("sidebar"); };
    t.state->setMode(IslandMode::expanded);
    t.state->setView(IslandView::tasks);
    model.collapse();
    EXPECT_EQ(order, (QStringList{"sidebar", "collapse"}));
    order.clear();
    t.state->setView(IslandView::overview);
    model.collapse();
    EXPECT_EQ(order, QStringList{"collapse"});
    // The observer captures the local list by reference and sits in the shared notification
    // center. Left registered, a later post would write to a list that no longer exists.
    NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(FrameModel, MascotPlacementAndMiniGrid)
{
    t.state->addTask(islandTask("agent_a", "A", BotState::thinking));
    t.state->addTask(islandTask("agent_b"));
    t.state->setFocusId(QStringLiteral("agent_a"));
    t.state->setMode(IslandMode::compact);
    EXPECT_EQ(model.botX(), 40);
    EXPECT_EQ(model.botY(), 16);
    EXPECT_EQ(model.miniGridIds(), QStringList{"agent_b"});
    t.state->setMode(IslandMode::expanded);
    t.state->setView(IslandView::tasks);
    EXPECT_EQ(model.botX(), 68);
    // The tasks page is 120 high, so the mascot sits at 60 + 21 = 81.
    EXPECT_EQ(model.botY(), 120 / 2.0 + 21);
    EXPECT_EQ(model.glowColor(), "#A78BFA");
    EXPECT_TRUE(model.glowVisible());
    // The focused agent is still thinking; the page alone switches the glow off.
    t.state->setView(IslandView::announcement);
    EXPECT_TRUE(model.announcing());
    EXPECT_FALSE(model.glowVisible());
    t.state->setIsDraggingBot(true);
    EXPECT_TRUE(model.botAway());
}

TEST_F(FrameModel, StepsOfAnAgentDoNotRebuildTheMiniGrid)
{
    t.state->addTask(islandTask("agent_a", "A", BotState::thinking));
    t.state->addTask(islandTask("agent_b"));
    t.state->setFocusId(QStringLiteral("agent_a"));
    QSignalSpy grid(&model, &IslandFrameModel::miniGridChanged);
    for (int i = 0; i < 500; ++i) {
        TaskList tasks = t.state->tasks();
        // Only the step list changes here. Identity, order and state stay the same, so 500 such
        // updates must not signal the grid once.
        tasks[1].steps.append(QStringLiteral("step %1").arg(i));
        t.state->setTasks(tasks);
    }
    EXPECT_EQ(grid.count(), 0);
    t.state->updateTask(QStringLiteral("agent_b"), BotState::error);
    EXPECT_EQ(grid.count(), 1);
    // Fatal on purpose, since the next line indexes the first element.
    ASSERT_EQ(model.miniGridTasks().size(), 1);
    EXPECT_EQ(model.miniGridTasks()[0].value<AgentTask>().state, BotState::error);
    t.state->setFocusId(QStringLiteral("agent_b"));
    // Moving the focus swaps which agent is left out, so the grid must be rebuilt although no task
    // changed.
    EXPECT_EQ(grid.count(), 2);
    EXPECT_EQ(model.miniGridIds(), QStringList{"agent_a"});
}
