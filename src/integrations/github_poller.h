#pragma once

// GitHub through its GraphQL API (POST https://api.github.com/graphql,
// Bearer token): the pulse (own open pull requests, reviews asked of the
// user, the default branches of the five repositories pushed last) every
// minute, the repository totals and the contribution calendar every ten.
// The token is "github-token", else what `gh auth token` prints when the
// GitHub command-line tool is installed and signed in; whether one was found
// is published as the state's githubSignedIn. Nothing is asked while the
// GitHub pill is switched off.

#include "integrations/poller.h"

#include "state/integration_records.h"

class GithubPoller : public Poller
{
public:
    static constexpr qint64 slowPeriodMs = 10 * 60 * 1000;
    static constexpr qint64 cliTokenLifetimeMs = 10 * 60 * 1000;

    // Runs the command-line tool; hands over its token or none.
    using CliToken = std::function<void(std::function<void(std::optional<QString>)>)>;

    explicit GithubPoller(Dependencies deps = {}, CliToken cliToken = {});
    ~GithubPoller() override;
    static GithubPoller &shared();

    // Schedules on the main queue: when no pulse fetch runs and the pulse is
    // absent or older than maxAge seconds, polls it now.
    void refreshIfStale(qint64 maxAgeSeconds = 60);
    // The same for the contribution calendar.
    void refreshActivityIfStale(qint64 maxAgeSeconds = 300);
    // Schedules on the main queue: the pulse now, unless one is under way.
    void triggerPulseNow();

    bool isActivityPolling() const { return m_activity.running; }

    // Pure parts, for tests.
    static std::optional<GitHubPulse> parsePulse(const QByteArray &body, const QDateTime &now);
    static std::optional<GitHubStats> parseStats(const QByteArray &body);
    static std::optional<GitHubActivity> parseActivity(const QByteArray &body, const QDateTime &now);
    static QList<GitHubEvent> eventsBetween(const GitHubPulse &before, const GitHubPulse &after);

protected:
    void poll(std::function<void()> done) override;

private:
    void withToken(std::function<void(std::optional<QString>)> next);
    void query(const QString &token, const QByteArray &graphql, std::function<void(const HttpResponse &)> done);
    // The statistics and the calendar: one query every slow period each.
    struct SlowPoll
    {
        bool running = false;
        bool pending = false;
        Scheduler::Token timer = 0;
    };
    void pollStats();
    void pollActivity();
    void pollSlow(SlowPoll &slow, const QByteArray &graphql, std::function<void(const QByteArray &)> apply);
    void scheduleSlow(SlowPoll &slow, std::function<void()> work, qint64 delay);
    bool pillActive() const;

    CliToken m_cliToken;
    std::optional<QString> m_cachedCliToken;
    qint64 m_cliTokenAt = -1;
    std::optional<GitHubPulse> m_previous;
    SlowPoll m_stats;
    SlowPoll m_activity;
    bool m_slowStarted = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
