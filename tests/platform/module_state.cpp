// The module state every test of the platform starts from: the input as at
// the program's start (no queued events or keys, the mouse wheel's events
// off, nothing restricted), whatever an earlier test's script left.
#include "kit/state.h"
#include "platform/events.h"

namespace {

const bool Registered = Kit_Forget_Before_Each_Test(Wt_Events_Reset);

}  // namespace
