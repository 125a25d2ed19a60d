// The module state every test of the actions library starts from: that of
// the form toolkit, the whole actions library as at the program's start and
// no base factors of the per-load-case factor tables.
#include "kit/forms_state.h"
#include "kit/state.h"
#include "nachweise/actions/einw_reset.h"
#include "nachweise/factors/fakt_lcfactors.h"

namespace {

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Einw_Reset_Library) &&
                        Kit_Forget_Before_Each_Test(Fakt_Forget_Base_Factors);

}  // namespace
