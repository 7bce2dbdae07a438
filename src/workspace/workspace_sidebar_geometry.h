#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

// Where the sidebar window goes on a screen's visible area: the tasks page
// as a narrow panel against the left edge, centred vertically, the big
// pages as a large panel in the middle. Both sides are cut to the area.
struct SidebarPlacement
{
    QRectF frame;
    QSizeF maximumSize;
};

SidebarPlacement sidebarPlacement(const QString &page, const QRectF &visibleFrame, const QSizeF &savedSize);
