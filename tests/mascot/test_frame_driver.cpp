// When the mascot canvases draw: on virtual time, in a shown window, frames
// come at the rate of what moves and not at all for a still or unseen one.

#include "mascot/bot_canvas_view.h"
#include "state/island_notifications.h"
#include "mascot/mascot_frame_item.h"
#include "mascot/media_clock.h"
#include "mascot_test_support.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#undef emit

namespace {

using Rate = MascotFrameItem::FrameNeed::Rate;

// A canvas whose motion the test decides.
class ProbeCanvas : public MascotFrameItem
{
public:
    FrameNeed need;
    int steps = 0;
    bool running() const override { return true; }
    FrameNeed frameNeed() override { return need; }
    void step() override { ++steps; }
    void paintFrame(QPainter &, const QSizeF &) override {}
    void repaint() { redraw(); }
};

class FrameDriverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("QT_QUICK_BACKEND", "software");
        vt.advance(10000);
        window.resize(100, 100);
        window.show();
    }
    // Makes a canvas on virtual time and puts it in the window.
    template <typename Canvas>
    Canvas *add(Canvas *canvas, QQuickItem *parent = nullptr)
    {
        canvas->setMediaClock(&clock);
        canvas->setScheduler(&vt);
        canvas->setSize(QSizeF(40, 40));
        canvas->setParentItem(parent ? parent : window.contentItem());
        return canvas;
    }
    // Frames the canvas draws over the next second of virtual time.
    static int framesOver(VirtualTime &vt, const MascotFrameItem &canvas, int ms = 1000)
    {
        const auto before = canvas.drawnFrames();
        vt.advance(ms);
        return int(canvas.drawnFrames() - before);
    }

    VirtualTime vt;
    ClockMediaClock clock{vt};
    QQuickWindow window;
};

// A window is built by setting sizes and states one after another: before
// its first frame they cost one picture for that frame, not one each.
TEST(FrameDriverFirstFrame, WhatIsSetWhileTheWindowIsBuiltCostsOnePicture)
{
    qputenv("QT_QUICK_BACKEND", "software");
    VirtualTime vt;
    ClockMediaClock clock{vt};
    QQuickWindow window;
    window.resize(100, 100);
    auto canvas = std::make_unique<ProbeCanvas>();
    canvas->setMediaClock(&clock);
    canvas->setScheduler(&vt);
    canvas->need = {Rate::still, std::numeric_limits<double>::infinity()};
    // Made before it is in a window, as a page is.
    canvas->setSize(QSizeF(40, 40));
    canvas->setSize(QSizeF(40, 60));
    canvas->repaint();
    canvas->setParentItem(window.contentItem());
    canvas->repaint();
    EXPECT_EQ(canvas->drawnFrames(), 0u);

    ASSERT_TRUE(nextFrameShown(window));
    EXPECT_EQ(canvas->drawnFrames(), 1u);
    EXPECT_EQ(canvas->lastFrame().size(), QSize(40, 60));
    // Once the window has shown a frame, a change is drawn at once.
    QCoreApplication::processEvents();
    canvas->repaint();
    EXPECT_EQ(canvas->drawnFrames(), 2u);
    canvas->setSize(QSizeF(50, 60));
    EXPECT_EQ(canvas->drawnFrames(), 3u);
    EXPECT_EQ(canvas->lastFrame().size(), QSize(50, 60));
}

TEST_F(FrameDriverTest, DrawsAtTheRateOfWhatMoves)
{
    const double never = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char *what;
        MascotFrameItem::FrameNeed need;
        int frames;
    };
    const Case cases[] = {
        {"quick motion", {Rate::full, 0}, 60},
        {"breathing, a blink", {Rate::slow, 0}, 30},
        {"a small canvas's sub-pixel motion", {Rate::gentle, 0}, 15},
        {"standing still", {Rate::still, never}, 0},
    };
    for (const Case &c : cases) {
        auto *canvas = add(new ProbeCanvas);
        canvas->need = c.need;
        vt.advance(100); // the first step and drawing
        EXPECT_NEAR(framesOver(vt, *canvas), c.frames, 1) << c.what;
        delete canvas;
    }
}

TEST_F(FrameDriverTest, AStillCanvasStepsAtItsNextChangeAndDrawsOnlyWhenWoken)
{
    auto *canvas = add(new ProbeCanvas);
    canvas->need = {Rate::still, clock.now() + 0.5};
    const auto before = canvas->drawnFrames();
    vt.advance(50);
    EXPECT_EQ(canvas->drawnFrames(), before + 1); // the first picture of the still pose
    const int steps = canvas->steps;
    canvas->need = {Rate::still, std::numeric_limits<double>::infinity()};
    EXPECT_EQ(framesOver(vt, *canvas, 2000), 0);
    EXPECT_EQ(canvas->steps, steps + 1); // looked once, at the change it booked
    EXPECT_FALSE(canvas->tickPending());

    // A command wakes it: one step and one picture, then still again.
    canvas->wake();
    EXPECT_EQ(framesOver(vt, *canvas), 1);
    // Starting to move again draws at the rate at once.
    canvas->need = {Rate::full, 0};
    canvas->wake();
    EXPECT_NEAR(framesOver(vt, *canvas), 60, 1);
    delete canvas;
}

TEST_F(FrameDriverTest, NothingIsDrawnWhileTheCanvasCannotBeSeen)
{
    auto *layer = new QQuickItem(window.contentItem());
    auto *canvas = add(new ProbeCanvas, layer);
    canvas->need = {Rate::full, 0};
    vt.advance(100);
    ASSERT_GT(canvas->drawnFrames(), 0u);

    layer->setOpacity(0); // a faded page: no signal reaches the canvas
    vt.advance(MascotFrameItem::unseenCheckMs);
    int steps = canvas->steps;
    EXPECT_EQ(framesOver(vt, *canvas), 0);
    EXPECT_EQ(canvas->steps, steps);
    layer->setOpacity(1);
    vt.advance(MascotFrameItem::unseenCheckMs);
    EXPECT_NEAR(framesOver(vt, *canvas), 60, 1);

    canvas->setVisible(false);
    steps = canvas->steps;
    EXPECT_EQ(framesOver(vt, *canvas), 0);
    EXPECT_EQ(canvas->steps, steps);
    canvas->setVisible(true);
    window.hide();
    EXPECT_EQ(framesOver(vt, *canvas), 0);
    window.show();
    EXPECT_NEAR(framesOver(vt, *canvas), 60, 1);
    delete canvas;
}

// Paced by a caller that ticks every 16 ms (the desktop mascot's poll), the
// frames come only at its ticks, at the canvas's own rate, and nothing of
// the canvas waits on the scheduler; a wake for at once does not wait.
TEST_F(FrameDriverTest, PacedFramesComeAtTheCallersTicksAtTheirOwnRate)
{
    struct Probe : ProbeCanvas
    {
        bool pacing = false;
        std::vector<double> frameMs;
        int stepsOffTick = 0;
        void step() override
        {
            ProbeCanvas::step();
            frameMs.push_back(mediaClock().now() * 1000);
            if (!pacing)
                ++stepsOffTick;
        }
    };
    auto *canvas = add(new Probe);
    canvas->setMaxFrameRate(30);
    canvas->need = {Rate::full, 0};
    vt.advance(100);
    canvas->setPaced(true, 8);
    const auto poll = vt.every(16, [&] {
        canvas->pacing = true;
        canvas->pace();
        canvas->pacing = false;
    });
    vt.advance(100);
    canvas->frameMs.clear();
    canvas->stepsOffTick = 0;
    const std::size_t before = vt.pending();
    EXPECT_NEAR(framesOver(vt, *canvas, 2000), 60, 1);
    EXPECT_EQ(canvas->stepsOffTick, 0);
    EXPECT_EQ(vt.pending(), before); // the poll alone
    for (std::size_t i = 1; i < canvas->frameMs.size(); ++i) {
        const double gap = canvas->frameMs[i] - canvas->frameMs[i - 1];
        EXPECT_TRUE(gap == 32 || gap == 48) << gap;
    }

    // Asleep, 10 a second, still on the ticks.
    canvas->setMaxFrameRate(10);
    vt.advance(200);
    canvas->stepsOffTick = 0;
    EXPECT_NEAR(framesOver(vt, *canvas, 2000), 20, 1);
    EXPECT_EQ(canvas->stepsOffTick, 0);

    // Still: a command's wake steps at once, between ticks.
    canvas->need = {Rate::still, std::numeric_limits<double>::infinity()};
    vt.advance(200);
    canvas->stepsOffTick = 0;
    const auto frames = canvas->drawnFrames();
    vt.advance(5);
    canvas->wake();
    vt.advance(0);
    EXPECT_EQ(canvas->drawnFrames(), frames + 1);
    EXPECT_EQ(canvas->stepsOffTick, 1);

    // Without the pace, timers of its own again: the rate holds.
    vt.cancel(poll);
    canvas->need = {Rate::full, 0};
    canvas->setMaxFrameRate(30);
    canvas->wake();
    canvas->setPaced(false);
    vt.advance(100);
    EXPECT_NEAR(framesOver(vt, *canvas, 2000), 60, 1);
    delete canvas;
}

// The island's mascot: a plain one at rest draws nothing between blinks; in
// a costume it sways at the slow rate; an emote draws every frame.
TEST_F(FrameDriverTest, TheIslandMascotDrawsOnlyWhileItsPictureMoves)
{
    MemorySettingsStore settings;
    auto state = plainAppState(settings, vt);
    state->setMode(IslandMode::compact);
    state->setTasks({AgentTask(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("#123456"), BotState::idle, 0,
                               QStringList(), AgentSource::claudeCode, false)});
    state->setFocusId(QStringLiteral("a"));
    state->setPillOutfits({{QStringLiteral("a"), QStringLiteral("none")}});

    auto *view = new BotCanvasView;
    view->setEngineDeps({&clock, &vt, 5});
    view->setAppState(state.get());
    add(view);
    view->appear();
    BotEngine &e = view->engine();
    e.nextBlink = std::numeric_limits<double>::infinity();
    vt.advance(3000); // the gaze and pose settle
    ASSERT_EQ(e.motion(), BotEngine::Motion::still);
    EXPECT_EQ(framesOver(vt, *view), 0) << "a still mascot costs no frames";
    EXPECT_FALSE(view->tickPending()) << "nor wake-ups: the pointer's move wakes it";
    const double lookBefore = e.lookX;
    state->setMousePosition(QPointF(2000, 40));
    EXPECT_GE(framesOver(vt, *view, 200), 1) << "the eyes follow the pointer";
    EXPECT_GT(e.lookX, lookBefore);
    vt.advance(3000);
    ASSERT_EQ(e.motion(), BotEngine::Motion::still);

    NotificationCenter::defaultCenter().post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::love));
    EXPECT_NEAR(framesOver(vt, *view, 500), 30, 2) << "an emote at the display's rate";

    state->setPillOutfits({{QStringLiteral("a"), QStringLiteral("costume.dino")}});
    vt.advance(3000);
    ASSERT_TRUE(e.shownCostume());
    EXPECT_NEAR(framesOver(vt, *view), 30, 1) << "a costume sways at the slow rate";
    delete view;
}

} // namespace
