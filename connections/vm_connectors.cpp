// Connectors: split ring, shear plate and toothed plates.
#include "connections/vm_connectors.h"

#include <algorithm>
#include <cmath>

#include "catalogues/kind_codes.h"
#include "support/numtool.h"

namespace {

constexpr double kDegToRad = 0.017453292519944444;

double T1_Req(double he) { return std::max(3.0 * he, 24.0); }
double T2_Req(double he) { return std::max(5.0 * he, 24.0); }

// min(1, t / t_req); a non-positive requirement does not reduce.
double Ratio(double t, double t_req) {
    if (!(t_req > 0.0)) return 1.0;
    return Num_Finite_Or_Zero(std::min(1.0, t / t_req));
}

void Raise(double* field, double value) {
    if (value > *field) *field = value;
}

// Factor c of dc^1.5 and whether the plate is of the C10/C11 family; c = 0
// for a kind that is not a toothed plate.
double Toothed_Factor(int kind, bool* large) {
    *large = kind == VMKAT_TOOTHED_C10 || kind == VMKAT_TOOTHED_C11;
    if (kind == VMKAT_TOOTHED_C1 || kind == VMKAT_TOOTHED_C5 || kind == VMKAT_TOOTHED_C2) return 18.0;
    if (*large) return 25.0;
    return 0.0;
}

// k3 of a toothed plate: ρ / 350, at most 1.5 with an EN 1995 part.
double Toothed_K3(double rho) {
    const double k3 = Num_Finite_Or_Zero(rho / 350.0);
    return Vm_Annex_EC5 ? std::min(k3, 1.5) : k3;
}

// k2 at the minimum end distance a3,t (EN 1995 only; 1 and 0 without).
double Toothed_K2(bool large, double dc, double d, double* a3t) {
    *a3t = 0.0;
    if (!Vm_Annex_EC5) return 1.0;
    *a3t = std::max({(large ? 1.5 : 1.1) * dc, 7.0 * d, 80.0});
    const double divisor = (large ? 2.0 : 1.5) * dc;
    return divisor > 0.0 ? Num_Finite_Or_Zero(std::min(1.0, *a3t / divisor)) : 1.0;
}

double Toothed(int kind, double dc, double d, double k1, double rho, double* k2_out,
               double* a3t_out, double* k3_out) {
    bool large = false;
    const double c = Toothed_Factor(kind, &large);
    *k3_out = Toothed_K3(rho);
    *k2_out = Toothed_K2(large, dc, d, a3t_out);
    if (c == 0.0 || !(dc > 0.0)) return 0.0;
    return Num_Finite_Or_Zero(k1 * *k2_out * *k3_out * c * std::pow(dc, 1.5));
}

}  // namespace

double Vm_Calc_Connector_Angle_Factor(double dc, double alpha) {
    const double a = alpha * kDegToRad;
    const double s = std::sin(a), c = std::cos(a);
    const double denominator = (1.3 + 0.001 * dc) * s * s + c * c;
    return denominator > 0.0 ? Num_Finite_Or_Zero(1.0 / denominator) : 0.0;
}

double Vm_Calc_Ring_Connector_Capacity(double dc, double he, double alpha, double t1, double t2,
                                       double rho, Vm_Result* result) {
    const double k_alpha = Vm_Calc_Connector_Angle_Factor(dc, alpha);
    const double k3 = std::min(Num_Finite_Or_Zero(rho / 350.0), 1.75);
    const double t1_req = T1_Req(he), t2_req = T2_Req(he);
    const double k1 = std::min(Ratio(t1, t1_req), Ratio(t2, t2_req));
    const double base = dc > 0.0 ? std::min(31.5 * dc * he, 35.0 * std::pow(dc, 1.5)) : 0.0;
    const double capacity = Num_Finite_Or_Zero(k1 * k_alpha * k3 * base);
    if (result) {
        result->reduction = 1.0;
        result->k_alpha = k_alpha;
        result->k3 = k3;
        result->k1 = k1;
        Raise(&result->t_req_1, t1_req);
        Raise(&result->t_req_2, t2_req);
    }
    return capacity;
}

double Vm_Calc_Connector_B1_Capacity(double dc, double he, double alpha, double /*t1*/, double t2,
                                     double rho, Vm_Result* result) {
    const double k_alpha = Vm_Calc_Connector_Angle_Factor(dc, alpha);
    const double k3 = std::min(Num_Finite_Or_Zero(rho / 350.0), 1.75);
    const double t2_req = T2_Req(he);
    const double k1 = Ratio(t2, t2_req);
    const double k4 = Vm_Annex_EC5 ? 1.1 : 1.0;
    const double base = dc > 0.0 ? std::min(31.5 * dc * he, 35.0 * k4 * std::pow(dc, 1.5)) : 0.0;
    const double capacity = Num_Finite_Or_Zero(k1 * k_alpha * k3 * base);
    if (result) {
        result->reduction = 1.0;
        result->k_alpha = k_alpha;
        result->k3 = k3;
        result->k1 = k1;
        result->t_req_2 = t2_req;
    }
    return capacity;
}

double Vm_Calc_Toothed_Plate_Capacity(int kind, double dc, double d, double he, double t1,
                                      double t2, double rho, Vm_Result* result) {
    const double t1_req = T1_Req(he), t2_req = T2_Req(he);
    const double k1 = std::min(Ratio(t1, t1_req), Ratio(t2, t2_req));
    double k2 = 1.0, a3t = 0.0, k3 = 0.0;
    const double capacity = Toothed(kind, dc, d, k1, rho, &k2, &a3t, &k3);
    if (result) {
        result->k3 = k3;
        result->k1 = k1;
        result->k2 = k2;
        result->a3t = a3t;
        Raise(&result->t_req_1, t1_req);
        Raise(&result->t_req_2, t2_req);
    }
    return capacity;
}

double Vm_Calc_Toothed_Plate_Capacity_Steel(int kind, double dc, double d, double he, double t,
                                            double rho, Vm_Result* result) {
    const double t2_req = T2_Req(he);
    const double k1 = Ratio(t, t2_req);
    double k2 = 1.0, a3t = 0.0, k3 = 0.0;
    const double capacity = Toothed(kind, dc, d, k1, rho, &k2, &a3t, &k3);
    if (result) {
        result->k3 = k3;
        result->k1 = k1;
        result->k2 = k2;
        result->a3t = a3t;
        Raise(&result->t_req_2, t2_req);
    }
    return capacity;
}
