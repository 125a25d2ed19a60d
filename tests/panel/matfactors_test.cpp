// Partial material factors, k_mod of the combination groups and the names
// of the load-duration classes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_records.h"
#include "panel/matfactors.h"
#include "panel/paneldata.h"
#include "panel/run_reset.h"
#include "panel_fixture.h"
#include "platform/cp437.h"
#include "tests/panel/test_run.h"

namespace {

TEST(Duration_Class_Name, NamesAndUndefinedCodes) {
    const char* const expected[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz",
                                    "außergewöhnlich", "Erdbeben", "frei"};
    for (unsigned int code = 0; code < 9; ++code)
        EXPECT_EQ(cp437::To_Utf8(Duration_Class_Name(code)), expected[code]) << code;
    EXPECT_STREQ(Duration_Class_Name(9), "undefiniert");
    EXPECT_STREQ(Duration_Class_Name(static_cast<unsigned int>(-1)), "undefiniert");
    EXPECT_STREQ(Duration_Class_Name(0x80000000u), "undefiniert");
    // One buffer, holding the last name.
    char* first = Duration_Class_Name(1);
    char* second = Duration_Class_Name(7);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "Erdbeben");
}

class Material_Factors : public ::testing::Test {
protected:
    void SetUp() override {
        panel_test::Annex_Environment::Ensure();
        Vm_Annex_EC5 = nullptr;
        Set_Panel_Defaults(Panel_Data);
    }
    // A fresh run after the test: no EN 1995 part in force, nothing of it left.
    void TearDown() override { Reset_Panel_Run(Test_Run()); }
};

TEST_F(Material_Factors, GammaMOfSheathingsAndFrame) {
    Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
    Panel_Data.free_materials[0].gamma_m = 1.45;
    Panel_Data.gamma_m[5] = 1.1;

    // Without an annex every material has 1.3, accidental 1.0; the free
    // material always its own factor.
    Get_Panel_Material_Factors(Panel_Data, 0);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[0], 1.45);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[1], 1.3);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[2], 1.3);
    Get_Panel_Material_Factors(Panel_Data, 1);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[0], 1.45);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[1], 1.0);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[2], 1.0);

    // Under the annex: its factors, the accidental one for seismic, and
    // still the record's factor for the free sheathing.
    Vm_Annex_EC5 = NAD_Get_EC5();
    ASSERT_NE(Vm_Annex_EC5, nullptr);
    Vm_Annex_EC5->gamma_m_lvl_plywood_osb = 1.2;
    Vm_Annex_EC5->gamma_m_solid_timber = 1.3;
    Vm_Annex_EC5->gamma_m_accidental = 1.05;
    Get_Panel_Material_Factors(Panel_Data, 0);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[0], 1.45);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[1], 1.2);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[2], 1.3);
    Get_Panel_Material_Factors(Panel_Data, 1);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[0], 1.45);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[1], 1.05);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[2], 1.05);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[5], 1.1);  // steel is not touched

    // With one sheathing gamma_M of sheathing 2 keeps its value.
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.gamma_m[1] = 7;
    Get_Panel_Material_Factors(Panel_Data, 0);
    EXPECT_DOUBLE_EQ(Panel_Data.gamma_m[1], 7);
    NAD_Activate();  // the annex record as its file holds it
}

TEST_F(Material_Factors, CodeListsAreEmptiedForEachCombination) {
    Vm_Push_Error(12);
    Vm_Push_Error(13);
    Vm_Push_Hint(1005);
    EXPECT_EQ(Get_Panel_Material_Factors(Panel_Data, 0), 0);
    EXPECT_EQ(Vm_Error_Count, 0);
    EXPECT_EQ(Vm_Hint_Count, 0);
    EXPECT_EQ(Vm_Error_List[0], 0);
    EXPECT_EQ(Vm_Error_List[1], 0);
    EXPECT_EQ(Vm_Hint_List[0], 0);
}

TEST_F(Material_Factors, FrameKmodIsTheGeometricMeanOfItsFourMembers) {
    struct Member {
        int material, grade;
    };
    struct Case {
        const char* name;
        int service_class, duration_class;
        Member top, bottom, outer, inner;
        double expected;
    };
    // Service class 2, "kurz": timber 0.9, OSB/3 0.7, gypsum board 0.6.
    const Case cases[] = {
        {"four timber members", 1, 2, {0, 5}, {0, 3}, {2, 1}, {1, 0}, 0.8},
        {"mixed members", 2, 3, {0, 5}, {4, 1}, {5, 0}, {4, 1}, std::pow(0.9 * 0.7 * 0.6 * 0.7, 0.25)},
        {"mixed members, other order", 2, 3, {5, 0}, {4, 1}, {0, 5}, {4, 1}, std::pow(0.9 * 0.7 * 0.6 * 0.7, 0.25)},
        {"member without k_mod", 3, 3, {19, 0}, {0, 5}, {0, 5}, {0, 5}, 0.0},
    };
    for (const Case& c : cases) {
        Set_Panel_Defaults(Panel_Data);
        Panel_Header& h = Panel_Data.header;
        Panel_Data.fastener_codes.rib_service_class = c.service_class;
        h.chord_material = c.top.material;
        h.chord_grade = c.top.grade;
        h.bottom_chord_material = c.bottom.material;
        h.bottom_chord_grade = c.bottom.grade;
        h.rib_material = c.outer.material;
        h.rib_grade = c.outer.grade;
        h.inner_rib_material = c.inner.material;
        h.inner_rib_grade = c.inner.grade;
        Panel_Data.design_table.groups[2].duration_class = c.duration_class;
        Set_Group_Kmod(Test_Run(), 2);
        EXPECT_NEAR(Panel_Data.design_table.groups[2].kmod_ribs, c.expected, 1e-12) << c.name;
        EXPECT_DOUBLE_EQ(Panel_Data.design_table.groups[1].kmod_ribs, 0.8) << "other groups stay";
    }
    // The four values 0.6, 0.7, 0.8 and 0.9 give 0.7416.
    EXPECT_NEAR(std::sqrt(std::sqrt(0.6 * 0.7) * std::sqrt(0.8 * 0.9)), 0.7416, 5e-5);
    Set_Group_Kmod(Test_Run(), -1);  // ignored
    Set_Group_Kmod(Test_Run(), 6);
}

TEST_F(Material_Factors, SheathingKmodFromTheCatalogueOrTheFreeRecord) {
    Free_Material_Record& free = Panel_Data.free_materials[0];
    const double table[3][5] = {{0.6, 0.7, 0.8, 0.9, 1.1}, {0.5, 0.55, 0.6, 0.75, 0.95}, {0.4, 0.45, 0.5, 0.6, 0.8}};
    for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 5; ++d) free.k_mod[c][d] = table[c][d];
    Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
    Panel_Data.fastener_codes.sheathing_service_class[0] = 2;

    struct Case {
        int duration_class;
        double expected;
    };
    const Case cases[] = {{0, 0.5}, {3, 0.75}, {4, 0.95}, {5, 0.85}, {6, 0.95}, {7, 0.95}, {8, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Free_Material_Kmod(Panel_Data, 0, c.duration_class), c.expected) << c.duration_class;
    // Under an EN 1995 annex part class 5 follows the annex's switch as for
    // every catalogue material: clear, "kurz" 0.75 (not the mean, which the
    // frame members then do not get either); set, (0.75 + 0.95) / 2 = 0.85.
    NAD_EC5_Params annex{};
    NAD_Init_EC5(&annex);
    annex.variant = 1;
    Vm_Annex_EC5 = &annex;
    for (int set : {0, 1}) {
        annex.kmod_short_mean_na1b = set;
        EXPECT_DOUBLE_EQ(Free_Material_Kmod(Panel_Data, 0, 5), set ? 0.85 : 0.75) << "switch " << set;
        EXPECT_DOUBLE_EQ(Free_Material_Kmod(Panel_Data, 0, 3), 0.75) << "switch " << set;
    }
    Vm_Annex_EC5 = nullptr;
    Panel_Data.fastener_codes.sheathing_service_class[0] = 3;
    EXPECT_DOUBLE_EQ(Free_Material_Kmod(Panel_Data, 0, 5), 0.7);
    Panel_Data.fastener_codes.sheathing_service_class[0] = 0;
    EXPECT_DOUBLE_EQ(Free_Material_Kmod(Panel_Data, 0, 2), 0);
    Panel_Data.fastener_codes.sheathing_service_class[0] = 4;
    EXPECT_DOUBLE_EQ(Free_Material_Kmod(Panel_Data, 0, 2), 0);
    EXPECT_DOUBLE_EQ(Free_Material_Kmod(Panel_Data, 2, 2), 0);
    Panel_Data.fastener_codes.sheathing_service_class[0] = 2;

    // The group: the free sheathing 1 from its record (class 5 the mean),
    // OSB/3 sheathing 2 from the catalogue in its own service class.
    Panel_Data.design_table.groups[0].duration_class = 5;
    Set_Group_Kmod(Test_Run(), 0);
    EXPECT_DOUBLE_EQ(Panel_Data.design_table.groups[0].kmod_sheathing1, 0.85);
    EXPECT_DOUBLE_EQ(Panel_Data.design_table.groups[0].kmod_sheathing2, 1.0);
    Panel_Data.design_table.groups[0].duration_class = 3;
    Set_Group_Kmod(Test_Run(), 0);
    EXPECT_DOUBLE_EQ(Panel_Data.design_table.groups[0].kmod_sheathing1, 0.75);
    EXPECT_DOUBLE_EQ(Panel_Data.design_table.groups[0].kmod_sheathing2, 0.9);

    // One sheathing: the value of sheathing 2 stays.
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.design_table.groups[0].kmod_sheathing2 = 0.123;
    Set_Group_Kmod(Test_Run(), 0);
    EXPECT_DOUBLE_EQ(Panel_Data.design_table.groups[0].kmod_sheathing2, 0.123);
}

// Within one run the k_mod of a group asked again is kept; every input the
// values are made of still counts: one change after another, each on the
// same group within one open memo, gives the catalogue's value for it.
// Timber (grades 0..5 of material 0): service class 1/2 "mittel" 0.8,
// "kurz" 0.9; service class 3 "kurz" 0.7; OSB/3 "kurz": service class 1
// 0.9, service class 2 0.7. A free sheathing takes its record's table.
TEST_F(Material_Factors, KmodKeptWithinARunFollowsEveryInput) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Header& h = Panel_Data.header;
    h.chord_material = h.bottom_chord_material = h.rib_material = h.inner_rib_material = 0;
    h.chord_grade = h.bottom_chord_grade = h.rib_grade = h.inner_rib_grade = 3;
    Panel_Data.fastener_codes.rib_service_class = 1;
    Panel_Data.fastener_codes.sheathing_service_class[0] = 1;
    Panel_Data.sheathing_ints.sheathing_material[0] = Panel_Data.sheathing_ints.sheathing_material[1];
    Panel_Data.sheathing_ints.sheathing_grade[0] = Panel_Data.sheathing_ints.sheathing_grade[1];
    Combination_Group& g = Panel_Data.design_table.groups[2];
    const struct {
        const char* change;
        void (*apply)(Combination_Group&);
        double ribs, sheathing1;
    } steps[] = {
        {"as set up", [](Combination_Group& g) { g.duration_class = 2; }, 0.8, 0.7},
        {"asked again", [](Combination_Group&) {}, 0.8, 0.7},
        {"duration class", [](Combination_Group& g) { g.duration_class = 3; }, 0.9, 0.9},
        {"service class of the frame", [](Combination_Group&) { Panel_Data.fastener_codes.rib_service_class = 3; },
         0.7, 0.9},
        {"service class of sheathing 1",
         [](Combination_Group&) { Panel_Data.fastener_codes.sheathing_service_class[0] = 2; }, 0.7, 0.7},
        {"one member of another material",
         [](Combination_Group&) { Panel_Data.header.bottom_chord_material = 19; }, 0.0, 0.7},
        {"free sheathing 1",
         [](Combination_Group&) {
             Panel_Data.header.bottom_chord_material = 0;
             Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
             Panel_Data.free_materials[0].k_mod[1][3] = 0.66;
         },
         0.7, 0.66},
        {"its record changed", [](Combination_Group&) { Panel_Data.free_materials[0].k_mod[1][3] = 0.77; }, 0.7,
         0.77},
    };
    Open_Run_Memos(Test_Run());
    for (const auto& step : steps) {
        step.apply(g);
        Set_Group_Kmod(Test_Run(), 2);
        EXPECT_NEAR(g.kmod_ribs, step.ribs, 1e-12) << step.change;
        EXPECT_NEAR(g.kmod_sheathing1, step.sheathing1, 1e-12) << step.change;
    }
    Close_Run_Memos(Test_Run());
}

}  // namespace
