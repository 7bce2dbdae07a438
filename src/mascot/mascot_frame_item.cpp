#include "mascot/mascot_frame_item.h"

#include "mascot/media_clock.h"
#include "platform/clock.h"

#include <QPainter>
#include <QSGNode>
#include <QQuickWindow>

#include <cmath>

MascotFrameItem::MascotFrameItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setOpaquePainting(false);
    setFillColor(Qt::transparent);
    // An item made with its parent already has its window: hook it now too.
    connect(this, &QQuickItem::windowChanged, this, &MascotFrameItem::hookWindow);
    hookWindow(window());
}

void MascotFrameItem::hookWindow(QQuickWindow *w)
{
    if (w == m_hookedWindow)
        return;
    QObject::disconnect(m_frameConnection);
    m_hookedWindow = w;
    if (w)
        m_frameConnection = connect(w, &QQuickWindow::afterAnimating, this, &MascotFrameItem::onFrame);
}

MascotFrameItem::~MascotFrameItem() { QObject::disconnect(m_frameConnection); }

void MascotFrameItem::setReduceMotion(bool on)
{
    if (m_reduceMotion == on)
        return;
    m_reduceMotion = on;
    emit reduceMotionChanged();
    runningMaybeChanged();
    refresh();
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
    // Runs on the scene graph's thread: it only copies the frame that the
    // main thread drew last.
    std::lock_guard lock(m_cacheMutex);
    if (!m_cache.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), m_cache);
}

void MascotFrameItem::redraw()
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
    QImage image;
    if (!pixels.isEmpty()) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintFrame(painter, QSizeF(width(), height()));
    }
    {
        std::lock_guard lock(m_cacheMutex);
        m_cache = std::move(image);
    }
    update();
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
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintFrame(painter, QSizeF(size));
    return image;
}

void MascotFrameItem::runningMaybeChanged()
{
    const bool now = running();
    if (now == m_lastRunning)
        return;
    m_lastRunning = now;
    emit runningChanged();
    if (now)
        redraw(); // the first frame starts the loop
}

void MascotFrameItem::refresh()
{
    if (running())
        return; // the next frame picks the change up
    step();
    redraw();
}

void MascotFrameItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        hookWindow(value.window);
    QQuickPaintedItem::itemChange(change, value);
}

void MascotFrameItem::onFrame()
{
    if (!running() || !isVisible())
        return;
    step();
    redraw();
}
