/*
 * Finds what lies under a desktop point by walking the window list and taking the first eligible
 * frame that contains it. Both public functions share that search, so the outline's target and the
 * prompt's context follow the same rules.
 */
#include "app/window_targeting.h"

#include "app/window_context_capture.h"
#include "platform/window_system.h"

namespace {

std::optional<WindowInfo> windowAt(const QPoint &point, const WindowSystem &windows, qint64 ownPid)
{
    for (const WindowInfo &w : windows.windows()) {
        if (w.minimized || !w.ordinary || w.pid <= 0 || w.pid == ownPid)
            continue;
        // The first hit wins, so the result relies on the list being front-most first.
        if (w.frame.contains(point))
            return w;
    }
    return std::nullopt;
}

} // namespace

std::optional<WindowTarget> windowTargetAt(const QPoint &desktopPoint, const WindowSystem &windows, qint64 ownPid)
{
    const auto w = windowAt(desktopPoint, windows, ownPid);
    if (!w)
        return std::nullopt;
    return WindowTarget{w->frame, w->pid};
}

std::optional<PromptContext> windowContextAt(const QPoint &desktopPoint, const WindowSystem &windows, qint64 ownPid)
{
    const auto w = windowAt(desktopPoint, windows, ownPid);
    if (!w)
        return std::nullopt;
    // Only the owner is passed on: the title is that of the application's focused window, which
    // may differ from the one hit.
    return WindowContextCapture::captureActive(WindowContextCapture::ownerOf(*w), windows);
}
