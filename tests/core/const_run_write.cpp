// Compiled by const_run.cmake, never linked: a function handed a const run
// reads the panel through it and can write none of it. CASE 0 reads and
// must compile; every other case writes through the const run and must
// not.
#include "panel/paneldata.h"
#include "panel/run_state.h"

#ifndef CASE
#define CASE 0
#endif

double Reads(const Panel_Run_State& run) {
    const Panel_Record& panel = run.panel();
    return panel.gamma_m[0] + run.panel().input_mode;
}

void Writes(const Panel_Run_State& run) {
#if CASE == 1
    run.panel().input_mode = 1;  // a field assigned
#elif CASE == 2
    Panel_Record& panel = run.panel();  // a writable name taken
    panel.input_mode = 1;
#elif CASE == 3
    Set_Panel_Defaults(run.panel());  // handed to a function that writes
#endif
    (void)run;
}

// A run that is not const still writes its panel.
void Writes_Own(Panel_Run_State& run) { run.panel().input_mode = 0; }
