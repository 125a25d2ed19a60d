// Update of all checks after the factors changed.
#include "nachweise/nchw_update.h"

#include "nachweise/nchw_items.h"

int Nchw_Update_All_Checks() {
    // A host that never handed its load structure over has no load cases:
    // nothing to rebuild (the wall-panel program's start-up road).
    if (Nchw_Loadcase_Table.count == 0) return 0;
    // The rebuild of standard rows, the regeneration of collectives and the
    // filtering of object lists join here with the factor rows and the
    // generation.
    return 0;
}
