/*
 * Converts between the panel's top-left corner and the stored offset, and fits other rectangles to
 * a screen. The functions keep no state. The offset's height is subtracted because it counts
 * upwards while the desktop's y grows downwards.
 */
#include "app/island_placement.h"

#include <algorithm>

QPointF IslandPlacement::restingOrigin(const QRectF &screen, QSizeF panel, QSizeF offset)
{
    return {screen.center().x() - panel.width() / 2 + offset.width(), screen.top() - offset.height()};
}

QPointF IslandPlacement::clampedOrigin(QPointF origin, QSizeF panel, const QRectF &screen)
{
    double centre = origin.x() + panel.width() / 2;
    centre = std::max(centre, screen.left() + edgeInset);
    centre = std::min(centre, screen.right() - edgeInset);
    double top = origin.y();
    top = std::min(top, screen.bottom() - bottomInset);
    top = std::max(top, screen.top());
    return {centre - panel.width() / 2, top};
}

QSizeF IslandPlacement::offsetFor(QPointF origin, QSizeF panel, const QRectF &screen)
{
    const QPointF rest = restingOrigin(screen, panel);
    // On a 1920 wide screen at 0,0, a 400 wide panel rests at x 760; an origin of (800, 30) gives
    // the offset (40, -30).
    return {origin.x() - rest.x(), rest.y() - origin.y()};
}

IslandScreenGeometry IslandPlacement::screenGeometry(const QRectF &frame, const QRectF &available)
{
    double menuBar = available.top() - frame.top();
    if (menuBar <= 0)
        menuBar = statusBarThickness;
    return IslandScreenGeometry(frame.width(), 0, std::nullopt, std::nullopt, menuBar);
}

QRectF IslandPlacement::placeBelowIsland(const QRectF &screenFrame, const QRectF &available, QSizeF windowSize,
                                         double minimumHeight)
{
    constexpr double margin = 12;
    constexpr double band = 320;
    // Top-down: the window's top at least band + margin below the screen top
    // and not above the available area.
    const double top = std::max(available.top(), screenFrame.top() + band + margin);
    // The minimum wins over the room left, and y then rises to fit: with the screen top at 0, the
    // available bottom at 768 and a minimum of 500, a 600 high window gets 500 and y 256, not 332.
    // A window already shorter than the minimum keeps its height.
    const double height =
        std::min(windowSize.height(), std::max(available.bottom() - margin - top, minimumHeight));
    const double x = available.center().x() - windowSize.width() / 2;
    const double y = std::min(available.bottom() - margin - height, top);
    return QRectF(x, y, windowSize.width(), height);
}
