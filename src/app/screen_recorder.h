#pragma once

#include "state/published.h"

#include <functional>

// The screen recorder as the shell sees it: whether a recording runs or is
// being prepared or finished, and a shutdown that reports when the movie is
// written. The recorder itself is built elsewhere; until it is, nothing
// ever records and a shutdown is over at once.
class ScreenRecorder
{
public:
    virtual ~ScreenRecorder() = default;

    static ScreenRecorder &shared();

    Published<bool> isRecording{false};
    virtual bool isBusy() const { return false; }
    // Main thread; `done` runs on the main thread once the recorder has
    // finished its work. Never fails towards the caller.
    virtual void shutdown(std::function<void()> done);

    bool isShuttingDown() const { return m_shuttingDown; }

protected:
    bool m_shuttingDown = false;
};
