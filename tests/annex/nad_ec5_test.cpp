// Defaults of the EN 1995 part of an annex.
#include <gtest/gtest.h>

#include <cstring>

#include "annex/nad_ec5.h"

namespace {

TEST(Nad_Ec5, DefaultsOverwriteEveryField) {
    NAD_EC5_Params p;
    std::memset(&p, 0x5A, sizeof p);
    ASSERT_EQ(NAD_Init_EC5(&p), &p);
    EXPECT_EQ(p.variant, 0);
    EXPECT_EQ(p.version, 17);
    EXPECT_DOUBLE_EQ(p.gamma_m_lvl_plywood_osb, 1.2);
    EXPECT_DOUBLE_EQ(p.gamma_m_punched_plates, 1.25);
    EXPECT_DOUBLE_EQ(p.gamma_m_gypsum, 1.3);
    EXPECT_EQ(p.kmod_short_mean_na1b, 0);
    EXPECT_EQ(p.reserve_switch, 1);
    EXPECT_DOUBLE_EQ(p.gamma_m_accidental, 1.0);
    const double kmod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s) EXPECT_DOUBLE_EQ(p.k_mod[d][s], kmod[d][s]) << d << " " << s;
    EXPECT_DOUBLE_EQ(p.k_def[2], 2.0);
    EXPECT_DOUBLE_EQ(p.deflection_limits[1][0], 200);
    EXPECT_DOUBLE_EQ(p.deflection_limits[2][1], 150);
    EXPECT_EQ(p.k_cr_mode, 1);
    EXPECT_EQ(p.net_deflection_mode, 1);
    EXPECT_DOUBLE_EQ(p.k_cr_solid_glulam, 0.67);
    EXPECT_DOUBLE_EQ(p.k_cr_other, 1.0);
    EXPECT_EQ(p.use_na20_reduction, 1);
    EXPECT_EQ(p.use_na7_hole_plus_1mm, 1);
    EXPECT_DOUBLE_EQ(p.k_shape_slope, 0.15);
    EXPECT_DOUBLE_EQ(p.k_shape_max, 2.0);
    EXPECT_DOUBLE_EQ(p.gamma_m_clt, 1.3);
    EXPECT_EQ(p.use_table_na1, 0);
    EXPECT_EQ(p.simplified_fastener_method_na, 0);
    EXPECT_EQ(NAD_Init_EC5(nullptr), nullptr);
}

}  // namespace
