// The real program in a GNOME Shell session as a GNOME user meets it
// (gnome-shell 43 headless, gsd-media-keys beside it, the program on
// XWayland, a native window with the keyboard): the shortcut that Pebblo,
// with the user's consent, put into GNOME's custom keybindings opens the
// island while the native window keeps the keyboard; without the consent
// the same keys reach the native window.

#include "platform/settings_store.h"
#include "state/desktop_shortcut_binder.h"
#include "support/mutter_session.h"
#include "support/native_window_log.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

#include <csignal>

namespace {

const QString pebbloPath = QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo");
const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");
const QString nativeWindow = QStringLiteral(PEBBLO_SOURCE_DIR "/tests/support/native_click_window.py");

// Shift+Super+N, the open/close shortcut's default, as GNOME writes it.
const QString openCloseAccelerator = QStringLiteral("<Shift><Super>n");
const QList<quint32> openCloseKeys{0xffe1 /* Shift_L */, 0xffeb /* Super_L */, 0x6e /* n */};

bool dark(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return !img.isNull() && c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// The native window's #268c40.
bool nativeGreen(const QColor &c)
{
    return std::abs(c.red() - 0x26) < 14 && std::abs(c.green() - 0x8c) < 14 && std::abs(c.blue() - 0x40) < 14;
}

void quit(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(p.processId()), SIGTERM);
    if (!p.waitForFinished(20000))
        p.kill();
    p.waitForFinished(2000);
}

QString pebbloLog()
{
    QFile f(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Brimlet/pebblo.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(3000)) : QStringLiteral("(no log)");
}

class IslandGnomeKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
        session = std::make_unique<MutterSession>(QSize(1280, 800), MutterSession::Desktop::gnomeShell);
        ASSERT_TRUE(session->ready()) << session->error().toStdString();
        nativeLog = QDir::homePath() + QStringLiteral("/native-gnome.log");
        QFile::remove(nativeLog);
    }
    void TearDown() override
    {
        if (pebblo)
            quit(*pebblo);
        if (native)
            quit(*native);
        pebblo.reset();
        native.reset();
        session.reset();
    }

    // Whether the native window has the keyboard: its last focus change.
    bool nativeFocused() const
    {
        bool in = false;
        for (const QJsonObject &line : logLines(nativeLog))
            if (line.value(QLatin1String("event")).toString() == QLatin1String("focus"))
                in = line.value(QLatin1String("in")).toBool();
        return in;
    }
    QStringList nativeKeys() const
    {
        QStringList keys;
        for (const QJsonObject &line : logLines(nativeLog))
            if (line.value(QLatin1String("event")).toString() == QLatin1String("key"))
                keys << line.value(QLatin1String("keyval")).toString();
        return keys;
    }
    // The native window, maximised below GNOME's top bar, with the keyboard.
    void startNative()
    {
        native = session->launch(QStringLiteral("/usr/bin/python3"), {nativeWindow, nativeLog});
        ASSERT_TRUE(waitFor([&] { return nativeFocused(); }, 15000))
            << native->readAllStandardError().toStdString() << QFile(nativeLog).size();
        ASSERT_TRUE(waitFor([&] { return nativeGreen(session->shot().pixelColor(200, 700)); }, 10000))
            << "the native window does not show";
    }
    // The island opens below the top bar, dark at its middle.
    bool islandOpen() { return dark(session->shot(), session->size().width() / 2, 100); }

    void startPebblo(const QVariantMap &settings)
    {
        JsonSettingsStore store;
        for (const QString &key : store.keys())
            store.remove(key);
        store.setValue(QStringLiteral("autoCloseInterval"), 1.0);
        for (auto it = settings.begin(); it != settings.end(); ++it)
            store.setValue(it.key(), it.value());
        store.flush();
        pebblo = session->launch(pebbloPath, {});
        // The greeting, then the island at rest (under the top bar, which
        // GNOME Shell draws over every window).
        ASSERT_TRUE(waitFor([&] { return dark(session->shot(), session->size().width() / 2 - 240, 100); }, 20000))
            << "no greeting: " << pebbloLog().toStdString()
            << session->shot(artifacts + QStringLiteral("/gnome-keys-no-greeting.png")).isNull();
        // For two seconds: a frame of the greeting as it grows has neither
        // point dark, and keys typed during the greeting close it.
        ASSERT_TRUE(holdsFor([&] {
            const QImage shot = session->shot();
            const int c = session->size().width() / 2;
            return !dark(shot, c - 240, 100) && !dark(shot, c, 100);
        }, 2000, 30000, 50)) << "the greeting stayed";
    }

    std::unique_ptr<MutterSession> session;
    std::unique_ptr<QProcess> native;
    std::unique_ptr<QProcess> pebblo;
    QString nativeLog;
};

} // namespace

// The open/close shortcut turned on and GNOME's key bindings consented to
// (as the Shortcuts pane stores them; the binder the pane calls writes them
// at the start): gsd-media-keys has the shell grab the keys, and the
// shell runs `pebblo --action toggleIsland` when they are typed.
TEST_F(IslandGnomeKeys, TheBoundShortcutOpensTheIslandWhileANativeWindowKeepsTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startNative());
    ASSERT_NO_FATAL_FAILURE(startPebblo({{QString::fromLatin1(DesktopShortcutBinder::consentKey), true},
                                         {QStringLiteral("hotkeyEnabled"), true}}));
    MutterSession &s = *session;
    ASSERT_TRUE(waitFor([&] { return s.grabbed(openCloseAccelerator); }, 10000))
        << "GNOME never grabbed " << openCloseAccelerator.toStdString() << ": " << pebbloLog().toStdString() << "\n"
        << s.log(QStringLiteral("media-keys")).toStdString();
    ASSERT_TRUE(nativeFocused()) << "Pebblo took the keyboard as it started";

    ASSERT_TRUE(s.chord(openCloseKeys));
    EXPECT_TRUE(waitFor([&] { return islandOpen(); }, 8000))
        << "the island did not open: " << pebbloLog().toStdString() << "\nkeys: " << nativeKeys().join(' ').toStdString()
        << "\n" << s.log(QStringLiteral("grabs")).right(1500).toStdString() << "\n"
        << s.log(QStringLiteral("media-keys")).toStdString()
        << s.shot(artifacts + QStringLiteral("/gnome-keys-not-open.png")).isNull();
    QThread::msleep(500);
    s.shot(artifacts + QStringLiteral("/gnome-keys-opened.png"));
    EXPECT_TRUE(nativeFocused());
    // The shell kept the bound key for itself: the native window saw the
    // modifiers at most, never the N.
    for (const QString &key : nativeKeys())
        EXPECT_NE(key.toLower(), QStringLiteral("n")) << nativeKeys().join(' ').toStdString();

    // The same keys again close it.
    QThread::msleep(800);
    ASSERT_TRUE(s.chord(openCloseKeys));
    EXPECT_TRUE(waitFor([&] { return !islandOpen(); }, 8000)) << "the island stayed open";
    // What is typed next goes where the user was typing.
    ASSERT_TRUE(s.key(0x61 /* a */));
    EXPECT_TRUE(waitFor([&] { return nativeKeys().contains(QStringLiteral("a")); }, 3000))
        << nativeKeys().join(' ').toStdString();
    EXPECT_TRUE(nativeFocused());
}

// Without the consent nothing is bound: the same keys reach the native window.
TEST_F(IslandGnomeKeys, WithoutConsentTheKeysReachTheNativeWindow)
{
    ASSERT_NO_FATAL_FAILURE(startNative());
    ASSERT_NO_FATAL_FAILURE(startPebblo({{QStringLiteral("hotkeyEnabled"), true}}));
    MutterSession &s = *session;
    EXPECT_FALSE(s.grabbed(openCloseAccelerator));
    ASSERT_TRUE(s.chord(openCloseKeys));
    EXPECT_TRUE(waitFor([&] { return nativeKeys().contains(QStringLiteral("N"), Qt::CaseInsensitive); }, 5000))
        << nativeKeys().join(' ').toStdString();
    QThread::msleep(1000);
    EXPECT_FALSE(islandOpen());
    EXPECT_FALSE(s.grabbed(openCloseAccelerator));
}

// GNOME Shell's top bar stands above every window: the island rests just
// below it (its top at the work area's, 32 points down), still centred, and
// a click there opens it with its tabs in sight.
TEST_F(IslandGnomeKeys, TheIslandStandsBelowTheTopBar)
{
    ASSERT_NO_FATAL_FAILURE(startPebblo({}));
    MutterSession &s = *session;
    const int c = s.size().width() / 2;
    const auto barAbove = [](const QImage &shot, int x) {
        // The bar's black from the top edge to its bottom, the clock's light
        // text in the middle of it.
        bool text = false;
        for (int tx = x - 60; tx < x + 60; ++tx)
            text = text || qGray(shot.pixel(tx, 16)) > 180;
        return dark(shot, x - 150, 4) && dark(shot, x - 150, 28) && text;
    };
    const auto compactBelow = [&](const QImage &shot) {
        return barAbove(shot, c) && dark(shot, c - 100, 35) && dark(shot, c + 100, 35) && dark(shot, c, 50) &&
               !dark(shot, c - 160, 44) && !dark(shot, c + 160, 44) && !dark(shot, c, 70);
    };
    ASSERT_TRUE(waitFor([&] { return compactBelow(s.shot()); }, 5000))
        << s.shot(artifacts + QStringLiteral("/gnome-top-bar-compact.png")).isNull();
    s.shot(artifacts + QStringLiteral("/gnome-top-bar-compact.png"));

    ASSERT_TRUE(s.click(c - 60, 44));
    // Open: its header row (the tabs' light labels, left) just below the bar,
    // its bottom edge 32 points lower than at the screen's top.
    const auto openBelow = [&](const QImage &shot) {
        int light = 0;
        for (int y = 42; y < 58; ++y)
            for (int x = c - 200; x < c - 100; ++x)
                light += qGray(shot.pixel(x, y)) > 110;
        return barAbove(shot, c) && dark(shot, c - 230, 36) && dark(shot, c + 230, 36) && light > 20 &&
               dark(shot, c, 146) && !dark(shot, c, 160);
    };
    EXPECT_TRUE(waitFor([&] { return openBelow(s.shot()); }, 5000))
        << "the island did not open below the bar"
        << s.shot(artifacts + QStringLiteral("/gnome-top-bar-not-open.png")).isNull();
    QThread::msleep(300);
    s.shot(artifacts + QStringLiteral("/gnome-top-bar-open.png"));
}
