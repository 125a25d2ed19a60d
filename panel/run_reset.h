// The one reset of a whole run of the panel.
#pragma once

// Puts a whole run back to the state of a fresh process, before its
// identity is set and its project read:
// - the panel: Panel_Run_Data all zero (no identity, no project file read,
//   no save failed, no product tables, no zero-capacity mark), Panel_Data
//   with its defaults (the remarks freed), the reader's copy of a damaged
//   file and its refused field forgotten, the fastener memo closed and
//   emptied with the real connection design and the memo switched on, the
//   k_mod memo closed, the last note of the normalisation and the
//   eccentricity flag of the result tables cleared, the verdict from the
//   analysis again (Panel_Verdict_Reason_Override NULL), no EN 1995 part in
//   force (Vm_Annex_EC5 NULL, as before the project file is read);
// - the connection library: Vm_Reset_Run_State (both code lists empty, no
//   aluminium or steel factor record);
// - the catalogues: Reset_Product_Tables (the stud and joist tables built
//   anew on their next use).
// Counters that only grow (the run number of the k_mod memo, the
// generation of the fastener results) keep growing: a value cached against
// one of them from before the reset is never taken for a new one. The
// national annex in force and the fastener catalogues read at start stay
// as they are (reading a project puts its annex in force). No file is
// read or written.
void Reset_Panel_Run();
