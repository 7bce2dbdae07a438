#pragma once

#include "state/prompt_context.h"

#include <QPoint>
#include <QRect>

#include <optional>

class WindowSystem;

// The window of another program under a desktop point (top-down
// coordinates), the way the dragged mascot finds its drop target: windows
// front-most first, on screen, owned by a known process other than ours.
// Our own windows (the ghost, the outline, the island) are looked through.
struct WindowTarget
{
    QRect frame;
    qint64 pid = 0;
};

std::optional<WindowTarget> windowTargetAt(const QPoint &desktopPoint, const WindowSystem &windows,
                                           qint64 ownPid);
// The context of the application that owns the window under the point:
// its name and its focused window's title.
std::optional<PromptContext> windowContextAt(const QPoint &desktopPoint, const WindowSystem &windows,
                                             qint64 ownPid);
