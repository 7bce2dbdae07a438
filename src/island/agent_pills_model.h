#pragma once

#include "model/agent_task.h"
#include "platform/clock.h"

#include <QAbstractListModel>
#include <QObject>
#include <QVariantList>

#include <optional>

class AppState;
class SoundEngine;

// What the overview's row of pills shows and how a tap swaps a pill into
// focus.
struct AgentPillRules
{
    static constexpr qint64 swapMs = 500;

    // The tasks other than the focused one, in order, at most seven; an
    // unknown or absent focus excludes nothing.
    static QList<AgentTask> displayTasks(const QList<AgentTask> &tasks, const std::optional<QString> &focusId);
    // "Claude Code" or "VS Code" for the Claude pill, the task's name for the rest.
    static QString displayName(const AgentTask &task);
    // Each of red, green and blue raised by the amount (capped), opaque; an
    // unreadable colour reads as black first.
    static QString lighter(const QString &hex, double amount);
    static QString badgeColor(PillBadge badge);
    static QString badgeSymbol(PillBadge badge);
    // A task as its pill and small mascot show it: without the steps and
    // final line, which change with every step an agent sends.
    static AgentTask pillFace(AgentTask task);
};

// The pills as rows (one role, "modelData": a pill's map) that change one
// by one: a pill coming, going, moving or changing its face touches only
// its own row, so a view keeps the other pills and their mascots.
class PillRows : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Brings the rows to `pills` (maps with an "id"), row by row.
    void update(const QVariantList &pills);

private:
    QVariantList m_rows;
};

// The pill row's state for QML: the pills (one map per task: id, name,
// colour, badge colour and symbol, the task itself for its mascot), the
// same as rows, and the swap flag that keeps hover looks still while pills
// slide. The row is announced only when what it shows changes.
class AgentPillsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList pills READ pills NOTIFY pillsChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool swapping READ swapping NOTIFY swappingChanged)

public:
    struct Services
    {
        AppState *state = nullptr;         // AppState::shared() when null
        SoundEngine *sound = nullptr;      // SoundEngine::shared() when null
        Scheduler *scheduler = nullptr;    // Scheduler::main() when null
    };
    explicit AgentPillsModel(Services services, QObject *parent = nullptr);
    explicit AgentPillsModel(QObject *parent = nullptr);
    ~AgentPillsModel() override;

    QVariantList pills() const;
    QAbstractItemModel *rows() { return &m_rows; }
    bool swapping() const { return m_swapping; }

    Q_INVOKABLE void tap(const QString &taskId);
    Q_INVOKABLE QString lighter(const QString &hex, double amount) const { return AgentPillRules::lighter(hex, amount); }

signals:
    void pillsChanged();
    void swappingChanged();

private:
    QList<AgentTask> shownTasks() const;
    void stateChanged();

    AppState *m_state;
    SoundEngine *m_sound;
    Scheduler *m_scheduler;
    bool m_swapping = false;
    QList<Scheduler::Token> m_resets;
    QList<AgentTask> m_shown;
    PillRows m_rows;
};
