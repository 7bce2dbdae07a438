#pragma once

#include <QtGlobal>

#include <functional>

// Input seen anywhere on the desktop, whichever program has the focus: the
// island closes on Escape typed elsewhere, a mascot drag ends on a release
// over another program's window, and the last other program the user worked
// in is remembered. Callbacks run on the main thread.
class GlobalInputMonitor
{
public:
    virtual ~GlobalInputMonitor() = default;

    // A key went down: its macOS virtual key code (US layout); keys with no
    // code are not reported.
    std::function<void(quint16 macKeyCode)> onKeyDown;
    // The left button came up.
    std::function<void()> onLeftButtonUp;
    // Another window became the active one.
    std::function<void()> onActiveWindowChanged;
};
