#include "mascot/mascot_frame_item.h"

#include "mascot/banded_blit.h"
#include "mascot/media_clock.h"
#include "mascot/pool_frame_painter.h"
#include "platform/clock.h"

#include <QPainter>
#include <QSGNode>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Set on a window once it has swapped its first frame.
constexpr char firstFrameShown[] = "pebbloFirstFrameShown";

} // namespace

MascotFrameItem::MascotFrameItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setOpaquePainting(false);
    setFillColor(Qt::transparent);
    // An item made with its parent already has its window: hook it now too.
    connect(this, &QQuickItem::windowChanged, this, &MascotFrameItem::hookWindow);
    // Not woken here: the canvas is not made yet.
    m_hookedWindow = window();
    if (m_hookedWindow)
        m_frameConnection = connect(m_hookedWindow, &QWindow::visibleChanged, this, [this] { wake(); });
}

void MascotFrameItem::hookWindow(QQuickWindow *w)
{
    if (w == m_hookedWindow)
        return;
    QObject::disconnect(m_frameConnection);
    QObject::disconnect(m_firstFrameConnection);
    m_hookedWindow = w;
    if (w && !w->property(firstFrameShown).toBool()) {
        // Queued: the signal may come from the scene graph's thread.
        m_firstFrameConnection = connect(
            w, &QQuickWindow::frameSwapped, this,
            [this, w] {
                QObject::disconnect(m_firstFrameConnection);
                w->setProperty(firstFrameShown, true);
            },
            Qt::QueuedConnection);
    }
    if (w) {
        m_frameConnection = connect(w, &QWindow::visibleChanged, this, [this] { wake(); });
        wake();
    }
}

MascotFrameItem::~MascotFrameItem()
{
    QObject::disconnect(m_frameConnection);
    QObject::disconnect(m_firstFrameConnection);
    cancelBooking();
    if (m_refreshBooked)
        scheduler().cancel(m_refreshBooked);
}

void MascotFrameItem::setReduceMotion(bool on)
{
    if (m_reduceMotion == on)
        return;
    m_reduceMotion = on;
    emit reduceMotionChanged();
    runningMaybeChanged();
    refresh();
}

void MascotFrameItem::setPaused(bool on)
{
    if (m_paused == on)
        return;
    m_paused = on;
    if (on)
        cancelBooking();
    emit pausedChanged();
    if (!on)
        wake();
}

void MascotFrameItem::setMaxFrameRate(double fps)
{
    if (!std::isfinite(fps) || fps < 0)
        fps = 0;
    if (m_maxFrameRate == fps)
        return;
    m_maxFrameRate = fps;
    emit maxFrameRateChanged();
    // The next frame is booked at the new rate.
    if (tickPending())
        wake();
}

void MascotFrameItem::setPaced(bool on, double earlyMs)
{
    m_paceEarlyMs = std::max(0.0, earlyMs);
    if (m_paced == on)
        return;
    m_paced = on;
    if (!on && m_paceDue) {
        // Back on timers of its own: the step waiting for a pace keeps its time.
        const double nowMs = mediaClock().now() * 1000;
        m_paceDue = false;
        book(std::int64_t(std::ceil(std::max(0.0, m_tickDueMs - nowMs))), nowMs);
    }
}

void MascotFrameItem::pace()
{
    if (!m_paced || !m_paceDue || m_tick)
        return;
    if (mediaClock().now() * 1000 + m_paceEarlyMs < m_tickDueMs)
        return;
    m_paceDue = false;
    tick();
}

void MascotFrameItem::book(std::int64_t delayMs, double nowMs)
{
    cancelBooking();
    m_tickDueMs = nowMs + double(delayMs);
    if (m_paced && delayMs > 0) {
        m_paceDue = true;
        return;
    }
    m_tick = scheduler().after(delayMs, [this] {
        m_tick = 0;
        tick();
    });
}

void MascotFrameItem::cancelBooking()
{
    if (m_tick)
        scheduler().cancel(m_tick);
    m_tick = 0;
    m_paceDue = false;
}

double MascotFrameItem::frameMs(double rateMs) const
{
    return m_maxFrameRate > 0 ? std::max(rateMs, 1000.0 / m_maxFrameRate) : rateMs;
}

MediaClock &MascotFrameItem::mediaClock() const
{
    return m_clock ? *m_clock : MediaClock::system();
}

Scheduler &MascotFrameItem::scheduler() const
{
    return m_scheduler ? *m_scheduler : Scheduler::main();
}

void MascotFrameItem::paint(QPainter *painter)
{
    // A process's windows all paint on one kind of render loop: once seen
    // here, the scene graph always paints here.
    const bool here = QThread::currentThread() == thread();
    if (here)
        m_sceneGraphHere = true;
    bool drawHere = false;
    {
        std::lock_guard lock(m_cacheMutex);
        drawHere = m_drawInPaint && here;
    }
    if (drawHere) {
        prepareFrame();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        paintFrame(*painter, size());
        painter->restore();
        return;
    }
    // On the scene graph's own thread this only copies the frame that the
    // main thread drew last.
    std::lock_guard lock(m_cacheMutex);
    if (m_cache.isNull())
        return;
    if (m_cache.devicePixelRatio() == 1 && QSizeF(m_cache.size()) == size())
        drawImageInBands(*painter, QPointF(0, 0), m_cache);
    else
        painter->drawImage(QRectF(0, 0, width(), height()), m_cache);
}

bool MascotFrameItem::windowHasShownAFrame() const
{
    const QQuickWindow *w = window();
    return w && w->property(firstFrameShown).toBool();
}

void MascotFrameItem::redraw()
{
    if (windowHasShownAFrame()) {
        drawNow();
        return;
    }
    // The window polishes its items right before it draws them; an item
    // not in a window yet is polished once it is in one.
    m_redrawPending = true;
    polish();
}

void MascotFrameItem::updatePolish()
{
    QQuickPaintedItem::updatePolish();
    if (m_redrawPending)
        drawNow();
}

void MascotFrameItem::drawNow()
{
    m_redrawPending = false;
    const auto [dpr, pixels] = devicePixels();
    if (!pixels.isEmpty() && m_sceneGraphHere && !m_keepsFrames && !handsOver(pixels)) {
        {
            std::lock_guard lock(m_cacheMutex);
            m_cache = QImage();
            m_drawInPaint = true;
        }
        ++m_drawnFrames;
        update();
        return;
    }
    QImage image;
    if (!pixels.isEmpty()) {
        image = paintImage(pixels, dpr, QSizeF(width(), height()));
        ++m_drawnFrames;
    }
    {
        std::lock_guard lock(m_cacheMutex);
        m_cache = std::move(image);
        m_drawInPaint = false;
    }
    update();
}

std::pair<qreal, QSize> MascotFrameItem::devicePixels() const
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return {dpr, QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)))};
}

bool MascotFrameItem::handsOver(const QSize &pixels) const
{
    return m_paintsOffMainThread && std::min(pixels.width(), pixels.height()) >= smallestPooledSide &&
           pixels.width() * pixels.height() >= smallestPooledArea;
}

QImage MascotFrameItem::paintImage(const QSize &pixels, qreal dpr, const QSizeF &size)
{
    prepareFrame();
    QImage image;
    const std::function<void()> work = [&] {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // QPainter applies an image's ratio only from 1 up; a desktop scaled
        // below 1 would get the frame unscaled and cut.
        if (dpr < 1)
            painter.scale(dpr, dpr);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintFrame(painter, size);
    };
    // The painter thread reads this item and its engine only while this
    // thread waits for it.
    if (!handsOver(pixels) || !PoolFramePainter::shared().runAndWait(work))
        work();
    return image;
}

std::optional<QSGNode *> nodeForUnpaintableSize(QQuickItem &item, QSGNode *oldNode)
{
    const qreal dpr = item.window() ? item.window()->effectiveDevicePixelRatio() : 1.0;
    if (item.width() * dpr >= 1 && item.height() * dpr >= 1)
        return std::nullopt;
    delete oldNode;
    return nullptr;
}

QSGNode *MascotFrameItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    if (const auto none = nodeForUnpaintableSize(*this, oldNode))
        return *none;
    return QQuickPaintedItem::updatePaintNode(oldNode, data);
}

void MascotFrameItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        redraw();
}

QImage MascotFrameItem::renderFrame(const QSize &size, bool stepFirst)
{
    if (stepFirst)
        step();
    return paintImage(size, 1.0, QSizeF(size));
}

QImage MascotFrameItem::lastFrame()
{
    {
        std::lock_guard lock(m_cacheMutex);
        if (!m_drawInPaint)
            return m_cache;
    }
    const auto [dpr, pixels] = devicePixels();
    if (pixels.isEmpty())
        return {};
    return paintImage(pixels, dpr, QSizeF(width(), height()));
}

void MascotFrameItem::runningMaybeChanged()
{
    const bool now = running();
    if (now == m_lastRunning)
        return;
    m_lastRunning = now;
    emit runningChanged();
    if (now)
        wake();
}

void MascotFrameItem::refresh()
{
    if (m_paused)
        return;
    if (running()) {
        wake(); // the next step picks the change up
        return;
    }
    step();
    redraw();
}

void MascotFrameItem::refreshSoon()
{
    if (m_refreshBooked)
        return;
    const double nowMs = mediaClock().now() * 1000;
    const double delay = m_lastRefreshMs ? std::max(0.0, *m_lastRefreshMs + fullFrameMs - nowMs) : 0.0;
    m_refreshBooked = scheduler().after(std::int64_t(std::ceil(delay)), [this] {
        m_refreshBooked = 0;
        m_lastRefreshMs = mediaClock().now() * 1000;
        refresh();
    });
}

void MascotFrameItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        hookWindow(value.window);
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemOpacityHasChanged)
        wake();
}

bool MascotFrameItem::canBeSeen() const
{
    const QQuickWindow *w = window();
    if (!w || !w->isVisible() || w->opacity() <= 0 || !isVisible())
        return false;
    for (const QQuickItem *item = this; item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return false;
    }
    return true;
}

void MascotFrameItem::wake()
{
    // Only a canvas in a window is stepped on its own; one without (an
    // image being rendered, a test) is stepped by its owner.
    if (!window() || !running() || m_paused)
        return;
    m_drawnStill = false;
    // Under a frame-rate cap a wake comes no sooner than the cap allows.
    const double nowMs = mediaClock().now() * 1000;
    double delay = 0;
    if (m_maxFrameRate > 0 && m_lastTickMs)
        delay = std::max(0.0, *m_lastTickMs + 1000.0 / m_maxFrameRate - nowMs);
    if (tickPending() && m_tickDueMs <= nowMs + delay)
        return;
    book(std::int64_t(std::ceil(delay)), nowMs);
}

void MascotFrameItem::scheduleIn(double ms, double grid)
{
    // Due times fall on one grid per rate, so that the canvases of a window
    // step together and the window draws them in one frame.
    const double nowMs = mediaClock().now() * 1000;
    // A tick that fired a little late still takes the next grid point.
    const double due = std::ceil((nowMs + ms - grid / 2) / grid) * grid;
    book(std::int64_t(std::max(1.0, std::round(due - nowMs))), nowMs);
}

void MascotFrameItem::tick()
{
    if (!window() || !running() || m_paused)
        return;
    if (!canBeSeen()) {
        // A layer faded out leaves no signal here: look again now and then.
        m_drawnStill = false;
        scheduleIn(unseenCheckMs);
        return;
    }
    m_lastTickMs = mediaClock().now() * 1000;
    step();
    const FrameNeed need = frameNeed();
    const bool still = need.rate == FrameNeed::Rate::still;
    if (!still || !m_drawnStill)
        drawNow();
    m_drawnStill = still;
    switch (need.rate) {
    case FrameNeed::Rate::full:
        scheduleIn(frameMs(fullFrameMs), frameMs(fullFrameMs));
        break;
    case FrameNeed::Rate::slow:
        scheduleIn(frameMs(slowFrameMs), frameMs(slowFrameMs));
        break;
    case FrameNeed::Rate::gentle:
        scheduleIn(frameMs(gentleFrameMs), frameMs(gentleFrameMs));
        break;
    case FrameNeed::Rate::still:
        if (std::isfinite(need.wakeAt))
            scheduleIn(std::max(frameMs(fullFrameMs), (need.wakeAt - mediaClock().now()) * 1000),
                       frameMs(fullFrameMs));
        break;
    }
}
