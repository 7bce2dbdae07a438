/*
 * Checks the island's pure geometry and its fixed tables: sizes at rest, conversion between island
 * and panel coordinates, companion grids, per-view layouts and colours. Most tests walk a table of
 * inputs with hand-computed results, so a changed constant or rounding rule shows up as a named
 * row. No state is shared between the tests, and they can run in any order. The expected numbers
 * are written out here instead of being read from the code under test, so a deliberate design
 * change has to be made in both places.
 */
#include "model/island_geometry.h"
#include "model/rgba_color.h"
#include "qt_print.h"

#include <gtest/gtest.h>

// With a positive inset the notch width is what the two auxiliary areas leave free, 1512 - 650 -
// 650 = 212, and the height is the inset. Where that gives no usable width the expected result is
// 184: one or both areas absent, nothing left over (756 + 756 = 1512), a negative rest (1512 -
// 1600 = -88), or areas of zero. Without a notch the width is 80 and the height follows the menu
// bar up to 24, so 37 gives 24 and 22 stays 22.
TEST(IslandScreenGeometry, NotchCases)
{
    struct Case
    {
        const char *what;
        double screenWidth, safeAreaTop;
        // An absent area and an area of 0 are different inputs, yet both must end in the 184
        // fallback and not in a notch as wide as the screen.
        std::optional<double> left, right;
        double menuBar;
        bool hasNotch;
        double width, height;
    };
    const Case cases[] = {
        {"notch between auxiliary areas", 1512, 32, 650, 650, 37, true, 212, 32},
        {"no auxiliary areas", 1512, 32, std::nullopt, std::nullopt, 37, true, 184, 32},
        {"only one auxiliary area", 1512, 32, 650, std::nullopt, 37, true, 184, 32},
        {"auxiliary areas fill the screen", 1512, 32, 756, 756, 37, true, 184, 32},
        {"auxiliary areas wider than the screen", 1512, 32, 800, 800, 37, true, 184, 32},
        {"auxiliary areas of zero", 1512, 32, 0, 0, 37, true, 184, 32},
        {"no notch, tall menu bar", 1920, 0, std::nullopt, std::nullopt, 37, false, 80, 24},
        {"no notch, short menu bar", 1920, 0, std::nullopt, std::nullopt, 22, false, 80, 22},
        {"negative inset counts as no notch", 1920, -1, 650, 650, 30, false, 80, 24},
    };
    for (const Case &c : cases) {
        // The trace puts the row's label into each failure message, since the line number alone is
        // the same for all rows.
        SCOPED_TRACE(c.what);
        const IslandScreenGeometry g(c.screenWidth, c.safeAreaTop, c.left, c.right, c.menuBar);
        EXPECT_EQ(g.hasNotch, c.hasNotch);
        EXPECT_DOUBLE_EQ(g.width, c.width);
        EXPECT_DOUBLE_EQ(g.height, c.height);
    }
}

TEST(IslandRestingLayout, Members)
{
    // The bot is centred vertically, 32 / 2 = 16, and its diameter is held at 20. The grid centre
    // lies 40 in from the right edge, 300 - 40 = 260.
    const IslandRestingLayout tall(300, 32);
    EXPECT_DOUBLE_EQ(tall.botDiameter(), 20);
    EXPECT_DOUBLE_EQ(tall.botCenterY(), 16);
    EXPECT_DOUBLE_EQ(tall.miniGridScale(), 1);
    EXPECT_DOUBLE_EQ(tall.miniGridCenterX(), 260);
    // A height of 18 leaves less room, so the bot shrinks to 12 and the mini grid to half size.
    const IslandRestingLayout low(300, 18);
    EXPECT_DOUBLE_EQ(low.botDiameter(), 12);
    EXPECT_DOUBLE_EQ(low.miniGridScale(), 0.5);
    // Heights too small for any content must give sizes of 0, never negative ones. The grid centre
    // is not clamped in the same way: 30 - 40 = -10 is expected.
    const IslandRestingLayout tiny(30, 3);
    EXPECT_DOUBLE_EQ(tiny.botDiameter(), 0);
    EXPECT_DOUBLE_EQ(tiny.miniGridScale(), 0);
    EXPECT_DOUBLE_EQ(tiny.miniGridCenterX(), -10);
}

TEST(CompactIslandGeometry, FrameAndPointConversions)
{
    // The scaled island is 640 * 0.75 = 480 wide and 200 * 0.75 = 150 high. It is centred across
    // the panel, (800 - 480) / 2 = 160, and touches the panel's top edge. Panel y grows upwards,
    // so the frame's origin is at 300 - 150 = 150.
    const QSizeF panel(800, 300);
    const QRectF frame = CompactIslandGeometry::frame(QSizeF(640, 200), panel, 0.75);
    EXPECT_EQ(frame, QRectF(160, 150, 480, 150));
    // The island's top-left corner is the frame's top-left in panel terms.
    EXPECT_EQ(CompactIslandGeometry::windowPoint(QPointF(0, 0), 640, panel, 0.75),
              QPointF(160, 300));
    // Island y grows downwards, so the bottom right corner maps to x = 160 + 640 * 0.75 = 640 and
    // y = 300 - 200 * 0.75 = 150.
    EXPECT_EQ(CompactIslandGeometry::windowPoint(QPointF(640, 200), 640, panel, 0.75),
              QPointF(640, 150));
    // The two conversions must undo each other, also for points outside the island such as (-50,
    // -20). At scale 2 the island is 1280 wide, more than the 800 of the panel, so its left edge
    // is negative there.
    for (double scale : {0.75, 1.0, 2.0, 0.3}) {
        for (double x = -50; x <= 700; x += 37.5) {
            for (double y = -20; y <= 260; y += 23) {
                const QPointF p(x, y);
                const QPointF w = CompactIslandGeometry::windowPoint(p, 640, panel, scale);
                const QPointF back = CompactIslandGeometry::logicalPoint(w, 640, panel, scale);
                // Scales such as 0.3 have no exact binary form, so the round trip is compared with
                // a tolerance.
                EXPECT_NEAR(back.x(), x, 1e-9);
                EXPECT_NEAR(back.y(), y, 1e-9);
            }
        }
    }
}

TEST(CompanionLayout, ClampAndFrames)
{
    // Counts are held to 1 through 8, which means that zero and negative counts still show one
    // companion.
    EXPECT_EQ(CompanionLayout::clamp(0), 1);
    EXPECT_EQ(CompanionLayout::clamp(-5), 1);
    EXPECT_EQ(CompanionLayout::clamp(5), 5);
    EXPECT_EQ(CompanionLayout::clamp(12), 8);
    // There are as many colours as the largest allowed count, so each companion can have its own.
    EXPECT_EQ(CompanionLayout::colors().size(), 8);
    EXPECT_EQ(CompanionLayout::colors().first(), QStringLiteral("#38BDF8"));
    EXPECT_EQ(CompanionLayout::colors().last(), QStringLiteral("#CBD5E1"));

    // Three companions use two columns with cells of 100 / 2 = 50. The incomplete last row is
    // centred, which puts its single cell at (100 - 50) / 2 = 25.
    EXPECT_EQ(CompanionLayout::frames(3, 100),
              (QList<QRectF>{QRectF(0, 0, 50, 50), QRectF(50, 0, 50, 50), QRectF(25, 50, 50, 50)}));
    // Five need three columns of 90 / 3 = 30. Two rows fill 60 of the 90, so the grid starts at y
    // = 15, and the two cells of the last row start at x = (90 - 60) / 2 = 15.
    const QList<QRectF> five = CompanionLayout::frames(5, 90);
    ASSERT_EQ(five.size(), 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(five[i], QRectF(i * 30, 15, 30, 30));
    EXPECT_EQ(five[3], QRectF(15, 45, 30, 30));
    EXPECT_EQ(five[4], QRectF(45, 45, 30, 30));

    EXPECT_EQ(CompanionLayout::frames(1, 60), QList<QRectF>{QRectF(0, 0, 60, 60)});
    // Two companions share one row of 30 high cells, centred in the square at y = (60 - 30) / 2 =
    // 15.
    EXPECT_EQ(CompanionLayout::frames(2, 60),
              (QList<QRectF>{QRectF(0, 15, 30, 30), QRectF(30, 15, 30, 30)}));
    // The count is clamped before the grid is built: 0 gives the frames for 1, and 20 gives eight
    // frames.
    EXPECT_EQ(CompanionLayout::frames(0, 60), CompanionLayout::frames(1, 60));
    EXPECT_EQ(CompanionLayout::frames(20, 90).size(), 8);
    // Every grid stays inside its square.
    for (int count = 1; count <= 8; ++count) {
        for (const QRectF &r : CompanionLayout::frames(count, 120)) {
            EXPECT_GE(r.left(), 0);
            EXPECT_GE(r.top(), 0);
            // The far edges are sums of an offset and a cell size, so they get a small allowance
            // for rounding. The near edges are compared exactly.
            EXPECT_LE(r.right(), 120 + 1e-9);
            EXPECT_LE(r.bottom(), 120 + 1e-9);
        }
    }
}

TEST(IslandConst, Constants)
{
    EXPECT_EQ(IslandConst::notchWidth, 184);
    EXPECT_EQ(IslandConst::notchHeight, 32);
    EXPECT_EQ(IslandConst::expandedWidth, 640);
    EXPECT_EQ(IslandConst::compactExpandedHeight, 213.33333333333334);
    // The literal is 160 / 0.75 written out, so at the 0.75 presentation scale the height must
    // come to exactly 160.
    EXPECT_EQ(IslandConst::compactExpandedHeight * 0.75, 160);
    EXPECT_EQ(IslandConst::earRadius, 14);
    EXPECT_EQ(IslandConst::roundedCorner, 14);
    EXPECT_EQ(IslandConst::expandedCorner, 22);
}

TEST(IslandConst, ViewLayoutTable)
{
    using A = AgentLayoutMode;
    // An empty optional for rows whose third layout value is unset, which is not the same as a
    // value of 0.
    const std::optional<double> c;
    struct Row
    {
        IslandView view;
        ViewLayout layout;
    };
    const Row rows[] = {
        {IslandView::overview, {160, 68, c, 58, A::pills}},
        {IslandView::empty, {160, 70, c, 62, A::none}},
        {IslandView::approval, {160, 62, c, 56, A::column}},
        {IslandView::question, {160, 62, c, 56, A::column}},
        {IslandView::error, {160, 62, c, 58, A::column}},
        {IslandView::finished, {160, 62, c, 58, A::column}},
        {IslandView::confused, {160, 76, c, 66, A::column}},
        {IslandView::upload, {176, 140, 104, 62, A::column}},
        {IslandView::uploading, {176, 46, 118, 20, A::none}},
        {IslandView::choose, {176, 60, 101, 52, A::column}},
        {IslandView::mail, {240, 56, c, 46, A::column}},
        {IslandView::prompt, {220, 28, 190, 40, A::none}},
        {IslandView::searching, {160, 52, c, 44, A::column}},
        {IslandView::result, {160, 52, c, 44, A::column}},
        {IslandView::note, {160, 60, c, 50, A::column}},
        {IslandView::settings, {160, 54, c, 46, A::none}},
        {IslandView::greeting, {150, 320, 90, 0, A::none}},
        {IslandView::wardrobe, {160, 68, c, 58, A::none}},
        {IslandView::recap, {160, 62, c, 58, A::column}},
        {IslandView::tasks, {320, 0, c, 0, A::none}},
        {IslandView::sessions, {220, 28, 190, 40, A::none}},
        {IslandView::announcement, {160, 68, c, 58, A::none}},
    };
    const auto &layouts = IslandConst::viewLayouts();
    // The 22 rows name different views, so this size together with the lookups below proves that
    // the table holds these views and no others.
    EXPECT_EQ(layouts.size(), 22);
    for (const Row &r : rows) {
        SCOPED_TRACE(rawValue(r.view).toStdString());
        // Stop here on a missing view, because value() would hand back a default layout and the
        // comparison after it would mislead.
        ASSERT_TRUE(layouts.contains(r.view));
        EXPECT_EQ(layouts.value(r.view), r.layout);
        EXPECT_EQ(IslandConst::viewLayout(r.view), r.layout);
    }
    // The grid mode exists in the enumeration, but no view may have it as its layout in this
    // table.
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it)
        EXPECT_NE(it->agentMode, A::grid);
}

TEST(IslandConst, PresentationScaleOverEveryPageAndMode)
{
    // Views drawn at full size even when expanded. A new view that is not added here is expected
    // at 0.75.
    const QList<IslandView> fullSize = {IslandView::tasks,    IslandView::sessions,
                                        IslandView::prompt,   IslandView::upload,
                                        IslandView::uploading, IslandView::choose,
                                        IslandView::greeting};
    for (IslandMode mode : allCases<IslandMode>()) {
        for (IslandView view : allCases<IslandView>()) {
            // The scale drops to 0.75 only when both conditions hold, expanded mode and a view
            // outside the list. Other combinations stay at 1.
            const double expected =
                mode == IslandMode::expanded && !fullSize.contains(view) ? 0.75 : 1.0;
            EXPECT_EQ(IslandConst::presentationScale(mode, view), expected)
                << rawValue(mode).toStdString() << "/" << rawValue(view).toStdString();
        }
    }
    // Three results written out by hand, so they do not depend on the rule used in the loop.
    EXPECT_EQ(IslandConst::presentationScale(IslandMode::compact, IslandView::overview), 1);
    EXPECT_EQ(IslandConst::presentationScale(IslandMode::expanded, IslandView::overview), 0.75);
    EXPECT_EQ(IslandConst::presentationScale(IslandMode::expanded, IslandView::tasks), 1);
}

TEST(IslandConst, WashColours)
{
    const auto &washes = IslandConst::washColors();
    EXPECT_EQ(washes.value(IslandView::approval), QStringLiteral("rgba(245,165,36,0.42)"));
    EXPECT_EQ(washes.value(IslandView::question), QStringLiteral("rgba(34,211,238,0.38)"));
    EXPECT_EQ(washes.value(IslandView::error), QStringLiteral("rgba(244,80,94,0.55)"));
    EXPECT_EQ(washes.value(IslandView::finished), QStringLiteral("rgba(52,211,153,0.5)"));
    EXPECT_EQ(washes.value(IslandView::confused), QStringLiteral("rgba(244,114,182,0.55)"));
    EXPECT_EQ(washes.value(IslandView::searching), QStringLiteral("rgba(99,102,241,0.5)"));
    EXPECT_EQ(washes.value(IslandView::result), QStringLiteral("rgba(52,211,153,0.22)"));
    EXPECT_EQ(washes.value(IslandView::prompt), QStringLiteral("rgba(99,102,241,0.22)"));
    // Views without a wash have no entry at all, so callers can tell them apart with contains().
    EXPECT_FALSE(washes.contains(IslandView::overview));
    EXPECT_FALSE(washes.contains(IslandView::tasks));
}

TEST(IslandConst, ProjectColours)
{
    const auto &pinned = IslandConst::projectColors();
    ASSERT_EQ(pinned.size(), 10);
    int ownName = 0;
    for (const auto &entry : pinned) {
        // Keys are kept in lower case, while the lookups below also pass them in upper case and
        // still expect a match.
        EXPECT_EQ(entry.first, entry.first.toLower());
        EXPECT_TRUE(cgColorFromHex(entry.second)) << entry.second.toStdString();
        // The comparison adds 1 for each entry with this colour; three pinned names share it.
        ownName += entry.second == u"#EC4899";
    }
    EXPECT_EQ(ownName, 3);
    const QStringList fallback = IslandConst::fallbackColors();
    EXPECT_EQ(fallback, (QStringList{"#22C55E", "#EAB308", "#60A5FA", "#E879F9"}));

    for (const auto &entry : pinned) {
        SCOPED_TRACE(entry.first.toStdString());
        // Exact, upper-cased and padded with blanks, or followed by more words.
        EXPECT_EQ(IslandConst::colorForProject(entry.first), entry.second);
        EXPECT_EQ(IslandConst::colorForProject(QStringLiteral(" \t") + entry.first.toUpper() + u' '),
                  entry.second);
        EXPECT_EQ(IslandConst::colorForProject(entry.first + QStringLiteral(" notes")),
                  entry.second);
    }
    // A pinned name is also found in the middle of a longer one, here between hyphens.
    EXPECT_EQ(IslandConst::colorForProject(QStringLiteral("my-pebblo-fork")),
              QStringLiteral("#EC4899"));

    // Unpinned names take a fallback colour, the same on every call.
    for (const char *name : {"zq-17", "Kestrel", "a", ""}) {
        const QString first = IslandConst::colorForProject(QString::fromLatin1(name));
        EXPECT_TRUE(fallback.contains(first)) << name;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(IslandConst::colorForProject(QString::fromLatin1(name)), first);
    }
}
