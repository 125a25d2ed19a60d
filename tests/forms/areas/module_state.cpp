// The module state every test of the areas starts from: that of the kit's
// form toolkit list.
#include "kit/forms_state.h"

namespace {

const bool Registered = Kit_Forms_State_Registered;

}  // namespace
