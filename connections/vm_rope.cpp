// Rope effect: share factors by fastener kind and rule set, the share of one
// failure mode and the governing mode with the shares added.
#include "connections/vm_rope.h"

#include <cmath>

#include "catalogues/kind_codes.h"
#include "connections/vm_axial_din.h"
#include "connections/vm_axial_en.h"
#include "connections/vm_predicates.h"
#include "support/numtool.h"

namespace {

// Nails, the special nails and the two approval nails.
bool Nail_Type(int kind) {
    return kind == VMKAT_NAIL || Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1A, VMKAT_SPECIAL_NAIL_3C) ||
           Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SPECIAL_NAIL_3F) || kind == VMKAT_SIMPSON_CNA ||
           kind == VMKAT_SIMPSON_CSA;
}

// Member-1 types (head side) through which a nail may hang on its head under
// EN 1995: timber, panels, LVL products and metal plates, not gypsum
// plasterboard, LVL of type 13, user-defined materials or beech glulam.
bool Nail_Head_Member_En(int type) {
    return Num_In_Range(type, MAT_NADELHOLZ, MAT_OSB) || Num_In_Range(type, MAT_SPERRHOLZ, MAT_STAHLBLECH) ||
           type == MAT_ALUBLECH || type == MAT_BAUBUCHE_PLATTE || type == MAT_STEICO_LVL ||
           Num_In_Range(type, MAT_STEICO_JOIST, MAT_NADELHOLZ_OHNE_KLASSE);
}

// The same under DIN 1052 for the special nails of withdrawal class 3 with
// head class A..C: panels, LVL products and metal plates.
bool Nail_Head_Member_Din(int type) {
    return type == MAT_OSB || Num_In_Range(type, MAT_SPERRHOLZ, MAT_STAHLBLECH) || type == MAT_ALUBLECH ||
           type == MAT_BAUBUCHE_PLATTE || type == MAT_STEICO_LVL ||
           Num_In_Range(type, MAT_STEICO_JOIST, MAT_NADELHOLZ_OHNE_KLASSE);
}

// Bolts and the connectors held by a bolt.
bool Bolted_Kind(int kind) {
    return kind == VMKAT_BOLT || Num_In_Range(kind, VMKAT_TOOTHED_C1, VMKAT_TOOTHED_C10) ||
           kind == VMKAT_TOOTHED_C2 || kind == VMKAT_TOOTHED_C11;
}

double En_Factor(int kind, int material_1) {
    if (Nail_Type(kind) && !Nail_Head_Member_En(material_1)) return 0.0;
    if (kind == VMKAT_NAIL || kind == VMKAT_STAPLE) return 0.15;
    if (Vm_Is_Screw_Kind(kind)) return 1.0;
    if (Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1A, VMKAT_SPECIAL_NAIL_3C) ||
        Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SPECIAL_NAIL_3F))
        return 0.5;
    if (Bolted_Kind(kind)) return 0.25;
    if (kind == VMKAT_SIMPSON_CSA) return 0.4;
    if (kind == VMKAT_SIMPSON_CNA) return VM_ROPE_UNCAPPED;
    return 0.0;
}

double Din_Factor(int kind, int material_1) {
    if (kind == VMKAT_STAPLE) return 0.5;
    if (Vm_Is_Screw_Kind(kind)) return 1.0;
    if (Bolted_Kind(kind)) return 0.25;
    if (Num_In_Range(kind, VMKAT_SPECIAL_NAIL_3A, VMKAT_SPECIAL_NAIL_3C))
        return Nail_Head_Member_Din(material_1) ? 0.5 : 0.0;
    if (Nail_Type(kind)) return material_1 == MAT_FERMACELL ? 0.5 : 0.0;
    return 0.0;
}

}  // namespace

double Vm_Get_Rope_Share_Factor(const Vm_Connection* connection) {
    if (!connection) return 0.0;
    const int kind = connection->kind;
    const int m1 = connection->material_1;
    const int m2 = connection->material_2;
    if (m1 == 5) return 0.0;
    if ((m1 == 10 || m1 == 11) && m2 == 12) return 0.0;
    if (m1 == 12 && (m2 == 10 || m2 == 11)) return 0.0;
    if (kind == VMKAT_STAPLE && !connection->resin_coated) return 0.0;
    if (Nail_Type(kind) && connection->predrilled) return 0.0;
    return Vm_Annex_EC5 ? En_Factor(kind, m1) : Din_Factor(kind, m1);
}

double Vm_Calc_Rope_Share(double p, double f_ax, double f_johansen) {
    if (!std::isfinite(p) || !std::isfinite(f_ax) || !std::isfinite(f_johansen)) return 0.0;
    double share = 0.0;
    if (p == VM_ROPE_UNCAPPED)
        share = 0.6 * f_ax;
    else if (p > 0.0)
        share = std::fmin(0.25 * f_ax, p * f_johansen);
    return share > 0.0 ? share : 0.0;
}

int Vm_Is_Rope_Effect_Equation(int equation) {
    switch (equation) {
        case 3: case 4: case 5: case 6: case 9: case 10:
        case 12: case 14: case 15: case 17: case 18: case 20: case 22:
            return 1;
        default:
            return 0;
    }
}

void Vm_Mode_Set_Add(Vm_Mode_Set* set, int equation, double johansen, double divisor) {
    if (!set || set->count < 0 || set->count >= VM_MODE_SET_SIZE) return;
    set->equation[set->count] = equation;
    set->johansen[set->count] = johansen;
    set->divisor[set->count] = divisor > 0.0 ? divisor : 1.0;
    ++set->count;
}

int Vm_Thick_Equation_Of(int equation) {
    switch (equation) {
        case 27: return 13;
        case 28: return 14;
        case 29: return 15;
        case 23: return 21;
        case 24: return 22;
        default: return equation;
    }
}

namespace {

struct Pick {
    int index = -1;
    double johansen = 0.0, share = 0.0, divisor = 1.0;
};

// The governing entry of [first, last) with its share.
Pick Governing_With_Rope(const Vm_Mode_Set& set, int first, int last, double p, double f_ax) {
    Pick best;
    double best_value = 0.0;
    for (int i = first; i < last; ++i) {
        // A value that cannot be formed counts as no capacity at all.
        const double j = std::isfinite(set.johansen[i]) ? set.johansen[i] : 0.0;
        const double s = Vm_Is_Rope_Effect_Equation(Vm_Thick_Equation_Of(set.equation[i]))
                             ? Vm_Calc_Rope_Share(p, f_ax, j)
                             : 0.0;
        const double divisor =
            set.divisor[i] > 0.0 && std::isfinite(set.divisor[i]) ? set.divisor[i] : 1.0;
        const double value = (j + s) / divisor;
        if (best.index < 0 || value < best_value) {
            best = {i, j, s, divisor};
            best_value = value;
        }
    }
    return best;
}

}  // namespace

Vm_Mode_Pick Vm_Pick_Mode_With_Rope(const Vm_Mode_Set* set, double p, double f_ax) {
    Vm_Mode_Pick pick{-1, 0.0, 0.0, 0.0, 0.0};
    if (!set || set->count <= 0) return pick;
    const int count = set->count < VM_MODE_SET_SIZE ? set->count : VM_MODE_SET_SIZE;
    const double E = set->thick_weight;
    if (E > 0.0 && E < 1.0 && set->thin_count > 0 && set->thin_count < count) {
        const Pick thin = Governing_With_Rope(*set, 0, set->thin_count, p, f_ax);
        const Pick thick = Governing_With_Rope(*set, set->thin_count, count, p, f_ax);
        pick.index = thick.index;
        pick.johansen = (1.0 - E) * thin.johansen + E * thick.johansen;
        pick.share = (1.0 - E) * thin.share + E * thick.share;
        pick.johansen_divided =
            (1.0 - E) * thin.johansen / thin.divisor + E * thick.johansen / thick.divisor;
        pick.share_divided = (1.0 - E) * thin.share / thin.divisor + E * thick.share / thick.divisor;
    } else {
        const Pick best = Governing_With_Rope(*set, 0, count, p, f_ax);
        pick.index = best.index;
        pick.johansen = best.johansen;
        pick.share = best.share;
        pick.johansen_divided = best.johansen / best.divisor;
        pick.share_divided = best.share / best.divisor;
    }
    return pick;
}

int Vm_Select_Mode_With_Rope(const Vm_Mode_Set* set, double p, double f_ax, double* johansen,
                             double* share) {
    if (!set || set->count <= 0) return -1;
    const Vm_Mode_Pick pick = Vm_Pick_Mode_With_Rope(set, p, f_ax);
    if (johansen) *johansen = pick.johansen;
    if (share) *share = pick.share;
    return pick.index;
}

double Vm_Calc_Rope_Effect(Vm_Connection connection, double F_v, double X, double fc90,
                           Vm_Result* result) {
    if (!result) return 0.0;
    const double p = Vm_Get_Rope_Share_Factor(&connection);
    if (p == 0.0) return 0.0;
    const double f_ax = Vm_Annex_EC5 ? Vm_Calc_Axial_Capacity_EC5(connection, X, fc90, result)
                                     : Vm_Calc_Axial_Capacity_DIN(connection, X, fc90, result);
    const double share = Vm_Calc_Rope_Share(p, f_ax, F_v);
    result->rope_effect = share;
    return share;
}
