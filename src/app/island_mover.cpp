/*
 * Works out a window drag from the positions stored at the press, so successive moves add up no
 * error.
 */
#include "app/island_mover.h"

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
    // Pressed at (100, 10) with the window at (40, 0), a pointer at (130, 15) gives (70, 5).
    return *origin + (pointer - *start);
}

std::optional<QPointF> DragHandleView::mouseUp(std::optional<QPointF> windowOrigin)
{
    if (cursorDepth > 0)
        --cursorDepth;
    if (!windowOrigin || !start)
        return std::nullopt;
    // A second release without a new press then reports nothing.
    start.reset();
    return windowOrigin;
}
