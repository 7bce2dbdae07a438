#pragma once

#include "platform/clock.h"
#include "state/plan_usage.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The Claude plan reading carried by status-line messages, and the
// percentage and colour rules every view of a plan reading shares.
//
// A status-line message is {"pebblo_kind":"statusline","session_id":...,
// "rate_limits":{"five_hour":W,"seven_day":W}} where each window W is
// {"used_percentage": 0...200, "resets_at": Unix seconds}. Other members are
// ignored. Pure functions apart from the clock; callable on any thread.
class ClaudePlanGauge
{
public:
    ClaudePlanGauge() = delete;

    // A reading with at least one usable window, updatedAt = now; nothing
    // otherwise (the caller then keeps the reading it had).
    static std::optional<PlanUsage> parse(const QJsonObject &payload,
                                          const Clock &clock = Clock::system());

    // 0 once the window has reset (resetsAt at or before now), else usedPct.
    static double effectivePct(const PlanWindow &window, const Clock &clock = Clock::system());
    // The larger effective percentage of the windows present; none without any.
    static std::optional<double> dominantPct(const PlanUsage &usage,
                                             const Clock &clock = Clock::system());
    // "#6B7079" none, "#22C55E" below 50, "#F59E0B" below 80, "#F4505E" above.
    static QString color(std::optional<double> pct);

private:
    static std::optional<PlanWindow> parseWindow(const QJsonValue &value, const Clock &clock);
};
