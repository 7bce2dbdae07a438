#pragma once

#include <QPointF>
#include <QQuickItem>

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

// The drag handle as a Qt Quick item: the whole item is the grip area, with
// the open-hand cursor over it and the closed hand while dragging. Takes the
// first click even while another program is active (the panel never takes
// focus for it).
class IslandDragHandle : public QQuickItem
{
    Q_OBJECT
public:
    explicit IslandDragHandle(QQuickItem *parent = nullptr);

    // Where the pointer is, the program's notification centre: replaceable
    // for tests.
    std::function<QPointF()> pointer;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    std::optional<QPointF> windowOrigin() const;
    void finish();

    DragHandleView m_view;
};

// Makes IslandDragHandle available to QML as Pebblo.App.Kit 1.0.
void registerIslandMoverTypes();
