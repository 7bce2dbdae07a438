#pragma once

#include "model/agent_task.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class SessionActions;

// One button of the card's action row.
struct CardAction
{
    enum class Kind { openHost, openVSCode, openCursor, openCodex, settings };
    enum class Look { accent, muted };

    Kind kind = Kind::settings;
    QString title;
    Look look = Look::muted;
    double opacity = 1; // of the accent colour
    bool operator==(const CardAction &) const = default;
};

// The card the overview draws for a pill task (the coding agents that are
// integrations: Claude Code, Codex, Cursor… and every other pill): which
// layout it takes, its title and status lines and its action row.
class IntegrationCardModel : public QObject
{
    Q_OBJECT
    // "agent" (title line and ticker), "generic" (title, status and
    // actions), "unavailable" (a card this version does not draw yet), or
    // empty without a task.
    Q_PROPERTY(QString content READ contentName NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString color READ color NOTIFY changed)
    Q_PROPERTY(QString stepCounter READ stepCounter NOTIFY changed)
    Q_PROPERTY(QString statusDot READ statusDot NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    // [{title, muted, opacity}] in row order.
    Q_PROPERTY(QVariantList actions READ actionList NOTIFY changed)

public:
    // tasks: the agenda's card of the tasks pill.
    enum class Content { none, agent, generic, unavailable, recorder, tasks };

    // Whether the agent's hook relay or plugin is installed, by pill id.
    using HooksInstalled = std::function<bool(const QString &pillId)>;

    struct Services
    {
        SessionActions *actions = nullptr; // SessionActions::shared() when null
        HooksInstalled hooksInstalled;     // the agents' configuration files when empty
    };
    explicit IntegrationCardModel(Services services, QObject *parent = nullptr);

    void setTask(const std::optional<AgentTask> &task);

    Content content() const;
    QString contentName() const;
    QString title() const;
    QString subtitle() const;
    QString color() const { return m_task ? m_task->color : QString(); }
    QString stepCounter() const;
    QString statusDot() const;
    QString statusLabel() const;
    QList<CardAction> actions() const;
    QVariantList actionList() const;

    Q_INVOKABLE void trigger(int index);

    // The coding agents whose readiness is their installed hooks.
    static bool isHookAgentPill(const QString &pillId);
    // A pill of the workspace or agent category that is busy or has steps.
    static bool agentSessionActive(const AgentTask &task);
    // The settings section "Settings…" opens for a pill.
    static QString settingsSection(const QString &pillId);
    static bool hooksInstalledOnDisk(const QString &pillId);

Q_SIGNALS:
    void changed();

private:
    bool isConfigured() const;
    void openVSCode();

    SessionActions &m_actions;
    HooksInstalled m_hooksInstalled;
    std::optional<AgentTask> m_task;
    bool m_configured = false;
};
