/*
 * Turns pointer and command inputs into moves between four states, with one timer slot each for
 * hiding, closing home and ending the greeting. Most inputs first cancel the timers and then call
 * transition(), which reports the change. A timer that fires checks the state again, since it may
 * have changed after arming. Some inputs write the state directly, and onTransition does not run
 * for those.
 */
#include "app/island_state_machine.h"

#include <cmath>

IslandStateMachine::IslandStateMachine(Scheduler &scheduler)
    : m_scheduler(scheduler)
{
}

IslandStateMachine::~IslandStateMachine()
{
    // Pending work must never reach a machine that is gone.
    for (auto *work : {&m_petitHideWork, &m_homeCollapseWork, &m_greetCollapseWork})
        if (*work)
            m_scheduler.cancel(**work);
}

void IslandStateMachine::setHomeToPetitDelay(double seconds)
{
    const bool changed = seconds != m_homeToPetitDelay;
    m_homeToPetitDelay = seconds;
    // A timer that fired while the island was held is still stored, so a new delay starts a
    // countdown in that case too. An island opened by hover restarts with hoverCloseDelay,
    // whatever the new value.
    if (changed && state == State::home && m_homeCollapseWork)
        scheduleHomeCollapse();
}

void IslandStateMachine::reportCountdown(std::optional<double> duration)
{
    if (onCollapseCountdown)
        onCollapseCountdown(duration);
}

void IslandStateMachine::transition(State to)
{
    if (to == state)
        return;
    const State old = state;
    // Set before the callbacks run, so that one reading the state, or calling back into the
    // machine, sees the new one.
    state = to;
    // Told before onTransition. Entering home reports nothing here, as its countdown starts only
    // in scheduleHomeCollapse().
    if (to != State::home)
        reportCountdown(std::nullopt);
    if (onTransition)
        onTransition(old, to);
}

void IslandStateMachine::clear(std::optional<Scheduler::Token> &work)
{
    if (work)
        m_scheduler.cancel(*work);
    work.reset();
}

void IslandStateMachine::cancelTimers()
{
    clear(m_petitHideWork);
    clear(m_homeCollapseWork);
    clear(m_greetCollapseWork);
    reportCountdown(std::nullopt);
}

Scheduler::Token IslandStateMachine::arm(std::optional<Scheduler::Token> &work, double delay,
                                         void (IslandStateMachine::*fire)())
{
    // Clearing first keeps at most one pending timer in each slot.
    clear(work);
    // A negative delay becomes 0, and 0.6 seconds becomes 600 ms.
    const auto ms = static_cast<std::int64_t>(std::llround(std::max(0.0, delay) * 1000.0));
    work = m_scheduler.after(ms, [this, fire] { (this->*fire)(); });
    return *work;
}

void IslandStateMachine::scheduleHomeCollapse()
{
    // With the default delays, an island opened by hover closes 0.6 seconds after the pointer
    // leaves, and one opened by a click after 15.
    const double d = openedByHover ? hoverCloseDelay : m_homeToPetitDelay;
    arm(m_homeCollapseWork, d, &IslandStateMachine::homeCollapseFired);
    reportCountdown(d);
}

void IslandStateMachine::schedulePetitHide()
{
    arm(m_petitHideWork, petitToHiddenDelay, &IslandStateMachine::petitHideFired);
}

void IslandStateMachine::scheduleGreetCollapse(double delay)
{
    arm(m_greetCollapseWork, delay, &IslandStateMachine::greetCollapseFired);
}

void IslandStateMachine::petitHideFired()
{
    // If held at this moment the timer is spent and not armed again: the island stays compact
    // until another input moves it.
    if (state == State::petit && !held())
        transition(State::hidden);
}

void IslandStateMachine::homeCollapseFired()
{
    if (state == State::home && !held()) {
        openedByHover = false;
        transition(State::petit);
    }
}

void IslandStateMachine::greetCollapseFired()
{
    if (state == State::pebblo)
        transition(State::petit);
}

void IslandStateMachine::launch()
{
    cancelTimers();
    transition(State::pebblo);
}

void IslandStateMachine::mouseEntered()
{
    // No countdown starts while the pointer is inside; mouseLeft() arms it. openedByHover must be
    // set by then, because it selects the delay.
    if (openOnHover && !held() && (state == State::hidden || state == State::petit)) {
        cancelTimers();
        openedByHover = true;
        transition(State::home);
        return;
    }
    switch (state) {
    case State::hidden:
        if (held()) {
            // Written directly: onTransition does not run and the timers are left as they are.
            state = State::home;
        } else {
            cancelTimers();
            transition(State::petit);
        }
        break;
    case State::petit:
        clear(m_petitHideWork);
        break;
    case State::home:
        clear(m_homeCollapseWork);
        reportCountdown(std::nullopt);
        break;
    case State::pebblo:
        // Replaces the stored greeting timer, so each entry of the pointer gives the greeting the
        // full hover delay again.
        scheduleGreetCollapse(greetHoverCollapseDelay);
        break;
    }
}

void IslandStateMachine::mouseLeft()
{
    switch (state) {
    case State::hidden:
        break;
    case State::petit:
        schedulePetitHide();
        break;
    case State::home:
        // While held, leaving starts no countdown; the pointer has to leave again after the hold
        // ends, or another input must close the island.
        if (!held())
            scheduleHomeCollapse();
        break;
    case State::pebblo:
        if (!held()) {
            clear(m_greetCollapseWork);
            transition(State::petit);
        }
        break;
    }
}

void IslandStateMachine::click()
{
    // Cleared even when home is already open: a click on an island opened by hover gives it the
    // longer delay the next time the pointer leaves.
    openedByHover = false;
    if (state == State::hidden || state == State::petit) {
        cancelTimers();
        transition(State::home);
    }
}

void IslandStateMachine::collapse()
{
    openedByHover = false;
    if (state == State::home || state == State::pebblo) {
        cancelTimers();
        transition(State::petit);
    }
}

void IslandStateMachine::reveal()
{
    if (state != State::hidden)
        return;
    cancelTimers();
    transition(State::petit);
    // Has to follow cancelTimers(), which would otherwise remove this timer. It lets a revealed
    // island hide again even if the pointer never visits it.
    schedulePetitHide();
}

void IslandStateMachine::playbackStarted()
{
    openedByHover = false;
    if (state != State::hidden && state != State::petit)
        return;
    cancelTimers();
    transition(State::home);
}

void IslandStateMachine::hiddenExternally()
{
    if (state != State::petit)
        return;
    cancelTimers();
    // Written directly, so onTransition does not run for a hide made elsewhere.
    state = State::hidden;
}

void IslandStateMachine::openedExternally()
{
    // This also stops a greeting's timer, although the greeting state itself is left as it is
    // below.
    cancelTimers();
    openedByHover = false;
    if (state == State::hidden || state == State::petit)
        state = State::home;
}

void IslandStateMachine::cardShown()
{
    // A card put on the island while it greets ends the greeting: the
    // greeting's timer, which no held card stops, must not close it.
    openedExternally();
    if (state == State::pebblo)
        state = State::home;
}

void IslandStateMachine::greetComplete()
{
    // A timer already stored, such as the 10 second one from a hover, is kept rather than cut to
    // 0.6 seconds. launch() empties the slot, so each greeting starts without one.
    if (state == State::pebblo && !m_greetCollapseWork)
        scheduleGreetCollapse(greetAutoCollapseDelay);
}

void IslandStateMachine::userInteracted()
{
    // A countdown already running keeps its delay; the change counts from the next one armed.
    openedByHover = false;
}
