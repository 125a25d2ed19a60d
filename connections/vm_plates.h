// Lateral capacity of a dowel-type fastener through a steel or aluminium
// plate into one timber member by the simplified rules: the plate classed
// thin, thick or in between by its thickness, √(2 M_y f_h d) beside a thin
// plate, √2 times that beside a thick one, linear in between; and the
// variant for nails, staples, screws and special nails (thin-plate value
// times 1.0 .. 1.4).
//
// Units: mm, N/mm², N·mm, N; angles α in radians, the screw-in angle in
// degrees. A result record may be NULL (nothing written, the capacity still
// returned). A yield moment of 0 gives a capacity of 0.
#pragma once
#include "connections/vm_embed.h"
#include "connections/vm_records.h"

// Plate cases.
constexpr int VM_PLATE_THIN = 0;
constexpr int VM_PLATE_BETWEEN = 1;
constexpr int VM_PLATE_THICK = 2;

// Case of a plate of thickness t1 and material type plate_material (16
// aluminium, every other steel) for a fastener of diameter d: kinds 45, 46
// thick (E = -1); kinds 22..24 thick (E = 1) from t1 >= 2 v; else thick
// from t1 + 0.0005 >= v d, thin up to t1 - 0.0005 <= v d / 2, in between
// with E = 2 t1 / (v d) - 1; v = 3^(1/3) for aluminium, 1 for steel. E is
// written when the pointer is given.
int Vm_Classify_Plate_Thickness(int kind, int plate_material, double d, double t1, double* E);

// Thin plate: √(2 M_y f_h d) · r, r = t / t_req when the timber is thinner
// than t_req (24 mm for kinds 25..28; else 3.9263 · √(M_y / (f_h d)), or
// 3.2527 · √(...) in double shear; 0 when that cannot be formed). Writes
// f_u, m_y_rk, reduction, k90, f_h0_k, f_h2_k and raises t_req_1, t_req_2.
double Vm_Calc_Thin_Plate_Capacity(int kind, int shear_planes, int predrilled, double d, double t,
                                   int steel_kind, int fitted_hole, int use_thread_diameter,
                                   double alpha, double f_u, int timber_material,
                                   int timber_grade, double rho, Vm_Result* result);

// Thick plate: √2 · √(2 M_y f_h d) · r, t_req 24 mm for kinds 25..28, else
// that of Vm_Calc_Required_Thickness_Steel_Plate (user formulas passed on).
// Writes the fields of the thin plate and f_h1_k.
double Vm_Calc_Thick_Plate_Capacity(int kind, double d, double t, int predrilled, int steel_kind,
                                    int fitted_hole, int use_thread_diameter, double alpha,
                                    double f_u, int timber_material, int timber_grade, double rho,
                                    const Vm_Embedding_Params* user_1,
                                    const Vm_Embedding_Params* user_2, Vm_Result* result);

// Plate joint: the plate classified with d_class (for the bolt of a
// connector its d_ef), then the thin, the thick or (1 - E) thin + E thick
// with d. Writes f_v_rk_pin, plate_ratio and plate_case; returns the
// capacity. grade_1 is not read.
double Vm_Calc_Plate_Joint_Capacity(int kind, int shear_planes, double d, double d_class,
                                    double t, int predrilled, int steel_kind, int fitted_hole,
                                    int use_thread_diameter, double t1, double alpha, double f_u,
                                    int plate_material, int timber_material, int grade_1,
                                    int timber_grade, double rho, Vm_Result* result);

// Nails, staples, screws and special nails through a metal plate:
// √(2 M_y f_h d) · r · c with c = (1 - E) + 1.4 E of the plate case, r of
// Vm_Calc_Thickness_Reduction (length and screw-in angle are used there
// only). Writes plate_case, plate_ratio, plate_factor, f_u, m_y_rk,
// reduction, f_h2_k, f_v_rk_pin and t_req_2 = d (9 + E).
double Vm_Calc_Plate_Fastener_Capacity_Simplified(int kind, int shear_planes, double d,
                                                  double length, double theta, double t,
                                                  int predrilled, int steel_kind, double t1,
                                                  double alpha, double f_u, int plate_material,
                                                  int timber_material, int plate_grade,
                                                  int timber_grade, double rho,
                                                  Vm_Result* result);
