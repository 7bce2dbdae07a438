// Drawing of the mascot: body and face, eyes, hands, badge, particles and
// costumes. Nothing here changes the engine.

#include "mascot/bot_engine.h"
#include "mascot/banded_blit.h"
#include "mascot/shaded_costume_cache.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#undef emit

namespace {

// Paints the mascot from the engine's current pose, face, outfit and particle fields. The canvas
// layers all take R as 0.3 of the canvas width and place themselves from bodyCenter, which keeps
// them aligned. Within the body layer, draw shows either the costume picture or a computed outline
// with its colours, blush, eyes and slot. Badge and particles come from a separate call. Outlines
// that are dear to compute are kept between frames: strokes and text in statics behind a mutex,
// the body's in the engine's own mutable cache.
constexpr double kPi = M_PI;

// Keeps the sign of its input: frac(-0.3) is -0.3, not 0.7.
double frac(double v) { return v - std::trunc(v); }
// Wraps a cycle count, negative ones included, into 0 up to 1: -0.3 becomes -0.3 + 1 = 0.7, and
// 1.25 becomes 0.25.
double phase(double v) { return frac(frac(v) + 1); }

QColor hexColor(const char *hex)
{
    const RgbaColor c = colorFromHex(QString::fromLatin1(hex));
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.alpha));
}

QColor rgbF(double r, double g, double b, double a = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

// Multiplies the alpha the colour already has instead of replacing it: a colour at 0.5 with a =
// 0.5 ends at 0.25.
QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0) * c.alphaF()));
    return c;
}

// A rounded rectangle whose corner sizes are limited to half of each side.
QPainterPath roundedRect(double x, double y, double w, double h, double cw, double ch)
{
    QPainterPath p;
    // The outer max gives square corners for a side of negative length, where half the side would
    // be a negative radius. A side of 10 with a corner of 8 gets 5.
    const double rw = std::max(0.0, std::min(cw, w / 2));
    const double rh = std::max(0.0, std::min(ch, h / 2));
    p.addRoundedRect(QRectF(x, y, w, h), rw, rh, Qt::AbsoluteSize);
    return p;
}

QPainterPath circle(double cx, double cy, double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

// An arc of a circle from one angle to another, walking the angles in the
// given direction (angles in degrees, from +x toward +y).
QPainterPath arcPath(QPointF c, double r, double fromDeg, double toDeg, bool decreasing)
{
    // The loops below bring the sweep to the sign of the wanted direction. From 15 to 165 it is
    // 150 when increasing and 150 - 360 = -210 when decreasing. Equal angles keep a sweep of 0,
    // which gives a single point and not a full circle.
    double sweep = toDeg - fromDeg;
    if (decreasing) {
        while (sweep > 0)
            sweep -= 360;
    } else {
        while (sweep < 0)
            sweep += 360;
    }
    QPainterPath p;
    // One straight segment for each six degrees or part of it, and at least four: a sweep of 150
    // gives 25.
    const int steps = std::max(4, int(std::ceil(std::fabs(sweep) / 6)));
    for (int i = 0; i <= steps; ++i) {
        const double a = (fromDeg + sweep * i / steps) * kPi / 180;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    return p;
}

// The outline of a round-capped stroke, kept for the few in use: a closed
// or happy eye is the same arc frame after frame, and working out its
// outline cost more than filling it. Safe from any thread.
QPainterPath strokeOutline(const QPainterPath &path, double width, const QTransform &device)
{
    struct Entry
    {
        QPainterPath path;
        double width;
        int scaleStep;
        QPainterPath outline;
    };
    static std::mutex mutex;
    static std::vector<Entry> kept; // most recently used last
    constexpr std::size_t keptAtMost = 8;
    // Curves are flattened as finely as the engine's own stroke does at this
    // scale, to steps of a fifth of a doubling.
    const double scale = std::sqrt(std::fabs(device.determinant()));
    // Rounding the scale lets nearly equal scales share an entry, so a breathing body does not
    // miss the cache at each frame. Scale 2 is step 5, and 1.1 is 0.69, rounded to step 1. A
    // collapsed transform takes step 0, as zero has no logarithm.
    const int scaleStep = scale > 0 ? int(std::round(std::log2(scale) * 5)) : 0;
    {
        // The lock covers only the lookup; the stroking further down runs without it. Two threads
        // that miss together both compute the outline and both add it, which costs one slot and no
        // wrong result.
        std::lock_guard lock(mutex);
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (it->width == width && it->scaleStep == scaleStep && it->path == path) {
                // Copied before the rotate, which moves this entry to the end and leaves `it` on a
                // different one.
                QPainterPath outline = it->outline;
                std::rotate(it, it + 1, kept.end());
                return outline;
            }
        }
    }
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    // The threshold is in path units, so it shrinks as the scale grows: step 5, a scale of 2,
    // gives 0.125, which is still about a quarter of a device pixel.
    stroker.setCurveThreshold(0.25 / std::exp2(scaleStep / 5.0));
    QPainterPath outline = stroker.createStroke(path);
    std::lock_guard lock(mutex);
    // Hits move to the back, so the front entry is the one unused for longest.
    if (kept.size() >= keptAtMost)
        kept.erase(kept.begin());
    kept.push_back({path, width, scaleStep, outline});
    return outline;
}

// Fills the stroke's outline, made in path coordinates, so the width scales and stretches with the
// painter like the rest of the shape.
void strokeRound(QPainter &ctx, const QPainterPath &path, const QColor &color, double width)
{
    ctx.fillPath(strokeOutline(path, width, ctx.deviceTransform()), color);
}

// Device pixels per unit of the painter's coordinates, along the axis that
// has fewest.
double deviceScale(const QTransform &t)
{
    return std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

// Fills a path with one brush after another, its antialiased outline
// rasterised once, as a clip (the same coverage a fill gives its pixels);
// each brush fills the clip's box on the device's own grid in bands of a
// few rows: Qt's raster engine hands a fill of more than about a hundred
// spans to its worker threads, and waking them costs more than the fill (a
// clip's edge row is a span for every pixel: eight rows of a costume's flat
// top were still too many).
class OutlineFill
{
public:
    // The order matters. The device transform is copied while the painter still has the path's
    // coordinates, the clip is set in those same coordinates, and only then does the painter
    // switch to device pixels. Until this object is destroyed, anything drawn with the painter is
    // clipped to the path and measured in pixels.
    OutlineFill(QPainter &ctx, const QPainterPath &path) : m_ctx(ctx), m_device(ctx.deviceTransform())
    {
        ctx.save();
        // The device transform includes the pixel ratio, so scaling by its inverse makes one unit
        // one device pixel: at a ratio of 2 the world scale is 0.5.
        const qreal dpr = ctx.device() ? ctx.device()->devicePixelRatioF() : 1.0;
        // Rounded outward and widened by a pixel, so that the antialiased fringe of the clip is
        // filled too.
        m_box = m_device.mapRect(path.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
        ctx.setClipPath(path, Qt::IntersectClip);
        ctx.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    }
    ~OutlineFill() { m_ctx.restore(); }
    OutlineFill(const OutlineFill &) = delete;
    OutlineFill &operator=(const OutlineFill &) = delete;

    void fill(const QBrush &brush) { fillIn(m_box, brush); }

    // Only where a brush clear outside the area `within` (in the path's
    // coordinates) can show.
    void fillWithin(const QRectF &within, const QBrush &brush)
    {
        // Under a tilt, mapRect returns the box around the turned rectangle. The area may be
        // larger than needed but does not cut the brush off.
        fillIn(m_box & m_device.mapRect(within).toAlignedRect().adjusted(-1, -1, 1, 1), brush);
    }

    // Only outside a circle (in the path's coordinates) the brush is clear
    // in: around the largest device rectangle within it.
    void fillAround(QPointF centre, double radius, const QBrush &brush)
    {
        // A square inside a circle of radius r reaches r / √2 from the centre; one pixel less
        // keeps it off the rim. A device radius of 100 gives 69.7. The smaller axis scale is used
        // so that the square still fits when the body is squashed.
        const double half = radius * deviceScale(m_device) / std::sqrt(2.0) - 1;
        // Written as a negation so that a NaN also takes the plain full fill.
        if (!(half > 1)) {
            fill(brush);
            return;
        }
        const QPointF c = m_device.map(centre);
        // The corners are rounded inward, and QRect counts its second corner as part of the
        // rectangle, hence the - 1. A centre at 100 with half = 69.7 covers pixels 31 to 168.
        const QRect hole = QRect(QPoint(int(std::ceil(c.x() - half)), int(std::ceil(c.y() - half))),
                                 QPoint(int(std::floor(c.x() + half)) - 1, int(std::floor(c.y() + half)) - 1)) &
                           m_box;
        if (hole.isEmpty()) {
            fill(brush);
            return;
        }
        // Full-width strips above and below the hole, then the two sides at the hole's height. The
        // four must not overlap, because a translucent brush would darken a pixel filled twice.
        // QRect's bottom() and right() are the last pixel inside, which is why the next strip
        // starts one further on.
        fillIn(QRect(m_box.left(), m_box.top(), m_box.width(), hole.top() - m_box.top()), brush);
        fillIn(QRect(m_box.left(), hole.bottom() + 1, m_box.width(), m_box.bottom() - hole.bottom()), brush);
        fillIn(QRect(m_box.left(), hole.top(), hole.left() - m_box.left(), hole.height()), brush);
        fillIn(QRect(hole.right() + 1, hole.top(), m_box.right() - hole.right(), hole.height()), brush);
    }

private:
    void fillIn(const QRect &area, QBrush brush)
    {
        if (area.isEmpty())
            return;
        // Gradients are given in the path's coordinates while the painter now works in pixels;
        // this transform puts them back where the path was. The brush is taken by value so that
        // the caller's is left alone.
        brush.setTransform(m_device);
        fillRectInBands(m_ctx, area, brush, 4);
    }

    QPainter &m_ctx;
    QTransform m_device;
    QRect m_box;
};

// Clips to the body's outline unless what comes next, within `bounds`,
// lies well inside it: there a clip changes no pixel, and making the
// clip's mask costs more than the drawing it clips.
void clipToBodyUnlessInside(QPainter &ctx, const QPainterPath &body, const QRectF &bounds)
{
    // Any clip set here stays on the painter, so callers wrap the drawing in save and restore.
    // With a scale of 0 no margin can be worked out, and the clip is then set regardless. At a
    // scale of 0.5 the two-pixel margin is 4 units.
    const double scale = deviceScale(ctx.deviceTransform());
    // Two device pixels: the drawing's antialiased fringe and the clip's.
    const double margin = scale > 0 ? 2 / scale : 0;
    if (scale > 0 && body.contains(bounds.adjusted(-margin, -margin, margin, margin)))
        return;
    ctx.setClipPath(body, Qt::IntersectClip);
}

// Text centred on a point at an exact pixel size.
void drawCenteredText(QPainter &ctx, const QString &text, double size, QFont::Weight weight,
                      const QColor &color, QPointF centre)
{
    if (!(size > 0.01))
        return;
    // The glyphs' outline is the same every frame; looking it up in the
    // font costs more than filling it.
    struct Outline
    {
        QPainterPath path;
        QPointF centre;
    };
    static std::mutex mutex;
    static std::map<std::pair<QString, int>, Outline> outlines;
    Outline outline;
    {
        std::lock_guard lock(mutex);
        // Size is not part of the key: each text is outlined once at 100 pixels and scaled when
        // drawn. The centre of its box is kept along with it.
        auto it = outlines.find({text, int(weight)});
        if (it == outlines.end()) {
            QFont font(QStringLiteral("Inter"));
            // Lets Qt pick some other sans serif face where Inter is not installed.
            font.setStyleHint(QFont::SansSerif);
            font.setPixelSize(100);
            font.setWeight(weight);
            QPainterPath path;
            path.addText(0, 0, font, text);
            // Texts come from the drawing code: a handful of short ones.
            it = outlines.emplace(std::pair(text, int(weight)), Outline{path, path.boundingRect().center()}).first;
        }
        // Copied under the lock, so the fill below needs no lock.
        outline = it->second;
    }
    ctx.save();
    // The calls take effect on the outline from the last to the first: its centre goes to the
    // origin, it is scaled (0.32 for a size of 32), and then it is moved to the wanted point.
    ctx.translate(centre);
    ctx.scale(size / 100, size / 100);
    ctx.translate(-outline.centre);
    ctx.fillPath(outline.path, color);
    ctx.restore();
}

} // namespace

// ---------------------------------------------------------------- helpers

CGFloat lerp(CGFloat a, CGFloat b, CGFloat t) { return a + (b - a) * t; }
// With lo above hi the result is lo, a case std::clamp leaves undefined.
CGFloat clamp(CGFloat v, CGFloat lo, CGFloat hi) { return std::max(lo, std::min(hi, v)); }

// t is not limited, so values outside 0 to 1 run past either colour; colorFromTuple limits the
// channels afterwards.
Rgb mix3(const Rgb &a, const Rgb &b, CGFloat t)
{
    return {lerp(std::get<0>(a), std::get<0>(b), t), lerp(std::get<1>(a), std::get<1>(b), t),
            lerp(std::get<2>(a), std::get<2>(b), t)};
}

QColor colorFromTuple(const Rgb &c)
{
    return rgbF(clamp(std::get<0>(c), 0, 1), clamp(std::get<1>(c), 0, 1),
                clamp(std::get<2>(c), 0, 1));
}

// The number of components decides the reading: four or more are RGB with alpha, three are opaque
// RGB, two are grey with alpha, and fewer give black. Opacity multiplies the stored alpha, so a
// grey of {1, 0.5} at opacity 0.5 is white at 0.25.
QColor toQColor(const BotColor &c, CGFloat opacity)
{
    const auto &k = c.components;
    if (k.size() >= 4)
        return rgbF(clamp(k[0], 0, 1), clamp(k[1], 0, 1), clamp(k[2], 0, 1),
                    clamp(k[3] * opacity, 0, 1));
    if (k.size() == 3)
        return rgbF(clamp(k[0], 0, 1), clamp(k[1], 0, 1), clamp(k[2], 0, 1), clamp(opacity, 0, 1));
    if (k.size() == 2)
        return rgbF(clamp(k[0], 0, 1), clamp(k[0], 0, 1), clamp(k[0], 0, 1),
                    clamp(k[1] * opacity, 0, 1));
    return rgbF(0, 0, 0, clamp(opacity, 0, 1));
}

// Centred near the origin with y growing downward: the tip is at +0.38 s, the notch at -0.38 s,
// and the second curve mirrors the first.
QPainterPath heartShape(CGFloat s)
{
    QPainterPath p;
    p.moveTo(0, 0.38 * s);
    p.cubicTo(-1.05 * s, -0.15 * s, -0.5 * s, -0.95 * s, 0, -0.38 * s);
    p.cubicTo(0.5 * s, -0.95 * s, 1.05 * s, -0.15 * s, 0, 0.38 * s);
    p.closeSubpath();
    return p;
}

QPainterPath starShape(CGFloat outer, CGFloat inner)
{
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Steps of 36 degrees alternate tips and notches; the quarter turn taken off puts the
        // first tip straight up.
        const double a = i * kPi / 5 - kPi / 2;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

std::vector<QPointF> spiralPoints(CGFloat w, CGFloat sd, double now)
{
    std::vector<QPointF> pts;
    pts.reserve(72);
    // 2.2 turns, which at 0.2 radians a step makes 70 points, just under the reserve. The radius
    // ends near 0.06 w + 0.058 w × 13.8 = 0.86 w.
    const double limit = 4.4 * kPi;
    for (double u = 0; u < limit; u += 0.2) {
        const double rho = 0.06 * w + 0.058 * w * u;
        // Turns by 9 radians a second, and the sign of sd makes the two eyes turn opposite ways.
        const double phi = u + now * 9 * sd;
        pts.emplace_back(rho * std::cos(phi), rho * std::sin(phi));
    }
    return pts;
}

// ---------------------------------------------------------------- body

QPointF BotEngine::rrPoint(CGFloat ca, CGFloat sa, CGFloat W, CGFloat H, CGFloat cr)
{
    const double eps = 1e-6;
    const double sxn = ca >= 0 ? 1 : -1;
    const double syn = sa >= 0 ? 1 : -1;
    const double cx = sxn * (W - cr), cy = syn * (H - cr);
    const double b = ca * cx + sa * cy;
    // Discriminant of the ray against the corner circle. For direction (1, 0), W = 1, H = 0.94 and
    // cr = 0.42 it is 0.3364 - 0.4304, below zero: the ray misses the corner and ends on the right
    // side at (1, 0).
    const double disc = b * b - (cx * cx + cy * cy - cr * cr);
    if (disc >= 0) {
        // The larger root is the far crossing, on the outer side of the corner.
        const double t = b + std::sqrt(disc);
        if (t > eps) {
            const QPointF p(ca * t, sa * t);
            // A hit counts only within the corner's own square; elsewhere the true edge is a
            // straight side, not the circle.
            if (std::fabs(p.x()) >= W - cr - eps && std::fabs(p.y()) >= H - cr - eps)
                return p;
        }
    }
    if (std::fabs(sa) > eps) {
        const double t = syn * H / sa;
        if (t > eps && std::fabs(ca * t) <= W - cr + eps)
            return {ca * t, syn * H};
    }
    if (std::fabs(ca) > eps) {
        const double t = sxn * W / ca;
        if (t > eps && std::fabs(sa * t) <= H - cr + eps)
            return {sxn * W, sa * t};
    }
    // Reached when rounding makes all three tests fail; the sharp corner still gives the outline a
    // finite point.
    return {sxn * W, syn * H};
}

QPainterPath BotEngine::nubboPath(CGFloat rx, CGFloat ry, CGFloat m, CGFloat R) const
{
    // Exact comparison is enough, as an unchanged pose yields the same numbers. A squash does not
    // miss either, because sx and sy are applied by the painter and not to rx and ry.
    if (m_outline.rx == rx && m_outline.ry == ry && m_outline.morph == m && m_outline.R == R)
        return m_outline.path;
    // Gives the superellipse |x/rx|^2.7 + |y/ry|^2.7 = 1, fuller than an ellipse: at 45 degrees
    // each axis reaches 0.774 of its radius instead of 0.707. The lambda carries the sign
    // separately because pow of a negative number to a fraction is NaN.
    constexpr double e = 2.0 / 2.7;
    auto spow = [](double v) { return v >= 0 ? std::pow(v, e) : -std::pow(-v, e); };
    QPainterPath path;
    for (int i = 0; i <= 72; ++i) {
        const double th = (i / 72.0) * 2 * kPi;
        const double c = std::cos(th), s = std::sin(th);
        QPointF pt(rx * spow(c), ry * spow(s));
        if (m >= 0.005) {
            // The box point is taken at the same angle as the blob point, so each of the outline's
            // points slides straight to its partner as m goes from 0 to 1.
            const QPointF q = rrPoint(c, s, R, 0.94 * R, 0.42 * R);
            pt = QPointF(lerp(pt.x(), q.x(), m), lerp(pt.y(), q.y(), m));
        }
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    // Written from a const method, so a single engine must not be drawn by two threads at once.
    m_outline = {rx, ry, m, R, path};
    return path;
}

void BotEngine::drawBody(QPainter &ctx, const QPainterPath &path, CGFloat R, CGFloat rx,
                         CGFloat ry, bool pumpkinColors) const
{
    // A custom body colour is one flat fill with none of the gradients below; the pumpkin colours
    // take precedence over it.
    if (bodyColor && !pumpkinColors) {
        ctx.fillPath(path, toQColor(*bodyColor));
        return;
    }
    // The four layers share the outline: it is rasterised once.
    OutlineFill layers(ctx, path);
    auto fill = [&](const QGradient &g) { layers.fill(g); };
    QLinearGradient base(QPointF(0.7 * rx, -0.85 * ry), QPointF(-0.8 * rx, 0.9 * ry));
    if (pumpkinColors) {
        base.setColorAt(0, hexColor("#FFA94D"));
        base.setColorAt(1, hexColor("#E8590C"));
    } else {
        base.setColorAt(0, toQColor(NubboConst::baseTop));
        base.setColorAt(1, toQColor(NubboConst::baseBottom));
    }
    fill(base);

    // The state colour fades out as the body turns into the box. It is strongest at the bottom
    // edge, since y grows downward, and clear at the top.
    const CGFloat t = tint * (1 - morph);
    if (t > 0.01) {
        QLinearGradient tg(QPointF(0, ry), QPointF(0, -ry));
        const QColor c = colorFromTuple(col);
        tg.setColorAt(0, withAlpha(c, 0.72 * t));
        tg.setColorAt(1, withAlpha(c, 0));
        fill(tg);
    }

    // Clear within 0.15 R + 0.6 × 1.1 R = 0.81 R of the centre.
    QRadialGradient shade(QPointF(0, 0), 1.25 * R, QPointF(0, 0), 0.15 * R);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, rgbF(0, 0, 0, 0.2));
    layers.fillAround(QPointF(0, 0), 0.81 * R, shade);

    // Clear beyond its radius.
    const QPointF hlCentre(0.34 * rx, -0.46 * ry);
    QRadialGradient hl(hlCentre, 0.42 * R);
    hl.setColorAt(0, rgbF(1, 1, 1, 0.55));
    hl.setColorAt(1, rgbF(1, 1, 1, 0));
    layers.fillWithin(QRectF(hlCentre.x() - 0.42 * R, hlCentre.y() - 0.42 * R, 0.84 * R, 0.84 * R), hl);
}

void BotEngine::drawBlush(QPainter &ctx, const QPainterPath &path, CGFloat rx, CGFloat ry,
                          CGFloat R, CGFloat amount) const
{
    // The cheeks slide sideways with the turn of the head. The bounds that follow span both
    // ellipses, so one clip decision serves the pair.
    const double shift = std::sin(yaw) * rx * 0.8;
    clipToBodyUnlessInside(ctx, path,
                           QRectF(-0.55 * rx + shift - 0.17 * R, 0.2 * ry - 0.1 * R, 1.1 * rx + 0.34 * R, 0.2 * R));
    const QColor c = rgbF(1, 0.471, 0.588, clamp(0.5 * amount, 0, 1));
    for (double s : {-1.0, 1.0}) {
        const QPointF centre(s * rx * 0.55 + shift, 0.2 * ry);
        QPainterPath e;
        e.addEllipse(QRectF(centre.x() - 0.17 * R, centre.y() - 0.1 * R, 0.34 * R, 0.2 * R));
        ctx.fillPath(e, c);
    }
}

std::optional<NubboCostumeFigure> BotEngine::shownCostume() const
{
    auto costume = outfitCostume(outfit);
    if (costume && nubboCostumeImage(costume->costume.id).isNull())
        return std::nullopt;
    return costume;
}

EyeShape BotEngine::faceEyeShape() const
{
    // Later choices win: an override beats the state's eye, dancing beats both, and the box beats
    // all three.
    EyeShape shape = eyeOverride ? *eyeOverride : cfg.eye;
    if (isDancing && dancingLevel > 0.15 && !isMini &&
        (state == BotState::idle || state == BotState::finished))
        shape = EyeShape::happy;
    if (morph > 0.5) {
        if (isChewing)
            shape = EyeShape::happy;
        else if (slotHTarget > 0.05 || slotH > 0.1)
            shape = EyeShape::cup;
    }
    return shape;
}

void BotEngine::drawEyes(QPainter &ctx, const QPainterPath &path, CGFloat R, CGFloat, CGFloat ry) const
{
    const EyeShape shape = faceEyeShape();
    // A worn outfit takes roll out of the eyes, at the same 0.05 threshold that drawOutfitLayer
    // uses, so that face and accessories agree.
    const bool wearing = !outfit.isNone() && outfitPresence > 0.05;
    const auto frames = mEyeFrames(NubboH(R, yaw, pitch));
    struct Eye
    {
        const EyeFrame *f;
        double drop, fx, fy, w, h;
    };
    std::vector<Eye> shown;
    QRectF bounds;
    for (const EyeFrame &f : frames) {
        double a = pitch - 0.12 + (wearing ? 0 : roll);
        a = std::remainder(a, 2 * kPi);
        // The product of cosines tells how far the eye faces the viewer, and an eye at the rim or
        // behind is skipped. At yaw 1.3 and no pitch the sd = 1 eye sits at 1.67 radians and is
        // hidden, while the other gives about 0.59 and is drawn. In a roll both vanish while the
        // face is turned away.
        if (!(std::cos(yaw + 0.37 * f.sd) * std::cos(a) > 0.04))
            continue;
        const double drop = morph > 0 ? 0.14 * ry * morph : 0;
        // The box has a flat front, so the narrowing of a turned eye is undone by up to 70 percent
        // as the body morphs.
        const double fx = lerp(f.fx, 1, 0.7 * morph);
        const double fy = lerp(f.fy, 1, 0.7 * morph);
        const double k = isMini ? 1.9 : 1;
        const double w = R * NubboConst::eyeW * es * k;
        const double h = R * NubboConst::eyeH * es * k;
        // Keeps a pointer into frames, which therefore has to outlive shown.
        shown.push_back({&f, drop, fx, fy, w, h});
        // Every eye shape stays within 1.3 of its larger size of its centre.
        const double reach = 1.3 * std::max(w, h) * std::max(std::fabs(fx), std::fabs(fy));
        bounds |= QRectF(f.x - reach, f.y + drop - reach, 2 * reach, 2 * reach);
    }
    if (shown.empty())
        return;
    clipToBodyUnlessInside(ctx, path, bounds);
    for (const Eye &eye : shown) {
        const EyeFrame &f = *eye.f;
        const double drop = eye.drop, fx = eye.fx, fy = eye.fy, w = eye.w, h = eye.h;
        ctx.save();
        ctx.translate(f.x, f.y + drop);
        ctx.scale(fx, fy);
        drawEyeShape(ctx, shape, w, h, open, f.sd, R);
        ctx.restore();
    }
}

void BotEngine::drawEyeShape(QPainter &ctx, EyeShape shape, CGFloat w, CGFloat h, CGFloat op,
                             CGFloat sd, CGFloat R) const
{
    (void)R;
    const QColor ink = toQColor(isMini ? NubboConst::miniInk : NubboConst::ink);
    // A shut eye stays a bar 0.3 of its width high instead of vanishing.
    const double eh = std::max(h * op, 0.3 * w);
    const double r = std::min(w / 2, eh / 2);
    auto pill = [&](double pw, double ph) {
        const double peh = std::max(ph * op, 0.3 * pw);
        const double pr = std::min(pw / 2, peh / 2);
        ctx.fillPath(roundedRect(-pw / 2, -peh / 2, pw, peh, pr, pr), ink);
    };
    auto happyArc = [&] {
        strokeRound(ctx, arcPath(QPointF(0, 0.18 * h), 0.82 * w, 192, 168, true), ink, 0.5 * w);
    };
    // Only pill, wide, cup and the open eye of a wink follow op; the other shapes look the same
    // through a blink.
    switch (shape) {
    case EyeShape::pill:
        pill(w, h);
        break;
    case EyeShape::wide:
        pill(w * 1.16, h * 1.12);
        break;
    case EyeShape::dot: {
        QPainterPath p;
        p.addEllipse(QRectF(-0.45 * w, -0.45 * w, 0.9 * w, 0.9 * w));
        ctx.fillPath(p, ink);
        break;
    }
    case EyeShape::line:
        ctx.rotate(-0.2 * sd * 180 / kPi);
        ctx.fillPath(roundedRect(-0.78 * w, -0.21 * w, 1.56 * w, 0.42 * w, 0.21 * w, 0.21 * w), ink);
        break;
    case EyeShape::flat:
        ctx.fillPath(roundedRect(-0.72 * w, -0.2 * w, 1.44 * w, 0.4 * w, 0.2 * w, 0.2 * w), ink);
        break;
    case EyeShape::happy:
        happyArc();
        break;
    case EyeShape::closed:
        // With y downward, the angles from 15 to 165 pass through the bottom, so the lid sags.
        strokeRound(ctx, arcPath(QPointF(0, -0.08 * h), 0.78 * w, 15, 165, false), ink, 0.36 * w);
        break;
    case EyeShape::spiral: {
        const auto pts = spiralPoints(w, sd, mediaNow());
        QPainterPath p;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            if (i == 0)
                p.moveTo(pts[i]);
            else
                p.lineTo(pts[i]);
        }
        strokeRound(ctx, p, ink, 0.22 * w);
        break;
    }
    case EyeShape::heart:
        ctx.fillPath(heartShape(1.2 * w), hexColor("#FF4D6D"));
        break;
    case EyeShape::star:
        ctx.rotate(mediaNow() * 1.5 * sd * 180 / kPi);
        ctx.fillPath(starShape(1.05 * w, 0.46 * w), hexColor("#F7B32B"));
        break;
    case EyeShape::tired:
        ctx.fillPath(roundedRect(-w / 2, -0.02 * h, w, 0.38 * h, w / 2, w / 2), ink);
        ctx.fillPath(roundedRect(-0.62 * w, -0.1 * h, 1.24 * w, 0.22 * w, 0.11 * w, 0.11 * w), ink);
        break;
    case EyeShape::wink:
        if (sd < 0)
            pill(w, h);
        else
            happyArc();
        break;
    // Flat on top with two rounded corners below.
    case EyeShape::cup: {
        QPainterPath p;
        p.moveTo(-w / 2, -eh / 2);
        p.lineTo(w / 2, -eh / 2);
        p.lineTo(w / 2, eh / 2 - r);
        p.quadTo(w / 2, eh / 2, w / 2 - r, eh / 2);
        p.lineTo(-w / 2 + r, eh / 2);
        p.quadTo(-w / 2, eh / 2, -w / 2, eh / 2 - r);
        p.closeSubpath();
        ctx.fillPath(p, ink);
        break;
    }
    }
}

void BotEngine::draw(QPainter &painter, const QSizeF &size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const CGFloat R = 0.3 * size.width();
    const CGFloat rx = 1.14 * R, ry = 0.88 * R;
    // Translate, tilt, then scale: the squash acts along the tilted body's own axes. Everything
    // after this is drawn around the body's centre.
    painter.translate(bodyCenter(size));
    if (tilt != 0)
        painter.rotate(tilt * 180 / kPi);
    painter.scale(sx, sy);

    // A costume replaces body, blush and eyes together, but only while the body is not turning
    // into the box. This early return has to undo both saves.
    if (morph < 0.05) {
        if (auto costume = shownCostume()) {
            painter.save();
            painter.setOpacity(clamp(outfitPresence, 0, 1));
            drawCostume(*costume, painter, R, ry);
            painter.restore();
            painter.restore();
            return;
        }
    }

    const QPainterPath outline = nubboPath(rx, ry, morph, R);
    drawBody(painter, outline, R, rx, ry, outfit.rawValue() == QLatin1String("pumpkin"));
    // A tinted body blushes at least half as much as it is tinted. Tint 0.6, blush 0.1 and morph
    // 0.5 give 0.3 × 0.5 = 0.15.
    const CGFloat blushAmount = std::max(blush, 0.5 * tint) * (1 - morph);
    if (blushAmount > 0.01) {
        painter.save();
        drawBlush(painter, outline, rx, ry, R, blushAmount);
        painter.restore();
    }
    // drawEyes may leave a clip on the painter, which the slot below must not inherit.
    painter.save();
    drawEyes(painter, outline, R, rx, ry);
    painter.restore();

    if (morph > 0.05) {
        const double m = morph;
        const double a = 1.8 * R * m;
        const double b = slotH * R * m;
        const double x0 = -a / 2;
        // Follows the outline's top edge, which rises from 0.88 R to 0.94 R as the morph
        // completes.
        const double top = -R * (0.88 + 0.06 * m);
        const double ys = top + 0.08 * R * m;
        painter.save();
        painter.setClipPath(outline, Qt::IntersectClip);
        QPainterPath rim;
        rim.moveTo(-0.9 * R * m, top + 1);
        rim.lineTo(0.9 * R * m, top + 1);
        strokeRound(painter, rim, rgbF(1, 1, 1, clamp(0.55 * m, 0, 1)), 1);
        if (b > 0.8) {
            const double c = std::min(a / 2, b / 2);
            QLinearGradient g(QPointF(0, ys), QPointF(0, ys + b));
            g.setColorAt(0, rgbF(0.027, 0.031, 0.039));
            g.setColorAt(1, rgbF(0.063, 0.075, 0.102));
            painter.fillPath(roundedRect(x0, ys, a, b, c, c), g);
            if (b > 4) {
                // Starts the lip past the rounded corners, on the straight part of the bottom. The
                // second bound keeps it at least 2 units long: a = 54 and b = 60 give c = 27 but i
                // = 26.
                const double i = std::min(c, (a - 2) / 2);
                QPainterPath lip;
                lip.moveTo(x0 + i, ys + b - 0.5);
                lip.lineTo(x0 + a - i, ys + b - 0.5);
                strokeRound(painter, lip, rgbF(1, 1, 1, clamp(0.28 * m, 0, 1)), 1);
            }
        }
        painter.restore();
    }
    painter.restore();
}

// ---------------------------------------------------------------- hands, outfit

void BotEngine::drawHandsBehind(QPainter &painter, const QSizeF &size) const
{
    const CGFloat R = 0.3 * size.width();
    // The costume test matches the one in draw: a costume whose picture cannot be read shows the
    // plain body, and so gets its hands.
    if (!(hands > 0.01) || isMini || shownCostume() || R <= 14)
        return;
    const CGFloat rx = 1.14 * R, ry = 0.88 * R;
    const QPointF c = bodyCenter(size);
    const double now = mediaNow();
    const double B = 2 * ry;
    const double hw = 0.3 * ry * hands, hh = 0.26 * ry * hands;
    // Hands sit at the squashed body's edge but are not squashed themselves, since the painter is
    // not scaled here.
    const double ex = rx * sx, ey = ry * sy;
    const bool waving = waveStart > 0 && waveStart <= now && now < waveUntil;
    const double el = now - waveStart;

    QColor light, dark;
    if (bodyColor) {
        const Rgb bc = cgColorToTuple(*bodyColor);
        light = colorFromTuple(mix3(bc, {1, 1, 1}, 0.35));
        dark = colorFromTuple(bc);
    } else {
        light = colorFromTuple(cgColorToTuple(NubboConst::baseTop));
        dark = colorFromTuple(cgColorToTuple(NubboConst::baseBottom));
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (double s : {-1.0, 1.0}) {
        double x, y, a = 0;
        if (waving && s > 0) {
            const double p = std::min(1.0, el / 0.18);
            // Cubic ease-out that lifts the hand from rest in 0.18 seconds: halfway, at 0.09, it
            // has gone 0.875 of the way. Position and angle both blend by it, so the wave starts
            // without a jump.
            const double e = 1 - std::pow(1 - p, 3);
            const double rx0 = 1.08 * ex, ry0 = 0.7 * ey;
            const double rx1 = 1.1 * ex + 0.06 * B * std::cos(13 * el);
            const double ry1 = -0.14 * B * std::sin(13 * el) - 0.15 * ey;
            x = lerp(rx0, rx1, e);
            y = lerp(ry0, ry1, e);
            a = (0.35 * std::sin(13 * el) - 0.5) * e;
        } else if (waving) {
            x = -1.08 * ex;
            y = 0.7 * ey + 0.04 * B * std::sin(6 * el);
        } else {
            x = s * 1.08 * ex;
            y = 0.7 * ey;
        }
        // The tilt is applied to the position by hand. The hands travel with a tilted body while
        // their ovals stay level.
        const QPointF hc(c.x() + x * std::cos(tilt) - y * std::sin(tilt),
                         c.y() + x * std::sin(tilt) + y * std::cos(tilt));
        painter.save();
        painter.translate(hc);
        if (a != 0)
            painter.rotate(a * 180 / kPi);
        QPainterPath e;
        e.addEllipse(QRectF(-hw, -hh, 2 * hw, 2 * hh));
        QLinearGradient g(QPointF(0.7 * hw, -0.85 * hh), QPointF(-0.8 * hw, 0.9 * hh));
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        painter.fillPath(e, g);
        painter.strokePath(e, QPen(rgbF(0, 0, 0, 0.08), 1));
        painter.restore();
    }
    painter.restore();
}

void BotEngine::drawOutfitLayer(QPainter &painter, const QSizeF &size, OutfitLayerDrawer drawLayer) const
{
    // Costumes are pictures drawn by draw, so they get no accessory layer, even when the picture
    // cannot be read.
    if (outfit.isNone() || outfitCostume(outfit))
        return;
    const CGFloat R = 0.3 * size.width();
    const QPointF c = bodyCenter(size);
    const CGFloat r = outfitPresence > 0.05 ? 0 : roll;
    painter.save();
    drawLayer(painter, outfit, NubboH(R, yaw, pitch, physDx, physDy, r), c.x(), c.y(), tilt, sx, sy, r, morph,
              isMini, outfitPresence, rollTurns);
    painter.restore();
}

// The order sets the depth: whatever comes later covers what came before, so hands and rear
// accessories show only where they stick out past the body.
void BotEngine::drawBodyLayers(QPainter &painter, const QSizeF &size) const
{
    drawHandsBehind(painter, size);
    drawOutfitBehind(painter, size);
    draw(painter, size);
    drawOutfitFront(painter, size);
}

void BotEngine::drawOutfitBehind(QPainter &painter, const QSizeF &size) const
{
    drawOutfitLayer(painter, size, &drawOutfitBehindStatic);
}

void BotEngine::drawOutfitFront(QPainter &painter, const QSizeF &size) const
{
    drawOutfitLayer(painter, size, &drawOutfitFrontStatic);
}

// ---------------------------------------------------------------- badge, particles

void BotEngine::drawHandsAndExtras(QPainter &painter, const QSizeF &size) const
{
    const CGFloat R = 0.3 * size.width();
    const CGFloat rx = 1.14 * R, ry = 0.88 * R;
    const QPointF c = bodyCenter(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The badge goes once the morph reaches a quarter.
    if (badge && badgeS > 0.01 && morph < 0.25) {
        painter.save();
        drawBadge(painter, size, *badge, R, rx, ry, c.x(), c.y());
        painter.restore();
    }
    painter.save();
    drawParticles(painter, size, R, c.x(), c.y());
    painter.restore();
    painter.restore();
}

void BotEngine::drawBadge(QPainter &ctx, const QSizeF &, const BadgeType &b, CGFloat R, CGFloat,
                          CGFloat, CGFloat cx, CGFloat cy) const
{
    const double now = mediaNow();
    const double k = isMini ? badgeS * 1.25 : badgeS;
    // The badge follows the squash of the body but not its tilt.
    ctx.translate(cx - 0.72 * R * sx, cy - 0.72 * R * sy);
    ctx.scale(k, k);
    const QColor c = toQColor(b.color);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    switch (b.kind) {
    case BadgeType::Kind::dots:
        if (!isMini) {
            ctx.fillPath(roundedRect(-0.36 * R, -0.18 * R, 0.72 * R, 0.36 * R, 0.18 * R, 0.18 * R), c);
            for (int i = 0; i < 3; ++i) {
                // 2.4 pulses a second, each dot 0.22 of a cycle behind the one to its left. The
                // max holds a dot at its plain size for half of the cycle, so the swelling seems
                // to run along the row.
                const double ph = phase(2.4 * now - 0.22 * i);
                const double q = 1 + 0.4 * std::max(0.0, std::sin(2 * kPi * ph));
                ctx.fillPath(circle((i - 1) * 0.18 * R, 0, 0.055 * R * q), white);
            }
        } else {
            ctx.fillPath(circle(0, 0, 0.2 * R), black);
            // The coloured disc swings between 0.165 R and 0.275 R, so the black disc below shows
            // as a rim only while it is smaller than 0.2 R.
            ctx.fillPath(circle(0, 0, 0.22 * R * (1 + 0.25 * std::sin(2 * kPi * phase(2.4 * now)))), c);
        }
        break;
    case BadgeType::Kind::bang:
    case BadgeType::Kind::question:
        ctx.fillPath(circle(0, 0, 0.3 * R), black);
        ctx.fillPath(circle(0, 0, 0.23 * R), c);
        if (!isMini)
            drawCenteredText(ctx,
                             b.kind == BadgeType::Kind::bang ? QStringLiteral("!") : QStringLiteral("?"),
                             0.32 * R, QFont::Black, white, QPointF(0, 0.02 * R));
        break;
    case BadgeType::Kind::dot:
        ctx.fillPath(circle(0, 0, 0.2 * R), black);
        ctx.fillPath(circle(0, 0, 0.135 * R), c);
        break;
    }
}

void BotEngine::drawParticles(QPainter &ctx, const QSizeF &, CGFloat R, CGFloat cx, CGFloat cy) const
{
    for (const Particle &p : particles) {
        // A particle with no age yet is not drawn, and a life of zero would divide by zero below.
        if (!(p.age > 0) || !(p.life > 0))
            continue;
        const double t = p.age / p.life;
        // Fades in over the first fifth of its life and out over the rest: t = 0.1 and t = 0.6
        // both give 0.5. Past the end the value is negative, and the clamp at setOpacity hides the
        // particle.
        const double alpha = t < 0.2 ? t / 0.2 : 1 - (t - 0.2) / 0.8;
        // The position is computed from the start point, velocity and age, so drawing keeps no
        // running position. Particle coordinates are in units of 1.3 R.
        const QPointF centre(cx + (p.x + p.vx * p.age) * 1.3 * R, cy + (p.y + p.vy * p.age) * 1.3 * R);
        const double sz = R * p.size * (1 + 0.4 * t);
        ctx.save();
        ctx.translate(centre);
        ctx.setOpacity(clamp(alpha, 0, 1));
        switch (p.type) {
        case Particle::ParticleType::heart:
            ctx.rotate(0.3 * std::sin(6 * p.age) * 180 / kPi);
            ctx.fillPath(heartShape(sz), hexColor("#FF4D6D"));
            break;
        case Particle::ParticleType::star:
            ctx.rotate((p.rot + 2 * p.age) * 180 / kPi);
            ctx.fillPath(starShape(sz, 0.45 * sz), hexColor("#F7B32B"));
            break;
        case Particle::ParticleType::spark:
            ctx.rotate(p.rot * 180 / kPi);
            ctx.fillPath(starShape(0.8 * sz, 0.18 * sz), QColor(255, 255, 255));
            break;
        case Particle::ParticleType::sweat: {
            QPainterPath d;
            d.moveTo(0, -sz);
            d.quadTo(0.8 * sz, 0.2 * sz, 0, 0.6 * sz);
            d.quadTo(-0.8 * sz, 0.2 * sz, 0, -sz);
            d.closeSubpath();
            ctx.fillPath(d, hexColor("#7CC7FF"));
            break;
        }
        case Particle::ParticleType::z:
            drawCenteredText(ctx, QStringLiteral("z"), 1.9 * sz, QFont::Bold, rgbF(0.82, 0.86, 0.92),
                             QPointF(0, 0));
            break;
        }
        ctx.restore();
    }
}

// ---------------------------------------------------------------- costume

void BotEngine::drawCostume(const NubboCostumeFigure &costume, QPainter &ctx, CGFloat R, CGFloat ry) const
{
    const QImage image = nubboCostumeImage(costume.costume.id);
    if (image.isNull())
        return;
    const double now = mediaNow();
    // Counts as moving only when the last frame time is less than a quarter of a second old.
    const bool moving = now - lastTime < 0.25;
    const NubboCostumePose pose = NubboCostume::pose(now - t0, state, NubboCostume::hash(costume.costume.id), moving);
    const double W = 2.75 * R;
    const double Hc = W * costume.aspect;

    // Drawn before the figure's transform, so the shadow stays on the ground. It follows the
    // sideways sway but not the lift.
    QPainterPath shadow;
    shadow.addEllipse(QPointF(pose.dx * W, ry - 0.015 * Hc), 0.3 * W * pose.shadow, 0.045 * W * pose.shadow);
    // The temporary ends with this statement, which gives the painter back its coordinates before
    // the figure is placed.
    OutlineFill(ctx, shadow).fill(rgbF(0, 0, 0, 0.16));

    // The canvas's pixels per picture pixel, without the breathing and the
    // sway, which change it by a few per cent every frame.
    const QTransform canvas = ctx.deviceTransform();
    // Dividing by sx and sy takes the squash back out, and the floor of 0.01 avoids dividing by
    // zero. A picture 1100 pixels wide drawn 275 units wide at 2 device pixels a unit gives 0.5.
    const QSizeF pixelsPerTexel(std::hypot(canvas.m11(), canvas.m12()) / std::max(std::fabs(double(sx)), 0.01) * W /
                                    image.width(),
                                std::hypot(canvas.m21(), canvas.m22()) / std::max(std::fabs(double(sy)), 0.01) * Hc /
                                    image.height());

    ctx.save();
    // Moves the origin to the middle of the picture's bottom edge, so it turns and stretches about
    // its feet.
    ctx.translate(pose.dx * W, ry + pose.dy * Hc);
    ctx.rotate(pose.rot * 180 / kPi);
    ctx.scale(pose.sx, pose.sy);
    const QRectF rect(-W / 2, -Hc, W, Hc);
    // Turns the pose into a look between -1 and 1: yaw 0.3 gives 0.5, and pitch -0.25 gives 0.5.
    const double lookXc = clamp(yaw / 0.6, -1, 1);
    const double lookYc = clamp(-2 * pitch, -1, 1);

    // The picture with its sheen and side shade atop, shaded once per look.
    drawShadedCostume(ctx, rect, shadedCostume(costume.costume.id, image, costume.aspect, lookXc, lookYc, pixelsPerTexel));

    // Chosen here and not by faceEyeShape: the box cases cannot arise, since draw shows costumes
    // only below a morph of 0.05, and a mini in costume may dance with happy eyes.
    EyeShape shape = eyeOverride ? *eyeOverride : cfg.eye;
    if (pose.happy || (isDancing && dancingLevel > 0.15 &&
                       (state == BotState::idle || state == BotState::finished)))
        shape = EyeShape::happy;
    const double blushC = std::max(pose.blush, double(blush));
    const auto &eyes = costume.eyes;
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        const NubboCostumeEye &eye = eyes[i];
        // A lone eye has side 0, which turns off the shrinking and centres its blush.
        const double sd = eyes.size() < 2 ? 0 : (i == 0 ? -1 : 1);
        // The eye on the side the head turns toward narrows by up to 22 percent: a full look to
        // the right leaves the right eye at 0.78.
        const double shrink = 1 - 0.22 * std::max(0.0, sd * lookXc);
        // Eye centres and radii are fractions of the picture, horizontal ones of its width and
        // vertical ones of its height; radii are doubled into full sizes.
        const double ew = 2 * eye.rx * W * shrink * es;
        const double eh = 2 * eye.ry * Hc * es;
        const double ex = rect.left() + eye.cx * W + lookXc * eye.rx * W * 1.15;
        const double ey = rect.top() + eye.cy * Hc + lookYc * eye.ry * Hc * 0.55;
        if (blushC > 0.01) {
            QPainterPath b;
            b.addEllipse(QPointF(ex + 0.35 * sd * ew, ey + 0.95 * eh), 0.75 * ew, 0.32 * eh);
            ctx.fillPath(b, rgbF(1, 0.47058823529411764, 0.5882352941176471, clamp(0.45 * blushC, 0, 1)));
        }
        ctx.save();
        ctx.translate(ex, ey);
        // A lone eye is passed as side 1, because with 0 the spiral and the star would stand
        // still.
        drawEyeShape(ctx, shape, ew, eh, open, sd == 0 ? 1 : sd, R);
        // The glint is for the two upright shapes only, and is left out when the eye is nearly
        // shut or too small to show it. Its height follows open, so it comes down with the lid.
        if ((shape == EyeShape::pill || shape == EyeShape::wide) && open > 0.6 && ew > 3)
            ctx.fillPath(circle(-0.28 * ew, -0.42 * eh * open, 0.28 * ew), rgbF(1, 1, 1, 0.9));
        ctx.restore();
    }
    ctx.restore();
}
