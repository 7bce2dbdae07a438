#pragma once

#include <QString>

// The numbers and texts of the now-playing controls, for the views.
struct NowPlayingRules
{
    // "m:ss" below an hour, "h:mm:ss" from there; negatives read 0:00.
    static QString format(double seconds);
    static QString volumeIcon(int volume);
    // The filled part of the progress line, 0..1 (0 without a duration).
    static double fraction(double position, double duration);
    // Where the bar's 9-point knob sits for a width and a fraction.
    static double knobOffset(double width, double fraction);
    static int volumeFromFraction(double fraction);
};
