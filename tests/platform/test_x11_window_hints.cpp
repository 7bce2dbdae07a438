/*
 * Checks the hints a panel window gets on X11 by writing them through X11WindowHints and reading
 * them back from the server over the test's own xcb connection. The helpers turn property and
 * shape replies into Qt lists, where a failed request reads as an empty list. One test runs on an
 * Xvfb server and goes from window type and state to the pointer region and the outline. The other
 * names a display that cannot be reached and expects the same calls to do nothing.
 */
#include "platform/x11_window_hints.h"
#include "support/xvfb_server.h"

#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Deleter for xcb replies, which the library allocates with malloc and leaves to the caller to
// free.
struct Free
{
    void operator()(void *p) const { std::free(p); }
};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The second argument, only_if_exists, is 0, so the server creates a name it does not know
    // yet. A result of 0 therefore means that the request failed, not that the name is new.
    std::unique_ptr<xcb_intern_atom_reply_t, Free> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr));
    return r ? r->atom : 0;
}

QList<xcb_atom_t> atoms(xcb_connection_t *c, xcb_window_t w, const char *property)
{
    // The length of 64 counts 32-bit units, so at most 64 atoms are read.
    std::unique_ptr<xcb_get_property_reply_t, Free> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom(c, property), XCB_ATOM_ATOM, 0, 64), nullptr));
    QList<xcb_atom_t> out;
    if (!r)
        return out;
    auto *v = static_cast<xcb_atom_t *>(xcb_get_property_value(r.get()));
    // The value length is in bytes: four atoms give 16 and so four turns. A property that is not
    // set has length 0 and leaves the list empty.
    for (int i = 0; i < xcb_get_property_value_length(r.get()) / 4; ++i)
        out.append(v[i]);
    return out;
}

QList<QRect> shape(xcb_connection_t *c, xcb_window_t w, xcb_shape_kind_t kind)
{
    std::unique_ptr<xcb_shape_get_rectangles_reply_t, Free> r(
        xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, w, kind), nullptr));
    QList<QRect> out;
    if (!r)
        return out;
    const xcb_rectangle_t *rects = xcb_shape_get_rectangles_rectangles(r.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(r.get()); ++i)
        out.append(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
    return out;
}

QList<QRect> inputShape(xcb_connection_t *c, xcb_window_t w)
{
    return shape(c, w, XCB_SHAPE_SK_INPUT);
}

} // namespace

TEST(X11WindowHints, PanelHintsAndInputRegion)
{
    XvfbServer x;
    ASSERT_FALSE(x.display().isEmpty());
    const QByteArray display = x.display().toUtf8();
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 720, 440, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    // Requests wait in this connection's buffer. Without the flush, another connection could name
    // the window before the server has heard of it.
    xcb_flush(c);

    X11WindowHints hints(display.constData());
    ASSERT_TRUE(hints.connected());
    ASSERT_TRUE(hints.hasShape());
    EXPECT_FALSE(hints.hasCompositor()) << "a bare Xvfb has no compositing manager";

    hints.applyPanelHints(w);
    const QList<xcb_atom_t> state = atoms(c, w, "_NET_WM_STATE");
    // The states are checked one by one, so others may be set beside them, while the window type
    // below has to be exactly one atom.
    for (const char *s : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE",
                          "_NET_WM_STATE_STICKY"})
        EXPECT_TRUE(state.contains(atom(c, s))) << s;
    EXPECT_EQ(atoms(c, w, "_NET_WM_WINDOW_TYPE"), QList<xcb_atom_t>{atom(c, "_NET_WM_WINDOW_TYPE_DOCK")});

    // By default the whole window takes the pointer; an empty region none
    // of it; a rectangle just that part.
    EXPECT_EQ(inputShape(c, w), QList<QRect>{QRect(0, 0, 720, 440)});
    hints.setInputRegion(w, {});
    EXPECT_TRUE(inputShape(c, w).isEmpty());
    hints.setInputRegion(w, {QRect(320, 0, 80, 24)});
    EXPECT_EQ(inputShape(c, w), QList<QRect>{QRect(320, 0, 80, 24)});

    // The outline, in the window's own pixels; the pointer region is kept.
    EXPECT_TRUE(hints.setBoundingRegion(w, {QRect(180, 0, 360, 80), QRect(186, 80, 348, 3)}));
    EXPECT_EQ(shape(c, w, XCB_SHAPE_SK_BOUNDING), (QList<QRect>{QRect(180, 0, 360, 80), QRect(186, 80, 348, 3)}));
    EXPECT_EQ(inputShape(c, w), QList<QRect>{QRect(320, 0, 80, 24)});
    xcb_disconnect(c);
}

TEST(X11WindowHints, WithoutADisplayNothingHappens)
{
    // No server answers here, so 42 is a mere number and belongs to no window.
    X11WindowHints hints(":987655");
    EXPECT_FALSE(hints.connected());
    EXPECT_FALSE(hints.hasCompositor());
    hints.applyPanelHints(42);
    hints.setInputRegion(42, {QRect(0, 0, 1, 1)});
    EXPECT_FALSE(hints.setBoundingRegion(42, {QRect(0, 0, 1, 1)})) << "no window can be cut";
}
