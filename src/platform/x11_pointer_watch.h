#pragma once

#include "platform/pointer_source.h"

#include <cstdint>
#include <optional>

typedef struct xcb_connection_t xcb_connection_t;
class Clock;

// The pointer's place on the X server, asked for again only once it may
// have moved: a read 60 times a second would otherwise be as many round
// trips to the server while the pointer rests. On a connection of its own
// it listens for the X Input extension's raw motion on the root window,
// only until the first motion after each read, so a moving pointer sends at
// most one event per read. Warps make no raw motion: a place older than
// refreshMs is read again anyway. Without a display or the extension it
// reports nothing and the caller asks elsewhere.
//
// moved() tells the event loop of the first motion after a read, so that a
// caller can read the pointer when it moves instead of on a clock.
//
// Under XWayland the server follows the pointer only over its own windows:
// once the pointer goes to a native Wayland surface, XWayland puts it on the
// root window (which shows nothing of its own there) and keeps the last
// place. Then pointerAway() is true and the place is not to be believed.
class X11PointerWatch final : public PointerSource
{
    Q_OBJECT
public:
    static constexpr int refreshMs = 100;

    // Clock::system() when the clock is null.
    explicit X11PointerWatch(const char *display = nullptr, Clock *clock = nullptr, QObject *parent = nullptr);
    ~X11PointerWatch() override;

    bool connected() const { return m_conn != nullptr; }
    // In the server's pixels, from the root window's origin.
    std::optional<QPoint> pointer() override;
    bool pointerAway() const override { return m_away; }
    bool underXWayland() const { return m_xwayland; }
    // Round trips made so far.
    int queries() const { return m_queries; }

private:
    // Whether a raw motion was among them.
    bool readEvents();
    void listen(bool on);

    xcb_connection_t *m_conn = nullptr;
    Clock *m_clock = nullptr;
    quint32 m_root = 0;
    quint8 m_xiOpcode = 0;
    bool m_listening = false;
    bool m_moved = true;
    std::optional<QPoint> m_last;
    std::int64_t m_lastAtMs = 0;
    int m_queries = 0;
    bool m_xwayland = false;
    bool m_away = false;
};
