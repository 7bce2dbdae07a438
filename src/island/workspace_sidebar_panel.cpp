/*
 * Wraps a transparent, frameless QQuickView as the sidebar window that the workspace places, shows
 * and hides. The QML content reaches this object as "sidebar"; its tab and close calls change the
 * app state and then go on to the workspace. Size changes made by the user come in through an
 * event filter and are reported once they settle, while setFrame() keeps its own changes out of
 * that path.
 */
#include "island/workspace_sidebar_panel.h"

#include "island/island_kit.h"
#include "state/app_state.h"
#include "workspace/pebblo_workspace.h"

#include <QEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSurfaceFormat>

WorkspaceSidebarPanel::WorkspaceSidebarPanel(PebbloWorkspace &workspace, AppState &state, QObject *parent)
    : QObject(parent), m_workspace(workspace), m_state(state)
{
    m_view = new QQuickView;
    m_view->setTitle(QStringLiteral("Pebblo"));
    QSurfaceFormat format = m_view->format();
    format.setAlphaBufferSize(8);
    m_view->setFormat(format);
    m_view->setColor(Qt::transparent);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setMinimumSize(QSize(320, 360));
    m_view->setMaximumSize(QSize(900, 2000));
    setLevel(WorkspacePanel::mainMenuLevel + 2);
    m_view->installEventFilter(this);
    m_resizeSettle.setSingleShot(true);
    m_resizeSettle.setInterval(resizeSettleMs);
    // The frame is read when the timer fires, so the workspace gets the final size and not the one
    // that started the wait.
    connect(&m_resizeSettle, &QTimer::timeout, this, [this] { m_workspace.sidebarResized(frame()); });
    // Both state signals feed the one changed() signal, which makes QML read tasksView and big
    // again.
    connect(&m_state, &AppState::viewChanged, this, &WorkspaceSidebarPanel::changed);
    connect(&m_state, &AppState::workspaceBigChanged, this, &WorkspaceSidebarPanel::changed);
}

bool WorkspaceSidebarPanel::tasksView() const
{
    return m_state.view() == IslandView::tasks;
}

bool WorkspaceSidebarPanel::big() const
{
    return m_state.workspaceBig();
}

WorkspaceSidebarPanel::~WorkspaceSidebarPanel()
{
    // The view is created without a parent, so nothing else here deletes it.
    delete m_view;
}

QObject *WorkspaceSidebarPanel::appStateObject() const
{
    return &m_state;
}

bool WorkspaceSidebarPanel::isVisible() const
{
    return m_view->isVisible();
}

bool WorkspaceSidebarPanel::isKeyWindow() const
{
    return m_view->isActive();
}

void WorkspaceSidebarPanel::orderOut()
{
    m_view->hide();
}

void WorkspaceSidebarPanel::makeKeyAndOrderFront()
{
    m_view->show();
    m_view->raise();
    m_view->requestActivate();
}

void WorkspaceSidebarPanel::setLevel(int level)
{
    if (level == m_level)
        return;
    m_level = level;
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
    if (level > WorkspacePanel::normalLevel)
        flags |= Qt::WindowStaysOnTopHint;
    // Visibility is noted before the flags change and only a window that was shown is shown again,
    // so a new level does not open a hidden sidebar.
    const bool shown = m_view->isVisible();
    m_view->setFlags(flags);
    if (shown)
        m_view->show();
}

QScreen *WorkspaceSidebarPanel::screen() const
{
    return m_view->screen();
}

void WorkspaceSidebarPanel::setFrame(const QRectF &frame)
{
    // Our own placements are not the user's resizing.
    m_placing = true;
    // Rounds outwards to whole pixels: a left edge of 10.4 and a width of 300.2 become 10 and 301.
    m_view->setGeometry(frame.toAlignedRect());
    m_placing = false;
    m_resizeSettle.stop();
}

QRectF WorkspaceSidebarPanel::frame() const
{
    return m_view->geometry();
}

void WorkspaceSidebarPanel::setMaximumSize(const QSizeF &size)
{
    m_view->setMaximumSize(size.toSize());
}

void WorkspaceSidebarPanel::installContent()
{
    // The types and the "sidebar" property must be in place before setSource(), which loads the
    // QML that uses them.
    registerIslandTypes(m_view->engine());
    m_view->rootContext()->setContextProperty(QStringLiteral("sidebar"), this);
    m_view->setSource(QUrl(QStringLiteral("qrc:/Pebblo/Island/WorkspaceSidebarContent.qml")));
}

void WorkspaceSidebarPanel::showTasks()
{
    m_state.setView(IslandView::tasks);
    m_workspace.present(QStringLiteral("tasks"));
}

void WorkspaceSidebarPanel::showSessions()
{
    m_state.setView(IslandView::sessions);
    m_state.setMode(IslandMode::expanded);
    m_workspace.present(QStringLiteral("chat"));
}

void WorkspaceSidebarPanel::close()
{
    m_workspace.closeSidebar();
}

void WorkspaceSidebarPanel::startResize(int edges)
{
    // The number is a set of Qt::Edge bits: 2 for left plus 8 for bottom gives 10, the bottom left
    // corner.
    m_view->startSystemResize(Qt::Edges(edges));
}

bool WorkspaceSidebarPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Each resize event restarts the 400 ms wait, so a long drag leads to one report after its
    // last event. The event itself is passed on, not swallowed.
    if (watched == m_view && event->type() == QEvent::Resize && !m_placing && m_view->isVisible())
        m_resizeSettle.start();
    return QObject::eventFilter(watched, event);
}
