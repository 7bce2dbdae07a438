#pragma once

// A state of its own for the music tests: memory settings, virtual time,
// a fake bus with the pills of both players active.

#include "model/pill_catalog.h"
#include "platform/fake_mpris_bus.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/sound_engine.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class QuietSound : public SoundEngine
{
public:
    void setVolume(float) override {}
    void play(const QString &) override {}
};

struct MusicTestState
{
    MemorySettingsStore settings;
    VirtualTime time;
    QuietSound sound;
    std::unique_ptr<AppState> state;
    NotificationCenter center;
    int reveals = 0;

    MusicTestState()
    {
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.sound = &sound;
        deps.statusLineInstalled = [] { return false; };
        deps.codexPlanFetcher = [](std::function<void(std::optional<CodexPlanUsage>)> done) { done(std::nullopt); };
        state = AppState::create(deps);
        center.addObserver(IslandNotification::musicReveal, [this](const QVariant &) { ++reveals; });
    }

    void activate(const QString &pill, bool on = true)
    {
        TextSet active = state->activeIntegrations();
        if (on)
            active.insert(pill);
        else
            active.remove(pill);
        state->setActiveIntegrations(active);
        // The pill's task, as switching it on in the settings makes it.
        TaskList tasks = state->tasks();
        const bool present = std::any_of(tasks.begin(), tasks.end(), [&](const AgentTask &t) { return t.id == pill; });
        if (on && !present) {
            AgentTask t;
            t.id = pill;
            t.name = PillCatalog::definition(pill) ? PillCatalog::definition(pill)->name : pill;
            t.color = QStringLiteral("#1DB954");
            t.isIntegration = true;
            tasks.append(t);
            state->setTasks(tasks);
        }
    }

    QString taskName(const QString &id) const
    {
        for (const AgentTask &t : state->tasks())
            if (t.id == id)
                return t.name;
        return QString();
    }

    // Runs queued bus answers and work due now until nothing is left.
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            time.advance(0);
        }
    }
};

inline QVariantMap mprisProperties(const QString &state, const QString &trackId = {}, const QString &title = {},
                                   const QStringList &artists = {}, const QString &album = {}, qint64 lengthUs = 0,
                                   qint64 positionUs = 0)
{
    QVariantMap meta;
    if (!trackId.isEmpty())
        meta.insert(QStringLiteral("mpris:trackid"), trackId);
    if (!title.isNull())
        meta.insert(QStringLiteral("xesam:title"), title);
    if (!artists.isEmpty())
        meta.insert(QStringLiteral("xesam:artist"), artists);
    if (!album.isNull())
        meta.insert(QStringLiteral("xesam:album"), album);
    if (lengthUs)
        meta.insert(QStringLiteral("mpris:length"), lengthUs);
    return {{QStringLiteral("PlaybackStatus"), state},
            {QStringLiteral("Metadata"), meta},
            {QStringLiteral("Position"), positionUs},
            {QStringLiteral("Shuffle"), false},
            {QStringLiteral("LoopStatus"), QStringLiteral("None")},
            {QStringLiteral("Volume"), 0.5}};
}
