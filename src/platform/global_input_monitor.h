#pragma once

#include <QSet>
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

    // A key went down: its macOS virtual key code (US layout). Only the
    // watched keys are reported; what else the user types elsewhere never
    // leaves the monitor.
    std::function<void(quint16 macKeyCode)> onKeyDown;
    QSet<quint16> watchedKeys;
    // The left button came up.
    std::function<void()> onLeftButtonUp;
    // Another window became the active one.
    std::function<void()> onActiveWindowChanged;
};
