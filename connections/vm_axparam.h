// Material laws behind the axial capacity of dowel-type fasteners: the
// withdrawal and head pull-through parameters of nails, staples, special
// nails and screws, the steel tensile capacity of a screw, washer bearing
// areas, and whether the rope effect may be added to the lateral capacity.
//
// Pure functions of their arguments and of the design code in force
// (Vm_Annex_EC5: NULL the DIN 1052:2008 values, else the EN 1995 part with
// its variant, 0 recommended values, otherwise the German annex).
// Densities rho_k in kg/m³, parameters in N/mm², lengths in mm, forces in N.
#pragma once

// f_ax,k of nails (0), staples (1) and special nails (16..24, 34..42); 0 for
// every other kind. u: moisture content at installation [%]; rho_k: density
// of the point-side member (counted up to 500). Special nails keep 70 % when
// predrilled_narrow is set.
double Vm_Get_Withdrawal_Parameter(int kind, double u, int predrilled, int predrilled_narrow,
                                   double rho_k);

// f_ax,k of the screw kinds by withdrawal class (2..10), of the SPAX (11..13,
// 44) and ASSY (14, 15, 43) screws; 0 for other kinds and under recommended
// EN values. reserved: callers pass 0.
double Vm_Get_Screw_Withdrawal_Parameter(int kind, int predrilled, int reserved, double rho_k,
                                         double d);

// Tabulated withdrawal parameters of the two approval screw families by the
// nominal diameter d.
double Vm_Get_SPAX_Withdrawal_Parameter(double d);
double Vm_Get_ASSY_Withdrawal_Parameter(double d);

// f_head,k of nails, staples and special nails (head classes A..F); 0 for
// other kinds. rho_k: density of the head-side member (counted up to 500).
double Vm_Get_Head_Pull_Through_Parameter(int kind, int wet_timber, double rho_k);

// f_head,k of wood screws (head classes A..C) and of the SPAX kinds 11..13,
// from the head-side member's type, density and thickness t, the head
// diameter dk and whether a washer is used. 0 for other kinds and under
// recommended EN values.
double Vm_Get_Screw_Head_Parameter(int kind, int material_type, double rho_k, double t, double dk,
                                   int washer);

// Steel tensile capacity of a screw of nominal diameter d [N]; 0 below 2.49.
double Vm_Get_Screw_Tensile_Capacity(double d);

// Bearing area of a washer of outer diameter D on a bolt of diameter d
// [mm²]. With an annex part: 3 x the net area (for 3 f_c,90,k). Without: the
// tabulated effective area of the standard washers, else the spread area.
// The caller multiplies by f_c,90,k; a result <= 0 means no bearing.
double Vm_Calc_Washer_Area(double d, double D);
// pi/4 (D² - (d + 1)²).
double Vm_Calc_Washer_Ring_Area(double d, double D);
// A steel plate of thickness t as washer: pi/4 (min(4d, 12t)² - (d + 1)²).
double Vm_Calc_Plate_Washer_Area(double d, double reserved, double t);

// 1 when the rope effect may be added to the lateral capacity of the fastener
// kind between members of the types material_1 (head side) and material_2,
// else 0.
int Vm_Is_Rope_Effect_Applicable(int kind, int resin_coated, int predrilled, int reserved,
                                 int material_1, int material_2);
