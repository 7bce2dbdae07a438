#pragma once

// A costume picture with its sheen and side shade already painted on,
// kept for the few looks in use: the shading sits in the picture's own
// coordinates and moves only with the look, while the sway moves the
// picture every frame. Each frame then resamples one picture once.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

struct ShadedCostume
{
    // The picture, shaded, its edge pixels carried out into a border and
    // faded over one pixel of the canvas, so that resampled without
    // antialiasing its edge is as soft as an antialiased one.
    QImage image;
    // The border's share of the picture's width and height.
    double borderX = 0, borderY = 0;
};

// The shaded picture of a costume for a look (lookX and lookY from -1 to 1,
// kept to 1/256, finer than any pixel shows)
// at a size on the canvas (canvas pixels per picture pixel
// across and down, kept to steps of about 2 %); the rectangle the picture
// fills is 1 wide and `aspect` high. Safe from any thread; holds a few
// pictures at most.
ShadedCostume shadedCostume(const QString &id, const QImage &picture, double aspect, double lookX, double lookY,
                            QSizeF pixelsPerTexel);

// Draws the shaded picture into `rect` under the painter's transform,
// resampled smoothly, in bands of at most 64 device rows: Qt's raster
// engine hands a fill of more spans to worker threads and waits for them.
void drawShadedCostume(QPainter &painter, const QRectF &rect, const ShadedCostume &costume);

// The most pictures kept at once.
constexpr int kShadedCostumeCacheSize = 12;
// How many pictures have been shaded so far (for tests).
int shadedCostumeBuilds();
