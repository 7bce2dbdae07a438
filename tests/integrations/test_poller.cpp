/*
 * Checks the behaviour that pollers share, through a small PingPoller that counts its polls and
 * records the HTTP statuses: the period, the back-off, the pause and the joining of overlapping
 * refreshes. Time is the fixture's, so each wait is probed to the millisecond, while requests go
 * to a local fake server. The last test covers the filter that decides which texts may become web
 * links.
 */
#include "poller_fixture.h"

#include "integrations/safe_web_url.h"

#include <gtest/gtest.h>

namespace {
const QHash<QString, QString> kKey = {{QStringLiteral("vercel-token"), QStringLiteral("tok")}};
}

TEST(Poller, QuietUntilAKeyIsStoredThenReadAtTheNextPoll)
{
    PollerFixture f;
    FakeHttpServer server;
    server.route("/ping", FakeHttpReply::json("{}"));
    PingPoller p(f.deps(), 60000);
    p.setBaseURL(server.base());
    p.start();
    f.tickAndWait(p, 1000);
    EXPECT_EQ(p.polls, 1);
    // Without a key the poll still runs and is counted, but sends nothing.
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_TRUE(f.keychain->set(QStringLiteral("vercel-token"), QStringLiteral("new")));
    // Storing the key does not bring the next poll forward; it comes when the 60 s period ends,
    // one millisecond after this check.
    f.tickAndWait(p, 59999);
    EXPECT_EQ(p.polls, 1);
    f.tickAndWait(p, 1);
    EXPECT_EQ(p.polls, 2);
    EXPECT_EQ(server.count("/ping"), 1);
}

TEST(Poller, RunsEveryPeriodAndWaitsLongerAfterOverloadOrServerErrors)
{
    PollerFixture f(kKey);
    FakeHttpServer server;
    QList<FakeHttpReply> answers;
    auto limited = FakeHttpReply::json("{}", 429);
    limited.headers.push_back({"Retry-After", "600"});
    answers << FakeHttpReply::json("{}") << FakeHttpReply::json("{}", 503) << FakeHttpReply::json("{}", 502)
            << limited << FakeHttpReply::json("{}") << FakeHttpReply::json("{}");
    // Each poll uses up one answer: six are queued for the first poll and the five gaps below.
    // Another gap needs another answer, since takeFirst must not be called on an empty list.
    server.setHandler([&](const FakeHttpRequest &) { return answers.takeFirst(); });
    PingPoller p(f.deps(), 60000);
    p.setBaseURL(server.base());
    p.start();
    f.tickAndWait(p, 1000);
    // 200, then 60 s later 503, then twice the period (120 s) 502, then 240 s
    // 429 with Retry-After 600, then 600 s 200, then back to 60 s.
    const qint64 gaps[] = {60000, 120000, 240000, 600000, 60000};
    for (qint64 gap : gaps) {
        const int before = p.polls;
        // Stopping one millisecond short shows the wait is not shorter than the gap; the next step
        // shows it is not longer.
        f.tickAndWait(p, gap - 1);
        EXPECT_EQ(p.polls, before) << gap;
        f.tickAndWait(p, 1);
        EXPECT_EQ(p.polls, before + 1) << gap;
    }
    EXPECT_EQ(p.statuses, (QList<int>{200, 503, 502, 429, 200, 200}));
}

TEST(Poller, PausedPollsAskNothingAndTheTimerGoesOn)
{
    PollerFixture f(kKey);
    FakeHttpServer server;
    server.route("/ping", FakeHttpReply::json("{}"));
    PingPoller p(f.deps(), 60000);
    p.setBaseURL(server.base());
    Poller::setPaused(true);
    p.start();
    f.tickAndWait(p, 1000);
    f.tickAndWait(p, 60000);
    p.pollNow();
    EXPECT_EQ(p.polls, 0);
    // The two timer ticks and the direct pollNow each count as a paused tick.
    EXPECT_EQ(p.pausedTicks, 3);
    Poller::setPaused(false);
    f.tickAndWait(p, 60000);
    EXPECT_EQ(p.polls, 1);
    EXPECT_EQ(server.count("/ping"), 1);
}

TEST(Poller, ARefreshWhileAPollRunsJoinsIt)
{
    PollerFixture f(kKey);
    FakeHttpServer server;
    auto slow = FakeHttpReply::json("{}");
    // The slow reply holds the first poll open while the two further pollNow calls arrive.
    slow.delayMs = 300;
    server.route("/ping", slow);
    PingPoller p(f.deps(), 60000);
    p.setBaseURL(server.base());
    p.pollNow();
    EXPECT_TRUE(p.isPolling());
    p.pollNow();
    p.pollNow();
    f.settle(p);
    EXPECT_EQ(p.polls, 1);
    EXPECT_EQ(server.count("/ping"), 1);
    p.pollNow(); // once it is over, a refresh polls again
    f.settle(p);
    EXPECT_EQ(server.count("/ping"), 2);
}

TEST(SafeWebURL, OnlyWebPagesWithAHost)
{
    struct Case { std::optional<QString> text; const char *url; };
    const Case cases[] = {
        {std::nullopt, nullptr},
        {QStringLiteral("https://vercel.com/x"), "https://vercel.com/x"},
        {QStringLiteral("  HTTP://Example.com/a?b=1 \n"), "http://example.com/a?b=1"},
        {QStringLiteral("my-app.vercel.app"), nullptr},
        {QStringLiteral("file:///etc/passwd"), nullptr},
        {QStringLiteral("javascript:alert(1)"), nullptr},
        {QStringLiteral("vscode://open"), nullptr},
        {QStringLiteral("https://"), nullptr},
        {QStringLiteral("https:///path"), nullptr},
        {QStringLiteral(""), nullptr},
    };
    for (const auto &c : cases) {
        const auto url = safeWebURL(c.text);
        if (c.url)
            EXPECT_EQ(url.value_or(QUrl()).toString(), QString::fromLatin1(c.url)) << c.text->toStdString();
        else
            EXPECT_FALSE(url.has_value()) << c.text.value_or("(none)").toStdString();
    }
}
