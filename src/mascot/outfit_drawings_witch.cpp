// Witch hat and pumpkin.

#include "mascot/outfit_drawings.h"
#include "mascot/outfit_paint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Joins the last point back to the first, so the brim has a complete edge.
QPainterPath closedPolygon(const std::vector<P3> &pts)
{
    QPainterPath p = mPoly(pts);
    p.closeSubpath();
    return p;
}

} // namespace

// Both hat layers take their brim from here, so the back and front pieces line up exactly. The
// angle runs from -pi to pi with the front at i = 60, and the last point repeats the first.
std::vector<P3> witchBrimPts(const NubboH &H)
{
    std::vector<P3> pts;
    pts.reserve(121);
    for (int i = 0; i <= 120; ++i) {
        const double a = double(i) / 120 * 2 * kPi - kPi;
        // Three gentle waves around the brim change its radius by up to 3.5 percent either way.
        const double w = 1 + 0.035 * std::sin(3 * a + 0.6);
        const double sa = std::sin(a);
        // The brim droops at the sides: height 0.7 at front and back, 0.6 at a quarter turn.
        const double d = -0.1 * sa * sa;
        pts.push_back(mProj(H, {1.42 * w * sa, 0.7 + d, 1.42 * w * std::cos(a)}));
    }
    return pts;
}

void drawWitchHatBack(QPainter &ctx, const NubboH &H)
{
    const std::vector<P3> brim = witchBrimPts(H);
    // With no point of the brim behind or close to the edge plane there is nothing to show at the
    // back. Otherwise the whole brim is filled, not just its rear half.
    if (std::none_of(brim.begin(), brim.end(), [](const P3 &p) { return p.z < 0.05; }))
        return;
    fill(ctx, closedPolygon(brim), mLin({{u"#2A0A4F", 0}, {u"#3B0F6B", 1}}, {0, -H.ry}, {0, -0.4 * H.ry}));
}

void drawWitchHatFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    const std::vector<P3> brim = witchBrimPts(H);

    contactShade(ctx, H, bodyPath, 0.5, srgb255(40, 0, 70, 0.1));
    fill(ctx, closedPolygon(brim), mLin({{u"#5B21B6", 0}, {u"#3B0764", 1}}, {0, -0.9 * ry}, {0, -0.3 * ry}));
    std::vector<P3> lit;
    for (const P3 &p : brim) {
        if (p.z >= 0)
            lit.push_back(p);
    }
    if (!lit.empty()) {
        // The brim starts at the back, so after a turn the points kept by the z test may begin in
        // the middle of the visible edge. Sorting by x puts them in one left-to-right run; without
        // it the line could jump across the hat.
        std::stable_sort(lit.begin(), lit.end(), [](const P3 &a, const P3 &b) { return a.x < b.x; });
        strokeRound(ctx, mPoly(lit), srgb255(190, 150, 255, 0.35), 0.035 * R);
    }

    // A and B are the left and right ends of the cone's foot, D its centre and C its front point,
    // all at height 0.74 with a radius of 0.62.
    const P3 A = mProj(H, {-0.62, 0.74, 0});
    const P3 B = mProj(H, {0.62, 0.74, 0});
    const P3 D = mProj(H, {0, 0.74, 0});
    const P3 C = mProj(H, {0, 0.74, 0.62});
    const QPointF tip(D.x + 0.18 * rx + 0.3 * ry * std::sin(0.1 + 0.15 * H.physDx), D.y - 1.25 * ry);
    const QPointF curl(tip.x() + rx * (0.45 + 0.25 * H.physDx), tip.y() + ry * (0.22 + 0.1 * H.physDy));
    std::vector<P3> baseArc;
    // Dividing by mRingR(0.74) scales the arc to the cone's radius of 0.62, so that it meets A, B
    // and C. One unit of slack in the filter keeps end points that rounding would otherwise drop.
    for (const P3 &p : mFrontArc(H, 0.74, 0.62 / mRingR(0.74))) {
        if (p.x >= A.x - 1 && p.x <= B.x + 1)
            baseArc.push_back(p);
    }

    QPainterPath cone;
    cone.setFillRule(Qt::WindingFill);
    cone.moveTo(A.pt());
    cone.cubicTo({A.x + 0.12 * rx, A.y - 0.5 * ry}, {tip.x() - 0.28 * rx, tip.y() + 0.25 * ry},
                 {tip.x() - 0.02 * rx, tip.y() - 0.02 * ry});
    cone.quadTo({tip.x() + 0.25 * rx, tip.y() - 0.08 * ry}, curl);
    cone.quadTo({tip.x() + 0.22 * rx, tip.y() + 0.08 * ry}, {tip.x() + 0.14 * rx, tip.y() + 0.22 * ry});
    cone.cubicTo({B.x - 0.18 * rx, D.y - 0.45 * ry}, {B.x - 0.02 * rx, B.y - 0.2 * ry}, B.pt());
    // Follows the curved foot back from B to A. If baseArc is empty, closeSubpath joins the two
    // with a straight line.
    for (std::size_t i = baseArc.size(); i-- > 0;)
        cone.lineTo(baseArc[i].pt());
    cone.closeSubpath();

    fill(ctx, cone, mLin({{u"#7C3AED", 0}, {u"#4C1D95", 0.55}, {u"#2E1065", 1}}, {A.x, tip.y()}, {B.x, A.y}));
    {
        PainterCopy c(ctx);
        clipTo(*c, cone);
        fill(*c, cone, linear({{white(0.22), 0}, {clearColor(), 0.4}, {black(0.15), 1}}, {A.x, 0}, {B.x, 0}));
        QPainterPath crease;
        crease.moveTo(tip.x() - 0.05 * rx, tip.y() + 0.05 * ry);
        crease.quadTo(tip.x() + 0.1 * rx, tip.y() + 0.12 * ry, tip.x() + 0.2 * rx, tip.y() + 0.06 * ry);
        strokeRound(*c, crease, srgb255(20, 0, 40, 0.35), 0.05 * R);
        const double h = 0.11 * ry;
        QPainterPath band;
        // The ribbon starts and ends 2 units outside the cone, and the clip trims it flush with
        // the sides.
        band.moveTo(A.x - 2, A.y - h);
        // The control point bends the ribbon around the front. A quadratic curve's middle is a
        // quarter of each end plus half the control point, so A.y and B.y cancel out and the
        // middle lies at C.y - 1.5 h.
        band.quadTo(C.x, 2 * (C.y - h) - 0.5 * (A.y + B.y), B.x + 2, B.y - h);
        stroke(*c, band, hexColor(u"#F97316"), 0.17 * ry);
    }
    // The buckle gets its own painter scope, outside the cone clip, with the origin at its centre.
    PainterCopy c(ctx);
    c->translate(C.x, C.y - 0.11 * ry);
    const double w = 0.2 * R, k = 0.16 * R;
    fill(*c, roundedRectPath({-w / 2, -k / 2, w, k}, 0.25 * k), hexColor(u"#FCD34D"));
    // The margins are equal on opposite sides: 0.24 + 0.52 + 0.24 = 1 across and 0.28 + 0.44 +
    // 0.28 = 1 down.
    fill(*c, roundedRectPath({-w / 2 + 0.24 * w, -k / 2 + 0.28 * k, 0.52 * w, 0.44 * k}, 0.1 * k), hexColor(u"#C2410C"));
}

// The pumpkin is not among the rolling hats, so the caller does not tumble it. The roll enters
// through mProjRoll instead, which moves the ribs and the stem with the rolling body.
void drawPumpkinFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath, bool simplified)
{
    const double R = H.R;
    if (!simplified) {
        PainterCopy c(ctx);
        clipTo(*c, bodyPath);
        for (double lon : {-1.15, -0.55, 0.0, 0.55, 1.15}) {
            std::vector<P3> rib;
            for (int i = 0; i <= 30; ++i) {
                // Heights run from -0.98 to 0.98, stopping just short of the poles where the ribs
                // would meet.
                const P3 p = mProjRoll(H, mSurf(1.96 * i / 30 - 0.98, lon, 1));
                if (p.z > 0)
                    rib.push_back(p);
            }
            if (rib.size() < 2)
                continue;
            // The depth of the middle point sets the strength of the rib, so ribs fade towards the
            // edge: m = 0.5 gives the groove half of its 0.22 opacity. It is above zero because of
            // the filter above.
            const double m = rib[rib.size() / 2].z;
            const QPainterPath groove = mPoly(rib);
            strokeRound(*c, groove, srgb255(150, 50, 0, 0.22 * m), 0.12 * R);
            // Shifted 0.07 R to the right, the light line runs along the groove's edge, which lies
            // 0.06 R from its middle, and makes it look carved.
            strokeRound(*c, groove.translated(0.07 * R, 0), srgb255(255, 220, 170, 0.18 * m), 0.04 * R);
        }
    }

    const P3 top = mProjRoll(H, {0.02, 1, 0});
    QPainterPath stem;
    stem.setFillRule(Qt::WindingFill);
    stem.moveTo(top.x - 0.09 * R, top.y + 0.04 * R);
    stem.quadTo(top.x - 0.08 * R, top.y - 0.22 * R, top.x + 0.08 * R, top.y - 0.3 * R);
    stem.lineTo(top.x + 0.13 * R, top.y - 0.22 * R);
    stem.quadTo(top.x + 0.04 * R, top.y - 0.15 * R, top.x + 0.08 * R, top.y + 0.04 * R);
    stem.closeSubpath();
    fill(ctx, stem, mLin({{u"#65A30D", 0}, {u"#3F6212", 1}}, {top.x - 0.1 * R, 0}, {top.x + 0.1 * R, 0}));

    {
        PainterCopy c(ctx);
        c->translate(top.x - 0.06 * R, top.y - 0.02 * R);
        // Qt rotates in degrees: -0.5 radians is about -28.6, counterclockwise on screen. The leaf
        // is drawn around its own stalk at the origin.
        c->rotate(-0.5 * 180 / kPi);
        QPainterPath leaf;
        leaf.setFillRule(Qt::WindingFill);
        leaf.moveTo(0, 0);
        leaf.quadTo(-0.18 * R, -0.2 * R, -0.38 * R, -0.02 * R);
        leaf.quadTo(-0.18 * R, 0.1 * R, 0, 0);
        fill(*c, leaf, mLin({{u"#84CC16", 0}, {u"#4D7C0F", 1}}, {0, -0.15 * R}, {-0.3 * R, 0}));
        QPainterPath vein;
        vein.moveTo(-0.02 * R, -0.01 * R);
        vein.quadTo(-0.18 * R, -0.08 * R, -0.32 * R, -0.03 * R);
        strokeRound(*c, vein, srgb255(30, 60, 0, 0.4), 0.02 * R);
    }

    // At small sizes the tendril is left out, like the ribs.
    if (!simplified) {
        QPainterPath tendril;
        tendril.moveTo(top.x + 0.1 * R, top.y - 0.12 * R);
        tendril.cubicTo(top.x + 0.3 * R, top.y - 0.25 * R, top.x + 0.35 * R, top.y - 0.02 * R,
                        top.x + 0.22 * R, top.y - 0.06 * R);
        strokeRound(ctx, tendril, hexColor(u"#4D7C0F"), 0.03 * R);
    }
}
