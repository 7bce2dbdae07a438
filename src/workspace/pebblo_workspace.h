#pragma once

#include "model/island_enums.h"

#include <QString>

#include <optional>

class IslandPanel;

// The web workspace host as the island uses it. The workspace itself (its
// server and web view) is built elsewhere; until it gives this host a
// delegate every call below does nothing beyond remembering the panel, which
// is what the host does without a delegate.
class PebbloWorkspace
{
public:
    static PebbloWorkspace &shared();

    // True while the workspace is docked to a screen edge.
    static inline bool pinnedToEdge = false;

    void attach(IslandPanel *panel) { m_panel = panel; }
    IslandPanel *attachedPanel() const { return m_panel; }
    bool hasDelegate() const { return false; }

    void positionSidebar(std::optional<QString> page = std::nullopt) { Q_UNUSED(page); }
    void stop() {}
    void suspendInput() {}
    void synchronize(IslandView view, IslandMode mode)
    {
        Q_UNUSED(view);
        Q_UNUSED(mode);
    }
    void warmUp() {}
    // A new task is wanted: the island opens on its tasks page, and the
    // workspace's tasks page is told once the workspace is there.
    void openQuickTask();
    bool quickTaskPending = false;
    bool accountsRequested = false;

private:
    IslandPanel *m_panel = nullptr;
};
