// Factor rows of a check: the collector with and without keep_all, the
// tables a check type's rule, check kind and combination kind choose
// (snow variants and gamma_G sets included), the fatigue rows of type 43,
// the annex psi choice, bridge rows with their warnings and design
// situation, the comparison of row arrays and the psi2 / psi1 of an action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nachweise/checks/nchw_factors_fixture.h"
#include "platform/cp437.h"

namespace {

using nchw_factor_test::Action;
using nchw_factor_test::Add_Actions;
using nchw_factor_test::Expect_Rows;
using nchw_factor_test::Expected_Row;
using nchw_factor_test::Names;
using nchw_factor_test::Rows;
using nchw_factor_test::Select_All_Actions;
using nchw_factor_test::Table;

using FactorRows = NchwFactors;


// ---- Collecting ------------------------------------------------------------

TEST_F(FactorRows, CollectorKeepsOrSkipsByKindPsiAndGamma) {
    // A permanent action whose gamma_sup is 0 but gamma_inf 1, and a roof load
    // (psi index 5, all psi 0 by default).
    double gamma_sup[6] = {0, 1.5, 1.5, 1.5, 1, 1};
    double gamma_inf[6] = {1, 0, 0, 0, 1, 1};
    const double* psi_1 = Nchw_Factor_Tables.DIN1045_psi_1;
    const double* psi_2 = Nchw_Factor_Tables.DIN1045_psi_2;
    Add_Actions({{1, 1, 0, 0}, {2, 2, 5, 0}, {3, 2, 6, 0}, {4, 7, 0, 0}, {5, 2, 11, 0}, {6, 99, 0, 0}});
    Select_All_Actions();
    Nchw_Reset_Loadcase_Table(2);
    Nchw_Add_Loadcase_Item(11, "G", 0, 0);
    Nchw_Add_Loadcase_Item(12, "S", 1, 0);
    nchw_factor_test::Select_All_Loadcases();

    struct Case {
        const char* what;
        int basis;
        int keep_all;
        std::vector<int> numbers;
    } cases[] = {
        {"actions, strict: no kind 1 with gamma_sup 0, no all-zero psi", NCHW_BASIS_ACTIONS, 0, {3, 6}},
        {"actions, keep all: kinds and psi indices out of range still skipped", NCHW_BASIS_ACTIONS, 1, {1, 2, 3, 6}},
        {"load cases, strict: gamma_inf alone keeps the permanent one", NCHW_BASIS_LOADCASES, 0, {11}},
        {"load cases, keep all", NCHW_BASIS_LOADCASES, 1, {11, 12}},
    };
    for (const Case& c : cases) {
        Rows r;
        r.rows = Nchw_Collect_Factor_Records(c.basis, gamma_inf, gamma_sup, psi_1, psi_2, &r.count, c.keep_all);
        ASSERT_EQ(r.count, static_cast<int>(c.numbers.size())) << c.what;
        for (int i = 0; i < r.count; ++i) EXPECT_EQ(r.rows[i].number, c.numbers[i]) << c.what;
    }

    // The factors of the kept rows: psi 1.0 outside kinds 2 and 4, the
    // accidental kind at gamma index 5, a load case read through its action.
    Rows r;
    r.rows = Nchw_Collect_Factor_Records(NCHW_BASIS_ACTIONS, gamma_inf, gamma_sup, psi_1, psi_2, &r.count, 1);
    ASSERT_EQ(r.count, 4);
    EXPECT_EQ(r.rows[0].psi_dom, 1.0);
    EXPECT_EQ(r.rows[0].gamma_sup, 0.0);
    EXPECT_EQ(r.rows[0].gamma_inf, 1.0);
    EXPECT_EQ(r.rows[2].psi_dom, 0.2);  // DIN1045_psi_1 of snow
    EXPECT_EQ(r.rows[2].psi_sub, 0.0);
    EXPECT_EQ(r.rows[3].gamma_sup, 1.0);
    EXPECT_EQ(r.rows[3].psi_dom, 1.0);
}

TEST_F(FactorRows, CollectorWithoutSelectionLeavesTheCount) {
    Add_Actions({{1, 1, 0, 0}});
    const auto& t = Nchw_Factor_Tables;
    int count = 42;
    EXPECT_EQ(Nchw_Collect_Factor_Records(NCHW_BASIS_ACTIONS, t.DIN1045_gamma_inf1_linear_norm,
                                          t.DIN1045_gamma_sup1_linear_norm, t.DIN1045_psi_X, t.DIN1045_psi_0, &count,
                                          1),
              nullptr);
    EXPECT_EQ(count, 42);
    // Selected but nothing kept: none and 0.
    Add_Actions({{1, 2, 5, 0}});
    Select_All_Actions();
    EXPECT_EQ(Nchw_Collect_Factor_Records(NCHW_BASIS_ACTIONS, t.DIN1045_gamma_inf1_linear_norm,
                                          t.DIN1045_gamma_sup1_linear_norm, t.DIN1045_psi_1, t.DIN1045_psi_2, &count,
                                          0),
              nullptr);
    EXPECT_EQ(count, 0);
    // A failed allocation gives none and 0.
    count = 42;
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(Nchw_Collect_Factor_Records(NCHW_BASIS_ACTIONS, t.DIN1045_gamma_inf1_linear_norm,
                                          t.DIN1045_gamma_sup1_linear_norm, t.DIN1045_psi_X, t.DIN1045_psi_0, &count,
                                          1),
              nullptr);
    EXPECT_EQ(count, 0);
}

// ---- Tables of a check type ------------------------------------------------------

// The actions of the table tests: permanent, snow (psi index 6), restraint
// of psi index 8, accidental, seismic.
const std::vector<Action> MIX = {{1, 1, 0, 0}, {2, 2, 6, 0}, {3, 4, 8, 0}, {4, 99, 0, 0}, {5, 100, 0, 0}};

struct Type_Case {
    const char* what;
    int rule;
    int kind;
    int combination;
    int code;
    int snow;
    int gamma_set;  // Nchw_Din1055_Gamma_G_Set
    Names tables;
};

TEST_F(FactorRows, CheckTypeChoosesItsTables) {
    const Type_Case cases[] = {
        {"DIN 1055-100 fatigue", 1, 1, 1, 33, 0, 1,
         {"DIN1045_psi_mued", "DIN1045_psi_mued", "DIN1045_gamma_sup1_linear_mued", "DIN1045_gamma_inf1_linear_mued"}},
        {"DIN 1055-100 accidental code 71", 1, 1, 1, 71, 0, 1,
         {"DIN1045_psi_1", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spec", "DIN1045_gamma_inf1_linear_spec"}},
        {"DIN 1055-100 accidental code 124 with snow", 1, 1, 1, 124, 1, 1,
         {"DIN1045_psi_1snow", "DIN1045_psi_2snow", "DIN1045_gamma_sup1_linear_spec",
          "DIN1045_gamma_inf1_linear_spec"}},
        {"DIN 1055-100 code 82 with snow", 1, 1, 1, 82, 1, 1,
         {"DIN1045_psi_2snow", "DIN1045_psi_2snow", "DIN1045_gamma_sup1_linear_spec",
          "DIN1045_gamma_inf1_linear_spec"}},
        {"DIN 1055-100 standard, gamma_G set 1", 1, 1, 1, 221, 0, 1,
         {"DIN1045_psi_X", "DIN1045_psi_0", "DIN1045_gamma_sup1_linear_norm", "DIN1045_gamma_inf1_linear_norm"}},
        {"DIN 1055-100 standard, gamma_G set 2", 1, 1, 1, 221, 0, 2,
         {"DIN1045_psi_X", "DIN1045_psi_0", "DIN1045_gamma_sup1_linear_nor1", "DIN1045_gamma_inf1_linear_nor1"}},
        {"DIN 1055-100 standard, gamma_G set 3, snow", 1, 1, 1, 221, 1, 3,
         {"DIN1045_psi_X", "DIN1045_psi_0snow", "DIN1045_gamma_sup1_linear_nor2", "DIN1045_gamma_inf1_linear_nor2"}},
        {"DIN 1055-100 rare", 1, 2, 1, 221, 0, 1,
         {"DIN1045_psi_X", "DIN1045_psi_0", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"}},
        {"DIN 1055-100 frequent, snow", 1, 2, 2, 221, 1, 1,
         {"DIN1045_psi_1snow", "DIN1045_psi_2snow", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"}},
        {"DIN 1055-100 quasi-permanent", 1, 2, 4, 221, 0, 1,
         {"DIN1045_psi_2", "DIN1045_psi_2", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"}},
        {"Eurocode code 224", 2, 1, 1, 224, 0, 1,
         {"Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec"}},
        {"Eurocode standard, snow switch has no say", 2, 1, 1, 221, 1, 1,
         {"Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm"}},
        {"Eurocode rare", 2, 2, 1, 221, 0, 1,
         {"Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"}},
        {"Eurocode frequent", 2, 2, 2, 221, 0, 1,
         {"Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"}},
        {"Eurocode quasi-permanent", 2, 2, 4, 221, 0, 1,
         {"Eurocode_psi_2", "Eurocode_psi_2", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"}},
        {"DIN 18800 of any kind", 4, 7, 0, 221, 0, 1,
         {"DIN18800_psi_N", "DIN18800_psi_H", "DIN18800_gamma_sup1_norm", "DIN18800_gamma_inf1_norm"}},
        {"characteristic code 1", 8, 1, 1, 1, 0, 1,
         {"DIN1045_psi_X", "DIN1045_psi_X", "gamma_altenorm_NCHW001_sup", "gamma_altenorm_allways_inf"}},
        {"characteristic code 2", 8, 2, 4, 2, 0, 1,
         {"DIN1045_psi_X", "DIN1045_psi_X", "gamma_altenorm_NCHW002_sup", "gamma_altenorm_allways_inf"}},
        {"characteristic other code", 8, 1, 1, 221, 1, 1,
         {"DIN1045_psi_X", "DIN1045_psi_X", "gamma_altenorm_allways_sup", "gamma_altenorm_allways_inf"}},
    };
    nchw_factor_test::Make_Tables_Distinct();
    NAD_Get_EC1()->selector_a = 1;  // no annex psi choice here
    NAD_Get_EC1()->selector_b = 1;
    for (const Type_Case& c : cases) {
        Add_Actions(MIX);
        Nchw_Snow_Switch = c.snow;
        Nchw_Din1055_Gamma_G_Set = c.gamma_set;
        Nchw_Check* check = Make_Check(c.code, c.rule, c.kind, c.combination);
        int rule = -1, basis = -1, kind = -1, combination = -1;
        Rows r;
        r.rows = Nchw_Get_Check_Factor_Records(check, &r.count, &rule, &basis, &kind, &combination);
        // Accidental and seismic actions take part only in the characteristic rule.
        std::vector<Nchw_Factor_Record> expected;
        for (const Action& a : MIX)
            if (c.rule == 8 || (a.kind != 99 && a.kind != 100)) expected.push_back(Expected_Row(a, c.tables));
        Expect_Rows(r.rows, r.count, expected, c.what);
        EXPECT_EQ(rule, c.rule) << c.what;
        EXPECT_EQ(basis, 0) << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
        EXPECT_EQ(combination, c.combination) << c.what;
        for (int i = 0; i < Nchw_Action_Table.count; ++i) {
            const Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
            EXPECT_EQ(a.selected, c.rule == 8 || (a.kind != 99 && a.kind != 100) ? 1 : 0) << c.what;
        }
    }
}

TEST_F(FactorRows, CombinationsWithoutTablesGiveNoRowsAndReportNothing) {
    const struct {
        const char* what;
        int rule, kind, combination, gamma_set, extr_mask;
    } cases[] = {
        {"DIN 1055-100, check kind 3", 1, 3, 1, 1, 1},
        {"DIN 1055-100 serviceability, combination 3", 1, 2, 3, 1, 1},
        {"Eurocode serviceability, combination 0", 2, 2, 0, 1, 1},
        {"Eurocode, check kind 0", 2, 0, 1, 1, 1},
        {"DIN 1055-100 standard, gamma_G set 4", 1, 1, 1, 4, 1},
        {"unknown rule", 64, 1, 1, 1, 1},
        {"no extremisation in calculation mode 0", 2, 1, 1, 1, 2},
    };
    for (const auto& c : cases) {
        Add_Actions(MIX);
        Nchw_Din1055_Gamma_G_Set = c.gamma_set;
        Nchw_Check* check = Make_Check(221, c.rule, c.kind, c.combination);
        check->type->extr_mask = c.extr_mask;
        int rule = -1, basis = -1, kind = -1, combination = -1;
        Rows r;
        r.rows = Nchw_Get_Check_Factor_Records(check, &r.count, &rule, &basis, &kind, &combination);
        EXPECT_EQ(r.rows, nullptr) << c.what;
        EXPECT_EQ(r.count, 0) << c.what;
        EXPECT_EQ(rule + basis + kind + combination, -4) << c.what;
    }
    EXPECT_TRUE(Messages().empty());
    int count = 5;
    EXPECT_EQ(Nchw_Get_Check_Factor_Records(nullptr, &count, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(FactorRows, EurocodeFatigueKeepsAllRowsAndSetsPsiOneForFatigueActions) {
    // Fatigue flag on the snow and on a roof load whose psi are 0: the roof
    // load stays (keep_all), psi 1.0 for both; code 43 wins over the kind.
    Add_Actions({{1, 1, 0, 0}, {2, 2, 6, 1}, {3, 2, 5, 1}, {4, 2, 7, 0}, {5, 99, 0, 1}});
    NAD_Get_EC1()->selector_a = 2;  // the annex psi choice is not applied
    Nchw_Check* check = Make_Check(43, 2, 2, 4);
    int basis = -1;
    Rows r;
    r.rows = Nchw_Get_Check_Factor_Records(check, &r.count, nullptr, &basis, nullptr, nullptr);
    const auto& t = Nchw_Factor_Tables;
    const std::vector<Nchw_Factor_Record> expected = {
        {1, 1.0, 1.0, t.Eurocode_gamma_sup1_serv[0], t.Eurocode_gamma_inf1_serv[0]},
        {2, 1.0, 1.0, t.Eurocode_gamma_sup1_serv[1], t.Eurocode_gamma_inf1_serv[1]},
        {3, 1.0, 1.0, t.Eurocode_gamma_sup1_serv[1], t.Eurocode_gamma_inf1_serv[1]},
        {4, t.Eurocode_psi_1[7], t.Eurocode_psi_2[7], t.Eurocode_gamma_sup1_serv[1], t.Eurocode_gamma_inf1_serv[1]},
    };
    Expect_Rows(r.rows, r.count, expected, "type 43");
    EXPECT_EQ(basis, 0);
}

TEST_F(FactorRows, AnnexPsiChoiceBySelectors) {
    // Variable actions of psi index 7 (wind) follow selector B, the others
    // selector A; kinds other than 2 and 4 and unknown numbers stay.
    const struct {
        int selector_a, selector_b;
        bool wind_takes, other_takes;
    } cases[] = {{2, 2, true, true}, {2, 1, false, true}, {1, 2, true, false}, {1, 1, false, false}};
    Add_Actions({{1, 2, 7, 0}, {2, 4, 0, 0}, {3, 1, 0, 0}});
    for (const auto& c : cases) {
        NAD_Get_EC1()->selector_a = c.selector_a;
        NAD_Get_EC1()->selector_b = c.selector_b;
        Nchw_Factor_Record rows[] = {{1, 0.9, 0.3, 1.5, 0}, {2, 0.8, 0.2, 1.5, 0}, {3, 1, 0.1, 1.35, 1},
                                     {99, 0.7, 0.4, 1.5, 0}};
        Nchw_Apply_Annex_Psi_Choice(NCHW_BASIS_ACTIONS, rows, 4);
        EXPECT_EQ(rows[0].psi_dom, c.wind_takes ? 0.3 : 0.9);
        EXPECT_EQ(rows[1].psi_dom, c.other_takes ? 0.2 : 0.8);
        EXPECT_EQ(rows[2].psi_dom, 1.0);
        EXPECT_EQ(rows[3].psi_dom, 0.7);
    }
    // On the load-case basis the action of the load case decides.
    Nchw_Reset_Loadcase_Table(1);
    Nchw_Add_Loadcase_Item(10, "W", 0, 0);
    NAD_Get_EC1()->selector_a = 1;
    NAD_Get_EC1()->selector_b = 2;
    Nchw_Factor_Record row = {10, 0.9, 0.3, 1.5, 0};
    Nchw_Apply_Annex_Psi_Choice(NCHW_BASIS_LOADCASES, &row, 1);
    EXPECT_EQ(row.psi_dom, 0.3);
}

TEST_F(FactorRows, CheckCode214TakesTheAnnexChoice) {
    Add_Actions({{1, 2, 6, 0}, {2, 2, 7, 0}});
    NAD_Get_EC1()->selector_a = 2;
    NAD_Get_EC1()->selector_b = 1;
    Rows r;
    r.rows = Nchw_Get_Check_Factor_Records(Make_Check(214, 2, 1, 1), &r.count, nullptr, nullptr, nullptr, nullptr);
    const auto& t = Nchw_Factor_Tables;
    Expect_Rows(r.rows, r.count,
                {{1, t.Eurocode_psi_2[6], t.Eurocode_psi_2[6], t.Eurocode_gamma_sup1_spec[1],
                  t.Eurocode_gamma_inf1_spec[1]},
                 {2, t.Eurocode_psi_1[7], t.Eurocode_psi_2[7], t.Eurocode_gamma_sup1_spec[1],
                  t.Eurocode_gamma_inf1_spec[1]}},
                "code 214");
}

// ---- Bridge rows -----------------------------------------------------------------

// One action and load cases in folders of the given categories.
void Bridge_Loadcases(const std::vector<int>& categories) {
    Add_Actions({{1, 2, 10, 0}});
    Nchw_Reset_Folder_Table(static_cast<int>(categories.size()));
    Nchw_Reset_Loadcase_Table(static_cast<int>(categories.size()));
    for (int i = 0; i < static_cast<int>(categories.size()); ++i)
        Nchw_Add_Folder_Item("F", 0, -1, categories[i], i);
    for (int i = 0; i < static_cast<int>(categories.size()); ++i) Nchw_Add_Loadcase_Item(101 + i, "LF", 0, -1 - i);
}

TEST_F(FactorRows, BridgeRuleSelectsLoadCasesAndLeavesOutAlternativeSpecialOnes) {
    Set_CurOb_Application_Number(114);
    Bridge_Loadcases({101, 119, 120, 0});
    Nchw_Check* check = Make_Check(91, 16, 1, 1);
    int rule = -1, basis = -1, kind = -1, combination = -1;
    Rows r;
    r.rows = Nchw_Get_Check_Factor_Records(check, &r.count, &rule, &basis, &kind, &combination);
    EXPECT_EQ(rule, 16);
    EXPECT_EQ(basis, 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(combination, 1);
    const int selected[] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Nchw_Loadcase_Table.rows[i].selected, selected[i]) << i;
    // Rows only where the kernel gives a psi and a gamma above 0.
    for (int i = 0; i < r.count; ++i) {
        EXPECT_EQ(r.rows[i].number, 101);
        EXPECT_TRUE(r.rows[i].psi_dom > 0 || r.rows[i].psi_sub > 0);
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Fakt_Design_Situation, 0);
}

TEST_F(FactorRows, BridgeRowsWithKeepAllWarnAndSetTheSituation) {
    const struct {
        const char* what;
        std::vector<int> categories;
        std::string title;
        std::vector<std::string> lines;
        int situation;
    } cases[] = {
        {"both kinds", {101, 119, 120}, "Warnung",
         {"Die aktuelle Auswahl enthält sowohl Sonderlasten als"_cp, "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
          "ist von der Norm nicht abgedeckt. Sie wird hier als", "außergewöhnliche Bemessungssituation behandelt!"_cp},
         1},
        {"seismic only", {119, 101}, "", {"Die aktuelle Auswahl bewirkt eine ", "Bemessungssituation vom Typ \"Erdbeben\"."}, 2},
        {"accidental only", {120, 0}, "", {"Die aktuelle Auswahl bewirkt eine ", "außergewöhnliche Bemessungssituation."_cp}, 1},
        {"neither", {101, 0}, "", {}, 0},
    };
    Set_CurOb_Application_Number(115);
    for (const auto& c : cases) {
        for (int quiet = 0; quiet <= 1; ++quiet) {
            nchw_factor_test::Messages().clear();
            Fakt_Design_Situation = -1;
            Nchw_Quiet_Factor_Warnings = quiet;
            Bridge_Loadcases(c.categories);
            nchw_factor_test::Select_All_Loadcases();
            Rows r;
            r.rows = Nchw_Collect_Bridge_Factor_Records(Make_Check(91, 16, 1, 1), &r.count, 1);
            // Every selected load case has its row; one without a bridge
            // category a row of zeros.
            ASSERT_EQ(r.count, static_cast<int>(c.categories.size())) << c.what;
            for (int i = 0; i < r.count; ++i) {
                EXPECT_EQ(r.rows[i].number, 101 + i) << c.what;
                if (c.categories[i] == 0) {
                    EXPECT_EQ(r.rows[i].gamma_sup, 0.0) << c.what;
                }
            }
            EXPECT_EQ(Fakt_Design_Situation, c.situation) << c.what;
            if (quiet || c.lines.empty()) {
                EXPECT_TRUE(Messages().empty()) << c.what;
            } else {
                ASSERT_EQ(Messages().size(), 1u) << c.what;
                EXPECT_EQ(Messages()[0].kind, NCHW_MESSAGE_BOX);
                EXPECT_EQ(Messages()[0].title, c.title) << c.what;
                EXPECT_EQ(Messages()[0].lines, c.lines) << c.what;
            }
        }
    }
    // Other hosts keep the kernel's situation.
    Set_CurOb_Application_Number(221);
    Fakt_Design_Situation = -1;
    Bridge_Loadcases({119});
    nchw_factor_test::Select_All_Loadcases();
    Rows r;
    r.rows = Nchw_Collect_Bridge_Factor_Records(Make_Check(91, 16, 1, 1), &r.count, 1);
    EXPECT_EQ(Fakt_Design_Situation, -1);
}

TEST_F(FactorRows, CategorySituations) {
    for (int category = 100; category <= 128; ++category)
        EXPECT_EQ(Fakt_Get_Category_Situation(category), category == 119 ? 2 : category == 120 ? 1 : 0) << category;
}

// ---- Comparing and single factors -----------------------------------------------

TEST_F(FactorRows, ComparisonIsExactAndOrderSensitive) {
    const Nchw_Factor_Record a[] = {{1, 1, 0.7, 1.35, 1}, {2, 1, 0.6, 1.5, 0}};
    const Nchw_Factor_Record swapped[] = {a[1], a[0]};
    Nchw_Factor_Record nudged[] = {a[0], a[1]};
    nudged[1].psi_sub += 1e-15;
    Nchw_Factor_Record renumbered[] = {a[0], a[1]};
    renumbered[0].number = 3;
    Nchw_Factor_Record gamma_inf[] = {a[0], a[1]};
    gamma_inf[1].gamma_inf = -0.0;  // equal to 0 for a double
    EXPECT_EQ(Nchw_Compare_Factor_Records(a, 2, a, 2), 0);
    EXPECT_EQ(Nchw_Compare_Factor_Records(a, 2, swapped, 2), 1);
    EXPECT_EQ(Nchw_Compare_Factor_Records(a, 2, nudged, 2), 1);
    EXPECT_EQ(Nchw_Compare_Factor_Records(a, 2, renumbered, 2), 1);
    EXPECT_EQ(Nchw_Compare_Factor_Records(a, 2, gamma_inf, 2), 0);
    EXPECT_EQ(Nchw_Compare_Factor_Records(a, 2, a, 1), 1);
    EXPECT_EQ(Nchw_Compare_Factor_Records(nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(Nchw_Compare_Factor_Records(a, 0, nullptr, 0), 0);
}

TEST_F(FactorRows, Psi2AndPsi1OfAnAction) {
    const struct {
        int kind, psi_index, snow;
        double din_psi2, ec_psi2, ec_psi1;
    } cases[] = {
        {2, 6, 0, 0.0, 0.0, 0.2},    // snow up to 1000 m
        {2, 6, 1, 0.2, 0.0, 0.2},    // DIN 1055-100 snow above 1000 m
        {2, 0, 0, 0.3, 0.3, 0.5},    // residential
        {2, 11, 0, 1.0, 1.0, 1.0},   // no table entry
        {4, 7, 0, 1.0, 1.0, 1.0},    // restraint up to index 7
        {4, 8, 0, 0.0, 0.0, 0.5},    // restraint of index 8: the table
        {1, 0, 0, 1.0, 1.0, 1.0},    // permanent
        {99, 0, 0, 1.0, 1.0, 1.0},   // accidental
    };
    for (const auto& c : cases) {
        Nchw_Snow_Switch = c.snow;
        Nchw_Action_Item action{};
        action.kind = c.kind;
        action.psi_index = c.psi_index;
        EXPECT_EQ(Nchw_Get_Din1045_Psi2(&action), c.din_psi2) << c.kind << "/" << c.psi_index;
        EXPECT_EQ(Nchw_Get_Eurocode_Psi2(&action), c.ec_psi2) << c.kind << "/" << c.psi_index;
        EXPECT_EQ(Nchw_Get_Eurocode_Psi1(&action), c.ec_psi1) << c.kind << "/" << c.psi_index;
    }
    EXPECT_EQ(Nchw_Get_Din1045_Psi2(nullptr), 1.0);
}

TEST_F(FactorRows, IntOrDefault) {
    const int values[] = {7, 8, 9};
    EXPECT_EQ(Nchw_Get_Int_Or_Default(1, values, 3), 8);
    EXPECT_EQ(Nchw_Get_Int_Or_Default(3, values, 3), 5);
    EXPECT_EQ(Nchw_Get_Int_Or_Default(-1, values, 3), 5);
    EXPECT_EQ(Nchw_Get_Int_Or_Default(0, nullptr, 3), 5);
}

}  // namespace
