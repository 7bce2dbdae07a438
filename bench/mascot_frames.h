#pragma once

// What the mascot benchmarks share: a media clock stepped by hand, and the
// engine's frame painted over and over as a canvas paints it.

#include "mascot/bot_engine.h"
#include "mascot/media_clock.h"
#include "mascot/pool_frame_painter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <functional>

class StepClock final : public MediaClock
{
public:
    double now() const override { return t; }
    double t = 100;
};

// With onPainter, each frame is painted as the canvases paint theirs: on
// the thread pool's painter while this thread waits (time these with
// MeasureProcessCPUTime: this thread's own CPU leaves the painting out).
inline void paintFrames(benchmark::State &st, const BotEngine &e, QSize size, bool onPainter = false)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QSizeF s(size);
    const std::function<void()> paint = [&] {
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        e.applyDance(p, s);
        e.drawBodyLayers(p, s);
        e.drawHandsAndExtras(p, s);
    };
    std::int64_t painted = 0;
    for (auto _ : st) {
        if (onPainter && PoolFramePainter::shared().runAndWait(paint))
            ++painted;
        else
            paint();
        benchmark::DoNotOptimize(image.constBits());
    }
    if (onPainter)
        st.counters["on_painter"] = double(painted) / double(st.iterations());
}
