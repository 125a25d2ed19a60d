// The EN 1996 part of a national annex: defaults, section writer and
// reader, equality and copy.
#include "annex/nad_ec6.h"

#include <cmath>

#include "annex/nad_util.h"

namespace {

constexpr double EQUAL_TOLERANCE = 0.0001;
// Slack for the binary error of the difference of two decimal values, so
// that a difference of exactly 0.0001 counts as equal.
constexpr double EQUAL_SLACK = 1e-12;
constexpr int DIGITS = 6;  // " %lf"

// The four factors in file order.
constexpr double NAD_EC6_Params::*FACTORS[4] = {&NAD_EC6_Params::gamma_m_persistent, &NAD_EC6_Params::gamma_m_accidental,
                                                 &NAD_EC6_Params::gamma_m_seismic, &NAD_EC6_Params::gamma_m_sls};

}  // namespace

NAD_EC6_Params* NAD_Init_EC6(NAD_EC6_Params* part) {
    if (part) *part = NAD_EC6_Params{0, 1.5, 1.5, 1.5, 1.0};
    return part;
}

NAD_EC6_Params* NAD_Init_EC6_Variant(NAD_EC6_Params* part) {
    if (part) *part = NAD_EC6_Params{1, 1.5, 1.3, 1.2, 1.0};
    return part;
}

void NAD_Set_EC6_Variant(NAD_EC6_Params* part, int variant) {
    if (part) part->variant = variant;
}

int NAD_Write_EC6(FILE* file, const NAD_EC6_Params* part) {
    if (!file || !part) return 1;
    if (NAD_Fprintf(file, " %d\n", NAD_EC6_VERSION) || NAD_Fprintf(file, " %d\n", part->variant)) return 1;
    for (int i = 0; i < 3; ++i)
        if (NAD_Fprintf(file, " %lf", NAD_No_Negative_Zero(part->*FACTORS[i], DIGITS))) return 1;
    return NAD_Fprintf(file, " %lf\n", NAD_No_Negative_Zero(part->*FACTORS[3], DIGITS));
}

int NAD_Read_EC6(FILE* file, NAD_EC6_Params* part) {
    if (!file || !part) return 0;
    *part = NAD_EC6_Params{0, 0, 0, 0, 0};
    int v = 0;
    if (!NAD_Scan_Int(file, &v) || !NAD_Scan_Int(file, &part->variant)) return 0;
    if (v <= 0) return 1;
    for (int i = 0; i < 4; ++i)
        if (!NAD_Scan_Double(file, &(part->*FACTORS[i]))) return 0;
    return 1;
}

int NAD_Equal_EC6(const NAD_EC6_Params* a, const NAD_EC6_Params* b) {
    if (!a || !b) return 0;
    if (a->variant != b->variant) return 0;
    for (int i = 0; i < 4; ++i)
        if (!(std::fabs(a->*FACTORS[i] - b->*FACTORS[i]) <= EQUAL_TOLERANCE + EQUAL_SLACK)) return 0;
    return 1;
}

void NAD_Copy_EC6(NAD_EC6_Params* destination, const NAD_EC6_Params* source) {
    if (!destination || !source) return;
    *destination = *source;
}
