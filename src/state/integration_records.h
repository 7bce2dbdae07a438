#pragma once

// What the integration pollers publish into the application state: plain
// values with the texts the cards derive from them. Ages are worked out at
// every call, against the time given (now by default).

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "model/raw_enum.h"

#include <optional>
#include <variant>

// "just now" below a minute (future times included), else whole minutes,
// hours or days with "m", "h" or "d".
QString timeAgo(const QDateTime &time, const QDateTime &now = QDateTime::currentDateTimeUtc());

// Decimal places of an ISO 4217 currency (lower or upper case): 0 for yen,
// won and the like, 3 for the dinars, 2 for every other currency.
int currencyExponent(const QString &currency);
// Minor units written with the currency's decimals and a point ("12.34",
// "1000" for JPY, "1.234" for KWD); no symbol.
QString formatMinorUnits(qint64 amount, const QString &currency);

struct VercelDeployment
{
    QString id;
    QString projectName;
    QString url; // without a scheme
    QString state; // "READY", "ERROR" or "CANCELED"
    QDateTime createdAt;
    std::optional<QString> commitMessage;
    std::optional<QString> branch;

    bool isSuccess() const { return state == QLatin1String("READY"); }
    // "Ready", "Canceled" or "Error".
    QString statusLabel() const;
    QString timeAgo(const QDateTime &now = QDateTime::currentDateTimeUtc()) const
    {
        return ::timeAgo(createdAt, now);
    }
    bool operator==(const VercelDeployment &) const = default;
};

struct ResendEmail
{
    QString id;
    QStringList to;
    QString subject;
    QDateTime createdAt;
    QString lastEvent;

    // "?" without recipients, else the first address up to its "@".
    QString recipientShort() const;
    bool isDelivered() const { return lastEvent == QLatin1String("delivered"); }
    QString timeAgo(const QDateTime &now = QDateTime::currentDateTimeUtc()) const
    {
        return ::timeAgo(createdAt, now);
    }
    bool operator==(const ResendEmail &) const = default;
};

struct GitHubStats
{
    qint64 totalRepos = 0;
    qint64 totalStars = 0;
    bool operator==(const GitHubStats &) const = default;
};

enum class CIState { pending, success, failure, unknown };
enum class ReviewState { approved, changesRequested, pending, unknown };
// The sections of the GitHub detail view, in order.
enum class GitHubDetailSection { myPRs, toReview, mainCI, activity };

PEBBLO_RAW_ENUM_TRAITS(CIState, true, "pending", "success", "failure", "unknown")

struct GitHubPR
{
    QString id;
    QString title;
    QString url;
    QString repo; // owner/name
    qint64 number = 0;
    bool isDraft = false;
    CIState ci = CIState::unknown;
    ReviewState review = ReviewState::unknown;
    std::optional<QString> headSha;
    bool operator==(const GitHubPR &) const = default;
};

struct GitHubRepoCI
{
    QString repo;
    QString url;
    QString branch;
    CIState ci = CIState::unknown;
    std::optional<QString> headSha;
    bool operator==(const GitHubRepoCI &) const = default;
};

struct GitHubPulse
{
    QString login;
    QList<GitHubPR> myPRs;
    QList<GitHubPR> toReview;
    QList<GitHubRepoCI> mainCI;
    QDateTime fetchedAt;
    bool operator==(const GitHubPulse &) const = default;
};

struct ContributionDay
{
    QString date; // yyyy-MM-dd
    qint64 count = 0;
    qint64 level = 0;   // 0...4
    qint64 weekday = 0; // 0...6
    bool operator==(const ContributionDay &) const = default;
};

struct GitHubActivity
{
    qint64 total = 0;
    QList<QList<ContributionDay>> weeks; // oldest first
    QDateTime fetchedAt;

    // The last n days of all weeks, oldest first; empty for n <= 0.
    QList<ContributionDay> lastDays(qint64 n) const;
    // The last n weeks; empty for n < 1.
    QList<QList<ContributionDay>> lastWeeks(qint64 n) const;
    bool operator==(const GitHubActivity &) const = default;
};

struct StripePayment
{
    QString id;
    qint64 amount = 0; // minor units of the currency
    QString currency;
    std::optional<QString> description;
    QDateTime createdAt;
    QString status;

    // In the currency's own decimals (the card's "%.2f" for eur and usd).
    QString amountFormatted() const { return formatMinorUnits(amount, currency); }
    bool isSuccess() const { return status == QLatin1String("succeeded"); }
    QString timeAgo(const QDateTime &now = QDateTime::currentDateTimeUtc()) const
    {
        return ::timeAgo(createdAt, now);
    }
    bool operator==(const StripePayment &) const = default;
};

struct CalcomBooking
{
    qint64 id = 0;
    QString title;
    QDateTime startTime;
    QDateTime endTime;
    QString status;
    std::optional<QString> attendeeName;
    std::optional<QString> attendeeEmail;
    std::optional<QString> attendeeNotes;

    // "yyyy-MM-dd" of the start in the local time zone.
    QString dayKey() const;
    // "HH:mm" of the start in the local time zone.
    QString timeLabel() const;
    bool operator==(const CalcomBooking &) const = default;
};

struct NotionPage
{
    QString id;
    QString title;
    std::optional<QString> emoji;
    QDateTime lastEditedAt;
    QString url;
    bool operator==(const NotionPage &) const = default;
};

struct N8nRun
{
    QString workflow;
    std::optional<QString> detail;
    bool success = false;
    QDateTime date;
    bool operator==(const N8nRun &) const = default;
};

// A change found between two GitHub polls.
struct GitHubEvent
{
    enum class Kind { ciFailed, ciPassed, mainFailed, reviewRequested };
    Kind kind = Kind::ciPassed;
    QString payload; // the pull request id, or the repository for mainFailed

    static GitHubEvent ciFailed(QString prId) { return {Kind::ciFailed, std::move(prId)}; }
    static GitHubEvent ciPassed(QString prId) { return {Kind::ciPassed, std::move(prId)}; }
    static GitHubEvent mainFailed(QString repo) { return {Kind::mainFailed, std::move(repo)}; }
    static GitHubEvent reviewRequested(QString prId)
    {
        return {Kind::reviewRequested, std::move(prId)};
    }
    bool operator==(const GitHubEvent &) const = default;
};

Q_DECLARE_METATYPE(GitHubStats)
Q_DECLARE_METATYPE(GitHubPulse)
Q_DECLARE_METATYPE(GitHubActivity)
