/*
 * Turns the rate limits of a status-line payload into up to two usage windows, and derives from a
 * reading the one percentage and colour to show. parse hands each window to parseWindow, which
 * accepts or refuses it as a whole, so a malformed window does not cost the other one. Expiry is
 * not settled while parsing: effectivePct compares the reset time with the clock on each call, so
 * a stored reading falls to 0 by itself once its window is over. Nothing is kept between calls.
 */
#include "hooks/claude_plan_gauge.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {
// Bounds how far ahead a reset may lie. A time given in milliseconds by mistake, around 1.7e12,
// lands far beyond it and is refused.
constexpr double kMaxResetAheadSeconds = 400.0 * 24 * 3600; // 34,560,000
} // namespace

std::optional<PlanWindow> ClaudePlanGauge::parseWindow(const QJsonValue &value, const Clock &clock)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject window = value.toObject();
    // QJsonValue keeps booleans apart from numbers, so true is no percentage.
    const QJsonValue pctValue = window.value(QLatin1String("used_percentage"));
    if (!pctValue.isDouble())
        return std::nullopt;
    const double pct = pctValue.toDouble();
    // Written as a negation so that NaN is refused too. Values above 100 and up to 200 pass and
    // are capped below: 130 becomes 100, 201 gives no window.
    if (!(pct >= 0) || pct > 200)
        return std::nullopt;

    const QJsonValue resetValue = window.value(QLatin1String("resets_at"));
    if (!resetValue.isDouble())
        return std::nullopt;
    const double resetsAt = resetValue.toDouble();
    if (!(resetsAt > 0))
        return std::nullopt;
    const double nowSeconds = double(clock.now().toMSecsSinceEpoch()) / 1000.0;
    // Only the future is bounded; a reset time already past is kept, and effectivePct then reports
    // 0 for it.
    if (resetsAt > nowSeconds + kMaxResetAheadSeconds)
        return std::nullopt;

    return PlanWindow{std::min(100.0, pct),
                      QDateTime::fromMSecsSinceEpoch(std::llround(resetsAt * 1000.0), Qt::UTC)};
}

std::optional<PlanUsage> ClaudePlanGauge::parse(const QJsonObject &payload, const Clock &clock)
{
    const QJsonValue limits = payload.value(QLatin1String("rate_limits"));
    if (!limits.isObject())
        return std::nullopt;
    const QJsonObject object = limits.toObject();
    PlanUsage usage;
    usage.fiveHour = parseWindow(object.value(QLatin1String("five_hour")), clock);
    usage.sevenDay = parseWindow(object.value(QLatin1String("seven_day")), clock);
    if (!usage.fiveHour && !usage.sevenDay)
        return std::nullopt;
    usage.updatedAt = clock.now();
    return usage;
}

double ClaudePlanGauge::effectivePct(const PlanWindow &window, const Clock &clock)
{
    // The moment of the reset itself already counts as reset.
    return window.resetsAt <= clock.now() ? 0.0 : window.usedPct;
}

std::optional<double> ClaudePlanGauge::dominantPct(const PlanUsage &usage, const Clock &clock)
{
    std::optional<double> result;
    for (const auto &window : {usage.fiveHour, usage.sevenDay}) {
        if (!window)
            continue;
        const double pct = effectivePct(*window, clock);
        // With 90 in a five-hour window that has reset and 40 in a running seven-day window, the
        // result is max(0, 40) = 40.
        result = result ? std::max(*result, pct) : pct;
    }
    return result;
}

QString ClaudePlanGauge::color(std::optional<double> pct)
{
    if (!pct)
        return QStringLiteral("#6B7079");
    // The limits apply to the unrounded value and belong to the higher band: 49.9 is still below,
    // 50 and 80 are not.
    if (*pct < 50)
        return QStringLiteral("#22C55E");
    if (*pct < 80)
        return QStringLiteral("#F59E0B");
    return QStringLiteral("#F4505E");
}
