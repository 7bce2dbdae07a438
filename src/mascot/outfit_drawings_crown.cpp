// Crown halves, hair bow and bunny ears.

#include "mascot/outfit_drawings.h"
#include "mascot/outfit_paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints the crown, hair bow and bunny ears, sized from the head record. The crown takes two
// calls: crownSamples walks once round the head and drawCrownPart keeps the samples of one depth
// half, so the body can be painted between back and front. The bow and ears find an anchor through
// the projection helpers and draw round a moved origin.
constexpr double kPi = 3.14159265358979323846;

struct CrownSample
{
    P3 b, tt;
    double z = 0;
};

// Pairs a base point with a top point at 121 angles, 3 degrees apart, the first and last on the
// same spot. Eight spikes fit the ring, 15 steps each: at i = 7, phi is 0.467 and spike about
// 0.90, so the top reaches about 1.04. The full 1.08 falls between samples 7 and 8.
std::vector<CrownSample> crownSamples(const NubboH &H)
{
    std::vector<CrownSample> out;
    out.reserve(121);
    for (int i = 0; i <= 120; ++i) {
        const double lon = double(i) / 120 * 2 * kPi - kPi;
        CrownSample s;
        s.b = mProj(H, mSurf(0.46, lon, 1.06));
        const double f = (lon + kPi) / (2 * kPi) * 8;
        const double phi = f - std::floor(f);
        const double spike = std::pow(std::max(0.0, 1 - 2 * std::abs(phi - 0.5)), 1.6);
        const P3 top = mSurf(0.66, lon, 1.06);
        s.tt = mProj(H, {top.x * (1 - 0.08 * spike), 0.66 + 0.42 * spike, top.z * (1 - 0.08 * spike)});
        s.z = s.b.z;
        out.push_back(s);
    }
    return out;
}

} // namespace

// Same height as the lower edge in crownSamples; the two numbers have to change together.
double crownYb(const NubboH &)
{
    return 0.46;
}

void drawCrownPart(QPainter &ctx, const NubboH &H, double side, bool simplified)
{
    const double R = H.R, rx = H.rx, ry = H.ry;
    std::vector<CrownSample> kept;
    for (const CrownSample &s : crownSamples(H)) {
        // Samples with z from 0 up to 0.02 go to both halves, so these overlap at the sides
        // instead of leaving a gap.
        if (side > 0 ? s.z >= 0 : s.z < 0.02)
            kept.push_back(s);
    }
    if (kept.size() < 2)
        return;
    // Samples come in order of angle, so one half may be split between the start and end of the
    // list. Sorting by x gives the single left-to-right run the outline needs.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const CrownSample &a, const CrownSample &b) { return a.b.x < b.b.x; });

    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.moveTo(kept.front().tt.pt());
    for (std::size_t i = 1; i < kept.size(); ++i)
        outline.lineTo(kept[i].tt.pt());
    for (std::size_t i = kept.size(); i-- > 0;)
        outline.lineTo(kept[i].b.pt());
    outline.closeSubpath();

    const QPointF g0(0, -1.05 * ry), g1(0, -0.45 * ry);
    if (side < 0)
        fill(ctx, outline, mLin({{u"#C98A12", 0}, {u"#8A5A06", 1}}, g0, g1));
    else
        fill(ctx, outline, mLin({{u"#FFE58A", 0}, {u"#FBBF24", 0.5}, {u"#D08A0B", 1}}, g0, g1));
    if (side < 0)
        return;

    {
        PainterCopy c(ctx);
        clipTo(*c, outline);
        const QColor flank = srgb255(120, 70, 0, 0.25);
        fill(*c, outline, linear({{flank, 0}, {white(0), 0.45}, {white(0.35), 0.62}, {flank, 1}}, {-rx, 0}, {rx, 0}));
    }
    if (simplified)
        return;

    static const QStringView gems[4] = {u"#EF4444", u"#3B82F6", u"#22C55E", u"#A855F7"};
    for (int k = 0; k <= 7; ++k) {
        const double lon = (k + 0.5) / 8 * 2 * kPi - kPi;
        const P3 top = mSurf(0.66, lon, 1.06);
        // The nominal peak of a spike: 0.66 + 0.42 = 1.08 high, drawn in by 1 - 0.08 = 0.92.
        const P3 tip = mProj(H, {0.92 * top.x, 1.08, 0.92 * top.z});
        const P3 gem = mProj(H, mSurf(0.56, lon, 1.0706));
        if (!(gem.z > 0.12))
            continue;
        const double rb = 0.055 * R;
        fill(ctx, circlePath({tip.x, tip.y - 0.5 * rb}, rb),
             mRad({{u"#FFF6CC", 0}, {u"#E0A21A", 1}}, {tip.x - 0.3 * rb, tip.y - rb}, 1.2 * rb));
        const double rg = 0.075 * R;
        // A gem at z 0.6 is 0.6 as wide as it is high; 0.35 is the narrowest.
        const double w = std::max(0.35, gem.z);
        fill(ctx, ellipsePath({gem.x - rg * w, gem.y - rg, 2 * rg * w, 2 * rg}), hexColor(gems[k % 4]));
        fill(ctx, circlePath({gem.x - 0.25 * rg * gem.z, gem.y - 0.35 * rg}, 0.28 * rg), white(0.75));
    }
}

void drawBowFront(QPainter &ctx, const NubboH &H, const QPainterPath &)
{
    const P3 anchor = mProjRoll(H, mSurf(0.86, 0.55, 1.02));
    if (anchor.z < -0.2)
        return;
    const double s = 0.26 * H.R;
    // 0.55 is the anchor's longitude: the bow is 0.85 wide at yaw 0 and is held at 0.45 from a yaw
    // of about 0.55.
    const double squeeze = std::max(0.45, std::cos(0.55 + H.yaw));
    PainterCopy c(ctx);
    c->translate(anchor.x, anchor.y);
    c->rotate((0.35 + 0.3 * H.yaw) * 180 / kPi);
    c->scale(squeeze, 1);
    for (double g : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.setFillRule(Qt::WindingFill);
        wing.moveTo(0, 0);
        wing.cubicTo(0.6 * g * s, -0.85 * s, 1.35 * g * s, -0.55 * s, 1.15 * g * s, 0);
        wing.cubicTo(1.35 * g * s, 0.55 * s, 0.6 * g * s, 0.85 * s, 0, 0);
        fill(*c, wing, mLin({{u"#FF8CC6", 0}, {u"#DB2777", 1}}, {0, -s}, {0, s}));
        QPainterPath crease;
        crease.moveTo(0.25 * g * s, -0.05 * s);
        crease.quadTo(0.7 * g * s, -0.15 * s, 0.95 * g * s, -0.05 * s);
        strokeRound(*c, crease, srgb255(140, 10, 70, 0.35), 0.08 * s);
    }
    fill(*c, ellipsePath({-0.24 * s, -0.3 * s, 0.48 * s, 0.6 * s}),
         mRad({{u"#FFB3D9", 0}, {u"#C2185B", 1}}, {-0.06 * s, -0.1 * s}, 0.35 * s));
}

void drawBunnyEarsBack(QPainter &ctx, const NubboH &H, double rollProgress)
{
    const double R = H.R;
    const double L0 = 0.85 * R;
    for (double g : {-1.0, 1.0}) {
        const P3 base = mProj(H, {0.45 * g, 0.92, 0});
        const P3 pL = mProj(H, {0.45 * g - 0.22, 0.92, 0});
        const P3 pR = mProj(H, {0.45 * g + 0.22, 0.92, 0});
        const double w = std::max(0.04 * R, std::abs(pR.x - pL.x) / 2);
        // Zero at progress 0 and 1, one at 0.5, where the ears shrink to 0.2 * 0.85 R = 0.17 R and
        // tilt by 0.6 rad.
        const double fold = std::sin(kPi * rollProgress);
        const double L = L0 * (1 - 0.8 * fold);
        PainterCopy c(ctx);
        // Centres the ellipse 0.15 L above the base point, so 0.35 L hangs below it, behind the
        // body painted later.
        c->translate(base.x, base.y - 0.65 * L + 0.5 * L);
        c->rotate(0.6 * g * fold * 180 / kPi);
        const QPainterPath outer = ellipsePath({-w, -L / 2, 2 * w, L});
        fill(*c, outer, hexColor(u"#F9F0F0"));
        stroke(*c, outer, black(0.06), 0.8);
        QColor inner = hexColor(u"#FCA5A5");
        inner.setAlphaF(0.7f);
        fill(*c, ellipsePath({-0.5 * w, -L / 2 + 0.1 * R, w, 0.65 * L}), inner);
    }
}
