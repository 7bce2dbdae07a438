/*
 * Paints a card's surface from one string: setWash stores the name and schedules a repaint, and
 * paint resolves it to a colour through washFromName and washColor each time it runs. An unknown
 * name travels as nullopt and ends as a fully clear colour, which paint takes as no glow. Fill,
 * glow and outline go down in that order, so the hair-line stays on top of the glow.
 */
#include "island/card_background.h"

#include "island/island_kit.h"
#include "mascot/banded_blit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

CardBackgroundPainter::CardBackgroundPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void CardBackgroundPainter::setWash(const QString &wash)
{
    if (m_wash == wash)
        return;
    m_wash = wash;
    update();
    emit washChanged();
}

QColor CardBackgroundPainter::panelColor() { return IslandKit::color("#141518"); }

std::optional<CardBackgroundPainter::Wash> CardBackgroundPainter::washFromName(const QString &name)
{
    static const QHash<QString, Wash> names = {{"red", Wash::red},     {"green", Wash::green},
                                               {"pink", Wash::pink},   {"amber", Wash::amber},
                                               {"cyan", Wash::cyan},   {"indigo", Wash::indigo},
                                               {"soft", Wash::soft},   {"mint", Wash::mint}};
    const auto it = names.constFind(name);
    // The lookup is case-sensitive: "Red" finds nothing, just like the empty name, and the card is
    // drawn without a glow.
    if (it == names.constEnd())
        return std::nullopt;
    return *it;
}

QColor CardBackgroundPainter::washColor(std::optional<Wash> wash)
{
    if (!wash)
        return QColor(0, 0, 0, 0);
    switch (*wash) {
    case Wash::red: return IslandKit::colorAlpha("#F4505E", 0.55);
    case Wash::green: return IslandKit::colorAlpha("#34D399", 0.5);
    case Wash::pink: return IslandKit::colorAlpha("#F472B6", 0.55);
    case Wash::amber: return IslandKit::colorAlpha("#F5A524", 0.42);
    case Wash::cyan: return IslandKit::colorAlpha("#22D3EE", 0.38);
    case Wash::indigo: return IslandKit::colorAlpha("#6366F1", 0.5);
    case Wash::soft: return QColor::fromRgbF(1, 1, 1, 0.08f);
    case Wash::mint: return IslandKit::colorAlpha("#34D399", 0.22);
    }
    // Reached only by a value outside the enum. Without a default case the compiler can warn when
    // a new wash has no colour here.
    return QColor(0, 0, 0, 0);
}

void CardBackgroundPainter::paint(QPainter *painter)
{
    const QRectF r(0, 0, width(), height());
    if (r.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(r, radius, radius);
    const QColor glow = washColor(washFromName(m_wash));
    const QPen outline(QColor::fromRgbF(1, 1, 1, 0.035f), 1);
    // Qt's raster engine hands a fill or an outline of many rows to its
    // worker threads and waits for them: for a card that hand-over cost
    // three times the painting. In bands each stays on this thread (the
    // outline, clipped, is smoothed a few levels apart at its corners).
    paintInBands(*painter, r, pathBandRows, [&] {
        painter->fillPath(panel, panelColor());
        if (glow.alpha() > 0) {
            QColor clear = glow;
            clear.setAlpha(0);
            // The centre lies below the card: at a height of 200 it sits at y = 260. The glow is
            // fully clear from 0.7 * 280 = 196 away, so straight above the centre it ends at y =
            // 64.
            QRadialGradient g(QPointF(r.width() * 0.5, r.height() * glowCenterY), glowRadius);
            g.setColorAt(0, glow);
            g.setColorAt(glowStop, clear);
            g.setColorAt(1, clear);
            painter->save();
            // Keeps the glow out of the rounded corners. IntersectClip narrows a clip that is
            // already set instead of replacing it, and the restore lifts this one before the
            // outline, which straddles the panel's edge.
            painter->setClipPath(panel, Qt::IntersectClip);
            painter->fillRect(r, g);
            painter->restore();
        }
        painter->setPen(outline);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(panel);
    });
}
