/*
 * Runs GithubPoller against a loopback GraphQL fake and checks what lands in the fixture's
 * AppState, which cues play and how many requests go out. The fake chooses its canned answer by a
 * substring of the request body, because all queries go to the same path. Advancing virtual time
 * only starts a poll, so a test must settle or wait before it reads state or counts requests. Each
 * fake is declared before its fixture and poller and so outlives them.
 */
#include "poller_fixture.h"

#include "integrations/github_poller.h"

#include <gtest/gtest.h>

namespace {

// Builds one pull request node. A null ci becomes a JSON null rollup, which the poller reads as
// CIState::unknown. Number, url and commit are the same for every node, so only the id and title
// tell them apart.
QJsonObject pr(const char *id, const char *ci, const char *review = "REVIEW_REQUIRED")
{
    QJsonObject commit{{"commit", QJsonObject{{"statusCheckRollup", ci ? QJsonValue(QJsonObject{{"state", ci}}) : QJsonValue()}}}};
    return QJsonObject{{"id", id}, {"title", QStringLiteral("PR %1").arg(id)}, {"url", QStringLiteral("https://github.com/o/r/pull/1")},
                       {"number", 1}, {"isDraft", false}, {"headRefOid", "abc"}, {"reviewDecision", review},
                       {"repository", QJsonObject{{"nameWithOwner", "o/r"}}},
                       {"commits", QJsonObject{{"nodes", QJsonArray{commit}}}}};
}

// Builds the whole pulse answer: own pull requests sit under the viewer, review requests under
// search.
QByteArray pulse(const QJsonArray &mine, const QJsonArray &review, const char *mainState)
{
    QJsonObject repo{{"nameWithOwner", "o/r"}, {"url", "https://github.com/o/r"},
                     {"defaultBranchRef", QJsonObject{{"name", "main"}, {"target", QJsonObject{
                         {"oid", "def"}, {"statusCheckRollup", QJsonObject{{"state", mainState}}}}}}}};
    // A null defaultBranchRef stands for a repository without commits; it must be left out of
    // mainCI and not break the parsing.
    QJsonObject empty{{"nameWithOwner", "o/empty"}, {"url", "https://github.com/o/empty"}, {"defaultBranchRef", QJsonValue()}};
    QJsonObject viewer{{"login", "octo"}, {"pullRequests", QJsonObject{{"nodes", mine}}},
                       {"repositories", QJsonObject{{"nodes", QJsonArray{repo, empty}}}}};
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"viewer", viewer}, {"search", QJsonObject{{"nodes", review}}}}}})
        .toJson(QJsonDocument::Compact);
}

// The stars add up to 5 + 7 + 0 = 12, the total expected below.
const QByteArray kStats = R"({"data":{"viewer":{"repositories":{"totalCount":3,"nodes":[{"stargazerCount":5},{"stargazerCount":7},{"stargazerCount":0}]}}}})";
// The days are spread over two weeks, so lastDays(2) starts at 2026-01-04, whose FOURTH_QUARTILE
// becomes level 4.
const QByteArray kActivity = R"({"data":{"viewer":{"contributionsCollection":{"contributionCalendar":{"totalContributions":12,
  "weeks":[{"contributionDays":[{"date":"2026-01-03","contributionCount":0,"contributionLevel":"NONE","weekday":6}]},
           {"contributionDays":[{"date":"2026-01-04","contributionCount":9,"contributionLevel":"FOURTH_QUARTILE","weekday":0},
                                {"date":"2026-01-05","contributionCount":3,"contributionLevel":"SECOND_QUARTILE","weekday":1}]}]}}}}})";

// The handler captures this, so the fake must stay where it was built. It reads pulseAnswer and
// delayMs at each request, which lets a test change them between polls.
struct GitHubFake
{
    FakeHttpServer server;
    QByteArray pulseAnswer = pulse({}, {}, "SUCCESS");
    int delayMs = 0;
    GitHubFake()
    {
        server.setHandler([this](const FakeHttpRequest &rq) {
            // A query that matches no branch below gets a GraphQL error body.
            FakeHttpReply r = FakeHttpReply::json("{\"errors\":[{\"message\":\"?\"}]}");
            if (rq.body.contains("contributionsCollection"))
                r = FakeHttpReply::json(kActivity);
            else if (rq.body.contains("stargazerCount"))
                r = FakeHttpReply::json(kStats);
            else if (rq.body.contains("review-requested"))
                r = FakeHttpReply::json(pulseAnswer);
            r.delayMs = delayMs;
            return r;
        });
    }
    // Counts pulse queries alone, since stats and calendar requests reach the same server. Each
    // match adds 1.
    int pulses() const
    {
        int n = 0;
        for (const auto &rq : server.requests())
            n += rq.body.contains("review-requested");
        return n;
    }
};

} // namespace

TEST(GithubPoller, PulseStatsAndCalendarAndTheEventsBetweenPolls)
{
    GitHubFake fake;
    PollerFixture f({{QStringLiteral("github-token"), QStringLiteral("ghp_x")}});
    fake.pulseAnswer = pulse({pr("A", "PENDING"), pr("B", "PENDING")}, {pr("R1", nullptr)}, "SUCCESS");
    // The fallback token source answers with nothing, so the stored token has to serve.
    GithubPoller p(f.deps(), [](auto done) { done(std::nullopt); });
    p.setBaseURL(fake.server.base());
    p.start();
    // The fixture's start offset is 1000 ms, so this step just reaches the first poll.
    f.tickAndWait(p, 1000);
    // Stats and calendar are waited for by their results, because settle looks only at isPolling
    // and running requests.
    ASSERT_TRUE(waitFor([&] { return f.state->githubStats() && f.state->githubActivity(); }));
    ASSERT_TRUE(f.state->githubPulse().has_value());
    // This refers to the pulse held by the state, so it is used only before the next poll can
    // replace it.
    const GitHubPulse &first = *f.state->githubPulse();
    EXPECT_EQ(first.login, QStringLiteral("octo"));
    ASSERT_EQ(first.myPRs.size(), 2);
    EXPECT_EQ(first.myPRs[0].ci, CIState::pending);
    EXPECT_EQ(first.myPRs[0].review, ReviewState::pending);
    EXPECT_EQ(first.toReview[0].ci, CIState::unknown);
    ASSERT_EQ(first.mainCI.size(), 1); // the empty repository has no branch
    EXPECT_EQ(first.mainCI[0].branch, QStringLiteral("main"));
    EXPECT_EQ(first.fetchedAt, f.time.now());
    EXPECT_EQ(f.state->githubStats()->totalRepos, 3);
    EXPECT_EQ(f.state->githubStats()->totalStars, 12);
    EXPECT_EQ(f.state->githubActivity()->total, 12);
    EXPECT_EQ(f.state->githubActivity()->lastDays(2).first().level, 4);
    for (const auto &rq : fake.server.requests()) {
        EXPECT_EQ(rq.method, "POST");
        EXPECT_EQ(rq.path, "/graphql");
        EXPECT_EQ(rq.headers.value("authorization"), "Bearer ghp_x");
    }
    EXPECT_TRUE(f.sound.played.isEmpty()); // the first pulse has nothing to compare with

    // Four things change: A fails, B passes, main goes from SUCCESS to FAILURE and R2 is new. R1
    // was already there and must raise no event.
    fake.pulseAnswer = pulse({pr("A", "FAILURE"), pr("B", "SUCCESS")}, {pr("R1", nullptr), pr("R2", nullptr)}, "FAILURE");
    // Compares the two pulses directly, without HTTP, and fixes the order of the events. The same
    // answer then goes through a real poll below, where four events may play only one cue.
    EXPECT_EQ(GithubPoller::eventsBetween(first, *GithubPoller::parsePulse(fake.pulseAnswer, f.time.now())),
              (QList<GitHubEvent>{GitHubEvent::ciFailed("A"), GitHubEvent::ciPassed("B"),
                                  GitHubEvent::mainFailed("o/r"), GitHubEvent::reviewRequested("R2")}));
    f.tickAndWait(p, 60000);
    EXPECT_EQ(f.sound.played, QStringList{QStringLiteral("error")}); // the failure outranks the rest
}

TEST(GithubPoller, TheCommandLineToolsTokenServesWithoutAStoredOne)
{
    GitHubFake fake;
    PollerFixture f;
    int asked = 0;
    GithubPoller p(f.deps(), [&](auto done) {
        ++asked;
        done(QStringLiteral("gho_cli"));
    });
    p.setBaseURL(fake.server.base());
    p.pollNow();
    f.settle(p);
    ASSERT_EQ(fake.pulses(), 1);
    EXPECT_EQ(fake.server.requests().last().headers.value("authorization"), "Bearer gho_cli");
    p.pollNow();
    f.settle(p);
    EXPECT_EQ(asked, 1); // kept for a while, not asked at every poll
    // A token stored later must win over the command line one the poller is still keeping.
    ASSERT_TRUE(f.keychain->set(QStringLiteral("github-token"), QStringLiteral("ghp_stored")));
    p.pollNow();
    f.settle(p);
    EXPECT_EQ(fake.server.requests().last().headers.value("authorization"), "Bearer ghp_stored");
}

TEST(GithubPoller, NoTokenOrNoPillMeansNoRequest)
{
    // Both scopes share this fake, so the single check at the end covers the missing token and the
    // inactive pill.
    GitHubFake fake;
    {
        PollerFixture f;
        GithubPoller p(f.deps(), [](auto done) { done(std::nullopt); });
        p.setBaseURL(fake.server.base());
        p.start();
        f.tickAndWait(p, 1000);
        f.tickAndWait(p, 60000);
    }
    {
        PollerFixture f({{QStringLiteral("github-token"), QStringLiteral("t")}});
        // A token is present here, so only the removed integration can hold the poll back.
        TextSet active = f.state->activeIntegrations();
        active.remove(QStringLiteral("integration_github"));
        f.state->setActiveIntegrations(active);
        GithubPoller p(f.deps(), [](auto done) { done(std::nullopt); });
        p.setBaseURL(fake.server.base());
        p.start();
        f.tickAndWait(p, 1000);
        EXPECT_FALSE(f.state->githubPulse().has_value());
    }
    EXPECT_TRUE(fake.server.requests().isEmpty());
}

// The poller is never started, so moving the clock does not poll by itself and each pulse comes
// from an explicit call.
TEST(GithubPoller, RefreshesWhenStaleAndTriggersOnDemand)
{
    GitHubFake fake;
    PollerFixture f({{QStringLiteral("github-token"), QStringLiteral("t")}});
    GithubPoller p(f.deps(), [](auto done) { done(std::nullopt); });
    p.setBaseURL(fake.server.base());
    p.refreshIfStale(); // no pulse yet
    EXPECT_EQ(fake.pulses(), 0); // scheduled, not run inside the call
    // Advancing by 0 ms runs what is already due, without making the pulse any older.
    f.tickAndWait(p, 0);
    EXPECT_EQ(fake.pulses(), 1);
    f.time.advance(60 * 1000);
    p.refreshIfStale(); // exactly 60 s old: fresh enough
    f.tickAndWait(p, 0);
    EXPECT_EQ(fake.pulses(), 1);
    // One second more makes the pulse 61 s old, just over the limit.
    f.time.setNow(f.time.now().addSecs(1));
    p.refreshIfStale();
    f.tickAndWait(p, 0);
    EXPECT_EQ(fake.pulses(), 2);

    // The delay keeps the reply outstanding long enough to make further calls during the poll.
    fake.delayMs = 300;
    p.triggerPulseNow();
    f.time.advance(0);
    EXPECT_TRUE(p.isPolling());
    p.triggerPulseNow(); // one is under way: joined
    // Even a limit of 0 joins the running poll, so the count rises only from 2 to 3.
    p.refreshIfStale(0);
    f.time.advance(0);
    f.settle(p);
    EXPECT_EQ(fake.pulses(), 3);

    fake.delayMs = 0;
    p.refreshActivityIfStale();
    f.time.advance(0);
    // The calendar has its own polling flag, so the wait checks that one.
    ASSERT_TRUE(waitFor([&] { return f.state->githubActivity().has_value() && !p.isActivityPolling(); }));
    // Takes the total of all requests, because pulses() would not notice a second calendar query.
    const int before = fake.server.requests().size();
    p.refreshActivityIfStale(); // just fetched
    f.time.advance(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.server.requests().size(), before);
}

TEST(GithubPoller, PausedPulsePollsKeepTheirSchedule)
{
    GitHubFake fake;
    PollerFixture f({{QStringLiteral("github-token"), QStringLiteral("t")}});
    GithubPoller p(f.deps(), [](auto done) { done(std::nullopt); });
    p.setBaseURL(fake.server.base());
    // The pause is static and shared by all pollers, so it must be lifted before the test ends or
    // later tests would stay paused.
    Poller::setPaused(true);
    p.start();
    f.tickAndWait(p, 1000);
    f.tickAndWait(p, 60000);
    EXPECT_TRUE(fake.server.requests().isEmpty());
    Poller::setPaused(false);
    // Ticks at 1000 and 61000 ms passed without a request, yet the schedule went on, so the one at
    // 121000 ms polls exactly once.
    f.tickAndWait(p, 60000);
    EXPECT_EQ(fake.pulses(), 1);
}
