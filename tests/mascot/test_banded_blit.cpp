/*
 * Checks that painting in bands of rows leaves the same pixels as painting in one go, first for
 * images and then for the parts of a rounded card. Each case is painted twice on canvases filled
 * with the same noise, once banded and once directly, and the two results are compared. Over
 * noise, a row that is left out or blended twice stands out. The seeds are fixed, so a failure can
 * be repeated.
 */
#include "mascot/banded_blit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {

// The same size and seed give the same picture, which lets two separate calls serve as equal
// backgrounds.
QImage noise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Premultiplied: no channel above alpha; some rows clear, some solid.
            const int a = y % 7 == 0 ? 0 : y % 5 == 0 ? 255 : int(random.bounded(256));
            row[x] = qRgba(int(random.bounded(a + 1)), int(random.bounded(a + 1)), int(random.bounded(a + 1)), a);
        }
    }
    return image;
}

QImage drawn(const QImage &picture, QPointF at, qreal dpr, bool banded)
{
    QImage canvas = noise(QSize(200, 220), 7);
    // Set before the painter is opened, so that it scales its coordinates by this ratio.
    canvas.setDevicePixelRatio(dpr);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (banded)
        drawImageInBands(p, at, picture);
    else
        p.drawImage(at, picture);
    return canvas;
}

} // namespace

TEST(BandedBlit, CopiesTheSamePixelsAsOneDrawAtEverySizeAndPlace)
{
    struct Case
    {
        int rows;
        QPointF at;
        qreal dpr;
    };
    // The row counts lie on and beside multiples of 64. At (-7, -9) the first nine rows fall
    // outside the canvas, (2.5, 3.5) lands between pixels, and at a ratio of 2 the 150 rows cover
    // 75 units.
    const Case cases[] = {
        {1, {0, 0}, 1},     {63, {3, 5}, 1},    {64, {0, 0}, 1},    {65, {10, 20}, 1},
        {128, {0, 1}, 1},   {150, {-7, -9}, 1}, {150, {2.5, 3.5}, 1}, {150, {4, 4}, 2},
    };
    for (const Case &c : cases) {
        QImage picture = noise(QSize(90, c.rows), quint32(c.rows));
        picture.setDevicePixelRatio(c.dpr);
        EXPECT_EQ(drawn(picture, c.at, c.dpr, true), drawn(picture, c.at, c.dpr, false))
            << c.rows << " rows at " << c.at.x() << "," << c.at.y() << " dpr " << c.dpr;
    }
}

namespace {

enum class Part { panel, wash, outline };

// A card's surface as its painter draws it, one part at a time: the rounded
// panel, the wash clipped to it, the hair-line outline; in bands or in one pass.
QImage paintedShape(Part part, QSizeF size, QPointF at, bool banded, bool clipFirst)
{
    QImage canvas = noise(QSize(260, 200), 11);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (clipFirst)
        p.setClipRect(QRectF(30, 25, 150, 140));
    // Comes after the clip, which therefore stays in canvas coordinates while the shape moves.
    p.translate(at);
    const QRectF r(QPointF(0, 0), size);
    QPainterPath panel;
    panel.addRoundedRect(r, 20, 20);
    // Runs once per band when banded, so it must leave the painter as it found it apart from the
    // pen and brush, which it sets anew before use.
    const auto paint = [&] {
        if (part == Part::panel)
            p.fillPath(panel, QColor(0x14, 0x15, 0x18));
        if (part == Part::wash) {
            // The centre lies below the card: for 220 by 98 it is at (110, 127.4). The colour has
            // faded out at 0.7 of the radius, 196 units away.
            QRadialGradient g(QPointF(r.width() / 2, r.height() * 1.3), 280);
            g.setColorAt(0, QColor(244, 80, 94, 140));
            g.setColorAt(0.7, QColor(244, 80, 94, 0));
            p.save();
            // Intersecting keeps the clip already set by the band or the caller. Replacing it
            // would paint the whole translucent wash again for each band and darken or tint it
            // every time.
            p.setClipPath(panel, Qt::IntersectClip);
            p.fillRect(r, g);
            p.restore();
        }
        if (part == Part::outline) {
            p.setPen(QPen(QColor(255, 255, 255, 9), 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(panel);
        }
    };
    if (banded)
        paintInBands(p, r, pathBandRows, paint);
    else
        paint();
    return canvas;
}

// Returns the widest gap found in any channel of any pixel, so 0 means equal images. The loops
// follow the size of the first image; both must be equally large.
int largestDifference(const QImage &a, const QImage &b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                             std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
        }
    return most;
}

} // namespace

TEST(BandedBlit, PaintsAShapeInBandsAsOnePassDoes)
{
    struct Case
    {
        QSizeF size;
        QPointF at;
        bool clipFirst;
    };
    // Fractional sizes and offsets put edges between pixels, and heights 24 and 25 differ by a
    // single row. In the last case the shape spans 10.5 to 250.5 across while the clip ends at 30
    // and 180, so a band that dropped the caller's clip would paint outside it.
    const Case cases[] = {
        {{220, 98}, {0, 0}, false},         {{227.329, 98}, {0, 0}, false}, {{180, 24}, {3, 5}, false},
        {{180, 25}, {3, 5}, false},         {{240, 150.6}, {2.5, 3.25}, false},
        {{240, 150}, {10.5, 7.7}, true}, // a clip of the caller's own stays
    };
    for (const Case &c : cases) {
        // Gives the largest difference between banded and direct painting of one part, not a yes
        // or no.
        const auto same = [&](Part part) {
            return largestDifference(paintedShape(part, c.size, c.at, true, c.clipFirst),
                                     paintedShape(part, c.size, c.at, false, c.clipFirst));
        };
        const std::string what =
            std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()) + " at " + std::to_string(c.at.x());
        EXPECT_EQ(same(Part::panel), 0) << what;
        EXPECT_EQ(same(Part::wash), 0) << what;
        // Clipped, Qt strokes an outline as a shape rather than pixel by
        // pixel: the faint line's smoothing moves by a few levels, but a
        // band seam (a row missed or drawn twice) would show twice as much.
        EXPECT_LE(same(Part::outline), 5) << what;
    }
}
