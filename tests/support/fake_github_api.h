/*
 * Builds fixed JSON answers in the shape of GraphQL responses and serves them through one handler
 * meant for a FakeHttpServer. The handler checks path and token first, then picks an answer by
 * looking for a field name in the request body, so the query itself is never parsed. The calendar
 * alone depends on the day the test runs; the other answers stay the same on each call.
 */
#pragma once

// GitHub's GraphQL endpoint on loopback: the pulse, the repository totals and
// the contribution calendar of one made-up account, each answered only with
// the expected Bearer token (401 otherwise).

#include "support/fake_http_server.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace FakeGitHub {

// Repository names and URLs below spell this name out again, so changing it here alone leaves them
// pointing at the old account.
inline const QString login = QStringLiteral("octo-fake");

// `ci` ends up at commits.nodes[0].commit.statusCheckRollup.state, the one place in a pull
// request's object that carries its check result.
inline QJsonObject pr(const QString &id, const QString &repo, const QString &title, int number, const char *ci)
{
    return QJsonObject{
        {"id", id},
        {"title", title},
        {"url", QStringLiteral("https://github.com/%1/pull/%2").arg(repo).arg(number)},
        {"number", number},
        {"isDraft", false},
        {"headRefOid", "abc123"},
        {"reviewDecision", "REVIEW_REQUIRED"},
        {"repository", QJsonObject{{"nameWithOwner", repo}}},
        {"commits", QJsonObject{{"nodes", QJsonArray{QJsonObject{
                        {"commit", QJsonObject{{"statusCheckRollup", QJsonObject{{"state", ci}}}}}}}}}},
    };
}

// The viewer's three pull requests cover a failed, a passed and a pending check. The one under
// `search` belongs to another owner's repository and sits beside `viewer`, not inside it.
inline QByteArray pulse()
{
    const QJsonObject viewer{
        {"login", login},
        {"pullRequests", QJsonObject{{"nodes", QJsonArray{
                             pr("PR_1", "octo-fake/loopback", "Poll the fake server", 17, "FAILURE"),
                             pr("PR_2", "octo-fake/loopback", "Keep the token out of the log", 18, "SUCCESS"),
                             pr("PR_3", "octo-fake/site", "Dark mode", 4, "PENDING")}}}},
        {"repositories", QJsonObject{{"nodes", QJsonArray{QJsonObject{
                             {"nameWithOwner", "octo-fake/loopback"},
                             {"url", "https://github.com/octo-fake/loopback"},
                             {"defaultBranchRef", QJsonObject{{"name", "main"},
                                                              {"target", QJsonObject{{"oid", "def456"},
                                                                                     {"statusCheckRollup", QJsonObject{{"state", "SUCCESS"}}}}}}}}}}}},
    };
    const QJsonObject search{{"nodes", QJsonArray{pr("PR_9", "friend/engine", "Review me", 301, "SUCCESS")}}};
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"viewer", viewer}, {"search", search}}}}).toJson();
}

// The stars add up to 1234 over two nodes, while totalCount says 7, so a count taken from the
// nodes differs from the reported total.
inline QByteArray stats()
{
    return R"({"data":{"viewer":{"repositories":{"totalCount":7,"nodes":[{"stargazerCount":1200},{"stargazerCount":34}]}}}})";
}

// 30 weeks up to `today`, Sundays first; every third day has no contribution.
inline QByteArray activity(const QDate &today)
{
    static const char *levels[] = {"NONE", "FIRST_QUARTILE", "SECOND_QUARTILE", "THIRD_QUARTILE", "FOURTH_QUARTILE"};
    QJsonArray weeks;
    // Qt numbers Monday 1 to Sunday 7, so % 7 gives the days since Sunday. For a Wednesday that is
    // 3, and the first day lies 3 + 203 = 206 days back.
    const QDate first = today.addDays(-(today.dayOfWeek() % 7) - 29 * 7);
    int total = 0;
    for (int w = 0; w < 30; ++w) {
        QJsonArray days;
        for (int d = 0; d < 7; ++d) {
            const QDate date = first.addDays(w * 7 + d);
            // Only the last week can reach past today; it is then shorter than seven days.
            if (date > today)
                break;
            // Counts run from 1 to 9 on the other days. Week 0, day 1 gives 1 + 1 % 9 = 2, and its
            // level index 1 + 2 % 4 = 3 is THIRD_QUARTILE.
            const int n = (w * 7 + d) % 3 == 0 ? 0 : 1 + (w + d) % 9;
            total += n;
            days.append(QJsonObject{{"date", date.toString(Qt::ISODate)}, {"contributionCount", n},
                                    {"contributionLevel", levels[n == 0 ? 0 : 1 + n % 4]}, {"weekday", d}});
        }
        weeks.append(QJsonObject{{"contributionDays", days}});
    }
    const QJsonObject calendar{{"totalContributions", total}, {"weeks", weeks}};
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"viewer", QJsonObject{{"contributionsCollection",
                                                                                   QJsonObject{{"contributionCalendar", calendar}}}}}}}})
        .toJson();
}

// The token is captured by value, so the handler may outlive the caller's copy.
inline FakeHttpServer::Handler handler(const QByteArray &token)
{
    return [token](const FakeHttpRequest &rq) {
        if (rq.path != "/graphql" || rq.headers.value("authorization") != "Bearer " + token)
            return FakeHttpReply::json(R"({"message":"Bad credentials"})", 401);
        // The order matters for a body naming both fields: the calendar wins. A body with neither
        // gets the pulse.
        if (rq.body.contains("contributionCalendar"))
            return FakeHttpReply::json(activity(QDate::currentDate()));
        if (rq.body.contains("stargazerCount"))
            return FakeHttpReply::json(stats());
        return FakeHttpReply::json(pulse());
    };
}

} // namespace FakeGitHub
