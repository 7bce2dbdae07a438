// The program in a GNOME Wayland session (mutter 43 headless, the program
// on XWayland, a native Wayland window beside it): a recording goes through
// the desktop's ScreenCast portal and shows the native window, and a click
// beside the island reaches the native window below, and Nubbo dropped on
// the native window says why it only lands on the desktop.

#include "island_points.h"
#include "platform/settings_store.h"
#include "support/mutter_session.h"
#include "support/native_window_log.h"
#include "support/tone_server.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

namespace {

const QString pebbloPath = QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo");
const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");
const QString nativeWindow = QStringLiteral(PEBBLO_SOURCE_DIR "/tests/support/native_click_window.py");

bool dark(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// The native window's #268c40.
bool nativeGreen(const QColor &c)
{
    return std::abs(c.red() - 0x26) < 14 && std::abs(c.green() - 0x8c) < 14 && std::abs(c.blue() - 0x40) < 14;
}

// The compact island at rest: dark at its wing, clear beside and below it.
bool compactShown(const QImage &img)
{
    const int c = img.width() / 2;
    return !img.isNull() && dark(img, c - 100, 12) && !dark(img, c - 160, 12) && !dark(img, c, 40) &&
           !dark(img, c - 100, 60);
}

// How many pixels of `r` fail `test`.
int pixelsNot(const QImage &img, const QRect &r, bool (*test)(const QColor &))
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += !test(img.pixelColor(x, y));
    return n;
}

bool greetingShown(const QImage &img)
{
    return !img.isNull() && dark(img, img.width() / 2 - 240, 100);
}


// The portal dialog's "Share": the bright blue of its suggested button.
QRect shareButton(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height() * 2 / 3; y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 90 && c.green() > 110 && c.green() < 160)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

QString recorderLog()
{
    QFile f(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Brimlet/recorder.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(no recorder log)");
}

void writeSettings(const QVariantMap &settings)
{
    JsonSettingsStore store;
    for (const QString &key : store.keys())
        store.remove(key);
    for (auto it = settings.begin(); it != settings.end(); ++it)
        store.setValue(it.key(), it.value());
    store.flush();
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

QList<QJsonObject> events(const QString &log, const QString &kind)
{
    QList<QJsonObject> list;
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return list;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.value(QStringLiteral("event")).toString() == kind)
            list << o;
    }
    return list;
}

class IslandMutter : public ::testing::Test
{
protected:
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

    void startSession(QSize monitor)
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
        session = std::make_unique<MutterSession>(monitor);
        ASSERT_TRUE(session->ready()) << session->error().toStdString();
        nativeLog = QDir::homePath() + QStringLiteral("/native.log");
        QFile::remove(nativeLog);
    }
    // The native window, maximised.
    void startNative()
    {
        native = session->launch(QStringLiteral("/usr/bin/python3"), {nativeWindow, nativeLog});
        ASSERT_TRUE(waitFor([&] { return !events(nativeLog, QStringLiteral("ready")).isEmpty(); }, 15000))
            << native->readAllStandardError().toStdString();
        ASSERT_TRUE(waitFor([&] { return nativeGreen(session->shot().pixelColor(200, session->size().height() - 100)); },
                            10000))
            << "the native window does not show";
    }
    void startPebblo()
    {
        writeSettings({{QStringLiteral("autoCloseInterval"), 1.0}});
        pebblo = session->launch(pebbloPath, {});
        // Compact for two seconds: a frame of the greeting as it grows can
        // look compact.
        ASSERT_TRUE(waitFor([&] { return greetingShown(session->shot()); }, 20000) &&
                    holdsFor([&] { return compactShown(session->shot()); }, 2000, 30000, 50))
            << pebblo->readAllStandardError().toStdString();
    }

    // From the record card to a running capture, the portal's dialog
    // answered with its "Share" button.
    void startRecording()
    {
        MutterSession &s = *session;
        const int c = s.size().width() / 2;
        // The record card: the island, then its record pill, then "Grabar pantalla".
        ASSERT_TRUE(s.click(c, 10));
        ASSERT_TRUE(waitFor([&] { return dark(s.shot(), c, 100); }, 8000))
            << "the island did not open: " << s.shot(artifacts + QStringLiteral("/mutter-not-open.png")).isNull();
        QThread::msleep(800);
        ASSERT_TRUE(s.click(c + 175, 71));
        QPoint button;
        waitFor([&] { return !(button = recordButton(s.shot())).isNull(); }, 8000);
        s.shot(artifacts + QStringLiteral("/mutter-recording-card.png"));
        ASSERT_FALSE(button.isNull()) << "no record button";
        ASSERT_TRUE(s.click(button.x(), button.y()));

        // No chooser of ours: the desktop's own "Screen Share" dialog asks.
        QRect share;
        ASSERT_TRUE(waitFor([&] { return (share = shareButton(s.shot())).width() > 30; }, 20000))
            << "no portal dialog: " << recorderLog().toStdString()
            << s.shot(artifacts + QStringLiteral("/mutter-recording-no-dialog.png")).isNull() << "\n"
            << s.log(QStringLiteral("bus")).toStdString();
        s.shot(artifacts + QStringLiteral("/mutter-recording-portal-dialog.png"));
        ASSERT_TRUE(s.click(share.center().x(), share.center().y()));
        ASSERT_TRUE(waitFor([&] { return recorderLog().contains(QStringLiteral("capture started")); }, 15000))
            << recorderLog().toStdString() << s.shot(artifacts + QStringLiteral("/mutter-recording-not-started.png")).isNull();
    }

    std::unique_ptr<MutterSession> session;
    std::unique_ptr<QProcess> native;
    std::unique_ptr<QProcess> pebblo;
    QString nativeLog;
};

TEST_F(IslandMutter, ARecordingThroughThePortalShowsTheNativeWindow)
{
    // Tall enough that the portal's dialog, centred, lies below the 720 × 440
    // that the island's X window may still take at the top centre.
    startSession(QSize(1920, 1200));
    // The voice: a tone on a sound server of the test's own.
    ToneServer tone;
    if (!tone.ready())
        GTEST_SKIP() << "no pulseaudio to run a private sound server";
    ASSERT_NO_FATAL_FAILURE(startPebblo());
    ASSERT_NO_FATAL_FAILURE(startRecording());
    MutterSession &s = *session;
    const int c = s.size().width() / 2;
    // A native window opened while the recording runs.
    ASSERT_NO_FATAL_FAILURE(startNative());
    QThread::msleep(3000);
    s.shot(artifacts + QStringLiteral("/mutter-recording-running.png"));

    // Quitting waits for the movie.
    const QString folder = QDir::homePath() + QStringLiteral("/Videos/Pebblo");
    quit(*pebblo);
    EXPECT_EQ(pebblo->exitCode(), 0);
    const QStringList movies = QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(movies.size(), 1) << movies.join(' ').toStdString() << recorderLog().toStdString();
    const QString frame = artifacts + QStringLiteral("/mutter-recording-frame.png");
    QFile::remove(frame);
    QProcess decode;
    // Three seconds in: the native window has been up for seconds.
    decode.start(QStringLiteral("ffmpeg"), {"-v", "error", "-ss", "3", "-i", folder + "/" + movies[0], "-frames:v", "1",
                                            "-y", frame});
    ASSERT_TRUE(decode.waitForFinished(20000));
    QProcess::execute(QStringLiteral("cp"), {folder + "/" + movies[0], artifacts + QStringLiteral("/mutter-recording.mp4")});
    const QImage picture(frame);
    ASSERT_EQ(picture.size(), s.size());
    // The native window's green where it is on screen, not black.
    for (const QPoint p : {QPoint(100, 300), QPoint(200, 1100), QPoint(c, 800), QPoint(1800, 1150)})
        EXPECT_TRUE(nativeGreen(picture.pixelColor(p))) << p.x() << "," << p.y() << " "
                                                         << picture.pixelColor(p).name().toStdString();
    // And the island over it, dark at the top centre.
    EXPECT_TRUE(dark(picture, c - 100, 12));
}

TEST_F(IslandMutter, WhenTheDesktopStopsSharingTheRecordingEndsAndIsSaved)
{
    startSession(QSize(1920, 1200));
    ToneServer tone;
    if (!tone.ready())
        GTEST_SKIP() << "no pulseaudio to run a private sound server";
    ASSERT_NO_FATAL_FAILURE(startPebblo());
    ASSERT_NO_FATAL_FAILURE(startRecording());
    QThread::msleep(2000);
    ASSERT_TRUE(session->stopSharing());
    // The movie is saved while the program runs on.
    const QString folder = QDir::homePath() + QStringLiteral("/Videos/Pebblo");
    QStringList movies;
    EXPECT_TRUE(waitFor([&] {
        movies = QDir(folder).entryList({QStringLiteral("Grabación*.mp4")}, QDir::Files);
        return !movies.isEmpty();
    }, 15000)) << recorderLog().toStdString();
    EXPECT_EQ(pebblo->state(), QProcess::Running);
    EXPECT_FALSE(recorderLog().contains(QStringLiteral("fail:"))) << recorderLog().toStdString();
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral(".pebblo-recording-*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(IslandMutter, AClickBesideTheIslandReachesTheNativeWindowBelow)
{
    startSession(QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(startNative());
    ASSERT_NO_FATAL_FAILURE(startPebblo());
    MutterSession &s = *session;
    const int before = int(events(nativeLog, QStringLiteral("press")).size());
    // Inside the 720 × 440 the island's window once took, outside what it draws.
    ASSERT_TRUE(s.click(400, 200));
    ASSERT_TRUE(waitFor([&] { return events(nativeLog, QStringLiteral("press")).size() > before; }, 5000))
        << "the click did not reach the native window";
    EXPECT_EQ(events(nativeLog, QStringLiteral("press")).last().value(QStringLiteral("button")).toInt(), 1);
}

// The light glyphs of a page's text on the open island, in a band of it.
int lightPixels(const QImage &img, const QRect &band)
{
    int n = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
    return n;
}

// GNOME tells no program which window lies under a point: Nubbo dragged out
// of the island and dropped on the native window stays on the desktop, and
// the island says so instead of nothing.
TEST_F(IslandMutter, NubboDroppedOnTheNativeWindowSaysGnomeHidesTheWindowUnderIt)
{
    startSession(QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(startNative());
    ASSERT_NO_FATAL_FAILURE(startPebblo());
    MutterSession &s = *session;
    const int c = s.size().width() / 2;
    // Just after the greeting the compact island's window may still be
    // moved about for a moment.
    QThread::msleep(1500);
    ASSERT_TRUE(waitFor([&] { return compactShown(s.shot()); }, 5000));
    ASSERT_TRUE(s.click(c, 10));
    ASSERT_TRUE(waitFor([&] { return dark(s.shot(), c, 100); }, 8000))
        << "the island did not open: " << s.shot(artifacts + QStringLiteral("/mutter-drop-not-open.png")).isNull();
    QThread::msleep(800); // the spring settles
    const QImage open = s.shot(artifacts + QStringLiteral("/mutter-drop-open.png"));

    // Pressed on the open island's mascot, moved with the button held, let go
    // over the native window.
    const QPoint from = openBotPoint(c - 360);
    const QPoint to(900, 600);
    ASSERT_TRUE(s.moveTo(from.x(), from.y()));
    QThread::msleep(200);
    ASSERT_TRUE(s.button(true));
    for (int step = 1; step <= 12; ++step) {
        ASSERT_TRUE(s.moveTo(from.x() + (to.x() - from.x()) * step / 12, from.y() + (to.y() - from.y()) * step / 12));
        QThread::msleep(40);
    }
    QThread::msleep(200);
    ASSERT_TRUE(s.button(false));

    // Nubbo lands where it was let go, over the native window's green...
    QImage shot;
    EXPECT_TRUE(waitFor([&] {
        shot = s.shot();
        return pixelsNot(shot, QRect(to - QPoint(40, 40), QSize(80, 80)), nativeGreen) > 1500;
    }, 5000)) << s.shot(artifacts + QStringLiteral("/mutter-drop-no-mascot.png")).isNull();
    // ...and the island opens on a note across its middle.
    EXPECT_TRUE(waitFor([&] {
        shot = s.shot();
        return dark(shot, c, 60) && lightPixels(shot, QRect(c - 200, 30, 400, 70)) > 300;
    }, 5000)) << s.shot(artifacts + QStringLiteral("/mutter-drop-no-note.png")).isNull();
    s.shot(artifacts + QStringLiteral("/mutter-drop-note.png"));
    // Not the page it had before the drag.
    EXPECT_NE(shot.copy(c - 200, 30, 400, 70), open.copy(c - 200, 30, 400, 70));
    // The click went to no window: the native one saw no press.
    EXPECT_TRUE(events(nativeLog, QStringLiteral("press")).isEmpty());
}

} // namespace
