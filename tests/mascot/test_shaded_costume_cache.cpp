// The shaded costume pictures kept between frames: reused while the look
// and size stay, made again when either moves, and only a few kept.

#include "mascot/shaded_costume_cache.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QImage grey()
{
    QImage pic(64, 48, QImage::Format_ARGB32_Premultiplied);
    pic.fill(QColor(128, 128, 128));
    return pic;
}

} // namespace

TEST(ShadedCostumeCache, ReusedUntilTheLookOrSizeMovesAndOnlyAFewKept)
{
    const QImage pic = grey();
    const QString id = QStringLiteral("test-grey");
    const QSizeF size(0.8, 0.8);
    const int b0 = shadedCostumeBuilds();
    const ShadedCostume first = shadedCostume(id, pic, 0.75, 0.3, 0.1, size);
    ASSERT_FALSE(first.image.isNull());
    EXPECT_EQ(shadedCostumeBuilds(), b0 + 1);
    // The same look and size, and a settling look a hair away: no work.
    shadedCostume(id, pic, 0.75, 0.3, 0.1, size);
    shadedCostume(id, pic, 0.75, 0.3 + 1e-6, 0.1 - 1e-6, QSizeF(0.8 + 1e-4, 0.8));
    EXPECT_EQ(shadedCostumeBuilds(), b0 + 1);
    EXPECT_EQ(shadedCostume(id, pic, 0.75, 0.3, 0.1, size).image.cacheKey(), first.image.cacheKey());
    // A look or a size that moves is shaded again.
    shadedCostume(id, pic, 0.75, 0.31, 0.1, size);
    shadedCostume(id, pic, 0.75, 0.3, 0.1, QSizeF(1.6, 1.6));
    EXPECT_EQ(shadedCostumeBuilds(), b0 + 3);
    // More looks than are kept push the oldest out.
    for (int i = 0; i < kShadedCostumeCacheSize; ++i)
        shadedCostume(id, pic, 0.75, -0.5 + 0.01 * i, 0, size);
    const int b1 = shadedCostumeBuilds();
    shadedCostume(id, pic, 0.75, 0.3, 0.1, size);
    EXPECT_EQ(shadedCostumeBuilds(), b1 + 1);
    // Nothing to shade.
    EXPECT_TRUE(shadedCostume(id, QImage(), 0.75, 0, 0, size).image.isNull());
    EXPECT_TRUE(shadedCostume(id, pic, 0.75, 0, 0, QSizeF(0, 1)).image.isNull());
}

// The shading follows the look: the sheen sits toward it and the side away
// from it darkens, the more the further it looks; looking straight ahead
// has no side shade at all.
TEST(ShadedCostumeCache, ShadingFollowsTheLook)
{
    const QImage pic = grey();
    const QString id = QStringLiteral("test-grey");
    auto at = [](const ShadedCostume &s, double fx, double fy) {
        const int bx = int(s.borderX * 64 + 0.5), by = int(s.borderY * 48 + 0.5);
        return QColor::fromRgba(s.image.pixel(bx + int(fx * 63), by + int(fy * 47)));
    };
    const ShadedCostume ahead = shadedCostume(id, pic, 0.75, 0, 0, QSizeF(1, 1));
    // The sheen's centre is lighter than the grey, the far corner plain.
    EXPECT_GT(at(ahead, 0.5, 0.32).red(), 140);
    EXPECT_EQ(at(ahead, 0.0, 1.0).red(), 128);
    EXPECT_EQ(at(ahead, 1.0, 1.0).red(), 128);
    const ShadedCostume right = shadedCostume(id, pic, 0.75, 1, 0, QSizeF(1, 1));
    EXPECT_GT(at(right, 0.8, 0.32).red(), at(right, 0.2, 0.32).red() + 20);
    EXPECT_LT(at(right, 0.0, 1.0).red(), 128 - 20);
    // Off centre the side shade fades in with the look: none for a hair,
    // a little for a glance, on the side away from it.
    const ShadedCostume hair = shadedCostume(id, pic, 0.75, 1e-6, 0, QSizeF(1, 1));
    EXPECT_EQ(at(hair, 0.1, 1.0).red(), 128);
    const ShadedCostume glance = shadedCostume(id, pic, 0.75, 0.05, 0, QSizeF(1, 1));
    EXPECT_LT(at(glance, 0.1, 1.0).red(), 128 - 2);
    EXPECT_GT(at(glance, 0.1, 1.0).red(), at(right, 0.1, 1.0).red() + 10);
    EXPECT_EQ(at(glance, 0.9, 1.0).red(), 128);
    // Every pixel stays opaque inside, the fade only at the edge.
    EXPECT_EQ(at(right, 0.5, 0.5).alpha(), 255);
    EXPECT_LT(qAlpha(right.image.pixel(0, 0)), 255);
}

// The side shade is a ramp at every look: across a flat picture of the
// desktop mascot's size, neighbouring columns differ by a level or two at
// most, from looks a hair off centre to the widest; and a look crossing the
// middle changes the shading by two levels at most.
TEST(ShadedCostumeCache, TheSideShadeIsSmoothAtEveryLook)
{
    QImage pic(256, 192, QImage::Format_ARGB32_Premultiplied);
    pic.fill(QColor(200, 200, 200));
    const QString id = QStringLiteral("test-light");
    const QSizeF size(0.39, 0.39);
    std::vector<double> looks = {1e-6, 1e-4, 0.001, 0.002, 0.004, 0.01, 0.02, 0.05};
    for (int i = 1; i <= 20; ++i)
        looks.push_back(0.05 * i);
    const std::size_t n = looks.size();
    for (std::size_t i = 0; i < n; ++i)
        looks.push_back(-looks[i]);
    int worst = 0;
    for (const double look : looks) {
        const ShadedCostume s = shadedCostume(id, pic, 0.75, look, 0, size);
        ASSERT_FALSE(s.image.isNull());
        const int bx = int(std::lround(s.borderX * pic.width())), by = int(std::lround(s.borderY * pic.height()));
        for (const double fy : {0.3, 0.6, 0.9}) {
            const QRgb *row = reinterpret_cast<const QRgb *>(s.image.constScanLine(by + int(fy * (pic.height() - 1))));
            // Inside the edge's fade.
            for (int x = bx + 2; x < bx + pic.width() - 3; ++x) {
                const int step = std::abs(qGray(row[x + 1]) - qGray(row[x]));
                worst = std::max(worst, step);
                EXPECT_LE(step, 2) << "look " << look << " row " << fy << " column " << x - bx;
                if (step > 2)
                    break;
            }
        }
    }
    std::printf("steepest step between columns: %d\n", worst);
    const QImage ahead = shadedCostume(id, pic, 0.75, 0, 0, size).image;
    for (const double look : {1e-6, -1e-6, 0.002, -0.002}) {
        const QImage near = shadedCostume(id, pic, 0.75, look, 0, size).image;
        ASSERT_EQ(near.size(), ahead.size());
        int most = 0;
        for (int y = 0; y < ahead.height(); ++y)
            for (int x = 0; x < ahead.width(); ++x)
                most = std::max(most, std::abs(qGray(near.pixel(x, y)) - qGray(ahead.pixel(x, y))));
        EXPECT_LE(most, 2) << "look " << look;
    }
}

// The eyes ease onto the pointer for seconds, a quarter of the way each
// frame: the shading follows a settling look with a few pictures, not one
// a frame until the look stops to a hair.
TEST(ShadedCostumeCache, ASettlingLookNeedsOnlyAFewPictures)
{
    const QImage pic = grey();
    const QString id = QStringLiteral("test-grey");
    struct Case
    {
        const char *what;
        double fromX, fromY, toX, toY;
        int most;
    };
    const Case cases[] = {
        {"onto the pointer", 0.1, 0.1, 0.62, -0.35, 22},
        {"back to the middle", -0.4, 0.28, 0, 0, 24},
        {"a small turn", 0.5, 0.2, 0.55, 0.22, 12},
    };
    for (const Case &c : cases) {
        double x = c.fromX, y = c.fromY;
        const int before = shadedCostumeBuilds();
        for (int frame = 0; frame < 150; ++frame) {
            x += 0.25 * (c.toX - x);
            y += 0.25 * (c.toY - y);
            shadedCostume(id, pic, 0.75, x, y, QSizeF(0.8, 0.8));
        }
        EXPECT_LE(shadedCostumeBuilds() - before, c.most) << c.what;
        // Settled: no more pictures.
        const int settled = shadedCostumeBuilds();
        shadedCostume(id, pic, 0.75, x, y, QSizeF(0.8, 0.8));
        EXPECT_EQ(shadedCostumeBuilds(), settled) << c.what;
    }
}

// A pill's mini draws its costume at a sixteenth of the picture's pixels:
// it is shaded from a copy halved to about four picture pixels to one of
// the canvas, with the same shading; a desktop-sized one keeps them all.
TEST(ShadedCostumeCache, APictureDrawnSmallIsShadedFromAHalvedCopy)
{
    QImage pic(256, 192, QImage::Format_ARGB32_Premultiplied);
    pic.fill(QColor(128, 128, 128));
    const QString id = QStringLiteral("test-big-grey");
    const ShadedCostume mini = shadedCostume(id, pic, 0.75, 0.4, 0.2, QSizeF(0.0625, 0.0625));
    const ShadedCostume desk = shadedCostume(id, pic, 0.75, 0.4, 0.2, QSizeF(0.39, 0.39));
    ASSERT_FALSE(mini.image.isNull());
    EXPECT_GE(mini.image.width(), 64);
    EXPECT_LT(mini.image.width(), 80);
    EXPECT_GE(desk.image.width(), 256);
    // The same shading at the same place of the picture.
    auto at = [](const ShadedCostume &s, double fx, double fy) {
        const double w = s.image.width() / (1 + 2 * s.borderX), h = s.image.height() / (1 + 2 * s.borderY);
        return QColor::fromRgba(s.image.pixel(int(s.borderX * w + fx * (w - 1)), int(s.borderY * h + fy * (h - 1))));
    };
    for (const auto &[fx, fy] : {std::pair(0.6, 0.35), std::pair(0.15, 0.8), std::pair(0.9, 0.5)})
        EXPECT_NEAR(at(mini, fx, fy).red(), at(desk, fx, fy).red(), 2) << fx << "," << fy;
}

// The open island draws its mascot and a mini for each pill, each in its
// own costume and look, in turn every frame: once shaded, none is again.
TEST(ShadedCostumeCache, CanvasesDrawnInTurnKeepTheirPictures)
{
    const QImage pic = grey();
    const int canvases = 8;
    const int before = shadedCostumeBuilds();
    for (int frame = 0; frame < 10; ++frame)
        for (int i = 0; i < canvases; ++i)
            shadedCostume(QStringLiteral("pill-%1").arg(i), pic, 0.75, -0.3 + 0.1 * i, 0.05 * i, QSizeF(0.2, 0.2));
    EXPECT_EQ(shadedCostumeBuilds() - before, canvases);
}
