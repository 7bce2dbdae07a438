/*
 * Turns damped springs into QEasingCurve objects. A custom easing function receives only the
 * progress, so each response and damping pair gets a slot in a fixed table, read by a function
 * generated for that slot number. curve and durationMs both go through slotFor, so an animation
 * using both works from the same stored settling time.
 */
#include "island/spring_curve.h"

#include "model/damped_spring.h"

#include <QPointF>

#include <array>
#include <cmath>
#include <mutex>

namespace {

struct Slot
{
    double response = 0;
    double zeta = 0;
    double duration = 0; // seconds
    bool used = false;
};

constexpr int slotCount = 32;
std::array<Slot, slotCount> springSlots;
std::mutex slotLock;

double springValue(const Slot &s, qreal progress)
{
    // The spring is only within 0.1 % of its target at the settling time, so the end is set to
    // exactly 1.
    if (progress >= 1)
        return 1;
    const DampedSpring spring(s.response, s.zeta);
    return spring.value(progress * s.duration);
}

template<int N>
qreal slotCurve(qreal progress)
{
    return springValue(springSlots[N], progress);
}

template<int... N>
constexpr std::array<QEasingCurve::EasingFunction, sizeof...(N)> makeFunctions(std::integer_sequence<int, N...>)
{
    return {&slotCurve<N>...};
}

const auto functions = makeFunctions(std::make_integer_sequence<int, slotCount>{});

double settle(double response, double zeta)
{
    return DampedSpring(response, zeta).settlingTime(0.001);
}

int slotFor(double response, double zeta)
{
    std::lock_guard lock(slotLock);
    for (int i = 0; i < slotCount; ++i) {
        if (springSlots[i].used && springSlots[i].response == response && springSlots[i].zeta == zeta)
            return i;
    }
    for (int i = 0; i < slotCount; ++i) {
        if (!springSlots[i].used) {
            // A filled slot is never rewritten, so slotCurve can read it without the lock.
            springSlots[i] = {response, zeta, settle(response, zeta), true};
            return i;
        }
    }
    return slotCount - 1;
}

} // namespace

QEasingCurve SpringCurve::curve(double response, double dampingFraction)
{
    // Written as negations so that NaN is turned away along with zero and negative values.
    if (!(response > 0) || !(dampingFraction > 0))
        return QEasingCurve(QEasingCurve::Linear);
    QEasingCurve c;
    c.setCustomType(functions[slotFor(response, dampingFraction)]);
    return c;
}

int SpringCurve::durationMs(double response, double dampingFraction)
{
    if (!(response > 0) || !(dampingFraction > 0))
        return 0;
    const int slot = slotFor(response, dampingFraction);
    std::lock_guard lock(slotLock);
    // Rounded up so that the animation is not cut short: 523.4 ms gives 524.
    return int(std::ceil(springSlots[slot].duration * 1000));
}

double SpringCurve::valueAt(double response, double dampingFraction, double progress)
{
    return curve(response, dampingFraction).valueForProgress(progress);
}

QEasingCurve SpringCurve::cubic(double x1, double y1, double x2, double y2)
{
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return c;
}
