#pragma once

// What the mascot benchmarks share: a media clock stepped by hand, and the
// engine's frame painted over and over as a canvas paints it.

#include "mascot/bot_engine.h"
#include "mascot/media_clock.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

class StepClock final : public MediaClock
{
public:
    double now() const override { return t; }
    double t = 100;
};

inline void paintFrames(benchmark::State &st, const BotEngine &e, QSize size)
{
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
