/*
 * Backs the cards at the end of an agent's turn with a cached copy of the focused task. Task and
 * focus signals from the app state lead to a refresh, which replaces the copy and notifies the
 * bound properties. The texts are worked out from that copy, while the buttons read the focused
 * task afresh, so they act on the focus at the moment of the click.
 */
#include "island/finished_view_model.h"

#include <QCoreApplication>
#include "state/island_notifications.h"
#include "island/agent_target_opener.h"
#include "island/session_actions.h"
#include "model/file_diff.h"
#include "model/text_rules.h"
#include "state/app_state.h"

FinishedViewModel::FinishedViewModel(AppState *state, SessionActions *actions, QObject *parent)
    : QObject(parent), m_state(state), m_actions(actions)
{
    // Either signal can change the answer: the focused task gets new content, or the focus moves
    // to another task.
    connect(m_state, &AppState::tasksChanged, this, &FinishedViewModel::refresh);
    connect(m_state, &AppState::focusIdChanged, this, &FinishedViewModel::refresh);
    // Signals only report later changes, so the first copy is taken here; this reads the state at
    // once, which must not be null.
    refresh();
}

FinishedViewModel::FinishedViewModel(QObject *parent)
    : FinishedViewModel(&AppState::shared(), &SessionActions::shared(), parent)
{
}

void FinishedViewModel::refresh()
{
    // Other agents' steps change the tasks too: only the focused one counts.
    std::optional<AgentTask> agent = m_state->focusTask();
    if (agent == m_agent)
        return;
    m_agent = std::move(agent);
    emit changed();
}

std::optional<QString> FinishedViewModel::lastWords(const std::optional<AgentTask> &task)
{
    if (!task)
        return std::nullopt;
    if (task->finalLine)
        return task->finalLine;
    // Newest step first: with steps "Read file", "Ran tests" and then a diff step, this returns
    // "Ran tests".
    for (auto it = task->steps.crbegin(); it != task->steps.crend(); ++it)
        if (!isDiffStep(*it))
            return *it;
    return std::nullopt;
}

QString FinishedViewModel::summaryLine(const std::optional<AgentTask> &task)
{
    const auto words = lastWords(task);
    return words ? visibleText(*words) : QCoreApplication::translate("Island", "Session finished");
}

QString FinishedViewModel::returnTitle() const
{
    return m_agent && m_agent->id == QLatin1String("agent_claude-desktop") ? QCoreApplication::translate("Island", "Open Claude")
                                                                          : QCoreApplication::translate("Island", "Open terminal");
}

QString FinishedViewModel::returnNote() const
{
    const bool claudeApp = m_agent && m_agent->id == QLatin1String("agent_claude-desktop");
    if (claudeApp || m_actions->raisesOtherWindows())
        return {};
    return QCoreApplication::translate("Island", "GNOME no deja traer el terminal al frente; ábrelo tú.");
}

void FinishedViewModel::collapse()
{
    m_actions->post(IslandNotification::islandCollapse);
}

void FinishedViewModel::openTerminal()
{
    const auto task = m_state->focusTask();
    // Each attempt that reports success ends the chain: the host app for this one id, then the
    // task's session, then a plain terminal application.
    if (task && task->id == QLatin1String("integration_claude") && m_actions->activateClaudeHost(task->hostApp))
        return;
    if (m_actions->activateTerminal(task ? task->sessionBundleId : std::nullopt))
        return;
    m_actions->openTerminalApplication();
}

void FinishedViewModel::openReturn()
{
    const auto task = m_state->focusTask();
    if (task && task->id == QLatin1String("agent_claude-desktop"))
        AgentTargetOpener(*m_state, *m_actions).openClaudeDesktopApp();
    else
        openTerminal();
    collapse();
}

void FinishedViewModel::ok()
{
    collapse();
}

QString ErrorViewModel::detail() const
{
    const auto words = lastWords(m_agent);
    return words ? visibleText(*words, true) : QCoreApplication::translate("Island", "The agent's turn stopped on an error.");
}

// Unlike the cards above, a null state is accepted here and means the shared one.
EmptyStateViewModel::EmptyStateViewModel(AppState *state, QObject *parent)
    : QObject(parent), m_state(state ? state : &AppState::shared())
{
}

void EmptyStateViewModel::askClaude()
{
    m_state->setView(IslandView::prompt);
}
