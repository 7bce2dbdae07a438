// The screen-lock watcher on a private dbus-daemon: the screen saver is
// another connection that owns its well-known name, a forger is a third one
// that does not.

#include "desktop/screen_saver_watcher.h"

#include "support/wait_for.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct Service
{
    const char *name;
    const char *path;
};
const Service services[] = {
    {ScreenSaverWatcher::freedesktopService, "/org/freedesktop/ScreenSaver"},
    {ScreenSaverWatcher::gnomeService, "/org/gnome/ScreenSaver"},
};

class ScreenSaverWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon.waitForStarted(5000));
        ASSERT_TRUE(waitFor([&] { return daemon.canReadLine(); }, 5000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
    }
    void TearDown() override
    {
        for (const QString &name : names)
            QDBusConnection::disconnectFromBus(name);
        daemon.kill();
        daemon.waitForFinished(3000);
    }
    QDBusConnection connect(const QString &name)
    {
        names << name;
        QDBusConnection c = QDBusConnection::connectToBus(address, name);
        EXPECT_TRUE(c.isConnected()) << name.toStdString();
        return c;
    }
    static void emitActive(QDBusConnection &from, const Service &s, bool active, const QString &to = {})
    {
        emitSignal(from, QString::fromLatin1(s.path), QString::fromLatin1(s.name), QStringLiteral("ActiveChanged"),
                   active, to);
    }
    static void emitSignal(QDBusConnection &from, const QString &path, const QString &iface, const QString &member,
                           bool value, const QString &to = {})
    {
        QDBusMessage m = to.isEmpty() ? QDBusMessage::createSignal(path, iface, member)
                                      : QDBusMessage::createTargetedSignal(to, path, iface, member);
        m << value;
        ASSERT_TRUE(from.send(m));
        // A round trip: the daemon has routed the signal before it answers.
        ASSERT_TRUE(from.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")).value());
    }

    QProcess daemon;
    QString address;
    QStringList names;
};

} // namespace

TEST_F(ScreenSaverWatcherTest, TheOwnersSignalsReachLockChangedAndForgedOnesDoNot)
{
    for (const Service &s : services) {
        SCOPED_TRACE(s.name);
        const QString tag = QString::fromLatin1(s.name);
        QDBusConnection bus = connect(tag + "-watcher");
        ScreenSaverWatcher watcher(bus);
        EXPECT_TRUE(watcher.connected());
        QList<bool> seen;
        QObject::connect(&watcher, &ScreenSaverWatcher::lockChanged, [&](bool locked) { seen << locked; });

        QDBusConnection saver = connect(tag + "-saver");
        ASSERT_TRUE(saver.registerService(tag));
        QDBusConnection forger = connect(tag + "-forger");

        emitActive(saver, s, true);
        ASSERT_TRUE(waitFor([&] { return seen.size() == 1; }, 5000));
        EXPECT_EQ(seen, QList<bool>{true});

        // The same signal from a connection without the name, broadcast and
        // sent straight to the watcher's connection: both dropped. The
        // owner's next signal is the one seen after them.
        emitActive(forger, s, false);
        emitActive(forger, s, false, bus.baseService());
        emitActive(saver, s, false);
        ASSERT_TRUE(waitFor([&] { return seen.size() >= 2; }, 5000));
        emitActive(saver, s, true);
        ASSERT_TRUE(waitFor([&] { return seen.size() >= 3; }, 5000));
        EXPECT_EQ(seen, (QList<bool>{true, false, true}));
    }
}

TEST_F(ScreenSaverWatcherTest, AServiceThatAppearsLaterIsHeard)
{
    QDBusConnection bus = connect(QStringLiteral("watcher"));
    ScreenSaverWatcher watcher(bus);
    QList<bool> seen;
    QObject::connect(&watcher, &ScreenSaverWatcher::lockChanged, [&](bool locked) { seen << locked; });
    ASSERT_FALSE(bus.interface()->isServiceRegistered(QString::fromLatin1(services[0].name)).value());

    // A forger is ignored while the name has no owner.
    QDBusConnection forger = connect(QStringLiteral("forger"));
    emitActive(forger, services[0], false);

    QDBusConnection saver = connect(QStringLiteral("saver"));
    ASSERT_TRUE(saver.registerService(QString::fromLatin1(services[0].name)));
    // Until QtDBus has seen the new owner its signals may not match yet: the
    // owner emits until one arrives, then the test looks at what came.
    ASSERT_TRUE(waitFor([&] {
        emitActive(saver, services[0], true);
        return !seen.isEmpty();
    }, 5000));
    EXPECT_TRUE(seen.front());
    EXPECT_FALSE(seen.contains(false));
}

TEST_F(ScreenSaverWatcherTest, WithoutABusItSaysSo)
{
    ScreenSaverWatcher watcher(QDBusConnection(QStringLiteral("nothing")));
    EXPECT_FALSE(watcher.connected());
}

// The system bus's logind: the machine going to sleep and waking.
TEST_F(ScreenSaverWatcherTest, SystemSleepAndWakeComeFromLogindOnly)
{
    QDBusConnection session = connect(QStringLiteral("session"));
    ScreenSaverWatcher watcher(session);
    // This private bus stands in for the system bus.
    QDBusConnection system = connect(QStringLiteral("system"));
    ASSERT_TRUE(watcher.watchSystemSleep(system));
    QList<bool> seen;
    QObject::connect(&watcher, &ScreenSaverWatcher::sleepChanged, [&](bool asleep) { seen << asleep; });
    QDBusConnection logind = connect(QStringLiteral("logind"));
    ASSERT_TRUE(logind.registerService(QString::fromLatin1(ScreenSaverWatcher::loginService)));
    QDBusConnection forger = connect(QStringLiteral("forger"));
    const QString path = QStringLiteral("/org/freedesktop/login1");
    const QString iface = QStringLiteral("org.freedesktop.login1.Manager");
    const QString member = QStringLiteral("PrepareForSleep");

    ASSERT_TRUE(waitFor([&] {
        emitSignal(logind, path, iface, member, true);
        return !seen.isEmpty();
    }, 5000));
    // The forger's wake, broadcast and sent straight to us, then logind's
    // wake and sleep: only logind's count.
    emitSignal(forger, path, iface, member, false);
    emitSignal(forger, path, iface, member, false, system.baseService());
    emitSignal(logind, path, iface, member, false);
    emitSignal(logind, path, iface, member, true);
    ASSERT_TRUE(waitFor([&] { return seen.contains(false) && seen.back(); }, 5000));
    EXPECT_EQ(seen.count(false), 1);

    EXPECT_FALSE(watcher.watchSystemSleep(QDBusConnection(QStringLiteral("no system bus"))));
}
