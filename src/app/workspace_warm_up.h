#pragma once

#include "platform/clock.h"

#include <cstdint>

#include <functional>
#include <memory>
#include <optional>

class NotificationCenter;

// When the workspace's warm-up runs at launch. It brings the web engine's
// browser into the process, which holds the main thread for a while: run
// during the greeting it would stall its animation, and before the first
// frame it would hold up the window. So it waits until the launch greeting
// is over (or, should no greeting end, a while after launch) and then runs
// once, on a later turn of the event loop.
class WorkspaceWarmUp
{
public:
    static constexpr std::int64_t fallbackMs = 10000;

    struct Dependencies
    {
        NotificationCenter *center = nullptr; // required
        Scheduler *scheduler = nullptr;       // required
        std::function<void()> warmUp;         // required
    };

    explicit WorkspaceWarmUp(Dependencies deps);
    ~WorkspaceWarmUp();
    WorkspaceWarmUp(const WorkspaceWarmUp &) = delete;
    WorkspaceWarmUp &operator=(const WorkspaceWarmUp &) = delete;

    // Waits for the greeting's end; a second call does nothing.
    void arm();
    bool started() const { return m_started; }

private:
    void start();

    Dependencies m_deps;
    bool m_armed = false;
    bool m_started = false;
    std::optional<std::uint64_t> m_observer;
    std::optional<Scheduler::Token> m_fallback;
    std::optional<Scheduler::Token> m_run;
};
