// Axial (withdrawal) capacity of one dowel-type fastener by DIN 1052:2008
// (12.8): nails, staples, special nails, wood screws, the approval screws
// (tension, head and thread terms of their approvals), bolts and connectors
// with bolts.
#pragma once
#include "connections/vm_records.h"

// R_ax,k [N] of the fastener of connection. X: penetration in member 2
// [mm]; fc90: f_c,90,k [N/mm²] of member 1, or of member 2 when member 1 is a
// metal plate. Reads rho_k_1, rho_k_2, k_mod_1 and k_mod_2 from result;
// writes f_ax_rk, f_ax_rd, withdrawal_parameter, head_parameter, hint_code
// and, where the panel rule caps it, rho_k_1. A computation ended by a
// finding returns 0 and writes only hint_code. A NULL result is skipped.
double Vm_Calc_Axial_Capacity_DIN(Vm_Connection connection, double X, double fc90,
                                  Vm_Result* result);
