// The module state every catalogue test starts from: that of the kit's form
// toolkit list (the catalogues report through its message log) and no
// alloys of the user's own.
#include "catalogues/alguete.h"
#include "kit/forms_state.h"
#include "kit/state.h"

namespace {

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Alu_Reset_User_Alloys);

}  // namespace
