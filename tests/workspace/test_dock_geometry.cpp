// The standalone dock panel's placement against a screen edge (rectangles
// counted from the bottom of the desktop).

#include "expect_rect.h"

#include "workspace/dock_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace DockGeometry;

// Along its edge the panel starts at fraction × (screen length − panel length). On the right of
// the laptop screen that is 0.6 × (900 − 480) = 252, with x at 1440 − 120 = 1320.
TEST(DockFrame, SizesPositionsAndLimits)
{
    const QRectF laptop(0, 0, 1440, 900);
    // An origin other than zero shows that the screen's offset is added: x is 1440 + (1280 − 480)
    // = 2240 and y is 100 + 720 − 120 = 700.
    const QRectF second(1440, 100, 1280, 720);
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char *name;
        QRectF screen;
        DockEdge edge;
        // Limited to 0…1, so 7 gives the far end, 900 − 480 = 420.
        double fraction;
        bool expanded;
        QString view;
        // Counts only for an expanded panel that shows "tasks"; "home" gets 480 × 160 whatever
        // stands here. 1000 × 100 is limited to 480 × 240, and an infinite width becomes 360 while
        // its height of 300 is kept.
        QSizeF task;
        QRectF frame;
    } cases[] = {
        {"collapsed right", laptop, DockEdge::right, 0.6, false, "tasks", {360, 320}, {1320, 252, 120, 480}},
        {"collapsed left at the bottom", laptop, DockEdge::left, 0, false, "tasks", {360, 320}, {0, 0, 120, 480}},
        {"collapsed top", laptop, DockEdge::top, 0.5, false, "tasks", {360, 320}, {480, 780, 480, 120}},
        {"expanded bottom, other view", laptop, DockEdge::bottom, 1, true, "home", {360, 320}, {960, 0, 480, 160}},
        {"expanded bottom, tasks clamped", laptop, DockEdge::bottom, 0, true, "tasks", {1000, 100}, {0, 0, 480, 240}},
        {"fraction below 0", laptop, DockEdge::right, -0.5, false, "tasks", {360, 320}, {1320, 0, 120, 480}},
        {"fraction above 1", laptop, DockEdge::right, 7, false, "tasks", {360, 320}, {1320, 420, 120, 480}},
        {"task width not finite", laptop, DockEdge::left, 0, true, "tasks", {inf, 300}, {0, 0, 360, 300}},
        {"second screen", second, DockEdge::top, 1, false, "tasks", {360, 320}, {2240, 700, 480, 120}},
        {"screen smaller than the panel", QRectF(0, 0, 100, 300), DockEdge::left, 0.5, false, "tasks",
         {360, 320}, {0, 0, 100, 300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(dockFrame(c.screen, c.edge, c.fraction, c.expanded, std::nullopt, c.view, c.task), c.frame);
    }
}

TEST(DockFrame, TheTopEdgeKeepsClearOfTheNotch)
{
    // 1512 × 982 with a housing from 656 to 856, 32 high: both sides fit
    // and tie, the left one wins.
    const QRectF notched(0, 0, 1512, 982);
    // Centred, the panel would cover 516 to 996 and meet the housing. Each side has 656 free, so
    // it moves left until it touches: 656 − 480 = 176.
    const QRectF housing(656, 950, 200, 32);
    expectRect(dockFrame(notched, DockEdge::top, 0.5, false, housing), QRectF(176, 862, 480, 120));
    // The width is cut to the larger side space first.
    const QRectF narrow(0, 0, 1000, 800);
    // Both sides offer 400, so the width of 480 shrinks to 400 and the height stays 320.
    const QRectF mid(400, 768, 200, 32);
    expectRect(dockFrame(narrow, DockEdge::top, 0.5, true, mid, "tasks", {480, 320}), QRectF(0, 480, 400, 320));
    // Away from the housing nothing moves, and other edges ignore it.
    expectRect(dockFrame(notched, DockEdge::top, 0, false, housing), QRectF(0, 862, 480, 120));
    expectRect(dockFrame(notched, DockEdge::right, 1, false, housing), QRectF(1392, 502, 120, 480));
}

// The expected fractions undo the placement above: half the panel's length of 480 is taken from
// the pointer, and the rest is divided by the free length. On the right that is (450 − 240) / (900
// − 480) = 0.5. Near the left of the bottom edge 100 − 240 is negative and becomes 0.
TEST(DockProjection, NearestEdgeAndFraction)
{
    const QRectF screen(0, 0, 1440, 900);
    struct Case
    {
        const char *name;
        QPointF point;
        DockEdge edge;
        double fraction;
    } cases[] = {
        {"corner ties go left", {0, 0}, DockEdge::left, 0},
        {"top-right corner goes right", {1440, 900}, DockEdge::right, 1},
        {"top and bottom tie go top", {720, 450}, DockEdge::top, (720 - 240) / 960.0},
        {"right middle centres on the pointer", {1430, 450}, DockEdge::right, (450 - 240) / 420.0},
        {"bottom near the left", {100, 5}, DockEdge::bottom, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [edge, fraction] = projectedDock(c.point, screen, false);
        EXPECT_EQ(edge, c.edge);
        EXPECT_NEAR(fraction, c.fraction, 1e-9);
    }
    // A pointer on another screen projects onto that screen.
    const auto [edge, fraction] = projectedDock({1500, 500}, QRectF(1440, 100, 1280, 720), false);
    EXPECT_EQ(edge, DockEdge::left);
    // The pointer is 400 above this screen's bottom, and 720 − 480 = 240 is free.
    EXPECT_NEAR(fraction, (400 - 240) / 240.0, 1e-9);
}

TEST(DockProjection, FlippingBetweenDesktopCoordinates)
{
    // A rectangle is flipped with its own height, 900 − 252 − 480 = 168, because its origin moves
    // to the opposite corner. A point has no height to take off.
    EXPECT_EQ(flipped(QRectF(1320, 252, 120, 480), 900), QRectF(1320, 168, 120, 480));
    EXPECT_EQ(flipped(flipped(QRectF(10, 20, 30, 40), 900), 900), QRectF(10, 20, 30, 40));
    EXPECT_EQ(flipped(QPointF(5, 0), 900), QPointF(5, 900));
}
