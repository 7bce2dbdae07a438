#include "mascot/shaded_costume_cache.h"

#include "mascot/banded_blit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <list>
#include <mutex>
#include <vector>

namespace {

// A look settling on the pointer eases towards it for seconds; shading it
// anew each frame would cost more than the frame. The sheen is a soft
// glow: moved by 1/256 of a look it shifts by a tenth of a pixel and no
// pixel changes by a level; the side shade moves by a fifth of a pixel and
// darkens by about a level.
constexpr double kSheenLookSteps = 256;
// The side shade's narrowest ramp, in picture widths, and the look over
// which it fades in.
constexpr double kSideShadeLeast = 0.5;
constexpr double kSideShadeFadeIn = 0.1;

struct Entry
{
    QString id;
    qint64 pictureKey;
    double aspect;
    double lookX, lookY;
    double scaleX, scaleY;
    ShadedCostume shaded;
};

std::mutex cacheMutex;
std::list<Entry> cache; // most recently used first
std::atomic<int> builds{0};

// A canvas pixel covers at most this many picture pixels across.
constexpr double kSmallestTexelShare = 0.25;

struct Halved
{
    qint64 pictureKey;
    int halvings;
    QImage image;
};
std::list<Halved> halvedPictures; // under cacheMutex

// The picture halved `halvings` times, averaged; kept for the few in use.
QImage halved(const QImage &picture, int halvings)
{
    if (halvings == 0)
        return picture;
    const qint64 key = picture.cacheKey();
    for (const Halved &h : halvedPictures)
        if (h.pictureKey == key && h.halvings == halvings)
            return h.image;
    QImage image = picture.scaled(picture.width() >> halvings, picture.height() >> halvings, Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    halvedPictures.push_front({key, halvings, image});
    while (halvedPictures.size() > std::size_t(kShadedCostumeCacheSize))
        halvedPictures.pop_back();
    return image;
}

// Steps of the look for a picture `canvasWidth` canvas pixels wide: a step
// moves the sheen and the side shade as far as 1/256 does on a picture 100
// pixels wide (a tenth and a fifth of a pixel), so a pill's mini, a third
// of that, is not shaded anew three times as often for the same picture.
double lookSteps(double canvasWidth) { return std::clamp(2.56 * canvasWidth, 16.0, kSheenLookSteps); }

double quantised(double v, double steps) { return std::round(v * steps) / steps; }

// Sizes in steps of 1/32 of a doubling: the edge's fade is then off by at
// most one per cent of its opacity.
double quantisedScale(double v) { return std::exp2(std::round(std::log2(v) * 32) / 32); }

QColor rgbF(double r, double g, double b, double a) { return QColor::fromRgbF(float(r), float(g), float(b), float(a)); }

// How much of a pixel at `inside` picture pixels within the edge an
// antialiased edge covers, the edge's pixels being `scale` canvas pixels.
double edgeCover(double inside, double scale) { return std::clamp(0.5 + inside * scale, 0.0, 1.0); }

ShadedCostume build(const QImage &source, double aspect, double lookX, double lookY, double scaleX, double scaleY)
{
    const QImage picture = source.format() == QImage::Format_ARGB32_Premultiplied
                               ? source
                               : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int pw = picture.width(), ph = picture.height();
    // The border reaches past the last pixel the fade touches.
    const int bx = int(std::ceil(0.5 / scaleX)) + 1, by = int(std::ceil(0.5 / scaleY)) + 1;
    ShadedCostume out;
    out.image = QImage(pw + 2 * bx, ph + 2 * by, QImage::Format_ARGB32_Premultiplied);
    if (out.image.isNull())
        return {};
    // The edge pixels carried outwards, as the resampling reads past the
    // edge of the picture.
    for (int y = 0; y < out.image.height(); ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(picture.constScanLine(std::clamp(y - by, 0, ph - 1)));
        QRgb *to = reinterpret_cast<QRgb *>(out.image.scanLine(y));
        std::fill(to, to + bx, from[0]);
        std::memcpy(to + bx, from, std::size_t(pw) * 4);
        std::fill(to + bx + pw, to + out.image.width(), from[pw - 1]);
    }
    out.borderX = double(bx) / pw;
    out.borderY = double(by) / ph;

    // The shading in the rectangle the picture fills, 1 wide and `aspect`
    // high, mapped onto the picture's pixels.
    const QTransform toPixels(pw, 0, 0, ph / aspect, bx, by);
    QRadialGradient sheen(QPointF(0.5 + 0.28 * lookX, aspect * (0.32 + 0.18 * lookY)), 0.55);
    sheen.setColorAt(0, rgbF(1, 1, 1, 0.18));
    sheen.setColorAt(1, rgbF(1, 1, 1, 0));
    QBrush sheenBrush(sheen);
    sheenBrush.setTransform(toPixels);
    QBrush sideBrush;
    if (lookX != 0) {
        // The ramp keeps half the picture's width at least and fades in over
        // the first tenth of a look: as narrow as the look, it was a step
        // across the face just off centre.
        const double a = std::fabs(lookX);
        const double start = 0.5 + 0.5 * lookX;
        QLinearGradient side(QPointF(start, 0), QPointF(start - std::copysign(std::max(1.4 * a, kSideShadeLeast), lookX), 0));
        side.setColorAt(0, rgbF(0, 0, 0, 0));
        side.setColorAt(1, rgbF(0, 0, 0, (0.1 + 0.16 * a) * std::min(1.0, a / kSideShadeFadeIn)));
        sideBrush = QBrush(side);
        sideBrush.setTransform(toPixels);
    }
    QPainter p(&out.image);
    // Only where the picture is.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    fillRectInBands(p, out.image.rect(), sheenBrush);
    if (lookX != 0)
        fillRectInBands(p, out.image.rect(), sideBrush);
    p.end();

    // The fade over the edge's canvas pixel.
    std::vector<double> coverX(std::size_t(out.image.width()));
    for (int x = 0; x < out.image.width(); ++x) {
        const double c = x - bx + 0.5;
        coverX[std::size_t(x)] = edgeCover(std::min(c, pw - c), scaleX);
    }
    for (int y = 0; y < out.image.height(); ++y) {
        const double c = y - by + 0.5;
        const double cy = edgeCover(std::min(c, ph - c), scaleY);
        QRgb *row = reinterpret_cast<QRgb *>(out.image.scanLine(y));
        for (int x = 0; x < out.image.width(); ++x) {
            const double k = cy * coverX[std::size_t(x)];
            if (k >= 1)
                continue;
            const QRgb v = row[x];
            auto f = [k](int ch) { return int(ch * k + 0.5); };
            row[x] = qRgba(f(qRed(v)), f(qGreen(v)), f(qBlue(v)), f(qAlpha(v)));
        }
    }
    ++builds;
    return out;
}

} // namespace

ShadedCostume shadedCostume(const QString &id, const QImage &picture, double aspect, double lookX, double lookY,
                            QSizeF pixelsPerTexel)
{
    if (picture.isNull() || !(aspect > 0) || !(pixelsPerTexel.width() > 0) || !(pixelsPerTexel.height() > 0) ||
        !std::isfinite(pixelsPerTexel.width()) || !std::isfinite(pixelsPerTexel.height()))
        return {};
    // A picture drawn tiny keeps a border of a few pixels.
    const double sx = quantisedScale(std::max(pixelsPerTexel.width(), 1.0 / 16));
    const double sy = quantisedScale(std::max(pixelsPerTexel.height(), 1.0 / 16));
    const double steps = lookSteps(picture.width() * sx);
    const double qx = quantised(std::clamp(lookX, -1.0, 1.0), steps), qy = quantised(lookY, steps);
    const qint64 key = picture.cacheKey();
    std::lock_guard lock(cacheMutex);
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->pictureKey == key && it->lookX == qx && it->lookY == qy && it->aspect == aspect &&
            it->scaleX == sx && it->scaleY == sy && it->id == id) {
            cache.splice(cache.begin(), cache, it);
            return it->shaded;
        }
    }
    // A picture drawn at a small fraction of its pixels (a pill's mini) is
    // shaded from a copy halved until a canvas pixel is at most four of its
    // own: shading all of it for a few canvas pixels cost more than the
    // frame, and resampled that far it would shimmer.
    int halvings = 0;
    while (std::min(sx, sy) * double(1 << halvings) < kSmallestTexelShare && (picture.width() >> (halvings + 1)) >= 8 &&
           (picture.height() >> (halvings + 1)) >= 8)
        ++halvings;
    const double grow = double(1 << halvings);
    ShadedCostume shaded = build(halved(picture, halvings), aspect, qx, qy, sx * grow, sy * grow);
    if (shaded.image.isNull())
        return shaded;
    cache.push_front({id, key, aspect, qx, qy, sx, sy, shaded});
    while (cache.size() > std::size_t(kShadedCostumeCacheSize))
        cache.pop_back();
    return shaded;
}

void drawShadedCostume(QPainter &painter, const QRectF &rect, const ShadedCostume &costume)
{
    if (costume.image.isNull())
        return;
    const QRectF target = rect.adjusted(-costume.borderX * rect.width(), -costume.borderY * rect.height(),
                                        costume.borderX * rect.width(), costume.borderY * rect.height());
    painter.save();
    // The border's fade is the edge's antialiasing: the engine's own costs
    // three times the resampling, and more again for every band.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect area = painter.deviceTransform().mapRect(target).toAlignedRect();
    if (area.height() <= inlineBandRows) {
        painter.drawImage(target, costume.image);
        painter.restore();
        return;
    }
    const QTransform world = painter.worldTransform();
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform devicePixels = QTransform::fromScale(1 / dpr, 1 / dpr);
    for (int top = area.top(); top <= area.bottom(); top += inlineBandRows) {
        painter.save();
        painter.setWorldTransform(devicePixels);
        painter.setClipRect(QRect(area.left(), top, area.width(), std::min(inlineBandRows, area.bottom() + 1 - top)),
                            Qt::IntersectClip);
        painter.setWorldTransform(world);
        painter.drawImage(target, costume.image);
        painter.restore();
    }
    painter.restore();
}

int shadedCostumeBuilds() { return builds.load(); }
