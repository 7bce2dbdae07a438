/*
 * Computes window rectangles from a given screen area, turns screens into numeric ids and back,
 * and formats the elapsed time and meter bars. It keeps no state.
 */
#include "recording/recording_geometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace RecordingGeometry {

QRect cameraOverlayFrame(const QRect &screen)
{
    // 28 from the bottom edge, counted from below like the window's own origin.
    const int right = screen.x() + screen.width();
    // x + width is the true edge; QRect::right() is one less. A 1920 × 1080 screen at the origin
    // gives (1696, 904, 196, 148).
    const int bottom = screen.y() + screen.height();
    return QRect(right - 224, bottom - 28 - 148, 196, 148);
}

QRect previewCardFrame(const QRect &area)
{
    const int right = area.x() + area.width();
    return QRect(right - 232 - 16, area.y() + 12, 232, 196);
}

std::uint32_t displayIDOf(const QScreen *screen)
{
    // Derived from the name alone, so screens of equal name share an id and screenFor() returns
    // the first.
    return screen ? std::uint32_t(qHash(screen->name())) : 0;
}

QScreen *screenFor(std::optional<std::uint32_t> displayID)
{
    if (displayID) {
        for (QScreen *screen : QGuiApplication::screens()) {
            if (displayIDOf(screen) == *displayID)
                return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

QString elapsed(double x)
{
    const long long s = std::max(0LL, static_cast<long long>(std::trunc(x)));
    if (s < 3600)
        return QString::asprintf("%02lld:%02lld", s / 60, s % 60);
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

bool micBarLit(int index, double level)
{
    // Strictly above: level 0 lights nothing, 0.5 lights bars 0 to 2.
    return level > double(index) / 6.0;
}

} // namespace RecordingGeometry
