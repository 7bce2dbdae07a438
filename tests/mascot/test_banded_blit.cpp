#include "mascot/banded_blit.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace {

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
