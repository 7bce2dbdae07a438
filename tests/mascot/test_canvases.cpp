// The island and mini canvases driven by a real application state on
// virtual time, and their QML registration.

#include "state/island_notifications.h"
#include "mascot/bot_canvas_view.h"
#include "mascot/mascot_types.h"
#include "mascot/media_clock.h"
#include "mascot/mini_bot_canvas_view.h"
#include "mascot/tolvo_view.h"
#include "mascot_test_support.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <gtest/gtest.h>

#include <cmath>

#undef emit

namespace {

// Passes the id twice, as the first two arguments. The default colour is valid hexadecimal, so an
// untinted body in a test follows from the integration flag being false, not from an unreadable
// colour.
AgentTask task(const QString &id, BotState state, const QString &color = QStringLiteral("#123456"),
               bool integration = false)
{
    return AgentTask(id, id, color, state, 0, QStringList(), AgentSource::claudeCode, integration);
}

// Creates the directory on each call. mkpath also succeeds when the directory is already there, so
// tests can save pictures in any order.
QString artifactDir()
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/mascot");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

// Holds one canvas and its application state on a shared virtual clock. There is no window here,
// so a test moves time and steps the canvas by hand through frames(), and reads or sets the
// engine's fields through e(). The view is handed raw pointers to the clock, the scheduler and the
// state, so these have to outlive it.
class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vt.advance(10000);
        state = plainAppState(settings, vt);
        state->setMode(IslandMode::compact);
        view = std::make_unique<BotCanvasView>();
        view->setMediaClock(&clock);
        view->setScheduler(&vt);
        // The engine gets the same clock and scheduler as the view. With two time sources,
        // frames() would move one and not the other.
        view->setEngineDeps({&clock, &vt, 11});
        view->setAppState(state.get());
        view->appear();
    }
    // Drops the view while the state, clock and scheduler it points to still exist.
    void TearDown() override { view.reset(); }
    // Runs n frames of 16 ms each: 40 frames are 640 ms, 60 frames are 960 ms. Time moves first,
    // so each step sees a new time.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            vt.advance(16);
            view->step();
        }
    }
    BotEngine &e() { return view->engine(); }

    VirtualTime vt;
    ClockMediaClock clock{vt};
    MemorySettingsStore settings;
    std::unique_ptr<AppState> state;
    std::unique_ptr<BotCanvasView> view;
};

TEST_F(CanvasTest, FollowsTheEffectiveState)
{
    EXPECT_EQ(e().state, BotState::idle);
    // No frame is run in this test: a change of the state reaches the engine within the setter
    // call.
    state->setTasks({task(QStringLiteral("a"), BotState::working)});
    EXPECT_EQ(e().state, BotState::working);
    state->setStateOverride(BotState::dizzy);
    EXPECT_EQ(e().state, BotState::dizzy);
    // Without the override the tasks decide again, and the task is still working.
    state->setStateOverride(std::nullopt);
    EXPECT_EQ(e().state, BotState::working);
    // Removes what the earlier entrances left, so any tween found below could come only from the
    // next change.
    e().tweens.clear();
    e().locks.clear();
    state->setTasks({task(QStringLiteral("a"), BotState::working), task(QStringLiteral("b"), BotState::error)});
    EXPECT_TRUE(e().tweens.empty()); // same effective state: no entrance again
}

TEST_F(CanvasTest, BodyColourRule)
{
    state->setTasks({task(QStringLiteral("agent"), BotState::idle)});
    // The colour is read after a step here, unlike the engine's state, which follows at once.
    frames(1);
    EXPECT_FALSE(e().bodyColor);
    // The plan detail paints the body a fixed grey, 6B7079, whatever the task's own colour is. The
    // setting for codex below keeps that same grey.
    state->setShowingPlanDetail(true);
    frames(1);
    ASSERT_TRUE(e().bodyColor);
    EXPECT_EQ(cgColorToTuple(*e().bodyColor), Rgb(0x6B / 255.0, 0x70 / 255.0, 0x79 / 255.0));
    state->setPlanDetailIsCodex(true);
    frames(1);
    ASSERT_TRUE(e().bodyColor);
    EXPECT_EQ(cgColorToTuple(*e().bodyColor), Rgb(0x6B / 255.0, 0x70 / 255.0, 0x79 / 255.0));
    state->setShowingPlanDetail(false);
    state->setTasks({task(QStringLiteral("agent"), BotState::working)});
    frames(1);
    EXPECT_FALSE(e().bodyColor); // agent sessions never tint
    // An integration may tint, but "zebra" is not a hexadecimal colour, so the body stays without
    // one. The next case changes only the colour and gets the tint.
    state->setTasks({task(QStringLiteral("integration_x"), BotState::idle, QStringLiteral("zebra"), true)});
    frames(1);
    EXPECT_FALSE(e().bodyColor);
    state->setTasks({task(QStringLiteral("integration_x"), BotState::idle, QStringLiteral("#10A37F"), true)});
    frames(1);
    ASSERT_TRUE(e().bodyColor);
    EXPECT_EQ(cgColorToTuple(*e().bodyColor), Rgb(0x10 / 255.0, 0xA3 / 255.0, 0x7F / 255.0));
}

TEST_F(CanvasTest, DancingRule)
{
    const QString music = QStringLiteral("integration_music");
    state->setActiveIntegrations({music});
    state->setMusicPlaying(true);
    state->setTasks({task(QStringLiteral("a"), BotState::working)});
    // The rule is a static function of the state and the Spotify flag, so it can be checked
    // without a step. The engine's isDancing is read after a frame.
    EXPECT_TRUE(BotCanvasView::danceRuleHolds(*state, false));
    frames(1);
    EXPECT_TRUE(e().isDancing);
    state->setTasks({task(QStringLiteral("a"), BotState::approval)});
    EXPECT_FALSE(BotCanvasView::danceRuleHolds(*state, false));
    // In the expanded island music alone is not enough: the view must be the overview and the
    // focus must be on the music task. The checks below change one of these at a time.
    state->setTasks({task(QStringLiteral("a"), BotState::working), task(music, BotState::idle)});
    state->setMode(IslandMode::expanded);
    state->setView(IslandView::overview);
    state->setFocusId(QStringLiteral("a"));
    EXPECT_FALSE(BotCanvasView::danceRuleHolds(*state, false)); // focus on another pill
    state->setFocusId(music);
    EXPECT_TRUE(BotCanvasView::danceRuleHolds(*state, false));
    state->setView(IslandView::approval);
    EXPECT_FALSE(BotCanvasView::danceRuleHolds(*state, false));
    state->setMode(IslandMode::hidden);
    EXPECT_FALSE(BotCanvasView::danceRuleHolds(*state, false));
    // Spotify counts only when its pill is on.
    state->setMusicPlaying(false);
    state->setMode(IslandMode::compact);
    // Spotify is playing, but only the music integration is active, so it does not count yet.
    EXPECT_FALSE(BotCanvasView::danceRuleHolds(*state, true));
    state->setActiveIntegrations({QStringLiteral("integration_spotify")});
    EXPECT_TRUE(BotCanvasView::danceRuleHolds(*state, true));
    // Motion off: never dances.
    state->setAnimationsEnabled(false);
    // The rule itself held just above with Spotify playing, so the still engine here comes from
    // the animation setting alone.
    view->setSpotifyPlaying(true);
    frames(1);
    EXPECT_FALSE(e().isDancing);
}

TEST_F(CanvasTest, WhereTheEyesLook)
{
    const QPointF o(500, 20);
    // The offset from the origin goes through tanh, so a look stays between -1 and 1 however far
    // the pointer is. A pointer straight above gives exactly 0 sideways.
    EXPECT_DOUBLE_EQ(BotCanvasView::lookFor(QPointF(500, -300), o).x(), 0);
    // The pointer is 200 below the origin (220 - 20), which gives tanh(1), about 0.76. The sign is
    // turned: down on the screen is a negative look. Sideways the same value takes 260 (760 -
    // 500).
    EXPECT_NEAR(BotCanvasView::lookFor(QPointF(500, 220), o).y(), -std::tanh(1.0), 1e-12);
    EXPECT_NEAR(BotCanvasView::lookFor(QPointF(760, 20), o).x(), std::tanh(1.0), 1e-12);
    // Fixes the origin, so the expected value does not depend on where the item lies.
    view->setLookOriginOverride(o);
    state->setMousePosition(QPointF(760, 20));
    frames(1);
    EXPECT_NEAR(e().lookX, std::tanh(1.0), 1e-12);
    // The pointer gone where it cannot be followed (a native Wayland
    // window): the last place is stale, and the eyes look ahead.
    state->setPointerAway(true);
    frames(1);
    EXPECT_DOUBLE_EQ(e().lookX, 0);
    EXPECT_DOUBLE_EQ(e().lookY, 0);
    // No new position is set: the last one was kept while the pointer was away and counts again.
    state->setPointerAway(false);
    frames(1);
    EXPECT_NEAR(e().lookX, std::tanh(1.0), 1e-12);
}

TEST_F(CanvasTest, UploadMorphAndSlot)
{
    state->setMode(IslandMode::expanded);
    state->setView(IslandView::upload);
    ASSERT_TRUE(e().tweens.count("morph"));
    EXPECT_DOUBLE_EQ(e().tweens.at("morph").keys.at(0).target, 1);
    EXPECT_DOUBLE_EQ(e().tweens.at("morph").keys.at(0).duration, 550);
    // 640 ms of frames, longer than the 550 ms morph, so it has ended and its tween is gone before
    // the next checks.
    frames(40);
    EXPECT_NEAR(e().morph, 1, 1e-9);
    state->setFileDragOver(true);
    frames(1);
    EXPECT_DOUBLE_EQ(e().slotHTarget, 0.2);
    state->setView(IslandView::uploading); // keeps the box
    EXPECT_FALSE(e().tweens.count("morph"));
    state->setView(IslandView::overview);
    ASSERT_TRUE(e().tweens.count("morph"));
    EXPECT_DOUBLE_EQ(e().tweens.at("morph").keys.at(0).target, 0);
    // Only 160 ms into the way back, so the compact mode has a morph under way to cut off,
    // together with its lock.
    frames(10);
    state->setMode(IslandMode::compact); // drops at once
    EXPECT_DOUBLE_EQ(e().morph, 0);
    EXPECT_FALSE(e().locks.count("morph"));
    // Opened by hand, so that one frame shows whether the slot closes at once or eases shut.
    e().slotH = 0.3;
    frames(1);
    EXPECT_DOUBLE_EQ(e().slotH, 0); // snaps shut on the round body
}

TEST_F(CanvasTest, Notifications)
{
    // The centre is shared by the whole process. The view hears it without being stepped: each
    // check follows its post directly.
    NotificationCenter &nc = NotificationCenter::defaultCenter();
    nc.post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::love));
    EXPECT_EQ(e().eyeOverride, EyeShape::heart);
    nc.post(IslandNotification::botSetTgEs, QVariant(1.3));
    EXPECT_DOUBLE_EQ(e().tgEs, 1.3);
    nc.post(IslandNotification::botSetTgEs, QVariant(QStringLiteral("big"))); // wrong kind: ignored
    EXPECT_DOUBLE_EQ(e().tgEs, 1.3);
    nc.post(IslandNotification::botGulp);
    EXPECT_DOUBLE_EQ(e().slotHTarget, 0.42);
    nc.post(QStringLiteral("brimlet.botGreet"));
    EXPECT_GT(e().waveUntil, 0);
    // The length depends on the target: 0.5 takes 650 ms and 0.51 takes 550 ms, so one half still
    // belongs to the longer morph. The second request replaces the first one's keys.
    nc.post(IslandNotification::botMorphTo, QVariant(0.5));
    EXPECT_DOUBLE_EQ(e().tweens.at("morph").keys.at(0).duration, 650);
    nc.post(IslandNotification::botMorphTo, QVariant(0.51));
    EXPECT_DOUBLE_EQ(e().tweens.at("morph").keys.at(0).duration, 550);

    // Motion off: only the morph request still reaches the engine.
    state->setAnimationsEnabled(false);
    // Clears what the posts above left behind, so an empty engine proves that the next ones were
    // ignored. The value 1.3 is kept on purpose as the mark that 2.0 did not arrive.
    e().tweens.clear();
    e().locks.clear();
    e().eyeOverride.reset();
    nc.post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::proud));
    nc.post(IslandNotification::triggerSlap);
    nc.post(IslandNotification::botBlink);
    nc.post(IslandNotification::botSetTgEs, QVariant(2.0));
    EXPECT_FALSE(e().eyeOverride);
    EXPECT_TRUE(e().tweens.empty());
    EXPECT_DOUBLE_EQ(e().tgEs, 1.3);
    nc.post(IslandNotification::botMorphTo, QVariant(1.0));
    EXPECT_TRUE(e().tweens.count("morph"));
}

TEST_F(CanvasTest, StillPoseWhenMotionIsOff)
{
    state->setTasks({task(QStringLiteral("a"), BotState::approval)});
    // Nearly a second of frames, so that the badge is there to be taken away.
    frames(60);
    ASSERT_TRUE(e().badge);
    e().permanentEye = EyeShape::star;
    // Qt defines emit as an empty macro, which would break this call. That is why it is undefined
    // after the includes.
    e().emit(Particle::ParticleType::heart, 3);
    state->setAnimationsEnabled(false);
    EXPECT_FALSE(view->running());
    // The canvas no longer runs by itself, but a step by hand is still carried out and puts the
    // engine into its still pose. The permanent eye and the state outlast it; tweens, particles
    // and badge do not.
    frames(1);
    EXPECT_TRUE(e().tweens.empty());
    EXPECT_TRUE(e().particles.empty());
    EXPECT_DOUBLE_EQ(e().badgeS, 0);
    EXPECT_DOUBLE_EQ(e().oy, 0);
    EXPECT_EQ(e().eyeOverride, EyeShape::star);
    EXPECT_EQ(e().state, BotState::approval);
}

TEST_F(CanvasTest, RunsOnlyWhileShownAndMoving)
{
    EXPECT_TRUE(view->running());
    state->setMode(IslandMode::hidden);
    EXPECT_FALSE(view->running());
    // Hidden with motion on: a drawing still steps at most 0.05 s.
    const double before = e().lastTime;
    vt.advance(5000);
    // Steps after a gap of five seconds: the engine's time must move on and its numbers must stay
    // finite.
    view->step();
    EXPECT_GT(e().lastTime, before);
    EXPECT_TRUE(allFinite(engineNumbers(e())));
}

TEST_F(CanvasTest, RendersAFrameWithOverhang)
{
    view->setParticleOverhang(30);
    state->setTasks({task(QStringLiteral("a"), BotState::sleeping)});
    frames(200);
    const QImage img = view->renderFrame(QSize(120, 150));
    img.save(artifactDir() + "/island_canvas_sleeping.png");
    const QPointF c = e().bodyCenter(QSizeF(120, 150));
    // The overhang of 30 leaves 120 of the height for the body and moves the centre down by half
    // of it: 75 + 15 = 90. The unit 36 is 0.3 of 120, so with oy at 0 the centre lies at 90 + 2.16
    // = 92.16.
    EXPECT_NEAR(c.y(), 75 + 15 + e().oy * 36 + 0.06 * 36, 1e-9);
    EXPECT_EQ(img.pixelColor(int(c.x()), int(c.y()) + 15).alpha(), 255);
    EXPECT_EQ(img.pixelColor(0, 149).alpha(), 0);
}

TEST_F(CanvasTest, WornOutfitTurnsWithTheRoll)
{
    state->setWardrobePreviewOutfit(*Outfit::fromRawValue(QStringLiteral("crown")));
    // Appearing again puts the outfit on in full at once, with no fade to wait for.
    view->appear();
    EXPECT_EQ(e().outfit, *Outfit::fromRawValue(QStringLiteral("crown")));
    EXPECT_DOUBLE_EQ(e().outfitPresence, 1);
    // A roll of a quarter turn: drawn rotated about the body centre, so the
    // eyes stay visible but move off their usual row.
    e().roll = M_PI / 2;
    const QImage turned = view->renderFrame(QSize(120, 120), false);
    // Small enough that the layers are not rotated, so this picture is the upright one to compare
    // with.
    e().roll = 0.0005;
    const QImage straight = view->renderFrame(QSize(120, 120), false);
    EXPECT_NE(turned, straight);
    // Measures the height spanned by dark, nearly opaque pixels, which are the eyes on the light
    // body. Eyes side by side span little; turned by a quarter they stand one above the other and
    // span more.
    auto inkRows = [](const QImage &img) {
        int top = 999, bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor k = img.pixelColor(x, y);
                if (k.alpha() > 200 && k.red() < 60 && k.green() < 60) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        return bottom - top;
    };
    EXPECT_GT(inkRows(turned), inkRows(straight) + 5); // the eye row stands upright
}

// ---------------------------------------------------------------- mini

TEST_F(CanvasTest, MiniCanvasMirrorsItsTask)
{
    // A local of the test, so it is gone before TearDown and before the state it points to. It
    // shares the clock with the fixture's view but has an engine of its own.
    MiniBotCanvasView mini;
    mini.setMediaClock(&clock);
    mini.setScheduler(&vt);
    mini.setEngineDeps({&clock, &vt, 3});
    mini.setAppState(state.get());
    // Without a choice a pill wears its own costume; this one wears none.
    state->setPillOutfits({{QStringLiteral("agent1"), QStringLiteral("none")}});
    AgentTask t = task(QStringLiteral("agent1"), BotState::working, QStringLiteral("zebra"));
    t.emote = BotEmote::love;
    t.miniEye = EyeShape::star;
    mini.setTask(t);
    mini.appear();
    BotEngine &m = mini.engine();
    EXPECT_TRUE(m.isMini);
    EXPECT_FALSE(m.bodyColor); // not hexadecimal: the gradient body
    EXPECT_EQ(m.permanentEmote, BotEmote::love);
    EXPECT_EQ(m.eyeOverride, EyeShape::star);
    // The mini eye has no end time: it holds until something changes it.
    EXPECT_EQ(m.eyeOverrideUntil, BotEngine::untilChanged);

    t.color = QStringLiteral("#10A37F");
    mini.setTask(t);
    ASSERT_TRUE(m.bodyColor);
    EXPECT_EQ(cgColorToTuple(*m.bodyColor), Rgb(0x10 / 255.0, 0xA3 / 255.0, 0x7F / 255.0));
    // Clears the earlier entrance, so the "ox" tween below must come from the change to error.
    m.tweens.clear();
    m.locks.clear();
    t.state = BotState::error;
    t.emote.reset();
    mini.setTask(t);
    EXPECT_EQ(m.state, BotState::error);
    EXPECT_TRUE(m.tweens.count("ox")); // the unforced entrance of error
    EXPECT_EQ(m.permanentEmote, BotEmote::love); // the emote stays until the canvas is new

    for (int i = 0; i < 120; ++i) {
        vt.advance(16);
        mini.step();
    }
    const QImage img = mini.renderFrame(QSize(40, 40), false);
    img.save(artifactDir() + "/mini_error_star.png");
    // No badge, hands or particles, even in a state with a badge.
    int above = 0;
    const QPointF c = m.bodyCenter(QSizeF(40, 40));
    // The body's top is taken as 0.88 of the unit 12 (0.3 of 40) above the centre, with 2 pixels
    // to spare. For a centre at 20 that is 20 - 12.56 = 7.44, so rows 0 to 6 must be empty.
    for (int y = 0; y < int(c.y() - 0.88 * 12 - 2); ++y)
        for (int x = 0; x < 40; ++x)
            above += img.pixelColor(x, y).alpha() > 30;
    EXPECT_EQ(above, 0);
    // The colour must match exactly: a tinted mini body is flat at this point, without shading.
    EXPECT_EQ(img.pixelColor(20, int(c.y()) + 6), QColor(0x10, 0xA3, 0x7F));

    // Dancing asked for with motion off: stands still in its state's pose.
    mini.setIsDancing(true);
    state->setAnimationsEnabled(false);
    mini.step();
    EXPECT_FALSE(m.isDancing);
    EXPECT_EQ(m.eyeOverride, EyeShape::star); // the mini eye survives the still pose
}

TEST(MascotQml, TypesAreRegistered)
{
    registerMascotTypes();
    // qmlTypeId gives -1 for an unknown name, so 0 or more means registered.
    for (const char *name : {"BotCanvasView", "MiniBotCanvasView", "TolvoView", "GreetingCanvasView"})
        EXPECT_GE(qmlTypeId("Pebblo.Mascot", 1, 0, name), 0) << name;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Pebblo.Mascot 1.0\nTolvoView { width: 48; height: 48; animated: false }", QUrl());
    // The caller owns what create() returns, and it is null when the QML fails to load. Declared
    // after the engine, the object is destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto *tolvo = qobject_cast<TolvoView *>(object.get());
    ASSERT_TRUE(tolvo);
    EXPECT_FALSE(tolvo->running());
    const QImage img = tolvo->renderFrame(QSize(48, 48), false);
    EXPECT_GT(img.pixelColor(24, 34).alpha(), 200);
}

// In a real (offscreen) window the canvas is stepped frame after frame while
// it runs, and stops being stepped once the island is hidden.
TEST_F(CanvasTest, WindowDrivesTheFrameLoop)
{
    // Has to be set before the scene graph starts, as Qt reads it then. The software backend needs
    // no graphics hardware.
    qputenv("QT_QUICK_BACKEND", "software");
    // Real time here: the window's frames come from the real event loop.
    MemorySettingsStore realSettings;
    AppState::Dependencies deps;
    deps.settings = &realSettings;
    // Fixed to none, so the picture does not change with the date on which the test runs.
    deps.seasonalOutfit = [](const QDate &) { return Outfit::none(); };
    auto realState = AppState::create(std::move(deps));
    realState->setNubboOutfitSelection(Outfit::none());
    realState->setMode(IslandMode::compact);
    realState->setTasks({task(QStringLiteral("a"), BotState::idle)});
    realState->setFocusId(QStringLiteral("a"));
    realState->setPillOutfits({{QStringLiteral("a"), QStringLiteral("none")}});

    QQuickWindow window;
    window.resize(100, 100);
    // Belongs to the window's content item and is deleted with it. The window is declared after
    // the state, so the canvas goes first. It is given no clock or scheduler and keeps its own.
    auto *canvas = new BotCanvasView(window.contentItem());
    canvas->setAppState(realState.get());
    canvas->setSize(QSizeF(80, 80));
    canvas->appear();
    window.show();
    ASSERT_TRUE(canvas->running());

    // Runs the event loop for a span of real time, as the test never enters exec(). The window's
    // frames can come only while this runs.
    auto pump = [](int ms) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    pump(300);
    const double t1 = canvas->engine().lastTime;
    pump(200);
    const double t2 = canvas->engine().lastTime;
    EXPECT_GT(t2, t1); // stepped while running
    // The window shows the mascot's light body at the canvas's body centre.
    const QImage shown = window.grabWindow();
    shown.save(artifactDir() + "/window_grab.png");
    const QPointF c = canvas->engine().bodyCenter(QSizeF(80, 80));
    const QColor body = shown.pixelColor(int(c.x()), int(c.y()) + 10);
    EXPECT_GT(body.red(), 150);
    // Red and blue close together mean a nearly neutral colour, not just a bright one.
    EXPECT_NEAR(body.red(), body.blue(), 30);

    realState->setMode(IslandMode::hidden);
    EXPECT_FALSE(canvas->running());
    // Lets frames that were already under way finish before the time is noted.
    pump(100);
    const double t3 = canvas->engine().lastTime;
    pump(300);
    EXPECT_DOUBLE_EQ(canvas->engine().lastTime, t3); // no frames while hidden
}

namespace {
// Globals, because a Qt message handler is a plain function and cannot carry state of its own.
int g_emptyPaints = 0;
QtMessageHandler g_previousHandler = nullptr;
void countEmptyPaints(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Paint device returned engine == 0")))
        ++g_emptyPaints;
    // Passes each message on, so counting hides nothing from the log.
    g_previousHandler(type, context, message);
}
} // namespace

TEST_F(CanvasTest, ACanvasGrowingFromNothingPaintsNothingUntilItHasAPixel)
{
    qputenv("QT_QUICK_BACKEND", "software");
    QQuickWindow window;
    window.resize(100, 100);
    auto *canvas = new BotCanvasView(window.contentItem());
    canvas->setAppState(state.get());
    // Wider than nothing but less than a pixel: a picture of this size rounds down to an empty
    // image, on which a painter cannot start.
    canvas->setSize(QSizeF(0.3, 40));
    canvas->appear();
    window.show();
    g_emptyPaints = 0;
    g_previousHandler = qInstallMessageHandler(countEmptyPaints);
    // Each width is still below one pixel. grabWindow renders on the spot, so a failed paint would
    // be counted within the loop.
    for (double w : {0.3, 0.6, 0.9}) {
        canvas->setWidth(w);
        canvas->update();
        (void)window.grabWindow();
    }
    canvas->setWidth(60);
    const QImage shown = window.grabWindow();
    // Put back before the checks, so later tests do not go through this counter.
    qInstallMessageHandler(g_previousHandler);
    EXPECT_EQ(g_emptyPaints, 0);
    // Once a pixel wide it paints again.
    int ink = 0;
    // Counts pixels that are neither transparent nor the window's own colour, over the canvas's 60
    // by 40 area.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ink += qAlpha(shown.pixel(x, y)) > 0 && shown.pixelColor(x, y) != window.color();
    EXPECT_GT(ink, 50);
}
