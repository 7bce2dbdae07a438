/*
 * Paints a ticker line whose light band moves with the current time. A timer requests repaints and
 * paint works out the band from the clock, so no animation state is kept between frames. Changes
 * of window, visibility and opacity all lead to updateTimer, which runs the timer only while the
 * text can be seen.
 */
#include "island/ticker_shimmer_text.h"

#include "island/ticker_view_model.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

TickerShimmerText::TickerShimmerText(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, [this] { update(); });
    connect(this, &QQuickItem::opacityChanged, this, &TickerShimmerText::updateTimer);
}

void TickerShimmerText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setImplicitSize(QFontMetricsF(m_font).horizontalAdvance(m_text), QFontMetricsF(m_font).height());
    emit textChanged();
    update();
}

void TickerShimmerText::setFont(const QFont &font)
{
    m_font = font;
    setImplicitSize(QFontMetricsF(m_font).horizontalAdvance(m_text), QFontMetricsF(m_font).height());
    emit textChanged();
    update();
}

void TickerShimmerText::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        updateTimer();
}

void TickerShimmerText::updateTimer()
{
    // The band follows the clock, so a pause while nothing shows loses nothing.
    const bool run = window() && isVisible() && opacity() > 0;
    // Starting an active timer would restart its interval, and a fade calls this repeatedly, which
    // could put off the repaints.
    if (run && !m_frames.isActive())
        m_frames.start();
    else if (!run)
        m_frames.stop();
}

void TickerShimmerText::paint(QPainter *painter)
{
    if (m_text.isEmpty())
        return;
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    const double seconds = double(reference.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
    const QVariantList stops = TickerRowLook::shimmerStops(seconds);
    const QFontMetricsF metrics(m_font);
    const QString shown = metrics.elidedText(m_text, Qt::ElideRight, width());
    // The gradient covers the elided text, and at least 1 pixel so that it keeps a direction when
    // nothing fits.
    const qreal textWidth = std::max<qreal>(1, metrics.horizontalAdvance(shown));
    QLinearGradient gradient(0, 0, textWidth, 0);
    const QColor grey(0x7c, 0x81, 0x8a);
    gradient.setColorAt(0, grey);
    // At 1.1 s, halfway through a sweep, the stops are 0.2, 0.5 and 0.8, so the light peak is in
    // the middle.
    gradient.setColorAt(stops[0].toDouble(), grey);
    gradient.setColorAt(stops[1].toDouble(), QColor(0xF2, 0xF3, 0xF5));
    gradient.setColorAt(stops[2].toDouble(), grey);
    gradient.setColorAt(1, grey);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(m_font);
    painter->setPen(QPen(QBrush(gradient), 1));
    // Centres the line vertically: a height of 20, a font height of 16 and an ascent of 12 put the
    // baseline at 14.
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    painter->drawText(QPointF(0, baseline), shown);
}
