// Four small rule sets of the connection design: the factor k_c,90 of
// compression perpendicular to the grain, the outer diameter of a washer, the
// slip modulus K_ser of one fastener (DIN EN 1995-1-1 Table 7.1, or DIN 1052
// without an EN 1995 part in force) and the bearing of a pin in a steel or
// aluminium plate by EN 1993-1-8 with the minimum distances of its Table 3.3.
//
// Units: mm, kg/m³, N/mm², N; K_ser in N/mm per shear plane and fastener.
#pragma once
#include "catalogues/free_material.h"

// k_c,90 of a member of the material type on continuous support: l the
// length (or clear distance) of the bearing, b the member depth. Softwood
// (0) 1.25 and glulam (2, 3) 1.5 when l >= 2 b; LVL "Kerto" (10, 11) 1.4
// when flag is 0 and b < 45; "Steico LVL" (19) 1.25 when l >= 2 b and b < 80;
// 1.0 otherwise (hardwood included). The flag is a panel option of the
// caller.
double Vm_Get_Kc90(int material_type, double l, double b, int flag);
// The same rule.
double Vm_Get_Kc90_Copy(int material_type, double l, double b, int flag);

// Outer diameter [mm] of the washer of kind 0..3 for a bolt or screw of
// diameter d; -1 where the washer tables have none (and for other kinds).
double Vm_Get_Washer_Diameter(double d, int washer_kind);

// K_ser of one fastener of kind between member 1 (material_1, grade_1, t1)
// and member 2; for connectors d is the connector diameter. Densities from
// the material catalogue (a user-defined member from material_record, which
// may be NULL). The mean density is that of the timber member when the other
// is a metal plate, else sqrt(rho_1 rho_2); with an EN 1995 part in force it
// is taken as 1.2 rho_k and the divisors are 23 / 30 / 80, without one rho_k
// and 20 / 25 / 60 (the staple's value is that of the whole staple, both
// legs, as EN 1995-1-1 Table 7.1 gives it). Doubled with a metal plate. 0
// for kinds without a rule
// and for members without a density.
// The factor from the characteristic to the mean density that the slip
// modulus takes: 1.2 with an EN 1995 part in force, else 1.0 (rho_k).
double Vm_Slip_Density_Factor();

double Vm_Calc_Slip_Modulus(int kind, int predrilled, double d, int material_1, int grade_1,
                            double t1, int material_2, int grade_2, double t2,
                            const Free_Material_Record* material_record);

// Minimum distances of a plate hole (hole d0 = d + 1, or d when fitted_hole
// is nonzero): p1 = 2.2 d0, e1 = e2 = 1.2 d0, p2 = 2.4 d0. NULL outputs are
// skipped.
void Vm_Get_Plate_Min_Spacings(double d, int fitted_hole, double* p1, double* e1, double* e2,
                               double* p2);
// alpha_b = min(p1 / (3 d0) - 1/4, e1 / (3 d0)) at the minimum distances:
// 0.4 for every d.
double Vm_Get_Plate_Alpha_B(double d, int fitted_hole);
// k1 = min(1.4 p2 / d0 - 1.7, 2.8 e2 / d0 - 1.7, 2.5) at the minimum
// distances: 1.66 for every d.
double Vm_Get_Plate_K1(double d, int fitted_hole);
// base · k1 · alpha_b (the caller passes f_u · d · t as base for F_b,Rk);
// writes k1 and alpha_b to the outputs that are not NULL.
double Vm_Calc_Steel_Plate_Bearing(double d, int fitted_hole, double base, double* k1,
                                   double* alpha_b);
// F_b,Rk = k1 · alpha_b · f_u · d · t [N]; unused_1 and unused_2 are not
// read; writes k1 and alpha_b like Vm_Calc_Steel_Plate_Bearing.
double Vm_Calc_Plate_Bearing_Capacity(double d, double f_u, int fitted_hole, double t,
                                      double unused_1, double unused_2, double* k1,
                                      double* alpha_b);
