#pragma once

#include "mascot/mascot_model.h"
#include "mascot/nubbo_costume_figure.h"

#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// The engine's particle command is called emit, which Qt spells as a
// keyword macro; it is hidden while the engine is declared. Files that call
// BotEngine::emit undefine the macro and use Q_EMIT for signals.
#pragma push_macro("emit")
#undef emit

class MediaClock;
class QPainter;
class Scheduler;

using CGFloat = double;
using Rgb = std::tuple<CGFloat, CGFloat, CGFloat>;

// A colour as the drawing code keeps it: an RGB colour with alpha, or a grey
// of two components (the platform white is such a grey).
struct BotColor
{
    std::vector<CGFloat> components;

    static BotColor rgb(CGFloat r, CGFloat g, CGFloat b, CGFloat a = 1)
    {
        return BotColor{{r, g, b, a}};
    }
    static BotColor gray(CGFloat w, CGFloat a = 1) { return BotColor{{w, a}}; }
    static BotColor white() { return gray(1, 1); }
    bool operator==(const BotColor &) const = default;
};

// Easing curves; x is not clamped.
struct Ease
{
    static CGFloat lin(CGFloat x);
    static CGFloat out(CGFloat x);
    static CGFloat inOut(CGFloat x);
    static CGFloat back(CGFloat x);
};

using EaseFn = CGFloat (*)(CGFloat);

struct TweenKey
{
    CGFloat target = 0;
    CGFloat duration = 0; // milliseconds
    EaseFn ease = &Ease::lin;
};

struct Tween
{
    std::string property;
    std::vector<TweenKey> keys;
    int keyIndex = 0;
    CGFloat from = 0;
    double startTime = 0; // media time in milliseconds
    std::function<void()> onComplete;
};

struct Particle
{
    enum class ParticleType { heart, star, spark, sweat, z };
    ParticleType type = ParticleType::spark;
    CGFloat x = 0, y = 0;
    CGFloat vx = 0, vy = 0;
    double age = 0;
    double life = 1;
    CGFloat rot = 0;
    CGFloat size = 0;
};

// The badge over the head. Badges compare by kind only, never by colour.
struct BadgeType
{
    enum class Kind { dots, bang, question, dot };
    Kind kind = Kind::dot;
    BotColor color;

    static BadgeType dots(BotColor c) { return {Kind::dots, std::move(c)}; }
    static BadgeType bang(BotColor c) { return {Kind::bang, std::move(c)}; }
    static BadgeType question(BotColor c) { return {Kind::question, std::move(c)}; }
    static BadgeType dot(BotColor c) { return {Kind::dot, std::move(c)}; }
    bool operator==(const BadgeType &o) const { return kind == o.kind; }
};

struct BotStateCfg
{
    BotColor color;
    CGFloat tint = 0;
    EyeShape eye = EyeShape::pill;
    std::optional<BadgeType> badge;
    BotColor badgeColor;
    BotColor glow;
    CGFloat glowOpacity = 0;
    bool bounces = false;
    bool scans = false;
    bool breathes = false;
    bool zz = false;
    bool sweat = false;
    std::optional<QPointF> look;
    CGFloat tilt = 0;
    std::optional<QString> sound;
};

struct NubboConst
{
    static constexpr CGFloat eyeW = 0.25;
    static constexpr CGFloat eyeH = 0.27;
    static constexpr CGFloat eyeSp = 0.37;
    static constexpr CGFloat eyeP = -0.12;
    static const BotColor baseTop;
    static const BotColor baseBottom;
    static const BotColor ink;
    static const BotColor miniInk;
};

// The look and behaviour of every state.
const std::map<BotState, BotStateCfg> &BotStates();
const BotStateCfg &botStateCfg(BotState state);

// What an engine runs on. Defaults: the system media clock, the main
// scheduler and a random seed.
struct BotEngineDeps
{
    MediaClock *clock = nullptr;
    Scheduler *scheduler = nullptr;
    std::optional<std::uint64_t> seed;
};

struct NubboH;

// Animation state of one drawn mascot: pose, face, badge, outfit, particles.
// Owners step it once per frame with update(dt) and draw it with the layer
// functions. Deferred steps never outlive the engine.
class BotEngine
{
public:
    BotEngine();
    explicit BotEngine(const BotEngineDeps &deps);
    ~BotEngine();
    BotEngine(const BotEngine &) = delete;
    BotEngine &operator=(const BotEngine &) = delete;

    // Kind of mascot
    bool isMini = false;
    std::optional<BotColor> bodyColor;

    // Pose
    CGFloat yaw = 0, pitch = 0, roll = 0, rollTurns = 1, tilt = 0, open = 1;
    CGFloat sx = 1, sy = 1, oy = 0, ox = 0, tint = 0, morph = 0, hands = 0, blush = 0;
    CGFloat es = 1, badgeS = 0, outfitPresence = 0;

    Outfit outfit = Outfit::none();
    Outfit outfitTarget = Outfit::none();

    // Accessory sway
    CGFloat physDx = 0, physDy = 0, physVx = 0, physVy = 0;
    CGFloat prevYaw = 0, prevOy = 0, prevRoll = 0;

    // Targets
    CGFloat tgYaw = 0, tgPitch = 0, tgTilt = 0, tgSy = 1, tgSx = 1, tgEs = 1;

    // Canvas and swallowing slot
    CGFloat particleOverhang = 0;
    CGFloat slotH = 0, slotHTarget = 0, slotHVel = 0;
    bool isChewing = false;

    // Colour shown and colour of the state
    Rgb col{0.902, 0.914, 0.933};
    Rgb colT{0.902, 0.914, 0.933};

    // State and face
    BotState state = BotState::idle;
    BotStateCfg cfg;
    std::optional<EyeShape> eyeOverride;
    double eyeOverrideUntil = 0;
    std::optional<EyeShape> permanentEye;
    std::optional<BotEmote> permanentEmote;
    double miniNextBehavior = 0;

    // Badge
    std::optional<BadgeType> badge;
    QString badgeKey = QStringLiteral("none");
    int badgeToken = 0;

    // Tweens
    std::map<std::string, Tween> tweens;
    std::set<std::string> locks;

    std::vector<Particle> particles;

    // Gaze
    CGFloat lookX = 0, lookY = 0;

    // Clocks (media seconds)
    double lastTime = 0;
    double t0 = 0;
    double nextBlink = 0;
    double waveUntil = 0, waveStart = 0;
    double lastAmbient = 0;

    // Gestures and dance
    int greetToken = 0;
    std::vector<double> slapTimes;
    bool isDancing = false;
    CGFloat dancingLevel = 0;
    QPointF miniLookTarget;
    double miniLookNextTime = 0;

    static constexpr double untilChanged = std::numeric_limits<double>::max();

    // Commands
    void setState(BotState s, bool force = false);
    void setBadge(const std::optional<BadgeType> &b);
    void anim(const std::string &property, std::vector<TweenKey> keys,
              std::function<void()> onComplete = nullptr);
    void blink();
    void doRoll(CGFloat duration, CGFloat turns);
    void squash();
    void emit(Particle::ParticleType type, int count);
    QPointF bodyCenter(const QSizeF &size) const;

    void setProperty(const std::string &name, CGFloat value);
    CGFloat getProperty(const std::string &name) const;

    // Frame update
    void update(double dt);

    // How the drawing moves by itself after the last update: quickly (a
    // tween, particles, a spin, a dance, a wave), slowly (breathing, the
    // pose still easing to its targets, a lone blink), gently (a mini's
    // breathing and glances, a few tenths of a pixel), or not at all.
    enum class Motion { still, gentle, slow, quick };
    Motion motion() const;
    // Media seconds of the next change the engine schedules for itself (a
    // blink, a look around, a mini behaviour, an ambient particle, the end
    // of an eye override); infinity when none.
    double nextScheduledChange() const;
    // Called after a deferred step of the engine ran, so that a canvas at
    // rest draws what it changed.
    std::function<void()> onDeferredChange;
    void applyDance(QPainter &painter, const QSizeF &size) const;
    QTransform danceTransform(const QSizeF &size, double now) const;

    // Gestures and emotes
    void gulp();
    void slap();
    void interruptGreet();
    void greet();
    void setDancing(bool on);
    void setOutfit(const Outfit &o, bool animated = true);
    void setPermanentEmote(std::optional<BotEmote> emote);
    void triggerEmote(BotEmote emote, double duration = 1.8, bool silent = false);

    // Drawing layers, each on its own saved painter state
    void drawHandsBehind(QPainter &painter, const QSizeF &size) const;
    void drawOutfitBehind(QPainter &painter, const QSizeF &size) const;
    void draw(QPainter &painter, const QSizeF &size) const;
    void drawOutfitFront(QPainter &painter, const QSizeF &size) const;
    void drawHandsAndExtras(QPainter &painter, const QSizeF &size) const;
    // The hands behind, the outfit behind, the body and the outfit in front.
    void drawBodyLayers(QPainter &painter, const QSizeF &size) const;

    // Drawing parts
    using OutfitLayerDrawer = void (*)(QPainter &, const Outfit &, const NubboH &, double, double, double,
                                       double, double, double, double, bool, double, double);
    // One of the accessory layers, behind or in front of the body.
    void drawOutfitLayer(QPainter &painter, const QSizeF &size, OutfitLayerDrawer drawLayer) const;
    QPainterPath nubboPath(CGFloat rx, CGFloat ry, CGFloat morph, CGFloat R) const;
    static QPointF rrPoint(CGFloat ca, CGFloat sa, CGFloat W, CGFloat H, CGFloat cr);
    void drawBody(QPainter &ctx, const QPainterPath &path, CGFloat R, CGFloat rx, CGFloat ry,
                  bool pumpkinColors) const;
    void drawBlush(QPainter &ctx, const QPainterPath &path, CGFloat rx, CGFloat ry, CGFloat R,
                   CGFloat blush) const;
    void drawEyes(QPainter &ctx, const QPainterPath &path, CGFloat R, CGFloat rx, CGFloat ry) const;
    // The costume drawn in place of the body: the worn costume, when its
    // picture can be read. Without the picture the plain body is drawn, so
    // the mascot never vanishes for want of an image.
    std::optional<NubboCostumeFigure> shownCostume() const;
    // The eye shape the face shows now, after dancing and the box body.
    EyeShape faceEyeShape() const;
    void drawEyeShape(QPainter &ctx, EyeShape shape, CGFloat w, CGFloat h, CGFloat open,
                      CGFloat sd, CGFloat R) const;
    void drawBadge(QPainter &ctx, const QSizeF &size, const BadgeType &badge, CGFloat R,
                   CGFloat rx, CGFloat ry, CGFloat cx, CGFloat cy) const;
    void drawParticles(QPainter &ctx, const QSizeF &size, CGFloat R, CGFloat cx, CGFloat cy) const;
    void drawCostume(const NubboCostumeFigure &costume, QPainter &ctx, CGFloat R, CGFloat ry) const;

    // Random numbers uniform over a closed range.
    double uniform(double lo, double hi);
    double mediaNow() const;
    MediaClock &clock() const { return *m_clock; }

private:
    void init(const BotEngineDeps &deps);
    void setTarget(const std::string &key, CGFloat value);
    void doMiniBehaviorLoop();
    // Runs work after `seconds` unless the engine is gone by then.
    void later(double seconds, std::function<void(BotEngine &)> work);

    // The outline of the last size and morph: the same from frame to frame
    // but for a morph, and costly to work out (two powers per point).
    struct OutlineCache
    {
        CGFloat rx = -1, ry = -1, morph = -1, R = -1;
        QPainterPath path;
    };
    mutable OutlineCache m_outline;
    MediaClock *m_clock = nullptr;
    Scheduler *m_scheduler = nullptr;
    std::mt19937_64 m_rng;
    std::shared_ptr<int> m_alive;
};

QString badgeString(const std::optional<BadgeType> &b);
Rgb cgColorToTuple(const BotColor &c);
Rgb mixColor(const Rgb &a, const Rgb &b, CGFloat t);
EyeShape emoteEyeShape(BotEmote emote);

// Drawing helpers shared by the engine's layers.
CGFloat lerp(CGFloat a, CGFloat b, CGFloat t);
CGFloat clamp(CGFloat v, CGFloat lo, CGFloat hi);
Rgb mix3(const Rgb &a, const Rgb &b, CGFloat t);
QColor colorFromTuple(const Rgb &c);
QColor toQColor(const BotColor &c, CGFloat opacity = 1);
QPainterPath heartShape(CGFloat size);
QPainterPath starShape(CGFloat outer, CGFloat inner);
// The points of the spiral eye, for one eye side and time.
std::vector<QPointF> spiralPoints(CGFloat w, CGFloat sd, double now);

#pragma pop_macro("emit")
