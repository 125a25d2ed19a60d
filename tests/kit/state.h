// Module state the tests start from: the functions that put modules back
// into their start state (colour indices looked up in a palette that a new
// screen has replaced, registered ranges, installed hooks, remembered
// answers), registered by each test program and run before every test, so
// that no test depends on what an earlier one left behind.
#pragma once

// A function that puts a module back into its state at the program's start.
using Kit_Forget_Function = void (*)();

// Registers the function to run before every test of the program (before
// its fixture is made), after those registered earlier. Returns true, so a
// file can register while the program starts:
//   const bool registered = Kit_Forget_Before_Each_Test(Area_Forget_All_Ranges);
bool Kit_Forget_Before_Each_Test(Kit_Forget_Function forget);
// Runs every registered function now, in the order registered.
void Kit_Forget_Module_State();
