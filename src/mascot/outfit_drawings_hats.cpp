// Elf hat, baseball cap, chef hat and cowboy hat.

#include "mascot/outfit_drawings.h"
#include "mascot/outfit_paint.h"

#include <algorithm>
#include <cmath>

namespace {

// The first point of smallest and of largest x.
std::pair<P3, P3> extremes(const std::vector<P3> &pts)
{
    // The list must not be empty, since front() has no element to return then.
    P3 lo = pts.front(), hi = pts.front();
    for (const P3 &p : pts) {
        if (p.x < lo.x)
            lo = p;
        if (p.x > hi.x)
            hi = p;
    }
    return {lo, hi};
}

// Adds the points in reverse, to close a band whose other edge was drawn forwards. The countdown
// tests before it decrements, so an empty list adds nothing and the unsigned index is not used
// after wrapping.
void lineBack(QPainterPath &path, const std::vector<P3> &pts)
{
    for (std::size_t i = pts.size(); i-- > 0;)
        path.lineTo(pts[i].pt());
}

// Works on its own copy, so the caller's arc is unchanged. A positive dy moves down.
std::vector<P3> shifted(std::vector<P3> pts, double dy)
{
    for (P3 &p : pts)
        p.y += dy;
    return pts;
}

} // namespace

// The cone rises from the ring's leftmost point to a tip on the right, comes down to the rightmost
// point and returns along the front edge of the ring. Trim and bell are painted over it and hide
// the seams.
void drawElfHatFront(QPainter &ctx, const NubboH &H, bool simplified)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    const std::vector<P3> ring = mRingPoints(H, 0.6, 1.07);
    const auto [Lp, Rp] = extremes(ring);
    const std::vector<P3> arc = frontSilhouetteArc(ring);
    const P3 T0 = mProj(H, {0, 1.2, 0});
    // The tip lies one rx to the right, and physDx shifts it by up to 0.15 rx per unit, so the hat
    // swings while its ring stays put.
    const QPointF tip(T0.x + rx * (1 + 0.15 * H.physDx), T0.y - 0.35 * ry);

    QPainterPath cone;
    cone.setFillRule(Qt::WindingFill);
    cone.moveTo(Lp.pt());
    cone.cubicTo({Lp.x + 0.05 * rx, T0.y - 0.55 * ry}, {T0.x + 0.15 * rx, T0.y - ry}, tip);
    cone.cubicTo({T0.x + 0.55 * rx, T0.y - 0.35 * ry}, {Rp.x - 0.02 * rx, Rp.y - 0.55 * ry}, Rp.pt());
    // Starts from the right end, so the arc has to run left to right.
    lineBack(cone, arc);
    cone.closeSubpath();

    fill(ctx, cone, mLin({{u"#6EE7A0", 0}, {u"#16A34A", 0.45}, {u"#0F3D22", 1}}, {Lp.x, T0.y}, {Rp.x, Lp.y}));
    {
        PainterCopy c(ctx);
        clipTo(*c, cone);
        c->fillRect(bigRect(H), linear({{white(0.22), 0}, {white(0), 0.3}, {srgb(0, 0.12, 0.04, 0.25), 1}},
                                       {Lp.x, 0}, {Rp.x, 0}));
    }
    stroke(ctx, cone, kOutline(), std::max(0.5, 0.025 * R));

    if (arc.size() >= 2) {
        strokeRoundJoin(ctx, mPoly(arc), hexColor(u"#7F1D1D"), 0.24 * R);
        // Narrower than the dark stroke beneath and raised by 0.02 R, this leaves a dark rim of
        // 0.05 R below and 0.01 R above.
        strokeRoundJoin(ctx, mPoly(shifted(arc, -0.02 * R)), hexColor(u"#DC2626"), 0.18 * R);
        if (!simplified) {
            const int count = int(arc.size());
            const int k = std::max(2, count / 10);
            // Keeps the dots off both ends. With 60 points k is 6 and the dots fall on 3, 9 and so
            // on to 57, ten in all; with five points or fewer there are none.
            for (int i = 3; i < count - 2; i += k)
                fill(ctx, circlePath({arc[std::size_t(i)].x, arc[std::size_t(i)].y - 0.02 * R}, 0.035 * R), white());
        }
    }

    const QPointF bc(tip.x(), tip.y() + 0.08 * R);
    const QPainterPath bell = circlePath(bc, 0.15 * R);
    fill(ctx, bell, mRad({{u"#FFF7C2", 0}, {u"#FACC15", 0.55}, {u"#A16207", 1}},
                         {bc.x() - 0.05 * R, bc.y() - 0.06 * R}, 0.2 * R));
    // Adding the slot to a copy of the circle lets one stroke draw both.
    QPainterPath bellLines = bell;
    bellLines.moveTo(bc.x() - 0.08 * R, bc.y() + 0.04 * R);
    bellLines.lineTo(bc.x() + 0.08 * R, bc.y() + 0.04 * R);
    stroke(ctx, bellLines, srgb(0.35, 0.2, 0, 0.5), std::max(0.5, 0.025 * R));
}

// The cap is the body outline grown by 4.5 percent and cut at height 0.58, with button and visor
// on top. The shade goes first so that the cap covers all but its edge.
void drawBaseballCapFront(QPainter &ctx, const NubboH &H, bool simplified)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    const QPainterPath crown = nubboOutfitPath(1.045 * rx, 1.045 * ry);
    contactShade(ctx, H, nubboOutfitPath(rx, ry), 0.42, srgb(0.24, 0, 0, 0.14));
    {
        PainterCopy c(ctx);
        clipTo(*c, mCapClip(H, 0.58, 1.045));
        fill(*c, crown, mLin({{u"#FCA5A5", 0}, {u"#EF4444", 0.35}, {u"#991B1B", 1}}, {0.5 * rx, -1.15 * ry},
                             {-0.7 * rx, 0.1 * ry}));
        // The fill was bounded by its own shape, but the seams and the highlight, which fills a
        // whole rectangle, need the crown as a clip.
        clipTo(*c, crown);
        if (!simplified) {
            for (double u : {-1.05, -0.35, 0.35, 1.05}) {
                std::vector<P3> seam;
                for (int i = 0; i <= 14; ++i) {
                    const P3 p = mProj(H, mSurf(0.58 + 0.42 * i / 14, u, 1.045));
                    // Points on the far side are dropped, so a seam shortens as it turns away and
                    // vanishes with fewer than two left.
                    if (p.z > 0)
                        seam.push_back(p);
                }
                if (seam.size() > 1)
                    stroke(*c, mPoly(seam), srgb(0.31, 0, 0, 0.3), 0.03 * R);
            }
        }
        c->fillRect(bigRect(H), radial({{white(0.45), 0}, {white(0), 1}}, {0.25 * rx, -0.95 * ry}, 0.7 * R));
    }

    const P3 bt = mProj(H, {0, 1, 0.02});
    fill(ctx, ellipsePath({bt.x - 0.09 * R, bt.y - 0.06 * R, 0.18 * R, 0.12 * R}),
         mRad({{u"#F87171", 0}, {u"#7F1D1D", 1}}, {bt.x - 0.02 * R, bt.y - 0.02 * R}, 0.1 * R));

    std::vector<P3> inner, outer;
    // Same height and scale as the cap's cut edge, so the visor starts right on it.
    const double r = mRingR(0.58) * 1.045;
    for (int i = 0; i <= 24; ++i) {
        const double a = i * 1.8 / 24 - 0.9;
        // How far the visor reaches forward: 1.6 in the middle, where i = 12 and a = 0, falling to
        // 1.2 at both ends. The outer edge is also lower, 0.48 against 0.58, which tilts the visor
        // down.
        const double k = 1.6 - 0.4 * std::pow(std::abs(a) / 0.9, 2);
        inner.push_back(mProj(H, {r * std::sin(a), 0.58, r * std::cos(a)}));
        outer.push_back(mProj(H, {1.05 * r * std::sin(a), 0.48, k * r * std::cos(a)}));
    }
    QPainterPath visor = mPoly(inner);
    lineBack(visor, outer);
    visor.closeSubpath();
    fill(ctx, visor, mLin({{u"#991B1B", 0}, {u"#DC2626", 0.6}, {u"#B91C1C", 1}}, {0, inner[12].y}, {0, outer[12].y}));
    stroke(ctx, visor, kOutline(), std::max(0.5, 0.025 * R));

    if (!simplified) {
        std::vector<QPointF> stitches;
        for (int i = 0; i <= 24; ++i)
            stitches.push_back(outer[std::size_t(i)].pt() + 0.18 * (inner[std::size_t(i)].pt() - outer[std::size_t(i)].pt()));
        // With R = 100 the pen is 1.8 wide and the pattern 2.78 and 2.22, so dashes are 5 units
        // long and gaps 4. Dividing by w keeps those lengths when the 0.4 floor applies.
        const double w = std::max(0.4, 0.018 * R);
        QPen pen(white(0.55), w, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(5);
        pen.setDashPattern({0.05 * R / w, 0.04 * R / w}); // Qt counts dashes in pen widths
        ctx.strokePath(mPolyline(stitches), pen);
    }
}

void drawChefHatFront(QPainter &ctx, const NubboH &H, bool simplified)
{
    const double R = H.R, ry = H.ry;
    // Each row is x, height and radius, the radius in units of R.
    const double puffs[5][3] = {{-0.55, 1.28, 0.42}, {-0.2, 1.48, 0.5}, {0.25, 1.46, 0.5},
                                {0.58, 1.26, 0.42},  {0, 1.2, 0.55}};
    QPainterPath cloud;
    // The puffs overlap in one path; the winding rule merges them, where the default odd-even rule
    // would leave holes.
    cloud.setFillRule(Qt::WindingFill);
    for (const auto &p : puffs) {
        const P3 c = mProj(H, {p[0], p[1], 0});
        cloud.addEllipse(c.pt(), p[2] * R, p[2] * R);
    }
    const P3 tc = mProj(H, {0.1, 1.5, 0});
    fill(ctx, cloud, mRad({{u"#FFFFFF", 0}, {u"#F4F5F7", 0.6}, {u"#C7CBD3", 1}}, {tc.x - 0.25 * R, tc.y - 0.25 * R}, 1.2 * R));

    if (!simplified) {
        const P3 ends[2][2] = {{{-0.38, 1.12, 0.3}, {-0.42, 1.42, 0.3}}, {{0.4, 1.12, 0.3}, {0.45, 1.4, 0.3}}};
        for (const auto &e : ends) {
            const P3 a = mProj(H, e[0]), b = mProj(H, e[1]);
            QPainterPath fold;
            fold.moveTo(a.pt());
            fold.quadTo((a.x + b.x) / 2 + 0.05 * R, (a.y + b.y) / 2, b.x, b.y);
            strokeRound(ctx, fold, srgb(0.55, 0.59, 0.67, 0.28), 0.035 * R);
        }
    }

    const std::vector<P3> bottom = mFrontArc(H, 0.48, 1.05);
    if (bottom.size() < 2)
        return;
    // Copying the lower edge keeps the points paired by index, which the pleats rely on. The copy
    // is raised by 0.62 ry and narrowed 2 percent towards the body's centre line.
    std::vector<P3> top = bottom;
    for (P3 &p : top) {
        p.x *= 0.98;
        p.y -= 0.62 * ry;
    }
    QPainterPath band = mPoly(top);
    lineBack(band, bottom);
    band.closeSubpath();
    fill(ctx, band, mLin({{u"#D9DCE2", 0}, {u"#FFFFFF", 0.3}, {u"#F1F2F5", 0.7}, {u"#C3C7CF", 1}},
                         {bottom.front().x, 0}, {bottom.back().x, 0}));
    {
        PainterCopy c(ctx);
        clipTo(*c, band);
        const int m = simplified ? 5 : 9;
        const double n = double(bottom.size() - 1);
        // Starts at 1 and stops before m, so no pleat falls on the band's sides: with n = 60 and m
        // = 5 they take points 12, 24, 36 and 48.
        for (int k = 1; k < m; ++k) {
            const auto j = std::size_t(std::round(double(k) / m * n));
            stroke(*c, linePath(bottom[j].pt(), top[j].pt()), srgb(0.39, 0.43, 0.51, 0.22), 0.03 * R);
        }
    }
    stroke(ctx, band, black(0.18), std::max(0.5, 0.02 * R));
    stroke(ctx, mPoly(shifted(bottom, 0.04 * R)), black(0.12), 0.06 * R);
}

// The order gives the depth: the whole brim, then the crown over its rear, then the front lip over
// the crown's foot.
void drawCowboyHatFront(QPainter &ctx, const NubboH &H)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    const QColor oc = srgb(0.2, 0.1, 0.02, 0.45);
    const double ow = std::max(0.5, 0.03 * R);

    std::vector<P3> brim = mRingPoints(H, 0.64, 1.8);
    for (P3 &p : brim) {
        // Curls the brim up at the sides. The cube keeps the middle flat: halfway out the lift is
        // 0.04 R, at the full 1.8 rx it is 0.32 R.
        const double t = std::min(1.0, std::abs(p.x) / (1.8 * rx));
        p.y -= t * t * t * 0.32 * R;
    }
    QPainterPath brimPath = mPoly(brim);
    brimPath.closeSubpath();
    fill(ctx, brimPath, mLin({{u"#C98A4B", 0}, {u"#6B3F17", 1}}, {0, -1.2 * ry}, {0, -0.2 * ry}));
    stroke(ctx, brimPath, oc, ow);

    const std::vector<P3> arc = mFrontArc(H, 0.64, 0.92);
    if (arc.size() >= 2) {
        const P3 F = arc.front(), L = arc.back();
        const double topY = mProj(H, {0, 1.6, 0}).y;
        const double mid = (F.x + L.x) / 2;
        QPainterPath crown;
        crown.setFillRule(Qt::WindingFill);
        crown.moveTo(F.pt());
        crown.cubicTo({F.x - 0.08 * R, topY + 0.25 * R}, {F.x + 0.12 * R, topY - 0.02 * R}, {mid - 0.18 * R, topY + 0.03 * R});
        // The pinch between two peaks. The curve does not reach its control point: it dips to
        // 0.115 R below topY.
        crown.quadTo({mid, topY + 0.2 * R}, {mid + 0.18 * R, topY + 0.03 * R});
        crown.cubicTo({L.x - 0.12 * R, topY - 0.02 * R}, {L.x + 0.08 * R, topY + 0.25 * R}, L.pt());
        lineBack(crown, arc);
        crown.closeSubpath();
        fill(ctx, crown, mLin({{u"#D9A066", 0}, {u"#A86A31", 0.5}, {u"#6B3F17", 1}}, {F.x, topY}, {L.x, F.y}));
        stroke(ctx, crown, oc, ow);

        QPainterPath crease;
        crease.moveTo(mid, topY + 0.2 * R);
        crease.quadTo(mid + 0.02 * R, topY + 0.4 * R, mid - 0.02 * R, topY + 0.55 * R);
        stroke(ctx, crease, srgb(0.24, 0.12, 0.02, 0.35), 0.05 * R);
        // The band covers 0.025 R to 0.175 R above the crown's foot; the buckle, from 0.03 R to
        // 0.17 R, just fits inside.
        stroke(ctx, mPoly(shifted(arc, -0.1 * R)), hexColor(u"#2B1A0B"), 0.15 * R);
        const P3 &M = arc[arc.size() / 2];
        fill(ctx, roundedRectPath({M.x - 0.08 * R, M.y - 0.17 * R, 0.16 * R, 0.14 * R}, 0.03 * R), hexColor(u"#E5C07B"));
    }

    // Taken from the curled brim, so the lip follows the same edge that was painted behind the
    // crown.
    const std::vector<P3> outer = frontSilhouetteArc(brim);
    if (outer.size() >= 2 && arc.size() > 1) {
        QPainterPath lip = mPoly(outer);
        lineBack(lip, arc);
        lip.closeSubpath();
        fill(ctx, lip, mLin({{u"#B47A40", 0}, {u"#5E3512", 1}}, {0, -0.8 * ry}, {0, -0.05 * ry}));
        stroke(ctx, lip, oc, ow);
    }
}
