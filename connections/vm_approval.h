// Approval screws: head pull-through parameters of the ASSY (ETA-11/0190)
// and SPAX (ETA-12/0114) screws, their steel tensile capacities, and the
// approval-screw part of the axial capacity by EN 1995-1-1 with the
// compression capacity of the screw (thread against buckling of the core).
//
// Units: mm, N, N/mm², kg/m³, angles in degrees.
#pragma once
#include "connections/vm_records.h"

// ASSY f_head,k for the head (or washer) diameter dk, washer outer diameter
// du (-1 none), core diameter d1 and the member under the head (thickness t,
// material type). The capped twin takes no washer and counts dk above 32 as
// 32 (value 10).
double Vm_Get_Approval_Head_Parameter(double dk, double du, double d1, double t, int type);
double Vm_Get_Approval_Head_Parameter_Capped(double dk, double d1, double t, int type);

// SPAX f_head,k: the washer-head or the countersunk family (chosen by the
// washer, the kind and, for kind 44, the head shape code 1, 2, 4 =
// countersunk), then the member under the head. The capped twin chooses the
// family by its washer flag and counts dk above 32 as 32 (8 or 7.8).
double Vm_Get_SPAX_Head_Parameter(int kind, int head_shape, double dk, double d1, double du,
                                  double t, int type);
double Vm_Get_SPAX_Head_Parameter_Capped(int kind, int head_shape, double dk, double d1,
                                         int washer, double t, int type);

// Steel tensile capacity [N] of a stainless SPAX screw of diameter d.
double Vm_Get_SPAX_Stainless_Tensile_Capacity(double d);
// Steel tensile capacity [N] of an ASSY screw; user_values selects the
// values of a user-defined screw where they differ (diameters 8, 10, 12).
double Vm_Get_ASSY_Tensile_Capacity(double d, int stainless, int user_values);

// Working values of one axial capacity by EN 1995-1-1.
struct Vm_Axial_Terms {
    double f_w;            // withdrawal in member 2, after its caps [N]
    double f_w_timber;     // the same before the cap by the steel [N]
    double f_h;            // head pull-through or washer bearing [N]
    double f_t1;           // thread inside member 1 [N]
    double length;         // effective length in member 2 [mm]
    double length_1;       // thread length inside member 1 [mm]
    double f_ax;           // withdrawal parameter used [N/mm²]
    double f_head;         // head parameter used [N/mm²]
    double tensile;        // steel tensile capacity, 0 where not checked [N]
    int tension_governs;   // the steel tensile capacity governs F_ax,Rk
};

// The approval-screw part of the axial capacity by EN 1995-1-1 for the SPAX
// kinds 11..13, 44 and the ASSY kinds 14, 15, 43: geometry checks, thread
// lengths, withdrawal, head and tensile terms into terms, and the
// compression block of result. rho_1, rho_2: densities of the members. X:
// penetration in member 2. Returns 0, or the hint code that ends the
// computation (142..147, 1013..1015; result and terms then untouched).
int Vm_Calc_Approval_Screw_Terms(const Vm_Connection* connection, double X, double rho_1,
                                 double rho_2, Vm_Result* result, Vm_Axial_Terms* terms);

// Compression capacity of a SPAX screw into the compression block of
// result (NULL skipped). X: penetration in member 2.
void Vm_Calc_Screw_Compression_Capacity(Vm_Connection connection, double X, Vm_Result* result);
