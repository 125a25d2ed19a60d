// Lateral capacity of one connection: the checks and geometry adjustments of
// pin-shaped fasteners, the choice of the routine by fastener kind, member
// materials and method, the partial factor of the pin part and the bearing
// of a pin in an aluminium plate. It is the lateral step of the design
// driver (vm_design.h) and works on the driver's working record and result.
#pragma once
#include "connections/vm_records.h"
#include "connections/vm_rope.h"

// Code of a lateral step that cannot determine F_v,Rk ("Fv,Rk nicht
// ermittelbar"): given when its arguments are missing.
constexpr int VM_ERROR_LATERAL_NOT_DETERMINABLE = VM_ERROR_FV_RK_UNKNOWN;

// What the lateral step hands back to the driver for its second pass.
struct Vm_Lateral_State {
    // Failure modes of an exact timber-to-timber joint, so that the driver
    // can choose the governing mode again with the final F_ax,Rk (count 0
    // for every other routine).
    Vm_Mode_Set modes;
    // The same modes with design values from the design-value form (method
    // 2), so that the design value takes the rope share per mode as well
    // (count 0 for every other routine).
    Vm_Mode_Set design_modes;
    // Number of legs the per-leg mode values stand for (2 for a staple);
    // the mode is chosen with F_ax,Rk / legs and its values times legs.
    double legs;
    // f_v_rk_pin as the lateral step left it (before the increase and the
    // staple crown factor): the capacity the rope share is taken of.
    double f_v_lateral;
    // The value of the last design-value routine that did not end the
    // design (the driver's final return), 0 when none ran.
    int return_code;
};

// Lateral step. working: the driver's working record; d_ef, dk, length,
// l_ef and (staples) f_uk may change. rope_factor: the share factor of the
// rope effect (0 when the joint gets none), f_ax: F_ax,Rk of the first
// pass; the exact timber-to-timber joints take the share per failure mode
// (rope_effect of the result then holds it). Writes the lateral fields of
// result and state. Returns 0 to go on, or the code that ends the design: 8
// ("Einschlagtiefe < 4 d"), 7 (too short for double shear), 6 (too short), a
// positive code of a design-value routine. The exact plate joints
// (vm_plate_johansen.h) hand their failure modes to the driver like the
// timber joints, a plate in between both sides' modes with its weight E;
// aluminium bearing that governs gives its bearing value alone, without a
// rope share. NULL arguments return VM_ERROR_LATERAL_NOT_DETERMINABLE.
int Vm_Calc_Lateral_Capacity(Vm_Connection* working, double rope_factor, double f_ax,
                             Vm_Result* result, Vm_Lateral_State* state);

// Geometry of a pin fastener after its penetration is known (the result's
// penetration_eff): dk at least d; single shear: the length a joint of t1
// and t' = min(t2, penetration_eff) can hold, (t1 + t') / sin(axis angle),
// when the fastener is longer (not for a special nail with t' above its
// length); double shear: the length less what is missing in the second side
// member (not for a special nail shorter than t2); l_ef at most the length.
void Vm_Adjust_Pin_Geometry(Vm_Connection* working, const Vm_Result* result);

// Bearing of the pin in member 1 or 2 when that member is an aluminium plate
// (type 16); nothing for any other member. At the minimum distances of a
// plate hole k1 = 1.66 and alpha_b = 0.4: F_b,Rk = k1 alpha_b f_u d t, t the
// plate thickness, f_u that of the plate's alloy, F_b,Rd = F_b,Rk / the
// bearing factor of Vm_Alu_Factors. A smaller F_b,Rk replaces f_v_rk_pin
// (equation 30, gamma_m_pin the bearing factor), a smaller F_b,Rd
// f_v_rd_pin (equation_d 30). Without Vm_Alu_Factors nothing is done (the
// driver refuses such designs before).
void Vm_Check_Alu_Bearing(const Vm_Connection* working, int member, Vm_Result* result);

// The partial factor of the pin part after a simplified routine: the bearing
// factor of aluminium for equation 30, 1.1 for the simplified method 0, else
// the connection factor (Vm_Get_Gamma_M_Connection).
double Vm_Get_Simplified_Gamma_M(int method, int equation);
