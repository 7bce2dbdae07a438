#include "app/island_mover.h"

#include "app/island_notifications.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml>

void DragHandleView::mouseDown(QPointF pointer, std::optional<QPointF> windowOrigin)
{
    start = pointer;
    origin = windowOrigin;
    ++cursorDepth;
}

std::optional<QPointF> DragHandleView::mouseDragged(QPointF pointer, bool hasWindow) const
{
    if (!hasWindow || !start || !origin)
        return std::nullopt;
    return *origin + (pointer - *start);
}

std::optional<QPointF> DragHandleView::mouseUp(std::optional<QPointF> windowOrigin)
{
    if (cursorDepth > 0)
        --cursorDepth;
    if (!windowOrigin || !start)
        return std::nullopt;
    start.reset();
    return windowOrigin;
}

IslandDragHandle::IslandDragHandle(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::OpenHandCursor);
    pointer = [] { return QPointF(QCursor::pos()); };
}

std::optional<QPointF> IslandDragHandle::windowOrigin() const
{
    if (!window())
        return std::nullopt;
    return QPointF(window()->position());
}

void IslandDragHandle::mousePressEvent(QMouseEvent *event)
{
    // The system's pointer, not the event's: the window moves under it.
    m_view.mouseDown(pointer(), windowOrigin());
    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    event->accept();
}

void IslandDragHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (const auto to = m_view.mouseDragged(pointer(), window() != nullptr))
        window()->setPosition(to->toPoint());
    event->accept();
}

void IslandDragHandle::mouseReleaseEvent(QMouseEvent *event)
{
    finish();
    event->accept();
}

void IslandDragHandle::mouseUngrabEvent()
{
    if (m_view.cursorDepth > 0)
        finish();
}

void IslandDragHandle::finish()
{
    if (m_view.cursorDepth > 0)
        QGuiApplication::restoreOverrideCursor();
    if (const auto at = m_view.mouseUp(windowOrigin()))
        NotificationCenter::defaultCenter().post(IslandNotification::islandMoved, *at);
}

void registerIslandMoverTypes()
{
    qmlRegisterType<IslandDragHandle>("Pebblo.App.Kit", 1, 0, "IslandDragHandle");
}
