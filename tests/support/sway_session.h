#pragma once
// A headless sway 1.7 session for the window tests: its own user (sway will
// not run as root, and CI runs as root), runtime folder, HOME and session
// bus, one output of a given size and XWayland. Programs run inside it as
// that user; the pointer and the keys go in as a person's would (sway's own
// cursor over a virtual pointer device, wtype's virtual keyboard), and the
// window tree and screenshots come back out.

#include "support/wait_for.h"
#include "platform/sway_ipc.h"
#include "support/pipewire_daemons.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SwaySession
{
public:
    static constexpr const char *userName = "pebblo-sway";

    explicit SwaySession(QSize output = QSize(1280, 800), const QString &extraConfig = QString())
        : m_output(output)
    {
        m_ready = start(extraConfig);
    }
    ~SwaySession() { stop(); }
    SwaySession(const SwaySession &) = delete;
    SwaySession &operator=(const SwaySession &) = delete;

    bool ready() const { return m_ready; }
    // Why it did not start, for the test's message.
    QString error() const { return m_error; }

    QString folder() const { return m_dir ? m_dir->path() : QString(); }
    QString home() const { return folder() + QStringLiteral("/home"); }
    QString runtimeDir() const { return folder() + QStringLiteral("/run"); }
    QString waylandDisplay() const { return m_wayland; }
    QString swaySock() const { return m_swaysock; }
    QString xDisplay() const { return m_xDisplay; }
    QString busAddress() const { return m_bus; }
    QSize outputSize() const { return m_output; }

    // What a program of the session sees: its HOME and XDG folders, bus,
    // Wayland, sway and XWayland displays.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("USER"), QString::fromLatin1(userName));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home() + QStringLiteral("/.local/state"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
        if (!m_bus.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus);
        if (!m_wayland.isEmpty())
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_wayland);
        if (!m_swaysock.isEmpty())
            env.insert(QStringLiteral("SWAYSOCK"), m_swaysock);
        if (!m_xDisplay.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), m_xDisplay);
        return env;
    }

    // Starts a program inside the session as its user; `env` adds to (or
    // replaces in) the session's variables.
    std::unique_ptr<QProcess> start(const QString &program, const QStringList &args,
                                    const QMap<QString, QString> &env = {}) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment e = environment();
        for (auto it = env.begin(); it != env.end(); ++it)
            e.insert(it.key(), it.value());
        // Into a file: a pipe nobody reads would stall a talkative program.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setStandardOutputFile(logFile(program), QIODevice::Append);
        startAsUser(*p, e, program, args);
        p->waitForStarted(5000);
        return p;
    }
    // Runs one to its end (10 s at most); its exit code, -1 when it did not end.
    int run(const QString &program, const QStringList &args, QByteArray *out = nullptr) const
    {
        QProcess p;
        startAsUser(p, environment(), program, args);
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(1000);
            return -1;
        }
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // Where start() writes a program's output: the session's folder, one
    // file a program ("pebblo.log"; a second run appends).
    QString logFile(const QString &program) const
    {
        return folder() + QLatin1Char('/') + QFileInfo(program).fileName() + QStringLiteral(".log");
    }
    static QString readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // A path the session's user can run: the file itself when every folder
    // above it lets the user in, else a copy in the session's folder.
    QString reachable(const QString &path) const
    {
        if (::geteuid() != 0 || runAsUserCode({QStringLiteral("test"), QStringLiteral("-x"), path}) == 0)
            return path;
        const QString copy = folder() + QStringLiteral("/bin/") + QFileInfo(path).fileName();
        QDir().mkpath(QFileInfo(copy).path());
        QFile::remove(copy);
        QFile::copy(path, copy);
        QFile::setPermissions(copy, QFile::permissions(path) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        chownToUser(folder() + QStringLiteral("/bin"));
        return copy;
    }
    // Gives files the test wrote (settings in the session's HOME, say) to
    // the session's user.
    void chownToUser(const QString &path) const
    {
        if (::geteuid() == 0 && m_uid >= 0)
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"),
                                                       QStringLiteral("%1:%2").arg(m_uid).arg(m_gid), path});
    }

    // Screen casts as a wlroots desktop offers them: PipeWire with
    // WirePlumber, and xdg-desktop-portal with its wlr backend sharing the
    // output without asking (no chooser), all on the session's bus. Why
    // not, when false.
    bool startScreenCast(QString *error)
    {
        const QString config = home() + QStringLiteral("/.config/xdg-desktop-portal-wlr");
        QDir().mkpath(config);
        {
            QFile f(config + QStringLiteral("/config"));
            if (!f.open(QIODevice::WriteOnly)) {
                *error = QStringLiteral("cannot write the wlr portal's config");
                return false;
            }
            f.write("[screencast]\nchooser_type=none\noutput_name=HEADLESS-1\n");
        }
        chownToUser(home());
        // What the bus starts by itself (the portal's other backends) sees
        // the session's displays too.
        run(QStringLiteral("dbus-update-activation-environment"),
            {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("DISPLAY"), QStringLiteral("XDG_CURRENT_DESKTOP"),
             QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("SWAYSOCK")});
        if (!startPipeWire(runtimeDir(), [this](const QString &program) { m_cast.push_back(start(program, {})); }, error))
            return false;
        m_cast.push_back(start(QStringLiteral("/usr/libexec/xdg-desktop-portal-wlr"), {QStringLiteral("-l"), QStringLiteral("DEBUG")}));
        if (!waitUntil([this] { return hasBusName(QStringLiteral("org.freedesktop.impl.portal.desktop.wlr")); }, 10000)) {
            *error = QStringLiteral("xdg-desktop-portal-wlr took no bus name: ") +
                     readFile(logFile(QStringLiteral("xdg-desktop-portal-wlr"))).right(2000);
            return false;
        }
        m_cast.push_back(start(QStringLiteral("/usr/libexec/xdg-desktop-portal"), {}));
        if (!waitUntil([this] { return hasBusName(QStringLiteral("org.freedesktop.portal.Desktop")); }, 10000)) {
            *error = QStringLiteral("xdg-desktop-portal took no bus name: ") +
                     readFile(logFile(QStringLiteral("xdg-desktop-portal"))).right(2000);
            return false;
        }
        return true;
    }
    bool hasBusName(const QString &name) const
    {
        QByteArray out;
        run(QStringLiteral("dbus-send"),
            {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
             QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
             QStringLiteral("string:") + name},
            &out);
        return out.contains("boolean true");
    }

    // sway's IPC, from the test's side.
    bool command(const QString &commands) const
    {
        SwayIpc ipc(m_swaysock, 3000);
        return ipc.command(commands);
    }
    QJsonObject tree() const
    {
        SwayIpc ipc(m_swaysock, 3000);
        const auto doc = ipc.request(SwayIpcMessage::getTree);
        return doc ? doc->object() : QJsonObject();
    }
    QJsonArray outputs() const
    {
        SwayIpc ipc(m_swaysock, 3000);
        const auto doc = ipc.request(SwayIpcMessage::getOutputs);
        return doc ? doc->array() : QJsonArray();
    }
    // The first view (a container with a program's surface) that matches.
    std::optional<QJsonObject> view(const std::function<bool(const QJsonObject &)> &match) const
    {
        return findIn(tree(), match);
    }
    std::optional<QJsonObject> viewWithAppId(const QString &appId) const
    {
        return view([&](const QJsonObject &n) { return n.value(QLatin1String("app_id")).toString() == appId; });
    }
    std::optional<QJsonObject> viewWithTitle(const QString &title) const
    {
        return view([&](const QJsonObject &n) { return n.value(QLatin1String("name")).toString() == title; });
    }
    std::optional<QJsonObject> focusedView() const
    {
        return view([](const QJsonObject &n) { return n.value(QLatin1String("focused")).toBool(); });
    }
    static QRect rectOf(const QJsonObject &node, const char *key = "rect")
    {
        const QJsonObject r = node.value(QLatin1String(key)).toObject();
        return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                     r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
    }

    // The pointer, through sway's own cursor (the session's virtual pointer
    // device makes the seat one that has a pointer).
    bool pointerTo(QPoint p) const
    {
        return command(QStringLiteral("seat seat0 cursor set %1 %2").arg(p.x()).arg(p.y()));
    }
    // The pointer rests `hoverMs` before the press: a program that watches
    // the pointer (Pebblo's island takes clicks once it is over it) sees it.
    bool click(QPoint p, int button = 1, int hoverMs = 300) const
    {
        if (!pointerTo(p))
            return false;
        QThread::msleep(hoverMs);
        const QString b = QStringLiteral("button%1").arg(button);
        if (!command(QStringLiteral("seat seat0 cursor press ") + b))
            return false;
        QThread::msleep(60); // a person's click, not a touch of no length
        return command(QStringLiteral("seat seat0 cursor release ") + b);
    }
    // Types text through the virtual-keyboard protocol into the focused window.
    bool type(const QString &text) const
    {
        return run(QStringLiteral("wtype"), {text}) == 0;
    }
    // The whole output as the compositor shows it.
    QImage shot(const QString &saveAs = QString()) const
    {
        const QString file = folder() + QStringLiteral("/shot.png");
        QFile::remove(file);
        if (run(QStringLiteral("grim"), {file}) != 0)
            return {};
        QImage img(file);
        if (!saveAs.isEmpty())
            img.save(saveAs);
        return img;
    }

    // A part of the screen once it looks the same on two shots in a row
    // (an animation over); a null image when it never settles in `ms`.
    QImage settledPart(const QRect &r, int ms = 5000) const
    {
        QElapsedTimer t;
        t.start();
        QImage last = shot().copy(r);
        while (t.elapsed() < ms) {
            QThread::msleep(80);
            const QImage now = shot().copy(r);
            if (!now.isNull() && now == last)
                return now;
            last = now;
        }
        return {};
    }

    // Waits for a condition, running the test's event loop.
    static bool waitUntil(const std::function<bool()> &cond, int ms = 8000) { return waitFor(cond, ms); }

private:
    static std::optional<QJsonObject> findIn(const QJsonObject &node,
                                             const std::function<bool(const QJsonObject &)> &match)
    {
        if (node.contains(QLatin1String("pid")) && match(node))
            return node;
        for (const char *list : {"nodes", "floating_nodes"}) {
            for (const QJsonValue &child : node.value(QLatin1String(list)).toArray())
                if (auto found = findIn(child.toObject(), match))
                    return found;
        }
        return std::nullopt;
    }

    // As the session's user when we are root (runuser keeps the environment
    // we give, nothing of ours); as ourselves otherwise.
    void startAsUser(QProcess &p, const QProcessEnvironment &env, const QString &program,
                     const QStringList &args) const
    {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home());
        if (::geteuid() == 0)
            p.start(QStringLiteral("setpriv"),
                    QStringList{QStringLiteral("--reuid=%1").arg(m_uid), QStringLiteral("--regid=%1").arg(m_gid),
                                QStringLiteral("--clear-groups"),
                                // Ended with the test, even one that crashes.
                                QStringLiteral("--pdeathsig"), QStringLiteral("TERM"), QStringLiteral("--"), program} +
                        args);
        else
            p.start(program, args);
    }
    int runAsUserCode(const QStringList &command) const
    {
        QProcess p;
        startAsUser(p, environment(), command.first(), command.mid(1));
        if (!p.waitForFinished(10000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    bool ensureUser()
    {
        if (::geteuid() != 0) {
            m_uid = int(::getuid());
            m_gid = int(::getgid());
            return true;
        }
        if (!::getpwnam(userName)) {
            // Another test may be making it at the same moment: it is there
            // either way afterwards.
            QProcess::execute(QStringLiteral("useradd"),
                              {QStringLiteral("--system"), QStringLiteral("--user-group"), QStringLiteral("--no-create-home"),
                               QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), QString::fromLatin1(userName)});
        }
        const passwd *pw = ::getpwnam(userName);
        if (!pw) {
            m_error = QStringLiteral("no user %1 and useradd could not make it").arg(QLatin1String(userName));
            return false;
        }
        m_uid = int(pw->pw_uid);
        m_gid = int(pw->pw_gid);
        return true;
    }

    bool start(const QString &extraConfig)
    {
        if (!ensureUser())
            return false;
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pebblo-sway-XXXXXX"));
        if (!m_dir->isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return false;
        }
        for (const QString &sub : {QStringLiteral("/home/.config"), QStringLiteral("/home/.local/share"),
                                   QStringLiteral("/home/.local/state"), QStringLiteral("/home/.cache"),
                                   QStringLiteral("/run")})
            QDir().mkpath(folder() + sub);
        ::chmod(QFile::encodeName(runtimeDir()).constData(), 0700);
        {
            QFile config(folder() + QStringLiteral("/sway.config"));
            if (!config.open(QIODevice::WriteOnly))
                return false;
            // No bar, no key bindings; clicks focus, the pointer does not.
            config.write(QStringLiteral("output HEADLESS-1 resolution %1x%2 position 0 0\n"
                                        "xwayland force\n"
                                        "focus_follows_mouse no\n"
                                        "default_border normal 2\n")
                             .arg(m_output.width())
                             .arg(m_output.height())
                             .toUtf8());
            config.write(extraConfig.toUtf8());
        }
        chownToUser(folder());

        // The session's own bus.
        m_busProcess = std::make_unique<QProcess>();
        startAsUser(*m_busProcess, environment(), QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (m_busProcess->waitForStarted(5000) && m_busProcess->waitForReadyRead(5000))
            m_bus = QString::fromUtf8(m_busProcess->readLine()).trimmed();
        if (m_bus.isEmpty()) {
            m_error = QStringLiteral("dbus-daemon did not start");
            return false;
        }

        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        m_sway = std::make_unique<QProcess>();
        m_sway->setStandardOutputFile(folder() + QStringLiteral("/sway.log"));
        m_sway->setStandardErrorFile(folder() + QStringLiteral("/sway.log"), QIODevice::Append);
        startAsUser(*m_sway, env, QStringLiteral("sway"), {QStringLiteral("-c"), folder() + QStringLiteral("/sway.config")});
        if (!m_sway->waitForStarted(5000)) {
            m_error = QStringLiteral("sway did not start");
            return false;
        }
        const bool up = waitUntil([this] {
            const QDir run(runtimeDir());
            const QStringList socks = run.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            const QStringList displays = run.entryList({QStringLiteral("wayland-*")}, QDir::System);
            for (const QString &d : displays)
                if (!d.endsWith(QLatin1String(".lock")))
                    m_wayland = d;
            if (socks.isEmpty() || m_wayland.isEmpty())
                return false;
            m_swaysock = run.filePath(socks.first());
            return SwayIpc(m_swaysock, 1000).answers();
        }, 15000);
        if (!up) {
            m_error = QStringLiteral("sway did not answer: ") + log();
            return false;
        }
        // XWayland's display, as sway gives it to the programs it starts.
        const QString displayFile = runtimeDir() + QStringLiteral("/x-display");
        const bool xUp = waitUntil([&] {
            command(QStringLiteral("exec printf %s \"$DISPLAY\" > ") + displayFile);
            return waitUntil([&] {
                QFile f(displayFile);
                return f.open(QIODevice::ReadOnly) && !(m_xDisplay = QString::fromUtf8(f.readAll())).isEmpty();
            }, 1000);
        }, 15000);
        if (!xUp) {
            m_error = QStringLiteral("XWayland did not start: ") + log();
            return false;
        }
        // A seat without devices gives clients no pointer and no keyboard.
        m_pointer = std::make_unique<QProcess>();
        startAsUser(*m_pointer, environment(), reachable(QStringLiteral(PEBBLO_BINARY_DIR "/tests/virtual_pointer_holder")), {});
        if (!m_pointer->waitForStarted(5000) || !m_pointer->waitForReadyRead(5000) ||
            !m_pointer->readAll().contains("ready")) {
            m_error = QStringLiteral("no virtual pointer: ") + QString::fromUtf8(m_pointer->readAllStandardError());
            return false;
        }
        m_keyboard = std::make_unique<QProcess>();
        startAsUser(*m_keyboard, environment(), QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("3600000")});
        const bool keyboard = m_keyboard->waitForStarted(5000) && waitUntil([this] {
            SwayIpc ipc(m_swaysock, 1000);
            const auto inputs = ipc.request(100); // GET_INPUTS
            return inputs && QJsonDocument(*inputs).toJson().contains("\"keyboard\"") &&
                   QJsonDocument(*inputs).toJson().contains("\"pointer\"");
        }, 5000);
        if (!keyboard) {
            m_error = QStringLiteral("the seat has no virtual keyboard and pointer");
            return false;
        }
        return true;
    }

    QString log() const
    {
        QFile f(folder() + QStringLiteral("/sway.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(2000)) : QString();
    }

    static void end(std::unique_ptr<QProcess> &p)
    {
        if (!p || p->state() == QProcess::NotRunning)
            return;
        p->terminate();
        if (!p->waitForFinished(5000))
            p->kill();
        p->waitForFinished(2000);
    }

    void stop()
    {
        for (auto it = m_cast.rbegin(); it != m_cast.rend(); ++it)
            end(*it);
        m_cast.clear();
        end(m_keyboard);
        end(m_pointer);
        if (m_sway && m_sway->state() != QProcess::NotRunning && !m_swaysock.isEmpty())
            command(QStringLiteral("exit"));
        if (m_sway)
            m_sway->waitForFinished(3000);
        end(m_sway);
        end(m_busProcess);
    }

    QSize m_output;
    bool m_ready = false;
    QString m_error;
    int m_uid = -1;
    int m_gid = -1;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_busProcess;
    std::unique_ptr<QProcess> m_sway;
    std::unique_ptr<QProcess> m_pointer;
    std::unique_ptr<QProcess> m_keyboard;
    std::vector<std::unique_ptr<QProcess>> m_cast;
    QString m_bus;
    QString m_wayland;
    QString m_swaysock;
    QString m_xDisplay;
};
