#pragma once

#include "model/agent_task.h"
#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// The look of one ticker line for a phase (0 current, 1 completed) and
// whether the session is working.
struct TickerRowLook
{
    double chevronOpacity = 0;
    double checkmarkOpacity = 0;
    double shimmerOpacity = 0;
    double textOpacity = 0;
    QString textColor;
    bool operator==(const TickerRowLook &) const = default;

    static TickerRowLook of(double phase, bool isActive);
    // Band stops of the shimmering text at a moment: seconds since
    // 2001-01-01 00:00:00 UTC.
    static QVariantList shimmerStops(double referenceSeconds);
};

// The ticker's lines: the previous step above, the current one below and the
// incoming one waiting underneath, and the roll between them. The view
// animates the offsets when `rollStarted` fires and puts them back at rest
// on `snapped`.
class TickerViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rowA READ rowA NOTIFY linesChanged)
    Q_PROPERTY(QString rowB READ rowB NOTIFY linesChanged)
    Q_PROPERTY(QString rowC READ rowC NOTIFY linesChanged)
    Q_PROPERTY(bool working READ working NOTIFY linesChanged)
    Q_PROPERTY(bool isTransitioning READ isTransitioning NOTIFY linesChanged)
    Q_PROPERTY(int rowADiffId READ rowADiffId NOTIFY linesChanged)
    Q_PROPERTY(int rowBDiffId READ rowBDiffId NOTIFY linesChanged)

public:
    static constexpr double completedScale = 11.5 / 13.0;
    static constexpr int snapMs = 500;

    explicit TickerViewModel(Scheduler *scheduler = nullptr, QObject *parent = nullptr);
    ~TickerViewModel() override;

    // The owner hands in the task on every redraw.
    void setTask(const std::optional<AgentTask> &task);
    // The view came on screen: fill the lines from the task.
    Q_INVOKABLE void appear();

    QString rowA() const { return m_rowA; }
    QString rowB() const { return m_rowB; }
    QString rowC() const { return m_rowC; }
    bool working() const;
    bool isTransitioning() const { return m_isTransitioning; }
    qint64 displayIndex() const { return m_displayIndex; }
    // The diff id of a diff step on that line, else -1.
    int rowADiffId() const;
    int rowBDiffId() const;

Q_SIGNALS:
    void linesChanged();
    void rollStarted();
    void snapped();

private:
    QStringList steps() const;
    QString stepAt(qint64 index) const;
    void fill(qint64 index);
    void stepChange();
    bool needsRoll(qint64 target) const;
    void tickerAnimate(qint64 target);
    void snap(qint64 target);
    void restart(const std::optional<AgentTask> &task);

    Scheduler *m_scheduler;
    std::optional<AgentTask> m_task;
    std::optional<QPair<qsizetype, QString>> m_watched; // step count and last step
    QString m_rowA = QStringLiteral("\u2026");
    QString m_rowB = QStringLiteral("\u2026");
    QString m_rowC;
    qint64 m_displayIndex = -1;
    bool m_isTransitioning = false;
    Scheduler::Token m_snapToken = 0;
};
