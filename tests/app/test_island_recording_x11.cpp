// The program records the screen from the island: the record pill, its
// card, our monitor chooser, the tray of a running recording, and a quit
// during the recording that waits for the movie to be saved.

#include "x11_desktop_support.h"

#include "support/tone_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <csignal>

namespace {

void click(const Desktop &d, int x, int y)
{
    mouse(d, x, y);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
}

QString windowNamed(const Desktop &d, const QString &name)
{
    return capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--name"),
                                 QStringLiteral("^") + name + QStringLiteral("$")})
        .section(QLatin1Char('\n'), 0, 0)
        .trimmed();
}

TEST(IslandRecordingX11, TheRecordPillRecordsTheScreenIntoTheVideosFolder)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        GTEST_SKIP() << "ffprobe is needed";
    QDir().mkpath(artifacts);
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    // The microphone: a tone on a sound server of the test's own.
    ToneServer tone;
    if (!tone.ready())
        GTEST_SKIP() << "no pulseaudio to run a private sound server";
    // A light desktop, for the island's dark shapes to stand out.
    ClickCatcher desktop(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 1.0}});
    ASSERT_TRUE(waitForCompactAfterGreeting(d, 640)) << app.process.readAllStandardError().toStdString();
    click(d, 640, 10);
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    // The pill row takes its place only once the island's spring has
    // settled; a click before that lands where the pill is not yet.
    QThread::msleep(800);
    d.shot(artifacts + QStringLiteral("/recording-island-open.png"));
    // The record pill comes into focus with the recorder's card.
    click(d, 815, 71);
    // The record button: the first pink in the card's right part.
    const auto pink = [](const QColor &c) { return c.red() > 220 && c.green() > 90 && c.green() < 140 && c.blue() > 160; };
    QPoint button;
    ASSERT_TRUE(waitFor([&] {
        const QImage shot = d.shot();
        for (int y = 40; y < 140; ++y)
            for (int x = 480; x < 640; ++x)
                if (pink(shot.pixelColor(x, y)) && pink(shot.pixelColor(x + 20, y))) {
                    button = QPoint(x + 10, y + 4);
                    return true;
                }
        return false;
    }, 5000)) << "no record button";
    d.shot(artifacts + QStringLiteral("/recording-card.png"));
    click(d, button.x(), button.y());

    // Our chooser lists the one monitor.
    QString chooser;
    ASSERT_TRUE(waitFor([&] { return !(chooser = windowNamed(d, QStringLiteral("Grabar pantalla"))).isEmpty(); }, 8000))
        << "no monitor chooser";
    QThread::msleep(300);
    d.shot(artifacts + QStringLiteral("/recording-chooser.png"));
    // The first monitor's button, in the chooser's own coordinates.
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QStringLiteral("--window"), chooser,
           QStringLiteral("180"), QStringLiteral("54")});
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});

    // Recording: the live preview card floats at the top right.
    const auto recorderLog = [] {
        QFile f(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Brimlet/recorder.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(no recorder log)");
    };
    const bool started = waitFor([&] { return !windowNamed(d, QStringLiteral("Grabación")).isEmpty(); }, 10000);
    if (!started)
        d.shot(artifacts + QStringLiteral("/recording-not-started.png"));
    ASSERT_TRUE(started) << "the recording did not start: " << recorderLog().toStdString();
    QThread::msleep(2500);
    d.shot(artifacts + QStringLiteral("/recording-running.png"));

    // Quitting waits for the movie.
    const QString folder = QDir::homePath() + QStringLiteral("/Videos/Pebblo");
    ::kill(pid_t(app.process.processId()), SIGTERM);
    ASSERT_TRUE(app.process.waitForFinished(20000));
    EXPECT_EQ(app.process.exitCode(), 0);
    const QStringList movies = QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(movies.size(), 1) << movies.join(' ').toStdString();
    EXPECT_TRUE(movies[0].startsWith(QStringLiteral("Grabación "))) << movies[0].toStdString();
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_streams", "-show_format", "-of", "json",
                                            folder + "/" + movies[0]});
    probe.waitForFinished(20000);
    const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonArray streams = info[QStringLiteral("streams")].toArray();
    ASSERT_FALSE(streams.isEmpty());
    EXPECT_EQ(streams[0].toObject()[QStringLiteral("codec_name")].toString(), QStringLiteral("h264"));
    EXPECT_EQ(streams[0].toObject()[QStringLiteral("width")].toInt(), 1280);
    EXPECT_EQ(streams.size(), 2); // the voice as AAC
    // The desktop, as recorded, a second in.
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"), {"-v", "error", "-ss", "1", "-i", folder + "/" + movies[0], "-frames:v", "1",
                                            "-y", artifacts + "/recording-frame.png"});
    decode.waitForFinished(20000);
    const QImage frame(artifacts + "/recording-frame.png");
    ASSERT_EQ(frame.size(), QSize(1280, 800));
    const QColor desk = frame.pixelColor(100, 600);
    EXPECT_NEAR(desk.red(), 0x4A, 6);
    EXPECT_NEAR(desk.green(), 0x6A, 6);
    EXPECT_NEAR(desk.blue(), 0x8A, 6);
    EXPECT_GT(info[QStringLiteral("format")].toObject()[QStringLiteral("duration")].toString().toDouble(), 2.0);
}

} // namespace
