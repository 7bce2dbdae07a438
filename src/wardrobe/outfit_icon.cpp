/*
 * Paints one outfit as a small tile picture. drawOutfitIcon() chooses between a costume's image,
 * the no-outfit sign and the mini head, which gets a badge for the automatic outfit. The helpers
 * place themselves from the given size and put the painter's state back, so they can follow one
 * another on the same painter. OutfitIconItem holds the two outfits involved and repaints when
 * either changes; the seasonal one only matters while the outfit is automatic.
 */
#include "wardrobe/outfit_icon.h"

#include "mascot/nubbo_costume_figure.h"
#include "mascot/outfit_geometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

QColor rgbF(double r, double g, double b, double a = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

void drawCostumePicture(QPainter &ctx, const QSizeF &size, const NubboCostume &costume,
                        const QImage &image)
{
    const double w = size.width(), h = size.height();
    // aspect is height over width, and the longer edge takes 92% of the tile's shorter one. In a
    // 40 by 40 tile side is 36.8: an aspect of 1.25 gives 29.44 by 36.8, and 0.8 gives 36.8 by
    // 29.44.
    const double side = std::min(w, h) * 0.92;
    const double a = costume.aspect;
    const double pw = a > 1 ? side / a : side;
    const double ph = pw * a;
    const QRectF R((w - pw) / 2, (h - ph) / 2, pw, ph);
    ctx.save();
    ctx.setRenderHint(QPainter::SmoothPixmapTransform, true);
    ctx.drawImage(R, image);
    ctx.restore();
    for (const NubboCostume::Eye &eye : costume.eyes) {
        // Eye positions and radii are fractions of the picture, not of the tile, so they follow it
        // at any size: rx 0.05 on a 29.44 wide picture makes an eye 2.944 wide.
        const double ew = eye.rx * 2 * pw;
        const double eh = eye.ry * 2 * ph;
        QPainterPath p;
        p.addRoundedRect(QRectF(R.left() + eye.cx * pw - ew / 2, R.top() + eye.cy * ph - eh / 2, ew, eh),
                         ew / 2, ew / 2);
        ctx.fillPath(p, rgbF(0.086, 0.086, 0.106));
    }
}

// The mini head wearing u; layers only when asked.
void drawMiniHead(QPainter &ctx, const QSizeF &size, const Outfit &u, bool layers, bool highlight,
                  bool pumpkinBody)
{
    const double cx = size.width() / 2;
    // drawAutoBadge() repeats this 6.2 offset, so the two must change together or the badge slips
    // off its place on the head.
    const double hy = size.height() / 2 + 6.2;
    const NubboH H(10);
    const QPainterPath P = nubboOutfitPath(11.4, 8.8);
    // What lies behind the head has to be painted before the body covers it. This call and its
    // front counterpart run outside the translated block, which is why they are given cx and hy.
    if (layers)
        drawOutfitBehindStatic(ctx, u, H, cx, hy, 0, 1, 1, 0, 0, false, 1, 1);

    ctx.save();
    ctx.translate(cx, hy);
    QLinearGradient body(QPointF(7.98, -7.48), QPointF(-9.12, 7.92));
    body.setColorAt(0, pumpkinBody ? hexColor(u"#FFA94D") : rgbF(0.929, 0.929, 0.937));
    body.setColorAt(1, pumpkinBody ? hexColor(u"#E8590C") : rgbF(0.769, 0.773, 0.792));
    ctx.fillPath(P, body);
    // The gradient runs from radius 1.5 to 12.5, so the stop at 0.6 lies at 1.5 + 0.6 × 11 = 8.1:
    // the shade starts there and darkens towards the edge.
    QRadialGradient rim(QPointF(0, 0), 12.5, QPointF(0, 0), 1.5);
    if (highlight)
        rim.setColorAt(0, rgbF(0, 0, 0, 0));
    rim.setColorAt(0.6, rgbF(0, 0, 0, 0));
    rim.setColorAt(1, rgbF(0, 0, 0, 0.2));
    ctx.fillPath(P, rim);
    if (highlight) {
        QRadialGradient hi(QPointF(3.876, -4.048), 4.2);
        hi.setColorAt(0, rgbF(1, 1, 1, 0.55));
        hi.setColorAt(1, rgbF(1, 1, 1, 0));
        ctx.fillPath(P, hi);
    }
    // From here to restore() the eyes are cut at the head's outline. The clip must be gone before
    // the front layers, or anything worn beyond the outline would be cut too.
    ctx.setClipPath(P, Qt::IntersectClip);
    for (const EyeFrame &f : mEyeFrames(H)) {
        if (!f.visible)
            continue;
        ctx.save();
        ctx.translate(f.x, f.y);
        ctx.scale(f.fx, f.fy);
        // An eye never gets flatter than 0.3 of its width, so a closed one still shows as a line:
        // width 3 and height 0.5 give a height of 0.9 and a corner radius of 0.45.
        const double eh = std::max(f.h, f.w * 0.3);
        const double r = std::min(f.w / 2, eh / 2);
        QPainterPath e;
        e.addRoundedRect(QRectF(-f.w / 2, -eh / 2, f.w, eh), r, r);
        ctx.fillPath(e, rgbF(0.102, 0.082, 0.071));
        ctx.restore();
    }
    ctx.restore();

    if (layers)
        drawOutfitFrontStatic(ctx, u, H, cx, hy, 0, 1, 1, 0, 0, false, 1, 1);
}

void drawAutoBadge(QPainter &ctx, const QSizeF &size)
{
    ctx.save();
    ctx.translate(size.width() / 2, size.height() / 2 + 6.2 + 6.336);
    QPainterPath badge;
    badge.addRoundedRect(QRectF(-7, -3.25, 14, 6.5), 3.25, 3.25);
    ctx.fillPath(badge, rgbF(0, 0, 0, 0.6));
    // The page's points are the item's pixels; a tenfold pixel size drawn at
    // a tenth gives the badge's 4.2 whatever the screen's dpi.
    QFont font = ctx.font();
    font.setPixelSize(42);
    font.setWeight(QFont::DemiBold);
    ctx.setFont(font);
    ctx.setPen(Qt::white);
    // Scaling comes after the pill is filled, so only the text is in tenths: its 140 by 65 box is
    // the pill's 14 by 6.5.
    ctx.scale(0.1, 0.1);
    ctx.drawText(QRectF(-70, -32.5, 140, 65), Qt::AlignCenter, QObject::tr("AUTO"));
    ctx.restore();
}

void drawNoOutfitSign(QPainter &ctx, const QSizeF &size)
{
    ctx.save();
    ctx.translate(size.width() / 2, size.height() / 2);
    QPen pen(hexColor(u"#454850"), 1.4);
    pen.setCapStyle(Qt::RoundCap);
    ctx.setPen(pen);
    ctx.setBrush(Qt::NoBrush);
    ctx.drawEllipse(QRectF(-5.33, -5.33, 10.66, 10.66));
    // The bar's ends lie about 5.15 from the centre, just short of the ring's radius of 5.33, so
    // the round caps merge into the ring's stroke.
    ctx.drawLine(QPointF(-3.64, 3.64), QPointF(3.64, -3.64));
    ctx.restore();
}

} // namespace

void drawOutfitIcon(QPainter &context, const QSizeF &size, const Outfit &outfit,
                    const Outfit &seasonal)
{
    context.save();
    context.setRenderHint(QPainter::Antialiasing, true);
    // An outfit's own costume comes first; the season's is used only for the automatic outfit.
    auto costume = outfit.costume();
    if (!costume && outfit.isAutomatic())
        costume = seasonal.costume();
    if (costume) {
        const QImage image = nubboCostumeImage(costume->id);
        // A costume whose image cannot be had falls through to the drawings below, so the tile is
        // not left empty. The early return needs its own restore() to match the save() above.
        if (!image.isNull()) {
            drawCostumePicture(context, size, *costume, image);
            context.restore();
            return;
        }
    }
    if (outfit.isNone()) {
        drawNoOutfitSign(context, size);
    } else if (outfit.isAutomatic()) {
        // A season of none or automatic gives nothing to wear, so the head stays bare. The
        // automatic tile keeps the grey body without highlight even when the season's outfit is
        // the pumpkin.
        drawMiniHead(context, size, seasonal, !seasonal.isNone() && !seasonal.isAutomatic(), false,
                     false);
        drawAutoBadge(context, size);
    } else {
        drawMiniHead(context, size, outfit, true, true,
                     outfit.rawValue() == QLatin1String("pumpkin"));
    }
    context.restore();
}

OutfitIconItem::OutfitIconItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

// An unknown name becomes the none outfit, so outfit() may return something other than the text
// that was set. A value equal to the current one causes neither signal nor repaint.
void OutfitIconItem::setOutfit(const QString &raw)
{
    const Outfit o = Outfit::fromRawValue(raw).value_or(Outfit::none());
    if (o == m_outfit)
        return;
    m_outfit = o;
    Q_EMIT outfitChanged();
    update();
}

void OutfitIconItem::setSeasonal(const QString &raw)
{
    const Outfit o = Outfit::fromRawValue(raw).value_or(Outfit::none());
    if (o == m_seasonal)
        return;
    m_seasonal = o;
    Q_EMIT seasonalChanged();
    update();
}

void OutfitIconItem::paint(QPainter *painter)
{
    drawOutfitIcon(*painter, QSizeF(width(), height()), m_outfit, m_seasonal);
}
