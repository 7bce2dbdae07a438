#include "tasks/quick_task_shortcut.h"

#include "platform/memory_settings_store.h"
#include "platform/window_hints.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

struct Rig
{
    MemorySettingsStore settings;
    FakeWindowHints hints;
    QList<QRectF> screens = {QRectF(0, 0, 800, 600)};
    std::optional<QRectF> main = QRectF(0, 0, 800, 600);
    int activations = 0;
    std::unique_ptr<QuickTaskShortcut> shortcut;

    void make(bool show = false)
    {
        QuickTaskShortcut::Dependencies deps;
        deps.settings = &settings;
        deps.hints = &hints;
        deps.activate = [this] { ++activations; };
        deps.visibleFrames = [this] { return screens; };
        deps.mainVisibleFrame = [this] { return main; };
        deps.show = show;
        shortcut = std::make_unique<QuickTaskShortcut>(deps);
    }
    QPointF saved() const
    {
        const QVariantMap m = settings.mapValue(QuickTaskShortcut::positionKey).value_or(QVariantMap());
        return QPointF(m.value("x", -1).toDouble(), m.value("y", -1).toDouble());
    }
    QPointF origin() { return QPointF(shortcut->panel().position()); }
};

} // namespace

TEST(QuickTaskGeometry, DistanceAndSettle)
{
    const QRectF r(0, 0, 100, 100);
    EXPECT_EQ(QuickTaskShortcut::distance({50, 50}, r), 0);
    EXPECT_EQ(QuickTaskShortcut::distance({100, 100}, r), 0);
    EXPECT_EQ(QuickTaskShortcut::distance({103, 104}, r), 5);
    struct Case
    {
        const char *name;
        QPointF origin;
        QList<QRectF> frames;
        std::optional<QPointF> settled;
    };
    const QRectF left(0, 25, 800, 575), right(800, 0, 1000, 600); // left: below a 25-point top panel
    const QList<Case> cases = {
        {"inside stays", {100, 100}, {left}, QPointF(100, 100)},
        {"half off the right edge", {770, 300}, {left}, QPointF(736, 300)},
        {"over the top panel", {300, 0}, {left}, QPointF(300, 25)},
        {"below the bottom", {300, 590}, {left}, QPointF(300, 536)},
        {"a screen narrower than the button", {10, 10}, {QRectF(0, 0, 40, 40)}, QPointF(0, 0)},
        {"nearest of two", {1900, 300}, {left, right}, QPointF(1736, 300)},
        {"on the seam: the first listed", {768, 300}, {left, right}, QPointF(736, 300)},
        {"no screen", {5000, 5000}, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuickTaskShortcut::settledOrigin(QRectF(c.origin, QSizeF(64, 64)), c.frames), c.settled);
    }
}

TEST(QuickTaskShortcutPlace, FirstLaunchStoredAndBadPlaces)
{
    Rig rig;
    rig.make();
    // 16 points from the right, its bottom 24 points above the desktop
    // mascot's default window (120 points, 24 from the bottom right).
    EXPECT_EQ(rig.origin(), QPointF(720, 600 - 24 - 120 - 24 - 64));
    EXPECT_EQ(rig.saved(), QPointF(720, 368));

    rig.settings.setMap(QuickTaskShortcut::positionKey, QVariantMap{{"x", 40}, {"y", 50.0}});
    rig.make();
    EXPECT_EQ(rig.origin(), QPointF(40, 50));

    for (const QVariantMap &bad : {QVariantMap{{"x", "40"}, {"y", 50}}, QVariantMap{{"x", 40}},
                                   QVariantMap{{"x", qQNaN()}, {"y", 1}}}) {
        rig.settings.setMap(QuickTaskShortcut::positionKey, bad);
        rig.make();
        EXPECT_EQ(rig.origin(), QPointF(720, 368));
    }
    rig.settings.setText(QuickTaskShortcut::positionKey, "junk");
    rig.make();
    EXPECT_EQ(rig.saved(), QPointF(720, 368));

    // A place on a monitor that is gone comes back to the nearest one.
    rig.settings.setMap(QuickTaskShortcut::positionKey, QVariantMap{{"x", 2500}, {"y", 100}});
    rig.make();
    EXPECT_EQ(rig.origin(), QPointF(736, 100));
    EXPECT_EQ(rig.saved(), QPointF(736, 100));

    // No screen: nothing moves and nothing is saved.
    rig.settings.remove(QuickTaskShortcut::positionKey);
    rig.screens.clear();
    rig.main.reset();
    rig.make();
    EXPECT_EQ(rig.origin(), QPointF(0, 0));
    EXPECT_FALSE(rig.settings.contains(QuickTaskShortcut::positionKey));
}

TEST(QuickTaskButtonPress, ClickDragAndCorners)
{
    QuickTaskButton b;
    int clicks = 0, moves = 0;
    b.activate = [&] { ++clicks; };
    b.didMove = [&] { ++moves; };
    // Exactly 5 points: still a click.
    b.mouseDown({100, 100}, {70, 70});
    EXPECT_TRUE(b.pressed);
    EXPECT_FALSE(b.mouseDragged({103, 104}));
    b.mouseUp({32, 32});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.pressed);
    // 6 points: a drag; the window follows; release settles, no click.
    b.mouseDown({100, 100}, {70, 70});
    EXPECT_EQ(b.mouseDragged({106, 100}), QPointF(76, 70));
    EXPECT_EQ(b.mouseDragged({101, 99}), QPointF(71, 69)); // stays a drag
    b.mouseUp({32, 32});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(moves, 1);
    // Pressed, moved a little, released outside the circle: nothing.
    b.mouseDown({100, 100}, {70, 70});
    b.mouseDragged({102, 100});
    b.mouseUp({2, 2});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(moves, 1);
    // A release without a press does nothing.
    b.mouseUp({32, 32});
    EXPECT_EQ(clicks, 1);
    // The corners are not the button; the circle's edge is.
    EXPECT_FALSE(QuickTaskButton::hitTest({2, 2}));
    EXPECT_FALSE(QuickTaskButton::hitTest({12, 12}));
    EXPECT_TRUE(QuickTaskButton::hitTest({8, 32}));
    EXPECT_TRUE(QuickTaskButton::hitTest({32, 32}));
    b.accessibilityPress();
    EXPECT_EQ(clicks, 2);
}

TEST(QuickTaskWindow, ShownAboveWithTheCircleTakingThePointer)
{
    Rig rig;
    rig.make(true);
    QuickTaskPanel &panel = rig.shortcut->panel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_TRUE(panel.flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(panel.flags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_EQ(panel.size(), QSize(64, 64));
    ASSERT_EQ(rig.hints.hinted.size(), 1);
    // The input region is the circle: its rows span at most 48 pixels and
    // none reaches the corners.
    ASSERT_FALSE(rig.hints.inputRegion.isEmpty());
    QRect all;
    for (const QRect &r : rig.hints.inputRegion)
        all = all.united(r);
    EXPECT_EQ(all, QRect(8, 8, 48, 48));
    for (const QRect &r : rig.hints.inputRegion)
        EXPECT_FALSE(r.contains(9, 9));

    // A click in the middle opens a quick task; one in a corner does not.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(32, 32));
    EXPECT_EQ(rig.activations, 1);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(rig.activations, 1);

    // Dragged past the right edge and let go: back inside and saved.
    const QPoint start = panel.position();
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(32, 32));
    QMouseEvent move(QEvent::MouseMove, QPointF(32, 32), QPointF(start + QPoint(32, 32) + QPoint(200, 0)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&panel, &move);
    EXPECT_EQ(panel.position(), start + QPoint(200, 0));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(32, 32));
    EXPECT_EQ(rig.activations, 1);
    EXPECT_EQ(rig.origin(), QPointF(736, start.y()));
    EXPECT_EQ(rig.saved(), QPointF(736, start.y()));

    // The picture: a filled circle with a dark plus, clear corners.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        QuickTaskButton::paint(p, false);
    }
    QDir().mkpath(PEBBLO_BINARY_DIR "/artifacts/tasks");
    image.save(PEBBLO_BINARY_DIR "/artifacts/tasks/quick-task-button.png");
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    const QColor fill = image.pixelColor(20, 32);
    EXPECT_NEAR(fill.redF(), 0.612, 0.02);
    EXPECT_NEAR(fill.greenF(), 0.878, 0.02);
    EXPECT_LT(image.pixelColor(32, 32).lightness(), 90); // the plus sign

    // A compositor draws the clear corners: the window is not cut.
    EXPECT_TRUE(panel.mask().isEmpty());

    rig.shortcut->stop();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(rig.shortcut->observingScreens());
}

TEST(QuickTaskWindow, CutToItsCircleWithoutACompositor)
{
    Rig rig;
    rig.hints.compositor = false;
    rig.make(true);
    const QRegion mask = rig.shortcut->panel().mask();
    // The circle (its edge pixels at least half covered), not its shadow.
    EXPECT_EQ(mask.boundingRect(), QRect(8, 8, 48, 48));
    for (const QPoint &inside : {QPoint(32, 32), QPoint(9, 32), QPoint(32, 54), QPoint(54, 32)})
        EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
    for (const QPoint &outside : {QPoint(0, 0), QPoint(10, 10), QPoint(53, 53), QPoint(32, 57), QPoint(32, 60)})
        EXPECT_FALSE(mask.contains(outside)) << outside.x() << "," << outside.y();
}
