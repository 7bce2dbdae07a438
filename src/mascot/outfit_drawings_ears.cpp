// Devil horns, cat ears, elf ears and bolts: pieces behind the head.

#include "mascot/outfit_drawings.h"
#include "mascot/outfit_paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints the horns, ears and bolts that stick out from behind the head. Each function runs once
// per side with s = -1 and +1, projects its anchor points, and builds shapes from them in
// multiples of R, with s mirroring the x offsets. Horns and elf ears take their outline and centre
// line from mTaper, while cat ears and bolts are built point by point. Nothing here tests whether
// a side faces away; the roots are hidden because the body is painted afterwards.
constexpr double kPi = 3.14159265358979323846;

QPointF lerpPt(QPointF a, QPointF b, double t)
{
    return a + t * (b - a);
}

} // namespace

void drawDevilHornsBack(QPainter &ctx, const NubboH &H)
{
    const double R = H.R;
    for (double s : {-1.0, 1.0}) {
        const P3 B = mProj(H, {0.4 * s, 0.86, 0.12});
        // Starts 0.12 R below the anchor so that the thick root is tucked behind the head, then
        // narrows from 0.36 R to 0.02 R at the tip.
        const Taper horn = mTaper({B.x, B.y + 0.12 * R}, {B.x + 0.02 * s * R, B.y - 0.5 * R},
                                  {B.x + 0.42 * s * R, B.y - 0.78 * R}, 0.36 * R, 0.02 * R);
        fill(ctx, horn.path, mLin({{u"#7F1010", 0}, {u"#DC2626", 0.45}, {u"#F87171", 1}},
                                  {B.x - 0.2 * s * R, 0}, {B.x + 0.25 * s * R, 0}));
        QPainterPath ridges;
        // These indices, and the shine's 2 to 14 below, are read unchecked, so mTaper has to
        // return at least 15 points for both edges and the centre line.
        for (int k : {4, 7, 10}) {
            ridges.moveTo(horn.L[std::size_t(k)]);
            ridges.quadTo(horn.mid[std::size_t(k)].x(), horn.mid[std::size_t(k)].y() + 0.03 * R,
                          horn.R[std::size_t(k)].x(), horn.R[std::size_t(k)].y());
        }
        strokeRound(ctx, ridges, srgb(0.35, 0, 0, 0.35), std::max(0.5, 0.025 * R));
        // Mirroring the horn swaps its L and R edges; choosing by s keeps the shine on the
        // matching side of both horns.
        const std::vector<QPointF> &edge = s > 0 ? horn.L : horn.R;
        std::vector<QPointF> shine;
        for (std::size_t i = 2; i <= 14; ++i)
            shine.push_back(lerpPt(horn.mid[i], edge[i], 0.45));
        strokeRound(ctx, mPolyline(shine), srgb(1, 0.86, 0.86, 0.55), std::max(0.5, 0.035 * R));
        // Drawn last so that it covers the ends of the ridges. The 0.5 floor takes over when R is
        // under 20, keeping the line visible on a small mascot.
        stroke(ctx, horn.path, kOutline(), std::max(0.5, 0.025 * R));
    }
}

void drawCatEarsBack(QPainter &ctx, const NubboH &H)
{
    const double R = H.R;
    for (double s : {-1.0, 1.0}) {
        const P3 A = mProj(H, {0.16 * s, 0.92, 0.2});
        const P3 O = mProj(H, {0.8 * s, 0.7, 0.15});
        const P3 T = mProj(H, {0.66 * s, 1.95, 0.05});
        // The two base corners drop 0.1 R, behind the head; the tip stays where it was projected.
        const QPointF a(A.x, A.y + 0.1 * R), o(O.x, O.y + 0.1 * R), t = T.pt();

        QPainterPath outer;
        outer.setFillRule(Qt::WindingFill);
        outer.moveTo(a);
        outer.quadTo(A.x + 0.35 * (T.x - A.x) - 0.06 * s * R, A.y - 0.65 * (A.y - T.y), T.x, T.y);
        outer.quadTo(O.x + 0.06 * s * R, O.y - 0.35 * R, o.x(), o.y());
        outer.closeSubpath();
        fill(ctx, outer, mLin({{u"#4A4A57", 0}, {u"#16161D", 1}}, {0, T.y}, {0, A.y}));
        stroke(ctx, outer, black(0.35), std::max(0.5, 0.025 * R));

        // The centroid of the projected corners, lowered by 0.06 R so that the pink part sits low
        // in the ear.
        const QPointF C((A.x + O.x + T.x) / 3, (A.y + O.y + T.y) / 3 + 0.06 * R);
        // Moving 0.6 of the way from C to each corner gives the same triangle at 60 percent size.
        const QPointF i1 = lerpPt(C, a, 0.6), i2 = lerpPt(C, t, 0.6), i3 = lerpPt(C, o, 0.6);
        QPainterPath inner;
        inner.setFillRule(Qt::WindingFill);
        inner.moveTo(i1);
        inner.quadTo((i1 + i2) / 2 + QPointF(-0.03 * s * R, 0), i2);
        inner.quadTo((i2 + i3) / 2 + QPointF(0.03 * s * R, 0), i3);
        inner.closeSubpath();
        fill(ctx, inner, mLin({{u"#F9A8D4", 0}, {u"#DB2777", 1}}, {0, i2.y()}, {0, i1.y()}));

        QPainterPath tufts;
        for (int j = 0; j < 3; ++j) {
            // Tufts start at 0.3, 0.5 and 0.7 along the inner base and run 35 percent of the way
            // to the inner tip.
            const QPointF P = lerpPt(i1, i3, 0.3 + 0.2 * j);
            tufts.moveTo(P);
            tufts.lineTo(lerpPt(P, i2, 0.35));
        }
        stroke(ctx, tufts, white(0.55), std::max(0.4, 0.018 * R));
        stroke(ctx, linePath({T.x - 0.03 * s * R, T.y + 0.12 * R}, lerpPt(A.pt(), t, 0.55)), white(0.25),
               std::max(0.5, 0.03 * R));
    }
}

void drawElfEarsBack(QPainter &ctx, const NubboH &H)
{
    const double R = H.R;
    for (double s : {-1.0, 1.0}) {
        const P3 B = mProj(H, {0.96 * s, 0.08, 0.05});
        const QPointF p2(B.x + 0.62 * s * R, B.y - 0.5 * R);
        const Taper ear = mTaper({B.x - 0.06 * s * R, B.y + 0.02 * R}, {B.x + 0.35 * s * R, B.y - 0.05 * R}, p2,
                                 0.42 * R, 0.03 * R);
        fill(ctx, ear.path, mLin({{u"#FBE7DA", 0}, {u"#E0B49A", 1}}, {B.x, p2.y()}, {p2.x(), B.y}));
        stroke(ctx, ear.path, srgb(0.47, 0.24, 0.12, 0.35), std::max(0.5, 0.025 * R));
        std::vector<QPointF> crease;
        // Skips the first points at the root and lies 0.03 R under the centre line.
        for (std::size_t i = 3; i <= 14; ++i)
            crease.push_back(ear.mid[i] + QPointF(0, 0.03 * R));
        strokeRound(ctx, mPolyline(crease), srgb(0.78, 0.43, 0.35, 0.45), std::max(0.5, 0.05 * R));
    }
}

void drawFrankenBoltsBack(QPainter &ctx, const NubboH &H)
{
    const double R = H.R;
    const double ow = std::max(0.5, 0.02 * R);
    for (double s : {-1.0, 1.0}) {
        const P3 N = mProj(H, {0.98 * s, -0.12, 0});
        const double th = 0.2 * R;
        const double x1 = N.x - 0.06 * s * R, x2 = N.x + 0.36 * s * R;
        // On the left x2 is less than x1, so the rectangle is built from the smaller x and a
        // positive width: with R = 100 and N.x = -98, x1 is -92 and x2 is -134, giving x = -134
        // and width 42.
        const QPainterPath shaft =
            roundedRectPath({std::min(x1, x2), N.y - th / 2, std::abs(x2 - x1), th}, 0.25 * th);
        fill(ctx, shaft, mLin({{u"#E5E7EB", 0}, {u"#9CA3AF", 0.45}, {u"#4B5563", 1}}, {0, N.y - th / 2}, {0, N.y + th / 2}));
        stroke(ctx, shaft, kOutline(), ow);
        QPainterPath grooves;
        for (double f : {0.35, 0.55, 0.75}) {
            const double gx = x1 + f * (x2 - x1);
            grooves.moveTo(gx, N.y - th / 2);
            grooves.lineTo(gx - 0.03 * s * R, N.y + th / 2);
        }
        stroke(ctx, grooves, srgb(0.22, 0.25, 0.32, 0.5), ow);
        QPainterPath nut;
        nut.setFillRule(Qt::WindingFill);
        for (int k = 0; k < 6; ++k) {
            // Starting at 30 degrees puts corners at the very top and bottom. The radii 0.09 R and
            // 0.2 R squash the hexagon as if seen nearly edge-on, twice as tall as the shaft whose
            // end it covers.
            const double phi = (k * 60 + 30) * kPi / 180;
            const QPointF p(x2 + 0.09 * R * std::cos(phi), N.y + 0.2 * R * std::sin(phi));
            if (k == 0)
                nut.moveTo(p);
            else
                nut.lineTo(p);
        }
        nut.closeSubpath();
        fill(ctx, nut, mLin({{u"#F3F4F6", 0}, {u"#9CA3AF", 0.5}, {u"#374151", 1}}, {0, N.y - 0.2 * R}, {0, N.y + 0.2 * R}));
        stroke(ctx, nut, kOutline(), ow);
    }
}
