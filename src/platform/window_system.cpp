/*
 * Picks a process's window: the active one if it matches, else the first in the list.
 */
#include "platform/window_system.h"

std::optional<WindowInfo> WindowSystem::focusedWindowOf(qint64 pid) const
{
    // Windows that do not say their pid have 0, which must match no process.
    if (pid <= 0)
        return std::nullopt;
    if (auto active = activeWindow(); active && active->pid == pid)
        return active;
    for (const WindowInfo &w : windows())
        if (w.pid == pid)
            return w;
    return std::nullopt;
}
