/*
 * Checks how X11WindowSystem lists, describes and activates the windows of other programs. The
 * clients are made on a second xcb connection with a title, process id and class of their own, and
 * Openbox manages them on an Xvfb server. Window manager and clients work at their own pace, so
 * the checks poll with waitFor until a state has arrived. A separate test names a display that
 * cannot be reached and expects empty answers.
 */
#include "platform/x11_window_system.h"
#include "support/wait_for.h"
#include "support/xvfb_server.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <cstring>
#include <unistd.h>

namespace {

// A client window made on a connection of its own, as another program's.
quint32 makeWindow(xcb_connection_t *c, const char *title, quint32 pid, int x, int y)
{
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const quint32 w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, x, y, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    auto intern = [&](const char *n) {
        auto *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(n), n), nullptr);
        const quint32 a = r->atom;
        free(r);
        return a;
    };
    // The length counts bytes, not characters: the 16 characters of the French title take 18 in
    // UTF-8, two for each accented letter.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, intern("_NET_WM_NAME"), intern("UTF8_STRING"), 8,
                        std::strlen(title), title);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, intern("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    const char cls[] = "probe\0Probe";
    // WM_CLASS holds two strings, instance and class, each closed by a zero byte. Here sizeof
    // gives 12, both zeros included, where strlen would stop after 5 and lose the class.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof cls, cls);
    // Mapped last, so that the window manager finds the properties in place when it takes the
    // window over.
    xcb_map_window(c, w);
    xcb_flush(c);
    return w;
}


} // namespace

TEST(X11WindowSystem, WithoutADisplayNothingIsThere)
{
    X11WindowSystem ws(":987654");
    EXPECT_FALSE(ws.connected());
    EXPECT_TRUE(ws.windows().isEmpty());
    EXPECT_FALSE(ws.activeWindow().has_value());
    EXPECT_FALSE(ws.activate(1));
}

TEST(X11WindowSystem, ListsManagedWindowsAndActivatesThemUnderAWindowManager)
{
    XvfbServer x;
    ASSERT_FALSE(x.display().isEmpty());
    OpenboxOn wm(x);
    ASSERT_TRUE(wm.started());

    const QByteArray display = x.display().toUtf8();
    X11WindowSystem ws(display.constData());
    ASSERT_TRUE(ws.connected());

    xcb_connection_t *other = xcb_connect(display.constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const quint32 a = makeWindow(other, "Première fenêtre", 4242, 10, 20);
    const quint32 b = makeWindow(other, "Second", 4343, 400, 300);

    // Mapping goes through the window manager, so the windows may join the list some time after
    // makeWindow has returned.
    ASSERT_TRUE(waitFor([&] { return ws.windows().size() == 2; })) << ws.windows().size();
    const auto list = ws.windows();
    // Front-most first: the window mapped last.
    EXPECT_EQ(list.at(0).id, b);
    EXPECT_EQ(list.at(1).title, QStringLiteral("Première fenêtre"));
    EXPECT_EQ(list.at(1).pid, 4242);
    EXPECT_EQ(list.at(1).wmClass, QStringLiteral("Probe"));
    // The frame holds the client and the window manager's decorations.
    ASSERT_TRUE(waitFor([&] { return ws.windows().at(1).frame.height() > 200; }));
    // The client itself is 300 by 200. A title bar has to add to the height, but a theme without
    // side borders may leave the width as it is.
    EXPECT_GE(ws.windows().at(1).frame.width(), 300);

    ASSERT_TRUE(ws.activate(a));
    // The window manager moves the focus, which can happen after activate has returned.
    ASSERT_TRUE(waitFor([&] { auto w = ws.activeWindow(); return w && w->id == a; }));
    EXPECT_EQ(ws.focusedWindowOf(4242)->title, QStringLiteral("Première fenêtre"));
    // This window no longer has the focus, yet it is still the answer for its own process.
    EXPECT_EQ(ws.focusedWindowOf(4343)->id, b);
    EXPECT_EQ(ws.windows().at(0).id, a); // raised
    EXPECT_TRUE(ws.windows().at(0).ordinary);

    // A desktop background window is one of the desktop's own elements.
    const quint32 d = makeWindow(other, "Desktop", 4444, 0, 0);
    auto intern = [other](const char *n) {
        auto *r = xcb_intern_atom_reply(other, xcb_intern_atom(other, 0, std::strlen(n), n), nullptr);
        const quint32 atom = r->atom;
        free(r);
        return atom;
    };
    const quint32 type = intern("_NET_WM_WINDOW_TYPE_DESKTOP");
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, d, intern("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    xcb_flush(other);
    // The type is set after the window was mapped, so the window may be listed as ordinary at
    // first. Both a missing window and an ordinary one keep the wait going.
    ASSERT_TRUE(waitFor([&] {
        for (const WindowInfo &w : ws.windows())
            if (w.id == d)
                return !w.ordinary;
        return false;
    }));

    xcb_disconnect(other);
}
