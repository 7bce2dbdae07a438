#pragma once

// The island's springs (response, damping fraction) as something QML can
// animate with: an easing curve that follows the damped spring from rest to
// its target over the spring's settling time, overshoot included.
// NumberAnimation { duration: Kit.springDuration(r, z); easing: Kit.spring(r, z) }

#include <QEasingCurve>

class SpringCurve
{
public:
    SpringCurve() = delete;

    // Curves for up to 32 distinct springs are kept for the run; further
    // springs share the last slot's shape (never reached by the island's views).
    static QEasingCurve curve(double response, double dampingFraction);
    // Milliseconds until the spring has settled within 0.1 %.
    static int durationMs(double response, double dampingFraction);
    // The curve's value at a progress of 0..1 of durationMs.
    static double valueAt(double response, double dampingFraction, double progress);

    // A cubic timing curve with control points (x1, y1) and (x2, y2).
    static QEasingCurve cubic(double x1, double y1, double x2, double y2);
};
