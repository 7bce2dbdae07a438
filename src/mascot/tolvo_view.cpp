/*
 * Paints an animated doll in a hat from nothing but a time in seconds: motion() turns the time
 * into a few swings, grid() fits a 24 x 24 square into the item, and draw() lays shapes on that
 * grid from back to front. The view keeps only a flag and a clock pointer; paintFrame() reads
 * time() afresh, so step() has nothing to advance. Switched off, time() is 0, which gives the rest
 * pose with open eyes.
 */
#include "mascot/tolvo_view.h"

#include "model/rgba_color.h"
#include "platform/clock.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QColor hex(const char *text)
{
    const RgbaColor c = colorFromHex(QString::fromLatin1(text));
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.alpha));
}

} // namespace

QColor TolvoDrawing::body() { static const QColor c = hex("#DE7A56"); return c; }
QColor TolvoDrawing::bodyShade() { static const QColor c = hex("#C9653F"); return c; }
QColor TolvoDrawing::hat() { static const QColor c = hex("#C55E3D"); return c; }
QColor TolvoDrawing::brim() { static const QColor c = hex("#B4533A"); return c; }
QColor TolvoDrawing::band() { static const QColor c = hex("#F3B074"); return c; }
QColor TolvoDrawing::star() { static const QColor c = hex("#F09A72"); return c; }
QColor TolvoDrawing::eye() { static const QColor c = hex("#1A1210"); return c; }

TolvoDrawing::Motion TolvoDrawing::motion(double t)
{
    Motion m;
    m.bob = 0.35 * std::sin(2 * M_PI * 1.1 * t);
    m.swing = std::sin(2 * M_PI * 2 * t);
    m.wobble = 4 * std::sin(2 * M_PI * 0.7 * t);
    // A blink takes the first 0.12 s of each 3.6 s: the opening falls from 1 at p = 0 to 0.5 at
    // 0.03, is held at 0.1 near 0.06 so that a slit remains, then rises again.
    const double p = std::fmod(t, 3.6);
    m.open = p < 0.12 ? std::max(0.1, std::fabs(p - 0.06) / 0.06) : 1;
    return m;
}

// The shorter side sets the unit and the longer one is split into margins: 48 x 30 gives u = 1.25,
// ox = 9, oy = 0.
TolvoDrawing::Grid TolvoDrawing::grid(const QSizeF &size)
{
    Grid g;
    g.u = std::min(size.width(), size.height()) / 24;
    g.ox = (size.width() - 24 * g.u) / 2;
    g.oy = (size.height() - 24 * g.u) / 2;
    return g;
}

void TolvoDrawing::draw(QPainter &ctx, const QSizeF &size, double time)
{
    const Motion m = motion(time);
    const Grid g = grid(size);
    const double u = g.u, ox = g.ox, oy = g.oy, bob = m.bob;
    // Both helpers add the bob, so whatever they place rises and falls together; the shadow
    // computes its place without them.
    auto pt = [&](double x, double y) { return QPointF(ox + x * u, oy + (y + bob) * u); };
    auto rect = [&](double x, double y, double w, double h, double r) {
        QPainterPath p;
        // A radius may not exceed half the shorter side, which matters when a closing eye is only
        // 0.16 units high.
        const double rr = std::min({r * u, w * u / 2, h * u / 2});
        p.addRoundedRect(QRectF(ox + x * u, oy + (y + bob) * u, w * u, h * u), rr, rr);
        return p;
    };

    ctx.save();
    ctx.setRenderHint(QPainter::Antialiasing, true);

    // Ground shadow: stays put, narrows as the doll leaves its rest height.
    const double s = 13 - 2 * std::fabs(bob);
    QPainterPath shadow;
    shadow.addEllipse(QRectF(ox + (12 - s / 2) * u, oy + 21.9 * u, s * u, 1.1 * u));
    ctx.fillPath(shadow, QColor::fromRgbF(0, 0, 0, 0.28f));

    const double legX[] = {7, 9.4, 13.4, 15.4};
    for (int i = 0; i < 4; ++i) {
        // Legs 0 and 2 lift while swing is positive, 1 and 3 while it is negative. The body,
        // painted later, covers their tops at any lift.
        const double lift = i % 2 == 0 ? 0.6 * std::max(0.0, m.swing) : 0.6 * std::max(0.0, -m.swing);
        ctx.fillPath(rect(legX[i], 17.9 - lift, 1.7, 3.6, 0.55), bodyShade());
    }

    const double a = 0.25 * m.swing;
    ctx.fillPath(rect(4, 13.4 - a, 2.4, 2.8, 0.8), body());
    ctx.fillPath(rect(17.6, 13.4 + a, 2.4, 2.8, 0.8), body());

    QLinearGradient bodyGrad(pt(12, 12), pt(12, 19));
    bodyGrad.setColorAt(0, body());
    bodyGrad.setColorAt(1, bodyShade());
    ctx.fillPath(rect(5.8, 11.2, 12.4, 7.4, 1.3), bodyGrad);

    const double h = 1.6 * m.open;
    // Half the lost height is added to the top, so the eye closes about a fixed centre at 14.7.
    ctx.fillPath(rect(8.7, 13.9 + (1.6 - h) / 2, 1.4, h, 0.2), eye());
    ctx.fillPath(rect(13.9, 13.9 + (1.6 - h) / 2, 1.4, h, 0.2), eye());

    ctx.save();
    const QPointF c = pt(12.6, 10.6);
    // Moving to c and back makes the hat turn about that point, between -13 and -5 degrees.
    ctx.translate(c);
    ctx.rotate(m.wobble - 9);
    ctx.translate(-c);
    QPainterPath crown;
    crown.moveTo(pt(8.3, 10.5));
    crown.quadTo(pt(9.4, 6.4), pt(12, 3.4));
    crown.quadTo(pt(13.8, 0.6), pt(16.6, 1.2));
    crown.quadTo(pt(17.4, 2), pt(16.2, 2.9));
    crown.quadTo(pt(15.2, 2.9), pt(14.6, 3.6));
    crown.quadTo(pt(15, 6.6), pt(16.9, 10.5));
    crown.closeSubpath();
    ctx.fillPath(crown, hat());
    QPainterPath band;
    band.moveTo(pt(9.1, 8.2));
    band.lineTo(pt(16.4, 8.2));
    band.lineTo(pt(16.8, 10.4));
    band.lineTo(pt(8.3, 10.4));
    band.closeSubpath();
    // The local path hides the colour function of the same name, hence the qualified call.
    ctx.fillPath(band, TolvoDrawing::band());
    QPainterPath brimPath;
    brimPath.addEllipse(QRectF(ox + 4.4 * u, oy + (9.4 + bob) * u, 16.6 * u, 3 * u));
    ctx.fillPath(brimPath, brim());
    const QPointF q = pt(15, 9);
    QPen rayPen(star(), 0.5 * u, Qt::SolidLine, Qt::RoundCap);
    for (int k = 0; k < 8; ++k) {
        const double angle = k * M_PI / 4 + 0.6 * time;
        QPainterPath ray;
        ray.moveTo(q);
        ray.lineTo(q.x() + std::cos(angle) * 1.5 * u, q.y() + std::sin(angle) * 1.5 * u);
        ctx.strokePath(ray, rayPen);
    }
    ctx.restore();
    ctx.restore();
}

TolvoView::TolvoView(QQuickItem *parent) : MascotFrameItem(parent)
{
    setPaintsOffMainThread(true);
}

void TolvoView::setAnimated(bool on)
{
    if (m_animated == on)
        return;
    // The flag is stored first because running() and time() read it; the redraw then shows the
    // rest pose even when the animation has just stopped.
    m_animated = on;
    emit animatedChanged();
    runningMaybeChanged();
    redraw();
}

QString TolvoView::accessibleName() const
{
    return QStringLiteral("Tolvo, el muñeco de los avisos");
}

double TolvoView::time() const
{
    if (!m_animated)
        return 0;
    // The clock is borrowed, so one that was set must outlive its use here.
    const Clock &clock = m_wall ? *m_wall : Clock::system();
    // Seconds since the reference date, 1 January 2001 UTC.
    return double(clock.now().toMSecsSinceEpoch()) / 1000.0 - 978307200.0;
}

void TolvoView::paintFrame(QPainter &painter, const QSizeF &size)
{
    TolvoDrawing::draw(painter, size, time());
}
