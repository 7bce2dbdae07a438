// The desktop mascot's flights for alerts, its sleep and its pause, on
// virtual time with a fake pointer and fake windows.

#include "support_island_fakes.h"


#include <gtest/gtest.h>

namespace {

using Phase = DesktopNubboController::Phase;

struct Desk : ::testing::Test
{
    VirtualTime time;
    MemorySettingsStore settings;
    RecordingSoundEngine sound;
    FakeIslandScreens screens;
    OverlayLog overlays;
    std::unique_ptr<AppState> state;
    std::unique_ptr<DesktopNubboController> desk;

    Desk()
    {
        screens.list = {FakeIslandScreens::screen(QStringLiteral("A"), QRectF(0, 0, 1280, 800), 27)};
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.sound = &sound;
        state = AppState::create(deps);
        state->setTasks({});
        DesktopNubboController::Dependencies d;
        d.state = state.get();
        d.screens = &screens;
        d.sound = &sound;
        d.clock = &time;
        d.scheduler = &time;
        d.makePanel = [this](DragOverlay::Kind kind, const QRectF &frame) {
            return std::make_unique<FakeDragOverlay>(overlays, kind, frame);
        };
        desk = std::make_unique<DesktopNubboController>(d);
        screens.mouse = QPointF(1200, 740); // close to the default place
    }
    void out()
    {
        desk->flyOutOrHome();
        ASSERT_EQ(desk->phase(), Phase::onDesktop);
    }
    void ask(bool on)
    {
        if (on) {
            ApprovalInfo a;
            a.sessionId = QStringLiteral("s1");
            state->setPendingApproval(a);
        } else {
            state->setPendingApproval(std::nullopt);
        }
    }
    OverlayLog::Entry &last() { return overlays.entries.back(); }
};

} // namespace

TEST_F(Desk, AnAlertSendsItToTheNotchAndTheAnswerBringsItBack)
{
    out();
    const QRectF place = desk->panel()->frame();
    ask(true);
    EXPECT_EQ(desk->phase(), Phase::retracting);
    time.advance(450);
    // The flight to the notch: the window leaves, the wish stays.
    EXPECT_FALSE(desk->panel());
    EXPECT_FALSE(state->nubboOnDesktop());
    time.advance(500);
    EXPECT_EQ(desk->phase(), Phase::atNotchForAlert);
    EXPECT_EQ(overlays.entries[0].frame.topLeft(), desk->notchFrame().topLeft());
    EXPECT_TRUE(overlays.entries[0].closed);
    EXPECT_EQ(settings.boolValue(QStringLiteral("nubboOnDesktop")), true);
    // The hot key does nothing while it waits.
    desk->flyOutOrHome();
    EXPECT_EQ(desk->phase(), Phase::atNotchForAlert);
    ask(false);
    EXPECT_EQ(desk->phase(), Phase::home);
    time.advance(599);
    EXPECT_FALSE(desk->panel());
    time.advance(1);
    ASSERT_TRUE(desk->panel());
    EXPECT_EQ(desk->phase(), Phase::onDesktop);
    EXPECT_EQ(desk->panel()->frame(), place) << "back to its saved place";
}

TEST_F(Desk, AnswersDuringTheRetreatNeverStrandIt)
{
    struct Case { int answerAfterMs; const char *what; };
    for (const Case c : {Case{200, "answered during the wait"}, Case{700, "answered during the flight"}}) {
        out();
        ask(true);
        time.advance(c.answerAfterMs);
        ask(false);
        time.advance(2000);
        // Either it never left or it came straight back: standing on the
        // desktop, reachable by the hot key, which sends it home.
        ASSERT_EQ(desk->phase(), Phase::onDesktop) << c.what;
        ASSERT_TRUE(desk->panel()) << c.what;
        EXPECT_TRUE(state->nubboOnDesktop()) << c.what;
        desk->flyOutOrHome();
        EXPECT_EQ(desk->phase(), Phase::home) << c.what;
        time.advance(1000);
        EXPECT_FALSE(desk->panel()) << c.what;
    }
}

TEST_F(Desk, LandingWithAnAlertPendingGoesBackAtOnce)
{
    desk->install(nullptr, QPointF(300, 300));
    ASSERT_EQ(desk->phase(), Phase::onDesktop);
    ask(true);
    time.advance(2000);
    EXPECT_EQ(desk->phase(), Phase::atNotchForAlert);
    // Dropped while an answer is already asked for.
    ask(false);
    time.advance(2000);
    ASSERT_EQ(desk->phase(), Phase::onDesktop);
    desk->flyOutOrHome();
    time.advance(1000);
    ask(true);
    desk->install(nullptr, QPointF(400, 400));
    EXPECT_EQ(desk->phase(), Phase::retracting);
    time.advance(2000);
    EXPECT_EQ(desk->phase(), Phase::atNotchForAlert);
    EXPECT_FALSE(desk->panel());
}

TEST_F(Desk, SleepsWhenAgentsAreQuietAndThePointerIsFar)
{
    out();
    const QPointF centre = desk->panel()->frame().center();
    struct Step { QPointF pointer; BotState agents; int waitMs; bool sleeping; };
    const Step steps[] = {
        {centre + QPointF(200, 0), BotState::idle, 100, true},      // never active, far: asleep
        {centre + QPointF(149, 0), BotState::idle, 100, false},     // closer than 150: awake
        {centre + QPointF(0, 150), BotState::idle, 100, true},      // exactly 150: asleep
        {centre + QPointF(300, 0), BotState::working, 100, false},  // an agent at work wakes it
        {centre + QPointF(300, 0), BotState::idle, 119000, false},  // quiet for under 120 s
        {centre + QPointF(300, 0), BotState::idle, 2000, true},     // past 120 s
    };
    for (const Step &s : steps) {
        screens.mouse = s.pointer;
        state->setStateOverride(s.agents == BotState::idle ? std::nullopt : std::optional<BotState>(s.agents));
        time.advance(s.waitMs);
        EXPECT_EQ(desk->isSleeping(), s.sleeping) << s.pointer.x() << "," << s.pointer.y();
        EXPECT_EQ(last().sleeping, s.sleeping);
    }
    // Going home wakes it.
    desk->flyOutOrHome();
    EXPECT_FALSE(desk->isSleeping());
}

TEST_F(Desk, ALockedScreenPausesItsDrawing)
{
    desk->setScreenSleeping(true);
    out();
    EXPECT_TRUE(last().desktopMascot) << "the landed window draws by the desktop's rules";
    EXPECT_TRUE(last().paused) << "a window made while locked starts paused";
    desk->setScreenSleeping(false);
    EXPECT_FALSE(last().paused);
    desk->setScreenSleeping(true);
    EXPECT_TRUE(last().paused);
}
