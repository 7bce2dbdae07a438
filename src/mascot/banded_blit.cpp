#include "mascot/banded_blit.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>

void drawImageInBands(QPainter &painter, QPointF topLeft, const QImage &image)
{
    // Only a plain copy is sliced: a scaled picture is sampled, and its
    // slices could differ at their seams.
    if (image.devicePixelRatio() != 1 || painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.drawImage(topLeft, image);
        return;
    }
    for (int top = 0; top < image.height(); top += inlineBandRows) {
        const int rows = std::min(inlineBandRows, image.height() - top);
        painter.drawImage(QPointF(topLeft.x(), topLeft.y() + top), image, QRectF(0, top, image.width(), rows));
    }
}

void fillRectInBands(QPainter &painter, const QRect &area, const QBrush &brush, int rows)
{
    for (int top = area.top(); top <= area.bottom(); top += rows)
        painter.fillRect(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)), brush);
}

void paintInBands(QPainter &painter, const QRectF &shape, int rows, const std::function<void()> &paint)
{
    // A painter on a device with no pixels (a pixmap before any screen) draws nothing.
    if (!painter.isActive())
        return;
    const QTransform toDevice = painter.deviceTransform();
    const QRect area = toDevice.mapRect(shape).toAlignedRect();
    if (toDevice.type() > QTransform::TxTranslate || rows <= 0 || area.height() <= rows) {
        paint();
        return;
    }
    const QTransform toLogical = toDevice.inverted();
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.save();
        const QRect band(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
        painter.setClipRect(toLogical.mapRect(QRectF(band)), Qt::IntersectClip);
        paint();
        painter.restore();
    }
}
