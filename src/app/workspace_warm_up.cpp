/*
 * A one-shot trigger: arm registers an observer and a timer, and whichever fires first enters
 * start, which drops the other and queues the run. Each optional holds a token only while its
 * registration is pending, which tells the destructor what to withdraw. That matters because the
 * callbacks capture this.
 */
#include "app/workspace_warm_up.h"

#include "state/island_notifications.h"

WorkspaceWarmUp::WorkspaceWarmUp(Dependencies deps) : m_deps(std::move(deps)) {}

WorkspaceWarmUp::~WorkspaceWarmUp()
{
    if (m_observer)
        m_deps.center->removeObserver(*m_observer);
    if (m_fallback)
        m_deps.scheduler->cancel(*m_fallback);
    if (m_run)
        m_deps.scheduler->cancel(*m_run);
}

void WorkspaceWarmUp::arm()
{
    if (std::exchange(m_armed, true))
        return;
    m_observer = m_deps.center->addObserver(IslandNotification::greetComplete, [this](const QVariant &) { start(); });
    m_fallback = m_deps.scheduler->after(fallbackMs, [this] {
        // This timer has already fired; clearing its token keeps start from cancelling it.
        m_fallback.reset();
        start();
    });
}

void WorkspaceWarmUp::start()
{
    if (std::exchange(m_started, true))
        return;
    // The member is emptied as the token is taken, so the destructor cannot remove the observer a
    // second time.
    if (m_observer)
        m_deps.center->removeObserver(*std::exchange(m_observer, std::nullopt));
    if (m_fallback)
        m_deps.scheduler->cancel(*std::exchange(m_fallback, std::nullopt));
    // Not inside the greeting's own notification: the observers after this
    // one (the state machine's collapse) run first.
    m_run = m_deps.scheduler->after(0, [this] {
        m_run.reset();
        if (m_deps.warmUp)
            m_deps.warmUp();
    });
}
