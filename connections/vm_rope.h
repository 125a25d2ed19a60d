// Rope effect of dowel-type fasteners: the share by which the axial
// withdrawal resistance F_ax,Rk raises the lateral capacity, taken per
// failure mode as DIN EN 1995-1-1, 8.2.2(2) has it (and likewise under DIN
// 1052:2008 with its own share factors).
//
// Every failure mode with a plastic hinge in the fastener carries
// min(F_ax,Rk / 4, p · F_mode), where F_mode is the mode's own Johansen value
// (with its factors 1.05 / 1.15) and p the share factor of the fastener kind
// and rule set; the pure embedding modes carry nothing. The governing mode is
// the smallest after the shares are added. How the pieces fit:
//   p     = Vm_Get_Rope_Share_Factor(connection)    (0: no rope effect)
//   F_ax  = the axial capacity of the rule set in force
//   the lateral routine forms its modes into a Vm_Mode_Set and picks the
//   governing one with Vm_Select_Mode_With_Rope(set, p, F_ax, ...).
// A lateral capacity of one formula only (the simplified methods) takes its
// share with Vm_Calc_Rope_Effect.
//
// Units: N.
#pragma once
#include "connections/vm_records.h"

// Share factor of the CNA nail under EN 1995: 0.6 F_ax,Rk, not limited by
// the lateral capacity.
constexpr double VM_ROPE_UNCAPPED = -1.0;

// Share factor p of the fastener of the connection between its members, in
// the rule set in force: the fraction of a mode's Johansen value that the
// rope effect may add at most; 0 when the fastener gets no rope effect;
// VM_ROPE_UNCAPPED for the CNA nail (kind 45) under EN 1995. Reads kind,
// resin_coated, predrilled, material_1 and material_2. NULL gives 0.
double Vm_Get_Rope_Share_Factor(const Vm_Connection* connection);

// The share of one failure mode whose Johansen value is f_johansen:
// min(f_ax / 4, p · f_johansen); 0.6 · f_ax for VM_ROPE_UNCAPPED; 0 for p 0.
// Never negative; 0 for an input that is not finite.
double Vm_Calc_Rope_Share(double p, double f_ax, double f_johansen);

// Thick-plate equation behind an interpolated one (27..29 -> 13..15, 23 ->
// 21, 24 -> 22); any other equation is returned as it is.
int Vm_Thick_Equation_Of(int equation);

// 1 for the failure-mode equations that carry the rope effect: timber to
// timber 3..6 (EN 1995-1-1 (8.6) c..f) and 9, 10 ((8.7) j, k); with a metal
// plate 12 ((8.9) b), 14, 15 ((8.10) c, d), 17, 18 ((8.11) g, h), 20
// ((8.12) k) and 22 ((8.13) m). 0 for the embedding modes and for the
// interpolated plate equations 23, 24, 27..29, whose share is the same
// interpolation of the shares of their thin and thick modes.
int Vm_Is_Rope_Effect_Equation(int equation);

// The failure modes of one joint as a lateral routine forms them.
constexpr int VM_MODE_SET_SIZE = 8;
struct Vm_Mode_Set {
    int count;                            // entries 0..count-1 are valid
    int equation[VM_MODE_SET_SIZE];       // equation number of the mode
    double johansen[VM_MODE_SET_SIZE];    // characteristic value without rope effect [N]
    double divisor[VM_MODE_SET_SIZE];     // partial factor the modes are compared by
    // A plate between thin and thick (EN 1995-1-1 8.2.3(3)): thick_weight E
    // > 0 makes entries 0..thin_count-1 the thin-plate modes and the rest the
    // thick-plate modes, the latter under the interpolated equation numbers
    // (27..29, 23, 24). 0 for every other set.
    double thick_weight;
    int thin_count;
};

// Appends one mode (a full set drops it). A divisor that is not above 0
// counts as 1.
void Vm_Mode_Set_Add(Vm_Mode_Set* set, int equation, double johansen, double divisor);

// The governing mode of the set with the rope effect: every mode of an
// equation that carries the rope effect gets Vm_Calc_Rope_Share(p, f_ax, its
// Johansen value); the smallest (Johansen value + share) / divisor governs,
// the earlier entry on a tie. Writes the mode's Johansen value and its share
// (NULL pointers are skipped) and returns its index; -1 for an empty or NULL
// set (nothing written).
// For a plate in between (thick_weight E > 0) the thin and the thick modes
// are chosen apart, each with its shares, and combined: Johansen value
// (1 - E) T + E K and share (1 - E) s_T + E s_K; the index returned is that
// of the thick mode, which carries the interpolated equation number.
int Vm_Select_Mode_With_Rope(const Vm_Mode_Set* set, double p, double f_ax, double* johansen,
                             double* share);

// The governing mode as Vm_Select_Mode_With_Rope chooses it, with the
// values divided by their partial factors beside: for a plate in between
// (1 - E) j_T / g_T + E j_K / g_K, each side by its own factor, and the
// shares alike, so that a rule set with a factor per mode (DIN 1052) gets
// the interpolation of the design values. index -1 (all values 0) for an
// empty or NULL set.
struct Vm_Mode_Pick {
    int index;
    double johansen;          // characteristic Johansen value, without share [N]
    double share;             // its rope share [N]
    double johansen_divided;  // the same, divided by the partial factor(s)
    double share_divided;
};
Vm_Mode_Pick Vm_Pick_Mode_With_Rope(const Vm_Mode_Set* set, double p, double f_ax);

// ΔF_v,Rk [N] of a lateral capacity given by one formula: F_v is the
// Johansen value the share is taken of; X (penetration in member 2, mm) and
// fc90 (N/mm²) go to the axial routine of the rule set in force, which fills
// the result's axial fields. Returns min(F_ax / 4, p · F_v) (0.6 F_ax for
// the CNA nail under EN 1995) and stores it in rope_effect. When the share
// factor is 0 it returns 0 and neither calls the axial routine nor writes
// the result. A NULL result gives 0.
double Vm_Calc_Rope_Effect(Vm_Connection connection, double F_v, double X, double fc90,
                           Vm_Result* result);
