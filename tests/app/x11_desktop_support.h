#pragma once
// The real program under a private X server with a window manager, for the
// window tests: the desktop, one run of the program in the test's HOME, and
// what can be read back from the screen.

#include "platform/settings_store.h"
#include "support/xvfb_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QThread>
#include <QVariantMap>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

inline const QString pebbloPath = QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo");
inline const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");


// A screenshot can catch a frame half drawn, so a condition counts once it
// holds on two looks in a row; the answer is never a second, separate look.
inline bool waitFor(const std::function<bool()> &cond, int ms = 8000)
{
    QElapsedTimer t;
    t.start();
    int held = 0;
    for (;;) {
        held = cond() ? held + 1 : 0;
        if (held >= 2)
            return true;
        if (t.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(30);
    }
}

inline QString capture(const QString &display, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    // Window names are UTF-8: in the C locale xdotool cannot match "Grabación".
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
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

// One RandR 1.5 monitor of the test's X server: a part of its root window
// that Qt reports as a screen of its own.
struct Monitor
{
    QString name;
    QRect rect;
};

// xrandr's geometry text for a monitor, at 96 dots per inch so that Qt
// keeps a scale of 1.
inline QString monitorGeometry(const QRect &r)
{
    const auto mm = [](int px) { return QString::number(qRound(px * 25.4 / 96)); };
    return QStringLiteral("%1/%2x%3/%4+%5+%6")
        .arg(r.width())
        .arg(mm(r.width()))
        .arg(r.height())
        .arg(mm(r.height()))
        .arg(r.x())
        .arg(r.y());
}

class Desktop
{
public:
    // With monitors, the root window is split into them before anything
    // else connects (the server keeps them as it runs with -noreset); the
    // first takes Xvfb's one output, so no monitor spans the whole root.
    explicit Desktop(const QString &size = QStringLiteral("1280x800x24"), const QList<Monitor> &monitors = {})
    {
        // Another X server starting at the same moment can take the same
        // display number; try again on a fresh one.
        for (int attempt = 0; attempt < 3 && (!server || server->display().isEmpty()); ++attempt)
            server = std::make_unique<XvfbServer>(size);
        if (server->display().isEmpty())
            return;
        for (qsizetype i = 0; i < monitors.size(); ++i) {
            if (!setMonitor(monitors[i], i == 0 ? QStringLiteral("screen") : QStringLiteral("none")))
                return;
        }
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
    // Adds a monitor (the server refuses a name it has already); output
    // "none" for one without an output of its own.
    bool setMonitor(const Monitor &m, const QString &output = QStringLiteral("none")) const
    {
        return run({QStringLiteral("xrandr"), QStringLiteral("--setmonitor"), m.name, monitorGeometry(m.rect),
                    output}) == 0;
    }
    bool deleteMonitor(const QString &name) const
    {
        return run({QStringLiteral("xrandr"), QStringLiteral("--delmonitor"), name}) == 0;
    }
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

// A compositing manager on the desktop, ready once it owns the screen's
// compositing selection; stopped with the object.
class Compositor
{
public:
    Compositor(const Desktop &d, const QString &program, const QStringList &args = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), d.display());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, args);
        const QByteArray display = d.display().toUtf8();
        ready = process.waitForStarted(5000) && waitFor([&] { return owned(display); }, 8000);
    }
    ~Compositor() { stop(); }
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(2000);
    }
    static bool owned(const QByteArray &display)
    {
        xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
        bool out = false;
        if (!xcb_connection_has_error(c)) {
            const char name[] = "_NET_WM_CM_S0";
            xcb_intern_atom_reply_t *a =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
            if (a) {
                xcb_get_selection_owner_reply_t *o =
                    xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, a->atom), nullptr);
                out = o && o->owner != XCB_NONE;
                free(o);
            }
            free(a);
        }
        xcb_disconnect(c);
        return out;
    }

    QProcess process;
    bool ready = false;
};

// A session bus of the test's own; stopped with the object.
class SessionBus
{
public:
    SessionBus()
    {
        process.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                       QStringLiteral("--print-address")});
        if (process.waitForReadyRead(5000))
            address = QString::fromUtf8(process.readLine()).trimmed();
    }
    ~SessionBus() { stop(); }
    void stop()
    {
        process.terminate();
        process.waitForFinished(3000);
    }
    QProcess process;
    QString address; // empty when the bus did not start
};

// One run of the program, with its own settings written first.
class Pebblo
{
public:
    // `shellSetup`, when given, runs in /bin/sh before the program replaces
    // the shell (a `ulimit`, say). extraEnv: variables set (or, for PATH,
    // put in front) for this run.
    Pebblo(const Desktop &desktop, const QVariantMap &settings, const QString &bus = QString(),
           const QString &shellSetup = QString(), const QStringList &args = {},
           const QMap<QString, QString> &extraEnv = {})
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
        // Its window names carry "ó": a C locale would write them lossily
        // into WM_NAME, which is what xdotool matches.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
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
        for (auto it = extraEnv.begin(); it != extraEnv.end(); ++it)
            env.insert(it.key(), it.key() == QLatin1String("PATH")
                                     ? it.value() + QLatin1Char(':') + env.value(QStringLiteral("PATH"))
                                     : it.value());
        process.setProcessEnvironment(env);
        if (shellSetup.isEmpty())
            process.start(pebbloPath, args);
        else
            process.start(QStringLiteral("/bin/sh"),
                          QStringList{QStringLiteral("-c"), shellSetup + QStringLiteral(" && exec \"$0\" \"$@\""),
                                      pebbloPath} + args);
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
inline QString panelWindow(const Desktop &d)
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

inline QString geometry(const Desktop &d, const QString &id)
{
    return capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("getwindowgeometry"), id});
}

// A window's place on the root and its size, as the X server has them.
inline QRect windowGeometry(const Desktop &d, const QString &id)
{
    xcb_connection_t *c = xcb_connect(d.display().toUtf8().constData(), nullptr);
    QRect out;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t w = id.toUInt();
        xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        xcb_translate_coordinates_reply_t *t =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, s->root, 0, 0), nullptr);
        if (g && t)
            out = QRect(t->dst_x, t->dst_y, g->width, g->height);
        free(g);
        free(t);
    }
    xcb_disconnect(c);
    return out;
}

// Takes a window's X shapes away, input and bounding, as XWayland has it:
// the compositor then routes the pointer by the window's rectangle alone.
inline bool removeShapes(const Desktop &d, const QString &id)
{
    xcb_connection_t *c = xcb_connect(d.display().toUtf8().constData(), nullptr);
    bool ok = !xcb_connection_has_error(c);
    if (ok) {
        for (const auto kind : {XCB_SHAPE_SK_INPUT, XCB_SHAPE_SK_BOUNDING})
            xcb_shape_mask(c, XCB_SHAPE_SO_SET, kind, id.toUInt(), 0, 0, XCB_NONE);
        // A round trip: the server has done both once it answers.
        xcb_get_input_focus_reply_t *r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        ok = r != nullptr;
        free(r);
    }
    xcb_disconnect(c);
    return ok;
}

inline bool dark(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// The compact island after the greeting: 240 × 24 at the top centre, so
// dark at its wing and clear beside it and below it.
inline bool compactShown(const Desktop &d, int centreX)
{
    const QImage img = d.shot();
    return !img.isNull() && dark(img, centreX - 100, 12) && !dark(img, centreX - 160, 12) &&
           !dark(img, centreX, 40) && !dark(img, centreX - 100, 60);
}

// The launch greeting: the island open wide, dark well beside the mascot.
inline bool greetingShown(const Desktop &d, int centreX)
{
    const QImage img = d.shot();
    return !img.isNull() && dark(img, centreX - 240, 100);
}

// The island come to rest compact after the launch greeting. The greeting
// opens from the compact size, so a compact island seen before the
// greeting is only its first frames.
inline bool waitForCompactAfterGreeting(const Desktop &d, int centreX, int timeoutMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    return waitFor([&] { return greetingShown(d, centreX); }, timeoutMs) &&
           waitFor([&] { return compactShown(d, centreX); }, int(std::max<qint64>(1, timeoutMs - clock.elapsed())));
}

// Compact and staying so for a second: whatever the start shows is over.
inline bool restsCompact(const Desktop &d, qint64 timeoutMs = 30000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (!waitFor([&] { return compactShown(d, 640); }, 1000))
            continue;
        bool steady = true;
        for (int i = 0; i < 4 && steady; ++i) {
            QThread::msleep(300);
            steady = compactShown(d, 640);
        }
        if (steady)
            return true;
    }
    return false;
}

// A part of the screen once it looks the same twice in a row.
inline QImage settledPart(const Desktop &d, const QRect &r)
{
    QImage last = d.shot().copy(r);
    for (int i = 0; i < 100; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(50);
        const QImage now = d.shot().copy(r);
        if (now == last)
            return now;
        last = now;
    }
    return last;
}

// Whether `cond` holds on every look for `ms`.
inline bool holds(const std::function<bool()> &cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (!cond())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(100);
    }
    return true;
}

inline void mouse(const Desktop &d, int x, int y)
{
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

// Whether the program's one mapped window of this title catches the pointer
// at a point of the window: the point lies in its X input region and in its
// shape (a window cut to what it draws catches nothing elsewhere). The
// server routes a click by these at once, however far behind the program is.
inline bool windowTakesPointer(const Desktop &d, const QString &title, QPoint local)
{
    const QStringList ids = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                                  QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                  QStringLiteral("^") + title + QStringLiteral("$")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (ids.size() != 1)
        return false;
    xcb_connection_t *c = xcb_connect(d.display().toUtf8().constData(), nullptr);
    bool takes = !xcb_connection_has_error(c);
    for (const auto kind : {XCB_SHAPE_SK_INPUT, XCB_SHAPE_SK_BOUNDING}) {
        if (!takes)
            break;
        xcb_shape_get_rectangles_reply_t *r =
            xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, ids[0].toUInt(), kind), nullptr);
        bool inside = false;
        const xcb_rectangle_t *rects = r ? xcb_shape_get_rectangles_rectangles(r) : nullptr;
        for (int i = 0; r && i < xcb_shape_get_rectangles_rectangles_length(r); ++i)
            inside = inside || QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height).contains(local);
        takes = inside;
        free(r);
    }
    xcb_disconnect(c);
    return takes;
}
