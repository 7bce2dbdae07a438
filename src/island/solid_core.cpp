/*
 * Draws a coloured rectangle through the scene graph while its colour and the opacity of the item
 * and its ancestors are full. checkDrawn settles this in a flag on a colour change and before each
 * frame, and updatePaintNode creates or drops the node accordingly.
 */
#include "island/solid_core.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

SolidCoreItem::SolidCoreItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void SolidCoreItem::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    checkDrawn();
    update();
}

void SolidCoreItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        // The item may move to another window, and the old window's frames must no longer trigger
        // the check.
        QObject::disconnect(m_frameConnection);
        // Emitted on the GUI thread before every sync, after the animations.
        if (value.window)
            m_frameConnection = connect(value.window, &QQuickWindow::afterAnimating, this, &SolidCoreItem::checkDrawn);
    }
    QQuickItem::itemChange(change, value);
}

void SolidCoreItem::checkDrawn()
{
    bool drawn = m_color.alpha() == 255;
    for (const QQuickItem *item = this; drawn && item; item = item->parentItem())
        drawn = item->opacity() == 1.0;
    if (drawn == m_drawn)
        return;
    m_drawn = drawn;
    update();
    emit drawnChanged();
}

QSGNode *SolidCoreItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Returning null does not free the old node, so it is deleted first.
    if (!m_drawn || width() <= 0 || height() <= 0 || !window()) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGRectangleNode *>(oldNode);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(m_color);
    return node;
}
