#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QString>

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
