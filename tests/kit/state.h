// Module state the tests start from: the host's services as the kit fills
// them, and the functions that put modules back into their start state
// (colour indices looked up in a palette that a new screen has replaced,
// registered ranges, remembered answers), registered by each test program
// and run before every test, so that no test depends on what an earlier one
// left behind.
#pragma once

#include "platform/host.h"

// A function that puts a module back into its state at the program's start.
using Kit_Forget_Function = void (*)();

// Registers the function to run before every test of the program (before
// its fixture is made), after those registered earlier. Returns true, so a
// file can register while the program starts:
//   const bool registered = Kit_Forget_Before_Each_Test(Area_Forget_All_Ranges);
// nullptr registers nothing: the listener that fills the kit's record of the
// host's services before every test is put in place all the same.
bool Kit_Forget_Before_Each_Test(Kit_Forget_Function forget);
// Runs every registered function now, in the order registered.
void Kit_Forget_Module_State();

// ---- The host's services (platform/host.h) -------------------------------------
// The kit's record: what the platform's screen part offers, as the program
// fills these members at its start: the message boxes of msgbox.h
// (headless they echo to standard error and take the event script's
// answers), the property sheets' busy callback and the palette's nearest
// colour. The status note, the label measure and the missing-annex warning
// belong to libraries the kit does not link: they stay empty (the core's
// defaults) unless a test fills them (the panel screens' tests as the
// program does, Panel_Host_Services).
Host_Services Kit_Host_Services();
// Makes the kit's record the one in use. Every test starts from it: the kit
// fills it when the test program starts and again before every test.
void Kit_Set_Host_Services();
// Empties the record: the core's own defaults, as in a run whose host fills
// nothing (boxes echoed to standard error, questions with their default
// answers).
void Kit_Reset_Host_Services();
// The record given in use for the scope; the one in use before comes back
// afterwards.
class Kit_Host_Scope {
public:
    explicit Kit_Host_Scope(const Host_Services& services);
    ~Kit_Host_Scope();
    Kit_Host_Scope(const Kit_Host_Scope&) = delete;
    Kit_Host_Scope& operator=(const Kit_Host_Scope&) = delete;

private:
    Host_Services old_;
};

// A file that includes this header makes its test program fill the kit's
// record at its start and before every test.
inline const bool Kit_Host_Services_Filled = Kit_Forget_Before_Each_Test(nullptr);
