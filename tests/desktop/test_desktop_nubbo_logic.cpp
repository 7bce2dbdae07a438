/*
 * Checks the desktop window's geometry and sleep rules with plain numbers: clamping the origin to
 * the screen, hit-testing the body, falling asleep, and turning bottom-up coordinates into
 * top-down ones. The cases sit mostly just inside and just outside a limit, and no state passes
 * between the tests.
 */
#include "desktop/desktop_nubbo_logic.h"

#include <gtest/gtest.h>

TEST(DesktopNubboLogic, ClampKeepsTheWindowInsideTheVisibleFrame)
{
    const QRectF v(0, 0, 1280, 773);
    struct Case { QPointF origin; QPointF expected; };
    // With a size of 120 and a margin of 24, x may run from 24 to 1280 - 120 - 24 = 1136 and y
    // from 24 to 773 - 120 - 24 = 629.
    for (const Case c : {Case{{500, 300}, {500, 300}}, Case{{-50, -50}, {24, 24}}, Case{{3000, 100}, {1136, 100}},
                         Case{{500, 2000}, {500, 629}}}) {
        EXPECT_EQ(DesktopNubboLogic::clampOrigin(c.origin, 120, v, 24), c.expected) << c.origin.x();
    }
    // A frame smaller than the window and both margins: the upper bound wins.
    EXPECT_EQ(DesktopNubboLogic::clampOrigin({0, 0}, 120, QRectF(100, 100, 150, 150), 24), QPointF(106, 106));
}

TEST(DesktopNubboLogic, BodySleepAndLook)
{
    struct Body { QPointF p; bool over; };
    // The body is drawn at 90 % and lower in the window: its disc's centre
    // is at (53.25, 79.44), its radius 25.92.
    for (const Body b : {Body{{53.25, 79.44}, true}, Body{{53.25 + 25.9, 79.44}, true},
                         Body{{53.25 + 26, 79.44}, false}, Body{{53.25, 79.44 - 25.9}, true},
                         Body{{53.25, 79.44 - 26}, false}, Body{{60, 60}, true}, Body{{2, 2}, false},
                         Body{{60, 31.3}, false}})
        EXPECT_EQ(DesktopNubboLogic::isOverBody(b.p, 120), b.over) << b.p.x() << "," << b.p.y();
    struct Sleep { double quiet, distance; bool sleeps; };
    // The quiet time must exceed 120, while a distance of exactly 150 is enough; both conditions
    // have to hold.
    for (const Sleep s : {Sleep{121, 150, true}, Sleep{120, 500, false}, Sleep{500, 149.9, false},
                          Sleep{1e9, 1000, true}})
        EXPECT_EQ(DesktopNubboLogic::shouldSleep(s.quiet, s.distance), s.sleeps) << s.quiet << " " << s.distance;
    // The y axis is flipped and both axes move by half the window: 100 + 60 = 160 and 800 - 200 -
    // 60 = 540.
    EXPECT_EQ(DesktopNubboLogic::lookOrigin(100, 200, 800, 120), QPointF(160, 540));
    EXPECT_EQ(DesktopSpace::topDown({5, 700}, 800), QPointF(5, 100));
    EXPECT_TRUE(DesktopNubboLogic::shouldRetractOnLanding(true));
    EXPECT_FALSE(DesktopNubboLogic::shouldRetractOnLanding(false));
}
