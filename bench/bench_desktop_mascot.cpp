// links: pebblo_app
// The desktop mascot left alone on the desktop: the share of one core the
// program spends on it (its window, its drawing, the pointer poll) over a
// few seconds of real time, with agents quiet and the pointer near (awake)
// and far (asleep), in the main pill's costume and plain, and in the costume
// on a desktop without a compositor. Target: under 1 %.
// Two more cases give the floor to read those against: a bare window of the
// mascot's size, cleared and drawn with one disc 30 times a second, as a
// plain raster window and as a Qt Quick window like the mascot's.
// Under QT_QPA_PLATFORM=xcb (an X server, e.g. Xvfb) the poll reads the real
// pointer from the server and is told of its motion, as in the program, so
// it rests while the pointer does; the pointer is warped. Offscreen nothing
// tells of motion and the poll runs 60 times a second.

#include "app/desktop_nubbo_controller.h"
#include "app/island_screens.h"
#include "island/drag_overlay_window.h"
#include "island/island_kit.h"
#include "mascot/bot_canvas_view.h"
#include "mascot/shaded_costume_cache.h"
#include "platform/memory_settings_store.h"
#include "platform/window_hints.h"
#include "state/app_state.h"

#include <QElapsedTimer>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#undef emit

namespace {

class NoHints final : public WindowHints
{
public:
    void applyPanelHints(quint32) override {}
    void setInputRegion(quint32, const QList<QRect> &) override {}
    bool setBoundingRegion(quint32, const QList<QRect> &) override { return true; }
    bool compositor = true;
    bool hasCompositor() override { return compositor; }
};

class OneScreen final : public IslandScreens
{
public:
    QPointF mouse;
    QList<IslandScreenInfo> screens() const override
    {
        IslandScreenInfo s;
        s.name = QStringLiteral("A");
        s.frame = QRectF(0, 0, 1280, 800);
        s.available = s.frame;
        return {s};
    }
    std::optional<qsizetype> mainScreen() const override { return 0; }
    QPointF pointer() const override { return mouse; }
};

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// How often the main thread has gone to sleep: each is one wake-up.
long mainThreadSleeps()
{
    std::ifstream status("/proc/thread-self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    }
    return 0;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Four seconds of the event loop, and what they cost.
void measureFourSeconds(benchmark::State &st, const std::function<std::uint64_t()> &frames)
{
    const std::uint64_t frames0 = frames();
    const double cpu0 = cpuSeconds();
    const long sleeps0 = mainThreadSleeps();
    QElapsedTimer wall;
    wall.start();
    runFor(4000);
    const double seconds = wall.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpu0;
    st.SetIterationTime(seconds);
    st.counters["cpu_percent"] = 100.0 * cpu / seconds;
    st.counters["wakeups_per_second"] = double(mainThreadSleeps() - sleeps0) / seconds;
    st.counters["frames_per_second"] = double(frames() - frames0) / seconds;
}

void idleOnDesktop(benchmark::State &st, bool pointerFar, bool plain, bool composited = true)
{
    MemorySettingsStore settings;
    AppState::Dependencies deps;
    deps.settings = &settings;
    auto state = AppState::create(deps);
    state->setTasks({});
    // By default the main pill's costume, as a user who chose nothing sees it.
    if (plain)
        state->setNubboOutfitSelection(Outfit::none());
    NoHints hints;
    // Without a compositor the window is shaped to each frame.
    hints.compositor = composited;
    OneScreen fakeScreen;
    QtIslandScreens realScreens;
    const bool realPointer = QGuiApplication::platformName() == QLatin1String("xcb");
    IslandScreens &screens = realPointer ? static_cast<IslandScreens &>(realScreens) : fakeScreen;
    registerIslandTypes(nullptr);
    DesktopNubboController::Dependencies d;
    d.state = state.get();
    d.screens = &screens;
    d.makePanel = dragOverlayFactory(hints, *state);
    DesktopNubboController desk(d);
    desk.flyOutOrHome();
    // An event loop that sleeps between events, as the program's does:
    // processEvents() with a time limit polls and would measure itself.
    // The mascot flies out of the notch first; its window is its own once
    // it has landed.
    runFor(1000);
    if (!desk.panel()) {
        st.SkipWithError("the mascot did not land on the desktop");
        return;
    }
    const QPointF centre = desk.panel()->frame().center();
    // It stands at the bottom right: far is to its left, on the screen.
    const QPointF mouse = pointerFar ? centre - QPointF(600, 0) : centre + QPointF(60, 0);
    if (realPointer)
        QCursor::setPos(mouse.toPoint());
    else
        fakeScreen.mouse = mouse;
    auto *window = dynamic_cast<DragOverlayWindow *>(desk.panel());
    auto *canvas = window && window->ghostView()
                       ? window->ghostView()->findChild<BotCanvasView *>(QStringLiteral("ghostCanvas"))
                       : nullptr;
    for (auto _ : st) {
        // Settle: it wakes or falls asleep at the next poll, and its eyes
        // ease to rest over the next few seconds; in a costume each step of
        // that look shades the picture anew. Idle is once a second passes
        // without one.
        runFor(1000);
        for (int i = 0; i < 10; ++i) {
            const int shaded = shadedCostumeBuilds();
            runFor(1000);
            if (shadedCostumeBuilds() == shaded)
                break;
        }
        const int shaded0 = shadedCostumeBuilds();
        measureFourSeconds(st, [canvas] { return canvas ? canvas->drawnFrames() : 0; });
        st.counters["costume_shadings"] = shadedCostumeBuilds() - shaded0;
        st.counters["asleep"] = desk.isSleeping() ? 1 : 0;
    }
}

// One disc, a little further on each frame, on a clear background.
void paintDisc(QPainter &p, const QSize &size, std::uint64_t frame)
{
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 140, 60));
    p.drawEllipse(QRectF(20 + 0.25 * (frame % 8), 20, 80, 80));
}

class DiscRasterWindow final : public QRasterWindow
{
public:
    std::uint64_t frames = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        paintDisc(p, size(), frames++);
    }
};

class DiscItem final : public QQuickPaintedItem
{
public:
    std::uint64_t frames = 0;
    void paint(QPainter *p) override { paintDisc(*p, size().toSize(), frames++); }
};

void measureWindow(benchmark::State &st, QWindow &window, const std::function<void()> &redraw,
                   const std::function<std::uint64_t()> &frames)
{
    window.setFlag(Qt::FramelessWindowHint);
    window.setGeometry(1136, 656, int(DesktopNubboController::panelSize), int(DesktopNubboController::panelSize));
    window.show();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1000 / 30);
    QObject::connect(&timer, &QTimer::timeout, redraw);
    timer.start();
    for (auto _ : st) {
        runFor(1000);
        measureFourSeconds(st, frames);
    }
}

QSurfaceFormat withAlpha()
{
    QSurfaceFormat format;
    format.setAlphaBufferSize(8);
    return format;
}

void BM_BareRasterWindowAt30Fps(benchmark::State &st)
{
    DiscRasterWindow window;
    window.setFormat(withAlpha());
    measureWindow(st, window, [&] { window.update(); }, [&] { return window.frames; });
}

void BM_BareQuickWindowAt30Fps(benchmark::State &st)
{
    QQuickWindow window;
    window.setFormat(withAlpha());
    window.setColor(Qt::transparent);
    DiscItem item;
    item.setParentItem(window.contentItem());
    item.setSize(QSizeF(DesktopNubboController::panelSize, DesktopNubboController::panelSize));
    measureWindow(st, window, [&] { item.update(); }, [&] { return item.frames; });
}

void BM_IdleDesktopMascotAwake(benchmark::State &st) { idleOnDesktop(st, false, false); }
void BM_IdleDesktopMascotAsleep(benchmark::State &st) { idleOnDesktop(st, true, false); }
void BM_IdleDesktopMascotAwakePlain(benchmark::State &st) { idleOnDesktop(st, false, true); }
void BM_IdleDesktopMascotAsleepPlain(benchmark::State &st) { idleOnDesktop(st, true, true); }
void BM_IdleDesktopMascotAwakeNoCompositor(benchmark::State &st) { idleOnDesktop(st, false, false, false); }
void BM_IdleDesktopMascotAsleepNoCompositor(benchmark::State &st) { idleOnDesktop(st, true, false, false); }
BENCHMARK(BM_IdleDesktopMascotAwake)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleDesktopMascotAsleep)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleDesktopMascotAwakePlain)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleDesktopMascotAsleepPlain)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleDesktopMascotAwakeNoCompositor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleDesktopMascotAsleepNoCompositor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRasterWindowAt30Fps)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQuickWindowAt30Fps)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program draws.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // As the program asks: windows redraw in the wake-up that changed them.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
