/*
 * Builds an AppState on memory settings, hand-moved time and a recording sound engine, all owned
 * by the fixture, so a test decides when things happen and reads back what followed. The
 * constructor sets the time and the settings before it creates the state, then empties the tasks
 * and the focus and starts listening for emotes on its own centre. A test calls `attach` to give a
 * page model that same sound, centre and state.
 */
#pragma once

// A state on virtual time with memory settings, a sound engine that records
// what it plays and a notification centre of the test's own.

#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/sound_engine.h"
#include "wardrobe/wardrobe_page_model.h"

#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class PlayedSounds : public SoundEngine
{
public:
    void play(const QString &name) override { played.append(name); }
    QStringList played;
};

struct WardrobeFixture
{
    // The state is given the addresses of these objects. Members are destroyed in reverse order,
    // so they have to stay declared above `state`.
    MemorySettingsStore settings;
    VirtualTime time;
    PlayedSounds sound;
    NotificationCenter center;
    std::unique_ptr<AppState> state;
    QList<BotEmote> emotes;

    explicit WardrobeFixture(const char *utc = "2026-03-10T12:00:00Z")
    {
        time.setNow(QDateTime::fromString(QLatin1String(utc), Qt::ISODate));
        // First-launch pills already added: the tests start with none.
        for (const char *key : {"googleTasksPillsMigration", "tasksPillMigration", "recorderPillMigration"})
            settings.setBool(QLatin1String(key), true);
        state = makeState();
        state->setTasks(TaskList());
        state->setFocusId(std::nullopt);
        // The observer captures `this`, so the fixture must stay where it was constructed.
        center.addObserver(IslandNotification::triggerEmote, [this](const QVariant &o) {
            if (const BotEmote *e = NotificationCenter::objectAs<BotEmote>(o))
                emotes.append(*e);
        });
    }

    // A fresh state over the same settings: the program after a restart.
    std::unique_ptr<AppState> makeState()
    {
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.sound = &sound;
        return AppState::create(std::move(deps));
    }

    void attach(WardrobePageModel &model)
    {
        model.setSound(&sound);
        model.setCenter(&center);
        model.setAppState(state.get());
    }

    void addPill(const QString &id, const QString &name, const QString &color = QStringLiteral("#4F8EF7"))
    {
        state->addTask(AgentTask(id, name, color, BotState::idle, QStringList(), AgentSource::agent));
    }

    // `raw` must name an existing outfit: the optional is dereferenced without a check.
    static Outfit outfit(const char *raw) { return *Outfit::fromRawValue(QString::fromUtf8(raw)); }
    static Outfit defaultCostume(const QString &pill)
    {
        // The temporary byte array lives until the whole call returns, so the pointer holds.
        return outfit(("costume." + NubboCostume::defaultFor(pill).id).toUtf8().constData());
    }
};
