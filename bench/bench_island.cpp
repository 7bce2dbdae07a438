// links: pebblo_island
// The island frame's per-frame work: the body outline while it morphs, an
// envelope frame of the mail animation, and the header and page decisions
// made on every redraw.

#include "island/incoming_mail_view.h"
#include "island/island_frame_rules.h"
#include "island/island_shape.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

// Runs each piece of work with inputs that move on from one iteration to the next, so that no
// single case is measured alone. Results that nothing else reads go through DoNotOptimize, which
// keeps the compiler from dropping the call. main creates the Qt application before Google
// Benchmark runs the registered functions.
static void BM_IslandShapeOutline(benchmark::State &state)
{
    double t = 0;
    for (auto _ : state) {
        t += 0.01;
        // t - int(t) is the fractional part, so the sizes sweep from small to large and jump back
        // about every 100 iterations: t = 1.25 gives 418, 64 and 16.
        const IslandShape shape{344 + 296 * (t - int(t)), 32 + 128 * (t - int(t)), 14 + 8 * (t - int(t)), 0};
        benchmark::DoNotOptimize(shape.path());
    }
}
BENCHMARK(BM_IslandShapeOutline);

static void BM_IncomingMailFrame(benchmark::State &state)
{
    QImage image(140, 180, QImage::Format_ARGB32_Premultiplied);
    double t = 0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        IncomingMailMath::drawMail(p, QSizeF(140, 180), t);
        t = t >= 1.6 ? 0 : t + 1.0 / 60;
    }
}
BENCHMARK(BM_IncomingMailFrame);

static void BM_HeaderAndSwitchDecisions(benchmark::State &state)
{
    const auto views = allCases<IslandView>();
    std::size_t i = 0;
    for (auto _ : state) {
        const IslandView v = views[int(i++ % views.size())];
        benchmark::DoNotOptimize(IslandHeaderRules::tabs(v));
        benchmark::DoNotOptimize(IslandViewSwitch::presentHosts(v));
        benchmark::DoNotOptimize(BotPlacementRules::botPosition(IslandMode::expanded, v, 640, 160, 0.3, false));
    }
}
BENCHMARK(BM_HeaderAndSwitchDecisions);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
