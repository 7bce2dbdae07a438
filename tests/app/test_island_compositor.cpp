// The real program under compositing managers: around the island the
// window below shows through, the island is its dark colour, and its
// rounded corners are smoothed over what lies below; without a compositor
// they are cut hard and nothing of the canvas shows either. A compositor
// coming or going while the program runs is followed.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdlib>

namespace {

const QColor below(0x4A, 0x6A, 0x8A); // the ClickCatcher's colour

bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The compact island is 240 × 24 at the top centre of the 1280-wide screen:
// x 520 to 760. Its bottom corners are rounded.
struct Look
{
    bool canvasClear = true; // the canvas beside and below the island shows the window below
    bool islandDark = true;
    int blended = 0; // pixels of the bottom corners between the island and the window below
    QString first;   // the first thing found wrong, for the message
};

Look look(const QImage &img)
{
    Look out;
    const QList<QPoint> canvas = {{300, 200}, {640, 300}, {990, 430}, {516, 6}, {764, 6}, {640, 28}, {540, 27}};
    for (const QPoint &p : canvas) {
        if (!near(img.pixelColor(p), below)) {
            out.canvasClear = false;
            out.first = QStringLiteral("canvas (%1,%2) is %3").arg(p.x()).arg(p.y()).arg(img.pixelColor(p).name());
            break;
        }
    }
    for (const QPoint &p : QList<QPoint>{{640, 12}, {600, 20}, {700, 2}}) {
        if (!dark(img, p.x(), p.y())) {
            out.islandDark = false;
            if (out.first.isEmpty())
                out.first = QStringLiteral("island (%1,%2) is %3").arg(p.x()).arg(p.y()).arg(img.pixelColor(p).name());
        }
    }
    for (const QRect &corner : {QRect(516, 8, 18, 20), QRect(746, 8, 18, 20)}) {
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (!near(c, below, 6) && !dark(img, x, y))
                    ++out.blended;
            }
        }
    }
    return out;
}

QString picomConfig(const QString &text)
{
    const QString path = QDir::homePath() + QStringLiteral("/picom.conf");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toUtf8());
    return path;
}

class IslandCompositor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
    }
};

} // namespace

TEST_F(IslandCompositor, TheCanvasShowsTheWindowBelowAndTheCornersAreSmooth)
{
    struct Case
    {
        const char *name;
        QString program; // empty: no compositor
        QStringList args;
        bool smooth;
    };
    // A compositor that shadows docks draws the shadow from the whole
    // 720 × 440 window, whatever its shape and alpha, and nothing the window
    // says stops picom or xcompmgr from doing so: the shadowing cases leave
    // docks out, as their usual settings do.
    const QList<Case> cases = {
        {"none", QString(), {}, false},
        {"picom", QStringLiteral("picom"), {QStringLiteral("--config"), QStringLiteral("/dev/null")}, true},
        {"picom-shadows",
         QStringLiteral("picom"),
         {QStringLiteral("--config"),
          picomConfig(QStringLiteral("shadow = true;\nwintypes: { dock = { shadow = false; }; };\n"))},
         true},
        {"xcompmgr", QStringLiteral("xcompmgr"), {}, true},
        {"xcompmgr-shadows", QStringLiteral("xcompmgr"), {QStringLiteral("-c"), QStringLiteral("-C")}, true},
        // The server composites on its own, without alpha: drawn as if
        // there were no compositor.
        {"xcompmgr-automatic", QStringLiteral("xcompmgr"), {QStringLiteral("-a")}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Desktop d;
        ASSERT_TRUE(d.ready);
        ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
        std::unique_ptr<Compositor> compositor;
        if (!c.program.isEmpty()) {
            compositor = std::make_unique<Compositor>(d, c.program, c.args);
            ASSERT_TRUE(compositor->ready) << "the compositor did not start";
        }
        Pebblo app(d, {});
        ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
        ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));
        Look seen;
        const bool fine = waitFor(
            [&] {
                seen = look(d.shot());
                return seen.canvasClear && seen.islandDark && (c.smooth ? seen.blended >= 6 : seen.blended == 0);
            },
            5000);
        d.shot(artifacts + QStringLiteral("/compositor-%1.png").arg(QLatin1String(c.name)));
        EXPECT_TRUE(fine) << seen.first.toStdString() << "; " << seen.blended << " blended corner pixels";
    }
}

TEST_F(IslandCompositor, ACompositorComingAndGoingIsFollowed)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 1.0}});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));
    Look seen;
    ASSERT_TRUE(waitFor([&] { return (seen = look(d.shot())).canvasClear && seen.blended == 0; }, 5000))
        << seen.first.toStdString();

    // Started later, as it may be at login: the corners become smooth.
    auto compositor = std::make_unique<Compositor>(d, QStringLiteral("picom"),
                                                   QStringList{QStringLiteral("--config"), QStringLiteral("/dev/null")});
    ASSERT_TRUE(compositor->ready);
    EXPECT_TRUE(waitFor([&] { return (seen = look(d.shot())).canvasClear && seen.blended >= 6; }, 8000))
        << seen.first.toStdString() << "; " << seen.blended << " blended corner pixels";

    // Opened, the larger island keeps a clear canvas round it too: it is
    // 480 × 120 on the screen, x 400 to 880.
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    const auto openShown = [&] {
        const QImage img = d.shot();
        return dark(img, 640, 100) && dark(img, 410, 10) && near(img.pixelColor(396, 10), below) &&
               near(img.pixelColor(884, 60), below) && near(img.pixelColor(640, 124), below) &&
               near(img.pixelColor(640, 300), below);
    };
    EXPECT_TRUE(waitFor(openShown, 8000)) << "the open island under the compositor";
    d.shot(artifacts + QStringLiteral("/compositor-open.png"));
    mouse(d, 640, 600);
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 12000));

    // Gone: no part of the canvas turns black, the corners are cut hard.
    compositor->stop();
    EXPECT_TRUE(waitFor([&] { return (seen = look(d.shot())).canvasClear && seen.islandDark && seen.blended == 0; },
                        8000))
        << seen.first.toStdString() << "; " << seen.blended << " blended corner pixels";
    EXPECT_TRUE(near(d.shot().pixelColor(518, 12), below));
}
