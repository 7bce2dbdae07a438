/*
 * Connects the page's bridge to whichever host shows the workspace, by filling a set of hooks and
 * handing them to a new WorkspaceBridgeHost. The island and standalone setups fill different
 * hooks, and those not set here stay at their defaults.
 */
#include "app/workspace_bridge_setup.h"

#include "workspace/pebblo_workspace.h"
#include "workspace/workspace_bridge_host.h"
#include "workspace/workspace_dock.h"

void installIslandWorkspaceBridge(FenwaDelegate &delegate, AppState &state)
{
    WorkspaceBridgeHost::Hooks hooks;
    // The island's hooks capture nothing and look up the shared workspace at each call, so no
    // reference to it is held here.
    hooks.activity = [](const QString &s, const std::optional<QString> &message) {
        PebbloWorkspace::shared().activity(s, message);
    };
    hooks.openBig = [](const QString &page) { PebbloWorkspace::shared().openBig(page); };
    hooks.closeSidebar = [] { PebbloWorkspace::shared().closeSidebar(); };
    hooks.consumeQuickTask = [] { return PebbloWorkspace::shared().consumeQuickTask(); };
    hooks.consumeContext = [] { return PebbloWorkspace::shared().consumeContext(); };
    hooks.updateTaskSize = [](QSizeF size) { PebbloWorkspace::shared().updateTaskSize(size); };
    new WorkspaceBridgeHost(delegate, state, std::move(hooks), {});
}

void installStandaloneWorkspaceBridge(FenwaDelegate &delegate, WorkspaceDock &dock, AppState &state)
{
    WorkspaceBridgeHost::Hooks hooks;
    // These hooks hold the dock by reference, so it must still exist whenever one of them runs.
    hooks.savePosition = [&dock] { dock.savePosition(); };
    hooks.positionWindow = [&dock] { dock.positionWindow(); };
    hooks.startDrag = [&dock] { dock.startDrag(); };
    hooks.hidePanel = [&dock] { dock.hidePanel(); };
    hooks.showPanel = [&dock] { dock.showPanel(); };
    new WorkspaceBridgeHost(delegate, state, std::move(hooks), {});
}
