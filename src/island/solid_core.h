#pragma once

#include <QColor>
#include <QMetaObject>
#include <QQuickItem>

// A plain rectangle of one colour laid over the uniform middle of a surface
// painted in that colour (the island's body, a card's panel). It changes no
// pixel, but the scene graph counts it opaque: when a mascot above it
// redraws, nothing behind it is painted again there. The surfaces below are
// drawn scaled on the open island, and redrawn under every mascot frame they
// cost more than the mascots themselves. Shown only while it and every item
// above it are fully opaque: under a fade it would darken the surface.
class SolidCoreItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Whether it draws now (read by tests).
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

public:
    explicit SolidCoreItem(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool drawn() const { return m_drawn; }

signals:
    void colorChanged();
    void drawnChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // Before each frame's sync: an ancestor's fade leaves no signal here.
    void checkDrawn();

    QColor m_color = Qt::black;
    bool m_drawn = false;
    QMetaObject::Connection m_frameConnection;
};
