#pragma once

#include "state/app_state.h"
#include "state/prompt_context.h"

#include <optional>

class WindowSystem;
struct WindowInfo;

// Describes the window the user works in, for the chat prompt: the
// application's name and its focused window's title. Browsers' front-tab
// addresses have no source on this desktop, so `url` stays none.
struct WindowContextCapture
{
    // None without an application or when it has no name; a window that
    // cannot be read leaves the title empty.
    static std::optional<PromptContext> captureActive(const std::optional<RunningApp> &app,
                                                      const WindowSystem &windows);
    // The application of the active window.
    static std::optional<PromptContext> captureActive(const WindowSystem &windows);
    static std::optional<RunningApp> frontmostApp(const WindowSystem &windows);
    // The application that owns a window, as far as the window tells.
    static RunningApp ownerOf(const WindowInfo &window);
};
