#include "platform/virtual_time.h"
#include "platform/x11_pointer_watch.h"
#include "support/wait_for.h"
#include "support/xvfb_server.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

TEST(X11PointerWatch, WithoutADisplayItReportsNothing)
{
    X11PointerWatch watch(":987654");
    EXPECT_FALSE(watch.connected());
    EXPECT_FALSE(watch.pointer());
}

TEST(X11PointerWatch, AsksTheServerAgainOnlyOnceThePointerMovedOrItsPlaceIsOld)
{
    XvfbServer x;
    ASSERT_FALSE(x.display().isEmpty());
    const QByteArray display = x.display().toUtf8();
    VirtualTime time;
    X11PointerWatch watch(display.constData(), &time);
    ASSERT_TRUE(watch.connected());
    // xdotool's absolute moves are warps; its relative ones go through the
    // XTEST device, as a mouse's do.
    auto moveBy = [&](int dx, int dy) {
        return x.run(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove_relative"), QString::number(dx), QString::number(dy)});
    };
    ASSERT_EQ(x.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("120")}),
              0);
    EXPECT_EQ(watch.pointer(), QPoint(100, 120));
    EXPECT_EQ(watch.queries(), 1);
    // At rest: no question, however often it is read.
    for (int i = 0; i < 6; ++i) {
        time.advance(16);
        EXPECT_EQ(watch.pointer(), QPoint(100, 120));
    }
    EXPECT_EQ(watch.queries(), 1);

    // A move (the device's raw motion) is seen at the next read, without
    // waiting for the event loop; further moves before that cost one question.
    ASSERT_EQ(moveBy(200, 80), 0);
    ASSERT_EQ(moveBy(10, 10), 0);
    ASSERT_TRUE(waitFor([&] { return watch.pointer() == QPoint(310, 210); }, 2000));
    const int afterMove = watch.queries();
    EXPECT_LE(afterMove, 3);
    time.advance(16);
    EXPECT_EQ(watch.pointer(), QPoint(310, 210));
    EXPECT_EQ(watch.queries(), afterMove);

    // A warp makes no raw motion: it is seen once the place is old, not before.
    xcb_connection_t *other = xcb_connect(display.constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_warp_pointer(other, XCB_NONE, root, 0, 0, 0, 0, 500, 400);
    free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr)); // the warp is done
    waitFor([] { return false; }, 50);
    time.advance(X11PointerWatch::refreshMs - 20);
    EXPECT_EQ(watch.pointer(), QPoint(310, 210));
    time.advance(20);
    EXPECT_EQ(watch.pointer(), QPoint(500, 400));
    xcb_disconnect(other);
}

TEST(X11PointerWatch, TellsTheFirstMotionAfterEachRead)
{
    XvfbServer x;
    ASSERT_FALSE(x.display().isEmpty());
    const QByteArray display = x.display().toUtf8();
    X11PointerWatch watch(display.constData());
    ASSERT_TRUE(watch.connected());
    int told = 0;
    QObject::connect(&watch, &X11PointerWatch::moved, [&] { ++told; });
    auto moveBy = [&](int dx, int dy) {
        return x.run(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove_relative"), QString::number(dx), QString::number(dy)});
    };
    ASSERT_TRUE(watch.pointer());
    ASSERT_EQ(moveBy(5, 5), 0);
    ASSERT_TRUE(waitFor([&] { return told >= 1; }, 2000));
    // Unread, further motion is not told again.
    ASSERT_EQ(moveBy(5, 5), 0);
    ASSERT_EQ(moveBy(5, 5), 0);
    waitFor([] { return false; }, 200);
    EXPECT_LE(told, 2) << "at most one that was on its way";
    const int beforeRead = told;
    // The read answers the motion and is not told of it; the next one is.
    const std::optional<QPoint> at = watch.pointer();
    ASSERT_TRUE(at);
    waitFor([] { return false; }, 100);
    EXPECT_EQ(told, beforeRead);
    ASSERT_EQ(moveBy(3, 0), 0);
    EXPECT_TRUE(waitFor([&] { return told == beforeRead + 1; }, 2000)) << told;
    EXPECT_EQ(watch.pointer(), *at + QPoint(3, 0));
}
