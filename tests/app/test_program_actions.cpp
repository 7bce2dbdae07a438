// `pebblo --action NAME` and KDE's shortcut daemon: the real program on a
// private desktop and session bus, asked by a second start as the desktop's
// key bindings ask it, and pressed through a real kglobalaccel5.

#include "x11_desktop_support.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>

#include <gtest/gtest.h>

namespace {

// The island open wide: dark well beside the mascot, as the greeting is.
bool openShown(const Desktop &d) { return greetingShown(d, 640); }

// One `pebblo --action` start beside the running one, in its environment.
struct Asked
{
    int code = -1;
    QByteArray err;
};
Asked ask(const QProcessEnvironment &env, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(pebbloPath, args);
    Asked out;
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(2000);
        return out;
    }
    out.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    out.err = p.readAllStandardError();
    return out;
}

QDBusConnection testBus(const QString &address, const char *name)
{
    return QDBusConnection::connectToBus(address, QString::fromLatin1(name));
}

} // namespace

TEST(ProgramActions, AnActionReachesTheRunningProgramAndAnUnknownNameDoesNothing)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    QDir().mkpath(artifacts);
    SessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    Pebblo p(d, {}, bus.address);
    ASSERT_TRUE(waitForCompactAfterGreeting(d, 640)) << "the island did not settle after its greeting";

    // Show or hide the island is off by default: the action is asked for
    // by name all the same, as a binding of the desktop's would.
    Asked a = ask(p.env, {QStringLiteral("--action"), QStringLiteral("toggleIsland")});
    EXPECT_EQ(a.code, 0) << a.err.toStdString();
    EXPECT_TRUE(waitFor([&] { return openShown(d); })) << "the island did not open";
    d.shot(artifacts + QStringLiteral("/action-toggle-open.png"));
    a = ask(p.env, {QStringLiteral("--action=toggleIsland")});
    EXPECT_EQ(a.code, 0) << a.err.toStdString();
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 640); })) << "the island did not close again";

    // A name the program does not know, straight over the bus: the running
    // one checks it too and answers with an error, doing nothing.
    QDBusConnection conn = testBus(bus.address, "actions-test");
    ASSERT_TRUE(conn.isConnected());
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.pebblo.Pebblo"), QStringLiteral("/org/pebblo/Pebblo"), QStringLiteral("org.pebblo.Pebblo"),
        QStringLiteral("PerformAction"));
    call << QStringLiteral("openChat; rm -rf ~");
    const QDBusMessage reply = conn.call(call, QDBus::Block, 5000);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    EXPECT_TRUE(holds([&] { return compactShown(d, 640); }, 1500)) << "an unknown name did something";
    // The command line refuses it before asking.
    a = ask(p.env, {QStringLiteral("--action"), QStringLiteral("openchat")});
    EXPECT_EQ(a.code, 2);
    EXPECT_TRUE(a.err.contains("unknown action 'openchat'; the actions are: toggleIsland")) << a.err.toStdString();
    EXPECT_EQ(p.process.state(), QProcess::Running);
    QDBusConnection::disconnectFromBus(QStringLiteral("actions-test"));

    // Once it has ended, an action finds no Pebblo and starts none.
    p.process.terminate();
    ASSERT_TRUE(p.process.waitForFinished(10000));
    a = ask(p.env, {QStringLiteral("--action"), QStringLiteral("toggleIsland")});
    EXPECT_EQ(a.code, 1);
    EXPECT_TRUE(a.err.contains("Pebblo is not running")) << a.err.toStdString();
    EXPECT_TRUE(panelWindow(d).isEmpty()) << "an action started a Pebblo";
}

// KDE's daemon grabs the keys itself on X11, as it takes them from KWin
// under Wayland: the program, told it runs in a Wayland session with the
// daemon on its bus, registers there instead of grabbing.
TEST(ProgramActions, InAWaylandSessionWithKdesDaemonTheShortcutIsTheDaemons)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    QDir().mkpath(artifacts);
    SessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    QProcess daemon;
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), d.display());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        daemon.setProcessEnvironment(env);
        daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon.start(QStringLiteral("kglobalaccel5"), {});
        ASSERT_TRUE(daemon.waitForStarted(5000)) << "kglobalaccel5 is not installed";
    }
    QDBusConnection conn = testBus(bus.address, "kglobalaccel-test");
    ASSERT_TRUE(waitFor([&] {
        return conn.interface()->isServiceRegistered(QStringLiteral("org.kde.kglobalaccel")).value();
    })) << "kglobalaccel5 did not take its name";
    qDBusRegisterMetaType<QList<int>>();
    const auto keysOf = [&](const char *action) {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.kde.kglobalaccel"),
                                                        QStringLiteral("/kglobalaccel"),
                                                        QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("shortcut"));
        m << QStringList{QStringLiteral("pebblo"), QString::fromLatin1(action), QString(), QString()};
        const QDBusMessage r = conn.call(m, QDBus::Block, 3000);
        return r.arguments().isEmpty() ? QList<int>{} : qdbus_cast<QList<int>>(r.arguments().constFirst());
    };

    {
        // Show or hide the island on Ctrl+Alt+N.
        Pebblo p(d,
                 {{QStringLiteral("hotkeyEnabled"), true},
                  {QStringLiteral("hotkeyCode"), 45},
                  {QStringLiteral("hotkeyFlags"), qint64(0xC0000)}},
                 bus.address, QString(), {}, {{QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")}});
        ASSERT_TRUE(waitForCompactAfterGreeting(d, 640)) << "the island did not settle after its greeting";
        const int ctrlAltN = int(Qt::ControlModifier | Qt::AltModifier) | Qt::Key_N;
        EXPECT_EQ(keysOf("toggleIsland"), QList<int>{ctrlAltN});
        // Go to the alert's Ctrl+Alt+A, a default.
        EXPECT_EQ(keysOf("goToAlert"), QList<int>{int(Qt::ControlModifier | Qt::AltModifier) | Qt::Key_A});

        // The daemon holds the grab, so the press is its to hand on.
        d.run({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("ctrl+alt+n")});
        EXPECT_TRUE(waitFor([&] { return openShown(d); })) << "the press did not reach Pebblo";
        d.shot(artifacts + QStringLiteral("/kglobalaccel-open.png"));
        d.run({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("ctrl+alt+n")});
        EXPECT_TRUE(waitFor([&] { return compactShown(d, 640); })) << "the second press did not close it";
    }
    // At its end the program takes its keys back.
    EXPECT_TRUE(keysOf("toggleIsland").isEmpty());
    QDBusConnection::disconnectFromBus(QStringLiteral("kglobalaccel-test"));
    daemon.terminate();
    daemon.waitForFinished(5000);
}
