#pragma once

#include <QPointF>

class QImage;
class QPainter;

// Draws an image untransformed at a point in slices of at most 64 device
// rows. Qt's raster engine hands a taller blit to its worker threads and
// waits for them, which costs a mascot-sized picture more than the copy
// itself; slices of plain rows copy the same pixels.
void drawImageInBands(QPainter &painter, QPointF topLeft, const QImage &image);
