#pragma once

#include "platform/app_registry.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// One top-level window of another program, as the window system knows it.
struct WindowInfo
{
    quint32 id = 0;
    qint64 pid = 0;      // 0 when the window does not say
    QString title;       // empty when it has none
    QString wmClass;     // class part of WM_CLASS
    QRect frame;         // with its decorations, in top-down desktop coordinates
    bool minimized = false;
    // False for the desktop's own elements: its background window and its
    // panels and docks.
    bool ordinary = true;

    bool operator==(const WindowInfo &) const = default;
};

// Queries and raises other programs' windows.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    // Managed top-level windows, front-most first.
    virtual QList<WindowInfo> windows() const = 0;
    virtual std::optional<WindowInfo> activeWindow() const = 0;
    // Asks the window manager to raise and focus the window.
    virtual bool activate(quint32 windowId) = 0;

    // The focused window of a process: the active window when it belongs to
    // the process, else its front-most window.
    std::optional<WindowInfo> focusedWindowOf(qint64 pid) const;
};

// Windows for tests: set `list` front-most first and `active`.
class FakeWindowSystem : public WindowSystem
{
public:
    QList<WindowInfo> list;
    std::optional<quint32> active;
    QList<quint32> activated;

    QList<WindowInfo> windows() const override { return list; }
    std::optional<WindowInfo> activeWindow() const override
    {
        for (const WindowInfo &w : list)
            if (active && w.id == *active)
                return w;
        return std::nullopt;
    }
    bool activate(quint32 windowId) override
    {
        for (const WindowInfo &w : list) {
            if (w.id == windowId) {
                activated.append(windowId);
                active = windowId;
                return true;
            }
        }
        return false;
    }
};

// Brings a process's front-most window forward through the window system.
class WindowSystemActivator final : public WindowActivator
{
public:
    explicit WindowSystemActivator(WindowSystem &windows)
        : m_windows(windows)
    {
    }
    // The window manager decides about focus stealing; the request is the
    // same either way.
    bool activate(qint64 pid, bool /*ignoringOtherApps*/) override
    {
        const auto window = m_windows.focusedWindowOf(pid);
        return window && m_windows.activate(window->id);
    }

private:
    WindowSystem &m_windows;
};
