#pragma once

// A GNOME desktop for a test: mutter 43 headless with one virtual monitor,
// XWayland, a private D-Bus session bus and runtime folder, a PipeWire
// daemon with WirePlumber on that folder (for screen casts and the portals
// the bus starts on demand), and programs run inside it. Input goes through
// org.gnome.Mutter.RemoteDesktop and pictures come through
// org.gnome.Mutter.ScreenCast into PipeWire, as a remote-desktop client's
// would. Everything it starts is stopped with the object (or with the test
// program, should it die first).
//
// With Desktop::gnomeShell the compositor is GNOME Shell itself (mutter
// inside it, its panel and overview) with gnome-settings-daemon's media
// keys beside it, which turn GNOME's custom keybindings into key grabs the
// shell holds, as on a GNOME desktop: no systemd or logind, a private
// system bus so the shell, seeing systemd's folders, finds a bus without
// logind rather than none.

#include "support/pipewire_daemons.h"
#include "support/wait_for.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/stat.h>

class MutterSession : public QObject
{
    Q_OBJECT
public:
    enum class Desktop { mutter, gnomeShell };

    explicit MutterSession(QSize monitor = QSize(1280, 800), Desktop desktop = Desktop::mutter)
        : m_size(monitor), m_desktop(desktop)
    {
        m_ready = start();
        if (!m_ready)
            dumpLogs();
    }
    ~MutterSession() override { stop(); }

    bool ready() const { return m_ready; }
    QString error() const { return m_error; }
    QSize size() const { return m_size; }
    QString runtimeDir() const { return m_runtime; }
    QString busAddress() const { return m_busAddress; }
    QString x11Display() const { return m_x11Display; }

    // The end of what one of the session's programs wrote: "mutter" (or
    // "gnome-shell", "media-keys" and "grabs", the shell's accelerator calls),
    // "pipewire", "wireplumber", or "bus" (the programs the bus started).
    QString log(const QString &name) const
    {
        QFile f(m_dir.filePath(name + QStringLiteral(".log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(4000)) : QString();
    }

    // What a program in this session has: the Wayland and X displays, the
    // bus, the runtime folder, GNOME as the desktop.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("XDG_SESSION_DESKTOP"), QStringLiteral("gnome"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("GDK_BACKEND"));
        if (!m_x11Display.isEmpty()) {
            env.insert(QStringLiteral("DISPLAY"), m_x11Display);
            env.insert(QStringLiteral("XAUTHORITY"), m_xauthority);
        }
        if (m_desktop == Desktop::gnomeShell)
            env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemBusAddress);
        return env;
    }

    // GNOME Shell only: whether gsd-media-keys has asked the shell to grab
    // this accelerator ("<Shift><Super>n"), as the bus saw it.
    bool grabbed(const QString &accelerator) const
    {
        QFile f(m_dir.filePath(QStringLiteral("grabs.log")));
        return f.open(QIODevice::ReadOnly) &&
               f.readAll().contains(QStringLiteral("string \"%1\"").arg(accelerator).toUtf8());
    }

    // A program in the session, stopped with the returned object.
    std::unique_ptr<QProcess> launch(const QString &program, const QStringList &args,
                                     const QMap<QString, QString> &extraEnv = {}) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = environment();
        for (auto it = extraEnv.begin(); it != extraEnv.end(); ++it)
            env.insert(it.key(), it.value());
        p->setProcessEnvironment(env);
        p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        p->start(program, args);
        p->waitForStarted(5000);
        return p;
    }

    // ---- input, through the remote-desktop session ---------------------------------------

    bool moveTo(double x, double y)
    {
        return callSession(QStringLiteral("NotifyPointerMotionAbsolute"),
                           {m_stream, x, y});
    }
    bool button(bool pressed, int code = 0x110 /* BTN_LEFT */)
    {
        return callSession(QStringLiteral("NotifyPointerButton"), {code, pressed});
    }
    bool click(double x, double y)
    {
        if (!moveTo(x, y))
            return false;
        QThread::msleep(120);
        const bool ok = button(true);
        QThread::msleep(40);
        return button(false) && ok;
    }
    // An X keysym (0xff0d Return, 'a'...), pressed and released.
    bool key(quint32 keysym)
    {
        const bool down = callSession(QStringLiteral("NotifyKeyboardKeysym"), {keysym, true});
        QThread::msleep(30);
        return callSession(QStringLiteral("NotifyKeyboardKeysym"), {keysym, false}) && down;
    }
    // Keys held together (modifiers first), released in reverse.
    bool chord(const QList<quint32> &keysyms)
    {
        bool ok = true;
        for (const quint32 k : keysyms) {
            ok = callSession(QStringLiteral("NotifyKeyboardKeysym"), {k, true}) && ok;
            QThread::msleep(30);
        }
        for (auto it = keysyms.rbegin(); it != keysyms.rend(); ++it) {
            ok = callSession(QStringLiteral("NotifyKeyboardKeysym"), {*it, false}) && ok;
            QThread::msleep(30);
        }
        return ok;
    }

    // Ends the screen casts the desktop's portal shares, as GNOME's "stop
    // sharing" does: mutter refuses a Stop from anyone but the session's
    // owner, so the owner (the GNOME portal backend this bus started) goes,
    // and mutter closes what it had opened. Whether there was one to end.
    bool stopSharing()
    {
        if (!m_bus)
            return false;
        const auto pid = m_bus->interface()->servicePid(QStringLiteral("org.freedesktop.impl.portal.desktop.gnome"));
        if (!pid.isValid() || pid.value() == 0)
            return false;
        return ::kill(pid_t(pid.value()), SIGTERM) == 0;
    }

    // ---- pictures, from the screen-cast stream of the monitor ----------------------------

    // The monitor as shown now (RGB32); null when no picture came.
    QImage shot(const QString &saveAs = QString()) const
    {
        const QString path = saveAs.isEmpty() ? m_dir.filePath(QStringLiteral("shot.png")) : saveAs;
        QFile::remove(path);
        QProcess grab;
        grab.setProcessEnvironment(environment());
        grab.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        grab.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"), QString::fromLatin1(kGrabScript), QString::number(m_node), path});
        if (!grab.waitForFinished(10000)) {
            grab.kill();
            grab.waitForFinished(1000);
            return {};
        }
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

private:
    // One frame of a PipeWire node as a PNG.
    static constexpr const char *kGrabScript = R"(
import sys
import gi
gi.require_version('Gst', '1.0')
from gi.repository import Gst
Gst.init(None)
p = Gst.parse_launch('pipewiresrc path=%s always-copy=true ! videoconvert ! pngenc snapshot=true ! filesink location="%s"' % (sys.argv[1], sys.argv[2]))
p.set_state(Gst.State.PLAYING)
m = p.get_bus().timed_pop_filtered(8 * Gst.SECOND, Gst.MessageType.EOS | Gst.MessageType.ERROR)
p.set_state(Gst.State.NULL)
sys.exit(0 if m is not None and m.type == Gst.MessageType.EOS else 1)
)";

    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }

    QProcess *spawn(const QString &name, const QString &program, const QStringList &args,
                    const QProcessEnvironment &env)
    {
        auto *p = new QProcess(this);
        p->setObjectName(name);
        p->setProcessEnvironment(env);
        p->setStandardOutputFile(m_dir.filePath(name + QStringLiteral(".log")));
        p->setStandardErrorFile(m_dir.filePath(name + QStringLiteral(".log")), QIODevice::Append);
        p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        p->start(program, args);
        p->waitForStarted(5000);
        m_children.prepend(p); // stopped in the reverse order
        return p;
    }

    bool start()
    {
        if (!m_dir.isValid())
            return fail(QStringLiteral("no temporary folder"));
        m_runtime = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(m_runtime);
        ::chmod(QFile::encodeName(m_runtime).constData(), 0700);
        // mutter's XWayland wants the X socket folder as X servers make it
        // (world-writable, sticky); an Xvfb or XWayland started by hand may
        // have left it narrower.
        struct stat st{};
        if (::stat("/tmp/.X11-unix", &st) == 0 && (st.st_mode & 01777) != 01777 && st.st_uid == ::getuid())
            ::chmod("/tmp/.X11-unix", 01777);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("GDK_BACKEND"));

        // The bus first: everything else talks on it.
        m_busAddress = QStringLiteral("unix:path=") + m_runtime + QStringLiteral("/bus");
        QProcess *bus = new QProcess(this);
        bus->setProcessEnvironment(env);
        bus->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // What the programs it starts (the portals) say goes here.
        bus->setStandardErrorFile(m_dir.filePath(QStringLiteral("bus.log")));
        bus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--address=") + m_busAddress,
                                                   QStringLiteral("--print-address=1")});
        m_children.prepend(bus);
        if (!bus->waitForStarted(5000) || !waitFor([&] { return bus->canReadLine(); }, 5000))
            return fail(QStringLiteral("dbus-daemon did not start"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);

        if (!startPipeWire(m_runtime, [&](const QString &program) { spawn(program, program, {}, env); }, &m_error))
            return false;
        if (m_desktop == Desktop::gnomeShell && !prepareGnomeShell(env))
            return false;

        const QString compositor = m_desktop == Desktop::gnomeShell ? QStringLiteral("gnome-shell") : QStringLiteral("mutter");
        QProcess *mutter = spawn(compositor, compositor,
                                 {QStringLiteral("--headless"), QStringLiteral("--wayland"),
                                  QStringLiteral("--virtual-monitor"),
                                  QStringLiteral("%1x%2").arg(m_size.width()).arg(m_size.height())},
                                 env);
        if (!waitFor([&] { return QFile::exists(m_runtime + QStringLiteral("/wayland-0")); }, 15000))
            return fail(QStringLiteral("mutter did not open its Wayland display"));
        // XWayland: mutter's child, with the display number and auth file on its command line.
        if (!waitFor([&] { return findXwayland(qint64(mutter->processId())); }, 15000))
            return fail(QStringLiteral("mutter started no XWayland"));
        const QString socket = QStringLiteral("/tmp/.X11-unix/X") + m_x11Display.mid(1);
        if (!waitFor([&] { return QFile::exists(socket); }, 10000))
            return fail(QStringLiteral("XWayland opened no socket"));
        if (m_desktop == Desktop::gnomeShell && !waitForShellStarted(qint64(mutter->processId())))
            return false;

        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_busAddress, QStringLiteral("mutter-session-%1").arg(quintptr(this))));
        if (!m_bus->isConnected())
            return fail(QStringLiteral("cannot reach the session's bus"));
        if (!waitFor([&] {
                return m_bus->interface()->isServiceRegistered(QStringLiteral("org.gnome.Mutter.RemoteDesktop")) &&
                       m_bus->interface()->isServiceRegistered(QStringLiteral("org.gnome.Mutter.ScreenCast"));
            }, 15000))
            return fail(QStringLiteral("mutter offers no remote desktop on the bus"));
        // Programs the bus starts (the portals) see the session's displays.
        QDBusMessage update = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
        QMap<QString, QString> activation{{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0")},
                                          {QStringLiteral("DISPLAY"), m_x11Display},
                                          {QStringLiteral("XAUTHORITY"), m_xauthority},
                                          {QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME")},
                                          {QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")}};
        qDBusRegisterMetaType<QMap<QString, QString>>();
        update.setArguments({QVariant::fromValue(activation)});
        if (const QDBusMessage r = m_bus->call(update); r.type() == QDBusMessage::ErrorMessage)
            return fail(QStringLiteral("the bus refused the activation environment: ") + r.errorMessage());
        if (!startRemoteDesktop())
            return false;
        return m_desktop != Desktop::gnomeShell || startMediaKeys(env);
    }

    // Before the shell: the system bus, and a GNOME user's settings of
    // their own that show no notification banners (the shell's "Screen Lock
    // disabled", with no display manager here, would lie over the top
    // centre for seconds).
    bool prepareGnomeShell(QProcessEnvironment &env)
    {
        m_systemBusAddress = QStringLiteral("unix:path=") + m_runtime + QStringLiteral("/system_bus");
        spawn(QStringLiteral("system-bus"), QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--address=") + m_systemBusAddress},
              env);
        if (!waitFor([&] { return QFile::exists(m_runtime + QStringLiteral("/system_bus")); }, 5000))
            return fail(QStringLiteral("the system bus did not start: ") + log(QStringLiteral("system-bus")));
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemBusAddress);
        // A fresh user: an earlier session of this test program left its
        // settings in the same HOME.
        const QString config = env.value(QStringLiteral("XDG_CONFIG_HOME"), QDir::homePath() + QStringLiteral("/.config"));
        QFile::remove(config + QStringLiteral("/dconf/user"));
        QProcess gsettings;
        gsettings.setProcessEnvironment(env);
        gsettings.start(QStringLiteral("gsettings"), {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.notifications"),
                                                      QStringLiteral("show-banners"), QStringLiteral("false")});
        if (!gsettings.waitForFinished(10000) || gsettings.exitCode() != 0)
            return fail(QStringLiteral("gsettings could not turn the banners off: ") +
                        QString::fromLocal8Bit(gsettings.readAllStandardError()));
        return true;
    }

    // After the shell: out of the overview it starts in (Escape, as a user
    // leaves it), then the media keys with a watch on the grabs they ask for.
    bool startMediaKeys(const QProcessEnvironment &env)
    {
        const QString shell = QStringLiteral("org.gnome.Shell");
        if (!waitFor([&] { return m_bus->interface()->isServiceRegistered(shell); }, 20000))
            return fail(QStringLiteral("GNOME Shell took no name on the bus"));
        auto overview = [&] {
            QDBusMessage get = QDBusMessage::createMethodCall(shell, QStringLiteral("/org/gnome/Shell"),
                                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("Get"));
            get.setArguments({shell, QStringLiteral("OverviewActive")});
            return m_bus->call(get).arguments().value(0).value<QDBusVariant>().variant().toBool();
        };
        if (!waitFor(overview, 20000))
            return fail(QStringLiteral("GNOME Shell never showed its overview at start"));
        // Its startup animation (half a second) over, the overview takes keys.
        QThread::msleep(2000);
        if (!key(0xff1b) || !waitFor([&] { return !overview(); }, 10000))
            return fail(QStringLiteral("Escape did not close GNOME Shell's overview"));
        // Line-buffered: the test reads the log while it runs.
        spawn(QStringLiteral("grabs"), QStringLiteral("stdbuf"),
              {QStringLiteral("-oL"), QStringLiteral("dbus-monitor"), QStringLiteral("--address"), m_busAddress,
               QStringLiteral("type='method_call',interface='org.gnome.Shell',member='GrabAccelerators'"),
               QStringLiteral("type='method_call',interface='org.gnome.Shell',member='GrabAccelerator'"),
               QStringLiteral("type='signal',interface='org.gnome.Shell',member='AcceleratorActivated'"),
               // and what the command the shell ran then asked of Pebblo
               QStringLiteral("type='method_call',member='PerformAction'")},
              env);
        if (!waitFor([&] { return log(QStringLiteral("grabs")).contains(QStringLiteral("member=NameLost")); }, 5000))
            return fail(QStringLiteral("dbus-monitor did not start"));
        spawn(QStringLiteral("media-keys"), QStringLiteral("/usr/libexec/gsd-media-keys"), {}, env);
        if (!waitFor([&] { return grabbed(QStringLiteral("XF86AudioMute")); }, 20000))
            return fail(QStringLiteral("gsd-media-keys grabbed no keys: ") + log(QStringLiteral("media-keys")));
        return true;
    }

    // GNOME Shell 43 starts ibus-daemon with GLib.spawn_async and a
    // JavaScript child-setup function, run in the forked child of a program
    // with many threads: now and then that child deadlocks before it execs
    // (seen: the shell's main thread blocked reading the spawn's pipe, the
    // child, still gnome-shell, in futex_wait), and the shell hangs for
    // good. Such a child is ended, as the shell then goes on without an
    // input method daemon; any other stall still fails.
    bool waitForShellStarted(qint64 shell)
    {
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(shell)).symLinkTarget();
        QElapsedTimer clock;
        clock.start();
        QHash<qint64, qint64> seen; // forked children that are still gnome-shell: since when
        const bool started = waitFor([&] {
            if (log(QStringLiteral("gnome-shell")).contains(QStringLiteral("GNOME Shell started")))
                return true;
            const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString &pid : pids) {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
                if (!stat.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray line = stat.readAll();
                const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
                if (rest.size() < 2 || rest[1].toLongLong() != shell ||
                    QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != exe)
                    continue;
                // Two seconds unexeced: a spawn takes milliseconds.
                const qint64 since = *seen.insert(pid.toLongLong(), seen.value(pid.toLongLong(), clock.elapsed()));
                if (clock.elapsed() - since > 2000 && since >= 0) {
                    seen.insert(pid.toLongLong(), -1);
                    qWarning("gnome-shell's forked child %s never ran its program: ended", qPrintable(pid));
                    ::kill(pid_t(pid.toLongLong()), SIGKILL);
                }
            }
            return false;
        }, 40000);
        return started || fail(QStringLiteral("GNOME Shell did not finish starting: ") + log(QStringLiteral("gnome-shell")));
    }

    bool findXwayland(qint64 parent)
    {
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &pid : pids) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const int close = line.lastIndexOf(')');
            if (close < 0 || !line.mid(0, close).contains("(Xwayland"))
                continue;
            const QList<QByteArray> rest = line.mid(close + 2).split(' ');
            if (rest.size() < 2 || rest[1].toLongLong() != parent)
                continue;
            QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (!cmd.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> args = cmd.readAll().split('\0');
            for (int i = 0; i < args.size(); ++i) {
                if (args[i].startsWith(':'))
                    m_x11Display = QString::fromLatin1(args[i]);
                if (args[i] == "-auth" && i + 1 < args.size())
                    m_xauthority = QString::fromLocal8Bit(args[i + 1]);
            }
            return !m_x11Display.isEmpty();
        }
        return false;
    }

    bool startRemoteDesktop()
    {
        QDBusMessage create = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Mutter.RemoteDesktop"), QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
            QStringLiteral("org.gnome.Mutter.RemoteDesktop"), QStringLiteral("CreateSession"));
        const QDBusMessage made = m_bus->call(create);
        if (made.type() != QDBusMessage::ReplyMessage)
            return fail(QStringLiteral("RemoteDesktop.CreateSession: ") + made.errorMessage());
        m_session = made.arguments().value(0).value<QDBusObjectPath>().path();
        QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.RemoteDesktop"), m_session,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get.setArguments({QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"), QStringLiteral("SessionId")});
        const QString id = m_bus->call(get).arguments().value(0).value<QDBusVariant>().variant().toString();
        if (id.isEmpty())
            return fail(QStringLiteral("the remote-desktop session has no id"));
        // Absolute pointer motion is in the coordinates of a screen-cast stream.
        QDBusMessage cast = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Mutter.ScreenCast"), QStringLiteral("/org/gnome/Mutter/ScreenCast"),
            QStringLiteral("org.gnome.Mutter.ScreenCast"), QStringLiteral("CreateSession"));
        cast.setArguments({QVariantMap{{QStringLiteral("remote-desktop-session-id"), id}}});
        const QDBusMessage castMade = m_bus->call(cast);
        if (castMade.type() != QDBusMessage::ReplyMessage)
            return fail(QStringLiteral("ScreenCast.CreateSession: ") + castMade.errorMessage());
        const QString castSession = castMade.arguments().value(0).value<QDBusObjectPath>().path();
        QDBusMessage record = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.ScreenCast"), castSession,
                                                             QStringLiteral("org.gnome.Mutter.ScreenCast.Session"),
                                                             QStringLiteral("RecordMonitor"));
        // The primary monitor, its pointer drawn in.
        record.setArguments({QString(), QVariantMap{{QStringLiteral("cursor-mode"), QVariant::fromValue(uint(1))}}});
        const QDBusMessage recorded = m_bus->call(record);
        if (recorded.type() != QDBusMessage::ReplyMessage)
            return fail(QStringLiteral("RecordMonitor: ") + recorded.errorMessage());
        m_stream = recorded.arguments().value(0).value<QDBusObjectPath>().path();
        m_bus->connect(QStringLiteral("org.gnome.Mutter.ScreenCast"), m_stream,
                       QStringLiteral("org.gnome.Mutter.ScreenCast.Stream"), QStringLiteral("PipeWireStreamAdded"), this,
                       SLOT(streamAdded(uint)));
        if (!callSession(QStringLiteral("Start"), {}))
            return fail(QStringLiteral("the remote-desktop session did not start"));
        if (!waitFor([&] { return m_node != 0; }, 10000))
            return fail(QStringLiteral("the screen cast gave no PipeWire node"));
        return true;
    }

    bool callSession(const QString &method, const QVariantList &args)
    {
        if (!m_bus || m_session.isEmpty())
            return false;
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.RemoteDesktop"), m_session,
                                                        QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"), method);
        m.setArguments(args);
        return m_bus->call(m, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
    }

    void dumpLogs() const
    {
        for (const QString &name :
             {QStringLiteral("mutter"), QStringLiteral("gnome-shell"), QStringLiteral("media-keys"), QStringLiteral("system-bus"),
              QStringLiteral("grabs"), QStringLiteral("pipewire"), QStringLiteral("wireplumber"), QStringLiteral("bus")}) {
            QFile f(m_dir.filePath(name + QStringLiteral(".log")));
            if (f.open(QIODevice::ReadOnly))
                qWarning("%s: %s", qPrintable(name), f.readAll().right(3000).constData());
        }
    }

    void stop()
    {
        if (m_bus) {
            if (!m_session.isEmpty())
                callSession(QStringLiteral("Stop"), {});
            const QString name = m_bus->name();
            m_bus.reset();
            QDBusConnection::disconnectFromBus(name);
        }
        for (QProcess *p : std::as_const(m_children)) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(2000);
        }
        m_children.clear();
        // The document portal the bus started leaves its mount point without
        // write permission: once it is gone, the folder can go too.
        const QString doc = m_runtime + QStringLiteral("/doc");
        auto mounted = [&] {
            QFile mounts(QStringLiteral("/proc/self/mounts"));
            return mounts.open(QIODevice::ReadOnly) && mounts.readAll().contains(QFile::encodeName(doc));
        };
        waitFor([&] { return !mounted(); }, 3000);
        if (mounted())
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), doc});
        if (QFileInfo(doc).isDir())
            ::chmod(QFile::encodeName(doc).constData(), 0700);
    }

private slots:
    void streamAdded(uint node) { m_node = node; }

private:
    QSize m_size;
    Desktop m_desktop;
    QString m_systemBusAddress;
    QTemporaryDir m_dir{QStringLiteral("/tmp/pebblo-mutter-XXXXXX")};
    QString m_runtime;
    QString m_busAddress;
    QString m_x11Display;
    QString m_xauthority;
    QString m_error;
    QList<QProcess *> m_children;
    std::unique_ptr<QDBusConnection> m_bus;
    QString m_session;
    QString m_stream;
    uint m_node = 0;
    bool m_ready = false;
};
