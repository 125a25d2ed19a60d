// Lateral capacity per shear plane of a dowel-type fastener joining a steel
// or aluminium plate (material type 12 or 16) and timber by the failure-mode
// equations of DIN EN 1995-1-1, 8.2.3 ((8.9) to (8.13)) while an EN 1995
// part is in force, else of DIN 1052:2008: the characteristic form (with
// the partial factor of each mode) and the design-value form.
//
// Equations: plate as member 1, single shear: thin 11 (embedding), 12; thick
// 13 (embedding), 14, 15; in between 27, 28, 29 after the thick mode that
// governs. Double shear (outer plates): thin 19, 20; thick 21, 22; in
// between 23, 24. Plate as member 2 (central): 16, 17, 18. Under EN 1995 the
// hinge modes 12, 15, 18, 20, 22 carry the factor 1.15 and the thin-plate
// embedding mode is 0.4 f_h t d; under DIN 1052 it is (√2 - 1) f_h t d.
//
// Units: mm, N/mm², N·mm, N; angles α in radians. The characteristic forms
// take the result's rope_effect R off the embedding modes (11, 13, 16, 19,
// 21); the design-value forms know no R.
#pragma once
#include "connections/vm_embed.h"
#include "connections/vm_records.h"
#include "connections/vm_rope.h"

// Plate as member 1 (t1 the plate, t2 the timber), characteristic form.
// Toothed-plate connectors are computed as a bolt of diameter bolt_d; the
// plate is classified with d_ef (bolt_d, or d, when d_ef is not positive).
// Reads kind, d, d_ef, bolt_d, t1, t2, length, l_ef, predrilled,
// fitted_hole, use_thread_diameter, steel_grade, steel_kind, shear_planes,
// method (2: no partial factors), material_1, material_2, grade_2,
// load_grain_angle_2, f_uk, material_record, and the result's rho_k_2,
// penetration_eff and rope_effect. Writes f_v_rk_pin, f_v_rd_pin (divided
// by the mode's factor), equation, gamma_m_pin, plate_case, plate_ratio,
// m_y_rk, f_u, f_h2_k and hint_code (the embedding code). A shear-plane
// count other than 1 or 2 gives equation 19 and 0. Returns 0, or 159 when
// the timber has no embedding strength (capacity 0). NULL result: 0.
int Vm_Calc_Johansen_Plate_Timber_1(Vm_Connection connection, Vm_Result* result);

// As Vm_Calc_Johansen_Plate_Timber_1 and, when modes is given, the failure
// modes for a second choice with the rope effect (vm_rope.h): the thin or
// thick modes with their characteristic values (R not taken off) and
// factors, or, for a plate in between, both sets (thick_weight E), each
// side choosing with its own shares before they are interpolated.
int Vm_Calc_Johansen_Plate_Timber_Modes(const Vm_Connection& connection, Vm_Result* result,
                                        Vm_Mode_Set* modes);

// Design-value form: f_h,d = k_mod_2 f_h / gamma_m_2, M_y,d = M_y /
// gamma_m_connection (wood screws 60 d^2.6 thread, 120 d^2.6 shank, before
// the division); no R, no 1.15, no partial factors. Writes f_v_rd_pin,
// equation_d, plate_case, plate_ratio, m_y_d, f_u and f_h2_d. Returns 0 or
// 159 like the characteristic form.
int Vm_Calc_Johansen_Plate_Timber_2(Vm_Connection connection, Vm_Result* result);

// The same and, when modes is given, its failure modes with their design
// values (factor 1) for the choice with the design rope share: the thin or
// thick modes, or both for a plate in between (thick_weight E).
int Vm_Calc_Johansen_Plate_Timber_2_Modes(const Vm_Connection& connection, Vm_Result* result,
                                          Vm_Mode_Set* modes);

// Plate as member 2, central between timber side members (per shear plane
// of member 1 of thickness t1), characteristic form: modes 16, 17, 18, the
// smallest governs, the lower number on a tie. Writes f_v_rk_pin,
// f_v_rd_pin, equation, gamma_m_pin, m_y_rk, f_u, f_h1_k and hint_code.
// Returns 0, or 158 when member 1 has no embedding strength (capacity 0).
int Vm_Calc_Johansen_Timber_Plate_1(int method, double d, int kind, int predrilled,
                                    int steel_kind, int use_thread_diameter, int fitted_hole,
                                    double alpha_1, double t1, double rho_1, int material_1,
                                    int grade_1, double f_u, Vm_Result* result);

// The same with the user embedding formula of member 1 and the modes for a
// second choice with the rope effect (both may be NULL).
int Vm_Calc_Johansen_Timber_Plate_Modes(int method, double d, int kind, int predrilled,
                                        int steel_kind, int use_thread_diameter, int fitted_hole,
                                        double alpha_1, double t1, double rho_1, int material_1,
                                        int grade_1, double f_u, const Vm_Embedding_Params* user,
                                        Vm_Result* result, Vm_Mode_Set* modes);

// Design-value form: f_h,1,d = k_mod_1 f_h,1 / gamma_m_1, M_y,d = M_y /
// gamma_m_connection (wood screws 60 d^2.6); gamma_m_2 is not read. Writes
// f_v_rd_pin, equation_d, m_y_d, f_u and f_h1_d; NULL result: nothing.
// Returns 0 or 158. user may be NULL.
int Vm_Calc_Johansen_Timber_Plate_2(double gamma_m_1, double gamma_m_2, double gamma_m_connection,
                                    double k_mod_1, double d, int kind, int predrilled,
                                    int steel_kind, int use_thread_diameter, int fitted_hole,
                                    double alpha_1, double t1, double rho_1, int material_1,
                                    int grade_1, double f_u, Vm_Result* result,
                                    const Vm_Embedding_Params* user = nullptr);

// The same and, when modes is given, the modes 16, 17, 18 with their design
// values (factor 1) for the choice with the design rope share.
int Vm_Calc_Johansen_Timber_Plate_2_Modes(double gamma_m_1, double gamma_m_2,
                                          double gamma_m_connection, double k_mod_1, double d,
                                          int kind, int predrilled, int steel_kind,
                                          int use_thread_diameter, int fitted_hole, double alpha_1,
                                          double t1, double rho_1, int material_1, int grade_1,
                                          double f_u, Vm_Result* result,
                                          const Vm_Embedding_Params* user, Vm_Mode_Set* modes);
