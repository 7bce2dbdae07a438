// Headphones (band and cups) and vampire (collar and fangs).

#include "mascot/outfit_drawings.h"
#include "mascot/outfit_paint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// When quad is set, (cu, cv) is the control point of a curve that ends at (u, v). Otherwise the
// step is a straight line and (cu, cv) is ignored, which is why the line entries carry zeros
// there.
struct Step
{
    bool quad;
    double u, v, cu, cv;
};

// A collar outline laid out flat: P(u, v) = (s u rx, v ry).
QPainterPath collarPath(const NubboH &H, double s, double u0, double v0, std::initializer_list<Step> steps)
{
    // With s = -1 the x coordinate flips, so one step list serves both sides: (1.5, -0.4) lands at
    // (1.5 rx, -0.4 ry) on one side and (-1.5 rx, -0.4 ry) on the other. Negative v is above the
    // centre because y grows downwards.
    auto P = [&](double u, double v) { return QPointF(s * u * H.rx, v * H.ry); };
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.moveTo(P(u0, v0));
    for (const Step &st : steps) {
        if (st.quad)
            p.quadTo(P(st.cu, st.cv), P(st.u, st.v));
        else
            p.lineTo(P(st.u, st.v));
    }
    p.closeSubpath();
    return p;
}

} // namespace

// The band is half a circle in head units, projected point by point so that it follows the turn of
// the head. It starts at x = 1.08, passes over the top at height 0.02 + 1.1 = 1.12 for i = 20, and
// ends at x = -1.08.
void drawHeadphonesBandBack(QPainter &ctx, const NubboH &H)
{
    const double R = H.R;
    std::vector<P3> arch;
    arch.reserve(41);
    for (int i = 0; i <= 40; ++i) {
        const double a = double(i) / 40 * kPi;
        arch.push_back(mProj(H, {1.08 * std::cos(a), 0.02 + 1.1 * std::sin(a), -0.1}));
    }
    const QPainterPath band = mPoly(arch);
    // The same path is stroked twice, the wider dark one first, which leaves a rim of (0.24 -
    // 0.17) / 2 = 0.035 R on either side.
    strokeRound(ctx, band, hexColor(u"#111318"), 0.24 * R);
    strokeRound(ctx, band, hexColor(u"#3A3F4A"), 0.17 * R);
    // Points 12 to 28 cover 54 to 126 degrees, so the highlight is centred on point 20, the top of
    // the arch. Changing the number of arch points means changing these offsets too.
    strokeRound(ctx, mPoly(std::vector<P3>(arch.begin() + 12, arch.begin() + 29)), white(0.22), 0.05 * R);
}

void drawHeadphonesCupsFront(QPainter &ctx, const NubboH &H)
{
    const double R = H.R;
    const double cw = 0.42 * R, ch = 0.74 * R;
    for (double s : {-1.0, 1.0}) {
        const P3 c0 = mProj(H, {s, 0, 0.12});
        const double cx = c0.x + 0.05 * s * R, cy = c0.y;
        // The teal pad is drawn before the cup and shifted 0.06 R towards the head, so the cup
        // covers all but a strip on the inner side.
        fill(ctx, roundedRectPath({cx - cw / 2 - 0.06 * s * R, cy - ch / 2 + 0.04 * R, cw, ch - 0.08 * R}, 0.45 * cw),
             hexColor(u"#14B8A6"));
        const QRectF box(cx - cw / 2, cy - ch / 2, cw, ch);
        const QPainterPath cup = roundedRectPath(box, 0.48 * cw);
        fill(ctx, cup, mLin({{u"#5B6170", 0}, {u"#2A2E37", 0.5}, {u"#15171C", 1}}, box.topLeft(), box.bottomRight()));
        // The minimum keeps the outline visible on small figures: below R = 20 the width stays at
        // 0.5.
        stroke(ctx, cup, black(0.5), std::max(0.5, 0.025 * R));
        stroke(ctx, ellipsePath({cx - 0.26 * cw, cy - 0.26 * ch, 0.52 * cw, 0.52 * ch}), hexColor(u"#2DD4BF"),
               std::max(0.6, 0.04 * R));
        // The move and turn go through g, inside this pass of the loop, because the next cup is
        // placed in unrotated body coordinates.
        PainterCopy g(ctx);
        g->translate(cx - 0.15 * cw, cy - 0.25 * ch);
        g->rotate(-0.5 * 180 / kPi);
        fill(*g, ellipsePath({-0.12 * cw, -0.07 * ch, 0.24 * cw, 0.14 * ch}), white(0.35));
    }
}

// Nothing here is projected: the points are fixed multiples of rx and ry, so the two halves stay
// mirror images whatever the yaw. The dark outer shape has to come before the red lining, which is
// laid on top of it and leaves a dark border.
void drawVampireCollarBack(QPainter &ctx, const NubboH &H)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    for (double s : {-1.0, 1.0}) {
        const QPainterPath outer = collarPath(H, s, 0.15, 0.85,
                                              {{true, 0.95, -0.55, 0.55, 0},
                                               {false, 1.2, -1.05, 0, 0},
                                               {true, 1.28, -0.5, 1.18, -0.7},
                                               {false, 1.5, -0.4, 0, 0},
                                               {true, 1.42, 0.05, 1.36, -0.15},
                                               {false, 1.62, 0.2, 0, 0},
                                               {true, 0.75, 1, 1.2, 0.75}});
        // The end point carries s as well, so the gradient is mirrored along with the shape.
        fill(ctx, outer, mLin({{u"#3B2F57", 0}, {u"#1E1730", 0.6}, {u"#0B0812", 1}}, {0, -ry}, {1.5 * s * rx, ry}));
        stroke(ctx, outer, black(0.45), std::max(0.5, 0.03 * R));
        const QPainterPath lining = collarPath(H, s, 0.35, 0.78,
                                               {{true, 1, -0.38, 0.7, 0.1},
                                                {false, 1.13, -0.82, 0, 0},
                                                {true, 1.2, -0.38, 1.12, -0.58},
                                                {false, 1.36, -0.28, 0, 0},
                                                {true, 1.3, 0.08, 1.26, -0.08},
                                                {false, 1.44, 0.2, 0, 0},
                                                {true, 0.82, 0.88, 1.1, 0.68}});
        fill(ctx, lining, mLin({{u"#FCA5A5", 0}, {u"#DC2626", 0.35}, {u"#7F1D1D", 1}}, {0.6 * s * rx, -0.8 * ry},
                               {1.3 * s * rx, 0.8 * ry}));
    }
}

// Both mouth and fangs hang from M, the projected surface point at height -0.3 on the front centre
// line. M.z is not tested here; drawOutfitFrontStatic skips the vampire front when the face looks
// away.
void drawVampireFangsFront(QPainter &ctx, const NubboH &H)
{
    const double R = H.R;
    const P3 M = mProj(H, mSurf(-0.3, 0, 1));
    QPainterPath mouth;
    mouth.moveTo(M.x - 0.24 * R, M.y - 0.02 * R);
    mouth.quadTo(M.x, M.y + 0.07 * R, M.x + 0.24 * R, M.y - 0.02 * R);
    strokeRound(ctx, mouth, srgb(0.1, 0.08, 0.07, 0.85), std::max(0.6, 0.035 * R));
    for (double s : {-1.0, 1.0}) {
        const double fx = M.x + 0.13 * s * R, fy = M.y + 0.03 * R;
        QPainterPath fang;
        fang.setFillRule(Qt::WindingFill);
        fang.moveTo(fx - 0.06 * R, fy);
        // Just the tip uses s, leaning 0.01 R outwards; the rest of the outline is the same for
        // both fangs.
        fang.quadTo(fx - 0.04 * R, fy + 0.12 * R, fx + 0.01 * s * R, fy + 0.2 * R);
        fang.quadTo(fx + 0.05 * R, fy + 0.1 * R, fx + 0.06 * R, fy);
        fang.closeSubpath();
        fill(ctx, fang, mLin({{u"#FFFFFF", 0}, {u"#E5E7EB", 1}}, {0, fy}, {0, fy + 0.2 * R}));
        stroke(ctx, fang, black(0.3), std::max(0.4, 0.018 * R));
    }
}
