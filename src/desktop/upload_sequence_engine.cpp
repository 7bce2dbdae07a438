/*
 * Computes the upload animation as a function of time: the public calls record wall-clock moments
 * and cursor positions, and frame() turns a wall time into a USFrame. tRef() maps wall time onto
 * the sequence clock, simulateTo() advances the simulated body, tilt and mouth to that instant,
 * and computeFrame() lays the scripted phases over them without changing state. enterZone() must
 * come first, since frame() gives a default frame while the engine is inactive. performDrop() then
 * releases the sequence from its hovering phase, and deactivate() ends it.
 */
#include "desktop/upload_sequence_engine.h"

#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double pi = 3.14159265358979323846;
double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
} // namespace

double usEOut(double x) { return 1 - std::pow(1 - x, 3); }
double usEIn(double x) { return x * x * x; }
double usEInOut(double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(2 - 2 * x, 3) / 2; }
// Runs from 0 to 1 but overshoots to about 1.1 on the way, so a bounded value such as morph needs
// its own cap.
double usEBack(double x) { return 1 + 2.70158 * std::pow(x - 1, 3) + 1.70158 * std::pow(x - 1, 2); }
// a and b must differ, or this divides by zero. Outside the span the result holds at 0 or 1, so
// phases not yet begun or already over can still be evaluated.
double usSeg(double x, double a, double b) { return clamp01((x - a) / (b - a)); }
double usLerp(double a, double b, double k) { return a + (b - a) * k; }

// Keyframes in which each segment starts at the value the one before ended on. The first, 1.06, is
// also where computeFrame() leaves sy at 2.33; changing only one of them makes the body jump.
double usSqueezeY(double x)
{
    if (x <= 2.33)
        return 1.06;
    if (x <= 2.4)
        return usLerp(1.06, 0.82, usEOut(usSeg(x, 2.33, 2.4)));
    if (x <= 2.53)
        return usLerp(0.82, 1.1, usEOut(usSeg(x, 2.4, 2.53)));
    if (x <= 2.6)
        return usLerp(1.1, 1, usEInOut(usSeg(x, 2.53, 2.6)));
    return 1;
}

double usSqueezeX(double x)
{
    if (x <= 2.33)
        return 0.97;
    if (x <= 2.4)
        return usLerp(0.97, 1.14, usEOut(usSeg(x, 2.33, 2.4)));
    if (x <= 2.53)
        return usLerp(1.14, 0.95, usEOut(usSeg(x, 2.4, 2.53)));
    if (x <= 2.6)
        return usLerp(0.95, 1, usEInOut(usSeg(x, 2.53, 2.6)));
    return 1;
}

// Three pieces that meet at 0.6 and 0.92. For example, p = 0.625 is halfway through the middle
// piece and gives 0.6 + 0.32 * 0.5 = 0.76.
double usProgressCurve(double p)
{
    if (p < 0.4)
        return 0.6 * usEOut(p / 0.4);
    if (p < 0.85)
        return 0.6 + 0.32 * usEInOut((p - 0.4) / 0.45);
    return 0.92 + 0.08 * usEIn((p - 0.85) / 0.15);
}

double usProgressAt(double x, double progStart, double progEnd)
{
    if (x < progStart)
        return 0;
    return usProgressCurve(usSeg(x, progStart, progEnd));
}

void USSpring::step(double target, double response, double damping, double dt)
{
    const double k = std::pow(2 * pi / response, 2);
    // Velocity is updated first and the position then uses the new velocity, which keeps the
    // oscillation from gaining energy at small steps. response is the undamped period in seconds;
    // a damping of 1 would be critical.
    vel += (k * (target - v) - 2 * damping * std::sqrt(k) * vel) * dt;
    v += vel * dt;
}

UploadSequenceEngine::UploadSequenceEngine(Clock *clock)
    : m_clock(clock ? clock : &Clock::system())
{
}

UploadSequenceEngine &UploadSequenceEngine::shared()
{
    static UploadSequenceEngine engine;
    return engine;
}

double UploadSequenceEngine::now() const
{
    return m_clock->now().toMSecsSinceEpoch() / 1000.0;
}

void UploadSequenceEngine::enterZone(double x, double y)
{
    const double t = now();
    cursorX = m_prevCursorX = x;
    cursorY = m_prevCursorY = y;
    m_prevCursorTime = t;
    m_cursorSpeed = 0;
    m_sim = USSimState();
    m_sim.t = m_sim.entered = USC::ENTRY_T_REF;
    m_sim.bx = USSpring{USC::REST_X, 0};
    m_sim.by = USSpring{USC::REST_Y, 0};
    m_entryWallTime = t;
    m_dropWallTime.reset();
    setActive(true);
}

std::uint64_t UploadSequenceEngine::addActiveObserver(ActiveObserver observer)
{
    const std::uint64_t token = ++m_nextObserver;
    m_observers.emplace(token, std::move(observer));
    return token;
}

void UploadSequenceEngine::removeActiveObserver(std::uint64_t token)
{
    m_observers.erase(token);
}

void UploadSequenceEngine::setActive(bool on)
{
    if (m_isActive == on)
        return;
    m_isActive = on;
    // Iterates over a copy, so an observer may add or remove observers while being told; one
    // removed during the round is still called.
    const auto observers = m_observers;
    for (const auto &[token, observer] : observers)
        observer(on);
}

void UploadSequenceEngine::updateCursor(double x, double y)
{
    const double t = now();
    const double dt = t - m_prevCursorTime;
    // Reports closer together than this keep the previous speed, as a zero or tiny dt would give a
    // meaningless one.
    if (dt > 0.001)
        m_cursorSpeed = std::hypot(x - m_prevCursorX, y - m_prevCursorY) / dt;
    m_prevCursorX = x;
    m_prevCursorY = y;
    m_prevCursorTime = t;
    cursorX = x;
    cursorY = y;
}

void UploadSequenceEngine::performDrop(double duration)
{
    uploadDuration = duration;
    m_dropWallTime = now();
    // Moves the simulation clock to the drop as well. After three seconds of hovering it stands at
    // 4.55 while tRef() restarts at 1.95; without this line no step would run for the next 2.6
    // seconds.
    m_sim.t = USC::T_DROP;
}

void UploadSequenceEngine::deactivate()
{
    setActive(false);
    m_dropWallTime.reset();
}

double UploadSequenceEngine::tRef(double wall) const
{
    if (!m_isActive)
        return 0;
    // Entering at wall time 100 gives 1.55 there and 1.85 at 100.3; a drop at 102 restarts the
    // count at 1.95, so 103 gives 2.95.
    if (!m_dropWallTime)
        return USC::ENTRY_T_REF + std::max(0.0, wall - m_entryWallTime);
    return USC::T_DROP + std::max(0.0, wall - *m_dropWallTime);
}

USFrame UploadSequenceEngine::frame(double wall)
{
    if (!m_isActive)
        return USFrame();
    const double t = tRef(wall);
    simulateTo(t);
    return computeFrame(t);
}

// No cap on catch-up: a frame asked for long after the last one runs every
// missed step, which stays cheap for the few seconds a sequence lasts.
void UploadSequenceEngine::simulateTo(double target)
{
    while (m_sim.t < target - 1e-10) {
        const double h = std::min(USC::DT, target - m_sim.t);
        stepOnce(h);
        m_sim.t += h;
    }
}

void UploadSequenceEngine::stepOnce(double dt)
{
    const bool dropped = m_dropWallTime.has_value();
    USSimState &s = m_sim;
    if (!dropped && s.entered >= 0) {
        const double h = std::hypot(s.bx.v - cursorX, s.by.v - (cursorY + 14));
        // Two thresholds keep the lock from flickering: it needs a distance below 60 and a slow
        // cursor to engage, and lets go only beyond 90.
        if (!s.locked && h < USC::LOCK_IN && m_cursorSpeed < 180) {
            s.locked = true;
            s.lockAt = s.t;
        }
        if (s.locked && h > USC::LOCK_OUT)
            s.locked = false;
        const double tx = std::clamp(cursorX, USC::FOLLOW_MIN, USC::FOLLOW_MAX);
        const double response = s.locked ? 0.18 : 0.35;
        const double damping = s.locked ? 0.75 : 0.7;
        s.bx.step(tx, response, damping, dt);
        s.by.step(USC::REST_Y, response, damping, dt);
    }
    const double tiltTarget = dropped ? 0 : std::clamp(s.bx.vel * 0.0015, -0.18, 0.18);
    // A power of dt makes the easing independent of the step size: 0.0005 of the gap is left after
    // one second, however that second is divided.
    s.tilt = usLerp(s.tilt, tiltTarget, 1 - std::pow(0.0005, dt));
    if (dropped && s.t >= USC::T_SUCK_END) {
        s.mouth.v = std::max(0.0, usLerp(0.5, 0, usEIn(usSeg(s.t, 2.33, 2.42))));
    } else {
        double target = 0;
        if (s.entered >= 0)
            target = (dropped || s.locked) ? USC::MOUTH_OPEN : USC::MOUTH_AJAR;
        if (dropped)
            target = USC::MOUTH_MAX;
        s.mouth.step(target, 0.25, 0.6, dt);
        if (s.mouth.v < 0)
            s.mouth.v = 0;
    }
}

USFrame UploadSequenceEngine::computeFrame(double t) const
{
    const bool dropped = m_dropWallTime.has_value();
    const USSimState &s = m_sim;
    // Before the drop, c stops one step short of 1.95, so hovering of any length never enters the
    // phases scripted after it. f.t still carries the uncapped time.
    const double c = dropped ? t : std::min(t, USC::T_DROP - USC::DT);
    const double E = s.entered >= 0 ? s.entered : 1e9;
    const double pe = progEnd(), gS = growStart(), gE = growEnd();
    auto P = [pe](double x) { return usProgressAt(x, USC::T_PROG_START, pe); };

    USFrame f;
    f.t = t;
    f.cursorX = cursorX;
    f.cursorY = cursorY;
    f.uploadDuration = uploadDuration;
    f.progEnd = pe;
    f.growStart = gS;
    f.growEnd = gE;

    double raw;
    if (c < 2.88)
        raw = usEBack(usSeg(c, E, E + 0.38));
    else if (c < gS)
        raw = 1 - usEOut(usSeg(c, 2.88, 3.23));
    else
        raw = usEBack(usSeg(c, gS, gE));
    f.morph = std::clamp(raw, 0.0, 1.08);

    // The blocks below overwrite one another, so their order matters: from pe on, the 3.25 block
    // still runs and the later ones replace its result.
    double x = s.bx.v, y = s.by.v, d = USC::D_BOX;
    if (c >= 2.88 && c < 3.25) {
        const double k = usEInOut(usSeg(c, 2.88, 3.23));
        x = usLerp(s.bx.v, USC::BAR_X0, k);
        y = usLerp(s.by.v, USC::BAR_Y, k);
        d = usLerp(62, 14, k);
    }
    if (c >= 3.25) {
        x = usLerp(USC::BAR_X0, USC::BAR_X1, P(c));
        y = USC::BAR_Y;
        d = 14;
    }
    if (c >= pe) {
        x = USC::BAR_X1;
        y = USC::BAR_Y - 8 * std::sin(pi * usSeg(c, pe, pe + 0.2));
    }
    if (c >= gS) {
        const double k = usEInOut(usSeg(c, gS, gE));
        x = usLerp(USC::BAR_X1, USC::CHOOSE_X, k);
        y = usLerp(USC::BAR_Y, USC::CHOOSE_Y, k);
        d = usLerp(14, USC::CHOOSE_D, usEBack(usSeg(c, gS, gE)));
    }
    f.x = x;
    f.y = y;
    f.d = d;

    double sx = 1, sy = 1;
    if (c >= 1.95 && c < 2.03) {
        const double m = usEOut(usSeg(c, 1.95, 2.03));
        sy = usLerp(1, 0.92, m);
        sx = usLerp(1, 1.06, m);
    }
    if (c >= 2.03 && c < 2.33) {
        const double m = usEInOut(usSeg(c, 2.03, 2.33));
        sy = usLerp(0.92, 1.06, m);
        sx = usLerp(1.06, 0.97, m);
    }
    if (c >= 2.33 && c < 2.6) {
        sy = usSqueezeY(c);
        sx = usSqueezeX(c);
    }
    if (c >= 2.6 && c < 2.88) {
        const double phi = std::fmod(c - 2.6, 0.14) / 0.14;
        sy = 1 - 0.05 * std::sin(pi * phi);
        sx = 1 + 0.03 * std::sin(pi * phi);
    }
    if (c >= 2.88 && c < 3.23) {
        const double q = usSeg(c, 2.88, 3.23);
        sy = 1 + 0.12 * std::sin(pi * q);
        sx = 1 - 0.06 * std::sin(pi * q);
    }
    if (c >= 3.25 && c < pe) {
        // The stretch follows the progress speed, measured over 0.01 s. A 2.4 s upload starts near
        // 1.86 per second, so k is about 0.33 and sx about 1.08.
        const double speed = (P(c + 0.01) - P(c)) / 0.01;
        const double k = std::clamp(0.18 * speed, 0.0, 1.0);
        sx = 1 + 0.25 * k;
        sy = 1 - 0.15 * k;
    }
    if (c >= gS && c < gE)
        sy = 1 + 0.06 * std::sin(pi * usSeg(c, gS, gE));
    f.sx = sx;
    f.sy = sy;

    f.tilt = s.tilt;
    f.hop = (!dropped && s.lockAt > 0) ? -5 * std::sin(pi * usSeg(c, s.lockAt, s.lockAt + 0.15)) : 0;
    f.mouth = s.mouth.v;

    USEyeShape eye = USEyeShape::pill;
    if (s.locked && c < 2.33)
        eye = USEyeShape::cup;
    if (c >= 2.33 && c < 2.98)
        eye = USEyeShape::content;
    if (c >= pe && c < gE + 0.3)
        eye = USEyeShape::content;
    f.eye = eye;

    const double rx = c < 2.33 ? cursorX - x : (c < 3.25 ? 0 : 40);
    const double ry = c < 2.33 ? cursorY + 10 - y : 0;
    f.lookX = std::clamp(rx / 200, -1.0, 1.0);
    f.lookY = std::clamp(ry / 150, -1.0, 1.0);

    f.fileVisible = c < 2.33;
    f.suck = usSeg(c, 2.03, 2.33);

    f.zoneOver = s.entered >= 0 && c < 2.88;
    f.zoneAlpha = 1 - usSeg(c, 2.88, 3.08);
    f.textAlpha = (!dropped && x > 156) ? f.zoneAlpha * 0.25 : f.zoneAlpha;

    const double fade = 1 - usSeg(c, gS, gS + 0.2);
    f.barReveal = usEOut(usSeg(c, 3.0, 3.25)) * fade;
    f.barAlpha = usSeg(c, 3.05, 3.25) * fade;
    f.progress = P(c);
    f.flash = c >= pe ? std::sin(pi * usSeg(c, pe, pe + 0.3)) : 0;
    f.check = c >= pe ? usEBack(usSeg(c, pe, pe + 0.25)) : 0;

    const double a = f.zoneOver ? 0.22 : 0;
    double b = 0;
    if (c >= 3.25) {
        const double bump = c >= pe ? 0.2 * std::sin(pi * usSeg(c, pe, pe + 0.4)) : 0;
        b = (0.5 * f.progress + bump) * (1 - usSeg(c, gE, gE + 0.6));
    }
    f.greenWash = std::max(a, b);
    f.chooseAlpha = usSeg(c, gS + 0.15, gE);

    // r makes the body d wide at morph 0. With d = 62 and full morph, r is about 29.8 and the
    // mouth about 52.5 wide before squashing; m is clamped so that the overshoot of morph does not
    // reach the mouth.
    const double r = d / 2 / 1.04;
    const double m = clamp01(f.morph);
    const double halfW = r * (1.04 - 0.04 * m);
    const double halfH = r * (0.97 - 0.03 * m);
    const double mw = 2 * halfW - 0.24 * r;
    f.mouthRect = USMouthRect{x - (mw / 2) * sx, y + f.hop + (0.1 * r - halfH) * sy, mw * sx, f.mouth * r * m * sy};
    return f;
}
