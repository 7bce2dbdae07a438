// Pebblo in a KDE Plasma Wayland session: a private KWin 5.27 with native
// Wayland windows (a GTK window of the test's own, weston-terminal). KWin's
// script tells Pebblo of other programs' windows and of the pointer over
// them, raises one, and a click beside the island reaches the native window
// below.

#include "app/window_targeting.h"
#include "kwin_desktop_support.h"
#include "platform/x11_pointer_watch.h"

#include <QDBusConnection>


namespace {

// Titles no script may run: they travel only as D-Bus arguments.
const QString hostileTitle = QStringLiteral("\"); workspace.activeClient = null; (\" ' \\ </script> ${x} \u00e9\u2603");

TEST_F(IslandKWin, TheScriptListsNativeWindowsRaisesOneAndFollowsThePointer)
{
    const QString nativeLog = startNative(hostileTitle, QStringLiteral("500x400"));
    session->run(QStringLiteral("weston-terminal"), {});
    ASSERT_TRUE(kwin_test::waitUntil([&] { return session->window(QStringLiteral("Wayland Terminal")).has_value(); }, 15000))
        << "weston-terminal did not open";

    QDBusConnection bus = QDBusConnection::connectToBus(session->busAddress, QStringLiteral("pebblo-side"));
    ASSERT_TRUE(bus.isConnected());
    // Another program's script, loaded before ours and dropped after it:
    // KWin 5.27 then gives the next script loaded the number, and the D-Bus
    // path, of ours.
    ASSERT_TRUE(session->runScript(QStringLiteral("another-program"), "var loaded = true;"));
    {
        KWinWindowSystem kwin(bus);
        QString error;
        ASSERT_TRUE(kwin.start(&error)) << qPrintable(error);
        session->unloadScript(QStringLiteral("another-program"));
        const auto listed = [&](const QString &title) -> std::optional<WindowInfo> {
            for (const WindowInfo &w : kwin.windows())
                if (w.title == title)
                    return w;
            return std::nullopt;
        };
        ASSERT_TRUE(kwin_test::waitUntil([&] { return listed(hostileTitle) && listed(QStringLiteral("Wayland Terminal")); }, 8000))
            << "the script did not report both windows";

        // As KWin has them: pid, class and frame.
        const QJsonObject native = *session->window(hostileTitle);
        const WindowInfo n = *listed(hostileTitle);
        EXPECT_EQ(n.pid, native.value(QLatin1String("pid")).toInteger());
        EXPECT_GT(n.pid, 0);
        EXPECT_EQ(n.wmClass, QStringLiteral("pebblo.test.native"));
        EXPECT_EQ(n.frame, QRect(native.value(QLatin1String("x")).toInt(), native.value(QLatin1String("y")).toInt(),
                                 native.value(QLatin1String("width")).toInt(), native.value(QLatin1String("height")).toInt()));
        EXPECT_TRUE(n.ordinary);

        // Raised: it becomes KWin's active window, and the other one after it.
        const WindowInfo terminal = *listed(QStringLiteral("Wayland Terminal"));
        ASSERT_TRUE(kwin.activate(terminal.id));
        EXPECT_TRUE(kwin_test::waitUntil([&] { return session->activeCaption() == QLatin1String("Wayland Terminal"); }, 5000))
            << "KWin's active window is " << qPrintable(session->activeCaption());
        EXPECT_TRUE(kwin_test::waitUntil([&] { return kwin.activeWindow() && kwin.activeWindow()->id == terminal.id; }, 5000));
        // Told by our own script first: the harness's look at KWin would run
        // a script left loaded but not started.
        ASSERT_TRUE(kwin.activate(n.id));
        EXPECT_TRUE(kwin_test::waitUntil([&] { return kwin.activeWindow() && kwin.activeWindow()->id == n.id; }, 5000))
            << "the raise script did not run";
        EXPECT_EQ(session->activeCaption().toStdString(), hostileTitle.toStdString());

        // The window under a point (a drop) is the native one, front-most.
        const QRect f = n.frame;
        ASSERT_TRUE(kwin_test::waitUntil([&] { return listed(hostileTitle) && listed(hostileTitle)->frame == n.frame; }, 3000));
        const auto target = windowTargetAt(f.center(), kwin, /*ownPid*/ 1);
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(target->pid, n.pid);
        EXPECT_FALSE(windowTargetAt(f.center(), kwin, n.pid).has_value() &&
                     windowTargetAt(f.center(), kwin, n.pid)->pid == n.pid)
            << "a program's own window is never its target";

        // The pointer, over the native window, as KWin has it.
        const QPoint over = f.center() + QPoint(13, 7);
        ASSERT_TRUE(session->move(over));
        EXPECT_TRUE(kwin_test::waitUntil([&] { return kwin.pointer().pointer() == over; }, 3000))
            << "pointer at " << (kwin.pointer().pointer() ? kwin.pointer().pointer()->x() : -1);
        // And the harness's click lands in it where it was aimed.
        ASSERT_TRUE(session->click(over));
        EXPECT_TRUE(kwin_test::waitUntil([&] { return logHas(nativeLog, QStringLiteral("press")); }, 3000))
            << "the native window got no press";
    }
    // Stopped: its script is gone from KWin.
    QDBusMessage loaded = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                                         QStringLiteral("org.kde.kwin.Scripting"),
                                                         QStringLiteral("isScriptLoaded"));
    loaded << QString::fromLatin1(KWinWindowSystem::listScriptName);
    const QDBusReply<bool> still = bus.call(loaded);
    ASSERT_TRUE(still.isValid());
    EXPECT_FALSE(still.value());
    QDBusConnection::disconnectFromBus(QStringLiteral("pebblo-side"));
}

// The real program: it loads its script into KWin, and a click beside the
// island, where its old 720 × 440 window was, reaches the native window.
TEST_F(IslandKWin, ThePebbloProgramUsesKWinAndAClickBesideTheIslandReachesTheWindowBelow)
{
    const QString nativeLog = startNative(QStringLiteral("below"));
    QProcess &pebblo = startPebblo();
    ASSERT_EQ(pebblo.state(), QProcess::Running);
    EXPECT_TRUE(kwin_test::waitUntil([&] { return kwinScriptLoaded(); }, 20000))
        << "Pebblo did not load its KWin script: " << pebblo.readAll().constData();
    // Its island's window is up (an XWayland window in KWin's list).
    ASSERT_TRUE(kwin_test::waitUntil([&] { return hasWindow(pebblo.processId()); }, 20000)) << "no window of Pebblo's";
    kwin_test::waitUntil([] { return false; }, 1500); // the greeting settles

    // Beside the island, inside the old 720 × 440 area at the top centre.
    const int before = static_cast<int>(logLines(nativeLog).size());
    ASSERT_TRUE(session->click(QPoint(1280 / 2 - 300, 300)));
    EXPECT_TRUE(kwin_test::waitUntil([&] {
        const auto lines = logLines(nativeLog);
        for (qsizetype i = before; i < lines.size(); ++i)
            if (lines[i].value(QLatin1String("event")).toString() == QLatin1String("press"))
                return true;
        return false;
    }, 5000)) << "the click beside the island did not reach the native window";
}

// Where KWin's script cannot be had, XWayland is all the program asks, and
// it follows the pointer over X windows only: over a native window its place
// is stale, which the watch has to tell (Debian 12's XWayland 22.1 has no
// extension of its name, so it is known by its input devices).
TEST_F(IslandKWin, XWaylandsPointerWatchTellsWhenThePointerIsOverANativeWindow)
{
    startNative(QStringLiteral("native"));
    X11PointerWatch watch(session->x11Display.toUtf8().constData());
    ASSERT_TRUE(watch.connected());
    EXPECT_TRUE(watch.underXWayland());
    ASSERT_TRUE(session->move(QPoint(850, 420)));
    ASSERT_TRUE(session->move(QPoint(860, 430)));
    EXPECT_TRUE(kwin_test::waitUntil([&] { return watch.pointer().has_value() && watch.pointerAway(); }, 3000))
        << "the pointer over the native window was taken for XWayland's";
}

} // namespace
