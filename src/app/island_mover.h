#pragma once

#include <QPointF>

#include <functional>
#include <optional>

// What the drag handle does with a press, drags and a release: the window
// follows the pointer one to one from where it was when the button went
// down, and the release reports the window's origin. Origins and pointer
// positions are in the desktop's top-down coordinates.
class DragHandleView
{
public:
    std::optional<QPointF> start;
    std::optional<QPointF> origin;
    int cursorDepth = 0; // closed-hand cursors pushed and not yet popped

    // windowOrigin: none when the handle has no window.
    void mouseDown(QPointF pointer, std::optional<QPointF> windowOrigin);
    // The window's new origin, when it should move.
    std::optional<QPointF> mouseDragged(QPointF pointer, bool hasWindow) const;
    // The origin to post as islandMoved, when there is one to post.
    std::optional<QPointF> mouseUp(std::optional<QPointF> windowOrigin);
};
