/*
 * Checks, on a made-up desktop, which window title goes with an application, which window is
 * raised for a process, and which window of another program lies under a point. A test fills a
 * FakeWindowSystem with windows, may name one as active, and hands it to the code under test,
 * which takes its whole view of the desktop from there. The order of the list is the stacking
 * order, front-most first. The active window is set apart from that order, so the focused window
 * need not be the front-most one.
 */
#include "app/window_context_capture.h"
#include "platform/window_system.h"

#include <gtest/gtest.h>

namespace {

// Process 200 has two windows, 12 in front of 13, so the tests can tell the front-most window from
// the active one. No window is active until a test sets one.
FakeWindowSystem desktop()
{
    FakeWindowSystem ws;
    // Each row gives id, pid, title, class, frame and whether the window is minimized.
    ws.list = {
        {11, 100, QStringLiteral("notes.md - Editor"), QStringLiteral("Editor"), QRect(0, 0, 800, 600), false},
        {12, 200, QStringLiteral("Inbox"), QStringLiteral("Mail"), QRect(50, 50, 800, 600), false},
        {13, 200, QStringLiteral("Compose"), QStringLiteral("Mail"), QRect(60, 60, 400, 300), false},
        {14, 300, QString(), QStringLiteral("Untitled"), QRect(0, 0, 10, 10), false},
    };
    return ws;
}

RunningApp app(qint64 pid, const char *name)
{
    RunningApp a;
    a.pid = pid;
    a.name = QString::fromUtf8(name);
    return a;
}

} // namespace

TEST(WindowContextCapture, TitleOfTheFocusedWindowOfTheApplication)
{
    FakeWindowSystem ws = desktop();
    // 13 lies behind 12 in the same process, so "Compose" can come only from the active window and
    // not from the order of the list.
    ws.active = 13;
    struct Case
    {
        qint64 pid;
        const char *name;
        const char *title;
    };
    const Case cases[] = {
        {200, "Mail", "Compose"},           // the active window is the app's
        {100, "Editor", "notes.md - Editor"}, // else its front-most window
        {300, "Untitled", ""},              // a window without a title
        {999, "Gone", ""},                  // no window at all
    };
    for (const Case &c : cases) {
        const auto ctx = WindowContextCapture::captureActive(app(c.pid, c.name), ws);
        // A process without a window still gets a context, with its name and an empty title.
        ASSERT_TRUE(ctx.has_value()) << c.name;
        EXPECT_EQ(ctx->kind, PromptContext::Kind::window);
        EXPECT_EQ(ctx->appName, QString::fromUtf8(c.name));
        EXPECT_EQ(ctx->title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_FALSE(ctx->url.has_value());
    }
}

TEST(WindowContextCapture, NoApplicationOrNoNameGivesNoContext)
{
    FakeWindowSystem ws = desktop();
    EXPECT_FALSE(WindowContextCapture::captureActive(std::nullopt, ws).has_value());
    // Process 100 does have a window, so it is the empty name alone that leaves no context.
    EXPECT_FALSE(WindowContextCapture::captureActive(app(100, ""), ws).has_value());
    // Without an active window there is no front-most application.
    EXPECT_FALSE(WindowContextCapture::captureActive(ws).has_value());
    // With no application passed in, it is found through the active window: 12 belongs to process
    // 200, its class gives "Mail" and its title "Inbox".
    ws.active = 12;
    const auto ctx = WindowContextCapture::captureActive(ws);
    ASSERT_TRUE(ctx.has_value());
    EXPECT_EQ(ctx->appName, QStringLiteral("Mail"));
    EXPECT_EQ(ctx->title, QStringLiteral("Inbox"));
}

TEST(WindowSystemActivator, RaisesTheProcesssWindowOrReportsThereIsNone)
{
    FakeWindowSystem ws = desktop();
    ws.active = 11;
    WindowSystemActivator activator(ws);
    EXPECT_TRUE(activator.activate(200, true));
    EXPECT_EQ(ws.activated, QList<quint32>{12}); // its front-most window
    EXPECT_FALSE(activator.activate(999, false));
    EXPECT_FALSE(activator.activate(0, false));
    // Neither failed call has raised anything: the list still holds just the 12 from the first.
    EXPECT_EQ(ws.activated.size(), 1);
}

#include "app/window_targeting.h"

TEST(WindowTargeting, FrontMostForeignWindowUnderThePoint)
{
    FakeWindowSystem ws;
    const qint64 self = 77;
    // The first three windows all cover (150, 150) and lie in front of window 4. Reaching 4 there
    // means passing over our own window, a minimized one and one without a process.
    ws.list = {
        {1, self, QStringLiteral("ghost"), QStringLiteral("Pebblo"), QRect(0, 0, 2000, 2000), false},
        {2, 300, QStringLiteral("Hidden"), QStringLiteral("Min"), QRect(0, 0, 500, 500), true},
        {3, 0, QStringLiteral("No owner"), QStringLiteral("X"), QRect(0, 0, 500, 500), false},
        {4, 200, QStringLiteral("Browser tab"), QStringLiteral("Browser"), QRect(100, 100, 300, 300), false},
        {5, 200, QStringLiteral("Other tab"), QStringLiteral("Browser"), QRect(350, 350, 300, 300), false},
        {6, 100, QStringLiteral("Editor"), QStringLiteral("Editor"), QRect(0, 0, 1000, 1000), false},
        // The file manager's desktop background is no drop target.
        {7, 400, QStringLiteral("Desktop"), QStringLiteral("Files"), QRect(0, 0, 3000, 3000), false, false},
    };
    ws.active = 5;
    struct Case
    {
        QPoint at;
        std::optional<qint64> pid;
        const char *title; // of the context: the app's focused window
    };
    // At (399, 399) windows 4 and 5 overlap: 4 ends at 399 and 5 begins at 350. At (1500, 1500)
    // the desktop's window 7 lies under ours, and still there is no target.
    const Case cases[] = {
        {QPoint(150, 150), 200, "Other tab"}, // dropped on window 4, app's focused window is 5
        {QPoint(900, 900), 100, "Editor"},    // our ghost and the nameless window are looked through
        {QPoint(1500, 1500), std::nullopt, ""}, // only our own window there: the bare desktop
        {QPoint(399, 399), 200, "Other tab"},
    };
    for (const Case &c : cases) {
        const auto target = windowTargetAt(c.at, ws, self);
        const auto ctx = windowContextAt(c.at, ws, self);
        // Target and context must agree on whether there is a window at all; the values are read
        // only after that.
        ASSERT_EQ(target.has_value(), c.pid.has_value()) << c.at.x();
        ASSERT_EQ(ctx.has_value(), c.pid.has_value());
        if (!c.pid)
            continue;
        EXPECT_EQ(target->pid, *c.pid);
        EXPECT_EQ(ctx->title, QString::fromUtf8(c.title)) << c.at.x();
    }
    // The frame is that of window 4, under the point, although the context's title comes from
    // window 5.
    EXPECT_EQ(windowTargetAt(QPoint(150, 150), ws, self)->frame, QRect(100, 100, 300, 300));
}
