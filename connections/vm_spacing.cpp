// Minimum spacings and edge and end distances per fastener family and rule
// set.
//
// Angles: every rule takes the load-grain angle folded into 0..90 degrees
// (c = |cos alpha|, s = |sin alpha|). The tables of the standard give the
// unloaded end and the loaded edge for 90..270 and 0..180 degrees; a member
// has both ends and both edges, so the folded angle gives the rule of the end
// or edge that the load actually points at, whatever quadrant the caller
// measures the angle in.
#include "connections/vm_spacing.h"

#include <algorithm>
#include <cmath>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_predicates.h"
#include "support/numtool.h"

namespace {

constexpr double Pi = 3.14159265359;

enum { A1, A2, A3T, A3C, A4T, A4C };

struct Angle {
    double c;    // |cos alpha|
    double s;    // |sin alpha|
    double deg;  // folded angle in degrees, 0..90
};

Angle Fold(double alpha) {
    double a = std::fmod(alpha, Pi);
    if (a < 0.0) a += Pi;
    a = std::asin(std::sin(a));
    return {std::cos(a), std::sin(a), a * 180.0 / Pi};
}

bool Plate(int type) { return type == MAT_STAHLBLECH || type == MAT_ALUBLECH; }

// Nails and screws treated as nails: Table 8.2 and its additions.
void Nail_Rules(int kind, bool predrilled, int species_douglas, int min_thickness_rule,
                int type, double rho, double d, const Angle& a, double v[6]) {
    const NAD_EC5_Params* annex = Vm_Annex_EC5;
    const double c = a.c, s = a.s;
    const bool dense = rho > 420.0;
    if (!predrilled && !dense) {
        v[A1] = d < 5.0 ? 5 + 5 * c : 5 + 7 * c;
        v[A2] = 5;
        v[A3T] = 10 + 5 * c;
        v[A3C] = 10;
        v[A4T] = d < 5.0 ? 5 + 2 * s : 5 + 5 * s;
        v[A4C] = 5;
    } else if (!predrilled) {
        v[A1] = 7 + 8 * c;
        v[A2] = 7;
        v[A3T] = 15 + 5 * c;
        v[A3C] = 15;
        v[A4T] = d < 5.0 ? 7 + 2 * s : 7 + 5 * s;
        v[A4C] = 7;
    } else {
        v[A1] = annex ? 4 + c : 3 + 2 * c;
        v[A2] = annex ? 3 + s : 3;
        v[A3T] = 7 + 5 * c;
        v[A3C] = 7;
        v[A4T] = d < 5.0 ? 3 + 2 * s : 3 + 4 * s;
        v[A4C] = 3;
    }
    for (int i = 0; i < 6; ++i) v[i] *= d;

    if (!annex && !predrilled && !dense && d < 5.0) {
        v[A3T] = (7 + 5 * c) * d;
        v[A3C] = 7 * d;
    }
    if (!predrilled && dense && type == MAT_GIPSKARTON) v[A1] = 10 * d;
    if (!predrilled && dense && (type == MAT_OSB || type == MAT_SPANPLATTE) && annex && annex->variant != 0)
        v[A4C] = 3 * d;
    if (!predrilled && min_thickness_rule) v[A4T] = v[A4C] = (dense ? 14 : 10) * d;
    if (kind == VMKAT_USER_SPAX && !predrilled) {
        if (d >= 8.0) v[A3T] = v[A3C] = 15 * d;
        if (species_douglas) {
            v[A1] *= 1.5;
            v[A3T] *= 1.5;
            v[A3C] *= 1.5;
        }
    }
    if (annex && Vm_Is_Panel_Or_Product_Material(type)) {
        v[A1] *= 0.85;
        v[A2] *= 0.85;
    }
    if (annex && Plate(type)) {
        v[A1] *= 0.7;
        v[A2] *= 0.7;
    }
    if (!annex && Plate(type) && !predrilled && (kind == VMKAT_NAIL || Vm_Is_Special_Nail_Kind(kind)))
        v[A1] = std::max(5 * d, 0.5 * v[A1]);
}

// Nails and small screws in "Kerto-S" (10) and "Kerto-Q" (11).
void Kerto_Nail_Rules(int type, double d, const Angle& a, double v[6]) {
    const double c = a.c, s = a.s;
    if (type == MAT_KERTO_S) {
        v[A1] = d < 5.0 ? 5 + 5 * c : 5 + 7 * c;
        v[A2] = 5;
        v[A3T] = 10 + 5 * c;
        v[A3C] = 10;
        v[A4T] = d < 5.0 ? 5 + 2 * s : 5 + 5 * s;
        v[A4C] = 5;
    } else {
        v[A1] = 5 + 2 * c;
        v[A2] = 5;
        v[A3T] = 4 + 3 * c;
        v[A3C] = 5;
        v[A4T] = 3 + 4 * s;
        v[A4C] = 3;
    }
    for (int i = 0; i < 6; ++i) v[i] *= d;
}

// Staples: Table 8.3; theta the crown angle in degrees.
void Staple_Rules(int type, double d, double theta, const Angle& a, double v[6]) {
    const bool annex = Vm_Annex_EC5 != nullptr;
    const double c = a.c, s = a.s;
    const double sin_theta = std::sin(theta * Pi / 180.0);
    const bool flat = theta < 30.0;
    v[A1] = flat ? 15 + 5 * c : 10 + 5 * c;
    v[A3T] = 15 + 5 * c;
    v[A3C] = 15;
    if (annex) {
        v[A2] = 15;
        v[A4T] = 15 + 5 * s;
        v[A4C] = 10;
    } else {
        v[A2] = flat ? 10 : 5 + 10 * sin_theta;
        v[A4T] = 10 + 5 * s;
        v[A4C] = 5 + 5 * sin_theta;
    }
    for (int i = 0; i < 6; ++i) v[i] *= d;
    if (annex && Vm_Is_Panel_Or_Product_Material(type)) {
        v[A1] *= 0.85;
        v[A2] *= 0.85;
    }
}

// Bolts: Table 8.4 with an annex part, the DIN 1052 rule without.
void Bolt_Rules(double d, const Angle& a, double v[6]) {
    const double c = a.c, s = a.s;
    v[A2] = 4 * d;
    v[A3T] = std::max(7 * d, 80.0);
    v[A4C] = 3 * d;
    if (Vm_Annex_EC5) {
        v[A1] = (4 + c) * d;
        v[A3C] = std::max((1 + 6 * s) * d, 4 * d);
        v[A4T] = std::max((2 + 2 * s) * d, 3 * d);
    } else {
        v[A1] = std::max((3 + 2 * c) * d, 4 * d);
        v[A3C] = std::max(7 * d * s, 4 * d);
        v[A4T] = 3 * d;
    }
}

// Dowels and fitted bolts: Table 8.5 with an annex part, DIN 1052 without.
void Dowel_Rules(double d, const Angle& a, double v[6]) {
    const double c = a.c, s = a.s;
    v[A1] = (3 + 2 * c) * d;
    v[A2] = 3 * d;
    v[A3T] = std::max(7 * d, 80.0);
    v[A4C] = 3 * d;
    if (Vm_Annex_EC5) {
        v[A3C] = a.deg < 30.0 ? std::max(3.5 * d, 40.0) : std::max(7 * d, 80.0) * s;
        v[A4T] = std::max((2 + 2 * s) * d, 3 * d);
    } else {
        v[A3C] = std::max(7 * d * s, 3 * d);
        v[A4T] = 3 * d;
    }
}

// Bolts and dowels in "Kerto", both rule sets.
void Kerto_Bolt_Rules(bool dowel, int type, double d, const Angle& a, double v[6]) {
    const double c = a.c, s = a.s;
    const bool kerto_s = type == MAT_KERTO_S;
    v[A4T] = std::max((2 + 2 * s) * d, 3 * d);
    v[A4C] = 3 * d;
    if (kerto_s) {
        v[A1] = (4 + 3 * c) * d;
        v[A2] = 4 * d;
        v[A3T] = std::max(7 * d, 105.0);
        v[A3C] = dowel ? (a.deg >= 30.0 ? std::max(std::max(7 * d, 105.0) * s, 3 * d) : 3 * d)
                       : std::max((1 + 6 * s) * d, 4 * d);
    } else if (!dowel) {
        v[A1] = 4 * d;
        v[A2] = 4 * d;
        v[A3T] = std::max(4 * d, 60.0);
        v[A3C] = 4 * d;
    } else {
        v[A1] = (3 + c) * d;
        v[A2] = 3 * d;
        v[A3T] = std::max(4 * d, 60.0);
        v[A3C] = (3 + s) * d;
    }
}

// Connectors: the larger of the connector's own value (diameter dc) and
// that of its bolt (d_b).
void Connector_Rules(int kind, double dc, double d_b, const Angle& a, double v[6]) {
    const double c = a.c, s = a.s;
    const bool toothed = kind == VMKAT_TOOTHED_C1 || kind == VMKAT_TOOTHED_C5 || kind == VMKAT_TOOTHED_C2;
    double own[6];
    own[A1] = (toothed ? 1.2 + 0.3 * c : 1.2 + 0.8 * c) * dc;
    own[A2] = 1.2 * dc;
    own[A3T] = 2.0 * dc;
    if (a.deg <= 30.0)
        own[A3C] = 1.2 * dc;
    else
        own[A3C] = (toothed ? 0.9 + 0.6 * s : 0.4 + 1.6 * s) * dc;
    own[A4T] = (0.6 + 0.2 * s) * dc;
    own[A4C] = 0.6 * dc;
    double bolt[6];
    Bolt_Rules(d_b, a, bolt);
    for (int i = 0; i < 6; ++i) v[i] = std::max(own[i], bolt[i]);
}

int Connector_Table(int kind, bool annex) {
    if (kind == VMKAT_RING_A1 || kind == VMKAT_SHEAR_PLATE_B1) return annex ? 7 : 18;
    if (kind == VMKAT_TOOTHED_C1 || kind == VMKAT_TOOTHED_C5 || kind == VMKAT_TOOTHED_C2)
        return annex ? 8 : 20;
    return annex ? 9 : 21;
}

// User-screw spacings: the common checks and a4,t, a4,c.
bool User_Screw_Applies(const Vm_User_Screw& screw, int flag, int type, int rule_a, int rule_b) {
    if (flag || !(Num_In_Range(type, MAT_NADELHOLZ, MAT_BSH_DIN) || type == MAT_NADELHOLZ_OHNE_KLASSE))
        return false;
    return screw.spacing_rule == rule_a || screw.spacing_rule == rule_b;
}

double User_Screw_A4t(double d, double angle) {
    const double s = std::fabs(std::sin(angle));
    return (d < 4.01 ? 3 + 2 * s : 3 + 4 * s) * d;
}

}  // namespace

int Vm_Calc_Min_Spacings(int kind, int predrilled, int fitted_hole, int species_douglas,
                         int min_thickness_rule, int material_type, double rho_k, double d,
                         double d_b, double alpha, double theta, double* a1, double* a2,
                         double* a3t, double* a3c, double* a4t, double* a4c) {
    if (!Num_In_Range(kind, VMKAT_NAIL, VMKAT_SIMPSON_CSA) || !std::isfinite(alpha) || !std::isfinite(d))
        return 0;
    const bool annex = Vm_Annex_EC5 != nullptr;
    const bool kerto = material_type == MAT_KERTO_S || material_type == MAT_KERTO_Q;
    const Angle a = Fold(alpha);
    if (kind == VMKAT_SIMPSON_CSA && d > 4.1 && d < 5.1) d = 4.0;

    double v[6] = {};
    int table;
    if (kind == VMKAT_STAPLE) {
        if (!std::isfinite(theta)) return 0;
        Staple_Rules(material_type, d, theta, a, v);
        table = annex ? 3 : 13;
    } else if (Num_In_Range(kind, VMKAT_RING_A1, VMKAT_TOOTHED_C10) ||
               Num_In_Range(kind, VMKAT_SHEAR_PLATE_B1, VMKAT_TOOTHED_C11)) {
        if (!std::isfinite(d_b)) return 0;
        Connector_Rules(kind, d, d_b, a, v);
        table = Connector_Table(kind, annex);
    } else {
        // Screws larger than a nail take the bolt rules; a screw never takes
        // those of a fitted bolt.
        const bool screw_as_bolt = (Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_SCREW_3C) && d > 6.01) ||
                                   (kerto &&
                                    (Num_In_Range(kind, VMKAT_SPAX_COUNTERSUNK, VMKAT_ASSY_COUNTERSUNK) ||
                                     kind == VMKAT_USER_ASSY || kind == VMKAT_USER_SPAX) &&
                                    d > 6.1);
        const bool dowel = kind == VMKAT_DOWEL || (kind == VMKAT_BOLT && fitted_hole);
        if (screw_as_bolt || kind == VMKAT_DOWEL || kind == VMKAT_BOLT) {
            if (kerto) {
                Kerto_Bolt_Rules(dowel && !screw_as_bolt, material_type, d, a, v);
                table = annex ? 4 : 9;
            } else if (dowel && !screw_as_bolt) {
                Dowel_Rules(d, a, v);
                table = annex ? 5 : 8;
            } else {
                Bolt_Rules(d, a, v);
                table = annex ? 4 : 9;
            }
        } else if (kerto) {
            Kerto_Nail_Rules(material_type, d, a, v);
            table = annex ? 2 : 10;
        } else {
            // The approval screws take the spacings of predrilled nails
            // whether or not they are predrilled; plain wood screws and the
            // user-defined screw as they are set.
            const bool as_predrilled = Num_In_Range(kind, VMKAT_SPAX_COUNTERSUNK, VMKAT_ASSY_COUNTERSUNK) ||
                                       kind == VMKAT_USER_ASSY || (predrilled != 0);
            Nail_Rules(kind, as_predrilled, species_douglas, min_thickness_rule, material_type,
                       rho_k, d, a, v);
            table = annex ? 2 : 10;
        }
    }
    Num_Store(a1, v[A1]);
    Num_Store(a2, v[A2]);
    Num_Store(a3t, v[A3T]);
    Num_Store(a3c, v[A3C]);
    Num_Store(a4t, v[A4T]);
    Num_Store(a4c, v[A4C]);
    return table;
}

int Vm_Calc_User_Screw_Spacings(Vm_User_Screw screw, int flag, int material_type, double angle,
                                double* a1, double* a2, double* a3t, double* a3c, double* a4t,
                                double* a4c) {
    if (!User_Screw_Applies(screw, flag, material_type, 1, 2)) return 0;
    const double d = screw.d;
    Num_Store(a1, 5 * d);
    Num_Store(a2, (3 + std::fabs(std::sin(angle))) * d);
    Num_Store(a3t, 12 * d);
    Num_Store(a3c, 12 * d);
    Num_Store(a4t, User_Screw_A4t(d, angle));
    Num_Store(a4c, 3 * d);
    return 1;
}

int Vm_Calc_User_Screw_Spacings_B(Vm_User_Screw screw, int flag, int material_type,
                                  double angle, double* a1, double* a2, double* a3t,
                                  double* a3c, double* a4t, double* a4c) {
    if (!User_Screw_Applies(screw, flag, material_type, 2, 3)) return 0;
    const double d = screw.d;
    Num_Store(a1, 5 * d);
    Num_Store(a2, 2.5 * d);
    Num_Store(a3t, 12 * d);
    Num_Store(a3c, 5 * d);
    Num_Store(a4t, User_Screw_A4t(d, angle));
    Num_Store(a4c, 3 * d);
    return 1;
}
