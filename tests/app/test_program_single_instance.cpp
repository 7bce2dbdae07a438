// One Pebblo per user, however each start reaches (or does not reach) a
// session bus: the real program started twice on one desktop.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The program's island windows on the desktop.
int islandCount(const Desktop &d)
{
    int n = 0;
    const QStringList ids = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                                  QStringLiteral("--name"), QStringLiteral("^Pebblo$")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids)
        n += capture(d.display(), {QStringLiteral("xprop"), QStringLiteral("-id"), id})
                 .contains(QLatin1String("_NET_WM_WINDOW_TYPE_DOCK"));
    return n;
}

QString socketPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Brimlet/bl.sock");
}

// One start of the program on the desktop, in the test's HOME and runtime
// folder, with the bus address given, or with none at all when `bus` is
// empty (no address, no user bus socket).
struct Start
{
    Start(const Desktop &d, const QString &bus, const QStringList &args = {})
    {
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), d.display());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        const QString runtime = QDir::homePath() + QStringLiteral("/run");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        if (bus.isEmpty())
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        else
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        process.setProcessEnvironment(env);
        process.start(pebbloPath, args);
        process.waitForStarted(5000);
    }
    ~Start()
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

// The first start's island is up and its hook server listens.
void waitForFirst(const Desktop &d, Start &first)
{
    ASSERT_TRUE(waitFor([&] { return islandCount(d) == 1 || first.process.state() == QProcess::NotRunning; }, 15000))
        << "no island window";
    ASSERT_EQ(first.process.state(), QProcess::Running)
        << "the first start ended, "
        << (first.process.exitStatus() == QProcess::CrashExit ? "killed by signal " : "exit code ")
        << first.process.exitCode() << ": "
        << first.process.readAllStandardError().toStdString();
    ASSERT_TRUE(waitFor([] { return QFileInfo::exists(socketPath()); }, 10000));
}

void expectLeftAlone(const Desktop &d, const Start &first, Start &later, int code, const char *said)
{
    ASSERT_TRUE(later.process.waitForFinished(30000)) << "the later start runs a second Pebblo";
    EXPECT_EQ(later.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.process.exitCode(), code);
    const QByteArray err = later.process.readAllStandardError();
    EXPECT_TRUE(err.contains(said)) << err.toStdString();
    EXPECT_EQ(first.process.state(), QProcess::Running);
    EXPECT_EQ(islandCount(d), 1);
    EXPECT_TRUE(QFileInfo::exists(socketPath()));
}

} // namespace

TEST(ProgramSingleInstance, StartedWithoutABusNoLaterStartRunsBesideIt)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    SessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    Start first(d, QString());
    waitForFirst(d, first);

    {
        Start later(d, QString());
        expectLeftAlone(d, first, later, 1, "already running");
    }
    {
        // A start that reaches a bus cannot ask this one anything, and
        // still does not start.
        Start later(d, bus.address);
        expectLeftAlone(d, first, later, 1, "already running");
    }
}

TEST(ProgramSingleInstance, OnABusTheLockIsHeldTooAndALaterStartOnTheBusHandsOver)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    SessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    Start first(d, bus.address);
    waitForFirst(d, first);

    const QString lock = first.env.value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/pebblo.lock");
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0) << "no lock file at " << lock.toStdString();
    errno = 0;
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the lock is free while Pebblo runs";
    EXPECT_EQ(errno, EWOULDBLOCK);
    ::close(fd);

    {
        Start later(d, QString());
        expectLeftAlone(d, first, later, 1, "already running");
    }
    {
        // Another bus: the name is free there, the lock is not.
        SessionBus other;
        ASSERT_FALSE(other.address.isEmpty());
        Start later(d, other.address);
        expectLeftAlone(d, first, later, 1, "already running");
    }
    {
        Start later(d, bus.address);
        ASSERT_TRUE(later.process.waitForFinished(15000));
        EXPECT_EQ(later.process.exitCode(), 0) << later.process.readAllStandardError().toStdString();
        EXPECT_EQ(islandCount(d), 1);
    }
}
