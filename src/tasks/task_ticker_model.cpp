#include "tasks/task_ticker_model.h"

namespace {
Scheduler *g_scheduler = nullptr;
std::function<bool()> g_animations;
} // namespace

void TaskTickerModel::setDefaults(Scheduler *scheduler, std::function<bool()> animationsEnabled)
{
    g_scheduler = scheduler;
    g_animations = std::move(animationsEnabled);
}

TaskTickerModel::TaskTickerModel(QObject *parent)
    : QObject(parent), m_scheduler(g_scheduler ? g_scheduler : &Scheduler::main()), m_animationsEnabled(g_animations)
{
}

TaskTickerModel::~TaskTickerModel()
{
    if (m_endToken)
        m_scheduler->cancel(*m_endToken);
}

QString TaskTickerModel::line(int i) const
{
    return i >= 0 && i < m_lines.size() ? m_lines[i] : QString();
}

void TaskTickerModel::setLines(const QStringList &lines)
{
    if (lines == m_lines)
        return;
    m_lines = lines;
    emit linesChanged();
    // A change during a roll is not acted on; the end step hands rows down.
    if (m_appeared && !m_busy)
        snap(m_index);
}

void TaskTickerModel::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
    if (!m_appeared)
        return;
    const bool animations = !m_animationsEnabled || m_animationsEnabled();
    if (m_busy) {
        // A jump during a roll wins over the roll's end step, which would
        // otherwise hand down rows that no longer match the index.
        if (m_endToken)
            m_scheduler->cancel(*m_endToken);
        m_endToken.reset();
        m_busy = false;
        snap(index);
    } else if (m_reduceMotion || !animations) {
        snap(index);
    } else {
        animate(index);
    }
}

void TaskTickerModel::setReduceMotion(bool on)
{
    if (on == m_reduceMotion)
        return;
    m_reduceMotion = on;
    emit reduceMotionChanged();
}

void TaskTickerModel::appear()
{
    m_appeared = true;
    snap(m_index);
}

void TaskTickerModel::setRolling(bool on)
{
    if (on == m_rolling)
        return;
    m_rolling = on;
    emit rollingChanged();
}

void TaskTickerModel::snap(int i)
{
    setRolling(false);
    const int n = int(m_lines.size());
    // The remainder keeps the dividend's sign, as the rule has it.
    m_rowA = n > 1 ? line((i - 1 + n) % n) : QString();
    m_rowB = line(i);
    m_rowAOffset = 0;
    m_rowAOpacity = 1;
    m_rowBOffset = 22;
    m_rowBPhase = 0;
    m_rowCOffset = 44;
    m_rowCOpacity = 0;
    emit rowsChanged();
}

void TaskTickerModel::animate(int i)
{
    m_busy = true;
    setRolling(false);
    m_rowC = line(i);
    m_rowCOffset = 44;
    m_rowCOpacity = 0;
    emit rowsChanged();
    // The view's behaviours run while rolling: these are the targets.
    setRolling(true);
    m_rowAOffset = -22;
    m_rowAOpacity = 0;
    m_rowBOffset = 0;
    m_rowBPhase = 1;
    m_rowCOffset = 22;
    m_rowCOpacity = 1;
    emit rowsChanged();
    m_endToken = m_scheduler->after(endStepMs, [this] {
        m_endToken.reset();
        endStep();
    });
}

void TaskTickerModel::endStep()
{
    setRolling(false);
    m_rowA = m_rowB;
    m_rowAOffset = 0;
    m_rowAOpacity = 1;
    m_rowB = m_rowC;
    m_rowBOffset = 22;
    m_rowBPhase = 0;
    m_rowCOffset = 44;
    m_rowCOpacity = 0;
    m_busy = false;
    emit rowsChanged();
}
