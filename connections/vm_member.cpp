// Size and stability factors, composite section values and member design
// strengths (see vm_member.h).
#include "connections/vm_member.h"

#include <algorithm>
#include <cmath>

#include "annex/nad_current.h"
#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"

namespace {

constexpr double kPi = 3.14159265359;

// Torsion coefficient alpha of rectangular sections by h/b (I_tor = alpha h b³).
const double kTorsionRatio[] = {1, 1.25, 1.5, 2, 3, 4, 6, 10, 1000};
const double kTorsionAlpha[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313, 0.333};
constexpr int kTorsionRows = 9;

double Torsion_Alpha(double ratio) {
    ratio = std::min(ratio, 1000.0);
    for (int i = 0; i + 1 < kTorsionRows; ++i) {
        if (ratio < kTorsionRatio[i + 1]) {
            return kTorsionAlpha[i] + (kTorsionAlpha[i + 1] - kTorsionAlpha[i]) *
                                          (ratio - kTorsionRatio[i]) /
                                          (kTorsionRatio[i + 1] - kTorsionRatio[i]);
        }
    }
    return kTorsionAlpha[kTorsionRows - 1];
}

bool Is_Special_Or_Plain_Nail(int kind) { return kind == VMKAT_NAIL || Vm_Is_Special_Nail_Kind(kind); }

// The grade library's strengths [kN/m²] at service class 2 (or the given one).
struct Strengths { double f_m = 0, f_t = 0, f_c = 0, f_v = 0, k_h = 0; };
Strengths Get_Strengths(int type, int grade, int service_class, int direction, double t1,
                        double t2) {
    Strengths s;
    Mat_Get_Strengths(type, grade, service_class, direction, t1, t2, &s.f_m, &s.f_t, &s.f_c,
                      &s.f_v, nullptr, &s.k_h);
    return s;
}

double Design(double f_k, double a, double b) { return b == 0.0 ? -1.0 : f_k * a / 1000.0 / b; }

}  // namespace

double Vm_Calc_Kh_600(double h) {
    if (!(h > 1.0 && h <= 600.0)) return 1.0;
    // DIN EN 1995-1-1 (3.2) takes the exponent 0.1; 0.14 is DIN 1052's.
    return std::min(std::pow(600.0 / h, Vm_Annex_EC5 ? 0.1 : 0.14), 1.1);
}

double Vm_Calc_Kh_300(double h, double s) {
    if (!(h > 1.0)) return 1.0;
    return std::min(std::pow(300.0 / h, s), 1.2);
}

double Vm_Get_Kh(int type, int grade, double h) {
    if (!(h > 1.0)) return 1.0;
    switch (type) {
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
        case MAT_NADELHOLZ_OHNE_KLASSE: {
            double rho_k = 0.0;
            Mat_Get_Density(type, grade, h, &rho_k, nullptr);
            if (rho_k <= 700.0 && h <= 150.0) return std::min(std::pow(150.0 / h, 0.2), 1.3);
            return 1.0;
        }
        case MAT_BSH_EC:
        case MAT_BSH_DIN:
            return Vm_Calc_Kh_600(h);
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
            return Vm_Calc_Kh_300(h, 0.12);
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL:
            return Vm_Calc_Kh_300(h, 0.15);
        case MAT_BAUBUCHE_PLATTE:
            return h > 299.9 && h < 1000.0 ? Vm_Calc_Kh_300(h, 0.12) : 1.0;
        case MAT_GL75:
            return Mat_Get_Kh_Glulam(h);
        default:
            return 1.0;
    }
}

double Vm_Calc_Kcrit(int with_annex_factor, double dim_1, double dim_2, double l_ef,
                     double f_m_k, double e_0_05, double g_05) {
    const double h = std::max(dim_1, dim_2) * 0.01, b = std::min(dim_1, dim_2) * 0.01;
    if (b <= 0.0) return 0.0;
    if (l_ef <= 0.0) return 1.0;
    const double w = b * h * h / 6.0, i_z = h * b * b * b / 12.0;
    const double i_tor = Torsion_Alpha(h / b) * h * b * b * b;
    double p = e_0_05 * i_z * g_05 * i_tor;
    if (with_annex_factor) p *= NAD_Get_EC5()->ltb_slenderness_factor;
    if (!(p > 0.0)) return 0.0;
    const double sigma_crit = kPi * std::sqrt(p) / (l_ef * w);
    const double lambda = std::sqrt(std::max(f_m_k, 0.0) / sigma_crit);
    if (lambda <= 0.75) return 1.0;
    if (lambda <= 1.4) return 1.56 - 0.75 * lambda;
    return 1.0 / (lambda * lambda);
}

double Vm_Calc_Kc_Values(double e_0_05, double f_c_0_k, double beta_c, double l_ef, double h,
                         double* i, double* lambda, double* lambda_rel, double* k) {
    if (h <= 0.0 || e_0_05 <= 0.0 || f_c_0_k < 0.0) return -1.0;
    const double iv = h / std::sqrt(12.0);
    const double lv = l_ef / iv;
    const double lr = lv / kPi * std::sqrt(f_c_0_k / e_0_05);
    const double kv = 0.5 * (1.0 + beta_c * (lr - 0.3) + lr * lr);
    if (i) *i = iv;
    if (lambda) *lambda = lv;
    if (lambda_rel) *lambda_rel = lr;
    if (k) *k = kv;
    return std::min(1.0, 1.0 / (kv + std::sqrt(kv * kv - lr * lr)));
}

double Vm_Calc_Kc_Material(int type, int grade, double l_ef, double h, double thickness,
                           double* i, double* lambda, double* lambda_rel, double* k) {
    double beta_c = 0.1;
    int stiffness_dir = 0, strength_dir = 0;
    switch (type) {
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
            beta_c = 0.2;
            stiffness_dir = strength_dir = 6;
            break;
        case MAT_BSH_EC:
        case MAT_BSH_DIN:
        case MAT_GL75: stiffness_dir = strength_dir = 6; break;
        case MAT_OSB:
        case MAT_SPERRHOLZ:
        case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL:
            stiffness_dir = 2;
            strength_dir = 5;
            break;
        case MAT_GIPSKARTON:
        case MAT_SPANPLATTE:
        case MAT_FASERPLATTE: stiffness_dir = strength_dir = 5; break;
        default: return -1.0;
    }
    double e_05 = 0.0;
    Mat_Get_Stiffness(type, grade, stiffness_dir, thickness, nullptr, nullptr, &e_05, nullptr);
    const Strengths s = Get_Strengths(type, grade, 2, strength_dir, thickness, h);
    return Vm_Calc_Kc_Values(e_05 / 1000.0, s.f_c / 1000.0, beta_c, l_ef, h, i, lambda,
                             lambda_rel, k);
}

void Vm_Add_Section_Strip(double* second_moment, double* centroid, double* first_moment,
                          double* area, double a, double b, double c, double n) {
    const double i0 = second_moment ? *second_moment : 0.0;
    const double z0 = centroid ? *centroid : 0.0;
    const double s0 = first_moment ? *first_moment : 0.0;
    const double a0 = area ? *area : 0.0;
    const double w = c * (n - 1.0);
    const double a1 = a0 + w;
    const double s1 = s0 + w * (a + b) / 2.0;
    const double z1 = a1 != 0.0 ? s1 / a1 : 0.0;
    const double i1 = i0 + z0 * z0 * a0 + w * (a * a + a * b + b * b) / 3.0 - a1 * z1 * z1;
    if (second_moment) *second_moment = i1;
    if (centroid) *centroid = z1;
    if (first_moment) *first_moment = s1;
    if (area) *area = a1;
}

double Vm_Calc_Fm_D(int type, int grade, int direction, double t1, double t2, double a,
                    double b, double* kh) {
    const Strengths s = Get_Strengths(type, grade, 2, direction, t1, t2);
    if (kh) *kh = s.k_h;
    return Design(s.f_m, a, b);
}

double Vm_Calc_Ft_D(int, int, int type, int grade, int direction, double t1, double t2,
                    double a, double b, double* kh) {
    const Strengths s = Get_Strengths(type, grade, 2, direction, t1, t2);
    if (kh) *kh = s.k_h;
    return Design(s.f_t, a, b);
}

double Vm_Calc_Fc_D(int type, int grade, int service_class, int, double t, double a, double b) {
    return Design(Get_Strengths(type, grade, service_class, 6, t, t).f_c, a, b);
}

double Vm_Calc_Fv_D(int type, int grade, int direction, double t, double a, double b) {
    double f_v = Get_Strengths(type, grade, 2, direction, t, t).f_v;
    const bool timber = type == MAT_NADELHOLZ || type == MAT_BSH_EC || type == MAT_BSH_DIN;
    if (Vm_Annex_EC5 && timber) {
        if (Vm_Annex_EC5->variant == 0) f_v *= 0.67;
        else
            f_v = type == MAT_NADELHOLZ ? 4000.0 : 3500.0;
    }
    return Design(f_v, a, b);
}

double Vm_Get_Ft_Reduced(int kind, int reduce_nails, int type, int grade, int direction,
                         double t1, double t2, double* kh) {
    const Strengths s = Get_Strengths(type, grade, 2, direction, t1, t2);
    if (kh) *kh = s.k_h;
    const double f_t = s.f_t / 1000.0;
    if (Vm_Annex_EC5 && Vm_Annex_EC5->use_na816_tension_reduction == 0) return f_t;
    if (kind == VMKAT_STAPLE || kind == VMKAT_DOWEL || (reduce_nails && Is_Special_Or_Plain_Nail(kind)))
        return f_t * 0.4;
    return f_t / 1.5;
}

double Vm_Calc_Ft_Reduced_D(int kind, int reduce_nails, int type, int grade, int direction,
                            double t1, double t2, double a, double b, double* kh) {
    if (b == 0.0) return -1.0;
    return Vm_Get_Ft_Reduced(kind, reduce_nails, type, grade, direction, t1, t2, kh) * a / b;
}

double Vm_Get_Kcr(int type, double f_v_k) {
    const NAD_EC5_Params* annex = Vm_Annex_EC5;
    if (!annex) return 1.0;
    // The annex editor stores 1 for the fixed values and 2 for the rule of
    // the German annex with f_v,k; 0 is taken as that rule too.
    if (annex->k_cr_mode == 0 || annex->k_cr_mode == 2) {
        switch (type) {
            case MAT_NADELHOLZ: return f_v_k > 0.0 ? 2.0 / f_v_k : annex->k_cr_solid_glulam;
            case MAT_LAUBHOLZ: return 0.67;
            case MAT_BSH_EC:
            case MAT_BSH_DIN: return f_v_k > 0.0 ? 2.5 / f_v_k : annex->k_cr_solid_glulam;
            default: return 1.0;
        }
    }
    return Vm_Is_Timber_Or_Glulam(type) ? annex->k_cr_solid_glulam : annex->k_cr_other;
}

int Vm_Get_Strength_Direction_Code(int type, double x) {
    const bool along = x > -1.0 && x < 1.0;
    if ((type >= MAT_NADELHOLZ && type <= MAT_BSH_DIN) || type == MAT_GL75) return along ? 6 : 7;
    if (type >= MAT_OSB && type <= MAT_SPERRHOLZ) return along ? 2 : 3;
    if ((type >= MAT_SPANPLATTE && type <= MAT_KERTO_Q) || type == MAT_BAUBUCHE_PLATTE ||
        type == MAT_STEICO_LVL || type == MAT_STEICO_GLVL)
        return 5;
    return -1;
}

double Vm_Get_Kh_Unity(int, double) { return 1.0; }
