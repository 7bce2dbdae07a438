/*
 * Paints a rounded rectangle with an optional border, sized to the item. Each setter that changes
 * a value asks for a repaint and emits the shared signal.
 */
#include "island/pill_shape.h"

#include "mascot/banded_blit.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

PillShape::PillShape(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PillShape::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    update();
    emit changed();
}

void PillShape::setBorderColor(const QColor &c)
{
    if (m_borderColor == c)
        return;
    m_borderColor = c;
    update();
    emit changed();
}

void PillShape::setBorderWidth(double w)
{
    if (m_borderWidth == w)
        return;
    m_borderWidth = w;
    update();
    emit changed();
}

void PillShape::setRadius(double r)
{
    if (m_radius == r)
        return;
    m_radius = r;
    update();
    emit changed();
}

void PillShape::paint(QPainter *painter)
{
    const double w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // A fully transparent border counts as width 0, so the fill then reaches the item's edges.
    const double border = m_borderColor.alpha() > 0 ? std::max(0.0, m_borderWidth) : 0;
    // The pen is centred on the path, so half its width is taken off each side: a border of 2 on
    // 100 by 20 leaves a box of 98 by 18.
    const QRectF box = QRectF(0, 0, w, h).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    // A negative radius asks for round ends: in that example 10, capped to 9 by the box.
    const double r = std::min(m_radius < 0 ? h / 2 : m_radius, std::min(box.width(), box.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(box, r, r);
    // In bands, as a card's surface: each fill stays off Qt's worker threads.
    paintInBands(*painter, QRectF(0, 0, w, h), pathBandRows, [&] {
        painter->fillPath(path, m_color);
        if (border > 0) {
            painter->setPen(QPen(m_borderColor, border));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(path);
        }
    });
}
