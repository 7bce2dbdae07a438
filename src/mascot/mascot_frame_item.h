#pragma once

#include <QImage>
#include <QMetaObject>
#include <QQuickPaintedItem>

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

class MediaClock;
class QQuickWindow;
class QSGNode;
class Scheduler;

// A painted item under a pixel wide or tall (one growing from nothing) has
// no pixels to paint into: its node goes, as Qt does for an empty item.
// Answers the node to return, or none when the item may paint.
std::optional<QSGNode *> nodeForUnpaintableSize(QQuickItem &item, QSGNode *oldNode);

// Base of the mascot canvases: a painted item that is stepped while it runs,
// and that can paint one frame into an image. A frame is drawn only when the
// picture moves: at the display's rate for quick motion, at half of it for
// slow breathing, blinks and easing, at a quarter for the sub-pixel motion
// of small canvases, and not at all while it stands still
// (then it wakes for the next scheduled change, or when woken). Nothing is
// stepped while the item, its window or its layer cannot be seen.
// Stepping happens on the main thread, and drawing too unless the canvas
// paints off it: then a thread of Qt's pool paints while the main thread
// waits; the scene graph's thread only copies the finished picture. Where
// the scene graph paints on the main thread itself (Qt's software
// renderer), a frame painted here is drawn straight into the scene graph's
// picture when it paints, in the same wake-up: drawn into a picture of its
// own first, the frame cost a second fill and a copy of every pixel.
class MascotFrameItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    // While paused nothing is stepped or drawn: the picture stays as it was.
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    // Frames a second at most; 0 for the display's rate.
    Q_PROPERTY(double maxFrameRate READ maxFrameRate WRITE setMaxFrameRate NOTIFY maxFrameRateChanged)

public:
    explicit MascotFrameItem(QQuickItem *parent = nullptr);
    ~MascotFrameItem() override;

    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool on);
    bool paused() const { return m_paused; }
    void setPaused(bool on);
    double maxFrameRate() const { return m_maxFrameRate; }
    void setMaxFrameRate(double fps);

    // How the picture goes on moving by itself after a step.
    struct FrameNeed
    {
        enum class Rate { still, gentle, slow, full };
        Rate rate = Rate::full;
        // Media seconds at which a still picture may change again (a blink
        // coming, a look around); infinity for never.
        double wakeAt = std::numeric_limits<double>::infinity();
    };
    static constexpr double fullFrameMs = 1000.0 / 60;
    static constexpr double slowFrameMs = 2000.0 / 60;   // blinks, breathing
    // Sub-pixel motion of small canvases; on every other slow frame, so that
    // a window of canvases at rest draws at most at the slow rate.
    static constexpr double gentleFrameMs = 4000.0 / 60;
    // Between checks while the item cannot be seen.
    static constexpr int unseenCheckMs = 250;
    // Smaller frames are painted here even by a canvas that paints off the
    // main thread: Qt's raster engine fills them (the mascot's drawing is
    // banded) with little or no help from its pool, so handing them over
    // costs more than it saves. Measured: a 120 x 150 frame gains nothing,
    // 160 x 160 and the 640 x 150 greeting do.
    static constexpr int smallestPooledSide = 32;
    static constexpr int smallestPooledArea = 160 * 150;

    // Whether the canvas animates now.
    virtual bool running() const = 0;
    // What the last step leaves moving; every frame at full rate unless told.
    virtual FrameNeed frameNeed() { return {}; }
    // One step of the canvas's own state; followed by a repaint.
    virtual void step() = 0;
    virtual void paintFrame(QPainter &painter, const QSizeF &size) = 0;
    // Runs on the main thread before each paintFrame: makes what the
    // painting reads (an engine made on first use) where it belongs.
    virtual void prepareFrame() {}

    void paint(QPainter *painter) override;
    // Steps once (when asked) and paints the frame at this size.
    QImage renderFrame(const QSize &size, bool stepFirst = true);
    // The frame drawn last for the screen, in device pixels; null before the
    // first. One drawn straight for the screen is drawn again as it stands.
    QImage lastFrame();

    // The clock the canvas reads; the system media clock unless set (tests).
    void setMediaClock(MediaClock *clock) { m_clock = clock; }
    MediaClock &mediaClock() const;
    void setScheduler(Scheduler *scheduler) { m_scheduler = scheduler; }
    Scheduler &scheduler() const;

    // Steps soon: a command or an input may have moved the picture.
    void wake();
    // Whether a step is waiting on the scheduler or on the caller's pace.
    bool tickPending() const { return m_tick != 0 || m_paceDue; }
    // Frames come at a caller's own ticks (pace()) instead of at timers of
    // the item's own, so that a window that wakes often anyway draws in the
    // same wake-up; a frame due within earlyMs of a tick is drawn at it.
    // A wake for at once still comes at once.
    void setPaced(bool on, double earlyMs = 0);
    void pace();
    // Whether the item, its window and every layer above it can be seen.
    bool canBeSeen() const;
    // Frames drawn so far, for benchmarks and tests.
    std::uint64_t drawnFrames() const { return m_drawnFrames; }
    // Whether frames are painted on the shared pool's painter thread while
    // the main thread waits (where paintFrame uses nothing bound to the GUI
    // thread: no pixmaps, icons, windows or QML). Off unless a canvas says so.
    bool paintsOffMainThread() const { return m_paintsOffMainThread; }
    void setPaintsOffMainThread(bool on) { m_paintsOffMainThread = on; }
    // Each frame drawn into a picture of its own and kept, never straight
    // for the screen, so that lastFrame() is the frame shown: for a window
    // shaped to its pictures.
    void setKeepsFrames(bool on) { m_keepsFrames = on; }

signals:
    void reduceMotionChanged();
    void runningChanged();
    void pausedChanged();
    void maxFrameRateChanged();

protected:
    // Draws the frame on the main thread and schedules its display. Before
    // its window's first frame the drawing waits for that frame's polish,
    // so that the sizes and states set while a window is built cost one
    // picture, not one each.
    void redraw();
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    // Call when what running() answers may have changed.
    void runningMaybeChanged();
    // A change seen while paused: one step and a repaint.
    void refresh();
    // A change in the state the canvas follows: refreshes once, within a
    // frame, however many changes come meanwhile (agents can send
    // thousands a second).
    void refreshSoon();
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void drawNow();
    // One frame of `size` points into `pixels`, on the painter or here.
    QImage paintImage(const QSize &pixels, qreal dpr, const QSizeF &size);
    // The window's device pixel ratio, and this item's size in its pixels.
    std::pair<qreal, QSize> devicePixels() const;
    // Whether a frame of this many pixels is painted on the pool's painter.
    bool handsOver(const QSize &pixels) const;
    bool windowHasShownAFrame() const;
    void tick();
    // Books the next step `ms` from now, on the grid of `gridMs`.
    void scheduleIn(double ms, double gridMs = fullFrameMs);
    // Books the step `delayMs` from now: on a timer, or paced.
    void book(std::int64_t delayMs, double nowMs);
    void cancelBooking();
    void hookWindow(QQuickWindow *window);
    // The shortest time between two frames, in ms, for the rate's own.
    double frameMs(double rateMs) const;

    bool m_reduceMotion = false;
    bool m_paused = false;
    double m_maxFrameRate = 0;
    bool m_lastRunning = false;
    QSizeF m_stepSize;
    MediaClock *m_clock = nullptr;
    Scheduler *m_scheduler = nullptr;
    QMetaObject::Connection m_frameConnection;
    QMetaObject::Connection m_firstFrameConnection;
    bool m_redrawPending = false;
    std::uint64_t m_tick = 0;
    bool m_paced = false;
    double m_paceEarlyMs = 0;
    // A step due at m_tickDueMs waits for the caller's pace.
    bool m_paceDue = false;
    // Media ms at which the booked step is due, and of the last step.
    double m_tickDueMs = 0;
    std::optional<double> m_lastTickMs;
    std::uint64_t m_refreshBooked = 0;
    std::optional<double> m_lastRefreshMs;
    std::uint64_t m_drawnFrames = 0;
    bool m_drawnStill = false;
    bool m_paintsOffMainThread = false;
    bool m_keepsFrames = false;
    QQuickWindow *m_hookedWindow = nullptr;
    std::mutex m_cacheMutex;
    QImage m_cache;
    // The scene graph has painted this item on the main thread (written
    // only there).
    bool m_sceneGraphHere = false;
    // The next paint() draws the frame itself (under m_cacheMutex).
    bool m_drawInPaint = false;
};
