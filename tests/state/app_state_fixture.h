/*
 * Test doubles are wired into an AppState so that a test can prepare storage, start the state and
 * then inspect what start-up did. RecordingSettings logs keys while MemorySettingsStore holds the
 * values, and RecordingSound logs volumes and names. A test fills the settings and other members
 * first, then calls make(), which hands their addresses to AppState::create. Destroying the state
 * and calling make() again acts as a restart, because the settings live in the fixture.
 */
#pragma once

// A state on virtual time, with settings that record every read and write
// and a sound engine that records what it is asked to do.

#include "state/app_state.h"
#include "state/sound_engine.h"

#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The type name is printed because a number and the same digits stored as text would otherwise
// look alike in a failure.
inline void PrintTo(const QVariant &value, std::ostream *os)
{
    *os << value.typeName() << "(" << value.toString().toStdString() << ")";
}

class RecordingSettings : public SettingsStore
{
public:
    std::optional<QVariant> value(const QString &key) const override
    {
        // Logged before the lookup, so a key with nothing stored still counts as read.
        reads.append(key);
        return m_store.value(key);
    }
    bool setValue(const QString &key, const QVariant &value) override
    {
        writes.append(key);
        return m_store.setValue(key, value);
    }
    void remove(const QString &key) override
    {
        removals.append(key);
        m_store.remove(key);
    }
    bool contains(const QString &key) const override { return m_store.contains(key); }
    QStringList keys() const override { return m_store.keys(); }

    // Stored value without counting it as a read.
    std::optional<QVariant> peek(const QString &key) const { return m_store.value(key); }
    // Forgets every value and the log.
    void wipe()
    {
        for (const QString &key : m_store.keys())
            m_store.remove(key);
        clearLog();
    }
    void clearLog()
    {
        reads.clear();
        writes.clear();
        removals.clear();
    }

    mutable QStringList reads;
    QStringList writes;
    QStringList removals;

private:
    MemorySettingsStore m_store;
};

class RecordingSound : public SoundEngine
{
public:
    void setVolume(float volume) override
    {
        volumes.append(volume);
        SoundEngine::setVolume(volume);
    }
    void play(const QString &name) override { played.append(name); }

    QList<float> volumes;
    QStringList played;
};

inline QByteArray jsonTextArray(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &t : texts)
        array.append(t);
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// A state over the given settings, with nothing else of the program's.
inline std::unique_ptr<AppState> stateOver(SettingsStore &settings, VirtualTime &time, RecordingSound &sound)
{
    AppState::Dependencies deps;
    // The state gets plain pointers, so the caller's objects must outlive it.
    deps.settings = &settings;
    deps.clock = &time;
    deps.scheduler = &time;
    deps.sound = &sound;
    deps.statusLineInstalled = [] { return false; };
    return AppState::create(std::move(deps));
}

class AppStateTest : public ::testing::Test
{
protected:
    // The new state is built before the assignment destroys the old one. Call state.reset() first
    // when the old one must be gone, and drop references from earlier calls.
    AppState &make()
    {
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.sound = &sound;
        // Captures the fixture, so a later change of relayInstalled shows at the next call;
        // codexFetcher and seasonal are copied here and must be set before make().
        deps.statusLineInstalled = [this] { return relayInstalled; };
        deps.codexPlanFetcher = codexFetcher;
        deps.seasonalOutfit = seasonal;
        state = AppState::create(std::move(deps));
        return *state;
    }

    // First-launch migrations done, so tests start from a settled pill state.
    void markMigrated()
    {
        settings.setBool(QStringLiteral("googleTasksPillsMigration"), true);
        settings.setBool(QStringLiteral("tasksPillMigration"), true);
        settings.setBool(QStringLiteral("recorderPillMigration"), true);
    }

    static AgentTask session(const QString &id, BotState state = BotState::working)
    {
        return AgentTask(id, id, QStringLiteral("#123456"), state, QStringList(),
                         AgentSource::claudeCode);
    }

    // Needs a prior make(), as state is null until then.
    QStringList taskIds() const
    {
        QStringList ids;
        for (const AgentTask &t : state->tasks())
            ids.append(t.id);
        return ids;
    }

    RecordingSettings settings;
    VirtualTime time;
    RecordingSound sound;
    bool relayInstalled = false;
    CodexPlanFetcher codexFetcher;
    std::function<Outfit(const QDate &)> seasonal;
    // Declared last so that it is destroyed first, while the objects it points to still exist.
    std::unique_ptr<AppState> state;
};
