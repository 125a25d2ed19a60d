// Fire-design values of DIN EN 1995-1-2 beside the connection rules: the
// factor k_fi, the factor k0 and the effective charring depth, and the
// modification factor of the residual cross-section.
//
// Times in minutes, charring depths in mm.
#pragma once

// k_fi by material type: 1.25 solid timber, 1.15 glulam and panels, 1.1 the
// LVL and product-catalogue members, 1.0 every other type.
double Vm_Get_Kfi(int type);
// k0 of the zero-strength layer at time t; with protected set and a start
// of charring t_ch >= 20 the protected-surface rule t/t_ch.
double Vm_Calc_K0(int is_protected, double t, double t_ch);
// Effective charring depth d_ef [mm] with the notional charring rate beta_n
// [mm/min], the failure time t_f of the protection and the charring factors
// k2, k3 of EN 1995-1-2 3.4.3; -1 for k3 = 0 where it divides.
double Vm_Calc_Char_Depth_Ef(double beta_n, double t, double t_f, double t_ch, double k2,
                             double k3);
// k_mod,fi of the residual section of a b x h member (d_ef, b, h in m) by
// the exposed sides (0 four sides, 1 and 3 three with one narrow side
// cold, 2 and 4 three with one wide side cold, else none): 1 - p/(225 A_r),
// 0.001 when no residual area is left. The caller passes no stress kind,
// so the one divisor 225 stands for the kind-specific divisors 200
// (bending), 125 (compression) and 330 (tension) of EN 1995-1-2 (4.1) to
// (4.3).
double Vm_Calc_Kmod_Fi(int exposure, double d_ef, double b, double h);
// Option 0: 25 a b; option 1: 30 a b; any other option 0.
double Vm_Calc_Product_By_Option(int option, double a, double b);
