// links: pebblo_mascot
// One frame of the large mascot at rest, without an outfit and with each
// of the heavier outfits (the hats with the most parts, a costume): the
// outfit's pictures are reused while the head keeps still.

#include "mascot/bot_engine.h"
#include "mascot/media_clock.h"
#include "platform/virtual_time.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#undef emit

namespace {

class StepClock final : public MediaClock
{
public:
    double now() const override { return t; }
    double t = 100;
};

void drawFrame(benchmark::State &st, const char *outfit)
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
    const QSize size(240, 240);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QSizeF s(size);
    for (auto _ : st) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        e.applyDance(p, s);
        e.drawBodyLayers(p, s);
        e.drawHandsAndExtras(p, s);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(drawFrame, none, "none");
BENCHMARK_CAPTURE(drawFrame, crown, "crown");
BENCHMARK_CAPTURE(drawFrame, witchHat, "witchHat");
BENCHMARK_CAPTURE(drawFrame, flowerCrown, "flowerCrown");
BENCHMARK_CAPTURE(drawFrame, elfHat, "elfHat");
BENCHMARK_CAPTURE(drawFrame, vampire, "vampire");
BENCHMARK_CAPTURE(drawFrame, costumeChristmas, "costume.christmas");

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
