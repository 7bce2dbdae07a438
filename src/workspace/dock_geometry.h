#pragma once

#include "workspace/dock_edge.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <utility>

// Where the standalone workspace's dock panel sits against a screen edge.
// Rectangles here count y upwards from the bottom of the desktop, as the
// placement rules are written; convert with flipped() at the window edge.
namespace DockGeometry {

inline const QSizeF defaultTaskSize{360, 320};

// The panel's frame on a screen for an edge and a position along it (0 … 1).
// On the top edge a notch rectangle, when given, is kept clear.
QRectF dockFrame(const QRectF &screen, DockEdge edge, double fraction, bool expanded,
                 const std::optional<QRectF> &notch, const QString &view = QStringLiteral("tasks"),
                 const QSizeF &taskSize = defaultTaskSize);

// The edge of a rectangle nearest a point; ties go left, right, top, bottom.
DockEdge nearestEdge(const QPointF &point, const QRectF &frame);

// The edge and position a panel dragged to a point docks at.
std::pair<DockEdge, double> projectedDock(const QPointF &point, const QRectF &screen, bool expanded,
                                          const QString &view = QStringLiteral("tasks"),
                                          const QSizeF &taskSize = defaultTaskSize);

// A rectangle between the desktop's top-down coordinates and the bottom-up
// ones above; `desktopHeight` is the height of the whole desktop.
QRectF flipped(const QRectF &rect, double desktopHeight);
QPointF flipped(const QPointF &point, double desktopHeight);

} // namespace DockGeometry
