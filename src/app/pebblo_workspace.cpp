/*
 * Builds the one workspace on first use and returns it afterwards.
 */
#include "app/pebblo_workspace.h"

PebbloWorkspace &PebbloWorkspace::shared()
{
    static PebbloWorkspace workspace;
    return workspace;
}
