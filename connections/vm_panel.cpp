// Formulas of the wall-panel checks: buckling chain, racking capacity, sill
// bearing, stud forces and deflection terms.
#include "connections/vm_panel.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_kser.h"
#include "support/numtool.h"

namespace {

constexpr double PI = 3.14159265359;
constexpr double CANNOT = -1.0;

// The smallest of the three terms and the mode of the governing one: 2 when
// buckling is strictly the smallest, else 0 when the fastener term is
// strictly below the shear term, else 1.
double Three_Term_Minimum(double f_f, double f_s, double f_b, int* mode, double* out_f,
                          double* out_s, double* out_b) {
    const double lower = std::min(f_f, f_s);
    int m;
    if (f_b < lower)
        m = 2;
    else
        m = (f_s > f_f) ? 0 : 1;
    Num_Store(mode, m);
    Num_Store(out_f, f_f);
    Num_Store(out_s, f_s);
    Num_Store(out_b, f_b);
    return std::min(lower, f_b);
}

double Refuse_Racking(int* mode, double* out_f, double* out_s, double* out_b) {
    Num_Store(mode, -1);
    Num_Store(out_f, CANNOT);
    Num_Store(out_s, CANNOT);
    Num_Store(out_b, CANNOT);
    return CANNOT;
}

// k_c,90 of a sill on continuous support (the stud presses in between its
// neighbours): clear distance L_s, sill depth b_s.
double Sill_Kc90(int type, double L_s, double b_s) { return Vm_Get_Kc90(type, L_s, b_s, 0); }

// Contact area under n studs. The stress spreads 30 mm along the grain
// beyond the stud, on the overhang side not beyond the sill's end, towards
// the neighbouring stud not beyond half the clear distance.
double Sill_Area(double L_s, double o1, double o2, double l, double w, int n) {
    const double e = std::min(30.0, std::max(0.0, L_s / 2.0));
    const double left = std::max(0.0, l + std::min(o1, 30.0) + e);
    const double right = std::max(0.0, l + std::min(o2, 30.0) + e);
    double a = w * left + w * right;
    // An inner stud counts with the spread on its two sides only: its own
    // width is not among the arguments, and inner studs may be narrower.
    if (n >= 3) a += static_cast<double>(n - 2) * w * 2.0 * e;
    return a;
}

// Support-reaction coefficients (uniform part, part of the load difference)
// of a continuous chord over n spans.
struct Stud_Coefficients {
    double u;
    double v;
};

Stud_Coefficients Outer_Coefficients(double n) {
    static const Stud_Coefficients table[7] = {
        {0.5, 0.3333333333333333},  // n = 0: one span shorter than s
        {0.5, 0.3333333333333333}, {0.375, 0.354166}, {0.4, 0.3663},
        {0.392, 0.37352},          {0.395, 0.37765},  {0.4, 0.38118},
    };
    if (n <= 6.0) return table[static_cast<int>(n)];
    return {0.4, 0.0546333 * n};
}

Stud_Coefficients Inner_Coefficients(double n) {
    static const Stud_Coefficients table[7] = {
        {1.141, 0.0},       {0.0, 0.0},     {1.25, 0.625},
        {1.099, 0.7992000000000001},       {1.141, 0.884},
        {1.132, 0.9339999999999999},       {1.141, 0.9690000000000001},
    };
    if (n <= 6.0) return table[static_cast<int>(n)];
    return {1.141, 0.1415882 * n};
}

// The line-load share of a stud: the coefficients give the reaction for the
// load rising towards the stud, so a load falling from left to right is
// taken mirrored (its smaller end value as the uniform part).
double Line_Load_Share(const Stud_Coefficients& c, double s, double k_q, double q1, double q2) {
    double base = q1;
    double delta = q2 - q1;
    if (std::fabs(delta) < 0.00001)
        delta = 0.0;
    else if (delta < 0.0) {
        base = q2;
        delta = -delta;
    }
    return c.u * s * k_q * base / 1000.0 + s * k_q * delta / 1000.0 * c.v;
}

double Stud_Spans(double b_p, double s) { return std::floor(std::floor(b_p) / s); }

}  // namespace

double Vm_Get_Beta_C(int material_type) {
    return (material_type == MAT_NADELHOLZ || material_type == MAT_LAUBHOLZ ||
            material_type == MAT_NADELHOLZ_OHNE_KLASSE)
               ? 0.2
               : 0.1;
}

double Vm_Calc_Relative_Slenderness(double lambda, double fc0k, double e005) {
    if (!Num_All_Finite({lambda, fc0k}) || lambda < 0.0 || fc0k < 0.0 || !Num_Is_Positive_Finite(e005)) return CANNOT;
    return lambda / PI * std::sqrt(fc0k / e005);
}

double Vm_Calc_Instability_K(double beta_c, double lambda_rel) {
    if (!Num_All_Finite({beta_c, lambda_rel}) || beta_c < 0.0 || lambda_rel < 0.0) return CANNOT;
    return 0.5 * (1.0 + beta_c * (lambda_rel - 0.3) + lambda_rel * lambda_rel);
}

double Vm_Calc_Kc(double k, double lambda_rel) {
    if (!Num_All_Finite({k, lambda_rel}) || k <= 0.0 || lambda_rel < 0.0) return CANNOT;
    const double radicand = k * k - lambda_rel * lambda_rel;
    if (radicand < 0.0) return CANNOT;
    const double kc = 1.0 / (k + std::sqrt(radicand));
    return std::min(kc, 1.0);
}

double Vm_Racking_Width_Factor(double b, double h) {
    if (!Vm_Annex_EC5 || !(b < h / 2.0)) return 1.0;
    if (h <= 0.0 || b < 0.0) return -1.0;
    return b / (h / 2.0);
}

double Vm_Calc_Racking_Capacity(double R, double f1, double f2, double t, double k1, double k2,
                                double s, double a_r, double b, double h, int* mode,
                                double* f_fastener, double* f_shear, double* f_buckling) {
    if (!Num_All_Finite({R, f1, f2, t, k1, k2, b, h}) || !Num_Is_Positive_Finite(s) || !Num_Is_Positive_Finite(a_r))
        return Refuse_Racking(mode, f_fastener, f_shear, f_buckling);
    const double c_i = Vm_Racking_Width_Factor(b, h);
    if (c_i < 0.0) return Refuse_Racking(mode, f_fastener, f_shear, f_buckling);
    const double k1_fastener = c_i == 1.0 ? k1 : k1 * b / (h / 2.0);
    const double f_f = R * k1_fastener / s;
    const double f_s = t * std::min(f2, f1) * k1 * k2;
    const double f_b = 35.0 * t * t * f1 * k1 * k2 / a_r;
    return Three_Term_Minimum(f_f, f_s, f_b, mode, f_fastener, f_shear, f_buckling);
}

double Vm_Calc_Racking_Capacity_K20(double R, double f, double t, double k2, double s, double a_r,
                                    int* mode, double* f_fastener, double* f_shear,
                                    double* f_buckling) {
    if (!Num_All_Finite({R, f, t, k2}) || !Num_Is_Positive_Finite(s) || !Num_Is_Positive_Finite(a_r))
        return Refuse_Racking(mode, f_fastener, f_shear, f_buckling);
    const double f_f = R / s;
    const double f_s = t * k2 * f;
    const double f_b = 20.0 * t * t * k2 * f / a_r;
    return Three_Term_Minimum(f_f, f_s, f_b, mode, f_fastener, f_shear, f_buckling);
}

double Vm_Calc_Utilisation_Ratio(double F, double l, double r, double* q) {
    if (!std::isfinite(F) || !Num_Is_Positive_Finite(l)) {
        Num_Store(q, CANNOT);
        return CANNOT;
    }
    const double flow = std::fabs(F) / l * 100.0;
    Num_Store(q, flow);
    if (!Num_Is_Positive_Finite(r)) return CANNOT;
    return flow / r;
}

double Vm_Calc_Vertical_Load_Ratio(int material_type, double L_s, double b_s, double o1, double o2,
                                   double l, double w, int n, double N, double M, double C,
                                   double f, double* share) {
    double divisor = CANNOT;
    if (Num_All_Finite({L_s, b_s, o1, o2, l, w, N, M, C, f}))
        divisor = M * C + f * Sill_Kc90(material_type, L_s, b_s) * Sill_Area(L_s, o1, o2, l, w, n);
    if (!Num_Is_Positive_Finite(divisor)) {
        Num_Store(share, CANNOT);
        return CANNOT;
    }
    Num_Store(share, N * C / divisor);
    return N / divisor;
}

double Vm_Calc_Sill_Bearing_Capacity(int material_type, double f, double L_s, double b_s,
                                     double o1, double o2, double l, double w, int n) {
    if (!Num_All_Finite({f, L_s, b_s, o1, o2, l, w})) return CANNOT;
    return f * Sill_Kc90(material_type, L_s, b_s) * Sill_Area(L_s, o1, o2, l, w, n);
}

double Vm_Calc_Sill_Load_Share(int material_type, double L_s, double b_s, double o1, double o2,
                               double l, double w, int n, double N, double M, double f) {
    if (Vm_Annex_EC5) return 1.0;
    if (!Num_All_Finite({L_s, b_s, o1, o2, l, w, N, M, f})) return CANNOT;
    const double r_s = f * Sill_Kc90(material_type, L_s, b_s) * Sill_Area(L_s, o1, o2, l, w, n);
    const double divisor = r_s + N * M;
    if (!Num_Is_Positive_Finite(divisor)) return CANNOT;
    return r_s / divisor;
}

void Vm_Calc_Sill_Contact_Areas(double o1, double o2, double l, double l_i, double w,
                                double* a_left, double* a_right, double* a_inner) {
    Num_Store(a_left, w * (l + std::min(o1, 30.0) + 30.0));
    Num_Store(a_right, w * (l + std::min(o2, 30.0) + 30.0));
    Num_Store(a_inner, w * (l_i + 60.0));
}

double Vm_Get_Din1052_Panel_Factor(double x, double y, int flag) {
    if (Vm_Annex_EC5 || x <= y / 2.0) return 1.0;
    return flag ? 0.67 : 0.75;
}

double Vm_Calc_Outer_Stud_Force(double h_p, double b_p, double s, double k_H, double k_q,
                                double H, double P, double q1, double q2) {
    if (!Num_All_Finite({h_p, k_H, k_q, H, P, q1, q2}) || !Num_Is_Positive_Finite(s) || !Num_Is_Positive_Finite(b_p)) return CANNOT;
    const Stud_Coefficients c = Outer_Coefficients(Stud_Spans(b_p, s));
    return P + k_H * h_p * std::fabs(H) / b_p + Line_Load_Share(c, s, k_q, q1, q2);
}

double Vm_Calc_Inner_Stud_Force(double h_p, double b_p, double s, double k_H, double k_q,
                                double H, double P, double q1, double q2) {
    if (!Num_All_Finite({h_p, k_H, k_q, H, P, q1, q2}) || !Num_Is_Positive_Finite(s) || !Num_Is_Positive_Finite(b_p)) return CANNOT;
    const Stud_Coefficients c = Inner_Coefficients(Stud_Spans(b_p, s));
    return P + k_H * std::fabs(h_p * H) / b_p + Line_Load_Share(c, s, k_q, q1, q2);
}

int Vm_Calc_Chord_Support_Forces(double L, const double* x, int n, double q1, double q2,
                                 double* forces) {
    if (!x || !forces || n < 2 || n > VM_CHORD_SUPPORTS || !Num_All_Finite({L, q1, q2})) return -1;
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(x[i]) || x[i] < 0.0 || x[i] > L || (i > 0 && !(x[i] > x[i - 1]))) return -1;
    // Load in kN/mm at a point, so that forces come out in kN.
    const auto q = [&](double at) { return (q1 + (q2 - q1) * at / L) / 1000.0; };
    const int spans = n - 1;
    double M[VM_CHORD_SUPPORTS];  // support moments, sagging positive
    // Cantilevers: hogging moments at the end supports.
    const double c0 = x[0], c1 = L - x[n - 1];
    M[0] = -c0 * c0 * (q(0.0) / 3.0 + q(x[0]) / 6.0);
    M[n - 1] = -c1 * c1 * (q(x[n - 1]) / 6.0 + q(L) / 3.0);
    // Inner supports: M[i-1] l_i + 2 M[i] (l_i + l_i+1) + M[i+1] l_i+1 =
    // -6 EI (end rotations of the two simple spans), solved as a tridiagonal
    // system (Thomas algorithm).
    double diag[VM_CHORD_SUPPORTS], upper[VM_CHORD_SUPPORTS], rhs[VM_CHORD_SUPPORTS];
    for (int i = 1; i < n - 1; ++i) {
        const double l1 = x[i] - x[i - 1], l2 = x[i + 1] - x[i];
        const double qa1 = q(x[i - 1]), qb1 = q(x[i]), qa2 = q(x[i]), qb2 = q(x[i + 1]);
        // 6 EI θ of a simple span with a linear load: L³ (7 qa + 8 qb) / 60 at
        // its right end, L³ (8 qa + 7 qb) / 60 at its left end.
        rhs[i] = -(l1 * l1 * l1 * (7.0 * qa1 + 8.0 * qb1) + l2 * l2 * l2 * (8.0 * qa2 + 7.0 * qb2)) / 60.0;
        diag[i] = 2.0 * (l1 + l2);
        upper[i] = l2;
        if (i == 1) rhs[i] -= M[0] * l1;
        if (i == n - 2) rhs[i] -= M[n - 1] * l2;
    }
    for (int i = 2; i < n - 1; ++i) {
        const double lower = x[i] - x[i - 1];
        const double m = lower / diag[i - 1];
        diag[i] -= m * upper[i - 1];
        rhs[i] -= m * rhs[i - 1];
    }
    for (int i = n - 2; i >= 1; --i) M[i] = (rhs[i] - (i < n - 2 ? upper[i] * M[i + 1] : 0.0)) / diag[i];

    // Only the n entries in use are cleared and read.
    double out[VM_CHORD_SUPPORTS];
    std::fill(out, out + n, 0.0);
    out[0] += c0 * (q(0.0) + q(x[0])) / 2.0;
    out[n - 1] += c1 * (q(x[n - 1]) + q(L)) / 2.0;
    for (int k = 0; k < spans; ++k) {
        const double l = x[k + 1] - x[k], qa = q(x[k]), qb = q(x[k + 1]);
        const double turn = (M[k + 1] - M[k]) / l;
        out[k] += l * (qa / 3.0 + qb / 6.0) + turn;
        out[k + 1] += l * (qa / 6.0 + qb / 3.0) - turn;
    }
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(out[i])) return -1;
#ifndef NDEBUG
    // Equilibrium: the supports carry the whole load, (q1 + q2) / 2 · L.
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += out[i];
    const double load = (q1 + q2) / 2.0 * L / 1000.0;
    assert(std::fabs(sum - load) <= 1e-9 * (std::fabs(q1) + std::fabs(q2)) * L / 1000.0 + 1e-12);
#endif
    std::copy(out, out + n, forces);
    return 0;
}

int Vm_Calc_Chord_Stretch_Support_Forces(double L, const double* x, int n, double a, double b, double qa,
                                         double qb, double* forces) {
    if (!x || !forces || n < 2 || n > VM_CHORD_SUPPORTS || !Num_All_Finite({L, a, b, qa, qb})) return -1;
    if (!(a >= 0.0) || !(b <= L) || !(a < b)) return -1;
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(x[i]) || x[i] < 0.0 || x[i] > L || (i > 0 && !(x[i] > x[i - 1]))) return -1;
    // Load in kN/mm at a point of the stretch, 0 beyond it.
    const auto q = [&](double at) { return (qa + (qb - qa) * (at - a) / (b - a)) / 1000.0; };
    // The integral of q · f over the part of lo .. hi that the stretch
    // covers. Gauss-Legendre with three points is exact up to degree five:
    // q is linear, the lever functions below are cubic at most.
    const auto integral = [&](double lo, double hi, auto f) {
        const double from = std::max(lo, a), to = std::min(hi, b);
        if (!(to > from)) return 0.0;
        const double mid = (from + to) / 2.0, half = (to - from) / 2.0;
        const double t = std::sqrt(0.6);
        const double points[3] = {mid - half * t, mid, mid + half * t};
        const double weights[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
        double sum = 0.0;
        for (int k = 0; k < 3; ++k) sum += weights[k] * q(points[k]) * f(points[k]);
        return sum * half;
    };
    double M[VM_CHORD_SUPPORTS];  // support moments, sagging positive
    const double first = x[0], last = x[n - 1];
    M[0] = -integral(0.0, first, [&](double at) { return first - at; });
    M[n - 1] = -integral(last, L, [&](double at) { return at - last; });
    // Three-moment equation as in Vm_Calc_Chord_Support_Forces; 6 EI θ of a
    // simple span l under a load P at ξ from its left end: P ξ (l - ξ)
    // (2l - ξ) / l at the left end, P ξ (l - ξ) (l + ξ) / l at the right.
    const auto theta_left = [&](int k) {
        const double x0 = x[k], l = x[k + 1] - x[k];
        return integral(x0, x[k + 1], [&](double at) {
            const double s = at - x0;
            return s * (l - s) * (2.0 * l - s) / l;
        });
    };
    const auto theta_right = [&](int k) {
        const double x0 = x[k], l = x[k + 1] - x[k];
        return integral(x0, x[k + 1], [&](double at) {
            const double s = at - x0;
            return s * (l - s) * (l + s) / l;
        });
    };
    double diag[VM_CHORD_SUPPORTS], upper[VM_CHORD_SUPPORTS], rhs[VM_CHORD_SUPPORTS];
    for (int i = 1; i < n - 1; ++i) {
        const double l1 = x[i] - x[i - 1], l2 = x[i + 1] - x[i];
        rhs[i] = -(theta_right(i - 1) + theta_left(i));
        diag[i] = 2.0 * (l1 + l2);
        upper[i] = l2;
        if (i == 1) rhs[i] -= M[0] * l1;
        if (i == n - 2) rhs[i] -= M[n - 1] * l2;
    }
    for (int i = 2; i < n - 1; ++i) {
        const double m = (x[i] - x[i - 1]) / diag[i - 1];
        diag[i] -= m * upper[i - 1];
        rhs[i] -= m * rhs[i - 1];
    }
    for (int i = n - 2; i >= 1; --i) M[i] = (rhs[i] - (i < n - 2 ? upper[i] * M[i + 1] : 0.0)) / diag[i];

    double out[VM_CHORD_SUPPORTS];
    std::fill(out, out + n, 0.0);
    out[0] += integral(0.0, first, [](double) { return 1.0; });
    out[n - 1] += integral(last, L, [](double) { return 1.0; });
    for (int k = 0; k < n - 1; ++k) {
        const double x0 = x[k], l = x[k + 1] - x[k];
        const double turn = (M[k + 1] - M[k]) / l;
        out[k] += integral(x0, x[k + 1], [&](double at) { return (l - (at - x0)) / l; }) + turn;
        out[k + 1] += integral(x0, x[k + 1], [&](double at) { return (at - x0) / l; }) - turn;
    }
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(out[i])) return -1;
    std::copy(out, out + n, forces);
    return 0;
}

double Vm_Calc_Deflection_Slip_Term(double W, double H, double n_h, double n_v, double a_v,
                                    double K, double F) {
    if (!Num_All_Finite({H, n_h, n_v, a_v, F}) || !Num_Is_Positive_Finite(W) || !Num_Is_Positive_Finite(K)) return CANNOT;
    return (2.0 * W + W * n_h + 2.0 * H + H * n_v) * a_v / K / (W * W) * F;
}

double Vm_Calc_Deflection_Shear_Term(double W, double H, double G, double t, double F) {
    if (!Num_All_Finite({H, F}) || !Num_Is_Positive_Finite(W) || !Num_Is_Positive_Finite(G) || !Num_Is_Positive_Finite(t)) return CANNOT;
    return F / G / t * H / W;
}

double Vm_Calc_Deflection_Stud_Term(double W, double H, double E, double A, double F) {
    if (!Num_All_Finite({H, F}) || !Num_Is_Positive_Finite(W) || !Num_Is_Positive_Finite(E) || !Num_Is_Positive_Finite(A)) return CANNOT;
    return (W + H * (H * H) / (W * W)) * (F * 0.6666666666666666 / E / A);
}

double Vm_Calc_Deflection_Support_Term(double W, double H, double c, double sigma, double k,
                                       double f, double g) {
    if (!Num_All_Finite({H, c, sigma}) || !Num_Is_Positive_Finite(W) || !Num_Is_Positive_Finite(k) || !Num_Is_Positive_Finite(f) || !Num_Is_Positive_Finite(g))
        return CANNOT;
    return c * 2.0 * H / W * sigma / 1.2 / k / f / g;
}
