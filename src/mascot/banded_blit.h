#pragma once

#include <QPointF>

#include <functional>

class QBrush;
class QImage;
class QPainter;
class QRect;
class QRectF;

// Qt's raster engine hands a blit or fill of more rows than this to its
// worker threads and waits for them, which costs a mascot-sized picture
// more than the work itself.
constexpr int inlineBandRows = 64;
// The same for an antialised shape, which makes a few spans a row.
constexpr int pathBandRows = 24;

// Draws an image untransformed at a point in slices of at most
// inlineBandRows device rows; slices of plain rows copy the same pixels.
void drawImageInBands(QPainter &painter, QPointF topLeft, const QImage &image);

// Fills a rectangle (in the painter's coordinates) in bands of `rows`
// rows: the same pixels as one fill.
void fillRectInBands(QPainter &painter, const QRect &area, const QBrush &brush, int rows = inlineBandRows);

// Runs `paint` once for each band of at most `rows` device rows of `shape`
// (in the painter's coordinates), the painter clipped to the band: the same
// pixels as one pass, each fill of a few rows. Under a transform other than
// a move it paints once, unclipped. `paint` must combine any clip of its
// own with the band's (Qt::IntersectClip).
void paintInBands(QPainter &painter, const QRectF &shape, int rows, const std::function<void()> &paint);
