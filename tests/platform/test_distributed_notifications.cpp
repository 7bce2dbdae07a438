/*
 * Sends named notifications over a real D-Bus session bus and checks that observers of that name
 * hear them, together with the sender's user id. The fixture starts its own bus daemon and points
 * this process at it before the center connects. One post comes from a separate dbus-send process
 * and one from the center itself, and both come back through the event loop.
 */
#include "platform/distributed_notifications.h"

#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <unistd.h>

// A private session bus for this program, and dbus-send as the other process.
class PrivateSessionBus : public testing::Test
{
protected:
    QProcess daemon;
    QString address;

    void SetUp() override
    {
        // Without forking, the daemon stays the direct child of this QProcess, so the kill in
        // TearDown reaches it.
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon.waitForStarted(5000));
        // The daemon prints its address as one line on standard output; reading before the line is
        // complete could give a cut address.
        ASSERT_TRUE(waitFor([&] { return daemon.canReadLine(); }, 5000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        // Before the first use of the session bus in this process.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    void TearDown() override
    {
        daemon.kill();
        daemon.waitForFinished(3000);
    }
    // Blocks until dbus-send ends and returns its exit code, 0 on success.
    int send(const QString &name)
    {
        return QProcess::execute(QStringLiteral("dbus-send"),
                                 {QStringLiteral("--session"), QStringLiteral("--type=signal"),
                                  DBusDistributedNotificationCenter::path,
                                  DBusDistributedNotificationCenter::interface + '.' + DBusDistributedNotificationCenter::member,
                                  QStringLiteral("string:") + name});
    }
};

TEST_F(PrivateSessionBus, PostsFromAnotherProcessArriveWithTheirUser)
{
    DBusDistributedNotificationCenter center;
    ASSERT_TRUE(center.connected());
    QList<uid_t> seen, other;
    center.addObserver(QStringLiteral("pebblo.demoTaskAnnouncement"), [&](uid_t u) { seen.append(u); });
    center.addObserver(QStringLiteral("pebblo.other"), [&](uid_t u) { other.append(u); });
    ASSERT_EQ(send(QStringLiteral("pebblo.demoTaskAnnouncement")), 0);
    ASSERT_TRUE(waitFor([&] { return !seen.isEmpty(); }, 5000));
    // Comparing whole lists also proves that the post arrived exactly once.
    EXPECT_EQ(seen, QList<uid_t>{::getuid()});
    EXPECT_TRUE(other.isEmpty());
    // Our own posts travel the same way.
    center.post(QStringLiteral("pebblo.other"));
    EXPECT_TRUE(waitFor([&] { return !other.isEmpty(); }, 5000));
}
