// Effective number of fasteners in a row (nails, bolts and dowels,
// connectors, and a dispatcher by fastener kind), the loose design formulas
// of the library's interface (interpolation tables, stiffness and frequency
// expressions, angle factors, tapered-beam factors, distance checks, hole
// diameters) and the defaults of a user-defined screw block.
//
// The functions read only their arguments and Vm_Annex_EC5. A value that
// cannot be formed (zero divisor, root of a negative number) is -1, so every
// result stays finite. Angles in degrees where named _deg, else radians.
#pragma once
#include "connections/vm_records.h"

// Exponent k_ef of EN 1995-1-1 Table 8.1, linear between its rows; -1 for
// d <= 0.
double Vm_Get_Nail_Kef(double d, double a1, int predrilled);
// n_ef of nails: n^k_ef (90 - alpha)/90 + n alpha/90; n for n < 2.
double Vm_Calc_Nef_Nail(double d, int predrilled, int n, double a1, double alpha_deg);
// n_ef of bolts and dowels, the angle folded into 0..90; n for n < 2.
double Vm_Calc_Nef_Dowel(double d, int n, double a1, double alpha_deg);
// n_ef of bolts and dowels with the member thickness t; n for n < 2.
double Vm_Calc_Nef_Dowel_T(double d, int n, double a1, double t, double alpha_deg);
// n_ef of connectors: 2 + (1 - n/20)(n - 2), never below 2; without an
// annex part blended with n by the angle and at most 10. n for n <= 1
// (at most 10 without an annex part).
double Vm_Calc_Nef_Connector(int n, double alpha_deg);
double Vm_Calc_N_Pow_09(int n);  // n^0.9
// n_ef by fastener kind; n for kinds without a rule.
double Vm_Calc_Nef(int kind, double d, int predrilled, int n, double a1, double alpha_deg);

// Loose formulas.
double Vm_Interp_By_Ratio_150(double x);
double Vm_Calc_Ratio_Polynomial(double a, double b);
double Vm_Interp_By_Ratio_0912(double x);
double Vm_Calc_Half_Pi_Root_Plate(double a, double b, double c, double e, double f);
double Vm_Calc_Half_Pi_Root(double a, double b, double c);
double Vm_Calc_Quartic_Root_Ratio(double a, double b, double c, double e);
double Vm_Calc_Quartic_Correction(double x);
double Vm_Calc_Limited_Factor(double a, double b, double c, double e, double f);
double Vm_Calc_Span_Ratio_Factor(double a, double b, double c);
// k_m,alpha of a tapered beam, tension (at most 1) and compression at the
// tapered edge: a = f_m, b = f_v, c = f_t,90 or f_c,90, e = tan alpha.
double Vm_Calc_Km_Alpha_Tension(double a, double b, double c, double e);
double Vm_Calc_Km_Alpha_Compression(double a, double b, double c, double e);
// f and e written where the pointers are not NULL.
double Vm_Calc_Two_Ratio_Factor(double a, double b, double c, double* f, double* e);
double Vm_Calc_Cubic_Share(double a, double b, double c, double* e);
double Vm_Calc_Cubic_Share_B(double a, double b, double c, double* e);
double Vm_Interp_By_Length(double x);
double Vm_Combine_Two_Values(int mode, double a, double b);
double Vm_Min_Plus_Allowance(int mode, double b, double c, double e);
double Vm_Calc_Root_450_Factor(double x);
double Vm_Calc_Three_Minus_Square(double a, double b, double c);
double Vm_Calc_Ratio_0_008(double a, double b);
double Vm_Calc_Half_Product(double a, double b, double c, double e);
double Vm_Calc_Power_Factor(double a, double b, double c);
// Strength at the angle a [rad] to the grain of b with c and e the
// strengths across; 0 unless b, c, e > 0.
double Vm_Calc_Angle_Strength(double a, double b, double c, double e);
double Vm_Calc_Angle_Factor(double a, double b, double c, double e);
// 1 for the pin-shaped kinds 0..24 and 34..46, else 0.
int Vm_Is_Pin_Kind(int kind);
int Vm_Check_Four_Times_A(double a, double b, double c, double e);
int Vm_Check_Four_Times_B(double a, double b, double c);
// Hole of a bolt: d + 1 below 16, d + 2 up to 24, d + 3 above.
double Vm_Get_Bolt_Hole_Diameter(double d);
double Vm_Calc_Adjusted_Value(int mode, double a, double b, double c, double e, double f,
                              double g);
double Vm_Get_Ratio_Factor(int flag, double a, double b);

// Fills a user-defined screw block with the defaults of kind 43 (ASSY) or
// 44 (SPAX) and returns 1; other kinds return 0 having set only the third
// int after washer to 1. A NULL block returns 0.
int Vm_Init_User_Screw(int kind, Vm_User_Screw* screw);
