#include "island/ticker_view_model.h"

#include "model/file_diff.h"
#include "model/text_rules.h"

#include <algorithm>
#include <cmath>

TickerRowLook TickerRowLook::of(double phase, bool isActive)
{
    TickerRowLook look;
    if (isActive) {
        look.chevronOpacity = std::max(0.0, 1 - 2 * phase);
        look.checkmarkOpacity = std::max(0.0, 2 * phase - 1);
        look.shimmerOpacity = std::max(0.0, 1 - 1.6 * phase);
        look.textOpacity = std::min(1.0, std::max(0.0, 2 * phase - 0.4));
        look.textColor = QStringLiteral("#6B7079");
    } else {
        look.chevronOpacity = 0;
        look.checkmarkOpacity = 1;
        look.shimmerOpacity = 0;
        look.textOpacity = 1;
        look.textColor = phase < 0.5 ? QStringLiteral("#C9CDD4") : QStringLiteral("#6B7079");
    }
    return look;
}

QVariantList TickerRowLook::shimmerStops(double referenceSeconds)
{
    const double p = std::fmod(referenceSeconds, 2.2) / 2.2;
    const double x = 1.2 * p - 0.1;
    return {std::max(0.0, x - 0.3), std::min(1.0, std::max(0.0, x)), std::min(1.0, x + 0.3)};
}

TickerViewModel::TickerViewModel(Scheduler *scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler ? scheduler : &Scheduler::main())
{
}

TickerViewModel::~TickerViewModel()
{
    if (m_snapToken)
        m_scheduler->cancel(m_snapToken);
}

QStringList TickerViewModel::steps() const
{
    QStringList list = m_task ? m_task->steps : QStringList();
    if (list.isEmpty())
        list.append(QStringLiteral("\u2026"));
    return list;
}

QString TickerViewModel::stepAt(qint64 index) const
{
    const QStringList list = steps();
    const QString &step = list[std::clamp<qint64>(index, 0, list.size() - 1)];
    // A diff step is parsed by the row, which shows its file name escaped.
    return isDiffStep(step) ? step : visibleText(step);
}

bool TickerViewModel::working() const
{
    return m_task && (m_task->state == BotState::thinking || m_task->state == BotState::working);
}

int TickerViewModel::rowADiffId() const
{
    const auto step = parseDiffStep(m_rowA);
    return step ? int(step->diffId) : -1;
}

int TickerViewModel::rowBDiffId() const
{
    const auto step = parseDiffStep(m_rowB);
    return step ? int(step->diffId) : -1;
}

void TickerViewModel::setTask(const std::optional<AgentTask> &task)
{
    // A pill shared by several sessions shows one at a time: a session is
    // its pill and its key.
    const auto who = [](const std::optional<AgentTask> &t) {
        return t ? std::optional<QPair<QString, QString>>({t->id, t->sessionKey.value_or(QString())}) : std::nullopt;
    };
    if (who(m_task) != who(task)) {
        // Another session: its lines start afresh, so that nothing of the
        // previous session (a line, a roll under way) shows under its name.
        restart(task);
        return;
    }
    const bool workingBefore = working();
    m_task = task;
    // The count alone stops changing once a session holds its cap of steps,
    // so the last step is watched as well.
    std::optional<QPair<qsizetype, QString>> watched;
    if (m_task)
        watched = qMakePair(m_task->steps.size(), m_task->steps.isEmpty() ? QString() : m_task->steps.last());
    const bool stepsChanged = watched != m_watched;
    m_watched = watched;
    if (stepsChanged)
        stepChange();
    else if (workingBefore != working())
        emit linesChanged();
}

void TickerViewModel::restart(const std::optional<AgentTask> &task)
{
    if (m_snapToken) {
        m_scheduler->cancel(m_snapToken);
        m_snapToken = 0;
    }
    m_task = task;
    m_watched.reset();
    if (m_task)
        m_watched = qMakePair(m_task->steps.size(), m_task->steps.isEmpty() ? QString() : m_task->steps.last());
    m_isTransitioning = false;
    m_rowA = m_rowB = QStringLiteral("\u2026");
    m_rowC.clear();
    m_displayIndex = -1;
    emit snapped(); // the view puts its lines back at rest
    appear();
}

void TickerViewModel::appear()
{
    m_displayIndex = m_task ? m_task->stepIndex : -1;
    if (m_displayIndex >= 0)
        fill(m_displayIndex);
    emit linesChanged();
}

void TickerViewModel::fill(qint64 index)
{
    m_rowA = index < 1 ? QStringLiteral("\u2026") : stepAt(index - 1);
    m_rowB = stepAt(std::min<qint64>(index, steps().size() - 1));
}

bool TickerViewModel::needsRoll(qint64 target) const
{
    // A different index, or the same index now holding another step (the
    // first step of a task shown without any, or a session at its cap).
    return target != m_displayIndex || stepAt(target) != m_rowB;
}

void TickerViewModel::stepChange()
{
    if (!m_task || m_task->steps.isEmpty() || m_isTransitioning) {
        emit linesChanged();
        return;
    }
    const qint64 target = m_task->stepIndex;
    if (m_displayIndex < 0) {
        m_displayIndex = target;
        fill(target);
        emit linesChanged();
        return;
    }
    if (needsRoll(target))
        tickerAnimate(target);
    else
        emit linesChanged();
}

void TickerViewModel::tickerAnimate(qint64 target)
{
    m_isTransitioning = true;
    m_rowC = stepAt(target);
    emit linesChanged();
    emit rollStarted();
    m_snapToken = m_scheduler->after(snapMs, [this, target] {
        m_snapToken = 0;
        snap(target);
    });
}

void TickerViewModel::snap(qint64 target)
{
    m_displayIndex = target;
    m_rowA = m_rowB;
    m_rowB = m_rowC;
    m_isTransitioning = false;
    emit linesChanged();
    emit snapped();
    // Steps that arrived during the roll were not shown: catch up now.
    if (m_task && !m_task->steps.isEmpty() && needsRoll(m_task->stepIndex))
        tickerAnimate(m_task->stepIndex);
}
