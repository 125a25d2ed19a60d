// Stand-alone axial design of one connection: the withdrawal capacity
// F_ax,Rk and F_ax,Rd of one fastener with the rule set in force, prepared
// the way the design driver prepares its axial pass (densities, k_mod, the
// effective length, f_c,90), without any lateral capacity.
#pragma once
#include "connections/vm_records.h"

// Rewrites *result with the axial design of the connection and returns 0
// (also when the axial routine ended on a hint, which is in hint_code; a
// NULL result is skipped). Both code counts restart at 0; the thickness
// reduction may push codes afterwards. Forces in kN when result_in_kn is
// set. The caller's record is not changed.
int Vm_Calc_Axial_Connection(Vm_Connection connection, Vm_Result* result);
