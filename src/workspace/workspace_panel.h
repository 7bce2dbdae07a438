#pragma once

#include <QRectF>
#include <QSizeF>

class QScreen;

// A window that the workspace page can live in: the island's own panel or
// the sidebar. Levels follow the island's: 0 is an ordinary window, anything
// above it stays over other programs' windows.
class WorkspacePanel
{
public:
    static constexpr int normalLevel = 0;
    static constexpr int mainMenuLevel = 24;

    virtual ~WorkspacePanel() = default;

    virtual bool isVisible() const = 0;
    // Whether this window has the keyboard.
    virtual bool isKeyWindow() const = 0;
    virtual void orderOut() = 0;
    virtual void makeKeyAndOrderFront() = 0;
    virtual void setLevel(int level) = 0;
    // The screen the window is on; none while it is on none.
    virtual QScreen *screen() const = 0;
    // Top-down desktop coordinates.
    virtual void setFrame(const QRectF &frame) { Q_UNUSED(frame); }
    virtual QRectF frame() const { return {}; }
    virtual void setMaximumSize(const QSizeF &size) { Q_UNUSED(size); }
};

// The sidebar window: a panel that is given its content once.
class WorkspaceSidebarWindow : public WorkspacePanel
{
public:
    virtual void installContent() = 0;
};
