/*
 * Fits the shared workspace page into a Qt Quick item by moving one web view between containers. A
 * page change, a status signal or the component's completion leads to updateWebView, which asks
 * the shared workspace for the view, reparents it here and sizes it to this item. Status is read
 * from the workspace on demand, not stored here.
 */
#include "workspace/pebblo_workspace_view.h"

#include "workspace/pebblo_workspace.h"

PebbloWorkspaceView::PebbloWorkspaceView(QQuickItem *parent) : QQuickItem(parent)
{
    connect(&PebbloWorkspace::shared(), &PebbloWorkspace::statusChanged, this, [this] {
        // Until QML has set the properties m_page may still be empty, so the first request waits
        // for componentComplete.
        if (isComponentComplete())
            updateWebView();
        emit statusChanged();
    });
}

PebbloWorkspaceView::~PebbloWorkspaceView()
{
    // The web view outlives every container: hand it back before going.
    if (m_web && m_web->parentItem() == this)
        m_web->setParentItem(nullptr);
}

void PebbloWorkspaceView::setPage(const QString &page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
    if (isComponentComplete())
        updateWebView();
}

int PebbloWorkspaceView::status() const
{
    return static_cast<int>(PebbloWorkspace::shared().status());
}

QString PebbloWorkspaceView::statusText() const
{
    return PebbloWorkspace::shared().statusText();
}

bool PebbloWorkspaceView::holdsWebView() const
{
    return m_web && m_web->parentItem() == this;
}

void PebbloWorkspaceView::componentComplete()
{
    QQuickItem::componentComplete();
    updateWebView();
}

void PebbloWorkspaceView::updateWebView()
{
    QQuickItem *web = PebbloWorkspace::shared().view(m_page);
    if (!web)
        return;
    if (m_web && m_web != web)
        disconnect(m_web, nullptr, this, nullptr);
    if (m_web != web) {
        m_web = web;
        // Another container taking the view changes what this one shows.
        connect(web, &QQuickItem::parentChanged, this, &PebbloWorkspaceView::statusChanged);
    }
    // Returning without a signal here keeps repeated status changes from taking in a view that is
    // already held.
    if (web->parentItem() == this)
        return;
    web->setParentItem(this);
    web->setPosition(QPointF(0, 0));
    web->setSize(size());
    emit statusChanged();
}

void PebbloWorkspaceView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (holdsWebView())
        m_web->setSize(newGeometry.size());
}
