#pragma once

#include "app/island_panel.h"
#include "workspace/workspace_panel.h"

// The island's panel as a home for the workspace page. The page sits inside
// the island's own content, so only the keyboard and the screen matter here;
// the island keeps its own level, frame and visibility.
class IslandWorkspacePanel final : public WorkspacePanel
{
public:
    explicit IslandWorkspacePanel(IslandPanel &panel) : m_panel(panel) {}

    bool isVisible() const override { return m_panel.isVisible(); }
    bool isKeyWindow() const override { return m_panel.isActive(); }
    void orderOut() override {}
    void makeKeyAndOrderFront() override { m_panel.makeKeyAndActivate(); }
    void setLevel(int) override {}
    QScreen *screen() const override { return m_panel.screen(); }

private:
    IslandPanel &m_panel;
};
