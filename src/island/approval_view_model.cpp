#include "island/approval_view_model.h"

#include "island/session_actions.h"
#include "state/app_state.h"

namespace {

bool isBidiOrInvisible(char32_t c)
{
    return c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E)
        || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF || c == 0x00AD || (c >= 0xFFF9 && c <= 0xFFFB);
}

QString escapeOf(char32_t c)
{
    return QStringLiteral("\u27E8U+%1\u27E9").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

} // namespace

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

bool ApprovalViewModel::canDecide() const
{
    return m_shown && m_drawnId == m_requestId && m_decidedId != m_requestId;
}

void ApprovalViewModel::refresh()
{
    const auto &pending = m_state->pendingApproval();
    if (pending) {
        const bool same = m_shown && m_shown->sessionId == pending->sessionId && m_shown->tool == pending->tool
            && m_shown->command == pending->command && m_shown->inputKey == pending->inputKey
            && m_shown->pillId == pending->pillId;
        if (!same)
            ++m_requestId; // a new request: the buttons wait until it is drawn
        m_shown = pending;
    } else {
        m_shown.reset();
    }
    m_agent = m_state->focusTask();
    emit changed();
}

void ApprovalViewModel::markShown(int requestId)
{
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
    m_decidedId = requestId;
    emit changed();
    m_actions->sendApprovalDecision(decision);
    return true;
}

QString ApprovalViewModel::visibleCommand(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    const auto codePoints = text.toUcs4();
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (c == U'\r' && i + 1 < codePoints.size() && codePoints[i + 1] == U'\n') {
            out += QStringLiteral("\u240D"); // ␍ before the break it belongs to
            continue;
        }
        if (c == U'\n') {
            out += QStringLiteral("\u23CE\n");
        } else if (c == U'\t') {
            out += QStringLiteral("\u21E5");
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || isBidiOrInvisible(c)
                   || (c >= 0xD800 && c <= 0xDFFF)) {
            out += escapeOf(c);
        } else {
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}
