/*
 * Builds the island's outline clockwise from four numbers and fills it with one colour. The
 * setters store a new value and go through changed(), which asks for a repaint and emits the one
 * signal that the properties share. paint() and contains() both build the path afresh from the
 * stored values, so the area that counts as inside follows the drawn outline.
 */
#include "island/island_shape.h"

#include <QPainter>

#include <algorithm>

namespace {

// An arc through increasing angles (degrees, 0 = right, 90 = down), as
// QPainterPath::arcTo wants it: y up, counter-clockwise positive.
void arc(QPainterPath &p, double cx, double cy, double r, double startDeg, double endDeg)
{
    if (r <= 0) {
        p.lineTo(cx, cy);
        return;
    }
    // Qt counts angles the other way round, hence both minus signs: 270 to 360 becomes start -270
    // (the top) and sweep -90, clockwise to the right.
    p.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), -startDeg, -(endDeg - startDeg));
}

} // namespace

QPainterPath IslandShape::path() const
{
    const double w = width;
    const double h = height;
    const double r = std::max(0.0, cornerRadius);
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    if (topRadius >= 0) {
        // Capped at half of either side so the two top arcs cannot overlap: 40 on a 200 by 32
        // island becomes 16.
        const double u = std::min(topRadius, std::min(w / 2, h / 2));
        p.moveTo(u, 0);
        p.lineTo(w - u, 0);
        if (u > 0)
            arc(p, w - u, u, u, 270, 360);
        p.lineTo(w, h - r);
        if (r > 0)
            arc(p, w - r, h - r, r, 0, 90);
        p.lineTo(r, h);
        if (r > 0)
            arc(p, r, h - r, r, 90, 180);
        p.lineTo(0, u);
        if (u > 0)
            arc(p, u, u, u, 180, 270);
    } else {
        // With topRadius -6 the edge curves from (0, 0) to (6, 6), runs level to (w - 6, 6) and
        // curves up to (w, 0).
        const double e = -topRadius;
        p.moveTo(0, 0);
        arc(p, 0, e, e, 270, 360);
        p.lineTo(w - e, e);
        arc(p, w, e, e, 180, 270);
        p.lineTo(w, h - r);
        if (r > 0)
            arc(p, w - r, h - r, r, 0, 90);
        p.lineTo(r, h);
        if (r > 0)
            arc(p, r, h - r, r, 90, 180);
        p.lineTo(0, 0);
    }
    p.closeSubpath();
    return p;
}

IslandShapeItem::IslandShapeItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void IslandShapeItem::changed()
{
    update();
    emit shapeChanged();
}

void IslandShapeItem::setShapeWidth(double v)
{
    // Writing the same value again causes neither a repaint nor a signal.
    if (m_shape.width == v)
        return;
    m_shape.width = v;
    changed();
}

void IslandShapeItem::setShapeHeight(double v)
{
    if (m_shape.height == v)
        return;
    m_shape.height = v;
    changed();
}

void IslandShapeItem::setCornerRadius(double v)
{
    if (m_shape.cornerRadius == v)
        return;
    m_shape.cornerRadius = v;
    changed();
}

void IslandShapeItem::setTopRadius(double v)
{
    if (m_shape.topRadius == v)
        return;
    m_shape.topRadius = v;
    changed();
}

void IslandShapeItem::setFillColor(const QColor &c)
{
    if (m_fill == c)
        return;
    m_fill = c;
    changed();
}

void IslandShapeItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(m_shape.path(), m_fill);
}

bool IslandShapeItem::contains(const QPointF &point) const
{
    return m_shape.path().contains(point);
}
