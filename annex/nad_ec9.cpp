// The EN 1999 part of a national annex: defaults, section writer and
// reader, equality and copy.
#include "annex/nad_ec9.h"

#include <cmath>

#include "annex/nad_util.h"

namespace {

constexpr double EQUAL_TOLERANCE = 0.0001;
// Slack for the binary error of the difference of two decimal values, so
// that a difference of exactly 0.0001 counts as equal.
constexpr double EQUAL_SLACK = 1e-12;
constexpr int DIGITS = 6;  // " %lf"
constexpr double DEFAULT_FACTORS[NAD_EC9_FACTORS] = {1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};

}  // namespace

NAD_EC9_Params* NAD_Init_EC9(NAD_EC9_Params* part) {
    if (!part) return part;
    part->variant = 0;
    part->version = NAD_EC9_VERSION;
    for (int i = 0; i < NAD_EC9_FACTORS; ++i) part->factors[i] = DEFAULT_FACTORS[i];
    return part;
}

NAD_EC9_Params* NAD_Init_EC9_Variant(NAD_EC9_Params* part) {
    if (NAD_Init_EC9(part)) part->variant = 1;
    return part;
}

void NAD_Set_EC9_Variant(NAD_EC9_Params* part, int variant) {
    if (part) part->variant = variant;
}

int NAD_Write_EC9(FILE* file, const NAD_EC9_Params* part) {
    if (!file || !part) return 1;
    if (NAD_Fprintf(file, " %d\n", NAD_EC9_VERSION) || NAD_Fprintf(file, " %d\n", part->variant)) return 1;
    auto z = [part](int i) { return NAD_No_Negative_Zero(part->factors[i], DIGITS); };
    for (int i = 0; i < 7; ++i)
        if (NAD_Fprintf(file, " %lf", z(i))) return 1;
    if (NAD_Fprintf(file, " %lf\n", z(7))) return 1;
    return NAD_Fprintf(file, " %lf\n", z(8));
}

int NAD_Read_EC9(FILE* file, NAD_EC9_Params* part) {
    if (!file || !part) return 0;
    NAD_Init_EC9(part);
    int v = 0;
    if (!NAD_Scan_Int(file, &v) || !NAD_Scan_Int(file, &part->variant)) return 0;
    part->version = v;
    // Factors 1 to 3 from version 1, 4 to 8 from version 2, 9 from version 3.
    int count = v > 2 ? 9 : v > 1 ? 8 : v > 0 ? 3 : 0;
    for (int i = 0; i < count; ++i)
        if (!NAD_Scan_Double(file, &part->factors[i])) return 0;
    return 1;
}

int NAD_Equal_EC9(const NAD_EC9_Params* a, const NAD_EC9_Params* b) {
    if (!a || !b) return 0;
    if (a->variant != b->variant) return 0;
    for (int i = 0; i < NAD_EC9_FACTORS; ++i)
        if (!(std::fabs(a->factors[i] - b->factors[i]) <= EQUAL_TOLERANCE + EQUAL_SLACK)) return 0;
    return 1;
}

void NAD_Copy_EC9(NAD_EC9_Params* destination, const NAD_EC9_Params* source) {
    if (!destination || !source || destination == source) return;
    destination->variant = source->variant;
    for (int i = 0; i < NAD_EC9_FACTORS; ++i) destination->factors[i] = source->factors[i];
}
