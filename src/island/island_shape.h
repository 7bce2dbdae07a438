#pragma once

// The island's outline: a rectangle hanging from the top edge with rounded
// bottom corners, and top corners that are rounded, square, or (for a
// negative top radius) ears that curve up to the top line at the outer edges.

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>

class IslandShape
{
public:
    double width = 0;
    double height = 0;
    double cornerRadius = 0; // bottom corners; negative counts as 0
    double topRadius = 0;    // >= 0: top corner radius; < 0: ear size

    // Built from the four values alone, starting at the origin.
    QPainterPath path() const;
};

// The outline filled with one colour, as a QML item. The four values animate
// independently; the outline is rebuilt from them at every frame.
class IslandShapeItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double shapeWidth READ shapeWidth WRITE setShapeWidth NOTIFY shapeChanged)
    Q_PROPERTY(double shapeHeight READ shapeHeight WRITE setShapeHeight NOTIFY shapeChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)
    Q_PROPERTY(double topRadius READ topRadius WRITE setTopRadius NOTIFY shapeChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY shapeChanged)

public:
    explicit IslandShapeItem(QQuickItem *parent = nullptr);

    double shapeWidth() const { return m_shape.width; }
    void setShapeWidth(double v);
    double shapeHeight() const { return m_shape.height; }
    void setShapeHeight(double v);
    double cornerRadius() const { return m_shape.cornerRadius; }
    void setCornerRadius(double v);
    double topRadius() const { return m_shape.topRadius; }
    void setTopRadius(double v);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &c);

    void paint(QPainter *painter) override;
    bool contains(const QPointF &point) const override;

signals:
    void shapeChanged();

private:
    void changed();

    IslandShape m_shape;
    QColor m_fill = Qt::black;
};
