#pragma once

// Plan usage readings of the coding agents (five-hour and seven-day windows).
// Plain values; the gauges that produce and draw them live with the hook
// server. The Claude reading is kept across launches in this JSON form:
//   {"fiveHour": {"usedPct": 12.5, "resetsAt": <date>}, "sevenDay": ..., "updatedAt": <date>}
// with dates as seconds since 2001-01-01 00:00:00 UTC (Unix time - 978307200)
// and absent windows left out.

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <functional>
#include <optional>

struct PlanWindow
{
    double usedPct = 0; // percent of the window's allowance used, 0...100
    QDateTime resetsAt;

    QJsonObject toJson() const;
    // Nothing when a key is missing or of the wrong type.
    static std::optional<PlanWindow> fromJson(const QJsonObject &object);
};

struct PlanUsage
{
    std::optional<PlanWindow> fiveHour;
    std::optional<PlanWindow> sevenDay;
    QDateTime updatedAt; // when this program took the reading

    QJsonObject toJson() const;
    QByteArray encoded() const;
    // "fiveHour"/"sevenDay" may be missing or null; "updatedAt" is required.
    // Any other fault fails the whole decode.
    static std::optional<PlanUsage> fromJson(const QJsonObject &object);
    static std::optional<PlanUsage> decode(const QByteArray &data);
};

struct CodexPlanUsage
{
    std::optional<PlanWindow> fiveHour;
    std::optional<PlanWindow> sevenDay;
    std::optional<qint64> resetCredits;
    std::optional<QDateTime> resetCreditExpiresAt;
    std::optional<QString> planType;
    QDateTime updatedAt;

    PlanUsage planUsage() const { return PlanUsage{fiveHour, sevenDay, updatedAt}; }
};

// One asynchronous Codex reading: the fetcher calls `done` exactly once, on the
// main thread, with the reading or nothing (no codex command, or it failed).
using CodexPlanFetcher =
    std::function<void(std::function<void(std::optional<CodexPlanUsage>)> done)>;

// Dates in the JSON form above.
double referenceSeconds(const QDateTime &instant);
QDateTime fromReferenceSeconds(double seconds);

Q_DECLARE_METATYPE(PlanUsage)
Q_DECLARE_METATYPE(CodexPlanUsage)
