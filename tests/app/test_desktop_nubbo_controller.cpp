// The desktop mascot's flights, alerts, emotes, pointer, sleep and pause, on
// virtual time with a fake pointer, fake windows and the island beside it.

#include "support_island_fakes.h"

#include <gtest/gtest.h>

#include <QLineF>

namespace {

using Phase = DesktopNubboController::Phase;
using Emote = OverlayLog::Entry::Emote;

// Puts the whole island rig under each test with the mascot at home, and adds helpers that move
// virtual time along with the pointer. Nothing happens between calls to time.advance(), so a test
// can look at the exact state at a given millisecond.
struct Desk : ::testing::Test, IslandRig
{
    // Borrowed from the rig, which owns the controller; it is set once start() has built it.
    DesktopNubboController *desk = nullptr;
    QList<QString> wardrobeAsks;

    Desk()
    {
        start();
        tick(400);
        desk = desktop.get();
        // Collects the requests to open the wardrobe, so a test can tell one request from none or
        // two.
        center.addObserver(IslandNotification::openWardrobeFromDesktop,
                           [this](const QVariant &) { wardrobeAsks.append(QStringLiteral("asked")); });
        // The default place is 1136,656 with a 120-point window, so its centre is 1196,716. The
        // pointer is about 24 points away, well under the 150 at which the mascot may fall asleep.
        screens.mouse = QPointF(1200, 740); // close to the default place
    }
    void out()
    {
        desk->flyOutOrHome();
        // The flight takes 450 ms, so 500 covers it together with the landing.
        time.advance(500);
        ASSERT_EQ(desk->phase(), Phase::onDesktop);
    }
    // A pending approval is what the controller treats as an alert; clearing it is the answer.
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
    // The newest window's record. Records stay in the log after their window has closed, so tests
    // can still read how a window ended when panel() is already null.
    OverlayLog::Entry &last() { return overlays.entries.back(); }
    // Valid only while the mascot has a landed window, since panel() is null at home and during
    // the flight out. The cast holds because the rig makes fake overlays.
    FakeDragOverlay &mascot() { return *static_cast<FakeDragOverlay *>(desk->panel()); }
    // The window's centre, which also lies on the drawn body: it is about 21 points from the
    // disc's centre, and the disc's radius is 26.
    QPointF body() { return desk->panel()->frame().center(); }
    // The pointer moves there and the poll sees it.
    void hover(QPointF p)
    {
        screens.mouse = p;
        // 20 ms is longer than the 16 ms poll, so at least one read falls inside it.
        time.advance(20);
    }
    // A press on the body and a move with the button held to a point.
    void dragTo(QPointF to)
    {
        const QPointF from = body();
        // The pointer has to be seen over the body first, because only then does the window take
        // the mouse and accept the press.
        hover(from);
        ASSERT_TRUE(mascot().press(from));
        for (int i = 1; i <= 4; ++i) {
            // Four equal steps, the last of them exactly at the target. Each step sets the real
            // pointer as well as sending the move, so the poll and the event agree.
            screens.mouse = from + (to - from) * i / 4;
            mascot().move(screens.mouse);
            time.advance(20);
        }
    }
    // Reads the stored place; -1 stands for a coordinate that was never saved.
    QPointF saved() const
    {
        return {settings.doubleValue(QStringLiteral("desktopNubboX")).value_or(-1),
                settings.doubleValue(QStringLiteral("desktopNubboY")).value_or(-1)};
    }
};

} // namespace

// ---- Flights ---------------------------------------------------------------------------------

TEST_F(Desk, FliesOutOfTheNotchToItsSavedPlace)
{
    settings.setDouble(QStringLiteral("desktopNubboX"), 300);
    settings.setDouble(QStringLiteral("desktopNubboY"), 400);
    desk->flyOutOrHome();
    EXPECT_EQ(desk->phase(), Phase::flyingOut);
    ASSERT_TRUE(desk->arriving());
    // While it flies out the window is reached through arriving(); panel() stays null until the
    // landing.
    EXPECT_FALSE(desk->panel()) << "not landed yet";
    // The flight starts from a window of full size, 120 by 120, centred at the top of the
    // 1280-point screen.
    const QRectF notch(640 - 60, 0, 120, 120);
    EXPECT_EQ(desk->arriving()->frame(), notch);
    EXPECT_EQ(last().fadeIn, 0.45);
    EXPECT_TRUE(state->nubboOnDesktop()) << "out as soon as the flight starts";
    EXPECT_FALSE(last().takesMouse);
    // Halfway there on an ease-in-ease-out: on the line, about midway.
    time.advance(225);
    // 225 ms is half of the 450 ms flight. The easing is symmetric, so the window should be near
    // the middle between 580,0 and 300,400, which is 440,200; 20 points of slack are allowed.
    const QPointF mid = desk->arriving()->frame().topLeft();
    EXPECT_NEAR(QLineF(mid, (notch.topLeft() + QPointF(300, 400)) / 2).length(), 0, 20);
    // The shortcut does nothing during the flight.
    desk->flyOutOrHome();
    EXPECT_EQ(desk->phase(), Phase::flyingOut);
    // 225 + 230 = 455 ms, just past the end of the flight.
    time.advance(230);
    ASSERT_EQ(desk->phase(), Phase::onDesktop);
    EXPECT_EQ(desk->panel()->frame(), QRectF(300, 400, 120, 120));
    EXPECT_EQ(overlays.entries.size(), 1u) << "one window for the whole flight";
    EXPECT_TRUE(last().emotes.empty());
}

TEST_F(Desk, ADropLandsWithAnOvershootInsideTheScreen)
{
    auto ghost = std::make_unique<FakeDragOverlay>(overlays, DragOverlay::Kind::ghost,
                                                   QRectF(1250 - 33, 790 - 33, 67, 67));
    ghost->fadeIn(0.18);
    // Ownership of the ghost passes to the controller, so from here on the window is checked
    // through its record in the log.
    desk->install(std::move(ghost), QPointF(1250, 790));
    // Unlike a flight out, a drop does not count as out until it has landed, so the state and the
    // phase both change at the end.
    EXPECT_EQ(desk->phase(), Phase::home) << "home until it lands";
    EXPECT_FALSE(state->nubboOnDesktop());
    EXPECT_EQ(last().emotes, (std::vector<Emote>{{BotEmote::happy, 0.6, true}}));
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("pop")});
    // Centred on 1250,790 the window would run past the screen's corner. It is held 24 points
    // inside: 1280 - 24 - 120 = 1136, and 800 - 24 - 120 = 656.
    const QRectF target(1280 - 144, 800 - 144, 120, 120);
    double largest = 0;
    // Fifteen steps of 16 ms make 240 ms with no landing yet. The 20 ms that follow must bring it,
    // so the landing takes between 240 and 260 ms.
    for (int t = 0; t < 240; t += 16) {
        time.advance(16);
        largest = std::max(largest, last().frame.width());
        EXPECT_NE(desk->phase(), Phase::onDesktop) << t;
    }
    EXPECT_GT(largest, 120.5) << "it grows a little past its size before settling";
    time.advance(20);
    ASSERT_EQ(desk->phase(), Phase::onDesktop);
    EXPECT_EQ(desk->panel()->frame(), target);
    EXPECT_TRUE(state->nubboOnDesktop());
    EXPECT_EQ(saved(), target.topLeft());
    EXPECT_EQ(overlays.entries.size(), 1u) << "the ghost itself landed";
    // A blank window when the island hands no ghost: centred on the point.
    desk->flyOutOrHome();
    time.advance(500);
    desk->install(nullptr, QPointF(400, 400));
    EXPECT_EQ(last().frame, QRectF(340, 340, 120, 120));
    EXPECT_GE(last().fadeIn, 0);
    time.advance(300);
    EXPECT_EQ(desk->panel()->frame(), QRectF(340, 340, 120, 120));
}

TEST_F(Desk, TheHomeFlightEndsInTheNotchAndKeepsThePlace)
{
    out();
    const QPointF place = desk->panel()->frame().topLeft();
    sound.played.clear();
    desk->flyOutOrHome();
    // The phase changes to home when the flight begins, but the window and the nubboOnDesktop
    // state last until it arrives. Code that needs to know whether a window exists has to ask
    // panel().
    EXPECT_EQ(desk->phase(), Phase::home);
    EXPECT_TRUE(desk->panel()) << "the window flies home";
    EXPECT_TRUE(state->nubboOnDesktop());
    // A drop meanwhile closes the newcomer.
    auto extra = std::make_unique<FakeDragOverlay>(overlays, DragOverlay::Kind::ghost, QRectF(0, 0, 10, 10));
    // The record's address is taken before the overlay is moved away; the record belongs to the
    // log and can still be read once the overlay is gone.
    OverlayLog::Entry *entry = &extra->entry();
    desk->install(std::move(extra), QPointF(500, 500));
    EXPECT_TRUE(entry->closed);
    time.advance(460);
    EXPECT_EQ(overlays.entries[0].frame, desk->notchFrame());
    EXPECT_TRUE(overlays.entries[0].closed);
    EXPECT_FALSE(desk->panel());
    EXPECT_FALSE(state->nubboOnDesktop());
    // The setting holds the user's wish rather than the current position. Sending it home clears
    // the wish, whereas a retreat for an alert leaves it true.
    EXPECT_EQ(settings.boolValue(QStringLiteral("nubboOnDesktop")), false);
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("peek")});
    // The flight moves the window to the notch, but that position must not be stored over the
    // place the user chose.
    EXPECT_EQ(saved(), place);
    desk->flyOutOrHome();
    time.advance(500);
    EXPECT_EQ(desk->panel()->frame().topLeft(), place) << "the next flight returns to the last place";
}

// ---- Alerts ----------------------------------------------------------------------------------

TEST_F(Desk, AnAlertSendsItToTheNotchAndTheAnswerBringsItBack)
{
    out();
    const QRectF place = desk->panel()->frame();
    ask(true);
    // The retreat has two parts under one phase: 450 ms standing there surprised, then a 450 ms
    // flight.
    EXPECT_EQ(desk->phase(), Phase::retracting);
    EXPECT_EQ(last().emotes, (std::vector<Emote>{{BotEmote::surprised, 1.8, false}}));
    time.advance(450);
    // The flight to the notch: the wish stays.
    EXPECT_EQ(desk->phase(), Phase::retracting);
    EXPECT_FALSE(last().takesMouse) << "no clicks are caught on the way";
    time.advance(460);
    EXPECT_EQ(desk->phase(), Phase::atNotchForAlert);
    // While it waits at the notch it has no window at all; the answer makes a new one.
    EXPECT_FALSE(desk->panel());
    EXPECT_FALSE(state->nubboOnDesktop());
    EXPECT_EQ(overlays.entries[0].frame.topLeft(), desk->notchFrame().topLeft());
    EXPECT_TRUE(overlays.entries[0].closed);
    // The wish is still set, and this is what brings the mascot back after the answer.
    EXPECT_EQ(settings.boolValue(QStringLiteral("nubboOnDesktop")), true);
    // The hot key does nothing while it waits.
    desk->flyOutOrHome();
    EXPECT_EQ(desk->phase(), Phase::atNotchForAlert);
    ask(false);
    EXPECT_EQ(desk->phase(), Phase::home);
    // The return starts exactly 600 ms after the answer: nothing is in flight at 599, and the next
    // millisecond starts it.
    time.advance(599);
    EXPECT_FALSE(desk->arriving());
    time.advance(1);
    EXPECT_EQ(desk->phase(), Phase::flyingOut);
    time.advance(460);
    ASSERT_EQ(desk->phase(), Phase::onDesktop);
    EXPECT_EQ(desk->panel()->frame(), place) << "back to its saved place";
}

TEST_F(Desk, AnswersDuringTheRetreatNeverStrandIt)
{
    struct Case { int answerAfterMs; const char *what; };
    // The wait lasts until 450 ms and the flight until 900, so 200 and 700 fall into one part
    // each.
    for (const Case c : {Case{200, "answered during the wait"}, Case{700, "answered during the flight"}}) {
        out();
        ask(true);
        time.advance(c.answerAfterMs);
        ask(false);
        // The answer does not cancel the retreat on the spot. It is noted in its own phase, and
        // what follows depends on how far the retreat had come.
        EXPECT_EQ(desk->phase(), Phase::alertResolvedDuringRetract) << c.what;
        time.advance(2000);
        // Either it never left or it came straight back: standing on the
        // desktop, alive, reachable by the hot key, which sends it home.
        ASSERT_EQ(desk->phase(), Phase::onDesktop) << c.what;
        ASSERT_TRUE(desk->panel()) << c.what;
        EXPECT_TRUE(state->nubboOnDesktop()) << c.what;
        hover(body());
        EXPECT_TRUE(mascot().entry().takesMouse) << c.what << ": the pointer is watched again";
        desk->flyOutOrHome();
        EXPECT_EQ(desk->phase(), Phase::home) << c.what;
        // Lets the flight home finish, so that the second case starts from home like the first.
        time.advance(1000);
        EXPECT_FALSE(desk->panel()) << c.what;
    }
}

TEST_F(Desk, LandingWithAnAlertPendingGoesBackAtOnce)
{
    desk->install(nullptr, QPointF(300, 300));
    time.advance(300);
    ASSERT_EQ(desk->phase(), Phase::onDesktop);
    ask(true);
    // 2000 ms is more than the 450 ms wait and the 450 ms flight together.
    time.advance(2000);
    EXPECT_EQ(desk->phase(), Phase::atNotchForAlert);
    ask(false);
    time.advance(2000);
    ASSERT_EQ(desk->phase(), Phase::onDesktop);
    desk->flyOutOrHome();
    time.advance(1000);
    // Dropped while an answer is already asked for: it lands, is surprised
    // and neither reacts nor sleeps before it leaves.
    ask(true);
    screens.mouse = QPointF(400, 400);
    desk->install(nullptr, QPointF(400, 400));
    // The landing is over by 260 ms, and the retreat begins in the same moment because the alert
    // was already pending.
    time.advance(260);
    EXPECT_EQ(desk->phase(), Phase::retracting);
    EXPECT_EQ(last().emotes.back(), (Emote{BotEmote::surprised, 1.8, false}));
    // The pointer is right over the body, yet the window neither takes the mouse nor accepts the
    // press, since it is about to leave.
    EXPECT_FALSE(last().takesMouse);
    EXPECT_FALSE(mascot().press(QPointF(400, 400)));
    time.advance(2000);
    EXPECT_EQ(desk->phase(), Phase::atNotchForAlert);
    EXPECT_FALSE(desk->panel());
    // An alert during a flight out: it lands and goes straight back.
    ask(false);
    time.advance(600);
    ASSERT_EQ(desk->phase(), Phase::flyingOut);
    ask(true);
    // The flight out is not broken off by the alert: it lands after 450 ms, and only then does the
    // phase turn to retracting.
    time.advance(460);
    EXPECT_EQ(desk->phase(), Phase::retracting);
    time.advance(1000);
    EXPECT_EQ(desk->phase(), Phase::atNotchForAlert);
}

TEST_F(Desk, ItIsHappyWhenTheAgentsFinishWhileItIsOut)
{
    out();
    // The emote answers the change from working to finished, so the working state has to be set
    // first.
    state->setStateOverride(BotState::working);
    state->setStateOverride(BotState::finished);
    EXPECT_EQ(last().emotes, (std::vector<Emote>{{BotEmote::happy, 1.2, true}}));
    state->setStateOverride(BotState::finished);
    EXPECT_EQ(last().emotes.size(), 1u) << "only on a change";
    // At home nothing is watched.
    desk->flyOutOrHome();
    time.advance(500);
    state->setStateOverride(BotState::working);
    state->setStateOverride(BotState::finished);
    // The count is still one from the time it was out. The closed window is read by its index
    // because panel() is null at home.
    EXPECT_EQ(overlays.entries[0].emotes.size(), 1u);
}

// ---- Pointer ---------------------------------------------------------------------------------

TEST_F(Desk, OnlyTheBodyTakesThePointer)
{
    out();
    // The body is drawn at 90 %, low in the window: its disc's centre and radius.
    const QPointF c = desk->panel()->frame().topLeft() + QPointF(53.25, 79.44);
    const QPointF centre = body();
    struct Case { QPointF offset; bool takes; };
    const Case cases[] = {
        {{0, 0}, true},
        {{0, 25.9}, true},   // the rim
        {{0, 26.1}, false},
        {{-25.9, 0}, true},
        {{-26.1, 0}, false},
        {{60, -70}, false},  // the top right corner
    };
    for (const Case &k : cases) {
        hover(c + k.offset);
        EXPECT_EQ(mascot().entry().takesMouse, k.takes) << k.offset.x() << "," << k.offset.y();
        EXPECT_EQ(mascot().press(c + k.offset), k.takes);
        mascot().release(c + k.offset);
        // 500 ms exceeds the 400 ms double-click time, so each press and release is settled as a
        // single click before the next case.
        time.advance(500);
    }
    // A corner press goes to the window below: nothing moves, no slap.
    time.advance(1000);
    EXPECT_EQ(mascot().entry().slaps, 3) << "the three presses on the body were clicks";
    EXPECT_EQ(desk->panel()->frame().center(), centre);
}

TEST_F(Desk, AMoveOfMoreThanThreePointsIsADrag)
{
    out();
    // The limit itself is still a click: 3.0 points leaves the window where it was and slaps, 3.1
    // moves it. The click runs first, so the slap count is one after both passes.
    for (const double travel : {3.0, 3.1}) {
        const QPointF c = body();
        const QRectF before = desk->panel()->frame();
        hover(c);
        mascot().press(c);
        mascot().move(c + QPointF(0, -travel));
        EXPECT_EQ(desk->isDragging(), travel > 3) << travel;
        mascot().release(c + QPointF(0, -travel));
        time.advance(1000);
        if (travel > 3) {
            EXPECT_EQ(desk->panel()->frame(), before.translated(0, -travel));
            EXPECT_EQ(mascot().entry().slaps, 1) << "no slap after a drag";
        } else {
            EXPECT_EQ(desk->panel()->frame(), before);
            EXPECT_EQ(mascot().entry().slaps, 1) << "a click";
        }
    }
}

TEST_F(Desk, AClickSlapsOnceTheDoubleClickTimeIsOverAndADoubleClickSendsItHome)
{
    out();
    const QPointF c = body();
    hover(c);
    mascot().press(c);
    mascot().release(c);
    // The slap waits for the full 400 ms, because until then a second click could turn it into a
    // double-click.
    time.advance(399);
    EXPECT_EQ(mascot().entry().slaps, 0) << "a second click may still come";
    time.advance(1);
    EXPECT_EQ(mascot().entry().slaps, 1);

    mascot().press(c);
    mascot().release(c);
    time.advance(200);
    mascot().press(c);
    // The 2 is the click count. The second click comes 200 ms after the first, inside the
    // double-click time, so the slap that was waiting must be dropped.
    mascot().release(c, 2);
    EXPECT_EQ(desk->phase(), Phase::home);
    time.advance(1000);
    EXPECT_EQ(overlays.entries[0].slaps, 1) << "the double-click slapped nothing";
    EXPECT_TRUE(overlays.entries[0].closed);
    EXPECT_EQ(settings.boolValue(QStringLiteral("nubboOnDesktop")), false);
}

TEST_F(Desk, ADropOnTheIslandSendsItHomeKeepingThePlaceFromBefore)
{
    out();
    const QPointF place = saved();
    const QPointF onIsland(640, 10);
    ASSERT_TRUE(panel->frame().contains(onIsland));
    dragTo(onIsland);
    // The window's top stops at 51 although the pointer is at 10. Whether the drop hits the island
    // is therefore decided by the pointer and not by the window's frame.
    EXPECT_EQ(desk->panel()->frame().top(), 27 + 24) << "held inside the visible frame while dragged";
    mascot().release(onIsland);
    EXPECT_EQ(desk->phase(), Phase::home);
    time.advance(500);
    EXPECT_FALSE(desk->panel());
    EXPECT_EQ(saved(), place);
    EXPECT_EQ(settings.boolValue(QStringLiteral("nubboOnDesktop")), false);
}

TEST_F(Desk, ADropOnAnotherProgramsWindowAttachesItAndSnapsBack)
{
    // The window spans 100 to 500 across and 400 to 700 down, so the drop point 300,550 lies
    // inside it.
    windows.list = {window(1, 100, QStringLiteral("code"), QStringLiteral("main.cpp - code"), QRect(100, 400, 400, 300))};
    out();
    const QRectF before = desk->panel()->frame();
    dragTo(QPointF(300, 550));
    EXPECT_NE(desk->panel()->frame(), before);
    sound.played.clear();
    mascot().release(QPointF(300, 550));
    ASSERT_TRUE(state->promptContext());
    EXPECT_EQ(state->promptContext()->appName, QStringLiteral("code"));
    ASSERT_FALSE(sound.played.isEmpty());
    EXPECT_EQ(sound.played.first(), QStringLiteral("approve"));
    EXPECT_EQ(mascot().entry().emotes.back(), (Emote{BotEmote::happy, 0.6, true}));
    EXPECT_EQ(desk->panel()->frame(), before) << "back where the drag began";
    // Attaching is not a move: the saved place stays the one from before the drag, like the window
    // itself.
    EXPECT_EQ(saved(), before.topLeft());
    EXPECT_EQ(state->mode(), IslandMode::expanded);
    EXPECT_EQ(state->view(), IslandView::prompt);
    EXPECT_EQ(desk->phase(), Phase::onDesktop);
}

TEST_F(Desk, ADropOnTheBareDesktopStaysThereAndDragsStopAtTheEdges)
{
    out();
    dragTo(QPointF(400, 500));
    mascot().release(QPointF(400, 500));
    // The window was gripped at its centre, so it ends centred on the pointer: 400 - 60 = 340 and
    // 500 - 60 = 440.
    EXPECT_EQ(desk->panel()->frame(), QRectF(340, 440, 120, 120));
    EXPECT_EQ(saved(), QPointF(340, 440));
    EXPECT_FALSE(desk->isDragging());
    // Toward the left edge: 24 points in; the pointer runs off the window
    // and its release still ends the drag.
    dragTo(QPointF(-300, 500));
    EXPECT_EQ(desk->panel()->frame().left(), 24);
    EXPECT_FALSE(desk->panel()->frame().contains(screens.mouse));
    // The pointer is far outside the window, but the release must still be accepted, or the drag
    // would never end.
    EXPECT_TRUE(mascot().release(screens.mouse));
    EXPECT_FALSE(desk->isDragging());
    EXPECT_EQ(saved(), QPointF(24, 440));
    // A drag whose hold on the pointer is lost ends there as well.
    dragTo(QPointF(600, 600));
    EXPECT_TRUE(desk->isDragging());
    // Losing the pointer ends the drag like a release: the place reached is saved, 600 - 60 = 540
    // both ways, and no slap follows.
    EXPECT_TRUE(mascot().lose(screens.mouse));
    EXPECT_FALSE(desk->isDragging());
    EXPECT_EQ(saved(), QPointF(540, 540));
    time.advance(1000);
    EXPECT_EQ(mascot().entry().slaps, 0);
    hover(QPointF(5, 5));
    EXPECT_FALSE(mascot().entry().takesMouse) << "the pointer goes through again";
}

TEST_F(Desk, ARightClickOnTheBodyAsksForTheWardrobe)
{
    out();
    // 55 points right and down of the centre is still inside the window, whose half side is 60,
    // but about 71 points from the disc's centre.
    hover(body() + QPointF(55, 55));
    EXPECT_FALSE(mascot().rightPress(screens.mouse)) << "a corner belongs to the window below";
    EXPECT_TRUE(wardrobeAsks.isEmpty());
    hover(body());
    EXPECT_TRUE(mascot().rightPress(body()));
    EXPECT_EQ(wardrobeAsks.size(), 1);
    EXPECT_EQ(state->mode(), IslandMode::expanded);
    EXPECT_EQ(state->view(), IslandView::wardrobe);
}

// ---- Sleep and pause -------------------------------------------------------------------------

TEST_F(Desk, SleepsWhenAgentsAreQuietAndThePointerIsFar)
{
    out();
    const QPointF centre = desk->panel()->frame().center();
    struct Step { QPointF pointer; BotState agents; int waitMs; bool sleeping; };
    // The steps build on each other, since the time of the last agent activity carries over.
    // Distances are measured from the window's centre. With no activity so far there is no 120 s
    // to wait for; after the working step, 119 s of quiet is too little and 121 s is enough.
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
        // Idle is set by removing the override, so the state goes back to what it reports by
        // itself.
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
    // Set while there is no window. The controller has to remember it and apply it to the window
    // it makes next.
    desk->setScreenSleeping(true);
    desk->flyOutOrHome();
    EXPECT_TRUE(last().paused) << "a window made while locked starts paused";
    time.advance(500);
    EXPECT_TRUE(last().desktopMascot) << "the landed window draws by the desktop's rules";
    desk->setScreenSleeping(false);
    EXPECT_FALSE(last().paused);
    desk->setScreenSleeping(true);
    EXPECT_TRUE(last().paused);
}

// ---- The poll's rate -------------------------------------------------------------------------

TEST(DesktopNubboPoll, ReadsThePointerEvery16MsOnlyWhileItStandsOnTheDesktop)
{
    // The rig's state, time and screens, without the island: the desktop
    // mascot alone reads the pointer here.
    IslandRig rig;
    // start() is not called on this rig, so no island reads the pointer and screens.reads counts
    // this controller's reads alone.
    VirtualTime &time = rig.time;
    FakeIslandScreens &screens = rig.screens;
    AppState *state = rig.state.get();
    // The controller only borrows these objects. The rig is declared first and so outlives it.
    DesktopNubboController::Dependencies d;
    d.state = state;
    d.screens = &screens;
    d.sound = &rig.sound;
    // Clock and scheduler are the same virtual time, so advancing it also runs the timers that
    // fall due.
    d.clock = &time;
    d.scheduler = &time;
    d.center = &rig.center;
    d.doubleClickInterval = [] { return 400; };
    d.makePanel = [&](DragOverlay::Kind kind, const QRectF &frame) {
        return std::make_unique<FakeDragOverlay>(rig.overlays, kind, frame);
    };
    DesktopNubboController desk(d);
    auto ask = [&](bool on) {
        ApprovalInfo a;
        a.sessionId = QStringLiteral("s1");
        state->setPendingApproval(on ? std::optional<ApprovalInfo>(a) : std::nullopt);
    };
    // Goes forward one millisecond at a time and stops right at the landing. The poll's grid
    // starts there, and the exact counts below depend on it.
    auto landed = [&] {
        for (int i = 0; i < 200 && desk.phase() != Phase::onDesktop; ++i)
            time.advance(1);
        return desk.phase() == Phase::onDesktop;
    };
    // No poll during the flight out.
    desk.flyOutOrHome();
    time.advance(440);
    EXPECT_EQ(screens.reads, 0);
    ASSERT_TRUE(landed());
    const auto readsOver = [&](int ms) {
        const int before = screens.reads;
        time.advance(ms);
        return screens.reads - before;
    };
    // Kept as an index because later flights add records; this one must go on meaning the first
    // landed window.
    const std::size_t landedWindow = rig.overlays.entries.size() - 1;
    const auto window = [&] { return rig.overlays.entries[landedWindow]; };
    EXPECT_EQ(window().framesFollowPollMs, 16) << "its frames come in the poll's wake-ups";
    const int ticks = window().pollTicks;
    // 1600 / 16 = 100 reads exactly, and each read also gives the window one tick for its frames.
    EXPECT_EQ(readsOver(1600), 100);
    EXPECT_EQ(window().pollTicks - ticks, 100);
    EXPECT_EQ(readsOver(8), 0);
    EXPECT_EQ(readsOver(8), 1) << "on its own grid from the landing";

    // An alert: it still looks during the wait, then flies off and stops.
    ask(true);
    // 440 ms of the 450 ms wait hold at least 27 reads at 16 ms each; the next 10 ms bring the
    // flight, which ends the poll.
    EXPECT_GE(readsOver(440), 27);
    time.advance(10);
    EXPECT_EQ(desk.phase(), Phase::retracting);
    EXPECT_EQ(readsOver(2000), 0) << "no poll on the way to the notch nor while it waits there";
    EXPECT_EQ(window().framesFollowPollMs, 0) << "its frames keep their own time without the poll";
    EXPECT_EQ(desk.phase(), Phase::atNotchForAlert);
    ask(false);
    // 600 ms of pause and 440 of the 450 ms flight; landed() then finds the exact end.
    time.advance(600 + 440);
    ASSERT_TRUE(landed());
    EXPECT_EQ(readsOver(160), 10) << "polling again once back";

    // Home with the shortcut: the poll ends with the flight's start.
    desk.flyOutOrHome();
    EXPECT_EQ(readsOver(3000), 0);
    EXPECT_EQ(desk.phase(), Phase::home);
    EXPECT_FALSE(desk.panel());
}

TEST(DesktopNubboPoll, ToldOfThePointersMotionItPollsFastOnlyWhileThePointerMoves)
{
    IslandRig rig;
    VirtualTime &time = rig.time;
    FakeIslandScreens &screens = rig.screens;
    // With this set, moveTo() reports a motion to the controller, while assigning mouse changes
    // the position silently. The test uses both ways on purpose.
    screens.tellsMotion = true;
    DesktopNubboController::Dependencies d;
    d.state = rig.state.get();
    d.screens = &screens;
    d.sound = &rig.sound;
    d.clock = &time;
    d.scheduler = &time;
    d.center = &rig.center;
    d.makePanel = [&](DragOverlay::Kind kind, const QRectF &frame) {
        return std::make_unique<FakeDragOverlay>(rig.overlays, kind, frame);
    };
    DesktopNubboController desk(d);
    // The pointer waits at the centre of the place where the mascot will land, so it does not fall
    // asleep there at once.
    screens.mouse = desk.defaultPosition() + QPointF(60, 60); // awake
    desk.flyOutOrHome();
    for (int i = 0; i < 600 && desk.phase() != Phase::onDesktop; ++i)
        time.advance(1);
    ASSERT_EQ(desk.phase(), Phase::onDesktop);
    const auto readsOver = [&](int ms) {
        const int before = screens.reads;
        time.advance(ms);
        return screens.reads - before;
    };
    const QPointF c = desk.panel()->frame().center();
    const auto &window = rig.overlays.entries.back();
    EXPECT_EQ(window.framesFollowPollMs, 0) << "awake, its frames keep their own time";
    EXPECT_GE(screens.reads, 1) << "read once as it lands";
    ASSERT_FALSE(desk.isSleeping());

    // At rest: ten reads a second, and the sleep rule still holds.
    screens.mouse = c + QPointF(400, 0);
    // Ten reads in 1000 ms, so the resting period is 100 ms.
    EXPECT_EQ(readsOver(1000), 10);
    EXPECT_TRUE(desk.isSleeping());
    EXPECT_EQ(window.framesFollowPollMs, DesktopNubboController::restingPollMs)
        << "asleep, as often as the poll: its frames come in the poll's wake-ups";
    const int ticks = window.pollTicks;
    time.advance(1000);
    EXPECT_EQ(window.pollTicks - ticks, 10);

    // A motion is read at once and the poll runs fast while the pointer
    // keeps moving; at rest for 100 ms it slows again.
    int before = screens.reads;
    screens.moveTo(c);
    // The extra read happens inside moveTo() itself, with no time passing, so the body reacts
    // without waiting for the next poll.
    EXPECT_EQ(screens.reads, before + 1);
    EXPECT_TRUE(window.takesMouse) << "over its body at the motion itself";
    EXPECT_FALSE(desk.isSleeping());
    EXPECT_EQ(window.framesFollowPollMs, DesktopNubboController::pollMs);
    // Ten motions 16 ms apart cover 160 ms. That allows about ten fast polls besides the first
    // read, hence 11 or 12. A read for every reported motion on top would give about twenty.
    for (int i = 1; i <= 10; ++i) {
        screens.moveTo(c + QPointF(i, 0)); // told again only after each read
        time.advance(16);
    }
    EXPECT_GE(screens.reads - before, 11);
    EXPECT_LE(screens.reads - before, 12) << "a motion while polling fast reads nothing more";
    time.advance(120);
    EXPECT_LE(readsOver(1000), 10) << "back to resting";
    // It is awake again with the pointer resting near its centre, so its frames no longer follow
    // the poll; at the resting rate they do so only while it sleeps.
    EXPECT_EQ(window.framesFollowPollMs, 0);

    // A warp is not told: it is seen within a resting period.
    screens.mouse = c + QPointF(0, 200);
    time.advance(DesktopNubboController::restingPollMs);
    EXPECT_FALSE(window.takesMouse);
    EXPECT_TRUE(desk.isSleeping());

    // Home: no more reads, told or not.
    desk.flyOutOrHome();
    // The motion is reported during the flight home, when the controller must no longer respond to
    // reports either.
    screens.moveTo(c);
    EXPECT_EQ(readsOver(3000), 0);
}
