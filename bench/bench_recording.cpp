// links: pebblo_recording Qt6::Core
//
// What recording costs: a 1920x1080 private Xvfb screen whose content keeps
// changing is recorded for some seconds at 30 frames a second through the
// X11 back end (capture, YUV conversion, H.264, fragmented MP4), and the
// program's CPU time per recorded second, the frames captured, encoded and
// dropped are printed. A live preview sink takes the frames as in a real
// recording.
//
//   bench_recording [seconds=10] [x264 preset=superfast]

#include "recording/recording_preview.h"
#include "recording/x11_capture_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// Records a busy virtual screen and relates the CPU time spent to the time recorded. main starts
// Xvfb, lets a second thread run animate on its display, and drives the capture from the Qt event
// loop until the movie is finished. CPU readings for this process and for the X server are taken
// before and after, and their differences are divided by the elapsed wall time. The callbacks
// report through the started, finished and failed flags, which the waiting loops watch. getrusage
// sums over the process's threads, so animate's own client work counts in the program's figure.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Moving coloured blocks over a gradient of bars: something to encode.
void animate(const QByteArray &display, std::atomic<bool> &stop)
{
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    // xcb reads these in the order of the mask bits, lowest first: the background pixel, then
    // override-redirect, which keeps a window manager from placing the window.
    const std::uint32_t values[] = {0x202020, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 0, 0, 1920, 1080, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      s->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, w);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, w, 0, nullptr);
    for (int frame = 0; !stop; ++frame) {
        for (int i = 0; i < 24; ++i) {
            // Red moves with the frame and wraps at 256, green depends on the block alone (at most
            // 230), blue is fixed: frame 10, block 2 gives 0x961480.
            const std::uint32_t colour = (std::uint32_t(frame * 7 + i * 40) & 0xff) << 16 | (i * 10) << 8 | 0x80;
            xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
            // The modulo comes before the narrowing, so both values fit 16 bits: frame 200, block
            // 3 starts at 120, 135.
            const xcb_rectangle_t r{std::int16_t((frame * 9 + i * 80) % 1920), std::int16_t((i * 45) % 1080), 160, 90};
            xcb_poly_fill_rectangle(c, w, gc, 1, &r);
        }
        xcb_flush(c);
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    xcb_disconnect(c);
}

// utime + stime of another process.
double cpuSecondsOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    // The command name may itself hold spaces or brackets, so the split starts after the last
    // closing one. rest[0] is then field 3 of the stat line, and utime and stime, fields 14 and
    // 15, are rest[11] and rest[12].
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (rest.size() < 13)
        return 0;
    return (rest[11].toDouble() + rest[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const QByteArray preset = argc > 2 ? QByteArray(argv[2]) : QByteArray("superfast");

    QProcess xvfb;
    // With -displayfd the server picks a free display number and writes it to the given descriptor
    // once it is ready, so the first output doubles as the ready signal.
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    if (!xvfb.waitForStarted(5000) || !xvfb.waitForReadyRead(10000)) {
        std::fprintf(stderr, "bench_recording: Xvfb does not start\n");
        return 1;
    }
    const QByteArray display = ":" + xvfb.readAllStandardOutput().trimmed();
    std::atomic<bool> stop{false};
    std::thread painter([&] { animate(display, stop); });

    QTemporaryDir dir;
    const QString path = dir.filePath("bench.mp4");
    X11CaptureBackend backend(display);
    backend.setEncoderPreset(preset);
    const auto displays = backend.displays();
    if (displays.empty()) {
        std::fprintf(stderr, "bench_recording: no monitor\n");
        return 1;
    }
    StreamConfiguration config;
    config.width = 1920;
    config.height = 1080;
    bool finished = false, failed = false;
    RecordingOutput::Events events;
    events.didFinish = [&](std::uint64_t) { finished = true; };
    events.didFail = [&](std::uint64_t, QString e) {
        std::fprintf(stderr, "writer failed: %s\n", qPrintable(e));
        failed = true;
    };
    auto output = std::make_shared<RecordingOutput>(path, events);
    auto stream = backend.makeStream(displays[0], config, {});
    stream->addRecordingOutput(output);
    RecordingPreviewModel model;
    auto sink = std::make_shared<RecordingPreviewSink>(&model);
    stream->addStreamOutput(sink, StreamOutputType::screen);
    bool started = false;
    stream->startCapture([&](std::optional<QString> e) {
        if (e) {
            std::fprintf(stderr, "capture failed: %s\n", qPrintable(*e));
            failed = true;
        }
        started = true;
    });
    while (!started)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (failed)
        return 1;
    // The baselines are read once capture has started, which leaves the set-up out of the figures.
    const double cpu0 = cpuSeconds();
    const double server0 = cpuSecondsOf(xvfb.processId());
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < seconds * 1000LL) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    stream->stopCapture([](std::optional<QString>) {});
    // Stopping is not yet the end of the file: the loop goes on until the writer reports, and cpu
    // and recorded both include that time.
    while (!finished && !failed)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double cpu = cpuSeconds() - cpu0;
    // Read while Xvfb still runs, as its /proc entry goes away with it.
    const double server = cpuSecondsOf(xvfb.processId()) - server0;
    const double recorded = double(wall.elapsed()) / 1000.0;
    // animate leaves its loop only on this flag, so it must be set before the join.
    stop = true;
    painter.join();
    const auto &n = *backend.counters();
    std::printf("preset %s, 1920x1080 at 30 fps for %.1f s\n", preset.constData(), recorded);
    std::printf("cpu per recorded second: %.2f cores\n", cpu / recorded);
    std::printf("X server (its copies for the grabs and the drawing): %.2f cores\n", server / recorded);
    std::printf("frames captured %llu (%.1f/s), encoded %llu, dropped %llu\n",
                (unsigned long long)n.framesCaptured.load(), double(n.framesCaptured.load()) / recorded,
                (unsigned long long)n.framesEncoded.load(), (unsigned long long)n.framesDropped.load());
    std::printf("movie %.1f MiB\n", double(QFileInfo(path).size()) / 1048576.0);
    xvfb.terminate();
    xvfb.waitForFinished(3000);
    return failed ? 1 : 0;
}
