/*
 * Polls GitHub's GraphQL API on two tracks that share one token lookup and one request builder.
 * The fast track is the base class's poll: it fetches the pulse, publishes it to the app state and
 * compares it with the one before to raise events. The slow track is a pair of polls, for
 * statistics and for the contribution calendar, that reschedule themselves once the first poll
 * after start has set them going. Timer and token callbacks hold a weak reference to m_alive and
 * do nothing once the poller is gone.
 */
#include "integrations/github_poller.h"

#include "state/app_state.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QString kGitHubPill = QStringLiteral("integration_github");

// Both pull request lists use the same fragment, so prsOf can read either. Only the newest commit
// is asked for, and its check rollup becomes the pull request's CI state.
const QByteArray kPulseQuery = R"(query {
  viewer {
    login
    pullRequests(states: OPEN, first: 20, orderBy: {field: UPDATED_AT, direction: DESC}) { nodes { ...pr } }
    repositories(first: 5, ownerAffiliations: OWNER, isFork: false, orderBy: {field: PUSHED_AT, direction: DESC}) {
      nodes { nameWithOwner url defaultBranchRef { name target { ... on Commit { oid statusCheckRollup { state } } } } }
    }
  }
  search(query: "is:pr is:open review-requested:@me archived:false", type: ISSUE, first: 20) { nodes { ...pr } }
}
fragment pr on PullRequest {
  id title url number isDraft headRefOid reviewDecision repository { nameWithOwner }
  commits(last: 1) { nodes { commit { statusCheckRollup { state } } } }
})";

// The star sum covers the repositories on this one page, at most 100, while totalCount is GitHub's
// own count of them all.
const QByteArray kStatsQuery = R"(query {
  viewer { repositories(first: 100, ownerAffiliations: OWNER) { totalCount nodes { stargazerCount } } }
})";

const QByteArray kActivityQuery = R"(query {
  viewer { contributionsCollection { contributionCalendar {
    totalContributions weeks { contributionDays { date contributionCount contributionLevel weekday } }
  } } }
})";

// ERROR counts as a failure and EXPECTED as pending. A commit without checks has a null rollup,
// which reads as an empty string here and ends as unknown.
CIState ciOf(const QJsonValue &rollup)
{
    const QString s = rollup.toObject().value(QLatin1String("state")).toString();
    if (s == QLatin1String("SUCCESS"))
        return CIState::success;
    if (s == QLatin1String("FAILURE") || s == QLatin1String("ERROR"))
        return CIState::failure;
    if (s == QLatin1String("PENDING") || s == QLatin1String("EXPECTED"))
        return CIState::pending;
    return CIState::unknown;
}

// GitHub sends null when no review decision applies; that reads as an empty string and gives
// unknown.
ReviewState reviewOf(const QJsonValue &v)
{
    const QString s = v.toString();
    if (s == QLatin1String("APPROVED"))
        return ReviewState::approved;
    if (s == QLatin1String("CHANGES_REQUESTED"))
        return ReviewState::changesRequested;
    if (s == QLatin1String("REVIEW_REQUIRED"))
        return ReviewState::pending;
    return ReviewState::unknown;
}

QList<GitHubPR> prsOf(const QJsonArray &nodes)
{
    QList<GitHubPR> out;
    for (const QJsonValue &v : nodes) {
        const QJsonObject o = v.toObject();
        // A null node, or a search hit that the pull request fragment does not match, becomes an
        // object without an id and is left out.
        if (!o.contains(QLatin1String("id")))
            continue;
        GitHubPR pr;
        pr.id = o.value(QLatin1String("id")).toString();
        pr.title = o.value(QLatin1String("title")).toString();
        pr.url = o.value(QLatin1String("url")).toString();
        pr.repo = o.value(QLatin1String("repository")).toObject().value(QLatin1String("nameWithOwner")).toString();
        pr.number = qint64(o.value(QLatin1String("number")).toDouble());
        pr.isDraft = o.value(QLatin1String("isDraft")).toBool();
        const QJsonArray commits = o.value(QLatin1String("commits")).toObject().value(QLatin1String("nodes")).toArray();
        pr.ci = commits.isEmpty() ? CIState::unknown
                                  : ciOf(commits.last().toObject().value(QLatin1String("commit")).toObject()
                                             .value(QLatin1String("statusCheckRollup")));
        pr.review = reviewOf(o.value(QLatin1String("reviewDecision")));
        // Without a sha in the answer the field keeps its default instead of being set to an empty
        // string.
        if (const QString sha = o.value(QLatin1String("headRefOid")).toString(); !sha.isEmpty())
            pr.headSha = sha;
        out.append(pr);
    }
    return out;
}

// The "data" object of an answer without GraphQL errors.
std::optional<QJsonObject> dataOf(const QByteArray &body)
{
    // GraphQL can send partial data beside an "errors" member. Such an answer is refused whole, so
    // the callers keep their last good values and do not publish gaps as if they were news.
    const QJsonObject root = QJsonDocument::fromJson(body).object();
    if (root.contains(QLatin1String("errors")) || !root.value(QLatin1String("data")).isObject())
        return std::nullopt;
    return root.value(QLatin1String("data")).toObject();
}

// Calls done once, on whichever comes first: the exit, a process error or the five-second timeout.
// When gh is not found, done runs before this function returns.
void runGhAuthToken(std::function<void(std::optional<QString>)> done)
{
    const QString gh = QStandardPaths::findExecutable(QStringLiteral("gh"));
    if (gh.isEmpty()) {
        done(std::nullopt);
        return;
    }
    auto *process = new QProcess();
    // The flag is shared because finish is copied into three handlers, and killing the process on
    // timeout can bring further signals after the answer has been given.
    auto finished = std::make_shared<bool>(false);
    auto finish = [process, finished, done](std::optional<QString> token) {
        if (std::exchange(*finished, true))
            return;
        done(std::move(token));
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process, [process, finish](int code, QProcess::ExitStatus status) {
        const QString out = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        // Only a normal exit with code 0 and a single non-empty line counts as a token. The text
        // is already trimmed, so a newline still in it means there was more than one line.
        finish(status == QProcess::NormalExit && code == 0 && !out.isEmpty() && !out.contains(QLatin1Char('\n'))
                   ? std::optional<QString>(out)
                   : std::nullopt);
    });
    // A process that fails to start never emits finished, so this handler is what ends the wait
    // early in that case.
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError) { finish(std::nullopt); });
    // With the process as its context, the timer dies with it: after a quick answer the kill never
    // runs.
    QTimer::singleShot(5000, process, [process, finish] {
        process->kill();
        finish(std::nullopt);
    });
    process->start(gh, {QStringLiteral("auth"), QStringLiteral("token")});
}

} // namespace

GithubPoller::GithubPoller(Dependencies deps, CliToken cliToken)
    : Poller(std::move(deps), defaultPeriodMs), m_cliToken(std::move(cliToken))
{
    setBaseURL(QStringLiteral("https://api.github.com"));
    // A token source passed in takes the place of the real tool, so a caller can run the poller
    // without starting a process.
    if (!m_cliToken)
        m_cliToken = runGhAuthToken;
}

GithubPoller::~GithubPoller()
{
    *m_alive = false;
    // Only a pending entry has a timer worth cancelling. Callbacks scheduled elsewhere are not
    // tracked; they stop by themselves because their weak pointer no longer locks once m_alive is
    // destroyed.
    for (SlowPoll *slow : {&m_stats, &m_activity}) {
        if (slow->pending)
            scheduler().cancel(slow->timer);
    }
}

GithubPoller &GithubPoller::shared()
{
    // Created on first use and never deleted, so no destructor runs while the program shuts down.
    static GithubPoller *poller = new GithubPoller();
    return *poller;
}

bool GithubPoller::pillActive() const
{
    return state().activeIntegrations().contains(kGitHubPill);
}

// Tries the stored secret, then the remembered answer of the command-line tool, then the tool
// itself, and publishes the signed-in state before handing on the result. next may run before this
// returns or later, and it does not run at all if the poller is destroyed while the tool is
// working.
void GithubPoller::withToken(std::function<void(std::optional<QString>)> next)
{
    // The card counts GitHub as set up by the same token this finds.
    if (const auto stored = secret(QStringLiteral("github-token"))) {
        state().setGithubSignedIn(true);
        next(stored);
        return;
    }
    const qint64 now = clock().monotonicMs();
    // A remembered "no token" counts as well, so a machine without a signed-in tool is not asked
    // again at each poll. An answer stored at 5,000 ms is used up to 604,999 ms; at 605,000 ms the
    // tool runs again. The starting value of -1 means it was never asked.
    if (m_cliTokenAt >= 0 && now - m_cliTokenAt < cliTokenLifetimeMs) {
        state().setGithubSignedIn(m_cachedCliToken.has_value());
        next(m_cachedCliToken);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_cliToken([this, alive, next](std::optional<QString> token) {
        if (!alive.lock())
            return;
        m_cachedCliToken = std::move(token);
        // The lifetime counts from the tool's answer, not from its start.
        m_cliTokenAt = clock().monotonicMs();
        state().setGithubSignedIn(m_cachedCliToken.has_value());
        next(m_cachedCliToken);
    });
}

void GithubPoller::query(const QString &token, const QByteArray &graphql,
                         std::function<void(const HttpResponse &)> done)
{
    HttpRequest rq;
    rq.method = "POST";
    rq.url = endpoint(QStringLiteral("/graphql"));
    rq.timeoutMs = 20000;
    rq.headers.push_back({"Accept", "application/json"});
    rq.headers.push_back({"Content-Type", "application/json"});
    rq.secretHeaders.push_back({"Authorization", "Bearer " + token.toUtf8()});
    // Wrapping the query through QJsonObject escapes its line breaks and quotes, which a JSON
    // string may not hold raw.
    rq.body = QJsonDocument(QJsonObject{{QStringLiteral("query"), QString::fromUtf8(graphql)}}).toJson(QJsonDocument::Compact);
    send(rq, std::move(done));
}

// Returns none when the answer has errors or no login, and then nothing is published. A missing
// list is milder: it only leaves its part of the pulse empty.
std::optional<GitHubPulse> GithubPoller::parsePulse(const QByteArray &body, const QDateTime &now)
{
    const auto data = dataOf(body);
    if (!data)
        return std::nullopt;
    const QJsonObject viewer = data->value(QLatin1String("viewer")).toObject();
    if (!viewer.value(QLatin1String("login")).isString())
        return std::nullopt;
    GitHubPulse p;
    p.login = viewer.value(QLatin1String("login")).toString();
    p.myPRs = prsOf(viewer.value(QLatin1String("pullRequests")).toObject().value(QLatin1String("nodes")).toArray());
    p.toReview = prsOf(data->value(QLatin1String("search")).toObject().value(QLatin1String("nodes")).toArray());
    for (const QJsonValue &v : viewer.value(QLatin1String("repositories")).toObject().value(QLatin1String("nodes")).toArray()) {
        const QJsonObject o = v.toObject();
        const QJsonObject branch = o.value(QLatin1String("defaultBranchRef")).toObject();
        if (branch.isEmpty())
            continue; // an empty repository has no branch to check
        GitHubRepoCI ci;
        ci.repo = o.value(QLatin1String("nameWithOwner")).toString();
        ci.url = o.value(QLatin1String("url")).toString();
        ci.branch = branch.value(QLatin1String("name")).toString();
        const QJsonObject target = branch.value(QLatin1String("target")).toObject();
        ci.ci = ciOf(target.value(QLatin1String("statusCheckRollup")));
        if (const QString sha = target.value(QLatin1String("oid")).toString(); !sha.isEmpty())
            ci.headSha = sha;
        p.mainCI.append(ci);
    }
    p.fetchedAt = now;
    return p;
}

// The numeric totalCount is the sign of a usable answer. A repository without a star count adds 0
// to the sum.
std::optional<GitHubStats> GithubPoller::parseStats(const QByteArray &body)
{
    const auto data = dataOf(body);
    if (!data)
        return std::nullopt;
    const QJsonObject repos = data->value(QLatin1String("viewer")).toObject().value(QLatin1String("repositories")).toObject();
    if (!repos.value(QLatin1String("totalCount")).isDouble())
        return std::nullopt;
    GitHubStats s;
    s.totalRepos = qint64(repos.value(QLatin1String("totalCount")).toDouble());
    for (const QJsonValue &v : repos.value(QLatin1String("nodes")).toArray())
        s.totalStars += qint64(v.toObject().value(QLatin1String("stargazerCount")).toDouble());
    return s;
}

// Needs the weeks array; an empty one is still a valid calendar. Weeks and days keep the order in
// which GitHub sent them.
std::optional<GitHubActivity> GithubPoller::parseActivity(const QByteArray &body, const QDateTime &now)
{
    const auto data = dataOf(body);
    if (!data)
        return std::nullopt;
    const QJsonObject calendar = data->value(QLatin1String("viewer")).toObject()
                                     .value(QLatin1String("contributionsCollection")).toObject()
                                     .value(QLatin1String("contributionCalendar")).toObject();
    if (!calendar.value(QLatin1String("weeks")).isArray())
        return std::nullopt;
    static const QStringList levels = {QStringLiteral("NONE"), QStringLiteral("FIRST_QUARTILE"),
                                       QStringLiteral("SECOND_QUARTILE"), QStringLiteral("THIRD_QUARTILE"),
                                       QStringLiteral("FOURTH_QUARTILE")};
    GitHubActivity a;
    a.total = qint64(calendar.value(QLatin1String("totalContributions")).toDouble());
    for (const QJsonValue &w : calendar.value(QLatin1String("weeks")).toArray()) {
        QList<ContributionDay> week;
        for (const QJsonValue &d : w.toObject().value(QLatin1String("contributionDays")).toArray()) {
            const QJsonObject o = d.toObject();
            ContributionDay day;
            day.date = o.value(QLatin1String("date")).toString();
            day.count = qint64(o.value(QLatin1String("contributionCount")).toDouble());
            // The position in the list is the level, so SECOND_QUARTILE gives 2. An unknown name
            // gives -1 from indexOf, which is raised to 0, the same as NONE.
            day.level = std::max<qsizetype>(0, levels.indexOf(o.value(QLatin1String("contributionLevel")).toString()));
            // A missing weekday reads as 0, and the clamp keeps odd values within the seven days
            // of a week.
            day.weekday = std::clamp<qint64>(qint64(o.value(QLatin1String("weekday")).toDouble()), 0, 6);
            week.append(day);
        }
        a.weeks.append(week);
    }
    a.fetchedAt = now;
    return a;
}

// Compares two pulses by id and reports changes, not states. A pull request that was not in the
// earlier pulse gives no CI event, since there is nothing to compare it with.
QList<GitHubEvent> GithubPoller::eventsBetween(const GitHubPulse &before, const GitHubPulse &after)
{
    QList<GitHubEvent> events;
    QHash<QString, CIState> ciBefore;
    for (const auto &pr : before.myPRs)
        ciBefore.insert(pr.id, pr.ci);
    for (const auto &pr : after.myPRs) {
        const auto it = ciBefore.constFind(pr.id);
        if (it == ciBefore.cend() || *it == pr.ci)
            continue;
        // Pending to failure reports a failure. Going from failure back to pending reports
        // nothing, but the later step from pending to success does.
        if (pr.ci == CIState::failure)
            events.append(GitHubEvent::ciFailed(pr.id));
        else if (pr.ci == CIState::success)
            events.append(GitHubEvent::ciPassed(pr.id));
    }
    QHash<QString, CIState> mainBefore;
    for (const auto &repo : before.mainCI)
        mainBefore.insert(repo.repo, repo.ci);
    for (const auto &repo : after.mainCI) {
        const auto it = mainBefore.constFind(repo.repo);
        // Only the step into failure counts: a branch that stays red is reported once, and a
        // repository that has just entered the list is not reported.
        if (it != mainBefore.cend() && *it != CIState::failure && repo.ci == CIState::failure)
            events.append(GitHubEvent::mainFailed(repo.repo));
    }
    QSet<QString> askedBefore;
    for (const auto &pr : before.toReview)
        askedBefore.insert(pr.id);
    // Here a missing earlier entry is the event itself. A request that drops out of one pulse and
    // returns in a later one is reported again.
    for (const auto &pr : after.toReview) {
        if (!askedBefore.contains(pr.id))
            events.append(GitHubEvent::reviewRequested(pr.id));
    }
    return events;
}

// While the poller lives, each way through here ends in done, also when the pill is off, no token
// is found or the request fails.
void GithubPoller::poll(std::function<void()> done)
{
    // The slow polls begin with the first poll after start, once only. A single poll on a poller
    // that was not started leaves them off.
    if (!m_slowStarted && isStarted()) {
        m_slowStarted = true;
        scheduleSlow(m_stats, [this] { pollStats(); }, 0);
        scheduleSlow(m_activity, [this] { pollActivity(); }, 0);
    }
    if (!pillActive()) {
        done();
        return;
    }
    withToken([this, done](std::optional<QString> token) {
        if (!token) {
            done();
            return;
        }
        query(*token, kPulseQuery, [this, done](const HttpResponse &r) {
            // The pill is asked again because it may have been switched off during the request;
            // the answer is then neither published nor kept for comparison.
            if (const auto pulse = r.isSuccess() ? parsePulse(r.body, clock().now()) : std::nullopt;
                pulse && pillActive()) {
                // The first pulse has nothing before it and so raises no events. A failed fetch
                // leaves m_previous alone, so the next good pulse is compared across the gap.
                const auto previous = std::exchange(m_previous, pulse);
                state().setGithubPulse(pulse);
                if (previous) {
                    const auto events = eventsBetween(*previous, *pulse);
                    if (!events.isEmpty())
                        state().handleGitHubEvents(events);
                }
            }
            done();
        });
    });
}

// Holds at most one timer for each slow poll: one that is still waiting is cancelled before the
// new one is set.
void GithubPoller::scheduleSlow(SlowPoll &slow, std::function<void()> work, qint64 delay)
{
    if (slow.pending)
        scheduler().cancel(slow.timer);
    slow.pending = true;
    std::weak_ptr<bool> alive = m_alive;
    // Points at a member of this poller, so it may be used only after the weak pointer has locked.
    SlowPoll *poll = &slow;
    slow.timer = scheduler().after(delay, [alive, poll, work] {
        if (!alive.lock())
            return;
        // Cleared before the work runs, because the work may schedule the next timer and set the
        // flag again.
        poll->pending = false;
        work();
    });
}

void GithubPoller::pollStats()
{
    pollSlow(m_stats, kStatsQuery, [this](const QByteArray &body) {
        if (const auto stats = parseStats(body))
            state().setGithubStats(stats);
    });
}

void GithubPoller::pollActivity()
{
    pollSlow(m_activity, kActivityQuery, [this](const QByteArray &body) {
        if (const auto activity = parseActivity(body, clock().now()))
            state().setGithubActivity(activity);
    });
}

// Does one round and books the next, so the poll keeps itself going. The period starts when a
// round ends: an answer that takes 5 s puts the next request 10 minutes and 5 s after this one.
void GithubPoller::pollSlow(SlowPoll &slow, const QByteArray &graphql, std::function<void(const QByteArray &)> apply)
{
    SlowPoll *poll = &slow;
    const auto again = [this, poll, graphql, apply] {
        poll->running = false;
        scheduleSlow(*poll, [this, poll, graphql, apply] { pollSlow(*poll, graphql, apply); }, slowPeriodMs);
    };
    // Returns without booking a timer, since the round under way books one when it ends.
    if (poll->running)
        return;
    // A paused or switched-off poll still books its next round; without that it would never
    // resume.
    if (isPaused() || !pillActive()) {
        again();
        return;
    }
    poll->running = true;
    withToken([this, again, graphql, apply](std::optional<QString> token) {
        if (!token) {
            again();
            return;
        }
        query(*token, graphql, [this, again, apply](const HttpResponse &r) {
            // A pill switched off meanwhile keeps its values cleared.
            if (r.isSuccess() && pillActive())
                apply(r.body);
            again();
        });
    });
}

void GithubPoller::refreshIfStale(qint64 maxAgeSeconds)
{
    // Going through the scheduler keeps the state check and the request out of the caller's own
    // call. The age is compared in whole seconds: with a limit of 60, a pulse 60 s old is kept and
    // one 61 s old is fetched again.
    std::weak_ptr<bool> alive = m_alive;
    scheduler().after(0, [this, alive, maxAgeSeconds] {
        if (!alive.lock() || isPolling())
            return;
        const auto &pulse = state().githubPulse();
        if (!pulse || pulse->fetchedAt.secsTo(clock().now()) > maxAgeSeconds)
            pollNow();
    });
}

void GithubPoller::refreshActivityIfStale(qint64 maxAgeSeconds)
{
    std::weak_ptr<bool> alive = m_alive;
    scheduler().after(0, [this, alive, maxAgeSeconds] {
        if (!alive.lock() || m_activity.running)
            return;
        const auto &activity = state().githubActivity();
        if (!activity || activity->fetchedAt.secsTo(clock().now()) > maxAgeSeconds) {
            // The waiting timer is dropped because the round started here books its own, a full
            // period after its answer.
            if (m_activity.pending) {
                scheduler().cancel(m_activity.timer);
                m_activity.pending = false;
            }
            pollActivity();
        }
    });
}

void GithubPoller::triggerPulseNow()
{
    std::weak_ptr<bool> alive = m_alive;
    scheduler().after(0, [this, alive] {
        if (alive.lock())
            pollNow();
    });
}
