// The module state every test of the actions library starts from: that of
// the form toolkit and the actions library as at the program's start.
#include "kit/forms_state.h"
#include "kit/state.h"
#include "nachweise/actions/einw_model.h"

namespace {

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Einw_Forget_Library);

}  // namespace
