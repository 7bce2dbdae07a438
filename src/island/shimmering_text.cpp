/*
 * Paints one line of text as a path filled with a still gradient. A changed text or font is
 * measured again for the implicit size and then repainted; paint takes its own measure, so the
 * gradient spans the text rather than the item.
 */
#include "island/shimmering_text.h"

#include "island/island_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

ShimmeringTextItem::ShimmeringTextItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    m_font.setFamily(IslandKit::fontFamily());
    m_font.setPixelSize(13);
    measure();
}

void ShimmeringTextItem::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    measure();
    update();
    emit textChanged();
}

void ShimmeringTextItem::setFont(const QFont &font)
{
    if (m_font == font)
        return;
    m_font = font;
    measure();
    update();
    emit textChanged();
}

void ShimmeringTextItem::measure()
{
    const QFontMetricsF fm(m_font);
    setImplicitWidth(m_text.isEmpty() ? 0 : fm.horizontalAdvance(m_text));
    setImplicitHeight(fm.height());
}

void ShimmeringTextItem::paint(QPainter *painter)
{
    if (m_text.isEmpty())
        return;
    const QFontMetricsF fm(m_font);
    const double w = fm.horizontalAdvance(m_text);
    QLinearGradient g(0, 0, w, 0);
    const QColor grey = IslandKit::color("#7c818a");
    // For text 100 pixels wide, white peaks at 40 and plain grey runs from 70 on.
    g.setColorAt(0, grey);
    g.setColorAt(0.4, Qt::white);
    g.setColorAt(0.7, grey);
    g.setColorAt(1, grey);
    QPainterPath path;
    // addText takes the baseline, so the ascent is added to keep the glyph tops inside the item.
    path.addText(0, fm.ascent(), m_font, m_text);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, g);
}
