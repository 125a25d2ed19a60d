// Simplified lateral capacities per shear plane: one closed formula per
// fastener family, R_k = c · k · F(β) · √(2 · M_y,Rk · f_h · d), with the
// family or panel factor c, the thickness reduction k, F(β) = 1 or
// √(2β / (1 + β)), β = f_h,2,k / f_h,1,k.
//
// Every operation returns R_k in N and writes its fields of the result
// (which may be NULL: nothing written, the capacity still returned). The
// argument marked ignored fills the reduction's unused slot. A capacity that
// cannot be formed (no embedding strength, no required thickness) is 0.
#pragma once
#include "connections/vm_embed.h"
#include "connections/vm_records.h"

// Nails in timber: M_y = 0.3 f_u d^2.6, F = 1. Writes f_v_rk_pin, m_y_rk,
// f_u, f_h1_k, f_h2_k, reduction and hint_code (the embedding code; 6 when
// the point stays in member 1, 11 when it leaves the last member).
double Vm_Calc_Nail_Capacity_Simplified(int shear_planes, double d, double l, double f_u,
                                        int predrilled, int ignored, double t1, double t2,
                                        double rho_1, double rho_2, double alpha_1,
                                        double alpha_2, int material_1, int material_2,
                                        int grade_1, int grade_2,
                                        const Vm_Embedding_Params* user_1,
                                        const Vm_Embedding_Params* user_2, Vm_Result* result);

// Nails in gypsum fibreboard: c = 0.7, k times t1/(7 d) below 7 d and times
// 2.5/d for t1 <= 12.5 and d > 2.5.
double Vm_Calc_Fermacell_Nail_Capacity(double d, double l, double f_u, int predrilled,
                                       int ignored, double t1, double t2, double rho_1,
                                       double rho_2, int material_1, int material_2, int grade_1,
                                       int grade_2, Vm_Result* result);

// Staples in gypsum fibreboard: c = 2 · 0.7, k times t1/(7 d) below 7 d.
double Vm_Calc_Fermacell_Staple_Capacity(double d, double l, double f_u, int ignored, double t1,
                                         double t2, double rho_1, double rho_2, int material_1,
                                         int material_2, int grade_1, int grade_2,
                                         Vm_Result* result);

// Nails joining a wood-based panel (types 4..8) to another member: c the
// panel factor, f_h of the panel when it is member 2.
double Vm_Calc_Panel_Nail_Capacity_Simplified(int shear_planes, double d, double l, double f_u,
                                              int predrilled, int steel_kind, int ignored,
                                              double t1, double t2, double rho_1, double rho_2,
                                              double alpha_1, double alpha_2, int material_1,
                                              int material_2, int grade_1, int grade_2,
                                              const Vm_Embedding_Params* user_1,
                                              const Vm_Embedding_Params* user_2,
                                              Vm_Result* result);

// Staples (two legs): panel as member 1 c · 2k · √(...); timber as member 1
// 2k · F(β) · √(...), F left out for softwood on softwood; otherwise 0.
double Vm_Calc_Staple_Capacity_Simplified(int shear_planes, double d, double l, double f_u,
                                          int ignored, double t1, double t2, double rho_1,
                                          double rho_2, int material_1, int material_2,
                                          int grade_1, int grade_2,
                                          const Vm_Embedding_Params* user_1,
                                          const Vm_Embedding_Params* user_2, Vm_Result* result);

// Dowels and bolts (note: density of member 2 first). k from the required
// thicknesses of both members; t_req_1 / t_req_2 of the result are only
// raised.
double Vm_Calc_Dowel_Capacity_Simplified(int shear_planes, double d, int steel_kind,
                                         int no_clearance, int core_diameter, double t1,
                                         double t2, double rho_2, double rho_1, int material_1,
                                         int material_2, int grade_1, int grade_2, double f_u,
                                         double alpha_1, double alpha_2,
                                         const Vm_Embedding_Params* user_1,
                                         const Vm_Embedding_Params* user_2, Vm_Result* result);

// Wood screws: M_y = 0.15 f_u d^2.6, F(β).
double Vm_Calc_Screw_Capacity_Simplified(int shear_planes, double d, double l, double f_u,
                                         int predrilled, int steel_kind, int ignored, double t1,
                                         double t2, double rho_1, double rho_2, double alpha_1,
                                         double alpha_2, int material_1, int material_2,
                                         int grade_1, int grade_2,
                                         const Vm_Embedding_Params* user_1,
                                         const Vm_Embedding_Params* user_2, Vm_Result* result);

// Approval screws: M_y by the approval rule, f_u 400, F(β).
double Vm_Calc_Approval_Screw_Capacity_Simplified(int shear_planes, int kind, double d, double l,
                                                  double theta, int predrilled, int steel_kind,
                                                  int ignored, double t1, double t2,
                                                  double rho_1, double rho_2, double alpha_1,
                                                  double alpha_2, int material_1, int material_2,
                                                  int grade_1, int grade_2,
                                                  const Vm_Embedding_Params* user_1,
                                                  const Vm_Embedding_Params* user_2,
                                                  Vm_Result* result);

// Nails with F(β).
double Vm_Calc_Nail_Capacity_Beta(int shear_planes, double d, double l, double f_u,
                                  int predrilled, int use_thread_diameter, int ignored, double t1,
                                  double t2, double rho_1, double rho_2, int material_1,
                                  int material_2, int grade_1, int grade_2,
                                  const Vm_Embedding_Params* user_1,
                                  const Vm_Embedding_Params* user_2, Vm_Result* result);

// Panel factor c of a panel type (5 1.1; 6 0.9 for grades 0..2, 14, -999,
// else 0.8; 4 and 7 0.8; 8 0.7); 0 for other types.
double Vm_Get_Panel_Factor(int material, int grade);

// Tensile strength of staple wire: 800, plasterboard (5) 950 / 680 / 0 by d.
double Vm_Get_Staple_Strength(double d, int material);

// Partial factor of an equation for a method: 1.0 for the design-value
// method 2, the annex's connection factor, else the DIN 1052 factor (-1
// outside 1..29).
double Vm_Get_Gamma_M_Of_Equation_Method(int equation, int method);
