// Bearing factor k_c,90, washer diameters, slip modulus and plate bearing.
#include "connections/vm_kser.h"

#include <cmath>

#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_predicates.h"
#include "support/numtool.h"

namespace {

// Minimum distances as multiples of the hole diameter d0.
constexpr double P1 = 2.2, E1 = 1.2, E2 = 1.2, P2 = 2.4;

// One range of diameters of the washer tables with the outer diameter of
// each washer kind (-1 none).
struct Washer_Row {
    double low;
    bool low_inclusive;
    double high;
    bool high_inclusive;
    double outer[4];
};

const Washer_Row Washer_Rows[] = {
    {0.1, true, 4.5, false, {20, -1, -1, -1}},
    {4.5, true, 5.0, false, {-1, -1, -1, -1}},
    {5.0, true, 7.0, false, {22, 22, 22, 18}},
    {7.0, true, 9.0, false, {28, 28, 25, 25}},
    {9.0, true, 11.0, false, {34, 33, 30, 32}},
    {11.0, true, 13.0, true, {44, 42, -1, 40}},
    {13.0, false, 15.0, true, {50, -1, -1, -1}},
    {15.0, false, 17.0, true, {56, -1, -1, -1}},
    {19.0, true, 21.0, false, {72, -1, -1, -1}},
    {23.0, true, 25.0, true, {85, -1, -1, -1}},
    {29.0, true, 31.0, true, {105, -1, -1, -1}},
};

}  // namespace

double Vm_Get_Kc90(int material_type, double l, double b, int flag) {
    switch (material_type) {
        case MAT_NADELHOLZ: return l >= 2.0 * b ? 1.25 : 1.0;
        case MAT_BSH_EC:
        case MAT_BSH_DIN: return l >= 2.0 * b ? 1.5 : 1.0;
        case MAT_KERTO_S:
        case MAT_KERTO_Q: return flag == 0 && b < 45.0 ? 1.4 : 1.0;
        case MAT_STEICO_LVL: return l >= 2.0 * b && b < 80.0 ? 1.25 : 1.0;
        default:
            return 1.0;
    }
}

double Vm_Get_Kc90_Copy(int material_type, double l, double b, int flag) {
    return Vm_Get_Kc90(material_type, l, b, flag);
}

double Vm_Get_Washer_Diameter(double d, int washer_kind) {
    if (washer_kind < 0 || washer_kind > 3) return -1.0;
    for (const Washer_Row& row : Washer_Rows) {
        const bool above = row.low_inclusive ? d >= row.low : d > row.low;
        const bool below = row.high_inclusive ? d <= row.high : d < row.high;
        if (above && below) return row.outer[washer_kind];
    }
    return -1.0;
}

double Vm_Slip_Density_Factor() { return Vm_Annex_EC5 != nullptr ? 1.2 : 1.0; }

double Vm_Calc_Slip_Modulus(int kind, int predrilled, double d, int material_1, int grade_1,
                            double t1, int material_2, int grade_2, double t2,
                            const Free_Material_Record* material_record) {
    double rho_1 = 0.0, rho_2 = 0.0;
    Mat_Get_Density(material_1, grade_1, t1, &rho_1, material_record);
    Mat_Get_Density(material_2, grade_2, t2, &rho_2, material_record);
    double rho_m;
    if (Vm_Is_Metal_Plate(material_1))
        rho_m = rho_2;
    else if (Vm_Is_Metal_Plate(material_2))
        rho_m = rho_1;
    else
        rho_m = rho_1 * rho_2 > 0.0 ? std::sqrt(rho_1 * rho_2) : 0.0;
    if (!(rho_m > 0.0) || !(d > 0.0) || !std::isfinite(rho_m) || !std::isfinite(d)) return 0.0;

    const bool en = Vm_Annex_EC5 != nullptr;
    rho_m *= Vm_Slip_Density_Factor();  // mean density from the characteristic one
    const double dowel = en ? 23.0 : 20.0;
    const double nail = en ? 30.0 : 25.0;
    const double staple = en ? 80.0 : 60.0;
    const double rho_15 = rho_m * std::sqrt(rho_m);

    double k;
    if (kind == VMKAT_DOWEL || kind == VMKAT_BOLT)
        k = rho_15 * d / dowel;
    else if (kind == VMKAT_NAIL || Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_SPECIAL_NAIL_3C) ||
             Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SIMPSON_CSA))
        k = predrilled ? rho_15 * d / dowel : rho_15 * std::pow(d, 0.8) / nail;
    else if (kind == VMKAT_STAPLE)
        k = rho_15 * std::pow(d, 0.8) / staple;  // per staple (EN 1995-1-1 Table 7.1), not per leg
    else if (kind == VMKAT_TOOTHED_C1 || kind == VMKAT_TOOTHED_C5 || kind == VMKAT_TOOTHED_C2)
        k = (en ? 0.375 : 0.3) * rho_m * d;
    else if (kind == VMKAT_TOOTHED_C10 || kind == VMKAT_TOOTHED_C11)
        k = (en ? 0.5 : 0.45) * rho_m * d;
    else if (kind == VMKAT_RING_A1 || kind == VMKAT_SHEAR_PLATE_B1)
        k = (en ? 0.5 : 0.6) * rho_m * d;
    else
        return 0.0;
    if (Vm_Is_Metal_Plate(material_1) || Vm_Is_Metal_Plate(material_2)) k *= 2.0;
    return std::isfinite(k) ? k : 0.0;
}

void Vm_Get_Plate_Min_Spacings(double d, int fitted_hole, double* p1, double* e1, double* e2,
                               double* p2) {
    const double d0 = fitted_hole ? d : d + 1.0;
    if (p1) *p1 = P1 * d0;
    if (e1) *e1 = E1 * d0;
    if (e2) *e2 = E2 * d0;
    if (p2) *p2 = P2 * d0;
}

// Both factors depend on the distances only as multiples of d0, so they are
// formed from those multiples (no division by a zero hole).
double Vm_Get_Plate_Alpha_B(double d, int fitted_hole) {
    (void)d;
    (void)fitted_hole;
    return std::fmin(P1 / 3.0 - 0.25, E1 / 3.0);
}

double Vm_Get_Plate_K1(double d, int fitted_hole) {
    (void)d;
    (void)fitted_hole;
    return std::fmin(std::fmin(1.4 * P2 - 1.7, 2.8 * E2 - 1.7), 2.5);
}

double Vm_Calc_Steel_Plate_Bearing(double d, int fitted_hole, double base, double* k1,
                                   double* alpha_b) {
    const double k = Vm_Get_Plate_K1(d, fitted_hole);
    const double a = Vm_Get_Plate_Alpha_B(d, fitted_hole);
    if (k1) *k1 = k;
    if (alpha_b) *alpha_b = a;
    return base * k * a;
}

double Vm_Calc_Plate_Bearing_Capacity(double d, double f_u, int fitted_hole, double t,
                                      double unused_1, double unused_2, double* k1,
                                      double* alpha_b) {
    (void)unused_1;
    (void)unused_2;
    return Vm_Calc_Steel_Plate_Bearing(d, fitted_hole, f_u * d * t, k1, alpha_b);
}
