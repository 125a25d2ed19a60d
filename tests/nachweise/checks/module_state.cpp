// The module state every test of the checks library starts from: that of
// the form toolkit and the checks library as a new process finds it.
#include "kit/forms_state.h"
#include "kit/state.h"
#include "nachweise/checks/nchw_reset.h"

namespace {
const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Nchw_Reset_Library);
}  // namespace
