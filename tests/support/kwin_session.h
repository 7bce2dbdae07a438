#pragma once
// A private KDE Plasma Wayland desktop for tests: KWin 5.27 on a virtual
// output with its XWayland, its own session bus and runtime folder, input
// through KWin's fake input protocol, and KWin's own view of the windows
// read through a probe script.
//
// Debian's kwin_wayland carries a file capability (cap_sys_resource) that a
// container refuses to exec; a plain copy, still named kwin_wayland (KWin
// finds its plugins by its name), runs. Fake input is granted to every
// client with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1, its screenshots with
// KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1.

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>
#include <QCoreApplication>

#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#ifndef PEBBLO_KWIN_FAKE_INPUT
#define PEBBLO_KWIN_FAKE_INPUT ""
#endif

namespace kwin_test {

inline bool waitUntil(const std::function<bool()> &cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

// Takes the probe script's report on the test's side of the bus (a virtual
// object: no meta-object compiler for a shared header).
class ProbeReceiver : public QDBusVirtualObject
{
public:
    QList<QByteArray> reports;
    QString introspect(const QString &) const override { return QString(); }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() != QLatin1String("report") || message.arguments().size() != 1)
            return false;
        reports.append(message.arguments().first().toString().toUtf8());
        connection.send(message.createReply());
        return true;
    }
};

} // namespace kwin_test

class KWinSession
{
public:
    explicit KWinSession(QSize size = QSize(1280, 800))
    {
        if (!m_dir.isValid()) {
            fail(QStringLiteral("no temporary folder"));
            return;
        }
        runtimeDir = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A plain copy drops the file capability.
        const QString bin = m_dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        kwinPath = bin + QStringLiteral("/kwin_wayland");
        if (!QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"), kwinPath)) {
            fail(QStringLiteral("kwin_wayland is not installed (Debian's kwin-wayland)"));
            return;
        }
        QFile::setPermissions(kwinPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        m_bus.setProgram(QStringLiteral("dbus-daemon"));
        m_bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                            QStringLiteral("--address=unix:path=") + runtimeDir + QStringLiteral("/bus")});
        // What the programs it starts (the portals) say.
        m_bus.setStandardErrorFile(m_dir.filePath(QStringLiteral("bus.log")));
        m_bus.start();
        if (!m_bus.waitForStarted(5000) || !kwin_test::waitUntil([this] { return m_bus.canReadLine(); }, 5000)) {
            fail(QStringLiteral("dbus-daemon did not start"));
            return;
        }
        busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();

        // KWin runs this once it is up, in the environment it gives its
        // programs: that tells the XWayland display it chose.
        const QString envFile = m_dir.filePath(QStringLiteral("env"));
        const QString started = m_dir.filePath(QStringLiteral("started.sh"));
        {
            QFile f(started);
            f.open(QIODevice::WriteOnly);
            f.write(QStringLiteral("#!/bin/sh\nenv > '%1.new' && mv '%1.new' '%1'\n").arg(envFile).toUtf8());
        }
        QFile::setPermissions(started, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QProcessEnvironment env = baseEnvironment();
        env.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
        env.insert(QStringLiteral("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kwin_scripting.debug=true;kwin_screencast*.debug=true"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_kwin.setProcessEnvironment(env);
        m_kwin.setProcessChannelMode(QProcess::MergedChannels);
        m_kwin.setStandardOutputFile(m_dir.filePath(QStringLiteral("kwin.log")));
        m_kwin.start(kwinPath, {QStringLiteral("--virtual"), QStringLiteral("--xwayland"), QStringLiteral("--no-lockscreen"),
                                QStringLiteral("--width"), QString::number(size.width()), QStringLiteral("--height"),
                                QString::number(size.height()), QStringLiteral("--socket"),
                                QStringLiteral("wayland-pebblo"), started});
        if (!m_kwin.waitForStarted(5000)) {
            fail(QStringLiteral("kwin_wayland did not start: ") + m_kwin.errorString());
            return;
        }
        if (!kwin_test::waitUntil([&] { return QFile::exists(envFile) || m_kwin.state() == QProcess::NotRunning; }, 30000)
            || !QFile::exists(envFile)) {
            fail(QStringLiteral("KWin did not come up: ") + log().right(2000));
            return;
        }
        QFile f(envFile);
        f.open(QIODevice::ReadOnly);
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.startsWith("DISPLAY="))
                x11Display = QString::fromUtf8(line.mid(8));
        }
        waylandDisplay = runtimeDir + QStringLiteral("/wayland-pebblo");
        if (x11Display.isEmpty()) {
            fail(QStringLiteral("KWin gave no XWayland display"));
            return;
        }
        m_conn = QDBusConnection::connectToBus(busAddress, QStringLiteral("kwin-session-test"));
        if (!m_conn.isConnected()) {
            fail(QStringLiteral("cannot reach the session bus"));
            return;
        }
        m_conn.registerService(QStringLiteral("org.pebblo.test.KWinProbe"));
        m_conn.registerVirtualObject(QStringLiteral("/probe"), &m_probe);
        m_ready = true;
    }
    ~KWinSession()
    {
        for (auto &p : m_programs)
            stop(*p);
        QDBusConnection::disconnectFromBus(QStringLiteral("kwin-session-test"));
        stop(m_kwin);
        stop(m_bus);
    }
    KWinSession(const KWinSession &) = delete;
    KWinSession &operator=(const KWinSession &) = delete;

    bool ready() const { return m_ready; }
    QString error;
    QString runtimeDir, busAddress, waylandDisplay, x11Display, kwinPath;

    // KWin's own output, or the bus's (what the programs it started said).
    QString log(const QString &name = QStringLiteral("kwin")) const
    {
        QFile f(m_dir.filePath(name + QStringLiteral(".log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // For a program of the session: the Wayland socket by its full path, so
    // that the program may keep a runtime folder of its own.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = baseEnvironment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
        env.insert(QStringLiteral("DISPLAY"), x11Display);
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        return env;
    }

    // Started in the session and stopped with it.
    QProcess &run(const QString &program, const QStringList &args, const QMap<QString, QString> &extra = {})
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = environment();
        for (auto it = extra.begin(); it != extra.end(); ++it)
            env.insert(it.key(), it.value());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(program, args);
        p->waitForStarted(5000);
        m_programs.push_back(std::move(p));
        return *m_programs.back();
    }

    // Steps for kwin_fake_input: "move X Y", "press 272", "click 272"...
    bool input(const QStringList &steps) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(PEBBLO_KWIN_FAKE_INPUT), steps);
        const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            qWarning("kwin_fake_input: %s", p.readAll().constData());
        return ok;
    }
    bool move(QPoint p) const { return input({QStringLiteral("move"), QString::number(p.x()), QString::number(p.y())}); }
    bool click(QPoint p) const
    {
        return input({QStringLiteral("move"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("sleep"),
                      QStringLiteral("50"), QStringLiteral("click"), QStringLiteral("272")});
    }

    // KWin's windows as KWin itself sees them, through a probe script of the
    // test's own: caption, resourceClass, pid, x, y, width, height, active.
    QJsonArray windows()
    {
        static const char probe[] = R"JS(
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
var out = [];
for (var i = 0; i < list.length; ++i) {
    var w = list[i], g = w.frameGeometry;
    out.push({caption: String(w.caption), resourceClass: String(w.resourceClass), pid: w.pid,
              x: g.x, y: g.y, width: g.width, height: g.height, active: !!w.active});
}
callDBus("org.pebblo.test.KWinProbe", "/probe", "org.pebblo.test.KWinProbe", "report", JSON.stringify(out));
)JS";
        m_probe.reports.clear();
        const QString name = QStringLiteral("pebblo-test-probe");
        if (!runScript(name, probe))
            return {};
        kwin_test::waitUntil([this] { return !m_probe.reports.isEmpty(); }, 5000);
        unloadScript(name);
        return m_probe.reports.isEmpty() ? QJsonArray() : QJsonDocument::fromJson(m_probe.reports.first()).array();
    }
    std::optional<QJsonObject> window(const QString &caption)
    {
        for (const QJsonValue &v : windows())
            if (v.toObject().value(QLatin1String("caption")).toString() == caption)
                return v.toObject();
        return std::nullopt;
    }
    QString activeCaption()
    {
        for (const QJsonValue &v : windows())
            if (v.toObject().value(QLatin1String("active")).toBool())
                return v.toObject().value(QLatin1String("caption")).toString();
        return QString();
    }

    // The whole output as KWin composites it (native and XWayland windows
    // alike), through its ScreenShot2 interface; null when KWin refuses.
    QImage screenshot()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return {};
        QDBusMessage reply;
        {
            // The message holds a copy of the write end: gone with it, so
            // that the read ends once KWin has written.
            QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"),
                                                            QStringLiteral("/org/kde/KWin/ScreenShot2"),
                                                            QStringLiteral("org.kde.KWin.ScreenShot2"),
                                                            QStringLiteral("CaptureActiveScreen"));
            m << QVariantMap{{QStringLiteral("native-resolution"), true}}
              << QVariant::fromValue(QDBusUnixFileDescriptor(fds[1]));
            ::close(fds[1]);
            reply = m_conn.call(m, QDBus::Block, 5000);
        }
        QByteArray data;
        if (reply.type() == QDBusMessage::ReplyMessage) {
            char buf[65536];
            for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    break;
                data.append(buf, n);
            }
        }
        ::close(fds[0]);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            lastScreenshotError = reply.errorMessage();
            return {};
        }
        const QVariantMap info = qdbus_cast<QVariantMap>(reply.arguments().first());
        const int w = info.value(QStringLiteral("width")).toInt(), h = info.value(QStringLiteral("height")).toInt();
        const int stride = info.value(QStringLiteral("stride")).toInt();
        const auto format = QImage::Format(info.value(QStringLiteral("format")).toInt());
        if (w <= 0 || h <= 0 || data.size() < qsizetype(stride) * h)
            return {};
        return QImage(reinterpret_cast<const uchar *>(data.constData()), w, h, stride, format)
            .convertToFormat(QImage::Format_RGB32);
    }
    QString lastScreenshotError;

    // Places a window (by its caption) where a test wants it, as a user
    // would drag it there.
    bool placeWindow(const QString &caption, const QRect &frame)
    {
        const QString script = QStringLiteral(R"JS(
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i)
    if (String(list[i].caption) === %1)
        list[i].frameGeometry = {x: %2, y: %3, width: %4, height: %5};
)JS")
                                   // One pass: a caption's own "%2" stays as it is.
                                   .arg(QString::fromUtf8(QJsonDocument(QJsonArray{caption}).toJson(QJsonDocument::Compact).mid(1).chopped(1)),
                                        QString::number(frame.x()), QString::number(frame.y()),
                                        QString::number(frame.width()), QString::number(frame.height()));
        // KWin reads a script's file on a thread of its own: it stays loaded
        // until it has acted.
        const QString name = QStringLiteral("pebblo-test-place");
        if (!runScript(name, script.toUtf8()))
            return false;
        const bool placed = kwin_test::waitUntil([&] {
            const auto w = window(caption);
            return w && QRect(w->value(QLatin1String("x")).toInt(), w->value(QLatin1String("y")).toInt(),
                              w->value(QLatin1String("width")).toInt(), w->value(QLatin1String("height")).toInt()) == frame;
        }, 5000);
        unloadScript(name);
        return placed;
    }

    QDBusConnection &bus() { return m_conn; }

    // Loads a script of the test's own into KWin and runs it. KWin 5.27
    // numbers a new script by how many are loaded, so after an unload it may
    // get the number (and D-Bus path) of a script still running: its own
    // path may run another's, and the Scripting object's start, which runs
    // every loaded script not yet running, is what reaches it.
    bool runScript(const QString &name, const QByteArray &source)
    {
        const QString file = m_dir.filePath(name + QStringLiteral(".js"));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(source) != source.size())
            return false;
        f.close();
        unloadScript(name);
        const QDBusMessage loaded = callKWin(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
                                             QStringLiteral("loadScript"), {file, name});
        if (loaded.type() != QDBusMessage::ReplyMessage || loaded.arguments().isEmpty() ||
            loaded.arguments().first().toInt() < 0)
            return false;
        return callKWin(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("start"), {})
                   .type() == QDBusMessage::ReplyMessage;
    }
    void unloadScript(const QString &name)
    {
        callKWin(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("unloadScript"), {name});
    }

private:
    void fail(const QString &why) { error = why; }
    QProcessEnvironment baseEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }
    QDBusMessage callKWin(const QString &path, const QString &iface, const QString &method, const QVariantList &args)
    {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), path, iface, method);
        m.setArguments(args);
        return m_conn.call(m, QDBus::Block, 5000);
    }
    static void stop(QProcess &p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(5000))
            p.kill();
        p.waitForFinished(2000);
    }

    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_kwin;
    QDBusConnection m_conn{QString()};
    kwin_test::ProbeReceiver m_probe;
    std::vector<std::unique_ptr<QProcess>> m_programs;
    bool m_ready = false;
};
