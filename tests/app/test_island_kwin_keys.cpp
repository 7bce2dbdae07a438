// A shortcut on a KDE Plasma Wayland desktop: XWayland sees no key while a
// native window has focus, so the program registers its keys with the
// shortcut daemon KWin 5.27 runs inside itself (org.kde.kglobalaccel on
// KWin's bus), and KWin hands the press on while the native window has the
// focus. Opened by its toggle the island is brought forward with the keys;
// closed, it gives them back to the window the user was in.

#include "kwin_desktop_support.h"

#include "platform/settings_store.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDir>

namespace {

const QString kArtifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");
// Linux input codes of the keys pressed.
constexpr int kLeftCtrl = 29, kLeftAlt = 56, kN = 49;

// Open wide: the dark well beside the mascot.
bool open(const QImage &img) { return dark(img, 400, 100); }

} // namespace

TEST_F(IslandKWin, CtrlAltNThroughKWinsShortcutDaemonOpensTheIslandOverAFocusedNativeWindowAndGivesTheFocusBack)
{
    QDir().mkpath(kArtifacts);
    // KWin itself is the daemon: nothing else is on its bus.
    ASSERT_TRUE(session->bus().interface()->isServiceRegistered(QStringLiteral("org.kde.kglobalaccel")).value())
        << "KWin did not start its shortcut daemon: " << qPrintable(session->log().right(2000));
    const QString daemon = session->bus().interface()->serviceOwner(QStringLiteral("org.kde.kglobalaccel")).value();
    EXPECT_EQ(daemon, session->bus().interface()->serviceOwner(QStringLiteral("org.kde.KWin")).value());

    // Show or hide the island on Ctrl+Alt+N, stored as the Shortcuts pane
    // stores it.
    {
        JsonSettingsStore store;
        store.setValue(QStringLiteral("hotkeyEnabled"), true);
        store.setValue(QStringLiteral("hotkeyCode"), 45);
        store.setValue(QStringLiteral("hotkeyFlags"), qint64(0xC0000));
        store.flush();
    }
    const QString nativeLog = startNative(QStringLiteral("at work"));
    QProcess &pebblo = startPebblo();
    ASSERT_TRUE(kwin_test::waitUntil([&] { return hasWindow(pebblo.processId()); }, 20000)) 
        << "no window of Pebblo's among " << QJsonDocument(session->windows()).toJson().constData() << "\nKWin: "
        << qPrintable(session->log().right(1500));

    qDBusRegisterMetaType<QList<int>>();
    const auto keysOf = [&](const char *action) {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/kglobalaccel"),
                                                        QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("shortcut"));
        m << QStringList{QStringLiteral("pebblo"), QString::fromLatin1(action), QString(), QString()};
        const QDBusMessage r = session->bus().call(m, QDBus::Block, 3000);
        return r.arguments().isEmpty() ? QList<int>{} : qdbus_cast<QList<int>>(r.arguments().constFirst());
    };
    const int ctrlAltN = int(Qt::ControlModifier | Qt::AltModifier) | Qt::Key_N;
    ASSERT_TRUE(kwin_test::waitUntil([&] { return keysOf("toggleIsland") == QList<int>{ctrlAltN}; }, 10000))
        << "Pebblo did not register Ctrl+Alt+N with KWin";

    // The greeting over, the island rests compact, and the user works in the
    // native window.
    ASSERT_TRUE(restsCompact(*session))
        << "the island did not come to rest compact " << qPrintable(session->lastScreenshotError);
    ASSERT_TRUE(kwin_test::waitUntil([&] { return session->activeCaption() == QLatin1String("at work"); }, 5000))
        << "KWin's active window is " << qPrintable(session->activeCaption());
    const int before = static_cast<int>(logLines(nativeLog).size());
    const auto press = [&] {
        return session->input({QStringLiteral("keydown"), QString::number(kLeftCtrl), QStringLiteral("keydown"),
                               QString::number(kLeftAlt), QStringLiteral("key"), QString::number(kN),
                               QStringLiteral("keyup"), QString::number(kLeftAlt), QStringLiteral("keyup"),
                               QString::number(kLeftCtrl)});
    };

    ASSERT_TRUE(press());
    EXPECT_TRUE(kwin_test::waitUntil([&] { return open(session->screenshot()); }, 5000)) << "the press did not reach Pebblo";
    kwin_test::waitUntil([] { return false; }, 600); // the spring settles
    session->screenshot().save(kArtifacts + QStringLiteral("/kwin-keys-open.png"));
    EXPECT_TRUE(kwin_test::waitUntil([&] { return session->window(session->activeCaption()) &&
                                                   session->window(session->activeCaption())->value(QLatin1String("pid")).toInteger() ==
                                                       pebblo.processId(); }, 3000))
        << "the open island is not KWin's active window: " << qPrintable(session->activeCaption());

    ASSERT_TRUE(press());
    EXPECT_TRUE(kwin_test::waitUntil([&] { return compactIsland(session->screenshot()); }, 5000))
        << "the second press did not close it";
    EXPECT_TRUE(kwin_test::waitUntil([&] { return session->activeCaption() == QLatin1String("at work"); }, 3000))
        << "the focus did not come back: KWin's active window is " << qPrintable(session->activeCaption());

    // The native window has its focus again and never saw the N: the
    // combination was the daemon's.
    const auto lines = logLines(nativeLog);
    QJsonObject lastFocus;
    for (qsizetype i = before; i < lines.size(); ++i) {
        const QJsonObject o = lines[i];
        if (o.value(QLatin1String("event")).toString() == QLatin1String("focus"))
            lastFocus = o;
        EXPECT_NE(o.value(QLatin1String("keyval")).toString().toLower(), QLatin1String("n"))
            << "the native window got the N";
    }
    EXPECT_TRUE(lastFocus.value(QLatin1String("in")).toBool()) << "the native window did not get its focus back";

    // At its end the program takes its keys back from KWin.
    pebblo.terminate();
    ASSERT_TRUE(pebblo.waitForFinished(10000));
    EXPECT_TRUE(keysOf("toggleIsland").isEmpty());
}
