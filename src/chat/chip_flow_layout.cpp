/*
 * Wraps visible children into rows and reports the space they take as its implicit size. Changes
 * to spacing, width, children or their implicit sizes only request a polish; Qt Quick then calls
 * updatePolish before the next frame, so several changes share one pass. The arithmetic sits in
 * place, which touches no items.
 */
#include "chat/chip_flow_layout.h"

#include <algorithm>

ChipFlowLayout::ChipFlowLayout(QQuickItem *parent) : QQuickItem(parent) {}

void ChipFlowLayout::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
    polish();
}

ChipFlowLayout::Placement ChipFlowLayout::place(const QList<QSizeF> &sizes, qreal width, qreal spacing)
{
    Placement out;
    out.size = QSizeF(0, 0);
    if (sizes.isEmpty())
        return out;
    qreal x = 0, y = 0, rowHeight = 0, widest = 0;
    for (const QSizeF &s : sizes) {
        // The test on x keeps an over-wide first chip from leaving an empty row above it. With
        // width 100, spacing 6 and chips 40, 50 and 30 wide, all 20 high, the first two start at 0
        // and 46; the third would end at 132, so it goes to (0, 26). The size is 96 by 46.
        if (x + s.width() > width && x > 0) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        out.origins.append(QPointF(x, y));
        widest = std::max(widest, x + s.width());
        x += s.width() + spacing;
        rowHeight = std::max(rowHeight, s.height());
    }
    out.size = QSizeF(widest, y + rowHeight);
    return out;
}

void ChipFlowLayout::watch(QQuickItem *child)
{
    // A unique connection keeps a child that is removed and added again from being connected
    // twice.
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void ChipFlowLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange && value.item)
        watch(value.item);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        polish();
    QQuickItem::itemChange(change, value);
}

void ChipFlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Rows depend on width alone. The implicit size set by updatePolish can change the height,
    // which must not request another pass.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void ChipFlowLayout::updatePolish()
{
    QList<QQuickItem *> items;
    QList<QSizeF> sizes;
    for (QQuickItem *child : childItems()) {
        // A Repeater sits among the chips it makes; it is not one of them.
        if (!child->isVisible() || child->inherits("QQuickRepeater"))
            continue;
        // Both lists grow together, so index i means the same child in each and in the placement's
        // origins.
        items.append(child);
        sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
    }
    // Without an explicit width the item takes its width from the implicit size set below, so
    // using it as the limit would feed the result back into itself.
    const qreal available = widthValid() && width() > 0 ? width() : unspecifiedWidth;
    const Placement placement = place(sizes, available, m_spacing);
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->setPosition(placement.origins[i]);
        items[i]->setSize(sizes[i]);
    }
    setImplicitSize(placement.size.width(), placement.size.height());
}
