// links: pebblo_mascot
// One engine frame step, and one mascot frame drawn into an image at the
// island's sizes (the resting compact mascot and a large canvas with room
// for particles), plus one greeting frame.

#include "mascot_frames.h"
#include "mascot/bot_engine.h"
#include "mascot/greeting_canvas_view.h"
#include "mascot/media_clock.h"
#include "platform/virtual_time.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

#undef emit

namespace {

void BM_EngineUpdate(benchmark::State &st)
{
    StepClock clock;
    VirtualTime vt;
    BotEngine e({&clock, &vt, 1});
    e.setState(BotState::thinking);
    e.setOutfit(*Outfit::fromRawValue(QStringLiteral("crown")));
    e.emit(Particle::ParticleType::star, 5);
    double i = 0;
    for (auto _ : st) {
        clock.t += 1.0 / 60;
        e.lookX = std::sin(i += 0.01);
        e.update(1.0 / 60);
        benchmark::DoNotOptimize(e.yaw);
    }
}
BENCHMARK(BM_EngineUpdate);

void drawFrame(benchmark::State &st, QSize size, double overhang, bool onPainter = false)
{
    StepClock clock;
    VirtualTime vt;
    BotEngine e({&clock, &vt, 2});
    e.particleOverhang = overhang;
    e.setState(BotState::working);
    for (int k = 0; k < 60; ++k) {
        clock.t += 1.0 / 60;
        vt.advance(16);
        e.update(1.0 / 60);
    }
    e.hands = 1;
    e.triggerEmote(BotEmote::love);
    paintFrames(st, e, size, onPainter);
}

void BM_DrawCompactMascot(benchmark::State &st) { drawFrame(st, QSize(40, 40), 0); }
BENCHMARK(BM_DrawCompactMascot);
void BM_DrawLargeMascot(benchmark::State &st) { drawFrame(st, QSize(120, 150), 30); }
BENCHMARK(BM_DrawLargeMascot);

// The desktop mascot asleep in its 120-point window: closed eyes, the
// sleeping tint and its rising sleep particles.
void drawSleepingDesktopMascot(benchmark::State &st, bool onPainter)
{
    StepClock clock;
    VirtualTime vt;
    BotEngine e({&clock, &vt, 3});
    e.setState(BotState::sleeping, true);
    for (int k = 0; k < 300; ++k) {
        clock.t += 1.0 / 10;
        vt.advance(100);
        e.update(0.05);
    }
    paintFrames(st, e, QSize(120, 120), onPainter);
    st.counters["particles"] = double(e.particles.size());
}
void BM_DrawSleepingDesktopMascot(benchmark::State &st) { drawSleepingDesktopMascot(st, false); }
BENCHMARK(BM_DrawSleepingDesktopMascot);
// The whole process's CPU, painted here and on the pool's painter thread.
BENCHMARK_CAPTURE(drawSleepingDesktopMascot, here, false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(drawSleepingDesktopMascot, onPainter, true)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(drawFrame, compactHere, QSize(40, 40), 0.0, false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(drawFrame, compactOnPainter, QSize(40, 40), 0.0, true)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(drawFrame, largeHere, QSize(120, 150), 30.0, false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(drawFrame, largeOnPainter, QSize(120, 150), 30.0, true)->MeasureProcessCPUTime();

// The desktop mascot in the main pill's costume (what a new user sees) in
// its 120-point window, swaying awake and asleep.
void drawDesktopCostume(benchmark::State &st, BotState state)
{
    StepClock clock;
    VirtualTime vt;
    BotEngine e({&clock, &vt, 3});
    e.setOutfit(*Outfit::fromRawValue(QStringLiteral("costume.") +
                                      NubboCostume::defaultFor(QStringLiteral("integration_claude")).id),
                false);
    e.setState(state, true);
    for (int k = 0; k < 120; ++k) {
        clock.t += 1.0 / 30;
        vt.advance(33);
        e.update(1.0 / 30);
    }
    paintFrames(st, e, QSize(120, 120));
}
void BM_DrawDesktopCostume(benchmark::State &st) { drawDesktopCostume(st, BotState::idle); }
BENCHMARK(BM_DrawDesktopCostume);
void BM_DrawSleepingDesktopCostume(benchmark::State &st) { drawDesktopCostume(st, BotState::sleeping); }
BENCHMARK(BM_DrawSleepingDesktopCostume);

void BM_DrawGreetingFrame(benchmark::State &st)
{
    QImage image(640, 150, QImage::Format_ARGB32_Premultiplied);
    const IslandRestingLayout L(344, 32);
    double t = 0;
    for (auto _ : st) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawGreeting(p, 0.6 + std::fmod(t += 0.016, 4), GreetingCanvasView::none, L);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawGreetingFrame);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
