/*
 * Sets window manager properties and shape regions on windows given by their X id, and finds out
 * whether a compositor runs. The constructor settles what is possible: m_conn stays null when
 * connecting fails, and m_shape stays false when SHAPE is missing or too old. The public methods
 * test these before they send anything. Each change ends in sync(), so it is in force on the
 * server when the call returns.
 */
#include "platform/x11_window_hints.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
// Takes ownership of a reply that xcb allocated with malloc. A null reply gives an empty pointer,
// which callers test for failure.
template <typename T> std::unique_ptr<T, FreeDeleter> reply(T *r) { return std::unique_ptr<T, FreeDeleter>(r); }
} // namespace

X11WindowHints::X11WindowHints(const char *display)
{
    int screen = 0;
    xcb_connection_t *conn = xcb_connect(display, &screen);
    // xcb_connect() does not return null on failure, and even a failed connection has to be
    // disconnected to release it.
    if (xcb_connection_has_error(conn)) {
        xcb_disconnect(conn);
        return;
    }
    m_conn = conn;
    m_screen = screen;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
    // Steps to the screen the display string names: for ":0.1" screen is 1 and the loop advances
    // once.
    for (int i = 0; i < screen && it.rem; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(conn, &xcb_shape_id);
    if (ext && ext->present) {
        auto v = reply(xcb_shape_query_version_reply(conn, xcb_shape_query_version(conn), nullptr));
        // Input regions arrived with SHAPE 1.1.
        m_shape = v && (v->major_version > 1 || (v->major_version == 1 && v->minor_version >= 1));
    }
}

X11WindowHints::~X11WindowHints()
{
    if (m_conn)
        xcb_disconnect(m_conn);
}

// Asks the server once per name and answers from m_atoms afterwards. A failed request is
// remembered as 0.
quint32 X11WindowHints::atom(const char *name)
{
    const QByteArray key(name);
    auto found = m_atoms.constFind(key);
    if (found != m_atoms.constEnd())
        return *found;
    auto r = reply(xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, std::strlen(name), name), nullptr));
    const quint32 a = r ? r->atom : 0;
    m_atoms.insert(key, a);
    return a;
}

void X11WindowHints::applyPanelHints(quint32 window)
{
    if (!m_conn || !window)
        return;
    // Replace mode overwrites the whole list, so any state the window had before is dropped.
    // Lengths are counted in 32-bit items, not bytes.
    const std::vector<xcb_atom_t> states = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER"),
                                            atom("_NET_WM_STATE_STICKY"), atom("_NET_WM_STATE_ABOVE")};
    xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        states.size(), states.data());
    // A dock is kept above normal windows, never focused by the window
    // manager on its own, and left where it is put.
    const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &type);
    // On every desktop.
    const quint32 all = 0xFFFFFFFF;
    xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &all);
    sync();
}

namespace {

// Narrows to the protocol's 16-bit fields: positions must lie within -32768 to 32767 and sizes
// within 65535.
std::vector<xcb_rectangle_t> xRects(const QList<QRect> &rects)
{
    std::vector<xcb_rectangle_t> xr;
    xr.reserve(rects.size());
    for (const QRect &r : rects) {
        if (r.isEmpty())
            continue;
        xr.push_back({static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
                      static_cast<uint16_t>(r.height())});
    }
    return xr;
}

} // namespace

// Rectangles are relative to the window's origin and replace the earlier region. An empty list
// makes an empty region, so clicks fall through to whatever lies below.
void X11WindowHints::setInputRegion(quint32 window, const QList<QRect> &rects)
{
    if (!m_conn || !m_shape || !window)
        return;
    const std::vector<xcb_rectangle_t> xr = xRects(rects);
    xcb_shape_rectangles(m_conn, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                         xr.size(), xr.data());
    sync();
}

// Cuts the window's visible outline as well, not just its input. False tells the caller that no
// shape was requested.
bool X11WindowHints::setBoundingRegion(quint32 window, const QList<QRect> &rects)
{
    if (!m_conn || !m_shape || !window)
        return false;
    const std::vector<xcb_rectangle_t> xr = xRects(rects);
    xcb_shape_rectangles(m_conn, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                         xr.size(), xr.data());
    sync();
    return true;
}

void X11WindowHints::sync()
{
    // A round trip: once it returns the server has applied our requests, so
    // whoever looks next (another client, the window manager) sees them.
    std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
}

bool X11WindowHints::hasCompositor()
{
    if (!m_conn)
        return false;
    // On screen 0 this is _NET_WM_CM_S0, the selection a compositing manager owns while it runs.
    // The owner is asked for on each call, so a compositor started later is noticed.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(m_screen);
    auto r = reply(xcb_get_selection_owner_reply(m_conn, xcb_get_selection_owner(m_conn, atom(name.constData())),
                                                 nullptr));
    return r && r->owner != XCB_NONE;
}
