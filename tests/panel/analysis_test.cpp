// The panel analysis: input tests, ranges and numbering, governing
// combinations, the check list and the self weight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "panel_fixture.h"
#include "catalogues/holzgueten.h"
#include "panel/check_chapters.h"
#include "panel/check_kinds.h"
#include "panel/input_check.h"
#include "panel/deformation.h"
#include "panel/racking.h"
#include "panel/member_checks.h"
#include "panel/matfactors.h"
#include "platform/cp437.h"
#include "tests/panel/test_run.h"

namespace analysis_test {
namespace {

// CHECK-KIND: these tests name the seven kinds, count them in the check
// list and ask them in sets of seven; a new kind adds its name, its count
// and its place in every set, or its checks here would pass it unseen.
static_assert(PANEL_CHECK_KINDS == 7, "CHECK-KIND: the analysis tests know seven check kinds; add the new one to them");

std::string Name(int i) { return Panel_Data.check_list.names[i]; }

TEST_F(Panel_Analysis, InputTestsStopBeforeAnyCheck) {
    struct Case {
        const char* what;
        int sheathing2_on;
        double rib_width, inner_width;
        int rib_material;
        unsigned kind0, kind1;
        double d0, d1;
        int expected;
    };
    const Case cases[] = {
        {"6/14 = 0.43 passes", 0, 6, 6, 0, 0, 0, 2.5, 2.5, 0},
        {"3/14 = 0.21 outer", 0, 3, 6, 0, 0, 0, 2.5, 2.5, 67},
        {"3/14 inner", 0, 6, 3, 0, 0, 0, 2.5, 2.5, 67},
        {"3/14 on a product", 0, 3, 6, -12, 0, 0, 2.5, 2.5, 0},
        {"two sheathings skip the ratio", 1, 3, 3, 0, 0, 0, 2.5, 2.5, 0},
        {"screws 4.0 pass", 0, 6, 6, 0, 2, 0, 4.0, 2.5, 0},
        {"screws 3.9", 0, 6, 6, 0, 2, 0, 3.9, 2.5, 71},
        {"screws 3.9 on switched-off sheathing 2", 0, 6, 6, 0, 0, 2, 2.5, 3.9, 71},
        {"ratio before diameter", 0, 3, 6, 0, 2, 0, 3.9, 2.5, 67},
    };
    for (const Case& k : cases) {
        SetUp();
        Panel_Header& h = Panel_Data.header;
        h.inner_ribs_like_outer = 0;
        h.sheathing2_on = k.sheathing2_on;
        h.rib_width = k.rib_width;
        h.inner_rib_width = k.inner_width;
        h.rib_material = k.rib_material;
        h.rib_grade = k.rib_material == -12 ? 0 : 5;
        Panel_Data.fastener_codes.fastener_kind[0] = k.kind0;
        Panel_Data.fastener_codes.fastener_kind[1] = k.kind1;
        Panel_Data.sheathing_values.fastener_diameter[0] = k.d0;
        Panel_Data.sheathing_values.fastener_diameter[1] = k.d1;
        Panel_Data.sheathing_values.fastener_spacing[0] = 100.0;
        Panel_Data.check_list.count = 5;
        for (double& v : u) v = -5.0;
        Panel_Data.results.connection_results[0][1].f_v_rd = 77.0;
        const int code = Run_All();
        EXPECT_EQ(code, k.expected) << k.what;
        if (k.expected == 0) continue;
        EXPECT_EQ(Panel_Data.check_list.count, 0) << k.what;
        EXPECT_TRUE(Seen.empty()) << k.what;
        EXPECT_EQ(u[0], -5.0) << k.what;
        EXPECT_EQ(Panel_Data.results.connection_results[0][1].f_v_rd, 0.0) << k.what;
    }
}

TEST_F(Panel_Analysis, CheckListNamesInOrderAndGoverningFirstMaximum) {
    Add_Record(0, 3, 10.0, 5.0);   // the same as record 0
    Add_Record(2, 1, 4.0, 5.0);
    Add_Service_Record(1, 2, 3.0);
    double total = -1;
    EXPECT_EQ(Run_All(&total), 0);
    const char* names[] = {"Scheibenbeanspruchung"_cp, "Schwellenpressung"_cp, "Druckgurt"_cp,
                           "Vertikale Rippen außen"_cp, "Vertikale Rippen innen"_cp,
                           "Verformung Tragfähigkeit"_cp, "Verformung Gebrauchstauglichkeit"_cp};
    ASSERT_EQ(Panel_Data.check_list.count, 7);
    double largest = 0;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Name(i), names[i]);
        EXPECT_EQ(Panel_Data.check_list.codes[i], i) << names[i];
        EXPECT_TRUE(std::isfinite(Panel_Data.check_list.utilisations[i]));
        EXPECT_GT(Panel_Data.check_list.utilisations[i], 0.0) << names[i];
        largest = std::max(largest, Panel_Data.check_list.utilisations[i]);
    }
    EXPECT_EQ(total, largest);
    // Records 0 and 3 of group 0 tie: the first in table order governs.
    for (int check = 0; check < 6; ++check) {
        EXPECT_EQ(Panel_Data.results.governing[check].group, 0) << check;
        EXPECT_EQ(Panel_Data.results.governing[check].record, 0) << check;
    }
    EXPECT_EQ(Panel_Data.results.governing[CHECK_SLS_DEFORMATION].group, 1);
    EXPECT_EQ(Panel_Data.results.governing[CHECK_SLS_DEFORMATION].record, 2);
    EXPECT_EQ(Panel_Data.check_list.utilisations[0], Panel_Data.results.racking[0][0].utilisation);
    EXPECT_EQ(u[0], Panel_Data.results.racking[2][1].utilisation) << "the pointer keeps the last combination";
    // Used records are numbered through all groups.
    EXPECT_EQ(Panel_Data.design_table.groups[0].records[0].position, 1);
    EXPECT_EQ(Panel_Data.design_table.groups[0].records[3].position, 2);
    EXPECT_EQ(Panel_Data.design_table.groups[2].records[1].position, 3);
    EXPECT_EQ(Panel_Data.service_table.groups[1].records[2].position, 1);
    EXPECT_EQ(Seen.size(), 12u) << "four designs per design combination";
}

// Every kind has its whole row (a name that fits the check list's line,
// every function of the analysis) and its whole chapter in the output
// list, found by its code; no code beyond the kinds has a chapter. A row or
// chapter a new kind leaves half empty fails here before any run crashes.
TEST(Check_Kinds, EveryKindHasItsWholeRowAndItsWholeChapter) {
    for (int code = 0; code < PANEL_CHECK_KINDS; ++code) {
        SCOPED_TRACE(code);
        const Panel_Check_Kind& k = Panel_Check_Kinds[code];
        EXPECT_EQ(k.code, code);
        ASSERT_NE(k.name, nullptr);
        EXPECT_GT(std::strlen(k.name), 0u);
        EXPECT_LT(std::strlen(k.name), static_cast<std::size_t>(PANEL_CHECK_NAME));
        EXPECT_TRUE(k.applies && k.compute && k.clear && k.writes_whole_entry);
        const Panel_Check_Chapter* chapter = Panel_Check_Chapter_Of(code);
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(chapter->code, code);
        ASSERT_NE(chapter->title, nullptr);
        EXPECT_GT(std::strlen(chapter->title), 0u);
        EXPECT_TRUE(chapter->head && chapter->lines);
    }
    EXPECT_EQ(Panel_Check_Chapter_Of(-1), nullptr);
    EXPECT_EQ(Panel_Check_Chapter_Of(PANEL_CHECK_KINDS), nullptr);
}

// Each entry of the check list carries the code of its kind, whatever
// place the checks asked give it: the sill, the inner studs and the
// serviceability deformation are entries 0, 1 and 2.
TEST_F(Panel_Analysis, EachEntryOfTheCheckListCarriesItsKindsCode) {
    Add_Service_Record(1, 2, 3.0);
    double sill = -1, inner = -1, sls = -1;
    ASSERT_EQ(Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, nullptr, nullptr, &sill, nullptr, nullptr, &inner, nullptr,
                                   &sls),
              0);
    ASSERT_EQ(Panel_Data.check_list.count, 3);
    const int codes[] = {CHECK_SILL, CHECK_INNER_STUDS, CHECK_SLS_DEFORMATION};
    const char* names[] = {"Schwellenpressung", "Vertikale Rippen innen", "Verformung Gebrauchstauglichkeit"};
    const double values[] = {sill, inner, sls};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Panel_Data.check_list.codes[i], codes[i]) << i;
        EXPECT_EQ(Name(i), names[i]);
        EXPECT_EQ(Panel_Data.check_list.utilisations[i], values[i]) << names[i] << ": one combination each";
    }
}

TEST_F(Panel_Analysis, SelectedRecordRunsAloneAndKeepsPositions) {
    Add_Record(2, 5, 20.0, 5.0);
    Panel_Data.design_table.groups[0].records[0].position = 17;
    Panel_Data.design_table.groups[2].records[5].position = 9;
    Panel_Data.results.racking[0][0].utilisation = -3.0;
    Compute_Panel_Checks(Test_Run(), 2, 5, -1, -1, nullptr, &u[0], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Seen.size(), 4u);
    EXPECT_EQ(Panel_Data.results.racking[0][0].utilisation, -3.0);
    EXPECT_EQ(u[0], Panel_Data.results.racking[2][5].utilisation);
    EXPECT_EQ(Panel_Data.design_table.groups[0].records[0].position, 17);
    EXPECT_EQ(Panel_Data.design_table.groups[2].records[5].position, 9);
    ASSERT_EQ(Panel_Data.check_list.count, 1);
    EXPECT_EQ(Name(0), "Scheibenbeanspruchung");
}

TEST_F(Panel_Analysis, EmptyDesignTableListsSixChecksAtZero) {
    Panel_Data.design_table.groups[0].used = 0;
    double total = -1;
    EXPECT_EQ(Run_All(&total), 0);
    ASSERT_EQ(Panel_Data.check_list.count, 6) << "no serviceability record: not listed";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Panel_Data.check_list.utilisations[i], 0.0);
    EXPECT_EQ(total, 0.0);
    EXPECT_EQ(Panel_Data.results.sls_deformation_done, 0);

    // Without a design combination the fasteners are designed once all the
    // same (their spacings hold whatever the loads): a serviceability
    // record gets their stiffnesses, which no load-duration class changes,
    // and gives the same result as with a design combination beside it.
    Add_Service_Record(0, 0, 5.0);
    EXPECT_EQ(Run_All(&total), 0);
    ASSERT_EQ(Panel_Data.check_list.count, 7);
    const double alone = Panel_Data.check_list.utilisations[6];
    EXPECT_GT(alone, 0.0);
    EXPECT_LT(alone, PANEL_UTILISATION_UNDEFINED);
    Add_Record(0, 0, 0.0, 0.0);
    EXPECT_EQ(Run_All(&total), 0);
    ASSERT_EQ(Panel_Data.check_list.count, 7);
    EXPECT_EQ(Panel_Data.results.sls_deformation_done, 1);
    EXPECT_EQ(total, Panel_Data.check_list.utilisations[6]);
    EXPECT_EQ(total, alone);

    Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, nullptr, &u[0], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Panel_Data.check_list.count, 1) << "checks without a pointer are left out";
    EXPECT_EQ(Panel_Data.results.sls_deformation_done, 0);
}

TEST_F(Panel_Analysis, CharacteristicModeRebuildsTheDesignTable) {
    panel_test::Annex_Environment::Ensure();
    Panel_Data.input_mode = 1;
    for (Load_Case_Record& lc : Panel_Data.load_cases) lc.active = 0;
    Panel_Data.load_cases[0].active = 1;
    Panel_Data.load_cases[0].e_left = Panel_Data.load_cases[0].e_right = 2.0;
    Panel_Data.load_cases[4].active = 1;
    Panel_Data.load_cases[4].f_v = 8.0;
    Run_All();
    int used = 0;
    for (const Combination_Group& g : Panel_Data.design_table.groups)
        for (const Combination_Record& c : g.records) used += g.used && c.used;
    EXPECT_GT(used, 0);
    EXPECT_EQ(Seen.size(), 4u * used);
    EXPECT_EQ(Panel_Data.design_table.groups[0].records[0].f_v == 10.0, false) << "the entered record is gone";
}

TEST_F(Panel_Analysis, AlikeMembersAreCopiedAfterTheInputTests) {
    Panel_Header& h = Panel_Data.header;
    h.inner_ribs_like_outer = 1;
    h.inner_rib_width = 3;  // would fail the ratio test if it were read
    h.rib_width = 8;
    h.chords_alike = 1;
    h.chord_width = 7;
    h.bottom_chord_width = 12;
    h.sheathing2_on = 1;
    EXPECT_EQ(Run_All(), 0);
    EXPECT_EQ(h.inner_rib_width, 8.0);
    EXPECT_EQ(h.bottom_chord_width, 7.0);
    EXPECT_EQ(Panel_Data.results.kv2, 0.5);
    EXPECT_EQ(Panel_Data.results.kv1, 1.0);
}

TEST_F(Panel_Analysis, ZeroCapacityGivesTheErrorAndFiniteUtilisations) {
    struct Case {
        const char* what;
        void (*change)();
        int code;
    };
    const Case cases[] = {
        // A thickness or spacing of 0 is no panel: refused before the checks.
        {"sheathing thickness 0", [] { Panel_Data.sheathing_values.sheathing_thickness[0] = 0; }, PANEL_ERROR_INPUT},
        {"fastener capacity 0", [] { Fake.f_v_rd[0] = 0; }, 170},
        {"fastener spacing 0: refused", [] { Panel_Data.sheathing_values.fastener_spacing[0] = 0; }, PANEL_ERROR_INPUT},
        {"fastener stiffness 0", [] { Fake.k_ser[0] = 0; }, 170},
        {"chord grade without values", [] { Panel_Data.header.chord_grade = 999; }, 170},
    };
    for (const Case& k : cases) {
        SetUp();
        Add_Service_Record(0, 0, 5.0);
        k.change();
        double total = 0;
        EXPECT_EQ(Run_All(&total), k.code) << k.what;
        EXPECT_TRUE(std::isfinite(total)) << k.what;
        if (k.code == PANEL_ERROR_INPUT) {
            EXPECT_EQ(Panel_Data.check_list.count, 0) << k.what << ": nothing computed";
            continue;
        }
        EXPECT_GT(total, 1.0) << k.what << ": never shown as fulfilled";
        for (int i = 0; i < Panel_Data.check_list.count; ++i)
            EXPECT_TRUE(std::isfinite(Panel_Data.check_list.utilisations[i])) << k.what << " " << Name(i);
        for (double v : u) EXPECT_TRUE(std::isfinite(v)) << k.what;
    }
    EXPECT_EQ(std::string(Panel_Get_Error_Text(Test_Run(), PANEL_ERROR_ZERO_CAPACITY)),
              "Tragfähigkeit ist 0 - Eingaben prüfen"_cp);
    EXPECT_EQ(std::string(Panel_Get_Error_Text(Test_Run(), 74)), "Nagelabstand a1 zu klein");
}

TEST_F(Panel_Analysis, ErrorOfTheLastCombinationIsReturnedAndChecksRunOn) {
    Add_Record(0, 1, 10.0, 5.0);
    Fake.codes = {9, 0, 0, 0, 0, 0, 0, 0};  // the first combination's outer ribs
    EXPECT_EQ(Run_All(), 0) << "the last combination designed cleanly";
    Seen.clear();
    Fake.codes = {0, 0, 0, 0, 9, 0, 0, 0};
    EXPECT_EQ(Run_All(), 9);
    EXPECT_EQ(Panel_Data.check_list.count, 6);
}

TEST_F(Panel_Analysis, AnnexOfRecommendedValuesClearsTheAltitudeSwitch) {
    Panel_Data.fastener_codes.snow_above_1000m = 1;
    Vm_Annex_EC5 = &annex;
    annex.variant = 1;
    Run_All();
    EXPECT_EQ(Panel_Data.fastener_codes.snow_above_1000m, 1u);
    annex.variant = 0;
    Run_All();
    EXPECT_EQ(Panel_Data.fastener_codes.snow_above_1000m, 0u);
}

TEST_F(Panel_Analysis, SelfWeight) {
    const double gamma = Mat_Get_Unit_Weight(0, 5);
    ASSERT_GT(gamma, 0.0);
    Panel_Header& h = Panel_Data.header;
    h.overhang_left = h.overhang_right = 0;
    Load_Case_Record lc{};
    lc.f_v = 3;
    Compute_Self_Weight(Panel_Data, &lc);
    EXPECT_NEAR(lc.f_c_right, gamma * 2.4 * 0.06 * 0.14, 1e-12);
    EXPECT_NEAR(lc.f_c_inner, gamma * 2.4 * 0.06 * 0.14, 1e-12);
    EXPECT_EQ(lc.f_v, 0.0);
    const double board = Mat_Get_Unit_Weight(4, Panel_Data.sheathing_ints.sheathing_grade[0]);
    EXPECT_NEAR(lc.e_left, 2 * gamma * 0.06 * 0.14 + board * 0.012 * 2.4, 1e-12);
    EXPECT_EQ(lc.e_left, lc.e_right);

    h.overhang_left = 10;
    h.overhang_right = 25;  // the larger overhang carries the chord pieces
    Compute_Self_Weight(Panel_Data, &lc);
    EXPECT_NEAR(lc.f_c_right, gamma * 2.4 * 0.06 * 0.14 + 2 * gamma * 0.06 * 0.14 * 0.25, 1e-12);

    h.sheathing2_on = 1;
    Compute_Self_Weight(Panel_Data, &lc);
    EXPECT_NEAR(lc.e_left, 2 * gamma * 0.06 * 0.14 + 2 * board * 0.012 * 2.4, 1e-12);
}

TEST_F(Panel_Analysis, SelfWeightOfTheExample) {
    // 240 cm high, ribs 6/14 cm of C24, no overhang. C24 weighs
    // rho_mean 420 kg/m³ = 4.2 kN/m³, so the end rib carries
    // 4.2 x 2.4 x 0.06 x 0.14 = 0.084672 kN.
    ASSERT_NEAR(Mat_Get_Unit_Weight(0, 5), 4.2, 1e-12);
    Load_Case_Record lc{};
    Compute_Self_Weight(Panel_Data, &lc);
    EXPECT_NEAR(lc.f_c_right, 0.084672, 1e-9);
}

// Within one run the checks keep the catalogue values they asked for and
// what they formed from the panel alone (buckling factors, stiffnesses,
// racking capacities); a member, sheathing or fastener design changed
// between two combinations of the run is taken anew: every check then
// gives what it gives outside a run.
TEST_F(Panel_Analysis, CatalogueValuesKeptWithinARunFollowEveryInput) {
    struct Checks {
        std::vector<unsigned char> bytes;
        bool operator==(const Checks&) const = default;
    };
    auto checks = [] {
        Racking_Result racking{};
        Sill_Result sill{};
        Chord_Result chord{};
        Stud_Result outer{}, inner{};
        Deformation_Result deformation{};
        Compute_Racking_Utilisation(Test_Run(), 0, 0, &racking);
        Compute_Sill_Utilisation(Test_Run(), 0, 0, &sill);
        Compute_Chord_Utilisation(Test_Run(), 0, 0, &chord);
        Compute_Outer_Stud_Utilisation(Test_Run(), 0, 0, &outer);
        Compute_Inner_Stud_Utilisation(Test_Run(), 0, 0, &inner);
        Compute_ULS_Deformation(Test_Run(), 0, 0, &deformation);
        Checks c;
        auto add = [&c](const auto& record) {
            const auto* b = reinterpret_cast<const unsigned char*>(&record);
            c.bytes.insert(c.bytes.end(), b, b + sizeof record);
        };
        add(racking), add(sill), add(chord), add(outer), add(inner), add(deformation);
        return c;
    };
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"sheathing thickness", [] { Panel_Data.sheathing_values.sheathing_thickness[0] = 22.0; }},
        {"chord grade", [] { Panel_Data.header.chord_grade = Panel_Data.header.bottom_chord_grade = 3; }},
        {"rib grade", [] { Panel_Data.header.rib_grade = Panel_Data.header.inner_rib_grade = 2; }},
        {"chord width", [] { Panel_Data.header.chord_width = Panel_Data.header.bottom_chord_width = 10.0; }},
        {"inner rib width", [] { Panel_Data.header.inner_rib_width = 16.0; }},
        {"frame service class", [] { Panel_Data.fastener_codes.rib_service_class = 3; }},
        {"slip modulus of a fastener design", [] { Panel_Data.results.connection_results[0][2].k_ser *= 2.0; }},
        {"fastener capacity",
         [] {
             for (Vm_Result& r : Panel_Data.results.connection_results[0]) r.f_v_rd *= 0.5;
         }},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(Run_All(), 0) << c.what;
        Get_Panel_Material_Factors(Panel_Data, 0);
        Open_Run_Memos(Test_Run());
        const Checks before = checks();
        c.change();
        const Checks with = checks();
        Close_Run_Memos(Test_Run());
        const Checks without = checks();
        EXPECT_TRUE(with == without) << c.what;
        EXPECT_FALSE(with == before) << c.what << " makes a difference";
        TearDown();
    }
}

// Within one run the chord's support forces keep the rib axes they were
// laid out on; a rib spacing or panel width changed within the run gives
// the forces it gives outside a run.
TEST_F(Panel_Analysis, RibForcesWithinARunFollowTheRibLayout) {
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"rib spacing", [] { Panel_Data.header.rib_spacing = 50.0; }},
        {"panel width", [] { Panel_Data.header.panel_width = 260.0; }},
    };
    for (const auto& c : cases) {
        SetUp();
        Open_Run_Memos(Test_Run());
        double before[8] = {}, with[8] = {}, without[8] = {};
        const int n_before = Panel_Rib_Forces(Test_Run(), 3.0, 5.0, before, 8);
        c.change();
        // Other line loads, so that the last chord solved is not the answer.
        ASSERT_GT(Panel_Rib_Forces(Test_Run(), 4.0, 4.0, with, 8), 0) << c.what;
        const int n_with = Panel_Rib_Forces(Test_Run(), 3.0, 5.0, with, 8);
        Close_Run_Memos(Test_Run());
        const int n_without = Panel_Rib_Forces(Test_Run(), 3.0, 5.0, without, 8);
        ASSERT_GT(n_without, 0) << c.what;
        EXPECT_EQ(n_with, n_without) << c.what;
        EXPECT_EQ(std::memcmp(with, without, sizeof with), 0) << c.what;
        EXPECT_TRUE(n_before != n_without || std::memcmp(before, without, sizeof before) != 0)
            << c.what << " makes a difference";
        TearDown();
    }
}

}  // namespace
// The analysis works on the panel its run is handed and on nothing else: a
// second record holding the same panel gives the same utilisations, while
// the program's record, changed meanwhile to a panel with twice the
// racking load, is left byte for byte as it was.
TEST_F(Panel_Analysis, RunWorksOnThePanelItIsHandedAndLeavesTheOtherAlone) {
    Add_Service_Record(1, 0, 3.0);
    double expected_total = -1;
    ASSERT_EQ(Run_All(&expected_total), 0);
    ASSERT_EQ(Panel_Data.check_list.count, 7);
    double expected[7];
    for (int i = 0; i < 7; ++i) expected[i] = Panel_Data.check_list.utilisations[i];

    // The same panel once more in a record of its own (no remarks: the
    // program's record owns them).
    static Panel_Record other;
    std::memcpy(static_cast<void*>(&other), &Panel_Data, sizeof other);
    other.remarks = nullptr;
    auto run = std::make_unique<Panel_Run_State>(other);
    run->fastener_memo.design = Fake_Design;
    run->fastener_memo.enabled = false;

    // The program's record now holds another panel.
    Panel_Data.design_table.groups[0].records[0].f_v *= 2.0;
    std::vector<unsigned char> before(sizeof Panel_Data);
    std::memcpy(before.data(), &Panel_Data, sizeof Panel_Data);

    double total = -1;
    double u[PANEL_CHECK_KINDS];
    ASSERT_EQ(Compute_Panel_Checks(*run, -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]), 0);
    EXPECT_EQ(total, expected_total);
    ASSERT_EQ(other.check_list.count, 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(other.check_list.utilisations[i], expected[i]) << i;
    EXPECT_EQ(std::memcmp(before.data(), &Panel_Data, sizeof Panel_Data), 0) << "the program's record was touched";
}


// A combination is empty only when all five of its loads are zero: one load
// alone (each of the five in turn, E_r among them) makes it a combination
// that is numbered and checked, for the design and the serviceability
// table alike. An empty one is neither numbered nor checked.
TEST_F(Panel_Analysis, ACombinationWithAnyOneLoadIsCheckedAndNumbered) {
    struct Case {
        const char* what;
        int field;  // 0 E_l, 1 E_r, 2 F_edge, 3 F_inner, 4 F_v, -1 none
    } const cases[] = {{"E_l", 0}, {"E_r", 1}, {"F_Rand", 2}, {"F_innen", 3}, {"F_v", 4}, {"nothing", -1}};
    for (const Case& k : cases) {
        SetUp();
        Combination_Record& d = Add_Record(0, 1, 0.0, 0.0);
        Combination_Record& s = Add_Service_Record(0, 0, 0.0);
        for (Combination_Record* c : {&d, &s}) {
            double* values[5] = {&c->e_left, &c->e_right, &c->values_a[0], &c->values_a[1], &c->f_v};
            if (k.field >= 0) *values[k.field] = 150.0;
        }
        const bool loaded = k.field >= 0;
        EXPECT_EQ(Combination_Is_Empty(d), !loaded) << k.what;
        ASSERT_EQ(Run_All(), 0) << k.what;
        // Record 0 (F_v 10 kN, 5 kN/m) is number 1, the other one follows.
        EXPECT_EQ(Panel_Data.design_table.groups[0].records[0].position, 1) << k.what;
        EXPECT_EQ(d.position, loaded ? 2 : 0) << k.what;
        EXPECT_EQ(Seen.size(), loaded ? 8u : 4u) << k.what << ": four designs per checked design combination";
        EXPECT_EQ(s.position, loaded ? 1 : 0) << k.what;
        EXPECT_EQ(Panel_Data.results.sls_deformation_done, loaded ? 1 : 0) << k.what;
        EXPECT_EQ(Panel_Data.check_list.count, loaded ? 7 : 6) << k.what;
    }
    // 150 kN/m on the right end only outweighs 5 kN/m for the sill: the
    // combination loaded there governs the sill check.
    SetUp();
    Add_Record(0, 1, 0.0, 0.0).e_right = 150.0;
    ASSERT_EQ(Run_All(), 0);
    EXPECT_EQ(Panel_Data.results.governing[CHECK_SILL].record, 1);
    EXPECT_GT(Panel_Data.results.sill[0][1].utilisation, Panel_Data.results.sill[0][0].utilisation);
}

// A board drier than its frame: every pair of classes, both sheathings,
// sheathing 2 on and off. Frame 2 with boards 1, 2 (the racking case that
// gives 79 % instead of 93 %): only the class-1 board is below.
TEST_F(Panel_Analysis, BoardBelowTheFramesServiceClassIsNamedOnlyWhereItIsLower) {
    for (unsigned frame = 1; frame <= 3; ++frame)
        for (unsigned board = 1; board <= 3; ++board)
            for (int on = 0; on <= 1; ++on) {
                Panel_Record p = Panel_Data;
                p.fastener_codes.rib_service_class = frame;
                p.fastener_codes.sheathing_service_class[0] = board;
                p.fastener_codes.sheathing_service_class[1] = board;
                p.header.sheathing2_on = on;
                const bool lower = board < frame;
                SCOPED_TRACE(std::to_string(frame) + "/" + std::to_string(board) + " on " + std::to_string(on));
                EXPECT_EQ(Sheathing_Class_Below_Frame(p, 0), lower);
                EXPECT_EQ(Sheathing_Class_Below_Frame(p, 1), lower && on);
                EXPECT_FALSE(Sheathing_Class_Below_Frame(p, 2));
                EXPECT_FALSE(Sheathing_Class_Below_Frame(p, -1));
            }
}

// A run over all combinations leaves nothing of an earlier run in the
// results, whatever that run examined: its results are byte for byte those
// of the same run on empty results. Each case runs a richer panel first
// (inner ribs, more combinations, both tables, every check), then a leaner
// one with the checks it asks.
TEST_F(Panel_Analysis, RunOverAllCombinationsLeavesNothingOfAnEarlierRun) {
    struct Case {
        const char* what;
        double later_width;  // cm; 60 leaves two ribs (no inner studs)
        bool later_groups;   // the later run keeps group 2 and the service table
        bool later_two;      // the later panel keeps its second sheathing
        bool asked[PANEL_CHECK_KINDS];
    };
    const Case cases[] = {
        {"every check, fewer combinations", 200.0, false, true, {true, true, true, true, true, true, true}},
        {"no inner ribs", 60.0, true, true, {true, true, true, true, true, true, true}},
        {"one sheathing", 200.0, true, false, {true, true, true, true, true, true, true}},
        // The deformation at the ultimate limit state reads the sill check's
        // entry of its combination: an earlier one must not reach it.
        {"no sill check", 200.0, true, true, {true, false, true, true, true, true, true}},
        {"racking and deformation only", 60.0, false, false, {true, false, false, false, false, true, false}},
        // No racking check: no fastener designs are kept for the list.
        {"no racking check", 200.0, true, true, {false, true, true, true, true, true, true}},
    };
    auto run = [](const bool asked[PANEL_CHECK_KINDS]) {
        double v[PANEL_CHECK_KINDS] = {};
        double* out[PANEL_CHECK_KINDS];
        for (int k = 0; k < PANEL_CHECK_KINDS; ++k) out[k] = asked[k] ? &v[k] : nullptr;
        return Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, nullptr, out[0], out[1], out[2], out[3], out[4], out[5],
                                    out[6]);
    };
    const bool all[PANEL_CHECK_KINDS] = {true, true, true, true, true, true, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Panel_Data.header.sheathing2_on = 1;
        Panel_Data.header.sheathing2_like_1 = 1;
        for (int r = 0; r < 12; ++r) Add_Record(0, r, 6.0 + r, 2.0 + 0.5 * r).values_a[0] = 3.0;
        Add_Record(2, 1, 4.0, 5.0);
        Add_Service_Record(0, 0, 2.0);
        Add_Service_Record(1, 2, 3.0);
        ASSERT_EQ(run(all), 0);
        ASSERT_EQ(Panel_Data.check_list.count, 7);
        // The later panel.
        for (int r = 3; r < 12; ++r) Panel_Data.design_table.groups[0].records[r].used = 0;
        Panel_Data.design_table.groups[0].records[1].f_v = 9.5;
        if (!c.later_groups) {
            Panel_Data.design_table.groups[2].used = 0;
            Panel_Data.service_table.groups[0].used = Panel_Data.service_table.groups[1].used = 0;
        }
        Panel_Data.header.panel_width = c.later_width;
        Panel_Data.header.sheathing2_on = c.later_two ? 1 : 0;
        const int code = run(c.asked);
        auto after = std::make_unique<Analysis_Results>(Panel_Data.results);
        // The same run on empty results.
        std::memset(static_cast<void*>(&Panel_Data.results), 0, sizeof Panel_Data.results);
        EXPECT_EQ(run(c.asked), code);
        if (c.later_width < 100.0) {
            EXPECT_FALSE(Panel_Has_Inner_Ribs(Panel_Data));
        }
        EXPECT_EQ(std::memcmp(after.get(), &Panel_Data.results, sizeof Panel_Data.results), 0);
        // Where they differ, by check and combination.
        const auto same = [&](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                const Analysis_Results& a = *after;
                const Analysis_Results& b = Panel_Data.results;
                EXPECT_TRUE(same(a.racking[g][r], b.racking[g][r])) << "racking " << g << "/" << r;
                EXPECT_TRUE(same(a.sill[g][r], b.sill[g][r])) << "sill " << g << "/" << r;
                EXPECT_TRUE(same(a.chord[g][r], b.chord[g][r])) << "chord " << g << "/" << r;
                EXPECT_TRUE(same(a.outer_studs[g][r], b.outer_studs[g][r])) << "outer studs " << g << "/" << r;
                EXPECT_TRUE(same(a.inner_studs[g][r], b.inner_studs[g][r])) << "inner studs " << g << "/" << r;
                EXPECT_TRUE(same(a.uls_deformation[g][r], b.uls_deformation[g][r])) << "ULS " << g << "/" << r;
                EXPECT_TRUE(same(a.sls_deformation[g][r], b.sls_deformation[g][r])) << "SLS " << g << "/" << r;
            }
    }
}

}  // namespace analysis_test
