/*
 * Drives one animated bot from application state and draws it, either inside the island or out on
 * the desktop. State signals and notifications arrive through connections and turn into engine
 * commands such as states, emotes and morph tweens. Each step() then copies the continuous inputs
 * (gaze, colour, outfit, dancing) into the engine and advances it, or forces a still pose when
 * motion is off; paintFrame() draws what the engine then holds. The engine and the state are both
 * created or looked up on first use, so custom ones must be set before that. The desktop flag
 * picks between the two sets of rules almost everywhere.
 */
#include "mascot/bot_canvas_view.h"

#include "state/island_notifications.h"
#include "hooks/claude_plan_gauge.h"
#include "hooks/codex_plan_gauge.h"
#include "mascot/media_clock.h"
#include "state/app_state.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#undef emit

namespace {
// The island container's request to greet; not among the shell's names yet.
const QString botGreetName = QStringLiteral("brimlet.botGreet");
} // namespace

BotColor botColorFromRgba(const RgbaColor &c)
{
    // A gray colour keeps its single level in the red field, so green and blue are not read.
    if (c.space == RgbaColor::Space::genericGray)
        return BotColor::gray(c.red, c.alpha);
    return BotColor::rgb(c.red, c.green, c.blue, c.alpha);
}

// Tells the frame item how often to draw and, for a still bot, when to look again. With motion off
// the wait is infinite, so no scheduled change of the engine asks for a frame.
MascotFrameItem::FrameNeed frameNeedOf(const BotEngine &engine, bool motion)
{
    using Rate = MascotFrameItem::FrameNeed::Rate;
    if (!motion)
        return {Rate::still, std::numeric_limits<double>::infinity()};
    switch (engine.motion()) {
    case BotEngine::Motion::quick:
        return {Rate::full, 0};
    case BotEngine::Motion::slow:
        return {Rate::slow, 0};
    case BotEngine::Motion::gentle:
        return {Rate::gentle, 0};
    case BotEngine::Motion::still:
        break;
    }
    return {Rate::still, engine.nextScheduledChange()};
}

// Fills gaps in its own copy of the deps, leaving the caller's untouched. The defaults point into
// the canvas, so they hold only while that canvas lives.
std::unique_ptr<BotEngine> makeCanvasEngine(BotEngineDeps deps, const MascotFrameItem &canvas)
{
    if (!deps.clock)
        deps.clock = &canvas.mediaClock();
    if (!deps.scheduler)
        deps.scheduler = &canvas.scheduler();
    return std::make_unique<BotEngine>(deps);
}

// Step functions call this on every frame while motion is off, so it must give the same pose
// however often it runs. Tweens, locks and particles go first because the values set below are the
// ones they animate.
void prepareStillBot(BotEngine &e, BotState state)
{
    e.tweens.clear();
    e.locks.clear();
    e.particles.clear();
    // With the tweens gone a fade of the outfit would stop where it is:
    // the still pose wears it whole.
    e.outfit = e.outfitTarget;
    // Depends on the outfit assigned just above: presence is either 0 or 1, never a half-finished
    // fade.
    e.outfitPresence = e.outfit.isNone() ? 0 : 1;
    e.state = state;
    e.cfg = botStateCfg(state);
    e.open = 1;
    e.sx = e.sy = 1;
    e.ox = e.oy = 0;
    e.yaw = e.pitch = e.roll = e.tilt = 0;
    e.hands = 0;
    e.dancingLevel = 0;
    e.badgeS = 0;
    e.waveUntil = 0;
    e.eyeOverride = e.permanentEye;
}

// Connects the notifications but no application state: that waits for setAppState() or the first
// appState() call, which leaves room to supply another state first.
BotCanvasView::BotCanvasView(QQuickItem *parent) : MascotFrameItem(parent)
{
    connectNotifications();
    // Its drawing is the engine's and the outfit's, on images only.
    setPaintsOffMainThread(true);
}

// The handlers use m_engine and other members. QObject would drop these connections only in its
// own destructor, after those members are gone, so they are cut here.
BotCanvasView::~BotCanvasView()
{
    for (auto &c : m_connections)
        QObject::disconnect(c);
}

// Only the state's connections are replaced; the notification observers are not in m_connections
// and stay. Passing null detaches the canvas, and the next appState() call then falls back to the
// shared state. The engine receives the new state's values in appear().
void BotCanvasView::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    for (auto &c : m_connections)
        QObject::disconnect(c);
    m_connections.clear();
    m_state = state;
    connectState();
}

AppState &BotCanvasView::appState()
{
    if (!m_state)
        setAppState(&AppState::shared());
    return *m_state;
}

// Creates the engine on first call, taking m_deps as they are then; later setEngineDeps() calls do
// not reach an existing engine. Deferred engine changes wake the canvas, which may have stopped
// drawing.
BotEngine &BotCanvasView::engine()
{
    if (!m_engine) {
        m_engine = makeCanvasEngine(m_deps, *this);
        m_engine->onDeferredChange = [this] { wake(); };
    }
    return *m_engine;
}

void BotCanvasView::setParticleOverhang(qreal v)
{
    if (m_particleOverhang == v)
        return;
    m_particleOverhang = v;
    Q_EMIT particleOverhangChanged();
    refresh();
}

void BotCanvasView::setLookOriginOverride(std::optional<QPointF> p)
{
    if (m_lookOrigin == p)
        return;
    m_lookOrigin = p;
    Q_EMIT lookOriginOverrideChanged();
    wake();
}

QVariant BotCanvasView::lookOriginOverrideValue() const
{
    return m_lookOrigin ? QVariant(*m_lookOrigin) : QVariant();
}

// An unusable value clears the override. Converting it regardless would give (0, 0), which is a
// real point the eyes would then be measured from.
void BotCanvasView::setLookOriginOverrideValue(const QVariant &v)
{
    if (v.canConvert<QPointF>() && v.isValid() && !v.isNull())
        setLookOriginOverride(v.toPointF());
    else
        setLookOriginOverride(std::nullopt);
}

// The flag is only read by the dance rules inside step(), so a refresh is needed for it to take
// effect.
void BotCanvasView::setSpotifyPlaying(bool on)
{
    if (m_spotifyPlaying == on)
        return;
    m_spotifyPlaying = on;
    Q_EMIT spotifyPlayingChanged();
    refresh();
}

void BotCanvasView::setDesktopMascot(bool on)
{
    if (m_desktop == on)
        return;
    m_desktop = on;
    setMaxFrameRate(on ? (m_desktopSleeping ? desktopAsleepFps : desktopAwakeFps) : 0);
    Q_EMIT desktopMascotChanged();
    if (on) {
        // The island's colour and upload shape stay behind in the island.
        engine().bodyColor.reset();
        // The desktop branch of step() never touches colour, morph or slot, so whatever the island
        // left must be cleared here. The tween goes before the value, or it could write the old
        // morph back.
        engine().tweens.erase("morph");
        engine().locks.erase("morph");
        engine().morph = 0;
        engine().slotH = engine().slotHTarget = engine().slotHVel = 0;
    }
    appear();
}

void BotCanvasView::setDesktopSleeping(bool on)
{
    if (m_desktopSleeping == on)
        return;
    m_desktopSleeping = on;
    // In the island the flag is only stored; setDesktopMascot() reads it later to choose between
    // 10 and 30 frames a second.
    if (m_desktop)
        setMaxFrameRate(on ? desktopAsleepFps : desktopAwakeFps);
    Q_EMIT desktopSleepingChanged();
    // Waking takes the state as it is now, since it may have changed while the mascot slept.
    m_lastEffective = appState().effectiveState();
    engine().setState(on ? BotState::sleeping : m_lastEffective);
    refresh();
}

bool BotCanvasView::motionEnabled() { return appState().animationsEnabled() && !reduceMotion(); }

MascotFrameItem::FrameNeed BotCanvasView::frameNeed()
{
    return frameNeedOf(engine(), motionEnabled());
}

// Reads m_state directly, because a const method cannot let appState() install the shared one.
// Until a state is set the canvas counts as not running.
bool BotCanvasView::running() const
{
    if (!m_state)
        return false;
    // The desktop mascot is out of the island: the island's mode is not its.
    return (m_desktop || m_state->mode() != IslandMode::hidden) && m_state->animationsEnabled() && !reduceMotion();
}

void BotCanvasView::connectState()
{
    if (!m_state)
        return;
    AppState *s = m_state;
    m_lastEffective = s->effectiveState();
    // Tasks, override and focus can each alter the effective state, so they share one handler,
    // which ignores signals that leave it the same.
    auto effective = [this] { onEffectiveStateChanged(); };
    m_connections.push_back(connect(s, &AppState::tasksChanged, this, effective));
    m_connections.push_back(connect(s, &AppState::stateOverrideChanged, this, effective));
    m_connections.push_back(connect(s, &AppState::focusIdChanged, this, effective));
    m_connections.push_back(connect(s, &AppState::viewChanged, this, [this] { onViewChanged(); }));
    m_connections.push_back(connect(s, &AppState::modeChanged, this, [this] {
        onModeChanged();
        runningMaybeChanged();
    }));
    m_connections.push_back(connect(s, &AppState::animationsEnabledChanged, this,
                                    [this] { runningMaybeChanged(); }));
    // The eyes follow it.
    m_connections.push_back(connect(s, &AppState::mousePositionChanged, this, [this] { wake(); }));
    // Published changes get one drawing a frame, however many come.
    m_connections.push_back(connect(s, &AppState::willChange, this, [this] { refreshSoon(); }));
}

void BotCanvasView::connectNotifications()
{
    NotificationCenter &nc = NotificationCenter::defaultCenter();
    // The island's requests are for the island's mascot, not the desktop's.
    auto withMotion = [this](auto fn) {
        // The checks run when a notification arrives, not at registration, so switching to the
        // desktop or turning motion off takes effect without registering again.
        return [this, fn](const QVariant &object) {
            if (m_desktop || !motionEnabled())
                return;
            fn(object);
            wake();
        };
    };
    // A payload of another type gives a null pointer and no emote, though the wrapper still wakes
    // the canvas.
    nc.addObserver(IslandNotification::triggerEmote, withMotion([this](const QVariant &o) {
        if (const BotEmote *emote = NotificationCenter::objectAs<BotEmote>(o))
            engine().triggerEmote(*emote, 1.8, false);
    }), this);
    nc.addObserver(IslandNotification::triggerSlap,
                   withMotion([this](const QVariant &) { engine().slap(); }), this);
    nc.addObserver(IslandNotification::botBlink,
                   withMotion([this](const QVariant &) { engine().blink(); }), this);
    nc.addObserver(IslandNotification::botSetTgEs, withMotion([this](const QVariant &o) {
        if (const double *v = NotificationCenter::objectAs<double>(o))
            engine().tgEs = *v;
    }), this);
    nc.addObserver(IslandNotification::botGulp,
                   withMotion([this](const QVariant &) { engine().gulp(); }), this);
    nc.addObserver(botGreetName, withMotion([this](const QVariant &) { engine().greet(); }), this);
    nc.addObserver(IslandNotification::botMorphTo, [this](const QVariant &o) {
        if (m_desktop)
            return;
        if (const double *target = NotificationCenter::objectAs<double>(o)) {
            // The duration depends on direction: a target of 1 takes 550, a target of 0 takes 650.
            const double d = *target > 0.5 ? 550 : 650;
            engine().anim("morph", {{*target, d, &Ease::inOut}});
            wake();
        }
    }, this);
}

void BotCanvasView::componentComplete()
{
    MascotFrameItem::componentComplete();
    appear();
}

void BotCanvasView::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Becoming visible during construction is ignored, as properties may not all be set yet;
    // componentComplete() calls appear() for that case.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete())
        appear();
    MascotFrameItem::itemChange(change, value);
}

// Brings the engine in line with the state at once, with no transition or outfit animation. It can
// run many times: on completion, on each return to view and when the desktop flag changes. In the
// island a focused pill decides the outfit, otherwise the main pill does.
void BotCanvasView::appear()
{
    AppState &s = appState();
    m_lastEffective = s.effectiveState();
    engine().setState(m_desktop && m_desktopSleeping ? BotState::sleeping : m_lastEffective, true);
    if (m_desktop) {
        engine().setOutfit(s.resolvedOutfit(), false);
    } else {
        const QString pill = s.focusId() ? *s.focusId() : s.mainPillId();
        engine().setOutfit(s.resolvedOutfit(pill), false);
    }
    m_appeared = true;
    runningMaybeChanged();
    redraw();
}

void BotCanvasView::onEffectiveStateChanged()
{
    const BotState now = appState().effectiveState();
    if (now == m_lastEffective)
        return;
    // Recorded before the sleep check, so that later signals are compared with the newest state
    // even while the engine is kept asleep.
    m_lastEffective = now;
    // The desktop mascot asleep wakes when its controller says so.
    if (m_desktop && m_desktopSleeping)
        return;
    engine().setState(now);
}

// Opens the upload shape for the upload view and closes it on leaving, but leaves it alone in the
// uploading view. Going upload, uploading, overview therefore morphs to 1, holds, then returns to
// 0. A morph of 0.01 or less is not worth a closing tween.
void BotCanvasView::onViewChanged()
{
    if (m_desktop)
        return;
    AppState &s = appState();
    const IslandView v = s.view();
    if (s.mode() == IslandMode::expanded && v == IslandView::upload) {
        engine().anim("morph", {{1, 550, &Ease::inOut}});
    } else if (v != IslandView::upload && v != IslandView::uploading && engine().morph > 0.01) {
        engine().anim("morph", {{0, 550, &Ease::inOut}});
    }
}

void BotCanvasView::onModeChanged()
{
    // Leaving the expanded mode drops the shape at once instead of animating it; the running tween
    // is removed first so that it cannot raise morph again.
    if (!m_desktop && appState().mode() != IslandMode::expanded) {
        engine().tweens.erase("morph");
        engine().locks.erase("morph");
        engine().morph = 0;
    }
}

// tanh keeps the gaze within -1 to 1 and flattens it for a distant pointer. Screen y grows
// downwards, so it is negated to make up positive: a pointer 260 right of and 200 above the origin
// gives about (0.76, 0.76).
QPointF BotCanvasView::lookFor(QPointF m, QPointF o)
{
    return {std::tanh((m.x() - o.x()) / 260), -std::tanh((m.y() - o.y()) / 200)};
}

// Being const, it cannot create the engine, so without one it uses the middle of the last known
// size, 40 by 40 until step() has seen a real one.
QPointF BotCanvasView::lookOrigin() const
{
    if (m_lookOrigin)
        return *m_lookOrigin;
    // The mascot's own centre on the desktop (top-down, as the mouse is).
    const QPointF centre = m_engine ? m_engine->bodyCenter(m_lastSize)
                                    : QPointF(m_lastSize.width() / 2, m_lastSize.height() / 2);
    return mapToGlobal(centre);
}

// An open plan detail takes precedence over the focused task. If its colour cannot be parsed the
// result is none, and the task's colour is not tried. A task counts only when it is an
// integration.
std::optional<BotColor> BotCanvasView::bodyColorFor(AppState &s)
{
    if (s.showingPlanDetail()) {
        const QString hex = s.planDetailIsCodex()
                                ? CodexPlanGauge::color(s.codexPlanUsage())
                                : ClaudePlanGauge::color(s.claudePlanUsage()
                                                             ? ClaudePlanGauge::dominantPct(*s.claudePlanUsage())
                                                             : std::nullopt);
        if (auto c = cgColorFromHex(hex))
            return botColorFromRgba(*c);
        return std::nullopt;
    }
    if (auto task = s.focusTask(); task && task->isIntegration) {
        if (auto c = cgColorFromHex(task->color))
            return botColorFromRgba(*c);
    }
    return std::nullopt;
}

namespace {

const QString musicPill = QStringLiteral("integration_music");
const QString spotifyPill = QStringLiteral("integration_spotify");

bool dancesIn(BotState state)
{
    switch (state) {
    case BotState::idle:
    case BotState::working:
    case BotState::thinking:
    case BotState::searching:
    case BotState::finished:
        return true;
    default:
        return false;
    }
}

// Which of the two players plays, each with its pill on.
struct MusicOn
{
    bool music = false;
    bool spotify = false;
    bool any() const { return music || spotify; }
};

// Playing is not enough: the player's pill must also be among the active integrations.
MusicOn musicOn(AppState &s, bool spotifyPlaying)
{
    return {s.musicPlaying() && s.activeIntegrations().contains(musicPill),
            spotifyPlaying && s.activeIntegrations().contains(spotifyPill)};
}

} // namespace

bool BotCanvasView::desktopDanceRuleHolds(AppState &s, bool spotifyPlaying, bool asleep)
{
    // Asleep it is in the sleeping state, whatever the agents do.
    return musicOn(s, spotifyPlaying).any() && !asleep && dancesIn(s.effectiveState());
}

// In compact mode either player will do. In the expanded overview the focused pill must belong to
// a player that is on: with only music playing, focus on the Spotify pill gives no dance. Other
// views and modes never dance.
bool BotCanvasView::danceRuleHolds(AppState &s, bool spotifyPlaying)
{
    const MusicOn on = musicOn(s, spotifyPlaying);
    if (!on.any() || !dancesIn(s.effectiveState()))
        return false;
    if (s.mode() == IslandMode::compact)
        return true;
    if (s.mode() == IslandMode::expanded && s.view() == IslandView::overview) {
        const QString focus = s.focusId().value_or(QString());
        return (on.music && focus == musicPill) || (on.spotify && focus == spotifyPill);
    }
    return false;
}

void BotCanvasView::step()
{
    AppState &s = appState();
    BotEngine &e = engine();
    // An item without area keeps the previous size, so the look origin stays meaningful.
    if (width() > 0 && height() > 0)
        m_lastSize = QSizeF(width(), height());
    const double now = mediaClock().now();
    // Caps the step after a pause: two seconds without frames still advance the engine by 0.05, so
    // motion resumes without a jump.
    const double dt = std::min(0.05, now - e.lastTime);
    // Where the pointer cannot be seen, a stale place would hold the gaze.
    const QPointF look = s.pointerAway() ? QPointF(0, 0) : lookFor(s.mousePosition(), lookOrigin());
    e.lookX = look.x();
    e.lookY = look.y();
    if (m_desktop) {
        stepDesktop(dt);
        return;
    }
    e.particleOverhang = m_particleOverhang;
    // Above 0.3 the slot opens to 0.2 while a file is dragged over. Between 0.05 and 0.3 only the
    // target is zeroed, letting the slot close by itself; below 0.05 height and velocity are
    // cleared too. At morph 0.2, for instance, slotH keeps its current value and heads for 0.
    if (e.morph > 0.3) {
        e.slotHTarget = s.fileDragOver() ? 0.2 : 0;
    } else {
        e.slotHTarget = 0;
        if (e.morph < 0.05) {
            e.slotH = 0;
            e.slotHVel = 0;
        }
    }
    e.bodyColor = bodyColorFor(s);
    const bool motion = motionEnabled();
    e.setDancing(motion && danceRuleHolds(s, m_spotifyPlaying));
    const QString pill = s.focusId() ? *s.focusId() : s.mainPillId();
    // In the wardrobe view outfits change without animation, even with motion on.
    e.setOutfit(s.resolvedOutfit(pill), motion && s.view() != IslandView::wardrobe);
    if (motion)
        e.update(dt);
    else
        prepareStillBot(e, s.effectiveState());
}

// Uses the outfit resolved without a pill, and sleep overrides the effective state in both the
// dance rule and the still pose.
void BotCanvasView::stepDesktop(double dt)
{
    AppState &s = appState();
    BotEngine &e = engine();
    const bool motion = motionEnabled();
    e.setOutfit(s.resolvedOutfit(), motion);
    e.setDancing(motion && desktopDanceRuleHolds(s, m_spotifyPlaying, m_desktopSleeping));
    if (motion)
        e.update(dt);
    else
        prepareStillBot(e, m_desktopSleeping ? BotState::sleeping : s.effectiveState());
}

void BotCanvasView::prepareFrame()
{
    // Made here, not in a painter thread, on first use.
    engine();
}

QTransform BotCanvasView::desktopFigureTransform(const QSizeF &size)
{
    // The costumes reach from 5 % to 108 % of the window across and from
    // -16 % to 81 % down (ears and hats up, the face looking right): that
    // span's middle goes to the window's.
    constexpr double scale = 0.9, fromX = 0.5625, fromY = 0.32;
    // Points pass through these calls last to first: the figure's middle moves to the origin, is
    // scaled, then goes to the window's centre. In a 100 by 100 window, x from 5 to 108 becomes
    // about 3.9 to 96.6, and y from -16 to 81 becomes 6.8 to 94.1.
    QTransform t;
    t.translate(size.width() / 2, size.height() / 2);
    t.scale(scale, scale);
    t.translate(-fromX * size.width(), -fromY * size.height());
    return t;
}

void BotCanvasView::paintFrame(QPainter &painter, const QSizeF &size)
{
    BotEngine &e = engine();
    painter.save();
    // Combined with the painter's existing transform rather than replacing it. The outer save and
    // restore also contain the dance transform, which applies to body and hands alike.
    if (m_desktop)
        painter.setTransform(desktopFigureTransform(size), true);
    e.applyDance(painter, size);
    // A worn outfit is rolled together with the body by turning the painter about the body's
    // centre. The inner restore ends that turn before the hands are drawn. Roll is in radians, so
    // 0.1 turns by about 5.7 degrees.
    if (!e.outfit.isNone() && e.outfitPresence > 0.05 && std::fabs(e.roll) > 0.001) {
        painter.save();
        const QPointF c = e.bodyCenter(size);
        painter.translate(c);
        painter.rotate(e.roll * 180 / M_PI);
        painter.translate(-c);
        e.drawBodyLayers(painter, size);
        painter.restore();
    } else {
        e.drawBodyLayers(painter, size);
    }
    e.drawHandsAndExtras(painter, size);
    painter.restore();
}
