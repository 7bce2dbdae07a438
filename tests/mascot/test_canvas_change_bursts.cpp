// A burst of state changes (agents streaming steps while an approval card
// is up) reaching the island and mini canvases on virtual time: however
// many changes come, a canvas refreshes at most once a frame, and nothing
// piles up in the event queue or on the scheduler meanwhile.

#include "mascot/bot_canvas_view.h"
#include "mascot/media_clock.h"
#include "mascot/mini_bot_canvas_view.h"
#include "mascot_test_support.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#undef emit

namespace {

AgentTask task(const QString &id, BotState state)
{
    return AgentTask(id, id, QStringLiteral("#123456"), state, 0, QStringList(), AgentSource::agent, false);
}

// Counts the steps a refresh makes: with motion off, every refresh steps
// the canvas once and draws it.
template <typename Canvas>
class Counting : public Canvas
{
public:
    void step() override
    {
        ++steps;
        Canvas::step();
    }
    int steps = 0;
};

// Counts the events posted to an object while it is installed.
class PostedCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++metaCalls;
        return false;
    }
    int metaCalls = 0;
};

} // namespace

class CanvasBurstTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vt.advance(10000);
        state = plainAppState(settings, vt);
        state->setMode(IslandMode::expanded);
        // Still canvases: each refresh is a step and a drawing of its own.
        state->setAnimationsEnabled(false);
        state->setTasks({task(QStringLiteral("agent_codex"), BotState::approval),
                         task(QStringLiteral("agent_bench"), BotState::working)});
        state->setPendingApproval(ApprovalInfo(QStringLiteral("s1"), QStringLiteral("Bash"),
                                               QStringLiteral("echo hi"), QStringLiteral("{}"),
                                               QStringLiteral("agent_codex")));
        state->setView(IslandView::approval);
    }

    // One agent step, as the hook server stores it.
    void agentStep(int i)
    {
        TaskList tasks = state->tasks();
        tasks[1].steps.append(QStringLiteral("step %1").arg(i));
        while (tasks[1].steps.size() > 20)
            tasks[1].steps.removeFirst();
        state->setTasks(tasks);
    }

    template <typename Canvas>
    void attach(Canvas &c)
    {
        c.setMediaClock(&clock);
        c.setScheduler(&vt);
        c.setEngineDeps({&clock, &vt, 5});
        c.setAppState(state.get());
        c.appear();
    }

    VirtualTime vt;
    ClockMediaClock clock{vt};
    MemorySettingsStore settings;
    std::unique_ptr<AppState> state;
};

TEST_F(CanvasBurstTest, ThousandsOfChangesWithACardUpRefreshAtMostOnceAFrame)
{
    Counting<BotCanvasView> island;
    Counting<MiniBotCanvasView> mini;
    attach(island);
    attach(mini);
    mini.setTask(state->tasks()[1]);
    QCoreApplication::sendPostedEvents();
    vt.advance(100);
    island.steps = mini.steps = 0;
    PostedCounter posted;
    island.installEventFilter(&posted);
    mini.installEventFilter(&posted);

    // 5000 steps at once, all within one frame: one refresh each, at most.
    for (int i = 0; i < 5000; ++i)
        agentStep(i);
    EXPECT_LE(vt.pending(), 4u) << "the scheduler filled up";
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(posted.metaCalls, 2) << "the event queue filled up";
    vt.advance(MascotFrameItem::fullFrameMs + 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(island.steps, 1);
    EXPECT_EQ(mini.steps, 1);
    EXPECT_TRUE(state->pendingApproval());

    // A steady stream, 1000 a second for two seconds on virtual time: at
    // most one refresh per 60 Hz frame, and the last change is drawn.
    island.steps = mini.steps = 0;
    for (int ms = 0; ms < 2000; ++ms) {
        agentStep(ms);
        vt.advance(1);
        QCoreApplication::sendPostedEvents();
    }
    vt.advance(100);
    QCoreApplication::sendPostedEvents();
    const int frames = int(2100 / MascotFrameItem::fullFrameMs) + 1;
    EXPECT_GE(island.steps, 2);
    EXPECT_LE(island.steps, frames);
    EXPECT_GE(mini.steps, 2);
    EXPECT_LE(mini.steps, frames);
    EXPECT_LE(posted.metaCalls, 2 * frames);

    // The last change reaches the drawing: a state set now is drawn within a frame.
    island.steps = 0;
    state->setStateOverride(BotState::error);
    vt.advance(MascotFrameItem::fullFrameMs + 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(island.steps, 1);
    EXPECT_EQ(island.engine().state, BotState::error);
}

TEST_F(CanvasBurstTest, ACanvasGoneBeforeItsRefreshIsNotTouched)
{
    auto island = std::make_unique<Counting<BotCanvasView>>();
    attach(*island);
    QCoreApplication::sendPostedEvents();
    vt.advance(100);
    const std::size_t before = vt.pending();
    agentStep(1);
    EXPECT_EQ(vt.pending(), before + 1); // the refresh, booked
    island.reset();
    EXPECT_EQ(vt.pending(), before);
    vt.advance(100);
    QCoreApplication::sendPostedEvents();
}
