#pragma once

#include "mascot/bot_engine.h"
#include "mascot/mascot_sound.h"
#include "mascot/media_clock.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>

#include <cmath>
#include <memory>

#undef emit

// Shows the window, or asks a shown one for a frame, and waits up to five
// seconds for that frame to be shown.
inline bool nextFrameShown(QQuickWindow &window)
{
    bool swapped = false;
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (window.isVisible())
        window.requestUpdate();
    else
        window.show();
    loop.exec();
    return swapped;
}

// An engine on virtual time: media seconds follow the virtual clock and the
// engine's deferred steps run on it.
struct EngineRig
{
    VirtualTime vt;
    ClockMediaClock clock{vt};
    std::unique_ptr<BotEngine> engine;
    QStringList sounds;

    explicit EngineRig(std::uint64_t seed = 7, bool mini = false)
    {
        // Start away from zero so that "time 0" fields are in the past.
        vt.advance(10000);
        engine = std::make_unique<BotEngine>(BotEngineDeps{&clock, &vt, seed});
        engine->isMini = mini;
        MascotSound::setPlayer([this](const QString &name) { sounds << name; });
    }
    ~EngineRig() { MascotSound::setPlayer(nullptr); }

    BotEngine &e() { return *engine; }
    double now() const { return clock.now(); }

    // Moves time on by ms in frames of frameMs, stepping the engine each frame.
    void run(std::int64_t ms, std::int64_t frameMs = 16)
    {
        while (ms > 0) {
            const std::int64_t step = std::min(ms, frameMs);
            vt.advance(step);
            engine->update(double(step) / 1000.0);
            ms -= step;
        }
    }
    // Moves time on without stepping the engine (only deferred steps run).
    void wait(std::int64_t ms) { vt.advance(ms); }
};

// Every numeric field of the engine, for comparisons and finiteness checks.
inline std::vector<double> engineNumbers(const BotEngine &e)
{
    std::vector<double> v = {
        e.yaw, e.pitch, e.roll, e.rollTurns, e.tilt, e.open, e.sx, e.sy, e.oy, e.ox, e.tint,
        e.morph, e.hands, e.blush, e.es, e.badgeS, e.outfitPresence, e.physDx, e.physDy,
        e.physVx, e.physVy, e.prevYaw, e.prevOy, e.prevRoll, e.tgYaw, e.tgPitch, e.tgTilt,
        e.tgSy, e.tgSx, e.tgEs, e.particleOverhang, e.slotH, e.slotHTarget, e.slotHVel,
        std::get<0>(e.col), std::get<1>(e.col), std::get<2>(e.col), std::get<0>(e.colT),
        std::get<1>(e.colT), std::get<2>(e.colT), e.eyeOverrideUntil, e.miniNextBehavior,
        e.lookX, e.lookY, e.lastTime, e.t0, e.nextBlink, e.waveUntil, e.waveStart,
        e.lastAmbient, e.dancingLevel, e.miniLookTarget.x(), e.miniLookTarget.y(),
        e.miniLookNextTime, double(e.particles.size()), double(e.tweens.size()),
    };
    for (const Particle &p : e.particles) {
        for (double x : {p.x, p.y, p.vx, p.vy, p.age, p.life, p.rot, p.size})
            v.push_back(x);
    }
    for (const auto &[name, t] : e.tweens) {
        v.push_back(t.from);
        v.push_back(t.startTime);
        for (const TweenKey &k : t.keys) {
            v.push_back(k.target);
            v.push_back(k.duration);
        }
    }
    return v;
}

inline bool allFinite(const std::vector<double> &v)
{
    for (double x : v) {
        if (!std::isfinite(x))
            return false;
    }
    return true;
}

// An application state on virtual time whose main mascot wears nothing, so
// that the plain mascot is drawn.
inline std::unique_ptr<AppState> plainAppState(MemorySettingsStore &settings, VirtualTime &vt)
{
    AppState::Dependencies deps;
    deps.settings = &settings;
    deps.clock = &vt;
    deps.scheduler = &vt;
    deps.seasonalOutfit = [](const QDate &) { return Outfit::none(); };
    auto state = AppState::create(std::move(deps));
    state->setNubboOutfitSelection(Outfit::none());
    return state;
}
