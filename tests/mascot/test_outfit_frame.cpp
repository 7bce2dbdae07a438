// The frame around the accessory drawings: which layer draws what, fades
// and the face turned away, the caller's painter left as it was, pictures
// reused while the head keeps still; and a contact sheet of every outfit
// on the mascot in each pose.

#include "mascot_test_support.h"

#include "mascot/outfit_frame.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

namespace {

QString artifactDir()
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/wardrobe");
    QDir().mkpath(dir);
    return dir;
}

Outfit outfit(const char *raw) { return *Outfit::fromRawValue(QString::fromLatin1(raw)); }

struct Layers
{
    QImage behind, front;
};

// Both layers of one outfit on a 200-point canvas, each in its own image.
Layers layers(const Outfit &o, const NubboH &H, double morph = 0, double presence = 1)
{
    Layers out;
    for (QImage *img : {&out.behind, &out.front}) {
        *img = QImage(200, 200, QImage::Format_ARGB32_Premultiplied);
        img->fill(Qt::transparent);
        QPainter p(img);
        p.setRenderHint(QPainter::Antialiasing);
        if (img == &out.behind)
            drawOutfitBehindStatic(p, o, H, 100, 110, 0, 1, 1, 0, morph, false, presence, 1);
        else
            drawOutfitFrontStatic(p, o, H, 100, 110, 0, 1, 1, 0, morph, false, presence, 1);
    }
    return out;
}

int maxAlpha(const QImage &img)
{
    int m = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            m = std::max(m, qAlpha(img.pixel(x, y)));
    return m;
}

bool blank(const QImage &img) { return maxAlpha(img) == 0; }

} // namespace

TEST(OutfitFrame, LayersByOutfitAndFacing)
{
    const NubboH front(40);
    const NubboH away(40, 0, 0, 0, 0, M_PI); // rolled: the face looks away
    ASSERT_TRUE(outfitFaceLooksAtViewer(front));
    ASSERT_FALSE(outfitFaceLooksAtViewer(away));

    struct Case { const char *raw; bool behind, front, behindAway, frontAway; };
    for (const Case &c : {
             Case{"bowTie", false, true, true, false},
             Case{"vampire", true, true, true, false}, // the collar stays, the fangs go
             Case{"headphones", true, true, true, true},
             Case{"devilHorns", true, false, true, false},
             Case{"bunnyEars", true, false, true, false},
             Case{"crown", true, true, true, true},
             Case{"beanie", false, true, false, true},
             Case{"auto", false, false, false, false},
             Case{"none", false, false, false, false},
             Case{"costume.dino", false, false, false, false},
         }) {
        const Layers f = layers(outfit(c.raw), front);
        const Layers a = layers(outfit(c.raw), away);
        EXPECT_EQ(!blank(f.behind), c.behind) << c.raw;
        EXPECT_EQ(!blank(f.front), c.front) << c.raw;
        EXPECT_EQ(!blank(a.behind), c.behindAway) << c.raw;
        EXPECT_EQ(!blank(a.front), c.frontAway) << c.raw;
    }
}

TEST(OutfitFrame, FadesWithPresenceAndMorph)
{
    const NubboH H(40);
    const Outfit crown = outfit("crown");
    const int full = maxAlpha(layers(crown, H).front);
    ASSERT_GT(full, 250);
    EXPECT_TRUE(blank(layers(crown, H, 0, 0).front));
    EXPECT_TRUE(blank(layers(crown, H, 0, 0).behind));
    EXPECT_GT(maxAlpha(layers(crown, H, 0, 0.4).front), 250); // full from presence 0.4
    EXPECT_NEAR(maxAlpha(layers(crown, H, 0.4, 1).front), full / 2, 4);
    EXPECT_TRUE(blank(layers(crown, H, 0.5, 1).front));
    EXPECT_TRUE(blank(layers(crown, H, 0.5, 1).behind));
}

TEST(OutfitFrame, LeavesTheCallersPainterAsItWas)
{
    QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.translate(3, 4);
    p.setOpacity(0.7);
    p.setClipRect(QRect(10, 10, 150, 150));
    const QTransform before = p.transform();
    for (const char *raw : {"crown", "witchHat", "sunglasses", "bunnyEars", "headphones"}) {
        drawOutfitBehindStatic(p, outfit(raw), NubboH(40, 0.3), 100, 110, 0.2, 1.1, 0.9, 0, 0, false, 0.7, 1);
        drawOutfitFrontStatic(p, outfit(raw), NubboH(40, 0.3), 100, 110, 0.2, 1.1, 0.9, 0, 0, false, 0.7, 1);
        EXPECT_EQ(p.transform(), before) << raw;
        EXPECT_DOUBLE_EQ(p.opacity(), 0.7) << raw;
        EXPECT_EQ(p.clipBoundingRect(), QRectF(10, 10, 150, 150)) << raw;
    }
}

// A head that keeps still reuses its pictures; a turned head paints anew,
// and the reused picture is the same as the first.
TEST(OutfitFrame, StillHeadReusesItsPictures)
{
    const Outfit o = outfit("flowerCrown");
    const Layers first = layers(o, NubboH(36, 0.2));
    const int painted = outfitLayerPaintCount();
    const Layers again = layers(o, NubboH(36, 0.2));
    EXPECT_EQ(outfitLayerPaintCount(), painted);
    EXPECT_EQ(again.front, first.front);
    layers(o, NubboH(36, 0.25));
    EXPECT_GT(outfitLayerPaintCount(), painted);
    // A small mascot gets its own, simplified picture.
    layers(o, NubboH(15.9, 0.2));
    EXPECT_GT(outfitLayerPaintCount(), painted + 1);
}

// Every outfit on the mascot, front, turned both ways, nodding, looking up
// and small: something drawn, nothing cut at the cell's edge, and every
// accessory within reach of the head.
TEST(OutfitFrame, ContactSheetOfEveryOutfit)
{
    struct Pose { const char *name; double yaw, pitch; int size; };
    const Pose poses[] = {{"front", 0, 0, 120}, {"left", -0.6, 0, 120}, {"right", 0.6, 0, 120},
                          {"nod", 0, 0.35, 120}, {"up", 0, -0.3, 120}, {"small", 0.2, 0, 48}};
    const int cell = 140;
    QList<Outfit> outfits;
    for (const Outfit &o : Outfit::allCases())
        if (!o.isAutomatic() && !o.isNone())
            outfits << o;
    QImage sheet(cell * int(std::size(poses)), cell * int(outfits.size()), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(24, 26, 30));
    QPainter sp(&sheet);

    EngineRig plainRig;
    plainRig.e().nextBlink = 1e12;
    for (int row = 0; row < outfits.size(); ++row) {
        const Outfit &o = outfits[row];
        EngineRig rig;
        BotEngine &e = rig.e();
        e.nextBlink = 1e12;
        e.setOutfit(o, false);
        for (int col = 0; col < int(std::size(poses)); ++col) {
            const Pose &pose = poses[col];
            e.yaw = pose.yaw;
            e.pitch = pose.pitch;
            plainRig.e().yaw = pose.yaw;
            plainRig.e().pitch = pose.pitch;
            // The mascot in the middle of a cell twice its canvas, so that
            // anything drawn far off the head shows as ink near the edges.
            auto paint = [&](const BotEngine &engine) {
                QImage img(cell, cell, QImage::Format_ARGB32_Premultiplied);
                img.fill(Qt::transparent);
                QPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing);
                const double off = (cell - pose.size) / 2.0;
                p.translate(off, off);
                const QSizeF s(pose.size, pose.size);
                engine.drawBodyLayers(p, s);
                return img;
            };
            const QImage img = paint(e);
            const QImage plain = paint(plainRig.e());
            const std::string what = o.rawValue().toStdString() + " " + pose.name;
            EXPECT_NE(img, plain) << what; // the outfit shows
            const double R = 0.3 * pose.size;
            const QPointF c = e.bodyCenter(QSizeF(pose.size, pose.size)) + QPointF((cell - pose.size) / 2.0, (cell - pose.size) / 2.0);
            // Within 2.2 rx of the body centre sideways, 3.4 ry above and 2 ry below.
            const QRectF reach(c.x() - 2.2 * 1.14 * R, c.y() - 3.4 * 0.88 * R, 4.4 * 1.14 * R, 5.4 * 0.88 * R);
            int outside = 0;
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x)
                    if (qAlpha(img.pixel(x, y)) > 8 && !reach.contains(QPointF(x + 0.5, y + 0.5)))
                        ++outside;
            EXPECT_EQ(outside, 0) << what;
            sp.drawImage(col * cell, row * cell, img);
        }
    }
    sp.end();
    ASSERT_TRUE(sheet.save(artifactDir() + "/outfit_contact_sheet.png"));
    // The same in pages of eight outfits, easier to look at.
    for (int page = 0; page * 8 < outfits.size(); ++page)
        sheet.copy(0, page * 8 * cell, sheet.width(), 8 * cell)
            .save(artifactDir() + QStringLiteral("/outfit_contact_sheet_%1.png").arg(page + 1));
}
