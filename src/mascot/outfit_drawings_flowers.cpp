// Bow tie, flower crown and its flowers.

#include "mascot/outfit_drawings.h"
#include "mascot/outfit_paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints the bow tie and the flower crown. The bow tie is one anchored drawing, squeezed as the
// head turns. The crown lays a vine along the front arc, then leaves, then flowers through
// drawFlower, each layer covering the roots of the one before.
constexpr double kPi = 3.14159265358979323846;

// Holds views, not strings, so the text has to outlive the palette; the literals below last for
// the whole program.
struct Palette
{
    QStringView petal, petalDark, centre;
};

const Palette kCrownPalette[5] = {
    {u"#FBCFE8", u"#EC4899", u"#F59E0B"},
    {u"#FEF9C3", u"#EAB308", u"#EA580C"},
    {u"#FFFFFF", u"#D1D5DB", u"#F59E0B"},
    {u"#E9D5FF", u"#A855F7", u"#F59E0B"},
    {u"#FED7AA", u"#F97316", u"#B45309"},
};

} // namespace

void drawBowTieFront(QPainter &ctx, const NubboH &H)
{
    const P3 K = mProj(H, mSurf(-0.56, 0, 1.01));
    if (K.z < -0.2)
        return;
    const double w = 0.36 * H.R;
    PainterCopy c(ctx);
    c->translate(K.x, K.y);
    // Comes after the translate, so the squeeze is about the knot. At yaw 1 the width is 0.54;
    // past about 1.16 it stays at 0.4.
    c->scale(std::max(0.4, std::cos(H.yaw)), 1);
    const QColor edge = srgb(0.24, 0, 0, 0.4);
    for (double s : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.setFillRule(Qt::WindingFill);
        wing.moveTo(0.15 * s * w, -0.2 * w);
        wing.quadTo(0.7 * s * w, -0.75 * w, 1.25 * s * w, -0.55 * w);
        wing.quadTo(1.38 * s * w, 0, 1.25 * s * w, 0.55 * w);
        wing.quadTo(0.7 * s * w, 0.75 * w, 0.15 * s * w, 0.2 * w);
        wing.closeSubpath();
        fill(*c, wing, mLin({{u"#F87171", 0}, {u"#DC2626", 0.5}, {u"#7F1D1D", 1}}, {0, -0.7 * w}, {0, 0.7 * w}));
        stroke(*c, wing, edge, std::max(0.5, 0.05 * w));
        QPainterPath folds;
        folds.moveTo(0.3 * s * w, -0.08 * w);
        folds.quadTo(0.75 * s * w, -0.25 * w, 1.05 * s * w, -0.3 * w);
        folds.moveTo(0.3 * s * w, 0.08 * w);
        folds.quadTo(0.75 * s * w, 0.25 * w, 1.05 * s * w, 0.3 * w);
        stroke(*c, folds, srgb(0.35, 0, 0, 0.35), std::max(0.4, 0.04 * w));
    }
    // Painted after the wings to hide their inner ends, which start at 0.15 w, inside the knot's
    // half width of 0.22 w.
    const QPainterPath knot = roundedRectPath({-0.22 * w, -0.3 * w, 0.44 * w, 0.6 * w}, 0.12 * w);
    fill(*c, knot, mLin({{u"#EF4444", 0}, {u"#7F1D1D", 1}}, {0, -0.3 * w}, {0, 0.3 * w}));
    stroke(*c, knot, srgb(0.24, 0, 0, 0.45), std::max(0.5, 0.05 * w));
}

void drawFlower(QPainter &ctx, double x, double y, double r, QStringView petal, QStringView petalDark,
                QStringView centre, double turn)
{
    for (int i = 0; i < 5; ++i) {
        const double phi = double(i) / 5 * 2 * kPi + turn;
        // A fresh copy per petal, so that the move and turn start from the caller's frame and do
        // not add up.
        PainterCopy c(ctx);
        c->translate(x + 0.62 * r * std::cos(phi), y + 0.55 * r * std::sin(phi));
        c->rotate(phi * 180 / kPi);
        fill(*c, ellipsePath({-0.48 * r, -0.4 * r, 0.96 * r, 0.8 * r}),
             mRad({{petal, 0}, {petalDark, 1}}, {-0.12 * r, -0.15 * r}, 0.62 * r));
    }
    // Petals stop about 0.14 r short of the centre at the sides; this disc of 0.28 r closes the
    // hole and so comes last.
    fill(ctx, circlePath({x, y}, 0.28 * r), mRad({{u"#FFF7AE", 0}, {centre, 1}}, {x - 0.08 * r, y - 0.08 * r}, 0.3 * r));
}

void drawFlowerCrownFront(QPainter &ctx, const NubboH &H, bool simplified)
{
    const double R = H.R;
    const std::vector<P3> vine = mFrontArc(H, 0.62, 1.04);
    if (vine.size() < 2)
        return;
    strokeRoundJoin(ctx, mPoly(vine), hexColor(u"#166534"), 0.07 * R);
    const int m = simplified ? 5 : 7;
    const double n = double(vine.size() - 1);
    if (!simplified) {
        for (int k = 0; k <= m - 2; ++k) {
            // Leaves sit halfway between flowers: with n = 60 and m = 7 the flowers take points 0,
            // 10, 20 and so on, the leaves 5, 15, 25. As n is the last index, rounding cannot run
            // past the end.
            const P3 &a = vine[std::size_t(std::round((k + 0.5) / (m - 1) * n))];
            for (double s : {-1.0, 1.0}) {
                PainterCopy c(ctx);
                c->translate(a.x, a.y);
                c->rotate((0.8 * s - 0.2) * 180 / kPi);
                fill(*c, ellipsePath({-0.02 * R, -0.055 * R, 0.24 * R, 0.11 * R}),
                     mLin({{u"#4ADE80", 0}, {u"#15803D", 1}}, {0, -0.06 * R}, {0, 0.06 * R}));
            }
        }
    }
    for (int i = 0; i < m; ++i) {
        const P3 &a = vine[std::size_t(std::round(double(i) / (m - 1) * n))];
        double r = R * (simplified ? 0.2 : 0.17);
        // m is odd in both modes, so this is the true middle flower: index 3 of 7 or 2 of 5.
        if (i == m / 2)
            r *= 1.2;
        const Palette &p = kCrownPalette[i % 5];
        drawFlower(ctx, a.x, a.y - 0.02 * R, r, p.petal, p.petalDark, p.centre, 0.7 * i);
    }
}
