// The run's state in one record. Nothing else lives here: a program that
// uses only the record links only this file (the reset is in run_reset.cpp).
#include "panel/run_state.h"

Panel_Run_State Panel_Run_Data;
