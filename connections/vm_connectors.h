// Characteristic lateral capacity of one connector (EN 912): split ring A1
// (kind 25), shear plate B1 (31) and the toothed plates C1, C5, C10, C2, C11
// (26, 27, 28, 32, 33), by DIN EN 1995-1-1, 8.9 and 8.10 while an EN 1995
// part is in force (Vm_Annex_EC5), else by DIN 1052:2008. The bolt of the
// joint is designed separately.
//
// Units: mm, kg/m³, N. dc connector diameter, he embedment depth, d bolt
// diameter. The result record may be NULL (the capacity is still returned).
// Required thicknesses 3 he (member 1) and 5 he (member 2), each at least
// 24 mm, are written to t_req_1 / t_req_2 as the operations say ("raised":
// only when larger than the value held).
#pragma once
#include "connections/vm_records.h"

// k_α = 1 / ((1.3 + 0.001 dc) sin²α + cos²α), α in degrees.
double Vm_Calc_Connector_Angle_Factor(double dc, double alpha);

// Split ring: k1 k_α k3 min(31.5 dc he, 35 dc^1.5), k1 = min(1, t1/t1,req,
// t2/t2,req), k3 = min(1.75, ρ/350). α in degrees. Writes reduction (1),
// k_alpha, k3, k1 and raises t_req_1, t_req_2.
double Vm_Calc_Ring_Connector_Capacity(double dc, double he, double alpha, double t1, double t2,
                                       double rho, Vm_Result* result);

// Shear plate with one timber member (member 2): k1 k_α k3 min(31.5 dc he,
// 35 k4 dc^1.5), k1 = min(1, t2/t2,req), k4 = 1.1 with an EN 1995 part, 1.0
// without. t1 is not read. Writes reduction (1), k_alpha, k3, k1 and sets
// t_req_2.
double Vm_Calc_Connector_B1_Capacity(double dc, double he, double alpha, double t1, double t2,
                                     double rho, Vm_Result* result);

// Toothed plate between two timber members: k1 k2 k3 c dc^1.5, c = 18 (C1,
// C5, C2) or 25 (C10, C11); k3 = ρ/350, at most 1.5 with an EN 1995 part;
// k2 = min(1, a3,t / (1.5 dc)) (C10, C11: / (2 dc)) at the minimum end
// distance a3,t = max(1.1 dc (C10, C11: 1.5 dc), 7 d, 80), 1 without an EN
// 1995 part. Writes k3, k1, k2, a3t and raises t_req_1, t_req_2. 0 for a
// kind that is not a toothed plate.
double Vm_Calc_Toothed_Plate_Capacity(int kind, double dc, double d, double he, double t1,
                                      double t2, double rho, Vm_Result* result);

// Toothed plate between a metal plate and one timber member of thickness t:
// as above with k1 = min(1, t / t2,req); raises t_req_2 only.
double Vm_Calc_Toothed_Plate_Capacity_Steel(int kind, double dc, double d, double he, double t,
                                            double rho, Vm_Result* result);
