/*
 * Records a private Xvfb screen through the real X11 backend and judges the movie from outside:
 * ffprobe reports the streams, ffmpeg decodes single frames to raw pixels. A test starts a server,
 * builds a Recording on its display, calls start(), answers the fake picker and then waits until
 * the recorder records or reports an error. The stop is asynchronous as well, so the saved path is
 * read after its callback has run. Without Xvfb or ffprobe the tests skip.
 */
#include "recording/fake_recorder_platform.h"
#include "recording/screen_recorder.h"
#include "recording/x11_capture_backend.h"

#include "platform/virtual_time.h"
#include "support/tone_server.h"
#include "support/wait_for.h"
#include "support/xvfb_server.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

namespace {

// A window of one colour over the whole screen, on its own connection.
class ColourWindow
{
public:
    ColourWindow(const QString &display, QSize size, std::uint32_t rgb)
    {
        m_conn = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_conn))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        const xcb_window_t w = xcb_generate_id(m_conn);
        // The values must follow the mask bits from lowest to highest: background pixel first,
        // then override-redirect, which keeps a window manager from moving the window. The colour
        // goes in as a raw pixel value, which reads as 0xRRGGBB on these 24-bit screens.
        const std::uint32_t values[] = {rgb, 1};
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, std::uint16_t(size.width()),
                          std::uint16_t(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_conn, w);
        // The pointer in a corner, away from the pixels the test reads.
        xcb_warp_pointer(m_conn, XCB_NONE, screen->root, 0, 0, 0, 0, 2, 2);
        xcb_aux_sync();
    }
    ~ColourWindow()
    {
        // xcb_connect returns an object even when the connection fails, and that object must be
        // released this way too, so the early return in the constructor needs no cleanup of its
        // own.
        if (m_conn)
            xcb_disconnect(m_conn);
    }

private:
    // xcb only queues requests. Asking for a reply flushes them, and the server handles one
    // connection in order, so once the reply is here the window is mapped and the pointer moved.
    // The caller owns the reply, hence free().
    void xcb_aux_sync() { free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr)); }
    xcb_connection_t *m_conn = nullptr;
};

// If ffprobe fails or prints no JSON the result is an empty object, so a caller sees zero streams
// and its size check fails.
QJsonObject probe(const QString &path)
{
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-show_streams", "-show_format", "-of", "json", path});
    p.waitForFinished(20000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// One decoded frame, taken `at` seconds in, as RGB bytes.
QByteArray frameAt(const QString &path, double at)
{
    // The output is packed, three bytes per pixel without row padding. A failed run gives too few
    // bytes, so callers compare the size with width * height * 3 before they index into it.
    QProcess p;
    p.start("ffmpeg", {"-v", "error", "-ss", QString::number(at), "-i", path, "-frames:v", "1", "-f", "rawvideo",
                       "-pix_fmt", "rgb24", "-"});
    p.waitForFinished(20000);
    return p.readAllStandardOutput();
}

struct Recording
{
    // Members are destroyed from the bottom up: the recorder goes before the backend, and both
    // before the fakes and the clock they were given by plain pointer. The temporary folder goes
    // last. Keep this order.
    QTemporaryDir home;
    VirtualTime bootTime; // never advanced: the stop has all the time it needs
    FakeRecorderPlatform fakes;
    std::unique_ptr<X11CaptureBackend> backend;
    std::unique_ptr<ScreenRecorder> recorder;

    explicit Recording(const QString &display)
    {
        backend = std::make_unique<X11CaptureBackend>(display.toLocal8Bit());
        // Wall clock and scheduler are the real ones, because the backend captures a live screen;
        // the tests therefore have to run the event loop while they wait.
        auto deps = fakes.dependencies(&Clock::system(), &Scheduler::main(), &bootTime, home.filePath("Videos"));
        deps.backend = backend.get();
        recorder = std::make_unique<ScreenRecorder>(deps);
    }
};

bool tools()
{
    return !QStandardPaths::findExecutable("Xvfb").isEmpty() && !QStandardPaths::findExecutable("ffprobe").isEmpty();
}

TEST(X11CaptureBackend, TwoSecondsOfAColouredWindowBecomeAPlayableH264Movie)
{
    if (!tools())
        GTEST_SKIP() << "Xvfb and ffprobe are needed";
    // An odd width: the movie must still have even sides.
    XvfbServer server(QStringLiteral("1001x601x24"));
    ASSERT_FALSE(server.display().isEmpty());
    ColourWindow window(server.display(), QSize(1001, 601), 0x336699);
    Recording rig(server.display());
    rig.recorder->setMicrophoneEnabled(false);
    rig.recorder->start();
    // The chooser offers the X server's own monitor.
    ASSERT_EQ(rig.fakes.picker.offered.size(), 1u);
    EXPECT_EQ(rig.fakes.picker.offered[0].geometry, QRect(0, 0, 1001, 601));
    rig.fakes.picker.choose();
    // Waiting for either outcome ends the wait at once on a failure, and the next line then prints
    // the recorder's own message instead of a bare timeout.
    ASSERT_TRUE(waitFor([&] { return rig.recorder->recording() || rig.recorder->hasError(); }, 10000));
    ASSERT_FALSE(rig.recorder->hasError()) << rig.recorder->error().toStdString();
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabando pantalla"));
    // Copied now because the file is expected to be gone from this path after the stop.
    const QString staging = *rig.recorder->stagingPath();
    QTest::qWait(2000);
    EXPECT_TRUE(rig.recorder->previewModel().hasFrame());
    EXPECT_EQ(rig.recorder->previewModel().frame().width(), 320);
    // 1001x601 scaled to a width of 320 is about 192 high, so (160, 96) is the middle of the
    // thumbnail.
    const QColor thumb = rig.recorder->previewModel().frame().pixelColor(160, 96);
    EXPECT_NEAR(thumb.red(), 0x33, 4);
    EXPECT_NEAR(thumb.blue(), 0x99, 4);
    bool stopped = false;
    rig.recorder->stop([&] { stopped = true; });
    ASSERT_TRUE(waitFor([&] { return stopped; }, 15000));
    ASSERT_FALSE(rig.recorder->hasError()) << rig.recorder->error().toStdString();
    ASSERT_TRUE(rig.recorder->savedPath());
    const QString movie = *rig.recorder->savedPath();
    EXPECT_EQ(QFileInfo(movie).dir().dirName(), "Pebblo");
    EXPECT_FALSE(QFileInfo::exists(staging));

    const QJsonObject info = probe(movie);
    const QJsonArray streams = info["streams"].toArray();
    ASSERT_EQ(streams.size(), 1);
    const QJsonObject video = streams[0].toObject();
    EXPECT_EQ(video["codec_name"].toString(), "h264");
    EXPECT_EQ(video["pix_fmt"].toString(), "yuv420p");
    // Both sides lose one pixel, 1001x601 to 1000x600: yuv420p shares one colour sample among 2x2
    // pixels and needs even sides.
    EXPECT_EQ(video["width"].toInt(), 1000);
    EXPECT_EQ(video["height"].toInt(), 600);
    const double duration = info["format"].toObject()["duration"].toString().toDouble();
    EXPECT_GT(duration, 1.7);
    EXPECT_LT(duration, 3.0);
    // A busy machine may drop a few frames at the full queue (that is its
    // purpose); every frame is either written or counted as dropped.
    const auto &n = *rig.backend->counters();
    EXPECT_GE(n.framesEncoded.load(), 20u);
    EXPECT_EQ(n.framesCaptured.load(), n.framesEncoded.load() + n.framesDropped.load());

    const QByteArray rgb = frameAt(movie, 1.0);
    ASSERT_EQ(rgb.size(), 1000 * 600 * 3);
    for (const QPoint p : {QPoint(500, 300), QPoint(100, 500), QPoint(900, 100)}) {
        // Row start plus column, times three bytes: (500, 300) gives (300 * 1000 + 500) * 3 =
        // 901500.
        const auto *px = reinterpret_cast<const std::uint8_t *>(rgb.constData()) + (p.y() * 1000 + p.x()) * 3;
        // The way to 8-bit YUV and back, plus lossy coding, shifts a channel by a few steps, so an
        // exact comparison would fail.
        EXPECT_NEAR(px[0], 0x33, 6) << p.x();
        EXPECT_NEAR(px[1], 0x66, 6) << p.x();
        EXPECT_NEAR(px[2], 0x99, 6) << p.x();
    }
}

TEST(X11CaptureBackend, AMovieCutShortStillPlaysUpToItsLastFragment)
{
    if (!tools())
        GTEST_SKIP() << "Xvfb and ffprobe are needed";
    XvfbServer server(QStringLiteral("640x480x24"));
    ASSERT_FALSE(server.display().isEmpty());
    ColourWindow window(server.display(), QSize(640, 480), 0x22C55E);
    Recording rig(server.display());
    rig.recorder->setMicrophoneEnabled(false);
    rig.recorder->start();
    rig.fakes.picker.choose();
    ASSERT_TRUE(waitFor([&] { return rig.recorder->recording() || rig.recorder->hasError(); }, 10000));
    const QString staging = *rig.recorder->stagingPath();
    // Long enough for the file to hold complete fragments reaching past the frame read at 0.5 s.
    QTest::qWait(2500);
    // What a crash would leave: the file as it is now, before any trailer.
    const QString copy = rig.home.filePath("cut.mp4");
    ASSERT_TRUE(QFile::copy(staging, copy));
    bool stopped = false;
    rig.recorder->stop([&] { stopped = true; });
    ASSERT_TRUE(waitFor([&] { return stopped; }, 15000));
    const QJsonObject info = probe(copy);
    ASSERT_EQ(info["streams"].toArray().size(), 1);
    EXPECT_EQ(info["streams"].toArray()[0].toObject()["codec_name"].toString(), "h264");
    EXPECT_EQ(frameAt(copy, 0.5).size(), 640 * 480 * 3);
}

TEST(X11CaptureBackend, AMonitorThatIsGoneFailsTheStartWithItsReason)
{
    if (!tools())
        GTEST_SKIP() << "Xvfb and ffprobe are needed";
    XvfbServer server(QStringLiteral("320x240x24"));
    ASSERT_FALSE(server.display().isEmpty());
    Recording rig(server.display());
    rig.recorder->setMicrophoneEnabled(false);
    // The monitor below starts at x = 320, while this screen has columns 0 to 319, so the two
    // share no pixel.
    rig.recorder->start();
    // Unplugged between the chooser's list and the choice: outside the screen now.
    rig.fakes.picker.observer.didSelect({9, QStringLiteral("HDMI-2"), QRect(320, 0, 1920, 1080), 1.0});
    ASSERT_TRUE(waitFor([&] { return rig.recorder->hasError(); }, 10000));
    EXPECT_EQ(rig.recorder->error(), QStringLiteral("La pantalla elegida ya no existe."));
    EXPECT_FALSE(rig.recorder->isBusy());
    // Hidden files are listed too, so a leftover staging file with a dot name would count. A
    // folder that was never made also gives an empty list.
    EXPECT_TRUE(QDir(rig.home.filePath("Videos/Pebblo")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(X11CaptureBackend, TheMicrophoneIsRecordedAsAacAndMovesThePreviewLevel)
{
    if (!tools())
        GTEST_SKIP() << "Xvfb and ffprobe are needed";
    ToneServer tone;
    if (!tone.ready())
        GTEST_SKIP() << "no pulseaudio to run a private sound server";
    XvfbServer server(QStringLiteral("640x480x24"));
    ASSERT_FALSE(server.display().isEmpty());
    ColourWindow window(server.display(), QSize(640, 480), 0x336699);
    Recording rig(server.display());
    // The microphone is left at its default here, which is on, unlike in the tests that switch it
    // off first.
    rig.recorder->start();
    rig.fakes.picker.choose();
    ASSERT_TRUE(waitFor([&] { return rig.recorder->recording() || rig.recorder->hasError(); }, 10000));
    ASSERT_FALSE(rig.recorder->hasError()) << rig.recorder->error().toStdString();
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabando pantalla y voz"));
    EXPECT_TRUE(rig.recorder->previewModel().hasMicrophone());
    EXPECT_TRUE(waitFor([&] { return rig.recorder->previewModel().level() > 0.5; }, 3000));
    QTest::qWait(1500);
    bool stopped = false;
    rig.recorder->stop([&] { stopped = true; });
    ASSERT_TRUE(waitFor([&] { return stopped; }, 15000));
    ASSERT_TRUE(rig.recorder->savedPath()) << rig.recorder->error().toStdString();
    QStringList codecs;
    // toArray() returns the array by value and the loop keeps it alive, so the temporary object
    // from probe() may go away.
    for (const auto &stream : probe(*rig.recorder->savedPath())["streams"].toArray())
        codecs.append(stream.toObject()["codec_name"].toString());
    // Sorted so that the order of the streams in the file doesn't matter.
    codecs.sort();
    EXPECT_EQ(codecs, (QStringList{"aac", "h264"}));
}

TEST(X11CaptureBackend, AMicrophoneThatCannotOpenFailsTheStart)
{
    if (!tools())
        GTEST_SKIP() << "Xvfb and ffprobe are needed";
    QTemporaryDir nowhere;
    // The PulseAudio client takes its server from this variable. A socket path in an empty folder
    // makes the connection fail even on a machine with a running sound server.
    qputenv("PULSE_SERVER", ("unix:" + nowhere.path() + "/none").toUtf8());
    XvfbServer server(QStringLiteral("320x240x24"));
    ASSERT_FALSE(server.display().isEmpty());
    Recording rig(server.display());
    rig.recorder->start();
    rig.fakes.picker.choose();
    ASSERT_TRUE(waitFor([&] { return rig.recorder->hasError(); }, 10000));
    qunsetenv("PULSE_SERVER");
    EXPECT_TRUE(rig.recorder->error().startsWith(QStringLiteral("No se puede abrir el micrófono (")))
        << rig.recorder->error().toStdString();
    // The text in the parentheses comes from the system and may vary, so just the beginning and
    // the end are compared.
    EXPECT_TRUE(rig.recorder->error().endsWith(QStringLiteral("Desactiva Micrófono para grabar sin voz.")));
    EXPECT_TRUE(QDir(rig.home.filePath("Videos/Pebblo")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
