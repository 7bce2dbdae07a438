#pragma once

#include <QImage>
#include <QMetaObject>
#include <QQuickPaintedItem>

#include <mutex>
#include <optional>

class MediaClock;
class QQuickWindow;
class QSGNode;
class Scheduler;

// A painted item under a pixel wide or tall (one growing from nothing) has
// no pixels to paint into: its node goes, as Qt does for an empty item.
// Answers the node to return, or none when the item may paint.
std::optional<QSGNode *> nodeForUnpaintableSize(QQuickItem &item, QSGNode *oldNode);

// Base of the mascot canvases: a painted item that is stepped once per
// displayed frame while it runs, and that can paint one frame into an image.
// Stepping and drawing happen on the main thread before the frame is
// synchronised; the scene graph's thread only copies the finished picture.
class MascotFrameItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit MascotFrameItem(QQuickItem *parent = nullptr);
    ~MascotFrameItem() override;

    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool on);

    // Whether the canvas animates on every frame now.
    virtual bool running() const = 0;
    // One step of the canvas's own state; followed by a repaint.
    virtual void step() = 0;
    virtual void paintFrame(QPainter &painter, const QSizeF &size) = 0;

    void paint(QPainter *painter) override;
    // Steps once (when asked) and paints the frame at this size.
    QImage renderFrame(const QSize &size, bool stepFirst = true);

    // The clock the canvas reads; the system media clock unless set (tests).
    void setMediaClock(MediaClock *clock) { m_clock = clock; }
    MediaClock &mediaClock() const;
    void setScheduler(Scheduler *scheduler) { m_scheduler = scheduler; }
    Scheduler &scheduler() const;

signals:
    void reduceMotionChanged();
    void runningChanged();

protected:
    // Draws the frame on the main thread and schedules its display.
    void redraw();
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    // Call when what running() answers may have changed.
    void runningMaybeChanged();
    // A change seen while paused: one step and a repaint.
    void refresh();
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void onFrame();
    void hookWindow(QQuickWindow *window);

    bool m_reduceMotion = false;
    bool m_lastRunning = false;
    QSizeF m_stepSize;
    MediaClock *m_clock = nullptr;
    Scheduler *m_scheduler = nullptr;
    QMetaObject::Connection m_frameConnection;
    QQuickWindow *m_hookedWindow = nullptr;
    std::mutex m_cacheMutex;
    QImage m_cache;
};
