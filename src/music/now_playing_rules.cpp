/*
 * Pure calculations that turn playback times, volumes and slider positions into texts, icon names
 * and bounded numbers.
 */
#include "music/now_playing_rules.h"

#include <algorithm>
#include <cmath>

QString NowPlayingRules::format(double seconds)
{
    // Non-finite or absurd values read as nothing played.
    if (!std::isfinite(seconds) || seconds > 1e9)
        seconds = 0;
    // Rounds down, so 3599.9 reads "59:59" and 3600 reads "1:00:00".
    const qint64 n = std::max<qint64>(0, qint64(std::floor(seconds)));
    if (n < 3600)
        return QString::asprintf("%lld:%02lld", n / 60, n % 60);
    return QString::asprintf("%lld:%02lld:%02lld", n / 3600, (n % 3600) / 60, n % 60);
}

QString NowPlayingRules::volumeIcon(int volume)
{
    if (volume == 0)
        return QStringLiteral("speaker.slash.fill");
    if (volume >= 1 && volume <= 33)
        return QStringLiteral("speaker.wave.1.fill");
    if (volume >= 34 && volume <= 66)
        return QStringLiteral("speaker.wave.2.fill");
    return QStringLiteral("speaker.wave.3.fill");
}

double NowPlayingRules::fraction(double position, double duration)
{
    // Written as a negation so that a NaN duration also gives 0.
    if (!(duration > 0))
        return 0;
    return std::min(1.0, std::max(0.0, position / duration));
}

double NowPlayingRules::knobOffset(double width, double fraction)
{
    const double w = std::max(1.0, width);
    const double f = std::clamp(fraction, 0.0, 1.0);
    // Centres the knob on the fraction, then keeps it inside the bar: for a width of 100, 0.5
    // gives 45.5, while 1 gives 95.5 and is held at 91.
    return std::min(w - 9, std::max(0.0, w * f - 4.5));
}

int NowPlayingRules::volumeFromFraction(double fraction)
{
    return int(std::lround(std::clamp(fraction, 0.0, 1.0) * 100));
}
