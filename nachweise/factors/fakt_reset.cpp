// The reset of the factors' own state.
#include "nachweise/factors/fakt_reset.h"

#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/factors/fakt_lcfactors.h"
#include "nachweise/factors/fakt_situation.h"
#include "nachweise/factors/nad_transfer.h"

void Fakt_Reset_Library() {
    Fakt_Forget_Kernel();
    Fakt_Forget_Design_Situation();
    Fakt_Forget_Loadcase_Factors();
    NAD_Forget_Transfer_State();
}
