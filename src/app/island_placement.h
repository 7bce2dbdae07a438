#pragma once

#include "model/island_geometry.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Placement of the island's panel on a screen, in the desktop's top-down
// coordinates (origin top left, y down). The stored user offset keeps the
// saved convention: x to the right, y upwards.
class IslandPlacement
{
public:
    IslandPlacement() = delete;

    static constexpr double edgeInset = 140;   // panel centre from the side edges
    static constexpr double bottomInset = 160; // panel top from the screen bottom

    // The panel's top-left corner at rest (top centre of the screen) moved by
    // the offset.
    static QPointF restingOrigin(const QRectF &screen, QSizeF panel, QSizeF offset = QSizeF(0, 0));
    // Keeps the panel's centre 140 points inside the side edges and its top
    // between the screen top and 160 points above the bottom. Where the
    // bounds cross (a very narrow or short screen) the last one applied wins:
    // the right edge, then the screen top.
    static QPointF clampedOrigin(QPointF origin, QSizeF panel, const QRectF &screen);
    // The offset that places the panel at `origin` (inverse of restingOrigin).
    static QSizeF offsetFor(QPointF origin, QSizeF panel, const QRectF &screen);

    // Notch geometry of a screen. Linux screens have no notch: the stand-in
    // is sized from the top panel's height (frame top to available top), or
    // from the usual bar thickness when there is no top panel.
    static IslandScreenGeometry screenGeometry(const QRectF &frame, const QRectF &available);
    static constexpr double statusBarThickness = 24;

    // Frame of a window placed below the island's band on its screen: the
    // width kept, the height shrunk to fit (never below the minimum), 12
    // points from the available area's bottom.
    static QRectF placeBelowIsland(const QRectF &screenFrame, const QRectF &available, QSizeF windowSize,
                                   double minimumHeight);
};
