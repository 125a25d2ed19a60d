// Simplified lateral capacities of nails, staples, dowels, wood screws and
// approval screws.
#include "connections/vm_simplified.h"

#include <algorithm>
#include <cmath>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_gamma.h"
#include "connections/vm_penetration.h"
#include "support/numtool.h"

namespace {

constexpr int Carbon_Steel = 0;

// OSB, plasterboard, plywood, particleboard and fibreboard (4..8).
bool Is_Osb_To_Fibreboard(int type) { return type >= MAT_OSB && type <= MAT_FASERPLATTE; }

// √(2 · M_y · f_h · d), 0 where it cannot be formed.
double Base(double m_y, double f_h, double d) {
    const double product = 2.0 * m_y * f_h * d;
    if (!(product > 0.0)) return 0.0;
    const double value = std::sqrt(product);
    return std::isfinite(value) ? value : 0.0;
}

// √(2β / (1 + β)) with β = f_h2 / f_h1; 0 when f_h1 is not positive.
double Beta_Factor(double f_h1, double f_h2, double* beta) {
    *beta = f_h1 > 0.0 ? f_h2 / f_h1 : 0.0;
    if (!(*beta > 0.0) || !std::isfinite(*beta)) {
        *beta = 0.0;
        return 0.0;
    }
    return std::sqrt(2.0 * *beta / (1.0 + *beta));
}

double Reduction(int kind, double f_u, int shear_planes, double d, double l, double theta,
                 int predrilled, int steel_kind, int use_thread_diameter, int ignored, double t1,
                 double t2, double rho_1, double rho_2, int material_1, int material_2,
                 int grade_1, int grade_2, const Vm_Embedding_Params* user_1,
                 const Vm_Embedding_Params* user_2, int* pen) {
    double k = 0.0;
    const int c = Vm_Calc_Thickness_Reduction(kind, f_u, shear_planes, d, l, theta, predrilled,
                                              steel_kind, use_thread_diameter, ignored, t1, t2,
                                              rho_1, rho_2, material_1, material_2, grade_1,
                                              grade_2, user_1, user_2, nullptr, nullptr, &k,
                                              nullptr, nullptr);
    if (pen) *pen = c;
    return k;
}

void Write_Common(Vm_Result* result, double f_u, double m_y, double f_h1, double f_h2, double k,
                  int m_y_rule = VM_MY_RULE_NAIL) {
    if (!result) return;
    result->f_u = f_u;
    result->m_y_rk = m_y;
    result->yield_moment_rule = m_y_rule;
    result->f_h1_k = f_h1;
    result->f_h2_k = f_h2;
    result->reduction = k;
}

// The factors of the simplified rule, handed out with the capacity they
// formed: capacity = c * legs * fibre * k * beta_factor * sqrt(2 M_y f_h d)
// (k kept apart: a later routine of the design may set reduction anew).
void Hand_Out_Rule(Vm_Result* result, double c, double legs, double fibre, double k, double beta_factor, double f_h) {
    if (!result) return;
    result->simplified_formed = 1;
    result->simplified_reduction = k;
    result->simplified_panel_factor = c;
    result->simplified_legs = legs;
    result->simplified_fibre_factor = fibre;
    result->simplified_beta_factor = beta_factor;
    result->simplified_f_h = f_h;
}

}  // namespace

double Vm_Get_Panel_Factor(int material, int grade) {
    switch (material) {
        case MAT_GIPSKARTON: return 1.1;
        case MAT_SPERRHOLZ: return (grade >= 0 && grade <= 2) || grade == 14 || grade == -999 ? 0.9 : 0.8;
        case MAT_OSB:
        case MAT_SPANPLATTE: return 0.8;
        case MAT_FASERPLATTE: return 0.7;
        default: return 0.0;
    }
}

double Vm_Calc_Nail_Capacity_Simplified(int shear_planes, double d, double l, double f_u,
                                        int predrilled, int ignored, double t1, double t2,
                                        double rho_1, double rho_2, double alpha_1,
                                        double alpha_2, int material_1, int material_2,
                                        int grade_1, int grade_2,
                                        const Vm_Embedding_Params* user_1,
                                        const Vm_Embedding_Params* user_2, Vm_Result* result) {
    const double m_y = Vm_Calc_Yield_Moment_Nail(f_u, d);
    double f_h1 = 0.0, f_h2 = 0.0;
    int hint = Vm_Calc_Embedding_Strength(&f_h1, &f_h2, 0, d, predrilled, alpha_1, alpha_2, t1, t2,
                                          rho_1, rho_2, material_1, material_2, grade_1, grade_2,
                                          user_1, user_2);
    int pen = 0;
    const double k = Reduction(0, f_u, shear_planes, d, l, 90.0, predrilled, 0, 0, ignored, t1, t2,
                               rho_1, rho_2, material_1, material_2, grade_1, grade_2, user_1,
                               user_2, &pen);
    if (pen == VM_PEN_IN_MEMBER_1) hint = VM_HINT_TOO_SHORT;
    else if (pen == VM_PEN_THROUGH) hint = VM_HINT_TOO_LONG;
    const double capacity = Num_Positive_Or_Zero(k * Base(m_y, f_h1, d));
    if (result) {
        result->f_v_rk_pin = capacity;
        Write_Common(result, f_u, m_y, f_h1, f_h2, k);
        Hand_Out_Rule(result, 1.0, 1.0, 1.0, k, 1.0, f_h1);
        result->hint_code = hint;
    }
    return capacity;
}

double Vm_Calc_Fermacell_Nail_Capacity(double d, double l, double f_u, int predrilled,
                                       int ignored, double t1, double t2, double rho_1,
                                       double rho_2, int material_1, int material_2, int grade_1,
                                       int grade_2, Vm_Result* result) {
    const double m_y = Vm_Calc_Yield_Moment_Nail(f_u, d);
    double f_h1 = 0.0, f_h2 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, &f_h2, 0, d, predrilled, 0.0, 0.0, t1, t2, rho_1, rho_2,
                               material_1, material_2, grade_1, grade_2, nullptr, nullptr);
    double k = Reduction(0, f_u, 1, d, l, 90.0, predrilled, 0, 0, ignored, t1, t2, rho_1, rho_2,
                         material_1, material_2, grade_1, grade_2, nullptr, nullptr, nullptr);
    if (7.0 * d > t1 && d > 0.0) k *= t1 / (7.0 * d);
    if (t1 <= 12.5 && d > 2.5) k *= 2.5 / d;
    k = Num_Positive_Or_Zero(k);
    const double capacity = Num_Positive_Or_Zero(0.7 * k * Base(m_y, f_h1, d));
    Write_Common(result, f_u, m_y, f_h1, f_h2, k);
    Hand_Out_Rule(result, 1.0, 1.0, 0.7, k, 1.0, f_h1);
    return capacity;
}

double Vm_Calc_Fermacell_Staple_Capacity(double d, double l, double f_u, int ignored, double t1,
                                         double t2, double rho_1, double rho_2, int material_1,
                                         int material_2, int grade_1, int grade_2,
                                         Vm_Result* result) {
    const double m_y = Vm_Calc_Yield_Moment_Nail(f_u, d);
    double f_h1 = 0.0, f_h2 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, &f_h2, 0, d, 0, 0.0, 0.0, t1, t2, rho_1, rho_2, material_1,
                               material_2, grade_1, grade_2, nullptr, nullptr);
    double k = Reduction(1, f_u, 1, d, l, 90.0, 0, 0, 0, ignored, t1, t2, rho_1, rho_2, material_1,
                         material_2, grade_1, grade_2, nullptr, nullptr, nullptr);
    if (7.0 * d > t1 && d > 0.0) k *= t1 / (7.0 * d);
    k = Num_Positive_Or_Zero(k);
    const double capacity = Num_Positive_Or_Zero(2.0 * 0.7 * k * Base(m_y, f_h1, d));
    Write_Common(result, f_u, m_y, f_h1, f_h2, k);
    Hand_Out_Rule(result, 1.0, 2.0, 0.7, k, 1.0, f_h1);
    return capacity;
}

double Vm_Calc_Panel_Nail_Capacity_Simplified(int shear_planes, double d, double l, double f_u,
                                              int predrilled, int steel_kind, int ignored,
                                              double t1, double t2, double rho_1, double rho_2,
                                              double alpha_1, double alpha_2, int material_1,
                                              int material_2, int grade_1, int grade_2,
                                              const Vm_Embedding_Params* user_1,
                                              const Vm_Embedding_Params* user_2,
                                              Vm_Result* result) {
    const double m_y = Vm_Calc_Yield_Moment_Nail(f_u, d);
    double f_h1 = 0.0, f_h2 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, &f_h2, 0, d, predrilled, alpha_1, alpha_2, t1, t2, rho_1,
                               rho_2, material_1, material_2, grade_1, grade_2, user_1, user_2);
    const double k = Reduction(0, f_u, shear_planes, d, l, 90.0, predrilled, steel_kind, 0,
                               ignored, t1, t2, rho_1, rho_2, material_1, material_2, grade_1,
                               grade_2, user_1, user_2, nullptr);
    double c = 0.0;
    double f_h = f_h1;
    if (Is_Osb_To_Fibreboard(material_2)) {
        c = Vm_Get_Panel_Factor(material_2, grade_2);
        f_h = f_h2;
    } else if (material_2 == MAT_FERMACELL || material_2 == MAT_KERTO_S || material_2 == MAT_KERTO_Q ||
               material_2 == MAT_BAUBUCHE_PLATTE || material_2 == MAT_STEICO_LVL ||
               (material_2 >= MAT_STEICO_JOIST && material_2 <= MAT_NADELHOLZ_OHNE_KLASSE)) {
        c = 0.0;
    } else {
        c = Is_Osb_To_Fibreboard(material_1) ? Vm_Get_Panel_Factor(material_1, grade_1) : 0.0;
    }
    const double capacity = Num_Positive_Or_Zero(c * k * Base(m_y, f_h, d));
    Write_Common(result, f_u, m_y, f_h1, f_h2, k);
    Hand_Out_Rule(result, c, 1.0, 1.0, k, 1.0, f_h);
    if (result) result->panel_factor = c;
    return capacity;
}

double Vm_Calc_Staple_Capacity_Simplified(int shear_planes, double d, double l, double f_u,
                                          int ignored, double t1, double t2, double rho_1,
                                          double rho_2, int material_1, int material_2,
                                          int grade_1, int grade_2,
                                          const Vm_Embedding_Params* user_1,
                                          const Vm_Embedding_Params* user_2, Vm_Result* result) {
    const double m_y = Vm_Calc_Yield_Moment_Nail(f_u, d);
    double f_h1 = 0.0, f_h2 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, &f_h2, 0, d, 0, 0.0, 0.0, t1, t2, rho_1, rho_2, material_1,
                               material_2, grade_1, grade_2, user_1, user_2);
    const double k = Reduction(1, f_u, shear_planes, d, l, 90.0, 0, 0, 0, ignored, t1, t2, rho_1,
                               rho_2, material_1, material_2, grade_1, grade_2, user_1, user_2,
                               nullptr);
    double c = 0.0;
    double capacity = 0.0;
    double rule_c = 0.0, rule_f = 0.0;
    if (Is_Osb_To_Fibreboard(material_1)) {
        c = Vm_Get_Panel_Factor(material_1, grade_1);
        capacity = c * 2.0 * k * Base(m_y, f_h1, d);
        rule_c = c;
        rule_f = 1.0;
    } else if (material_1 == MAT_NADELHOLZ_OHNE_KLASSE ||
               (material_1 >= MAT_NADELHOLZ && material_1 <= MAT_BSH_DIN)) {
        double beta = 0.0;
        const double f = material_1 == MAT_NADELHOLZ && material_2 == MAT_NADELHOLZ
                             ? (f_h1 > 0.0 ? 1.0 : 0.0)
                             : Beta_Factor(f_h1, f_h2, &beta);
        capacity = 2.0 * k * f * Base(m_y, f_h1, d);
        rule_c = 1.0;
        rule_f = f;
    }
    capacity = Num_Positive_Or_Zero(capacity);
    Write_Common(result, f_u, m_y, f_h1, f_h2, k);
    Hand_Out_Rule(result, rule_c, 2.0, 1.0, k, rule_f, f_h1);
    if (result) result->panel_factor = c;
    return capacity;
}

double Vm_Calc_Dowel_Capacity_Simplified(int shear_planes, double d, int steel_kind,
                                         int no_clearance, int core_diameter, double t1,
                                         double t2, double rho_2, double rho_1, int material_1,
                                         int material_2, int grade_1, int grade_2, double f_u,
                                         double alpha_1, double alpha_2,
                                         const Vm_Embedding_Params* user_1,
                                         const Vm_Embedding_Params* user_2, Vm_Result* result) {
    const double m_y = Vm_Calc_Yield_Moment_Nail(f_u, core_diameter ? Vm_Get_Bolt_Core_Diameter(d) : d);
    const double d_embed = no_clearance ? d : d + 1.0;
    double f_h1 = 0.0, f_h2 = 0.0;
    const int code = Vm_Calc_Embedding_Strength(&f_h1, &f_h2, 29, d_embed, 1, alpha_1, alpha_2, t1,
                                                t2, rho_1, rho_2, material_1, material_2, grade_1,
                                                grade_2, user_1, user_2);
    double beta = 0.0;
    const double f = Beta_Factor(f_h1, f_h2, &beta);

    const bool metal_1 = material_1 == MAT_STAHLBLECH || material_1 == MAT_ALUBLECH;
    const double t1_req =
        metal_1 ? 0.1
                : Vm_Calc_Required_Thickness_Member1(29, 0, steel_kind, d, no_clearance,
                                                     core_diameter, alpha_1, alpha_2, 0.0, f_u, t1,
                                                     t2, rho_1, rho_2, material_1, material_2,
                                                     grade_1, grade_2, user_1, user_2);
    double t2_req = -1.0;
    if (shear_planes == 1) {
        // Single shear: the point-side member by the single-shear rule, with
        // the embedding strengths of the dowel at d.
        const double m_y_d = Vm_Calc_Yield_Moment_Nail(f_u, d);
        double g_1 = 0.0, g_2 = 0.0;
        Vm_Calc_Embedding_Strength(&g_1, &g_2, 29, d, 0, alpha_1, alpha_2, t1, t2, rho_1, rho_2,
                                   material_1, material_2, grade_1, grade_2, user_1, user_2);
        if (g_1 > 0.0 && g_2 > 0.0 && d > 0.0) {
            const double b = g_2 / g_1;
            t2_req = 1.15 * (2.0 / std::sqrt(1.0 + b) + 2.0) * std::sqrt(m_y_d / (g_2 * d));
            if (!std::isfinite(t2_req)) t2_req = -1.0;
        }
    } else {
        t2_req = Vm_Calc_Required_Thickness_Member2(shear_planes, d, 0.0, 90.0, 29, 0, steel_kind,
                                                    no_clearance, core_diameter, alpha_1, alpha_2,
                                                    0.0, f_u, t1, t2, rho_1, rho_2, material_1,
                                                    material_2, grade_1, grade_2, user_1, user_2);
    }
    double k = 1.0;
    if (t1_req < 0.0 || t2_req < 0.0) {
        k = 0.0;  // a requirement that cannot be formed: no capacity
    } else if (t1 < t1_req || t2 < t2_req) {
        k = std::min(t1_req > 0.0 ? t1 / t1_req : 1.0, t2_req > 0.0 ? t2 / t2_req : 1.0);
    }
    k = Num_Positive_Or_Zero(k);
    const double capacity = Num_Positive_Or_Zero(k * f * Base(m_y, f_h1, d));
    if (result) {
        result->f_v_rk_pin = capacity;
        Write_Common(result, f_u, m_y, f_h1, f_h2, k, core_diameter ? VM_MY_RULE_CORE : VM_MY_RULE_NAIL);
        Hand_Out_Rule(result, 1.0, 1.0, 1.0, k, f, f_h1);
        result->beta = beta;
        result->hint_code = code;
        if (t1_req > result->t_req_1) result->t_req_1 = t1_req;
        if (t2_req > result->t_req_2) result->t_req_2 = t2_req;
    }
    return capacity;
}

double Vm_Calc_Screw_Capacity_Simplified(int shear_planes, double d, double l, double f_u,
                                         int predrilled, int steel_kind, int ignored, double t1,
                                         double t2, double rho_1, double rho_2, double alpha_1,
                                         double alpha_2, int material_1, int material_2,
                                         int grade_1, int grade_2,
                                         const Vm_Embedding_Params* user_1,
                                         const Vm_Embedding_Params* user_2, Vm_Result* result) {
    const double m_y = Vm_Calc_Yield_Moment_Screw(f_u, d);
    double f_h1 = 0.0, f_h2 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, &f_h2, 2, d, predrilled, alpha_1, alpha_2, t1, t2, rho_1,
                               rho_2, material_1, material_2, grade_1, grade_2, user_1, user_2);
    const double k = Reduction(2, f_u, shear_planes, d, l, 90.0, predrilled, steel_kind, 0, ignored,
                               t1, t2, rho_1, rho_2, material_1, material_2, grade_1, grade_2,
                               user_1, user_2, nullptr);
    double beta = 0.0;
    const double f = Beta_Factor(f_h1, f_h2, &beta);
    const double capacity = Num_Positive_Or_Zero(k * f * Base(m_y, f_h1, d));
    if (result) {
        Write_Common(result, f_u, m_y, f_h1, f_h2, k, VM_MY_RULE_SCREW);
        Hand_Out_Rule(result, 1.0, 1.0, 1.0, k, f, f_h1);
        result->beta = beta;
        result->f_v_rk_pin = capacity;
    }
    return capacity;
}

double Vm_Calc_Approval_Screw_Capacity_Simplified(int shear_planes, int kind, double d, double l,
                                                  double theta, int predrilled, int steel_kind,
                                                  int ignored, double t1, double t2,
                                                  double rho_1, double rho_2, double alpha_1,
                                                  double alpha_2, int material_1, int material_2,
                                                  int grade_1, int grade_2,
                                                  const Vm_Embedding_Params* user_1,
                                                  const Vm_Embedding_Params* user_2,
                                                  Vm_Result* result) {
    constexpr double f_u = 400.0;
    double m_y = 0.0;
    if ((kind >= VMKAT_SPAX_COUNTERSUNK && kind <= VMKAT_SPAX_FULL_THREAD) || kind == VMKAT_USER_SPAX)
        m_y = steel_kind ? Vm_Get_SPAX_Stainless_Yield_Moment(d) : Vm_Get_SPAX_Yield_Moment(d);
    else if (kind == VMKAT_ASSY_CYLINDER_HEAD || kind == VMKAT_ASSY_COUNTERSUNK || kind == VMKAT_USER_ASSY)
        m_y = steel_kind ? Vm_Get_ASSY_Stainless_Yield_Moment(d) : Vm_Get_ASSY_Yield_Moment(d);
    double f_h1 = 0.0, f_h2 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, &f_h2, kind, d, predrilled, alpha_1, alpha_2, t1, t2, rho_1,
                               rho_2, material_1, material_2, grade_1, grade_2, user_1, user_2);
    const double k = Reduction(kind, f_u, shear_planes, d, l, theta, predrilled, steel_kind, 0,
                               ignored, t1, t2, rho_1, rho_2, material_1, material_2, grade_1,
                               grade_2, user_1, user_2, nullptr);
    double beta = 0.0;
    const double f = Beta_Factor(f_h1, f_h2, &beta);
    const double capacity = Num_Positive_Or_Zero(k * f * Base(m_y, f_h1, d));
    if (result) {
        Write_Common(result, f_u, m_y, f_h1, f_h2, k, VM_MY_RULE_TABLE);
        Hand_Out_Rule(result, 1.0, 1.0, 1.0, k, f, f_h1);
        result->beta = beta;
        result->f_v_rk_pin = capacity;
    }
    return capacity;
}

double Vm_Calc_Nail_Capacity_Beta(int shear_planes, double d, double l, double f_u,
                                  int predrilled, int use_thread_diameter, int ignored, double t1,
                                  double t2, double rho_1, double rho_2, int material_1,
                                  int material_2, int grade_1, int grade_2,
                                  const Vm_Embedding_Params* user_1,
                                  const Vm_Embedding_Params* user_2, Vm_Result* result) {
    const double m_y = Vm_Calc_Yield_Moment_Nail(f_u, d);
    double f_h1 = 0.0, f_h2 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, &f_h2, 0, d, predrilled, 0.0, 0.0, t1, t2, rho_1, rho_2,
                               material_1, material_2, grade_1, grade_2, user_1, user_2);
    const double k = Reduction(0, f_u, shear_planes, d, l, 90.0, predrilled, Carbon_Steel,
                               use_thread_diameter, ignored, t1, t2, rho_1, rho_2, material_1,
                               material_2, grade_1, grade_2, user_1, user_2, nullptr);
    double beta = 0.0;
    const double f = Beta_Factor(f_h1, f_h2, &beta);
    const double capacity = Num_Positive_Or_Zero(k * f * Base(m_y, f_h1, d));
    if (result) {
        Write_Common(result, f_u, m_y, f_h1, f_h2, k, VM_MY_RULE_NAIL);
        Hand_Out_Rule(result, 1.0, 1.0, 1.0, k, f, f_h1);
        result->beta = beta;
        result->f_v_rk_pin = capacity;
    }
    return capacity;
}

double Vm_Get_Staple_Strength(double d, int material) {
    if (material != MAT_GIPSKARTON) return 800.0;
    if (d >= 1.0 && d <= 1.25) return 950.0;
    if (d > 1.25 && d <= 1.6) return 680.0;
    return 0.0;
}

double Vm_Get_Gamma_M_Of_Equation_Method(int equation, int method) {
    if (method == 2) return 1.0;
    if (Vm_Annex_EC5) return Vm_Annex_EC5->gamma_m_connections;
    return Vm_Get_Gamma_M_Of_Equation(equation);
}
