// Drawing of the mascot: outline geometry, eye shapes and rendered frames
// checked at key pixels. Every state is saved as a PNG under the build dir.

#include "mascot/costume_artwork.h"
#include "mascot/nubbo_costume_figure.h"
#include "mascot_test_support.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#undef emit

namespace {

QString artifactDir()
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/mascot");
    QDir().mkpath(dir);
    return dir;
}

// All five layers, as the island canvas paints them.
QImage render(const BotEngine &e, QSize size = QSize(200, 200))
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF s(size);
    p.save();
    e.applyDance(p, s);
    e.drawBodyLayers(p, s);
    e.drawHandsAndExtras(p, s);
    p.restore();
    return img;
}

int inkPixels(const QImage &img, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() < 60 && c.green() < 60 && c.blue() < 60)
                ++n;
        }
    }
    return n;
}

bool transparentCorners(const QImage &img)
{
    const int w = img.width() - 1, h = img.height() - 1;
    for (QPoint p : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
        if (img.pixelColor(p).alpha() != 0)
            return false;
    }
    return true;
}

} // namespace

TEST(BotDrawing, OutlineExtremes)
{
    EngineRig rig;
    const double R = 30, rx = 1.14 * R, ry = 0.88 * R;
    for (double m : {0.0, 0.004}) {
        const QRectF b = rig.e().nubboPath(rx, ry, m, R).boundingRect();
        EXPECT_NEAR(b.right(), rx, 1e-9) << m;
        EXPECT_NEAR(b.bottom(), ry, 1e-9) << m;
    }
    const QPainterPath box = rig.e().nubboPath(rx, ry, 1, R);
    EXPECT_NEAR(box.boundingRect().right(), R, 1e-9);
    EXPECT_NEAR(box.boundingRect().bottom(), 0.94 * R, 1e-9);
    EXPECT_EQ(box.elementCount(), 73 + 1); // 73 points, then the close
    // The point at 45 degrees lies on the corner arc of radius 0.42 R.
    const QPointF diag = box.elementAt(9);
    const QPointF corner(R - 0.42 * R, 0.94 * R - 0.42 * R);
    EXPECT_NEAR(std::hypot(diag.x() - corner.x(), diag.y() - corner.y()), 0.42 * R, 1e-9);
}

TEST(BotDrawing, RayToRoundedBox)
{
    const double R = 10;
    EXPECT_EQ(BotEngine::rrPoint(1, 0, R, 0.94 * R, 0.42 * R), QPointF(R, 0));
    const QPointF up = BotEngine::rrPoint(0, -1, R, 0.94 * R, 0.42 * R);
    EXPECT_NEAR(up.x(), 0, 1e-12);
    EXPECT_NEAR(up.y(), -0.94 * R, 1e-12);
    const double c = std::sqrt(0.5);
    const QPointF d = BotEngine::rrPoint(-c, c, R, 0.94 * R, 0.42 * R);
    EXPECT_NEAR(std::hypot(d.x() + 0.58 * R, d.y() - 0.52 * R), 0.42 * R, 1e-9);
}

TEST(BotDrawing, ShapesAndHelpers)
{
    const QPainterPath star = starShape(1, 0.5);
    EXPECT_NEAR(star.elementAt(0).x, 0, 1e-12);
    EXPECT_NEAR(star.elementAt(0).y, -1, 1e-12);
    EXPECT_EQ(star.elementCount(), 11); // ten corners and the close
    EXPECT_EQ(spiralPoints(10, 1, 0).size(), 70u);
    const auto a = spiralPoints(10, 1, 1.0), b = spiralPoints(10, -1, 1.0);
    EXPECT_NE(a[5], b[5]); // the two eyes turn opposite ways
    EXPECT_EQ(mix3({0, 0, 0}, {1, 1, 1}, 0), Rgb(0, 0, 0));
    EXPECT_EQ(mix3({0, 0, 0}, {1, 0.5, 1}, 1), Rgb(1, 0.5, 1));
    EXPECT_DOUBLE_EQ(clamp(1.3, 0, 1), 1);
    const QRectF heart = heartShape(10).boundingRect();
    EXPECT_NEAR(heart.bottom(), 3.8, 1e-9); // the point at the bottom
}

TEST(BotDrawing, EyeShapeChoice)
{
    EngineRig rig;
    auto &e = rig.e();
    e.isDancing = true;
    e.dancingLevel = 0.2;
    e.state = BotState::working;
    e.cfg = botStateCfg(BotState::working);
    EXPECT_EQ(e.faceEyeShape(), EyeShape::pill);
    e.state = BotState::idle;
    EXPECT_EQ(e.faceEyeShape(), EyeShape::happy);
    e.isMini = true;
    EXPECT_EQ(e.faceEyeShape(), EyeShape::pill);
    e.isMini = false;
    e.isDancing = false;
    e.morph = 0.6;
    e.isChewing = true;
    e.slotH = 0.4;
    EXPECT_EQ(e.faceEyeShape(), EyeShape::happy);
    e.isChewing = false;
    e.slotH = 0.2;
    EXPECT_EQ(e.faceEyeShape(), EyeShape::cup);
    e.slotH = 0;
    EXPECT_EQ(e.faceEyeShape(), EyeShape::pill);
}

// Every eye shape leaves ink (or its own colour) inside its box, and the
// wide eye is the pill scaled by 1.16 x 1.12.
TEST(BotDrawing, EveryEyeShapeDraws)
{
    EngineRig rig;
    const QStringList names = {"pill", "wide", "dot", "line", "flat", "happy", "closed",
                               "spiral", "heart", "star", "tired", "wink", "cup"};
    QImage sheet(13 * 60, 60, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter sp(&sheet);
    sp.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < names.size(); ++i) {
        const EyeShape shape = *fromRawValue<EyeShape>(names[i]);
        for (double sd : {-1.0, 1.0}) {
            QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(30, 30);
            rig.e().drawEyeShape(p, shape, 20, 22, 1, sd, 80);
            p.end();
            int painted = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 60; ++x)
                    painted += img.pixelColor(x, y).alpha() > 128;
            EXPECT_GT(painted, 10) << names[i].toStdString() << " sd " << sd;
        }
        sp.save();
        sp.translate(i * 60 + 30, 30);
        rig.e().drawEyeShape(sp, shape, 16, 18, 1, 1, 60);
        sp.restore();
    }
    sp.end();
    sheet.save(artifactDir() + "/eye_shapes.png");

    auto boxOf = [&](EyeShape s, double open) {
        QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.translate(50, 50);
        rig.e().drawEyeShape(p, s, 40, 40, open, 1, 80);
        p.end();
        QRect box;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (img.pixelColor(x, y).alpha() > 128)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect pill = boxOf(EyeShape::pill, 1), wide = boxOf(EyeShape::wide, 1);
    EXPECT_NEAR(wide.width(), pill.width() * 1.16, 2);
    EXPECT_NEAR(wide.height(), pill.height() * 1.12, 2);
    // Shut, a pill and a cup keep 0.3 w of height.
    EXPECT_NEAR(boxOf(EyeShape::pill, 0).height(), 12, 1.5);
    EXPECT_NEAR(boxOf(EyeShape::cup, 0).height(), 12, 1.5);
}

TEST(BotDrawing, EveryStateRendersAMascot)
{
    // All states side by side on the island's dark background, for review.
    QImage sheet(6 * 200, 2 * 200, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(20, 21, 24));
    int index = 0;
    for (BotState s : allCases<BotState>()) {
        EngineRig rig;
        auto &e = rig.e();
        e.nextBlink = 1e12;
        e.setState(s);
        rig.run(1200);
        e.open = 1;
        const QImage img = render(e);
        const QString name = rawValue(s);
        img.save(artifactDir() + "/state_" + name + ".png");
        {
            QPainter sp(&sheet);
            sp.drawImage(QPoint((index % 6) * 200, (index / 6) * 200), img);
            sp.setPen(Qt::white);
            sp.drawText(QPoint((index % 6) * 200 + 6, (index / 6) * 200 + 16), name);
            ++index;
        }
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(transparentCorners(img));
        const QPointF c = e.bodyCenter(QSizeF(200, 200));
        // The body is light grey at its lower middle, tinted toward the state colour.
        const QColor body = img.pixelColor(int(c.x()), int(c.y() + 35));
        EXPECT_EQ(body.alpha(), 255);
        EXPECT_GT(body.red() + body.green() + body.blue(), 300);
        if (s != BotState::sleeping && s != BotState::dizzy && s != BotState::finished &&
            s != BotState::ratelimit) {
            EXPECT_GT(inkPixels(img, QRect(int(c.x()) - 40, int(c.y()) - 30, 80, 40)), 30);
        }
    }
    sheet.save(artifactDir() + "/states_sheet.png");
}

TEST(BotDrawing, IdleBodyColourAndEyes)
{
    EngineRig rig;
    auto &e = rig.e();
    e.nextBlink = 1e12;
    rig.run(100);
    const QImage img = render(e);
    const QPointF c = e.bodyCenter(QSizeF(200, 200));
    const QColor centre = img.pixelColor(int(c.x()), int(c.y()) + 20);
    // Base gradient between (237, 237, 239) and (196, 197, 202), shaded a little.
    EXPECT_GT(centre.red(), 170);
    EXPECT_LT(centre.red(), 245);
    EXPECT_NEAR(centre.red(), centre.green(), 8);
    // Two eyes: ink on both sides of the centre line, none in the middle.
    const int left = inkPixels(img, QRect(int(c.x()) - 40, int(c.y()) - 25, 35, 30));
    const int right = inkPixels(img, QRect(int(c.x()) + 5, int(c.y()) - 25, 35, 30));
    EXPECT_GT(left, 50);
    EXPECT_GT(right, 50);
    EXPECT_EQ(inkPixels(img, QRect(int(c.x()) - 3, int(c.y()) - 25, 6, 30)), 0);

    // Turned away, the right eye is hidden and only the left one drawn.
    e.yaw = M_PI / 2;
    const QImage side = render(e);
    int inkLeft = 0, inkRight = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const QColor k = side.pixelColor(x, y);
            if (k.alpha() > 200 && k.red() < 60)
                (x < c.x() ? inkLeft : inkRight)++;
        }
    EXPECT_GT(inkLeft + inkRight, 20);
    // At yaw pi/2 the left eye sits at the right edge of the body.
    e.yaw = 0;
    e.roll = M_PI; // upside down: both eyes hidden
    EXPECT_EQ(inkPixels(render(e), QRect(0, 0, 200, 200)), 0);
    e.setOutfit(*Outfit::fromRawValue(QStringLiteral("crown")), false);
    EXPECT_GT(inkPixels(render(e), QRect(0, 0, 200, 200)), 50); // worn: the figure turns instead
}

TEST(BotDrawing, FlatBodyColourAndPumpkin)
{
    EngineRig rig;
    auto &e = rig.e();
    e.nextBlink = 1e12;
    e.bodyColor = BotColor::rgb(16 / 255.0, 163 / 255.0, 127 / 255.0);
    e.tint = 0.72;
    const QImage flat = render(e);
    const QPointF c = e.bodyCenter(QSizeF(200, 200));
    EXPECT_EQ(flat.pixelColor(int(c.x()), int(c.y()) + 30), QColor(16, 163, 127));
    EXPECT_EQ(flat.pixelColor(int(c.x()) + 25, int(c.y()) - 15), QColor(16, 163, 127)); // no highlight
    e.setOutfit(*Outfit::fromRawValue(QStringLiteral("pumpkin")), false);
    const QImage pumpkin = render(e);
    const QColor o = pumpkin.pixelColor(int(c.x()), int(c.y()) + 30);
    EXPECT_GT(o.red(), 200);
    EXPECT_GT(o.red(), o.green() + 40); // orange, whatever the flat colour says
    EXPECT_GT(o.green(), o.blue());
    pumpkin.save(artifactDir() + "/outfit_pumpkin.png");
}

TEST(BotDrawing, BadgeAndParticlesAndHands)
{
    EngineRig rig;
    auto &e = rig.e();
    e.nextBlink = 1e12;
    e.particleOverhang = 60;
    e.setState(BotState::approval);
    rig.run(600);
    e.hands = 1;
    e.triggerEmote(BotEmote::love);
    rig.run(400);
    const QImage img = render(e, QSize(200, 260));
    img.save(artifactDir() + "/approval_love_hands.png");
    const QPointF c = e.bodyCenter(QSizeF(200, 260));
    // The badge's amber core sits up and to the left of the body.
    const QColor badge = img.pixelColor(int(c.x() - 0.72 * 60 * e.sx - 5), int(c.y() - 0.72 * 60 * e.sy - 5));
    EXPECT_GT(badge.red(), 200);
    EXPECT_GT(badge.green(), 120);
    EXPECT_LT(badge.blue(), 90);
    // Hearts rise above the head.
    int pink = 0;
    for (int y = 0; y < int(c.y() - 50); ++y)
        for (int x = 0; x < 200; ++x) {
            const QColor k = img.pixelColor(x, y);
            pink += k.alpha() > 60 && k.red() > 200 && k.green() < 140 && k.blue() > 60;
        }
    EXPECT_GT(pink, 10);
    // A hand peeks out at the right of the body.
    const QColor hand = img.pixelColor(int(c.x() + 1.08 * 1.14 * 60 * e.sx), int(c.y() + 0.7 * 0.88 * 60 * e.sy));
    EXPECT_EQ(hand.alpha(), 255);

    // No hands on a canvas 46 pt wide, however far out they are.
    EngineRig small;
    small.e().hands = 1;
    QImage tiny(46, 46, QImage::Format_ARGB32_Premultiplied);
    tiny.fill(Qt::transparent);
    QPainter p(&tiny);
    small.e().drawHandsBehind(p, QSizeF(46, 46));
    p.end();
    EXPECT_TRUE(transparentCorners(tiny));
    EXPECT_EQ(tiny.pixelColor(44, 34).alpha(), 0);
}

TEST(BotDrawing, SlotOpensOnTheBox)
{
    EngineRig rig;
    auto &e = rig.e();
    e.nextBlink = 1e12;
    e.morph = 1;
    e.slotH = 0.3;
    e.slotHTarget = 0.2;
    const QImage img = render(e);
    img.save(artifactDir() + "/upload_box_slot.png");
    const QPointF c = e.bodyCenter(QSizeF(200, 200));
    const double top = -60 * 0.94;
    const QColor inside = img.pixelColor(int(c.x()), int(c.y() + top + 0.08 * 60 + 8));
    EXPECT_LT(inside.red(), 40); // the dark opening
    EXPECT_GT(inkPixels(img, QRect(int(c.x()) - 40, int(c.y()) - 10, 80, 30)), 20); // cup eyes
}

// Without an installed picture the costume is the program's own drawing,
// in the costume's colours, standing where the body stands.
TEST(BotDrawing, MissingCostumePictureIsDrawnByTheProgram)
{
    setNubboCostumeFolder(QStringLiteral("/nonexistent-folder"));
    EngineRig rig;
    auto &e = rig.e();
    e.nextBlink = 1e12;
    e.setOutfit(*Outfit::fromRawValue(QStringLiteral("costume.dino")), false);
    ASSERT_TRUE(outfitCostume(e.outfit));
    ASSERT_TRUE(e.shownCostume());
    const QImage pic = nubboCostumeImage(QStringLiteral("dino"));
    ASSERT_FALSE(pic.isNull());
    EXPECT_NEAR(double(pic.height()) / pic.width(), 0.815, 0.01);
    EXPECT_TRUE(nubboCostumeImage(QStringLiteral("unicorn")).isNull());
    const QImage img = render(e);
    img.save(artifactDir() + "/costume_dino_drawn.png");
    const QPointF c = e.bodyCenter(QSizeF(200, 200));
    const QColor body = img.pixelColor(int(c.x()) + 30, int(c.y()) - 10);
    EXPECT_GT(body.green(), body.red() + 30); // the dinosaur's green
    EXPECT_TRUE(transparentCorners(img));
    setNubboCostumeFolder(QString());
}

// A drawn costume lies inside its picture: an ear, a fin or a hat brim
// past the picture's edge would be cut by a straight line.
TEST(BotDrawing, EveryDrawnCostumeFitsItsPicture)
{
    for (const NubboCostume &costume : NubboCostume::all()) {
        SCOPED_TRACE(costume.id.toStdString());
        const QImage pic = drawnCostumePicture(costume.id);
        ASSERT_FALSE(pic.isNull());
        pic.save(artifactDir() + "/costume_picture_" + costume.id + ".png");
        int edge = 0;
        for (int y = 0; y < pic.height(); ++y)
            edge += (qAlpha(pic.pixel(0, y)) > 0) + (qAlpha(pic.pixel(pic.width() - 1, y)) > 0);
        for (int x = 0; x < pic.width(); ++x)
            edge += qAlpha(pic.pixel(x, 0)) > 0;
        EXPECT_EQ(edge, 0);
    }
}

// The costume's eyes are drawn in ink over its picture wherever the look
// moves them: the picture under them is light enough to show them, never a
// dark stripe, band or patch of the costume.
TEST(BotDrawing, EveryCostumesEyesSitOnALightPartOfItsPicture)
{
    const QColor ink = toQColor(NubboConst::ink);
    auto luma = [](QColor c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
    const double inkLuma = luma(ink);
    for (const NubboCostume &costume : NubboCostume::all()) {
        SCOPED_TRACE(costume.id.toStdString());
        // The panda's eyes sit in its black patches by design.
        if (costume.id == QLatin1String("panda"))
            continue;
        const QImage pic = drawnCostumePicture(costume.id);
        ASSERT_FALSE(pic.isNull());
        for (const NubboCostumeEye &eye : costume.eyes) {
            // The eye and how far the look carries it.
            const QRectF travel(QPointF((eye.cx - 2.15 * eye.rx) * pic.width(), (eye.cy - 1.55 * eye.ry) * pic.height()),
                                QPointF((eye.cx + 2.15 * eye.rx) * pic.width(), (eye.cy + 1.55 * eye.ry) * pic.height()));
            int dark = 0, all = 0;
            for (int y = int(travel.top()); y <= int(travel.bottom()); ++y)
                for (int x = int(travel.left()); x <= int(travel.right()); ++x) {
                    const QColor c = pic.pixelColor(std::clamp(x, 0, pic.width() - 1), std::clamp(y, 0, pic.height() - 1));
                    ++all;
                    if (c.alpha() > 128 && luma(c) - inkLuma < 60)
                        ++dark;
                }
            EXPECT_LT(dark, all / 20) << "eye at " << eye.cx << "," << eye.cy;
        }
    }
}

TEST(BotDrawing, CostumePictureReplacesTheBody)
{
    // A made-up costume picture: a green square with a transparent border.
    // A folder of this run's own: a fixed name under /tmp is shared by every
    // build running the tests at the same time.
    QTemporaryDir rootDir;
    ASSERT_TRUE(rootDir.isValid());
    const QString root = rootDir.path();
    QDir().mkpath(root + "/costumes");
    QImage pic(100, 100, QImage::Format_ARGB32);
    pic.fill(Qt::transparent);
    QPainter pp(&pic);
    pp.fillRect(QRect(10, 10, 80, 90), QColor(40, 180, 60));
    pp.end();
    // A picture missing at the first look is not looked for again every
    // frame (the drawn one stands in); setting the folder looks again.
    setNubboCostumeFolder(root);
    const QImage drawn = nubboCostumeImage(QStringLiteral("frog"));
    EXPECT_NE(drawn.size(), pic.size());
    ASSERT_TRUE(pic.save(root + "/costumes/frog.png"));
    EXPECT_EQ(nubboCostumeImage(QStringLiteral("frog")).size(), drawn.size());
    setNubboCostumeFolder(root);
    EXPECT_EQ(nubboCostumeImage(QStringLiteral("frog")).size(), pic.size());
    EngineRig rig;
    auto &e = rig.e();
    e.nextBlink = 1e12;
    e.setOutfit(*Outfit::fromRawValue(QStringLiteral("costume.frog")), false);
    rig.run(50);
    const QImage img = render(e);
    img.save(artifactDir() + "/costume_frog.png");
    const QPointF c = e.bodyCenter(QSizeF(200, 200));
    const QColor mid = img.pixelColor(int(c.x()), int(c.y()));
    EXPECT_GT(mid.green(), 140);
    EXPECT_LT(mid.red(), 90);
    EXPECT_GT(inkPixels(img, img.rect()), 30); // the costume's eyes
    setNubboCostumeFolder(QString());
}

// A particle fades in over the first fifth of its life and out over the rest.
TEST(BotDrawing, ParticleOpacityOverItsLife)
{
    EngineRig rig;
    auto &e = rig.e();
    struct Case
    {
        double t, alpha;
    };
    for (Case c : {Case{0.1, 0.5}, Case{0.2, 1}, Case{0.6, 0.5}, Case{1.0, 0}, Case{1.2, 0}, Case{0, 0}}) {
        Particle p;
        p.type = Particle::ParticleType::heart;
        p.x = 0;
        p.y = 0;
        p.vx = p.vy = 0;
        p.life = 1;
        p.age = c.t;
        p.size = 0.5;
        e.particles = {p};
        QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter painter(&img);
        e.drawParticles(painter, QSizeF(200, 200), 60, 100, 100);
        painter.end();
        EXPECT_NEAR(img.pixelColor(100, 100).alphaF(), c.alpha, 0.01) << c.t;
    }
}

// The right hand rises within 0.18 s of the wave's start and drops back at
// its end; the left one stays low.
TEST(BotDrawing, WavingHand)
{
    EngineRig rig;
    auto &e = rig.e();
    e.hands = 1;
    const QSizeF size(200, 200);
    const QPointF c = e.bodyCenter(size);
    const double R = 60, rx = 1.14 * R, ry = 0.88 * R;
    // Topmost painted row of the hands to the right of the body.
    auto rightHandTop = [&] {
        QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        e.drawHandsBehind(p, size);
        p.end();
        for (int y = 0; y < 200; ++y)
            for (int x = int(c.x() + rx); x < 200; ++x)
                if (img.pixelColor(x, y).alpha() > 100)
                    return double(y);
        return -1.0;
    };
    const double rest = rightHandTop();
    EXPECT_NEAR(rest, c.y() + 0.7 * ry - 0.26 * ry, 2);
    e.waveStart = rig.now();
    e.waveUntil = rig.now() + 1;
    EXPECT_NEAR(rightHandTop(), rest, 1); // at the start: still at rest
    rig.wait(180);
    const double raisedCentre = c.y() - 0.14 * 2 * ry * std::sin(13 * 0.18) - 0.15 * ry;
    EXPECT_LT(rightHandTop(), raisedCentre - 0.2 * ry);
    EXPECT_LT(rightHandTop(), rest - 0.8 * ry);
    rig.wait(900); // past the end of the wave
    EXPECT_NEAR(rightHandTop(), rest, 1);
}
