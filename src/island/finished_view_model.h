#pragma once

#include "model/agent_task.h"
#include "model/text_rules.h"

#include <QObject>

#include <optional>

class AppState;
class SessionActions;

// The cards at the end of an agent's turn: finished, stopped on an error,
// and the empty state with nothing running.
class FinishedViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasAgent READ hasAgent NOTIFY changed)
    Q_PROPERTY(QString agentName READ agentName NOTIFY changed)
    Q_PROPERTY(QString agentColor READ agentColor NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString returnTitle READ returnTitle NOTIFY changed)
    Q_PROPERTY(QString returnNote READ returnNote NOTIFY changed)

public:
    FinishedViewModel(AppState *state, SessionActions *actions, QObject *parent = nullptr);
    explicit FinishedViewModel(QObject *parent = nullptr);

    bool hasAgent() const { return m_agent.has_value(); }
    // Hidden characters of the (folder) name shown, as on every card.
    QString agentName() const { return m_agent ? visibleText(m_agent->name) : QString(); }
    QString agentColor() const { return m_agent ? m_agent->color : QString(); }
    QString summary() const { return summaryLine(m_agent); }
    QString returnTitle() const;
    // In place of "Open terminal" where the desktop lets no program bring
    // the terminal forward; empty elsewhere.
    QString returnNote() const;

    // "Open Claude" or "Open terminal", then collapse.
    Q_INVOKABLE void openReturn();
    // "OK": collapse only.
    Q_INVOKABLE void ok();

    // The final line, else the last step that is not a diff step, else
    // "Session finished".
    static QString summaryLine(const std::optional<AgentTask> &task);
    // The final line or the last step that is not a diff step, if any.
    static std::optional<QString> lastWords(const std::optional<AgentTask> &task);

Q_SIGNALS:
    void changed();

protected:
    void refresh();
    void openTerminal();
    void collapse();

    AppState *m_state;
    SessionActions *m_actions;
    std::optional<AgentTask> m_agent;
};

// The card of a turn that stopped on an error. It shows the failing agent
// and what it last reported, and offers the way back to it and "OK".
class ErrorViewModel : public FinishedViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString detail READ detail NOTIFY changed)

public:
    using FinishedViewModel::FinishedViewModel;

    // What the agent last said before it stopped; a plain sentence when it
    // said nothing.
    QString detail() const;
};

class EmptyStateViewModel : public QObject
{
    Q_OBJECT
public:
    explicit EmptyStateViewModel(AppState *state = nullptr, QObject *parent = nullptr);
    // "Ask Claude": the chat page.
    Q_INVOKABLE void askClaude();

private:
    AppState *m_state;
};
