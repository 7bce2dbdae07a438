#include "platform/x11_pointer_watch.h"

#include "platform/clock.h"
#include "platform/x11_display.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <memory>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

X11PointerWatch::X11PointerWatch(const char *display, Clock *clock, QObject *parent)
    : PointerSource(parent), m_clock(clock ? clock : &Clock::system())
{
    xcb_connection_t *conn = openX11Connection(display);
    if (!conn)
        return;
    const xcb_query_extension_reply_t *xi = xcb_get_extension_data(conn, &xcb_input_id);
    bool ok = xi && xi->present;
    if (ok) {
        Reply<xcb_input_xi_query_version_reply_t> version(
            xcb_input_xi_query_version_reply(conn, xcb_input_xi_query_version(conn, 2, 0), nullptr), &std::free);
        ok = version && version->major_version >= 2;
    }
    if (!ok) {
        xcb_disconnect(conn);
        return;
    }
    m_conn = conn;
    m_xiOpcode = xi->major_opcode;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    // XWayland names itself with an extension of its own from 23.1 on;
    // before that (Debian 12's 22.1) only by its input devices'
    // "xwayland-pointer" and such names.
    {
        static const char name[] = "XWAYLAND";
        Reply<xcb_query_extension_reply_t> ext(
            xcb_query_extension_reply(conn, xcb_query_extension(conn, sizeof name - 1, name), nullptr), &std::free);
        m_xwayland = ext && ext->present;
    }
    if (!m_xwayland) {
        Reply<xcb_input_xi_query_device_reply_t> devices(
            xcb_input_xi_query_device_reply(conn, xcb_input_xi_query_device(conn, XCB_INPUT_DEVICE_ALL), nullptr),
            &std::free);
        if (devices) {
            for (auto it = xcb_input_xi_query_device_infos_iterator(devices.get()); it.rem && !m_xwayland;
                 xcb_input_xi_device_info_next(&it)) {
                const QByteArray device(xcb_input_xi_device_info_name(it.data), xcb_input_xi_device_info_name_length(it.data));
                m_xwayland = device.startsWith("xwayland-");
            }
        }
    }
    if (m_xwayland) {
        // The pointer going to a native surface enters the root window from
        // the X window it was over: told at once, not on the next motion.
        const uint32_t mask = XCB_EVENT_MASK_ENTER_WINDOW;
        xcb_change_window_attributes(conn, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn);
    }
    auto *notifier = new QSocketNotifier(xcb_get_file_descriptor(conn), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        // Not from pointer(): a caller reading the pointer is not told of
        // the motion it is reading.
        if (readEvents())
            emit moved();
    });
}

X11PointerWatch::~X11PointerWatch()
{
    if (m_conn)
        xcb_disconnect(m_conn);
}

void X11PointerWatch::listen(bool on)
{
    if (on == m_listening)
        return;
    m_listening = on;
    struct
    {
        xcb_input_event_mask_t head;
        quint32 bits;
    } mask{};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = on ? XCB_INPUT_XI_EVENT_MASK_RAW_MOTION : 0;
    xcb_input_xi_select_events(m_conn, m_root, 1, &mask.head);
    xcb_flush(m_conn);
}

bool X11PointerWatch::readEvents()
{
    if (!m_conn)
        return false;
    bool motion = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const int type = event->response_type & 0x7f;
        if (type == XCB_ENTER_NOTIFY) {
            const auto *enter = reinterpret_cast<xcb_enter_notify_event_t *>(event);
            // Onto the root itself, from one of its windows.
            if (enter->event == m_root && enter->child == XCB_NONE)
                motion = true;
            continue;
        }
        if (type != XCB_GE_GENERIC)
            continue;
        const auto *ge = reinterpret_cast<xcb_ge_generic_event_t *>(event);
        if (ge->extension == m_xiOpcode && ge->event_type == XCB_INPUT_RAW_MOTION)
            motion = true;
    }
    if (motion)
        m_moved = true;
    // Quiet until the next read: a moving pointer sends a stream of these.
    if (m_moved)
        listen(false);
    return motion;
}

std::optional<QPoint> X11PointerWatch::pointer()
{
    if (!m_conn || xcb_connection_has_error(m_conn))
        return std::nullopt;
    // Motion that has reached us but not yet the event loop counts too.
    readEvents();
    const std::int64_t now = m_clock->monotonicMs();
    if (m_last && !m_moved && now - m_lastAtMs < refreshMs)
        return m_last;
    // Listening again before the question, on this one connection, so that
    // no motion can fall between the answer and the listening.
    listen(true);
    m_moved = false;
    ++m_queries;
    Reply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(m_conn, xcb_query_pointer(m_conn, m_root), nullptr),
                                           &std::free);
    if (!reply) {
        m_last.reset();
        m_away = false;
        return std::nullopt;
    }
    // Rootless XWayland: over no X window means over a native surface.
    m_away = m_xwayland && reply->child == XCB_NONE;
    m_last = QPoint(reply->root_x, reply->root_y);
    m_lastAtMs = now;
    return m_last;
}
