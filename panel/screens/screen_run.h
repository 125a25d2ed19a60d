// The run of this program: the one record of the run's state
// (run_state.h) that the start sets up and hands to the core on every call
// of the main job. The screens' callbacks (pages, dialogs, the icon bar,
// the close handler), whose signatures the forms toolkit fixes, reach it
// through this accessor, and only through it.
#pragma once

#include "panel/run_state.h"

Panel_Run_State& Panel_Screens_Run();
