// Plate joints by plate thickness: classification of the plate, thin-plate
// and thick-plate capacities, their interpolation, and the variant for
// nails, staples, screws and special nails through a metal plate.
#include "connections/vm_plates.h"

#include <cmath>

#include "catalogues/kind_codes.h"
#include "connections/vm_johansen.h"
#include "connections/vm_penetration.h"
#include "connections/vm_predicates.h"
#include "support/numtool.h"

namespace {

constexpr double kAluFactor = 1.4422495703074083;  // 3^(1/3)
constexpr double kTolerance = 0.0005;
constexpr double kThinSingle = 3.926345596729059;   // 1.15 (2 + √2)
constexpr double kThinDouble = 3.2526911934581184;  // 1.15 · 2√2

// Yield moment of the plate rules: that of the timber joints, a staple
// like a nail.
double Plate_Yield_Moment(int kind, int steel_kind, int use_thread_diameter, double d,
                          double f_u) {
    if (kind == VMKAT_STAPLE) return Vm_Calc_Yield_Moment_Nail(f_u, d);
    return Vm_Get_Yield_Moment(kind, steel_kind, use_thread_diameter, d, f_u);
}

// k_90 of the dowel embedding rule of the plate joints.
double Plate_K90(int kind, double d, int timber_material) {
    double k90 = 0.0;
    switch (timber_material) {
        case MAT_NADELHOLZ_OHNE_KLASSE:
        case MAT_NADELHOLZ:
        case MAT_BSH_EC:
        case MAT_BSH_DIN: k90 = 1.35 + 0.015 * d; break;
        case MAT_STEICO_JOIST:
        case MAT_STEICO_WALL:
        case MAT_STEICO_GLVL:
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
        case MAT_FURNIERSCHICHTHOLZ:
        case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL: k90 = 1.30 + 0.015 * d; break;
        case MAT_LAUBHOLZ:
        case MAT_GL75: k90 = 0.90 + 0.015 * d; break;
        default:
            break;
    }
    if (d <= 8.0 && (!Vm_Annex_EC5 || kind == VMKAT_DOWEL)) k90 = 1.0;
    return k90;
}

// The values both plate limits share.
struct Plate_Side {
    double m_y;
    double k90;
    double f_h0;
    double f_h;
};

Plate_Side Side_Of(int kind, double d, int steel_kind, int use_thread_diameter, double alpha,
                   double f_u, int timber_material, double rho) {
    Plate_Side s{};
    s.m_y = Plate_Yield_Moment(kind, steel_kind, use_thread_diameter, d, f_u);
    s.k90 = Plate_K90(kind, d, timber_material);
    s.f_h0 = Vm_Calc_Fh0_Dowel(d, rho);
    const double sa = std::sin(alpha), ca = std::cos(alpha);
    const double denominator = s.k90 * sa * sa + ca * ca;
    s.f_h = denominator > 1e-12 ? Num_Finite_Or_Zero(s.f_h0 / denominator) : 0.0;
    return s;
}

// r = t / t_req below the required thickness; a requirement that cannot be
// formed (negative) leaves no capacity.
double Reduction_Of(double t, double t_req) {
    if (t_req < 0.0) return 0.0;
    if (t_req > t) return Num_Finite_Or_Zero(t / t_req);
    return 1.0;
}

void Write_Side(const Plate_Side& s, double f_u, double r, double t_req, Vm_Result* result) {
    if (!result) return;
    result->f_u = f_u;
    result->m_y_rk = s.m_y;
    result->reduction = r;
    result->k90 = s.k90;
    result->f_h0_k = s.f_h0;
    result->f_h2_k = s.f_h;
    if (t_req > result->t_req_1) result->t_req_1 = t_req;
    if (t_req > result->t_req_2) result->t_req_2 = t_req;
}

double Hinge_Value(const Plate_Side& s, double d) {
    return s.m_y > 0.0 ? Num_Finite_Or_Zero(std::sqrt(std::fmax(2.0 * s.m_y * s.f_h * d, 0.0))) : 0.0;
}

}  // namespace

int Vm_Classify_Plate_Thickness(int kind, int plate_material, double d, double t1, double* E) {
    const double v = plate_material == MAT_ALUBLECH ? kAluFactor : 1.0;
    int plate_case = VM_PLATE_BETWEEN;
    double e = 0.0;
    if (kind == VMKAT_SIMPSON_CNA || kind == VMKAT_SIMPSON_CSA) {
        plate_case = VM_PLATE_THICK;
        e = -1.0;
    } else if (kind >= VMKAT_SPECIAL_NAIL_3A && kind <= VMKAT_SPECIAL_NAIL_3C && t1 >= 2.0 * v) {
        plate_case = VM_PLATE_THICK;
        e = 1.0;
    } else if (t1 + kTolerance >= v * d) {
        plate_case = VM_PLATE_THICK;
        e = 1.0;
    } else if (t1 - kTolerance <= 0.5 * v * d) {
        plate_case = VM_PLATE_THIN;
        e = 0.0;
    } else {
        e = 2.0 * t1 / (v * d) - 1.0;
    }
    if (E) *E = Num_Finite_Or_Zero(e);
    return plate_case;
}

double Vm_Calc_Thin_Plate_Capacity(int kind, int shear_planes, int predrilled, double d, double t,
                                   int steel_kind, int fitted_hole, int use_thread_diameter,
                                   double alpha, double f_u, int timber_material,
                                   int timber_grade, double rho, Vm_Result* result) {
    const Plate_Side s =
        Side_Of(kind, d, steel_kind, use_thread_diameter, alpha, f_u, timber_material, rho);
    double t_req = 24.0;
    if (!Vm_Is_Ring_Or_Toothed_Connector(kind)) {
        // Beside a thin plate a wood screw counts with its shank value.
        const double m_y = Vm_Is_Wood_Screw(kind) ? Vm_Calc_Yield_Moment_Nail(f_u, d) : s.m_y;
        double f_h = 0.0;
        const double d_embed = kind == VMKAT_BOLT && !fitted_hole ? d + 1.0 : d;
        Vm_Calc_Embedding_Strength(nullptr, &f_h, kind, d_embed, predrilled, alpha, alpha, t, t,
                                   rho, rho, timber_material, timber_material, timber_grade,
                                   timber_grade, nullptr, nullptr);
        const double k = shear_planes == 2 ? kThinDouble : kThinSingle;
        if (!(m_y > 0.0))
            t_req = 0.0;
        else if (f_h > 0.0 && d > 0.0)
            t_req = Num_Finite_Or_Zero(k * std::sqrt(m_y / (f_h * d)));
        else
            t_req = -1.0;
    }
    const double r = Reduction_Of(t, t_req);
    Write_Side(s, f_u, r, t_req, result);
    return Num_Finite_Or_Zero(Hinge_Value(s, d) * r);
}

double Vm_Calc_Thick_Plate_Capacity(int kind, double d, double t, int predrilled, int steel_kind,
                                    int fitted_hole, int use_thread_diameter, double alpha,
                                    double f_u, int timber_material, int timber_grade, double rho,
                                    const Vm_Embedding_Params* user_1,
                                    const Vm_Embedding_Params* user_2, Vm_Result* result) {
    const Plate_Side s =
        Side_Of(kind, d, steel_kind, use_thread_diameter, alpha, f_u, timber_material, rho);
    const double t_req =
        Vm_Is_Ring_Or_Toothed_Connector(kind)
            ? 24.0
            : Vm_Calc_Required_Thickness_Steel_Plate(kind, predrilled, steel_kind, d, fitted_hole,
                                                     use_thread_diameter, alpha, f_u, t, rho,
                                                     timber_material, timber_grade, timber_grade,
                                                     user_1, user_2);
    const double r = Reduction_Of(t, t_req);
    Write_Side(s, f_u, r, t_req, result);
    if (result) result->f_h1_k = s.f_h;
    return Num_Finite_Or_Zero(std::sqrt(2.0) * Hinge_Value(s, d) * r);
}

double Vm_Calc_Plate_Joint_Capacity(int kind, int shear_planes, double d, double d_class,
                                    double t, int predrilled, int steel_kind, int fitted_hole,
                                    int use_thread_diameter, double t1, double alpha, double f_u,
                                    int plate_material, int timber_material, int /*grade_1*/,
                                    int timber_grade, double rho, Vm_Result* result) {
    double E = 0.0;
    const int plate_case = Vm_Classify_Plate_Thickness(kind, plate_material, d_class, t1, &E);
    double thin = 0.0, thick = 0.0;
    if (plate_case != VM_PLATE_THICK)
        thin = Vm_Calc_Thin_Plate_Capacity(kind, shear_planes, predrilled, d, t, steel_kind,
                                           fitted_hole, use_thread_diameter, alpha, f_u,
                                           timber_material, timber_grade, rho, result);
    if (plate_case != VM_PLATE_THIN)
        thick = Vm_Calc_Thick_Plate_Capacity(kind, d, t, predrilled, steel_kind, fitted_hole,
                                             use_thread_diameter, alpha, f_u, timber_material,
                                             timber_grade, rho, nullptr, nullptr, result);
    double capacity = thick;
    if (plate_case == VM_PLATE_THIN) capacity = thin;
    if (plate_case == VM_PLATE_BETWEEN) capacity = (1.0 - E) * thin + E * thick;
    capacity = Num_Finite_Or_Zero(capacity);
    if (result) {
        result->f_v_rk_pin = capacity;
        result->plate_ratio = E;
        result->plate_case = plate_case;
    }
    return capacity;
}

double Vm_Calc_Plate_Fastener_Capacity_Simplified(int kind, int shear_planes, double d,
                                                  double length, double theta, double t,
                                                  int predrilled, int steel_kind, double t1,
                                                  double alpha, double f_u, int plate_material,
                                                  int timber_material, int plate_grade,
                                                  int timber_grade, double rho,
                                                  Vm_Result* result) {
    double E = 0.0;
    const int plate_case = Vm_Classify_Plate_Thickness(kind, plate_material, d, t1, &E);
    const double c = (1.0 - E) + 1.4 * E;
    const double m_y = kind >= VMKAT_SPECIAL_NAIL_3A && kind <= VMKAT_SPECIAL_NAIL_3C
                           ? Vm_Calc_Yield_Moment_Nail(f_u, d)
                           : Plate_Yield_Moment(kind, steel_kind, 0, d, f_u);
    double r = 1.0;
    Vm_Calc_Thickness_Reduction(kind, 600.0, shear_planes, d, length, theta, predrilled,
                                steel_kind, 0, 0, t1, t, rho, rho, 12, timber_material,
                                plate_grade, timber_grade, nullptr, nullptr, nullptr, nullptr, &r,
                                nullptr, nullptr);
    double f_h = 0.0;
    Vm_Calc_Embedding_Strength(nullptr, &f_h, kind, d, predrilled, 0.0, alpha, 0.0, t, 0.0, rho,
                               -1, timber_material, 0, timber_grade, nullptr, nullptr);
    const double capacity =
        m_y > 0.0 ? Num_Finite_Or_Zero(std::sqrt(std::fmax(2.0 * m_y * f_h * d, 0.0)) * r * c) : 0.0;
    if (result) {
        result->plate_case = plate_case;
        result->plate_ratio = E;
        result->plate_factor = c;
        result->f_u = f_u;
        result->m_y_rk = m_y > 0.0 ? m_y : 0.0;
        result->reduction = r;
        result->f_h2_k = f_h;
        result->f_v_rk_pin = capacity;
        result->t_req_2 = d * (9.0 + E);
    }
    return capacity;
}
