// Johansen equations for timber-to-timber joints: characteristic and design
// values.
#include "connections/vm_johansen.h"

#include <cmath>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_gamma.h"
#include "connections/vm_penetration.h"
#include "support/numtool.h"

namespace {

bool Has_Penetration_Check(int kind) {
    return (kind >= VMKAT_NAIL && kind <= VMKAT_SCREW_3C) || Vm_Is_Special_Nail_Kind(kind);
}

// Which equations apply and the thickness of member 2 they take.
enum class Shear { Single, Double, None };

Shear Shear_Of(int kind, int shear_planes, double d, double l, double theta, double t1, double t2,
               double* t2_ef) {
    *t2_ef = t2;
    if (!Has_Penetration_Check(kind)) {
        if (shear_planes == 2) return Shear::Double;
        return shear_planes == 1 ? Shear::Single : Shear::None;
    }
    double depth = 0.0;
    int n = 0;
    Vm_Calc_Penetration_Depth(shear_planes, d, l, theta, t1, t2, &depth, &n);
    if (shear_planes == 2) {
        if (n == 2) return Shear::Double;
        *t2_ef = depth;
        return n == 1 ? Shear::Single : Shear::Double;
    }
    *t2_ef = depth;
    if (shear_planes == 1 || n == 1) return Shear::Single;
    return Shear::None;
}

// Failure modes 1..10 (index = equation number); only those of the shear
// kind are formed. f_h1 > 0, t1 > 0 and t2 > 0 are checked by the callers.
void Form_Modes(Shear shear, double f_h1, double f_h2, double t1, double t2, double d, double m_y,
                double rope, double modes[11]) {
    const double beta = f_h2 / f_h1;
    const double root_mixed_1 = std::sqrt(2.0 * beta * (1.0 + beta) +
                                          4.0 * beta * (2.0 + beta) * m_y / (f_h1 * d * t1 * t1));
    const double mode_4 = f_h1 * t1 * d / (2.0 + beta) * (root_mixed_1 - beta);
    const double mode_6 = std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * m_y * f_h1 * d);
    if (shear == Shear::Single) {
        const double x = t2 / t1;
        modes[1] = f_h1 * t1 * d - rope;
        modes[2] = f_h2 * t2 * d - rope;
        modes[3] = f_h1 * t1 * d / (1.0 + beta) *
                   (std::sqrt(beta + 2.0 * beta * beta * (1.0 + x + x * x) +
                              beta * beta * beta * x * x) -
                    beta * (1.0 + x));
        modes[4] = mode_4;
        modes[5] = f_h1 * t2 * d / (1.0 + 2.0 * beta) *
                   (std::sqrt(2.0 * beta * beta * (1.0 + beta) +
                              4.0 * beta * (1.0 + 2.0 * beta) * m_y / (f_h1 * d * t2 * t2)) -
                    beta);
        modes[6] = mode_6;
    } else {
        modes[7] = f_h1 * t1 * d - rope;
        modes[8] = 0.5 * f_h2 * t2 * d - rope;
        modes[9] = mode_4;
        modes[10] = mode_6;
    }
}

// Factor of the EN 1995-1-1 equations: 1.05 for the mixed modes, 1.15 for
// the two-hinge modes.
double En_Mode_Factor(int equation) {
    if (equation == 4 || equation == 5 || equation == 9) return 1.05;
    if (equation == 6 || equation == 10) return 1.15;
    return 1.0;
}

// Governing equation: the smallest compared value, the lowest number on a
// tie. compare(i) gives the value compared for equation i.
template <class Compare>
int Governing(Shear shear, Compare compare) {
    const int first = shear == Shear::Single ? 1 : 7;
    const int last = shear == Shear::Single ? 6 : 10;
    int best = first;
    double best_value = compare(first);
    for (int i = first + 1; i <= last; ++i) {
        const double value = compare(i);
        if (value < best_value) {
            best = i;
            best_value = value;
        }
    }
    return best;
}

double Staple_Factor(int kind, int material_1, double d) {
    return kind == VMKAT_STAPLE && material_1 == MAT_FERMACELL && d > 1.5 ? 1.5 / d : 1.0;
}

}  // namespace

double Vm_Get_Yield_Moment(int kind, int steel_kind, int use_thread_diameter, double d,
                           double f_u, int* rule) {
    if (kind == VMKAT_STAPLE) {
        if (rule) *rule = VM_MY_RULE_STAPLE;
        return Vm_Calc_Yield_Moment_Cubic(d);
    }
    return Vm_Get_Required_Thickness_Yield_Moment(kind, steel_kind, use_thread_diameter, d, f_u, rule);
}

int Vm_Calc_Johansen_Timber_1(int method, int shear_planes, double d, double l, double theta,
                              int predrilled, int steel_kind, int fitted_hole,
                              int use_thread_diameter, int kind, double alpha_1, double alpha_2,
                              double t1, double t2, double rho_1, double rho_2, int material_1,
                              int material_2, int grade_1, int grade_2, double f_u,
                              const Vm_Embedding_Params* user, Vm_Result* result) {
    if (!result) return 0;
    const double d_embed = kind == VMKAT_BOLT && !fitted_hole ? d + 1.0 : d;
    double f_h1 = 0.0, f_h2 = 0.0;
    const int code = Vm_Calc_Embedding_Strength(&f_h1, &f_h2, kind, d_embed, predrilled, alpha_1,
                                                alpha_2, t1, t2, rho_1, rho_2, material_1,
                                                material_2, grade_1, grade_2, user, user);
    result->hint_code = code;
    int m_y_rule = VM_MY_RULE_NONE;
    const double m_y = Vm_Get_Yield_Moment(kind, steel_kind, use_thread_diameter, d, f_u, &m_y_rule);
    double t2_ef = t2;
    const Shear shear = Shear_Of(kind, shear_planes, d, l, theta, t1, t2, &t2_ef);

    const NAD_EC5_Params* annex = Vm_Annex_EC5;
    const auto gamma_of = [&](int equation) {
        if (method == 2) return 1.0;
        if (annex) return annex->gamma_m_connections;
        return Vm_Get_Gamma_M_Of_Equation(equation);
    };
    result->m_y_rk = m_y;
    result->yield_moment_rule = m_y_rule;
    result->f_u = f_u;
    result->f_h1_k = f_h1;
    result->f_h2_k = f_h2;

    const bool member_1_missing =
        code == VM_ERROR_EMBED_MEMBER_1_UNKNOWN || !(f_h1 > 0.001) || !(t1 > 0.0) || !(d > 0.0);
    if (code == VM_ERROR_EMBED_MEMBER_2_UNKNOWN || member_1_missing ||
        (shear != Shear::None && !(t2_ef > 0.0))) {
        result->f_v_rk_pin = 0.0;
        return code == VM_ERROR_EMBED_MEMBER_2_UNKNOWN || !member_1_missing
                   ? VM_ERROR_EMBED_MEMBER_2_UNKNOWN
                   : VM_ERROR_EMBED_MEMBER_1_UNKNOWN;
    }
    const double beta = f_h2 / f_h1;
    result->beta = beta;
    result->reduction = 1.0;
    if (shear == Shear::None) {
        result->f_v_rk_pin = 0.0;
        result->equation = 7;
        result->gamma_m_pin = gamma_of(7);
        return 0;
    }

    double modes[11] = {};
    Form_Modes(shear, f_h1, f_h2, t1, t2_ef, d, m_y, result->rope_effect, modes);
    // Divisor and factor of each mode before the comparison.
    const auto divisor = [&](int equation) {
        if (method == 2) return 1.0;
        const double gamma = annex ? annex->gamma_m_connections : Vm_Get_Gamma_M_Of_Equation(equation);
        return gamma > 0.0 ? gamma : 1.0;
    };
    const auto factor = [&](int equation) {
        return method != 2 && annex ? En_Mode_Factor(equation) : 1.0;
    };
    const int equation = Governing(shear, [&](int i) { return modes[i] / divisor(i) * factor(i); });
    const double capacity = modes[equation] * factor(equation) * Staple_Factor(kind, material_1, d);

    result->f_v_rk_pin = Num_Finite_Or_Zero(capacity);
    result->equation = equation;
    result->gamma_m_pin = gamma_of(equation);
    return 0;
}

int Vm_Calc_Johansen_Timber_Rope(int method, int shear_planes, double d, double l, double theta,
                                 int predrilled, int steel_kind, int fitted_hole,
                                 int use_thread_diameter, int kind, double alpha_1,
                                 double alpha_2, double t1, double t2, double rho_1, double rho_2,
                                 int material_1, int material_2, int grade_1, int grade_2,
                                 double f_u, const Vm_Embedding_Params* user, double rope_factor,
                                 double f_ax, Vm_Result* result, Vm_Mode_Set* modes) {
    if (modes) modes->count = 0;
    if (!result) return 0;
    result->rope_effect = 0.0;
    const double d_embed = kind == VMKAT_BOLT && !fitted_hole ? d + 1.0 : d;
    double f_h1 = 0.0, f_h2 = 0.0;
    const int code = Vm_Calc_Embedding_Strength(&f_h1, &f_h2, kind, d_embed, predrilled, alpha_1,
                                                alpha_2, t1, t2, rho_1, rho_2, material_1,
                                                material_2, grade_1, grade_2, user, user);
    result->hint_code = code;
    int m_y_rule = VM_MY_RULE_NONE;
    const double m_y = Vm_Get_Yield_Moment(kind, steel_kind, use_thread_diameter, d, f_u, &m_y_rule);
    double t2_ef = t2;
    const Shear shear = Shear_Of(kind, shear_planes, d, l, theta, t1, t2, &t2_ef);

    const NAD_EC5_Params* annex = Vm_Annex_EC5;
    const auto gamma_of = [&](int equation) {
        if (method == 2) return 1.0;
        if (annex) return annex->gamma_m_connections;
        return Vm_Get_Gamma_M_Of_Equation(equation);
    };
    result->m_y_rk = m_y;
    result->yield_moment_rule = m_y_rule;
    result->f_u = f_u;
    result->f_h1_k = f_h1;
    result->f_h2_k = f_h2;

    const bool member_1_missing =
        code == VM_ERROR_EMBED_MEMBER_1_UNKNOWN || !(f_h1 > 0.001) || !(t1 > 0.0) || !(d > 0.0);
    if (code == VM_ERROR_EMBED_MEMBER_2_UNKNOWN || member_1_missing ||
        (shear != Shear::None && !(t2_ef > 0.0))) {
        result->f_v_rk_pin = 0.0;
        return code == VM_ERROR_EMBED_MEMBER_2_UNKNOWN || !member_1_missing
                   ? VM_ERROR_EMBED_MEMBER_2_UNKNOWN
                   : VM_ERROR_EMBED_MEMBER_1_UNKNOWN;
    }
    result->beta = f_h2 / f_h1;
    result->reduction = 1.0;
    if (shear == Shear::None) {
        result->f_v_rk_pin = 0.0;
        result->equation = 7;
        result->gamma_m_pin = gamma_of(7);
        return 0;
    }

    double values[11] = {};
    Form_Modes(shear, f_h1, f_h2, t1, t2_ef, d, m_y, 0.0, values);
    const double staple = Staple_Factor(kind, material_1, d);
    Vm_Mode_Set set{};
    const int first = shear == Shear::Single ? 1 : 7;
    const int last = shear == Shear::Single ? 6 : 10;
    for (int i = first; i <= last; ++i) {
        const double factor = method != 2 && annex ? En_Mode_Factor(i) : 1.0;
        double divisor = 1.0;
        if (method != 2) {
            const double gamma = annex ? annex->gamma_m_connections : Vm_Get_Gamma_M_Of_Equation(i);
            if (gamma > 0.0) divisor = gamma;
        }
        Vm_Mode_Set_Add(&set, i, Num_Finite_Or_Zero(values[i] * factor * staple), divisor);
    }
    double johansen = 0.0, share = 0.0;
    const int index = Vm_Select_Mode_With_Rope(&set, rope_factor, f_ax, &johansen, &share);
    const int equation = index >= 0 ? set.equation[index] : first;

    result->f_v_rk_pin = johansen;
    result->rope_effect = share;
    result->equation = equation;
    result->gamma_m_pin = gamma_of(equation);
    if (modes) *modes = set;
    return 0;
}

int Vm_Calc_Johansen_Timber_2(double gamma_m_1, double gamma_m_2, double gamma_m_connection,
                              double k_mod_1, double k_mod_2, int shear_planes, double d,
                              double l, double theta, int predrilled, int steel_kind,
                              int fitted_hole, int use_thread_diameter, int kind, double alpha_1,
                              double alpha_2, double t1, double t2, double rho_1, double rho_2,
                              int material_1, int material_2, int grade_1, int grade_2,
                              double f_u, const Vm_Embedding_Params* user, Vm_Result* result) {
    return Vm_Calc_Johansen_Timber_2_Modes(gamma_m_1, gamma_m_2, gamma_m_connection, k_mod_1,
                                           k_mod_2, shear_planes, d, l, theta, predrilled,
                                           steel_kind, fitted_hole, use_thread_diameter, kind,
                                           alpha_1, alpha_2, t1, t2, rho_1, rho_2, material_1,
                                           material_2, grade_1, grade_2, f_u, user, result,
                                           nullptr);
}

int Vm_Calc_Johansen_Timber_2_Modes(double gamma_m_1, double gamma_m_2, double gamma_m_connection,
                                    double k_mod_1, double k_mod_2, int shear_planes, double d,
                                    double l, double theta, int predrilled, int steel_kind,
                                    int fitted_hole, int use_thread_diameter, int kind,
                                    double alpha_1, double alpha_2, double t1, double t2,
                                    double rho_1, double rho_2, int material_1, int material_2,
                                    int grade_1, int grade_2, double f_u,
                                    const Vm_Embedding_Params* user, Vm_Result* result,
                                    Vm_Mode_Set* mode_set) {
    if (mode_set) *mode_set = Vm_Mode_Set{};
    if (!result) return 0;
    const double d_embed = kind == VMKAT_BOLT && !fitted_hole ? d + 1.0 : d;
    double f_h1 = 0.0, f_h2 = 0.0;
    const int code = Vm_Calc_Embedding_Strength(&f_h1, &f_h2, kind, d_embed, predrilled, alpha_1,
                                                alpha_2, t1, t2, rho_1, rho_2, material_1,
                                                material_2, grade_1, grade_2, user, user);
    const double f_h1_d = gamma_m_1 > 0.0 ? Num_Finite_Or_Zero(k_mod_1 * f_h1 / gamma_m_1) : 0.0;
    const double f_h2_d = gamma_m_2 > 0.0 ? Num_Finite_Or_Zero(k_mod_2 * f_h2 / gamma_m_2) : 0.0;
    int m_y_rule = VM_MY_RULE_NONE;
    const double m_y = Vm_Get_Yield_Moment(kind, steel_kind, use_thread_diameter, d, f_u, &m_y_rule);
    const double m_y_d = gamma_m_connection > 0.0 ? Num_Finite_Or_Zero(m_y / gamma_m_connection) : 0.0;
    double t2_ef = t2;
    const Shear shear = Shear_Of(kind, shear_planes, d, l, theta, t1, t2, &t2_ef);

    result->m_y_d = m_y_d;
    result->yield_moment_rule = m_y_rule;
    result->f_u = f_u;
    result->f_h1_d = f_h1_d;
    result->f_h2_d = f_h2_d;

    const bool member_1_missing = code == VM_ERROR_EMBED_MEMBER_1_UNKNOWN || f_h1_d < 0.00001 ||
                                  !(t1 > 0.0) || !(d > 0.0);
    const bool member_2_missing = code == VM_ERROR_EMBED_MEMBER_2_UNKNOWN || f_h2_d < 0.00001 ||
                                  (shear != Shear::None && !(t2_ef > 0.0));
    if (member_1_missing || member_2_missing) {
        result->f_v_rd_pin = 0.0;
        return member_2_missing ? VM_ERROR_EMBED_MEMBER_2_UNKNOWN : VM_ERROR_EMBED_MEMBER_1_UNKNOWN;
    }
    const double beta = f_h2_d / f_h1_d;
    result->beta = beta;
    result->reduction = 1.0;
    if (shear == Shear::None) {
        result->f_v_rd_pin = 0.0;
        result->equation_d = 7;
        return 0;
    }
    double modes[11] = {};
    Form_Modes(shear, f_h1_d, f_h2_d, t1, t2_ef, d, m_y_d, 0.0, modes);
    const int equation = Governing(shear, [&](int i) { return modes[i]; });
    const double staple = Staple_Factor(kind, material_1, d);
    result->equation_d = equation;
    result->f_v_rd_pin = Num_Finite_Or_Zero(modes[equation] * staple);
    if (mode_set) {
        const int first = shear == Shear::Single ? 1 : 7;
        const int last = shear == Shear::Single ? 6 : 10;
        for (int i = first; i <= last; ++i)
            Vm_Mode_Set_Add(mode_set, i, Num_Finite_Or_Zero(modes[i] * staple), 1.0);
    }
    return 0;
}

double Vm_Calc_Min_Thickness_Nail(double d, double rho) {
    return std::fmax(7.0 * d, (13.0 * d - 30.0) * rho / 400.0);
}

double Vm_Calc_Min_Thickness_Nail_Split(double d, double rho) {
    return std::fmax(14.0 * d, (13.0 * d - 30.0) * rho / 200.0);
}

double Vm_Calc_Sqrt_Ratio(double a, double b) {
    if (std::fabs(b) <= 1e-17) return 0.0;
    const double ratio = a / b;
    return ratio >= 0.0 && std::isfinite(ratio) ? std::sqrt(ratio) : 0.0;
}

double Vm_Calc_Factor_Sqrt_Product(double a, double b, double c, double e) {
    if (e == 0.0 || !(b * c >= 0.0)) return 0.0;
    return Num_Finite_Or_Zero(a * std::sqrt(b * c) / e);
}
