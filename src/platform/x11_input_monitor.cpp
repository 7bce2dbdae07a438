/*
 * Listens on its own X connection and passes what happens there to the inherited callbacks. The
 * constructor opens the connection, selects root property changes and raw input, and hangs a
 * socket notifier on the connection. The notifier runs readEvents(), which drains the queue and
 * sorts events by type. A null m_conn means no display, and a zero m_xiOpcode means no raw input,
 * while active window changes can still arrive.
 */
#include "platform/x11_input_monitor.h"

#include "platform/hot_key_service.h"
#include "platform/x11_display.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

X11InputMonitor::X11InputMonitor(const char *display, QObject *parent)
    : QObject(parent)
{
    xcb_connection_t *conn = openX11Connection(display);
    if (!conn)
        return;
    m_conn = conn;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    m_symbols = xcb_key_symbols_alloc(conn);

    // The active window: property changes of the root window.
    const char name[] = "_NET_ACTIVE_WINDOW";
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, sizeof name - 1, name), nullptr), &std::free);
    if (atom)
        m_activeAtom = atom->atom;
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(conn, m_root, XCB_CW_EVENT_MASK, &events);

    // Raw events need XI 2.2 to arrive during other clients' grabs too.
    const xcb_query_extension_reply_t *xi = xcb_get_extension_data(conn, &xcb_input_id);
    // Any step that fails in here leaves m_xiOpcode at 0, which turns off the raw branch in
    // readEvents().
    if (xi && xi->present) {
        Reply<xcb_input_xi_query_version_reply_t> version(
            xcb_input_xi_query_version_reply(conn, xcb_input_xi_query_version(conn, 2, 2), nullptr), &std::free);
        // 2.1 is refused, 2.2 and 3.0 pass.
        if (version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 2))) {
            // The request wants the mask bits directly behind the header, so both sit in one
            // struct. mask_len counts 32-bit words, hence 1.
            struct
            {
                xcb_input_event_mask_t head;
                quint32 bits;
            } mask{};
            mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
            mask.head.mask_len = 1;
            mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
            xcb_generic_error_t *error =
                xcb_request_check(conn, xcb_input_xi_select_events_checked(conn, m_root, 1, &mask.head));
            if (error)
                std::free(error);
            else
                m_xiOpcode = xi->major_opcode;
        }
    }
    xcb_flush(conn);

    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(conn), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11InputMonitor::readEvents);
}

X11InputMonitor::~X11InputMonitor()
{
    if (!m_conn)
        return;
    // The symbol table was allocated on this connection, so it goes before the disconnect.
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_conn);
}

void X11InputMonitor::readEvents()
{
    if (!m_conn)
        return;
    // One wake-up can stand for several events, so the queue is read until it is empty. owned
    // frees each event on every path, the continue included.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        // The top bit marks events sent by another client: 0x9c becomes 0x1c, an ordinary property
        // notify.
        const quint8 type = event->response_type & 0x7f;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto *e = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (e->window == m_root && e->atom == m_activeAtom && onActiveWindowChanged)
                onActiveWindowChanged();
        } else if (type == XCB_GE_GENERIC && m_xiOpcode) {
            // Extensions share this one event type, and event_type has a meaning only once the
            // opcode has matched.
            const auto *ge = reinterpret_cast<xcb_ge_generic_event_t *>(event);
            if (ge->extension != m_xiOpcode)
                continue;
            if (ge->event_type == XCB_INPUT_RAW_KEY_PRESS && onKeyDown && m_symbols) {
                const auto *e = reinterpret_cast<xcb_input_raw_key_press_event_t *>(event);
                // Column 0 is the keysym without modifiers, so holding Shift does not change which
                // key is reported.
                const xcb_keysym_t sym = xcb_key_symbols_get_keysym(m_symbols, xcb_keycode_t(e->detail), 0);
                if (const auto code = macKeyCodeForKeysym(sym); code && watchedKeys.contains(*code))
                    onKeyDown(*code);
            } else if (ge->event_type == XCB_INPUT_RAW_BUTTON_RELEASE && onLeftButtonUp) {
                const auto *e = reinterpret_cast<xcb_input_raw_button_release_event_t *>(event);
                if (e->detail == 1)
                    onLeftButtonUp();
            }
        } else if (type == XCB_MAPPING_NOTIFY && m_symbols) {
            // Without the refresh, keycodes would still be translated by the layout cached before
            // the change.
            xcb_refresh_keyboard_mapping(m_symbols, reinterpret_cast<xcb_mapping_notify_event_t *>(event));
        }
    }
    // A null from the poll means either an empty queue or a dead connection; this tells them
    // apart.
    if (xcb_connection_has_error(m_conn)) {
        // The display went away: stop listening rather than spin.
        m_notifier->setEnabled(false);
    }
}
