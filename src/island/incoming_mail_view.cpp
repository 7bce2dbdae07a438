/*
 * Times and paints the arrival animation. A change of trigger stores a start time and starts the
 * timer; each tick asks for a repaint, and paint turns the time since the start into one picture.
 * IncomingMailMath holds no state, so a picture depends on elapsed seconds and size alone. The
 * start time and the timer are changed together in setArrival, which keeps playing() and the timer
 * in step.
 */
#include "island/incoming_mail_view.h"

#include "mascot/mascot_frame_item.h"

#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Counts from its own first call, so a single value means nothing; differences between two values
// do.
qint64 steadyMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

QColor rgb(double r, double g, double b, double a = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

} // namespace

// Quadratic Bézier curve from the upper right (p = 0) to just below the middle (p = 1), bent by a
// control point near the top left. On a 100 by 100 canvas p = 0.5 gives (44.25, 16.75).
QPointF IncomingMailMath::position(double p, const QSizeF &size)
{
    const double w = size.width();
    const double h = size.height();
    const QPointF start(0.86 * w, 0.08 * h);
    const QPointF control(0.2 * w, 0.02 * h);
    const QPointF end(0.51 * w, 0.55 * h);
    const double q = 1 - p;
    return q * q * start + 2 * q * p * control + p * p * end;
}

// Splits the time into flight (travel, eased) and what follows the landing (settle, wobble). At
// 0.41 s travel is 0.5 and eased about 0.78, so most of the way is covered early. Before the
// landing settle is 0, and so is wobble.
IncomingMailFrame IncomingMailMath::frame(double t, const QSizeF &size)
{
    IncomingMailFrame f;
    f.travel = std::min(1.0, t / landing);
    // travel is capped at 1 above; past that the base would be negative and pow with a fractional
    // exponent would give NaN.
    f.eased = 1 - std::pow(1 - f.travel, 2.2);
    f.settle = std::max(0.0, t - landing);
    f.wobble = std::sin(21 * f.settle) * std::exp(-9 * f.settle);
    // Runs from 1.2 s to 1.65 s, the value of duration, so the envelope is just gone when the view
    // stops. Change these numbers together.
    f.fadeOut = std::min(1.0, std::max(0.0, t - 1.2) / 0.45);
    f.visible = 1 - f.fadeOut;
    f.fadeIn = std::min(1.0, t / 0.1);
    f.W = std::max(10.0, 0.32 * std::min(size.width(), size.height()));
    f.H = 0.7 * f.W;
    f.centre = position(f.eased, size);
    return f;
}

void IncomingMailMath::drawMail(QPainter &painter, const QSizeF &size, double elapsed)
{
    const IncomingMailFrame f = frame(elapsed, size);
    const double W = f.W;
    const double H = f.H;
    painter.setRenderHint(QPainter::Antialiasing);

    // Trail.
    if (f.travel < 1) {
        // Five dots, each 0.07 further back on the curve, smaller and fainter than the one before.
        // Near the start they gather at its first point, and over the last quarter of the flight
        // they fade out.
        for (int i = 1; i <= 5; ++i) {
            const QPointF c = position(std::max(0.0, f.eased - 0.07 * i), size);
            const double r = W * (0.034 - 0.003 * i);
            const double a = (0.22 - 0.032 * i) * f.fadeIn * std::min(1.0, 4 * (1 - f.travel));
            if (a <= 0 || r <= 0)
                continue;
            painter.setPen(Qt::NoPen);
            painter.setBrush(rgb(1, 1, 1, a));
            painter.drawEllipse(c, r, r);
        }
    }

    // Envelope.
    painter.save();
    painter.setOpacity(f.visible * f.fadeIn);
    // The calls apply to the shape in reverse: it is scaled, then turned, then moved. Since body
    // is centred on the origin, it turns and stretches about its own middle. A positive wobble
    // lifts it, a negative one doesn't push it down.
    painter.translate(f.centre.x(), f.centre.y() - std::max(0.0, f.wobble) * H * 0.24);
    painter.rotate(-24 * (1 - f.eased) + 7 * f.wobble);
    const double k = (0.65 + 0.35 * f.eased) * (0.92 + 0.08 * f.visible);
    // Stretches one way while squashing the other: a wobble of 0.5 gives 1.075 times the width and
    // 0.91 times the height.
    painter.scale(k * (1 + 0.15 * f.wobble), k * (1 - 0.18 * f.wobble));
    const QRectF body(-W / 2, -H / 2, W, H);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, 0.12 * W, 0.12 * W);
    // A soft shadow: a few widening translucent copies below the body.
    const double blur = 0.12 * W;
    // From the widest copy to the narrowest, each with an opacity of 0.07. They overlap near the
    // body, which makes the shadow darkest there.
    for (int i = 3; i >= 1; --i) {
        const double grow = blur * i / 3;
        QPainterPath s;
        s.addRoundedRect(body.adjusted(-grow, -grow, grow, grow).translated(0, 0.07 * W), 0.12 * W + grow,
                         0.12 * W + grow);
        painter.fillPath(s, rgb(0, 0, 0, 0.28 / 4));
    }
    QLinearGradient fill(0, -H / 2, 0, H / 2);
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, rgb(0.83, 0.91, 0.94));
    painter.fillPath(bodyPath, fill);

    QPen fold(rgb(0.55, 0.67, 0.73, 0.5), std::max(0.5, 0.025 * W), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(fold);
    painter.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(-0.45 * W, 0.4 * H);
    folds.lineTo(0, -0.08 * H);
    folds.lineTo(0.45 * W, 0.4 * H);
    painter.drawPath(folds);

    QPen flapPen(rgb(0.43, 0.59, 0.65, 0.65), std::max(0.6, 0.032 * W), Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
    painter.setPen(flapPen);
    QPainterPath flap;
    flap.moveTo(-0.46 * W, -0.37 * H);
    flap.quadTo(-0.05 * W, 0.08 * H, 0, 0.1 * H);
    flap.quadTo(0.05 * W, 0.08 * H, 0.46 * W, -0.37 * H);
    painter.drawPath(flap);
    painter.restore();

    // Sparkles, in the canvas's own coordinates.
    if (f.settle > 0) {
        // Both sines rise and fall once within 0.55 s, peaking 0.275 s after the landing, while
        // the sparkles drift outwards and up. They are over at about 1.37 s, before the view
        // stops.
        const double spark = std::min(1.0, f.settle / 0.55);
        const double glow = 0.75 * std::sin(std::numbers::pi * spark);
        const double arm = 0.085 * W * std::sin(std::numbers::pi * spark);
        if (glow > 0) {
            QPen pen(rgb(1, 1, 1, glow), std::max(0.7, 0.025 * W), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
            painter.setPen(pen);
            for (int side : {-1, 1}) {
                const QPointF c(f.centre.x() + side * W * (0.62 + 0.25 * spark),
                                f.centre.y() - H * (0.42 + 0.38 * spark));
                painter.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
                painter.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
            }
        }
    }
}

IncomingMailView::IncomingMailView(QQuickItem *parent) : QQuickPaintedItem(parent), nowMs(steadyMs)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, &IncomingMailView::tick);
}

void IncomingMailView::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // The value the view is first shown with is not a new notice.
    m_complete = true;
}

// Any change counts, downwards too. One that comes during an animation starts it again from the
// beginning, and playingChanged stays silent because playing never went false.
void IncomingMailView::setTrigger(int value)
{
    if (m_trigger == value)
        return;
    m_trigger = value;
    emit triggerChanged();
    if (!m_complete)
        return;
    setArrival(canAnimate() ? std::optional<qint64>(nowMs()) : std::nullopt);
}

// Takes the value canAnimate had before the change. Losing permission stops a running animation at
// once; gaining it starts nothing, which is left to the next trigger.
void IncomingMailView::motionMaybeChanged(bool before)
{
    emit motionChanged();
    if (before && !canAnimate())
        setArrival(std::nullopt);
}

void IncomingMailView::setMotionEnabled(bool on)
{
    if (m_motionEnabled == on)
        return;
    const bool before = canAnimate();
    m_motionEnabled = on;
    motionMaybeChanged(before);
}

void IncomingMailView::setReduceMotion(bool on)
{
    if (m_reduceMotion == on)
        return;
    const bool before = canAnimate();
    m_reduceMotion = on;
    motionMaybeChanged(before);
}

std::optional<double> IncomingMailView::elapsed() const
{
    if (!m_arrivalMs)
        return std::nullopt;
    return (nowMs() - *m_arrivalMs) / 1000.0;
}

// playingChanged comes last, when start time and timer already agree. The repaint is requested on
// stopping too, so that the last picture is cleared.
void IncomingMailView::setArrival(std::optional<qint64> ms)
{
    const bool was = playing();
    m_arrivalMs = ms;
    if (m_arrivalMs)
        m_timer.start();
    else
        m_timer.stop();
    update();
    if (was != playing())
        emit playingChanged();
}

void IncomingMailView::tick()
{
    const auto e = elapsed();
    if (!e || *e >= IncomingMailMath::duration || !canAnimate()) {
        setArrival(std::nullopt);
        return;
    }
    update();
}

// When nodeForUnpaintableSize supplies an answer, that node is used and the base class is not
// asked to paint.
QSGNode *IncomingMailView::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    if (const auto none = nodeForUnpaintableSize(*this, oldNode))
        return *none;
    return QQuickPaintedItem::updatePaintNode(oldNode, data);
}

// Repeats the checks of tick, because the scene can ask for a repaint at any moment, also while
// idle or after the time is up but before the next tick. Returning early leaves the item empty.
void IncomingMailView::paint(QPainter *painter)
{
    const auto e = elapsed();
    if (!canAnimate() || !e || *e < 0 || *e >= IncomingMailMath::duration)
        return;
    IncomingMailMath::drawMail(*painter, QSizeF(width(), height()), *e);
}
