// links: pebblo_platform Qt6::Core Qt6::Gui Qt6::Quick
//
// Start-up and resting cost of the program, run under a private Xvfb with
// openbox, next to a minimal Qt Quick window measured in the same run (a
// frameless 720 x 440 window whose only content is one small item animating
// at 60 Hz, on the same software scene graph): time from exec to the window
// being mapped, resident memory, threads and CPU at rest, for the resting
// island before the workspace's warm-up and for the program as it runs. Then
// the program's CPU while closed and idle and while open. Prints one line per
// figure.
//
// Threads and memory are read twice: at 12 s, two seconds after the warm-up
// began, and at 50 s, once idle threads have gone (the web engine's pool
// lets an idle worker go after 30 s, as does Qt's thread pool), which is
// what the program costs at rest. The web engine's own processes (zygotes,
// renderer) and the workspace server are reported apart. Memory at rest is
// also set against a minimal program that holds one web page ready
// (minimal_web_page, built beside this one), running beside it from its
// start and read at the same moment, counted the same way: the program and
// all its processes.
//
//   bench_app_start [path-to-pebblo]   (default: the build's src/app/pebblo)
//   bench_app_start --starts N [path]  (only the start: N launches of each,
//                                       taken in turn, each in a new home)
//   bench_app_start --minimal-window   (the window measured beside it)

#include <QGuiApplication>
#include <QQuickView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    // Fields after the command name in parentheses; utime and stime are 14 and 15.
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (rest.size() < 13)
        return -1;
    return (rest[11].toDouble() + rest[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// A "Key:   1234 kB" line of a /proc file, in MiB.
double mibField(const QString &path, const QByteArray &key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(key))
            return l.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double rssMiB(qint64 pid)
{
    return mibField(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS:");
}

void sleepMs(int ms)
{
    QThread::msleep(ms);
}

int threads(qint64 pid)
{
    return int(QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Proportional share: pages shared with other processes (the web engine's
// library is mapped by its renderer and zygotes too) count in part, so the
// figure also depends on what else on the machine maps the same libraries.
double pssMiB(qint64 pid)
{
    return mibField(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
}

// Thread names with their counts, most first: "6 ThreadPoolForeg, 3 pebblo, ...".
QByteArray threadNames(qint64 pid)
{
    QMap<QByteArray, int> counts;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        if (f.open(QIODevice::ReadOnly))
            ++counts[f.readAll().trimmed()];
    }
    QList<std::pair<int, QByteArray>> sorted;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QByteArrayList parts;
    for (const auto &[count, name] : sorted)
        parts.append(QByteArray::number(count) + ' ' + name);
    return parts.join(", ");
}

// The processes below pid (all generations), by command name.
struct Descendants
{
    int processes = 0;
    int threads = 0;
    double rss = 0;
    double pss = 0;
};

QMap<QByteArray, Descendants> descendants(qint64 pid)
{
    QMap<qint64, qint64> parent;
    QMap<qint64, QByteArray> name;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 p = entry.toLongLong(&ok);
        if (!ok)
            continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(p));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = f.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        name[p] = line.mid(open + 1, close - open - 1);
        parent[p] = line.mid(close + 2).split(' ').value(1).toLongLong();
    }
    QMap<QByteArray, Descendants> byName;
    for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
        qint64 up = it.value();
        for (int depth = 0; depth < 16 && up > 1 && up != pid; ++depth)
            up = parent.value(up, 0);
        if (up != pid)
            continue;
        Descendants &d = byName[name.value(it.key())];
        ++d.processes;
        d.threads += threads(it.key());
        d.rss += std::max(0.0, rssMiB(it.key()));
        d.pss += std::max(0.0, pssMiB(it.key()));
    }
    return byName;
}

double cpuOver(qint64 pid, int seconds)
{
    const double a = cpuSeconds(pid);
    sleepMs(seconds * 1000);
    return (cpuSeconds(pid) - a) / seconds * 100.0;
}

int minimalWindow(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    view.setColor(Qt::transparent);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("data:text/plain,") +
                        QString::fromLatin1(QByteArray("import QtQuick\n"
                                                       "Item {\n"
                                                       "  width: 720; height: 440\n"
                                                       "  Rectangle {\n"
                                                       "    width: 20; height: 20; radius: 10; color: 'white'; y: 10\n"
                                                       "    NumberAnimation on x { from: 340; to: 360; duration: 1000;"
                                                       " loops: Animation.Infinite }\n"
                                                       "  }\n"
                                                       "}\n")
                                                .toPercentEncoding())));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "minimal window: %s\n", qPrintable(view.errors().value(0).toString()));
        return 1;
    }
    view.resize(720, 440);
    view.setPosition(600, 0);
    view.show();
    return app.exec();
}

struct Figures
{
    double mappedMs = -1;
    double rss = -1;
    double restingRss = -1;
    double pss = -1;
    int threads = -1;
    double cpu = -1;
    // Read at 50 s, at rest.
    int settledThreads = -1;
    double settledRss = -1;
    double settledPss = -1;
    QByteArray settledNames;
    QMap<QByteArray, Descendants> helpers;
};

constexpr qint64 settledMs = 50000;

// A program and every process below it, resident and proportional.
struct Held
{
    double programRss = -1, programPss = -1;
    double webRss = 0, webPss = 0;     // the web engine's own processes
    double otherRss = 0, otherPss = 0; // the rest (the workspace server)
    double rss() const { return programRss + webRss + otherRss; }
    double pss() const { return programPss + webPss + otherPss; }
};

Held heldBy(const QMap<QByteArray, Descendants> &helpers, double rss, double pss)
{
    Held h;
    h.programRss = rss;
    h.programPss = pss;
    for (auto it = helpers.cbegin(); it != helpers.cend(); ++it) {
        const bool web = it.key().startsWith("QtWebEngineProc");
        (web ? h.webRss : h.otherRss) += it->rss;
        (web ? h.webPss : h.otherPss) += it->pss;
    }
    return h;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--minimal-window") == 0) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return minimalWindow(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int starts = 0;
    if (args.size() > 1 && args.first() == QLatin1String("--starts")) {
        starts = args.at(1).toInt();
        args = args.mid(2);
        if (starts < 1) {
            std::fprintf(stderr, "--starts needs a count of at least 1\n");
            return 1;
        }
    }
    const QString pebblo = !args.isEmpty() ? args.first()
                                           : QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/pebblo");
    if (!QFile::exists(pebblo)) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(pebblo));
        return 1;
    }
    QTemporaryDir home;
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && xvfb.waitForReadyRead(10000))
        number += xvfb.readAllStandardOutput();
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.path() + QStringLiteral("/.local/state"));
    // A session's runtime folder is in memory (/run/user/<uid>): on disk the
    // program's lock file there would time the disk's flushes.
    QTemporaryDir runtime(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/pebblo-bench-XXXXXX")
                                                                   : QDir::tempPath() + QStringLiteral("/pebblo-bench-XXXXXX"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("PULSE_SERVER"));

    QProcess wm;
    wm.setProcessEnvironment(env);
    wm.start(QStringLiteral("openbox"), {});
    wm.waitForStarted();
    sleepMs(800);

    // Watch the root for the windows: a 720 × 440 top-level that gets mapped.
    xcb_connection_t *c = xcb_connect(display.toUtf8().constData(), nullptr);
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, mask);
    xcb_flush(c);

    auto xdotool = [&](const QStringList &args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), args);
        p.waitForFinished(5000);
    };
    // The pointer starts away from the island, where a user's pointer
    // usually rests.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("1000")});

    // Starts a program and answers how long it took until its 720 × 440
    // window was mapped.
    auto launch = [&](QProcess &program, const QString &path, const QStringList &args, QElapsedTimer &clock) {
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        clock.start();
        program.start(path, args);
        program.waitForStarted();
        xcb_window_t window = 0;
        double mappedMs = -1;
        while (mappedMs < 0 && clock.elapsed() < 20000) {
            xcb_generic_event_t *e = xcb_wait_for_event(c);
            if (!e)
                break;
            const int type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto *ce = reinterpret_cast<xcb_create_notify_event_t *>(e);
                if (ce->width == 720 && ce->height == 440) {
                    window = ce->window;
                    const uint32_t m[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
                    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, m);
                    xcb_flush(c);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto *me = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (window && me->window == window)
                    mappedMs = clock.nsecsElapsed() / 1e6;
            }
            free(e);
        }
        return mappedMs;
    };

    auto finish = [&] {
        wm.terminate();
        wm.waitForFinished(3000);
        xcb_disconnect(c);
        xvfb.terminate();
        xvfb.waitForFinished(3000);
    };

    // Medians of `n` starts of each, in turn so that the machine's load falls
    // on both alike; Pebblo's each in a fresh home, its warm-up held or not.
    auto startMedians = [&](int n, bool holdWarmUp, bool print) {
        QList<double> mine, theirs;
        for (int i = 0; i < n; ++i) {
            for (const bool island : {false, true}) {
                QTemporaryDir runHome;
                const QProcessEnvironment plain = env;
                if (island) {
                    for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
                        const QString sub = env.value(QString::fromLatin1(var)).mid(home.path().size());
                        env.insert(QString::fromLatin1(var), runHome.path() + sub);
                    }
                    if (holdWarmUp)
                        env.insert(QStringLiteral("PEBBLO_BENCH_HOLD_WARMUP"), QStringLiteral("1"));
                }
                QProcess program;
                QElapsedTimer clock;
                const double ms = island ? launch(program, pebblo, {}, clock)
                                         : launch(program, QCoreApplication::applicationFilePath(),
                                                  {QStringLiteral("--minimal-window")}, clock);
                (island ? mine : theirs).append(ms);
                sleepMs(island ? 1500 : 300);
                program.terminate();
                if (!program.waitForFinished(5000)) {
                    program.kill();
                    program.waitForFinished(2000);
                }
                env = plain;
            }
            if (print) {
                std::printf("start %2d: %8.2f ms  minimal window %8.2f ms  ratio %5.2f\n", i + 1, mine.last(),
                            theirs.last(), mine.last() / theirs.last());
                std::fflush(stdout);
            }
        }
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        return std::make_pair(mine.at(mine.size() / 2), theirs.at(theirs.size() / 2));
    };

    if (starts > 0) {
        const auto [a, b] = startMedians(starts, true, true);
        std::printf("median:   %8.2f ms  minimal window %8.2f ms  ratio %5.2f  goal <= 2 x: %s\n", a, b, a / b,
                    a <= 2 * b ? "met" : "NOT MET");
        finish();
        return 0;
    }

    // The minimal window first: start, memory after 2 s, rest for 10 s.
    Figures minimal;
    {
        QProcess program;
        QElapsedTimer clock;
        minimal.mappedMs = launch(program, QCoreApplication::applicationFilePath(), {QStringLiteral("--minimal-window")}, clock);
        sleepMs(2000);
        minimal.rss = rssMiB(program.processId());
        minimal.pss = pssMiB(program.processId());
        sleepMs(1000);
        minimal.threads = threads(program.processId());
        minimal.cpu = cpuOver(program.processId(), 10);
        program.terminate();
        program.waitForFinished(5000);
    }

    // A figure without a goal (nullptr) is one read before the program rests;
    // one with an empty goal is only shown.
    auto row = [](const char *what, double mine, double theirs, const char *unit, const char *goal, bool met) {
        std::printf("%-34s %8.2f %-4s  minimal window %8.2f %-4s  ratio %5.2f  ", what, mine, unit, theirs, unit,
                    theirs > 0 ? mine / theirs : 0.0);
        if (goal && *goal)
            std::printf("goal %s: %s\n", goal, met ? "met" : "NOT MET");
        else
            std::printf("%s\n", goal ? "" : "(not yet at rest)");
    };
    // The start's goal on the median of five starts of each (`start`, with the
    // minimal window's): one start moves by a fifth from run to run.
    auto report = [&](const char *title, const Figures &island, std::pair<double, double> start) {
        std::printf("%s\n", title);
        row("exec to window mapped, median of 5", start.first, start.second, "ms", "<= 2 x",
            start.first <= 2 * start.second);
        row("  this run's own start", island.mappedMs, minimal.mappedMs, "ms", "", false);
        row("resident memory 2 s after start", island.rss, minimal.rss, "MiB", "<= 2 x", island.rss <= 2 * minimal.rss);
        row("resident memory at 12 s", island.restingRss, minimal.rss, "MiB", nullptr, false);
        row("threads at 12 s", island.threads, minimal.threads, "", nullptr, false);
        row("CPU at rest, compact (10 s)", island.cpu, minimal.cpu, "%", "<= 2 x", island.cpu <= 2 * minimal.cpu);
        row("resident memory at rest (50 s)", island.settledRss, minimal.rss, "MiB", "<= 2 x",
            island.settledRss <= 2 * minimal.rss);
        row("threads at rest (50 s)", island.settledThreads, minimal.threads, "", "<= 24", island.settledThreads <= 24);
        std::printf("  proportional memory at rest (50 s): %.1f MiB (minimal window %.1f MiB)\n", island.settledPss,
                    minimal.pss);
        std::printf("  threads at rest: %s\n", island.settledNames.constData());
        for (auto it = island.helpers.cbegin(); it != island.helpers.cend(); ++it)
            std::printf("  its own processes: %d %s, %d threads, %.1f MiB resident, %.1f MiB proportional\n",
                        it->processes, it.key().constData(), it->threads, it->rss, it->pss);
        std::fflush(stdout);
    };
    // Start, memory after 2 s, threads once the greeting is over and the
    // island rests compact (until its minute is up), CPU for 10 s.
    auto measure = [&](QProcess &program, QElapsedTimer &clock, const std::function<void()> &atRest = {}) {
        Figures island;
        island.mappedMs = launch(program, pebblo, {}, clock);
        sleepMs(2000);
        island.rss = rssMiB(program.processId());
        while (clock.elapsed() < 12000)
            sleepMs(100);
        island.threads = threads(program.processId());
        island.restingRss = rssMiB(program.processId());
        island.cpu = cpuOver(program.processId(), 10);
        while (clock.elapsed() < settledMs)
            sleepMs(100);
        island.settledThreads = threads(program.processId());
        island.settledRss = rssMiB(program.processId());
        island.settledPss = pssMiB(program.processId());
        island.settledNames = threadNames(program.processId());
        island.helpers = descendants(program.processId());
        if (atRest)
            atRest();
        return island;
    };

    // The island alone: the workspace's warm-up (its server and web engine)
    // held back by the program's benchmark switch.
    {
        const QProcessEnvironment plain = env;
        env.insert(QStringLiteral("PEBBLO_BENCH_HOLD_WARMUP"), QStringLiteral("1"));
        QProcess program;
        QElapsedTimer clock;
        const Figures alone = measure(program, clock);
        program.terminate();
        program.waitForFinished(5000);
        env = plain;
        report("the resting island, before the workspace's warm-up:", alone, startMedians(5, true, false));
    }

    // The program as it runs: the workspace warmed up once the greeting is over.
    // Beside it, started just before it and read at the same moment: the
    // minimal program that holds one web page ready. Running together, both
    // share the web engine's library with the same other processes, so the
    // proportional figures compare too.
    Held minimalWeb;
    QProcess web;
    {
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/minimal_web_page");
        QElapsedTimer webClock;
        if (!QFile::exists(path) || launch(web, path, {}, webClock) < 0)
            std::fprintf(stderr, "no minimal web page program at %s\n", qPrintable(path));
        // Its page loaded before Pebblo starts, so that the two starts do not
        // share the machine.
        QByteArray said;
        while (!said.contains("loaded") && webClock.elapsed() < 20000 && web.state() == QProcess::Running) {
            web.waitForReadyRead(500);
            said += web.readAllStandardOutput();
        }
        if (!said.contains("loaded"))
            std::fprintf(stderr, "the minimal web page program did not load its page\n");
    }
    // Beside the minimal web page too, as the program below.
    const auto runningStart = startMedians(5, false, false);
    QProcess program;
    QElapsedTimer clock;
    const Figures running = measure(program, clock, [&] {
        const qint64 webPid = web.processId();
        if (webPid > 0)
            minimalWeb = heldBy(descendants(webPid), rssMiB(webPid), pssMiB(webPid));
        web.terminate();
        if (!web.waitForFinished(5000)) {
            web.kill();
            web.waitForFinished(2000);
        }
    });
    report("the program as it runs (workspace warmed up):", running, runningStart);
    const qint64 pid = program.processId();
    {
        const Held mine = heldBy(running.helpers, running.settledRss, running.settledPss);
        std::printf("memory at rest (50 s) against a minimal program that holds one web page ready, each with all "
                    "its processes:\n");
        auto line = [](const char *what, double a, double prog, double web, double other, double b, double bProg,
                       double bWeb) {
            std::printf("  %-12s %7.1f MiB (program %.1f, web engine %.1f, workspace server %.1f)  minimal web page "
                        "%7.1f MiB (program %.1f, web engine %.1f)  ratio %5.2f  goal <= 1.3 x: %s\n",
                        what, a, prog, web, other, b, bProg, bWeb, b > 0 ? a / b : 0.0,
                        b > 0 && a <= 1.3 * b ? "met" : "NOT MET");
        };
        line("resident", mine.rss(), mine.programRss, mine.webRss, mine.otherRss, minimalWeb.rss(),
             minimalWeb.programRss, minimalWeb.webRss);
        line("proportional", mine.pss(), mine.programPss, mine.webPss, mine.otherPss, minimalWeb.pss(),
             minimalWeb.programPss, minimalWeb.webPss);
        // The workspace server is a program of its own (Node.js), mostly its
        // code's pages: the share of it is told apart.
        const double noServerRss = mine.rss() - mine.otherRss, noServerPss = mine.pss() - mine.otherPss;
        std::printf("  without the workspace server: resident %.1f MiB, ratio %.2f; proportional %.1f MiB, ratio "
                    "%.2f\n",
                    noServerRss, minimalWeb.rss() > 0 ? noServerRss / minimalWeb.rss() : 0.0, noServerPss,
                    minimalWeb.pss() > 0 ? noServerPss / minimalWeb.pss() : 0.0);
        std::fflush(stdout);
    }

    // After the compact minute the island closes; the poll slows down.
    while (clock.elapsed() < 72000)
        sleepMs(200);
    std::printf("CPU closed and idle (30 s): %.2f %% of a core (target < 1)\n", cpuOver(pid, 30));

    // Open it: pointer on the island, a click.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("10")});
    sleepMs(300);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    sleepMs(1000);
    std::printf("CPU open, pointer resting on it (10 s): %.2f %% of a core\n", cpuOver(pid, 10));
    std::printf("resident memory after opening: %.1f MiB\n", rssMiB(pid));

    program.terminate();
    program.waitForFinished(5000);
    finish();
    return 0;
}
