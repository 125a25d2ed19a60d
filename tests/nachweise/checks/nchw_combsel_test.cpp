// Factor rows of chosen combination settings: the tables by rule, check
// kind, combination kind and gamma_G set under the design situation of the
// selected accidental and seismic actions, the North German Plain mode, the
// messages and their quiet switch, unsupported arguments and the bridge
// default of a check type.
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

using UserFactors = NchwFactors;


// The message boxes expected: none, or the title and lines of one.
struct Box {
    std::string title;
    std::vector<std::string> lines;
};

const std::vector<std::string> M1 = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                     "eine \"außergewöhnliche Bemessungssituation\"!"_cp};
const std::vector<std::string> M2 = {"Einwirkungen vom Typ \"Erdbeben\" bewirken",
                                     "eine \"Erdbeben-Bemessungssituation\"!"};
const std::vector<std::string> M3 = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                     "eine \"außergewöhnliche Kombination\"!"_cp};
const std::vector<std::string> W1 = {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis",
                                     "i.d.R. nicht angesetzt!"};
const std::vector<std::string> W2 = {"Sonder- und Erdbebenlasten werden", "beim Gebrauchstauglichkeitsnachweis",
                                     "i.d.R. nicht angesetzt!"};
const std::vector<std::string> W3 = {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis"_cp,
                                     "i.d.R. nicht angesetzt!"};

std::vector<std::string> With_Block(std::vector<std::string> lines, const char* first, const char* second) {
    for (const char* line : {" ", "------- WARNUNG: -------", first, second, "ausgewählt !?!"_cp,
                             "-----------------------------"})
        lines.emplace_back(line);
    return lines;
}

// Actions of the table: permanent, snow (psi index 6), wind (7), and the
// accidental and seismic actions the case selects.
std::vector<Action> Actions_With(int accidental, int seismic) {
    std::vector<Action> actions = {{1, 1, 0, 0}, {2, 2, 6, 0}, {3, 2, 7, 0}};
    int number = 10;
    for (int i = 0; i < accidental; ++i) actions.push_back({number++, 99, 0, 0});
    for (int i = 0; i < seismic; ++i) actions.push_back({number++, 100, 0, 0});
    return actions;
}

struct Case {
    const char* what;
    int ndt;
    int rule, kind, combination, gamma_set;
    int code;
    int default_combination;  // of the check type
    int accidental, seismic;  // selected actions of these kinds
    Names tables;
    std::vector<Box> boxes;
};

const Names DIN_ACC_SET0 = {"DIN1045_psi_1", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spec",
                            "DIN1045_gamma_inf1_linear_spec"};
const Names EC_ACC = {"Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec"};
const Names EC_NORM = {"Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm"};
const Names DIN18800_NORM = {"DIN18800_psi_N", "DIN18800_psi_H", "DIN18800_gamma_sup1_norm",
                             "DIN18800_gamma_inf1_norm"};
const Names DIN18800_SPEC = {"DIN18800_psi_H", "DIN18800_psi_H", "DIN18800_gamma_sup1_spec",
                             "DIN18800_gamma_inf1_spec"};

TEST_F(UserFactors, TablesAndMessagesBySelection) {
    const std::vector<Case> cases = {
        // DIN 1055-100, ultimate limit state
        {"DIN accidental", 0, 1, 1, 0, 0, 221, 0, 1, 0, DIN_ACC_SET0, {{"", M1}}},
        {"DIN accidental and seismic: only M1", 0, 1, 1, 0, 0, 221, 0, 1, 1, DIN_ACC_SET0, {{"", M1}}},
        {"DIN two accidental, set 1", 0, 1, 1, 0, 1, 221, 0, 2, 0,
         {"DIN1045_psi_1", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spe1", "DIN1045_gamma_inf1_linear_spe1"},
         {{"", With_Block(M1, "Es sind mehrere", "Sonderlastfälle"_cp)}}},
        {"DIN two seismic, set 2", 0, 1, 1, 0, 2, 221, 0, 0, 2,
         {"DIN1045_psi_2", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spe2", "DIN1045_gamma_inf1_linear_spe2"},
         {{"", With_Block(M2, "Es sind mehrere", "Erdbebenlastfälle"_cp)}}},
        {"DIN fatigue by the type's combination kind 1", 0, 1, 1, 0, 0, 221, 1, 0, 0,
         {"DIN1045_psi_mued", "DIN1045_psi_mued", "DIN1045_gamma_sup1_linear_mued", "DIN1045_gamma_inf1_linear_mued"},
         {}},
        {"DIN code 72", 0, 1, 1, 0, 2, 72, 0, 0, 0, DIN_ACC_SET0, {}},
        {"DIN code 81", 0, 1, 1, 0, 2, 81, 0, 0, 0,
         {"DIN1045_psi_2", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spec", "DIN1045_gamma_inf1_linear_spec"}, {}},
        {"DIN standard, set 1", 0, 1, 1, 0, 1, 221, 0, 0, 0,
         {"DIN1045_psi_X", "DIN1045_psi_0", "DIN1045_gamma_sup1_linear_nor1", "DIN1045_gamma_inf1_linear_nor1"}, {}},
        // DIN 1055-100, serviceability
        {"DIN rare with accidental", 0, 1, 2, 1, 0, 221, 0, 1, 0,
         {"DIN1045_psi_X", "DIN1045_psi_0", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"},
         {{"Warnung", W1}}},
        {"DIN frequent with seismic only: no message", 0, 1, 2, 2, 0, 221, 0, 0, 2,
         {"DIN1045_psi_1", "DIN1045_psi_2", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"}, {}},
        {"DIN quasi-permanent", 0, 1, 2, 4, 0, 221, 0, 0, 0,
         {"DIN1045_psi_2", "DIN1045_psi_2", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"}, {}},
        // Eurocode, ultimate limit state
        {"EC one accidental", 0, 2, 1, 0, 0, 221, 0, 1, 0, EC_ACC, {{"", M1}}},
        {"EC two accidental", 0, 2, 1, 0, 0, 221, 0, 2, 1, EC_ACC,
         {{"", With_Block(M1, "Es sind mehr als eine", "Sonderlasteinwirkung")}}},
        {"EC seismic", 0, 2, 1, 0, 0, 221, 0, 0, 1,
         {"Eurocode_psi_2E", "Eurocode_psi_2E", "Eurocode_gamma_sup1_seis", "Eurocode_gamma_inf1_seis"},
         {{"", M2}}},
        {"EC code 124", 0, 2, 1, 0, 0, 124, 0, 0, 0, EC_ACC, {}},
        {"EC standard", 0, 2, 1, 0, 7, 221, 0, 0, 0, EC_NORM, {}},
        // Eurocode, serviceability
        {"EC rare with seismic only", 0, 2, 2, 1, 0, 221, 0, 0, 1,
         {"Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"},
         {{"Warnung", W2}}},
        {"EC quasi-permanent", 0, 2, 2, 4, 0, 221, 0, 0, 0,
         {"Eurocode_psi_2", "Eurocode_psi_2", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"}, {}},
        // DIN 18800 and characteristic
        {"DIN 18800 with seismic only: standard tables", 0, 4, 1, 0, 0, 221, 0, 0, 1, DIN18800_NORM, {}},
        {"DIN 18800 with two accidental", 0, 4, 2, 0, 0, 221, 0, 2, 0, DIN18800_SPEC,
         {{"", With_Block(M3, "Es sind mehrere", "Sonderlastfälle"_cp)}}},
        {"characteristic code 2 with accidental", 0, 8, 1, 0, 0, 2, 0, 1, 0,
         {"DIN1045_psi_X", "DIN1045_psi_X", "gamma_altenorm_NCHW002_sup", "gamma_altenorm_allways_inf"}, {}},
        // North German Plain: accidental tables whatever is selected
        {"NdT DIN ultimate", 1, 1, 1, 0, 1, 221, 1, 0, 0,
         {"DIN1045_psi_1", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spe1", "DIN1045_gamma_inf1_linear_spe1"},
         {{"", M1}}},
        {"NdT DIN ultimate, several accidental: no block", 1, 1, 1, 0, 0, 221, 0, 3, 0, DIN_ACC_SET0, {{"", M1}}},
        {"NdT DIN serviceability", 1, 1, 2, 2, 0, 221, 0, 0, 0,
         {"DIN1045_psi_1", "DIN1045_psi_2", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"},
         {{"Warnung", W1}}},
        {"NdT EC ultimate", 1, 2, 1, 0, 0, 221, 0, 0, 0, EC_ACC, {{"", M1}}},
        {"NdT EC serviceability", 1, 2, 2, 1, 0, 221, 0, 0, 0,
         {"Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"},
         {{"Warnung", W2}}},
        {"NdT DIN 18800", 1, 4, 1, 0, 0, 221, 0, 0, 0, DIN18800_SPEC, {{"", M3}}},
        {"NdT characteristic", 1, 8, 2, 0, 0, 1, 0, 1, 0,
         {"DIN1045_psi_X", "DIN1045_psi_X", "gamma_altenorm_NCHW001_sup", "gamma_altenorm_allways_inf"}, {}},
    };
    nchw_factor_test::Make_Tables_Distinct();
    NAD_Get_EC1()->selector_a = 1;
    NAD_Get_EC1()->selector_b = 1;
    for (const Case& c : cases) {
        for (int quiet = 0; quiet <= 1; ++quiet) {
            nchw_factor_test::Messages().clear();
            Nchw_NdT_Mode = c.ndt;
            Nchw_Quiet_Factor_Warnings = quiet;
            const std::vector<Action> actions = Actions_With(c.accidental, c.seismic);
            Add_Actions(actions);
            Select_All_Actions();
            Nchw_Check* check = Make_Check(c.code, 2, 1, c.default_combination);
            Rows r;
            r.rows = Nchw_Build_User_Factor_Records(check, &r.count, c.rule, 0, c.kind, c.combination, c.gamma_set);
            std::vector<Nchw_Factor_Record> expected;
            for (const Action& a : actions) expected.push_back(Expected_Row(a, c.tables));
            Expect_Rows(r.rows, r.count, expected, c.what);
            const std::vector<Box> boxes = quiet ? std::vector<Box>{} : c.boxes;
            ASSERT_EQ(Messages().size(), boxes.size()) << c.what << " quiet " << quiet;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_EQ(Messages()[i].kind, NCHW_MESSAGE_BOX) << c.what;
                EXPECT_EQ(Messages()[i].title, boxes[i].title) << c.what;
                EXPECT_EQ(Messages()[i].lines, boxes[i].lines) << c.what;
            }
        }
    }
}

TEST_F(UserFactors, UnsupportedArgumentsGiveNoRowsAndNoMessage) {
    const struct {
        const char* what;
        int rule, kind, combination, gamma_set;
    } cases[] = {
        {"DIN check kind 3", 1, 3, 1, 0},
        {"EC check kind 0", 2, 0, 1, 0},
        {"DIN serviceability combination 3", 1, 2, 3, 0},
        {"EC serviceability combination 8", 2, 2, 8, 0},
        {"DIN ultimate gamma_G set 3 with accidental", 1, 1, 0, 3},
        {"DIN ultimate gamma_G set -1", 1, 1, 0, -1},
        {"bridge rule as argument", 16, 1, 1, 0},
        {"unknown rule", 3, 1, 1, 0},
    };
    for (int ndt = 0; ndt <= 1; ++ndt) {
        for (const auto& c : cases) {
            Nchw_NdT_Mode = ndt;
            Add_Actions(Actions_With(1, 1));
            Select_All_Actions();
            Rows r;
            r.rows = Nchw_Build_User_Factor_Records(Make_Check(221, 2, 1, 0), &r.count, c.rule, 0, c.kind,
                                                    c.combination, c.gamma_set);
            EXPECT_EQ(r.rows, nullptr) << c.what << " NdT " << ndt;
            EXPECT_EQ(r.count, 0) << c.what << " NdT " << ndt;
        }
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UserFactors, EveryRowIsKeptAlsoWithZeroFactors) {
    // A permanent action whose factors are all 0, a roof load with psi 0.
    Nchw_Factor_Tables.Eurocode_gamma_sup1_norm[0] = 0;
    Nchw_Factor_Tables.Eurocode_gamma_inf1_norm[0] = 0;
    Add_Actions({{1, 1, 0, 0}, {2, 2, 5, 0}});
    Select_All_Actions();
    Rows r;
    r.rows = Nchw_Build_User_Factor_Records(Make_Check(221, 2, 1, 0), &r.count, 2, 0, 1, 0, 0);
    Expect_Rows(r.rows, r.count, {{1, 1.0, 1.0, 0.0, 0.0}, {2, 1.0, 0.0, 1.5, 0.0}}, "zero factors");
    // Nothing selected: none and count 0.
    Add_Actions({{1, 1, 0, 0}});
    int count = 7;
    EXPECT_EQ(Nchw_Build_User_Factor_Records(Make_Check(221, 2, 1, 0), &count, 2, 0, 1, 0, 0), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(UserFactors, LoadCaseBasisCountsTheActionsOfSelectedLoadCases) {
    // Two load cases of one accidental action count as two.
    Add_Actions({{1, 1, 0, 0}, {2, 99, 0, 0}});
    Nchw_Reset_Loadcase_Table(3);
    Nchw_Add_Loadcase_Item(101, "G", 0, 0);
    Nchw_Add_Loadcase_Item(102, "A1", 1, 0);
    Nchw_Add_Loadcase_Item(103, "A2", 1, 0);
    nchw_factor_test::Select_All_Loadcases();
    Rows r;
    r.rows = Nchw_Build_User_Factor_Records(Make_Check(221, 2, 1, 0), &r.count, 4, 5, 1, 0, 0);
    const auto& t = Nchw_Factor_Tables;
    Expect_Rows(r.rows, r.count,
                {{101, 1, 1, t.DIN18800_gamma_sup1_spec[0], t.DIN18800_gamma_inf1_spec[0]},
                 {102, 1, 1, t.DIN18800_gamma_sup1_spec[5], t.DIN18800_gamma_inf1_spec[5]},
                 {103, 1, 1, t.DIN18800_gamma_sup1_spec[5], t.DIN18800_gamma_inf1_spec[5]}},
                "load cases");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].lines, With_Block(M3, "Es sind mehrere", "Sonderlastfälle"_cp));
}

TEST_F(UserFactors, EurocodeFatigueOnBothBases) {
    // Action 2 carries the fatigue flag; on the load-case basis every load
    // case of a row's number is looked at (two load cases share number 201).
    Add_Actions({{1, 2, 0, 0}, {2, 2, 6, 1}, {3, 100, 0, 0}});
    Nchw_Reset_Loadcase_Table(3);
    Nchw_Add_Loadcase_Item(201, "A", 0, 0);
    Nchw_Add_Loadcase_Item(201, "B", 1, 0);
    Nchw_Add_Loadcase_Item(202, "C", 0, 0);
    NAD_Get_EC1()->selector_a = 2;  // the annex psi choice is not applied
    const auto& t = Nchw_Factor_Tables;
    for (int ndt = 0; ndt <= 1; ++ndt) {
        nchw_factor_test::Messages().clear();
        Nchw_NdT_Mode = ndt;
        Select_All_Actions();
        Rows by_action;
        by_action.rows = Nchw_Build_User_Factor_Records(Make_Check(43, 2, 1, 0), &by_action.count, 2, 0, 1, 0, 0);
        Expect_Rows(by_action.rows, by_action.count,
                    {{1, t.Eurocode_psi_1[0], t.Eurocode_psi_2[0], t.Eurocode_gamma_sup1_serv[1],
                      t.Eurocode_gamma_inf1_serv[1]},
                     {2, 1.0, 1.0, t.Eurocode_gamma_sup1_serv[1], t.Eurocode_gamma_inf1_serv[1]},
                     {3, 1.0, 1.0, t.Eurocode_gamma_sup1_serv[5], t.Eurocode_gamma_inf1_serv[5]}},
                    "actions");
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].title, "Warnung");
        EXPECT_EQ(Messages()[0].lines, W3);

        nchw_factor_test::Select_All_Loadcases();
        Rows by_loadcase;
        by_loadcase.rows =
            Nchw_Build_User_Factor_Records(Make_Check(43, 2, 1, 0), &by_loadcase.count, 2, 1, 1, 0, 0);
        ASSERT_EQ(by_loadcase.count, 3);
        EXPECT_EQ(by_loadcase.rows[0].psi_dom, 1.0);  // 201 through its second load case
        EXPECT_EQ(by_loadcase.rows[1].psi_dom, 1.0);
        EXPECT_EQ(by_loadcase.rows[2].psi_dom, t.Eurocode_psi_1[0]);
    }
}

TEST_F(UserFactors, AnnexChoiceForItsCodes) {
    Add_Actions({{1, 2, 0, 0}});
    Select_All_Actions();
    NAD_Get_EC1()->selector_a = 2;
    const auto& t = Nchw_Factor_Tables;
    for (int code : {214, 224, 81, 82, 221}) {
        Rows r;
        r.rows = Nchw_Build_User_Factor_Records(Make_Check(code, 2, 1, 0), &r.count, 2, 0, 1, 0, 0);
        ASSERT_EQ(r.count, 1);
        const bool annex = code != 221;
        EXPECT_EQ(r.rows[0].psi_dom, annex ? t.Eurocode_psi_2[0] : t.Eurocode_psi_X[0]) << code;
    }
}

TEST_F(UserFactors, BridgeTypeGivesItsBridgeRowsWhateverTheArguments) {
    Set_CurOb_Application_Number(114);
    Add_Actions({{1, 2, 10, 0}});
    Nchw_Reset_Folder_Table(2);
    Nchw_Add_Folder_Item("Sonderlasten", 0, -1, 120, 0);
    Nchw_Add_Folder_Item("Verkehr", 0, -1, 101, 1);
    Nchw_Reset_Loadcase_Table(2);
    Nchw_Add_Loadcase_Item(1, "Anprall", 0, -1);
    Nchw_Add_Loadcase_Item(2, "LM1", 0, -2);
    nchw_factor_test::Select_All_Loadcases();
    Rows r;
    r.rows = Nchw_Build_User_Factor_Records(Make_Check(91, 32, 1, 1), &r.count, 99, 0, 9, 9, 9);
    ASSERT_EQ(r.count, 2);  // keep_all: the accidental load case stays
    EXPECT_EQ(r.rows[0].number, 1);
    EXPECT_EQ(Fakt_Design_Situation, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].lines.back(), "außergewöhnliche Bemessungssituation."_cp);
}

}  // namespace
