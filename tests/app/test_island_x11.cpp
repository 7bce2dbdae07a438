// The real program under a private X server with a window manager: where the
// panel sits, its hints, clicks through and into the island, hover, two
// screens, a second launch, quitting by signal, and no display at all.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <csignal>
#include <functional>
#include <memory>

class IslandX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
    }
};

TEST_F(IslandX11, PanelAtTheTopCentreWithItsHintsAndClicksThroughOutsideTheIsland)
{
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 1.0}});
    QString id;
    ASSERT_TRUE(waitFor([&] { return !(id = panelWindow(d)).isEmpty(); })) << "no island window";
    EXPECT_TRUE(geometry(d, id).contains(QLatin1String("Position: 280,0"))) << geometry(d, id).toStdString();
    EXPECT_TRUE(geometry(d, id).contains(QLatin1String("Geometry: 720x440")));
    const QString props = capture(d.display(), {QStringLiteral("xprop"), QStringLiteral("-id"), id});
    EXPECT_TRUE(props.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"))) << props.toStdString();
    EXPECT_TRUE(props.contains(QLatin1String("_NET_WM_STATE_ABOVE")));
    EXPECT_TRUE(props.contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")));

    // The greeting opens the island, then it rests compact.
    const bool rested = waitFor([&] { return compactShown(d, 640); }, 15000);
    if (!rested)
        d.shot(artifacts + QStringLiteral("/debug-not-compact.png"));
    ASSERT_TRUE(rested);
    const QImage closed = d.shot(artifacts + QStringLiteral("/island-closed.png"));
    EXPECT_EQ(closed.pixelColor(100, 300), QColor(0x4A, 0x6A, 0x8A)) << "the canvas around the island stays clear";

    // The hook server listens on its socket.
    const QString socket = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Brimlet/bl.sock");
    QLocalSocket client;
    client.connectToServer(socket);
    ASSERT_TRUE(client.waitForConnected(3000)) << socket.toStdString();
    client.write("{\"hook_event_name\":\"Notification\",\"session_id\":\"x\"}\n");
    ASSERT_TRUE(client.waitForReadyRead(3000));
    EXPECT_TRUE(client.readAll().contains("\"ok\":true"));
    client.disconnectFromServer();

    // A click far outside the island reaches the window below...
    mouse(d, 100, 300);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return catcher.clicks() == 1; }, 3000));
    // ...and so does one inside the panel's canvas but beside the island.
    mouse(d, 640, 200);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return catcher.clicks() == 2; }, 3000));
    // A click on the island reaches the island and opens it.
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    EXPECT_EQ(catcher.clicks(), 2);
    d.shot(artifacts + QStringLiteral("/island-open.png"));
    // Leaving it closes it after the close-after time (1 s here).
    mouse(d, 640, 600);
    // Generous: the machine may be busy with other tests' X servers.
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 640); }, 12000));
}

TEST_F(IslandX11, HoverOpensTheIslandAndLeavingClosesIt)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {{QStringLiteral("openOnHover"), true}});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));
    mouse(d, 640, 10);
    EXPECT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "hover did not open the island";
    mouse(d, 640, 600);
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 640); }, 12000));
    EXPECT_GE(t.elapsed(), 500) << "closed before the hover delay";
}

TEST_F(IslandX11, DraggingTheGripMovesTheIslandWithinTheScreen)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {});
    QString id;
    ASSERT_TRUE(waitFor([&] { return !(id = panelWindow(d)).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000));
    QThread::msleep(800); // the spring settles
    // The grip sits in the open island's header, left of its buttons: panel (522, 18).
    mouse(d, 280 + 522, 18);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 10; ++step) {
        mouse(d, 280 + 522 - 60 * step, 18 + 20 * step);
        QThread::msleep(30);
    }
    d.run({QStringLiteral("xdotool"), QStringLiteral("mouseup"), QStringLiteral("1")});
    // Dragged 600 to the left and 200 down: the centre stops 140 points
    // from the left edge; the top stays where it was put.
    EXPECT_TRUE(waitFor([&] { return geometry(d, id).contains(QLatin1String("Position: -220,200")); }, 3000))
        << geometry(d, id).toStdString();
    d.shot(artifacts + QStringLiteral("/island-moved.png"));
    EXPECT_EQ(catcher.clicks(), 0);
}

TEST_F(IslandX11, ASecondLaunchOpensTheFirstIslandAndSignalsQuit)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    SessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    const QString address = bus.address;
    {
        Pebblo first(d, {}, address);
        ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
        ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));
        QProcess second;
        second.setProcessEnvironment(first.env);
        second.start(pebbloPath, {});
        ASSERT_TRUE(second.waitForFinished(5000));
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the first island did not open";
        // SIGTERM is a quit: the program ends on its own, cleanly.
        ::kill(first.process.processId(), SIGTERM);
        ASSERT_TRUE(first.process.waitForFinished(5000));
        EXPECT_EQ(first.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.process.exitCode(), 0);
    }
    bus.stop();

    // Without a session bus the lock file keeps a second one out.
    Pebblo first(d, {});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    QProcess second;
    second.setProcessEnvironment(first.env);
    second.start(pebbloPath, {});
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("already running"));
    ::kill(first.process.processId(), SIGINT);
    ASSERT_TRUE(first.process.waitForFinished(5000));
    EXPECT_EQ(first.process.exitCode(), 0);
}

TEST_F(IslandX11, WithoutADisplayItSaysSoAndEnds)
{
    for (const QString &display : {QString(), QStringLiteral(":976")}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (display.isEmpty())
            env.remove(QStringLiteral("DISPLAY"));
        else
            env.insert(QStringLiteral("DISPLAY"), display);
        p.setProcessEnvironment(env);
        p.start(pebbloPath, {});
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2);
        const QByteArray err = p.readAllStandardError();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.contains("X11 display")) << err.toStdString();
    }
}
