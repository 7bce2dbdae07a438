/*
 * Paints the mascot's accessories onto small transparent pictures and judges them by their pixels.
 * A table gives each accessory its back and front drawing and the region it should cover;
 * drawPiece() runs them around a fixed origin, and coverage() and differingPixels() turn the
 * pictures into counts and bounds. The tests then turn, roll, spring, simplify or shrink the head
 * and check what appears, disappears or stays identical. One test also lays the pieces out with a
 * plain head on a sheet saved for viewing. The crown is fetched by its index, so the table's order
 * matters.
 */
#include "mascot/outfit_drawings.h"
#include "mascot/outfit_geometry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace {

using Draw = std::function<void(QPainter &, const NubboH &, const QPainterPath &, bool)>;

// One accessory: its piece behind the body, its piece in front, and where
// at rest it must paint (in units of R around the body centre, y down).
struct Piece
{
    // The key by which tests look a piece up and list which ones roll or spring, so it has to be
    // unique and spelled the same there.
    const char *name;
    // An empty function means the piece has nothing on that side. Callers test for this first,
    // because calling an empty std::function throws.
    Draw back, front;
    // Checked in the straight-ahead pose alone; a turned head carries the piece out of this
    // region.
    QRectF region;
    // Chooses the orange head on the saved sheet and has no effect on the checks.
    bool pumpkin = false;
};

// The table of accessories. The lambdas bring drawing functions with different parameters to one
// signature; those that leave the last parameter unnamed draw the same picture simplified or not.
// New entries belong after the crown, which the jewel tests read as pieces()[3].
const std::vector<Piece> &pieces()
{
    // The shared region for tall hats: 2.1 R to either side, and from 2.5 R above the body's
    // centre to 0.1 R below it.
    static const QRectF upper(-2.1, -2.5, 4.2, 2.6);
    static const std::vector<Piece> all = {
        {"beanie", {}, [](auto &p, auto &H, auto &b, bool s) { drawBeaniesFront(p, H, b, s); }, upper},
        {"santaHat", {}, [](auto &p, auto &H, auto &b, bool) { drawSantaHatFront(p, H, b); }, upper},
        {"partyHat", {}, [](auto &p, auto &H, auto &b, bool s) { drawPartyHatFront(p, H, b, s); }, upper},
        {"crown", [](auto &p, auto &H, auto &, bool s) { drawCrownPart(p, H, -1, s); },
         [](auto &p, auto &H, auto &, bool s) { drawCrownPart(p, H, 1, s); }, QRectF(-1.3, -1.5, 2.6, 1.5)},
        {"bow", {}, [](auto &p, auto &H, auto &b, bool) { drawBowFront(p, H, b); }, QRectF(-0.2, -1.4, 1.4, 1.0)},
        {"bunnyEars", [](auto &p, auto &H, auto &, bool) { drawBunnyEarsBack(p, H, 0); }, {},
         QRectF(-0.9, -2.0, 1.8, 1.7)},
        {"witchHat", [](auto &p, auto &H, auto &, bool) { drawWitchHatBack(p, H); },
         [](auto &p, auto &H, auto &b, bool) { drawWitchHatFront(p, H, b); }, upper},
        {"pumpkin", {}, [](auto &p, auto &H, auto &b, bool s) { drawPumpkinFront(p, H, b, s); },
         QRectF(-1.2, -1.3, 2.4, 2.3), true},
        {"sunglasses", {}, [](auto &p, auto &H, auto &b, bool) { drawSunglassesFront(p, H, b); },
         QRectF(-1.25, -0.4, 2.5, 0.8)},
        {"roundGlasses", {}, [](auto &p, auto &H, auto &b, bool) { drawRoundGlassesFront(p, H, b); },
         QRectF(-1.25, -0.4, 2.5, 0.8)},
        {"scarf", {}, [](auto &p, auto &H, auto &, bool) { drawScarfFront(p, H); }, QRectF(-1.3, 0.1, 2.6, 1.2)},
        {"elfHat", [](auto &p, auto &H, auto &, bool) { drawElfEarsBack(p, H); },
         [](auto &p, auto &H, auto &, bool s) { drawElfHatFront(p, H, s); }, upper},
        {"baseballCap", {}, [](auto &p, auto &H, auto &, bool s) { drawBaseballCapFront(p, H, s); },
         QRectF(-1.3, -1.2, 2.6, 1.35)},
        {"chefHat", {}, [](auto &p, auto &H, auto &, bool s) { drawChefHatFront(p, H, s); }, upper},
        {"cowboyHat", {}, [](auto &p, auto &H, auto &, bool) { drawCowboyHatFront(p, H); }, upper},
        {"devilHorns", [](auto &p, auto &H, auto &, bool) { drawDevilHornsBack(p, H); }, {},
         QRectF(-1.0, -1.5, 2.0, 1.0)},
        {"catEars", [](auto &p, auto &H, auto &, bool) { drawCatEarsBack(p, H); }, {}, QRectF(-1.0, -1.8, 2.0, 1.4)},
        {"frankenBolts", [](auto &p, auto &H, auto &, bool) { drawFrankenBoltsBack(p, H); }, {},
         QRectF(-1.65, -0.2, 3.3, 0.5)},
        {"headphones", [](auto &p, auto &H, auto &, bool) { drawHeadphonesBandBack(p, H); },
         [](auto &p, auto &H, auto &, bool) { drawHeadphonesCupsFront(p, H); }, QRectF(-1.5, -1.2, 3.0, 1.6)},
        {"vampire", [](auto &p, auto &H, auto &, bool) { drawVampireCollarBack(p, H); },
         [](auto &p, auto &H, auto &, bool) { drawVampireFangsFront(p, H); }, QRectF(-1.9, -0.95, 3.8, 1.85)},
        {"flowerCrown", {}, [](auto &p, auto &H, auto &, bool s) { drawFlowerCrownFront(p, H, s); },
         QRectF(-1.4, -1.0, 2.8, 1.0)},
        {"bowTie", {}, [](auto &p, auto &H, auto &, bool) { drawBowTieFront(p, H); }, QRectF(-0.6, 0.4, 1.2, 0.6)},
    };
    return all;
}

struct Pose
{
    double yaw, pitch;
};

// The straight-ahead pose must stay first, since the region check applies to column 0.
const Pose kPoses[] = {{0, 0}, {0.6, 0}, {-0.9, 0.3}, {0.3, -0.6}};

// The mascot's frame: 4.4 R square, the body centre a little below the
// middle so that the tallest hats fit.
constexpr double kR = 40;
// 4.4 times 40 gives a cell of 176 pixels.
constexpr int kCell = int(4.4 * kR);
// The origin is pixel (88, 104), which leaves 2.6 R above the centre, 1.8 R below it and 2.2 R to
// either side.
const QPointF kOrigin(2.2 * kR, 2.6 * kR);

// The fill is needed because a new QImage has undefined pixels, and coverage() counts whatever is
// not fully transparent.
QImage blank()
{
    QImage img(kCell, kCell, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Stands in for the real mascot on the sheet, so that a viewer can see how a piece sits on the
// body and around the eyes. The painter must already be moved to the body's centre.
void drawPlainHead(QPainter &p, const NubboH &H, bool pumpkin)
{
    const QPainterPath body = nubboOutfitPath(H.rx, H.ry);
    if (pumpkin)
        p.fillPath(body, mLin({{u"#FFA94D", 0}, {u"#E8590C", 1}}, {0, -H.ry}, {0, H.ry}));
    else
        p.fillPath(body, mLin({{u"#C9D4FF", 0}, {u"#8C9CF0", 1}}, {0, -H.ry}, {0, H.ry}));
    // The front piece is drawn next with the same painter, so the pen and brush set for the eyes
    // must not carry over to it.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    // Eyes turned out of sight are skipped. The frame gives full width and height, halved here to
    // radii and then narrowed by the turn factors fx and fy.
    for (const EyeFrame &e : mEyeFrames(H)) {
        if (e.visible)
            p.drawEllipse(QPointF(e.x, e.y), e.w / 2 * e.fx, e.h / 2 * e.fy);
    }
    p.restore();
}

// Draws one piece's layers (back, front, or both) at the origin.
QImage drawPiece(const Piece &piece, const NubboH &H, bool simplified, bool back = true, bool front = true)
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kOrigin);
    // The body outline is handed to the piece but not painted, so the pixels in the result belong
    // to the accessory alone.
    const QPainterPath body = nubboOutfitPath(H.rx, H.ry);
    if (back && piece.back)
        piece.back(p, H, body, simplified);
    if (front && piece.front)
        piece.front(p, H, body, simplified);
    return img;
}

// What coverage() finds: painted pixels, those of them inside the expected region, those in the
// outermost two rows or columns, and the rectangle around them.
struct Coverage
{
    int painted = 0, inside = 0, onEdge = 0;
    QRect bounds;
};

// Counts the pixels that are not fully transparent, faint antialiased ones included. The region
// comes in units of R around the body's centre. An empty region contains no point, so callers that
// need just the count or the bounds pass {} and ignore inside.
Coverage coverage(const QImage &img, const QRectF &regionR)
{
    // For the tall hats' region this gives x = 88 - 84 = 4 and y = 104 - 100 = 4, with a size of
    // 168 by 104 pixels.
    const QRectF region(kOrigin + regionR.topLeft() * kR, regionR.size() * kR);
    Coverage c;
    for (int y = 0; y < img.height(); ++y) {
        // Reading rows as QRgb relies on the 32-bit format that blank() creates.
        const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            ++c.painted;
            // The bounds start as a null rectangle, and uniting with that gives the other one, so
            // the first painted pixel needs no special case.
            c.bounds |= QRect(x, y, 1, 1);
            // The pixel's centre is tested, so a region border between two pixels counts neither
            // of them twice.
            if (region.contains(QPointF(x + 0.5, y + 0.5)))
                ++c.inside;
            if (x < 2 || y < 2 || x >= img.width() - 2 || y >= img.height() - 2)
                ++c.onEdge;
        }
    }
    return c;
}

// Counts pixels that are not exactly equal. Both pictures must have the same size, as those from
// blank() do, because the loop takes its limits from the first.
int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

QString artifactDir()
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/mascot");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

TEST(OutfitDrawings, EveryAccessorySitsInItsPlaceAndInsideTheFrame)
{
    const auto &all = pieces();
    const int cols = int(std::size(kPoses));
    // One row for each accessory and one column for each pose: 704 pixels wide and, with 22
    // accessories, 3872 high.
    QImage sheet(cols * kCell, int(all.size()) * kCell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(250, 250, 252));
    QPainter sp(&sheet);
    sp.setRenderHint(QPainter::Antialiasing);
    QFont font = sp.font();
    font.setPixelSize(11);
    sp.setFont(font);

    for (std::size_t row = 0; row < all.size(); ++row) {
        const Piece &piece = all[row];
        for (int col = 0; col < cols; ++col) {
            const Pose pose = kPoses[col];
            const NubboH H(kR, pose.yaw, pose.pitch);
            SCOPED_TRACE(testing::Message() << piece.name << " yaw " << pose.yaw << " pitch " << pose.pitch);

            // The checks use a picture of the piece alone; the sheet also holds the head, the
            // frame lines and the names, which would be counted too.
            const QImage alone = drawPiece(piece, H, false);
            const Coverage c = coverage(alone, piece.region);
            EXPECT_GT(c.painted, 60);
            // Paint in the outer two pixels suggests that the drawing continues beyond the picture
            // and is cut off.
            EXPECT_EQ(c.onEdge, 0) << "runs off the frame";
            // Five percent may lie outside, which leaves room for soft edges and small overhangs.
            if (col == 0)
                EXPECT_GE(c.inside, 0.95 * c.painted) << "inside " << c.inside << " of " << c.painted;

            // The sheet: back piece, a plain head, front piece.
            sp.save();
            sp.translate(col * kCell, int(row) * kCell);
            sp.setPen(QColor(220, 220, 228));
            // The half pixel puts the thin outline on pixel centres, so it stays crisp under
            // antialiasing.
            sp.drawRect(QRectF(0.5, 0.5, kCell - 1, kCell - 1));
            sp.setPen(QColor(90, 90, 100));
            sp.drawText(QPointF(4, kCell - 5), QString::fromLatin1(piece.name));
            sp.translate(kOrigin);
            const QPainterPath body = nubboOutfitPath(H.rx, H.ry);
            // The order is what makes the layers work: the head has to cover the back piece and be
            // covered by the front one.
            if (piece.back)
                piece.back(sp, H, body, false);
            drawPlainHead(sp, H, piece.pumpkin);
            if (piece.front)
                piece.front(sp, H, body, false);
            sp.restore();
        }
    }
    sp.end();
    EXPECT_TRUE(sheet.save(artifactDir() + "/accessories.png"));
}

TEST(OutfitDrawings, DrawingsLeaveThePainterAsTheyFoundIt)
{
    // The fourth and fifth arguments set the spring, so the drawings that sway run with it here.
    const NubboH H(kR, 0.4, 0.2, 0.3, -0.2);
    for (const Piece &piece : pieces()) {
        for (bool simplified : {false, true}) {
            QImage img = blank();
            QPainter p(&img);
            p.translate(kOrigin);
            // Rotation, opacity and clip are given unusual values on purpose. A drawing that
            // resets them to defaults, where it should restore them, would go unnoticed on a fresh
            // painter.
            p.rotate(7);
            p.setOpacity(0.8);
            QPainterPath clip;
            clip.addRect(-100, -100, 200, 200);
            p.setClipPath(clip);
            const QTransform t = p.worldTransform();
            const QRectF clipBounds = p.clipBoundingRect();
            const QPainterPath body = nubboOutfitPath(H.rx, H.ry);
            if (piece.back)
                piece.back(p, H, body, simplified);
            if (piece.front)
                piece.front(p, H, body, simplified);
            // The promise covers transform, clip and opacity. Pen and brush are not compared, so
            // code that draws after a piece should set its own.
            EXPECT_EQ(p.worldTransform(), t) << piece.name;
            EXPECT_EQ(p.clipBoundingRect(), clipBounds) << piece.name;
            EXPECT_DOUBLE_EQ(p.opacity(), 0.8) << piece.name;
        }
    }
}

TEST(OutfitDrawings, SimplifiedDrawingsDropOnlyTheirFineDetail)
{
    const NubboH H(kR);
    // Same outline, fewer details.
    for (const char *name : {"beanie", "partyHat", "crown", "elfHat", "baseballCap", "chefHat"}) {
        // The result of the search is used directly, so the name must exist in the table.
        const Piece &piece = *std::find_if(pieces().begin(), pieces().end(),
                                           [&](const Piece &p) { return std::string(p.name) == name; });
        const QImage full = drawPiece(piece, H, false);
        const QImage simple = drawPiece(piece, H, true);
        EXPECT_GT(differingPixels(full, simple), 20) << name;
        // The four sides may shift by 4 pixels in total, a tenth of R, while more than 20 pixels
        // must differ. Together they say that detail goes and the silhouette stays.
        const QRect a = coverage(full, {}).bounds, b = coverage(simple, {}).bounds;
        EXPECT_LE(std::abs(a.top() - b.top()) + std::abs(a.left() - b.left()) +
                      std::abs(a.right() - b.right()) + std::abs(a.bottom() - b.bottom()),
                  4)
            << name;
    }
    // The cowboy hat has no reduced form.
    const Piece &cowboy = *std::find_if(pieces().begin(), pieces().end(),
                                        [](const Piece &p) { return std::string(p.name) == "cowboyHat"; });
    EXPECT_EQ(differingPixels(drawPiece(cowboy, H, false), drawPiece(cowboy, H, true)), 0);
}

TEST(OutfitDrawings, SimplifiedPumpkinShowsOnlyStemAndLeaf)
{
    const NubboH H(kR);
    QImage full = blank(), simple = blank();
    const QPainterPath body = nubboOutfitPath(H.rx, H.ry);
    // The pairs hold pointers, so both passes draw into the pictures declared above. Each painter
    // ends with its pass, before the pictures are read.
    for (auto [img, s] : {std::pair{&full, false}, std::pair{&simple, true}}) {
        QPainter p(img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kOrigin);
        drawPumpkinFront(p, H, body, s);
    }
    // The region spans 0.6 R to either side and from 1.4 R to 0.6 R above the centre, so rib lines
    // lower down the body would fall outside it.
    const Coverage c = coverage(simple, QRectF(-0.6, -1.4, 1.2, 0.8));
    EXPECT_GT(c.painted, 100);
    EXPECT_EQ(c.inside, c.painted); // nothing but the stem and leaf on top
    EXPECT_GT(coverage(full, {}).painted, 3 * c.painted); // the ribs
}

TEST(OutfitDrawings, CrownJewelsReadGreenPurpleRedBlueFromTheFront)
{
    const NubboH H(kR);
    // The front half is drawn alone, so nothing from the back of the crown can colour the sampled
    // spots.
    const QImage img = drawPiece(pieces()[3], H, false, false, true);
    const QImage simple = drawPiece(pieces()[3], H, true, false, true);
    const char *expected[4] = {"#22C55E", "#A855F7", "#EF4444", "#3B82F6"};
    int seen = 0;
    for (int k = 0; k <= 7; ++k) {
        // Eight jewels sit in the middle of eight equal sectors around the head. For k = 2 this is
        // 2.5 / 8 of a full turn less half a turn, about -1.18.
        const double lon = (k + 0.5) / 8 * 2 * M_PI - M_PI;
        const P3 gem = mProj(H, mSurf(0.56, lon, 1.0706));
        // Jewels behind the head, or too close to its rim to be sampled reliably, are passed over.
        if (!(gem.z > 0.12))
            continue;
        // Stops before the lookup below could read past the four expected colours.
        ASSERT_LT(seen, 4);
        // The sample is 0.035 times 40, or 1.4 pixels, below the projected point, and must use the
        // same jewel position as the drawing.
        const QPoint at = (kOrigin + QPointF(gem.x, gem.y + 0.035 * kR)).toPoint();
        const QColor want(expected[seen]);
        const QColor got = img.pixelColor(at);
        EXPECT_LE(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                      std::abs(got.blue() - want.blue()),
                  30)
            << "jewel " << seen << " got " << got.name().toStdString();
        EXPECT_NE(simple.pixelColor(at), got) << "simplified crowns have no jewels";
        ++seen;
    }
    // Without this count the test would also pass if the loop had skipped the jewels.
    EXPECT_EQ(seen, 4);
}

TEST(OutfitDrawings, BackHalfOfTheCrownIsTheDarkerInside)
{
    const NubboH H(kR);
    const QImage back = drawPiece(pieces()[3], H, false, true, false);
    const Coverage c = coverage(back, {});
    ASSERT_GT(c.painted, 100);
    // Straight above the centre, where the back spikes show over the band.
    const QPoint at = c.bounds.center();
    // Follows the green channel down the middle column. Partly transparent pixels are skipped
    // because their colour is unreliable at soft edges. If none were opaque the value would stay
    // at 255 and fail the check.
    int darkest = 255;
    for (int y = c.bounds.top(); y <= c.bounds.bottom(); ++y) {
        const QColor px = back.pixelColor(at.x(), y);
        if (px.alpha() == 255)
            darkest = std::min(darkest, px.green());
    }
    // The limit is 138 + 10 = 148. The two inside colours have green values of 138 and 90, so
    // either of them brings the minimum below it.
    EXPECT_LT(darkest, 0x8A + 10); // between "#C98A12" and "#8A5A06", never the front's yellow
}

TEST(OutfitDrawings, PiecesTurnedFarAwayAreLeftOut)
{
    struct Case { const char *name; double yaw; bool drawn; };
    // The bow tie vanishes between 1.55 and 1.65, with a quarter turn of 1.571 in between. The bow
    // sits off centre, so equal turns to the left and right give different results.
    const Case cases[] = {
        {"bowTie", 1.55, true}, {"bowTie", 1.65, false}, {"bowTie", -1.65, false},
        {"bow", 0, true},       {"bow", -2.6, true}, // seen from above, still in view
        {"bow", 2.6, false},
    };
    for (const Case &c : cases) {
        const Piece &piece = *std::find_if(pieces().begin(), pieces().end(),
                                           [&](const Piece &p) { return std::string(p.name) == c.name; });
        const int painted = coverage(drawPiece(piece, NubboH(kR, c.yaw), false), {}).painted;
        EXPECT_EQ(painted > 0, c.drawn) << c.name << " yaw " << c.yaw << " painted " << painted;
    }
}

TEST(OutfitDrawings, ScarfKnotAndTailGoWhenTheKnotTurnsAway)
{
    // Finds the lowest point of an arc across the front of the body. As y grows downwards, that is
    // the largest y, and the tail has to hang below it.
    auto lowest = [](const NubboH &H) {
        double y = -1e9;
        for (const P3 &p : mFrontArcRoll(H, -0.66, 1.05))
            y = std::max(y, p.y);
        return y;
    };
    for (auto [yaw, tail] : {std::pair{0.0, true}, std::pair{-1.3, false}}) {
        const NubboH H(kR, yaw);
        QImage img = blank();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kOrigin);
        drawScarfFront(p, H);
        p.end();
        const double below = (kOrigin.y() + lowest(H) + 3) / kR - kOrigin.y() / kR;
        const Coverage under = coverage(img, QRectF(-3, below, 6, 3));
        // The band must remain at both turns, so an empty picture cannot pass as a hidden tail.
        EXPECT_GT(coverage(img, {}).painted, 200) << "the band is drawn at yaw " << yaw;
        EXPECT_EQ(under.inside > 0, tail) << "yaw " << yaw << " under " << under.inside;
    }
}

TEST(OutfitDrawings, BunnyEarsFoldDuringARollAndStandUpAfter)
{
    const NubboH H(kR);
    // Measures how tall the painted ears are at a given progress through the roll, where 0 is its
    // start and 1 its end.
    auto height = [&](double progress) {
        QImage img = blank();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kOrigin);
        drawBunnyEarsBack(p, H, progress);
        p.end();
        return coverage(img, {}).bounds.height();
    };
    const int upright = height(0);
    // The ears show about 34 pixels of height, give or take 4.
    EXPECT_NEAR(upright, 0.85 * kR, 0.1 * kR);
    EXPECT_LT(height(0.5), 0.6 * upright);
    // The height must match exactly, or the ears would jump when the roll ends and the resting
    // drawing takes over.
    EXPECT_EQ(height(1), upright);
}

TEST(OutfitDrawings, OnlyTheirOwnPiecesFollowRollAndSpring)
{
    const std::set<std::string> rolling = {"bow", "pumpkin", "scarf", "sunglasses", "roundGlasses"};
    const std::set<std::string> springy = {"beanie", "santaHat", "partyHat", "witchHat", "scarf", "elfHat"};
    // The three pictures compared below share this yaw and pitch, so a difference can only come
    // from the argument under test.
    const NubboH still(kR, 0.3, 0.1);
    for (const Piece &piece : pieces()) {
        const QImage base = drawPiece(piece, still, false);
        // The sixth argument is the roll; the fourth and fifth, used on the next line, are the
        // spring.
        const int byRoll = differingPixels(base, drawPiece(piece, NubboH(kR, 0.3, 0.1, 0, 0, 0.8), false));
        const int bySpring = differingPixels(base, drawPiece(piece, NubboH(kR, 0.3, 0.1, 0.6, 0.6), false));
        // The comparison works both ways: listed pieces must change, and the others must stay
        // identical to the pixel. A new accessory that rolls or springs has to be added to its
        // set.
        EXPECT_EQ(byRoll > 0, rolling.count(piece.name) > 0) << piece.name << " roll changes " << byRoll;
        EXPECT_EQ(bySpring > 0, springy.count(piece.name) > 0) << piece.name << " spring changes " << bySpring;
    }
}

TEST(OutfitDrawings, AZeroSizedHeadPaintsNothing)
{
    // A radius of 0 is accepted as input and must leave the picture empty. Even a thin outline of
    // fixed width would show up as painted pixels.
    const NubboH H(0, 0.4, 0.2);
    for (const Piece &piece : pieces()) {
        for (bool simplified : {false, true})
            EXPECT_EQ(coverage(drawPiece(piece, H, simplified), {}).painted, 0) << piece.name;
    }
}
