#include "app/window_context_capture.h"
#include "platform/window_system.h"

#include <gtest/gtest.h>

namespace {

FakeWindowSystem desktop()
{
    FakeWindowSystem ws;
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
    EXPECT_FALSE(WindowContextCapture::captureActive(app(100, ""), ws).has_value());
    // Without an active window there is no front-most application.
    EXPECT_FALSE(WindowContextCapture::captureActive(ws).has_value());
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
    EXPECT_EQ(ws.activated.size(), 1);
}
