// Whole mascot frames against reference pictures drawn by the straight
// (uncached) drawing: costumes awake and asleep at several looks, poses and
// screen scales, a costume picture opaque to its border, and the plain
// mascot awake and asleep. Caching the still parts of a frame must not
// change what the user sees. With PEBBLO_WRITE_FRAME_REFERENCES set to a
// folder the pictures are written there instead of compared.

#include "mascot_test_support.h"

#include "mascot/nubbo_costume_figure.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>

#undef emit

namespace {

QString referenceDir() { return QStringLiteral(PEBBLO_SOURCE_DIR "/tests/fixtures/mascot_frames"); }

QString artifactDir()
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/mascot/frames");
    QDir().mkpath(dir);
    return dir;
}

struct FrameCase
{
    const char *name;
    const char *outfit; // raw value; "" is the plain mascot
    BotState state;
    double yaw, pitch;
    int points;  // the canvas's side
    double scale; // device pixels per point
    int runMs;   // time the engine runs before the frame
};

// The main pill's costume (what a new user sees), a drawn costume, a
// picture opaque to its edges, and the plain mascot.
const FrameCase cases[] = {
    {"main_idle_ahead", "", BotState::idle, 0, 0, 120, 1, 1000},
    {"main_idle_right_up_x2", "", BotState::idle, 0.3, -0.1, 120, 2, 1900},
    {"main_idle_spin_x2", "", BotState::idle, 0.3, -0.1, 120, 2, 1300},
    {"main_idle_far_left_down", "", BotState::idle, -0.6, 0.2, 240, 1, 2100},
    {"main_idle_hair_right", "", BotState::idle, 0.0005, 0, 120, 1, 700},
    {"main_asleep", "", BotState::sleeping, 0, 0, 120, 1, 3000},
    {"main_asleep_x2", "", BotState::sleeping, 0.1, 0.05, 120, 2, 4200},
    {"dino_idle_left", "costume.dino", BotState::idle, -0.2, 0.1, 240, 1, 1700},
    {"dino_working_x2", "costume.dino", BotState::working, 0.45, 0, 120, 2, 900},
    {"edge_idle_right_x2", "costume.frog", BotState::idle, 0.25, -0.2, 120, 2, 1100},
    {"edge_asleep", "costume.frog", BotState::sleeping, 0, 0, 240, 1, 2500},
    {"plain_idle", "none", BotState::idle, 0.2, 0, 120, 1, 1000},
    {"plain_asleep", "none", BotState::sleeping, 0, 0, 120, 1, 3000},
    {"plain_asleep_x2", "none", BotState::sleeping, 0, 0, 120, 2, 5200},
    {"plain_asleep_island", "none", BotState::sleeping, 0, 0, 240, 1, 4100},
    // Eyes and blush turned onto the body's edge, where they are cut.
    {"plain_looking_far_right_x2", "none", BotState::idle, 0.9, -0.3, 120, 2, 1200},
    {"plain_asleep_turned", "none", BotState::sleeping, -0.8, 0.2, 120, 1, 3500},
};

// A picture whose opaque colour runs into its border rows and columns,
// where the costume's edge is sampled.
QImage edgePicture()
{
    QImage pic(128, 112, QImage::Format_ARGB32);
    pic.fill(QColor(30, 140, 70));
    QPainter p(&pic);
    p.fillRect(QRect(20, 20, 40, 30), QColor(230, 200, 40));
    p.fillRect(QRect(0, 80, 128, 32), QColor(120, 40, 160));
    return pic;
}

QImage renderFrame(const FrameCase &c)
{
    EngineRig rig;
    BotEngine &e = rig.e();
    e.nextBlink = 1e12;
    if (*c.outfit)
        e.setOutfit(*Outfit::fromRawValue(QLatin1String(c.outfit)), false);
    else
        e.setOutfit(AppState::costumeOutfit(NubboCostume::defaultFor(QStringLiteral("integration_claude"))), false);
    e.setState(c.state, true);
    rig.run(c.runMs);
    e.yaw = c.yaw;
    e.pitch = c.pitch;
    const QSize pixels(int(c.points * c.scale), int(c.points * c.scale));
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    // Twice, as a canvas draws frame after frame: what is kept between
    // frames is made on the way.
    for (int frame = 0; frame < 2; ++frame) {
        img.setDevicePixelRatio(c.scale);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QSizeF s(c.points, c.points);
        e.applyDance(p, s);
        e.drawBodyLayers(p, s);
        e.drawHandsAndExtras(p, s);
    }
    img.setDevicePixelRatio(1);
    return img;
}

// Pixels are compared as they are composited: premultiplied.
struct Difference
{
    std::array<int, 4> worst{}; // alpha, red, green, blue
    int over2 = 0;               // pixels off by more than two levels
    int interiorOver2 = 0;       // of them, pixels not on an edge
};

// An edge pixel is one next to a pixel whose opacity differs from its own.
bool onEdge(const QImage &img, int x, int y)
{
    const int a = qAlpha(img.pixel(x, y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= img.width() || ny >= img.height())
                continue;
            if (std::abs(qAlpha(img.pixel(nx, ny)) - a) > 8)
                return true;
        }
    return a != 0 && a != 255;
}

Difference compare(const QImage &ref, const QImage &got, QImage &diff)
{
    Difference d;
    diff = QImage(ref.size(), QImage::Format_ARGB32);
    diff.fill(Qt::white);
    for (int y = 0; y < ref.height(); ++y)
        for (int x = 0; x < ref.width(); ++x) {
            const QRgb a = ref.pixel(x, y), b = got.pixel(x, y);
            const std::array<int, 4> ch = {std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                           std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))};
            int m = 0;
            for (int i = 0; i < 4; ++i) {
                d.worst[i] = std::max(d.worst[i], ch[i]);
                m = std::max(m, ch[i]);
            }
            if (m > 2) {
                ++d.over2;
                if (!onEdge(ref, x, y))
                    ++d.interiorOver2;
            }
            if (m > 0)
                diff.setPixelColor(x, y, QColor::fromHsv(0, std::min(255, 40 + 20 * m), 255));
        }
    return d;
}

} // namespace

TEST(FramePictures, CachedDrawingMatchesTheStraightDrawing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir().mkpath(folder.path() + "/costumes");
    ASSERT_TRUE(edgePicture().save(folder.path() + "/costumes/frog.png"));
    setNubboCostumeFolder(folder.path());
    ASSERT_EQ(nubboCostumeImage(QStringLiteral("frog")).size(), QSize(128, 112));

    const QString out = qEnvironmentVariable("PEBBLO_WRITE_FRAME_REFERENCES");
    Difference all;
    for (const FrameCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage got = renderFrame(c);
        got.convertToFormat(QImage::Format_ARGB32).save(artifactDir() + "/" + c.name + ".png");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            ASSERT_TRUE(got.convertToFormat(QImage::Format_ARGB32).save(out + "/" + c.name + ".png"));
            continue;
        }
        const QImage ref = QImage(referenceDir() + "/" + c.name + ".png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(ref.size(), got.size()) << "reference missing or of another size";
        // The frame shows the mascot at all (a blank frame would match a
        // blank reference).
        int opaque = 0;
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x)
                opaque += qAlpha(ref.pixel(x, y)) == 255;
        EXPECT_GT(opaque, ref.width() * ref.height() / 50);
        QImage diff;
        const Difference d = compare(ref, got, diff);
        diff.save(artifactDir() + "/" + c.name + "_diff.png");
        std::cout << c.name << ": worst difference a/r/g/b " << d.worst[0] << "/" << d.worst[1] << "/"
                  << d.worst[2] << "/" << d.worst[3] << ", pixels off by more than 2: " << d.over2
                  << " (not on an edge: " << d.interiorOver2 << ")\n";
        // A level or two inside; more only on edge pixels (where a picture
        // opaque to its border is cut, its fade is resampled: softer by up
        // to half a pixel when the picture is enlarged).
        EXPECT_LE(d.interiorOver2, 16);
        EXPECT_LE(d.over2, 3 * (got.width() + got.height()));
        for (int i = 0; i < 4; ++i) {
            EXPECT_LE(d.worst[i], 60) << "channel " << i;
            all.worst[i] = std::max(all.worst[i], d.worst[i]);
        }
    }
    std::cout << "worst over every frame a/r/g/b " << all.worst[0] << "/" << all.worst[1] << "/" << all.worst[2]
              << "/" << all.worst[3] << "\n";
    setNubboCostumeFolder(QString());
}
