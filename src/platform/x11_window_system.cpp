/*
 * Reads the window manager's root properties to list windows, find the active one and ask for
 * another to be activated. windows() and activeWindow() take window ids from the root and hand
 * them to describe(), which gathers one window's details; activate() uses it to check that the
 * window exists. Atoms are cached in m_atoms by all of them. The public methods check m_conn
 * first, as the helpers use it unchecked.
 */
#include "platform/x11_window_system.h"

#include "platform/x11_display.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T *p)
{
    return Reply<T>(p, &std::free);
}

} // namespace

X11WindowSystem::X11WindowSystem(const char *display)
{
    xcb_connection_t *conn = openX11Connection(display);
    if (!conn)
        return;
    m_conn = conn;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
}

X11WindowSystem::~X11WindowSystem()
{
    if (m_conn)
        xcb_disconnect(m_conn);
}

// The first use of a name costs a round trip, later ones none. The cache is filled even from const
// methods.
quint32 X11WindowSystem::atom(const char *name) const
{
    const QByteArray key(name);
    if (auto it = m_atoms.constFind(key); it != m_atoms.constEnd())
        return *it;
    auto r = reply(xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, std::strlen(name), name), nullptr));
    const quint32 a = r ? r->atom : XCB_ATOM_NONE;
    m_atoms.insert(key, a);
    return a;
}

// Sends and waits at once, for single properties. The protocol counts the length in 32-bit units,
// so 1 << 20 bytes become 262144 units, and a longer value is cut off there.
QByteArray X11WindowSystem::property(quint32 window, quint32 prop, quint32 type, quint32 maxBytes) const
{
    return propertyValue(xcb_get_property(m_conn, 0, window, prop, type, 0, maxBytes / 4).sequence);
}

// Collects the reply to a property request sent earlier, known by its sequence number. A missing
// property gives an empty array, and so does one of another type, for which the server sends no
// data. The bytes are copied, so they outlive the reply.
QByteArray X11WindowSystem::propertyValue(unsigned int sequence) const
{
    xcb_get_property_cookie_t cookie{sequence};
    auto r = reply(xcb_get_property_reply(m_conn, cookie, nullptr));
    if (!r || r->type == XCB_ATOM_NONE)
        return {};
    const int len = xcb_get_property_value_length(r.get());
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())), len);
}

namespace {

// Takes the array as packed 32-bit atoms: 8 bytes are compared at offsets 0 and 4, and an
// incomplete tail is ignored. An empty array holds nothing.
bool holdsAtom(const QByteArray &atoms, std::initializer_list<quint32> wanted)
{
    for (int i = 0; i + 4 <= atoms.size(); i += 4) {
        quint32 a;
        std::memcpy(&a, atoms.constData() + i, 4);
        for (quint32 w : wanted)
            if (a == w)
                return true;
    }
    return false;
}

} // namespace

std::optional<WindowInfo> X11WindowSystem::describe(quint32 window) const
{
    // Every request goes out before the first reply is read: one round trip
    // for the window, not one per property (the mascot drag asks 60 times a
    // second).
    const quint32 utf8 = atom("UTF8_STRING");
    const quint32 hidden = atom("_NET_WM_STATE_HIDDEN");
    const quint32 desktop = atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    const quint32 dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    // Only sends, and keeps the sequence number for propertyValue(). The limit is 64 KiB per
    // property.
    auto ask = [this, window](quint32 prop, quint32 type) {
        return xcb_get_property(m_conn, 0, window, prop, type, 0, 64 * 1024 / 4).sequence;
    };
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(m_conn, window);
    // Geometry is relative to the parent, which is often the window manager's frame. Translating
    // the window's own 0,0 gives its place on the root.
    const xcb_translate_coordinates_cookie_t atCookie = xcb_translate_coordinates(m_conn, window, m_root, 0, 0);
    const unsigned int pidCookie = ask(atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    const unsigned int nameCookie = ask(atom("_NET_WM_NAME"), utf8);
    const unsigned int legacyNameCookie = ask(XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    const unsigned int classCookie = ask(XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    const unsigned int extentsCookie = ask(atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    const unsigned int stateCookie = ask(atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
    const unsigned int typesCookie = ask(atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);

    auto geometry = reply(xcb_get_geometry_reply(m_conn, geometryCookie, nullptr));
    auto at = reply(xcb_translate_coordinates_reply(m_conn, atCookie, nullptr));
    const QByteArray pid = propertyValue(pidCookie);
    const QByteArray title = propertyValue(nameCookie);
    const QByteArray legacyTitle = propertyValue(legacyNameCookie);
    const QByteArray cls = propertyValue(classCookie);
    const QByteArray extents = propertyValue(extentsCookie);
    const QByteArray state = propertyValue(stateCookie);
    const QByteArray types = propertyValue(typesCookie);
    // Tested only after all replies are collected; returning earlier would leave the rest stored
    // on the connection.
    if (!geometry)
        return std::nullopt; // gone meanwhile

    WindowInfo info;
    info.id = window;
    if (pid.size() >= 4) {
        quint32 v;
        std::memcpy(&v, pid.constData(), 4);
        info.pid = v;
    }
    // The old WM_NAME of type STRING is Latin-1, and serves only when there is no UTF-8 title.
    info.title = title.isEmpty() ? QString::fromLatin1(legacyTitle) : QString::fromUtf8(title);
    // WM_CLASS is "instance\0class\0".
    const QList<QByteArray> parts = cls.split('\0');
    // "one\0Two\0" splits into "one", "Two" and an empty part, so the class is at index 1.
    if (parts.size() >= 2)
        info.wmClass = QString::fromUtf8(parts.at(1));
    info.frame = QRect(at ? at->dst_x : geometry->x, at ? at->dst_y : geometry->y, geometry->width,
                       geometry->height);
    // With the window manager's title bar and borders, as the user sees it.
    if (extents.size() >= 16) {
        quint32 e[4];
        std::memcpy(e, extents.constData(), 16);
        // The order is left, right, top, bottom, unlike adjust(). With 1, 1, 30, 1 a window of
        // 800x600 at 100,100 becomes 802x631 at 99,70. One value of 4096 or more discards all
        // four, which also keeps the int casts in range.
        if (e[0] < 4096 && e[1] < 4096 && e[2] < 4096 && e[3] < 4096)
            info.frame.adjust(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
    }
    info.minimized = holdsAtom(state, {hidden});
    // A window that states no type counts as ordinary.
    info.ordinary = !holdsAtom(types, {desktop, dock});
    return info;
}

// Returns the topmost window first by walking the list from its end: 12 bytes are read at 8, 4 and
// 0.
QList<WindowInfo> X11WindowSystem::windows() const
{
    QList<WindowInfo> out;
    if (!m_conn)
        return out;
    QByteArray list = property(m_root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 1 << 20);
    // The fallback is in mapping order, not stacking order, so the result then runs from the
    // newest window to the oldest.
    if (list.isEmpty())
        list = property(m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 1 << 20);
    // The stacking list is bottom-most first.
    for (int i = list.size() - 4; i >= 0; i -= 4) {
        quint32 w;
        std::memcpy(&w, list.constData() + i, 4);
        // A window closed since the list was read is left out.
        if (auto info = describe(w))
            out.append(*info);
    }
    return out;
}

std::optional<WindowInfo> X11WindowSystem::activeWindow() const
{
    if (!m_conn)
        return std::nullopt;
    const QByteArray v = property(m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (v.size() < 4)
        return std::nullopt;
    quint32 w;
    std::memcpy(&w, v.constData(), 4);
    // Window managers may set the property to 0 when no window is active.
    if (w == 0)
        return std::nullopt;
    return describe(w);
}

// True means that the request was sent; the window manager decides whether to follow it.
bool X11WindowSystem::activate(quint32 windowId)
{
    if (!m_conn || !describe(windowId))
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = windowId;
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // from a pager-like tool: window managers honour it
    event.data.data32[1] = XCB_CURRENT_TIME;
    // The message names the window but goes to the root, where the window manager listens with
    // these masks.
    xcb_send_event(m_conn, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_conn);
    return true;
}
