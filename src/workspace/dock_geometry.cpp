/*
 * Computes where the dock panel lies on a screen and, in the other direction, which edge and
 * fraction a dragged point stands for. projectedDock() takes the panel's size from dockFrame(), so
 * both directions share one set of size rules. The functions are pure, and y grows upwards until
 * flipped() converts it.
 */
#include "workspace/dock_geometry.h"

#include "state/task_panel_dimensions.h"

#include <algorithm>
#include <cmath>

namespace DockGeometry {

// On a 1920x1080 screen at the origin, a collapsed panel on the right edge with fraction 0.5 is
// 120x480 at x 1800, y (1080 - 480) * 0.5 = 300.
QRectF dockFrame(const QRectF &screen, DockEdge edge, double fraction, bool expanded,
                 const std::optional<QRectF> &notch, const QString &view, const QSizeF &taskSize)
{
    const bool side = isSideEdge(edge);
    const bool tasks = expanded && view == QLatin1String("tasks");
    QSizeF base;
    if (!expanded)
        base = side ? QSizeF(120, 480) : QSizeF(480, 120);
    else if (tasks)
        base = TaskPanelDimensions::clamp(taskSize.width(), taskSize.height());
    else
        base = QSizeF(480, 160);

    double w = std::min(base.width(), screen.width());
    double h = std::min(base.height(), screen.height());
    // Narrows the panel to the wider side of the notch, so that it can fit beside it.
    if (edge == DockEdge::top && notch)
        w = std::min(w, std::max(notch->left() - screen.left(), screen.right() - notch->right()));

    const double f = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    double x = screen.left() + std::max(0.0, screen.width() - w) * f;
    // Bottom-up: QRectF's top() is the smallest y, here the bottom edge.
    double y = screen.top() + std::max(0.0, screen.height() - h) * f;
    switch (edge) {
    case DockEdge::left: x = screen.left(); break;
    case DockEdge::right: x = screen.right() - w; break;
    case DockEdge::top: y = screen.bottom() - h; break;
    case DockEdge::bottom: y = screen.top(); break;
    }
    x = std::max(screen.left(), std::min(x, screen.right() - w));
    y = std::max(screen.top(), std::min(y, screen.bottom() - h));

    // Moves to the nearer side that fits. With a notch from 860 to 1060, width 480 and x 864, the
    // candidates are 380 and 1060; 1060 is closer.
    if (edge == DockEdge::top && notch && QRectF(x, y, w, h).intersects(*notch)) {
        std::optional<double> best;
        for (double candidate : {notch->left() - w, notch->right()}) {
            if (candidate < screen.left() || candidate + w > screen.right())
                continue;
            if (!best || std::abs(candidate - x) < std::abs(*best - x))
                best = candidate;
        }
        if (best)
            x = *best;
    }
    return QRectF(x, y, w, h);
}

DockEdge nearestEdge(const QPointF &p, const QRectF &frame)
{
    const std::pair<DockEdge, double> distances[] = {
        {DockEdge::left, std::abs(p.x() - frame.left())},
        {DockEdge::right, std::abs(p.x() - frame.right())},
        {DockEdge::top, std::abs(p.y() - frame.bottom())}, // bottom-up: the top is the largest y
        {DockEdge::bottom, std::abs(p.y() - frame.top())},
    };
    // The strict comparison below keeps the earlier entry on a tie, so the table's order matters.
    auto best = distances[0];
    for (const auto &d : distances)
        if (d.second < best.second)
            best = d;
    return best.first;
}

std::pair<DockEdge, double> projectedDock(const QPointF &point, const QRectF &screen, bool expanded,
                                          const QString &view, const QSizeF &taskSize)
{
    const DockEdge edge = nearestEdge(point, screen);
    const QRectF panel = dockFrame(screen, edge, 0, expanded, std::nullopt, view, taskSize);
    double length, extent, c;
    if (isSideEdge(edge)) {
        length = panel.height();
        extent = screen.height();
        c = point.y() - screen.top();
    } else {
        length = panel.width();
        extent = screen.width();
        c = point.x() - screen.left();
    }
    // Centres the panel on the point: length 480, extent 1080 and c 540 give 300 / 600 = 0.5. The
    // lower bound of 1 avoids dividing by zero when the panel fills the edge.
    const double fraction = std::clamp((c - length / 2) / std::max(1.0, extent - length), 0.0, 1.0);
    return {edge, fraction};
}

QRectF flipped(const QRectF &r, double desktopHeight)
{
    // The height is subtracted as well because the rectangle's origin moves to its opposite
    // corner: y 0 and height 120 on a 1080 desktop become y 960.
    return QRectF(r.x(), desktopHeight - r.y() - r.height(), r.width(), r.height());
}

QPointF flipped(const QPointF &p, double desktopHeight)
{
    return QPointF(p.x(), desktopHeight - p.y());
}

} // namespace DockGeometry
