/*
 * Turns a picture's alpha channel into a region and sets it as a window's mask. Each row is
 * scanned for runs of pixels with alpha 128 or more, and neighbouring rows with equal runs are
 * merged into bands of rectangles.
 */
#include "platform/window_shape.h"

#include <QTransform>
#include <QWindow>

#include <cmath>
#include <utility>
#include <vector>

namespace WindowShape {

QRegion opaqueRegion(const QImage &picture)
{
    const QImage argb = picture.format() == QImage::Format_ARGB32_Premultiplied
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Runs of each row; rows alike make one band, as a region keeps them.
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> row, band;
    int bandTop = 0;
    auto closeBand = [&](int bottom) {
        for (const auto &[from, to] : band)
            rects.emplace_back(from, bandTop, to - from, bottom - bandTop);
    };
    const int width = argb.width();
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *pixels = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        row.clear();
        for (int x = 0; x < width; ++x) {
            if (qAlpha(pixels[x]) < 128)
                continue;
            const int from = x;
            while (x + 1 < width && qAlpha(pixels[x + 1]) >= 128)
                ++x;
            // The end is exclusive: pixels 3 to 5 give (3, 6), width 3.
            row.emplace_back(from, x + 1);
        }
        if (row != band) {
            closeBand(y);
            band.swap(row);
            bandTop = y;
        }
    }
    // No differing row follows the last band, so it is closed here.
    closeBand(argb.height());
    QRegion region;
    // setRects() needs rectangles that do not overlap, sorted by top and then left, with one
    // height for each top; the bands give just that.
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

void cutTo(QWindow &window, const QImage &picture)
{
    QRegion region = opaqueRegion(picture);
    const qreal dpr = picture.devicePixelRatio();
    // The mask is in device independent pixels: at ratio 2, a run of 20 becomes 10.
    if (dpr != 1)
        region = QTransform::fromScale(1 / dpr, 1 / dpr).map(region);
    // An empty mask means no mask at all: keep one pixel instead.
    window.setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
}

} // namespace WindowShape
