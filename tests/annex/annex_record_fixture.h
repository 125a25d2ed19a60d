// Whole annex records for the file tests: a record whose every part differs
// from its defaults (values with at most two decimals, so that they survive
// the file exactly), the check that two records are equal part by part, and
// blocks of the older annex list.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/nad_file.h"
#include "annex/nad_limits.h"
#include "annex/nad_util.h"
#include "annex_fixture.h"
#include "platform/cp437.h"

namespace annex_test {

// A zeroed record brought to the reset state (no wind and snow tables).
inline void Reset(NAD_Record* record) {
    std::memset(record, 0, sizeof *record);
    NAD_Reset_Record(record);
}

// Every part away from its defaults; header flag 7, "Österreich NA",
// variant 2, and the variant of every part 2.
inline void Distinct_Record(NAD_Record* record) {
    Reset(record);
    record->flag_index = 7;
    record->variant = 2;
    std::strcpy(record->name, "Österreich NA"_cp);
    // Within the limits of each value: combination factors 0.2 to 0.9,
    // gamma_G 1.0 to 1.49, the railway marks kept.
    for (int i = 0; i < NAD_EC0_VALUE_COUNT; ++i) {
        const int kind = NAD_EC0_Value_Kind(i + 1);
        if (kind == NAD_VALUE_MARKER) continue;
        record->ec0.values[i] = kind == NAD_VALUE_GAMMA_G ? 1.0 + (i % 50) * 0.01 : 0.2 + (i % 71) * 0.01;
    }
    NAD_EC2_Params& c = record->ec2;
    c.variant = 2;
    c.gamma_c[0] = 1.45;
    c.gamma_s[3] = 1.05;
    c.c_min_dur[3] = 2.2;
    c.cot_theta_max = 1.9;
    c.sel_k2 = 1;
    c.hsc_class = 2;
    c.fire_k_hsc = 1.0;  // as the reader sets them for national rules
    c.fire_km_hsc = 1.0;
    NAD_EC3_Params& s = record->ec3;
    s.variant = 2;
    s.part1.gamma_m[1] = 1.12;
    s.part1.chi_lt_modification = 1;
    s.part8.eta = 1.15;
    s.part8.gamma_mf[3] = 1.4;
    NAD_EC5_Params& t = record->ec5;
    t.variant = 2;
    t.gamma_m_solid_timber = 1.35;
    t.gamma_m_glulam = 1.15;
    t.gamma_m_lvl_plywood_osb = 1.22;
    t.gamma_m_punched_plates = 1.3;
    t.k_mod[3][2] = 0.75;
    t.k_def[2] = 1.9;
    t.deflection_limits[1][0] = 250;
    t.k_cr_mode = 2;
    t.use_table_na15 = 1;
    t.use_na20_reduction = 0;
    t.k_shape_slope = 0.1;
    t.k_shape_max = 1.7;
    t.gamma_m_clt = 1.4;
    record->ec6.variant = 2;
    record->ec6.gamma_m_persistent = 1.7;
    record->ec9.variant = 2;
    record->ec9.factors[8] = 1.35;
}

// Header and every stored part equal (the EN 1991 part is not compared).
inline void Expect_Same_Record(const NAD_Record& a, const NAD_Record& b) {
    EXPECT_EQ(a.flag_index, b.flag_index);
    EXPECT_EQ(a.variant, b.variant);
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(NAD_Compare_EC0(&a.ec0, &b.ec0), 0) << "EN 1990";
    EXPECT_EQ(NAD_Compare_EC2(&a.ec2, &b.ec2), 0) << "EN 1992";
    EXPECT_EQ(NAD_Compare_EC3(&a.ec3, &b.ec3), 0) << "EN 1993";
    EXPECT_EQ(NAD_Compare_EC5(&a.ec5, &b.ec5), 0) << "EN 1995";
    EXPECT_EQ(NAD_Equal_EC6(&a.ec6, &b.ec6), 1) << "EN 1996";
    EXPECT_EQ(NAD_Equal_EC9(&a.ec9, &b.ec9), 1) << "EN 1999";
}

// The text a part writer writes.
template <typename Part, typename Writer>
std::string Body(const Part& part, Writer writer) {
    return Text_Written([&](FILE* f) { writer(f, &part); });
}

}  // namespace annex_test
