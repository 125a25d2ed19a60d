// The generator's working state: loading a rule's settings into the item
// tables, panes and columns; standard and user-defined factor rows; storing
// the state back into a rule; the standard rule of a check; defaults and
// limits; the factor tables of a rule in the checks file section.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"

namespace {

using nchw_factor_test::Make_Tables_Distinct;
using nchw_factor_test::Table;

struct Item {
    int kind;  // 1 action, 2 load case, 3 imperfection
    int number;
    int setting;
    int pane;
};

// The structure of the tests: permanent action 1 (load cases 11, 12),
// variable actions 2 (snow, load case 21) and 3 (wind, load cases 31, 32),
// restraint 4 (load case 41), accidental 5 (kind 99, load case 51) when
// asked for; imperfections 1 and 2.
class GenruleState : public NchwFactors {
protected:
    void SetUp() override {
        NchwFactors::SetUp();
        Saved_Limits();
        Build(false);
    }
    void TearDown() override {
        Lkom_Set_Generation_Limits(limits_[0], limits_[1], limits_[2], limits_[3]);
        Lkom_Set_Genrule_Defaults(0, 0, 0, 1, 1);
        NchwFactors::TearDown();
        // Lists and rows of the empty tables; the enumerator's sign switch
        // as at program start.
        Lkom_Load_Genrule_Settings(nullptr);
        Lkom_Prepare_Item_Arrays();
        Lkom_Imperfection_Signs = 0;
    }
    void Saved_Limits() { Lkom_Get_Generation_Limits(&limits_[0], &limits_[1], &limits_[2], &limits_[3]); }

    static void Build(bool accidental) {
        Nchw_Reset_Action_Table(5);
        Nchw_Add_Action_Item(1, "Eigengewicht", 1, 0, 0, 0, 0);
        Nchw_Add_Action_Item(2, "Schnee", 2, 6, 0, 0, 0);
        Nchw_Add_Action_Item(3, "Wind", 2, 7, 0, 0, 0);
        Nchw_Add_Action_Item(4, "Zwang", 4, 10, 0, 0, 0);
        if (accidental) Nchw_Add_Action_Item(5, "Anprall", 99, 0, 0, 0, 0);
        Nchw_Reset_Folder_Table(0);
        Nchw_Reset_Loadcase_Table(7);
        Nchw_Add_Loadcase_Item(11, "g1", 0, 0);
        Nchw_Add_Loadcase_Item(12, "g2", 0, 0);
        Nchw_Add_Loadcase_Item(21, "s", 1, 0);
        Nchw_Add_Loadcase_Item(31, "w links", 2, 0);
        Nchw_Add_Loadcase_Item(32, "w rechts", 2, 0);
        Nchw_Add_Loadcase_Item(41, "Temperatur", 3, 0);
        if (accidental) Nchw_Add_Loadcase_Item(51, "Anprall", 4, 0);
        Nchw_Reset_Imperfection_Table(2);
        Nchw_Add_Imperfection_Item(1, "Schiefstellung x");
        Nchw_Add_Imperfection_Item(2, "Schiefstellung y");
    }

    // A rule of the check with the given entries (owned by the rule).
    static Nchw_Genrule* Rule(Nchw_Check* check, const std::vector<Item>& items) {
        Nchw_Genrule* rule = Nchw_Create_Genrule(check);
        ++check->genrule_count;
        rule->entry_count = static_cast<int>(items.size());
        rule->entries = static_cast<Nchw_Genrule_Entry*>(Nchw_Alloc_Block(items.size(), sizeof(Nchw_Genrule_Entry)));
        for (std::size_t i = 0; i < items.size(); ++i)
            rule->entries[i] = {items[i].kind, items[i].number, items[i].setting, items[i].pane};
        return rule;
    }

    // The list as (kind, number or pane) pairs; panes count from 1.
    static std::vector<std::pair<int, int>> List(const Lkom_List_Entry* list) {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; list && list[i].kind != LKOM_ENTRY_END && i < 100; ++i) {
            const Lkom_List_Entry& e = list[i];
            int id = 0;
            if (e.kind == LKOM_ENTRY_PANE) id = static_cast<Lkom_Pane*>(e.item)->index + 1;
            if (e.kind == LKOM_ENTRY_LOADCASE) id = static_cast<Nchw_Loadcase_Item*>(e.item)->number;
            if (e.kind == LKOM_ENTRY_IMPERFECTION) id = static_cast<Nchw_Imperfection_Item*>(e.item)->number;
            out.emplace_back(e.kind, id);
        }
        return out;
    }

    static std::vector<int> Leading_Flags() {
        std::vector<int> flags;
        for (int i = 0; i < Nchw_Action_Table.count; ++i) flags.push_back(Nchw_Action_Table.rows[i].selected);
        return flags;
    }

    int limits_[4] = {};
};

using P = std::pair<int, int>;
constexpr int LC = LKOM_ENTRY_LOADCASE;
constexpr int IM = LKOM_ENTRY_IMPERFECTION;
constexpr int PN = LKOM_ENTRY_PANE;

TEST_F(GenruleState, LoadingWithoutRuleLetsVariableActionsLeadAndPutsEverythingBothWays) {
    // Stale settings of an earlier load must not survive.
    Nchw_Loadcase_Table.rows[0].state_setting = 1;
    Nchw_Loadcase_Table.rows[0].pane = 5;
    Nchw_Imperfection_Table.rows[1].pane = 2;
    Lkom_Panes[4].state_setting = 1;
    Lkom_Load_Genrule_Settings(nullptr);

    EXPECT_EQ(Leading_Flags(), (std::vector<int>{0, 1, 1, 1}));  // kinds 1, 2, 2, 4
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        EXPECT_EQ(Nchw_Loadcase_Table.rows[i].state_setting, 3);
        EXPECT_EQ(Nchw_Loadcase_Table.rows[i].pane, 0);
    }
    for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) {
        EXPECT_EQ(Nchw_Imperfection_Table.rows[i].state_setting, 3);
        EXPECT_EQ(Nchw_Imperfection_Table.rows[i].pane, 0);
    }
    for (const Lkom_Pane& pane : Lkom_Panes) EXPECT_EQ(pane.state_setting, 3);
    const std::vector<P> all = {{LC, 11}, {LC, 12}, {LC, 21}, {LC, 31}, {LC, 32}, {LC, 41}, {IM, 1}, {IM, 2}};
    EXPECT_EQ(List(Lkom_Column_Lists[LKOM_COLUMN_BOTH]), all);
    EXPECT_EQ(List(Lkom_Ungrouped_List), all);
    EXPECT_TRUE(List(Lkom_Column_Lists[LKOM_COLUMN_FAVOURABLE]).empty());
    EXPECT_TRUE(List(Lkom_Column_Lists[LKOM_COLUMN_UNFAVOURABLE]).empty());
    for (auto* list : Lkom_Pane_Lists) EXPECT_TRUE(List(list).empty());
    EXPECT_STREQ(Lkom_Panes[0].label, "Gruppierung 1");
    EXPECT_STREQ(Lkom_Panes[8].label, "Gruppierung 9");
}

TEST_F(GenruleState, LoadingARulePlacesItemsInPanesAndColumnsTheLastItemOfAPaneWinning) {
    Nchw_Check* first = Make_Check(100, 2, 1, 0);
    Nchw_Check* check = Make_Check(101, 2, 1, 0);
    Nchw_Genrule* rule = Rule(check, {{1, 2, 0, 0},    // snow does not lead
                                      {1, 1, 1, 0},    // the permanent action leads
                                      {1, 77, 1, 0},   // unknown action
                                      {2, 31, 1, 4},   // pane 4: favourable first ...
                                      {2, 32, 2, 4},   // ... then unfavourable: pane 4 is unfavourable
                                      {2, 12, 1, 0},   // fixed favourable, no pane
                                      {2, 99, 2, 1},   // unknown load case: pane 1 stays empty
                                      {3, 2, 2, 7},    // imperfection in pane 7
                                      {3, 1, 9, 12}}); // out-of-range setting and pane
    rule->rule_index = 1;
    rule->check_kind_index = 1;
    rule->combination_kind_index = 2;
    rule->allow_no_imperfection = 1;
    rule->allow_several_imperfections = 1;
    rule->imperfection_signs = 1;
    rule->leading_unfavourable = 0;
    rule->main_combinations = 0;
    (void)first;

    Lkom_Load_Genrule_Settings(rule);

    EXPECT_EQ(Leading_Flags(), (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(Lkom_Panes[3].state_setting, 2);
    EXPECT_EQ(Lkom_Panes[6].state_setting, 2);
    EXPECT_EQ(Lkom_Panes[0].state_setting, 3);
    EXPECT_EQ(List(Lkom_Pane_Lists[3]), (std::vector<P>{{LC, 31}, {LC, 32}}));
    EXPECT_EQ(List(Lkom_Pane_Lists[6]), (std::vector<P>{{IM, 2}}));
    EXPECT_TRUE(List(Lkom_Pane_Lists[0]).empty());
    EXPECT_EQ(List(Lkom_Ungrouped_List), (std::vector<P>{{LC, 11}, {LC, 12}, {LC, 21}, {LC, 41}, {IM, 1}}));
    // Pane 4 stands once, in the unfavourable column, before the items.
    EXPECT_EQ(List(Lkom_Column_Lists[LKOM_COLUMN_FAVOURABLE]), (std::vector<P>{{LC, 12}}));
    EXPECT_EQ(List(Lkom_Column_Lists[LKOM_COLUMN_UNFAVOURABLE]), (std::vector<P>{{PN, 4}, {PN, 7}}));
    EXPECT_EQ(List(Lkom_Column_Lists[LKOM_COLUMN_BOTH]), (std::vector<P>{{LC, 11}, {LC, 21}, {LC, 41}, {IM, 1}}));
    EXPECT_EQ(Nchw_Imperfection_Table.rows[0].state_setting, 3);
    EXPECT_EQ(Nchw_Imperfection_Table.rows[0].pane, 0);

    EXPECT_EQ(Lkom_Check_Index, 1);
    EXPECT_EQ(Lkom_Rule_Index, 1);
    EXPECT_EQ(Lkom_Check_Kind, 1);
    EXPECT_EQ(Lkom_Combination_Kind, 2);
    EXPECT_EQ(Lkom_Allow_No_Imperfection, 1);
    EXPECT_EQ(Lkom_Allow_Several_Imperfections, 1);
    EXPECT_EQ(Lkom_Imperfection_Signs, 1);
    EXPECT_EQ(Lkom_Leading_Unfavourable, 0);
    EXPECT_EQ(Lkom_Main_Combinations, 0);
}

TEST_F(GenruleState, PreparedRowsCarryNumbersAndTrimmedLabelsWithoutFactors) {
    Lkom_Prepare_Item_Arrays();
    ASSERT_EQ(Lkom_Get_Loaded_Rule().loadcase_row_count, 6);
    ASSERT_EQ(Lkom_Get_Loaded_Rule().action_row_count, 4);
    ASSERT_EQ(Lkom_Get_Loaded_Rule().imperfection_row_count, 2);
    EXPECT_EQ(Lkom_Loadcase_Rows[3].number, 31);
    EXPECT_EQ(std::string(Lkom_Loadcase_Rows[3].label), std::string(Nchw_Loadcase_Table.rows[3].label));
    EXPECT_EQ(Lkom_Action_Rows[2].number, 3);
    EXPECT_EQ(Lkom_Imperfection_Rows[1].number, 2);
    for (int i = 0; i < Lkom_Get_Loaded_Rule().loadcase_row_count; ++i) {
        EXPECT_EQ(Lkom_Loadcase_Rows[i].has_factors, 0);
        EXPECT_EQ(Lkom_Loadcase_Rows[i].gamma_sup, 0.0);
        const std::string label = Lkom_Loadcase_Rows[i].label;
        EXPECT_FALSE(label.empty());
        EXPECT_NE(label.front(), ' ');
        EXPECT_NE(label.back(), ' ');
    }
    EXPECT_EQ(Lkom_Has_Accidental, 0);
    EXPECT_EQ(Lkom_Has_Seismic, 0);
    Build(true);
    Lkom_Prepare_Item_Arrays();
    EXPECT_EQ(Lkom_Has_Accidental, 1);
    EXPECT_EQ(Lkom_Get_Loaded_Rule().action_row_count, 5);
}

// A factor row as expected: has factors and the four values.
struct Row {
    int has;
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

void Expect_Row(const Lkom_Factor_Row& row, const Row& want, const std::string& where) {
    EXPECT_EQ(row.has_factors, want.has) << where;
    EXPECT_DOUBLE_EQ(row.psi_dom, want.psi_dom) << where;
    EXPECT_DOUBLE_EQ(row.psi_sub, want.psi_sub) << where;
    EXPECT_DOUBLE_EQ(row.gamma_sup, want.gamma_sup) << where;
    EXPECT_DOUBLE_EQ(row.gamma_inf, want.gamma_inf) << where;
}

// The expected row of an action under the named tables (gamma index by kind,
// psi index for kinds 2 and 4), times m for the gammas.
Row Expected(int kind, int psi_index, const char* psi_dom, const char* psi_sub, const char* sup, const char* inf,
             double m = 1.0) {
    const int g = kind >= 99 ? 5 : kind - 1;
    const bool variable = kind == 2 || kind == 4;
    return {1, variable ? Table(psi_dom)[psi_index] : 1.0, variable ? Table(psi_sub)[psi_index] : 1.0,
            Table(sup)[g] * m, Table(inf)[g] * m};
}

TEST_F(GenruleState, StandardFactorsFollowTheRuleAndTheDesignSituation) {
    Make_Tables_Distinct();
    struct Case {
        const char* what;
        bool accidental;         // structure with the accidental action 5
        int code;
        int rule_index;
        int check_kind;
        int combination_kind;
        int situation;           // stored in the rule
        int situation_in_force;  // Lkom_Situation after loading
        bool accidental_row;     // the accidental action has factors
        const char* tables[4];
        double m;
    };
    const Case cases[] = {
        {"Eurocode, persistent", true, 200, 1, 0, 0, 0, 0, false,
         {"Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm"}, 1.0},
        {"Eurocode, accidental", true, 200, 1, 0, 0, 1, 1, true,
         {"Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec"}, 1.0},
        {"Eurocode, accidental without accidental action", false, 200, 1, 0, 0, 1, 0, false,
         {"Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm"}, 1.0},
        {"Eurocode, seismic without seismic action", true, 200, 1, 0, 0, 2, 0, false,
         {"Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm"}, 1.0},
        {"code 71 keeps accidental actions out", true, 71, 1, 0, 0, 1, 1, false,
         {"Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec"}, 1.0},
        {"DIN 1055-100, gamma_G set 1.10 / 0.90", false, 200, 0, 0, 1, 0, 0, false,
         {"DIN1045_psi_X", "DIN1045_psi_0", "DIN1045_gamma_sup1_linear_nor1", "DIN1045_gamma_inf1_linear_nor1"},
         1.0},
        {"DIN 1055-100 quasi-permanent", false, 200, 0, 1, 2, 0, 0, false,
         {"DIN1045_psi_2", "DIN1045_psi_2", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"}, 1.0},
        {"characteristic, scaled by the type's factor", false, 200, 3, 0, 0, 0, 0, false,
         {"DIN1045_psi_X", "DIN1045_psi_X", "gamma_altenorm_allways_sup", "gamma_altenorm_allways_inf"}, 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NchwLibrary_Clear();
        Build(c.accidental);
        Nchw_Check* check = Make_Check(c.code, 2, 1, 0);
        check->type->characteristic_factor = 1.25;
        Nchw_Genrule* rule = Rule(check, {});
        rule->rule_index = c.rule_index;
        rule->check_kind_index = c.check_kind;
        rule->combination_kind_index = c.combination_kind;
        rule->factorisation_mode = 1;
        rule->factorisation_detail = c.situation;

        Lkom_Load_Genrule_Settings(rule);
        const std::vector<int> flags = Leading_Flags();
        Lkom_Prepare_Item_Arrays();
        Lkom_Load_Genrule_Factors(rule);

        EXPECT_EQ(Lkom_Factorisation, 1);
        EXPECT_EQ(Lkom_Situation, c.situation_in_force);
        EXPECT_EQ(Lkom_Factor_Basis, 1);
        EXPECT_EQ(Leading_Flags(), flags) << "leading flags restored";
        const int kinds[4] = {1, 2, 2, 4};
        const int psi[4] = {0, 6, 7, 10};
        for (int a = 0; a < 4; ++a)
            Expect_Row(Lkom_Action_Rows[a],
                       Expected(kinds[a], psi[a], c.tables[0], c.tables[1], c.tables[2], c.tables[3], c.m),
                       "action " + std::to_string(a + 1));
        if (c.accidental) {
            EXPECT_EQ(Lkom_Action_Rows[4].has_factors, c.accidental_row ? 1 : 0);
            if (c.accidental_row)
                Expect_Row(Lkom_Action_Rows[4],
                           Expected(99, 0, c.tables[0], c.tables[1], c.tables[2], c.tables[3], c.m), "accidental");
        }
        // Load cases take their action's row; imperfections 1.0 throughout.
        for (int l = 0; l < Lkom_Get_Loaded_Rule().loadcase_row_count; ++l) {
            const Lkom_Factor_Row& from = Lkom_Action_Rows[Nchw_Loadcase_Table.rows[l].action_row->index];
            Expect_Row(Lkom_Loadcase_Rows[l],
                       {from.has_factors, from.psi_dom, from.psi_sub, from.gamma_sup, from.gamma_inf},
                       "load case " + std::to_string(Lkom_Loadcase_Rows[l].number));
        }
        for (int i = 0; i < Lkom_Get_Loaded_Rule().imperfection_row_count; ++i)
            Expect_Row(Lkom_Imperfection_Rows[i], {1, 1.0, 1.0, 1.0, 1.0}, "imperfection");
        EXPECT_TRUE(Messages().empty()) << "the generation's factor rows are quiet";
    }
}

TEST_F(GenruleState, NonLinearDin1055TakesItsOwnGammaForRestraint) {
    Make_Tables_Distinct();
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        NchwLibrary_Clear();
        Build(false);
        Nchw_Check* check = Make_Check(200, 1, 1, 0);
        check->type->calculation_mode = mode;
        Nchw_Genrule* rule = Rule(check, {});
        rule->rule_index = 0;
        Lkom_Load_Genrule_Settings(rule);
        Lkom_Prepare_Item_Arrays();
        Lkom_Load_Genrule_Factors(rule);
        const double linear = Table("DIN1045_gamma_sup1_linear_norm")[3];
        const double nonlinear = Table("DIN1045_gamma_sup1_nonlin_norm")[3];
        EXPECT_DOUBLE_EQ(Lkom_Action_Rows[3].gamma_sup, mode == 2 ? nonlinear : linear);  // restraint, kind 4
        EXPECT_DOUBLE_EQ(Lkom_Action_Rows[1].gamma_sup, Table("DIN1045_gamma_sup1_linear_norm")[1]);
        EXPECT_DOUBLE_EQ(Lkom_Loadcase_Rows[5].gamma_sup, Lkom_Action_Rows[3].gamma_sup);  // load case 41
    }
}

// User-defined rows: stored rows are matched by number; the basis decides
// whose row a load case reads.
TEST_F(GenruleState, UserFactorsAreMatchedByNumberAndReadThroughTheBasis) {
    Nchw_Check* check = Make_Check(200, 2, 1, 0);
    Nchw_Genrule* rule = Rule(check, {});
    rule->factorisation_mode = 2;
    rule->user_row_count[0] = 2;  // load cases 31 and 77 (not in the table)
    rule->user_rows[0] = static_cast<Nchw_Genrule_Factor_Row*>(Nchw_Alloc_Block(2, sizeof(Nchw_Genrule_Factor_Row)));
    rule->user_rows[0][0] = {77, 1, 9, 9, 9, 9};
    rule->user_rows[0][1] = {31, 1, 0.6, 0.5, 1.5, 0.0};
    rule->user_row_count[1] = 2;  // action 3 twice: the first one counts
    rule->user_rows[1] = static_cast<Nchw_Genrule_Factor_Row*>(Nchw_Alloc_Block(2, sizeof(Nchw_Genrule_Factor_Row)));
    rule->user_rows[1][0] = {3, 1, 0.7, 0.2, 1.6, 0.1};
    rule->user_rows[1][1] = {3, 1, 8, 8, 8, 8};

    for (int basis : {0, 1}) {
        SCOPED_TRACE(basis);
        rule->factorisation_detail = basis;
        Lkom_Load_Genrule_Settings(rule);
        Lkom_Prepare_Item_Arrays();
        Lkom_Load_Genrule_Factors(rule);
        EXPECT_EQ(Lkom_Factorisation, 2);
        EXPECT_EQ(Lkom_Factor_Basis, basis);
        EXPECT_EQ(Lkom_Situation, 0);
        Expect_Row(Lkom_Loadcase_Rows[3], {1, 0.6, 0.5, 1.5, 0.0}, "load case 31");
        Expect_Row(Lkom_Loadcase_Rows[4], {0, 0, 0, 0, 0}, "load case 32");
        Expect_Row(Lkom_Action_Rows[2], {1, 0.7, 0.2, 1.6, 0.1}, "action 3");
        Expect_Row(Lkom_Imperfection_Rows[0], {0, 0, 0, 0, 0}, "imperfection 1");

        double f[4] = {-1, -1, -1, -1};
        Lkom_Get_User_Factors(3, &f[0], &f[1], &f[2], &f[3]);  // load case 31 of action 3
        const std::vector<double> got(f, f + 4);
        EXPECT_EQ(got, basis == 1 ? (std::vector<double>{0.7, 0.2, 1.6, 0.1}) : (std::vector<double>{0.6, 0.5, 1.5, 0.0}));
        Lkom_Get_User_Factors(4, &f[0], &f[1], &f[2], &f[3]);  // load case 32: own row has no factors
        EXPECT_EQ(std::vector<double>(f, f + 4),
                  basis == 1 ? (std::vector<double>{0.7, 0.2, 1.6, 0.1}) : (std::vector<double>{0, 0, 0, 0}));
        for (int index : {-1, 6, 1000}) {
            f[0] = f[1] = f[2] = f[3] = -1;
            Lkom_Get_User_Factors(index, &f[0], &f[1], &f[2], &f[3]);
            EXPECT_EQ(std::vector<double>(f, f + 4), (std::vector<double>{0, 0, 0, 0})) << index;
        }
        Lkom_Get_User_Factors(3, nullptr, nullptr, nullptr, nullptr);  // outputs may be none
    }
}

// Entries of a rule as (kind, number, setting, pane).
std::vector<Item> Entries(const Nchw_Genrule* rule) {
    std::vector<Item> out;
    for (int i = 0; i < rule->entry_count; ++i)
        out.push_back({rule->entries[i].kind, rule->entries[i].number, rule->entries[i].setting,
                       rule->entries[i].pane});
    return out;
}

bool operator==(const Item& a, const Item& b) {
    return a.kind == b.kind && a.number == b.number && a.setting == b.setting && a.pane == b.pane;
}

std::ostream& operator<<(std::ostream& out, const Item& i) {
    return out << "{" << i.kind << " " << i.number << " " << i.setting << " " << i.pane << "}";
}

TEST_F(GenruleState, StoringGivesBackTheLoadedEntriesAndUserFactorRows) {
    Nchw_Check* check = Make_Check(200, 2, 1, 0);
    Nchw_Genrule* old_rule = Rule(check, {{1, 2, 0, 0}, {1, 1, 1, 0}, {2, 31, 1, 4}, {2, 32, 2, 4},
                                          {2, 12, 1, 0}, {3, 2, 2, 7}});
    old_rule->number = 5;
    old_rule->rule_index = 2;
    old_rule->check_kind_index = 1;
    old_rule->combination_kind_index = 1;
    old_rule->allow_several_imperfections = 1;
    old_rule->main_combinations = 1;
    old_rule->factorisation_mode = 2;
    old_rule->factorisation_detail = 1;
    old_rule->user_row_count[1] = 1;
    old_rule->user_rows[1] = static_cast<Nchw_Genrule_Factor_Row*>(Nchw_Alloc_Block(1, sizeof(Nchw_Genrule_Factor_Row)));
    old_rule->user_rows[1][0] = {2, 1, 0.5, 0.0, 1.5, 0.0};

    Lkom_Load_Genrule_Settings(old_rule);
    Lkom_Prepare_Item_Arrays();
    Lkom_Load_Genrule_Factors(old_rule);
    Nchw_Genrule* stored = Lkom_Store_Genrule_Settings(check, nullptr);

    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(check->genrule_count, 2);
    EXPECT_EQ(check->genrule_tail, stored);
    EXPECT_EQ(stored->check, check);
    EXPECT_EQ(stored->number, 6);
    EXPECT_EQ(std::string(stored->name), "Generierungsvorschrift 6" + std::string(6, ' '));
    EXPECT_EQ(Entries(stored), (std::vector<Item>{{1, 1, 1, 0}, {1, 2, 0, 0}, {1, 3, 1, 0}, {1, 4, 1, 0},
                                                  {2, 11, 3, 0}, {2, 12, 1, 0}, {2, 21, 3, 0}, {2, 31, 1, 4},
                                                  {2, 32, 2, 4}, {2, 41, 3, 0}, {3, 1, 3, 0}, {3, 2, 2, 7}}));
    EXPECT_EQ(stored->rule_index, 2);
    EXPECT_EQ(stored->check_kind_index, 1);
    EXPECT_EQ(stored->combination_kind_index, 1);
    EXPECT_EQ(stored->allow_several_imperfections, 1);
    EXPECT_EQ(stored->main_combinations, 1);
    EXPECT_EQ(stored->allow_no_imperfection, 0);
    EXPECT_EQ(stored->factorisation_mode, 2);
    EXPECT_EQ(stored->factorisation_detail, 1);
    ASSERT_EQ(stored->user_row_count[0], 6);
    ASSERT_EQ(stored->user_row_count[1], 4);
    ASSERT_EQ(stored->user_row_count[2], 2);
    EXPECT_EQ(stored->user_rows[1][1].number, 2);
    EXPECT_EQ(stored->user_rows[1][1].has_factors, 1);
    EXPECT_EQ(stored->user_rows[1][1].gamma_sup, 1.5);
    EXPECT_EQ(stored->user_rows[1][0].has_factors, 0);

    // Loading the stored rule gives the same working state.
    Lkom_Load_Genrule_Settings(stored);
    Lkom_Load_Genrule_Factors(stored);
    EXPECT_EQ(List(Lkom_Column_Lists[LKOM_COLUMN_UNFAVOURABLE]), (std::vector<P>{{PN, 4}, {PN, 7}}));
    EXPECT_EQ(Lkom_Action_Rows[1].gamma_sup, 1.5);

    // Storing over the rule itself, now with standard factors.
    Lkom_Factorisation = 1;
    Lkom_Situation = 2;
    EXPECT_EQ(Lkom_Store_Genrule_Settings(check, stored), stored);
    EXPECT_EQ(check->genrule_count, 2);
    EXPECT_EQ(stored->factorisation_mode, 1);
    EXPECT_EQ(stored->factorisation_detail, 2);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(stored->user_rows[t], nullptr);
        EXPECT_EQ(stored->user_row_count[t], 0);
    }
    EXPECT_EQ(stored->entry_count, 12);
}

TEST_F(GenruleState, StoringRecordsTheNumberGeneratedNegatedAboveTheMaximum) {
    Nchw_Check* check = Make_Check(200, 2, 1, 0);
    Lkom_Load_Genrule_Settings(nullptr);
    Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
    const int saved = N_GENERATED_LKOMS_EXIST;
    struct Case {
        int maximum, generated, stored;
    };
    for (const Case& c : {Case{3000, 3001, -3001}, Case{3000, 3000, 3000}, Case{3000, 0, 0}, Case{3, 4, -4}}) {
        Lkom_Set_Generation_Limits(3000, c.maximum, 2000, 100);
        N_GENERATED_LKOMS_EXIST = c.generated;
        Nchw_Genrule* rule = Lkom_Store_Genrule_Settings(check, nullptr);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->generated_count, c.stored) << c.generated;
    }
    N_GENERATED_LKOMS_EXIST = saved;
}

TEST_F(GenruleState, StoringNeedsARuleOrACheckAndKeepsTheRuleWholeWhenMemoryRunsOut) {
    EXPECT_EQ(Lkom_Store_Genrule_Settings(nullptr, nullptr), nullptr);
    Nchw_Check* check = Make_Check(200, 2, 1, 0);
    Nchw_Genrule* rule = Rule(check, {{2, 31, 1, 0}});
    Lkom_Load_Genrule_Settings(nullptr);
    testing::internal::CaptureStderr();
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(Lkom_Store_Genrule_Settings(check, rule), nullptr);
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(Lkom_Store_Genrule_Settings(check, nullptr), nullptr);
    Nchw_Fail_Next_Allocations(0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!"), std::string::npos) << err;
    EXPECT_EQ(Entries(rule), (std::vector<Item>{{2, 31, 1, 0}}));
    EXPECT_EQ(check->genrule_count, 1);
    EXPECT_EQ(check->genrule_head, check->genrule_tail);
}

TEST_F(GenruleState, TheStandardRuleFollowsTheCheckTypeAndTheLibraryDefaults) {
    struct Case {
        int rule, check_kind, combination_kind, gamma_g_set;
        int want_rule, want_check_kind, want_combination_kind;
    };
    const Case cases[] = {
        {1, 1, 0, 1, 0, 0, 0},  // DIN 1055-100 ULS: gamma_G set 1 -> 0
        {1, 1, 0, 3, 0, 0, 2},  // ... set 3 -> 2
        {1, 2, 4, 3, 0, 1, 2},  // DIN 1055-100 SLS quasi-permanent
        {2, 2, 2, 1, 1, 1, 1},  // Eurocode frequent
        {4, 1, 1, 1, 2, 0, 0},
        {8, 2, 1, 1, 3, 1, 0},
        {32, 3, 8, 1, 0, 0, 0},  // values the rule cannot express leave 0
    };
    Lkom_Set_Genrule_Defaults(1, 0, 1, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule * 100 + c.check_kind * 10 + c.combination_kind);
        Nchw_Din1055_Gamma_G_Set = c.gamma_g_set;
        Nchw_Check* check = Make_Check(200, c.rule, c.check_kind, c.combination_kind);
        Lkom_Load_Genrule_Settings(nullptr);
        // The current leading flags do not go in: every action but the
        // permanent one leads.
        Nchw_Action_Table.rows[0].selected = 1;
        Nchw_Action_Table.rows[2].selected = 0;
        Nchw_Loadcase_Table.rows[0].state_setting = 1;  // load cases go in with 3 and no pane
        Nchw_Loadcase_Table.rows[0].pane = 2;
        Nchw_Genrule* rule = Lkom_Create_Standard_Genrule(check);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(check->genrule_count, 1);
        EXPECT_EQ(rule->check, check);
        EXPECT_EQ(rule->number, 1);
        EXPECT_EQ(std::string(rule->name), "Standardgenerierungsvorschrift");
        EXPECT_EQ(rule->generated_count, 0);
        EXPECT_EQ(rule->rule_index, c.want_rule);
        EXPECT_EQ(rule->check_kind_index, c.want_check_kind);
        EXPECT_EQ(rule->combination_kind_index, c.want_combination_kind);
        EXPECT_EQ(rule->allow_no_imperfection, 1);
        EXPECT_EQ(rule->allow_several_imperfections, 0);
        EXPECT_EQ(rule->imperfection_signs, 1);
        EXPECT_EQ(rule->leading_unfavourable, 0);
        EXPECT_EQ(rule->main_combinations, 1);
        EXPECT_EQ(rule->factorisation_mode, 1);
        EXPECT_EQ(rule->factorisation_detail, 0);
        EXPECT_EQ(rule->user_rows[0], nullptr);
        EXPECT_EQ(Entries(rule), (std::vector<Item>{{1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 1, 0}, {1, 4, 1, 0},
                                                    {2, 11, 3, 0}, {2, 12, 3, 0}, {2, 21, 3, 0}, {2, 31, 3, 0},
                                                    {2, 32, 3, 0}, {2, 41, 3, 0}, {3, 1, 3, 0}, {3, 2, 3, 0}}));
        Nchw_Free_All_Checks();
    }
    EXPECT_EQ(Lkom_Create_Standard_Genrule(nullptr), nullptr);
}

// A check added right after a hand-over (every leading flag of the action
// table 0) runs its new standard rule and stores what it generated; the
// update later regenerates from the stored rule. Both runs must keep the
// same collectives, so the number stored with the check stays true.
TEST_F(GenruleState, TheStandardRuleRegeneratesWhatItsFirstRunStored) {
    const Lkom_Generation_Observer quiet = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    Lkom_Set_Generation_Observer(&quiet);
    Lkom_Set_Genrule_Defaults(0, 0, 0, 1, 1);
    Nchw_Check* check = Make_Check(200, 2, 1, 0);
    auto collectives = [] {
        std::vector<std::string> out;
        for (const Nchw_Lkom* l = Lkom_Generated_Holder.lkom_head; l; l = l->next) {
            std::string s;
            for (int i = 0; i < l->entry_count; ++i)
                s += std::to_string(l->entries[i].loadcase) + ":" + std::to_string(l->entries[i].total) + " ";
            out.push_back(s);
        }
        return out;
    };
    for (int a = 0; a < Nchw_Action_Table.count; ++a) Nchw_Action_Table.rows[a].selected = 0;

    // As a new check runs it.
    Nchw_Genrule* rule = Lkom_Create_Standard_Genrule(check);
    ASSERT_NE(rule, nullptr);
    Lkom_Load_Genrule_Settings(rule);
    Lkom_Prepare_Item_Arrays();
    Lkom_Load_Genrule_Factors(rule);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    const std::vector<std::string> first = collectives();
    Lkom_Store_Genrule_Settings(check, rule);
    Lkom_Reset_Generated_Holder();
    const int stored = rule->generated_count;
    EXPECT_GT(stored, 0);

    // As the update runs it.
    Lkom_Load_Genrule_Settings(rule);
    Lkom_Prepare_Item_Arrays();
    Lkom_Load_Genrule_Factors(rule);
    Lkom_Generate_Keeping_Leading_Flags();
    Lkom_Make_Generated_List();
    EXPECT_EQ(collectives(), first);
    Lkom_Store_Genrule_Settings(check, rule);
    Lkom_Reset_Generated_Holder();
    EXPECT_EQ(rule->generated_count, stored);
    Lkom_Set_Generation_Observer(nullptr);
}

TEST_F(GenruleState, DefaultsAndLimits) {
    int d[5] = {-1, -1, -1, -1, -1};
    Lkom_Get_Genrule_Defaults(&d[0], &d[1], &d[2], &d[3], &d[4]);
    EXPECT_EQ(std::vector<int>(d, d + 5), (std::vector<int>{0, 0, 0, 1, 1}));
    Lkom_Set_Genrule_Defaults(1, 0, 1, 0, 1);
    d[1] = d[3] = -1;
    Lkom_Get_Genrule_Defaults(&d[0], nullptr, &d[2], nullptr, &d[4]);
    EXPECT_EQ(std::vector<int>(d, d + 5), (std::vector<int>{1, -1, 1, -1, 1}));

    struct Case {
        int in[4];    // rule limit, maximum, spare, immediate
        int want[4];  // rule limit, maximum, spare, immediate
    };
    const Case cases[] = {
        {{50, 3000, 2000, 100}, {100, 3000, 2000, 100}},
        {{0, 500, 2000, 100}, {0, 500, 500, 100}},
        {{-5, 500, 200, 300}, {-5, 500, 200, 200}},
        {{3000, 3000, 2000, 100}, {3000, 3000, 2000, 100}},
        {{40, 50, 2000, 100}, {50, 50, 50, 50}},
    };
    for (const Case& c : cases) {
        Lkom_Set_Generation_Limits(c.in[0], c.in[1], c.in[2], c.in[3]);
        int got[4] = {};
        Lkom_Get_Generation_Limits(&got[0], &got[1], &got[2], &got[3]);
        EXPECT_EQ(std::vector<int>(got, got + 4), std::vector<int>(c.want, c.want + 4)) << c.in[0] << " " << c.in[1];
        EXPECT_EQ(Lkom_Max_Collectives, c.want[1]);
        Lkom_Get_Generation_Limits(nullptr, nullptr, nullptr, nullptr);
    }
}

// ---- Factor tables in the file section --------------------------------------------

std::string Write_Text(const Nchw_Genrule* rule) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Lkom_Write_Genrule_Factors(f, rule), 1);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
}

// Reads the text into the rule; returns the reader's result.
int Read_Text(const std::string& text, Nchw_Genrule* rule) {
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    const int result = Lkom_Read_Genrule_Factors(f, rule);
    std::fclose(f);
    return result;
}

TEST_F(GenruleState, FactorTablesAreWrittenActionsFirstAndReadBack) {
    Nchw_Check* check = Make_Check(200, 2, 1, 0);
    Nchw_Genrule* rule = Rule(check, {});
    rule->factorisation_mode = 2;
    rule->factorisation_detail = 1;
    rule->user_row_count[0] = 1;
    rule->user_rows[0] = static_cast<Nchw_Genrule_Factor_Row*>(Nchw_Alloc_Block(1, sizeof(Nchw_Genrule_Factor_Row)));
    rule->user_rows[0][0] = {31, 0, 0.6, -0.0, 1.5, 0.0};
    rule->user_row_count[1] = 1;
    rule->user_rows[1] = static_cast<Nchw_Genrule_Factor_Row*>(Nchw_Alloc_Block(1, sizeof(Nchw_Genrule_Factor_Row)));
    rule->user_rows[1][0] = {3, 1, 0.7, 0.2, 1.5, 0.125};

    const std::string text = Write_Text(rule);
    EXPECT_EQ(text,
              "1 1 2 1 0\n"
              " 3 1 0.700000 0.200000 1.500000 0.125000\n"
              " 31 0 0.600000 0.000000 1.500000 0.000000\n");

    Nchw_Genrule* copy = Rule(check, {});
    ASSERT_EQ(Read_Text(text, copy), 1);
    EXPECT_EQ(copy->factorisation_mode, 2);
    EXPECT_EQ(copy->factorisation_detail, 1);
    ASSERT_EQ(copy->user_row_count[0], 1);
    ASSERT_EQ(copy->user_row_count[1], 1);
    EXPECT_EQ(copy->user_row_count[2], 0);
    EXPECT_EQ(copy->user_rows[2], nullptr);
    EXPECT_EQ(copy->user_rows[1][0].number, 3);
    EXPECT_EQ(copy->user_rows[1][0].gamma_inf, 0.125);
    EXPECT_EQ(copy->user_rows[0][0].number, 31);
    EXPECT_EQ(copy->user_rows[0][0].psi_dom, 0.6);
    EXPECT_EQ(Write_Text(copy), text);

    // A standard rule writes its header alone; CR LF lines read as well.
    Nchw_Genrule* standard = Rule(check, {});
    standard->factorisation_detail = 2;
    EXPECT_EQ(Write_Text(standard), "0 0 1 2 0\n");
    ASSERT_EQ(Read_Text("1 0 2 0 0\r\n 31 1 1.0 1.0 1.35 1.0\r\n", copy), 1);
    EXPECT_EQ(copy->user_row_count[0], 1);
    EXPECT_EQ(copy->user_row_count[1], 0);
    EXPECT_EQ(copy->user_rows[1], nullptr);
    EXPECT_EQ(copy->user_rows[0][0].gamma_sup, 1.35);
}

TEST_F(GenruleState, DamagedFactorTablesKeepWhatWasReadAndRefuseNegativeCounts) {
    Nchw_Check* check = Make_Check(200, 2, 1, 0);
    Nchw_Genrule* rule = Rule(check, {});
    struct Case {
        const char* text;
        int result;
        int rows[3];  // load case, action, imperfection rows kept
        int mode;     // factorisation afterwards
    };
    const Case cases[] = {
        {"", 0, {0, 0, 0}, 1},
        {"1 1 2 1", 0, {0, 0, 0}, 1},                            // short header
        {"-1 0 2 1 0\n", 0, {0, 0, 0}, 1},                       // negative counts
        {"0 -5 2 1 0\n", 0, {0, 0, 0}, 1},
        {"0 0 2 1 -1\n", 0, {0, 0, 0}, 1},
        {"0 2000000000 2 1 0\n 1 1 1 1 1 1\n", 0, {0, 1, 0}, 2},  // count the file does not back up
        {"2 1 2 0 0\n 3 1 1 1 1 1\n 31 1 1 1 x\n", 0, {0, 1, 0}, 2},  // short row
        {"1 1 2 0 1\n 3 1 1 1 1 1\n 31 1 1 1 1 1\n -1 1 1 1 1 1\n", 1, {1, 1, 1}, 2},
        {"0 0 2 0 0 trailing\n", 1, {0, 0, 0}, 2},
        {"1 0 2 0 0\n 31 1 nan 1 1 1\n", 0, {0, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Earlier rows are replaced.
        Nchw_Free_Block(rule->user_rows[2]);
        rule->user_row_count[2] = 1;
        rule->user_rows[2] = static_cast<Nchw_Genrule_Factor_Row*>(Nchw_Alloc_Block(1, sizeof(Nchw_Genrule_Factor_Row)));
        EXPECT_EQ(Read_Text(c.text, rule), c.result);
        for (int t = 0; t < 3; ++t) {
            EXPECT_EQ(rule->user_row_count[t], c.rows[t]) << t;
            EXPECT_EQ(rule->user_rows[t] != nullptr, c.rows[t] > 0) << t;
        }
        EXPECT_EQ(rule->factorisation_mode, c.mode);
    }
    EXPECT_EQ(Lkom_Read_Genrule_Factors(nullptr, rule), 0);
    EXPECT_EQ(Lkom_Read_Genrule_Factors(nullptr, nullptr), 0);
    EXPECT_EQ(Lkom_Write_Genrule_Factors(nullptr, rule), 0);
}

TEST_F(GenruleState, FactorTablesSurviveTruncatedAndGarbledText) {
    Nchw_Check* check = Make_Check(200, 2, 1, 0);
    Nchw_Genrule* rule = Rule(check, {});
    const std::string good = "2 2 2 1 1\n 1 1 0.5 0.5 1.35 1.0\n 2 0 0.7 0.5 1.5 0.0\n 11 1 1 1 1 1\n"
                             " 12 1 1 1 1 1\n 1 1 1.0 1.0 1.0 1.0\n";
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (std::size_t cut = 0; cut <= good.size(); ++cut) Read_Text(good.substr(0, cut), rule);
    for (int round = 0; round < 300; ++round) {
        std::string text = good;
        for (int k = 0; k < 4; ++k) text[next() % text.size()] = static_cast<char>(next() % 256);
        Read_Text(text, rule);
        for (int t = 0; t < 3; ++t) {
            ASSERT_GE(rule->user_row_count[t], 0);
            ASSERT_LE(rule->user_row_count[t], 2);
        }
    }
}

}  // namespace
