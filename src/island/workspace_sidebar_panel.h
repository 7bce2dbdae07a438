#pragma once

#include "workspace/workspace_panel.h"

#include <QObject>
#include <QTimer>

class AppState;
class PebbloWorkspace;
class QQuickView;

// The workspace's sidebar: a frameless window next to the island that holds
// the tasks page (narrow, at the left edge) or a big page (centred). Its
// header's tabs and close button act on the workspace host. The user can
// resize it from its edges; the size is kept once the resizing stops.
class WorkspaceSidebarPanel final : public QObject, public WorkspaceSidebarWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *appState READ appStateObject CONSTANT)
    // The island shows its tasks view; a big page fills the sidebar (no header).
    Q_PROPERTY(bool tasksView READ tasksView NOTIFY changed)
    Q_PROPERTY(bool big READ big NOTIFY changed)
public:
    static constexpr int resizeSettleMs = 400;

    WorkspaceSidebarPanel(PebbloWorkspace &workspace, AppState &state, QObject *parent = nullptr);
    ~WorkspaceSidebarPanel() override;

    QQuickView *window() const { return m_view; }
    QObject *appStateObject() const;
    bool tasksView() const;
    bool big() const;

    bool isVisible() const override;
    bool isKeyWindow() const override;
    void orderOut() override;
    void makeKeyAndOrderFront() override;
    void setLevel(int level) override;
    QScreen *screen() const override;
    void setFrame(const QRectF &frame) override;
    QRectF frame() const override;
    void setMaximumSize(const QSizeF &size) override;
    void installContent() override;

    // The header's buttons.
    Q_INVOKABLE void showTasks();
    Q_INVOKABLE void showSessions();
    Q_INVOKABLE void close();
    // An edge handle was pressed: the window system resizes from that edge.
    Q_INVOKABLE void startResize(int edges);

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PebbloWorkspace &m_workspace;
    AppState &m_state;
    QQuickView *m_view = nullptr;
    int m_level = -1;
    bool m_placing = false;
    QTimer m_resizeSettle;
};
