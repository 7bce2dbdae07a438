#pragma once

#include "platform/clock.h"

#include <functional>
#include <optional>

// Decides how far the island is open. Knows nothing of windows: it takes
// pointer and command inputs, runs three one-shot timers and reports every
// change through callbacks. Main thread only.
class IslandStateMachine
{
public:
    enum class State { hidden, petit, home, pebblo };

    explicit IslandStateMachine(Scheduler &scheduler = Scheduler::main());
    ~IslandStateMachine();
    IslandStateMachine(const IslandStateMachine &) = delete;
    IslandStateMachine &operator=(const IslandStateMachine &) = delete;

    State state = State::hidden;
    std::function<void(State, State)> onTransition;
    // The duration when a home-collapse countdown starts; none when no
    // countdown runs any more.
    std::function<void(std::optional<double>)> onCollapseCountdown;
    std::function<bool()> isHeldOpen;

    double homeToPetitDelay() const { return m_homeToPetitDelay; }
    // Re-arms a running home countdown with the new value.
    void setHomeToPetitDelay(double seconds);
    double petitToHiddenDelay = 60;
    double greetAutoCollapseDelay = 0.6;
    double greetHoverCollapseDelay = 10;
    bool openOnHover = false;
    double hoverCloseDelay = 0.6;
    bool openedByHover = false;

    void launch();
    void mouseEntered();
    void mouseLeft();
    void click();
    void collapse();
    void reveal();
    // Music began to play: a hidden or compact island opens on its home
    // view, to close again by the home countdown.
    void playbackStarted();
    void hiddenExternally();
    void openedExternally();
    // An approval or question card came: as opened externally, and out of
    // the greeting.
    void cardShown();
    void greetComplete();
    void userInteracted();
    void cancelTimers();

    // Whether a timer is stored (fired timers stay stored until cleared).
    bool hasPetitHideTimer() const { return m_petitHideWork.has_value(); }
    bool hasHomeCollapseTimer() const { return m_homeCollapseWork.has_value(); }
    bool hasGreetCollapseTimer() const { return m_greetCollapseWork.has_value(); }

private:
    bool held() const { return isHeldOpen && isHeldOpen(); }
    void transition(State to);
    void scheduleHomeCollapse();
    void schedulePetitHide();
    void scheduleGreetCollapse(double delay);
    void clear(std::optional<Scheduler::Token> &work);
    Scheduler::Token arm(std::optional<Scheduler::Token> &work, double delay, void (IslandStateMachine::*fire)());
    void reportCountdown(std::optional<double> duration);
    void petitHideFired();
    void homeCollapseFired();
    void greetCollapseFired();

    Scheduler &m_scheduler;
    double m_homeToPetitDelay = 15;
    std::optional<Scheduler::Token> m_petitHideWork;
    std::optional<Scheduler::Token> m_homeCollapseWork;
    std::optional<Scheduler::Token> m_greetCollapseWork;
};
