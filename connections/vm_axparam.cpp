// Withdrawal, head pull-through and tensile parameters of dowel-type
// fasteners, washer areas and the rope-effect predicate.
#include "connections/vm_axparam.h"

#include <algorithm>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "support/numtool.h"

namespace {

constexpr double kPi4 = 0.7853981633975;
// DIN 1052-10 reduction of staples driven into wet timber (kept as stored).
constexpr double kStapleWetDin = 0.3333333;
constexpr double kTwoThirds = 2.0 / 3.0;

// Withdrawal class 1..3 of a special nail, 0 for any other kind.
int Special_Withdrawal_Class(int kind) {
    if (Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1A, VMKAT_SPECIAL_NAIL_3C))
        return 1 + (kind - VMKAT_SPECIAL_NAIL_1A) / 3;
    if (Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SPECIAL_NAIL_3F))
        return 1 + (kind - VMKAT_SPECIAL_NAIL_1D) / 3;
    return 0;
}

// Head class of a special nail: 0..5 for A..F, -1 for any other kind.
int Special_Head_Class(int kind) {
    if (Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1A, VMKAT_SPECIAL_NAIL_3C))
        return (kind - VMKAT_SPECIAL_NAIL_1A) % 3;
    if (Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SPECIAL_NAIL_3F))
        return 3 + (kind - VMKAT_SPECIAL_NAIL_1D) % 3;
    return -1;
}

bool Annex_Recommended() { return Vm_Annex_EC5 && Vm_Annex_EC5->variant == 0; }

// Panel materials of the SPAX head rule: 4..11, 18, 19 and the product kinds.
bool Is_Panel_Group(int type) {
    return Num_In_Range(type, MAT_OSB, MAT_KERTO_Q) || type == MAT_BAUBUCHE_PLATTE ||
           type == MAT_STEICO_LVL || Num_In_Range(type, MAT_STEICO_JOIST, MAT_NADELHOLZ_OHNE_KLASSE);
}

}  // namespace

double Vm_Get_Withdrawal_Parameter(int kind, double u, int predrilled, int predrilled_narrow,
                                   double rho_k) {
    const double rho = std::min(rho_k, 500.0);
    const bool annex = Vm_Annex_EC5 != nullptr;
    double value = 0.0;
    if (kind == VMKAT_NAIL) {
        value = (annex ? 20e-6 : 18e-6) * rho * rho;
    } else if (kind == VMKAT_STAPLE) {
        if (annex) {
            value = 20e-6 * rho * rho;
            if (u > 20.0) value *= kTwoThirds;
        } else {
            value = 18e-6 * rho * rho;
            if (u > 20.0) value *= kStapleWetDin;
        }
    } else {
        const int withdrawal_class = Special_Withdrawal_Class(kind);
        static const double kCoefficient[4] = {0.0, 30e-6, 40e-6, 50e-6};
        if (withdrawal_class > 0) {
            value = kCoefficient[withdrawal_class] * rho * rho;
            // Under an annex part a special nail in a hole wider than its core
            // carries no withdrawal load, whatever its class; class 3 has no
            // value among the recommended EN values.
            if (annex && predrilled) value = 0.0;
            if (withdrawal_class == 3 && Annex_Recommended()) value = 0.0;
        }
    }
    if (Vm_Is_Special_Nail_Kind(kind) && predrilled_narrow) value *= 0.7;
    return value;
}

double Vm_Get_SPAX_Withdrawal_Parameter(double d) {
    if (d < 6.0) return 14.0;
    if (d <= 8.001) return 12.0;
    if (d <= 10.001) return 11.5;
    if (d <= 12.001) return 11.0;
    return 10.0;
}

double Vm_Get_ASSY_Withdrawal_Parameter(double d) {
    if (d >= 2.99 && d <= 5.001) return 12.0;
    if (d >= 5.99 && d <= 7.001) return 11.5;
    if (d >= 7.99 && d <= 8.001) return 11.0;
    return 10.0;
}

double Vm_Get_Screw_Withdrawal_Parameter(int kind, int predrilled, int reserved, double rho_k,
                                         double d) {
    (void)predrilled;
    (void)reserved;
    if (Annex_Recommended()) return 0.0;
    const double rho = std::min(rho_k, 500.0);
    if (Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_SCREW_1C)) return 60e-6 * rho * rho;
    if (Num_In_Range(kind, VMKAT_SCREW_2A, VMKAT_SCREW_2C)) return 70e-6 * rho * rho;
    if (Num_In_Range(kind, VMKAT_SCREW_3A, VMKAT_SCREW_3C)) return 80e-6 * rho * rho;
    if (Num_In_Range(kind, VMKAT_SPAX_COUNTERSUNK, VMKAT_SPAX_FULL_THREAD) || kind == VMKAT_USER_SPAX)
        return Vm_Get_SPAX_Withdrawal_Parameter(d);
    if (kind == VMKAT_ASSY_CYLINDER_HEAD || kind == VMKAT_ASSY_COUNTERSUNK || kind == VMKAT_USER_ASSY)
        return Vm_Annex_EC5 ? Vm_Get_ASSY_Withdrawal_Parameter(d) : 80e-6 * rho * rho;
    return 0.0;
}

double Vm_Get_Head_Pull_Through_Parameter(int kind, int wet_timber, double rho_k) {
    const double rho = std::min(rho_k, 500.0);
    const bool annex = Vm_Annex_EC5 != nullptr;
    if (kind == VMKAT_NAIL || kind == VMKAT_STAPLE) {
        if (!annex) return 60e-6 * rho * rho;
        double value = 70e-6 * rho * rho;
        if (wet_timber) value *= kTwoThirds;
        return value;
    }
    const int head_class = Special_Head_Class(kind);
    if (head_class < 0) return 0.0;
    static const double kCoefficient[6] = {60e-6, 80e-6, 100e-6, 120e-6, 140e-6, 160e-6};
    double value = kCoefficient[head_class] * rho * rho;
    if (!annex) return value;
    if (Annex_Recommended()) return 0.0;
    if (wet_timber) value *= kTwoThirds;
    return value;
}

double Vm_Get_Screw_Head_Parameter(int kind, int material_type, double rho_k, double t, double dk,
                                   int washer) {
    if (Annex_Recommended()) return 0.0;
    if (Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_SCREW_3C)) {
        static const double kCoefficient[3] = {60e-6, 80e-6, 100e-6};
        const double rho = std::min(rho_k, 500.0);
        return kCoefficient[(kind - VMKAT_SCREW_1A) % 3] * rho * rho;
    }
    if (!Num_In_Range(kind, VMKAT_SPAX_COUNTERSUNK, VMKAT_SPAX_FULL_THREAD)) return 0.0;

    const double dkc = std::min(dk, 32.0);
    const bool panel = Is_Panel_Group(material_type);
    double value;
    if (panel && t <= 20.001) {
        if (t < 11.999)
            value = rho_k <= 380.0 ? 80e-6 * rho_k * rho_k : 11.552000000000001;
        else
            value = 8.0;
    } else if ((kind == VMKAT_SPAX_COUNTERSUNK || kind == VMKAT_SPAX_FULL_THREAD) && !washer) {
        value = dkc <= 16.1 ? 27.0 - dkc : 11.0 - 0.2 * (dkc - 16.0);
    } else if (dkc <= 16.1) {
        value = 29.0 - dkc;
    } else if (dkc <= 22.1) {
        value = 13.0;
    } else {
        value = 16.0 - 0.5 * (dkc - 16.0);
    }

    if (panel && t < 12.0) {
        const int m = material_type;
        const bool keep = ((m == 4 || m == 7 || m == 10 || m == 11 || m == 19 || m == -10 ||
                            m == -11) &&
                           t >= 8.0) ||
                          ((m == 6 || m == 8) && t >= 6.0);
        if (!keep) return 0.0;
        if (1.2 * dkc > t) return 0.0;
    }
    return value;
}

double Vm_Get_Screw_Tensile_Capacity(double d) {
    struct Row {
        double bound, annex, din;  // din < 0: no row without an annex
    };
    static const Row kRows[] = {
        {11.99, 38000, 38000}, {9.99, 28000, 28000}, {7.99, 17000, 17000}, {6.99, 13000, 7500},
        {5.99, 11000, 5500},   {5.59, 9900, -1},     {4.99, 7900, 3800},   {4.49, 6400, 3100},
        {3.99, 5000, 2400},    {3.49, 3800, 1900},   {2.99, 2800, 1400},   {2.49, 2000, 1000},
    };
    const bool annex = Vm_Annex_EC5 != nullptr;
    for (const Row& row : kRows) {
        if (!annex && row.din < 0.0) continue;
        if (d >= row.bound) return annex ? row.annex : row.din;
    }
    return 0.0;
}

double Vm_Calc_Washer_Area(double d, double D) {
    if (Vm_Annex_EC5) return 3.0 * (kPi4 * D * D - kPi4 * (d + 2.0) * (d + 2.0));
    struct Band {
        double low, high, area;
    };
    static const Band kBands[] = {
        {21, 23, 390},   {27, 29, 664},   {33, 35, 1020},  {43, 45, 1550},
        {55, 57, 2670},  {71, 73, 4270},  {84, 86, 6080},  {104, 106, 9430},
    };
    for (const Band& band : kBands)
        if (D >= band.low && D <= band.high) return band.area;
    return kPi4 * D * D + D * std::min(4.0 * d - D, 60.0) - kPi4 * (d + 2.0) * (d + 2.0);
}

double Vm_Calc_Washer_Ring_Area(double d, double D) {
    return kPi4 * (D * D - (d + 1.0) * (d + 1.0));
}

double Vm_Calc_Plate_Washer_Area(double d, double reserved, double t) {
    (void)reserved;
    const double D = std::min(4.0 * d, 12.0 * t);
    return kPi4 * (D * D - (d + 1.0) * (d + 1.0));
}

int Vm_Is_Rope_Effect_Applicable(int kind, int resin_coated, int predrilled, int reserved,
                                 int material_1, int material_2) {
    (void)reserved;
    const bool kerto_1 = material_1 == MAT_KERTO_S || material_1 == MAT_KERTO_Q;
    const bool kerto_2 = material_2 == MAT_KERTO_S || material_2 == MAT_KERTO_Q;
    if (material_1 == MAT_GIPSKARTON) return 0;
    if (kerto_1 && material_2 == MAT_STAHLBLECH) return 0;
    if (kerto_2 && material_1 == MAT_STAHLBLECH) return 0;

    if (kind == VMKAT_STAPLE) return resin_coated ? 1 : 0;
    if (Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_ASSY_COUNTERSUNK) || kind == VMKAT_USER_ASSY ||
        kind == VMKAT_USER_SPAX || kind == VMKAT_BOLT ||
        Num_In_Range(kind, VMKAT_TOOTHED_C1, VMKAT_TOOTHED_C10) || kind == VMKAT_TOOTHED_C2 ||
        kind == VMKAT_TOOTHED_C11)
        return 1;
    if (kind == VMKAT_NAIL || Vm_Is_Special_Nail_Kind(kind)) {
        if (predrilled) return 0;
        const int m = material_1;
        if (!Vm_Annex_EC5) {
            if (m == 9) return 1;
            if (Num_In_Range(kind, VMKAT_SPECIAL_NAIL_3A, VMKAT_SPECIAL_NAIL_3C) &&
                (Num_In_Range(m, -13, -10) || m == 4 || m == 6 || m == 7 || m == 8 || m == 10 || m == 11 ||
                 m == 12 || m == 16 || m == 18 || m == 19))
                return 1;
            return 0;
        }
        if (Annex_Recommended()) return 1;
        return (Num_In_Range(m, -13, -10) || Num_In_Range(m, 0, 4) || Num_In_Range(m, 6, 12) || m == 16 ||
                m == 18 || m == 19)
                   ? 1
                   : 0;
    }
    return 0;
}
