#include "workspace/pebblo_workspace.h"

PebbloWorkspace &PebbloWorkspace::shared()
{
    static PebbloWorkspace workspace;
    return workspace;
}
