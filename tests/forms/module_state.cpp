// The module state every test of the form toolkit starts from: that of the
// kit's form toolkit list, and the message log with every hint channel
// closed and channel 0 current.
#include "forms/msglog.h"
#include "kit/forms_state.h"
#include "kit/state.h"

namespace {

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Msg_Reset_Channels);

}  // namespace
