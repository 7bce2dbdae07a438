/*
 * Paints the greeting from a pose and runs the clock that selects it. drawGreeting computes one
 * pose per frame and passes it to the particle, mini and body painters, so the parts agree on the
 * moment shown. The view stores the start time and the collapse time m_tc, which is counted in
 * seconds from that start. Completion can come from step() or from delayed work set up in
 * appear(), and m_greetFired lets only the first of them post the notification. appear() resets
 * this state for the next showing.
 */
#include "mascot/greeting_canvas_view.h"

#include "state/island_notifications.h"
#include "mascot/mascot_sound.h"
#include "mascot/media_clock.h"
#include "model/rgba_color.h"
#include "state/app_state.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

QColor rgb255(int r, int g, int b, double a = 1)
{
    return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, float(std::clamp(a, 0.0, 1.0)));
}

QPainterPath circle(QPointF c, double r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Approximates the arc with 24 straight pieces. Angles are in radians and y points down, so angles
// between pi and 2 pi lie on the upper side.
QPainterPath arc(QPointF c, double r, double from, double to)
{
    QPainterPath p;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    return p;
}

} // namespace

QColor gHex(const QString &hex, double alpha)
{
    // Text that yields no number falls back to 0, which is black.
    const quint64 n = hexColorNumber(hex).value_or(0);
    return QColor::fromRgbF(float((n >> 16) & 0xFF) / 255.0f, float((n >> 8) & 0xFF) / 255.0f,
                            float(n & 0xFF) / 255.0f, float(std::clamp(alpha, 0.0, 1.0)));
}

QPainterPath gRR(double x, double y, double w, double h, double r)
{
    // The outer max keeps the radius at 0 when r or a side is negative.
    const double rho = std::max(0.0, std::min({r, w / 2, h / 2}));
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), rho, rho);
    return p;
}

// drawMinis indexes entries 0 to 3, so the list must keep at least four.
const QStringList &miniColors()
{
    static const QStringList colors = {QStringLiteral("#E86A6A"), QStringLiteral("#3E86E0"),
                                       QStringLiteral("#EFAE5A"), QStringLiteral("#8C73F2")};
    return colors;
}

// Traces a superellipse: the power 0.625 is 2 / 3.2, so |x/hw|^3.2 + |y/hh|^3.2 = 1. At 45 degrees
// the outline reaches about 0.81 of each half size, where an ellipse reaches 0.71. The sign is
// applied separately because a fractional power of a negative number is NaN.
QPainterPath nubboPath(double hw, double hh)
{
    auto sgn = [](double v) { return v < 0 ? -1.0 : 1.0; };
    QPainterPath p;
    for (int i = 0; i <= 96; ++i) {
        const double th = 2 * M_PI * i / 96;
        const double c = std::cos(th), s = std::sin(th);
        const QPointF pt(hw * sgn(c) * std::pow(std::fabs(c), 0.625),
                         hh * sgn(s) * std::pow(std::fabs(s), 0.625));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// Shades from near white at the first point to light grey at the second; the callers here run it
// from upper right to lower left. Intersecting the clip keeps a clip set by the caller in force.
void whiteFill(QPainter &ctx, const QPainterPath &path, double x0, double y0, double x1, double y1)
{
    ctx.save();
    ctx.setClipPath(path, Qt::IntersectClip);
    QLinearGradient g(QPointF(x0, y0), QPointF(x1, y1));
    g.setColorAt(0, rgb255(251, 251, 252));
    g.setColorAt(1, rgb255(231, 233, 236));
    g.setSpread(QGradient::PadSpread);
    ctx.fillPath(path, g);
    ctx.restore();
}

// Slides the hand from behind the body (c near 0) to beside it while it grows. For hb = 58 and c =
// 1 the centre is at about (-51.6, 18) with radius 8.7. c can briefly exceed 1 because handL
// overshoots, and the hand then goes a little past that spot.
void drawHandL(QPainter &ctx, double hw, double hh, const GreetPose &p)
{
    const double c = p.handL;
    if (c <= 0.01)
        return;
    const double H = 2 * hh;
    const double x = gLerp(-0.35 * hw, -hw - 0.22 * H, c);
    double y = gLerp(0.85 * hh, 0.62 * hh, c);
    // A negative wave means no waving. The 0.08 s ramp eases the swing in from the rest position.
    if (p.wave >= 0)
        y += std::sin(2 * M_PI * 5 * p.wave) * 0.14 * H * gClamp(p.wave / 0.08, 0, 1);
    const double rho = 0.15 * H * c;
    ctx.save();
    ctx.translate(x, y);
    const QPainterPath hand = circle(QPointF(0, 0), rho);
    whiteFill(ctx, hand, rho, -rho, -rho, rho);
    ctx.strokePath(hand, QPen(QColor::fromRgbF(0, 0, 0, 0.08f), 0.8));
    ctx.restore();
}

void drawHandR(QPainter &ctx, double hw, double hh, const GreetPose &p)
{
    const double c = p.handR;
    if (c <= 0.01)
        return;
    const double H = 2 * hh;
    const double w = 0.4 * H * c, h = 0.22 * H * c;
    const double x = gLerp(0.35 * hw, hw + 0.2 * H, c);
    const double y = gLerp(0.85 * hh, 0.2 * hh, c);
    double angle = -0.61;
    if (p.wave >= 0)
        angle += 0.04 * std::sin(2 * M_PI * 2.5 * p.wave);
    ctx.save();
    ctx.translate(x, y);
    // QPainter::rotate takes degrees, and negative angles turn anticlockwise on screen: -0.61 rad
    // is about -35 degrees, which raises the capsule's outer end.
    ctx.rotate(angle * 180 / M_PI);
    const QPainterPath capsule = gRR(-w / 2, -h / 2, w, h, h / 2);
    whiteFill(ctx, capsule, w / 2, -h / 2, -w / 2, h / 2);
    ctx.strokePath(capsule, QPen(QColor::fromRgbF(0, 0, 0, 0.08f), 0.8));
    ctx.restore();
}

// The halo is painted first in area coordinates. After the translate and scale everything is
// relative to the body's centre, so hands, eyes and badge squash along with the body. A body with
// hb of 0.8 or less is skipped whole, halo included, which covers the first 0.2 s when hb is 0.
void drawNubbo(QPainter &ctx, const GreetPose &p)
{
    const double hh = p.hb / 2, hw = 1.34 * hh;
    if (hh <= 0.4)
        return;
    ctx.save();
    if (p.halo > 0) {
        const double k = p.haloBlue;
        const QColor c = QColor::fromRgbF(float(gLerp(232, 59, k) / 255), float(gLerp(195, 158, k) / 255),
                                          float(gLerp(154, 255, k) / 255));
        // Two overlapping glows, a tight stronger one and a wide faint one; for hb = 58 their
        // radii are about 101 and 163.
        for (auto [R, O] : {std::pair{2.6 * hw, 0.18 * p.halo}, std::pair{4.2 * hw, 0.07 * p.halo}}) {
            QRadialGradient g(QPointF(p.x, p.y), R);
            QColor c0 = c, c1 = c;
            c0.setAlphaF(float(std::clamp(O, 0.0, 1.0)));
            c1.setAlphaF(0);
            g.setColorAt(0, c0);
            g.setColorAt(1, c1);
            ctx.fillPath(circle(QPointF(p.x, p.y), R), g);
        }
    }
    ctx.translate(p.x, p.y);
    ctx.scale(p.sx, p.sy);
    // Both hands go before the body, so the body covers them while they are tucked in.
    drawHandL(ctx, hw, hh, p);
    drawHandR(ctx, hw, hh, p);
    const QPainterPath body = nubboPath(hw, hh);
    whiteFill(ctx, body, 0.6 * hw, -hh, -0.6 * hw, hh);
    if (p.tint > 0) {
        ctx.save();
        ctx.setClipPath(body, Qt::IntersectClip);
        // The tint is strongest at the bottom edge and gone slightly above the centre; the default
        // padding keeps it transparent from there up.
        QLinearGradient g(QPointF(0, hh), QPointF(0, -0.1 * hh));
        g.setColorAt(0, rgb255(127, 180, 234, p.tint));
        g.setColorAt(1, rgb255(127, 180, 234, 0));
        ctx.fillPath(body, g);
        ctx.restore();
    }
    // Eyes
    ctx.save();
    // Looking far to a side shifts the eyes, and this clip stops them from spilling over the
    // outline.
    ctx.setClipPath(body, Qt::IntersectClip);
    const QColor ink = gHex(QStringLiteral("#16171A"));
    const double e = 0.06 * p.hb, g = 0.19 * p.hb;
    const double dx = p.lookX * hw * 0.42;
    // The eyes rest 0.12 * hh below the centre. With hh = 29 and lookY = -0.45 this gives -3.65 +
    // 3.48, about -0.17, so they sit almost at the centre.
    const double ey = p.lookY * hh * 0.28 + 0.12 * hh;
    for (double side : {-1.0, 1.0}) {
        ctx.save();
        ctx.translate(side * g + dx, ey);
        QPen pen(ink, 0.95 * e, Qt::SolidLine, Qt::RoundCap);
        switch (p.eye) {
        case GEyeType::happy:
            // The upper part of a circle makes an arched eye; the content case below takes the
            // lower part and curves the other way.
            ctx.strokePath(arc(QPointF(0, 0.6 * e), 1.25 * e, 1.15 * M_PI, 1.85 * M_PI), pen);
            break;
        case GEyeType::content:
            ctx.strokePath(arc(QPointF(0, -0.5 * e), 1.25 * e, 0.15 * M_PI, 0.85 * M_PI), pen);
            break;
        case GEyeType::dot:
            // The floor of 0.12 overrides the 0.06 that a blink reaches, so a closed eye still
            // shows as a thin line.
            ctx.scale(1, std::max(0.12, p.open));
            ctx.fillPath(circle(QPointF(0, 0), e), ink);
            break;
        }
        ctx.restore();
    }
    ctx.restore();
    if (p.badge > 0.01) {
        const double r = 0.3 * hh;
        ctx.save();
        ctx.translate(-0.78 * hw, -0.72 * hh);
        ctx.scale(p.badge, p.badge);
        // The black disc is 0.07 * hh larger than the blue one and leaves a dark rim that
        // separates the badge from the body.
        ctx.fillPath(circle(QPointF(0, 0), r + 0.07 * hh), gHex(QStringLiteral("#000000")));
        ctx.fillPath(circle(QPointF(0, 0), r), gHex(QStringLiteral("#3BA0F5")));
        for (int k = -1; k <= 1; ++k)
            ctx.fillPath(circle(QPointF(k * 0.5 * r, 0), 0.17 * r), gHex(QStringLiteral("#0B1B3A")));
        ctx.restore();
    }
    ctx.restore();
}

void drawParticles(QPainter &ctx, double t, const GreetPose &p)
{
    // fx stays at 1 until a collapse begins, so this skips the time before the card appears.
    // During a collapse fx falls below 1 and streaks can go on fading for the last 0.02 s after
    // the card has gone.
    if (p.card <= 0 && p.fx >= 1)
        return;
    const GreetParticles &gp = greetParticles();
    ctx.save();
    if (t < 0.55) {
        const double fade = 1 - gSeg(t, 0.4, 0.55);
        for (const GWarpStreak &w : gp.warps) {
            if (w.t0 > t)
                continue;
            // d is how far the leading end has fallen: at speed 500 with t0 = 0.1, it is 100 at t
            // = 0.3, and a streak of length 10 spans y 90 to 100.
            const double d = (t - w.t0) * w.speed;
            if (d <= 0)
                continue;
            const double x = 320 - p.iw / 2 + w.xNorm * p.iw;
            QPainterPath line;
            line.moveTo(x, std::max(0.0, d - w.len));
            line.lineTo(x, std::min(150.0, d));
            QPen pen(QColor::fromRgbF(1, 1, 1, float(std::clamp(w.alpha * p.fx * fade, 0.0, 1.0))),
                     w.thick, Qt::SolidLine, Qt::FlatCap);
            ctx.strokePath(line, pen);
        }
    }
    const double e = gSeg(t, 0.45, 1.8);
    if (0 < e && e < 1) {
        const double R = gLerp(14, 380, GE::out(e));
        const double f = e < 0.08 ? e / 0.08 : 1;
        // Brightness rises over the first 8% of the expansion and declines as the ring grows: at e
        // = 0.04 it is 0.96 * 0.5 = 0.48 before fx and card are applied.
        const double A = (1 - e) * f * p.fx * p.card;
        for (const GRingDot &d : gp.ring) {
            const double x = 320 + std::cos(d.a) * R * (1 + d.j);
            // The factor 0.34 flattens the circle into an ellipse, and j moves each dot up to 11%
            // inside or outside it.
            const double y = 90 + std::sin(d.a) * 0.34 * R * (1 + d.j);
            ctx.fillRect(QRectF(x, y, d.s, d.s),
                         QColor::fromRgbF(1, 1, 1, float(std::clamp(d.al * A, 0.0, 1.0))));
        }
    }
    ctx.restore();
}

// alpha acts as a scale, not an opacity: the blobs grow from nothing in full colour and slightly
// exceed their size when the value overshoots 1. Their centres stay fixed meanwhile.
void drawMinis(QPainter &ctx, double alpha, const IslandRestingLayout &L)
{
    if (alpha <= 0.01)
        return;
    const double cx = 320 - L.width / 2 + L.miniGridCenterX();
    const double cy = L.botCenterY();
    const double s = L.miniGridScale();
    const double d = 6 * s;
    const QPointF offsets[] = {{-d, -d}, {d, -d}, {-d, d}, {d, d}};
    const QPainterPath blob = nubboPath(5.3, 4);
    for (int i = 0; i < 4; ++i) {
        ctx.save();
        ctx.translate(cx + offsets[i].x(), cy + offsets[i].y());
        ctx.scale(alpha * s, alpha * s);
        ctx.fillPath(blob, gHex(miniColors()[i]));
        ctx.restore();
    }
}

void drawGreeting(QPainter &ctx, double t, double tc, const IslandRestingLayout &L)
{
    const GreetPose p = pose(t, tc, L);
    const QRectF card = GreetLayout::GCARD();
    if (p.card > 0) {
        ctx.save();
        // Multiplying by the current opacity keeps a fade set by the caller.
        ctx.setOpacity(ctx.opacity() * std::clamp(p.card, 0.0, 1.0));
        ctx.fillPath(gRR(card.x(), card.y(), card.width(), card.height(), GreetLayout::GCARD_R),
                     gHex(QStringLiteral("#141518")));
        ctx.restore();
        ctx.save();
        ctx.setClipPath(gRR(card.x(), card.y(), card.width(), card.height(), GreetLayout::GCARD_R),
                        Qt::IntersectClip);
        drawParticles(ctx, t, p);
        ctx.restore();
    } else if (std::isfinite(tc) && tc <= t) {
        ctx.save();
        drawParticles(ctx, t, p);
        ctx.restore();
    }
    drawMinis(ctx, p.minis, L);
    drawNubbo(ctx, p);
}

// ---------------------------------------------------------------- view

GreetingCanvasView::GreetingCanvasView(QQuickItem *parent) : MascotFrameItem(parent)
{
    NotificationCenter &nc = NotificationCenter::defaultCenter();
    nc.addObserver(IslandNotification::greetingHover, [this](const QVariant &) { onGreetingHover(); }, this);
    nc.addObserver(IslandNotification::greetingInterrupt,
                   [this](const QVariant &) { onGreetingInterrupt(); }, this);
    setPaintsOffMainThread(true);
}

// The delayed work captures this, so it must be cancelled before the object goes away.
GreetingCanvasView::~GreetingCanvasView() { cancelDoneWork(); }

// The state is kept as a plain pointer and not owned. The old one is disconnected first so that
// its changes no longer redraw this view. Null is accepted; the next appState() call then binds
// the shared state.
void GreetingCanvasView::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state) {
        connect(m_state, &AppState::animationsEnabledChanged, this, [this] { runningMaybeChanged(); redraw(); });
    }
}

AppState &GreetingCanvasView::appState()
{
    if (!m_state)
        setAppState(&AppState::shared());
    return *m_state;
}

bool GreetingCanvasView::motionEnabled() { return appState().animationsEnabled() && !reduceMotion(); }

// Being const, this cannot bind the state on demand as motionEnabled() does, so it reports false
// until one is set.
bool GreetingCanvasView::running() const
{
    return m_shown && m_state && m_state->animationsEnabled() && !reduceMotion();
}

double GreetingCanvasView::frameTime()
{
    return motionEnabled() ? mediaClock().now() - m_startDate : GT::content0;
}

IslandRestingLayout GreetingCanvasView::compactLayout()
{
    AppState &s = appState();
    return IslandRestingLayout(s.notchWidth() + 160, s.notchHeight());
}

// An infinite m_tc passes the second test, while a collapse begun before 4.9 s blocks the
// announcement here. With motion off the time stays at 2.4 s and never reaches GT::end, so
// completion is left to the delayed work.
void GreetingCanvasView::step()
{
    const double t = frameTime();
    if (!m_greetFired && t >= GT::end && m_tc >= GT::autoLeave)
        fireGreetComplete();
}

void GreetingCanvasView::prepareFrame()
{
    // Bound here, not in a painter thread, on first use.
    appState();
}

void GreetingCanvasView::paintFrame(QPainter &painter, const QSizeF &size)
{
    painter.save();
    // The greeting is laid out on a 640 x 150 area; fit it to the canvas.
    const double k = size.width() > 0 ? size.width() / 640.0 : 1.0;
    painter.scale(k, k);
    // With motion off the collapse time is withheld too; otherwise an interrupt at 1 s would turn
    // the still frame at 2.4 s into the collapsed pose.
    drawGreeting(painter, frameTime(), motionEnabled() ? m_tc : none, compactLayout());
    painter.restore();
}

void GreetingCanvasView::componentComplete()
{
    MascotFrameItem::componentComplete();
    // itemChange ignores visibility changes until the component is complete, so an item that is
    // already visible gets its start here.
    if (isVisible())
        appear();
}

void GreetingCanvasView::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged && isComponentComplete()) {
        if (value.boolValue)
            appear();
        else
            disappear();
    }
    MascotFrameItem::itemChange(change, value);
}

void GreetingCanvasView::appear()
{
    m_startDate = mediaClock().now();
    m_tc = none;
    m_greetFired = false;
    m_shown = true;
    MascotSound::play(QStringLiteral("greeting"));
    // Cancelling before scheduling keeps a repeated appear() from leaving two pending completions.
    cancelDoneWork();
    // Fires at 4650 ms, 50 ms after step() would normally have announced the end, and so also
    // covers a view that gets no frames.
    m_doneWork = scheduler().after(std::int64_t(std::llround((GT::end + 0.05) * 1000)),
                                   [this] {
                                       // The work is already running, so its token is dropped
                                       // first; fireGreetComplete() would otherwise try to cancel
                                       // it.
                                       m_doneWork.reset();
                                       fireGreetComplete();
                                   });
    runningMaybeChanged();
    redraw();
}

void GreetingCanvasView::disappear()
{
    m_shown = false;
    cancelDoneWork();
    MascotSound::fadeOut(QStringLiteral("greeting"), 0.2);
    runningMaybeChanged();
}

// Withdraws a collapse set for 4.9 s or later. One that began earlier is left to run on.
void GreetingCanvasView::onGreetingHover()
{
    if (m_tc >= GT::autoLeave) {
        m_tc = none;
        redraw();
    }
}

void GreetingCanvasView::onGreetingInterrupt()
{
    const double elapsed = mediaClock().now() - m_startDate;
    // Only the first interrupt sets the collapse: after one at 1.0 s, another at 1.2 s leaves m_tc
    // at 1.0 and does not restart the blend.
    if (std::isinf(m_tc) || elapsed < m_tc)
        m_tc = elapsed;
    // An interrupted greeting must not announce completion later through the delayed work.
    cancelDoneWork();
    MascotSound::fadeOut(QStringLiteral("greeting"), 0.25);
    redraw();
}

void GreetingCanvasView::fireGreetComplete()
{
    if (m_greetFired)
        return;
    // Set before posting, so an observer that leads back here during the notification cannot cause
    // a second one.
    m_greetFired = true;
    cancelDoneWork();
    NotificationCenter::defaultCenter().post(IslandNotification::greetComplete);
}

void GreetingCanvasView::cancelDoneWork()
{
    if (m_doneWork) {
        scheduler().cancel(*m_doneWork);
        m_doneWork.reset();
    }
}
