/*
 * Builds the chat prompt's window context from what the window system reports. The overload taking
 * only the window system finds the active window, reduces it to its application, and passes that
 * to the other overload, which looks up the title by process id. Nothing is kept between calls.
 */
#include "app/window_context_capture.h"

#include "platform/window_system.h"

std::optional<PromptContext> WindowContextCapture::captureActive(const std::optional<RunningApp> &app,
                                                                 const WindowSystem &windows)
{
    if (!app || app->name.isEmpty())
        return std::nullopt;
    QString title;
    if (const auto window = windows.focusedWindowOf(app->pid))
        title = window->title;
    return PromptContext::window(app->name, title, std::nullopt);
}

std::optional<RunningApp> WindowContextCapture::frontmostApp(const WindowSystem &windows)
{
    const auto active = windows.activeWindow();
    if (!active)
        return std::nullopt;
    return ownerOf(*active);
}

RunningApp WindowContextCapture::ownerOf(const WindowInfo &window)
{
    // The WM class serves as both id and name, so a window with an empty class yields an
    // application that captureActive turns down.
    RunningApp app;
    app.pid = window.pid;
    app.bundleId = window.wmClass;
    app.name = window.wmClass;
    return app;
}

std::optional<PromptContext> WindowContextCapture::captureActive(const WindowSystem &windows)
{
    return captureActive(frontmostApp(windows), windows);
}
