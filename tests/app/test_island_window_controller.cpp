/*
 * Drives the island's window controller through a fake rig and checks what comes out: the panel's
 * frame and mouse flag, the shared state's mode and view, the posted notifications and the sounds
 * played. A test usually starts the rig, changes an input such as the pointer, the screens or a
 * posted notification, then advances simulated time with tick and reads the results. The
 * controller's state machine and the state's mode are separate values that the controller keeps in
 * step, so many tests check both. Points given to the panel and to hit tests are panel
 * coordinates, while the pointer and the panel's frame are in desktop coordinates.
 */
#include "support_island_fakes.h"

#include "demo/demo_engine.h"
#include "island/island_size.h"
#include "tasks/recap_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using S = IslandStateMachine::State;

namespace {

// Records the names posted on the rig's notification centre.
struct Posts
{
    // Kept in the order posted, duplicates included, so a count tells how often something was
    // posted and not just whether it was.
    QStringList names;
    // The observers registered here hold this object's address, so a Posts has to stay where it
    // was built: a copy would take the names gathered so far and then receive nothing more. Posts
    // made before construction are not seen, so build it ahead of the step to be counted.
    explicit Posts(NotificationCenter &nc)
    {
        for (const QString &n : IslandNotification::all())
            nc.addObserver(n, [this, n](const QVariant &) { names.append(n); });
    }
    int count(const QString &n) const { return int(names.count(n)); }
};

// The id doubles as the name and the other fields keep their defaults. Tests pass ids such as
// integration_gmail because the controller finds the pill for an announcement by its id.
AgentTask task(const QString &id)
{
    AgentTask t;
    t.id = id;
    t.name = id;
    return t;
}

} // namespace

TEST(IslandWindowController, PanelStartsAtTheTopCentreWithTheStandInNotch)
{
    IslandRig rig;
    auto &c = rig.start();
    // Screen A is 1280 wide, so its centre is 640, and half the panel's 720 taken from that gives
    // 280 for the left edge.
    EXPECT_EQ(rig.panel->frame(), QRectF(280, 0, 720, 440));
    // No notch on Linux: 80 wide, as tall as the top panel but at most 24.
    EXPECT_FALSE(c.hasNotch);
    EXPECT_EQ(c.notchW, 80);
    EXPECT_EQ(c.notchH, 24);
    EXPECT_EQ(rig.state->notchWidth(), 80);
    EXPECT_FALSE(rig.state->hasNotch());
    // Until a tick finds the pointer over the island, the panel lets the mouse through to whatever
    // lies below it.
    EXPECT_TRUE(rig.panel->ignoresMouseEvents());
    EXPECT_DOUBLE_EQ(c.pollInterval, IslandWindowController::fastPoll);
}

TEST(IslandWindowController, PollRateFollowsActivityAndNearness)
{
    struct Case
    {
        double dx; // pointer distance to the right of the panel
        double expected;
    };
    for (const Case k : {Case{100, IslandWindowController::fastPoll}, Case{130, IslandWindowController::idlePoll},
                         Case{119, IslandWindowController::fastPoll}}) {
        IslandRig rig;
        auto &c = rig.start();
        // Hiding the island leaves distance as the deciding input. The panel's right edge is 280 +
        // 720 = 1000 and y 200 lies within its height, so dx is the whole distance: 119 points
        // away still polls fast, 130 does not.
        rig.state->setMode(IslandMode::hidden);
        rig.screens.mouse = QPointF(1000 + k.dx, 200);
        rig.tick(300);
        EXPECT_DOUBLE_EQ(c.pollInterval, k.expected) << k.dx;
    }
    // Far away but the machine is not hidden: fast.
    IslandRig rig;
    auto &c = rig.start();
    rig.screens.mouse = QPointF(1200, 700);
    // The pointer is 200 points to the right of the panel and 260 below it, far past the near
    // range, so the fast rate must come from the machine's state.
    c.fsm.reveal();
    rig.tick(300);
    EXPECT_DOUBLE_EQ(c.pollInterval, IslandWindowController::fastPoll);
    // A mascot drag keeps the panel taking the pointer and the poll fast.
    IslandRig drag;
    auto &d = drag.start();
    drag.state->setMode(IslandMode::hidden);
    drag.screens.mouse = QPointF(1250, 780);
    drag.tick(300);
    // The idle rate has to be established first; otherwise the fast rate below could be left over
    // from the start and would prove nothing about the drag.
    ASSERT_DOUBLE_EQ(d.pollInterval, IslandWindowController::idlePoll);
    d.inAttachDrag = true;
    drag.tick(300);
    EXPECT_DOUBLE_EQ(d.pollInterval, IslandWindowController::fastPoll);
    EXPECT_FALSE(drag.panel->ignoresMouseEvents());
    // During the drag the whole panel takes the pointer, not just the island's frame. The
    // rectangle is in panel coordinates, so it starts at 0,0 and not at 280,0.
    EXPECT_EQ(drag.panel->takeRect, QRectF(0, 0, 720, 440));
}

TEST(IslandWindowController, WithTheMascotOnTheDesktopThePollIsFastForItsEyes)
{
    // Told of the pointer's motion, only while the pointer moves.
    struct Case
    {
        bool told, moving;
        double expected;
    };
    // If the screens do not report motion, polling is the way to notice it, so the rate stays fast
    // even for a still pointer. If they do report it, the poll may idle until a motion arrives.
    for (const Case k : {Case{false, false, IslandWindowController::fastPoll},
                         Case{true, false, IslandWindowController::idlePoll},
                         Case{true, true, IslandWindowController::fastPoll}}) {
        IslandRig rig;
        auto &c = rig.start();
        rig.screens.tellsMotion = k.told;
        rig.state->setMode(IslandMode::hidden);
        rig.screens.mouse = QPointF(1250, 780);
        rig.tick(300);
        ASSERT_DOUBLE_EQ(c.pollInterval, IslandWindowController::idlePoll);
        rig.state->setNubboOnDesktop(true);
        rig.tick(300);
        if (k.moving) {
            // No tick runs between this move and the next check, so the new position must have
            // come in with the motion report and not through the poll.
            rig.screens.moveTo(QPointF(1240, 770));
            EXPECT_EQ(rig.state->mousePosition(), QPointF(1240, 770)) << "read at the motion";
        }
        EXPECT_DOUBLE_EQ(c.pollInterval, k.expected) << k.told << k.moving;
        if (k.moving) {
            rig.tick(300);
            EXPECT_DOUBLE_EQ(c.pollInterval, IslandWindowController::idlePoll) << "slow again at rest";
        }
    }
}

TEST(IslandWindowController, PanelTakesThePointerOnlyOverTheIsland)
{
    IslandRig rig;
    auto &c = rig.start();
    rig.state->setMode(IslandMode::hidden);
    const QRectF island = c.currentIslandFrame();
    // Panel coordinates: the panel's middle is 360, and half of the 80 wide island taken from that
    // gives 320. The right edge is therefore 400, which puts the two pointer positions below at
    // 405, outside, and 398, inside.
    EXPECT_EQ(island, QRectF(320, 0, 80, 24));
    // 5 points right of the closed island: no margin without a notch.
    rig.screens.mouse = rig.global(QPointF(island.right() + 5, 10));
    rig.tick(100);
    EXPECT_TRUE(rig.panel->ignoresMouseEvents());
    rig.screens.mouse = rig.global(QPointF(island.right() - 2, 10));
    rig.tick(100);
    EXPECT_FALSE(rig.panel->ignoresMouseEvents());
    EXPECT_EQ(rig.panel->takeRect, c.currentIslandFrame());

    // The open island takes 6 more points on every side.
    c.expand(IslandView::overview);
    const QRectF open = c.currentIslandFrame();
    EXPECT_EQ(open, QRectF(120, 0, 480, 120));
    // The open island spans 120 to 600, so the pointer is at 605: outside the drawn frame but
    // within the margin, which reaches 606.
    rig.screens.mouse = rig.global(QPointF(open.right() + 5, 60));
    rig.tick(100);
    EXPECT_FALSE(rig.panel->ignoresMouseEvents());
    EXPECT_EQ(rig.panel->takeRect, open.adjusted(-6, -6, 6, 6));
    // The panel counts its flag changes. Half a second of further polling with a still pointer
    // must not add one, even though each poll reaches the same decision again.
    const int changes = rig.panel->ignoreChanges;
    rig.tick(500);
    EXPECT_EQ(rig.panel->ignoreChanges, changes) << "the flag is touched only when it must change";
}

TEST(IslandWindowController, HoverShowsPetitAndLeavingHidesItAfterAMinute)
{
    IslandRig rig;
    auto &c = rig.start();
    rig.pointAtIsland();
    rig.tick(100);
    // The machine's petit state shows as compact mode, home as expanded and hidden as hidden. The
    // pairs are checked together because either side could change without the other.
    EXPECT_EQ(c.fsm.state, S::petit);
    EXPECT_EQ(rig.state->mode(), IslandMode::compact);
    EXPECT_TRUE(rig.sound.played.contains(QStringLiteral("peek")));
    rig.pointAway();
    // The two ticks bracket the one minute wait: after 59 seconds the island still shows, and
    // after 60.5 seconds in all it is gone.
    rig.tick(59'000);
    EXPECT_EQ(rig.state->mode(), IslandMode::compact);
    rig.tick(1'500);
    EXPECT_EQ(c.fsm.state, S::hidden);
    EXPECT_EQ(rig.state->mode(), IslandMode::hidden);
}

TEST(IslandWindowController, OpenOnHoverOpensAndClosesAfterTheHoverDelay)
{
    IslandRig rig;
    rig.state->setOpenOnHover(true);
    auto &c = rig.start();
    rig.pointAtIsland();
    rig.tick(100);
    EXPECT_EQ(c.fsm.state, S::home);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    EXPECT_EQ(rig.state->view(), c.defaultView());
    rig.pointAway();
    // The close delay lies between the two ticks: still open 500 ms after the pointer left, closed
    // by 800 ms. It closes to compact and not to hidden, so the longer wait before hiding is a
    // separate step.
    rig.tick(500);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    rig.tick(300);
    EXPECT_EQ(rig.state->mode(), IslandMode::compact);
    EXPECT_TRUE(rig.sound.played.contains(QStringLiteral("open")));
    EXPECT_TRUE(rig.sound.played.contains(QStringLiteral("close")));
}

TEST(IslandWindowController, GreetingEndsInPetitOnTheDefaultView)
{
    IslandRig rig;
    Posts posts(rig.center);
    auto &c = rig.start();
    c.fsm.launch();
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    EXPECT_EQ(rig.state->view(), IslandView::greeting);
    // The pointer enters during the greeting: greetingHover comes first.
    rig.pointAtIsland();
    // The poll has to see the pointer inside before it can see it leave. Without this tick the
    // pointer would go in and out between two polls and neither notification would be posted.
    rig.tick(50);
    EXPECT_EQ(posts.count(IslandNotification::greetingHover), 1);
    rig.pointAway();
    rig.tick(50);
    // Leaving while not held ends the greeting at once.
    EXPECT_EQ(c.fsm.state, S::petit);
    EXPECT_EQ(posts.count(IslandNotification::greetingInterrupt), 1);
    EXPECT_EQ(rig.state->view(), c.defaultView());
    EXPECT_EQ(rig.state->mode(), IslandMode::compact);
}

TEST(IslandWindowController, GreetCompleteCollapsesAfterItsDelay)
{
    IslandRig rig;
    auto &c = rig.start();
    c.fsm.launch();
    rig.center.post(IslandNotification::greetComplete);
    // The machine is still in its greeting state 500 ms after the notification and has moved on by
    // 700 ms, so the end of the greeting does not collapse the island at once.
    rig.tick(500);
    EXPECT_EQ(c.fsm.state, S::pebblo);
    rig.tick(200);
    EXPECT_EQ(c.fsm.state, S::petit);
}

TEST(IslandWindowController, AnApprovalDuringTheGreetingKeepsTheIslandOpenOnItsCard)
{
    // The greeting has the island open already, so the card is only put on
    // it; neither the greeting's end nor the pointer resting on the island
    // and leaving closes it while the approval waits.
    IslandRig rig;
    auto &c = rig.start();
    c.fsm.launch();
    ApprovalInfo approval;
    approval.tool = QStringLiteral("Bash");
    rig.state->setPendingApproval(approval);
    // Page and approval are written straight to the state, not through the controller's expand, so
    // the machine is still in its greeting state when greetComplete arrives.
    rig.state->setView(IslandView::approval);
    rig.center.post(IslandNotification::greetComplete);
    rig.pointAtIsland();
    rig.tick(15000);
    rig.pointAway();
    rig.tick(30000);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    EXPECT_EQ(rig.state->view(), IslandView::approval);
    // The machine must have left the greeting for home, its ordinary open state. Had it gone on to
    // petit as after a plain greeting, the island would have closed over the waiting card.
    EXPECT_EQ(c.fsm.state, S::home);
}

TEST(IslandWindowController, MachineCatchesUpWhenSomethingElseHidesTheIsland)
{
    IslandRig rig;
    auto &c = rig.start();
    c.fsm.reveal();
    ASSERT_EQ(c.fsm.state, S::petit);
    // This writes the shared state directly and so bypasses both the controller and its machine.
    // The next poll has to notice the difference and bring the machine from petit to hidden.
    rig.state->setMode(IslandMode::hidden);
    rig.tick(50);
    EXPECT_EQ(c.fsm.state, S::hidden);
}

TEST(IslandWindowController, ModesSoundsAndPin)
{
    IslandRig rig;
    auto &c = rig.start();
    c.setMode(IslandMode::compact);
    // Drops the sounds made by reaching compact, so the check that follows sees just the repeated
    // call, which changes nothing and must stay silent.
    rig.sound.played.clear();
    c.setMode(IslandMode::compact);
    EXPECT_TRUE(rig.sound.played.isEmpty());

    c.expand(IslandView::overview);
    rig.state->setIsPinned(true);
    // Going straight from expanded to hidden makes one close sound and clears the pin. Hiding is
    // the caller's plain order here; no approval is pending to hold the island open.
    c.setMode(IslandMode::hidden);
    EXPECT_EQ(rig.sound.played, (QStringList{QStringLiteral("open"), QStringLiteral("close")}));
    EXPECT_FALSE(rig.state->isPinned());

    // A pending approval holds the island open: collapse does nothing
    // unless the caller allows it, and then the pin stays.
    c.expand(IslandView::approval);
    rig.state->setIsPinned(true);
    ApprovalInfo approval;
    approval.tool = QStringLiteral("Bash");
    rig.state->setPendingApproval(approval);
    c.collapse(false);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    c.collapse(true);
    EXPECT_EQ(rig.state->mode(), IslandMode::compact);
    EXPECT_TRUE(rig.state->isPinned());
    // While an approval is pending it is the default view, so an island opened again by hover or
    // click comes back to the card.
    EXPECT_EQ(c.defaultView(), IslandView::approval);
}

TEST(IslandWindowController, HideCompletelyThenExpandBringsThePanelBack)
{
    IslandRig rig;
    auto &c = rig.start();
    // Shows the panel first, so that finding it invisible later is the work of hideCompletely.
    rig.panel->orderFront();
    c.expand(IslandView::overview);
    c.hideCompletely();
    EXPECT_FALSE(rig.panel->isVisible());
    EXPECT_TRUE(c.hiddenByUser);
    // Hiding the panel and the mode are separate: the open island drops to compact, while
    // hiddenByUser records that the panel itself is away.
    EXPECT_EQ(rig.state->mode(), IslandMode::compact);
    // The view travels as an IslandView inside the QVariant. This one post clears hiddenByUser,
    // shows the panel again, selects the page and opens the island.
    rig.center.post(IslandNotification::hookExpand, QVariant::fromValue(IslandView::finished));
    EXPECT_TRUE(rig.panel->isVisible());
    EXPECT_FALSE(c.hiddenByUser);
    EXPECT_EQ(rig.state->view(), IslandView::finished);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    EXPECT_EQ(c.fsm.state, S::home);
    // An object of another kind does nothing.
    rig.center.post(IslandNotification::hookExpand, QStringLiteral("finished"));
    EXPECT_EQ(rig.state->view(), IslandView::finished);
}

TEST(IslandWindowController, AClickOnTheIslandOpensIt)
{
    IslandRig rig;
    auto &c = rig.start();
    c.fsm.reveal();
    // A press while the pointer was not over the island at the last tick is not the island's.
    const QPointF p = c.currentIslandFrame().center();
    rig.panel->onMouseDown(p);
    rig.panel->onMouseUp(p);
    EXPECT_NE(rig.state->mode(), IslandMode::expanded);
    rig.pointAtIsland();
    // The poll must run after the pointer moves, because a press is judged by where the pointer
    // was at the last tick and not by the point handed to onMouseDown.
    rig.tick(50);
    rig.panel->onMouseDown(p);
    // A release 6 points right and 2 down from the press still counts as a click, so a slightly
    // unsteady hand opens the island instead of starting something else.
    rig.panel->onMouseUp(p + QPointF(6, 2));
    EXPECT_EQ(c.fsm.state, S::home);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    EXPECT_FALSE(rig.panel->key) << "the overview does not take the keyboard";
    // Pages with text input take the keyboard on a press.
    c.expand(IslandView::prompt);
    rig.tick(50);
    rig.panel->onMouseDown(c.currentIslandFrame().center());
    EXPECT_TRUE(rig.panel->key);
}

TEST(IslandWindowController, DragIsClampedAndTheOffsetSurvivesRelocation)
{
    IslandRig rig;
    Posts posts(rig.center);
    auto &c = rig.start();
    // Centre 50 points from the left edge: stops at 140.
    rig.center.post(IslandNotification::islandMoved, QPointF(50 - 360, 300));
    rig.tick(1);
    EXPECT_EQ(rig.panel->frame(), QRectF(140 - 360, 300, 720, 440));
    // The offset is measured from the resting corner at 280,0: -220 - 280 = -500 across. Its
    // height counts upwards, so 300 points down is stored as -300.
    EXPECT_EQ(rig.state->islandOffset(), QSizeF(-220 - 280, -300));
    // Top 100 points above the bottom: stops 160 above it.
    rig.center.post(IslandNotification::islandMoved, QPointF(280, 700));
    rig.tick(1);
    // Screen A is 800 high, and 800 - 160 = 640 is the lowest the panel's top may go.
    EXPECT_EQ(rig.panel->frame().topLeft(), QPointF(280, 640));
    // No point, no move.
    rig.center.post(IslandNotification::islandMoved, QStringLiteral("x"));
    rig.tick(1);
    EXPECT_EQ(rig.panel->frame().topLeft(), QPointF(280, 640));

    // A change of screens places the panel anew from the stored offset, now 0 across and -640 in
    // height. It must land on the same 280,640 and announce the change once.
    rig.screens.changed();
    rig.tick(1);
    EXPECT_EQ(rig.panel->frame().topLeft(), QPointF(280, 640));
    EXPECT_EQ(posts.count(IslandNotification::islandScreenChanged), 1);

    rig.center.post(IslandNotification::islandPositionReset);
    rig.tick(1);
    EXPECT_EQ(rig.state->islandOffset(), QSizeF(0, 0));
    EXPECT_EQ(rig.panel->frame().topLeft(), QPointF(280, 0));
    EXPECT_EQ(c.islandScreen()->name, QStringLiteral("A"));
}

TEST(IslandWindowController, DisplayChoiceMovesTheIslandBetweenScreens)
{
    IslandRig rig;
    rig.screens.list.append(FakeIslandScreens::screen(QStringLiteral("B"), QRectF(1280, 0, 1920, 1080)));
    auto &c = rig.start();
    EXPECT_EQ(rig.panel->frame().topLeft(), QPointF(280, 0));

    rig.state->setIslandDisplay(IslandDisplayChoice::display(QStringLiteral("UUID-B")));
    rig.tick(1);
    // Screen B starts at 1280 and is 1920 wide, so its centre is at 2240 and the panel's left edge
    // at 1880. Displays are chosen by their UUID; the checks read the name.
    EXPECT_EQ(rig.panel->frame().topLeft(), QPointF(1280 + 960 - 360, 0));
    EXPECT_EQ(c.currentScreen()->name, QStringLiteral("B"));
    // B has no top panel: the stand-in notch is 24 high.
    EXPECT_EQ(c.notchH, 24);

    // A display that is not connected: no notch screen either, so the main one.
    rig.state->setIslandDisplay(IslandDisplayChoice::display(QStringLiteral("UUID-gone")));
    rig.tick(1);
    EXPECT_EQ(c.currentScreen()->name, QStringLiteral("A"));

    // During a mascot drag a change is ignored.
    c.inAttachDrag = true;
    rig.state->setIslandDisplay(IslandDisplayChoice::menuBar());
    // Screen B is connected, and this same choice moved the island there earlier in the test.
    // Staying on A is therefore due to the drag.
    rig.state->setIslandDisplay(IslandDisplayChoice::display(QStringLiteral("UUID-B")));
    rig.tick(1);
    EXPECT_EQ(c.currentScreen()->name, QStringLiteral("A"));
}

TEST(IslandWindowController, FollowMouseMovesOnTheNextTickButNotWhileOpen)
{
    IslandRig rig;
    rig.screens.list.append(FakeIslandScreens::screen(QStringLiteral("B"), QRectF(1280, 0, 1920, 1080)));
    rig.state->setIslandDisplay(IslandDisplayChoice::followMouse());
    auto &c = rig.start();
    c.expand(IslandView::overview);
    // This point lies on screen B, which begins at x 1280. The open island stays on A through the
    // tick and moves at the first tick after it is collapsed.
    rig.screens.mouse = QPointF(2000, 500);
    rig.tick(100);
    EXPECT_EQ(c.currentScreen()->name, QStringLiteral("A"));
    c.collapse();
    rig.tick(50);
    EXPECT_EQ(c.currentScreen()->name, QStringLiteral("B"));
    EXPECT_EQ(rig.panel->frame().topLeft(), QPointF(1880, 0));
    // Between screens nothing moves.
    rig.screens.mouse = QPointF(-10, -10);
    rig.tick(50);
    EXPECT_EQ(c.currentScreen()->name, QStringLiteral("B"));
}

TEST(IslandWindowController, MascotHoverGrowsBlinksAndLovesAfterRest)
{
    IslandRig rig;
    Posts posts(rig.center);
    auto &c = rig.start();
    rig.state->setTasks({task(QStringLiteral("integration_claude"))});
    rig.center.post(IslandNotification::hookExpand, QVariant::fromValue(IslandView::overview));
    // The mascot's centre, from the same rule the hit test uses.
    QPointF hit;
    bool found = false;
    // Scans column by column in steps of 2, so the first hit is on the mascot's left edge. Adding
    // 6 both ways moves inside, where rounding or a small change of size cannot put the pointer
    // outside again.
    for (double x = 0; x < 720 && !found; x += 2)
        for (double y = 0; y < 160 && !found; y += 2)
            if (c.isBotHit(QPointF(x, y))) {
                hit = QPointF(x + 6, y + 6);
                found = true;
            }
    ASSERT_TRUE(found);
    rig.screens.mouse = rig.global(hit);
    rig.tick(20);
    EXPECT_TRUE(c.botHovering);
    EXPECT_EQ(posts.count(IslandNotification::botBlink), 1);
    EXPECT_TRUE(rig.sound.played.contains(QStringLiteral("hover")));
    // With the 20 ms above, the pointer has rested for 1820 ms without an emote; the next tick
    // makes it 2020 ms and the emote has come. A count of exactly one also shows that it does not
    // repeat straight away.
    rig.tick(1'800);
    EXPECT_EQ(posts.count(IslandNotification::triggerEmote), 0);
    rig.tick(200);
    EXPECT_EQ(posts.count(IslandNotification::triggerEmote), 1);
    EXPECT_TRUE(rig.sound.played.contains(QStringLiteral("love")));

    // Out and in again within the cool-down: no growth, no blink.
    rig.pointAway();
    rig.tick(50);
    EXPECT_FALSE(c.botHovering);
    rig.screens.mouse = rig.global(hit);
    rig.tick(50);
    EXPECT_EQ(posts.count(IslandNotification::botBlink), 1);

    // A forced state (dizzy) stops every hover reaction.
    rig.pointAway();
    rig.tick(50);
    rig.state->setStateOverride(BotState::dizzy);
    // The long time away keeps the recent hover from being the reason for silence. The 3 seconds
    // on the mascot afterwards exceed the roughly 2 seconds of rest that brought the emote before,
    // so the forced state is what holds it back.
    rig.tick(7'000);
    rig.screens.mouse = rig.global(hit);
    rig.tick(3'000);
    EXPECT_FALSE(c.botHovering);
    EXPECT_EQ(posts.count(IslandNotification::triggerEmote), 1);
}

TEST(IslandWindowController, AnnouncementOpensTheIslandOrOnlyBadgesWhenBusy)
{
    IslandRig rig;
    auto &c = rig.start();
    rig.state->setTasks({task(QStringLiteral("integration_gmail"))});
    c.setMode(IslandMode::compact);
    rig.center.post(IslandNotification::gmailArrived);
    EXPECT_EQ(rig.state->view(), IslandView::announcement);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    EXPECT_EQ(rig.state->focusId(), std::optional<QString>(QStringLiteral("integration_gmail")));
    EXPECT_TRUE(rig.sound.played.contains(QStringLiteral("question")));
    rig.pointAtIsland(); // keep it open while the reset runs
    rig.tick(19'900);
    EXPECT_EQ(rig.state->view(), IslandView::announcement);
    // The announcement ends 20 seconds after it opened: it is still there at 19.9 and replaced by
    // the overview at 20.1. The end is also reported once to the mail side.
    rig.tick(200);
    EXPECT_EQ(rig.state->view(), IslandView::overview);
    EXPECT_EQ(rig.mailAnnouncementsEnded, 1) << "the mail watcher may announce again";

    // Busy in the prompt: nothing opens, the pill gets a badge.
    IslandRig busy;
    auto &b = busy.start();
    busy.state->setTasks({task(QStringLiteral("integration_gmail")), task(QStringLiteral("integration_claude"))});
    // The prompt belongs to another pill than the mail's. Taking over the page here would pull the
    // user out of what they are typing.
    busy.state->setFocus(QStringLiteral("integration_claude"));
    b.expand(IslandView::prompt);
    busy.center.post(IslandNotification::gmailArrived);
    EXPECT_EQ(busy.state->view(), IslandView::prompt);
    bool badged = false;
    // Looks the mail pill up by id, since the badge must sit on that pill and not on the focused
    // one.
    for (const AgentTask &t : busy.state->tasks())
        badged = badged || (t.id == QLatin1String("integration_gmail") && t.pillBadge == PillBadge::approval);
    EXPECT_TRUE(badged);

    // A pill that does not exist announces nothing.
    IslandRig none;
    none.start();
    // With an empty task list there is no integration_gmail pill to focus or badge, so the arrival
    // is dropped.
    none.state->setTasks({});
    none.center.post(IslandNotification::gmailArrived);
    EXPECT_NE(none.state->view(), IslandView::announcement);
}

TEST(IslandWindowController, AResizedPanelGetsItsSizeBackAroundTheSameTopCentre)
{
    IslandRig rig;
    auto &c = rig.start();
    // The wrong frame has its centre at 300 + 300 = 600. Opening restores 720 × 440 around that
    // centre, giving x 240; falling back to the resting place would give 280.
    rig.panel->setFrame(QRectF(300, 0, 600, 300));
    c.expand(IslandView::recap);
    rig.tick(1);
    EXPECT_EQ(rig.panel->frame(), QRectF(240, 0, 720, 440));
}

TEST(IslandWindowController, AFileDraggedOverOpensTheUploadPage)
{
    IslandRig rig;
    Posts posts(rig.center);
    auto &c = rig.start();
    QList<QPointF> zone;
    QList<QUrl> dropped;
    int exits = 0;
    // Enter and move both append to the same list, so its size also shows how many calls came
    // through: one after entering, then the moved point as the last entry.
    c.uploadEnterZone = [&](QPointF p) { zone.append(p); };
    c.uploadUpdateCursor = [&](QPointF p) { zone.append(p); };
    c.uploadExitZone = [&] { ++exits; };
    c.handleDroppedFiles = [&](const QList<QUrl> &urls) { dropped = urls; };

    c.viewModel().dragEntered(360, 40);
    EXPECT_FALSE(rig.state->fileDragOver()) << "runs after the drag event";
    rig.tick(1);
    EXPECT_TRUE(rig.state->fileDragOver());
    EXPECT_EQ(rig.state->view(), IslandView::upload);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    EXPECT_EQ(posts.count(IslandNotification::botMorphTo), 1);
    // Island coordinates: the upload page is drawn at scale 1, 640 wide.
    ASSERT_EQ(zone.size(), 1);
    // A 640 wide page centred in the 720 wide panel begins at x 40. The panel's 360,40 therefore
    // reaches the page as 320,40, and the later 400,50 as 360,50.
    EXPECT_EQ(zone[0], QPointF(360 - 40, 40));
    c.viewModel().dragMoved(400, 50);
    rig.tick(1);
    EXPECT_EQ(zone.last(), QPointF(360, 50));
    c.viewModel().dragExited();
    rig.tick(1);
    EXPECT_FALSE(rig.state->fileDragOver());
    EXPECT_EQ(exits, 1);
    // The morph notification is posted once on entering and once more on leaving, so the mascot
    // changes back when the file is taken away.
    EXPECT_EQ(posts.count(IslandNotification::botMorphTo), 2);
    c.viewModel().dropped({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))});
    rig.tick(1);
    EXPECT_EQ(dropped.size(), 1);
}

TEST(IslandWindowController, TheDemoNeverTakesTheIslandFromARealApproval)
{
    // A real agent's approval is open and pinned when the demo starts from
    // the settings window: through a whole pass and the start of the next,
    // not one change of the island's page, even one put straight back.
    IslandRig rig;
    auto &c = rig.start();
    rig.state->setIsPresent(true);
    rig.state->setTasks({task(QStringLiteral("integration_claude"))});
    c.fsm.launch();
    rig.center.post(IslandNotification::greetComplete);
    rig.tick(6000);
    ApprovalInfo approval(QStringLiteral("9bc89d5e"), QStringLiteral("Bash"), QStringLiteral("echo pebble-test"),
                          QStringLiteral("{}"), QStringLiteral("integration_claude"));
    rig.state->setPendingApproval(approval);
    rig.state->setIsPinned(true);
    rig.center.post(IslandNotification::hookExpand, QVariant::fromValue(IslandView::approval));
    rig.tick(500);
    ASSERT_EQ(rig.state->view(), IslandView::approval);
    ASSERT_EQ(rig.state->mode(), IslandMode::expanded);
    rig.pointAway();

    QTemporaryDir dir;
    RecapStore recap({&rig.settings, &rig.time, dir.path() + QStringLiteral("/recap.json")});
    DemoEngine::Dependencies deps;
    deps.state = rig.state.get();
    // The same simulated clock serves as scheduler and time source, so the demo advances with the
    // rig's ticks and a minute of it takes no real minute.
    deps.scheduler = &rig.time;
    deps.clock = &rig.time;
    deps.sound = &rig.sound;
    deps.center = &rig.center;
    deps.recap = &recap;
    // Tells the demo that a real approval is waiting. Its answer stays true for the whole run, as
    // if the user never decided.
    deps.hasRealPendingApproval = [] { return true; };
    deps.hasRealPendingQuestion = [] { return false; };
    // The demo holds plain pointers into the rig and to the recap store. Being declared after them
    // it is destroyed first, so those pointers stay valid for its whole life.
    DemoEngine demo(std::move(deps));

    QStringList changes;
    // Connected after the card has opened, so its own opening is not recorded. Listening to the
    // signals catches a change that is undone within one tick, which comparing the view between
    // ticks would miss.
    QObject::connect(rig.state.get(), &AppState::viewChanged, [&] {
        changes << QStringLiteral("%1 ms: view %2").arg(rig.time.monotonicMs()).arg(int(rig.state->view()));
    });
    QObject::connect(rig.state.get(), &AppState::modeChanged, [&] {
        changes << QStringLiteral("%1 ms: mode %2").arg(rig.time.monotonicMs()).arg(int(rig.state->mode()));
    });
    demo.start();
    for (int ms = 0; ms < 60000; ms += 100)
        rig.tick(100);
    // An index of at least 1 proves that a full pass ran and the next began. Without this the
    // empty list of changes could simply mean that the demo did nothing.
    ASSERT_GE(demo.demoCycleIndex(), 1) << "the pass did not play through";
    EXPECT_TRUE(changes.isEmpty()) << changes.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(rig.state->view(), IslandView::approval);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    demo.stop();
    rig.tick(500);
    EXPECT_EQ(rig.state->view(), IslandView::approval);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    EXPECT_TRUE(rig.state->isPinned());
}

// Under a bar the desktop draws over every window (GNOME Shell's), the
// island rests and is dragged below it; the stored offset counts from there.
TEST(IslandWindowController, TheIslandRestsBelowTheDesktopsTopInset)
{
    IslandRig rig;
    FakeTopInset bar(32);
    rig.screens.topInset = &bar;
    auto &c = rig.start();
    // The inset moves the resting top from 0 to 32; the panel keeps its size and its horizontal
    // centre.
    EXPECT_EQ(rig.panel->frame(), QRectF(640 - 360, 32, 720, 440));
    // Dragged up into the bar: stops below it, the offset at rest.
    rig.center.post(IslandNotification::islandMoved, QPointF(280, 5));
    rig.tick(1);
    EXPECT_EQ(rig.panel->frame().topLeft(), QPointF(280, 32));
    EXPECT_EQ(rig.state->islandOffset(), QSizeF(0, 0));
    rig.center.post(IslandNotification::islandMoved, QPointF(300, 132));
    rig.tick(1);
    // Measured from the resting corner 280,32: 300 - 280 = 20 across, and 132 - 32 = 100 down,
    // stored as -100.
    EXPECT_EQ(rig.state->islandOffset(), QSizeF(20, -100));
    // The bar gone (another desktop's session): the same offset from the top edge.
    bar.inset = 0;
    // Changing the inset by itself tells the controller nothing, so the screens report a change.
    // The stored offset is kept and now counts from a top of 0, which gives 0 + 100 = 100 where
    // the panel stood at 132.
    rig.screens.changed();
    rig.tick(1);
    EXPECT_EQ(rig.panel->frame().topLeft(), QPointF(300, 100));
    EXPECT_EQ(c.islandScreen()->name, QStringLiteral("A"));
}
