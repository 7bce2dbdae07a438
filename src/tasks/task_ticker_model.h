#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The three rows of the rolling task ticker: the previous line above in the
// completed look, the current line below, and the incoming line during a
// roll. The view binds its rows to these values and animates them while
// `rolling` is true; the roll's end step comes 0.5 s after it began.
class TaskTickerModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines WRITE setLines NOTIFY linesChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(QString rowA READ rowA NOTIFY rowsChanged)
    Q_PROPERTY(QString rowB READ rowB NOTIFY rowsChanged)
    Q_PROPERTY(QString rowC READ rowC NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowAOffset READ rowAOffset NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowAOpacity READ rowAOpacity NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowBOffset READ rowBOffset NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowBPhase READ rowBPhase NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowCOffset READ rowCOffset NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowCOpacity READ rowCOpacity NOTIFY rowsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY rowsChanged)
    Q_PROPERTY(bool rolling READ rolling NOTIFY rollingChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY rowsChanged)

public:
    static constexpr double completedScale = 23.0 / 26.0;
    static constexpr qint64 endStepMs = 500;

    explicit TaskTickerModel(QObject *parent = nullptr);
    ~TaskTickerModel() override;

    // Defaults: Scheduler::main(); the app state's animations setting.
    static void setDefaults(Scheduler *scheduler, std::function<bool()> animationsEnabled);
    void setScheduler(Scheduler *scheduler) { m_scheduler = scheduler; }
    void setAnimationsEnabled(std::function<bool()> enabled) { m_animationsEnabled = std::move(enabled); }

    const QStringList &lines() const { return m_lines; }
    void setLines(const QStringList &lines);
    int index() const { return m_index; }
    void setIndex(int index);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool on);

    // The view appeared: the resting layout for the index, without a roll.
    Q_INVOKABLE void appear();

    QString rowA() const { return m_rowA; }
    QString rowB() const { return m_rowB; }
    QString rowC() const { return m_rowC; }
    qreal rowAOffset() const { return m_rowAOffset; }
    qreal rowAOpacity() const { return m_rowAOpacity; }
    qreal rowBOffset() const { return m_rowBOffset; }
    qreal rowBPhase() const { return m_rowBPhase; }
    qreal rowCOffset() const { return m_rowCOffset; }
    qreal rowCOpacity() const { return m_rowCOpacity; }
    bool busy() const { return m_busy; }
    bool rolling() const { return m_rolling; }
    QString accessibleLabel() const { return line(m_index); }

signals:
    void linesChanged();
    void indexChanged();
    void reduceMotionChanged();
    void rowsChanged();
    void rollingChanged();

private:
    QString line(int i) const;
    void snap(int i);
    void animate(int i);
    void endStep();
    void setRolling(bool on);

    Scheduler *m_scheduler;
    std::function<bool()> m_animationsEnabled;
    QStringList m_lines;
    int m_index = 0;
    bool m_appeared = false;
    bool m_reduceMotion = false;
    QString m_rowA, m_rowB, m_rowC;
    qreal m_rowAOffset = 0, m_rowAOpacity = 1, m_rowBOffset = 22, m_rowBPhase = 0, m_rowCOffset = 44,
          m_rowCOpacity = 0;
    bool m_busy = false;
    bool m_rolling = false;
    std::optional<Scheduler::Token> m_endToken;
};
