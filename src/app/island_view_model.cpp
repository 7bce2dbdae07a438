/*
 * Animates the island's rectangle towards a target, on a spring when growing and an easing curve
 * when shrinking. setTarget() takes over mode and view at once and starts the frames; step() then
 * moves the rectangle and schedules itself until the duration is over. Both step() and
 * drawnBounds() use sample(), so the predicted area follows the same path as the drawn one. A
 * stored m_tick also marks that an animation is running.
 */
#include "app/island_view_model.h"

#include "model/damped_spring.h"
#include "model/raw_enum.h"
#include "platform/clock.h"

#include <algorithm>

namespace {
// Ranks the modes by size so that setTarget() can tell growing from shrinking.
int level(IslandMode m)
{
    return m == IslandMode::hidden ? 0 : m == IslandMode::compact ? 1 : 2;
}

QEasingCurve shrinkCurve()
{
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.45, 0), QPointF(0.2, 1), QPointF(1, 1));
    return c;
}

double lerp(double a, double b, double f)
{
    return a + (b - a) * f;
}
} // namespace

IslandViewModel::IslandViewModel(Scheduler &scheduler, Clock &clock, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_clock(clock)
{
}

IslandViewModel::~IslandViewModel()
{
    // The pending callback holds this object's address, so it must not outlive it.
    if (m_tick)
        m_scheduler.cancel(*m_tick);
}

double IslandViewModel::cornerRadius() const
{
    // Half the height caps the radius: a 20 high island gets 10, a 40 high one gets 14.
    return m_mode == IslandMode::expanded ? 22 * m_scale : std::min(14.0, m_rect.height() / 2);
}

QString IslandViewModel::modeText() const
{
    return rawValue(m_mode);
}

QString IslandViewModel::viewText() const
{
    return rawValue(m_view);
}

double IslandViewModel::animationDuration(bool grow)
{
    static const double springTime = DampedSpring(growResponse, growDamping).settlingTime(0.002);
    return grow ? springTime : shrinkDuration;
}

QRectF IslandViewModel::sample(const QRectF &from, const QRectF &to, bool grow, double t)
{
    double f;
    if (grow) {
        static const DampedSpring spring(growResponse, growDamping);
        // Pinned to 1 at the end, so the last sample is the target itself and not the spring's
        // small remainder.
        f = t >= animationDuration(true) ? 1 : spring.value(t);
    } else {
        static const QEasingCurve curve = shrinkCurve();
        f = curve.valueForProgress(std::clamp(t / shrinkDuration, 0.0, 1.0));
    }
    // Width and height overshoot with the spring; the island stays centred
    // on its top edge, so x follows the width.
    const double w = std::max(0.0, lerp(from.width(), to.width(), f));
    const double h = std::max(0.0, lerp(from.height(), to.height(), f));
    // Only the size may overshoot. At f = 1.1 a width going from 200 to 400 is 420, while the
    // centre is already at its target, so each side sticks out by 10.
    const double cx = lerp(from.center().x(), to.center().x(), std::clamp(f, 0.0, 1.0));
    const double top = lerp(from.top(), to.top(), std::clamp(f, 0.0, 1.0));
    return QRectF(cx - w / 2, top, w, h);
}

void IslandViewModel::setTarget(const QRectF &target, IslandMode mode, IslandView view, bool animate)
{
    // Compared before m_mode is overwritten. A change within the same level counts as growing and
    // uses the spring.
    const bool grow = level(mode) >= level(m_mode);
    const bool contentMoved = mode != m_mode || view != m_view;
    m_mode = mode;
    m_view = view;
    if (contentMoved)
        emit contentChanged();
    // Already heading there or already there: starting again would reset the clock and stretch the
    // animation.
    if (target == m_target && (m_tick || m_rect == target))
        return;
    m_target = target;
    // A null rectangle has no size to start from, so the first target is taken at once.
    if (!animate || m_rect.isNull()) {
        if (m_tick) {
            m_scheduler.cancel(*m_tick);
            m_tick.reset();
        }
        m_rect = target;
        emit targetChanged();
        emit islandRectChanged();
        return;
    }
    // A new target in mid-animation starts from the rectangle now shown, so nothing jumps.
    m_from = m_rect;
    m_grow = grow;
    m_startMs = m_clock.monotonicMs();
    // A pending tick is kept and picks up the new start values; a second one would run two chains
    // of frames.
    if (!m_tick)
        m_tick = m_scheduler.after(frameMs, [this] { step(); });
    emit targetChanged();
}

QRectF IslandViewModel::drawnBounds() const
{
    if (!m_tick)
        return m_rect;
    // The two ends are not enough, since the spring passes the target on its way; the samples add
    // that overshoot.
    QRectF out = m_rect | m_target;
    const double end = animationDuration(m_grow);
    const double start = std::max(0.0, (m_clock.monotonicMs() - m_startMs) / 1000.0);
    // Sampled at a quarter of a frame: the frames drawn fall between.
    for (double t = start; t < end; t += frameMs / 4000.0)
        out |= sample(m_from, m_target, m_grow, t);
    return out;
}

void IslandViewModel::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    emit contentChanged();
}

void IslandViewModel::step()
{
    // Cleared first, so that after the last frame receivers of islandRectChanged find no animation
    // running and drawnBounds() returns the resting rectangle.
    m_tick.reset();
    // Progress comes from the clock and not from counting frames, so a late frame skips ahead and
    // the duration holds.
    const double t = (m_clock.monotonicMs() - m_startMs) / 1000.0;
    if (t >= animationDuration(m_grow)) {
        m_rect = m_target;
    } else {
        m_rect = sample(m_from, m_target, m_grow, t);
        m_tick = m_scheduler.after(frameMs, [this] { step(); });
    }
    emit islandRectChanged();
}
