#pragma once

// A spring given the way the island's animations are described: a response
// (seconds for one undamped period) and a damping fraction (1 = critical).
// Unit mass; stiffness (2π/response)², damping 4π·ζ/response.
class DampedSpring
{
public:
    DampedSpring(double response, double dampingFraction);

    double stiffness() const { return m_stiffness; }
    double damping() const { return m_damping; }

    // Progress from 0 towards 1 at t seconds after the start, starting at
    // rest: overshoots above 1 when under-damped.
    double value(double t) const;
    // Rate of change of value() at t (per second).
    double velocity(double t) const;
    // The first time after which the progress stays within `epsilon` of 1
    // and moves slower than `epsilon` per second (bounded, for animators).
    double settlingTime(double epsilon = 0.001) const;

private:
    double m_response;
    double m_zeta;
    double m_omega0;
    double m_stiffness;
    double m_damping;
};
