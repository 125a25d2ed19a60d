// Axial (withdrawal) capacity of one dowel-type fastener by DIN EN 1995-1-1
// with the national annex in force: nails, staples, wood screws, special
// nails, bolts, connectors with bolts, the approval screws (with their
// compression capacity) and the approval nails and screws of kinds 45/46.
#pragma once
#include "connections/vm_records.h"

// F_ax,Rk [N] of the fastener of connection. X: penetration in member 2
// [mm]; fc90: f_c,90,k [N/mm²] of member 1, or of member 2 when member 1 is a
// metal plate. Reads rho_k_2 (the point-side density), k_mod_1 and k_mod_2
// from result; writes the axial fields, F_ax,Rk and F_ax,Rd, the densities
// and, for approval screws, the compression block. A computation ended by a
// finding returns 0 and writes only hint_code. A NULL result is skipped.
double Vm_Calc_Axial_Capacity_EC5(Vm_Connection connection, double X, double fc90,
                                  Vm_Result* result);
