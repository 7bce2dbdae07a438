#pragma once

class AppState;
class FenwaDelegate;
class WorkspaceDock;

// The page's bridge on the program's workspace delegate, with its island-side
// actions reaching the island's workspace host. It lives as long as the
// delegate.
void installIslandWorkspaceBridge(FenwaDelegate &delegate, AppState &state);

// The same for the workspace on its own: its panel is the dock.
void installStandaloneWorkspaceBridge(FenwaDelegate &delegate, WorkspaceDock &dock, AppState &state);
