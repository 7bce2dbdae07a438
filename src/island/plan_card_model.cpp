/*
 * Turns plan readings into the strings, colours and bar widths of one card, for Claude or Codex as
 * a single flag decides. The getters keep no derived values: they work from the current reading
 * and the stored time m_now whenever QML asks. A new reading, a switched flag or a clock tick
 * therefore only has to emit changed, and the bindings fetch the rest. A reading handed in
 * directly wins over the one in the shared state.
 */
#include "island/plan_card_model.h"

#include "hooks/claude_plan_gauge.h"
#include "island/plan_card_text.h"
#include "platform/clock.h"
#include "state/app_state.h"

#include <QCoreApplication>
#include <QVariantMap>

PlanCardModel::PlanCardModel(QObject *parent) : QObject(parent), m_now(Clock::system().now())
{
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &PlanCardModel::tick);
    m_timer.start();
}

QObject *PlanCardModel::appStateObject() const
{
    return m_state.data();
}

void PlanCardModel::setAppStateObject(QObject *state)
{
    // The cast gives null for an object of another type, so such an assignment detaches the card
    // from its state.
    setAppState(qobject_cast<AppState *>(state));
}

void PlanCardModel::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    // The handles are cut before the pointer moves on; otherwise a replaced state would keep
    // refreshing this card.
    for (auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_state = state;
    if (m_state) {
        // Both readings are watched whichever plan is shown, so setCodex needs no rewiring.
        m_connections.push_back(connect(m_state, &AppState::claudePlanUsageChanged, this, &PlanCardModel::changed));
        m_connections.push_back(connect(m_state, &AppState::codexPlanUsageChanged, this, &PlanCardModel::changed));
    }
    emit changed();
}

void PlanCardModel::setCodex(bool on)
{
    if (m_codex == on)
        return;
    m_codex = on;
    emit changed();
}

void PlanCardModel::setClaudeUsage(std::optional<PlanUsage> usage)
{
    // The outer optional records that a reading was given, the inner one whether it holds data.
    // Passing nullopt thus shows the waiting card instead of falling back to the state.
    m_claudeGiven = std::move(usage);
    emit changed();
}

void PlanCardModel::setCodexUsage(std::optional<CodexPlanUsage> usage)
{
    m_codexGiven = std::move(usage);
    emit changed();
}

void PlanCardModel::setClock(const Clock *clock)
{
    // The clock is borrowed and read again at every tick, so it must outlive its use here; null
    // returns to the system clock.
    m_clock = clock;
    m_now = (m_clock ? *m_clock : Clock::system()).now();
    emit changed();
}

void PlanCardModel::tick()
{
    m_now = (m_clock ? *m_clock : Clock::system()).now();
    emit changed();
}

std::optional<PlanUsage> PlanCardModel::claude() const
{
    if (m_claudeGiven)
        return *m_claudeGiven;
    return m_state ? m_state->claudePlanUsage() : std::nullopt;
}

std::optional<CodexPlanUsage> PlanCardModel::codexUsage() const
{
    if (m_codexGiven)
        return *m_codexGiven;
    return m_state ? m_state->codexPlanUsage() : std::nullopt;
}

QString PlanCardModel::dotColor() const
{
    // Stays empty without a reading or without windows; the gauge then picks the colour for "no
    // value".
    std::optional<double> pct;
    if (m_codex) {
        if (const auto u = codexUsage())
            pct = PlanCardText::dominantPct(u->planUsage(), m_now);
    } else if (const auto u = claude()) {
        pct = PlanCardText::dominantPct(*u, m_now);
    }
    return ClaudePlanGauge::color(pct);
}

QString PlanCardModel::title() const
{
    if (m_codex)
        return QCoreApplication::translate("Plan", "Codex plan");
    return PlanCardText::localized(QStringLiteral("plan.card.title"));
}

QString PlanCardModel::subtitle() const
{
    if (m_codex)
        return PlanCardText::codexSubtitle(codexUsage(), m_now);
    return PlanCardText::claudeSubtitle(claude(), m_now);
}

QVariantMap PlanCardModel::row(const QString &label, const std::optional<PlanWindow> &window, const QDateTime &now,
                               bool weekly)
{
    // Without a window the map ends after these two keys, so hasWindow has to be checked before
    // the others are read.
    QVariantMap r{{"label", label}, {"hasWindow", window.has_value()}};
    if (window) {
        // Text, bar and colour share this one value. A window at 80 whose reset time has passed
        // gives "0%", an empty bar and the colour for 0.
        const double p = PlanCardText::effectivePct(*window, now);
        r.insert("percent", PlanCardText::percentText(p));
        r.insert("fillWidth", PlanCardText::fillWidth(p));
        r.insert("color", ClaudePlanGauge::color(p));
        r.insert("reset", PlanCardText::resetLabel(*window, now, weekly));
    }
    return r;
}

QVariantList PlanCardModel::rows() const
{
    QVariantList list;
    if (m_codex) {
        const auto u = codexUsage();
        // Codex leaves out the five-hour row when that window is absent, while the week row stays;
        // the Claude list below has two rows in any case.
        if (u && u->fiveHour)
            list.append(row(QCoreApplication::translate("Island", "5 hours"), u->fiveHour, m_now, false));
        list.append(row(QCoreApplication::translate("Island", "Week"), u ? u->sevenDay : std::nullopt, m_now, true));
        return list;
    }
    const auto u = claude();
    list.append(row(PlanCardText::localized("plan.5hours"), u ? u->fiveHour : std::nullopt, m_now, false));
    list.append(row(PlanCardText::localized("plan.week"), u ? u->sevenDay : std::nullopt, m_now, true));
    return list;
}

QString PlanCardModel::resetsLabel() const
{
    return QCoreApplication::translate("Plan", "Resets");
}

QString PlanCardModel::resetsText() const
{
    return PlanCardText::codexResets(codexUsage());
}
