#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// A rounded box painted as one shape (a capsule by default). The software
// renderer draws a rounded Rectangle in pieces that leave hairline seams
// at fractional positions and scales; one painted path has none.
class PillShape : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY changed)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY changed)
    // Corner radius; below 0 (the default) half the height.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)

public:
    explicit PillShape(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double w);
    double radius() const { return m_radius; }
    void setRadius(double r);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    QColor m_color = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    double m_borderWidth = 0;
    double m_radius = -1;
};
