/*
 * Paints an outfit in two passes, one behind the body and one in front of it. A pass first drops
 * outfits it has nothing to draw for, then derives fade and entrance values from morph, presence
 * and roll. It moves the painter into the body frame, applies the entrance or roll movement, and
 * hands a drawing routine to a small image cache kept per thread. The transform must be complete
 * before the cache is asked, because the cache reads its resolution from the painter. Pieces worn
 * on the face use the same routine in both passes, and the direction of the face decides which
 * pass shows them.
 */
#include "mascot/outfit_frame.h"

#include "mascot/bot_engine.h"
#include "mascot/outfit_drawings.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

enum class Look { facing, turnedAway };

bool is(const Outfit &o, const char *raw) { return o.rawValue() == QLatin1String(raw); }

bool isAny(const Outfit &o, std::initializer_list<const char *> raws)
{
    for (const char *r : raws)
        if (is(o, r))
            return true;
    return false;
}

// In the front pass these hats pop in from above and tumble during a roll.
bool isRollingHat(const Outfit &o)
{
    return isAny(o, {"partyHat", "beanie", "crown", "witchHat", "santaHat", "elfHat", "baseballCap",
                     "chefHat", "cowboyHat", "flowerCrown"});
}

// Drawn in front while the face looks at the viewer, behind while it looks away.
bool isFaceWorn(const Outfit &o)
{
    return isAny(o, {"sunglasses", "roundGlasses", "bow", "scarf", "pumpkin", "bowTie"});
}

// Values worked out once per call from the animation inputs, so the passes share the same timing.
struct Derived
{
    double fade = 1, back = 1, alpha = 1, hatScale = 1, rollProgress = 0;
    bool simplified = false;
};

// The outfit fades out while morph goes from 0.3 to 0.5, so 0.4 gives half. Opacity reaches full
// strength at presence 0.4, well before the entrance movement ends. Detail is dropped below R =
// 16.
Derived derive(const NubboH &H, double morph, double presence, double rollTurns)
{
    Derived d;
    d.fade = 1 - std::min(1.0, std::max(0.0, (morph - 0.3) / 0.2));
    d.back = Ease::back(presence);
    d.alpha = d.fade * std::min(1.0, 2.5 * presence);
    d.simplified = H.R < 16;
    d.hatScale = 0.85 + 0.15 * d.back;
    // The share of the roll already done, ignoring direction: half a turn of a one-turn roll gives
    // 0.5. Taking at least one turn avoids dividing by zero.
    d.rollProgress = std::min(1.0, std::fabs(H.roll) / (std::max(1.0, rollTurns) * 2 * M_PI));
    return d;
}

// At back = 0 the hat floats one ry too high at 0.85 of its size; at back = 1 both steps change
// nothing.
void hatPop(QPainter &p, const NubboH &H, const Derived &d)
{
    p.translate(0, -(1 - d.back) * H.ry);
    p.scale(d.hatScale, d.hatScale);
}

void slide(QPainter &p, const NubboH &H, double presence, double k)
{
    p.translate(0, (1 - presence) * k * H.ry);
}

void grow(QPainter &p, const Derived &d)
{
    // A scale of zero or less would collapse or flip the drawing, so it is kept slightly positive.
    const double s = std::max(0.001, d.back);
    p.scale(s, s);
}

void tumble(QPainter &p, const NubboH &H, const Derived &d)
{
    const double q = d.rollProgress;
    p.translate(H.physDx * H.rx * 0.2 * std::sin(M_PI * q), -(0.45 * H.ry * std::sin(M_PI * q)));
    p.rotate(0.35 * std::sin(2 * M_PI * q) * 180 / M_PI);
}

// ---- The picture cache ---------------------------------------------------------

// Everything a drawing reads: the same key paints the same picture.
struct LayerKey
{
    QString outfit;
    int layer = 0; // 0 behind, 1 front, 2 front piece drawn behind
    // The numbers are compared exactly, so a small change in any of them causes a repaint. A new
    // input read by a drawing has to be added here, or stale pictures will appear. The simplified
    // flag needs no field because it follows from R.
    double R = 0, yaw = 0, pitch = 0, physDx = 0, physDy = 0, roll = 0, rollProgress = 0;
    double scale = 1;
    bool operator==(const LayerKey &) const = default;
};

// A null image marks an entry that has not been filled yet, while an empty rect marks a drawing
// that left no pixels.
struct CachedLayer
{
    LayerKey key;
    QImage image;
    QRectF rect; // in the body frame
    quint64 used = 0;
};

// Each render thread keeps its own; a few entries cover the island's
// mascot, the minis and the desktop mascot at their sizes.
struct LayerCache
{
    std::array<CachedLayer, 12> entries;
    quint64 clock = 0;
    int painted = 0;
};

// Being thread_local, the cache needs no lock, and its images are not shared between render
// threads.
LayerCache &cache()
{
    thread_local LayerCache c;
    return c;
}

// The root of the determinant is the mean scale of both axes. Scales of 2 and 1.9 give 1.95, which
// rounds up to 2, so the stored picture is not coarser than needed within the limits of 0.25 and
// 16.
double deviceScale(const QPainter &p)
{
    const QTransform t = p.combinedTransform();
    const double s = std::sqrt(std::fabs(t.determinant()));
    // Steps of a quarter keep the key stable under small squash changes.
    return std::clamp(std::ceil(s * 4) / 4, 0.25, 16.0);
}

// Paints routine (working in the body frame) through the cache into p,
// whose transform and opacity are already set.
void drawCached(QPainter &p, LayerKey key, const NubboH &H,
                const std::function<void(QPainter &)> &routine)
{
    // Filled in here, since the caller has finished setting the transform by now.
    key.scale = deviceScale(p);
    LayerCache &c = cache();
    CachedLayer *hit = nullptr;
    CachedLayer *oldest = &c.entries[0];
    for (CachedLayer &e : c.entries) {
        if (!e.image.isNull() && e.key == key)
            hit = &e;
        // Unfilled entries have used = 0 and are therefore taken before any picture is thrown out.
        if (e.used < oldest->used)
            oldest = &e;
    }
    if (!hit) {
        // Room for the tallest hat above the head and a collar below it.
        const QRectF bounds(-2.4 * H.rx, -3.6 * H.ry, 4.8 * H.rx, 6.0 * H.ry);
        // With rx = ry = 20 and a scale of 2 the canvas is 192 by 240 pixels.
        const QSize size(int(std::ceil(bounds.width() * key.scale)),
                         int(std::ceil(bounds.height() * key.scale)));
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            // The inner block ends this painter before the pixels are read below.
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing, true);
            ip.scale(key.scale, key.scale);
            // Qt applies the later call to the coordinates first, so points are shifted and then
            // scaled, and the top left corner of bounds lands on pixel (0, 0).
            ip.translate(-bounds.topLeft());
            routine(ip);
        }
        // Keep only what was painted.
        int top = size.height(), bottom = -1, left = size.width(), right = -1;
        for (int y = 0; y < img.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                if (qAlpha(line[x]) == 0)
                    continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        hit = oldest;
        hit->key = key;
        // Nothing was painted. A 1 by 1 image is stored instead of a null one because the lookup
        // skips null images; this way the blank result is remembered too.
        if (bottom < 0) {
            hit->image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            hit->image.fill(Qt::transparent);
            hit->rect = QRectF();
        } else {
            const QRect crop(left, top, right - left + 1, bottom - top + 1);
            hit->image = img.copy(crop);
            // Converts the crop from pixels back to body units: with rx = 20 and scale 2, a left
            // edge at pixel 40 becomes -48 + 20 = -28.
            hit->rect = QRectF(bounds.left() + crop.left() / key.scale, bounds.top() + crop.top() / key.scale,
                               crop.width() / key.scale, crop.height() / key.scale);
        }
        ++c.painted;
    }
    // Hits are stamped as well as new pictures, so the entry replaced next is the one unused for
    // longest.
    hit->used = ++c.clock;
    if (hit->rect.isEmpty())
        return;
    // The stored scale is rounded, so the image is usually resampled a little and needs smoothing.
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(hit->rect, hit->image);
}

// Position, tilt, squash and opacity are not in the key because the painter applies them when the
// image is drawn. The final 1 is a filler that drawCached overwrites.
LayerKey keyFor(const Outfit &o, int layer, const NubboH &H, const Derived &d)
{
    return LayerKey{o.rawValue(), layer, H.R, H.yaw, H.pitch, H.physDx, H.physDy, H.roll,
                    d.rollProgress, 1};
}

// The front routine of an outfit, on the body frame.
void drawFrontRoutine(QPainter &ctx, const Outfit &o, const NubboH &H, bool simplified)
{
    const QPainterPath bodyPath = nubboOutfitPath(H.rx, H.ry);
    if (is(o, "partyHat"))
        drawPartyHatFront(ctx, H, bodyPath, simplified);
    else if (is(o, "beanie"))
        drawBeaniesFront(ctx, H, bodyPath, simplified);
    else if (is(o, "crown")) {
        // The contact shade: a faint brown band on the head just below the crown's base.
        {
            ctx.save();
            ctx.setClipPath(bodyPath, Qt::IntersectClip);
            ctx.setClipPath(mCapClip(H, crownYb(H) - 0.1, 1, 3), Qt::IntersectClip);
            // Inverting the cap above the crown's base and intersecting it with the cap that
            // starts 0.1 lower leaves just the strip between the two heights.
            QPainterPath outside = mInvert(mCapClip(H, crownYb(H), 1, 3), H);
            outside.setFillRule(Qt::OddEvenFill);
            ctx.setClipPath(outside, Qt::IntersectClip);
            ctx.fillRect(QRectF(-4 * H.rx, -4 * H.ry, 8 * H.rx, 8 * H.ry),
                         QColor::fromRgbF(0.314f, 0.196f, 0, 0.12f));
            ctx.restore();
        }
        drawCrownPart(ctx, H, 1, simplified);
    } else if (is(o, "sunglasses"))
        drawSunglassesFront(ctx, H, bodyPath);
    else if (is(o, "roundGlasses"))
        drawRoundGlassesFront(ctx, H, bodyPath);
    else if (is(o, "bow"))
        drawBowFront(ctx, H, bodyPath);
    else if (is(o, "scarf"))
        drawScarfFront(ctx, H);
    else if (is(o, "witchHat"))
        drawWitchHatFront(ctx, H, bodyPath);
    else if (is(o, "pumpkin"))
        drawPumpkinFront(ctx, H, bodyPath, simplified);
    else if (is(o, "santaHat"))
        drawSantaHatFront(ctx, H, bodyPath);
    else
        drawMoreOutfitsFront(ctx, o, H, simplified);
}

// The front pass gives up early on outfits not listed here, so a new front drawing needs an entry
// in one of these lists as well as its branch.
bool hasFrontRoutine(const Outfit &o)
{
    return isRollingHat(o) || isFaceWorn(o) || isAny(o, {"vampire", "headphones"});
}

} // namespace

// Rolls and projects the forward axis and checks its depth. Exactly edge-on counts as looking at
// the viewer; both passes ask this function, so a face piece lands in one of them and not in both.
bool outfitFaceLooksAtViewer(const NubboH &H)
{
    return mProjRoll(H, P3{0, 0, 1}).z >= 0;
}

// Counts cache misses on the calling thread; layers served from the cache do not raise it.
int outfitLayerPaintCount()
{
    return cache().painted;
}

// The order matters: scaling comes last, so the squash acts along the body's own tilted axes and
// not along the screen's.
void outfitBodyTransform(QPainter &context, double cx, double cy, double tilt, double sx, double sy)
{
    context.translate(cx, cy);
    if (tilt != 0)
        context.rotate(tilt * 180 / M_PI);
    context.scale(sx, sy);
}

void drawMoreOutfitsFront(QPainter &ctx, const Outfit &o, const NubboH &H, bool simplified)
{
    if (is(o, "vampire"))
        drawVampireFangsFront(ctx, H);
    else if (is(o, "elfHat"))
        drawElfHatFront(ctx, H, simplified);
    else if (is(o, "baseballCap"))
        drawBaseballCapFront(ctx, H, simplified);
    else if (is(o, "headphones"))
        drawHeadphonesCupsFront(ctx, H);
    else if (is(o, "chefHat"))
        drawChefHatFront(ctx, H, simplified);
    else if (is(o, "cowboyHat"))
        drawCowboyHatFront(ctx, H);
    else if (is(o, "flowerCrown"))
        drawFlowerCrownFront(ctx, H, simplified);
    else if (is(o, "bowTie"))
        drawBowTieFront(ctx, H);
}

// Crown, witch hat and bunny ears are handled by the caller because they need extra arguments or
// have their own routines. Other names draw nothing.
void drawMoreOutfitsBack(QPainter &ctx, const Outfit &o, const NubboH &H)
{
    if (is(o, "devilHorns"))
        drawDevilHornsBack(ctx, H);
    else if (is(o, "catEars"))
        drawCatEarsBack(ctx, H);
    else if (is(o, "vampire"))
        drawVampireCollarBack(ctx, H);
    else if (is(o, "frankenBolts"))
        drawFrankenBoltsBack(ctx, H);
    else if (is(o, "elfHat"))
        drawElfEarsBack(ctx, H);
    else if (is(o, "headphones"))
        drawHeadphonesBandBack(ctx, H);
}

void drawOutfitFrontStatic(QPainter &context, const Outfit &outfit, const NubboH &H, double cx,
                           double cy, double tilt, double sx, double sy, double, double morph,
                           bool, double presence, double rollTurns)
{
    if (outfit.isNone() || outfit.isAutomatic() || outfit.isCostume() || !hasFrontRoutine(outfit))
        return;
    const Derived d = derive(H, morph, presence, rollTurns);
    if (d.fade <= 0.01)
        return;
    if (isFaceWorn(outfit) && !outfitFaceLooksAtViewer(H))
        return;
    // The vampire is not listed as face-worn because its collar has a back drawing of its own; the
    // fangs simply disappear when the face turns away.
    if (is(outfit, "vampire") && !outfitFaceLooksAtViewer(H))
        return;
    if (d.alpha <= 0.005)
        return;

    context.save();
    outfitBodyTransform(context, cx, cy, tilt, sx, sy);
    // Multiplying keeps an opacity the caller has already set.
    context.setOpacity(context.opacity() * d.alpha);
    // Tumbling replaces the entrance movement while the roll is above 0.01, so the two do not add
    // up.
    if (isRollingHat(outfit) && std::fabs(H.roll) > 0.01)
        tumble(context, H, d);
    else if (isRollingHat(outfit))
        hatPop(context, H, d);
    else if (isAny(outfit, {"sunglasses", "roundGlasses"}))
        slide(context, H, presence, 0.25);
    else if (is(outfit, "scarf"))
        slide(context, H, presence, 0.3);
    else if (is(outfit, "bow"))
        grow(context, d);
    const bool simplified = d.simplified;
    drawCached(context, keyFor(outfit, 1, H, d), H,
               [&](QPainter &p) { drawFrontRoutine(p, outfit, H, simplified); });
    context.restore();
}

void drawOutfitBehindStatic(QPainter &context, const Outfit &outfit, const NubboH &H, double cx,
                            double cy, double tilt, double sx, double sy, double, double morph,
                            bool, double presence, double rollTurns)
{
    if (outfit.isNone() || outfit.isAutomatic() || outfit.isCostume())
        return;
    const Derived d = derive(H, morph, presence, rollTurns);
    if (d.fade <= 0.01 || d.alpha <= 0.005)
        return;

    if (isFaceWorn(outfit)) {
        if (outfitFaceLooksAtViewer(H))
            return;
        context.save();
        outfitBodyTransform(context, cx, cy, tilt, sx, sy);
        context.setOpacity(context.opacity() * d.alpha);
        const bool simplified = d.simplified;
        // Layer 2 keeps this picture apart from the same routine's front version. The slide and
        // grow movements are not applied in this pass.
        drawCached(context, keyFor(outfit, 2, H, d), H,
                   [&](QPainter &p) { drawFrontRoutine(p, outfit, H, simplified); });
        context.restore();
        return;
    }

    const bool crownOrWitch = isAny(outfit, {"crown", "witchHat"});
    const bool bunny = is(outfit, "bunnyEars");
    if (!crownOrWitch && !bunny
        && !isAny(outfit, {"devilHorns", "catEars", "vampire", "frankenBolts", "elfHat", "headphones"}))
        return;

    context.save();
    outfitBodyTransform(context, cx, cy, tilt, sx, sy);
    context.setOpacity(context.opacity() * d.alpha);
    // The back halves of the crown and witch hat must tumble exactly as their front halves do, or
    // the hat would split during a roll. The elf's ears stay on the head although the elf hat
    // tumbles.
    if (crownOrWitch && std::fabs(H.roll) > 0.01)
        tumble(context, H, d);
    else
        hatPop(context, H, d);
    const bool simplified = d.simplified;
    // Below the same roll threshold the ears are drawn at rest.
    const double earRoll = std::fabs(H.roll) <= 0.01 ? 0 : d.rollProgress;
    drawCached(context, keyFor(outfit, 0, H, d), H, [&](QPainter &p) {
        if (is(outfit, "crown"))
            drawCrownPart(p, H, -1, simplified);
        else if (is(outfit, "witchHat"))
            drawWitchHatBack(p, H);
        else if (bunny)
            drawBunnyEarsBack(p, H, earRoll);
        else
            drawMoreOutfitsBack(p, outfit, H);
    });
    context.restore();
}
