// links: pebblo_mascot
// One frame of the large mascot at rest, without an outfit and with each
// of the heavier outfits (the hats with the most parts, a costume): the
// outfit's pictures are reused while the head keeps still.

#include "mascot_frames.h"
#include "mascot/bot_engine.h"
#include "mascot/media_clock.h"
#include "platform/virtual_time.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#undef emit

namespace {

void drawFrame(benchmark::State &st, const char *outfit, bool onPainter = false)
{
    StepClock clock;
    VirtualTime vt;
    BotEngine e({&clock, &vt, 3});
    e.setState(BotState::idle);
    e.setOutfit(*Outfit::fromRawValue(QLatin1String(outfit)), false);
    for (int k = 0; k < 60; ++k) {
        clock.t += 1.0 / 60;
        vt.advance(16);
        e.update(1.0 / 60);
    }
    // The island's open mascot on a screen of scale 2.
    paintFrames(st, e, QSize(240, 240), onPainter);
}

} // namespace

BENCHMARK_CAPTURE(drawFrame, none, "none");
BENCHMARK_CAPTURE(drawFrame, crown, "crown");
BENCHMARK_CAPTURE(drawFrame, witchHat, "witchHat");
BENCHMARK_CAPTURE(drawFrame, flowerCrown, "flowerCrown");
BENCHMARK_CAPTURE(drawFrame, elfHat, "elfHat");
BENCHMARK_CAPTURE(drawFrame, vampire, "vampire");
BENCHMARK_CAPTURE(drawFrame, costumeChristmas, "costume.christmas");
// The whole process's CPU, painted here and on the pool's painter thread.
BENCHMARK_CAPTURE(drawFrame, noneHere, "none", false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(drawFrame, noneOnPainter, "none", true)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(drawFrame, costumeChristmasHere, "costume.christmas", false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(drawFrame, costumeChristmasOnPainter, "costume.christmas", true)->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
