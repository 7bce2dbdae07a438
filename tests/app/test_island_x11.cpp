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
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>

namespace {

const QColor backdrop(0x4A, 0x6A, 0x8A);
// The panel's old canvas at the top centre of a 1280 × 800 screen.
const QRect canvas(280, 0, 720, 440);

// What the island draws: the pixels of the canvas other than the backdrop.
QRect drawnArea(const QImage &img)
{
    QRect out;
    for (int y = canvas.top(); y <= canvas.bottom(); ++y)
        for (int x = canvas.left(); x <= canvas.right(); ++x)
            if (img.pixelColor(x, y) != backdrop)
                out |= QRect(x, y, 1, 1);
    return out;
}

QString str(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window holds all it draws and is at most 6 points (the island's hit
// margin) and a pixel larger on each side.
bool fits(const QRect &window, const QRect &drawn)
{
    return !drawn.isEmpty() && window.contains(drawn) && drawn.left() - window.left() <= 7 &&
           window.right() - drawn.right() <= 7 && window.top() == 0 && window.bottom() - drawn.bottom() <= 7;
}

} // namespace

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
    // At the top centre, inside the 720 × 440 canvas, covering only the island.
    const QRect at = windowGeometry(d, id);
    EXPECT_EQ(at.top(), 0) << str(at).toStdString();
    EXPECT_NEAR(at.center().x() + 0.5, 640, 1) << str(at).toStdString();
    EXPECT_TRUE(QRect(280, 0, 720, 440).contains(at)) << str(at).toStdString();
    EXPECT_LT(at.width(), 720) << str(at).toStdString();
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
    // The canvas's top left at -220,200: the window, the open island's part of
    // it, centred at 140.
    EXPECT_TRUE(waitFor(
        [&] {
            const QRect w = windowGeometry(d, id);
            return w.top() == 200 && std::abs(w.center().x() + 0.5 - 140) <= 1;
        },
        3000))
        << str(windowGeometry(d, id)).toStdString();
    d.shot(artifacts + QStringLiteral("/island-moved.png"));
    EXPECT_EQ(catcher.clicks(), 0);
}


TEST_F(IslandX11, TheWindowIsNoLargerThanTheIslandSoClicksBesideItPassWithoutShapes)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 3.0}});
    QString id;
    ASSERT_TRUE(waitFor([&] { return !(id = panelWindow(d)).isEmpty(); })) << "no island window";
    // Through every step the window never grows past the open card and the
    // spring's overshoot.
    QRect largest;
    const auto window = [&] {
        const QRect w = windowGeometry(d, id);
        largest |= w;
        return w;
    };
    // Settled on a picture: the window fits what is drawn.
    const auto settledFit = [&](const QString &name) {
        settledPart(d, canvas);
        QRect w, drawn;
        const bool ok = waitFor(
            [&] {
                const QImage img = d.shot();
                drawn = drawnArea(img);
                w = window();
                return fits(w, drawn);
            },
            8000);
        d.shot(artifacts + QStringLiteral("/island-window-%1.png").arg(name));
        EXPECT_TRUE(ok) << name.toStdString() << ": window " << str(w).toStdString() << ", drawn "
                        << str(drawn).toStdString();
        return w;
    };

    ASSERT_TRUE(waitFor([&] { window(); return compactShown(d, 640); }, 15000));
    const QRect compact = settledFit(QStringLiteral("compact"));
    largest = QRect(); // from here on, past the wider launch greeting
    EXPECT_LE(compact.width(), 240 + 14);
    EXPECT_LE(compact.height(), 24 + 8);

    // Open: the overview, 480 × 120.
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { window(); return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    const QRect open = settledFit(QStringLiteral("open"));
    EXPECT_LE(open.width(), 480 + 14);
    EXPECT_LE(open.height(), 120 + 8);

    // Beside the open island, inside the old canvas: with the window's
    // shapes taken away, as under XWayland, the click still reaches the
    // window below, for it lies outside the window.
    for (const QPoint beside : {QPoint(open.left() - 30, 60), QPoint(640, open.bottom() + 40)}) {
        ASSERT_TRUE(canvas.contains(beside));
        mouse(d, beside.x(), beside.y());
        QThread::msleep(300); // the pointer poll has seen the pointer leave
        const int before = catcher.clicks();
        ASSERT_TRUE(removeShapes(d, id));
        d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
        EXPECT_TRUE(waitFor([&] { return catcher.clicks() == before + 1; }, 3000))
            << "a click at " << beside.x() << "," << beside.y() << " did not reach the window below";
    }

    // A card that waits for the user: an approval, held on the hook socket.
    QLocalSocket hook;
    hook.connectToServer(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Brimlet/bl.sock"));
    ASSERT_TRUE(hook.waitForConnected(3000));
    QFile fixture(QStringLiteral(PEBBLO_FIXTURES "/agents/claude.PermissionRequest.Bash.json"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // As Codex's relay sends it: its requests always come as cards.
    QJsonObject request = QJsonDocument::fromJson(fixture.readAll()).object();
    request.insert(QStringLiteral("pebblo_agent"), QStringLiteral("codex"));
    hook.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    hook.flush();
    // Its Allow button, white, in the card's place of the open island.
    const auto allowShown = [&] {
        window();
        const QImage img = d.shot();
        int light = 0;
        for (int y = 80; y < 96; ++y)
            for (int x = 548; x < 588; ++x)
                light += img.pixelColor(x, y).lightness() > 200;
        return light > 150;
    };
    ASSERT_TRUE(waitFor(allowShown, 8000))
        << "no approval card" << (d.shot(artifacts + QStringLiteral("/island-window-no-card.png")), "");
    const QRect card = settledFit(QStringLiteral("card"));

    // Denied by closing the request; the island closes and the window
    // shrinks back to the compact bar.
    hook.disconnectFromServer();
    mouse(d, 640, 700);
    ASSERT_TRUE(waitFor([&] { window(); return compactShown(d, 640); }, 15000)) << "the island did not close";
    const QRect closed = settledFit(QStringLiteral("closed"));
    EXPECT_EQ(closed, compact);
    EXPECT_TRUE(canvas.contains(largest)) << str(largest).toStdString();
    EXPECT_LE(largest.height(), card.height() * 1.06 + 8) << str(largest).toStdString();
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
        EXPECT_EQ(first.process.exitCode(), 0) << first.process.readAllStandardError().right(3000).toStdString();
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
