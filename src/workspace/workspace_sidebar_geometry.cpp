/*
 * Computes the sidebar's frame and size limit from the page name, the visible area and the saved
 * size.
 */
#include "workspace/workspace_sidebar_geometry.h"

#include "workspace/pebblo_workspace.h"

#include <algorithm>

SidebarPlacement sidebarPlacement(const QString &page, const QRectF &vf, const QSizeF &saved)
{
    SidebarPlacement p;
    if (PebbloWorkspace::isBig(page)) {
        p.maximumSize = QSizeF(4000, 2400);
        const bool centro = page == QLatin1String("centro");
        const double wf = centro ? 0.97 : 0.82;
        const double hf = centro ? 0.95 : 0.86;
        // The minimum comes before the cap, so the area wins: for a big page other than centro, a
        // width of 800 goes 656, 900, 800.
        const double w = std::min(std::max(vf.width() * wf, 900.0), vf.width());
        const double h = std::min(std::max(vf.height() * hf, 620.0), vf.height());
        p.frame = QRectF(vf.center().x() - w / 2, vf.center().y() - h / 2, w, h);
        return p;
    }
    p.maximumSize = QSizeF(900, 2000);
    const double w = std::min(saved.width(), vf.width());
    const double h = std::min(saved.height(), vf.height());
    p.frame = QRectF(vf.left(), vf.center().y() - h / 2, w, h);
    return p;
}
