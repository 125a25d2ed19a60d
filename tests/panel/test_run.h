// The run the panel's tests hand to the core, as the program's start hands
// its own: made fresh before every test (module_state.cpp of each test
// program; the screen tests' is the screens' run, Panel_Screens_Run).
#pragma once

#include "panel/run_state.h"

Panel_Run_State& Test_Run();
