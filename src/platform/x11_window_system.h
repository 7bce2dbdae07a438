#pragma once

#include "platform/window_system.h"

#include <QHash>
#include <QByteArray>

typedef struct xcb_connection_t xcb_connection_t;

// Windows of the X display through the window manager's EWMH lists, on a
// connection of its own. Without a display every query is empty.
class X11WindowSystem final : public WindowSystem
{
public:
    explicit X11WindowSystem(const char *display = nullptr);
    ~X11WindowSystem() override;
    X11WindowSystem(const X11WindowSystem &) = delete;
    X11WindowSystem &operator=(const X11WindowSystem &) = delete;

    bool connected() const { return m_conn != nullptr; }

    QList<WindowInfo> windows() const override;
    std::optional<WindowInfo> activeWindow() const override;
    bool activate(quint32 windowId) override;

private:
    quint32 atom(const char *name) const;
    QByteArray property(quint32 window, quint32 property, quint32 type, quint32 maxBytes = 64 * 1024) const;
    // The value of a property request already sent (its sequence number).
    QByteArray propertyValue(unsigned int sequence) const;
    std::optional<WindowInfo> describe(quint32 window) const;

    xcb_connection_t *m_conn = nullptr;
    quint32 m_root = 0;
    mutable QHash<QByteArray, quint32> m_atoms;
};
