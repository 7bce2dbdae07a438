#pragma once

#include "platform/global_input_monitor.h"

#include <QObject>

typedef struct xcb_connection_t xcb_connection_t;
typedef struct _XCBKeySymbols xcb_key_symbols_t;
class QSocketNotifier;

// Raw key presses and button releases of the X Input extension (2.2 or
// later), which the server reports to a listener on the root window whatever
// window has the focus or the grab, and the root's _NET_ACTIVE_WINDOW, on a
// connection of its own. Without a display, or without the extension for the
// raw events, it reports what it can and says so through its accessors.
class X11InputMonitor final : public QObject, public GlobalInputMonitor
{
    Q_OBJECT
public:
    explicit X11InputMonitor(const char *display = nullptr, QObject *parent = nullptr);
    ~X11InputMonitor() override;

    bool connected() const { return m_conn != nullptr; }
    bool hasRawInput() const { return m_xiOpcode != 0; }

private:
    void readEvents();

    xcb_connection_t *m_conn = nullptr;
    xcb_key_symbols_t *m_symbols = nullptr;
    quint32 m_root = 0;
    quint32 m_activeAtom = 0;
    quint8 m_xiOpcode = 0;
    QSocketNotifier *m_notifier = nullptr;
};
