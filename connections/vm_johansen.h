// Lateral capacity of one dowel-type fastener joining two timber or
// wood-based members by the failure-mode (Johansen) equations: single shear
// modes 1..6, double shear modes 7..10; the characteristic form with the
// partial factor of each mode and the design-value form; the yield-moment
// rule shared with the plate joints and connectors.
//
// Units: mm, N/mm², N·mm, N; angles α in radians, the screw-in angle theta
// in degrees.
#pragma once
#include "connections/vm_embed.h"
#include "connections/vm_records.h"
#include "connections/vm_rope.h"

// Yield moment M_y,Rk (N·mm) by fastener kind: wood screws 0.15 f_u d^2.6,
// staples 150 d³, approval screws by their rule, kind 46 3500/5000, a bolt
// with use_thread_diameter 0.3 f_u d_s^2.6, every other kind 0.3 f_u d^2.6.
// rule, when given, receives the rule taken (VM_MY_RULE_*).
double Vm_Get_Yield_Moment(int kind, int steel_kind, int use_thread_diameter, double d,
                           double f_u, int* rule = nullptr);

// Characteristic form. Writes f_v_rk_pin (capacity of one shear plane, the
// rope-effect share `rope_effect` of the result taken off the pure embedding
// modes 1, 2, 7, 8), equation, gamma_m_pin, reduction (1), m_y_rk, f_u,
// f_h1_k, f_h2_k, beta and hint_code (the embedding code). A shear-plane
// count without single-shear penetration other than 1 or 2 gives equation 7
// with capacity 0. Returns 0, or 158 / 159 when member 1 / member 2 has no
// embedding strength or no thickness: the capacity is then 0 and equation,
// reduction and beta stay. NULL result: nothing is computed, 0.
int Vm_Calc_Johansen_Timber_1(int method, int shear_planes, double d, double l, double theta,
                              int predrilled, int steel_kind, int fitted_hole,
                              int use_thread_diameter, int kind, double alpha_1, double alpha_2,
                              double t1, double t2, double rho_1, double rho_2, int material_1,
                              int material_2, int grade_1, int grade_2, double f_u,
                              const Vm_Embedding_Params* user, Vm_Result* result);

// Characteristic form with the rope effect taken per failure mode
// (vm_rope.h): as Vm_Calc_Johansen_Timber_1, except that the result's
// rope_effect is an output only. Every mode with a plastic hinge (3..6, 9,
// 10) carries Vm_Calc_Rope_Share(rope_factor, f_ax, its value), the
// embedding modes 1, 2, 7, 8 nothing; the smallest sum (divided by the
// mode's partial factor unless method is 2) governs, the lower equation on a
// tie. Writes f_v_rk_pin = the Johansen value of the governing mode WITHOUT
// its share, rope_effect = the share (the caller adds the two), equation,
// gamma_m_pin and the other fields of Vm_Calc_Johansen_Timber_1. modes, when
// given, receives the modes (characteristic values with their factors
// 1.05 / 1.15 and the staple factor, and their partial factors) so that the
// caller can choose again with another F_ax; it is left empty when no mode
// is formed. Returns 0, 158 or 159 like Vm_Calc_Johansen_Timber_1 (capacity
// and share 0). NULL result: nothing is computed, 0.
int Vm_Calc_Johansen_Timber_Rope(int method, int shear_planes, double d, double l, double theta,
                                 int predrilled, int steel_kind, int fitted_hole,
                                 int use_thread_diameter, int kind, double alpha_1,
                                 double alpha_2, double t1, double t2, double rho_1, double rho_2,
                                 int material_1, int material_2, int grade_1, int grade_2,
                                 double f_u, const Vm_Embedding_Params* user, double rope_factor,
                                 double f_ax, Vm_Result* result, Vm_Mode_Set* modes);

// Design-value form: f_h,i,d = k_mod,i · f_h,i,k / gamma_m_i, M_y,d = M_y,Rk /
// gamma_m_connection; no partial factors per mode, no 1.05 / 1.15, no rope
// effect. Writes f_v_rd_pin, equation_d, reduction (1), m_y_d, f_u, f_h1_d,
// f_h2_d and beta. Returns 0, or 158 / 159 (capacity 0, equation_d,
// reduction and beta unchanged). NULL result: nothing is computed, 0.
int Vm_Calc_Johansen_Timber_2(double gamma_m_1, double gamma_m_2, double gamma_m_connection,
                              double k_mod_1, double k_mod_2, int shear_planes, double d,
                              double l, double theta, int predrilled, int steel_kind,
                              int fitted_hole, int use_thread_diameter, int kind, double alpha_1,
                              double alpha_2, double t1, double t2, double rho_1, double rho_2,
                              int material_1, int material_2, int grade_1, int grade_2,
                              double f_u, const Vm_Embedding_Params* user, Vm_Result* result);

// The same and, when mode_set is given, the modes of the joint with their
// design values (staple factor included, factor 1), for the choice with the
// design rope share; empty when no mode is formed.
int Vm_Calc_Johansen_Timber_2_Modes(double gamma_m_1, double gamma_m_2, double gamma_m_connection,
                                    double k_mod_1, double k_mod_2, int shear_planes, double d,
                                    double l, double theta, int predrilled, int steel_kind,
                                    int fitted_hole, int use_thread_diameter, int kind,
                                    double alpha_1, double alpha_2, double t1, double t2,
                                    double rho_1, double rho_2, int material_1, int material_2,
                                    int grade_1, int grade_2, double f_u,
                                    const Vm_Embedding_Params* user, Vm_Result* result,
                                    Vm_Mode_Set* mode_set);

// Minimum timber thickness for nails without predrilling:
// max(7 d, (13 d − 30) ρ / 400); for timber sensitive to splitting
// max(14 d, (13 d − 30) ρ / 200).
double Vm_Calc_Min_Thickness_Nail(double d, double rho);
double Vm_Calc_Min_Thickness_Nail_Split(double d, double rho);
// √(a / b); 0 when |b| <= 1e-17 or a / b < 0.
double Vm_Calc_Sqrt_Ratio(double a, double b);
// a · √(b · c) / e; 0 when e is 0 or b · c < 0.
double Vm_Calc_Factor_Sqrt_Product(double a, double b, double c, double e);
