/*
 * Combines the app state with the ticker, diff card and integration card into what the overview
 * page shows. State changes mostly end in refresh(), which takes the focused task, hands it to the
 * child models and looks up the chosen diff among that session's diffs. m_activeDiffId holds the
 * choice, m_showsDiff whether it was found. Handlers set the animation flags and emit changed()
 * before they open or close a detail, so QML knows whether to fade when the content changes.
 */
#include "island/overview_view_model.h"

#include "state/island_notifications.h"
#include "island/session_actions.h"
#include "state/app_state.h"

#include <QCoreApplication>
#include <utility>

namespace {
const QString kGithub = QStringLiteral("integration_github");
}

// The child models are built from m_state and m_actions, so those members must stay declared above
// them.
OverviewViewModel::OverviewViewModel(Services services, QObject *parent)
    : QObject(parent),
      m_state(services.state ? services.state : &AppState::shared()),
      m_actions(services.actions ? services.actions : &SessionActions::shared()),
      m_notifications(services.notifications ? services.notifications : &NotificationCenter::defaultCenter()),
      m_ticker(new TickerViewModel(services.scheduler, this)),
      m_diffCard(new DiffCardViewModel(m_actions, this)),
      m_card(new IntegrationCardModel({m_actions, std::move(services.hooksInstalled), m_state}, this))
{
    connect(m_state, &AppState::tasksChanged, this, &OverviewViewModel::refresh);
    connect(m_state, &AppState::sessionDiffsChanged, this, &OverviewViewModel::refresh);
    // The plan detail's two flags are read straight from m_state, so their changes are passed on
    // as the signal alone.
    connect(m_state, &AppState::showingPlanDetailChanged, this, &OverviewViewModel::changed);
    connect(m_state, &AppState::planDetailIsCodexChanged, this, &OverviewViewModel::changed);
    connect(m_state, &AppState::focusIdChanged, this, &OverviewViewModel::focusChanged);
    connect(m_state, &AppState::viewChanged, this, &OverviewViewModel::viewChanged);
    connect(m_state, &AppState::modeChanged, this, &OverviewViewModel::modeChanged);
    m_toggleToken = m_notifications->addObserver(IslandNotification::islandToggleDiff,
                                                 [this](const QVariant &) { toggleDiff(); }, this);
    m_activateToken = m_notifications->addObserver(IslandNotification::islandActivateCardSelection,
                                                   [this](const QVariant &) { m_card->activateSelection(); }, this);
    // The corner button follows the card's detail flag.
    connect(m_card, &IntegrationCardModel::changed, this, [this] {
        if (std::exchange(m_cardDetailShown, m_card->showingDetail()) != m_cardDetailShown)
            emit changed();
    });
    // Refreshed first, so that the ticker has the focused task before appear() is called.
    refresh();
    m_ticker->appear();
}

OverviewViewModel::OverviewViewModel(QObject *parent) : OverviewViewModel(Services(), parent) {}

QString OverviewViewModel::sourceLabel(AgentSource source)
{
    switch (source) {
    case AgentSource::claudeCode:
        return QStringLiteral("Claude Code");
    case AgentSource::n8n:
        return QStringLiteral("n8n");
    case AgentSource::agent:
        break;
    }
    // Only this general label is translated; the two names above stay as they are.
    return QCoreApplication::translate("Island", "Agent");
}

QString OverviewViewModel::sourceLabel() const
{
    return m_agent ? sourceLabel(m_agent->source) : QString();
}

QString OverviewViewModel::stepCounter(qint64 stepIndex, qsizetype stepCount)
{
    if (stepCount <= 1)
        return QString();
    // stepIndex counts from 0: index 1 of 5 gives "2/5", and index 5, past the last step, stays at
    // "5/5".
    const qint64 n = std::min<qint64>(stepIndex + 1, stepCount);
    return QStringLiteral("%1/%2").arg(n).arg(stepCount);
}

QString OverviewViewModel::stepCounter() const
{
    return m_agent ? stepCounter(m_agent->stepIndex, m_agent->steps.size()) : QString();
}

bool OverviewViewModel::showingN8nDetail() const
{
    return m_card->showingDetail();
}

void OverviewViewModel::setShowingN8nDetail(bool on)
{
    m_card->setShowingDetail(on);
}

bool OverviewViewModel::showsPlanDetail() const
{
    return m_state->showingPlanDetail();
}

bool OverviewViewModel::planDetailIsCodex() const
{
    return m_state->planDetailIsCodex();
}

bool OverviewViewModel::showsCornerButton() const
{
    return !m_card->showingDetail() && !m_state->showingPlanDetail() && !m_activeDiffId;
}

void OverviewViewModel::refresh()
{
    if (!m_state->showingPlanDetail())
        m_planAnimated = true; // the next opening comes from the header pill
    std::optional<AgentTask> agent = m_state->focusTask();
    const bool sameAgent = agent == m_agent;
    m_agent = std::move(agent);
    // Two empty tasks compare equal, so without m_refreshed a start with no focused task would
    // never reach the ticker and the card.
    if (!sameAgent || !m_refreshed) {
        m_ticker->setTask(m_agent);
        // A task that is not an integration clears the card, which thus never holds an ordinary
        // session.
        m_card->setTask(m_agent && m_agent->isIntegration ? m_agent : std::nullopt);
    }
    std::optional<FileDiff> shown;
    // The id is sought only in the focused session's diffs; if it is not there, shown stays empty
    // and the diff card closes.
    if (m_activeDiffId && m_agent) {
        const auto &diffs = m_state->sessionDiffs();
        const auto it = diffs.constFind(m_agent->id);
        if (it != diffs.constEnd()) {
            for (const FileDiff &diff : *it) {
                if (diff.id == *m_activeDiffId) {
                    shown = diff;
                    break;
                }
            }
        }
    }
    // The card keeps its last diff while it fades out.
    const bool sameDiff = m_showsDiff == shown.has_value() && !shown;
    // Overwritten only after sameDiff has read the old value. sameDiff holds just when no diff was
    // shown and none is now, so with a diff open each refresh announces itself, which lets changed
    // contents through.
    m_showsDiff = shown.has_value();
    if (shown)
        m_diffCard->setDiff(shown);
    // Other agents' steps change the tasks many times a second: the page
    // shows the focused task alone.
    if (sameAgent && sameDiff && m_refreshed)
        return;
    m_refreshed = true;
    emit changed();
}

void OverviewViewModel::diffTap(int diffId)
{
    m_diffAnimated = true;
    emit changed(); // the fade is chosen before the card changes
    m_activeDiffId = diffId;
    refresh();
}

void OverviewViewModel::dismissDiff()
{
    // Closing from here does not fade, unlike toggleDiff(), which fades both ways.
    m_diffAnimated = false;
    emit changed();
    m_activeDiffId.reset();
    refresh();
}

void OverviewViewModel::openTarget()
{
    // Uses the task focused at this moment, not the copy in m_agent.
    AgentTargetOpener(*m_state, *m_actions).openAgentTarget(m_state->focusTask());
}

void OverviewViewModel::toggleDiff()
{
    m_diffAnimated = true;
    emit changed();
    if (m_activeDiffId) {
        m_activeDiffId.reset();
    } else {
        if (!m_agent)
            return;
        const auto diffs = m_state->sessionDiffs().value(m_agent->id);
        if (diffs.isEmpty())
            return;
        // Opens the last diff in the session's list: with ids 3, 7 and 9 it is 9. Without a task
        // or diffs the toggle has already returned and nothing opens.
        m_activeDiffId = diffs.last().id;
    }
    refresh();
}

void OverviewViewModel::focusChanged()
{
    m_card->setShowingDetail(false);
    m_diffAnimated = false;
    // The choice belonged to the session that lost the focus, so it is dropped before refresh()
    // searches the new one's diffs.
    m_activeDiffId.reset();
    m_planAnimated = true;
    emit changed();
    // Closed after the signal above, so planAnimated is already set when the detail goes.
    m_state->setShowingPlanDetail(false);
    refresh();
    if (m_state->focusId() == kGithub)
        m_actions->refreshGithubIfStale(60);
}

void OverviewViewModel::viewChanged()
{
    if (m_state->view() != IslandView::overview) {
        // Leaving the page closes both details without a fade. refresh() sets planAnimated again
        // once the plan detail is closed, ready for the next opening.
        m_planAnimated = m_diffAnimated = false;
        emit changed();
        m_state->setShowingPlanDetail(false);
        m_activeDiffId.reset();
        refresh();
    }
}

void OverviewViewModel::modeChanged()
{
    // Leaving the expanded mode clears the details just as leaving the page does in viewChanged().
    if (m_state->mode() != IslandMode::expanded) {
        m_planAnimated = m_diffAnimated = false;
        emit changed();
        m_state->setShowingPlanDetail(false);
        m_activeDiffId.reset();
        refresh();
    }
    // Covers an island that expands with this task already focused, when focusChanged() does not
    // run.
    if (m_state->mode() == IslandMode::expanded && m_state->focusId() == kGithub)
        m_actions->refreshGithubIfStale(60);
}
