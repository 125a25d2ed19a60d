// Embedding strength of the two members of a dowel-type fastener joint.
#include "connections/vm_embed.h"

#include <algorithm>
#include <cmath>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_predicates.h"
#include "support/numtool.h"

namespace {

// Formula family of a fastener: the nail rule without (N0) and with (N1)
// predrilling, the dowel rule with the angle to the grain (D), or none.
enum class Rule { N0, N1, D, None };

bool Is_Pair_Timber(int type) {
    return type == MAT_NADELHOLZ_OHNE_KLASSE || type == MAT_NADELHOLZ || type == MAT_LAUBHOLZ;
}

bool Is_Nail_Like(int kind) {
    return kind == VMKAT_NAIL || kind == VMKAT_STAPLE || Vm_Is_Special_Nail_Kind(kind);
}

Rule Rule_Of(int kind, int predrilled, double d) {
    const bool din = Vm_Annex_EC5 == nullptr;
    if (kind == VMKAT_OHNE_VERBUND || kind == VMKAT_KLEBEVERBINDUNG ||
        (kind >= VMKAT_RING_A1 && kind <= VMKAT_TOOTHED_C11))
        return Rule::D;
    if (Vm_Is_Wood_Screw(kind)) {
        if (din) {
            if (!predrilled) return d < 8.0 ? Rule::N0 : (d <= 8.01 ? Rule::N1 : Rule::D);
            return d <= 8.01 ? Rule::N1 : Rule::D;
        }
        if (!predrilled) return d <= 6.01 ? Rule::N0 : Rule::D;
        return d <= 6.01 ? Rule::N1 : Rule::D;
    }
    if (Vm_Is_Approval_Screw(kind)) {
        if (!predrilled) return Rule::N0;
        return d <= 8.01 ? Rule::N1 : Rule::D;
    }
    if (Is_Nail_Like(kind)) return predrilled ? Rule::N1 : Rule::N0;
    return Rule::None;
}

// k90 of the material groups; 0 for any other type.
double K90_Of(int type, double d) {
    switch (type) {
        case MAT_STEICO_JOIST:
        case MAT_STEICO_WALL:
        case MAT_STEICO_GLVL:
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
        case MAT_FURNIERSCHICHTHOLZ:
        case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL: return 1.30 + 0.015 * d;
        case MAT_NADELHOLZ_OHNE_KLASSE:
        case MAT_NADELHOLZ:
        case MAT_BSH_EC:
        case MAT_BSH_DIN: return 1.35 + 0.015 * d;
        case MAT_LAUBHOLZ:
        case MAT_GL75: return 0.90 + 0.015 * d;
        default:
            return 0.0;
    }
}

// 1 / (k90 sin²α + cos²α) for the type; under DIN 1052 with d up to the
// limit k90 is 1 and *k90_code becomes VM_HINT_K90_SET_TO_1.
double Angle_Factor(int type, double d, double alpha, double d_limit, int* k90_code) {
    double k90 = K90_Of(type, d);
    if (!Vm_Annex_EC5 && d <= d_limit) {
        k90 = 1.0;
        *k90_code = VM_HINT_K90_SET_TO_1;
    }
    const double s = std::sin(alpha);
    const double c = std::cos(alpha);
    const double denominator = k90 * s * s + c * c;
    return denominator > 0.0 ? 1.0 / denominator : 0.0;
}

double T0(double d, double rho) { return 0.082 * rho * std::pow(d, -0.3); }
double T1(double d, double rho) { return 0.082 * (1.0 - 0.01 * d) * rho; }

struct Member_Input {
    int type;
    int grade;
    double t;
    double rho;
    double alpha;
    double td_limit;    // d up to which DIN sets k90 = 1 in the dowel formula
    bool pair;          // timber pair: nail rule with the common density
    double rho_pair;
    bool single;        // single-member form
    bool nail_angle;    // predrilled nail above 8 mm: the angle counts
};

// The member's value before the metal copy and the user formula; 0 where
// it is not determinable.
double Member_Value(Rule rule, double d, const Member_Input& m, int* k90_code) {
    if (rule == Rule::None) return 0.0;
    const bool nail_rule = rule != Rule::D;
    // Predrilled nails above 8 mm take the embedding strength of bolts
    // (EN 1995-1-1, 8.3.1.1(6)): T1 divided by the angle factor.
    auto t1_nail = [&](int type, double rho) {
        double value = T1(d, rho);
        if (m.nail_angle) value *= Angle_Factor(type, d, m.alpha, 8.0, k90_code);
        return value;
    };
    double value = 0.0;
    if (m.pair && nail_rule) {
        value = rule == Rule::N0 ? T0(d, m.rho_pair) : t1_nail(m.type, m.rho_pair);
        return Num_Positive_Or_Zero(value);
    }
    switch (m.type) {
        case MAT_NADELHOLZ_OHNE_KLASSE:
            if (!m.single || !nail_rule) return 0.0;
            value = rule == Rule::N0 ? T0(d, m.rho) : t1_nail(m.type, m.rho);
            break;
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
        case MAT_BSH_EC:
        case MAT_BSH_DIN:
        case MAT_GL75:
        case MAT_BAUBUCHE_PLATTE:
            if (rule == Rule::N0) value = T0(d, m.rho);
            else if (rule == Rule::N1) value = t1_nail(m.type, m.rho);
            else value = T1(d, m.rho) * Angle_Factor(m.type, d, m.alpha, m.td_limit, k90_code);
            break;
        case MAT_STEICO_JOIST:
        case MAT_STEICO_WALL:
        case MAT_STEICO_GLVL:
        case MAT_STEICO_LVL:
            if (rule == Rule::N0) value = T0(d, m.rho);
            else if (rule == Rule::N1) value = 0.8 * t1_nail(m.type, m.rho);
            else value = T1(d, m.rho) * Angle_Factor(m.type, d, m.alpha, m.td_limit, k90_code);
            break;
        case MAT_OSB:
        case MAT_SPANPLATTE:
            value = rule == Rule::N0 ? 65.0 * std::pow(d, -0.7) * std::pow(m.t, 0.1)
                                     : 50.0 * std::pow(d, -0.6) * std::pow(m.t, 0.2);
            break;
        case MAT_GIPSKARTON:
            if (!nail_rule) return 0.0;
            value = 3.9 * std::pow(d, -0.6) * std::pow(m.t, 0.7);
            break;
        case MAT_SPERRHOLZ:
            value = rule == Rule::N0 ? 0.11 * m.rho * std::pow(d, -0.3)
                                     : 0.11 * (1.0 - 0.01 * d) * m.rho;
            break;
        case MAT_FASERPLATTE:
            if (!nail_rule) return 0.0;
            value = 30.0 * std::pow(d, -0.3) * std::pow(m.t, 0.6);
            break;
        case MAT_FERMACELL: value = 7.0 * std::pow(d, -0.7) * std::pow(m.t, 0.9); break;
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
            if (m.single) return 0.0;
            value = 37.0 * (1.0 - 0.01 * d) * Angle_Factor(m.type, d, m.alpha, 8.0, k90_code);
            break;
        default:
            return 0.0;
    }
    if (nail_rule) {
        if (m.type == MAT_GL75 && m.grade == 1 && d > 7.9) value *= 0.8;
        if ((m.type == MAT_STEICO_WALL || m.type == MAT_STEICO_JOIST) && m.grade != 0 && m.t < 3.1)
            value /= 3.0;
    }
    return Num_Positive_Or_Zero(value);
}

double User_Value(const Vm_Embedding_Params* user, double d, double t, double rho) {
    return Num_Positive_Or_Zero(user->c * std::pow(d, user->exponent_d) * std::pow(t, user->exponent_t) *
                                std::pow(rho, user->exponent_rho));
}

}  // namespace

Vm_Embedding_Params Vm_Get_Embedding_Params(const Free_Material_Record* record) {
    Vm_Embedding_Params params{};
    if (!record) return params;
    params.c = record->embedding_coeffs[0];
    params.exponent_d = record->embedding_coeffs[1];
    params.exponent_t = record->embedding_coeffs[2];
    params.exponent_rho = record->embedding_coeffs[3];
    params.enabled = record->embedding_formula;
    return params;
}

int Vm_Calc_Embedding_Strength(double* f_h1, double* f_h2, int kind, double d, int predrilled,
                               double alpha_1, double alpha_2, double t1, double t2,
                               double rho_1, double rho_2, int material_1, int material_2,
                               int grade_1, int grade_2, const Vm_Embedding_Params* user_1,
                               const Vm_Embedding_Params* user_2) {
    const Rule rule = Rule_Of(kind, predrilled, d);
    const bool metal_1 = Vm_Is_Metal_Plate(material_1);
    const bool metal_2 = Vm_Is_Metal_Plate(material_2);
    const bool pair = Is_Pair_Timber(material_1) && Is_Pair_Timber(material_2);
    const bool nail_angle = Is_Nail_Like(kind) && predrilled && d > 8.0;
    const double rho_pair = std::min(rho_1, rho_2);
    int k90_code = 0;

    const Member_Input in_1{material_1, grade_1, t1,    rho_1, alpha_1, 8.0,
                            pair,       rho_pair, false, nail_angle};
    const Member_Input in_2{material_2, grade_2, t2,    rho_2, alpha_2, 8.00001,
                            pair,       rho_pair, false, nail_angle};
    double value_1 = metal_1 ? 0.0 : Member_Value(rule, d, in_1, &k90_code);
    double value_2 = metal_2 ? 0.0 : Member_Value(rule, d, in_2, &k90_code);

    // A metal member has no embedding strength of its own.
    if (metal_1 && !metal_2) value_1 = value_2;
    else if (metal_2 && !metal_1) value_2 = rule == Rule::D ? value_1 : 0.0;

    if (material_1 == MAT_BENUTZER && user_1 && user_1->enabled) value_1 = User_Value(user_1, d, t1, rho_1);
    if (material_2 == MAT_BENUTZER && user_2 && user_2->enabled) value_2 = User_Value(user_2, d, t2, rho_2);

    int code = k90_code;
    if (!metal_1 && value_1 <= 0.001) code = VM_ERROR_EMBED_MEMBER_1_UNKNOWN;
    if (!metal_2 && value_2 <= 0.001) code = VM_ERROR_EMBED_MEMBER_2_UNKNOWN;
    if (f_h1) *f_h1 = value_1;
    if (f_h2) *f_h2 = value_2;
    return code;
}

int Vm_Calc_Embedding_Strength_Single(double* f_h, double d, int kind, int predrilled,
                                      double alpha, double t, double rho, int material,
                                      int grade, const Vm_Embedding_Params* user) {
    if (!f_h) return 0;
    const Rule rule = Rule_Of(kind, predrilled, d);
    int k90_code = 0;
    const Member_Input in{material, grade, t, rho, alpha, 8.0, false, rho, true,
                          Is_Nail_Like(kind) && predrilled && d > 8.0};
    double value = Vm_Is_Metal_Plate(material) ? 0.0 : Member_Value(rule, d, in, &k90_code);
    if (material == MAT_BENUTZER && user && user->enabled) value = User_Value(user, d, t, rho);
    *f_h = value;
    if (value <= 0.001) return VM_ERROR_EMBED_MEMBER_1_UNKNOWN;
    return k90_code;
}

double Vm_Calc_Fh_Timber(double d, double rho, int predrilled) {
    return Num_Positive_Or_Zero(predrilled ? T1(d, rho) : T0(d, rho));
}

double Vm_Calc_Fh_Plywood(double d, double rho, int predrilled) {
    return Num_Positive_Or_Zero(predrilled ? 0.11 * (1.0 - 0.01 * d) * rho
                                           : 0.11 * rho * std::pow(d, -0.3));
}

double Vm_Calc_Fh_OSB_Particleboard(double d, double t, int predrilled) {
    return Num_Positive_Or_Zero(predrilled ? 50.0 * std::pow(d, -0.6) * std::pow(t, 0.2)
                                           : 65.0 * std::pow(d, -0.7) * std::pow(t, 0.1));
}

double Vm_Calc_Fh_Hardboard(double d, double t) {
    return Num_Positive_Or_Zero(30.0 * std::pow(d, -0.3) * std::pow(t, 0.6));
}

double Vm_Calc_Fh_Gypsum(double d, double t) {
    return Num_Positive_Or_Zero(3.9 * std::pow(d, -0.6) * std::pow(t, 0.7));
}

double Vm_Calc_Fh_Kerto(double d) { return Num_Positive_Or_Zero(37.0 * (1.0 - 0.01 * d)); }

double Vm_Calc_Fh0_Dowel(double d, double rho) { return Num_Positive_Or_Zero(T1(d, rho)); }

double Vm_Get_K90(double d, int material) {
    const double k90 = K90_Of(material, d);
    if (k90 == 0.0) return 0.0;
    if (!Vm_Annex_EC5 && d <= 8.0) return 1.0;
    return k90;
}

double Vm_Calc_Fh_Screw_Inclined(double d, double rho, double alpha, double beta, double gamma) {
    const double sa = std::sin(alpha), ca = std::cos(alpha);
    const double sb = std::sin(beta), cb = std::cos(beta);
    const double sg = std::sin(gamma), cg = std::cos(gamma);
    const double denominator = ((0.5 + 0.024 * d) * sa * sa + ca * ca) * (1.2 * cb * cb + sb * sb) *
                               (2.5 * cg * cg + sg * sg);
    if (!(denominator > 0.0)) return 0.0;
    return Num_Positive_Or_Zero(0.082 * rho * std::pow(d, -0.15) / denominator);
}

double Vm_Calc_Fh_Inclined(int kind, int layer, double rho, double d, int predrilled,
                           double alpha_1, double alpha_2, double alpha_3, double* p, double* k) {
    const double rho_c = std::min(rho, 550.0);
    const double k_value = 1.15 + 0.015 * d;
    const bool nail = kind == VMKAT_NAIL || kind == VMKAT_STAPLE || Vm_Is_Special_Nail_Kind(kind);
    const bool screw = Vm_Is_Wood_Screw(kind) != 0;
    const bool dowel = kind == VMKAT_DOWEL || kind == VMKAT_BOLT;
    // d / (d - 2): a diameter of 2 mm or less leaves no factor to form.
    const double ratio = d > 2.0 ? d / (d - 2.0) : 0.0;
    double p_value = 1.0;
    if (nail) {
        if (layer == 2) p_value = 1.0 - 2.0 / d > 0.333 ? 1.0 / (1.0 - 2.0 / d) : 3.003003003003003;
    } else if (screw) {
        if (layer == 2) p_value = d <= 12.0 ? std::max(ratio, 3.0) : std::max(ratio, 1.15);
        else if (layer < 2) p_value = d > 12.0 ? std::max(ratio, 1.15) : 1.0;
    } else if (dowel) {
        p_value = std::max(ratio, 1.15);
    }
    if (!std::isfinite(p_value)) p_value = 0.0;
    if (p) *p = p_value;
    if (k) *k = k_value;

    const auto sq = [](double x) { return x * x; };
    const double a2 = p_value * sq(std::cos(alpha_2)) + sq(std::sin(alpha_2));
    const double a3 = 2.5 * sq(std::cos(alpha_3)) + sq(std::sin(alpha_3));
    const double a1 = k_value * sq(std::sin(alpha_1)) + sq(std::cos(alpha_1));
    double value = 0.0;
    if (nail) {
        value = predrilled ? T1(d, rho_c) / a2 : T0(d, rho_c) / a2;
    } else if (screw) {
        if (predrilled) {
            value = T1(d, rho_c) / (a2 * a3);
            if (d > 12.0) value /= a1;
        } else {
            value = d < 12.1 ? T0(d, rho_c) / (a2 * a3) : 0.0;
        }
    } else if (dowel) {
        value = T1(d, rho_c) / (a1 * a2);
    }
    return Num_Positive_Or_Zero(value);
}
