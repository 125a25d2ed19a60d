// Material types and the timber grade library: the built-in strength-class
// tables of softwood, hardwood, glulam and laminated beech, and the accessors
// every design routine asks for a material value (unit weight, density,
// k_mod, k_def, stiffness, strengths with size factors, f_c,90, k_cr).
// The rows of the wood-based panels and engineered products behind the same
// accessors live in holzwerkstoffe.cpp.
//
// Units: stored table values in N/mm² and kg/m³; stiffness and strength
// accessors return kN/m² (N/mm² x 1000); unit weights in kN/m³ (kN/m for the
// product kinds -12 and -13); thicknesses and sizes in mm.
//
// The design code in force is Vm_Annex_EC5 (vm_annex.h): set means EN 1995
// with the national annex, NULL means DIN 1052:2008. It is read at every call.
#pragma once

#include "catalogues/kind_codes.h"  // Mat_Type

struct Free_Material_Record;

// Load-duration classes: 0 "ständig", 1 "lang", 2 "mittel", 3 "kurz",
// 4 "sehr kurz", 5 "kurz/sehr kurz", 6 "außergewöhnlich", 7 "Erdbeben",
// 8 "frei". Service classes 1..3.
//
// Stress directions (Mat_Direction) 0..9: 0 "Platte parallel", 1 "Platte
// senkrecht", 2 "Scheibe parallel", 3 "Scheibe senkrecht"; for timber 6 and 8
// along the grain, 7 and 9 across it, 0..5 no member direction. The panel
// analysis asks with 5 for sheathing and 6 for members.

// One row of a built-in grade table (N/mm², kg/m³).
struct Mat_Grade_Row {
    const char* name;
    double e0_mean;
    double e90_mean;
    double g_mean;
    double rho_k;
    double f_m_k;
    double f_t0_k;
    double f_t90_k;
    double f_c0_k;
    double f_c90_k;
    double f_v_k;
};

constexpr int MAT_HARDWOOD_EC5_COUNT = 8;
constexpr int MAT_HARDWOOD_DIN_COUNT = 6;
constexpr int MAT_SOFTWOOD_COUNT = 12;
constexpr int MAT_GLULAM_EC_COUNT = 14;
constexpr int MAT_GLULAM_DIN_COUNT = 8;
constexpr int MAT_GL75_COUNT = 2;

extern const Mat_Grade_Row Mat_Hardwood_EC5[MAT_HARDWOOD_EC5_COUNT];
extern const Mat_Grade_Row Mat_Hardwood_DIN[MAT_HARDWOOD_DIN_COUNT];
extern const Mat_Grade_Row Mat_Softwood_EC5[MAT_SOFTWOOD_COUNT];
extern const Mat_Grade_Row Mat_Softwood_DIN[MAT_SOFTWOOD_COUNT];
extern const Mat_Grade_Row Mat_Glulam_EC[MAT_GLULAM_EC_COUNT];
extern const Mat_Grade_Row Mat_Glulam_DIN[MAT_GLULAM_DIN_COUNT];
// Shear strength of the rows of Mat_Glulam_DIN while EN 1995 is in force.
extern const double Mat_Glulam_DIN_Fv_EC5[MAT_GLULAM_DIN_COUNT];
extern const Mat_Grade_Row Mat_GL75[MAT_GL75_COUNT];

// Every output pointer below may be NULL; the value is then skipped. An
// accessor that finds no value leaves its outputs as the caller set them.

// Unit weight [kN/m³, kN/m for -12/-13]; 0 when the pair has none.
double Mat_Get_Unit_Weight(int type, int grade);
// Characteristic density rho_k [kg/m³] at board thickness t: 1 and written,
// or 0. A user-defined material takes the record's (none without one).
int Mat_Get_Density(int type, int grade, double t, double* rho_k,
                    const Free_Material_Record* free_material);
// k_mod for the service and load-duration class: 1 and written, or 0.
int Mat_Get_Kmod(int type, int grade, int service_class, int duration_class, double* k_mod,
                 const Free_Material_Record* free_material);
// k_def for the service class; always 1, 0 written where none is defined.
int Mat_Get_Kdef(int type, int grade, int service_class, double* k_def);
// E_90,mean [kN/m²] of a timber row: 1 and written, or 0.
int Mat_Get_E90(int type, int grade, double* e90_mean);
// E_mean, G_mean, E_05, G_05 [kN/m²] in the direction at thickness t: 1 when
// the type and grade have stiffness values (a direction or thickness without
// a row then writes nothing), else 0.
int Mat_Get_Stiffness(int type, int grade, int direction, double t, double* e_mean,
                      double* g_mean, double* e_05, double* g_05);
// Characteristic strengths f_m, f_t, f_c, f_v, f_c,90 [kN/m²] and the size
// factor k_h for the sizes t, u [mm]: 1 when the type and grade have
// strengths, else 0.
int Mat_Get_Strengths(int type, int grade, int service_class, int direction, double t,
                      double u, double* f_m, double* f_t, double* f_c, double* f_v,
                      double* f_c90, double* k_h);
// f_c,90,k [kN/m²]; 0 when none. The orientation switch serves the LVL kinds.
double Mat_Get_Fc90(int type, int grade, int service_class, int orientation);
// Crack factor k_cr of the shear strength for the sizes t, u [mm].
double Mat_Get_Kcr(int type, int grade, double t, double u);
// 0.55, 0.7 or 0.8.
double Mat_Get_Density_Factor(int type, int grade);
// A tension strength perpendicular to the grain [N/mm²]; 0 for other types.
double Mat_Get_Ft90(int type, int sw);
// Size factors of laminated beech.
double Mat_Get_Kh_Glulam(double h);
double Mat_Get_Kh_Shear_GL75(double h);
double Mat_Get_Kh_GL75(double a, double b);
double Mat_Get_GL75_Height_Factor(int sw, double x);
