#pragma once

// The common part of the integration pollers: a repeating poll on the
// scheduler, a first run after a small random offset so that the services
// are not asked all at once, the pause flag the demo sets, the secret read
// at every poll, quiet while no key is stored, and a longer wait after a
// refusal for load (429) or a server error. Main thread: results are
// published straight into the state.

#include "platform/clock.h"
#include "platform/http_client.h"

#include <QJsonDocument>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppState;
class KeychainStore;
class NotificationCenter;
class SoundEngine;

class Poller
{
public:
    struct Dependencies
    {
        AppState *state = nullptr;       // AppState::shared() when null
        KeychainStore *secrets = nullptr; // KeychainStore::shared() when null
        HttpClient *http = nullptr;      // HttpClient::shared() when null
        Scheduler *scheduler = nullptr;  // Scheduler::main() when null
        Clock *clock = nullptr;          // Clock::system() when null
        SoundEngine *sound = nullptr;    // SoundEngine::shared() when null
        NotificationCenter *center = nullptr; // the default centre when null
        // The offset of the first poll; a random 1...6 s when empty.
        std::function<qint64()> startOffsetMs;
    };

    static constexpr qint64 defaultPeriodMs = 60 * 1000;
    static constexpr qint64 maxBackoffMs = 15 * 60 * 1000;

    Poller(Dependencies deps, qint64 periodMs);
    virtual ~Poller();
    Poller(const Poller &) = delete;
    Poller &operator=(const Poller &) = delete;

    // Starts the periodic polling (once); returns at once.
    void start();
    // One poll now, as a tick does; while a poll runs it joins that one.
    void pollNow();
    bool isPolling() const { return m_polling; }
    bool isStarted() const { return m_started; }

    // The demo's switch: while set, polls return without a request.
    static bool isPaused();
    static void setPaused(bool paused);

    // The service root, for tests against a local fake.
    void setBaseURL(const QString &base) { m_base = base; }
    QString baseURL() const { return m_base; }

protected:
    // One poll; done() must be called exactly once when it is over.
    virtual void poll(std::function<void()> done) = 0;
    // What a paused tick does; nothing by default.
    virtual void pausedTick() {}

    AppState &state() const { return *m_deps.state; }
    Scheduler &scheduler() const { return *m_deps.scheduler; }
    Clock &clock() const { return *m_deps.clock; }
    SoundEngine &sound() const { return *m_deps.sound; }
    NotificationCenter &center() const { return *m_deps.center; }
    // The stored secret, trimmed; none when absent or blank.
    std::optional<QString> secret(const QString &name) const;

    // Sends through the client and notes load refusals and server errors
    // for the next wait. The callback is dropped when the poller is gone.
    void send(HttpRequest request, std::function<void(const HttpResponse &)> done);
    // The base joined with a path ("/v1/x").
    QUrl endpoint(const QString &path) const;

    // A parsed JSON body of a 2xx answer, or none.
    static std::optional<QJsonDocument> jsonOf(const HttpResponse &r);
    // A short message for the card when a poll fails.
    static QString failureText(const QString &service, const HttpResponse &r);

private:
    void schedule(qint64 delayMs);
    void tick();
    void runPoll();

    Dependencies m_deps;
    qint64 m_period;
    QString m_base;
    bool m_started = false;
    bool m_polling = false;
    bool m_nowRequested = false;
    Scheduler::Token m_timer = 0;
    bool m_timerPending = false;
    qint64 m_backoffMs = 0;
    qint64 m_retryAfterMs = 0;
    qint64 m_lastBackoff = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
