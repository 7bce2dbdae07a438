#pragma once

#include "model/agent_task.h"

#include <QObject>
#include <QString>

#include <optional>

class AppState;
class SessionActions;

// The approval card: which agent asks, the command it wants to run, and the
// two decisions. Every pending request gets a number of its own; a decision
// names the request the card displayed, and is sent only while that request
// is still the pending one, only once, and only after the card has drawn it.
class ApprovalViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasApproval READ hasApproval NOTIFY changed)
    Q_PROPERTY(QString command READ command NOTIFY changed)
    Q_PROPERTY(QString displayCommand READ displayCommand NOTIFY changed)
    Q_PROPERTY(bool hasAgent READ hasAgent NOTIFY changed)
    Q_PROPERTY(QString agentName READ agentName NOTIFY changed)
    Q_PROPERTY(QString agentColor READ agentColor NOTIFY changed)
    Q_PROPERTY(int requestId READ requestId NOTIFY changed)
    Q_PROPERTY(bool canDecide READ canDecide NOTIFY changed)

public:
    ApprovalViewModel(AppState *state, SessionActions *actions, QObject *parent = nullptr);
    explicit ApprovalViewModel(QObject *parent = nullptr); // the shared state and actions

    bool hasApproval() const;
    // The command as the request gives it ("…" with none).
    QString command() const;
    // The command with every line break, control, bidirectional and
    // invisible character shown as a visible mark.
    QString displayCommand() const { return visibleCommand(command()); }
    bool hasAgent() const { return m_agent.has_value(); }
    // The agent's name (often its folder's) with hidden characters shown,
    // so that a name cannot disguise which project asks.
    QString agentName() const;
    QString agentColor() const { return m_agent ? m_agent->color : QString(); }
    int requestId() const { return m_requestId; }
    // A request is pending, the card has drawn it, and no decision went yet.
    bool canDecide() const;

    // The card has drawn request `requestId` on screen.
    Q_INVOKABLE void markShown(int requestId);
    // "allow" or "deny" for the request the card displayed; true when sent.
    Q_INVOKABLE bool decide(const QString &decision, int requestId);

    // Line breaks as "⏎" followed by the break (a carriage return before it
    // as "␍"); tabs as "⇥"; other control characters, bidirectional controls
    // and zero-width characters as "⟨U+XXXX⟩".
    static QString visibleCommand(const QString &text);

Q_SIGNALS:
    void changed();

private:
    void refresh();

    AppState *m_state;
    SessionActions *m_actions;
    std::optional<ApprovalInfo> m_shown; // the request numbered m_requestId
    std::optional<AgentTask> m_agent;
    int m_requestId = 0;
    int m_drawnId = 0;
    int m_decidedId = 0;
};
