// The module state every test of the panel's core starts from: that of the
// form toolkit (the output list reports through its message log) and a
// fresh run (Reset_Panel_Run, run_reset.h: no identity, no project file read, the
// panel's defaults, no memo, note or code left from an earlier test).
#include "kit/forms_state.h"
#include "kit/state.h"
#include "panel/run_reset.h"
#include "tests/panel/test_run.h"

namespace {

Panel_Run_State Run{Panel_Data};

void Fresh_Run() { Reset_Panel_Run(Run); }

const bool Registered = Kit_Forms_State_Registered && Kit_Forget_Before_Each_Test(Fresh_Run);

}  // namespace

Panel_Run_State& Test_Run() { return Run; }
