// The real program under a private X server with a window manager: where the
// panel sits, its hints, clicks through and into the island, hover, two
// screens, a second launch, quitting by signal, and no display at all.

#include "platform/settings_store.h"
#include "support/xvfb_server.h"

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

namespace {

const QString pebbloPath = QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo");
const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");

bool waitFor(const std::function<bool()> &cond, int ms = 8000)
{
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(30);
    }
    return cond();
}

QString capture(const QString &display, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(args.first(), args.mid(1));
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A full-screen window under everything that counts the clicks it gets.
class ClickCatcher
{
public:
    ClickCatcher(const QByteArray &display, int w, int h)
    {
        m_conn = xcb_connect(display.constData(), nullptr);
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        m_window = xcb_generate_id(m_conn);
        const uint32_t values[] = {0x4A6A8A, 1, XCB_EVENT_MASK_BUTTON_PRESS};
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, w, h, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(m_conn, m_window);
        const uint32_t below[] = {XCB_STACK_MODE_BELOW};
        xcb_configure_window(m_conn, m_window, XCB_CONFIG_WINDOW_STACK_MODE, below);
        xcb_flush(m_conn);
    }
    ~ClickCatcher() { xcb_disconnect(m_conn); }
    int clicks()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_conn)) {
            if ((e->response_type & 0x7f) == XCB_BUTTON_PRESS)
                ++m_clicks;
            free(e);
        }
        return m_clicks;
    }

private:
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_window = 0;
    int m_clicks = 0;
};

class Desktop
{
public:
    explicit Desktop(const QString &size = QStringLiteral("1280x800x24"))
    {
        // Another X server starting at the same moment can take the same
        // display number; try again on a fresh one.
        for (int attempt = 0; attempt < 3 && (!server || server->display().isEmpty()); ++attempt)
            server = std::make_unique<XvfbServer>(size);
        if (server->display().isEmpty())
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), server->display());
        wm.setProcessEnvironment(env);
        wm.start(QStringLiteral("openbox"), {});
        ready = wm.waitForStarted(5000) && waitFor([this] {
                    return capture(server->display(), {QStringLiteral("xprop"), QStringLiteral("-root"),
                                                 QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                        .contains(QLatin1String("window id"));
                });
    }
    ~Desktop()
    {
        wm.terminate();
        wm.waitForFinished(3000);
    }
    QString display() const { return server->display(); }
    int run(const QStringList &args) const { return server->run(args.first(), args.mid(1)); }
    // The root window's pixels, read straight from the server.
    QImage shot(const QString &saveAs = QString()) const
    {
        xcb_connection_t *c = xcb_connect(server->display().toUtf8().constData(), nullptr);
        QImage img;
        if (!xcb_connection_has_error(c)) {
            xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            xcb_get_image_reply_t *r = xcb_get_image_reply(
                c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, s->root, 0, 0, s->width_in_pixels, s->height_in_pixels, ~0u),
                nullptr);
            if (r && xcb_get_image_data_length(r) >= int(s->width_in_pixels) * s->height_in_pixels * 4) {
                img = QImage(xcb_get_image_data(r), s->width_in_pixels, s->height_in_pixels, QImage::Format_RGB32).copy();
            }
            free(r);
        }
        xcb_disconnect(c);
        if (!saveAs.isEmpty())
            img.save(saveAs);
        return img;
    }

    std::unique_ptr<XvfbServer> server;
    QProcess wm;
    bool ready = false;
};

// One run of the program, with its own settings written first.
class Pebblo
{
public:
    Pebblo(const Desktop &desktop, const QVariantMap &settings, const QString &bus = QString())
    {
        {
            JsonSettingsStore store;
            for (const QString &key : store.keys())
                store.remove(key);
            for (auto it = settings.begin(); it != settings.end(); ++it)
                store.setValue(it.key(), it.value());
            store.flush();
        }
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), desktop.display());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // A runtime folder of the test's own, for the lock file.
        const QString runtime = QDir::homePath() + QStringLiteral("/run");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // No bus: an address that cannot be reached, so that nothing is
        // started on demand for the X display.
        if (bus.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + runtime +
                                                                       QStringLiteral("/no-bus"));
        else
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        process.setProcessEnvironment(env);
        process.start(pebbloPath, {});
        process.waitForStarted(5000);
    }
    ~Pebblo()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000))
                process.kill();
            process.waitForFinished(2000);
        }
    }
    QProcessEnvironment env;
    QProcess process;
};

// The island panel's window id (the one with the dock type), or empty.
QString panelWindow(const Desktop &d)
{
    const QStringList ids = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                                  QStringLiteral("--name"), QStringLiteral("^Pebblo$")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        const QString props = capture(d.display(), {QStringLiteral("xprop"), QStringLiteral("-id"), id});
        if (props.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DOCK")))
            return id;
    }
    return {};
}

QString geometry(const Desktop &d, const QString &id)
{
    return capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("getwindowgeometry"), id});
}

bool dark(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// The compact island after the greeting: 240 × 24 at the top centre, so
// dark at its wing and clear beside it and below it.
bool compactShown(const Desktop &d, int centreX)
{
    const QImage img = d.shot();
    return !img.isNull() && dark(img, centreX - 100, 12) && !dark(img, centreX - 160, 12) &&
           !dark(img, centreX, 40) && !dark(img, centreX - 100, 60);
}

void mouse(const Desktop &d, int x, int y)
{
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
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
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                               QStringLiteral("--print-address")});
    ASSERT_TRUE(bus.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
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
    bus.terminate();
    bus.waitForFinished(3000);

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
