// Approval screws (SPAX, ASSY and their user-defined forms): head
// pull-through parameters, tensile capacities, the axial terms by EN 1995-1-1
// and the compression capacity of the screw.
#include "connections/vm_approval.h"

#include <algorithm>
#include <cmath>

#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "connections/vm_axparam.h"
#include "connections/vm_predicates.h"
#include "support/numtool.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kDegToRad = 3.14159265359 / 180.0;
constexpr double kSteelE = 210000.0;

// The member under the head applied to the base value v: panels of 12 to
// 20 mm give 8, thin panels keep v only above their minimum thickness and
// 1.2 dk; no head value at all when the head is below 1.8 d1.
double Member_Under_Head(double v, double dk, double d1, double t, int type) {
    bool thin = false;
    if (Num_In_Range(type, MAT_OSB, MAT_KERTO_Q) || type == MAT_BAUBUCHE_PLATTE || type == MAT_STEICO_LVL) {
        if (t >= 11.999 && t <= 20.001) v = 8.0;
        else if (t < 11.999) thin = true;
    } else if (Num_In_Range(type, MAT_STEICO_JOIST, MAT_NADELHOLZ_OHNE_KLASSE)) {
        if (t >= 11.999 && t <= 20.001) v = 8.0;
        if (t < 12.0) thin = true;
    }
    if (thin) {
        if (type == MAT_OSB || type == MAT_SPANPLATTE || type == MAT_KERTO_S || type == MAT_KERTO_Q ||
            type == MAT_STEICO_LVL || type == MAT_STEICO_GLVL || type == MAT_NADELHOLZ_OHNE_KLASSE) {
            if (t < 8.0) v = 0.0;
        } else if (type == MAT_GIPSKARTON || type == MAT_FERMACELL) {
            v = 0.0;
        } else if (type == MAT_SPERRHOLZ || type == MAT_FASERPLATTE) {
            if (t < 6.0) v = 0.0;
        } else {
            return 0.0;
        }
        if (t < 1.2 * dk) v = 0.0;
    }
    return dk < 1.8 * d1 ? 0.0 : v;
}

bool SPAX_Washer_Family(int kind, int head_shape, bool washer) {
    if (washer) return true;
    if (kind == VMKAT_USER_SPAX) return !(head_shape == 1 || head_shape == 2 || head_shape == 4);
    return !(kind == VMKAT_SPAX_COUNTERSUNK || kind == VMKAT_SPAX_FULL_THREAD);
}

double SPAX_Base(bool washer_family, double dk) {
    if (washer_family) {
        if (dk <= 16.001) return 29.0 - dk;
        if (dk <= 22.001) return 13.0;
        if (dk <= 32.001) return 16.0 - (dk - 16.0) * 0.5;
        return 0.0;
    }
    if (dk <= 16.001) return 27.0 - dk;
    if (dk <= 32.001) return 11.0 - (dk - 16.0) * 0.2;
    return 0.0;
}

// (rho / 350)^0.8; 0 for a density of 0 or less.
double Density_Factor(double rho) { return rho > 0.0 ? std::pow(rho / 350.0, 0.8) : 0.0; }

// Axial length through a member of thickness x at the screw's angle.
double Along_Axis(double x, double s) { return x / std::max(s, 1e-9); }

double Design_Factor(const Vm_Connection& c, const Vm_Result& r) {
    const double gamma = std::max(c.gamma_m_1, c.gamma_m_2);
    const double k = r.k_mod_1 * r.k_mod_2;
    if (gamma <= 0.0 || k <= 0.0) return 0.0;
    return std::sqrt(k) / gamma;
}

// Compression block: thread resistance against buckling of the core. The
// ASSY form counts the thread like its withdrawal (k_ax, density factor).
void Fill_Compression(const Vm_Connection& c, double X, Vm_Result* r, bool assy) {
    const bool stainless = c.steel_kind != 0;
    const double alpha = c.axis_grain_angle;
    const double s = std::sin(alpha * kDegToRad);
    const double co = std::cos(alpha * kDegToRad);
    // Density of the timber that holds the pressed thread and beds the core:
    // member 2, not counted above member 1 unless that is a metal plate.
    double rho_1 = 0.0, rho_2 = 0.0;
    Mat_Get_Density(c.material_1, c.grade_1, c.t1, &rho_1, &c.material_record);
    Mat_Get_Density(c.material_2, c.grade_2, c.t2, &rho_2, &c.material_record);
    const double rho_c = Vm_Is_Metal_Plate(c.material_1) ? rho_2 : std::min(rho_1, rho_2);
    const double l_c = std::min(c.l_ef, Along_Axis(X, s));

    const double f_yk = stainless ? 500.0 : 1000.0;
    const double gamma_m1 = Vm_Steel_Factors ? Vm_Steel_Factors->gamma_m_screw : 1.1;
    const double f_axk =
        assy ? Vm_Get_ASSY_Withdrawal_Parameter(c.d) : Vm_Get_SPAX_Withdrawal_Parameter(c.d);
    const double f_axd = f_axk * Design_Factor(c, *r);

    double thread = c.d * std::max(l_c, 0.0) * Density_Factor(rho_c);
    if (assy) {
        const double k_ax = alpha < 45.0 ? 0.3 + 0.7 * alpha / 45.0 : 1.0;
        thread *= k_ax;
    } else {
        thread /= s * s + 1.2 * co * co;
    }
    const double r_k = f_axk * thread;
    const double r_d = f_axd * thread;

    const double n_pl_k = kPi * c.d1 * c.d1 * 0.25 * f_yk;
    const double n_pl_d = gamma_m1 > 0.0 ? n_pl_k / gamma_m1 : 0.0;
    const double c_h = (0.19 + 0.012 * c.d) * rho_c * (alpha + 90.0) / 180.0;
    const double inertia = c.d1 * c.d1 * c.d1 * c.d1 * kPi * 0.015625;
    const double n_ki_k = std::sqrt(std::max(c_h * kSteelE * inertia, 0.0));

    double lambda = 0.0, phi = 0.0, kappa = 0.0;
    if (n_ki_k > 0.0 && n_pl_k > 0.0) {
        lambda = std::sqrt(n_pl_k / n_ki_k);
        phi = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
        kappa = lambda > 0.2 ? 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)) : 1.0;
    }

    r->comp_kappa_c = kappa;
    r->comp_lambda_k = lambda;
    r->comp_phi = phi;
    r->comp_n_ki_k = n_ki_k;
    r->comp_n_pl_k = n_pl_k;
    r->comp_n_pl_d = n_pl_d;
    r->comp_f_y_k = f_yk;
    r->comp_c_h = c_h;
    r->comp_e_steel = kSteelE;
    r->comp_i_core = inertia;
    r->comp_gamma_m1 = gamma_m1;
    r->comp_buckling_k = kappa * n_pl_k;
    r->comp_withdrawal_k = r_k;
    r->comp_buckling_d = kappa * n_pl_d;
    r->comp_withdrawal_d = r_d;
    r->comp_f_ax_k = f_axk;
    r->comp_f_ax_d = f_axd;
    r->comp_f_c_rk = std::min(r_k, kappa * n_pl_k);
    r->comp_f_c_rd = std::min(r_d, kappa * n_pl_d);
    r->comp_buckling_governs_k = kappa * n_pl_k <= r_k ? 1 : 0;
    r->comp_buckling_governs_d = kappa * n_pl_d <= r_d ? 1 : 0;
}

// Geometry of the approval: 0 or the code that ends the computation.
int Check_Geometry(const Vm_Connection& c, bool spax) {
    const int m1 = c.material_1, m2 = c.material_2;
    const double t1 = c.t1, t2 = c.t2, d = c.d;
    const double angle = c.axis_grain_angle;
    if (spax) {
        if (m2 == 6 && t2 < 6.0) return VM_HINT_SPAX_TIMBER_MIN_6;
        if (m1 == 6 && t1 < 6.0) return VM_HINT_SPAX_TIMBER_MIN_6;
        if (Vm_Is_Panel_Or_Product_Material(m2) && t2 < 8.0) return VM_HINT_SPAX_TIMBER_MIN_8;
        if (Vm_Is_Panel_Or_Product_Material(m1) && t1 < 8.0) return VM_HINT_SPAX_TIMBER_MIN_8;
        if (!Vm_Is_Metal_Plate(m1) && t1 < 1.2 * d) return VM_HINT_TIMBER_1_MIN_1_2D;
        if (t2 < 1.2 * d) return VM_HINT_TIMBER_2_MIN_1_2D;
        if (angle < 15.0 && (Vm_Is_Timber_Or_Glulam(m1) || Vm_Is_Timber_Or_Glulam(m2)))
            return VM_HINT_SPAX_ANGLE_15;
        if (angle < 30.0) return VM_HINT_SPAX_ANGLE_30;
        return 0;
    }
    if ((m1 == 6 || m2 == 6) && (t1 < 6.0 || t2 < 6.0)) return VM_HINT_ASSY_TIMBER_MIN_6;
    if ((Vm_Is_Panel_Or_Product_Material(m1) || Vm_Is_Panel_Or_Product_Material(m2)) && (t1 < 8.0 || t2 < 8.0))
        return VM_HINT_ASSY_TIMBER_MIN_8;
    if (!Vm_Is_Metal_Plate(m1) && t1 < 1.2 * d) return VM_HINT_TIMBER_1_MIN_1_2D;
    if (t2 < 1.2 * d) return VM_HINT_TIMBER_2_MIN_1_2D;
    if (angle < 30.0) return VM_HINT_ASSY_ANGLE_30;
    return 0;
}

}  // namespace

double Vm_Get_Approval_Head_Parameter(double dk, double du, double d1, double t, int type) {
    const double v = (du > 0.0 || dk > 19.0) ? 10.0 : 13.0;
    return Member_Under_Head(v, dk, d1, t, type);
}

double Vm_Get_Approval_Head_Parameter_Capped(double dk, double d1, double t, int type) {
    double v;
    if (dk > 32.0) {
        v = 10.0;
        dk = 32.0;
    } else {
        v = dk > 19.0 ? 10.0 : 13.0;
    }
    return Member_Under_Head(v, dk, d1, t, type);
}

double Vm_Get_SPAX_Head_Parameter(int kind, int head_shape, double dk, double d1, double du,
                                  double t, int type) {
    const double v = SPAX_Base(SPAX_Washer_Family(kind, head_shape, du > 1.0), dk);
    return Member_Under_Head(v, dk, d1, t, type);
}

double Vm_Get_SPAX_Head_Parameter_Capped(int kind, int head_shape, double dk, double d1,
                                         int washer, double t, int type) {
    const bool family = SPAX_Washer_Family(kind, head_shape, washer != 0);
    double v;
    if (dk > 32.0) {
        v = family ? 8.0 : 7.8;
        dk = 32.0;
    } else {
        v = SPAX_Base(family, dk);
    }
    return Member_Under_Head(v, dk, d1, t, type);
}

double Vm_Get_SPAX_Stainless_Tensile_Capacity(double d) {
    static const double kRows[][2] = {
        {11.99, 28000}, {9.99, 20000}, {7.99, 13000}, {6.99, 10000}, {5.99, 7100}, {5.59, 6200},
        {4.99, 4900},   {4.49, 4200},  {3.99, 3800},  {3.49, 2900},  {2.99, 2100},
    };
    for (const auto& row : kRows)
        if (d >= row[0]) return row[1];
    return 0.0;
}

double Vm_Get_ASSY_Tensile_Capacity(double d, int stainless, int user_values) {
    if (stainless) {
        static const double kRows[][2] = {
            {9.9, 19000}, {7.9, 12000}, {6.4, 8300}, {5.9, 7100}, {5.4, 5900},
            {4.9, 4200},  {4.4, 3600},  {3.9, 3100}, {3.4, 2400},
        };
        for (const auto& row : kRows)
            if (d >= row[0]) return row[1];
        return 1800.0;
    }
    static const double kRows[][3] = {
        {13.9, 62000, 62000}, {11.9, 45000, 41000}, {9.9, 33000, 26000}, {7.9, 22000, 21500},
        {6.9, 15000, 15000},  {5.9, 12500, 12500},  {4.9, 7900, 7900},   {4.4, 5300, 5300},
        {3.9, 5000, 5000},    {3.4, 3000, 3000},
    };
    for (const auto& row : kRows)
        if (d >= row[0]) return user_values ? row[2] : row[1];
    return 2800.0;
}

void Vm_Calc_Screw_Compression_Capacity(Vm_Connection connection, double X, Vm_Result* result) {
    if (!result) return;
    Fill_Compression(connection, X, result, false);
}

int Vm_Calc_Approval_Screw_Terms(const Vm_Connection* connection, double X, double rho_1,
                                 double rho_2, Vm_Result* result, Vm_Axial_Terms* terms) {
    if (!connection || !result || !terms) return 0;
    const Vm_Connection& c = *connection;
    const int kind = c.kind;
    const bool spax = Vm_Is_SPAX_Screw(kind) != 0;
    const bool assy = Vm_Is_ASSY_Screw(kind) != 0;
    if (!spax && !assy) return 0;

    const int code = Check_Geometry(c, spax);
    if (code) return code;

    const int m1 = c.material_1;
    const double d = c.d, t1 = c.t1;
    const double alpha = c.axis_grain_angle;
    const double s = std::sin(alpha * kDegToRad);
    const double co = std::cos(alpha * kDegToRad);
    const double divisor = s * s + 1.2 * co * co;
    const double x_axis = Along_Axis(X, s);
    const double t1_axis = Along_Axis(t1, s);
    const bool plate_1 = Vm_Is_Metal_Plate(m1) != 0;
    const bool panel_1 = Vm_Is_Panel_Or_Product_Material(m1);
    const bool variant_0 = Vm_Annex_EC5 && Vm_Annex_EC5->variant == 0;

    // Thread lengths: L in member 2, L1 in member 1. A thread never counts
    // longer than the member it lies in.
    double L = std::min(c.l_ef, x_axis);
    double L1 = 0.0;
    int thread_layout = 0;
    if (kind == VMKAT_SPAX_FULL_THREAD) {
        L1 = c.l_ef - x_axis;
    } else if (kind == VMKAT_ASSY_CYLINDER_HEAD || kind == VMKAT_ASSY_COUNTERSUNK) {
        L1 = (t1 - (c.length - c.l_ef)) / std::max(s, 1e-9);
    } else if (kind == VMKAT_USER_ASSY || kind == VMKAT_USER_SPAX) {
        const Vm_User_Screw& block = kind == VMKAT_USER_ASSY ? c.user_screw_assy : c.user_screw_spax;
        thread_layout = block.thread_layout;
        const double l = block.l_ef, a = block.head_thread_length;
        if (thread_layout == 1) {
            L1 = std::min(a, t1_axis) + std::max(0.0, l - x_axis);
            L = std::min(l, x_axis) + std::max(0.0, a - t1_axis);
        } else {
            L = std::min(l, x_axis);
            L1 = std::max(0.0, l - x_axis);
        }
    }
    L = std::min(L, x_axis);
    L1 = std::min(L1, t1_axis);

    double T;
    if (spax)
        T = c.steel_kind == 0 ? Vm_Get_Screw_Tensile_Capacity(d)
                              : Vm_Get_SPAX_Stainless_Tensile_Capacity(d);
    else
        T = Vm_Get_ASSY_Tensile_Capacity(d, c.steel_kind != 0, kind == VMKAT_USER_ASSY && thread_layout != 2);

    double f_ax, f_w, f_t1, f_h, f_head;
    if (spax) {
        const double rho_h = panel_1 ? std::min(rho_1, 380.0) : rho_1;
        double dkp;
        if (kind == VMKAT_USER_SPAX) {
            f_ax = Vm_Get_SPAX_Withdrawal_Parameter(d);
            f_w = f_ax * d * L * Density_Factor(rho_2) / divisor;
            f_t1 = f_ax * d * L1 * Density_Factor(rho_1) / divisor;
            dkp = std::min(std::max(c.dk, c.washer_diameter), 32.0);
            f_head = Vm_Get_SPAX_Head_Parameter(44, c.user_screw_spax.head_shape, dkp, c.d1,
                                                c.washer_diameter, t1, m1);
        } else {
            f_ax = Vm_Get_Screw_Withdrawal_Parameter(kind, c.predrilled, 0, rho_2, d);
            f_w = f_ax * d * L * Density_Factor(rho_2) / divisor;
            dkp = kind == VMKAT_SPAX_WASHER_HEAD ? c.dk : std::max(c.dk, c.washer_diameter);
            dkp = std::min(dkp, 32.0);
            f_head = Vm_Get_Screw_Head_Parameter(kind, m1, rho_h, t1, dkp,
                                                 c.washer_diameter > c.dk ? 1 : 0);
            const double f_1 = variant_0 ? 0.0 : Vm_Get_SPAX_Withdrawal_Parameter(d);
            f_t1 = kind == VMKAT_SPAX_FULL_THREAD ? f_1 * d * L1 * Density_Factor(rho_1) / divisor : 0.0;
        }
        f_h = f_head * dkp * dkp * Density_Factor(rho_h);
        if (dkp > 0.0 && t1 / dkp >= 3.0) f_h *= 1.3;
        if (panel_1 && t1 < 12.0) f_h = std::min(f_h, 400.0);
        if (kind != VMKAT_USER_SPAX && c.dk < 1.8 * c.d1) f_h = 0.0;
    } else {
        f_ax = Vm_Get_ASSY_Withdrawal_Parameter(d);
        const double k_ax = alpha < 45.0 ? 0.3 + 0.7 * alpha / 45.0 : 1.0;
        const double f_p = k_ax * f_ax;
        f_w = f_p * d * L * Density_Factor(rho_2);
        f_t1 = f_p * d * L1 * Density_Factor(rho_1);
        const double dkp = std::min(std::max(c.dk, c.washer_diameter), 32.0);
        double rho_h = rho_1;
        if (m1 == 17 || m1 == 18) rho_h = std::min(rho_1, 730.0);
        else if (m1 == 1 || m1 == 19 || m1 == 10 || m1 == 11) rho_h = std::min(rho_1, 590.0);
        else if (panel_1) rho_h = std::min(rho_1, 380.0);
        f_head = Vm_Get_Approval_Head_Parameter(dkp, c.washer_diameter, c.d1, t1, m1);
        f_h = f_head * dkp * dkp * Density_Factor(rho_h);
        if (panel_1 && t1 < 12.0) f_h = std::min(f_h, 400.0);
        if ((kind == VMKAT_ASSY_CYLINDER_HEAD || kind == VMKAT_ASSY_COUNTERSUNK) && c.dk < 1.8 * c.d1)
            f_h = 0.0;
    }

    terms->f_w_timber = f_w;
    const bool capped = f_w > T;
    if (capped) f_w = T;
    const double head_side = std::max(f_t1, f_h);

    terms->f_w = f_w;
    terms->f_h = f_h;
    terms->f_t1 = f_t1;
    terms->length = L;
    terms->length_1 = L1;
    terms->f_ax = f_ax;
    terms->f_head = f_head;
    terms->tensile = T;
    terms->tension_governs = capped && (plate_1 || T <= head_side) ? 1 : 0;

    Fill_Compression(c, X, result, assy);
    return 0;
}
