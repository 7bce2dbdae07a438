#pragma once

// A state on virtual time with secrets in memory, a sound engine that
// records its cues, a private notification centre, and the pollers'
// dependencies pointing at them. Polls are started by moving virtual time;
// the HTTP exchanges with the loopback fakes run on the real event loop.

#include "integrations/poller.h"

#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/keychain_store.h"
#include "state/sound_engine.h"

#include "platform/http_client.h"
#include "platform/memory_secret_backend.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"

#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

class CueRecorder : public SoundEngine
{
public:
    void setVolume(float) override {}
    void play(const QString &name) override { played.append(name); }
    QStringList played;
};

struct PollerFixture
{
    explicit PollerFixture(const QHash<QString, QString> &secrets = {})
    {
        auto backend = std::make_unique<MemorySecretBackend>();
        backendPtr = backend.get();
        for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
            backend->setItem(it.key(), it.value());
        keychain = std::make_unique<KeychainStore>(std::move(backend));
        // Past the first-launch pill migrations: the default pills stay on
        // (Resend, n8n, Vercel, GitHub).
        for (const char *flag : {"googleTasksPillsMigration", "tasksPillMigration", "recorderPillMigration"})
            settings.setBool(QLatin1String(flag), true);
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.sound = &sound;
        deps.secrets = keychain.get();
        deps.statusLineInstalled = [] { return false; };
        state = AppState::create(deps);
        state->loadIntegrationTasks();
        http.setLogFile(QString());
        center.addObserver(IslandNotification::hookReveal, [this](const QVariant &) { ++reveals; });
    }

    Poller::Dependencies deps()
    {
        Poller::Dependencies d;
        d.state = state.get();
        d.secrets = keychain.get();
        d.http = &http;
        d.scheduler = &time;
        d.clock = &time;
        d.sound = &sound;
        d.center = &center;
        d.startOffsetMs = [] { return qint64(1000); };
        return d;
    }

    // Moves virtual time on and waits for the poll it starts to finish.
    void tickAndWait(const Poller &poller, qint64 ms)
    {
        time.advance(ms);
        settle(poller);
    }
    void settle(const Poller &poller)
    {
        EXPECT_TRUE(waitFor([&] { return !poller.isPolling() && http.running() == 0; }, 10000));
        QCoreApplication::processEvents();
    }

    const AgentTask *task(const QString &id) const
    {
        for (const AgentTask &t : state->tasks()) {
            if (t.id == id)
                return &t;
        }
        return nullptr;
    }

    MemorySettingsStore settings;
    VirtualTime time;
    CueRecorder sound;
    NotificationCenter center;
    MemorySecretBackend *backendPtr = nullptr;
    std::unique_ptr<KeychainStore> keychain;
    std::unique_ptr<AppState> state;
    HttpClient http;
    int reveals = 0;
};

// A poller for the common machinery alone: each poll is one GET of /ping.
class PingPoller : public Poller
{
public:
    using Poller::Poller;
    int polls = 0;
    int pausedTicks = 0;
    QList<int> statuses;

protected:
    void poll(std::function<void()> done) override
    {
        ++polls;
        if (!secret(QStringLiteral("vercel-token"))) {
            done();
            return;
        }
        HttpRequest rq;
        rq.url = endpoint(QStringLiteral("/ping"));
        send(rq, [this, done](const HttpResponse &r) {
            statuses.append(r.status);
            done();
        });
    }
    void pausedTick() override { ++pausedTicks; }
};
