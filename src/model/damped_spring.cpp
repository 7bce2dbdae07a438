/*
 * Computes the motion of a spring released at rest at 0 and drawn to 1, from closed formulas
 * instead of step-by-step simulation. The constructor derives the constants; value() gives the
 * position, velocity() its derivative, and settlingTime() samples both. The two must use the same
 * damping cases.
 */
#include "model/damped_spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The lower bound on response prevents division by zero. Stiffness and damping are for unit mass:
// response 0.5 and fraction 0.8 give about 157.9 and 20.1.
DampedSpring::DampedSpring(double response, double dampingFraction)
    : m_response(std::max(response, 1e-6)), m_zeta(std::max(dampingFraction, 0.0))
{
    m_omega0 = 2 * std::numbers::pi / m_response;
    m_stiffness = m_omega0 * m_omega0;
    m_damping = 4 * std::numbers::pi * m_zeta / m_response;
}

double DampedSpring::value(double t) const
{
    if (t <= 0)
        return 0;
    const double w = m_omega0;
    const double z = m_zeta;
    // Below 1 the spring oscillates; 1 needs its own formula, as wd and s would be zero divisors
    // there.
    if (z < 1) {
        const double wd = w * std::sqrt(1 - z * z);
        return 1 - std::exp(-z * w * t) * (std::cos(wd * t) + (z * w / wd) * std::sin(wd * t));
    }
    if (z == 1)
        return 1 - std::exp(-w * t) * (1 + w * t);
    const double s = w * std::sqrt(z * z - 1);
    const double r1 = -z * w + s;
    const double r2 = -z * w - s;
    // x = 1 + A e^{r1 t} + B e^{r2 t} with x(0) = 0, x'(0) = 0
    const double a = r2 / (r1 - r2);
    const double b = -r1 / (r1 - r2);
    return 1 + a * std::exp(r1 * t) + b * std::exp(r2 * t);
}

double DampedSpring::velocity(double t) const
{
    if (t <= 0)
        return 0;
    const double w = m_omega0;
    const double z = m_zeta;
    if (z < 1) {
        const double wd = w * std::sqrt(1 - z * z);
        return std::exp(-z * w * t) * (w * w / wd) * std::sin(wd * t);
    }
    if (z == 1)
        return w * w * t * std::exp(-w * t);
    const double s = w * std::sqrt(z * z - 1);
    const double r1 = -z * w + s;
    const double r2 = -z * w - s;
    const double a = r2 / (r1 - r2);
    const double b = -r1 / (r1 - r2);
    return a * r1 * std::exp(r1 * t) + b * r2 * std::exp(r2 * t);
}

double DampedSpring::settlingTime(double epsilon) const
{
    // Walk back from a generous bound to the last moment outside the band.
    const double step = 1.0 / 240;
    const double limit = 10 * m_response + 10;
    double last = 0;
    // Scans the whole range, because a spring may cross the target and leave the band again.
    for (double t = 0; t <= limit; t += step) {
        if (std::abs(1 - value(t)) > epsilon || std::abs(velocity(t)) > epsilon)
            last = t + step;
    }
    return std::min(last, limit);
}
