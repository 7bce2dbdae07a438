// The real program on an X server split into two RandR monitors: the stored
// display choice picks the island's monitor, a choice naming a monitor that
// is not there falls back to the main one, the island follows monitors
// coming and going and the pointer under followMouse, and a drag stops
// inside the island's own monitor.

#include "x11_desktop_support.h"

#include "app/island_screens.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>

#include <cmath>

namespace {

// The main monitor (it owns Xvfb's output) and one to its right, shorter.
const Monitor left{QStringLiteral("A"), QRect(0, 0, 1920, 1080)};
const Monitor right{QStringLiteral("B"), QRect(1920, 0, 1280, 1024)};
const QString rootSize = QStringLiteral("3200x1080x24");

// Whether the island's window rests on a monitor: top edge flush, centred
// (the window covers the island's part of its 720-wide canvas).
bool restsOn(const Desktop &d, const QString &id, const Monitor &m)
{
    const QRect w = windowGeometry(d, id);
    return !w.isEmpty() && w.width() < 720 && w.top() == m.rect.top() &&
           std::abs(w.left() + w.width() / 2.0 - (m.rect.left() + m.rect.width() / 2.0)) <= 1;
}

QString uuidOf(const Monitor &m)
{
    return QtIslandScreens::displayUuid(m.name, {}, {}, {});
}

class IslandX11Screens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
    }
};

} // namespace

TEST_F(IslandX11Screens, QtSeesTheTwoMonitors)
{
    Desktop d(rootSize, {left, right});
    ASSERT_TRUE(d.ready);
    const QString list = capture(d.display(), {QStringLiteral("xrandr"), QStringLiteral("--listmonitors")});
    EXPECT_TRUE(list.startsWith(QLatin1String("Monitors: 2"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QLatin1String("A 1920/508x1080/286+0+0"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QLatin1String("B 1280/339x1024/271+1920+0"))) << list.toStdString();
}

TEST_F(IslandX11Screens, TheStoredChoicePicksTheMonitor)
{
    struct Case
    {
        const char *what;
        QVariant stored;
        Monitor expected;
    };
    const QList<Case> cases = {
        {"no choice stored: no monitor has a notch, so the main one", QVariant(), left},
        {"the menu bar's monitor is the first", QStringLiteral("menuBar"), left},
        {"the right monitor by its identifier", QStringLiteral("display:") + uuidOf(right), right},
        {"a monitor that is not connected: the main one",
         QStringLiteral("display:") + QtIslandScreens::displayUuid(QStringLiteral("DP-9"), {}, {}, {}), left},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Desktop d(rootSize, {left, right});
        ASSERT_TRUE(d.ready);
        ClickCatcher catcher(d.display().toUtf8(), 3200, 1080);
        QVariantMap settings;
        if (c.stored.isValid())
            settings.insert(QStringLiteral("islandDisplay"), c.stored);
        Pebblo app(d, settings);
        QString id;
        ASSERT_TRUE(waitFor([&] { return !(id = panelWindow(d)).isEmpty(); }));
        EXPECT_TRUE(waitFor([&] { return restsOn(d, id, c.expected); }, 5000))
            << geometry(d, id).toStdString();
        // Drawn there too, not only placed.
        EXPECT_TRUE(waitFor([&] { return compactShown(d, c.expected.rect.center().x() + 1); }, 15000));
    }
}

TEST_F(IslandX11Screens, TheIslandFollowsItsMonitorAwayAndBack)
{
    Desktop d(rootSize, {left, right});
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 3200, 1080);
    Pebblo app(d, {{QStringLiteral("islandDisplay"), QStringLiteral("display:") + uuidOf(right)}});
    QString id;
    ASSERT_TRUE(waitFor([&] { return !(id = panelWindow(d)).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 2560); }, 15000)) << geometry(d, id).toStdString();
    {
        // The picture with the monitors' edges drawn in.
        QImage shot = d.shot();
        QPainter p(&shot);
        p.setPen(QPen(QColor(0xF5, 0x9E, 0x0B), 4));
        for (const Monitor &m : {left, right})
            p.drawRect(m.rect.adjusted(2, 2, -2, -2));
        p.end();
        shot.save(artifacts + QStringLiteral("/two-monitors.png"));
    }

    // Unplugged: to the main monitor.
    ASSERT_TRUE(d.deleteMonitor(right.name));
    EXPECT_TRUE(waitFor([&] { return restsOn(d, id, left); }, 5000))
        << geometry(d, id).toStdString();
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 960); }, 8000));
    // Plugged in again (the same name, so the same identifier): back.
    ASSERT_TRUE(d.setMonitor(right));
    EXPECT_TRUE(waitFor([&] { return restsOn(d, id, right); }, 5000))
        << geometry(d, id).toStdString();
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 2560); }, 8000));
    // Moved lower (the server takes no new geometry for a monitor it has,
    // so it goes and comes back with the new one): the island follows it
    // down. Removing and adding in one breath has no counterpart on real
    // outputs, where a move is one change of the monitor's geometry.
    const Monitor lower{right.name, QRect(1920, 56, 1280, 1024)};
    ASSERT_TRUE(d.deleteMonitor(right.name));
    ASSERT_TRUE(waitFor([&] { return restsOn(d, id, left); }, 5000))
        << geometry(d, id).toStdString();
    ASSERT_TRUE(d.setMonitor(lower));
    EXPECT_TRUE(waitFor([&] { return restsOn(d, id, lower); }, 5000))
        << geometry(d, id).toStdString();
    EXPECT_EQ(catcher.clicks(), 0);
}

TEST_F(IslandX11Screens, FollowMouseMovesTheIslandToThePointersMonitor)
{
    Desktop d(rootSize, {left, right});
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 3200, 1080);
    mouse(d, 400, 700);
    Pebblo app(d, {{QStringLiteral("islandDisplay"), QStringLiteral("followMouse")}});
    QString id;
    ASSERT_TRUE(waitFor([&] { return !(id = panelWindow(d)).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 960); }, 15000)) << geometry(d, id).toStdString();
    mouse(d, 2600, 700);
    EXPECT_TRUE(waitFor([&] { return restsOn(d, id, right); }, 5000))
        << geometry(d, id).toStdString();
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 2560); }, 8000));
    // Below the right monitor's bottom edge no monitor holds the pointer:
    // the island stays where it is.
    mouse(d, 2600, 1050);
    QThread::msleep(600);
    EXPECT_TRUE(restsOn(d, id, right)) << geometry(d, id).toStdString();
    mouse(d, 300, 700);
    EXPECT_TRUE(waitFor([&] { return restsOn(d, id, left); }, 5000))
        << geometry(d, id).toStdString();
}

TEST_F(IslandX11Screens, ADragOnTheShorterMonitorStopsInsideIt)
{
    Desktop d(rootSize, {left, right});
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 3200, 1080);
    Pebblo app(d, {{QStringLiteral("islandDisplay"), QStringLiteral("display:") + uuidOf(right)}});
    QString id;
    ASSERT_TRUE(waitFor([&] { return !(id = panelWindow(d)).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 2560); }, 15000));
    mouse(d, 2560, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 2560, 100); }, 8000)) << "the island did not open";
    QThread::msleep(800); // the spring settles
    // The grip sits in the open island's header: panel (522, 18).
    const QPoint grip(2200 + 522, 18);
    mouse(d, grip.x(), grip.y());
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 10; ++step) {
        mouse(d, grip.x() - 80 * step, grip.y() + 100 * step);
        QThread::msleep(30);
    }
    d.run({QStringLiteral("xdotool"), QStringLiteral("mouseup"), QStringLiteral("1")});
    // 800 to the left and 1000 down: the centre stops 140 from the
    // monitor's left edge (1920 + 140), the top 160 above its bottom
    // (1024 − 160), not the taller left monitor's or the root window's.
    // The canvas's top left at 1700,864: the window, the open island's part
    // of it, centred at 2060.
    EXPECT_TRUE(waitFor(
        [&] {
            const QRect w = windowGeometry(d, id);
            return w.top() == 864 && std::abs(w.left() + w.width() / 2.0 - 2060) <= 1;
        },
        3000))
        << geometry(d, id).toStdString();
    EXPECT_EQ(catcher.clicks(), 0);
}
