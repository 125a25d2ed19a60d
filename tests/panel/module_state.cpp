// The module state every test of the panel's core starts from: that of the
// form toolkit (the output list reports through its message log) and no
// note of the normalisation left from an earlier test.
#include "kit/forms_state.h"
#include "kit/state.h"
#include "panel/input_rules.h"

namespace {

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Input_Forget_Notes);

}  // namespace
