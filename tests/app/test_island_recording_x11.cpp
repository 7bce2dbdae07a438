// The program records the screen from the island: the record pill, its
// card, our monitor chooser, the tray of a running recording, and a quit
// during the recording that waits for the movie to be saved.

#include "x11_desktop_support.h"
#include "support/native_window_log.h"

#include "support/tone_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <cstdlib>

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

bool visibleWindowNamed(const Desktop &d, const QString &name)
{
    return !capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--name"), QStringLiteral("^") + name + QStringLiteral("$")})
                .trimmed()
                .isEmpty();
}

// The recorder's windows by their titles in English, the program's language
// when none is chosen.
const QString kOptions = QStringLiteral("Recording options");
const QString kChooser = QStringLiteral("Record screen");
const QString kPreview = QStringLiteral("Recording");

QString recorderLog()
{
    QFile f(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Brimlet/recorder.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(no recorder log)");
}

QString moviesFolder()
{
    return QDir::homePath() + QStringLiteral("/Videos/Pebblo");
}

bool pink(const QColor &c)
{
    return c.red() > 220 && c.green() > 90 && c.green() < 140 && c.blue() > 160;
}


// Opens the island on the record pill; the record button's centre, or a
// null point when the card did not come.
QPoint openRecorderCard(const Desktop &d, const QString &shotName)
{
    click(d, 640, 10);
    if (!waitFor([&] { return dark(d.shot(), 640, 100); }, 8000))
        return {};
    // The pill row takes its place only once the island's spring has
    // settled; a click before that lands where the pill is not yet.
    QThread::msleep(800);
    d.shot(artifacts + QStringLiteral("/") + shotName + QStringLiteral("-island-open.png"));
    // The record pill comes into focus with the recorder's card.
    click(d, 815, 71);
    // "Grabar pantalla": the pink label that opens the card's action row.
    QPoint button;
    waitFor([&] { return !(button = recordButton(d.shot())).isNull(); }, 5000);
    d.shot(artifacts + QStringLiteral("/") + shotName + QStringLiteral("-card.png"));
    return button;
}

// "Opciones…", the label after the record one on its row.
QPoint gearBeside(const Desktop &d, QPoint button)
{
    const QImage shot = d.shot();
    // The record label's last pink on the rows around its middle.
    int right = button.x();
    for (int x = button.x(); x < std::min(shot.width(), button.x() + 140); ++x)
        for (int dy = -4; dy <= 4; ++dy)
            if (pinkLabel(shot.pixelColor(x, button.y() + dy)))
                right = x;
    return QPoint(right + 6 + 20, button.y());
}

// Records the chosen monitor from the card until the preview card floats.
bool recordFromCard(const Desktop &d, QPoint button, const QString &shotName)
{
    click(d, button.x(), button.y());
    // Our chooser lists the one monitor.
    QString chooser;
    if (!waitFor([&] { return !(chooser = windowNamed(d, kChooser)).isEmpty(); }, 8000))
        return false;
    QThread::msleep(300);
    d.shot(artifacts + QStringLiteral("/") + shotName + QStringLiteral("-chooser.png"));
    // The first monitor's button, in the chooser's own coordinates.
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QStringLiteral("--window"), chooser,
           QStringLiteral("180"), QStringLiteral("54")});
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    // Recording: the live preview card floats at the top right.
    const bool started = waitFor([&] { return !windowNamed(d, kPreview).isEmpty(); }, 10000);
    if (!started)
        d.shot(artifacts + QStringLiteral("/") + shotName + QStringLiteral("-not-started.png"));
    return started;
}

QJsonObject probe(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_streams", "-show_format", "-of", "json", path});
    probe.waitForFinished(20000);
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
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
    const QPoint button = openRecorderCard(d, QStringLiteral("recording"));
    ASSERT_FALSE(button.isNull()) << "no record button";
    ASSERT_TRUE(recordFromCard(d, button, QStringLiteral("recording")))
        << "the recording did not start: " << recorderLog().toStdString();
    QThread::msleep(2500);
    d.shot(artifacts + QStringLiteral("/recording-running.png"));

    // Quitting waits for the movie.
    const QString folder = moviesFolder();
    ::kill(pid_t(app.process.processId()), SIGTERM);
    ASSERT_TRUE(app.process.waitForFinished(20000));
    EXPECT_EQ(app.process.exitCode(), 0);
    const QStringList movies = QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(movies.size(), 1) << movies.join(' ').toStdString();
    EXPECT_TRUE(movies[0].startsWith(QStringLiteral("Grabación "))) << movies[0].toStdString();
    const QJsonObject info = probe(folder + "/" + movies[0]);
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

// Whether another client holds the pointer and the keyboard: a grab of
// our own on the root window is refused as already taken.
bool inputHeldByAnother(const Desktop &d)
{
    xcb_connection_t *c = xcb_connect(d.display().toUtf8().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_grab_pointer_reply_t *pointer = xcb_grab_pointer_reply(
        c, xcb_grab_pointer(c, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    xcb_grab_keyboard_reply_t *keyboard = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    const bool held = pointer && pointer->status == XCB_GRAB_STATUS_ALREADY_GRABBED && keyboard
                      && keyboard->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    std::free(pointer);
    std::free(keyboard);
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    xcb_disconnect(c);
    return held;
}

bool optionsGone(const Desktop &d)
{
    return waitFor([&] { return !visibleWindowNamed(d, kOptions); }, 8000);
}

TEST(IslandRecordingX11, TheOptionsPopUpClosesOnAPressOutsideEscapeAndTheGear)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    QDir().mkpath(artifacts);
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ClickCatcher desktop(d.display().toUtf8(), 1280, 800);
    // The island stays open with the pointer away: only the pop-up's own
    // rules close it here.
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 600.0}});
    ASSERT_TRUE(waitForCompactAfterGreeting(d, 640)) << app.process.readAllStandardError().toStdString();
    const QPoint button = openRecorderCard(d, QStringLiteral("options"));
    ASSERT_FALSE(button.isNull()) << "no record button";
    const QPoint gear = gearBeside(d, button);
    // Open, and holding the pointer and the keyboard (the program gets to
    // its grab a moment after the window is mapped).
    bool held = false;
    const auto open = [&] {
        click(d, gear.x(), gear.y());
        const bool shown = waitFor([&] { return visibleWindowNamed(d, kOptions); }, 8000);
        held = shown && waitFor([&] { return inputHeldByAnother(d); }, 8000);
        return shown;
    };
    ASSERT_TRUE(open()) << "the gear opened no options: " << app.process.readAllStandardError().toStdString();
    d.shot(artifacts + QStringLiteral("/options-open.png"));
    // Its own switches still answer a click, and it stays: the microphone's,
    // pink while on, in the pop-up's own coordinates.
    const QString id = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                             QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                             QStringLiteral("^") + kOptions + QStringLiteral("$")})
                           .section(QLatin1Char('\n'), 0, 0)
                           .trimmed();
    const QStringList where = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("getwindowgeometry"),
                                                    QStringLiteral("--shell"), id})
                                  .split(QLatin1Char('\n'));
    const auto field = [&](const QString &key) {
        return where.filter(QRegularExpression(QStringLiteral("^") + key + QStringLiteral("="))).value(0).section('=', 1).toInt();
    };
    // The switch stands below the pop-up's note, which takes one line or two
    // depending on the language; mapped is not yet drawn: on a busy machine
    // its first frame comes later.
    QPoint microphone(field(QStringLiteral("X")) + 37, -1);
    const bool drawn = waitFor([&] {
        const QImage shot = d.shot();
        for (int y = field(QStringLiteral("Y")) + 60; y < field(QStringLiteral("Y")) + 160; ++y)
            if (pink(shot.pixelColor(microphone.x(), y))) {
                microphone.setY(y + 4);
                return pink(shot.pixelColor(microphone));
            }
        return false;
    }, 5000);
    ASSERT_TRUE(drawn)
        << "no microphone switch at " << microphone.x() << "," << microphone.y();
    click(d, microphone.x(), microphone.y());
    EXPECT_TRUE(waitFor([&] { return !pink(d.shot().pixelColor(microphone)); }, 5000)) << "the switch did not turn off";
    EXPECT_TRUE(visibleWindowNamed(d, kOptions));

    click(d, 200, 600);
    EXPECT_TRUE(optionsGone(d)) << "a click outside left the options open; input held: " << held;
    d.shot(artifacts + QStringLiteral("/options-after-click-outside.png"));

    ASSERT_TRUE(open()) << "the gear did not open the options again";
    d.run({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(optionsGone(d)) << "Escape left the options open; input held: " << held;

    ASSERT_TRUE(open()) << "the gear did not open the options a third time";
    click(d, gear.x(), gear.y());
    EXPECT_TRUE(optionsGone(d)) << "the gear again left the options open; input held: " << held;
    // Each of them closed the pop-up, not the island.
    EXPECT_TRUE(dark(d.shot(), 420, 60));
}

TEST(IslandRecordingX11, TheOptionsPopUpGoesWhenTheIslandCollapses)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    QDir().mkpath(artifacts);
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ClickCatcher desktop(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 1.0}});
    ASSERT_TRUE(waitForCompactAfterGreeting(d, 640)) << app.process.readAllStandardError().toStdString();
    const QPoint button = openRecorderCard(d, QStringLiteral("options-collapse"));
    ASSERT_FALSE(button.isNull()) << "no record button";
    const QPoint gear = gearBeside(d, button);
    click(d, gear.x(), gear.y());
    ASSERT_TRUE(waitFor([&] { return visibleWindowNamed(d, kOptions); }, 8000)) << "the gear opened no options";
    // The pointer leaves the island, which collapses a second later.
    mouse(d, 200, 600);
    ASSERT_TRUE(waitFor([&] { return !dark(d.shot(), 420, 60); }, 10000)) << "the island did not collapse";
    EXPECT_TRUE(optionsGone(d)) << "the collapsed island left its options open";
    d.shot(artifacts + QStringLiteral("/options-after-collapse.png"));
}

TEST(IslandRecordingX11, AMovieCutShortByACrashIsNamedAtTheNextStart)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        GTEST_SKIP() << "ffprobe is needed";
    QDir().mkpath(artifacts);
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ToneServer tone;
    if (!tone.ready())
        GTEST_SKIP() << "no pulseaudio to run a private sound server";
    ClickCatcher desktop(d.display().toUtf8(), 1280, 800);
    const QString folder = moviesFolder();
    const QDateTime began = QDateTime::currentDateTime().addSecs(-1);
    const QStringList staging{QStringLiteral(".pebblo-recording-*.mp4")};
    {
        Pebblo first(d, {{QStringLiteral("autoCloseInterval"), 1.0}});
        ASSERT_TRUE(waitForCompactAfterGreeting(d, 640)) << first.process.readAllStandardError().toStdString();
        const QPoint button = openRecorderCard(d, QStringLiteral("crash"));
        ASSERT_FALSE(button.isNull()) << "no record button";
        ASSERT_TRUE(recordFromCard(d, button, QStringLiteral("crash")))
            << "the recording did not start: " << recorderLog().toStdString();
        // More than a second of the movie on disk, then the program dies
        // without a word.
        double written = 0;
        const bool enough = waitFor([&] {
            const QStringList staged = QDir(folder).entryList(staging, QDir::Files | QDir::Hidden);
            if (staged.size() != 1)
                return false;
            written = probe(folder + QLatin1Char('/') + staged[0])[QStringLiteral("format")]
                          .toObject()[QStringLiteral("duration")]
                          .toString()
                          .toDouble();
            return written > 1.5;
        }, 30000);
        ASSERT_TRUE(enough) << "the staged movie holds " << written << " s";
        ::kill(pid_t(first.process.processId()), SIGKILL);
        ASSERT_TRUE(first.process.waitForFinished(10000));
    }
    const QStringList left = QDir(folder).entryList(staging, QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1) << QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    ASSERT_TRUE(QDir(folder).entryList({QStringLiteral("Grabación *")}, QDir::Files).isEmpty());

    Pebblo second(d, {{QStringLiteral("autoCloseInterval"), 600.0}});
    QStringList named;
    ASSERT_TRUE(waitFor([&] {
        named = QDir(folder).entryList({QStringLiteral("Grabación *.mp4")}, QDir::Files);
        return !named.isEmpty();
    }, 15000)) << "the cut movie was not named: " << recorderLog().toStdString();
    ASSERT_EQ(named.size(), 1);
    EXPECT_TRUE(QDir(folder).entryList(staging, QDir::Files | QDir::Hidden).isEmpty());
    // Dated by its own time: within the first run.
    const QDateTime stamp = QDateTime::fromString(named[0].mid(10, 19), QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    EXPECT_GE(stamp, began.addMSecs(-began.time().msec())) << named[0].toStdString();
    EXPECT_LE(stamp, QDateTime::currentDateTime()) << named[0].toStdString();
    // It plays up to where the program died.
    const QJsonObject info = probe(folder + QLatin1Char('/') + named[0]);
    const QJsonArray streams = info[QStringLiteral("streams")].toArray();
    ASSERT_FALSE(streams.isEmpty()) << named[0].toStdString();
    EXPECT_EQ(streams[0].toObject()[QStringLiteral("codec_name")].toString(), QStringLiteral("h264"));
    EXPECT_GT(info[QStringLiteral("format")].toObject()[QStringLiteral("duration")].toString().toDouble(), 1.0);

    // The recorder's card says so: its status, one line at other times,
    // takes a second line above the action row.
    ASSERT_TRUE(waitForCompactAfterGreeting(d, 640)) << second.process.readAllStandardError().toStdString();
    const QPoint button = openRecorderCard(d, QStringLiteral("crash-next-start"));
    ASSERT_FALSE(button.isNull()) << "no record button";
    const auto light = [](const QColor &c) { return c.red() > 90 && c.green() > 90 && c.blue() > 90; };
    EXPECT_TRUE(waitFor([&] {
        const QImage shot = d.shot();
        int count = 0;
        for (int y = button.y() - 18; y < button.y() - 8; ++y)
            for (int x = button.x(); x < button.x() + 140; ++x)
                count += light(shot.pixelColor(x, y));
        return count >= 80;
    }, 5000)) << "the card shows no note";
    d.shot(artifacts + QStringLiteral("/crash-next-start-note.png"));
    EXPECT_TRUE(recorderLog().contains(QStringLiteral("recover: ") + left[0] + QStringLiteral(" -> ") + named[0]))
        << recorderLog().toStdString();
}

} // namespace
