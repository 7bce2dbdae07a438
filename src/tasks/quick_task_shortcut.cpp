/*
 * Runs a floating round button that starts a quick task when clicked and can be dragged around the
 * desktop. Mouse events reach the panel, which hands them to its button logic: a drag yields new
 * window origins, and a release ends in either the move callback or the activation callback. The
 * shortcut supplies both callbacks, and its settling step clamps the panel into a screen's free
 * area and stores the result. The same step runs at launch and on screen changes, so a stored
 * place is corrected before the panel is first shown.
 */
#include "tasks/quick_task_shortcut.h"

#include "platform/settings_store.h"
#include "platform/window_hints.h"
#include "platform/window_shape.h"
#include "state/app_state.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QToolTip>

#include <cmath>

const QString QuickTaskShortcut::positionKey = QStringLiteral("PebbloQuickTaskPosition");

// ---- Button ----------------------------------------------------------------------------

bool QuickTaskButton::hitTest(const QPointF &local)
{
    // The test is against the circle, not the window: the corner point (10, 10) is about 31 from
    // the centre (32, 32), beyond the radius of 24, so it misses.
    const QRectF c = circle();
    const QPointF d = local - c.center();
    return std::hypot(d.x(), d.y()) <= c.width() / 2;
}

void QuickTaskButton::mouseDown(const QPointF &screen, const QPointF &windowOrigin)
{
    // A set dragStart is what marks a press in progress; the drag and release handlers ignore
    // events without it. Both points are in desktop coordinates.
    dragStart = screen;
    panelOrigin = windowOrigin;
    dragged = false;
    pressed = true;
}

std::optional<QPointF> QuickTaskButton::mouseDragged(const QPointF &screen)
{
    if (!dragStart)
        return std::nullopt;
    const QPointF d = screen - *dragStart;
    // Passing the threshold latches the drag: moving by (3, 4) is exactly 5 and still a click, (4,
    // 4) is about 5.7 and starts a drag. Coming back near the start afterwards does not turn it
    // into a click again.
    if (std::hypot(d.x(), d.y()) > dragThreshold)
        dragged = true;
    if (!dragged)
        return std::nullopt;
    // The offset is taken from the press point and the window's origin at that moment, not from
    // the last event, so rounding in setPosition does not add up over a long drag.
    return panelOrigin + d;
}

void QuickTaskButton::mouseUp(const QPointF &local)
{
    if (!dragStart)
        return;
    // The press is ended before a callback runs, so the button is already idle if the callback
    // leads back here.
    dragStart.reset();
    pressed = false;
    // A drag never activates, even when released over the circle. A click that slides off the
    // circle within the threshold does nothing.
    if (dragged) {
        if (didMove)
            didMove();
    } else if (hitTest(local) && activate) {
        activate();
    }
}

void QuickTaskButton::accessibilityPress()
{
    if (activate)
        activate();
}

void QuickTaskButton::paint(QPainter &p, bool pressed)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF c = circle();
    // A soft shadow 2 points below the circle.
    QRadialGradient shadow(c.center() + QPointF(0, 2), c.width() / 2 + 7);
    // Shadow and gradient share the centre (32, 34) and the radius 31. Full strength lasts to 0.75
    // × 31, about 23, which lies mostly under the circle drawn next, and fades to clear at the
    // rim.
    shadow.setColorAt(0.75, QColor(0, 0, 0, int(0.35 * 255)));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c.adjusted(-7, -5, 7, 9));
    p.setBrush(pressed ? QColor::fromRgbF(0.72f, 0.93f, 0.86f) : QColor::fromRgbF(0.612f, 0.878f, 0.792f));
    p.drawEllipse(c);
    QPen pen(QColor::fromRgbF(0.08f, 0.23f, 0.18f), 2.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    const QPointF m = c.center();
    QPainterPath plus;
    plus.moveTo(m.x() - 7, m.y());
    plus.lineTo(m.x() + 7, m.y());
    plus.moveTo(m.x(), m.y() - 7);
    plus.lineTo(m.x(), m.y() + 7);
    p.setBrush(Qt::NoBrush);
    p.drawPath(plus);
}

QImage QuickTaskButton::picture(qreal dpr, bool pressed)
{
    // The size is rounded up so a fractional ratio loses no edge: 64 × 1.25 gives 80 pixels. The
    // ratio must be set before the painter is opened, because paint() works in 64-point
    // coordinates.
    QImage image(int(std::ceil(size * dpr)), int(std::ceil(size * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p, pressed);
    return image;
}

// ---- Panel -----------------------------------------------------------------------------

QuickTaskPanel::QuickTaskPanel()
{
    // Without focus acceptance a click on the button leaves the keyboard with the window the user
    // was typing in.
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
             | Qt::NoDropShadowWindowHint);
    QSurfaceFormat format;
    // The surface needs an alpha channel, or the area around the circle could not be clear.
    format.setAlphaBufferSize(8);
    setFormat(format);
    setTitle(QStringLiteral("Nueva tarea"));
    resize(int(QuickTaskButton::size), int(QuickTaskButton::size));
}

void QuickTaskPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Source mode replaces the old pixels with clear ones. Painting transparent in the normal mode
    // would change nothing, and the half-clear shadow would darken with each repaint.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(0, 0, width(), height()), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QuickTaskButton::paint(p, button.pressed);
}

void QuickTaskPanel::mousePressEvent(QMouseEvent *event)
{
    // A refused press never sets dragStart, so the moves and the release that follow it have no
    // effect.
    if (event->button() != Qt::LeftButton || !QuickTaskButton::hitTest(event->position()))
        return;
    button.mouseDown(event->globalPosition(), position());
    update();
}

void QuickTaskPanel::mouseMoveEvent(QMouseEvent *event)
{
    // Global coordinates are needed because the window moves under the pointer, which would shift
    // local ones during the drag.
    if (const auto origin = button.mouseDragged(event->globalPosition()))
        setPosition(origin->toPoint());
}

void QuickTaskPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    button.mouseUp(event->position());
    update();
}

bool QuickTaskPanel::event(QEvent *event)
{
    // QToolTip is a widget and needs a QApplication; under a plain QGuiApplication the hint is
    // skipped.
    if (event->type() == QEvent::Enter && qobject_cast<QApplication *>(QCoreApplication::instance()))
        QToolTip::showText(position() + QPoint(8, int(QuickTaskButton::size)),
                           QStringLiteral("Nueva tarea · arrastra para mover"));
    else if (event->type() == QEvent::Leave)
        QToolTip::hideText();
    return QRasterWindow::event(event);
}

// ---- Shortcut --------------------------------------------------------------------------

qreal QuickTaskShortcut::distance(const QPointF &p, const QRectF &r)
{
    // Each axis gives the gap to the nearer side, or 0 between the sides. For x 10 and a rectangle
    // from 20 to 100 the gap is 10; a point inside has distance 0.
    const qreal dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const qreal dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

std::optional<QPointF> QuickTaskShortcut::settledOrigin(const QRectF &f, const QList<QRectF> &frames)
{
    if (frames.isEmpty())
        return std::nullopt;
    const QPointF c = f.center();
    QRectF v = frames.first();
    qreal best = distance(c, v);
    for (const QRectF &candidate : frames) {
        const qreal d = distance(c, candidate);
        // The strict comparison keeps the earlier screen on a tie.
        if (d < best) {
            best = d;
            v = candidate;
        }
    }
    // Clamps to the area less the button's size: in an area from 0 to 1920 a left edge of 1900
    // becomes 1856. The inner max covers an area narrower than the button, which then pins it to
    // the left or top edge.
    const qreal x = std::min(std::max(f.left(), v.left()), std::max(v.left(), v.right() - f.width()));
    const qreal y = std::min(std::max(f.top(), v.top()), std::max(v.top(), v.bottom() - f.height()));
    return QPointF(x, y);
}

QPointF QuickTaskShortcut::defaultOrigin(const QRectF &v)
{
    // 16 points from the right edge. The desktop mascot's 120-point window
    // stands 24 points from the bottom right corner, so its top is 144
    // points above the bottom: the button's bottom keeps 24 points above it.
    constexpr qreal mascotTop = 24 + 120;
    // The 80 is the button's 64 plus the 16 margin. A free area of 1920 × 1040 at the origin gives
    // (1840, 808).
    return QPointF(v.right() - 80, v.bottom() - mascotTop - 24 - QuickTaskButton::size);
}

QList<QRect> QuickTaskShortcut::circleRegion(qreal dpr)
{
    QList<QRect> rows;
    const QRectF c = QuickTaskButton::circle();
    const qreal r = c.width() / 2 * dpr, cx = c.center().x() * dpr, cy = c.center().y() * dpr;
    // Builds the circle from rows one device pixel high, each measured at its middle. At ratio 1
    // the first row is y 8: dy is -23.5, half about 4.9, so it spans x 27 to 37.
    for (int y = int(std::floor(cy - r)); y < int(std::ceil(cy + r)); ++y) {
        const qreal dy = y + 0.5 - cy;
        // Keeps the square root's argument from going negative at the outermost rows of a
        // fractional ratio.
        if (std::fabs(dy) > r)
            continue;
        const qreal half = std::sqrt(r * r - dy * dy);
        const int left = int(std::round(cx - half)), right = int(std::round(cx + half));
        if (right > left)
            rows.append(QRect(left, y, right - left, 1));
    }
    return rows;
}

QuickTaskShortcut::QuickTaskShortcut(Dependencies deps, QObject *parent) : QObject(parent), m_deps(std::move(deps))
{
    // Dependencies left unset fall back to the application's own, so the code below can call them
    // without checks. Only hints and activate may stay empty.
    if (!m_deps.settings)
        m_deps.settings = &AppState::shared().settings();
    if (!m_deps.visibleFrames) {
        m_deps.visibleFrames = [] {
            QList<QRectF> frames;
            for (QScreen *s : QGuiApplication::screens())
                frames.append(QRectF(s->availableGeometry()));
            return frames;
        };
    }
    if (!m_deps.mainVisibleFrame) {
        m_deps.mainVisibleFrame = []() -> std::optional<QRectF> {
            if (QScreen *s = QGuiApplication::primaryScreen())
                return QRectF(s->availableGeometry());
            return std::nullopt;
        };
    }
    m_panel.button.activate = m_deps.activate;
    QPointer<QuickTaskShortcut> self(this);
    m_panel.button.didMove = [self] {
        if (self)
            self->settle();
    };

    // Restore: a stored place with two finite numbers, else the default.
    std::optional<QPointF> origin;
    if (const auto stored = m_deps.settings->mapValue(positionKey)) {
        const QVariant x = stored->value(QStringLiteral("x")), y = stored->value(QStringLiteral("y"));
        auto number = [](const QVariant &v) -> std::optional<double> {
            if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::LongLong)
                return std::nullopt;
            const double d = v.toDouble();
            return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
        };
        // Both numbers must be usable. A missing, textual, boolean or infinite coordinate discards
        // the pair rather than mixing it with a default.
        if (const auto nx = number(x), ny = number(y); nx && ny)
            origin = QPointF(*nx, *ny);
    }
    if (!origin) {
        if (const auto main = m_deps.mainVisibleFrame())
            origin = defaultOrigin(*main);
    }
    m_panel.setPosition(origin.value_or(QPointF()).toPoint());
    // Pulls a place stored for a screen that is gone back into view before the window appears, and
    // stores the corrected place.
    settle();
    if (m_deps.show) {
        // The native window has to exist before show() so that its id can take the hints and the
        // input region. The region is given in device pixels, hence the ratio.
        m_panel.create();
        if (m_deps.hints) {
            m_deps.hints->applyPanelHints(quint32(m_panel.winId()));
            m_deps.hints->setInputRegion(quint32(m_panel.winId()), circleRegion(m_panel.devicePixelRatio()));
            // Without a compositor the clear corners and the soft shadow
            // would show as a black square: only the circle is kept.
            if (!m_deps.hints->hasCompositor())
                WindowShape::cutTo(m_panel, QuickTaskButton::picture(m_panel.devicePixelRatio()));
        }
        m_panel.show();
        m_panel.raise();
    }
    observeScreens();
}

QuickTaskShortcut::~QuickTaskShortcut()
{
    stop();
}

QList<QRectF> QuickTaskShortcut::visibleFrames() const
{
    return m_deps.visibleFrames();
}

void QuickTaskShortcut::settle()
{
    const QRectF frame(QPointF(m_panel.position()), QSizeF(QuickTaskButton::size, QuickTaskButton::size));
    const auto origin = settledOrigin(frame, visibleFrames());
    // With no screens the panel stays put and the stored place is left as it was.
    if (!origin)
        return;
    m_panel.setPosition(origin->toPoint());
    m_deps.settings->setMap(positionKey, QVariantMap{{QStringLiteral("x"), origin->x()},
                                                     {QStringLiteral("y"), origin->y()}});
}

void QuickTaskShortcut::observeScreens()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    m_observing = true;
    auto watch = [this](QScreen *screen) {
        // The connection handles are kept so that stop() can cut them before the object is
        // destroyed.
        m_screenConnections.append(connect(screen, &QScreen::availableGeometryChanged, this, [this] {
            if (m_observing)
                settle();
        }));
    };
    for (QScreen *s : QGuiApplication::screens())
        watch(s);
    // A screen added later needs its own watch, since its free area can change too.
    m_screenConnections.append(connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen *s) {
        watch(s);
        if (m_observing)
            settle();
    }));
    m_screenConnections.append(connect(app, &QGuiApplication::screenRemoved, this, [this] {
        if (m_observing)
            settle();
    }));
}

void QuickTaskShortcut::stop()
{
    m_observing = false;
    // A handle whose screen has already gone is simply reported as not disconnected. A second
    // stop() finds the list empty, so the destructor may follow an explicit call.
    for (const auto &c : m_screenConnections)
        disconnect(c);
    m_screenConnections.clear();
    m_panel.hide();
}
