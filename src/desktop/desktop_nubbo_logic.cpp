/*
 * Works out the desktop mascot's geometry and sleep rule from the arguments alone, with no stored
 * state.
 */
#include "desktop/desktop_nubbo_logic.h"

#include "mascot/bot_canvas_view.h"

#include <algorithm>

QPointF DesktopNubboLogic::clampOrigin(QPointF origin, double size, const QRectF &v, double margin)
{
    // Written with min and max because std::clamp is undefined when the bounds cross, as they do
    // in a small frame. From 0 to 1000, with size 120 and margin 24, x stays between 24 and 856.
    const double x = std::min(std::max(origin.x(), v.left() + margin), v.left() + v.width() - size - margin);
    const double y = std::min(std::max(origin.y(), v.top() + margin), v.top() + v.height() - size - margin);
    return {x, y};
}

bool DesktopNubboLogic::isOverBody(QPointF p, double size)
{
    // In the drawing's own coordinates, where the body is a disc in the middle.
    const QPointF q = BotCanvasView::desktopFigureTransform(QSizeF(size, size)).inverted().map(p);
    const double c = size / 2, r = size * bodyRadiusFraction;
    const double dx = q.x() - c, dy = q.y() - c;
    return dx * dx + dy * dy <= r * r;
}

bool DesktopNubboLogic::shouldSleep(double interval, double distance)
{
    return interval > sleepTimeout && distance >= sleepMouseDistance;
}

QPointF DesktopNubboLogic::lookOrigin(double minX, double minY, double desktopTop, double size)
{
    return DesktopSpace::topDown({minX + size / 2, minY + size / 2}, desktopTop);
}
