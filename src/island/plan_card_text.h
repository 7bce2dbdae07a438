#pragma once

// Texts and measures of the Claude and Codex plan cards and of their gauge
// rows, as pure functions of the reading and the card's clock.

#include "state/plan_usage.h"

#include <QDateTime>
#include <QString>

#include <optional>

class PlanCardText
{
public:
    PlanCardText() = delete;

    static constexpr double barWidth = 50;

    // The string table's text for a key; the key's English wording when the
    // table has none. Placeholders are %1, %2 in the result.
    static QString localized(const QString &key);

    // Header's second text of the Claude card.
    static QString claudeSubtitle(const std::optional<PlanUsage> &usage, const QDateTime &now);
    // The reset text of a gauge row.
    static QString resetLabel(const PlanWindow &window, const QDateTime &now, bool weekly);
    // The window's effective percentage at `now`: 0 once its reset time has come.
    static double effectivePct(const PlanWindow &window, const QDateTime &now);
    // The larger effective percentage of the windows present; none without any.
    static std::optional<double> dominantPct(const PlanUsage &usage, const QDateTime &now);
    // "42%" with halves away from zero; "—" for a value that is not finite.
    static QString percentText(double pct);
    // Width of the bar's fill, 0..50.
    static double fillWidth(double pct);

    static QString codexSubtitle(const std::optional<CodexPlanUsage> &usage, const QDateTime &now);
    static QString codexResets(const std::optional<CodexPlanUsage> &usage);

private:
    static QString age(const QDateTime &updatedAt, const QDateTime &now, bool codex);
};
