// Characteristic embedding strength f_h,k of the members a dowel-type
// fastener joins, by fastener kind, material type and rule set (DIN EN
// 1995-1-1 while Vm_Annex_EC5 is set, DIN 1052:2008 while it is NULL), the
// user-defined embedding formula of a free material, and the one-formula
// helpers.
//
// Units: d and t in mm, densities kg/m³, angles radians, f_h in N/mm². No
// result is ever NaN or infinite: a value that cannot be formed is 0 (and,
// for the member operations, the code of the member).
#pragma once
#include "catalogues/free_material.h"
#include "connections/vm_codes.h"

// Its codes: VM_ERROR_EMBED_MEMBER_1_UNKNOWN, VM_ERROR_EMBED_MEMBER_2_UNKNOWN
// (member not determinable) and VM_HINT_K90_SET_TO_1 (DIN 1052: k90 = 1 for
// d <= 8).

// A member's user formula f_h,k = c · d^exponent_d · t^exponent_t ·
// ρ_k^exponent_rho, used while enabled is nonzero.
struct Vm_Embedding_Params {
    double c;
    double exponent_d;
    double exponent_t;
    double exponent_rho;
    int enabled;
};

// The user formula held in a free-material record (all 0 for NULL).
Vm_Embedding_Params Vm_Get_Embedding_Params(const Free_Material_Record* record);

// f_h,1,k and f_h,2,k of the two members (outputs may be NULL; both are
// written also when a code is returned). kind: fastener kind; d: the
// diameter to use (callers pass d + 1 for bolts in clearance holes);
// alpha_1/alpha_2: force-to-grain angles. Returns 0; 1008 when k90 was set
// to 1 under DIN 1052; 158 / 159 when member 1 / member 2 (not metal) has no
// embedding strength (159 wins over 158, both over 1008). Nothing is pushed
// onto the code lists.
int Vm_Calc_Embedding_Strength(double* f_h1, double* f_h2, int kind, double d, int predrilled,
                               double alpha_1, double alpha_2, double t1, double t2,
                               double rho_1, double rho_2, int material_1, int material_2,
                               int grade_1, int grade_2, const Vm_Embedding_Params* user_1,
                               const Vm_Embedding_Params* user_2);

// One member, computed as member 1 beside a non-metal member of another
// material: type -10 uses its own density under the nail rule, Kerto and the
// metals are not determinable. NULL f_h returns 0 at once. Returns 0, 1008
// or 158.
int Vm_Calc_Embedding_Strength_Single(double* f_h, double d, int kind, int predrilled,
                                      double alpha, double t, double rho, int material,
                                      int grade, const Vm_Embedding_Params* user);

// Single formulas (0 where a power of a non-positive d or t would be formed).
double Vm_Calc_Fh_Timber(double d, double rho, int predrilled);
double Vm_Calc_Fh_Plywood(double d, double rho, int predrilled);
double Vm_Calc_Fh_OSB_Particleboard(double d, double t, int predrilled);
double Vm_Calc_Fh_Hardboard(double d, double t);
double Vm_Calc_Fh_Gypsum(double d, double t);
double Vm_Calc_Fh_Kerto(double d);
double Vm_Calc_Fh0_Dowel(double d, double rho);
// k90 of a material type (0 outside the timber, LVL and hardwood groups);
// 1 under DIN 1052 for d <= 8.
double Vm_Get_K90(double d, int material);
// Inclined screw: 0.082 ρ d^-0.15 / (((0.5 + 0.024 d) sin²α + cos²α) ·
// (1.2 cos²β + sin²β) · (2.5 cos²γ + sin²γ)).
double Vm_Calc_Fh_Screw_Inclined(double d, double rho, double alpha, double beta, double gamma);
// Embedding strength with three angles for nails, screws, dowels and bolts;
// p and k (may be NULL) receive the layer factor and k = 1.15 + 0.015 d.
double Vm_Calc_Fh_Inclined(int kind, int layer, double rho, double d, int predrilled,
                           double alpha_1, double alpha_2, double alpha_3, double* p, double* k);
