#pragma once

#include <QPointF>

class QBrush;
class QImage;
class QPainter;
class QRect;

// Qt's raster engine hands a blit or fill of more rows than this to its
// worker threads and waits for them, which costs a mascot-sized picture
// more than the work itself.
constexpr int inlineBandRows = 64;

// Draws an image untransformed at a point in slices of at most
// inlineBandRows device rows; slices of plain rows copy the same pixels.
void drawImageInBands(QPainter &painter, QPointF topLeft, const QImage &image);

// Fills a rectangle (in the painter's coordinates) in bands of `rows`
// rows: the same pixels as one fill.
void fillRectInBands(QPainter &painter, const QRect &area, const QBrush &brush, int rows = inlineBandRows);
