#pragma once

// A state of its own for island tests: memory settings, virtual time, a
// silent sound engine.

#include "hooks/hook_server.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QString>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class SilentSound : public SoundEngine
{
public:
    void setVolume(float) override {}
    void play(const QString &) override {}
};

struct IslandTestState
{
    MemorySettingsStore settings;
    VirtualTime time;
    SilentSound sound;
    std::unique_ptr<AppState> state;
    int codexFetches = 0;
    std::optional<CodexPlanUsage> codexReading;

    IslandTestState()
    {
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.sound = &sound;
        deps.statusLineInstalled = [] { return false; };
        deps.codexPlanFetcher = [this](std::function<void(std::optional<CodexPlanUsage>)> done) {
            ++codexFetches;
            done(codexReading);
        };
        state = AppState::create(deps);
        // Start from an island without items, closed.
        state->setTasks({});
        state->setFocusId(std::nullopt);
        state->setMode(IslandMode::hidden);
        // Linux screens have no notch.
        state->setHasNotch(false);
    }
};

// A session task as the hook server makes it on that pill (the Claude,
// Cursor and Codex pills are integration pills).
inline AgentTask islandTask(const QString &id, const QString &name = QString(), BotState state = BotState::working)
{
    AgentTask task = HookServer::newSessionTask(id, name.isEmpty() ? id : name);
    task.color = QStringLiteral("#3B9EFF");
    task.state = state;
    return task;
}
