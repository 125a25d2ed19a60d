// The one reset of a whole run of the panel.
#pragma once

struct Panel_Run_State;

// Puts a whole run back to the state of a fresh process, before its
// identity is set and its project read:
// - the panel: the run's record made anew (run_state.h: no identity, no
//   project file read or seen, no save failed, no product tables, no
//   zero-capacity mark, no input fault, no eccentricity flag, the memos of
//   the fastener designs, of k_mod, of the catalogue's answers and of the
//   chord and stud forces the checks keep closed and empty with the real
//   connection design, no note, the verdict from
//   the analysis again, no output set staged), the run's panel with its
//   defaults (the remarks freed), no EN 1995 part in force (Vm_Annex_EC5
//   NULL, as before the project file is read);
// - the connection library: Vm_Reset_Run_State (both code lists empty, no
//   aluminium or steel factor record);
// - the catalogues: Reset_Product_Tables (the stud and joist tables built
//   anew on their next use);
// - the project lock: Lock_Release (a fresh process holds none; the lock
//   file goes only while it is still the file locked).
// Counters that only grow over the process (the run numbers of the k_mod
// memo, the generation of the fastener results) keep growing: a value
// cached against one of them from before the reset is never taken for a
// new one. The national annex in force and the fastener catalogues read at
// start stay as they are (reading a project puts its annex in force). No
// file is read or written but the lock file removed.
void Reset_Panel_Run(Panel_Run_State& run);
