// The module state every test of the factors starts from: the factors' own
// state as at the program's start.
#include "kit/state.h"
#include "nachweise/factors/fakt_reset.h"

namespace {

const bool Registered = Kit_Forget_Before_Each_Test(Fakt_Reset_Library);

}  // namespace
