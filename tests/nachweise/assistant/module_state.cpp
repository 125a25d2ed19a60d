// The module state every test of the assistant starts from: that of the
// form toolkit and the whole assistant, actions library and factors' own
// state as at the program's start.
#include "kit/forms_state.h"
#include "kit/state.h"
#include "nachweise/actions/einw_reset.h"
#include "nachweise/assistant/assist_reset.h"
#include "nachweise/factors/fakt_reset.h"

namespace {

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Einw_Reset_Library) &&
                        Kit_Forget_Before_Each_Test(Fakt_Reset_Library) &&
                        Kit_Forget_Before_Each_Test(Assist_Reset_Library);

}  // namespace
