#include "workspace/pebblo_workspace.h"

#include "state/app_state.h"

PebbloWorkspace &PebbloWorkspace::shared()
{
    static PebbloWorkspace workspace;
    return workspace;
}

void PebbloWorkspace::openQuickTask()
{
    quickTaskPending = true;
    accountsRequested = false;
    AppState &state = AppState::shared();
    state.setView(IslandView::tasks);
    state.setMode(IslandMode::expanded);
}
