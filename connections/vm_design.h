// The one entry point of the connection design: one dowel-type fastener or
// connector between two members, designed in a fixed order (feasibility,
// densities, spacings, slip modulus, k_mod, axial capacity and rope effect,
// lateral capacity, the x 1.2 increase of panel edges, axial capacity and
// rope effect again with the final geometry, design values) under DIN EN
// 1995-1-1 with the annex part in force (Vm_Annex_EC5) or DIN 1052:2008
// without one.
#pragma once
#include "connections/vm_records.h"

// Designs the connection into *result and returns 0, or the error code
// (Vm_Get_Error_Text) of the first check that failed:
// - an input it cannot work with (VM_ERROR_DIAMETER .. VM_ERROR_OSB_CLASS_3,
//   vm_records.h): *result is all zeros;
// - a geometry code (or VM_ERROR_NO_ALU_FACTORS): *result and both code
//   counts stay as they were;
// - 6, 7, 8 or a positive code of a lateral routine: the design stops;
//   *result holds what the steps before wrote (densities, spacings, k_ser,
//   k_mod, the first axial values), no totals, design values or kN scaling.
// The caller's record is never changed. Both code counts restart at 0 once
// the geometry has passed. A NULL result returns VM_ERROR_NO_RESULT.
// Design values of the exact methods: F_v,Rd = sqrt(k_mod,1 k_mod,2) F_v,Rk /
// gamma_M of the governing mode; a plate between thin and thick
// interpolates the design values of both sides, each with its own factor
// (gamma_m_pin then holds the factor that leads from F_v,Rk to F_v,Rd); the
// design-value method chooses among the modes with design values, each with
// its rope share min(F_ax,Rd / 4, p F_mode,d).
int Vm_Design_Connection(Vm_Connection connection, Vm_Result* result);

// f_c,90,k [N/mm²] of a user-defined material: the record holds no value of
// its own, so the smaller positive compressive strength under plate loading
// (its first two directions) serves; 0 when it has none or for NULL.
double Vm_Get_Free_Material_Fc90(const Free_Material_Record* record);

// k_mod_1 and k_mod_2 of the connection: the given k_mod unless the
// materials are to give it, else each member's value by service class and
// load duration; a metal plate takes the other member's value.
void Vm_Get_Connection_Kmod(const Vm_Connection* connection, Vm_Result* result);

// Returned for a NULL result record.
constexpr int VM_ERROR_NO_RESULT = VM_ERROR_FV_RK_UNKNOWN;
