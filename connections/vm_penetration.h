// Penetration of a dowel-type fastener, the member thicknesses at which its
// lateral capacity needs no reduction, the reduction factor that follows
// from them, and the yield-moment tables of the screws and bolts.
//
// Units: mm, N/mm², N·mm; force-to-grain angles in radians, the screw-in
// angle theta in degrees. A required thickness that cannot be formed (an
// embedding strength or diameter of 0) is -1; the reduction is then 0.
#pragma once
#include "connections/vm_embed.h"

// Penetration cases.
constexpr int VM_PEN_IN_MEMBER_1 = 0;     // point stays in member 1 (or is lost)
constexpr int VM_PEN_SHORT_IN_MEMBER_2 = 1;
constexpr int VM_PEN_IN_MEMBER_2 = 2;
constexpr int VM_PEN_IN_SIDE_MEMBER_3 = 3;  // double shear: in the second side member
constexpr int VM_PEN_THROUGH = 4;         // the point leaves the last member

// Where the point of a fastener of length l at the screw-in angle theta
// ends, its effective depth and the number of anchoring members (outputs
// may be NULL). Pushes the hints 84/88 and the errors 85, 86, 87, 8 and
// (with an annex part) 137, each at most once per call.
int Vm_Calc_Penetration_Depth(int shear_planes, double d, double l, double theta, double t1,
                              double t2, double* depth, int* anchoring_count);

// Required thickness of member 1 (t1,req): kinds 25..28 max(3 g, 24), else
// 1.15 · (2 √(β/(1+β)) + 2) · √(M_y / (f_h,1 · d)); approval screws in a
// panel at least 1.2 d. no_clearance 0: a bolt is embedded at d + 1;
// core_diameter nonzero: a bolt's yield moment from its core diameter.
double Vm_Calc_Required_Thickness_Member1(int kind, int predrilled, int steel_kind, double d,
                                          int no_clearance, int core_diameter, double alpha_1,
                                          double alpha_2, double g, double f_u, double t1,
                                          double t2, double rho_1, double rho_2, int material_1,
                                          int material_2, int grade_1, int grade_2,
                                          const Vm_Embedding_Params* user_1,
                                          const Vm_Embedding_Params* user_2);

// Required thickness (penetration) of member 2 (t2,req): kinds 25..28
// max(5 g, 24); single shear 1.15 · (2/√(1+β) + 2) · √(M_y / (f_h,2 · d)),
// the middle member of a double-shear joint 1.15 · 4/√(1+β) · √(...). A nail
// runs the penetration check (and pushes its codes) to learn where its
// point ends.
double Vm_Calc_Required_Thickness_Member2(int shear_planes, double d, double l, double theta,
                                          int kind, int predrilled, int steel_kind,
                                          int no_clearance, int core_diameter, double alpha_1,
                                          double alpha_2, double g, double f_u, double t1,
                                          double t2, double rho_1, double rho_2, int material_1,
                                          int material_2, int grade_1, int grade_2,
                                          const Vm_Embedding_Params* user_1,
                                          const Vm_Embedding_Params* user_2);

// Required thickness of the timber member beside a steel or aluminium
// plate: 4.6 · √(M_y / (f_h · d)), the member given in both embedding slots.
double Vm_Calc_Required_Thickness_Steel_Plate(int kind, int predrilled, int steel_kind, double d,
                                              int no_clearance, int core_diameter, double alpha,
                                              double f_u, double t, double rho, int material,
                                              int grade_1, int grade_2,
                                              const Vm_Embedding_Params* user_1,
                                              const Vm_Embedding_Params* user_2);

// Reduction factor k of the lateral capacity (1 none, 0 no capacity) with
// the penetration, the anchoring count and both required thicknesses. Kinds
// without a reduction (negative, connectors, dowels, bolts, above 46) return
// 0 and write nothing. Every output may be NULL. Returns the penetration
// case.
int Vm_Calc_Thickness_Reduction(int kind, double f_u, int shear_planes, double d, double l,
                                double theta, int predrilled, int steel_kind,
                                int use_thread_diameter, int ignored, double t1, double t2,
                                double rho_1, double rho_2, int material_1, int material_2,
                                int grade_1, int grade_2, const Vm_Embedding_Params* user_1,
                                const Vm_Embedding_Params* user_2, double* depth,
                                int* anchoring_count, double* reduction, double* t1_req,
                                double* t2_req);

// Variants of the required thicknesses. _A: d first, 0.1 for a metal member
// 1. _B: as _A with f_h,2 under the root and the 1.2 d minimum of approval
// screws also for a panel as member 2.
double Vm_Calc_Required_Thickness_Member1_A(double d, int kind, int predrilled, int steel_kind,
                                            int no_clearance, int core_diameter, double alpha_1,
                                            double alpha_2, double g, double f_u, double t1,
                                            double t2, double rho_1, double rho_2,
                                            int material_1, int material_2, int grade_1,
                                            int grade_2, const Vm_Embedding_Params* user_1,
                                            const Vm_Embedding_Params* user_2);
double Vm_Calc_Required_Thickness_Member1_B(double d, int kind, int predrilled, int steel_kind,
                                            int no_clearance, int core_diameter, double alpha_1,
                                            double alpha_2, double g, double f_u, double t1,
                                            double t2, double rho_1, double rho_2,
                                            int material_1, int material_2, int grade_1,
                                            int grade_2, const Vm_Embedding_Params* user_1,
                                            const Vm_Embedding_Params* user_2);
// One member in both embedding slots (β = 1): 1.15 · 2√2 · √(M_y/(f_h d))
// (_A) or 1.15 · (√2 + 2) · √(...) (_B); kinds 25..28 max(5 g, 24).
double Vm_Calc_Required_Thickness_Member2_A(double d, int kind, int predrilled, int steel_kind,
                                            int no_clearance, int core_diameter, double alpha,
                                            double g, double f_u, double t, double rho,
                                            int material, int grade);
double Vm_Calc_Required_Thickness_Member2_B(double d, int kind, int predrilled, int steel_kind,
                                            int no_clearance, int core_diameter, double alpha,
                                            double g, double f_u, double t, double rho,
                                            int material, int grade);

// Nails of length l driven from both sides of a three-member joint (side
// members t1 and t3, middle member t2): 1 when each anchors in one member
// and they overlap (overlap set) or keep apart (overlap 0), else 0.
int Vm_Check_Nail_Overlap(double t1, double t2, double t3, int overlap, double l, double d);
// The same for two nails of their own length, diameter and screw-in angle;
// writes depths, counts, a state (0/1, 2 acting together, 4 otherwise) and a
// joint code (0/1, 2 two single-shear nails acting together, 4 one nail
// reaching through). Returns 1 exactly when the state is 2.
int Vm_Check_Nail_Overlap_Long(double t1, double t2, double t3, int overlap, double l1,
                               double d1, double theta_1, double* depth_1, int* count_1,
                               int* state, double l2, double d2, double theta_2, double* depth_2,
                               int* count_2, int* joint);

double Vm_Calc_Min_Thickness_3d(double d);  // max(3 d, 24)
double Vm_Calc_Min_Thickness_5d(double d);  // max(5 d, 24)
// Core diameter of a bolt of nominal diameter d.
double Vm_Get_Bolt_Core_Diameter(double d);

// Yield moments M_y,Rk in N·mm.
double Vm_Calc_Yield_Moment_Nail(double f_u, double d);   // 0.3 f_u d^2.6
double Vm_Calc_Yield_Moment_Screw(double f_u, double d);  // 0.15 f_u d^2.6
double Vm_Calc_Yield_Moment_Cubic(double d);              // 150 d³
double Vm_Get_Simpson_Yield_Moment(double d, int variant);
// SPAX carbon steel: 90 d^2.6 with an annex part, the approval table without.
double Vm_Get_SPAX_Yield_Moment(double d);
// SPAX stainless: 60 d^2.6 with an annex part, 0 without.
double Vm_Get_SPAX_Stainless_Yield_Moment(double d);
double Vm_Get_ASSY_Yield_Moment(double d);
double Vm_Get_ASSY_Stainless_Yield_Moment(double d);
double Vm_Get_Screw_Yield_Moment_Table(double d);
double Vm_Get_Approval_Screw_Yield_Moment(double d, int variant_flag);
double Vm_Get_Approval_Screw_Stainless_Yield_Moment(double d);

// Yield moment of the required-thickness rule: wood screws 0.15 f_u d^2.6,
// approval screws by their rule, kind 46 3500/5000, a bolt with
// core_diameter from its core diameter, every other kind 0.3 f_u d^2.6.
// rule, when given, receives the rule taken (VM_MY_RULE_*).
double Vm_Get_Required_Thickness_Yield_Moment(int kind, int steel_kind, int core_diameter,
                                              double d, double f_u, int* rule = nullptr);
