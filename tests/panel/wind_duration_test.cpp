// The load-duration class of the wind under the annex in force, worked on a
// published example of a wall panel to DIN EN 1995-1-1 with the German
// annex (tests/panel/data/wind_example.inp): 1.25 x 2.55 m, one-sided
// gypsum-fibre board 15 mm, nails 2.2 x 55 mm, ribs and chords C24 60/120 mm
// at 62.5 cm, service class 1, self weight and wind 5 kN racking. The
// example's other loads are not part of it; the values compared here are
// those that depend on the wind's class alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"
#include "kit/files.h"
#include "panel/analysis.h"
#include "panel/combinations.h"
#include "panel/main.h"
#include "panel/matfactors.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"

namespace {

std::string Example() { return Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/panel/data/wind_example.inp"); }

// The example under the annex of that name.
std::string Under_Annex(const char* name) {
    std::string text = Example();
    const std::string key = "\xAE" "Deutschland" "\xAF";
    const std::size_t at = text.find(key);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, key.size(), "\xAE" + std::string(name) + "\xAF");
    return text;
}

class Wind_Duration : public ::testing::Test {
protected:
    void TearDown() override { Restore_Annex(); }
    // The switches of Table NA.1 and of its index (b) (class 5 with the
    // mean k_mod) of the annex in force; the annex stays the process's own,
    // so it comes back before the next annex is read.
    void Set_Switches(int table_na1, int mean) {
        if (!annex_changed_) saved_annex_ = *NAD_Get_EC5();
        annex_changed_ = true;
        NAD_Get_EC5()->use_table_na1 = table_na1;
        NAD_Get_EC5()->kmod_short_mean_na1b = mean;
    }
    void Restore_Annex() {
        if (annex_changed_) *NAD_Get_EC5() = saved_annex_;
        annex_changed_ = false;
    }
    void Read(const std::string& text) {
        Restore_Annex();
        std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s", "W1_03.oli");
        std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", "W1");
        Kit_Write_File("W1_03.inp", text);
        Read_Data_File(Test_Run());
        ASSERT_FALSE(Test_Run().project_file.damaged);
        ASSERT_NE(Vm_Annex_EC5, nullptr);
    }
    void Run() {
        double total = 0;
        ASSERT_EQ(Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u_[0], &u_[1], &u_[2], &u_[3], &u_[4], &u_[5],
                                       &u_[6]),
                  0);
        // The combination with the wind leading on 1.35 times the self
        // weight: F_v,d = 1.5 * 5 kN.
        group_ = record_ = -1;
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                const Combination_Record& c = Panel_Data.design_table.groups[g].records[r];
                if (c.used && c.factor_a[4] == 1.5 && c.factor_a[0] == 1.35) group_ = g, record_ = r;
            }
        ASSERT_GE(group_, 0);
        ASSERT_DOUBLE_EQ(Panel_Data.design_table.groups[group_].records[record_].f_v, 7.5);
    }
    const Combination_Group& Group() const { return Panel_Data.design_table.groups[group_]; }

    panel_test::Project_Directory directory_;
    bool annex_changed_ = false;
    NAD_EC5_Params saved_annex_{};
    double u_[PANEL_CHECK_KINDS] = {};
    int group_ = -1, record_ = -1;
};

// By hand: C24 in service class 1 has k_mod 0.9 "kurz" and 1.1 "sehr kurz",
// the gypsum-fibre board 0.8 and 1.1 (EN 1995-1-1, Table 3.1); under the
// German annex the wind is "kurz/sehr kurz" (Table NA.1) with the mean
// (index (b)): 1.0 and 0.95; without either switch it stays "kurz". gamma_M = 1.3, f_c,0,k = 21, f_c,90,k = 2.5 N/mm² (C24).
//   f_c,0,d = k_mod * 21 / 1.3:  1.0 -> 16.154, 0.9 -> 14.538 N/mm²
//   f_c,90,d = k_mod * 2.5 / 1.3, raised by 20 % for the sill of a wall
//   panel where the annex says so (NA.21): 1.0 -> 2.308, 0.9 -> 2.077;
//   under the recommended values no increase: 0.9 -> 1.731 N/mm².
TEST_F(Wind_Duration, WorkedExampleTakesTheClassOfTheAnnexInForce) {
    struct Case {
        const char* annex;
        int table_na1, mean;  // the annex's switches
        int wind_class;
        const char* name;
        double kmod_ribs, kmod_board, fc0_d, fc90_d;
    } const cases[] = {
        {"Deutschland", 1, 1, 5, "kurz/sehr kurz", 1.0, 0.95, 16.154, 2.308},
        {"Deutschland", 1, 0, 3, "kurz", 0.9, 0.8, 14.538, 2.077},
        {"Deutschland", 0, 1, 3, "kurz", 0.9, 0.8, 14.538, 2.077},
        {"EC-Standardparameter", 1, 1, 3, "kurz", 0.9, 0.8, 14.538, 1.731},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.annex) + ", Table NA.1 " + std::to_string(k.table_na1) + ", index (b) " +
                     std::to_string(k.mean));
        Read(Under_Annex(k.annex));
        Set_Switches(k.table_na1, k.mean);
        Run();
        EXPECT_EQ(Panel_Data.load_cases[4].duration_class, k.wind_class);
        EXPECT_EQ(Group().duration_class, k.wind_class);
        EXPECT_EQ(cp437::To_Utf8(Format_Combination_Formula(Panel_Data, group_, record_, 255)),
                  "1.35*LF1 + 1.00*1.50*LF5 / " + std::string(k.name));
        EXPECT_NEAR(Group().kmod_ribs, k.kmod_ribs, 1e-12);
        EXPECT_NEAR(Group().kmod_sheathing1, k.kmod_board, 1e-12);
        const Analysis_Results& a = Panel_Data.results;
        EXPECT_NEAR(a.outer_studs[group_][record_].kmod, k.kmod_ribs, 1e-12);
        EXPECT_NEAR(a.outer_studs[group_][record_].fc0_d, k.fc0_d, 0.0005);
        EXPECT_NEAR(a.chord[group_][record_].fc0_d, k.fc0_d, 0.0005);
        EXPECT_NEAR(a.sill[group_][record_].fc90_d, k.fc90_d, 0.0005);
        // The fastener design of the combination: board and rib.
        EXPECT_NEAR(a.connection_results[0][0].k_mod_1, k.kmod_board, 1e-12);
        EXPECT_NEAR(a.connection_results[0][0].k_mod_2, k.kmod_ribs, 1e-12);

        // The list names the class and the k_mod of the governing rib check.
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        const std::string list = cp437::To_Utf8(Kit_Read_File("W1_03.oli"));
        char governing[120];
        std::snprintf(governing, sizeof governing, "1.35*LF1 + 1.00*1.50*LF5 / %s ⇒ k╬\\mod╬r = %.3f", k.name,
                      k.kmod_ribs);
        EXPECT_NE(list.find(governing), std::string::npos) << governing;
    }
}

// The racking capacity of the example is governed by its nails (not by the
// board's shear or buckling), whose design value carries
// k_mod = sqrt(k_mod,board * k_mod,rib) (EN 1995-1-1, 2.3.2.1 (2)):
//   "kurz/sehr kurz": sqrt(0.95 * 1.0) = 0.97468
//   "kurz":           sqrt(0.8 * 0.9)  = 0.84853
// so the utilisation under "kurz" is 0.97468 / 0.84853 = 1.1487 times that
// under "kurz/sehr kurz" (everything else alike: the same annex, the
// class-5 switch cleared).
TEST_F(Wind_Duration, RackingOfTheWorkedExampleGainsTheRatioOfItsKmod) {
    Read(Example());
    Run();
    ASSERT_EQ(Group().duration_class, 5);
    EXPECT_EQ(Panel_Data.results.racking[group_][record_].mode_h[0], 0);
    const double short_very_short = Panel_Data.results.racking[group_][record_].utilisation;

    Set_Switches(1, 0);
    Run();
    ASSERT_EQ(Group().duration_class, 3);
    EXPECT_EQ(Panel_Data.results.racking[group_][record_].mode_h[0], 0);
    const double short_term = Panel_Data.results.racking[group_][record_].utilisation;
    EXPECT_NEAR(short_term / short_very_short, std::sqrt(0.95 * 1.0) / std::sqrt(0.8 * 0.9), 1e-9);
}

// A generated class-5 combination with a user-defined board: k_mod the mean
// of its entries for "kurz" and "sehr kurz" in its service class,
// (0.7 + 1.0) / 2 = 0.85, in the group and in the fastener design; with
// the switch clear, "kurz" 0.7.
TEST_F(Wind_Duration, UserDefinedBoardTakesTheMeanOfItsShortClasses) {
    Read(Example());
    Free_Material_Record& f = Panel_Data.free_materials[0];
    f.material_kind = 4;
    f.density = 1150.0;
    for (int j = 0; j < 4; ++j) f.e_mean[j] = 3800.0, f.g_mean[j] = 1600.0;
    f.f_v_k[3] = 3.7;
    f.f_t_k[3] = 2.5;
    f.f_c_k[3] = 7.3;
    const double row[5] = {0.2, 0.4, 0.6, 0.7, 1.0};
    for (auto& r : f.k_mod) std::memcpy(r, row, sizeof row);
    f.gamma_m = 1.3;
    Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
    for (int set : {1, 0}) {
        SCOPED_TRACE("class-5 switch " + std::to_string(set));
        Set_Switches(1, set);
        Normalise_Panel_Data(Test_Run());
        const double expected = set ? 0.85 : 0.7;
        bool found = false;
        for (const Combination_Group& g : Panel_Data.design_table.groups)
            for (const Combination_Record& r : g.records)
                if (r.used && r.factor_a[4] > 0) {
                    found = true;
                    EXPECT_EQ(g.duration_class, set ? 5 : 3);
                    EXPECT_NEAR(g.kmod_sheathing1, expected, 1e-12);
                }
        EXPECT_TRUE(found);
        EXPECT_NEAR(Free_Material_Kmod(Panel_Data, 0, 5), expected, 1e-12);
        Run();
        EXPECT_NEAR(Panel_Data.results.connection_results[0][0].k_mod_1, expected, 1e-12);
    }
}

}  // namespace
