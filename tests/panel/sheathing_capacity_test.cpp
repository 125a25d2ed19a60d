// Sheathing fastener designs: the connection record handed to the design,
// the scaling by fastener rows, the spacing test in both design codes and
// which code a run returns.
#include <gtest/gtest.h>

#include <cstring>

#include "analysis_fixture.h"
#include "catalogues/products.h"
#include "tests/panel/test_run.h"

namespace analysis_test {
namespace {

using Sheathing_Capacity = Panel_Analysis;

TEST_F(Sheathing_Capacity, ConnectionRecordTakesThePanelsValues) {
    Panel_Data.sheathing_values.fastener_tensile_strength[0] = 800.0;
    Panel_Data.sheathing_values.sheathing_thickness[0] = 15.0;
    Panel_Data.sheathing_values.staple_crown_angle[0] = 30.0;
    Panel_Data.sheathing_ints.raise_capacity_b[0] = 1;
    Panel_Data.header.edges_shear_stiff = 1;
    Vm_Connection c;
    Fill_Panel_Connection(Panel_Data, &c, 0, 3, MEMBER_OUTER_RIBS, 0);
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(c.load_duration, 3);
    EXPECT_EQ(c.f_uk, 600.0) << "a nail keeps 600 N/mm² whatever is entered";
    EXPECT_EQ(c.t1, 15.0);
    EXPECT_EQ(c.t2, 140.0) << "member depth 14 cm";
    EXPECT_EQ(c.crown_angle_1, 30.0);
    EXPECT_EQ(c.crown_angle_2, 30.0);
    EXPECT_EQ(c.increase_9_2_4_2, 1);
    EXPECT_EQ(c.shear_planes, 1);
    EXPECT_EQ(c.kmod_from_materials, 1);
    EXPECT_LT(c.kmod_given, 1e-7);
    EXPECT_EQ(c.gamma_m_connection, Panel_Data.gamma_m[5]);

    Panel_Data.header.edges_shear_stiff = 0;
    Panel_Data.fastener_codes.fastener_kind[0] = 2;  // wood screw
    Fill_Panel_Connection(Panel_Data, &c, 0, 3, MEMBER_OUTER_RIBS, 0);
    EXPECT_EQ(c.f_uk, 800.0);
    EXPECT_EQ(c.increase_9_2_4_2, 0) << "the increase needs shear-stiff edges";
}

TEST_F(Sheathing_Capacity, FreeMaterialPassesItsKindAndGrade999) {
    Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
    Panel_Data.free_materials[0].material_kind = 7;
    Panel_Data.free_materials[0].density = 650.0;
    Vm_Connection c;
    Fill_Panel_Connection(Panel_Data, &c, 0, 2, MEMBER_TOP_CHORD, 0);
    EXPECT_EQ(c.material_1, 7);
    EXPECT_EQ(c.grade_1, -999);
    EXPECT_EQ(c.material_record.density, 650.0);
}

TEST_F(Sheathing_Capacity, ProductRibsGiveTheirFlangeThickness) {
    Panel_Data.header.rib_material = -12;
    Panel_Data.header.rib_grade = 0;
    const Stud_Catalogue* table = Get_Wall_Stud_Catalogue(1000);
    ASSERT_GT(table->count, 0);
    Vm_Connection c;
    Fill_Panel_Connection(Panel_Data, &c, 0, 2, MEMBER_OUTER_RIBS, 0);
    EXPECT_EQ(c.t2, table->rows[0].flange_thickness);
    EXPECT_EQ(c.material_2, -12);
    Fill_Panel_Connection(Panel_Data, &c, 0, 2, MEMBER_TOP_CHORD, 0);
    EXPECT_EQ(c.t2, 140.0) << "the chords keep the member depth";
}

TEST_F(Sheathing_Capacity, MembersInOrderAndBottomChordGammaStays) {
    Vm_Annex_EC5 = &annex;
    annex.gamma_m_solid_timber = 1.3;
    annex.gamma_m_glulam = 1.25;
    Panel_Data.header.chords_alike = 0;
    Panel_Data.header.bottom_chord_material = 2;  // glulam
    Panel_Data.header.bottom_chord_grade = 3;
    Panel_Data.header.inner_rib_grade = 4;
    EXPECT_EQ(Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0), 0);
    ASSERT_EQ(Seen.size(), 4u) << "one sheathing: four designs";
    EXPECT_EQ(Seen[0].grade_2, 5);
    EXPECT_EQ(Seen[1].grade_2, 4);
    EXPECT_EQ(Seen[3].material_2, 2);
    EXPECT_EQ(Seen[0].gamma_m_2, 1.3);
    EXPECT_EQ(Seen[3].gamma_m_2, 1.25);
    EXPECT_EQ(Panel_Data.gamma_m[2], 1.25) << "the frame's gamma_M is the bottom chord's";
}

TEST_F(Sheathing_Capacity, RowsScaleCapacityAndStiffnessButNotTheSpacing) {
    Vm_Annex_EC5 = &annex;
    Panel_Data.header.sheathing2_on = 1;
    Panel_Data.fastener_codes.fastener_rows[1] = 2;
    Panel_Data.results.connection_results[1][2].f_v_rd = 5.0e6;  // from an earlier run
    EXPECT_EQ(Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0), 0);
    ASSERT_EQ(Seen.size(), 8u);
    for (int k = 0; k < 4; ++k) {
        const Vm_Result& one = Panel_Data.results.connection_results[0][k];
        const Vm_Result& three = Panel_Data.results.connection_results[1][k];
        EXPECT_EQ(one.f_v_rd, 400.0);
        EXPECT_EQ(three.f_v_rd, 1200.0);
        EXPECT_EQ(three.f_v_rk, 1800.0);
        EXPECT_EQ(three.k_ser, 900.0);
        // Under the annex the design's own minimum of 30 mm stands (20 d is
        // the DIN 1052 rule only); not scaled by the rows.
        EXPECT_EQ(three.required_spacing, 30.0);
    }
}

TEST_F(Sheathing_Capacity, OneSheathingLeavesTheSecondsResults) {
    Panel_Data.results.connection_results[1][2].f_v_rd = 123.0;
    Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0);
    EXPECT_EQ(Panel_Data.results.connection_results[1][2].f_v_rd, 123.0);
}

TEST_F(Sheathing_Capacity, StoppedDesignLeavesNoScaledOldValues) {
    Panel_Data.fastener_codes.fastener_rows[0] = 1;
    Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0);
    EXPECT_EQ(Panel_Data.results.connection_results[0][0].f_v_rd, 800.0);
    Fake.leave_result = true;
    Fake.codes = {5, 5, 5, 5};
    Seen.clear();
    EXPECT_EQ(Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0), 5);
    EXPECT_EQ(Panel_Data.results.connection_results[0][0].f_v_rd, 0.0);
}

TEST_F(Sheathing_Capacity, DinRequiresTwentyDiameters) {
    struct Case {
        double spacing;
        int code;
    };
    Panel_Data.sheathing_values.fastener_diameter[0] = 3.1;
    Fake.required_spacing = 500.0;  // ignored without an annex
    for (const Case& k : {Case{60.0, 74}, Case{62.0, 0}, Case{70.0, 0}}) {
        Panel_Data.sheathing_values.fastener_spacing[0] = k.spacing;
        EXPECT_EQ(Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0), k.code) << k.spacing;
        EXPECT_EQ(Panel_Data.results.connection_results[0][3].required_spacing, 62.0);
    }
}

TEST_F(Sheathing_Capacity, LastMemberReportingAnythingWins) {
    struct Case {
        std::vector<int> codes;
        std::vector<double> required;  // fastener spacing 50 mm
        int expected;
    };
    const Case cases[] = {
        {{}, {60.0, 30.0, 30.0, 30.0}, 74},         // spacing error on the outer ribs, then clean
        {{}, {30.0, 30.0, 30.0, 60.0}, 74},         // clean, then the bottom chord
        {{0, 0, 0, 9}, {60.0, 30.0, 30.0, 30.0}, 9},  // a later design error replaces 74
        {{5, 0, 0, 0}, {}, 5},                       // a later clean design keeps the error
        {{5, 0, 7, 0}, {}, 7},
        {{}, {30.0, 30.0, 30.0, 50.0}, 0},          // equal spacing is enough
    };
    Vm_Annex_EC5 = &annex;
    for (const Case& k : cases) {
        Fake.codes = k.codes;
        Fake.required = k.required;
        Seen.clear();
        EXPECT_EQ(Compute_Sheathing_Fastener_Capacity(Test_Run(), 3, 0), k.expected);
    }
}

}  // namespace
}  // namespace analysis_test
