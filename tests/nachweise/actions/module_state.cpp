// The module state every test of the actions library starts from: that of
// the form toolkit and the whole actions library and the factors' own state
// as at the program's start.
#include "kit/forms_state.h"
#include "kit/state.h"
#include "nachweise/actions/einw_reset.h"
#include "nachweise/factors/fakt_reset.h"

namespace {

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Einw_Reset_Library) &&
                        Kit_Forget_Before_Each_Test(Fakt_Reset_Library);

}  // namespace
