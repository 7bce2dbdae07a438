// The real program in a headless sway session as a sway user meets it
// beside a native window: the shortcut the user let Pebblo add to sway's
// key bindings opens the island while the native window keeps the keyboard,
// and a recording through the wlr screen-cast portal shows the native
// window.

#include "support/native_window_log.h"
#include "support/sway_session.h"

#include "platform/settings_store.h"
#include "state/desktop_shortcut_binder.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

const QString pebbloPath = QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo");
const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");
const QString nativeWindow = QStringLiteral(PEBBLO_SOURCE_DIR "/tests/support/native_click_window.py");

// The open island's tabs on a 1280 wide output: the grey "Sesiones" among them.
bool tabsShown(const QImage &img)
{
    return pixelsWhere(img, QRect(455, 12, 36, 12), [](QColor c) {
               return c.red() > 115 && c.green() > 115 && c.blue() > 115;
           }) > 15;
}

// The native window's #268c40.
bool nativeGreen(const QColor &c)
{
    return std::abs(c.red() - 0x26) < 14 && std::abs(c.green() - 0x8c) < 14 && std::abs(c.blue() - 0x40) < 14;
}


class IslandSwayDesktop : public ::testing::Test
{
protected:
    // Shift+Super+N, the open/close shortcut's default, through wtype's
    // virtual keyboard.
    int pressOpenClose() const
    {
        return s.run(QStringLiteral("wtype"), {QStringLiteral("-M"), QStringLiteral("shift"), QStringLiteral("-M"),
                                               QStringLiteral("logo"), QStringLiteral("n"), QStringLiteral("-m"),
                                               QStringLiteral("logo"), QStringLiteral("-m"), QStringLiteral("shift")});
    }
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
        ASSERT_TRUE(s.ready()) << s.error().toStdString();
    }
    void TearDown() override
    {
        // Pebblo first, while the portal it shares through is still there.
        for (auto it = programs.rbegin(); it != programs.rend(); ++it)
            stop(**it);
        programs.clear();
    }
    static void stop(QProcess &p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(20000))
            p.kill();
        p.waitForFinished(2000);
    }

    // The native window, tiled over the whole output, with the keyboard.
    void startNative()
    {
        programs.push_back(s.start(QStringLiteral("/usr/bin/python3"),
                                   {s.reachable(nativeWindow), nativeLog(), QStringLiteral("--app-id"),
                                    QStringLiteral("pebblo.test.native")}));
        ASSERT_TRUE(SwaySession::waitUntil([&] { return nativeFocused(); }, 15000))
            << s.readFile(s.logFile(QStringLiteral("python3"))).toStdString();
    }
    QString nativeLog() const { return s.home() + QStringLiteral("/native.log"); }
    bool nativeFocused() const
    {
        const auto f = s.focusedView();
        return f && f->value(QLatin1String("app_id")).toString() == QLatin1String("pebblo.test.native");
    }

    void startPebblo(const QVariantMap &settings)
    {
        {
            JsonSettingsStore store(s.home() + QStringLiteral("/.config/Pebblo/settings.json"), 0);
            store.setValue(QStringLiteral("autoCloseInterval"), 1.0);
            for (auto it = settings.begin(); it != settings.end(); ++it)
                store.setValue(it.key(), it.value());
            store.flush();
        }
        s.chownToUser(s.home());
        QMap<QString, QString> env;
        if (qEnvironmentVariableIsSet("PEBBLO_WORKSPACE_ROOT"))
            env.insert(QStringLiteral("PEBBLO_WORKSPACE_ROOT"), qEnvironmentVariable("PEBBLO_WORKSPACE_ROOT"));
        programs.push_back(s.start(s.reachable(pebbloPath), {}, env));
        pebblo = programs.back().get();
        // The greeting over, the island rests compact (240 × 24 at the top).
        ASSERT_TRUE(SwaySession::waitUntil([&] { return islandHeight() > 60; }, 20000)) << "no greeting: " << log();
        ASSERT_TRUE(SwaySession::waitUntil([&] { return islandHeight() > 0 && islandHeight() <= 60; }, 20000))
            << "the island never came down to compact: " << islandHeight();
    }
    std::string log() const { return s.readFile(s.logFile(pebbloPath)).right(3000).toStdString(); }
    // The island's window (Pebblo's XWayland window named Pebblo) as sway
    // has it; 0 when there is none.
    int islandHeight() const
    {
        const qint64 pid = pebblo ? pebblo->processId() : -1;
        const auto node = s.view([pid](const QJsonObject &n) {
            return n.value(QLatin1String("pid")).toInteger() == pid &&
                   n.value(QLatin1String("shell")).toString() == QLatin1String("xwayland") &&
                   n.value(QLatin1String("name")).toString() == QLatin1String("Pebblo");
        });
        return node ? SwaySession::rectOf(*node).height() : 0;
    }
    QString recorderLog() const
    {
        return s.readFile(s.home() + QStringLiteral("/.local/state/Brimlet/recorder.log"));
    }

    SwaySession s;
    std::vector<std::unique_ptr<QProcess>> programs;
    QProcess *pebblo = nullptr;
};

} // namespace

// The default open/close shortcut (Shift+Super+N), bound in sway with the
// user's consent, typed while the native window has the keyboard: sway runs
// `pebblo --action toggleIsland` in the session and the running Pebblo opens.
TEST_F(IslandSwayDesktop, TheBoundShortcutOpensTheIslandWhileANativeWindowKeepsTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startNative());
    // The open/close shortcut turned on (it is off at first) and sway's key
    // bindings consented to, as the Shortcuts pane stores them.
    ASSERT_NO_FATAL_FAILURE(startPebblo({{QString::fromLatin1(DesktopShortcutBinder::consentKey), true},
                                         {QStringLiteral("hotkeyEnabled"), true}}));
    ASSERT_TRUE(nativeFocused()) << "Pebblo took the keyboard as it started";

    ASSERT_EQ(pressOpenClose(), 0);
    EXPECT_TRUE(SwaySession::waitUntil([&] { return islandHeight() > 100; }, 8000))
        << "the island stayed at " << islandHeight() << ": "
        << s.readFile(s.home() + QStringLiteral("/.local/state/Brimlet/pebblo.log")).toStdString() << "\n"
        << s.readFile(s.folder() + QStringLiteral("/sway.log")).toStdString();
    EXPECT_TRUE(SwaySession::waitUntil([&] { return tabsShown(s.shot()); }, 5000));
    s.shot(artifacts + QStringLiteral("/sway-shortcut-opened.png"));
    EXPECT_TRUE(nativeFocused());
    // sway kept the bound key for itself: the native window never saw it.
    for (const QJsonObject &line : logLines(nativeLog()))
        EXPECT_NE(line.value(QLatin1String("event")).toString(), QLatin1String("key"))
            << QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString();
}

// Without the consent nothing is bound: the same keys go to the native window.
TEST_F(IslandSwayDesktop, WithoutConsentTheKeysReachTheNativeWindow)
{
    ASSERT_NO_FATAL_FAILURE(startNative());
    ASSERT_NO_FATAL_FAILURE(startPebblo({{QStringLiteral("hotkeyEnabled"), true}}));
    ASSERT_EQ(pressOpenClose(), 0);
    EXPECT_TRUE(SwaySession::waitUntil([&] {
        for (const QJsonObject &line : logLines(nativeLog()))
            if (line.value(QLatin1String("event")).toString() == QLatin1String("key"))
                return true;
        return false;
    }, 5000)) << s.readFile(nativeLog()).toStdString();
    EXPECT_LE(islandHeight(), 60);
}

// Grabar through xdg-desktop-portal-wlr: the portal shares the output with
// no chooser, and the movie shows the native window's green where it lies.
TEST_F(IslandSwayDesktop, ARecordingThroughTheWlrPortalShowsTheNativeWindow)
{
    QString why;
    ASSERT_TRUE(s.startScreenCast(&why)) << why.toStdString();
    // The voice: a 440 Hz tone on the session's own sound server.
    programs.push_back(s.start(QStringLiteral("pulseaudio"),
                               {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--load=module-native-protocol-unix"),
                                QStringLiteral("--load=module-sine-source source_name=tone frequency=440")}));
    ASSERT_TRUE(SwaySession::waitUntil([&] { return QFile::exists(s.runtimeDir() + QStringLiteral("/pulse/native")); }, 20000))
        << s.readFile(s.logFile(QStringLiteral("pulseaudio"))).toStdString();
    ASSERT_NO_FATAL_FAILURE(startNative());
    const auto native = s.viewWithAppId(QStringLiteral("pebblo.test.native"));
    ASSERT_TRUE(native);
    const QRect nativeRect = SwaySession::rectOf(*native);
    ASSERT_NO_FATAL_FAILURE(startPebblo({{QString::fromLatin1(DesktopShortcutBinder::consentKey), true},
                                         {QStringLiteral("hotkeyEnabled"), true}}));

    // The record card: the island (opened with its shortcut), its record
    // pill, then "Grabar pantalla".
    ASSERT_EQ(pressOpenClose(), 0);
    ASSERT_TRUE(SwaySession::waitUntil([&] { return tabsShown(s.shot()); }, 8000))
        << "the island did not open: " << s.shot(artifacts + QStringLiteral("/sway-rec-not-open.png")).isNull();
    QThread::msleep(800);
    ASSERT_TRUE(s.click(QPoint(640 + 175, 71)));
    QPoint button;
    SwaySession::waitUntil([&] { return !(button = recordButton(s.shot())).isNull(); }, 8000);
    s.shot(artifacts + QStringLiteral("/sway-recording-card.png"));
    ASSERT_FALSE(button.isNull()) << "no record button";
    ASSERT_TRUE(s.click(button));
    // No chooser: the portal shares HEADLESS-1 as its config says.
    const QString portalLog = s.logFile(QStringLiteral("xdg-desktop-portal-wlr"));
    SwaySession::waitUntil([&] {
        return recorderLog().contains(QStringLiteral("capture started")) || recorderLog().contains(QStringLiteral("fail:"));
    }, 15000);
    if (!recorderLog().contains(QStringLiteral("capture started")) &&
        s.readFile(portalLog).contains(QStringLiteral("unable to receive a valid format from wlr_screencopy"))) {
        // xdg-desktop-portal-wlr 0.7.0 wants a dmabuf format from
        // screencopy v3 as well as a shared-memory one; sway on the pixman
        // renderer (no GPU render node here) offers only the latter, so the
        // portal ends the session at Start. Pebblo says so and runs on.
        EXPECT_TRUE(recorderLog().contains(QStringLiteral("fail:"))) << recorderLog().toStdString();
        EXPECT_EQ(pebblo->state(), QProcess::Running);
        EXPECT_TRUE(QDir(s.home() + QStringLiteral("/Videos/Pebblo"))
                        .entryList({QStringLiteral("*.mp4"), QStringLiteral(".pebblo-recording-*")},
                                   QDir::Files | QDir::Hidden)
                        .isEmpty());
        s.shot(artifacts + QStringLiteral("/sway-recording-refused.png"));
        GTEST_SKIP() << "xdg-desktop-portal-wlr cannot share this sway's output without a dmabuf format "
                        "(sway offers screencopy v3 on the pixman renderer):\n"
                     << recorderLog().toStdString() << "\n"
                     << s.readFile(portalLog)
                            .split(QLatin1Char('\n'))
                            .filter(QRegularExpression(QStringLiteral("screencopy|dmabuf|gbm")))
                            .join(QLatin1Char('\n'))
                            .toStdString();
    }
    ASSERT_TRUE(recorderLog().contains(QStringLiteral("capture started")))
        << recorderLog().toStdString() << "\n" << s.readFile(portalLog).right(3000).toStdString();
    QThread::msleep(4000);
    s.shot(artifacts + QStringLiteral("/sway-recording-running.png"));

    // Quitting ends the recording and waits for the movie.
    stop(*pebblo);
    EXPECT_EQ(pebblo->exitCode(), 0);
    const QString folder = s.home() + QStringLiteral("/Videos/Pebblo");
    const QStringList movies = QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(movies.size(), 1) << movies.join(' ').toStdString() << recorderLog().toStdString();
    const QString movie = folder + QLatin1Char('/') + movies[0];
    QFile::remove(artifacts + QStringLiteral("/sway-recording.mp4"));
    QFile::copy(movie, artifacts + QStringLiteral("/sway-recording.mp4"));
    const QString frame = artifacts + QStringLiteral("/sway-recording-frame.png");
    QFile::remove(frame);
    // Two seconds in, and the frame before the end: the window all along.
    for (const QString &at : {QStringLiteral("2"), QStringLiteral("-0.3")}) {
        QProcess decode;
        decode.start(QStringLiteral("ffmpeg"),
                     at.startsWith(QLatin1Char('-'))
                         ? QStringList{"-v", "error", "-sseof", at, "-i", movie, "-frames:v", "1", "-y", frame}
                         : QStringList{"-v", "error", "-ss", at, "-i", movie, "-frames:v", "1", "-y", frame});
        ASSERT_TRUE(decode.waitForFinished(20000));
        const QImage picture(frame);
        ASSERT_EQ(picture.size(), s.outputSize()) << "at " << at.toStdString();
        // Below and beside the island, over the native window.
        for (const QPoint p : {QPoint(100, 300), QPoint(200, 750), QPoint(640, 600), QPoint(1200, 780), QPoint(1200, 100)}) {
            ASSERT_TRUE(nativeRect.contains(p));
            EXPECT_TRUE(nativeGreen(picture.pixelColor(p)))
                << "at " << at.toStdString() << ": " << p.x() << "," << p.y() << " " << picture.pixelColor(p).name().toStdString();
        }
    }
}
