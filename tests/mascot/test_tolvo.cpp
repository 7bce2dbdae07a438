// The notifications doll: its motion values and its drawing.

#include "mascot/tolvo_view.h"
#include "platform/virtual_time.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage draw(QSize size, double t)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    TolvoDrawing::draw(p, QSizeF(size), t);
    return img;
}

// Pixels at alpha 40 or below don't count, so a faint antialiased fringe can't widen the box. A
// picture with nothing painted gives a null rectangle.
QRect paintedBox(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).alpha() > 40)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(Tolvo, AtRest)
{
    const auto m = TolvoDrawing::motion(0);
    EXPECT_DOUBLE_EQ(m.bob, 0);
    EXPECT_DOUBLE_EQ(m.swing, 0);
    EXPECT_DOUBLE_EQ(m.wobble, 0);
    EXPECT_DOUBLE_EQ(m.open, 1);
}

TEST(Tolvo, BlinkEvery3_6Seconds)
{
    for (double base : {0.0, 3.6 * 10}) {
        // The eye is at its narrowest, a tenth open, 0.06 s into the blink and fully open again at
        // 0.12 s. At 0.03 s it is 0.5; a straight fall from 1 to 0.1 would give 0.55.
        EXPECT_NEAR(1.6 * TolvoDrawing::motion(base + 0.06).open, 0.16, 1e-6) << base;
        EXPECT_NEAR(1.6 * TolvoDrawing::motion(base + 0.12).open, 1.6, 1e-6) << base;
        EXPECT_NEAR(TolvoDrawing::motion(base + 0.03).open, 0.5, 1e-6);
    }
    EXPECT_DOUBLE_EQ(TolvoDrawing::motion(1.0).open, 1);
}

TEST(Tolvo, GridIsCentred)
{
    const auto g = TolvoDrawing::grid(QSizeF(120, 60));
    // The grid is 24 units high: 60 / 24 = 2.5 pixels a unit. Its width is then also 60, leaving
    // (120 - 60) / 2 = 30 on each side.
    EXPECT_DOUBLE_EQ(g.u, 2.5);
    EXPECT_DOUBLE_EQ(g.ox, 30);
    EXPECT_DOUBLE_EQ(g.oy, 0);
    const QRect box = paintedBox(draw(QSize(120, 60), 0));
    EXPECT_GE(box.left(), 30);
    EXPECT_LE(box.right(), 90);
}

TEST(Tolvo, ShadowNarrowsWithTheBob)
{
    // The shadow row (grid y 22.4) holds only the shadow.
    auto shadowWidth = [](double t) {
        const QImage img = draw(QSize(240, 240), t);
        // If no shadow is found, these starting values give a width of -240, which fails both
        // checks.
        int left = 240, right = -1;
        const int y = int(22.45 * 10);
        for (int x = 0; x < 240; ++x) {
            if (img.pixelColor(x, y).alpha() > 30) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        return right - left + 1;
    };
    // A quarter of a 1.1 Hz swing, about 0.227 s, where a sine peaks. The two accepted ranges, 127
    // to 133 and 120 to 126, don't overlap, so a shadow of constant width can't pass.
    const double top = 1 / (4 * 1.1); // bob at +0.35
    EXPECT_NEAR(shadowWidth(0), 130, 3);
    EXPECT_NEAR(shadowWidth(top), 123, 3);
}

TEST(Tolvo, ViewTimeAndStillFrame)
{
    VirtualTime vt(QDateTime(QDate(2001, 1, 1), QTime(0, 1), Qt::UTC));
    TolvoView view;
    view.setClock(&vt);
    EXPECT_NEAR(view.time(), 60, 1e-9);
    EXPECT_TRUE(view.running());
    view.setAnimated(false);
    EXPECT_DOUBLE_EQ(view.time(), 0);
    EXPECT_FALSE(view.running());
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Tolvo, el muñeco de los avisos"));

    // With animation off the time is 0, so this is the resting pose with open eyes whatever the
    // clock says. At 240 pixels one grid unit is 10, which puts the eye at pixel (94, 147).
    const QImage still = view.renderFrame(QSize(240, 240), false);
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/mascot");
    QDir().mkpath(dir);
    still.save(dir + "/tolvo.png");
    // Orange body in the middle, dark eyes open, corners clear.
    const QColor body = still.pixelColor(120, 170);
    EXPECT_GT(body.red(), 180);
    EXPECT_LT(body.blue(), 110);
    const QColor eye = still.pixelColor(int(9.4 * 10), int(14.7 * 10));
    EXPECT_LT(eye.red(), 60);
    EXPECT_EQ(still.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(still.pixelColor(239, 239).alpha(), 0);
}
