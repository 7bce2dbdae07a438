#include "island/drag_overlay_window.h"
#include "platform/window_shape.h"

#include "island/island_kit.h"
#include "island/spring_curve.h"
#include "mascot/bot_canvas_view.h"
#include "platform/clock.h"
#include "state/app_state.h"
#include "platform/window_hints.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QRegion>
#include <QScreen>
#include <QSurfaceFormat>
#include <QThread>
#include <QTransform>

#include <xcb/xcb.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The glow is a Gaussian blur of the stroke; a shadow's radius spans about
// two standard deviations.
constexpr double glowSigma = DragOverlayWindow::glowRadius / 2;
// Logical margin of the outline's corner tiles: the corner arc plus the
// glow's reach on both sides of it, so that the tile's middle row and
// column see nothing but a straight edge.
constexpr double tileMargin = DragOverlayWindow::outlineInset + DragOverlayWindow::outlineRadius +
                              2 * 3 * glowSigma + 2;

// Ghosts alive now: an outline shown later must not cover them.
std::vector<DragOverlayWindow *> &liveGhosts()
{
    static std::vector<DragOverlayWindow *> ghosts;
    return ghosts;
}

// One request and its answer on Qt's own X connection: once back, the
// server has made our window, so hints sent on another connection find it.
void syncWithServer()
{
#if QT_CONFIG(xcb)
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (xcb_connection_t *c = x11->connection())
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
#endif
}

// A separable Gaussian blur of an 8-bit coverage buffer, edges clear.
std::vector<float> blurred(const std::vector<float> &src, int w, int h, double sigma)
{
    const int reach = std::max(1, int(std::ceil(3 * sigma)));
    std::vector<float> kernel(2 * reach + 1);
    float sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        kernel[i + reach] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
        sum += kernel[i + reach];
    }
    for (float &k : kernel)
        k /= sum;
    std::vector<float> tmp(src.size(), 0.f), out(src.size(), 0.f);
    for (int y = 0; y < h; ++y) {
        const float *row = &src[size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            float acc = 0;
            const int from = std::max(-reach, -x), to = std::min(reach, w - 1 - x);
            for (int i = from; i <= to; ++i)
                acc += row[x + i] * kernel[i + reach];
            tmp[size_t(y) * w + x] = acc;
        }
    }
    for (int y = 0; y < h; ++y) {
        const int from = std::max(-reach, -y), to = std::min(reach, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            float acc = 0;
            for (int i = from; i <= to; ++i)
                acc += tmp[size_t(y + i) * w + x] * kernel[i + reach];
            out[size_t(y) * w + x] = acc;
        }
    }
    return out;
}

// The outline in full at a size in device pixels: the white stroke over its
// white glow, premultiplied.
QImage drawOutline(const QSize &device, double dpr)
{
    QImage out(device, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    out.setDevicePixelRatio(dpr);
    const QRectF box = QRectF(0, 0, device.width() / dpr, device.height() / dpr)
                           .adjusted(DragOverlayWindow::outlineInset, DragOverlayWindow::outlineInset,
                                     -DragOverlayWindow::outlineInset, -DragOverlayWindow::outlineInset);
    if (device.isEmpty() || box.width() <= 0 || box.height() <= 0)
        return out;

    QImage mask(device, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        const double r = std::min({DragOverlayWindow::outlineRadius, box.width() / 2, box.height() / 2});
        QPainterPath path;
        path.addRoundedRect(box, r, r);
        p.setPen(QPen(QColor(0, 0, 0, 255), DragOverlayWindow::outlineLineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    const int w = device.width(), h = device.height();
    std::vector<float> stroke(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < w; ++x)
            stroke[size_t(y) * w + x] = line[x] / 255.f * float(DragOverlayWindow::outlineAlpha);
    }
    const std::vector<float> glow = blurred(stroke, w, h, glowSigma * dpr);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float s = stroke[size_t(y) * w + x];
            const float g = glow[size_t(y) * w + x] * float(DragOverlayWindow::glowAlpha);
            // White over white: every channel equals the alpha.
            const int a = std::clamp(int(std::lround((s + g * (1 - s)) * 255)), 0, 255);
            line[x] = qRgba(a, a, a, a);
        }
    }
    return out;
}

int tileMarginDevice(double dpr)
{
    return int(std::ceil(tileMargin * dpr));
}

// The corners and edges of every outline large enough: one small picture
// drawn in full, its middle row and column stretched along the sides.
const QImage &outlineTile(double dpr)
{
    static double tileDpr = 0;
    static QImage tile;
    if (tile.isNull() || tileDpr != dpr) {
        const int m = tileMarginDevice(dpr);
        tile = drawOutline(QSize(2 * m + 1, 2 * m + 1), dpr);
        tileDpr = dpr;
    }
    return tile;
}

// Paints the outline of a size in device pixels on a painter that works in
// points, with the source composition mode. Large outlines are drawn from
// the corner tile, so a window the size of a screen costs no more than a
// small one.
void paintOutline(QPainter &p, const QSize &device, double dpr)
{
    const int m = tileMarginDevice(dpr);
    if (device.width() < 2 * m + 1 || device.height() < 2 * m + 1) {
        p.drawImage(QPointF(0, 0), drawOutline(device, dpr));
        return;
    }
    const QImage &tile = outlineTile(dpr);
    const int w = device.width(), h = device.height(), t = tile.width();
    auto to = [dpr](int x, int y, int width, int height) {
        return QRectF(x / dpr, y / dpr, width / dpr, height / dpr);
    };
    // Corners as they are.
    p.drawImage(to(0, 0, m, m), tile, QRect(0, 0, m, m));
    p.drawImage(to(w - m, 0, m, m), tile, QRect(t - m, 0, m, m));
    p.drawImage(to(0, h - m, m, m), tile, QRect(0, t - m, m, m));
    p.drawImage(to(w - m, h - m, m, m), tile, QRect(t - m, t - m, m, m));
    // Sides from the middle row and column.
    p.drawImage(to(m, 0, w - 2 * m, m), tile, QRect(m, 0, 1, m));
    p.drawImage(to(m, h - m, w - 2 * m, m), tile, QRect(m, t - m, 1, m));
    p.drawImage(to(0, m, m, h - 2 * m), tile, QRect(0, m, m, 1));
    p.drawImage(to(w - m, m, m, h - 2 * m), tile, QRect(t - m, m, m, 1));
}

// The stroke's ring in points: what a window shows of the outline where
// translucency is not drawn.
QRegion outlineRing(const QSizeF &size)
{
    const double i = DragOverlayWindow::outlineInset, half = DragOverlayWindow::outlineLineWidth / 2;
    const QRectF box = QRectF(QPointF(0, 0), size).adjusted(i, i, -i, -i);
    if (box.width() <= 0 || box.height() <= 0)
        return QRegion();
    const double r = std::min({DragOverlayWindow::outlineRadius, box.width() / 2, box.height() / 2});
    QPainterPath outer, inner;
    outer.addRoundedRect(box.adjusted(-half, -half, half, half), r + half, r + half);
    const QRectF hole = box.adjusted(half, half, -half, -half);
    if (hole.width() > 0 && hole.height() > 0)
        inner.addRoundedRect(hole, std::max(0.0, r - half), std::max(0.0, r - half));
    return QRegion(outer.toFillPolygon().toPolygon()) - QRegion(inner.toFillPolygon().toPolygon());
}

// The outline's window: a clear raster window that paints the picture.
class OutlineSurface final : public QRasterWindow
{
public:
    OutlineSurface()
    {
        QSurfaceFormat f = format();
        f.setAlphaBufferSize(8);
        setFormat(f);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(QPoint(0, 0), size()), Qt::transparent);
        const double dpr = devicePixelRatio();
        paintOutline(p, QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr))), dpr);
    }
};

} // namespace

DragOverlayWindow::DragOverlayWindow(Kind kind, const QRectF &frame, Dependencies deps)
    : m_kind(kind), m_frame(frame), m_deps(std::move(deps))
{
    Q_ASSERT(m_deps.hints);
    if (!m_deps.clock)
        m_deps.clock = &Clock::system();
    if (!m_deps.scheduler)
        m_deps.scheduler = &Scheduler::main();
    if (m_kind == Kind::ghost)
        makeGhost();
    else
        makeOutline();

    m_window->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                       Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    m_window->setGeometry(windowRect(m_frame));
    m_window->setOpacity(0);
    m_window->installEventFilter(this);
    m_window->create();
    syncWithServer();
    m_deps.hints->applyPanelHints(nativeId());
    m_composited = m_deps.hints->hasCompositor();
    // Without a compositor the window is shaped to each frame the canvas
    // has shown: drawn again for the shape, a frame would differ from the
    // one shown, and its new shape would ask for yet another frame.
    if (!m_composited && m_ghostCanvas)
        m_ghostCanvas->setKeepsFrames(true);
    applyInputRegion();
    updateShape();
}

DragOverlayWindow::~DragOverlayWindow()
{
    cancelFade();
    auto &ghosts = liveGhosts();
    ghosts.erase(std::remove(ghosts.begin(), ghosts.end(), this), ghosts.end());
    delete m_ghostRoot;
    delete m_window;
}

void DragOverlayWindow::makeGhost()
{
    auto *window = new QQuickWindow;
    window->setTitle(QStringLiteral("Pebblo Mascot"));
    QSurfaceFormat f = window->format();
    f.setAlphaBufferSize(8);
    window->setFormat(f);
    window->setColor(Qt::transparent);
    m_window = window;
    liveGhosts().push_back(this);

    if (!m_deps.engine) {
        m_deps.engine = std::make_shared<QQmlEngine>();
        registerIslandTypes(m_deps.engine.get());
    }
    QQmlComponent component(m_deps.engine.get(), QUrl(QString::fromLatin1(ghostSource)));
    QObject *object = component.isReady() ? component.beginCreate(m_deps.engine->rootContext()) : nullptr;
    m_ghostRoot = qobject_cast<QQuickItem *>(object);
    if (!m_ghostRoot) {
        // An empty ghost still moves and drops; the drag goes on without a picture.
        qWarning("pebblo: the drag ghost's view did not load: %s", qPrintable(component.errorString()));
        delete object;
    } else {
        m_ghostRoot->setProperty("canvasSize", m_frame.width());
        // The canvas takes its state before it first appears.
        // Kept: the poll asks for it 60 times a second.
        m_ghostCanvas = m_ghostRoot->findChild<BotCanvasView *>(QStringLiteral("ghostCanvas"));
        if (m_ghostCanvas)
            m_ghostCanvas->setAppState(m_deps.state);
        component.completeCreate();
        m_ghostRoot->setParentItem(window->contentItem());
    }
    connect(window, &QQuickWindow::beforeRendering, this, &DragOverlayWindow::shapeGhostBeforeFrame,
            Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &DragOverlayWindow::updateGhostShape, Qt::QueuedConnection);
}

void DragOverlayWindow::makeOutline()
{
    auto *window = new OutlineSurface;
    window->setTitle(QStringLiteral("Pebblo Outline"));
    m_window = window;
}

quint32 DragOverlayWindow::nativeId() const
{
    return static_cast<quint32>(m_window->winId());
}

QRect DragOverlayWindow::windowRect(const QRectF &frame)
{
    // X11 keeps positions and sizes in 16 bits.
    auto coord = [](double v) { return std::isfinite(v) ? int(std::lround(std::clamp(v, -32767.0, 32767.0))) : 0; };
    auto extent = [](double v) { return std::isfinite(v) ? int(std::lround(std::clamp(v, 1.0, 32767.0))) : 1; };
    return QRect(coord(frame.x()), coord(frame.y()), extent(frame.width()), extent(frame.height()));
}

QEasingCurve DragOverlayWindow::easeOut()
{
    return SpringCurve::cubic(0, 0, 0.58, 1);
}

QEasingCurve DragOverlayWindow::easeIn()
{
    return SpringCurve::cubic(0.42, 0, 1, 1);
}

void DragOverlayWindow::setFrame(const QRectF &frame)
{
    const QSize before = m_window->size();
    m_frame = frame;
    m_window->setGeometry(windowRect(frame));
    updateLookOrigin();
    if (m_window->size() != before) {
        // A ghost that becomes the desktop mascot's window draws at its new size.
        if (m_kind == Kind::ghost && m_ghostRoot)
            m_ghostRoot->setProperty("canvasSize", std::min(frame.width(), frame.height()));
        applyInputRegion();
        updateShape();
        if (m_kind == Kind::outline)
            static_cast<QRasterWindow *>(m_window)->update();
    }
}

void DragOverlayWindow::fadeIn(double seconds)
{
    cancelFade();
    m_window->setOpacity(0);
    if (!m_window->isVisible())
        m_window->show();
    m_window->raise();
    if (m_kind == Kind::outline)
        raiseGhostsAbove();
    if (m_kind == Kind::ghost && !m_popped && m_ghostRoot) {
        m_popped = true;
        QMetaObject::invokeMethod(m_ghostRoot, "popOut");
    }
    animateOpacity(1, seconds, easeOut(), {});
}

double DragOverlayWindow::opacity() const
{
    return m_window->opacity();
}

void DragOverlayWindow::fadeOutAndDelete(double seconds)
{
    animateOpacity(0, seconds, easeIn(), [this] {
        close();
        delete this;
    });
}

void DragOverlayWindow::close()
{
    cancelFade();
    m_window->hide();
}

bool DragOverlayWindow::isVisible() const
{
    return m_window->isVisible();
}

void DragOverlayWindow::setTakesMouse(bool takes)
{
    if (m_takesMouse == takes)
        return;
    m_takesMouse = takes;
    applyInputRegion();
}

void DragOverlayWindow::applyInputRegion()
{
    QList<QRect> region;
    if (m_takesMouse) {
        const double dpr = m_window->devicePixelRatio();
        region.append(QRect(0, 0, int(std::ceil(m_window->width() * dpr)), int(std::ceil(m_window->height() * dpr))));
    }
    m_deps.hints->setInputRegion(nativeId(), region);
}

void DragOverlayWindow::updateShape()
{
    if (m_composited)
        return;
    if (m_kind == Kind::ghost) {
        // Nothing shows until the first frame says where the mascot is.
        if (m_window->mask().isEmpty())
            m_window->setMask(QRegion(0, 0, 1, 1));
        return;
    }
    const QRegion ring = outlineRing(m_window->size());
    m_window->setMask(ring.isEmpty() ? QRegion(0, 0, 1, 1) : ring);
}

QRegion DragOverlayWindow::opaqueRegion(const QImage &image)
{
    return WindowShape::opaqueRegion(image);
}

QRegion DragOverlayWindow::ghostShape()
{
    BotCanvasView *canvas = ghostCanvas();
    if (!canvas)
        return {};
    // The frame just drawn, at the size it has on screen, at the place the
    // pop's scale puts it.
    const double dpr = m_window->devicePixelRatio();
    const QRectF onScreen = canvas->mapRectToScene(QRectF(0, 0, canvas->width(), canvas->height()));
    const QSize pixels(int(std::ceil(canvas->width() * dpr)), int(std::ceil(canvas->height() * dpr)));
    const QSize scaled(int(std::lround(onScreen.width() * dpr)), int(std::lround(onScreen.height() * dpr)));
    if (pixels.isEmpty() || scaled.isEmpty())
        return {};
    // Drawn again only when it has not the canvas's size yet.
    QImage img = canvas->lastFrame();
    if (img.size() != pixels)
        img = canvas->renderFrame(pixels, false);
    // The frame and place shaped last: asked for again before and after it
    // is drawn.
    const qint64 frame = img.cacheKey();
    const QRectF place(onScreen.topLeft() * dpr, onScreen.size() * dpr);
    if (frame == m_ghostShapeFrame && place == m_ghostShapePlace)
        return m_ghostShape;
    if (img.size() != scaled)
        img = img.scaled(scaled, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QRegion region = opaqueRegion(img).translated(int(std::lround(place.x())), int(std::lround(place.y())));
    if (dpr != 1)
        region = QTransform::fromScale(1 / dpr, 1 / dpr).map(region);
    m_ghostShape = region;
    m_ghostShapeFrame = frame;
    m_ghostShapePlace = place;
    return region;
}

void DragOverlayWindow::setGhostMask(QRegion region)
{
    // An empty mask would mean no mask at all: keep one clear pixel instead.
    if (region.isEmpty())
        region = QRegion(0, 0, 1, 1);
    if (region != m_window->mask())
        m_window->setMask(region);
}

void DragOverlayWindow::shapeGhostBeforeFrame()
{
    // Only where the scene graph draws on this thread; elsewhere the shape
    // follows the frames once they are out.
    if (QThread::currentThread() != thread())
        return;
    // Without a compositor the server keeps nothing of a window outside its
    // shape: a pixel the shape takes in after the frame is drawn shows black
    // until the window draws again. Shaped first, the frame lands on it.
    updateGhostShape();
}

void DragOverlayWindow::updateGhostShape()
{
    if (m_composited || !m_window->isVisible() || !m_ghostRoot)
        return;
    setGhostMask(ghostShape());
}

bool DragOverlayWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!m_takesMouse)
            break;
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::RightButton && event->type() == QEvent::MouseButtonPress) {
            reportPointer(PointerEvent::Type::rightPress, e->globalPosition());
        } else if (e->button() == Qt::LeftButton) {
            // Qt follows the second press of a double-click with a
            // double-click event: the release that ends it counts two.
            if (event->type() == QEvent::MouseButtonDblClick) {
                m_clickCount = 2;
                break;
            }
            m_buttonDown = true;
            m_clickCount = 1;
            reportPointer(PointerEvent::Type::press, e->globalPosition());
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_buttonDown)
            reportPointer(PointerEvent::Type::move, static_cast<QMouseEvent *>(event)->globalPosition());
        break;
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            break;
        if (std::exchange(m_buttonDown, false))
            reportPointer(PointerEvent::Type::release, e->globalPosition());
        break;
    }
    case QEvent::UngrabMouse:
    case QEvent::Hide:
        // The pointer was taken away mid-press: no release will come.
        if (std::exchange(m_buttonDown, false))
            reportPointer(PointerEvent::Type::lost, QCursor::pos());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DragOverlayWindow::reportPointer(PointerEvent::Type type, QPointF global)
{
    if (!onPointer)
        return;
    PointerEvent e;
    e.type = type;
    e.global = global;
    e.clickCount = m_clickCount;
    // The handler may close this window; a copy keeps it alive meanwhile.
    auto handler = onPointer;
    handler(e);
}

void DragOverlayWindow::raiseGhostsAbove()
{
    for (DragOverlayWindow *ghost : liveGhosts()) {
        if (ghost->m_window->isVisible())
            ghost->m_window->raise();
    }
}

void DragOverlayWindow::animateOpacity(double to, double seconds, const QEasingCurve &curve,
                                       std::function<void()> done)
{
    cancelFade();
    m_fadeFrom = m_window->opacity();
    m_fadeTo = to;
    m_fadeStart = m_deps.clock->monotonicMs();
    m_fadeMs = std::isfinite(seconds) && seconds > 0 ? std::int64_t(std::lround(seconds * 1000)) : 0;
    m_fadeCurve = curve;
    m_fadeDone = std::move(done);
    stepFade();
}

void DragOverlayWindow::stepFade()
{
    m_fadeToken = 0;
    const std::int64_t elapsed = m_deps.clock->monotonicMs() - m_fadeStart;
    if (elapsed >= m_fadeMs) {
        m_window->setOpacity(m_fadeTo);
        // The completion may delete this: nothing is touched after it.
        if (auto done = std::move(m_fadeDone))
            done();
        return;
    }
    const double t = m_fadeCurve.valueForProgress(double(elapsed) / double(m_fadeMs));
    m_window->setOpacity(m_fadeFrom + (m_fadeTo - m_fadeFrom) * t);
    // The last step lands on the fade's end.
    const std::int64_t next = std::min<std::int64_t>(fadeStepMs, m_fadeMs - elapsed);
    m_fadeToken = m_deps.scheduler->after(next, [this] { stepFade(); });
}

void DragOverlayWindow::cancelFade()
{
    if (m_fadeToken)
        m_deps.scheduler->cancel(m_fadeToken);
    m_fadeToken = 0;
    m_fadeDone = nullptr;
}

QImage DragOverlayWindow::renderOutlineDirect(const QSize &size, double dpr)
{
    const QSize device(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
    return drawOutline(device, dpr);
}

QImage DragOverlayWindow::renderOutline(const QSize &size, double dpr)
{
    const QSize device(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
    QImage out(device, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    out.setDevicePixelRatio(dpr);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    paintOutline(p, device, dpr);
    return out;
}

DragOverlayFactory dragOverlayFactory(WindowHints &hints, AppState &state, Clock *clock, Scheduler *scheduler)
{
    auto engine = std::make_shared<std::shared_ptr<QQmlEngine>>();
    return [&hints, &state, clock, scheduler, engine](DragOverlay::Kind kind,
                                                      const QRectF &frame) -> std::unique_ptr<DragOverlay> {
        if (kind == DragOverlay::Kind::ghost && !*engine) {
            *engine = std::make_shared<QQmlEngine>();
            registerIslandTypes(engine->get());
        }
        DragOverlayWindow::Dependencies deps;
        deps.hints = &hints;
        deps.state = &state;
        deps.engine = kind == DragOverlay::Kind::ghost ? *engine : nullptr;
        deps.clock = clock;
        deps.scheduler = scheduler;
        return std::make_unique<DragOverlayWindow>(kind, frame, std::move(deps));
    };
}

BotCanvasView *DragOverlayWindow::ghostCanvas() const
{
    return m_ghostCanvas;
}

void DragOverlayWindow::updateLookOrigin()
{
    BotCanvasView *canvas = ghostCanvas();
    if (!canvas || !canvas->desktopMascot())
        return;
    // Top-down from the first screen's top, as the pointer is kept.
    const QScreen *first = QGuiApplication::primaryScreen();
    const double top = first ? first->geometry().top() : 0;
    canvas->setLookOriginOverride(m_frame.center() - QPointF(0, top));
}

void DragOverlayWindow::becomeDesktopMascot()
{
    if (BotCanvasView *canvas = ghostCanvas()) {
        canvas->setDesktopMascot(true);
        updateLookOrigin();
    }
}

void DragOverlayWindow::setMascotPaused(bool paused)
{
    // The picture stays as it was while the screen is locked: nothing is
    // stepped or drawn.
    if (BotCanvasView *canvas = ghostCanvas())
        canvas->setPaused(paused);
}

void DragOverlayWindow::setMascotSleeping(bool sleeping)
{
    if (BotCanvasView *canvas = ghostCanvas())
        canvas->setDesktopSleeping(sleeping);
}

void DragOverlayWindow::setFramesFollowPoll(bool on, double pollMs)
{
    // A frame due within half a poll of a tick is drawn at it: one tick a frame.
    if (BotCanvasView *canvas = ghostCanvas())
        canvas->setPaced(on, pollMs / 2);
}

void DragOverlayWindow::pollTicked()
{
    if (BotCanvasView *canvas = ghostCanvas())
        canvas->pace();
}

void DragOverlayWindow::triggerEmote(BotEmote emote, double duration, bool silent)
{
    if (BotCanvasView *canvas = ghostCanvas())
        canvas->engine().triggerEmote(emote, duration, silent);
}

void DragOverlayWindow::slap()
{
    if (BotCanvasView *canvas = ghostCanvas())
        canvas->engine().slap();
}
