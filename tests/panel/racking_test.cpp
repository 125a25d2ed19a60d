// Racking check: the three candidates of each capacity and the governing
// mode, the shape factor c_i and the reduction at horizontal joints, two
// sheathings combined, the seismic scaling and the utilisation rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "analysis_fixture.h"
#include "panel/racking.h"
#include "tests/panel/test_run.h"

namespace analysis_test {
namespace {

// Both sheathings of the simple free material: f_v,d 5, f_t,d 10, f_c,d 8.
class Racking : public Panel_Analysis {
protected:
    void SetUp() override {
        Panel_Analysis::SetUp();
        for (int s = 0; s < 2; ++s) {
            Simple_Free_Sheathing(s);
            Panel_Data.sheathing_values.fastener_length[s] = 45.0;
        }
        Panel_Data.header.edges_shear_stiff = 1;  // k_v1 = 1
        Panel_Data.header.standard_spacing = 0;   // the cases set the spacing
    }
    const Racking_Result& Run() {
        Compute_Panel_Checks(Test_Run(), 0, 0, -1, -1, nullptr, &u[0], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return Panel_Data.results.racking[0][0];
    }
    static void Second_Sheathing() {
        Panel_Data.header.sheathing2_on = 1;
        Panel_Data.fastener_codes.fastener_kind[1] = Panel_Data.fastener_codes.fastener_kind[0];
    }
};

TEST_F(Racking, CandidatesAndGoverningMode) {
    struct Case {
        const char* what;
        double f_v_rd;       // N
        double rib_spacing;  // cm
        int mode_h;
        double widest_bay;   // cm, of the rib layout over W = 200 cm
    };
    // Ribs at 0, a_r, 2 a_r, ... and at W: W = 200 cm at 62.5 cm gives four
    // ribs at 0/62.5/125/200 and a last bay of 75 cm; at 20 cm eleven ribs
    // (200 / 20 + 1.5 = 11.5), every bay 20 cm; W = 3.4 a_r four ribs with
    // a last bay of 1.4 a_r (a_r = 200 / 3.4 cm as the project file keeps it,
    // 58.824 cm: the last bay 200 - 2 x 58.824 = 82.352 cm). The sheathing
    // buckles in the widest bay.
    const Case cases[] = {
        {"fasteners", 400.0, 62.5, 0, 75.0},
        {"sheathing shear", 5000.0, 20.0, 1, 20.0},
        {"buckling", 5000.0, 62.5, 2, 75.0},
        {"buckling, W = 3.4 a_r", 5000.0, 58.824, 2, 200.0 - 2 * 58.824},
    };
    const double t = 12, kv2 = 0.33, a_v = 50;
    for (const Case& k : cases) {
        SetUp();
        Fake.f_v_rd[0] = k.f_v_rd;
        Panel_Data.header.rib_spacing = k.rib_spacing;
        const Racking_Result& r = Run();
        const double a_r = k.widest_bay * 10;
        const double fast = k.f_v_rd / a_v, shear = t * 5.0 * kv2, buckling = 35 * t * t * 5.0 * kv2 / a_r;
        EXPECT_NEAR(r.h_fastener[0], fast, 1e-9) << k.what;
        EXPECT_NEAR(r.h_shear[0], shear, 1e-9) << k.what;
        EXPECT_NEAR(r.h_buckling[0], buckling, 1e-9) << k.what;
        EXPECT_EQ(r.mode_h[0], k.mode_h) << k.what;
        EXPECT_NEAR(r.sheathing[0].capacity_h, std::min({fast, shear, buckling}), 1e-9) << k.what;
        EXPECT_NEAR(r.v_fastener[0], k.f_v_rd / a_v, 1e-9) << k.what;
        EXPECT_NEAR(r.v_shear[0], t * 8.0 * kv2, 1e-9) << k.what;
        EXPECT_NEAR(r.v_buckling[0], 20 * t * t * 8.0 * kv2 / a_r, 1e-9) << k.what;
        EXPECT_EQ(r.sheathing[0].fastener_rd, k.f_v_rd) << k.what;
        EXPECT_NEAR(r.sheathing[0].f_v_d, 5.0, 1e-12) << k.what;
        EXPECT_NEAR(r.sheathing[0].f_c_k, 8000.0, 1e-9) << k.what;
        // 10 kN on 2 m against the capacity in kN/m.
        EXPECT_NEAR(r.racking_ratio, 5.0 / r.capacity_h_total, 1e-12) << k.what;
        EXPECT_EQ(r.utilisation, r.racking_ratio) << k.what;
        EXPECT_EQ(r.vertical_ratio, -1.0) << k.what;
        EXPECT_EQ(u[0], r.utilisation) << k.what;
        EXPECT_EQ(Panel_Data.design_table.groups[0].records[0].marker, r.capacity_v_total) << k.what;
    }
}

TEST_F(Racking, FastenersEqualToShearLeaveTheModeToShear) {
    Fake.f_v_rd[0] = 990.0;  // 990 / 50 = 19.8 = 12 x 5 x 0.33
    Panel_Data.header.rib_spacing = 20.0;
    const Racking_Result& r = Run();
    ASSERT_EQ(r.h_fastener[0], r.h_shear[0]);
    EXPECT_EQ(r.mode_h[0], 1);
}

TEST_F(Racking, ShapeFactorAndReductionAtJoints) {
    struct Case {
        const char* what;
        bool annex;
        int na20;
        double width, joints;
        double factor_fastener;  // on V / a_v
        double reduction;        // on the capacity
    };
    const Case cases[] = {
        {"DIN, narrow, no joint", false, 1, 100, 0, 1.0, 1.0},
        {"DIN, narrow, joint", false, 1, 100, 1, 1.0, 1 / 1.2},
        {"DIN, 121 cm, joint", false, 1, 121, 1, 1.0, 1.0},
        {"annex, narrow, no joint: c_i", true, 1, 100, 0, 100.0 / 120.0, 1.0},
        {"annex, narrow, joint", true, 1, 100, 1, 100.0 / 120.0, 1 / 1.2},
        {"annex without the switch", true, 0, 100, 1, 100.0 / 120.0, 1.0},
        {"annex, 121 cm", true, 1, 121, 1, 1.0, 1.0},
    };
    for (const Case& k : cases) {
        SetUp();
        Fake.f_v_rd[0] = 400.0;  // the fasteners govern
        if (k.annex) Vm_Annex_EC5 = &annex;
        annex.use_na20_reduction = k.na20;
        Panel_Data.header.panel_width = k.width;
        Panel_Data.sheathing_values.horizontal_joints[0] = k.joints;
        const Racking_Result& r = Run();
        EXPECT_NEAR(r.h_fastener[0], 8.0 * k.factor_fastener, 1e-12) << k.what;
        EXPECT_EQ(r.mode_h[0], 0) << k.what;
        EXPECT_NEAR(r.sheathing[0].capacity_h, 8.0 * k.factor_fastener * k.reduction, 1e-12) << k.what;
    }
}

TEST_F(Racking, TwoAlikeSheathingsGiveTwiceOne) {
    Second_Sheathing();
    Panel_Data.results.racking[0][0].sheathing[1].capacity_h = 77.0;
    const Racking_Result& r = Run();
    EXPECT_EQ(r.sheathing[1].capacity_h, r.sheathing[0].capacity_h);
    EXPECT_EQ(r.capacity_h_total, 2 * r.sheathing[0].capacity_h);
    EXPECT_EQ(r.capacity_v_total, 2 * r.sheathing[0].capacity_v);
}

TEST_F(Racking, OneSheathingLeavesTheSecondsFields) {
    Panel_Data.results.racking[0][0].sheathing[1].capacity_h = 77.0;
    Panel_Data.results.racking[0][0].h_fastener[1] = 78.0;
    const Racking_Result& r = Run();
    EXPECT_EQ(r.sheathing[1].capacity_h, 77.0);
    EXPECT_EQ(r.h_fastener[1], 78.0);
    EXPECT_EQ(r.capacity_h_total, r.sheathing[0].capacity_h);
}

TEST_F(Racking, DifferentSheathingsShareByStiffness) {
    struct Case {
        bool annex;
        double k_ser_0;  // against 1000 N/mm of sheathing 2, same spacing
        double beta;
    };
    const Case cases[] = {
        {true, 1050.0, 0.75}, {true, 950.0, 0.75}, {true, 1100.0, 0.5},
        {true, 900.0, 0.5},   {true, 1500.0, 0.5}, {false, 1050.0, 0.8},
    };
    for (const Case& k : cases) {
        SetUp();
        Second_Sheathing();
        Panel_Data.sheathing_values.fastener_length[1] = 50.0;  // no longer alike
        Fake.f_v_rd[1] = 300.0;
        Fake.k_ser[0] = k.k_ser_0;
        Fake.k_ser[1] = 1000.0;
        if (k.annex) Vm_Annex_EC5 = &annex;
        const Racking_Result& r = Run();
        const double r0 = r.sheathing[0].capacity_h, r1 = r.sheathing[1].capacity_h;
        ASSERT_NE(r0, r1);
        EXPECT_NEAR(r.capacity_h_total, std::max(r0, r1) + k.beta * std::min(r0, r1), 1e-12) << k.k_ser_0;
        const double v0 = r.sheathing[0].capacity_v, v1 = r.sheathing[1].capacity_v;
        EXPECT_NEAR(r.capacity_v_total, std::max(v0, v1) + k.beta * std::min(v0, v1), 1e-12) << k.k_ser_0;
        // The factor and the ratio that chose it, as the list prints them.
        EXPECT_EQ(r.combination_factor, k.beta) << k.k_ser_0;
        EXPECT_NEAR(r.stiffness_ratio, k.annex ? k.k_ser_0 / 1000.0 : 0.0, 1e-12) << k.k_ser_0;
    }
}

// Two sheathings add up fully only when they are the same sheathing,
// fastened alike (EN 1995-1-1, 9.2.4.2: same type and dimensions); any
// other difference takes max + beta min (beta 0.8 under DIN 1052 here).
TEST_F(Racking, SheathingsAddUpOnlyWhenTheyAreTheSame) {
    const struct {
        const char* what;
        void (*change)();
        bool alike;
    } cases[] = {
        {"the same", [] {}, true},
        {"thickness", [] { Panel_Data.sheathing_values.sheathing_thickness[1] = 15.0; }, false},
        {"fastener spacing", [] { Panel_Data.sheathing_values.fastener_spacing[1] = 75.0; }, false},
        {"rows", [] { Panel_Data.fastener_codes.fastener_rows[1] = 1; }, false},
        {"free material's shear strength", [] { Panel_Data.free_materials[1].f_v_k[3] = 4.0; }, false},
        {"free material's name only", [] { std::snprintf(Panel_Data.free_materials[1].name, 100, "%s", "B"); }, true},
    };
    for (const auto& k : cases) {
        SetUp();
        Second_Sheathing();
        Fake.f_v_rd[1] = 300.0;  // different designs make different capacities
        k.change();
        const Racking_Result& r = Run();
        const double r0 = r.sheathing[0].capacity_h, r1 = r.sheathing[1].capacity_h;
        const double expected = k.alike ? r0 + r1 : std::max(r0, r1) + 0.8 * std::min(r0, r1);
        EXPECT_NEAR(r.capacity_h_total, expected, 1e-12) << k.what;
        EXPECT_EQ(r.combination_factor, k.alike ? 1.0 : 0.8) << k.what;
    }
}

TEST_F(Racking, FreeSecondSheathingUsesItsOwnStrengths) {
    Second_Sheathing();
    Panel_Data.free_materials[1].f_v_k[3] = 2.0;
    const Racking_Result& r = Run();
    EXPECT_NEAR(r.sheathing[1].f_v_d, 2.0, 1e-12);
    EXPECT_NEAR(r.sheathing[1].f_v_k, 2000.0, 1e-9);
    EXPECT_NEAR(r.sheathing[0].f_v_d, 5.0, 1e-12);
}

// A seismic combination takes each sheathing's fastener value at gamma_M,A
// of the accidental situation in place of the gamma_M its design took:
// F_v,Rd x gamma_M / gamma_M,A, both sheathings by the same rule.
TEST_F(Racking, SeismicScalesBothSheathingsByTheirGammaM) {
    struct Case {
        const char* what;
        double gamma_0, gamma_1, gamma_a;
    };
    const Case cases[] = {
        {"gamma_M 1.3 to 1.0", 1.3, 1.3, 1.0},
        {"different designs, gamma_M,A 1.1", 1.3, 1.2, 1.1},
        // The design-value method reports 1: its value stays.
        {"design values", 1.0, 1.3, 1.0},
    };
    for (const Case& k : cases) {
        SetUp();
        Second_Sheathing();
        Panel_Data.sheathing_values.fastener_length[1] = 50.0;  // different sheathings
        Fake.f_v_rd[1] = 300.0;
        Fake.gamma_m_pin[0] = k.gamma_0;
        Fake.gamma_m_pin[1] = k.gamma_1;
        Vm_Annex_EC5 = &annex;
        annex.gamma_m_accidental = k.gamma_a;
        Panel_Data.design_table.groups[0].records[0].seismic = 1;
        const Racking_Result& r = Run();
        EXPECT_NEAR(r.sheathing[0].fastener_rd, 400.0 * k.gamma_0 / k.gamma_a, 1e-9) << k.what;
        EXPECT_NEAR(r.sheathing[1].fastener_rd, 300.0 * k.gamma_1 / k.gamma_a, 1e-9) << k.what;
        EXPECT_EQ(r.seismic, 1) << k.what;
        EXPECT_EQ(r.gamma_m_design[1], k.gamma_1) << k.what;
        EXPECT_EQ(r.gamma_m_accidental, k.gamma_a) << k.what;
        Panel_Data.design_table.groups[0].records[0].seismic = 0;
        const Racking_Result& persistent = Run();
        EXPECT_EQ(persistent.sheathing[0].fastener_rd, 400.0) << k.what;
        EXPECT_EQ(persistent.sheathing[1].fastener_rd, 300.0) << k.what;
    }
}

TEST_F(Racking, UtilisationRules) {
    // Annex: the racking ratio alone; no horizontal force gives 0.
    Vm_Annex_EC5 = &annex;
    Panel_Data.header.vertical_loads_via_ribs = 0;
    Panel_Data.design_table.groups[0].records[0].f_v = 0.0;
    Racking_Result r = Run();
    EXPECT_EQ(r.racking_ratio, 0.0);
    EXPECT_EQ(r.utilisation, 0.0);
    EXPECT_EQ(r.vertical_ratio, -1.0);

    // DIN with the vertical loads shared by the sheathing: the larger ratio
    // divided by 0.7.
    Vm_Annex_EC5 = nullptr;
    Panel_Data.design_table.groups[0].records[0].f_v = 10.0;
    Panel_Data.design_table.groups[0].records[0].values_a[0] = 3.0;
    r = Run();
    ASSERT_GT(r.vertical_ratio, 0.001);
    ASSERT_GT(r.racking_ratio, 0.001);
    EXPECT_EQ(r.utilisation, std::max(r.racking_ratio, r.vertical_ratio) / 0.7);

    // The same with the loads through the ribs: the racking ratio alone.
    Panel_Data.header.vertical_loads_via_ribs = 1;
    r = Run();
    EXPECT_EQ(r.utilisation, r.racking_ratio);
    EXPECT_EQ(r.vertical_ratio, -1.0);
}

TEST_F(Racking, ModeNames) {
    EXPECT_EQ(std::string(Racking_Mode_Name(0)), "Verbindungsmittel");
    EXPECT_EQ(std::string(Racking_Mode_Name(1)), "Schubbeanspruchung");
    EXPECT_EQ(std::string(Racking_Mode_Name(2)), "Beulen");
    EXPECT_EQ(std::string(Racking_Mode_Name(3)), "unbekannt");
    EXPECT_EQ(std::string(Racking_Mode_Name(-1)), "unbekannt");
}

}  // namespace
}  // namespace analysis_test
