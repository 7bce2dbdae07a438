// Sunglasses, round glasses and scarf.

#include "mascot/outfit_drawings.h"
#include "mascot/outfit_paint.h"

#include <cmath>

namespace {

// Paints two kinds of glasses and the scarf. Both glasses go through drawGlasses, which places
// bridge, temples and lenses from the eye frames; the callers supply measurements and a function
// that draws one lens round the origin. The scarf is built in layers, from the band round the body
// to the hanging tail, its fringe and the knot on top.
constexpr double kPi = 3.14159265358979323846;

// Lengths in painter units. Temples start h out from the lens centre and t1 up, and end t2 up at
// the side; the bridge ends a inwards and b up, with its control point raised by c. Both styles
// are filled by position, so the order of the fields matters.
struct GlassesStyle
{
    double h, a, b, c, t1, t2;
    QColor bridge;
    double bridgeWidth;
    QColor temple;
    double templeWidth;
};

// Bridge, temples, then each lens drawn by lens() in the eye's own frame
// (centred, foreshortened).
template <typename Lens>
void drawGlasses(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath, const GlassesStyle &st,
                 Lens lens)
{
    // The glasses follow the roll through the eyes.
    const NubboH eyesHead(H.R, H.yaw, H.pitch + H.roll, H.physDx, H.physDy, 0);
    const std::vector<EyeFrame> eyes = mEyeFrames(eyesHead);
    // Both entries are read unchecked, so mEyeFrames has to return two, the left one first: the
    // bridge leaves L to the right and reaches Q from the left.
    const EyeFrame &L = eyes[0], &Q = eyes[1];
    PainterCopy c(ctx);
    // The temples run on to 1.05 rx, past the body's edge, and this clip trims them there.
    clipTo(*c, bodyPath);
    if (L.visible && Q.visible) {
        QPainterPath bridge;
        bridge.moveTo(L.x + st.a * L.fx, L.y - st.b);
        bridge.quadTo((L.x + Q.x) / 2, (L.y + Q.y) / 2 - st.c, Q.x - st.a * Q.fx, Q.y - st.b);
        strokeRound(*c, bridge, st.bridge, st.bridgeWidth);
    }
    for (const EyeFrame &f : eyes) {
        if (!f.visible)
            continue;
        strokeRound(*c, linePath({f.x + f.sd * st.h * f.fx, f.y - st.t1}, {f.sd * 1.05 * H.rx, f.y - st.t2}),
                    st.temple, st.templeWidth);
    }
    for (const EyeFrame &f : eyes) {
        if (!f.visible)
            continue;
        PainterCopy l(*c);
        l->translate(f.x, f.y);
        // Scaling after the move foreshortens the lens about its own centre, rim stroke included.
        l->scale(f.fx, f.fy);
        lens(*l);
    }
}

} // namespace

void drawSunglassesFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath)
{
    const double R = H.R, W = 0.62 * R, K = 0.46 * R;
    const QColor ink = hexColor(u"#111317");
    // The bridge ends at 0.45 W, just inside the lens edge at 0.5 W, and the lens is then painted
    // over its ends.
    const GlassesStyle st{W / 2, 0.9 * W / 2, 0.18 * K, 0.42 * K, 0.2 * K, 0.35 * K, ink, 0.07 * R, ink, 0.06 * R};
    drawGlasses(ctx, H, bodyPath, st, [&](QPainter &p) {
        const QPainterPath shape = roundedRectPath({-W / 2, -K / 2, W, K}, 0.42 * K);
        fill(p, shape, srgb255(17, 19, 23, 0.82));
        stroke(p, shape, hexColor(u"#0B0C0F"), 0.05 * R);
        strokeRound(p, linePath({-0.28 * W, -0.05 * K}, {-0.05 * W, -0.3 * K}), white(0.45), 0.05 * R);
    });
}

void drawRoundGlassesFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath)
{
    const double R = H.R, D = 0.56 * R;
    const QColor frame = hexColor(u"#8A4B12");
    const GlassesStyle st{D / 2, D / 2, 0.08 * D, 0.3 * D, 0.1 * D, 0.25 * D, frame, 0.055 * R, frame, 0.05 * R};
    drawGlasses(ctx, H, bodyPath, st, [&](QPainter &p) {
        const QPainterPath shape = ellipsePath({-D / 2, -D / 2, D, D});
        fill(p, shape, srgb255(190, 225, 255, 0.18));
        strokeRound(p, shape, hexColor(u"#9A5A1A"), 0.065 * R);
        // y runs down, so the angles turn the other way round from Qt's.
        const double r = D / 2 - 0.03 * R;
        const QRectF box(-r, -r, 2 * r, 2 * r);
        QPainterPath glint;
        // Without this move arcTo would draw a line from the origin to the arc. The arc starts at
        // -198 degrees, the same as 162, just above the left end, and sweeps 63 degrees clockwise
        // to near the top.
        glint.arcMoveTo(box, -1.1 * 180);
        glint.arcTo(box, -1.1 * 180, -0.35 * 180);
        strokeRound(p, glint, white(0.55), 0.03 * R);
    });
}

void drawScarfFront(QPainter &ctx, const NubboH &H)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    const std::vector<P3> upper = mFrontArcRoll(H, -0.34, 1.05);
    const std::vector<P3> lower = mFrontArcRoll(H, -0.66, 1.05);
    if (upper.empty() || lower.empty())
        return;
    QPainterPath band;
    band.setFillRule(Qt::WindingFill);
    // Along the upper edge and back along the lower one; both arcs have to run in the same
    // direction or the band would cross itself.
    band.moveTo(upper[0].pt());
    for (std::size_t i = 1; i < upper.size(); ++i)
        band.lineTo(upper[i].pt());
    for (std::size_t i = lower.size(); i-- > 0;)
        band.lineTo(lower[i].pt());
    band.closeSubpath();

    {
        PainterCopy a(ctx);
        clipTo(*a, nubboOutfitPath(rx * 1.05, ry * 1.05));
        fill(*a, band, mLin({{u"#F87171", 0}, {u"#B91C1C", 1}}, {0, -0.2 * ry}, {0, 0.7 * ry}));
        {
            // A nested copy, so that the band clip ends with the stripes and does not reach the
            // shading after them.
            PainterCopy s(*a);
            clipTo(*s, band);
            for (double lon : {-1.0, -0.45, 0.1, 0.65, 1.2}) {
                const P3 top = mProj(H, mSurf(-0.34, lon, 1.05));
                const P3 bottom = mProj(H, mSurf(-0.66, lon, 1.05));
                if (top.z < 0)
                    continue;
                // Runs 4 units past both edges so that the clip, not the round cap, shapes the
                // ends. The width shrinks with depth down to 0.3 of full.
                strokeRound(*s, linePath({top.x, top.y - 4}, {bottom.x, bottom.y + 4}), white(0.85),
                            0.09 * R * std::max(0.3, top.z));
            }
        }
        fill(*a, band, linear({{white(0.18), 0}, {black(0.1), 1}}, {0, -0.5 * ry}, {0, 0.3 * ry}));
    }

    const P3 K = mProj(H, mSurf(-0.5, -0.55, 1.0815));
    // With the knot on the far side only the band is drawn; tail, fringe and knot are left out.
    if (!(K.z > 0))
        return;
    // The tail's top stays put, its middle moves by sway and its end by 1.4 sway: with physDx 0.5
    // and rx 100 that is 6 and 8.4 units.
    const double sway = H.physDx * rx * 0.12;
    QPainterPath tail;
    tail.setFillRule(Qt::WindingFill);
    tail.moveTo(K.x - 0.16 * R, K.y);
    tail.quadTo(K.x - 0.24 * R + sway, K.y + 0.35 * ry, K.x - 0.2 * R + 1.4 * sway, K.y + 0.62 * ry);
    tail.lineTo(K.x + 0.06 * R + 1.4 * sway, K.y + 0.6 * ry);
    tail.quadTo(K.x + 0.02 * R + sway, K.y + 0.3 * ry, K.x + 0.12 * R, K.y);
    tail.closeSubpath();
    fill(ctx, tail, mLin({{u"#EF4444", 0}, {u"#B91C1C", 1}}, {0, K.y}, {0, K.y + 0.6 * ry}));
    {
        PainterCopy c(ctx);
        clipTo(*c, tail);
        for (double t : {0.35, 0.7})
            c->fillRect(QRectF(K.x - 0.4 * R + sway, K.y + 0.62 * ry * t, 0.8 * R, 0.07 * R), white(0.85));
    }
    const QColor fringe = hexColor(u"#DC2626");
    for (int i = 0; i < 4; ++i) {
        // Uses the tail end's 1.4 sway so that the strands stay attached. They run from -0.17 R to
        // 0.055 R, within the end's -0.2 R to 0.06 R.
        const double x = K.x - 0.17 * R + 1.4 * sway + 0.075 * R * i;
        strokeRound(ctx, linePath({x, K.y + 0.6 * ry}, {x, K.y + 0.72 * ry}), fringe, 0.035 * R);
    }
    PainterCopy c(ctx);
    c->translate(K.x, K.y);
    c->rotate(0.2 * 180 / kPi);
    fill(*c, ellipsePath({-0.17 * R, -0.14 * R, 0.34 * R, 0.28 * R}),
         mRad({{u"#F87171", 0}, {u"#B91C1C", 1}}, {-0.05 * R, -0.05 * R}, 0.2 * R));
}
