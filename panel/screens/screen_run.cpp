// The program's run, held for the screens (screen_run.h).
#include "panel/screens/screen_run.h"

namespace {

Panel_Run_State Run{Panel_Data};

}  // namespace

Panel_Run_State& Panel_Screens_Run() { return Run; }
