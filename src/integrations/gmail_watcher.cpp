/*
 * Runs a repeating timer that fetches the workspace's status and compares each mailbox's unread
 * count with the last one known for that address. A rise posts one notification, and no other
 * follows until endAnnouncement is called. The list of mailboxes is kept apart from the counts and
 * signals its own changes. Timer and fetch callbacks do nothing once the watcher is gone.
 */
#include "integrations/gmail_watcher.h"

#include "integrations/poller.h"
#include "platform/clock.h"
#include "state/island_notifications.h"

#include <QJsonArray>

#include <cmath>

namespace {
GmailWatcher *g_shared = nullptr;
}

GmailWatcher *GmailWatcher::shared()
{
    return g_shared;
}

void GmailWatcher::setShared(GmailWatcher *watcher)
{
    g_shared = watcher;
}

GmailWatcher::GmailWatcher(Dependencies deps) : m_deps(std::move(deps))
{
    if (!m_deps.scheduler)
        m_deps.scheduler = &Scheduler::main();
    if (!m_deps.center)
        m_deps.center = &NotificationCenter::defaultCenter();
}

GmailWatcher::~GmailWatcher()
{
    stop();
    if (g_shared == this)
        g_shared = nullptr;
}

void GmailWatcher::start()
{
    if (m_running)
        return;
    m_running = true;
    schedule(firstRunMs);
}

void GmailWatcher::stop()
{
    m_running = false;
    if (m_timer)
        m_deps.scheduler->cancel(*m_timer);
    m_timer.reset();
}

void GmailWatcher::schedule(qint64 delayMs)
{
    std::weak_ptr<bool> alive = m_alive;
    m_timer = m_deps.scheduler->after(delayMs, [this, alive] {
        if (!alive.lock())
            return;
        m_timer.reset();
        if (!m_running)
            return;
        // The next look is booked before this one runs, so a slow or failed fetch cannot break the
        // rhythm.
        schedule(periodMs);
        run();
    });
}

void GmailWatcher::run()
{
    // The demo's own data fills the island meanwhile; a look still in
    // flight is not doubled.
    if (Poller::isPaused() || m_inFlight || !m_deps.fetchStatus)
        return;
    m_inFlight = true;
    std::weak_ptr<bool> alive = m_alive;
    m_deps.fetchStatus([this, alive](std::optional<QJsonObject> status) {
        if (!alive.lock())
            return;
        // Cleared even after stop, or a later start would find the watcher blocked for good. The
        // status itself is dropped when stopped.
        m_inFlight = false;
        if (status && m_running)
            read(*status);
    });
}

void GmailWatcher::read(const QJsonObject &status)
{
    // Built anew at each look, so an account that has left the list is forgotten and counts as new
    // if it returns.
    QHash<QString, qint64> unread;
    QList<Mailbox> mailboxes;
    bool arrived = false;
    for (const QJsonValue &v : status.value(QLatin1String("accounts")).toArray()) {
        const QJsonObject account = v.toObject();
        const QJsonValue email = account.value(QLatin1String("email"));
        if (!email.isString())
            continue;
        const QJsonValue count = account.value(QLatin1String("unread"));
        // A negative, fractional or non-numeric count is treated as no count.
        const bool counted = count.isDouble() && count.toDouble() >= 0 && std::floor(count.toDouble()) == count.toDouble();
        const std::optional<qint64> n = counted ? std::optional<qint64>(qint64(count.toDouble())) : std::nullopt;
        const auto before = m_unread ? m_unread->constFind(email.toString()) : QHash<QString, qint64>::const_iterator();
        const bool known = m_unread && before != m_unread->cend();
        mailboxes.append({email.toString(), n});
        if (n) {
            // A newly connected account brings its old mail: not news.
            arrived = arrived || (known && *n > before.value());
            unread.insert(email.toString(), *n);
        } else if (known) {
            // An account in error reports no count: it keeps its last one.
            unread.insert(email.toString(), before.value());
        }
    }
    m_unread = unread;
    if (mailboxes != m_mailboxes) {
        m_mailboxes = mailboxes;
        emit mailboxesChanged();
    }
    // With 3 unread before, 5 announces and 2 does not. The flag is set before posting, so a
    // handler that ends the announcement at once is not overruled.
    if (arrived && !m_announcing) {
        m_announcing = true;
        m_deps.center->post(IslandNotification::gmailArrived);
    }
}
