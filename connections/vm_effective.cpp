// Effective number of fasteners in a row, the loose design formulas and the
// defaults of a user-defined screw block.
#include "connections/vm_effective.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "catalogues/kind_codes.h"
#include "connections/vm_predicates.h"
#include "support/numtool.h"

namespace {

double Fourth_Root(double x) { return std::sqrt(std::sqrt(x)); }

// Bolt rule with the spacing term (a1/(k d))^(1/4), angle folded.
double Nef_Bolt(double d, int n, double a1, double alpha_deg, double k) {
    if (n < 2) return n;
    if (d <= 0.0 || a1 < 0.0) return -1.0;
    double u = std::fabs(alpha_deg);
    if (u > 180.0) u = 360.0 - u;
    if (u > 90.0) u = 180.0 - u;
    const double nb = std::min(static_cast<double>(n),
                               std::pow(n, 0.9) * Fourth_Root(a1 / (k * d)));
    return n * u / 90.0 + nb * (90.0 - u) / 90.0;
}

}  // namespace

double Vm_Get_Nail_Kef(double d, double a1, int predrilled) {
    if (d <= 0.0) return -1.0;
    if (a1 > 14.0 * d) return 1.0;
    if (a1 >= 10.0 * d) return 0.85 + 0.15 * (a1 - 10.0 * d) / (4.0 * d);
    if (a1 >= 7.0 * d) return 0.70 + 0.15 * (a1 - 7.0 * d) / (3.0 * d);
    if (!predrilled) return 0.7 * a1 / (7.0 * d);
    if (a1 >= 4.0 * d) return 0.5 + 0.2 * (a1 - 4.0 * d) / (3.0 * d);
    return 0.5 * a1 / (4.0 * d);
}

double Vm_Calc_Nef_Nail(double d, int predrilled, int n, double a1, double alpha_deg) {
    if (n < 2) return n;
    const double kef = Vm_Get_Nail_Kef(d, a1, predrilled);
    if (kef < 0.0) return -1.0;
    return std::pow(n, kef) * (90.0 - alpha_deg) / 90.0 + n * alpha_deg / 90.0;
}

double Vm_Calc_Nef_Dowel(double d, int n, double a1, double alpha_deg) {
    return Nef_Bolt(d, n, a1, alpha_deg, Vm_Annex_EC5 ? 13.0 : 10.0);
}

double Vm_Calc_Nef_Dowel_T(double d, int n, double a1, double t, double alpha_deg) {
    if (n < 2) return n;
    const double ratio = d > 0.0 ? a1 * t / (50.0 * d * d) : -1.0;
    if (ratio < 0.0) return -1.0;
    const double nb = std::min(static_cast<double>(n), std::pow(n, 0.9) * Fourth_Root(ratio));
    return n * alpha_deg / 90.0 + nb * (90.0 - alpha_deg) / 90.0;
}

double Vm_Calc_Nef_Connector(int n, double alpha_deg) {
    if (n <= 1) return Vm_Annex_EC5 ? n : std::min(n, 10);
    // Beyond 20 connectors the row formula turns down below 2 (and negative
    // above 22); a row never counts for less than two connectors.
    const double m = std::max(2.0, 2.0 + (1.0 - n / 20.0) * (n - 2.0));
    if (Vm_Annex_EC5) return m;
    return std::min(10.0, n * alpha_deg / 90.0 + m * (90.0 - alpha_deg) / 90.0);
}

double Vm_Calc_N_Pow_09(int n) { return std::pow(static_cast<double>(n), 0.9); }

double Vm_Calc_Nef(int kind, double d, int predrilled, int n, double a1, double alpha_deg) {
    if (Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_ASSY_COUNTERSUNK) || kind == VMKAT_USER_ASSY ||
        kind == VMKAT_USER_SPAX) {
        return d > 6.001 ? Vm_Calc_Nef_Dowel(d, n, a1, alpha_deg)
                         : Vm_Calc_Nef_Nail(d, predrilled, n, a1, alpha_deg);
    }
    if (kind == VMKAT_DOWEL || kind == VMKAT_BOLT) return Vm_Calc_Nef_Dowel(d, n, a1, alpha_deg);
    if (Num_In_Range(kind, VMKAT_RING_A1, VMKAT_TOOTHED_C10) ||
        Num_In_Range(kind, VMKAT_SHEAR_PLATE_B1, VMKAT_TOOTHED_C11))
        return Vm_Calc_Nef_Connector(n, alpha_deg);
    if (kind == VMKAT_NAIL || kind == VMKAT_STAPLE ||
        Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1A, VMKAT_SPECIAL_NAIL_3C) ||
        Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SPECIAL_NAIL_3F) || kind == VMKAT_SIMPSON_CNA ||
        kind == VMKAT_SIMPSON_CSA)
        return Vm_Calc_Nef_Nail(d, predrilled, n, a1, alpha_deg);
    return n;
}

double Vm_Interp_By_Ratio_150(double x) {
    if (x < 0.499 || x >= 4.001) return -1.0;
    if (x < 1.0) return 150.0 - 60.0 * (x - 0.5);
    if (x < 2.0) return 120.0 - 40.0 * (x - 1.0);
    return 80.0 - 15.0 * (x - 2.0);
}

double Vm_Calc_Ratio_Polynomial(double a, double b) {
    if (b == 0.0) return -1.0;
    const double c = a / b;
    return 1.55743 - 1.763639 * c + 5.954181 * c * c - 11.35562 * c * c * c +
           10.29283 * std::pow(c, 4) - 3.685897 * std::pow(c, 5);
}

double Vm_Interp_By_Ratio_0912(double x) {
    static const double kX[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    static const double kY[] = {0.912, 0.918, 0.927, 0.934, 0.951,
                                0.969, 1.0,   1.05,  1.15,  1.4};
    if (x >= 0.9) return 2.0;
    if (x <= 0.0) return kY[0];
    for (int i = 1; i < 10; ++i) {
        if (x <= kX[i]) return kY[i - 1] + (kY[i] - kY[i - 1]) * (x - kX[i - 1]) / (kX[i] - kX[i - 1]);
    }
    return 2.0;
}

double Vm_Calc_Half_Pi_Root_Plate(double a, double b, double c, double e, double f) {
    if (a == 0.0 || b == 0.0 || c <= 0.0 || f <= 0.0) return -1.0;
    const double inner = 1.0 + e * std::pow(a, 4) / (std::pow(b, 4) * c);
    if (inner < 0.0) return -1.0;
    return 1.570796326795 / (a * a) * std::sqrt(c / f) * std::sqrt(inner);
}

double Vm_Calc_Half_Pi_Root(double a, double b, double c) {
    if (a == 0.0 || c == 0.0 || b / c < 0.0) return -1.0;
    return 1.570796326795 / (a * a) * std::sqrt(b / c);
}

double Vm_Calc_Quartic_Root_Ratio(double a, double b, double c, double e) {
    if (b == 0.0) return -1.0;
    if (e < 1e-6) return a / b * 5.623413251903491;
    if (c < 0.0) return -1.0;
    return a / b * Fourth_Root(c / e);
}

double Vm_Calc_Quartic_Correction(double x) {
    if (x == 0.0) return -1.0;
    return std::sqrt(1.0 + 1.0 / std::pow(x, 4));
}

double Vm_Calc_Limited_Factor(double a, double b, double c, double e, double f) {
    if (c <= 0.0 || b < 0.0 || e <= 0.0 || e > 1.0) return -1.0;
    const double rc = std::sqrt(c);
    const double den = rc * (std::sqrt(e * (1.0 - e)) + std::sqrt(1.0 / e - e * e) * 0.8 * f / c);
    if (!(den > 0.0)) return -1.0;
    return std::min(1.0, a * (1.1 * std::pow(b, 1.5) / rc + 1.0) / den);
}

double Vm_Calc_Span_Ratio_Factor(double a, double b, double c) {
    if (!(b > c)) return 1.0;
    if (a == 0.0 || b == 0.0) return -1.0;
    return (1.0 - c * (a - b) / (a * b)) * a / b;
}

double Vm_Calc_Km_Alpha_Tension(double a, double b, double c, double e) {
    if (b == 0.0 || c == 0.0) return -1.0;
    const double p = a * e / (0.75 * b), q = a * e * e / c;
    return std::min(1.0, 1.0 / std::sqrt(p * p + 1.0 + q * q));
}

double Vm_Calc_Km_Alpha_Compression(double a, double b, double c, double e) {
    if (b == 0.0 || c == 0.0) return -1.0;
    const double p = a * e / (1.5 * b), q = a * e * e / c;
    return 1.0 / std::sqrt(p * p + 1.0 + q * q);
}

double Vm_Calc_Two_Ratio_Factor(double a, double b, double c, double* f, double* e) {
    if (a == 0.0 || a == c) return -1.0;
    const double fv = (a - c) / a, ev = (a - b - c) / (a - c);
    if (f) *f = fv;
    if (e) *e = ev;
    return ev * (2.0 * (1.0 - ev) * (1.0 - ev) + 1.0) * (2.0 - fv);
}

double Vm_Calc_Cubic_Share(double a, double b, double c, double* e) {
    if (a == 0.0) return -1.0;
    const double ev = b / a;
    if (e) *e = ev;
    return (1.0 - 3.0 * ev * ev + 2.0 * ev * ev * ev) * c;
}

double Vm_Calc_Cubic_Share_B(double a, double b, double c, double* e) {
    if (a == 0.0) return -1.0;
    const double ev = b / a, r = 1.0 - ev;
    if (e) *e = ev;
    return (3.0 * r * r - 2.0 * r * r * r) * 1.3 * c;
}

double Vm_Interp_By_Length(double x) {
    if (x <= 250.0) return 4.0;
    if (x <= 500.0) return 5.25 - 0.005 * x;
    if (x <= 1000.0) return 3.5 - 0.0015 * x;
    return 2.0;
}

double Vm_Combine_Two_Values(int mode, double a, double b) {
    if (mode == 0) return (a + b) / 2.0;
    if (mode == 1) return 0.353 * a + 0.5 * b;
    return -1.0;
}

double Vm_Min_Plus_Allowance(int mode, double b, double c, double e) {
    if (mode == 0) return std::min(b, c);
    if (mode == 1) return std::min(b, c) + 0.15 * e;
    return -1.0;
}

double Vm_Calc_Root_450_Factor(double x) {
    if (x <= 0.001) return -1.0;
    return std::min(1.0, std::sqrt(450.0 / x));
}

double Vm_Calc_Three_Minus_Square(double a, double b, double c) {
    if (c <= 0.001) return -1.0;
    return (3.0 - b * b / (c * c)) * a * b / (4.0 * c);
}

double Vm_Calc_Ratio_0_008(double a, double b) {
    if (b <= 0.001) return -1.0;
    return 0.008 * a / b;
}

double Vm_Calc_Half_Product(double a, double b, double c, double e) {
    if (a > 0.001 && b > 0.001 && c > 0.001 && e > 0.001) return a * b * c * e / 2.0;
    return -1.0;
}

double Vm_Calc_Power_Factor(double a, double b, double c) {
    if (b <= 0.001) return 1.0;
    if (c < 0.0) return -1.0;
    return 1.84 * (1.0 + a / b) * std::pow(c / b, 0.2);
}

double Vm_Calc_Angle_Strength(double a, double b, double c, double e) {
    if (!(b > 0.0 && c > 0.0 && e > 0.0)) return 0.0;
    const double s = std::sin(a), k = std::cos(a);
    const double p = b * s * s / (2.0 * c), q = b * s * k / (2.0 * e);
    return b / std::sqrt(p * p + q * q + k * k * k * k);
}

double Vm_Calc_Angle_Factor(double a, double b, double c, double e) {
    if (std::fabs(b) < 1e-8 || std::fabs(c) < 1e-8) return 1e-7;
    const double s = std::sin(e), k = std::cos(e);
    const double den = s * s * a / b + k * s * a / c + k * k;
    if (den == 0.0) return -1.0;
    return 1.0 / den;
}

int Vm_Is_Pin_Kind(int kind) { return Vm_Is_Nail_Staple_Or_Screw(kind); }

int Vm_Check_Four_Times_A(double a, double b, double c, double e) {
    return 4.0 * a <= e - (b - c) ? 1 : 0;
}

int Vm_Check_Four_Times_B(double a, double b, double c) { return a - c >= 4.0 * b ? 1 : 0; }

double Vm_Get_Bolt_Hole_Diameter(double d) {
    if (d < 15.99) return d + 1.0;
    if (d < 24.001) return d + 2.0;
    return d + 3.0;
}

double Vm_Calc_Adjusted_Value(int mode, double a, double b, double c, double e, double f,
                              double g) {
    if (g * e == 0.0) return -1.0;
    if (mode == 0) return a + (c - e * f * (a - b)) / (g * e);
    return std::min(2.0 * a, a + c / (g * e));
}

double Vm_Get_Ratio_Factor(int flag, double a, double b) {
    if (flag) return 1.2;
    const double lo = std::min(a, b), hi = std::max(a, b);
    if (lo <= 0.0) return -1.0;
    return std::min(2.0, 1.0 + 0.15 * hi / lo);
}

int Vm_Init_User_Screw(int kind, Vm_User_Screw* screw) {
    if (!screw) return 0;
    screw->reserved[2] = 1;
    if (kind != VMKAT_USER_ASSY && kind != VMKAT_USER_SPAX) return 0;
    std::memset(screw->name, ' ', 26);
    std::memcpy(screw->name, kind == VMKAT_USER_ASSY ? "Assy" : "Spax", 4);
    screw->name[26] = '\0';
    screw->init_flag = 1;
    screw->head_shape = kind == VMKAT_USER_ASSY ? 6 : 1;
    screw->thread_layout = 2;
    screw->spacing_rule = 0;
    screw->steel_kind = 0;
    screw->washer = 0;
    screw->reserved[0] = kind == VMKAT_USER_ASSY ? 1 : 3;
    screw->d = 8.0;
    screw->dk = 10.0;
    screw->d1 = 5.0;
    screw->length = 100.0;
    screw->head_thread_length = 20.0;
    screw->l_ef = 20.0;
    screw->washer_diameter = 28.0;
    screw->axis_grain_angle = 90.0;
    return 1;
}
