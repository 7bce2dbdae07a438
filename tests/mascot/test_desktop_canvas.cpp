// The island's canvas as the desktop mascot: its frame rates counted on the
// frame driver in an offscreen window on virtual time, the pause, the dt
// cap, the dancing rule across states, the outfit and the roll.

#include "mascot/bot_canvas_view.h"
#include "mascot/media_clock.h"
#include "mascot_test_support.h"
#include "state/island_notifications.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <cmath>

#undef emit

namespace {

AgentTask task(const QString &id, BotState state)
{
    return AgentTask(id, id, QStringLiteral("#123456"), state, 0, QStringList(), AgentSource::claudeCode, false);
}

// Counts the frame driver's steps and drawings.
class CountingCanvas final : public BotCanvasView
{
public:
    using BotCanvasView::BotCanvasView;
    int steps = 0;
    void step() override
    {
        ++steps;
        BotCanvasView::step();
    }
};

class DesktopCanvasTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        vt.advance(10000);
        state = plainAppState(settings, vt);
        state->setTasks({});
        // The island is hidden: the desktop mascot runs all the same.
        state->setMode(IslandMode::hidden);
        window = std::make_unique<QQuickWindow>();
        window->resize(120, 120);
        canvas = new CountingCanvas(window->contentItem());
        canvas->setMediaClock(&clock);
        canvas->setScheduler(&vt);
        canvas->setEngineDeps({&clock, &vt, 5});
        canvas->setAppState(state.get());
        canvas->setSize(QSizeF(120, 120));
        canvas->setDesktopMascot(true);
        window->show();
    }
    void TearDown() override { window.reset(); }

    // Frames drawn over a second of virtual time, after a settling second.
    int framesPerSecond()
    {
        vt.advance(1000);
        const int before = canvas->steps;
        vt.advance(1000);
        return canvas->steps - before;
    }
    BotEngine &e() { return canvas->engine(); }

    VirtualTime vt;
    ClockMediaClock clock{vt};
    MemorySettingsStore settings;
    std::unique_ptr<AppState> state;
    std::unique_ptr<QQuickWindow> window;
    CountingCanvas *canvas = nullptr;
};

} // namespace

TEST_F(DesktopCanvasTest, FrameRatesAwakeAsleepAndPaused)
{
    // States that keep the picture moving every frame, so the cap decides.
    struct Case
    {
        const char *name;
        BotState agents;
        bool asleep;
        int low, high;
    };
    const Case cases[] = {
        {"working", BotState::working, false, 28, 30},
        {"dizzy", BotState::dizzy, false, 28, 30},
        {"asleep", BotState::idle, true, 9, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state->setTasks({task(QStringLiteral("a"), c.agents)});
        state->setStateOverride(c.agents == BotState::dizzy ? std::optional(BotState::dizzy) : std::nullopt);
        canvas->setDesktopSleeping(c.asleep);
        EXPECT_EQ(canvas->maxFrameRate(), c.asleep ? 10 : 30);
        const int fps = framesPerSecond();
        EXPECT_GE(fps, c.low);
        EXPECT_LE(fps, c.high);
    }
    // Changes of the state keep to the cap too: each one wakes the canvas.
    canvas->setDesktopSleeping(false);
    vt.advance(500);
    const int before = canvas->steps;
    for (int i = 0; i < 100; ++i) {
        state->setMusicPlaying(i % 2 == 0);
        vt.advance(10);
    }
    EXPECT_LE(canvas->steps - before, 31);

    // The island's own canvas is not capped.
    canvas->setDesktopMascot(false);
    state->setMode(IslandMode::compact);
    state->setTasks({task(QStringLiteral("a"), BotState::working)});
    EXPECT_GE(framesPerSecond(), 55);
}

TEST_F(DesktopCanvasTest, PausedStepsAndDrawsNothingAndResumesWithOneShortStep)
{
    canvas->setDesktopSleeping(true);
    vt.advance(3000); // the first sleep particles are out
    ASSERT_FALSE(e().particles.empty());
    const QImage before = canvas->renderFrame(QSize(120, 120), false);
    canvas->setPaused(true);
    const int steps = canvas->steps;
    const double lastTime = e().lastTime;
    // Nothing reaches it: time, published changes, the island's requests.
    vt.advance(2000);
    state->setTasks({task(QStringLiteral("a"), BotState::idle)});
    state->setMusicPlaying(true);
    NotificationCenter::defaultCenter().post(IslandNotification::triggerSlap);
    vt.advance(5000);
    EXPECT_EQ(canvas->steps, steps);
    EXPECT_EQ(e().lastTime, lastTime);
    EXPECT_EQ(canvas->renderFrame(QSize(120, 120), false), before);

    // The first frame after the pause moves the particles by 0.05 s at most.
    const double age = e().particles.front().age;
    const double life = e().particles.front().life;
    canvas->setPaused(false);
    vt.advance(0);
    EXPECT_EQ(canvas->steps, steps + 1);
    ASSERT_FALSE(e().particles.empty());
    if (e().particles.front().life == life)
        EXPECT_NEAR(e().particles.front().age - age, 0.05, 1e-9);
    EXPECT_GT(e().lastTime, lastTime + 6);
}

TEST_F(DesktopCanvasTest, DancesToMusicOnlyInTheStatesThatDance)
{
    state->setActiveIntegrations({QStringLiteral("integration_music")});
    struct Case
    {
        BotState agents;
        bool music;
        bool dances;
    };
    const Case cases[] = {
        {BotState::working, true, true},   {BotState::approval, true, false}, {BotState::working, true, true},
        {BotState::idle, true, true},      {BotState::thinking, true, true},  {BotState::searching, true, true},
        {BotState::finished, true, true},  {BotState::question, true, false}, {BotState::error, true, false},
        {BotState::ratelimit, true, false}, {BotState::sleeping, true, false}, {BotState::dizzy, true, false},
        {BotState::working, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.agents));
        state->setStateOverride(c.agents);
        state->setMusicPlaying(c.music);
        vt.advance(40);
        EXPECT_EQ(e().isDancing, c.dances);
    }
    // The island's placement rules (compact, or the music card focused) do
    // not apply: hidden island, nothing focused, and it dances.
    state->setStateOverride(std::nullopt);
    state->setMusicPlaying(true);
    vt.advance(40);
    EXPECT_TRUE(e().isDancing);
    // Asleep it does not dance, though the agents are idle.
    canvas->setDesktopSleeping(true);
    vt.advance(200);
    EXPECT_FALSE(e().isDancing);
    EXPECT_EQ(e().state, BotState::sleeping);
    canvas->setDesktopSleeping(false);
    vt.advance(200);
    EXPECT_TRUE(e().isDancing);
    EXPECT_EQ(e().state, BotState::idle);

    // Spotify counts with its own pill on.
    state->setMusicPlaying(false);
    canvas->setSpotifyPlaying(true);
    vt.advance(40);
    EXPECT_FALSE(e().isDancing);
    state->setActiveIntegrations({QStringLiteral("integration_spotify")});
    vt.advance(40);
    EXPECT_TRUE(e().isDancing);
}

TEST_F(DesktopCanvasTest, ShowsUpInItsStateAndOutfitThenChangesOutfitAnimated)
{
    const Outfit dino = *Outfit::fromRawValue(QStringLiteral("costume.dino"));
    const Outfit wizard = *Outfit::fromRawValue(QStringLiteral("costume.wizard"));
    // The island canvas in an upload, coloured by an integration.
    canvas->setDesktopMascot(false);
    state->setNubboOutfitSelection(dino);
    state->setTasks({task(QStringLiteral("a"), BotState::error)});
    e().morph = 0.8;
    e().bodyColor = BotColor::rgb(1, 0, 0, 1);
    canvas->setDesktopMascot(true);
    // At once in its state (no entrance) and its outfit (no fade).
    EXPECT_EQ(e().state, BotState::error);
    EXPECT_EQ(e().outfit, dino);
    EXPECT_DOUBLE_EQ(e().outfitPresence, 1);
    EXPECT_EQ(e().morph, 0);
    vt.advance(100);
    EXPECT_FALSE(e().bodyColor);

    // A new choice fades in over frames; a new state enters unforced.
    state->setNubboOutfitSelection(wizard);
    vt.advance(100);
    EXPECT_EQ(e().outfitTarget, wizard);
    EXPECT_LT(e().outfitPresence, 1);
    vt.advance(2000);
    EXPECT_EQ(e().outfit, wizard);
    EXPECT_DOUBLE_EQ(e().outfitPresence, 1);
    state->setTasks({task(QStringLiteral("a"), BotState::working)});
    EXPECT_EQ(e().state, BotState::working);
}

TEST_F(DesktopCanvasTest, TheRollTurnsTheBodyOnlyWithAWornOutfit)
{
    // The silhouette: without an outfit the roll turns only the face inside it.
    auto silhouetteWithRoll = [&](double roll) {
        e().roll = roll;
        return canvas->renderFrame(QSize(120, 120), false).convertToFormat(QImage::Format_Alpha8);
    };
    struct Case
    {
        const char *outfit;
        bool turns;
    };
    for (const Case &c : {Case{"none", false}, Case{"costume.dino", true}}) {
        SCOPED_TRACE(c.outfit);
        state->setNubboOutfitSelection(*Outfit::fromRawValue(QString::fromLatin1(c.outfit)));
        canvas->appear();
        vt.advance(100);
        e().tweens.clear();
        e().locks.clear();
        e().particles.clear();
        const QImage straight = silhouetteWithRoll(0);
        // Below the rule's threshold the layers stay unrotated.
        EXPECT_EQ(silhouetteWithRoll(0.0009), straight);
        EXPECT_EQ(silhouetteWithRoll(M_PI / 2) != straight, c.turns);
    }
}

// The desktop mascot's window is its canvas: every costume, dancing to music
// through its widest sway and tilt with the pointer on either side, stays
// inside the window with room to spare; a pixel on the window's edge rows or
// columns is the costume cut by the window.
TEST_F(DesktopCanvasTest, EveryCostumeDancesInsideTheWindow)
{
    state->setActiveIntegrations({QStringLiteral("integration_music")});
    state->setMusicPlaying(true);
    const QString shots = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/mascot");
    QDir().mkpath(shots);
    int worstLeft = 120, worstRight = 120, worstTop = 120, worstBottom = 120;
    for (const NubboCostume &costume : NubboCostume::all()) {
        SCOPED_TRACE(costume.id.toStdString());
        state->setNubboOutfitSelection(*Outfit::fromRawValue(QStringLiteral("costume.") + costume.id));
        canvas->appear();
        QImage reach(120, 120, QImage::Format_ARGB32_Premultiplied);
        reach.fill(Qt::transparent);
        int left = 120, right = -1, top = 120, bottom = -1;
        // Four seconds of dance (beats, the costume's own sway, the tilt),
        // the pointer far left, then far right.
        for (int frame = 0; frame < 250; ++frame) {
            state->setMousePosition(QPointF(frame < 125 ? -2000 : 4000, 60));
            vt.advance(16);
            ASSERT_TRUE(e().isDancing);
            const QImage img = canvas->renderFrame(QSize(120, 120), false).convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < 120; ++y) {
                const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
                QRgb *to = reinterpret_cast<QRgb *>(reach.scanLine(y));
                for (int x = 0; x < 120; ++x) {
                    if (qAlpha(row[x]) == 0)
                        continue;
                    if (qAlpha(row[x]) > qAlpha(to[x]))
                        to[x] = row[x];
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        reach.save(shots + QStringLiteral("/desktop-dance-") + costume.id + QStringLiteral(".png"));
        ASSERT_GE(right, 0);
        EXPECT_GE(left, 2);
        EXPECT_GE(top, 2);
        EXPECT_LE(right, 117);
        EXPECT_LE(bottom, 117);
        worstLeft = std::min(worstLeft, left);
        worstRight = std::min(worstRight, 119 - right);
        worstTop = std::min(worstTop, top);
        worstBottom = std::min(worstBottom, 119 - bottom);
    }
    std::printf("least room: left %d, right %d, top %d, bottom %d\n", worstLeft, worstRight, worstTop, worstBottom);
}
