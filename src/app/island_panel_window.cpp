#include "app/island_panel_window.h"

#include "app/island_keys.h"
#include "state/island_notifications.h"
#include "platform/hot_key_service.h"
#include "state/shortcut_logic.h"
#include "app/island_view_model.h"
#include "island/island_kit.h"
#include "platform/window_hints.h"
#include "platform/window_system.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegion>
#include <QSurfaceFormat>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The panel keeps its size in points: a frame at a fractional point (a
// centre on a screen scaled by 1.5, say) is rounded, not grown by a point.
QRect windowRect(const QRectF &frame)
{
    return QRect(frame.topLeft().toPoint(), frame.size().toSize());
}

// The island takes the pointer up to 6 points beyond its edge (its hit
// rectangle); nothing is drawn beyond it, no shadow: the window is cut to
// the island's outline.
constexpr int edgeMargin = 6;

// The fewest points that make whole device pixels: the content shifted by
// a multiple of it inside the window lands on the same pixels.
int pixelStep(double dpr)
{
    for (int step = 1; step <= 8; ++step)
        if (std::abs(step * dpr - std::round(step * dpr)) < 1e-6)
            return step;
    return 1;
}

QRect scaled(const QRectF &r, double dpr)
{
    return QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect();
}

} // namespace

IslandPanelWindow::IslandPanelWindow(const QRectF &frame, IslandViewModel &model, WindowHints &hints,
                                     Content content, QObject *parent)
    : QObject(parent), m_model(model), m_hints(hints)
{
    m_view = new QQuickView;
    m_view->setTitle(QStringLiteral("Pebblo"));
    m_view->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                     Qt::NoDropShadowWindowHint);
    QSurfaceFormat format = m_view->format();
    format.setAlphaBufferSize(8);
    m_view->setFormat(format);
    m_view->setColor(Qt::transparent);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->rootContext()->setContextProperty(QStringLiteral("island"), &m_model);
    if (content.prepare)
        content.prepare(*m_view->engine());
    m_view->setSource(content.source);
    m_canvas = windowRect(frame);
    m_part = QRect(QPoint(0, 0), m_canvas.size());
    m_view->setGeometry(m_canvas);
    m_shownAt = m_canvas.topLeft();
    // The content is shifted by where the X server has the window, not by
    // where it was asked to go: until the move is configured, the pointer's
    // window coordinates still count from the old place.
    const auto follow = [this] {
        m_shownAt = m_view->position();
        if (m_canvasItem)
            m_canvasItem->setPosition(-QPointF(m_shownAt - m_canvas.topLeft()));
        // Qt Quick hovers again each frame at the last pointer place it was
        // told, in window coordinates: after a move that place is stale, and
        // the item beside the pointer would take the hover.
        if (m_view->isVisible()) {
            const QPoint global = QCursor::pos();
            QMouseEvent move(QEvent::MouseMove, QPointF(m_view->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                             QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
            QCoreApplication::sendEvent(m_view, &move);
            // The X server moved the old picture with the window: until the
            // next frame the island shows it shifted.
            IslandKit::drawNow(m_view);
        }
    };
    connect(m_view, &QWindow::xChanged, this, follow);
    connect(m_view, &QWindow::yChanged, this, follow);
    m_view->installEventFilter(this);
    if (QQuickItem *root = m_view->rootObject()) {
        // Content without a canvas item fills the whole canvas-sized window.
        m_canvasItem = root->findChild<QQuickItem *>(QStringLiteral("panelCanvas"));
        if (QObject *content = root->property("frame").value<QObject *>()) {
            connect(content, SIGNAL(moveGripPressed(QPointF)), this, SLOT(gripPressed(QPointF)));
            connect(content, SIGNAL(moveGripMoved(QPointF)), this, SLOT(gripMoved(QPointF)));
            connect(content, SIGNAL(moveGripReleased(QPointF)), this, SLOT(gripReleased(QPointF)));
        }
    }

    if (content.afterFirstFrame) {
        // Queued: the frame is on screen before the work starts. Frames
        // swapped before that turn find the work already taken.
        auto pending = std::make_shared<std::function<void(QQmlEngine &)>>(std::move(content.afterFirstFrame));
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(
            m_view, &QQuickWindow::frameSwapped, this,
            [this, pending, connection] {
                disconnect(*connection);
                if (!*pending)
                    return;
                const auto after = std::exchange(*pending, nullptr);
                after(*m_view->engine());
            },
            Qt::QueuedConnection);
    }

    m_view->create();
    m_hints.applyPanelHints(nativeId());
    m_hints.setInputRegion(nativeId(), {});
    // Cut to the island's shape with or without a compositing manager, so
    // the empty canvas never shows even where translucency is not drawn.
    m_cutToShape = true;
    connect(&m_model, &IslandViewModel::targetChanged, this, &IslandPanelWindow::updateWindowPart);
    connect(&m_model, &IslandViewModel::islandRectChanged, this, [this] {
        // Mid-animation the window already holds every frame; it shrinks
        // once the island rests.
        if (m_model.animating() && m_part.contains(m_model.islandRect().toAlignedRect()))
            updateMask();
        else
            updateWindowPart();
    });
    // The outline is in device pixels: a screen of another scale redraws it.
    connect(m_view, &QWindow::screenChanged, this, [this] {
        m_part = QRect();
        updateWindowPart();
    });
    updateWindowPart();
}

IslandPanelWindow::~IslandPanelWindow()
{
    delete m_view;
}

quint32 IslandPanelWindow::nativeId() const
{
    return static_cast<quint32>(m_view->winId());
}

QRectF IslandPanelWindow::frame() const
{
    return m_canvas;
}

void IslandPanelWindow::setFrame(const QRectF &frame)
{
    const QRect canvas = windowRect(frame);
    if (canvas == m_canvas)
        return;
    const bool resized = canvas.size() != m_canvas.size();
    m_canvas = canvas;
    if (resized)
        m_part = QRect();
    if (!m_canvasItem || resized)
        updateWindowPart();
    else
        placeWindow();
}

void IslandPanelWindow::updateWindowPart()
{
    const QRect whole(QPoint(0, 0), m_canvas.size());
    QRect part = whole;
    if (m_canvasItem) {
        QRectF need = m_model.drawnBounds().adjusted(-edgeMargin, -edgeMargin, edgeMargin, edgeMargin);
        if (!m_ignores && !m_takeRect.isEmpty())
            need |= m_takeRect;
        const int step = pixelStep(m_view->devicePixelRatio());
        const auto down = [step](double v) { return int(std::floor(v / step)) * step; };
        const auto up = [step](double v) { return int(std::ceil(v / step)) * step; };
        const int left = down(need.left()), top = down(need.top());
        part = QRect(left, top, up(need.right()) - left, up(need.bottom()) - top) & whole;
        if (part.isEmpty())
            part = QRect(down(whole.width() / 2.0), 0, step, step); // an X window is never empty
        if (m_model.animating() && !m_part.isEmpty())
            part |= m_part;
    }
    // A window manager may keep a window larger than asked (sway's least
    // floating size): asking again would only have it re-centred.
    const QRect asked = part.translated(m_canvas.topLeft());
    const QRect has = m_view->geometry();
    if (part == m_part && has.topLeft() == asked.topLeft() && has.width() >= asked.width() &&
        has.height() >= asked.height()) {
        updateMask();
        return;
    }
    m_part = part;
    placeWindow();
}

void IslandPanelWindow::placeWindow()
{
    if (m_canvasItem) {
        m_canvasItem->setSize(m_canvas.size());
        m_canvasItem->setPosition(-QPointF(m_shownAt - m_canvas.topLeft()));
    }
    const QRect geometry = m_part.translated(m_canvas.topLeft());
    if (setWindowGeometry)
        setWindowGeometry(m_view, geometry);
    else
        m_view->setGeometry(geometry);
    updateMask();
    applyInputRegion();
}

QPointF IslandPanelWindow::toCanvas(QPointF global) const
{
    // From the pointer's place on the desktop: an event the server sent
    // before a resize still lands where it was meant.
    return global - QPointF(m_canvas.topLeft());
}

void IslandPanelWindow::setIgnoresMouseEvents(bool ignore, const QRectF &takeRect)
{
    m_ignores = ignore;
    m_takeRect = ignore ? QRectF() : takeRect;
    const QRect before = m_part;
    updateWindowPart();
    if (m_part == before)
        applyInputRegion();
}

void IslandPanelWindow::applyInputRegion()
{
    QList<QRect> region;
    if (!m_ignores)
        region.append(scaled(m_takeRect.translated(-QPointF(m_part.topLeft())), m_view->devicePixelRatio()));
    m_hints.setInputRegion(nativeId(), region);
}

bool IslandPanelWindow::isVisible() const
{
    return m_view->isVisible();
}

QScreen *IslandPanelWindow::screen() const
{
    return m_view->screen();
}

bool IslandPanelWindow::isActive() const
{
    return m_view->isActive();
}

void IslandPanelWindow::orderFront()
{
    m_view->show();
    m_view->raise();
}

void IslandPanelWindow::orderOut()
{
    m_view->hide();
}

void IslandPanelWindow::makeKeyAndActivate()
{
    if (m_windows && !m_view->isActive()) {
        const std::optional<WindowInfo> active = m_windows->activeWindow();
        if (active && active->id != nativeId())
            m_returnTo = active->id;
    }
    m_view->raise();
    // On X11 the keyboard is set on the window itself: changing Qt's focus
    // flag on the mapped window rewrites its window type (the dock becomes a
    // normal window), and window managers may turn down activating a dock.
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t *conn = x11->connection()) {
            xcb_set_input_focus(conn, XCB_INPUT_FOCUS_PARENT, nativeId(), XCB_CURRENT_TIME);
            xcb_flush(conn);
            return;
        }
    }
    m_view->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    m_view->requestActivate();
}

void IslandPanelWindow::resignKey()
{
    const bool hadKeyboard = m_view->isActive();
    if (!(m_view->flags() & Qt::WindowDoesNotAcceptFocus))
        m_view->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    const quint32 back = std::exchange(m_returnTo, 0);
    // Only when the panel still has the keys: a window the user has since
    // clicked keeps them.
    if (hadKeyboard && back && m_windows)
        m_windows->activate(back);
}

QQuickItem *IslandPanelWindow::focusedItem() const
{
    if (QQuickItem *active = m_view->activeFocusItem())
        return active;
    QQuickItem *item = m_view->contentItem();
    while (item && item->isFocusScope()) {
        QQuickItem *next = item->scopedFocusItem();
        if (!next)
            break;
        item = next;
    }
    return item == m_view->contentItem() ? nullptr : item;
}

namespace {

// A field the user types into: editable text, or a web page's view.
bool takesTyping(const QQuickItem *item)
{
    if (!item)
        return false;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    return item->inherits("QQuickWebEngineView");
}

} // namespace

void IslandPanelWindow::takeKeyboardIfTyping(QQuickItem *focusBefore, QPointF at)
{
    QQuickItem *item = focusedItem();
    if (!takesTyping(item) || m_view->isActive())
        return;
    // A press that moved the focus into a field (the field itself, its box,
    // a button that opens it), or one on the field that already had it.
    const auto contains = [at](QQuickItem *i) {
        return i && i->mapRectToScene(QRectF(0, 0, i->width(), i->height())).contains(at);
    };
    if (item != focusBefore || contains(item) || contains(item->parentItem()))
        makeKeyAndActivate();
}

void IslandPanelWindow::invalidateCursorRects()
{
    m_view->unsetCursor();
}

bool IslandPanelWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress && onKey) {
        auto *e = static_cast<QKeyEvent *>(event);
        const auto code = macKeyCodeForKeysym(e->nativeVirtualKey());
        if (code) {
            quint64 flags = 0;
            const Qt::KeyboardModifiers mods = e->modifiers();
            if (mods & Qt::MetaModifier)
                flags |= ShortcutLogic::nsCommand;
            if (mods & Qt::ControlModifier)
                flags |= ShortcutLogic::nsControl;
            if (mods & Qt::AltModifier)
                flags |= ShortcutLogic::nsOption;
            if (mods & Qt::ShiftModifier)
                flags |= ShortcutLogic::nsShift;
            if (*code == IslandKeys::escape) {
                // The page's own cancel comes first (a text field's, say).
                if (QQuickItem *focus = m_view->activeFocusItem()) {
                    std::unique_ptr<QKeyEvent> copy(e->clone());
                    copy->setAccepted(false);
                    QCoreApplication::sendEvent(focus, copy.get());
                    if (copy->isAccepted())
                        return true;
                }
            }
            if (onKey(*code, flags))
                return true;
        }
    }
    if (watched == m_view) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() == Qt::LeftButton) {
                if (!m_ignores) {
                    // Looked at once the press, and again once the release,
                    // has reached the page's items: a button that opens a
                    // field does so on the release.
                    if (event->type() == QEvent::MouseButtonPress)
                        m_focusAtPress = focusedItem();
                    QPointer<QQuickItem> before = m_focusAtPress;
                    const QPointF at = e->scenePosition();
                    QTimer::singleShot(0, this, [this, before, at] { takeKeyboardIfTyping(before.data(), at); });
                }
                const auto &cb = event->type() == QEvent::MouseButtonPress ? onMouseDown : onMouseUp;
                if (cb)
                    cb(toCanvas(e->globalPosition()));
            } else if (e->button() == Qt::RightButton && event->type() == QEvent::MouseButtonPress &&
                       onRightMouseDown) {
                onRightMouseDown(toCanvas(e->globalPosition()));
            }
        } else if (event->type() == QEvent::MouseMove) {
            auto *e = static_cast<QMouseEvent *>(event);
            if ((e->buttons() & Qt::LeftButton) && onMouseDragged)
                onMouseDragged(toCanvas(e->globalPosition()));
        }
    }
    return QObject::eventFilter(watched, event);
}

void IslandPanelWindow::updateMask()
{
    if (!m_cutToShape)
        return;
    // The island's own outline: square top, rounded bottom corners. Built in
    // device pixels: a region in points scaled by the window would cut the
    // corners in steps of the scale, and a fractional one leaves seams.
    // In the window's own coordinates, which start at its part of the canvas.
    const double dpr = m_view->devicePixelRatio();
    const QRectF logical = m_model.islandRect().translated(-QPointF(m_part.topLeft()));
    const QRect r = scaled(logical, dpr);
    QRegion region(0, 0, 1, 1);
    if (!logical.isEmpty() && !r.isEmpty()) {
        const int rad = std::max(
            0, std::min({int(std::lround(m_model.cornerRadius() * dpr)), r.width() / 2, r.height() / 2}));
        region = QRegion(r.adjusted(0, 0, 0, -rad));
        region += QRegion(r.adjusted(rad, 0, -rad, 0));
        if (rad > 0) {
            region += QRegion(QRect(r.left(), r.bottom() + 1 - 2 * rad, 2 * rad, 2 * rad), QRegion::Ellipse);
            region += QRegion(QRect(r.right() + 1 - 2 * rad, r.bottom() + 1 - 2 * rad, 2 * rad, 2 * rad),
                              QRegion::Ellipse);
        }
    }
    if (!m_hints.setBoundingRegion(nativeId(), QList<QRect>(region.begin(), region.end())))
        m_view->setMask(QRegion(QRectF(logical.topLeft(), logical.size()).toAlignedRect()));
}

void IslandPanelWindow::gripPressed(QPointF pointer)
{
    m_grip.mouseDown(pointer, QPointF(m_canvas.topLeft()));
}

void IslandPanelWindow::gripMoved(QPointF pointer)
{
    if (const auto to = m_grip.mouseDragged(pointer, true))
        setFrame(QRectF(to->toPoint(), m_canvas.size()));
}

void IslandPanelWindow::gripReleased(QPointF)
{
    if (const auto at = m_grip.mouseUp(QPointF(m_canvas.topLeft())))
        NotificationCenter::defaultCenter().post(IslandNotification::islandMoved, *at);
}
