// Pompom, fuzzy band, beanie, Santa hat and party hat.

#include "mascot/outfit_drawings.h"
#include "mascot/outfit_paint.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A scale s above 1 lifts the point off the head surface, which is how the knitted parts get their
// thickness.
P3 ringPoint(const NubboH &H, double y, double lon, double s)
{
    return mProj(H, mSurf(y, lon, s));
}

} // namespace

// Eleven small puffs form the ragged edge and a large disc drawn last hides their inner halves.
// The puffs sit 0.78 r from the centre with radii of at most 0.4 r, so the pompom can reach about
// 1.18 r, a little more than the r passed in.
void drawPompom(QPainter &ctx, double x, double y, double r, const QColor &base, const QColor &shade)
{
    PainterCopy c(ctx);
    c->translate(x, y);
    for (int i = 0; i <= 10; ++i) {
        // Dividing by 11 while i stops at 10 spaces the puffs evenly; dividing by 10 would put the
        // last one on top of the first.
        const double a = double(i) / 11 * 2 * kPi;
        // The sine gives uneven sizes between 0.28 r and 0.4 r that are the same on each repaint,
        // so the edge does not flicker as random sizes would.
        const double rr = r * (0.34 + 0.06 * std::sin(2.3 * i));
        const QPointF centre(std::cos(a) * 0.78 * r, std::sin(a) * 0.78 * r);
        fill(*c, circlePath(centre, rr),
             radial({{base, 0}, {shade, 1}}, {centre.x() - 0.4 * rr, centre.y() - 0.5 * rr}, 1.3 * rr));
    }
    fill(*c, circlePath({0, 0}, 0.86 * r),
         radial({{base, 0}, {base, 0.7}, {shade, 1}}, {-0.3 * r, -0.35 * r}, 1.05 * r));
}

void drawFuzzyBand(QPainter &ctx, const std::vector<P3> &arc, double thick, const QColor &base,
                   const QColor &shade)
{
    // A single point gives no line to stroke.
    if (arc.size() < 2)
        return;
    const QPainterPath line = mPoly(arc);
    strokeRoundJoin(ctx, line, shade, thick);
    strokeRoundJoin(ctx, line, base, 0.78 * thick);
    const int count = int(arc.size());
    // The step limits the number of puffs on long arcs and is never below 2. With 49 points it is
    // 49 / 16 = 3, giving puffs at 0, 3 up to 48, or 17 in all; with 20 points it is 2, giving 10.
    const int step = std::max(2, count / 16);
    for (int i = 0; i < count; i += step) {
        const P3 &p = arc[std::size_t(i)];
        const double rr = thick * (0.32 + 0.1 * std::sin(1.7 * i));
        fill(ctx, circlePath({p.x, p.y - 0.32 * thick}, rr),
             radial({{base, 0}, {shade, 1}}, {p.x - 0.3 * rr, p.y - 0.35 * thick - 0.3 * rr}, 1.2 * rr));
    }
}

// The layers go from the head outwards: contact shade, dome, ribs, cuff, highlight, pompom. The
// dome begins at height 0.58, exactly where the cuff (0.42 to 0.58) ends, so the two limits must
// be changed together.
void drawBeaniesFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath, bool simplified)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    const QPainterPath dome = nubboOutfitPath(1.035 * rx, 1.035 * ry);
    const QPainterPath cuff = nubboOutfitPath(1.0764 * rx, 1.0764 * ry);

    contactShade(ctx, H, bodyPath, 0.3, srgb255(30, 40, 70, 0.10));

    {
        PainterCopy a(ctx);
        clipTo(*a, mCapClip(H, 0.58, 1.035));
        fill(*a, dome, mLin({{u"#7DB6FF", 0}, {u"#2F6FE0", 1}}, {0.5 * rx, -1.1 * ry}, {-0.6 * rx, 0.2 * ry}));
        if (!simplified) {
            PainterCopy ribs(*a);
            clipTo(*ribs, dome);
            const QColor ink = srgb255(20, 50, 140, 0.16);
            // Thirteen ribs, 0.24 radians apart, spread to 1.44 radians on either side of the
            // front.
            for (int j = -6; j <= 6; ++j) {
                std::vector<P3> meridian;
                for (int k = 0; k <= 16; ++k) {
                    const double y = 0.58 + 0.4700000000000001 * k / 16;
                    const P3 p = ringPoint(H, y, 0.24 * j, 1.035);
                    // Points behind the head are dropped, otherwise the far part of a rib would
                    // show through the dome. A rib left with fewer than two points is skipped.
                    if (p.z > 0)
                        meridian.push_back(p);
                }
                if (meridian.size() >= 2)
                    strokeRound(*ribs, mPoly(meridian), ink, 0.045 * R);
            }
        }
    }

    {
        PainterCopy band(ctx);
        clipToBand(*band, H, 0.42, 0.58, 1.0764);
        fill(*band, cuff, mLin({{u"#3C7BEA", 0}, {u"#2257C4", 1}}, {0, -0.6 * ry}, {0, -0.2 * ry}));
        // The strokes below have width and could spill past the cuff outline, so the outline
        // becomes a clip before they are drawn.
        clipTo(*band, cuff);
        const QColor ink = srgb255(10, 30, 100, 0.22);
        // The outermost ribs lie at 14 * 0.115 = 1.61 radians, slightly past a quarter turn, so
        // that the edge stays ribbed as the head yaws. Those whose lower end has gone behind are
        // skipped.
        for (int j = -14; j <= 14; ++j) {
            const P3 a = ringPoint(H, 0.42, 0.115 * j, 1.0764);
            const P3 b = ringPoint(H, 0.58, 0.115 * j, 1.0764);
            if (a.z < 0)
                continue;
            stroke(*band, linePath(a.pt(), b.pt()), ink, 0.035 * R);
        }
    }

    {
        PainterCopy hl(ctx);
        // The highlight comes after the cuff but is clipped to the cap above 0.58, so it brightens
        // the dome and leaves the cuff alone.
        clipTo(*hl, mCapClip(H, 0.58, 1.035));
        clipTo(*hl, dome);
        fill(*hl, dome, radial({{white(0.35), 0}, {clearColor(), 1}}, {0.3 * rx, -0.85 * ry}, 0.45 * R));
    }

    const P3 t = mProj(H, {0, 1.1178, 0});
    // physDx and physDy shift the pompom away from its resting place: physDx = 0.4 moves it 0.1 rx
    // to the right.
    drawPompom(ctx, t.x + 0.25 * H.physDx * rx, t.y - 0.12 * R + 0.15 * H.physDy * ry, 0.24 * R);
}

void drawSantaHatFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    const std::vector<P3> arc = mFrontArc(H, 0.52, 1.05);
    // An empty arc means there is no visible rim to hang the hat on; front() and back() below also
    // require at least one point.
    if (arc.empty())
        return;
    const P3 first = arc.front(), last = arc.back();
    const P3 top = mProj(H, {0, 1.05, 0});
    // The peak moves with the head alone, while the tip also follows physDx and physDy, so the
    // hanging end swings and the crown of the hat stays put.
    const QPointF peak(top.x + 0.25 * rx, top.y - 0.62 * ry);
    const QPointF tip(top.x + rx * (0.95 + 0.35 * H.physDx), top.y + ry * (0.05 + 0.2 * H.physDy));

    QPainterPath hat;
    hat.setFillRule(Qt::WindingFill);
    hat.moveTo(first.pt());
    hat.cubicTo({first.x - 0.05 * rx, first.y - 0.7 * ry}, {peak.x() - 0.55 * rx, peak.y() - 0.05 * ry}, peak);
    hat.quadTo({tip.x() - 0.05 * rx, peak.y() - 0.02 * ry}, tip);
    hat.quadTo({tip.x() - 0.12 * rx, tip.y() - 0.22 * ry}, {peak.x() + 0.18 * rx, peak.y() + 0.32 * ry});
    hat.cubicTo({last.x + 0.05 * rx, peak.y() + 0.45 * ry}, {last.x + 0.08 * rx, last.y - 0.35 * ry}, last.pt());
    // The outline closes by walking the rim backwards from last to first. Testing i-- > 0 visits
    // index 0 and still stops correctly with an unsigned counter.
    for (std::size_t i = arc.size(); i-- > 0;)
        hat.lineTo(arc[i].pt());
    hat.closeSubpath();

    contactShade(ctx, H, bodyPath, 0.38, srgb255(120, 10, 10, 0.10));
    fill(ctx, hat,
         mLin({{u"#FF6B6B", 0}, {u"#E53935", 0.55}, {u"#B71C1C", 1}}, {-0.6 * rx, -1.6 * ry}, {0.7 * rx, -0.3 * ry}));
    {
        PainterCopy c(ctx);
        clipTo(*c, hat);
        const QColor fold = srgb255(90, 0, 0, 0.2);
        // The first two numbers of a row shift the start and the end of the fold, and the third is
        // its width in units of R. For 0.15 the start moves right by 0.3 * 0.15 = 0.045 of the rim
        // width.
        const double folds[2][3] = {{0.15, 0.55, 0.1}, {0.45, 0.85, 0.08}};
        for (const auto &f : folds) {
            QPainterPath p;
            p.moveTo(peak.x() - 0.1 * rx + 0.3 * f[0] * (last.x - first.x), peak.y() + 0.15 * ry);
            p.quadTo({peak.x() + 0.35 * rx, peak.y() + ry * (0.05 + 0.3 * f[0])},
                     {tip.x() - rx * (0.45 - 0.3 * f[1]), tip.y() - 0.12 * ry});
            strokeRound(*c, p, fold, f[2] * R);
        }
        fill(*c, hat, radial({{white(0.32), 0}, {clearColor(), 1}}, {peak.x() - 0.25 * rx, peak.y() + 0.05 * ry}, 0.5 * R));
    }
    // The fur band is drawn after the hat so that it hides the lower edge, and the pompom comes
    // last to cover the tip.
    drawFuzzyBand(ctx, arc, 0.3 * R);
    drawPompom(ctx, tip.x(), tip.y() + 0.04 * R, 0.22 * R);
}

void drawPartyHatFront(QPainter &ctx, const NubboH &H, const QPainterPath &, bool simplified)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    // The lean is in radians, negative to the left. At rest sin(-0.24) * 1.6 puts the tip about
    // 0.38 ry left of the base centre; physDx = 1 halves the angle.
    const double lean = -0.24 + 0.12 * H.physDx;
    const P3 base = mProj(H, {0.16, 0.8799999999999999, 0});
    std::vector<P3> ring;
    ring.reserve(49);
    // Point 48 repeats point 0, so the ring is closed without a separate step.
    for (int i = 0; i <= 48; ++i) {
        const double a = double(i) / 48 * 2 * kPi;
        ring.push_back(mProj(H, {0.16 + 0.42 * std::sin(a), 0.8799999999999999, 0.42 * std::cos(a)}));
    }
    // The sides of the cone must start at the outermost points seen on screen, and which points
    // those are changes with the turn of the head, so they are searched for after projection.
    P3 left = ring[0], right = ring[0];
    for (const P3 &p : ring) {
        if (p.x < left.x)
            left = p;
        if (p.x > right.x)
            right = p;
    }
    const double L = 1.6 * ry;
    const QPointF tip(base.x + std::sin(lean) * L, base.y - std::cos(lean) * L);
    const std::vector<P3> front = mFrontRun(ring);

    QPainterPath cone;
    cone.setFillRule(Qt::WindingFill);
    cone.moveTo(left.pt());
    cone.quadTo({(left.x + tip.x()) / 2 - 0.06 * rx, (left.y + tip.y()) / 2}, {tip.x() - 0.05 * R, tip.y() + 0.06 * R});
    cone.quadTo({tip.x(), tip.y() - 0.03 * R}, {tip.x() + 0.05 * R, tip.y() + 0.06 * R});
    cone.quadTo({(right.x + tip.x()) / 2 + 0.06 * rx, (right.y + tip.y()) / 2}, right.pt());
    // The path has reached the right side here and returns along the visible rim to the left, so
    // front has to run from left to right.
    for (std::size_t i = front.size(); i-- > 0;)
        cone.lineTo(front[i].pt());
    cone.closeSubpath();

    fill(ctx, cone, mLin({{u"#FF9BD0", 0}, {u"#F15BAE", 0.5}, {u"#C2187A", 1}}, {left.x, tip.y()}, {right.x, left.y}));
    {
        PainterCopy c(ctx);
        clipTo(*c, cone);
        if (!simplified) {
            const double dots[7][2] = {{0.25, -0.35}, {0.3, 0.3}, {0.55, -0.05}, {0.72, 0.28},
                                       {0.8, -0.3},   {0.45, 0.6}, {0.48, -0.65}};
            for (const auto &d : dots) {
                // u runs from 0 at the tip to 1 at the base, and v from -1 at the left edge to 1
                // at the right. For {0.8, -0.3} the foot is 0.35 of the way across, the centre 0.2
                // of the way up to the tip, and the radius 0.075 R * 1.0.
                const double u = d[0], v = d[1];
                const QPointF foot = left.pt() + (right.pt() - left.pt()) * (0.5 + 0.5 * v);
                const QPointF centre = foot + (tip - foot) * (1 - u);
                const double rr = 0.075 * R * (0.6 + 0.5 * u);
                fill(*c, ellipsePath({centre.x() - rr, centre.y() - 0.9 * rr, 2 * rr, 1.8 * rr}), white(0.92));
            }
        }
        fill(*c, cone,
             linear({{white(0.28), 0}, {clearColor(), 0.35}, {srgb255(80, 0, 40, 0.18), 1}}, {left.x, 0}, {right.x, 0}));
    }
    // The cone can be closed without a front rim, but the trim needs points to follow.
    if (!front.empty())
        strokeRound(ctx, mPoly(front), hexColor(u"#FFD84D"), 0.07 * R);
    drawPompom(ctx, tip.x(), tip.y() - 0.04 * R, 0.16 * R, hexColor(u"#FFE27A"), hexColor(u"#F2B705"));
}
