#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>

// Places its children at their own sizes from left to right in rows, like
// words in a paragraph. A child wider than the row sits alone at the start
// of its row and sticks out to the right.
class ChipFlowLayout : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    struct Placement
    {
        QList<QPointF> origins;
        QSizeF size;
    };
    // Unspecified width (measuring without a proposal) counts as 10.
    static constexpr qreal unspecifiedWidth = 10;

    explicit ChipFlowLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

    static Placement place(const QList<QSizeF> &sizes, qreal width, qreal spacing);

Q_SIGNALS:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void watch(QQuickItem *child);

    qreal m_spacing = 6;
};
