/*
 * Drives the pose, face, badge, particles and outfit fades of an animated character from a table
 * of per-state looks. Calls such as setState, greet or slap do not move the pose smoothly
 * themselves: they set goals, start tweens with anim, or queue work with later. update then
 * advances the whole engine by one step: tweens first, then goals, easing, blinks, particles and
 * springs. The property names in locks tie these together, since a locked property belongs to its
 * tween and the easing leaves it alone. Deferred work runs through the scheduler and checks
 * m_alive, and greetings and badge changes also carry a token that a newer request makes stale.
 * motion and nextScheduledChange report how lively the result is and when something next falls
 * due.
 */
#include "mascot/bot_engine.h"

#include "state/island_notifications.h"
#include "mascot/mascot_sound.h"
#include "mascot/media_clock.h"
#include "platform/clock.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#undef emit

// ---------------------------------------------------------------- values

CGFloat Ease::lin(CGFloat x) { return x; }
// Fast start and soft landing: halfway through the time, 0.875 of the distance is already covered.
CGFloat Ease::out(CGFloat x) { return 1 - std::pow(1 - x, 3); }
// Both cubic halves give 0.5 at x = 0.5, so the curve has no jump where they meet.
CGFloat Ease::inOut(CGFloat x)
{
    return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
}
// Overshoots before it settles: 0 at x = 0, a peak of about 1.1 near x = 0.58, then exactly 1 at x
// = 1. A tween from -0.2 to 0 therefore swings to about +0.02 before it rests.
CGFloat Ease::back(CGFloat x)
{
    const CGFloat d = x - 1;
    return 1 + 2.7 * d * d * d + 1.7 * d * d;
}

const BotColor NubboConst::baseTop = BotColor::rgb(0.929, 0.929, 0.937);
const BotColor NubboConst::baseBottom = BotColor::rgb(0.769, 0.773, 0.792);
const BotColor NubboConst::ink = BotColor::rgb(0.102, 0.082, 0.071);
const BotColor NubboConst::miniInk = BotColor::rgb(0.063, 0.075, 0.102);

namespace {

struct Look
{
    CGFloat r, g, b, tint;
    EyeShape eye;
    std::optional<BadgeType::Kind> badge;
    BotColor glowNoBadge;
    CGFloat glowOpacity;
};

// With a badge, the badge, its colour and the glow share the body colour and glowNoBadge is
// ignored. Without one, the badge colour is white and the glow is glowNoBadge if given, else the
// body colour.
BotStateCfg makeCfg(CGFloat r, CGFloat g, CGFloat b, CGFloat tint, EyeShape eye,
                    std::optional<BadgeType::Kind> badge, std::optional<BotColor> glowNoBadge,
                    CGFloat glowOpacity, const char *sound)
{
    BotStateCfg c;
    c.color = BotColor::rgb(r, g, b);
    c.tint = tint;
    c.eye = eye;
    if (badge) {
        c.badge = BadgeType{*badge, BotColor::rgb(r, g, b)};
        c.badgeColor = BotColor::rgb(r, g, b);
        c.glow = BotColor::rgb(r, g, b);
    } else {
        c.badgeColor = BotColor::white();
        c.glow = glowNoBadge ? *glowNoBadge : BotColor::rgb(r, g, b);
    }
    c.glowOpacity = glowOpacity;
    c.sound = QString::fromLatin1(sound);
    return c;
}

} // namespace

const std::map<BotState, BotStateCfg> &BotStates()
{
    // Built on the first call and kept for the life of the process, so references into the table
    // stay valid.
    static const std::map<BotState, BotStateCfg> table = [] {
        using K = BadgeType::Kind;
        std::map<BotState, BotStateCfg> t;
        t[BotState::idle] = makeCfg(0.902, 0.914, 0.933, 0, EyeShape::pill, std::nullopt,
                                    BotColor::rgb(1, 1, 1, 0.35), 0.25, "");
        // makeCfg stores a sound for whatever it is given, so idle has to drop it again to count
        // as having none.
        t[BotState::idle].sound.reset();
        t[BotState::working] =
            makeCfg(0.231, 0.62, 1.0, 0.72, EyeShape::pill, K::dots, {}, 0.55, "work");
        t[BotState::thinking] =
            makeCfg(0.545, 0.361, 0.965, 0.72, EyeShape::pill, K::dots, {}, 0.5, "think");
        t[BotState::thinking].look = QPointF(0.55, 0.55);
        t[BotState::searching] =
            makeCfg(0.388, 0.396, 0.949, 0.72, EyeShape::pill, K::dots, {}, 0.55, "search");
        t[BotState::searching].scans = true;
        t[BotState::approval] =
            makeCfg(0.961, 0.647, 0.141, 0.78, EyeShape::wide, K::bang, {}, 0.6, "approval");
        t[BotState::approval].bounces = true;
        t[BotState::question] = makeCfg(0.133, 0.827, 0.933, 0.75, EyeShape::pill, K::question,
                                        {}, 0.55, "question");
        t[BotState::question].tilt = 0.17;
        t[BotState::error] =
            makeCfg(0.957, 0.314, 0.369, 0.78, EyeShape::flat, K::dot, {}, 0.55, "error");
        t[BotState::finished] =
            makeCfg(0.204, 0.831, 0.6, 0.35, EyeShape::happy, K::dot, {}, 0.5, "finish");
        t[BotState::ratelimit] =
            makeCfg(0.984, 0.573, 0.235, 0.72, EyeShape::tired, K::dot, {}, 0.45, "rate");
        t[BotState::ratelimit].sweat = true;
        t[BotState::sleeping] = makeCfg(0.58, 0.635, 0.722, 0.32, EyeShape::closed, std::nullopt,
                                        {}, 0.2, "sleep");
        t[BotState::sleeping].breathes = true;
        t[BotState::sleeping].zz = true;
        t[BotState::dizzy] = makeCfg(0.957, 0.447, 0.714, 0.7, EyeShape::spiral, std::nullopt,
                                     {}, 0.55, "dizzy");
        return t;
    }();
    return table;
}

// at() throws for a state without a row, so a new BotState needs an entry in the table before
// setState can use it.
const BotStateCfg &botStateCfg(BotState state) { return BotStates().at(state); }

Rgb cgColorToTuple(const BotColor &c)
{
    // A colour with fewer than three components has no usable channels and falls back to white.
    if (c.components.size() >= 3)
        return {c.components[0], c.components[1], c.components[2]};
    return {1, 1, 1};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Rgb mixColor(const Rgb &a, const Rgb &b, CGFloat t)
{
    return {std::get<0>(a) + (std::get<0>(b) - std::get<0>(a)) * t,
            std::get<1>(a) + (std::get<1>(b) - std::get<1>(a)) * t,
            std::get<2>(a) + (std::get<2>(b) - std::get<2>(a)) * t};
}

// Builds the key by which setBadge tells whether a badge really changed. Kind and colour both go
// in, so the same kind in another colour counts as a new badge.
QString badgeString(const std::optional<BadgeType> &b)
{
    if (!b)
        return QStringLiteral("none");
    QString prefix;
    switch (b->kind) {
    case BadgeType::Kind::dots: prefix = QStringLiteral("dots-"); break;
    case BadgeType::Kind::bang: prefix = QStringLiteral("bang-"); break;
    case BadgeType::Kind::question: prefix = QStringLiteral("q-"); break;
    case BadgeType::Kind::dot: prefix = QStringLiteral("dot-"); break;
    }
    const auto &c = b->color.components;
    if (c.size() < 3)
        return prefix + QStringLiteral("?");
    // Channels are cut to whole 1/255 steps, not rounded: the working badge (0.231, 0.62, 1.0)
    // becomes "dots-58.158.255". Colours that differ by less than a step can share a key.
    auto part = [](CGFloat v) { return QString::number(static_cast<long long>(std::trunc(v * 255))); };
    return prefix + part(c[0]) + QLatin1Char('.') + part(c[1]) + QLatin1Char('.') + part(c[2]);
}

EyeShape emoteEyeShape(BotEmote emote)
{
    switch (emote) {
    case BotEmote::love: return EyeShape::heart;
    case BotEmote::surprised: return EyeShape::dot;
    case BotEmote::proud: return EyeShape::star;
    case BotEmote::wink: return EyeShape::wink;
    case BotEmote::yawn: return EyeShape::tired;
    case BotEmote::happy: return EyeShape::happy;
    case BotEmote::annoyed: return EyeShape::line;
    }
    return EyeShape::pill;
}

// ---------------------------------------------------------------- engine

namespace {

using Field = CGFloat BotEngine::*;

// Maps tween names to engine fields. A property can be animated only if it is listed here: for
// another name getProperty gives 0 and setProperty does nothing, so its tween would run without
// effect.
const std::unordered_map<std::string, Field> &propertyTable()
{
    static const std::unordered_map<std::string, Field> table = {
        {"yaw", &BotEngine::yaw},       {"pitch", &BotEngine::pitch},
        {"roll", &BotEngine::roll},     {"tilt", &BotEngine::tilt},
        {"open", &BotEngine::open},     {"sx", &BotEngine::sx},
        {"sy", &BotEngine::sy},         {"oy", &BotEngine::oy},
        {"ox", &BotEngine::ox},         {"tint", &BotEngine::tint},
        {"morph", &BotEngine::morph},   {"hands", &BotEngine::hands},
        {"blush", &BotEngine::blush},   {"es", &BotEngine::es},
        {"badgeS", &BotEngine::badgeS}, {"outfitPresence", &BotEngine::outfitPresence},
    };
    return table;
}

// x moves toward g so that after one second the fraction b of the distance is left.
inline void easeToward(CGFloat &x, CGFloat g, CGFloat base, double dt)
{
    // For a fixed goal, two half steps leave the same remainder as one full step, so the speed
    // does not depend on the frame rate. With base 0.0025 and dt = 1/60 about 9.5 % of the
    // distance is covered.
    x += (g - x) * (1 - std::pow(base, dt));
}

constexpr double kTwoPi = 2 * M_PI;
constexpr double kMaxSpringStep = 1.0 / 30;
// Beyond this many pieces (a step of some seconds) the springs are settled.
constexpr int kMaxSpringSteps = 120;

} // namespace

BotEngine::BotEngine() { init({}); }

BotEngine::BotEngine(const BotEngineDeps &deps) { init(deps); }

BotEngine::~BotEngine() = default;

// The clock and the generator have to be in place before the times below are drawn. The engine
// keeps plain pointers to the given clock and scheduler, so both must outlive it.
void BotEngine::init(const BotEngineDeps &deps)
{
    m_clock = deps.clock ? deps.clock : &MediaClock::system();
    m_scheduler = deps.scheduler ? deps.scheduler : &Scheduler::main();
    m_rng.seed(deps.seed ? *deps.seed : std::random_device{}());
    // Deferred work holds a weak reference to this token. It expires with the engine, which is how
    // a callback that fires later knows not to touch it.
    m_alive = std::make_shared<int>(0);
    cfg = botStateCfg(BotState::idle);
    const double now = mediaNow();
    lastTime = now;
    // Moves the phase origin back by up to 5 s, so engines created together do not breathe, hop
    // and scan in step.
    t0 = now - uniform(0, 5);
    nextBlink = now + 1.5 + uniform(0, 2);
}

double BotEngine::mediaNow() const { return m_clock->now(); }

double BotEngine::uniform(double lo, double hi)
{
    // Closed range: the generator's maximum maps to hi.
    const double u = static_cast<double>(m_rng() - std::mt19937_64::min()) /
                     static_cast<double>(std::mt19937_64::max() - std::mt19937_64::min());
    return lo + (hi - lo) * u;
}

// Runs work on this engine after a delay given in seconds, which the scheduler receives as rounded
// milliseconds. If the engine is gone by then, nothing happens.
void BotEngine::later(double seconds, std::function<void(BotEngine &)> work)
{
    std::weak_ptr<int> alive = m_alive;
    BotEngine *self = this;
    m_scheduler->after(static_cast<std::int64_t>(std::llround(seconds * 1000)),
                       [alive, self, work = std::move(work)] {
                           if (alive.expired())
                               return;
                           work(*self);
                           // Called after the work even when a token check inside it made it do
                           // nothing. The work must leave the engine alive, because the hook is
                           // read from it afterwards.
                           if (self->onDeferredChange)
                               self->onDeferredChange();
                       });
}

// ox and oy are in units of the body radius R, which is 0.3 of the width, and y grows downward, so
// a negative oy lifts the body. For a 100 x 100 canvas without overhang, oy = -0.2 gives y = 50 -
// 6 + 1.8 = 45.8.
QPointF BotEngine::bodyCenter(const QSizeF &size) const
{
    const CGFloat R = 0.3 * size.width();
    return {size.width() / 2 + ox * R,
            size.height() / 2 + particleOverhang / 2 + oy * R + 0.06 * R};
}

void BotEngine::setProperty(const std::string &name, CGFloat value)
{
    const auto &t = propertyTable();
    auto it = t.find(name);
    if (it != t.end())
        this->*(it->second) = value;
}

CGFloat BotEngine::getProperty(const std::string &name) const
{
    const auto &t = propertyTable();
    auto it = t.find(name);
    return it == t.end() ? 0 : this->*(it->second);
}

// The two keys behave differently: tint takes its value at once, while tilt only gets a goal that
// update eases toward. A property held by a tween is left alone, and other keys are ignored.
void BotEngine::setTarget(const std::string &key, CGFloat value)
{
    if (locks.count(key))
        return;
    if (key == "tint")
        tint = value;
    else if (key == "tilt")
        tgTilt = value;
}

// Switches the look and plays the entry gesture of the state. Setting the current state again does
// nothing unless force is set, which replays the gesture.
void BotEngine::setState(BotState s, bool force)
{
    if (s == state && !force)
        return;
    const BotState prev = state;
    state = s;
    cfg = botStateCfg(s);
    // Only the goal colour changes here; col fades toward it in update.
    colT = cgColorToTuple(cfg.color);
    setTarget("tint", cfg.tint);
    setTarget("tilt", cfg.tilt);
    setBadge(cfg.badge);

    switch (s) {
    case BotState::approval:
        anim("oy", {{-0.2, 150, &Ease::out}, {0, 300, &Ease::back}});
        break;
    case BotState::question:
        blink();
        break;
    case BotState::error:
        anim("ox", {{0.08, 50, &Ease::out},
                    {-0.08, 70, &Ease::inOut},
                    {0.05, 70, &Ease::inOut},
                    {0, 90, &Ease::out}});
        break;
    case BotState::finished:
        doRoll(950, 1);
        // Half a second is about the middle of the 950 ms roll, so the sparks fly while the body
        // is still turning.
        later(0.5, [](BotEngine &e) { e.emit(Particle::ParticleType::spark, 5); });
        break;
    case BotState::ratelimit:
        emit(Particle::ParticleType::sweat, 1);
        break;
    case BotState::dizzy:
        doRoll(1300, 2);
        break;
    case BotState::idle:
    case BotState::working:
    case BotState::thinking:
    case BotState::searching:
    case BotState::sleeping:
        // Idle to idle gets past the check at the top only when forced, and that case stays
        // without a blink.
        if (!(prev == BotState::idle && s == BotState::idle))
            blink();
        break;
    }
}

// Swaps the badge in three parts: shrink the old one, replace it while it is small, pop the new
// one out with an overshoot. An unchanged key returns early, so repeating a state does not make
// its badge flicker.
void BotEngine::setBadge(const std::optional<BadgeType> &b)
{
    const QString key = badgeString(b);
    if (key == badgeKey)
        return;
    badgeKey = key;
    // Only the newest request may swap the badge. If a second change arrives within 100 ms, the
    // first callback still holds the old number, sees a higher badgeToken and does nothing.
    const int token = ++badgeToken;
    anim("badgeS", {{0, 90, &Ease::inOut}});
    // The wait of 100 ms is just longer than the 90 ms shrink. For an empty badge the scale simply
    // stays down, as no second tween is started.
    later(0.1, [token, b](BotEngine &e) {
        if (e.badgeToken != token)
            return;
        e.badge = b;
        if (b)
            e.anim("badgeS", {{1, 280, &Ease::back}});
    });
}

// Starts a tween through the keys, with durations in milliseconds. It replaces a tween already
// running on the same property, whose onComplete is then dropped without being called. The value
// first moves in the next update.
void BotEngine::anim(const std::string &property, std::vector<TweenKey> keys,
                     std::function<void()> onComplete)
{
    Tween t;
    t.property = property;
    t.keys = std::move(keys);
    t.keyIndex = 0;
    // Starting from the present value keeps the motion continuous when a running tween is replaced
    // halfway.
    t.from = getProperty(property);
    t.startTime = mediaNow() * 1000;
    t.onComplete = std::move(onComplete);
    tweens[property] = std::move(t);
    // The lock keeps the easing in update off this property until the tween ends. Tween and lock
    // have to be added and removed together, or the property would be stuck or pulled two ways.
    locks.insert(property);
}

void BotEngine::blink()
{
    // A blink under way is not restarted, since beginning again from half-closed lids would
    // stretch it.
    if (locks.count("open"))
        return;
    anim("open", {{0.06, 70, &Ease::inOut}, {1, 130, &Ease::out}});
}

void BotEngine::doRoll(CGFloat duration, CGFloat turns)
{
    // Must come before anim, which takes its starting value from roll; otherwise a roll begun
    // during another would start at the old angle.
    roll = 0;
    rollTurns = turns;
    std::weak_ptr<int> alive = m_alive;
    BotEngine *self = this;
    anim("roll", {{kTwoPi * turns, duration, &Ease::inOut}}, [alive, self] {
        if (alive.expired())
            return;
        // A whole number of turns ends at the same angle as 0, so this reset is not visible, and
        // the next roll has a clean start.
        self->roll = 0;
        self->squash();
    });
}

// Height and width move in opposite directions through keys of equal length (70 + 130 + 170 ms),
// so the body seems to keep its volume. The push on physVy makes a worn accessory swing along.
void BotEngine::squash()
{
    physVy += 0.6;
    anim("sy", {{0.78, 70, &Ease::out}, {1.1, 130, &Ease::out}, {1.0, 170, &Ease::inOut}});
    anim("sx", {{1.16, 70, &Ease::out}, {0.95, 130, &Ease::out}, {1.0, 170, &Ease::inOut}});
}

void BotEngine::emit(Particle::ParticleType type, int count)
{
    const CGFloat z = type == Particle::ParticleType::z ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        // The draws are separate statements so that their order is fixed. With a given seed the
        // same particles come out, and adding or moving a draw changes all later random values.
        const double u1 = uniform(-0.5, 0.5);
        const double u2 = uniform(0, 0.2);
        const double u3 = uniform(-0.5, 0.5);
        const double u4 = uniform(0, 0.35);
        const double u5 = uniform(0, 0.5);
        const double u6 = uniform(0, kTwoPi);
        const double u7 = uniform(0, 0.08);
        Particle p;
        p.type = type;
        // The z type starts further right, between 0.1 and 1.0 instead of -0.45 to 0.45, and also
        // drifts right.
        p.x = 0.9 * u1 + 0.55 * z;
        p.y = -0.7 - u2;
        p.vx = 0.35 * u3 + 0.18 * z;
        p.vy = -(0.45 + u4);
        // Negative ages stagger a burst: the third particle starts at -0.28 and reaches age 0 only
        // after 0.28 s. update counts them up like the others and removes a particle once its age
        // reaches its life.
        p.age = -0.14 * i;
        p.life = 1.3 + u5;
        p.rot = u6;
        p.size = 0.15 + u7;
        particles.push_back(p);
    }
}

// ---------------------------------------------------------------- frame update

void BotEngine::update(double dt)
{
    // A step that does not move time forward changes nothing: the sway below
    // divides by dt, and a NaN would never leave the engine again.
    if (!(dt > 0) || !std::isfinite(dt))
        return;

    // Tweens, sines and deadlines follow the clock, while easing, springs and particle ages follow
    // dt. The caller has to advance both together, or the parts drift apart.
    const double now = mediaNow();
    const double t = now - t0;

    // 1. Tweens. Completions may start tweens, so walk a snapshot of the
    // names and look each one up again.
    if (!tweens.empty()) {
        std::vector<std::string> names;
        names.reserve(tweens.size());
        for (const auto &entry : tweens)
            names.push_back(entry.first);
        for (const std::string &name : names) {
            auto it = tweens.find(name);
            if (it == tweens.end())
                continue;
            Tween &tw = it->second;
            if (tw.keyIndex < 0 || tw.keyIndex >= static_cast<int>(tw.keys.size())) {
                // A tween without keys (or past them) is complete at once.
                auto done = std::move(tw.onComplete);
                tweens.erase(it);
                locks.erase(name);
                if (done)
                    done();
                continue;
            }
            const TweenKey &key = tw.keys[static_cast<std::size_t>(tw.keyIndex)];
            double p;
            // A key of no length (or an unusable one) ends at once instead of
            // holding its property locked for ever.
            if (!(key.duration > 0) || !std::isfinite(key.duration))
                p = 1;
            else
                p = std::min(1.0, std::max(0.0, (now * 1000 - tw.startTime) / key.duration));
            const EaseFn ease = key.ease ? key.ease : &Ease::lin;
            // The value is written before a completion runs, so a completion such as the one in
            // doRoll can still replace it in the same step.
            setProperty(name, tw.from + (key.target - tw.from) * ease(p));
            if (p >= 1) {
                if (tw.keyIndex + 1 < static_cast<int>(tw.keys.size())) {
                    tw.from = key.target;
                    tw.keyIndex += 1;
                    // The next key counts from this step, not from the moment the last one ran
                    // out. A 70 ms key first seen finished at 80 ms makes the tween 10 ms longer,
                    // and one step ends at most one key.
                    tw.startTime = now * 1000;
                } else {
                    // The callback is moved out first because erase destroys the tween that holds
                    // it. Tween and lock go before the call, so that a callback starting a new
                    // tween on the same property, as setOutfit's does, keeps its new entry and
                    // lock.
                    auto done = std::move(tw.onComplete);
                    tweens.erase(it);
                    locks.erase(name);
                    if (done)
                        done();
                }
            }
        }
    }

    // 2. Gaze targets
    CGFloat yawT = lookX * 0.62;
    CGFloat pitchT = lookY * 0.5;
    if (cfg.look) {
        // The state's own glance dominates and the pointer only shades it. When thinking, x is
        // 0.55: yawT is 0.3025 with lookX = 0 and about 0.52 with lookX = 1.
        yawT = yawT * 0.35 + cfg.look->x() * 0.55;
        pitchT = pitchT * 0.3 + cfg.look->y() * 0.5;
    }
    if (cfg.scans) {
        yawT = 0.6 * std::sin(2.6 * t);
        pitchT = -0.06;
    }
    // The blocks run from weak to strong, and a later one overwrites the gaze set before it.
    if (state == BotState::sleeping) {
        yawT = 0;
        pitchT = -0.14;
    }
    if (state == BotState::dizzy)
        yawT = 0.25 * std::sin(9 * t);
    if (isMini && !cfg.look && !cfg.scans && state != BotState::sleeping &&
        state != BotState::dizzy) {
        // A mini does not follow lookX and lookY here. It wanders instead, choosing a new random
        // point every 0.5 to 2 s and keeping it in between.
        if (now > miniLookNextTime) {
            const double x = uniform(-0.88, 0.88);
            const double y = uniform(-0.55, 0.45);
            miniLookTarget = QPointF(x, y);
            miniLookNextTime = now + uniform(0.5, 2.0);
        }
        yawT = miniLookTarget.x() * 0.62;
        pitchT = miniLookTarget.y() * 0.5;
    }
    tgYaw = yawT;
    tgPitch = pitchT;
    // Set afresh each step, so the tilt of a wave needs no clean-up: once waveUntil has passed,
    // the state's own tilt is the goal again.
    tgTilt = cfg.tilt;

    // 3. Wave
    if (waveStart < now && now < waveUntil)
        tgTilt = -0.06 + 0.07 * std::sin(kTwoPi * 1.2 * (now - waveStart));

    // 4. Hop
    const CGFloat h = cfg.bounces ? -0.07 * std::fabs(std::sin(5.2 * t)) : 0;
    // The goal h is zero or negative, thus upward; for a bouncing state it makes one hop about
    // every 0.6 s (pi / 5.2). A tween on oy takes precedence.
    if (!locks.count("oy"))
        easeToward(oy, h, 0.0008, dt);

    // 5. Breathing
    if (cfg.breathes) {
        // A breath lasts about 3.5 s (2 pi / 1.8). The width moves against the height by 0.57 of
        // its amount, so a mini's 7 % in height comes with 4 % in width.
        const CGFloat a = isMini ? 0.07 : 0.035;
        tgSy = 1 + a * std::sin(1.8 * t);
        tgSx = 1 - 0.57 * a * std::sin(1.8 * t);
    } else if (isMini) {
        tgSy = 1 + 0.04 * std::sin(2.2 * t);
        tgSx = 1 - 0.02 * std::sin(2.2 * t);
    } else {
        tgSy = 1;
        tgSx = 1;
    }

    // 6. Mini behaviour
    if (isMini && miniNextBehavior < now)
        doMiniBehaviorLoop();

    // 7. Easing of the pose
    if (!locks.count("yaw"))
        easeToward(yaw, tgYaw, 0.0025, dt);
    if (!locks.count("pitch"))
        easeToward(pitch, tgPitch, 0.0025, dt);
    if (!locks.count("tilt"))
        easeToward(tilt, tgTilt, 0.0008, dt);
    if (!locks.count("sy"))
        easeToward(sy, tgSy, 0.0008, dt);
    if (!locks.count("sx"))
        easeToward(sx, tgSx, 0.0008, dt);
    if (!locks.count("es"))
        easeToward(es, tgEs, 0.0008, dt);
    // The factor is the share to cover in this step: after one second 0.2 % of the colour
    // difference is left.
    col = mixColor(col, colT, 1 - std::pow(0.002, dt));

    // 8. Blink
    if (now > nextBlink) {
        if (state != BotState::sleeping && state != BotState::dizzy) {
            blink();
            // About one blink in five is doubled. The delay of 0.23 s is just longer than the 0.2
            // s of a blink, as blink ignores calls while the lids still move.
            if (uniform(0, 1) < 0.22)
                later(0.23, [](BotEngine &e) { e.blink(); });
        }
        // The date moves on even in states that do not blink, so waking up does not set off an
        // overdue one.
        nextBlink = now + 2.2 + uniform(0, 3.2);
    }

    // 9. End of an eye override
    if (eyeOverride && eyeOverrideUntil < now) {
        // A timed eye gives way to the permanent one, which then holds until something replaces
        // it. Without a permanent eye the override becomes empty and the state's own eye can show.
        eyeOverride = permanentEye;
        if (permanentEye)
            eyeOverrideUntil = untilChanged;
    }

    // 10. Ambient particles
    if (now - lastAmbient > 1.3) {
        lastAmbient = now;
        if (cfg.zz)
            emit(Particle::ParticleType::z, 1);
        // The chance of one half on a 1.3 s beat gives a drop every 2.6 s on average.
        if (!isMini && cfg.sweat && uniform(0, 1) < 0.5)
            emit(Particle::ParticleType::sweat, 1);
    }

    // 11. Particles
    for (Particle &p : particles)
        p.age += dt;
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle &p) { return p.age >= p.life; }),
                    particles.end());

    // The two springs are integrated in steps of at most 1/30 s: this stiff
    // slot spring diverges with steps above about 0.045 s, which the
    // canvases' own 0.05 s cap allows. Steps of a normal frame are one piece.
    const int springSteps = dt <= kMaxSpringStep ? 1 : int(std::ceil(dt / kMaxSpringStep));
    // More than 120 pieces means a step longer than 4 s; the springs then jump to their goal
    // instead of being integrated. A step of 0.05 s is cut into two pieces of 0.025 s.
    const bool settle = springSteps > kMaxSpringSteps;
    const double sdt = settle ? 0 : dt / springSteps;

    // 12. Slot spring: 4 Hz, damping ratio 0.6
    if (settle) {
        slotH = std::max<CGFloat>(0, slotHTarget);
        slotHVel = 0;
    } else {
        for (int i = 0; i < springSteps; ++i) {
            // The factors are (2 pi * 4)^2 and 2 * 0.6 * (2 pi * 4). The speed is updated first
            // and the new speed moves the position, an order that keeps the spring steadier than
            // the reverse.
            slotHVel += (631.6546816697189 * (slotHTarget - slotH) - 30.159289474462014 * slotHVel) * sdt;
            // The spring swings past its goal, so without the floor a closing slot would get a
            // negative height.
            slotH = std::max<CGFloat>(0, slotH + slotHVel * sdt);
        }
    }

    // 13. Dance level
    const CGFloat goal = isDancing ? 1 : 0;
    // Rises in 0.3 s and falls in 0.5 s, both linearly. min and max stop the level exactly on the
    // goal, so it does not jitter around it.
    if (goal > dancingLevel)
        dancingLevel = std::min(goal, dancingLevel + dt / 0.3);
    else if (dancingLevel > goal)
        dancingLevel = std::max(goal, dancingLevel - dt / 0.5);

    // 14. Accessory sway
    const CGFloat vYaw = (yaw - prevYaw) / dt;
    const CGFloat vOy = (oy - prevOy) / dt;
    const CGFloat vRoll = (roll - prevRoll) / dt;
    // Stored only after the speeds above were taken from the old values; earlier, each speed would
    // be 0.
    prevYaw = yaw;
    prevOy = oy;
    prevRoll = roll;
    const CGFloat rollPush = (!outfit.isNone() && outfitPresence > 0.05) ? 0.18 * vRoll : 0;
    // The sway target opposes the turning of the head. The clamp also tames jumps: when a finished
    // roll falls from nearly 2 pi to 0 in one frame, rollPush alone would be about -68.
    const CGFloat gx = std::clamp<CGFloat>(-0.35 * vYaw - 2 * tilt + rollPush, -1, 1);
    const CGFloat gy = std::clamp<CGFloat>(0.5 * vOy, -1, 1);
    if (settle) {
        physDx = gx;
        physDy = gy;
        physVx = physVy = 0;
    } else {
        for (int i = 0; i < springSteps; ++i) {
            // Stiffness 60 and damping 9 give a damping ratio of about 0.58, so an accessory
            // swings past its resting place a little before it stops.
            physVx += (60 * (gx - physDx) - 9 * physVx) * sdt;
            physVy += (60 * (gy - physDy) - 9 * physVy) * sdt;
            physDx += physVx * sdt;
            physDy += physVy * sdt;
        }
    }

    // 15.
    lastTime = now;
}

namespace {
// Below these the pose shows no change: a thousandth of the body's radius
// is under a twentieth of a pixel on the largest canvas.
constexpr double kPoseEpsilon = 1e-3;
// A quarter of one step of an 8-bit channel, so what is left of the fade cannot be seen.
constexpr double kColourEpsilon = 1.0 / 1024;
// A speed (radii per second) that moves less than that in a frame.
constexpr double kSpeedEpsilon = kPoseEpsilon * 60;
} // namespace

// Rates how fast the picture changes now. The tests run from the liveliest reason to the calmest
// and the first match wins, so a new kind of movement has to be added above the results that would
// hide it.
BotEngine::Motion BotEngine::motion() const
{
    const double now = mediaNow();
    // A lone blink is told apart from other tweens, because it should not by itself make a mini or
    // a resting body count as quick.
    const bool onlyBlink = tweens.size() == 1 && tweens.count("open");
    if ((!tweens.empty() && !onlyBlink) || !particles.empty())
        return Motion::quick;
    // The sway shows only on a worn accessory; on a mini it is a few tenths
    // of a pixel.
    const bool swaying = !outfit.isNone() && (std::fabs(physVx) > kSpeedEpsilon || std::fabs(physVy) > kSpeedEpsilon);
    if (swaying && !isMini)
        return Motion::quick;
    // The wave counts from the call of greet, including the 0.45 s before waveStart, because only
    // waveUntil is compared with now.
    if (dancingLevel > 0.001 || isDancing || (waveStart > 0 && now < waveUntil) || hands > 0.01)
        return Motion::quick;
    if (cfg.bounces || cfg.scans || state == BotState::dizzy)
        return Motion::quick;
    const EyeShape eye = faceEyeShape();
    if (eye == EyeShape::spiral || eye == EyeShape::star)
        return Motion::quick;
    if (badge && badge->kind == BadgeType::Kind::dots && badgeS > 0.01 && morph < 0.25)
        return Motion::quick; // the dots pulse
    if (std::fabs(slotH - slotHTarget) > kPoseEpsilon || std::fabs(slotHVel) > kSpeedEpsilon)
        return Motion::quick;
    // A costume sways on its own clock; at the breathing body's rate, so a
    // pill in its costume costs no more at rest than without it. A mini's
    // sway is a fraction of a pixel a frame, but its tricks (a hop, a turn)
    // move whole pixels.
    if (const auto costume = shownCostume()) {
        if (!isMini)
            return Motion::slow;
        // now - t0 is the same time base that update uses for its sines, and the hash of the
        // costume's id is passed along with it.
        const bool tricks = state == BotState::idle || state == BotState::finished;
        return tricks && NubboCostume::trick(now - t0, NubboCostume::hash(costume->costume.id)) ? Motion::slow
                                                                                                : Motion::gentle;
    }
    // A mini's breathing and glances are a few tenths of a pixel a frame;
    // its blinks go at the rate of the others.
    if (isMini)
        return onlyBlink ? Motion::slow : Motion::gentle;
    // The goal of oy at this point: bouncing states, the ones with another goal, have already
    // returned quick.
    const CGFloat h = 0;
    const bool easing = std::fabs(yaw - tgYaw) > kPoseEpsilon || std::fabs(pitch - tgPitch) > kPoseEpsilon ||
                        std::fabs(tilt - tgTilt) > kPoseEpsilon || std::fabs(sy - tgSy) > kPoseEpsilon ||
                        std::fabs(sx - tgSx) > kPoseEpsilon || std::fabs(es - tgEs) > kPoseEpsilon ||
                        std::fabs(oy - h) > kPoseEpsilon ||
                        std::fabs(std::get<0>(col) - std::get<0>(colT)) > kColourEpsilon ||
                        std::fabs(std::get<1>(col) - std::get<1>(colT)) > kColourEpsilon ||
                        std::fabs(std::get<2>(col) - std::get<2>(colT)) > kColourEpsilon;
    if (easing)
        return Motion::quick; // the eyes following the pointer
    return onlyBlink || cfg.breathes ? Motion::slow : Motion::still;
}

// Gives the clock time, in seconds, of the earliest change that is due without a call from
// outside. It covers timers only; movement already under way is the business of motion. The result
// may lie in the past if update has not run since.
double BotEngine::nextScheduledChange() const
{
    double next = nextBlink;
    if (isMini) {
        next = std::min(next, miniNextBehavior);
        next = std::min(next, miniLookNextTime);
    }
    // The 1.3 s must match the ambient beat in update, or the particles would be expected at the
    // wrong time.
    if (cfg.zz || (!isMini && cfg.sweat))
        next = std::min(next, lastAmbient + 1.3);
    // An override marked untilChanged has no end of its own and so adds no date.
    if (eyeOverride && eyeOverrideUntil != untilChanged)
        next = std::min(next, eyeOverrideUntil);
    if (waveStart > mediaNow())
        next = std::min(next, waveStart);
    return next;
}

// Plays one small trick for the permanent emote of a mini. Each path sets miniNextBehavior ahead
// of now; a path that did not would run again in the next update and restart its tweens every
// frame.
void BotEngine::doMiniBehaviorLoop()
{
    const double now = mediaNow();
    using E = Ease;
    if (!permanentEmote || *permanentEmote == BotEmote::surprised ||
        *permanentEmote == BotEmote::proud || *permanentEmote == BotEmote::yawn) {
        miniNextBehavior = now + 3 + uniform(0, 2);
        return;
    }
    switch (*permanentEmote) {
    case BotEmote::love:
        emit(Particle::ParticleType::heart, 2);
        anim("tilt", {{-0.1, 180, &E::out}, {0.1, 340, &E::inOut}, {0, 220, &E::inOut}});
        miniNextBehavior = now + 2.6 + uniform(0, 1.5);
        break;
    case BotEmote::wink:
        // The wink lasts 0.55 s and is ended by update. In the tilt, the second key repeats the
        // value 0.13 to hold the pose for 320 ms.
        eyeOverride = EyeShape::wink;
        eyeOverrideUntil = now + 0.55;
        anim("tilt", {{0.13, 100, &E::out}, {0.13, 320, &E::lin}, {0, 200, &E::inOut}});
        miniNextBehavior = now + 2.2 + uniform(0, 2);
        break;
    case BotEmote::happy:
        // If another gesture is moving the body, the hop is tried again after 0.4 s instead of
        // cutting that gesture off.
        if (locks.count("oy")) {
            miniNextBehavior = now + 0.4;
            break;
        }
        // The hop takes 480 ms and the squeeze in sy and sx 570 ms, so the body is still settling
        // after it has landed.
        anim("oy", {{-0.3, 120, &E::out}, {0.03, 200, &E::inOut}, {0, 160, &E::back}});
        anim("sy", {{0.82, 80, &E::out}, {1.18, 130, &E::out}, {0.88, 160, &E::inOut},
                    {1, 200, &E::back}});
        anim("sx", {{1.15, 80, &E::out}, {0.88, 130, &E::out}, {1.06, 160, &E::inOut},
                    {1, 200, &E::back}});
        miniNextBehavior = now + 2.2 + uniform(0, 1.2);
        break;
    case BotEmote::annoyed:
        // As with the hop, a head already in a tween is left to finish, and the shake waits half a
        // second.
        if (locks.count("yaw")) {
            miniNextBehavior = now + 0.5;
            break;
        }
        anim("yaw", {{-0.65, 50, &E::out}, {0.65, 90, &E::inOut}, {-0.5, 80, &E::inOut},
                     {0.4, 75, &E::inOut}, {-0.2, 70, &E::inOut}, {0, 140, &E::out}});
        miniNextBehavior = now + 3 + uniform(0, 2.5);
        break;
    default:
        miniNextBehavior = now + 3 + uniform(0, 2);
        break;
    }
}

// Builds a sway around the foot of the body, 0.88 R below its centre. dancingLevel scales every
// part, so the dance grows out of the resting pose and fades back into it.
QTransform BotEngine::danceTransform(const QSizeF &size, double now) const
{
    QTransform tr;
    const CGFloat L = dancingLevel;
    if (!(L > 0.001))
        return tr;
    const CGFloat W = size.width(), H = size.height();
    const CGFloat R = 0.3 * W;
    const CGFloat cx = W / 2 + ox * R;
    const CGFloat cy = H / 2 + particleOverhang / 2 + oy * R + 0.06 * R + 0.88 * R;
    // Beats at 112 per minute, counted on the clock itself and not from t0, so engines on one
    // clock dance in time. A whole b is a beat: s is 0 there and the body is down.
    const double b = now * 112 / 60;
    const CGFloat s = std::sin(M_PI * b);
    const CGFloat a = std::fabs(s);
    // Close to 1 only around the beat: a = 0.5 already gives about 0.016. The body is thus pressed
    // flat as it lands and keeps its shape in the air.
    const CGFloat p = std::pow(1 - a, 6);
    tr.translate(cx + 0.08 * R * s * L, cy - 0.2 * R * a * L);
    tr.rotateRadians(0.1 * s * L);
    tr.scale(1 + 0.045 * p * L, 1 - 0.06 * p * L);
    // Each call acts on points before the ones above it. A point is first moved so that the foot
    // is the origin, then scaled, rotated and moved back with the sway; another order would turn
    // the body around the canvas corner.
    tr.translate(-cx, -cy);
    return tr;
}

void BotEngine::applyDance(QPainter &painter, const QSizeF &size) const
{
    if (!(dancingLevel > 0.001))
        return;
    // true adds the dance to the transform already on the painter instead of replacing it. The
    // painter is not restored here, so that is left to the caller.
    painter.setTransform(danceTransform(size, mediaNow()), true);
}

// ---------------------------------------------------------------- gestures

void BotEngine::gulp()
{
    // Only the spring's goal is set; slotH follows in update. The goal returns to 0 after 0.46 s,
    // and chewing then lasts another 0.8 s, ending 1.26 s after the call.
    slotHTarget = 0.42;
    later(0.46, [](BotEngine &e) {
        e.slotHTarget = 0;
        e.isChewing = true;
        e.later(0.8, [](BotEngine &e2) { e2.isChewing = false; });
    });
    anim("sy", {{0.78, 80, &Ease::out}, {1.18, 130, &Ease::out}, {1.0, 220, &Ease::back}});
    anim("sx", {{1.28, 80, &Ease::out}, {0.92, 130, &Ease::out}, {1.0, 220, &Ease::back}});
    blink();
}

// Plays one slap and counts the recent ones; the third within 1.7 s asks for dizziness. A greeting
// is broken off in every case, but a dizzy body does not react further.
void BotEngine::slap()
{
    interruptGreet();
    if (state == BotState::dizzy)
        return;
    const double now = mediaNow();
    // Only slaps less than 1.7 s old count. Slaps at 0, 0.8 and 1.6 s make three; at 0, 1 and 2 s
    // the first has expired by the third, which leaves two.
    slapTimes.erase(std::remove_if(slapTimes.begin(), slapTimes.end(),
                                   [now](double t) { return !(now - t < 1.7); }),
                    slapTimes.end());
    slapTimes.push_back(now);
    MascotSound::play(QStringLiteral("slap"));
    squash();
    // squash has just added 0.6, so the net push is -0.6, opposite to that of a landing.
    physVy -= 1.2;
    physVx += uniform(0, 1) < 0.5 ? 0.7 : -0.7;
    if (slapTimes.size() < 3) {
        eyeOverride = EyeShape::line;
        eyeOverrideUntil = now + 0.8;
        // Goes to the scheduler directly because the sound needs nothing from the engine;
        // onDeferredChange is not called for it.
        m_scheduler->after(60, [] { MascotSound::play(QStringLiteral("annoyed")); });
    } else {
        // Starts the count afresh, so the next dizziness takes three new slaps. The state is not
        // changed here, only a notification is posted.
        slapTimes.clear();
        NotificationCenter::defaultCenter().post(IslandNotification::botDizzy);
    }
}

void BotEngine::interruptGreet()
{
    const double now = mediaNow();
    // Lowered hands and no wave to come mean that no greeting is running, and there is nothing to
    // undo.
    if (!(hands > 0.01 || now < waveUntil))
        return;
    // Makes the queued steps of greet stale; without this the hands would still go up or the eyes
    // blink after the interruption.
    greetToken += 1;
    waveUntil = 0;
    waveStart = 0;
    anim("hands", {{0, 150, &Ease::inOut}});
}

// Plays a fixed schedule: a small hop at once, hands up at 0.25 s, waving from 0.45 to 1.55 s,
// hands down at 1.55 s. The happy eye is renewed at 1.75 s and ends at about 2.05 s.
void BotEngine::greet()
{
    const double now = mediaNow();
    const int token = ++greetToken;
    waveStart = now + 0.45;
    waveUntil = now + 1.55;
    physVx += 0.2;
    eyeOverride = EyeShape::happy;
    eyeOverrideUntil = now + 2;
    anim("oy", {{-0.06, 220, &Ease::out}, {0, 220, &Ease::back}});

    // Each step runs only while greetToken still has this greeting's number, so a second greet or
    // an interruption silences what is left of the first.
    auto step = [this, token](double after, std::function<void(BotEngine &)> work) {
        later(after, [token, work = std::move(work)](BotEngine &e) {
            if (e.greetToken == token)
                work(e);
        });
    };
    step(0.25, [](BotEngine &e) {
        e.anim("hands", {{1, 280, &Ease::out}});
        e.anim("sy", {{0.95, 100, &Ease::out}, {1, 260, &Ease::back}});
        e.anim("sx", {{1.04, 100, &Ease::out}, {1, 260, &Ease::back}});
        MascotSound::play(QStringLiteral("greet"));
    });
    step(0.55, [](BotEngine &e) { e.blink(); });
    step(1.5, [](BotEngine &e) { e.blink(); });
    step(1.55, [](BotEngine &e) {
        // Ends the wave by hand as well, so interruptGreet does not take a greeting that is over
        // for a running one.
        e.waveUntil = 0;
        e.anim("hands", {{0, 200, &Ease::inOut}});
    });
    step(1.75, [](BotEngine &e) {
        e.eyeOverride = EyeShape::happy;
        e.eyeOverrideUntil = e.mediaNow() + 0.3;
    });
}

void BotEngine::setDancing(bool on)
{
    if (isDancing != on)
        isDancing = on;
}

// outfit is what is drawn now and outfitTarget what was last asked for; during a fade the two
// differ. An animated change fades the old outfit out in 180 ms, swaps it, fades the new one in
// for 350 ms and ends with a squash.
void BotEngine::setOutfit(const Outfit &o, bool animated)
{
    // Asked for at once, the outfit shows worn even when it is the one
    // already fading in: a canvas that appears never shows it half there.
    if (o == outfitTarget && animated)
        return;
    outfitTarget = o;
    // Dropping the tween also drops its completion, which could otherwise put on an outfit that is
    // no longer wanted.
    tweens.erase("outfitPresence");
    locks.erase("outfitPresence");
    if (!animated) {
        outfit = o;
        outfitPresence = o.isNone() ? 0 : 1;
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    BotEngine *self = this;
    // Copied by value into the completion below, because it is needed long after setOutfit has
    // returned.
    auto fadeIn = [alive, self] {
        if (alive.expired())
            return;
        self->anim("outfitPresence", {{1, 350, &Ease::inOut}}, [alive, self] {
            if (!alive.expired())
                self->squash();
        });
    };
    if (o.isNone()) {
        anim("outfitPresence", {{0, 180, &Ease::inOut}}, [alive, self] {
            if (!alive.expired())
                self->outfit = Outfit::none();
        });
    } else if (outfit.isNone()) {
        outfit = o;
        outfitPresence = 0;
        fadeIn();
    } else {
        // The fade starts from the present outfitPresence: a change made while the old outfit is
        // at 0.4 goes on from 0.4 and does not flash back to full.
        anim("outfitPresence", {{0, 180, &Ease::inOut}}, [alive, self, o, fadeIn] {
            if (alive.expired())
                return;
            self->outfit = o;
            fadeIn();
        });
    }
}

void BotEngine::setPermanentEmote(std::optional<BotEmote> emote)
{
    const double now = mediaNow();
    permanentEmote = emote;
    // A wink is no lasting eye; doMiniBehaviorLoop shows it in short spells, so only the first
    // date is set.
    if (emote == BotEmote::wink) {
        miniNextBehavior = now + uniform(0.8, 2.5);
        return;
    }
    permanentEye = emote ? std::optional<EyeShape>(emoteEyeShape(*emote)) : std::nullopt;
    if (!permanentEye) {
        // Clears the override only if it is the lasting one. A timed eye still showing runs out by
        // itself in update.
        if (eyeOverrideUntil == untilChanged) {
            eyeOverride.reset();
            eyeOverrideUntil = 0;
        }
    } else {
        eyeOverride = permanentEye;
        eyeOverrideUntil = untilChanged;
    }
    miniNextBehavior = now + uniform(0.8, 2.5);
}

// Plays an emote once. duration sets how long the eye shows and how long some poses are held, but
// several movements have fixed lengths. The last argument is not used.
void BotEngine::triggerEmote(BotEmote emote, double duration, bool)
{
    const double now = mediaNow();
    // An infinite or NaN duration would give an eye and hold keys without a usable end, so 1.8 s
    // is used.
    const double d = std::isfinite(duration) ? duration : 1.8;
    // A hold key never gets a negative length: a short emote just skips its hold.
    auto hold = [d](double ramp) { return std::max(0.0, (d - ramp) * 1000); };
    eyeOverride = emoteEyeShape(emote);
    eyeOverrideUntil = now + d;
    using E = Ease;
    switch (emote) {
    case BotEmote::love:
        // The hold fills what the two 300 ms ramps leave: for 1.8 s it is 1200 ms. For 0.4 s it is
        // 0, and update passes over a key without length in one step.
        anim("blush", {{1, 300, &E::out}, {1, hold(0.6), &E::lin}, {0, 300, &E::inOut}});
        emit(Particle::ParticleType::heart, 4);
        anim("oy", {{-0.1, 160, &E::out}, {0, 300, &E::back}});
        break;
    case BotEmote::surprised:
        anim("oy", {{-0.3, 140, &E::out}, {0, 380, &E::back}});
        anim("es", {{1.25, 120, &E::out}, {1, 500, &E::inOut}});
        break;
    case BotEmote::proud:
        squash();
        emit(Particle::ParticleType::star, 5);
        anim("tilt", {{-0.14, 220, &E::out}, {-0.14, hold(0.5), &E::lin}, {0, 280, &E::inOut}});
        anim("blush", {{0.7, 250, &E::out}, {0.7, hold(0.5), &E::lin}, {0, 300, &E::inOut}});
        break;
    case BotEmote::wink:
        anim("tilt", {{0.12, 160, &E::out}, {0.12, hold(0.4), &E::lin}, {0, 240, &E::inOut}});
        break;
    case BotEmote::yawn:
        anim("sy", {{1.12, 500, &E::inOut}, {1, 500, &E::inOut}});
        anim("sx", {{0.94, 500, &E::inOut}, {1, 500, &E::inOut}});
        // The yawn begins with tired eyes, which close after 0.7 s. eyeOverrideUntil is not
        // touched, so the end time set above still holds.
        later(0.7, [](BotEngine &e) {
            e.eyeOverride = EyeShape::closed;
            e.emit(Particle::ParticleType::z, 2);
        });
        break;
    case BotEmote::happy:
        anim("blush", {{0.6, 200, &E::out}, {0, 600, &E::inOut}});
        break;
    case BotEmote::annoyed:
        // Replaces the end time set above, so being annoyed lasts 0.8 s whatever duration says.
        eyeOverrideUntil = now + 0.8;
        m_scheduler->after(60, [] { MascotSound::play(QStringLiteral("annoyed")); });
        break;
    }
}
