// The module state every test of the connection design starts from: that
// of a fresh run (Vm_Reset_Run_State: both code lists empty, no aluminium
// or steel factor record left from an earlier test).
#include "connections/vm_records.h"
#include "kit/state.h"

namespace {

const bool Registered = Kit_Forget_Before_Each_Test(Vm_Reset_Run_State);

}  // namespace
