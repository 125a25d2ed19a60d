// The kinds of annex values and their ranges, the one table of the editors
// and the reader.
#include "annex/nad_limits.h"

#include <cmath>
#include <cstddef>

#include "annex/nad_ec0.h"

namespace {

constexpr int BUILDING_GAMMA_LAST = 56;   // 4 situations x 7 rows x 2
constexpr int BUILDING_PSI_LAST = 104;    // 12 categories x 4
constexpr int BRIDGE_GAMMA_LAST = 224;    // 4 situations x 15 rows x 2
constexpr int RAIL_ROWS_WITHOUT_FREQUENT[] = {0, 1, 8};

#define EC5_FIELD(member, kind, name) {offsetof(NAD_EC5_Params, member), kind, name}
#define EC5_KMOD(k, s) EC5_FIELD(k_mod[k][s], NAD_VALUE_KMOD, "k_mod")
#define EC5_KMOD_ROW(k) EC5_KMOD(k, 0), EC5_KMOD(k, 1), EC5_KMOD(k, 2)

const NAD_EC5_Limit EC5_LIMITS[] = {
    EC5_FIELD(gamma_m_lvl_plywood_osb, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_particleboard, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_hard_fibreboard, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_medium_fibreboard, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_mdf, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_soft_fibreboard, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_connections, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_punched_plates, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_steel_in_connections, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_gypsum, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_solid_timber, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_glulam, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_accidental, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_fire, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_FIELD(gamma_m_clt, NAD_VALUE_GAMMA_M, "gamma_M"),
    EC5_KMOD_ROW(0), EC5_KMOD_ROW(1), EC5_KMOD_ROW(2), EC5_KMOD_ROW(3), EC5_KMOD_ROW(4),
    EC5_FIELD(k_def[0], NAD_VALUE_KDEF, "k_def"),
    EC5_FIELD(k_def[1], NAD_VALUE_KDEF, "k_def"),
    EC5_FIELD(k_def[2], NAD_VALUE_KDEF, "k_def"),
    EC5_FIELD(deflection_limits[0][0], NAD_VALUE_DIVISOR, "Durchbiegungsgrenze"),
    EC5_FIELD(deflection_limits[0][1], NAD_VALUE_DIVISOR, "Durchbiegungsgrenze"),
    EC5_FIELD(deflection_limits[1][0], NAD_VALUE_DIVISOR, "Durchbiegungsgrenze"),
    EC5_FIELD(deflection_limits[1][1], NAD_VALUE_DIVISOR, "Durchbiegungsgrenze"),
    EC5_FIELD(deflection_limits[2][0], NAD_VALUE_DIVISOR, "Durchbiegungsgrenze"),
    EC5_FIELD(deflection_limits[2][1], NAD_VALUE_DIVISOR, "Durchbiegungsgrenze"),
    EC5_FIELD(k_cr_solid_glulam, NAD_VALUE_FACTOR, "k_cr"),
    EC5_FIELD(k_cr_other, NAD_VALUE_FACTOR, "k_cr"),
    EC5_FIELD(k_shape_slope, NAD_VALUE_FACTOR, "k_shape"),
    EC5_FIELD(k_shape_max, NAD_VALUE_FACTOR, "k_shape"),
    EC5_FIELD(ltb_slenderness_factor, NAD_VALUE_FACTOR, "Schlankheitsbeiwert"),
};

#undef EC5_KMOD_ROW
#undef EC5_KMOD
#undef EC5_FIELD

}  // namespace

int NAD_Value_Range(int kind, double* low, double* high) {
    double l = 0, h = 0;
    switch (kind) {
        case NAD_VALUE_PSI: l = 0.0, h = 1.0; break;
        case NAD_VALUE_GAMMA_M: l = 1.0, h = 2.0; break;
        case NAD_VALUE_KMOD: l = 0.2, h = 1.2; break;
        case NAD_VALUE_KDEF: l = 0.0, h = 4.0; break;
        case NAD_VALUE_GAMMA_F: l = 0.0, h = 2.0; break;
        case NAD_VALUE_GAMMA_G: l = 1.0, h = 2.0; break;
        default: return 0;
    }
    if (low) *low = l;
    if (high) *high = h;
    return 1;
}

int NAD_Value_Allowed(double value, int kind) {
    if (!std::isfinite(value)) return 0;
    double low = 0, high = 0;
    if (kind != NAD_VALUE_PSI && NAD_Value_Range(kind, &low, &high))
        return std::floor((value - low) * 100 + 0.5) >= 0 && std::floor((value - high) * 100 + 0.5) <= 0;
    switch (kind) {
        case NAD_VALUE_PSI: return value >= 0.0 && value <= 1.0;
        case NAD_VALUE_DIVISOR: return value > 0.0;
        case NAD_VALUE_MARKER: return 1;
        default: return value >= 0.0;
    }
}

int NAD_EC0_Value_Kind(int number) {
    if (number < 1 || number > NAD_EC0_VALUE_COUNT) return NAD_VALUE_FACTOR;
    if (number <= BUILDING_GAMMA_LAST) return (number - 1) % 14 == 0 ? NAD_VALUE_GAMMA_G : NAD_VALUE_GAMMA_F;
    if (number <= BUILDING_PSI_LAST) return NAD_VALUE_PSI;
    if (number <= BRIDGE_GAMMA_LAST) return (number - 105) % 30 == 0 ? NAD_VALUE_GAMMA_G : NAD_VALUE_GAMMA_F;
    if (number >= NAD_EC0_Track_Factor(1)) return NAD_VALUE_FACTOR;
    for (int row : RAIL_ROWS_WITHOUT_FREQUENT)
        if (number == NAD_EC0_Rail_Psi(row, 1)) return NAD_VALUE_MARKER;
    return NAD_VALUE_PSI;
}

const NAD_EC5_Limit* NAD_EC5_Limits(int* count) {
    if (count) *count = static_cast<int>(sizeof EC5_LIMITS / sizeof EC5_LIMITS[0]);
    return EC5_LIMITS;
}

int NAD_EC5_Field_Kind(const NAD_EC5_Params* part, const double* value) {
    if (!part || !value) return -1;
    const char* base = reinterpret_cast<const char*>(part);
    const char* at = reinterpret_cast<const char*>(value);
    for (const NAD_EC5_Limit& limit : EC5_LIMITS)
        if (at == base + limit.offset) return limit.kind;
    return -1;
}
