/*
 * Guards the decision on a pending command with three numbers: the current request, the one last
 * drawn and the one last decided. Request 1 arrives with its buttons off, markShown(1) turns them
 * on, and decide(..., 1) turns them off again for good. A following request becomes 2, so a late
 * click that still carries 1 is refused.
 */
#include "island/approval_view_model.h"

#include "island/session_actions.h"
#include "model/text_rules.h"
#include "state/app_state.h"


ApprovalViewModel::ApprovalViewModel(AppState *state, SessionActions *actions, QObject *parent)
    : QObject(parent), m_state(state), m_actions(actions)
{
    connect(m_state, &AppState::pendingApprovalChanged, this, &ApprovalViewModel::refresh);
    connect(m_state, &AppState::tasksChanged, this, &ApprovalViewModel::refresh);
    connect(m_state, &AppState::focusIdChanged, this, &ApprovalViewModel::refresh);
    refresh();
}

ApprovalViewModel::ApprovalViewModel(QObject *parent)
    : ApprovalViewModel(&AppState::shared(), &SessionActions::shared(), parent)
{
}

bool ApprovalViewModel::hasApproval() const
{
    return m_state->pendingApproval().has_value();
}

QString ApprovalViewModel::command() const
{
    const auto &pending = m_state->pendingApproval();
    return pending ? pending->command : QStringLiteral("\u2026");
}

QString ApprovalViewModel::agentName() const
{
    return m_agent ? visibleText(m_agent->name) : QString();
}

bool ApprovalViewModel::canDecide() const
{
    return m_shown && m_drawnId == m_requestId && m_decidedId != m_requestId;
}

void ApprovalViewModel::refresh()
{
    const auto &pending = m_state->pendingApproval();
    bool changedNow = false;
    if (pending) {
        // A request counts as the same only if all five fields match. Once the pending one has
        // gone, m_shown is empty, so an identical request later gets a new number and must be
        // drawn again.
        const bool same = m_shown && m_shown->sessionId == pending->sessionId && m_shown->tool == pending->tool
            && m_shown->command == pending->command && m_shown->inputKey == pending->inputKey
            && m_shown->pillId == pending->pillId;
        if (!same) {
            ++m_requestId; // a new request: the buttons wait until it is drawn
            changedNow = true;
        }
        m_shown = pending;
    } else {
        changedNow = m_shown.has_value();
        m_shown.reset();
    }
    // Agents streaming steps change the tasks many times a second; the
    // card shows only the focused task's name and colour.
    std::optional<AgentTask> agent = m_state->focusTask();
    const bool sameAgent = agent.has_value() == m_agent.has_value()
        && (!agent || (agent->name == m_agent->name && agent->color == m_agent->color));
    m_agent = std::move(agent);
    if (changedNow || !sameAgent)
        emit changed();
}

void ApprovalViewModel::markShown(int requestId)
{
    // A late report about an older request must not enable the buttons of the current one.
    if (requestId != m_requestId || m_drawnId == requestId)
        return;
    m_drawnId = requestId;
    emit changed();
}

bool ApprovalViewModel::decide(const QString &decision, int requestId)
{
    if (decision != QLatin1String("allow") && decision != QLatin1String("deny"))
        return false;
    if (requestId != m_requestId || !canDecide())
        return false;
    // Recorded before the signal and the send, so a second call made from either finds canDecide()
    // false.
    m_decidedId = requestId;
    emit changed();
    m_actions->sendApprovalDecision(decision);
    return true;
}

QString ApprovalViewModel::visibleCommand(const QString &text)
{
    // Line breaks and tabs get marks of their own and stay in the layout;
    // every other hidden character is escaped by the shared rule.
    QString marked = text;
    // The pair goes first, while its line feed is still unmarked: "a\r\nb" ends as "a␍⏎", a line
    // break and "b".
    marked.replace(QStringLiteral("\r\n"), QStringLiteral("\u240D\n"));
    marked.replace(QLatin1Char('\n'), QStringLiteral("\u23CE\n"));
    marked.replace(QLatin1Char('\t'), QStringLiteral("\u21E5"));
    return visibleText(marked, true);
}
