// links: pebblo_platform Qt6::Core
//
// Start-up and idle cost of the program itself, run under a private Xvfb
// with openbox: time from exec to the island window being mapped, resident
// memory after start, and CPU time while the island rests compact, while it
// is closed and idle, and while it is open. Prints one line per figure.
//
//   bench_app_start [path-to-pebblo]   (default: the build's src/app/pebblo)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    // Fields after the command name in parentheses; utime and stime are 14 and 15.
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (rest.size() < 13)
        return -1;
    return (rest[11].toDouble() + rest[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double rssMiB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

void sleepMs(int ms)
{
    QThread::msleep(ms);
}

double cpuOver(qint64 pid, int seconds)
{
    const double a = cpuSeconds(pid);
    sleepMs(seconds * 1000);
    return (cpuSeconds(pid) - a) / seconds * 100.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString pebblo = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/pebblo");
    if (!QFile::exists(pebblo)) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(pebblo));
        return 1;
    }
    QTemporaryDir home;
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && xvfb.waitForReadyRead(10000))
        number += xvfb.readAllStandardOutput();
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.path() + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/run"));
    QDir().mkpath(home.path() + QStringLiteral("/run"));
    QFile::setPermissions(home.path() + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QProcess wm;
    wm.setProcessEnvironment(env);
    wm.start(QStringLiteral("openbox"), {});
    wm.waitForStarted();
    sleepMs(800);

    // Watch the root for the panel: a 720 × 440 top-level that gets mapped.
    xcb_connection_t *c = xcb_connect(display.toUtf8().constData(), nullptr);
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, mask);
    xcb_flush(c);

    // The pointer starts in the middle of the screen, within reach of the
    // island; a user's pointer usually rests elsewhere.
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("1000")});
        p.waitForFinished(5000);
    }

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    program.start(pebblo, {});
    program.waitForStarted();
    const qint64 pid = program.processId();

    xcb_window_t panel = 0;
    double mappedMs = -1;
    while (mappedMs < 0 && clock.elapsed() < 20000) {
        xcb_generic_event_t *e = xcb_wait_for_event(c);
        if (!e)
            break;
        const int type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto *ce = reinterpret_cast<xcb_create_notify_event_t *>(e);
            if (ce->width == 720 && ce->height == 440) {
                panel = ce->window;
                const uint32_t m[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
                xcb_change_window_attributes(c, panel, XCB_CW_EVENT_MASK, m);
                xcb_flush(c);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            auto *me = reinterpret_cast<xcb_map_notify_event_t *>(e);
            if (panel && me->window == panel)
                mappedMs = clock.nsecsElapsed() / 1e6;
        }
        free(e);
    }
    std::printf("exec to island window mapped: %.0f ms (target < 400)\n", mappedMs);
    sleepMs(2000);
    std::printf("resident memory 2 s after start: %.1f MiB (target < 150)\n", rssMiB(pid));

    // Greeting over, the island rests compact for a minute (the poll runs fast).
    std::printf("CPU while resting compact (10 s): %.2f %% of a core\n", cpuOver(pid, 10));
    // After the compact minute the island closes; the poll slows down.
    while (clock.elapsed() < 72000)
        sleepMs(200);
    std::printf("CPU closed and idle (30 s): %.2f %% of a core (target < 1)\n", cpuOver(pid, 30));

    // Open it: pointer on the island, a click.
    auto xdotool = [&](const QStringList &args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), args);
        p.waitForFinished(5000);
    };
    xdotool({QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("10")});
    sleepMs(300);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    sleepMs(1000);
    std::printf("CPU open, pointer resting on it (10 s): %.2f %% of a core\n", cpuOver(pid, 10));
    std::printf("resident memory after opening: %.1f MiB\n", rssMiB(pid));

    program.terminate();
    program.waitForFinished(5000);
    wm.terminate();
    wm.waitForFinished(3000);
    xcb_disconnect(c);
    xvfb.terminate();
    xvfb.waitForFinished(3000);
    return 0;
}
