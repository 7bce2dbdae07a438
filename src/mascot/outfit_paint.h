#pragma once

// Small painting habits shared by the accessory drawings: state copies,
// fills and strokes with explicit caps and joins, sRGB colours.

#include "mascot/outfit_geometry.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <initializer_list>
#include <utility>

// A copy of the painter's state for the lifetime of the object: clips and
// transforms made through it are undone at the end of the scope.
class PainterCopy
{
public:
    explicit PainterCopy(QPainter &p) : m_p(p) { m_p.save(); }
    ~PainterCopy() { m_p.restore(); }
    PainterCopy(const PainterCopy &) = delete;
    PainterCopy &operator=(const PainterCopy &) = delete;
    QPainter &operator*() { return m_p; }
    QPainter *operator->() { return &m_p; }

private:
    QPainter &m_p;
};

inline QColor srgb(double r, double g, double b, double a = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

inline QColor srgb255(int r, int g, int b, double a = 1)
{
    return srgb(r / 255.0, g / 255.0, b / 255.0, a);
}

inline QColor white(double a = 1) { return srgb(1, 1, 1, a); }
inline QColor black(double a = 1) { return srgb(0, 0, 0, a); }
inline QColor clearColor() { return srgb(0, 0, 0, 0); }

inline QLinearGradient linear(std::initializer_list<std::pair<QColor, double>> stops, QPointF a,
                              QPointF b)
{
    QLinearGradient g(a, b);
    for (const auto &s : stops)
        g.setColorAt(s.second, s.first);
    return g;
}

inline QRadialGradient radial(std::initializer_list<std::pair<QColor, double>> stops, QPointF c,
                              double radius)
{
    QRadialGradient g(c, std::max(0.001, radius));
    for (const auto &s : stops)
        g.setColorAt(s.second, s.first);
    return g;
}

inline void fill(QPainter &p, const QPainterPath &path, const QBrush &brush)
{
    p.fillPath(path, brush);
}

// Butt caps and miter joins unless asked otherwise.
inline void stroke(QPainter &p, const QPainterPath &path, const QBrush &brush, double width,
                   Qt::PenCapStyle cap = Qt::FlatCap, Qt::PenJoinStyle join = Qt::MiterJoin)
{
    QPen pen(brush, width, Qt::SolidLine, cap, join);
    // Qt measures the limit from the join point, half of a limit of 10
    // measured across the stroke.
    pen.setMiterLimit(5);
    p.strokePath(path, pen);
}

inline void strokeRound(QPainter &p, const QPainterPath &path, const QBrush &brush, double width)
{
    stroke(p, path, brush, width, Qt::RoundCap);
}

inline void strokeRoundJoin(QPainter &p, const QPainterPath &path, const QBrush &brush, double width)
{
    stroke(p, path, brush, width, Qt::RoundCap, Qt::RoundJoin);
}

inline void clipTo(QPainter &p, const QPainterPath &path)
{
    p.setClipPath(path, Qt::IntersectClip);
}

inline QPainterPath windingPathOf(QPainterPath p)
{
    p.setFillRule(Qt::WindingFill);
    return p;
}

inline QPainterPath ellipsePath(const QRectF &r)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(r);
    return p;
}

inline QPainterPath circlePath(QPointF c, double r)
{
    return ellipsePath(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
}

inline QPainterPath roundedRectPath(const QRectF &r, double radius)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addRoundedRect(r, radius, radius);
    return p;
}

inline QPainterPath linePath(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

// The rectangle far larger than the head that tints and overlays fill.
inline QRectF bigRect(const NubboH &H)
{
    return QRectF(-4 * H.rx, -4 * H.ry, 8 * H.rx, 8 * H.ry);
}

inline QPainterPath bigRectPath(const NubboH &H)
{
    QPainterPath p;
    p.addRect(bigRect(H));
    return p;
}

// A strip of the head between the rings y1 (lower) and y2 (upper): clips
// the painter to the cap region above y1 and outside the one above y2.
inline void clipToBand(QPainter &p, const NubboH &H, double y1, double y2, double s)
{
    clipTo(p, mCapClip(H, y1, s));
    clipTo(p, mInvert(mCapClip(H, y2, s), H));
}

// The faint tint on the head just under a hat's rim: the skin above the
// ring at height y, inside the body outline.
inline void contactShade(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath, double y,
                         const QColor &tint)
{
    // The cap region lies inside the big rectangle, so filling it is the
    // same tint with one clip fewer and smooth edges.
    PainterCopy c(ctx);
    clipTo(*c, bodyPath);
    fill(*c, mCapClip(H, y, 1), tint);
}
