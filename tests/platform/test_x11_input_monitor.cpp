/*
 * Checks that input meant for another program's window is still observed. A second X connection
 * owns a window that openbox manages and xdotool activates; keys and clicks then go to it, while
 * the monitor, on its own connection, reports them through three callbacks. The callbacks are set
 * before the input is sent, and since events arrive later, the counts are waited for before they
 * are compared.
 */
#include "platform/x11_input_monitor.h"
#include "platform/x11_window_system.h"
#include "support/wait_for.h"
#include "support/xvfb_server.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <xcb/xcb.h>

#include <cstring>

namespace {

// Another program's window with the focus.
quint32 makeFocusedWindow(xcb_connection_t *c)
{
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const quint32 w = xcb_generate_id(c);
    const quint32 events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 400, 300, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_map_window(c, w);
    // xcb only queues requests; without the flush the window might never reach the server. The
    // window lives as long as this connection.
    xcb_flush(c);
    return w;
}

} // namespace

TEST(X11InputMonitor, WithoutADisplayItReportsNothing)
{
    X11InputMonitor monitor(":987654");
    EXPECT_FALSE(monitor.connected());
    EXPECT_FALSE(monitor.hasRawInput());
}

TEST(X11InputMonitor, SeesKeysAndReleasesMeantForOtherWindowsAndActivation)
{
    XvfbServer x;
    ASSERT_FALSE(x.display().isEmpty());
    OpenboxOn wm(x);
    ASSERT_TRUE(wm.started());

    const QByteArray display = x.display().toUtf8();
    X11InputMonitor monitor(display.constData());
    ASSERT_TRUE(monitor.connected());
    ASSERT_TRUE(monitor.hasRawInput()) << "Xvfb has X Input 2.2";
    QList<quint16> keys;
    int releases = 0;
    int activations = 0;
    monitor.watchedKeys = {53, 36};
    monitor.onKeyDown = [&keys](quint16 code) { keys.append(code); };
    monitor.onLeftButtonUp = [&releases] { ++releases; };
    monitor.onActiveWindowChanged = [&activations] { ++activations; };

    xcb_connection_t *other = xcb_connect(display.constData(), nullptr);
    // xcb_connect does not return null on failure; the error is kept in the connection and has to
    // be asked for.
    ASSERT_FALSE(xcb_connection_has_error(other));
    const quint32 w = makeFocusedWindow(other);
    X11WindowSystem windows(display.constData());
    // windowactivate goes through the window manager, so the window has to be listed before
    // xdotool is told to activate it.
    ASSERT_TRUE(waitFor([&] { return !windows.windows().isEmpty(); }));
    ASSERT_EQ(x.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(w)}), 0);
    ASSERT_TRUE(waitFor([&] { return activations > 0; })) << "the window manager's _NET_ACTIVE_WINDOW change";

    // Keys typed into the other program's window: Escape (53), Return (36);
    // a key not watched (A) and one without a code (a media key) are not reported.
    ASSERT_EQ(x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("a"),
                                               QStringLiteral("Return"), QStringLiteral("XF86AudioPlay")}),
              0);
    ASSERT_TRUE(waitFor([&] { return keys.size() >= 2; })) << keys.size();
    // Comparing the whole list, and not just its size, shows that the A typed between the two was
    // dropped.
    EXPECT_EQ(keys, (QList<quint16>{53, 36}));

    // Left clicks count their releases; a right click does not.
    ASSERT_EQ(x.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100"),
                                               QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("click"),
                                               QStringLiteral("3"), QStringLiteral("click"), QStringLiteral("1")}),
              0);
    ASSERT_TRUE(waitFor([&] { return releases >= 2; }));
    // Nothing more arrives late.
    waitFor([] { return false; }, 200);
    // Two left clicks and one right: 3 would mean the right button was counted too.
    EXPECT_EQ(releases, 2);
    xcb_disconnect(other);
}
