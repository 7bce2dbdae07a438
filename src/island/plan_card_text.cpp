/*
 * Computes the wording and measures of the plan cards from a reading and a time passed in, never
 * asking for the current time itself. Window percentages go through effectivePct first, so a
 * window past its reset counts as empty. Claude's texts and the reset labels come from the
 * translation table, while the texts used only by Codex are fixed English.
 */
#include "island/plan_card_text.h"

#include "hooks/claude_plan_gauge.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

QString PlanCardText::localized(const QString &key)
{
    // The placeholders belong to the keys: a caller must pass "plan.mins-ago %1" whole, or neither
    // the translation nor this table finds it. QT_TRANSLATE_NOOP only marks the key for
    // extraction.
    static const QHash<QString, QString> english = {
        {QT_TRANSLATE_NOOP("Plan", "plan.card.title"), "Claude plan"},
        {QT_TRANSLATE_NOOP("Plan", "plan.waiting"), "Waiting for the first reading"},
        {QT_TRANSLATE_NOOP("Plan", "plan.just-now"), "just now"},
        {QT_TRANSLATE_NOOP("Plan", "plan.mins-ago %1"), "%1 min ago"},
        {QT_TRANSLATE_NOOP("Plan", "plan.hours-ago %1"), "%1 h ago"},
        {QT_TRANSLATE_NOOP("Plan", "plan.5hours"), "5 hours"},
        {QT_TRANSLATE_NOOP("Plan", "plan.week"), "Week"},
        {QT_TRANSLATE_NOOP("Plan", "plan.resetting"), "resetting"},
        {QT_TRANSLATE_NOOP("Plan", "plan.reset-in-m %1"), "in %1 min"},
        {QT_TRANSLATE_NOOP("Plan", "plan.reset-in-hm %1 %2"), "in %1 h %2 min"},
    };
    const QByteArray k = key.toUtf8();
    const QString translated = QCoreApplication::translate("Plan", k.constData());
    // Qt returns the source text when it has no translation, so an unchanged key means none was
    // found. A key missing from the table too comes back as it is.
    if (translated != key)
        return translated;
    return english.value(key, key);
}

double PlanCardText::effectivePct(const PlanWindow &window, const QDateTime &now)
{
    // The reset instant itself already counts as reset.
    return window.resetsAt <= now ? 0 : window.usedPct;
}

std::optional<double> PlanCardText::dominantPct(const PlanUsage &usage, const QDateTime &now)
{
    std::optional<double> best;
    for (const auto &w : {usage.fiveHour, usage.sevenDay}) {
        if (!w)
            continue;
        // Expiry is applied before comparing: 30 and 70 give 70, but once the second window has
        // reset they become 30 and 0, which gives 30.
        const double p = effectivePct(*w, now);
        best = best ? std::max(*best, p) : p;
    }
    return best;
}

QString PlanCardText::percentText(double pct)
{
    if (!std::isfinite(pct))
        return QStringLiteral("\u2014");
    // Clamped first because converting a double beyond the range of qint64 is undefined. 41.5
    // becomes "42%".
    const double r = std::round(std::clamp(pct, -1e12, 1e12));
    return QString::number(qint64(r)) + QLatin1Char('%');
}

double PlanCardText::fillWidth(double pct)
{
    // NaN fails every comparison and would pass straight through the clamp below, so it is caught
    // here.
    if (!std::isfinite(pct))
        return 0;
    // With a bar of 50, 42 percent fills 21; values above 100 stop at 50 and negative ones at 0.
    return std::clamp(pct / 100 * barWidth, 0.0, barWidth);
}

QString PlanCardText::age(const QDateTime &updatedAt, const QDateTime &now, bool codex)
{
    const qint64 seconds = updatedAt.secsTo(now);
    // A reading stamped later than now gives negative seconds and also lands here.
    if (seconds < 60)
        return codex ? QStringLiteral("just now") : localized("plan.just-now");
    // Whole units are cut off, not rounded: 119 seconds is 1 minute and 119 minutes is 1 hour.
    // Hours are the largest unit, so two days read as 48 h.
    const qint64 minutes = seconds / 60;
    if (minutes >= 60) {
        const qint64 hours = minutes / 60;
        if (codex)
            return QString::number(hours) + QStringLiteral(" h ago");
        return localized("plan.hours-ago %1").arg(hours);
    }
    if (codex)
        return QString::number(minutes) + QStringLiteral(" min ago");
    return localized("plan.mins-ago %1").arg(minutes);
}

QString PlanCardText::claudeSubtitle(const std::optional<PlanUsage> &usage, const QDateTime &now)
{
    if (!usage)
        return localized("plan.waiting");
    return age(usage->updatedAt, now, false);
}

QString PlanCardText::resetLabel(const PlanWindow &window, const QDateTime &now, bool weekly)
{
    const qint64 left = now.secsTo(window.resetsAt);
    // secsTo drops the fraction towards zero; a reset less than a second
    // away still counts as in the future.
    const qint64 leftMs = now.msecsTo(window.resetsAt);
    // Decided on milliseconds: with 400 ms left, the count of seconds is already 0, yet the label
    // reads "in 0 min" rather than "resetting".
    if (leftMs <= 0)
        return localized("plan.resetting");
    // The weekly window names the local weekday and time instead of a countdown.
    if (weekly)
        return QLocale::system().toString(window.resetsAt.toLocalTime(), QStringLiteral("ddd H:mm"));
    // 8000 seconds give 2 hours and a rest of 800, so 13 minutes: "in 2 h 13 min".
    const qint64 hours = left / 3600;
    const qint64 minutes = (left % 3600) / 60;
    if (hours == 0)
        return localized("plan.reset-in-m %1").arg(minutes);
    // Each arg call fills the lowest placeholder left, so hours must come first; a translation may
    // still place %2 before %1.
    return localized("plan.reset-in-hm %1 %2").arg(hours).arg(minutes);
}

QString PlanCardText::codexSubtitle(const std::optional<CodexPlanUsage> &usage, const QDateTime &now)
{
    if (!usage)
        return QStringLiteral("Asking Codex\u2026");
    QString prefix;
    if (usage->planType)
        prefix = *usage->planType + QStringLiteral(" \u00B7 ");
    return prefix + age(usage->updatedAt, now, true);
}

QString PlanCardText::codexResets(const std::optional<CodexPlanUsage> &usage)
{
    if (!usage || !usage->resetCredits)
        return QStringLiteral("\u2014");
    const qint64 count = *usage->resetCredits;
    QString text = QString::number(count) + QStringLiteral(" available");
    // The expiry date is shown only while there are credits left to expire. The fixed English
    // locale keeps the month name in the language of the words around it.
    if (count > 0 && usage->resetCreditExpiresAt) {
        const QLocale posix(QLocale::English, QLocale::UnitedStates);
        text += QStringLiteral(" \u00B7 until ")
            + posix.toString(usage->resetCreditExpiresAt->toLocalTime(), QStringLiteral("MMM d"));
    }
    return text;
}
