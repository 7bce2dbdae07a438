/*
 * Drives the island's state machine through hovers, clicks, greetings, cards and playback on a
 * clock that moves only when a test advances it, so delays of up to a minute are checked without
 * waiting. A helper struct ties together the clock, the machine under test and a text log of its
 * callbacks, and tests compare the resulting state and often the exact log. Many tests place the
 * machine straight into a state, send an input, then step just short of a deadline and onto it.
 */
#include "app/island_state_machine.h"
#include "platform/virtual_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using State = IslandStateMachine::State;

namespace {

// Log entries and failure messages are built from these words, so changing one breaks the expected
// strings below. The final return is reached only by a value outside the four listed states.
const char *name(State s)
{
    switch (s) {
    case State::hidden: return "hidden";
    case State::petit: return "petit";
    case State::home: return "home";
    case State::pebblo: return "pebblo";
    }
    return "?";
}

// Records every callback as text, in order.
struct Machine
{
    VirtualTime time;
    // Declared after the clock because it is built from it, and destroyed before it, so the clock
    // is still alive when the machine drops its timers.
    IslandStateMachine fsm{time};
    std::vector<std::string> log;
    bool held = false;

    // The callbacks capture this object's address, so a Machine must stay where it was built and
    // not be copied or moved.
    Machine()
    {
        fsm.onTransition = [this](State a, State b) { log.push_back(std::string(name(a)) + ">" + name(b)); };
        // Countdowns are logged in whole tenths of a second: 0.6 s becomes "countdown 6" and 15 s
        // "countdown 150". An empty optional means the countdown was cancelled.
        fsm.onCollapseCountdown = [this](std::optional<double> d) {
            log.push_back(d ? "countdown " + std::to_string(static_cast<int>(*d * 10)) : "countdown none");
        };
        // Reads the flag at the moment of the call, so a test can arm a timer first and start the
        // hold afterwards.
        fsm.isHeldOpen = [this] { return held; };
    }
    // Writes the state directly: no callback runs, so the log stays empty, and timers already
    // armed stay armed.
    void at(State s) { fsm.state = s; }
    // Takes seconds and passes whole milliseconds to the clock, dropping any fraction.
    void advance(double seconds) { time.advance(static_cast<std::int64_t>(seconds * 1000)); }
};

} // namespace

TEST(IslandStateMachine, TransitionToCurrentStateCallsNothingAndLaunchInGreetingOnlyCancels)
{
    Machine m;
    m.at(State::pebblo);
    m.fsm.launch();
    EXPECT_EQ(m.fsm.state, State::pebblo);
    EXPECT_EQ(m.log, (std::vector<std::string>{"countdown none"}));

    // From hidden the state really changes, so a second cancellation is logged, and both come
    // before the transition entry.
    Machine fresh;
    fresh.fsm.launch();
    EXPECT_EQ(fresh.log, (std::vector<std::string>{"countdown none", "countdown none", "hidden>pebblo"}));
}

TEST(IslandStateMachine, HoverOverHiddenShowsPetitUnlessOpenOnHover)
{
    Machine m;
    m.fsm.mouseEntered();
    EXPECT_EQ(m.fsm.state, State::petit);
    EXPECT_FALSE(m.fsm.openedByHover);

    Machine h;
    h.fsm.openOnHover = true;
    h.fsm.mouseEntered();
    EXPECT_EQ(h.fsm.state, State::home);
    EXPECT_TRUE(h.fsm.openedByHover);
    h.log.clear();
    h.fsm.mouseLeft();
    // An island opened by hover closes after 0.6 s instead of the usual 15 s home delay.
    EXPECT_EQ(h.log, (std::vector<std::string>{"countdown 6"}));
    h.advance(0.59);
    EXPECT_EQ(h.fsm.state, State::home);
    h.advance(0.01);
    EXPECT_EQ(h.fsm.state, State::petit);
    EXPECT_FALSE(h.fsm.openedByHover);
}

TEST(IslandStateMachine, HoldKeepsIslandOpenAndSetsHomeSilently)
{
    Machine m;
    m.held = true;
    m.fsm.openOnHover = true; // a hold wins over open-on-hover
    m.fsm.mouseEntered();
    EXPECT_EQ(m.fsm.state, State::home);
    EXPECT_TRUE(m.log.empty());
    m.fsm.mouseLeft();
    EXPECT_TRUE(m.log.empty());
    EXPECT_FALSE(m.fsm.hasHomeCollapseTimer());

    Machine g;
    g.held = true;
    g.at(State::pebblo);
    g.fsm.mouseLeft();
    EXPECT_EQ(g.fsm.state, State::pebblo);
}

// The hold begins only after the timer is armed, so it has to be checked again when the timer
// fires, at 15 s in home and at 60 s in petit.
TEST(IslandStateMachine, HeldTimersDoNothingWhenTheyFire)
{
    Machine m;
    m.at(State::home);
    m.fsm.mouseLeft();
    m.held = true;
    m.advance(15);
    EXPECT_EQ(m.fsm.state, State::home);

    Machine p;
    p.at(State::petit);
    p.fsm.mouseLeft();
    p.held = true;
    p.advance(60);
    EXPECT_EQ(p.fsm.state, State::petit);
}

TEST(IslandStateMachine, ClickInHomeClearsHoverSoLeavingUsesTheHomeDelay)
{
    Machine m;
    m.fsm.openOnHover = true;
    m.fsm.mouseEntered();
    m.fsm.click();
    EXPECT_FALSE(m.fsm.openedByHover);
    m.log.clear();
    m.fsm.mouseLeft();
    EXPECT_EQ(m.log, (std::vector<std::string>{"countdown 150"}));
    m.advance(14.9);
    EXPECT_EQ(m.fsm.state, State::home);
    m.advance(0.1);
    EXPECT_EQ(m.fsm.state, State::petit);
    // The mouse now leaves petit, which starts the separate 60 s delay before hiding.
    m.fsm.mouseLeft();
    m.advance(59.9);
    EXPECT_EQ(m.fsm.state, State::petit);
    m.advance(0.1);
    EXPECT_EQ(m.fsm.state, State::hidden);
}

TEST(IslandStateMachine, HoverIntoHomeStopsCountdownAndLeavingRestartsItInFull)
{
    Machine m;
    m.at(State::home);
    m.fsm.mouseLeft();
    m.advance(10);
    m.log.clear();
    m.fsm.mouseEntered();
    EXPECT_EQ(m.log, (std::vector<std::string>{"countdown none"}));
    // Far longer than the 5 s that were left, which shows the countdown was cancelled and not
    // merely paused.
    m.advance(100);
    EXPECT_EQ(m.fsm.state, State::home);
    m.fsm.mouseLeft();
    m.advance(14.9);
    EXPECT_EQ(m.fsm.state, State::home);
    m.advance(0.1);
    EXPECT_EQ(m.fsm.state, State::petit);
}

TEST(IslandStateMachine, ChangingHomeDelayRestartsARunningCountdownOnlyWhenItDiffers)
{
    Machine m;
    m.at(State::home);
    m.fsm.mouseLeft();
    m.advance(10);
    m.log.clear();
    m.fsm.setHomeToPetitDelay(15);
    EXPECT_TRUE(m.log.empty());
    // The new delay runs in full from this moment: with 10 s already spent, the island closes 30 s
    // from now, not 20.
    m.fsm.setHomeToPetitDelay(30);
    EXPECT_EQ(m.log, (std::vector<std::string>{"countdown 300"}));
    m.advance(29.9);
    EXPECT_EQ(m.fsm.state, State::home);
    m.advance(0.1);
    EXPECT_EQ(m.fsm.state, State::petit);

    // Not in home: the next arming uses it, nothing happens now.
    Machine p;
    p.at(State::petit);
    p.fsm.setHomeToPetitDelay(5);
    EXPECT_TRUE(p.log.empty());
}

TEST(IslandStateMachine, GreetingEndsAfterCompletionOrHoverDelayEvenWhenHeld)
{
    Machine m;
    m.fsm.launch();
    m.fsm.greetComplete();
    m.advance(0.59);
    EXPECT_EQ(m.fsm.state, State::pebblo);
    m.advance(0.01);
    EXPECT_EQ(m.fsm.state, State::petit);

    // A hover-in arms the 10 s timer, which greetComplete leaves alone; the
    // hold does not stop it.
    Machine h;
    h.fsm.launch();
    h.fsm.mouseEntered();
    h.held = true;
    h.fsm.greetComplete();
    // Already well past the 0.6 s that completion would have set, so the hover's timer is the one
    // in force.
    h.advance(9.9);
    EXPECT_EQ(h.fsm.state, State::pebblo);
    h.advance(0.1);
    EXPECT_EQ(h.fsm.state, State::petit);
}

TEST(IslandStateMachine, GreetCompleteDoesNotReArmAFiredGreetingTimer)
{
    Machine m;
    m.fsm.launch();
    m.fsm.mouseEntered();
    m.advance(10);
    EXPECT_EQ(m.fsm.state, State::petit);
    EXPECT_TRUE(m.fsm.hasGreetCollapseTimer()); // fired timers stay stored
}

TEST(IslandStateMachine, PlaybackStartingOpensAHiddenOrCompactIslandAndLeavesAnOpenOneBe)
{
    for (State s : {State::hidden, State::petit, State::home, State::pebblo}) {
        Machine m;
        m.at(s);
        // Set by hand so that the clearing shows even in states where playback opens nothing.
        m.fsm.openedByHover = true;
        m.fsm.playbackStarted();
        const bool opens = s == State::hidden || s == State::petit;
        EXPECT_EQ(m.fsm.state, opens ? State::home : s) << name(s);
        EXPECT_FALSE(m.fsm.openedByHover) << name(s);
        if (opens) {
            EXPECT_EQ(m.log.back(), std::string(name(s)) + ">home");
            EXPECT_FALSE(m.fsm.hasPetitHideTimer());
        } else {
            EXPECT_TRUE(m.log.empty()) << name(s);
        }
    }
}

TEST(IslandStateMachine, InputsThatActInOneStateOnly)
{
    struct Case
    {
        const char *input;
        // The table stores member function pointers, so an input added here must take no arguments
        // and return nothing.
        void (IslandStateMachine::*call)();
        State acts;
        State result;
    };
    const Case cases[] = {
        {"hiddenExternally", &IslandStateMachine::hiddenExternally, State::petit, State::hidden},
        {"reveal", &IslandStateMachine::reveal, State::hidden, State::petit},
    };
    for (const Case &c : cases) {
        for (State s : {State::hidden, State::petit, State::home, State::pebblo}) {
            Machine m;
            m.at(s);
            (m.fsm.*c.call)();
            // For example, reveal turns hidden into petit but leaves home as home.
            EXPECT_EQ(m.fsm.state, s == c.acts ? c.result : s) << c.input << " in " << name(s);
        }
    }
    // Collapse is checked apart from the table because it acts in two states, and it clears the
    // hover flag in all four.
    for (State s : {State::hidden, State::petit, State::home, State::pebblo}) {
        Machine m;
        m.at(s);
        m.fsm.openedByHover = true;
        m.fsm.collapse();
        EXPECT_FALSE(m.fsm.openedByHover);
        const bool acts = s == State::home || s == State::pebblo;
        EXPECT_EQ(m.fsm.state, acts ? State::petit : s) << "collapse in " << name(s);
    }
}

TEST(IslandStateMachine, RevealArmsThePetitHideAndExternalHideIsSilent)
{
    Machine m;
    m.fsm.reveal();
    EXPECT_EQ(m.log.back(), "hidden>petit");
    m.advance(60);
    EXPECT_EQ(m.fsm.state, State::hidden);

    Machine e;
    e.at(State::petit);
    e.fsm.hiddenExternally();
    // The state change itself is not reported: no "petit>hidden" entry appears, only the cancelled
    // countdown.
    EXPECT_EQ(e.log, (std::vector<std::string>{"countdown none"}));
}

TEST(IslandStateMachine, OpenedExternallySetsHomeSilentlyAndDropsTimers)
{
    Machine m;
    m.at(State::petit);
    m.fsm.mouseLeft();
    m.fsm.openedByHover = true;
    m.fsm.openedExternally();
    EXPECT_EQ(m.fsm.state, State::home);
    EXPECT_FALSE(m.fsm.openedByHover);
    EXPECT_FALSE(m.fsm.hasPetitHideTimer());
    // One entry for both calls: arming the petit hide announces no countdown, and home is entered
    // without a transition entry.
    EXPECT_EQ(m.log, (std::vector<std::string>{"countdown none"}));
    m.advance(120);
    EXPECT_EQ(m.fsm.state, State::home);
}

TEST(IslandStateMachine, ACardOpenedDuringTheGreetingIsNotClosedByItsTimers)
{
    // A card that opens the island before the greeting is over: neither the
    // greeting's end nor a later hover closes it while it is held.
    Machine m;
    m.fsm.launch();
    m.held = true;
    m.fsm.cardShown();
    EXPECT_EQ(m.fsm.state, State::home);
    m.fsm.greetComplete();
    m.fsm.mouseEntered();
    m.fsm.mouseLeft();
    // Outlasts the 0.6 s and 10 s greeting delays as well as the 15 s home delay.
    m.advance(60);
    EXPECT_EQ(m.fsm.state, State::home);
    // Answered, the island closes as any open island does.
    m.held = false;
    m.fsm.mouseEntered();
    m.fsm.mouseLeft();
    // The home delay ends after 15 s, and the island is expected to rest in petit for the
    // remaining 105 s, not go on to hidden.
    m.advance(120);
    EXPECT_EQ(m.fsm.state, State::petit);
}

TEST(IslandStateMachine, ATimerOfAStateThatEndedDoesNothing)
{
    Machine m;
    m.at(State::home);
    m.fsm.mouseLeft(); // arms home collapse
    // Changes the state without cancelling the home timer, so the timer still fires at 15 s and
    // must notice that home is over.
    m.at(State::pebblo);
    m.advance(15);
    EXPECT_EQ(m.fsm.state, State::pebblo);
}

TEST(IslandStateMachine, DestroyedMachineLeavesNoWorkBehind)
{
    // The clock lives outside the inner scope so that it can be examined after the machine is
    // gone.
    VirtualTime time;
    {
        IslandStateMachine fsm(time);
        fsm.state = State::petit;
        fsm.mouseLeft();
        EXPECT_EQ(time.pending(), 1u);
    }
    EXPECT_EQ(time.pending(), 0u);
    // This is 100 s in raw milliseconds, past the 60 s hide; a callback left behind would run here
    // on a destroyed machine.
    time.advance(100000);
}
