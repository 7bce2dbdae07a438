#include "app/island_display_resolver.h"
#include "app/island_placement.h"
#include "island/island_size.h"
#include "app/island_view_model.h"
#include "model/ask_question.h"
#include "model/damped_spring.h"
#include "platform/virtual_time.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cmath>

TEST(IslandSize, ByModeAndPage)
{
    struct Case
    {
        IslandMode mode;
        IslandView view;
        QSizeF size;
    };
    const double third = 640.0 / 3;
    const Case cases[] = {
        {IslandMode::hidden, IslandView::prompt, {80, 24}},
        {IslandMode::compact, IslandView::overview, {240, 24}},
        {IslandMode::expanded, IslandView::tasks, {480, 120}},
        {IslandMode::expanded, IslandView::sessions, {480, 220}},
        {IslandMode::expanded, IslandView::prompt, {480, 220}},
        {IslandMode::expanded, IslandView::overview, {640, 160}},
        {IslandMode::expanded, IslandView::approval, {640, 160}},
        {IslandMode::expanded, IslandView::upload, {640, 176}},
        {IslandMode::expanded, IslandView::mail, {640, third}},
        {IslandMode::expanded, IslandView::greeting, {640, 150}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(islandSize(c.mode, c.view, 0.5, 80, 24), c.size) << rawValue(c.view).toStdString();
    // A measured question keeps its height up to the cap.
    QuestionLayout::height = 190;
    EXPECT_EQ(islandSize(IslandMode::expanded, IslandView::question), QSizeF(640, 190));
    QuestionLayout::height = 400;
    EXPECT_EQ(islandSize(IslandMode::expanded, IslandView::question), QSizeF(640, third));
    QuestionLayout::height.reset();
    EXPECT_EQ(islandSize(IslandMode::expanded, IslandView::question), QSizeF(640, 160));
}

TEST(IslandSize, FrameInPanelHangsFromTheTopAtItsScale)
{
    const QSizeF panel(720, 440);
    // Overview: 640 × 160 drawn at 0.75 = 480 × 120; tasks at 1.
    EXPECT_EQ(islandFrameInPanel(IslandMode::expanded, IslandView::overview, 0, 80, 24, panel),
              QRectF(120, 0, 480, 120));
    EXPECT_EQ(islandFrameInPanel(IslandMode::expanded, IslandView::tasks, 0, 80, 24, panel), QRectF(120, 0, 480, 120));
    EXPECT_EQ(islandFrameInPanel(IslandMode::hidden, IslandView::overview, 0, 80, 24, panel), QRectF(320, 0, 80, 24));
    const QRectF f(320, 0, 80, 24);
    EXPECT_EQ(islandHitRect(f, false, IslandMode::compact), f);
    EXPECT_EQ(islandHitRect(f, true, IslandMode::compact), f.adjusted(-6, -6, 6, 6));
    EXPECT_EQ(islandHitRect(f, false, IslandMode::expanded), f.adjusted(-6, -6, 6, 6));
}

TEST(IslandPlacement, ClampedOrigin)
{
    const QRectF screen(0, 0, 1440, 900);
    const QSizeF panel(720, 440);
    struct Case
    {
        QPointF proposed;
        QPointF expected;
    };
    const Case cases[] = {
        {{360, 0}, {360, 0}},                     // at rest
        {{50 - 360, 0}, {140 - 360, 0}},          // centre 50 from the left edge
        {{1440 - 50 - 360, 0}, {1440 - 140 - 360, 0}}, // and from the right
        {{360, 900 - 100}, {360, 900 - 160}},     // top 100 above the bottom
        {{360, -30}, {360, 0}},                   // never above the top
    };
    for (const Case &c : cases)
        EXPECT_EQ(IslandPlacement::clampedOrigin(c.proposed, panel, screen), c.expected);
    // A screen narrower than 280: the right bound wins.
    const QRectF narrow(0, 0, 200, 900);
    EXPECT_EQ(IslandPlacement::clampedOrigin({0, 0}, panel, narrow).x(), 200 - 140 - 360);
    // A screen on the right of another, placed with an offset and back.
    const QRectF right(1440, 100, 1920, 1080);
    const QPointF at = IslandPlacement::restingOrigin(right, panel, QSizeF(-30, -50));
    EXPECT_EQ(at, QPointF(1440 + 960 - 360 - 30, 150));
    EXPECT_EQ(IslandPlacement::offsetFor(at, panel, right), QSizeF(-30, -50));
}

TEST(IslandPlacement, StandInNotchFromTheTopPanel)
{
    const QRectF frame(0, 0, 1920, 1080);
    auto g = IslandPlacement::screenGeometry(frame, frame.adjusted(0, 32, 0, 0));
    EXPECT_FALSE(g.hasNotch);
    EXPECT_EQ(g.width, 80);
    EXPECT_EQ(g.height, 24);
    g = IslandPlacement::screenGeometry(frame, frame.adjusted(0, 18, 0, 0));
    EXPECT_EQ(g.height, 18);
    // No top panel: the usual bar thickness.
    g = IslandPlacement::screenGeometry(frame, frame.adjusted(0, 0, 0, -40));
    EXPECT_EQ(g.height, 24);
}

TEST(IslandPlacement, WindowBelowTheIsland)
{
    const QRectF frame(0, 0, 1440, 900);
    const QRectF avail = frame.adjusted(0, 25, 0, 0);
    // Fits: keeps its size, top 332 below the screen top.
    EXPECT_EQ(IslandPlacement::placeBelowIsland(frame, avail, QSizeF(720, 400), 420), QRectF(360, 332, 720, 400));
    // Too tall: shrunk to the room above the bottom margin.
    EXPECT_EQ(IslandPlacement::placeBelowIsland(frame, avail, QSizeF(720, 560), 420), QRectF(360, 332, 720, 556));
    // Even the minimum does not fit: the minimum kept, bottom 12 above the
    // available bottom, top above the limit.
    const QRectF small(0, 0, 1280, 700);
    EXPECT_EQ(IslandPlacement::placeBelowIsland(small, small, QSizeF(720, 560), 420), QRectF(280, 700 - 12 - 420, 720, 420));
}

TEST(IslandDisplayResolver, ChoosesAScreen)
{
    using C = IslandDisplayCandidate;
    const QList<C> plain = {C{QStringLiteral("A"), false, false}, C{QStringLiteral("B"), false, true}};
    const QList<C> notched = {C{QStringLiteral("A"), false, false}, C{QStringLiteral("B"), true, false},
                              C{QStringLiteral("B"), false, false}};
    struct Case
    {
        IslandDisplayChoice choice;
        QList<C> candidates;
        std::optional<qsizetype> expected;
    };
    const Case cases[] = {
        {IslandDisplayChoice::notch(), plain, std::nullopt},
        {IslandDisplayChoice::notch(), notched, 1},
        {IslandDisplayChoice::menuBar(), notched, 0},
        {IslandDisplayChoice::followMouse(), plain, 1},
        {IslandDisplayChoice::followMouse(), notched, 1}, // pointer between screens: the notch screen
        {IslandDisplayChoice::display(QStringLiteral("B")), plain, 1},
        {IslandDisplayChoice::display(QStringLiteral("B")), notched, 1}, // the first of two with that id
        {IslandDisplayChoice::display(QStringLiteral("Z")), notched, 1},
        {IslandDisplayChoice::display(QStringLiteral("Z")), plain, std::nullopt},
        {IslandDisplayChoice::menuBar(), {}, std::nullopt},
        {IslandDisplayChoice::followMouse(), {}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IslandDisplayResolver::index(c.choice, c.candidates), c.expected) << c.choice.storageValue().toStdString();
    // A screen whose identifier cannot be read never matches.
    EXPECT_EQ(IslandDisplayResolver::index(IslandDisplayChoice::display(QStringLiteral("A")),
                                           {C{std::nullopt, false, false}, C{QStringLiteral("A"), false, false}}),
              1);
}

TEST(IslandDisplayChoice, StorageTextRoundTrip)
{
    for (const IslandDisplayChoice &c : {IslandDisplayChoice::notch(), IslandDisplayChoice::menuBar(),
                                         IslandDisplayChoice::followMouse(),
                                         IslandDisplayChoice::display(QStringLiteral("9F1C-AB"))})
        EXPECT_EQ(IslandDisplayChoice::fromStorageValue(c.storageValue()), c);
    EXPECT_EQ(IslandDisplayChoice::fromStorageValue(QStringLiteral("display:")), IslandDisplayChoice::notch());
    EXPECT_EQ(IslandDisplayChoice::fromStorageValue(QStringLiteral("Display:X")), IslandDisplayChoice::notch());
    EXPECT_EQ(IslandDisplayChoice::fromStorageValue(QStringLiteral("menubar")), IslandDisplayChoice::notch());
}

TEST(DampedSpring, CurveOfResponseAndDamping)
{
    const DampedSpring s(0.5, 0.72);
    const double pi = 3.141592653589793;
    EXPECT_NEAR(s.stiffness(), std::pow(2 * pi / 0.5, 2), 1e-9);
    EXPECT_NEAR(s.damping(), 4 * pi * 0.72 / 0.5, 1e-9);
    EXPECT_EQ(s.value(0), 0);
    // Under-damped: overshoots once (about 2.5 % at ζ 0.72), then settles.
    double peak = 0;
    for (double t = 0; t < 2; t += 0.001)
        peak = std::max(peak, s.value(t));
    EXPECT_GT(peak, 1.01);
    EXPECT_LT(peak, 1.05);
    const double settle = s.settlingTime();
    EXPECT_GT(settle, 0.4);
    EXPECT_LT(settle, 1.5);
    EXPECT_NEAR(s.value(settle), 1, 0.001);
    // The velocity is the derivative of the value.
    for (double t : {0.05, 0.2, 0.6})
        EXPECT_NEAR((s.value(t + 1e-6) - s.value(t - 1e-6)) / 2e-6, s.velocity(t), 1e-3);
    // Critical and over-damped springs never overshoot.
    for (double z : {1.0, 1.6}) {
        const DampedSpring d(0.4, z);
        for (double t = 0; t < 3; t += 0.01)
            ASSERT_LE(d.value(t), 1 + 1e-12) << z;
        EXPECT_NEAR(d.value(3), 1, 1e-3);
    }
}

TEST(IslandViewModel, GrowsWithTheSpringAndShrinksWithTheCurve)
{
    VirtualTime time;
    IslandViewModel model(time, time);
    const QRectF closed(320, 0, 80, 24);
    const QRectF open(120, 0, 480, 120);
    model.setTarget(closed, IslandMode::hidden, IslandView::overview, false);
    EXPECT_EQ(model.islandRect(), closed);
    model.setTarget(open, IslandMode::expanded, IslandView::overview);
    EXPECT_TRUE(model.animating());
    // The spring overshoots the open width on the way.
    double widest = 0;
    for (int i = 0; i < 60; ++i) {
        time.advance(IslandViewModel::frameMs);
        widest = std::max(widest, model.islandRect().width());
        EXPECT_NEAR(model.islandRect().center().x(), 360, 1e-6) << "stays centred";
    }
    EXPECT_GT(widest, 480);
    time.advance(2000);
    EXPECT_FALSE(model.animating());
    EXPECT_EQ(model.islandRect(), open);

    // Shrinking takes 0.34 s and never undershoots.
    model.setTarget(closed, IslandMode::hidden, IslandView::overview);
    for (int t = 0; t < 340; t += IslandViewModel::frameMs) {
        time.advance(IslandViewModel::frameMs);
        EXPECT_GE(model.islandRect().width(), 80 - 1e-9);
    }
    time.advance(40);
    EXPECT_EQ(model.islandRect(), closed);
    EXPECT_FALSE(model.animating());
    EXPECT_EQ(IslandViewModel::sample(open, closed, false, 0.17).width() > 80, true);
}

// The island's window is sized once an animation from what it will draw:
// the bounds told before the first frame hold every frame, overshoot and
// all, and come back to the resting frame at the end.
TEST(IslandViewModel, DrawnBoundsHoldEveryFrameOfTheAnimationToCome)
{
    VirtualTime time;
    IslandViewModel model(time, time);
    const QRectF closed(320, 0, 80, 24);
    const QRectF open(120, 0, 480, 120);
    model.setTarget(closed, IslandMode::compact, IslandView::overview, false);
    EXPECT_EQ(model.drawnBounds(), closed);

    QList<QRectF> told;
    QObject::connect(&model, &IslandViewModel::targetChanged, [&] { told.append(model.drawnBounds()); });
    int framesBeforeTold = 0;
    QObject::connect(&model, &IslandViewModel::islandRectChanged, [&] { framesBeforeTold += told.isEmpty(); });
    for (const auto &[from, to, mode] : {std::tuple{closed, open, IslandMode::expanded},
                                         std::tuple{open, closed, IslandMode::compact}}) {
        told.clear();
        model.setTarget(to, mode, IslandView::overview);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(framesBeforeTold, 0);
        const QRectF bounds = told.first();
        QRectF drawn = from;
        while (model.animating()) {
            time.advance(IslandViewModel::frameMs);
            drawn |= model.islandRect();
            EXPECT_TRUE(bounds.contains(model.islandRect())) << model.islandRect().width();
        }
        // Tight: no more than a frame's worth beyond what was drawn.
        EXPECT_LE(bounds.width() - drawn.width(), 2);
        EXPECT_LE(bounds.height() - drawn.height(), 2);
        EXPECT_EQ(model.drawnBounds(), to);
        if (mode == IslandMode::expanded)
            EXPECT_GT(bounds.width(), to.width()) << "the spring's overshoot";
    }
}

#include "app/island_mover.h"

TEST(DragHandleView, FollowsThePointerAndReportsTheOriginOnRelease)
{
    DragHandleView v;
    // Drags without a press move nothing.
    EXPECT_FALSE(v.mouseDragged({10, 10}, true));
    v.mouseDown({500, 20}, QPointF(280, 0));
    EXPECT_EQ(v.mouseDragged({530, 60}, true), QPointF(310, 40));
    EXPECT_EQ(v.mouseDragged({420, 20}, true), QPointF(200, 0));
    EXPECT_FALSE(v.mouseDragged({420, 20}, false));
    // The posted origin is the window's after the last step, unclamped.
    EXPECT_EQ(v.mouseUp(QPointF(200, 0)), QPointF(200, 0));
    EXPECT_FALSE(v.start);
    EXPECT_EQ(v.origin, QPointF(280, 0)) << "kept until the next press";
    EXPECT_EQ(v.cursorDepth, 0);
    // A press and release without moving still posts.
    v.mouseDown({1, 1}, QPointF(5, 5));
    EXPECT_EQ(v.mouseUp(QPointF(5, 5)), QPointF(5, 5));
    // Without a window: nothing moves and nothing is posted; cursors balance.
    v.mouseDown({1, 1}, std::nullopt);
    EXPECT_FALSE(v.mouseDragged({9, 9}, false));
    EXPECT_FALSE(v.mouseUp(std::nullopt));
    EXPECT_EQ(v.cursorDepth, 0);
}
