#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QList>
#include <QString>

#include <functional>

// The first item below (or at) item with that object name, or null.
inline QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *hit = findNamed(child, name))
            return hit;
    return nullptr;
}

// Where an item stands in its window.
inline QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every item below (or at) root that pred accepts, depth first.
inline QList<QQuickItem *> findAll(QQuickItem *root, const std::function<bool(QQuickItem *)> &pred)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    if (pred(root))
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out += findAll(child, pred);
    return out;
}

// Visible on screen: the item and all its ancestors visible with some opacity.
inline bool shown(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.001)
            return false;
    return item != nullptr;
}
