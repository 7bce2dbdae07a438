/*
 * Runs one cycle for the service pollers: a timer fires, runPoll() calls the subclass's poll(),
 * and the done callback sets the next timer. m_polling is held from the call until done(), so a
 * poll that never calls it blocks later ones. Answers pass through send(), which records the wait
 * that the done callback then uses; done() must therefore come after the last answer. Callbacks
 * hold a weak reference to m_alive and return before touching the poller once it is destroyed.
 */
#include "integrations/poller.h"

#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/keychain_store.h"
#include "state/sound_engine.h"

#include <QRandomGenerator>

#include <atomic>

namespace {
std::atomic<bool> g_paused{false};
}

bool Poller::isPaused()
{
    return g_paused.load();
}

void Poller::setPaused(bool paused)
{
    g_paused.store(paused);
}

// Only empty members are filled in, so a caller can replace one dependency and keep the shared
// rest. bounded() excludes its upper end: the offset is 1000 to 5999 ms.
Poller::Poller(Dependencies deps, qint64 periodMs) : m_deps(std::move(deps)), m_period(periodMs)
{
    if (!m_deps.state)
        m_deps.state = &AppState::shared();
    if (!m_deps.secrets)
        m_deps.secrets = &KeychainStore::shared();
    if (!m_deps.http)
        m_deps.http = &HttpClient::shared();
    if (!m_deps.scheduler)
        m_deps.scheduler = &Scheduler::main();
    if (!m_deps.clock)
        m_deps.clock = &Clock::system();
    if (!m_deps.sound)
        m_deps.sound = &SoundEngine::shared();
    if (!m_deps.center)
        m_deps.center = &NotificationCenter::defaultCenter();
    if (!m_deps.startOffsetMs)
        m_deps.startOffsetMs = [] { return qint64(QRandomGenerator::global()->bounded(1000, 6000)); };
}

Poller::~Poller()
{
    *m_alive = false;
    if (m_timerPending)
        m_deps.scheduler->cancel(m_timer);
}

void Poller::start()
{
    if (m_started)
        return;
    m_started = true;
    schedule(m_deps.startOffsetMs());
}

// Keeps at most one timer: a pending one is cancelled before the new one is set.
void Poller::schedule(qint64 delayMs)
{
    if (m_timerPending)
        m_deps.scheduler->cancel(m_timer);
    m_timerPending = true;
    std::weak_ptr<bool> alive = m_alive;
    m_timer = m_deps.scheduler->after(delayMs, [this, alive] {
        if (!alive.lock())
            return;
        // Cleared before tick(), because a paused run sets a new timer only when none is pending;
        // a stale flag would end the cycle there.
        m_timerPending = false;
        tick();
    });
}

void Poller::tick()
{
    runPoll();
}

void Poller::pollNow()
{
    runPoll();
}

void Poller::runPoll()
{
    // A poll under way answers for this request too.
    if (m_polling)
        return;
    if (isPaused()) {
        pausedTick();
        // A pollNow() during the pause leaves the pending timer as it is; only a fired one is
        // replaced.
        if (m_started && !m_timerPending)
            schedule(m_period);
        return;
    }
    m_polling = true;
    m_backoffMs = 0;
    m_retryAfterMs = 0;
    std::weak_ptr<bool> alive = m_alive;
    poll([this, alive] {
        if (!alive.lock())
            return;
        m_polling = false;
        // Without start(), a pollNow() stays a single poll. After start(), the next poll comes a
        // full wait after this one ended.
        if (!m_started)
            return;
        qint64 wait = m_period;
        if (m_backoffMs > 0)
            wait = std::max(m_backoffMs, m_retryAfterMs);
        schedule(std::min(wait, maxBackoffMs));
    });
}

std::optional<QString> Poller::secret(const QString &name) const
{
    const auto value = m_deps.secrets->get(name);
    if (!value || value->trimmed().isEmpty())
        return std::nullopt;
    return value->trimmed();
}

QUrl Poller::endpoint(const QString &path) const
{
    return QUrl(m_base + path);
}

void Poller::send(HttpRequest request, std::function<void(const HttpResponse &)> done)
{
    std::weak_ptr<bool> alive = m_alive;
    m_deps.http->send(std::move(request), [this, alive, done](const HttpResponse &r) {
        if (!alive.lock())
            return;
        // Other 4xx answers, such as 401, neither raise nor reset the wait; a bad address does not
        // raise it either.
        const bool overloaded = r.ok() && (r.status == 429 || r.status >= 500);
        if (overloaded || (!r.ok() && r.error != HttpResponse::Error::badAddress)) {
            // Twice the last wait, from two periods up to the cap.
            m_backoffMs = std::min(maxBackoffMs, std::max(2 * m_period, m_lastBackoff * 2));
            m_lastBackoff = m_backoffMs;
            // Only the form in seconds is read; a date fails toLongLong() and leaves the doubled
            // wait in force.
            if (const auto after = r.header("retry-after")) {
                bool ok = false;
                const qint64 seconds = after->trimmed().toLongLong(&ok);
                if (ok && seconds > 0)
                    m_retryAfterMs = std::min(maxBackoffMs, seconds * 1000);
            }
        } else if (r.isSuccess()) {
            m_lastBackoff = 0;
        }
        done(r);
    });
}

std::optional<QJsonDocument> Poller::jsonOf(const HttpResponse &r)
{
    if (!r.isSuccess())
        return std::nullopt;
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(r.body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return doc;
}

QString Poller::failureText(const QString &service, const HttpResponse &r)
{
    if (!r.ok())
        return service + QStringLiteral(": ") + r.errorText();
    if (r.status == 401 || r.status == 403)
        return service + QStringLiteral(" refused the key. Check it in Settings → Integrations.");
    if (r.status == 429)
        return service + QStringLiteral(" is limiting requests; trying again later.");
    if (r.status >= 500)
        return service + QStringLiteral(" is having trouble (HTTP %1).").arg(r.status);
    if (r.status < 200 || r.status >= 300)
        return service + QStringLiteral(" answered HTTP %1.").arg(r.status);
    // Reached with a 2xx status, when the caller found the body unusable.
    return service + QStringLiteral(" sent an answer that could not be read.");
}
