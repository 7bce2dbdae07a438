/*
 * Shows the workspace's web view in a frameless window docked to a screen edge. The edge,
 * fraction, active screen and expanded state live in the delegate; positionWindow() turns them
 * into a window frame, and savePosition() writes the first three to the settings. A drag is polled
 * by a timer that updates this state from the pointer until the left button is released. Screen
 * changes go through the same placing and saving. setupWindow() must run before the window can be
 * placed or shown; until then those calls do nothing.
 */
#include "workspace/workspace_dock.h"

#include "workspace/dock_geometry.h"

#include "platform/settings_store.h"
#include "state/task_panel_dimensions.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace {

// The desktop's height in its own top-down coordinates: the bottom of the
// lowest screen. The placement rules count from the bottom.
double desktopHeight()
{
    // For 1920x1080 at (0, 0) and 2560x1440 at (1920, 200) this is the larger of 1080 and 1640, so
    // 1640. Without screens it is 0.
    double bottom = 0;
    for (const QScreen *s : QGuiApplication::screens())
        bottom = std::max(bottom, double(s->geometry().y() + s->geometry().height()));
    return bottom;
}

} // namespace

WorkspaceDock::WorkspaceDock(FenwaDelegate &fenwa, SettingsStore &settings, QObject *parent)
    : QObject(parent), m_fenwa(fenwa), m_settings(settings)
{
    // Integer division gives 16 ms, about 60 ticks a second while a drag runs.
    m_drag.setInterval(1000 / 60);
    connect(&m_drag, &QTimer::timeout, this, &WorkspaceDock::dragTick);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &WorkspaceDock::screensChanged);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &WorkspaceDock::screensChanged);
}

WorkspaceDock::~WorkspaceDock()
{
    // Another panel may have taken over since, so the pointer is cleared only if it is still this
    // one.
    if (m_fenwa.panel == this)
        m_fenwa.panel = nullptr;
    // The web view comes from the delegate and may sit in another window by now; it is taken out
    // only if it is still in the one about to be deleted.
    if (QQuickItem *web = m_fenwa.web(); web && m_window && web->window() == m_window)
        web->setParentItem(nullptr);
    delete m_window;
}

// The ID kept in the settings: the serial number, or the screen's name when it reports none. No
// screen gives an empty ID.
QString WorkspaceDock::screenID(const QScreen *screen)
{
    if (!screen)
        return {};
    const QString serial = screen->serialNumber();
    return serial.isEmpty() ? screen->name() : serial;
}

// Falls back to the primary screen when nothing is saved or the saved screen is not connected.
QScreen *WorkspaceDock::savedScreen(const SettingsStore &settings)
{
    const QString saved = settings.textValue(QStringLiteral("screen")).value_or(QString());
    if (!saved.isEmpty())
        for (QScreen *s : QGuiApplication::screens())
            if (screenID(s) == saved)
                return s;
    return QGuiApplication::primaryScreen();
}

QScreen *WorkspaceDock::screen() const
{
    return m_window ? m_window->screen() : m_fenwa.activeScreen.data();
}

void WorkspaceDock::orderFrontAndActivate()
{
    showPanel();
}

void WorkspaceDock::setupWindow()
{
    m_fenwa.panel = this;
    m_fenwa.setupWebView();
    m_window = new QQuickWindow;
    m_window->setTitle(QStringLiteral("Pebblo"));
    // Above other windows on every desktop, out of the taskbar, no frame.
    m_window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_window->setColor(QColor(0x10, 0x11, 0x14));
    // An item does not follow its window's size by itself, so it is resized on each change. This
    // is connected before positionWindow(), so that the first placement already sizes the view.
    if (QQuickItem *web = m_fenwa.web()) {
        web->setParentItem(m_window->contentItem());
        const auto fit = [this, web] { web->setSize(m_window->size()); };
        connect(m_window, &QWindow::widthChanged, web, fit);
        connect(m_window, &QWindow::heightChanged, web, fit);
    }
    positionWindow();
    m_window->show();
}

void WorkspaceDock::positionWindow()
{
    if (!m_window)
        return;
    QScreen *s = m_fenwa.activeScreen ? m_fenwa.activeScreen.data() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // One height serves both flips, into bottom-up coordinates for the placement rules and back
    // for Qt; two different values would shift the window vertically.
    const double height = desktopHeight();
    // Linux screens have no notch: the frame is the whole screen.
    const QRectF frame = DockGeometry::dockFrame(DockGeometry::flipped(QRectF(s->geometry()), height), m_fenwa.edge,
                                                 m_fenwa.fraction, m_fenwa.expanded, std::nullopt,
                                                 m_fenwa.activeView, TaskPanelDimensions::persisted(m_settings));
    m_window->setGeometry(DockGeometry::flipped(frame, height).toRect());
}

// Finds the active screen again by its ID among those connected. If it is gone, the dock moves to
// the primary screen, and that choice is saved over the old one.
void WorkspaceDock::screensChanged()
{
    const QString id = m_fenwa.activeScreen ? screenID(m_fenwa.activeScreen) : QString();
    QScreen *found = nullptr;
    if (!id.isEmpty())
        for (QScreen *s : QGuiApplication::screens())
            if (screenID(s) == id)
                found = s;
    m_fenwa.activeScreen = found ? found : QGuiApplication::primaryScreen();
    positionWindow();
    savePosition();
}

void WorkspaceDock::startDrag()
{
    if (m_drag.isActive())
        return;
    m_drag.start();
}

void WorkspaceDock::dragTick()
{
    const QPoint p = QCursor::pos();
    QScreen *s = QGuiApplication::screenAt(p);
    // The pointer may be in a gap between screens of different sizes; the dock then stays on its
    // current screen.
    if (!s)
        s = m_fenwa.activeScreen ? m_fenwa.activeScreen.data() : QGuiApplication::primaryScreen();
    if (s) {
        const double height = desktopHeight();
        const auto [edge, fraction] = DockGeometry::projectedDock(
            DockGeometry::flipped(QPointF(p), height), DockGeometry::flipped(QRectF(s->geometry()), height),
            m_fenwa.expanded, m_fenwa.activeView, TaskPanelDimensions::persisted(m_settings));
        // Compared before the new edge is stored, so the page hears of a change of edge and not of
        // every tick.
        const bool changed = edge != m_fenwa.edge;
        m_fenwa.activeScreen = s;
        m_fenwa.edge = edge;
        m_fenwa.fraction = fraction;
        positionWindow();
        if (changed)
            m_fenwa.event(QJsonObject{{QStringLiteral("event"), QStringLiteral("dock")},
                                      {QStringLiteral("edge"), dockEdgeRawValue(edge)}});
    }
    // Checked after the move, so the place at release is applied first and the settings are
    // written once, not on every tick.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        m_drag.stop();
        savePosition();
    }
}

void WorkspaceDock::savePosition()
{
    m_settings.setText(QStringLiteral("edge"), dockEdgeRawValue(m_fenwa.edge));
    m_settings.setDouble(QStringLiteral("fraction"), m_fenwa.fraction);
    // Without an active screen the saved one is left as it is.
    if (m_fenwa.activeScreen)
        m_settings.setText(QStringLiteral("screen"), screenID(m_fenwa.activeScreen));
}

void WorkspaceDock::hidePanel()
{
    // Ends the dictation with its final notice, so that the microphone does not go on behind a
    // hidden panel.
    m_fenwa.stopDictation(true);
    if (m_window)
        m_window->hide();
}

void WorkspaceDock::showPanel()
{
    if (!m_window)
        return;
    // Showing alone need not bring the window to the front or give it the keyboard, so both are
    // asked for.
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}
