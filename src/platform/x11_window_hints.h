#pragma once

#include "platform/window_hints.h"

#include <QByteArray>
#include <QHash>

typedef struct xcb_connection_t xcb_connection_t;

// EWMH hints and the SHAPE extension's input region on the X display, on a
// connection of its own. Without a display (or without SHAPE) it does
// nothing and hasCompositor() is false.
class X11WindowHints final : public WindowHints
{
public:
    explicit X11WindowHints(const char *display = nullptr);
    ~X11WindowHints() override;
    X11WindowHints(const X11WindowHints &) = delete;
    X11WindowHints &operator=(const X11WindowHints &) = delete;

    bool connected() const { return m_conn != nullptr; }
    bool hasShape() const { return m_shape; }

    void applyPanelHints(quint32 window) override;
    void setInputRegion(quint32 window, const QList<QRect> &rects) override;
    bool setBoundingRegion(quint32 window, const QList<QRect> &rects) override;
    bool hasCompositor() override;

private:
    quint32 atom(const char *name);
    void sync();

    xcb_connection_t *m_conn = nullptr;
    quint32 m_root = 0;
    int m_screen = 0;
    bool m_shape = false;
    QHash<QByteArray, quint32> m_atoms;
};
