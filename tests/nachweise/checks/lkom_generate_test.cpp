// Generation of load collectives: small load structures whose collectives
// are counted by hand (characteristic rule, grouping panes, fixed load
// cases, zero totals, DIN 1055-100 with every action leading, DIN 18800,
// imperfections), the collectives of EN 1990 eq. (6.10) against a brute
// force, the walk order of the kept collectives, the limit, cancelling
// through the observer and through Esc of the headless event script, the
// linear search without a tree, and the leading flags after a run.
#include "nachweise/checks/lkom_generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "nachweise/checks/TreeCompare.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/lkom_genrule.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/rfont.h"
#include "support/busy.h"
#include "tests/nachweise/factors/headless_screen.h"
#include "tests/nachweise/checks/lkom_generate_reference.h"
#include "platform/cp437.h"

namespace {

struct Act {
    int kind;  // 1 permanent, 2 variable ...
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

struct Lc {
    int number;
    int action;      // row in the action table
    int group_code;  // 0 free, 1..10 letter group, -1 - own index of its folder
    int setting;     // 1 favourable, 2 unfavourable, 3 both
    int pane;        // 0 none, 1..9
};

struct Folder {
    int parent;    // own index of the parent, -1 none
    int category;  // 0 additive, 1 alternative
};

// Characteristic, Eurocode, DIN 1055-100, DIN 18800 rule indices.
constexpr int DIN1055 = 0;
constexpr int EC = 1;
constexpr int DIN18800 = 2;
constexpr int CHARACTERISTIC = 3;

const Lkom_Generation_Observer Quiet = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// A collective as text: "number:total" per entry, totals to 4 digits.
std::string Text(const Nchw_Lkom* l) {
    std::string s;
    for (int i = 0; i < l->entry_count; ++i) {
        char part[40];
        std::snprintf(part, sizeof part, "%s%d:%.4g", i ? " " : "", l->entries[i].loadcase,
                      l->entries[i].total);
        s += part;
    }
    return s;
}

std::vector<std::string> Kept() {
    std::vector<std::string> kept;
    for (const Nchw_Lkom* l = Lkom_Generated_Holder.lkom_head; l; l = l->next) kept.push_back(Text(l));
    return kept;
}

std::vector<int> Leading_Values() {
    std::vector<int> v;
    for (const Nchw_Lkom* l = Lkom_Generated_Holder.lkom_head; l; l = l->next) v.push_back(l->leading[0]);
    return v;
}

class LkomGenerate : public NchwLibrary {
protected:
    void SetUp() override {
        NchwLibrary::SetUp();
        Lkom_Set_Generation_Observer(&Quiet);
        Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
        type = Nchw_Check_Type{};
        type.calculation_mode = 1;
        type.default_rule = 2;
        type.default_check_kind = 1;
        type.default_combination_kind = 1;
        check = Nchw_Create_Check();
        ASSERT_NE(check, nullptr);
        check->type = &type;
        Lkom_Check_Index = 0;
        Rule(EC);
    }
    void TearDown() override {
        Lkom_Reset_Generated_Holder();
        Lkom_Set_Generation_Observer(nullptr);
        Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
        Lkom_Imperfection_Signs = 0;
        NchwLibrary::TearDown();
        Lkom_Prepare_Item_Arrays();
    }

    static void Rule(int index, int leading_unfavourable = 1, int main_combinations = 1) {
        Lkom_Rule_Index = index;
        Lkom_Check_Kind = 0;
        Lkom_Combination_Kind = 0;
        Lkom_Leading_Unfavourable = leading_unfavourable;
        Lkom_Main_Combinations = main_combinations;
        Lkom_Allow_No_Imperfection = 0;
        Lkom_Allow_Several_Imperfections = 0;
        Lkom_Imperfection_Signs = 0;
    }

    // Hands the structure over, loads the working state without a rule
    // (variable actions lead, everything both ways in no pane), gives the
    // actions their user-defined factors and the load cases their settings.
    static void Structure(const std::vector<Act>& actions, const std::vector<Lc>& loadcases,
                          int imperfections = 0, const std::vector<Folder>& folders = {}) {
        Nchw_Reset_Action_Table(static_cast<int>(actions.size()));
        for (size_t a = 0; a < actions.size(); ++a)
            Nchw_Add_Action_Item(static_cast<int>(a) + 1, "Einwirkung", actions[a].kind, 0, 0, 2, 0);
        Nchw_Reset_Folder_Table(static_cast<int>(folders.size()));
        for (size_t i = 0; i < folders.size(); ++i)
            Nchw_Add_Folder_Item("Ordner", 0, folders[i].parent, folders[i].category, static_cast<int>(i));
        Nchw_Reset_Loadcase_Table(static_cast<int>(loadcases.size()));
        for (const Lc& l : loadcases) Nchw_Add_Loadcase_Item(l.number, "LF", l.action, l.group_code);
        Nchw_Reset_Imperfection_Table(imperfections);
        for (int i = 1; i <= imperfections; ++i) Nchw_Add_Imperfection_Item(i, "Schiefstellung");
        Nchw_Number_Alternative_Groups();
        ASSERT_EQ(Nchw_Loadcase_Table.count, static_cast<int>(loadcases.size()));

        Lkom_Load_Genrule_Settings(nullptr);
        Lkom_Prepare_Item_Arrays();
        Lkom_Factorisation = 2;
        Lkom_Factor_Basis = 1;
        ASSERT_EQ(Lkom_Get_Loaded_Rule().action_row_count, static_cast<int>(actions.size()));
        for (size_t a = 0; a < actions.size(); ++a) {
            Lkom_Factor_Row& r = Lkom_Action_Rows[a];
            r.has_factors = 1;
            r.psi_dom = actions[a].psi_dom;
            r.psi_sub = actions[a].psi_sub;
            r.gamma_sup = actions[a].gamma_sup;
            r.gamma_inf = actions[a].gamma_inf;
        }
        for (int k = 0; k < Lkom_Get_Loaded_Rule().imperfection_row_count; ++k) {
            Lkom_Factor_Row& r = Lkom_Imperfection_Rows[k];
            r.has_factors = 1;
            r.psi_dom = r.psi_sub = r.gamma_sup = r.gamma_inf = 1.0;
        }
        for (size_t i = 0; i < loadcases.size(); ++i) {
            Nchw_Loadcase_Table.rows[i].state_setting = loadcases[i].setting;
            Nchw_Loadcase_Table.rows[i].pane = loadcases[i].pane;
        }
    }

    Nchw_Check_Type type{};
    Nchw_Check* check = nullptr;
};

// ---- Small structures counted by hand ----------------------------------------------

struct Hand_Case {
    const char* what;
    int rule;
    int leading_unfavourable;
    std::vector<Act> actions;
    std::vector<Lc> loadcases;
    int clear_leading;  // 1: no action marked leading
    std::vector<std::string> expected;  // in the order kept
    std::vector<int> leading;           // leading value of each
};

const Act G = {1, 1.0, 1.0, 1.35, 1.0};
const Act Q = {2, 1.0, 0.7, 1.5, 0.0};

TEST_F(LkomGenerate, SmallStructuresGiveTheCollectivesCountedByHand) {
    const std::vector<Hand_Case> cases = {
        {"characteristic, two free load cases of one action",
         CHARACTERISTIC, 1, {{2, 0.5, 0.5, 1.35, 1.0}}, {{1, 0, 0, 3, 0}, {2, 0, 0, 3, 0}}, 0,
         {"1:1 2:1", "1:1.35 2:1", "1:1 2:1.35", "1:1.35 2:1.35"}, {0, 0, 0, 0}},
        {"the same two load cases in pane 1 act only together",
         CHARACTERISTIC, 1, {{2, 0.5, 0.5, 1.35, 1.0}}, {{1, 0, 0, 3, 1}, {2, 0, 0, 3, 1}}, 0,
         {"1:1 2:1", "1:1.35 2:1.35"}, {0, 0}},
        {"fixed settings: load case 1 always favourable, 2 always unfavourable",
         CHARACTERISTIC, 1, {{2, 0.5, 0.5, 1.35, 1.0}}, {{1, 0, 0, 1, 0}, {2, 0, 0, 2, 0}}, 0,
         {"1:1 2:1.35"}, {0}},
        {"zero totals: favourable variable load cases drop out, equal candidates are dropped",
         CHARACTERISTIC, 1, {{1, 1.0, 1.0, 1.0, 1.0}, Q}, {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 0}}, 0,
         {"1:1", "1:1 2:1.5"}, {0, 0}},
        {"only variable load cases, all favourable: candidates without entries are dropped",
         CHARACTERISTIC, 1, {Q, Q}, {{1, 0, 0, 1, 0}, {2, 1, 0, 1, 0}}, 0, {}, {}},
        {"DIN 1055-100, leading action unfavourable: one pass per variable action; "
         "the permanent action alone, found in the first pass",
         DIN1055, 1, {G, Q, Q}, {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 0}, {3, 2, 0, 3, 0}}, 0,
         {"1:1", "1:1.35", "1:1 2:1.5", "1:1.35 2:1.5", "1:1 2:1.5 3:1.05", "1:1.35 2:1.5 3:1.05",
          "1:1 3:1.5", "1:1.35 3:1.5", "1:1 2:1.05 3:1.5", "1:1.35 2:1.05 3:1.5"},
         {1, 1, 1, 1, 1, 1, 2, 2, 2, 2}},
        {"DIN 1055-100 without a leader: every action leads, the permanent one too",
         DIN1055, 0, {G, Q}, {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 0}}, 1,
         // The pass of Q repeats "1:1" and "1:1.35" of the pass of G.
         {"1:1", "1:1.35", "1:1 2:1.05", "1:1.35 2:1.05", "1:1 2:1.5", "1:1.35 2:1.5"},
         {0, 0, 0, 0, 1, 1}},
        {"totals closer than 0.001 are one collective",
         CHARACTERISTIC, 1, {{2, 1.0, 1.0, 1.0004, 1.0}}, {{1, 0, 0, 3, 0}}, 0, {"1:1"}, {0}},
    };
    for (const Hand_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Structure(c.actions, c.loadcases);
        Rule(c.rule, c.leading_unfavourable);
        if (c.clear_leading)
            for (int a = 0; a < Nchw_Action_Table.count; ++a) Nchw_Action_Table.rows[a].selected = 0;
        Do_Generate_Lkoms();
        Lkom_Make_Generated_List();
        EXPECT_EQ(Kept(), c.expected);
        EXPECT_EQ(Leading_Values(), c.leading);
        EXPECT_EQ(N_GENERATED_LKOMS_EXIST, static_cast<int>(c.expected.size()));
        EXPECT_EQ(Lkom_Generated_Holder.lkom_count, static_cast<int>(c.expected.size()));
        EXPECT_EQ(Nchw_Current_Lkom, nullptr);
    }
}

// A collective as "number:psi*gamma" per entry.
std::vector<std::string> Kept_Factors() {
    std::vector<std::string> kept;
    for (const Nchw_Lkom* l = Lkom_Generated_Holder.lkom_head; l; l = l->next) {
        std::string s;
        for (int i = 0; i < l->entry_count; ++i) {
            char part[60];
            std::snprintf(part, sizeof part, "%s%d:%.4g*%.4g", i ? " " : "", l->entries[i].loadcase,
                          l->entries[i].factor_1, l->entries[i].factor_2);
            s += part;
        }
        kept.push_back(s);
    }
    return kept;
}

TEST_F(LkomGenerate, EurocodeGWithTwoImposedActionsByHand) {
    // G 1.35 / 1.00; Q1 and Q2 1.5 / 0 with psi_0 0.7 and 0.5; each leads
    // once, unfavourably, the other accompanies with 1.5 psi_0 or is absent;
    // and G alone, unfavourable or favourable, which governs where the Q
    // relieve.
    Structure({G, {2, 1.0, 0.7, 1.5, 0.0}, {2, 1.0, 0.5, 1.5, 0.0}},
              {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 0}, {3, 2, 0, 3, 0}});
    Rule(EC);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Kept_Factors(), (std::vector<std::string>{
                                  "1:1*1", "1:1*1.35",
                                  "1:1*1 2:1*1.5", "1:1*1.35 2:1*1.5",
                                  "1:1*1 2:1*1.5 3:0.5*1.5", "1:1*1.35 2:1*1.5 3:0.5*1.5",
                                  "1:1*1 3:1*1.5", "1:1*1.35 3:1*1.5",
                                  "1:1*1 2:0.7*1.5 3:1*1.5", "1:1*1.35 2:0.7*1.5 3:1*1.5"}));
    EXPECT_EQ(Leading_Values(), (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
    for (const Nchw_Lkom* l = Lkom_Generated_Holder.lkom_head; l; l = l->next) EXPECT_EQ(l->rule[0], 2);
}

// Two actions whose favourable total in the other's pass (psi_0 0.5 x 2.0)
// is their unfavourable total as leader (1.0 x 1.0): the second pass meets
// collectives of the first again. Walk per pass (states of load cases 1, 2,
// 3, the first fastest; 1 favourable, 2 unfavourable), G 1.0 / 1.35:
// pass of A1 (2: 1.0 unfavourable, 2.0 favourable; 3: 0.5 or 1.0): 111
// "1:1 2:2 3:1", 211, 121 "1:1 2:1 3:1", 221, 112 and 212 refused (A2
// unfavourable without A1), 122 "1:1 2:1 3:0.5", 222; pass of A2: 111 "1:1
// 2:1 3:2", 211, 121 and 221 refused, 112 "1:1 2:1 3:1" and 212 repeat 121
// and 221 of the first pass, 122 "1:1 2:0.5 3:1", 222.
TEST_F(LkomGenerate, EurocodeAFavourableTotalLikeAnotherPassesLeadingOneRepeatsItsCollectives) {
    const Act a = {2, 1.0, 0.5, 1.0, 2.0};
    Structure({G, a, a}, {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 0}, {3, 2, 0, 3, 0}});
    Rule(EC);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1:1 2:2 3:1", "1:1.35 2:2 3:1", "1:1 2:1 3:1", "1:1.35 2:1 3:1",
                                                 "1:1 2:1 3:0.5", "1:1.35 2:1 3:0.5", "1:1 2:1 3:2", "1:1.35 2:1 3:2",
                                                 "1:1 2:0.5 3:1", "1:1.35 2:0.5 3:1"}));
    EXPECT_EQ(Leading_Values(), (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 10);
}

TEST_F(LkomGenerate, CollectivesAreNamedNumberedAndCarryTheRuleSettings) {
    Structure({{2, 0.5, 0.5, 1.35, 1.0}}, {{1, 0, 0, 3, 0}, {2, 0, 0, 3, 0}});
    Rule(CHARACTERISTIC);
    Lkom_Check_Kind = 1;
    Lkom_Combination_Kind = 2;
    type.default_rule = 8;
    type.default_check_kind = 2;
    type.default_combination_kind = 4;
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    ASSERT_EQ(Lkom_Generated_Holder.lkom_count, 4);
    EXPECT_STREQ(Lkom_Generated_Holder.name, "<automatisch generiert>");
    EXPECT_EQ(Lkom_Generated_Holder.type, &type);
    int n = 0;
    for (const Nchw_Lkom* l = Lkom_Generated_Holder.lkom_head; l; l = l->next) {
        ++n;
        char name[40];
        std::snprintf(name, sizeof name, "%-30s", ("LK " + std::to_string(n) + " (auto)").c_str());
        EXPECT_STREQ(l->name, name);
        EXPECT_EQ(l->number, n);
        EXPECT_EQ(l->check, &Lkom_Generated_Holder);
        EXPECT_EQ(l->rule[0], 8);
        EXPECT_EQ(l->rule[1], 8);
        EXPECT_EQ(l->check_kind[0], 2);
        EXPECT_EQ(l->check_kind[1], 2);
        EXPECT_EQ(l->combination_kind[0], 4);
        EXPECT_EQ(l->combination_kind[1], 4);
        EXPECT_EQ(l->gamma_set[0], 2);
        EXPECT_EQ(l->gamma_set[1], 0);
        for (int e = 0; e < l->entry_count; ++e) {
            EXPECT_EQ(l->entries[e].unfavourable, 0);
            EXPECT_DOUBLE_EQ(l->entries[e].factor_1, 1.0);  // characteristic: psi 1
            EXPECT_DOUBLE_EQ(l->entries[e].total, l->entries[e].factor_1 * l->entries[e].factor_2);
        }
    }
    // The second collective: load case 1 unfavourable (gamma_sup), 2 favourable.
    const Nchw_Lkom* second = Lkom_Generated_Holder.lkom_head->next;
    EXPECT_DOUBLE_EQ(second->entries[0].factor_2, 1.35);
    EXPECT_DOUBLE_EQ(second->entries[1].factor_2, 1.0);
}

TEST_F(LkomGenerate, Din18800RunsMainCombinationsAndOnePassPerSelectedAction) {
    const Act q = {2, 1.0, 0.9, 1.5, 0.0};
    Structure({G, q, q}, {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 0}, {3, 2, 0, 3, 0}});
    Rule(DIN18800);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    // Main combinations with psi_sub; then per action psi_dom, no other
    // variable action unfavourable.
    EXPECT_EQ(Kept(), (std::vector<std::string>{
                          "1:1", "1:1.35", "1:1 2:1.35", "1:1.35 2:1.35", "1:1 3:1.35",
                          "1:1.35 3:1.35", "1:1 2:1.35 3:1.35", "1:1.35 2:1.35 3:1.35",
                          "1:1 2:1.5", "1:1.35 2:1.5", "1:1 3:1.5", "1:1.35 3:1.5"}));
    EXPECT_EQ(Leading_Values(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));

    // Without main combinations only the passes per action remain.
    Structure({G, q, q}, {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 0}, {3, 2, 0, 3, 0}});
    Rule(DIN18800, 1, 0);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1:1", "1:1.35", "1:1 2:1.5", "1:1.35 2:1.5",
                                                "1:1 3:1.5", "1:1.35 3:1.5"}));
}

TEST_F(LkomGenerate, Din18800PanesOfTheLeadingActionActUniformly) {
    // Pane 1 holds the permanent load case 1 and load case 2 of Q1: in the
    // pass of Q1 both must be in one state; in the pass of Q2 load case 2
    // is of another action and does not count.
    const Act q = {2, 1.0, 0.9, 1.5, 0.0};
    Structure({G, q, q}, {{1, 0, 0, 3, 1}, {2, 1, 0, 3, 1}, {3, 2, 0, 3, 0}});
    Rule(DIN18800, 1, 0);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1:1", "1:1.35 2:1.5", "1:1.35", "1:1 3:1.5",
                                                "1:1.35 3:1.5"}));
}

TEST_F(LkomGenerate, CandidatesBuiltAndOfferedOneByOne) {
    // Eurocode, G (load case 1) and Q (load cases 2, 3 in pane 1).
    Structure({G, Q}, {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 1}, {3, 1, 0, 3, 1}});
    Rule(EC);
    Lkom_Reset_Generated_Holder();
    Nchw_Loadcase_Item* lc = Nchw_Loadcase_Table.rows;
    lc[0].current_state = 2;
    lc[1].current_state = 2;
    lc[2].current_state = 1;
    EXPECT_EQ(Lkom_Check_Group_Consistency(), 0);
    lc[2].current_state = 2;
    EXPECT_EQ(Lkom_Check_Group_Consistency(), 1);

    // Q leads (action row 1): psi_dom; G psi_sub.
    Nchw_Lkom* a = Lkom_Build_Candidate(1, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(a), "1:1.35 2:1.5 3:1.5");
    EXPECT_EQ(Lkom_Insert_Candidate(), 1);
    // Led by G the Q load cases take psi_sub: another collective.
    ASSERT_NE(Lkom_Build_Candidate(2, 0), nullptr);
    EXPECT_EQ(Text(Lkom_Generated_Holder.lkom_tail), "1:1.35 2:1.05 3:1.05");
    EXPECT_EQ(Lkom_Insert_Candidate(), 1);
    // The first again: dropped and freed.
    ASSERT_NE(Lkom_Build_Candidate(3, 1), nullptr);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 3);
    EXPECT_EQ(Lkom_Insert_Candidate(), 0);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 2);
    // Switched off (state 0) or favourable with gamma_inf 0: no entries.
    lc[0].current_state = 0;
    lc[1].current_state = 1;
    lc[2].current_state = 1;
    Nchw_Lkom* empty = Lkom_Build_Candidate(3, 1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->entry_count, 0);
    EXPECT_EQ(empty->entries, nullptr);
    EXPECT_EQ(Lkom_Insert_Candidate(), 0);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 2);
    EXPECT_EQ(Walk(Lkom_Generated_Holder.lkom_head, Lkom_Generated_Holder.lkom_tail).size(), 2u);
}

// ---- Imperfections ------------------------------------------------------------------------

struct Imperfection_Case {
    const char* what;
    int calc_mode;
    int allow_none, several, signs;
    int fixed;  // state setting of imperfection 1
    std::vector<std::string> expected;
};

TEST_F(LkomGenerate, ImperfectionsTakePartByTheSwitchesInCalculationMode2) {
    const std::vector<Imperfection_Case> cases = {
        {"one at a time, one sign", 2, 0, 0, 0, 3, {"1:1.35 -1:1", "1:1.35 -2:1"}},
        {"one at a time, both signs", 2, 0, 0, 1, 3,
         {"1:1.35 -1:1", "1:1.35 -1:-1", "1:1.35 -2:1", "1:1.35 -2:-1"}},
        {"none or several", 2, 1, 1, 0, 3,
         {"1:1.35", "1:1.35 -1:1", "1:1.35 -2:1", "1:1.35 -1:1 -2:1"}},
        {"imperfection 1 always acting", 2, 1, 1, 0, 2, {"1:1.35 -1:1", "1:1.35 -1:1 -2:1"}},
        {"imperfection 1 never acting", 2, 0, 0, 0, 1, {"1:1.35 -2:1"}},
        // A linear calculation takes no imperfection: a fixed setting is no
        // condition there.
        {"calculation mode 1 ignores imperfections", 1, 0, 0, 1, 2, {"1:1.35"}},
    };
    for (const Imperfection_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Structure({{2, 1.0, 1.0, 1.35, 1.0}}, {{1, 0, 0, 2, 0}}, 2);
        Rule(CHARACTERISTIC);
        type.calculation_mode = c.calc_mode;
        Lkom_Allow_No_Imperfection = c.allow_none;
        Lkom_Allow_Several_Imperfections = c.several;
        Lkom_Imperfection_Signs = c.signs;
        Nchw_Imperfection_Table.rows[0].state_setting = c.fixed;
        Do_Generate_Lkoms();
        Lkom_Make_Generated_List();
        EXPECT_EQ(Kept(), c.expected);
        EXPECT_EQ(Lkom_Allow_No_Imperfection, c.allow_none);  // restored after the run
    }
}

// ---- EN 1990 eq. (6.10) against a brute force ---------------------------------------

// The collectives of eq. (6.10) for permanent actions G_j (one load case
// each, gamma 1.35 / 1.00) and variable actions Q_i (one load case each,
// gamma_Q 1.5, psi_0,i): for every leading Q_i, every choice of sup/inf for
// each G_j and every subset of the other Q_j accompanying with 1.5 psi_0,j;
// and every choice of sup/inf for each G_j without any Q, which governs
// where the variable actions relieve. With `without_leader` also the
// collectives in which no Q leads: the permanent actions with a proper
// subset of the Q at their accompanying value.
std::set<std::string> Eq_6_10(int n, const std::vector<double>& psi0, bool without_leader) {
    const int k = static_cast<int>(psi0.size());
    std::set<std::string> out;
    auto make = [&](int g_bits, int leader, int others) {
        std::string s;
        char part[40];
        for (int j = 0; j < n; ++j) {
            std::snprintf(part, sizeof part, "%s%d:%.4g", s.empty() ? "" : " ", j + 1,
                          (g_bits >> j) & 1 ? 1.35 : 1.0);
            s += part;
        }
        for (int i = 0; i < k; ++i) {
            double total = 0.0;
            if (i == leader) total = 1.5;
            else if ((others >> i) & 1) total = 1.5 * psi0[i];
            if (total == 0.0) continue;
            std::snprintf(part, sizeof part, " %d:%.4g", n + i + 1, total);
            s += part;
        }
        return s;
    };
    for (int g = 0; g < (1 << n); ++g) {
        for (int leader = 0; leader < k; ++leader)
            for (int others = 0; others < (1 << k); ++others)
                if (!((others >> leader) & 1)) out.insert(make(g, leader, others));
        out.insert(make(g, -1, 0));
        if (without_leader)
            for (int others = 0; others < (1 << k) - 1; ++others) out.insert(make(g, -1, others));
    }
    return out;
}

TEST_F(LkomGenerate, Eurocode610MatchesTheBruteForce) {
    const int n = 2;
    const std::vector<double> psi0 = {0.7, 0.6, 0.5};
    std::vector<Act> actions;
    std::vector<Lc> loadcases;
    for (int j = 0; j < n; ++j) {
        actions.push_back(G);
        loadcases.push_back({j + 1, j, 0, 3, 0});
    }
    for (size_t i = 0; i < psi0.size(); ++i) {
        actions.push_back({2, 1.0, psi0[i], 1.5, 0.0});
        loadcases.push_back({n + static_cast<int>(i) + 1, n + static_cast<int>(i), 0, 3, 0});
    }
    for (int leading_unfavourable : {1, 0}) {
        SCOPED_TRACE(leading_unfavourable ? "leading action unfavourable" : "switch off");
        Structure(actions, loadcases);
        Rule(EC, leading_unfavourable);
        Do_Generate_Lkoms();
        Lkom_Make_Generated_List();
        const std::vector<std::string> kept = Kept();
        const std::set<std::string> kept_set(kept.begin(), kept.end());
        EXPECT_EQ(kept_set.size(), kept.size()) << "a duplicate was kept";
        const std::set<std::string> eq_610 = Eq_6_10(n, psi0, false);
        // Every (6.10) combination is kept in either case.
        EXPECT_TRUE(std::includes(kept_set.begin(), kept_set.end(), eq_610.begin(), eq_610.end()));
        if (leading_unfavourable) {
            // With the switch on nothing else is kept: k * 2^n * 2^(k-1)
            // with a leader and 2^n of the permanent actions alone.
            EXPECT_EQ(kept_set, eq_610);
            EXPECT_EQ(kept.size(), 3u * 4u * 4u + 4u);
        } else {
            // With it off the passes also keep the combinations in which the
            // leading action is favourable (absent): the permanent actions
            // with accompanying actions only, each once across the passes.
            EXPECT_EQ(kept_set, Eq_6_10(n, psi0, true));
            EXPECT_EQ(kept.size(), 3u * 4u * 4u + 4u * 7u);  // the 4 alone are among the 4 x 7
        }
    }
}

// ---- Walk order ---------------------------------------------------------------------------

// Six load cases: G with load case 1 (always unfavourable) and 2 (pane 1),
// Q1 with load case 3 (pane 1) and the alternatives 4 and 5 (letter group
// A), Q2 with load case 6. Per pass 2 x 32 combinations; load case 1 fixed
// and pane 1 leave 2 x 8, the leading action unfavourable 2 x 6 (Q1) and
// 2 x 4 (Q2).
const std::vector<std::string> Six_Golden = {
    // Q1 leads; load case 4 chosen. G alone (load case 2 favourable; with
    // load case 2 unfavourable pane 1 needs load case 3 of Q1).
    "1:1.35 2:1", "1:1.35 2:1.35 3:1.5", "1:1.35 2:1 4:1.5", "1:1.35 2:1.35 3:1.5 4:1.5",
    "1:1.35 2:1.35 3:1.5 6:0.75", "1:1.35 2:1 4:1.5 6:0.75", "1:1.35 2:1.35 3:1.5 4:1.5 6:0.75",
    // Load case 5 chosen: two candidates repeat ones of load case 4.
    "1:1.35 2:1 5:1.5", "1:1.35 2:1.35 3:1.5 5:1.5", "1:1.35 2:1 5:1.5 6:0.75",
    "1:1.35 2:1.35 3:1.5 5:1.5 6:0.75",
    // Q2 leads.
    "1:1.35 2:1 6:1.5", "1:1.35 2:1.35 3:1.05 6:1.5", "1:1.35 2:1 4:1.05 6:1.5",
    "1:1.35 2:1.35 3:1.05 4:1.05 6:1.5", "1:1.35 2:1 5:1.05 6:1.5",
    "1:1.35 2:1.35 3:1.05 5:1.05 6:1.5"};

class LkomGenerateSix : public LkomGenerate {
protected:
    void Six() {
        const Act q1 = {2, 1.0, 0.7, 1.5, 0.0};
        const Act q2 = {2, 1.0, 0.5, 1.5, 0.0};
        Structure({G, q1, q2}, {{1, 0, 0, 2, 0},
                                {2, 0, 0, 3, 1},
                                {3, 1, 0, 3, 1},
                                {4, 1, 1, 3, 0},
                                {5, 1, 1, 3, 0},
                                {6, 2, 0, 3, 0}});
        Rule(EC);
    }
};

TEST_F(LkomGenerateSix, KeptCollectivesFollowTheWalkOrder) {
    Six();
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Kept(), Six_Golden);
    EXPECT_EQ(Leading_Values(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(Lkom_Generation_Results_Data.combinations_examined, 2 * 64);
    EXPECT_EQ(Lkom_Tree_In_Use, 1);
}

// The run keeps its collectives compactly; the list is made when asked
// for, the block writer's stream reads them without it; a list that memory
// could not be found for is reported.
TEST_F(LkomGenerateSix, CollectivesAreHeldCompactlyUntilTheListIsAskedFor) {
    Six();
    Do_Generate_Lkoms();
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
    EXPECT_EQ(Lkom_Generated_Count(), static_cast<int>(Six_Golden.size()));
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, static_cast<int>(Six_Golden.size()));
    std::vector<std::string> streamed;
    EXPECT_EQ(Lkom_Each_Generated(
                  [](void* context, const Nchw_Lkom* l) {
                      static_cast<std::vector<std::string>*>(context)->push_back(Text(l));
                      return 0;
                  },
                  &streamed),
              static_cast<int>(Six_Golden.size()));
    EXPECT_EQ(streamed, Six_Golden);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
    // A reader that stops after the second collective.
    int calls = 0;
    EXPECT_EQ(Lkom_Each_Generated([](void* context, const Nchw_Lkom*) -> int { return ++*static_cast<int*>(context) == 2; },
                                  &calls),
              2);
    EXPECT_EQ(Lkom_Make_Generated_List(), 1);
    EXPECT_EQ(Kept(), Six_Golden);
    EXPECT_EQ(Lkom_Generated_Count(), static_cast<int>(Six_Golden.size()));
    EXPECT_EQ(Lkom_Make_Generated_List(), 1);  // made once
    EXPECT_EQ(Kept(), Six_Golden);

    // No record can be had: the failure is reported and the count says
    // what the list holds.
    Six();
    Do_Generate_Lkoms();
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(Lkom_Make_Generated_List(), 0);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 0);
    EXPECT_EQ(Lkom_Generated_Count(), 0);
    Nchw_Fail_Next_Allocations(0);
}

TEST_F(LkomGenerateSix, WithoutATreeTheLinearSearchKeepsTheSameList) {
    Six();
    Nchw_Fail_Next_Allocations(1);  // the tree record
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Lkom_Tree_In_Use, 0);
    EXPECT_EQ(Kept(), Six_Golden);
}

TEST_F(LkomGenerateSix, TheLimitKeepsOneMoreAndTheRuleRecordsItNegated) {
    Six();
    Lkom_Set_Generation_Limits(0, 3, 2000, 100);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 4);
    EXPECT_EQ(Kept(), std::vector<std::string>(Six_Golden.begin(), Six_Golden.begin() + 4));
    Nchw_Genrule* rule = Lkom_Store_Genrule_Settings(check, nullptr);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->generated_count, -4);
}

TEST_F(LkomGenerateSix, LeadingFlagsAreOneAfterARunOrKeptWhenAsked) {
    Six();
    Nchw_Action_Table.rows[1].selected = 0;  // only Q2 leads
    Lkom_Generate_Keeping_Leading_Flags();
    Lkom_Make_Generated_List();
    // G alone first (every variable load case favourable), then Q2 leading.
    std::vector<std::string> q2 = {Six_Golden[0]};
    q2.insert(q2.end(), Six_Golden.begin() + 11, Six_Golden.end());
    EXPECT_EQ(Kept(), q2);
    EXPECT_EQ(Nchw_Action_Table.rows[0].selected, 0);
    EXPECT_EQ(Nchw_Action_Table.rows[1].selected, 0);
    EXPECT_EQ(Nchw_Action_Table.rows[2].selected, 1);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    for (int a = 0; a < 3; ++a) EXPECT_EQ(Nchw_Action_Table.rows[a].selected, 1);
}

TEST_F(LkomGenerate, LeadingFlagsOfMoreThan128ActionsAreKept) {
    std::vector<Act> actions(130, Q);
    std::vector<Lc> loadcases = {{1, 129, 0, 3, 0}};
    Structure(actions, loadcases);
    for (int a = 0; a < 130; ++a) Nchw_Action_Table.rows[a].selected = a % 3 == 0;
    Rule(EC);
    Lkom_Generate_Keeping_Leading_Flags();
    Lkom_Make_Generated_List();
    for (int a = 0; a < 130; ++a) EXPECT_EQ(Nchw_Action_Table.rows[a].selected, a % 3 == 0) << a;
    // Action 130 leads (selected), its load case unfavourable.
    EXPECT_EQ(Kept(), std::vector<std::string>{"1:1.5"});
}

// ---- Mended faults ------------------------------------------------------------------------

TEST_F(LkomGenerate, ALoadcaseOfAnUnchosenAlternativeNeverEntersACandidate) {
    // Alternative folder P holds the additive folders D1 (load case 1) and
    // D2 (load case 2): exactly one of them acts.
    Structure({{2, 1.0, 1.0, 1.35, 1.0}}, {{1, 0, -2, 3, 0}, {2, 0, -3, 3, 0}}, 0,
              {{-1, 1}, {0, 0}, {0, 0}});
    Rule(CHARACTERISTIC);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1:1", "1:1.35", "2:1", "2:1.35"}));
}

TEST_F(LkomGenerate, WithoutAnyCheckNothingIsGenerated) {
    Structure({{2, 1.0, 1.0, 1.35, 1.0}}, {{1, 0, 0, 3, 0}});
    Rule(CHARACTERISTIC);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    ASSERT_EQ(N_GENERATED_LKOMS_EXIST, 2);
    Nchw_Free_All_Checks();
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 0);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 0);
    EXPECT_EQ(Lkom_Generated_Holder.type, nullptr);
}

TEST_F(LkomGenerate, AFailedCandidateEndsTheRunWithOneMoreThanKept) {
    Structure({{2, 1.0, 1.0, 1.35, 1.0}}, {{1, 0, 0, 3, 0}, {2, 0, 0, 3, 0}});
    Rule(CHARACTERISTIC);
    // The tree, then the first collective record fail.
    Nchw_Fail_Next_Allocations(2);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 1);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 0);
}

// ---- Cancelling ---------------------------------------------------------------------------

// Eurocode, G with load case 1 and Q with load cases 2 .. 15: 2^15
// combinations in the one pass; the first 4096 vary load cases 1 .. 12.
class LkomGenerateCancel : public LkomGenerate {
protected:
    void Fifteen() {
        std::vector<Lc> loadcases = {{1, 0, 0, 3, 0}};
        for (int i = 2; i <= 15; ++i) loadcases.push_back({i, 1, 0, 3, 0});
        Structure({G, Q}, loadcases);
        Rule(EC);
        Lkom_Set_Generation_Limits(0, 100000, 2000, 100);
    }
};

int cancel_after_polls = 0;
int polls = 0;
int Cancel_At(void*, std::int64_t) { return ++polls >= cancel_after_polls; }

TEST_F(LkomGenerateCancel, ACancelKeepsThePrefixOfTheFullRun) {
    Fifteen();
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    const std::vector<std::string> full = Kept();
    ASSERT_EQ(full.size(), 32768u);  // G alone included
    for (int after : {1, 2}) {
        SCOPED_TRACE(after);
        Fifteen();
        cancel_after_polls = after;
        polls = 0;
        const Lkom_Generation_Observer cancelling = {nullptr, nullptr, nullptr, nullptr, Cancel_At, nullptr};
        Lkom_Set_Generation_Observer(&cancelling);
        Do_Generate_Lkoms();
        Lkom_Make_Generated_List();
        Lkom_Set_Generation_Observer(&Quiet);
        // The polled combination itself is not examined: the first 4095
        // are all kept (G alone too), and of the next 4096 all but the
        // polled one.
        const size_t expected = after == 1 ? 4095 : 4095 + 4096;
        EXPECT_EQ(Lkom_Generation_Results_Data.combinations_examined, after * LKOM_POLL_INTERVAL);
        EXPECT_EQ(N_GENERATED_LKOMS_EXIST, static_cast<int>(expected));
        EXPECT_EQ(Kept(), std::vector<std::string>(full.begin(), full.begin() + expected));
    }
}

// A poll that falls among combinations the walk passes over comes at its
// own count: twelve free permanent load cases and the letter group of A and
// B (silent favourable) give 8192 combinations with A (all distinct), then
// 8192 with B, of which the first 4096 (B favourable, repeating A) are
// passed over. The third poll, after combination 12288, cancels: the 8192
// collectives with A are kept, not one with B.
TEST_F(LkomGenerateCancel, APollAmongCombinationsPassedOverComesAtItsCount) {
    const Act p = {1, 1.0, 1.0, 1.35, 1.0};
    std::vector<Lc> loadcases;
    for (int i = 1; i <= 12; ++i) loadcases.push_back({i, 0, 0, 3, 0});
    loadcases.push_back({13, 1, 1, 3, 0});
    loadcases.push_back({14, 1, 1, 3, 0});
    Structure({p, Q}, loadcases);
    Rule(EC, 0);
    Lkom_Set_Generation_Limits(0, 100000, 2000, 100);
    cancel_after_polls = 3;
    polls = 0;
    const Lkom_Generation_Observer cancelling = {nullptr, nullptr, nullptr, nullptr, Cancel_At, nullptr};
    Lkom_Set_Generation_Observer(&cancelling);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    Lkom_Set_Generation_Observer(&Quiet);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(Lkom_Generation_Results_Data.combinations_examined, 3 * LKOM_POLL_INTERVAL);
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 8192);
    const std::vector<std::string> kept = Kept();
    ASSERT_EQ(kept.size(), 8192u);
    EXPECT_EQ(kept.back(), "1:1.35 2:1.35 3:1.35 4:1.35 5:1.35 6:1.35 7:1.35 8:1.35 9:1.35 10:1.35 11:1.35 12:1.35 13:1.5");
}

std::vector<std::pair<long long, int>> millions_seen;
void Note_Millions(void*, std::int64_t millions, int kept) { millions_seen.push_back({millions, kept}); }

TEST_F(LkomGenerate, TheObserverHearsOfEveryFullMillion) {
    // 21 load cases, 19 of them always favourable: 2^21 combinations, of
    // which four are kept (G alone and with load case 2 of Q unfavourable,
    // G either way).
    std::vector<Lc> loadcases = {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 0}};
    for (int i = 3; i <= 21; ++i) loadcases.push_back({i, 1, 0, 1, 0});
    Structure({G, Q}, loadcases);
    Rule(EC);
    millions_seen.clear();
    const Lkom_Generation_Observer counting = {nullptr, nullptr, nullptr, Note_Millions, nullptr, nullptr};
    Lkom_Set_Generation_Observer(&counting);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Lkom_Generation_Results_Data.combinations_examined, 1 << 21);
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1:1", "1:1.35", "1:1 2:1.5", "1:1.35 2:1.5"}));
    EXPECT_EQ(millions_seen, (std::vector<std::pair<long long, int>>{{1, 4}, {2, 4}}));
}

class LkomGenerateScreen : public LkomGenerateCancel {
protected:
    void SetUp() override {
        LkomGenerateCancel::SetUp();
        Start_Headless_Screen();
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        RWBSetCloseFct(nullptr);
        Lkom_Set_Generation_Observer(nullptr);  // the screen's
    }
    void TearDown() override {
        Wt_Load_Event_Script_Text("", "leer");
        Wt_Events_Reset();
        LkomGenerateCancel::TearDown();
    }
};

TEST_F(LkomGenerateScreen, EscOfTheEventScriptEndsTheRunOtherKeysAreIgnored) {
    Fifteen();
    ASSERT_EQ(Wt_Load_Event_Script_Text("key a\nkey Esc\nwait 10000\n", "abbrechen"), 0);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Lkom_Generation_Results_Data.combinations_examined, 2 * LKOM_POLL_INTERVAL);
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 4095 + 4096);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 4095 + 4096);
}

TEST_F(LkomGenerateScreen, TheProgressObserverDrawsAndClosesItsBar) {
    Fifteen();
    Lkom_Set_Generation_Observer(Lkom_Screen_Observer(1));
    Lkom_Set_Generation_Limits(0, 3000, 2000, 100);
    Lkom_Progress_X = 20;
    Lkom_Progress_Y = 40;
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    Lkom_Progress_X = -1;
    Lkom_Progress_Y = 0;
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 3000 + 1);  // the limit ends it
    // The bar is closed again: every slot is free.
    int slots = 0;
    for (int i = 0; i < 6; ++i) {
        const int s = Progress_Open(0, 0, 10, 0);
        if (s >= 0) ++slots;
    }
    for (int i = 0; i < 6; ++i) Progress_Close(i);
    EXPECT_EQ(slots, 6);
}

// ---- The compact index against the reference --------------------------------------------

// Everything a kept collective carries, as text.
std::string Whole(const Nchw_Lkom* l) {
        char head[200];
        std::snprintf(head, sizeof head, "%s|%d|%d %d|%d %d|%d %d|%d %d|%d %d|%d|", l->name, l->number, l->rule[0],
                      l->rule[1], l->leading[0], l->leading[1], l->check_kind[0], l->check_kind[1],
                      l->combination_kind[0], l->combination_kind[1], l->gamma_set[0], l->gamma_set[1],
                      l->check == &Lkom_Generated_Holder);
        std::string s = head;
        for (int i = 0; i < l->entry_count; ++i) {
            char part[120];
            std::snprintf(part, sizeof part, " %d/%d/%.17g/%.17g/%.17g", l->entries[i].loadcase,
                          l->entries[i].unfavourable, l->entries[i].factor_1, l->entries[i].factor_2,
                          l->entries[i].total);
            s += part;
        }
        return s;
}

std::vector<std::string> Kept_Whole() {
    std::vector<std::string> out;
    for (const Nchw_Lkom* l = Lkom_Generated_Holder.lkom_head; l; l = l->next) out.push_back(Whole(l));
    return out;
}

// The collectives as the block writer reads them, one by one.
std::vector<std::string> Streamed_Whole() {
    std::vector<std::string> out;
    Lkom_Each_Generated(
        [](void* context, const Nchw_Lkom* l) {
            static_cast<std::vector<std::string>*>(context)->push_back(Whole(l));
            return 0;
        },
        &out);
    return out;
}

struct Imp {
    int has_factors;
    double gamma;
    int setting;  // 1 never acting, 2 always acting, 3 both
    int pane;
};

struct Compare_Case {
    const char* what;
    int rule;
    int leading_unfavourable;
    std::vector<Act> actions;
    std::vector<Lc> loadcases;
    int imperfections;
    std::vector<Folder> folders;
    int calc_mode;
    int maximum;
    int duplicate_number;  // 1: the second load case takes the first one's number
    // Further settings of the structures with alternative groups (the
    // defaults are those of the cases above).
    int leaders = 0;       // > 0: only the first `leaders` variable actions are marked leading
    int allow_none = 1;    // the three imperfection switches
    int several = 1;
    int signs = 1;
    std::vector<Imp> imps = {};  // per imperfection (default: factor 1.0, both ways, no pane)
};

// Permanent actions with one load case each, variable actions with three.
std::vector<Lc> Bench_Loadcases(int permanent, int variable) {
    std::vector<Lc> out;
    int number = 1;
    for (int a = 0; a < permanent; ++a) out.push_back({number++, a, 0, 3, 0});
    for (int a = permanent; a < permanent + variable; ++a)
        for (int i = 0; i < 3; ++i) out.push_back({number++, a, 0, 3, 0});
    return out;
}

// One permanent action's load case, then `k` variable actions (from the
// second action on) with two alternative load cases each: in an alternative
// folder of their own (folder a - 1 for action a) or in letter group a.
std::vector<Lc> Group_Loadcases(int k, bool letter) {
    std::vector<Lc> out = {{1, 0, 0, 3, 0}};
    for (int a = 1; a <= k; ++a)
        for (int i = 0; i < 2; ++i) out.push_back({2 * a + i, a, letter ? a : -a, 3, 0});
    return out;
}

std::vector<Folder> Alternative_Folders(int k) { return std::vector<Folder>(static_cast<size_t>(k), Folder{-1, 1}); }

std::vector<Act> Group_Actions(const Act& permanent, int k, const Act& variable) {
    std::vector<Act> out = {permanent};
    for (int a = 0; a < k; ++a) out.push_back(variable);
    return out;
}

// The generation keeps exactly the collectives of the reference (the tree
// or the linear search over full collectives), in the same order, with the
// same settings and factors, on structures with every kind of rule, groups,
// panes, imperfections, totals within the tolerance, repeated numbers and
// the limit.
class LkomGenerateCompare : public LkomGenerate {
protected:
    // Runs each case with the reference and with the generation and
    // compares the whole lists in order, the results and the combinations
    // counted; returns the combinations the generation walked per case.
    std::vector<std::int64_t> Compare(const std::vector<Compare_Case>& cases) {
        std::vector<std::int64_t> walked;
        for (const Compare_Case& c : cases) {
            SCOPED_TRACE(c.what);
            std::vector<std::string> runs[2];
            int generated[2] = {};
            std::int64_t examined[2] = {};
            for (int run = 0; run < 2; ++run) {
                Structure(c.actions, c.loadcases, c.imperfections, c.folders);
                if (c.duplicate_number) Nchw_Loadcase_Table.rows[1].number = Nchw_Loadcase_Table.rows[0].number;
                Rule(c.rule, c.leading_unfavourable);
                type.calculation_mode = c.calc_mode;
                Lkom_Allow_No_Imperfection = c.allow_none;
                Lkom_Allow_Several_Imperfections = c.several;
                Lkom_Imperfection_Signs = c.signs;
                for (size_t k = 0; k < c.imps.size() && static_cast<int>(k) < Lkom_Get_Loaded_Rule().imperfection_row_count; ++k) {
                    Lkom_Imperfection_Rows[k].has_factors = c.imps[k].has_factors;
                    Lkom_Imperfection_Rows[k].gamma_sup = c.imps[k].gamma;
                    Nchw_Imperfection_Table.rows[k].state_setting = c.imps[k].setting;
                    Nchw_Imperfection_Table.rows[k].pane = c.imps[k].pane;
                }
                if (c.leaders > 0) {
                    int variable = 0;
                    for (int a = 0; a < Nchw_Action_Table.count; ++a)
                        if (Nchw_Action_Table.rows[a].kind != 1 && ++variable > c.leaders) Nchw_Action_Table.rows[a].selected = 0;
                }
                Lkom_Set_Generation_Limits(0, c.maximum, 2000, 100);
                std::vector<std::string> streamed;
                if (run == 0) {
                    lkom_reference::Do_Generate_Lkoms();
                } else {
                    Do_Generate_Lkoms();
                    EXPECT_EQ(Lkom_Generated_Count(), Lkom_Generated_Holder.lkom_count);
                    streamed = Streamed_Whole();
                    Lkom_Make_Generated_List();
                    EXPECT_EQ(streamed, Kept_Whole());
                    // Once the list is made, the stream reads the list.
                    EXPECT_EQ(Streamed_Whole(), streamed);
                }
                runs[run] = Kept_Whole();
                generated[run] = N_GENERATED_LKOMS_EXIST;
                examined[run] = Lkom_Generation_Results_Data.combinations_examined;
                if (run == 1) walked.push_back(Lkom_Generation_Results_Data.combinations_walked);
                Lkom_Reset_Generated_Holder();
            }
            EXPECT_FALSE(runs[0].empty());
            EXPECT_EQ(runs[1].size(), runs[0].size());
            // The first collective that differs, if any (whole lists of
            // thousands would say little).
            size_t first = 0;
            while (first < runs[0].size() && first < runs[1].size() && runs[0][first] == runs[1][first]) ++first;
            if (first < runs[0].size() || first < runs[1].size())
                ADD_FAILURE() << "collective " << first + 1 << " differs: "
                              << (first < runs[1].size() ? runs[1][first] : "none") << " instead of "
                              << (first < runs[0].size() ? runs[0][first] : "none");
            EXPECT_EQ(generated[1], generated[0]);
            EXPECT_EQ(examined[1], examined[0]);
        }
        type.calculation_mode = 1;
        return walked;
    }
};

TEST_F(LkomGenerateCompare, TheCompactIndexKeepsWhatTheReferenceKept) {
    const Act q7 = {2, 1.0, 0.7, 1.5, 0.0};
    const Act q0 = {2, 1.0, 0.0, 1.5, 0.0};
    const Act q6 = {2, 1.0, 0.6, 1.5, 0.0};
    const std::vector<Act> g3q3 = {G, G, G, q7, q6, q7};
    // 46 rows of three digits each (no entry, two totals): 3^46 > 2^64, more
    // than exact keys hold; the run hashes its sequences.
    std::vector<Lc> wide_group = {{1, 0, 0, 3, 0}};
    for (int i = 0; i < 45; ++i) wide_group.push_back({2 + i, 1, 1, 3, 0});
    const std::vector<Compare_Case> cases = {
        {"Eurocode, 3 G + 3 Q x 3", EC, 1, g3q3, Bench_Loadcases(3, 3), 0, {}, 1, 1000000, 0},
        {"Eurocode, psi_0 0: mostly duplicates", EC, 1, {G, G, q0, q0, q0}, Bench_Loadcases(2, 3), 0, {}, 1,
         1000000, 0},
        {"DIN 1055-100 without the leading switch", DIN1055, 0, g3q3, Bench_Loadcases(3, 3), 0, {}, 1, 1000000, 0},
        {"DIN 18800 with main combinations", DIN18800, 1, {G, q7, q6}, Bench_Loadcases(1, 2), 0, {}, 1, 1000000, 0},
        {"characteristic with panes and fixed load cases", CHARACTERISTIC, 1, {G, q7, q6},
         {{1, 0, 0, 2, 0}, {2, 1, 0, 3, 1}, {3, 1, 0, 3, 1}, {4, 2, 0, 1, 0}, {5, 2, 0, 3, 2}}, 0, {}, 1, 1000000, 0},
        {"letter groups and an alternative folder", EC, 1, {G, q7, q6},
         {{1, 0, 0, 3, 0}, {2, 1, 1, 3, 0}, {3, 1, 1, 3, 0}, {4, 2, -2, 3, 0}, {5, 2, -3, 3, 0}, {6, 2, 0, 3, 0}}, 0,
         {{-1, 1}, {0, 0}, {0, 0}}, 1, 1000000, 0},
        {"imperfections in calculation mode 2", EC, 1, {G, q7}, Bench_Loadcases(1, 1), 3, {}, 2, 1000000, 0},
        {"totals within 0.001 of each other", EC, 1, {{1, 1.0, 1.0, 1.3504, 1.0}, {1, 1.0, 1.0, 1.35, 1.0004}, q7},
         Bench_Loadcases(2, 1), 0, {}, 1, 1000000, 0},
        {"two load cases with one number", EC, 1, {G, q7, q6}, Bench_Loadcases(1, 2), 0, {}, 1, 1000000, 1},
        {"the limit ends the run", EC, 1, g3q3, Bench_Loadcases(3, 3), 0, {}, 1, 100, 0},
        // Most advances change the states of a few load cases, the others
        // another choice of members, whose acting load cases stand between
        // free ones, or other imperfections.
        {"free load cases between the members of letter groups", EC, 1, {G, {2, 1.0, 0.7, 1.5, 0.5}, q6},
         {{1, 0, 0, 3, 0}, {2, 1, 1, 3, 0}, {3, 1, 0, 3, 0}, {4, 1, 1, 3, 0}, {5, 1, 2, 3, 0}, {6, 2, 0, 3, 0},
          {7, 2, 2, 3, 0}, {8, 2, 0, 3, 0}, {9, 2, 1, 3, 0}},
         0, {}, 1, 1000000, 0},
        {"imperfections with both signs over several load cases", EC, 1, {G, q7, q6}, Bench_Loadcases(1, 2), 3, {}, 2,
         1000000, 0},
        {"a letter group of 45 members, every action leading", DIN1055, 0, {G, q7}, wide_group, 0, {}, 1, 1000000, 0},
    };
    Compare(cases);
}

// Structures with alternative groups (folder and letter groups, K = 8 to
// 10), most of whose combinations can only repeat an earlier collective or
// are refused: the walk passes over them and the generation keeps what the
// reference keeps, in order; with imperfections of both signs, fixed and
// paned load cases and imperfections, totals equal in both states, nested
// alternative folders and every rule.
// Each case is a test of its own (LkomGenerateAlternatives), so that the
// cases run side by side and no one test runs long.
std::vector<Compare_Case> Alternative_Group_Cases() {
    const Act q7 = {2, 1.0, 0.7, 1.5, 0.0};
    const Act q0 = {2, 1.0, 0.0, 1.5, 0.0};     // psi_0 0: no entry unless leading
    const Act g1 = {1, 1.0, 1.0, 1.0, 1.0};     // both totals 1.0
    const Act relief = {2, 1.0, 0.7, 1.5, 0.5};  // an entry in either state
    std::vector<Lc> mixed = Group_Loadcases(8, true);
    mixed[3].setting = 1;  // first member of group 2 always favourable
    mixed[6].setting = 2;  // second member of group 3 always unfavourable
    mixed[7].pane = mixed[8].pane = 2;
    mixed[9].pane = mixed[0].pane = 3;
    std::vector<Act> mixed_actions = Group_Actions(g1, 8, q7);
    mixed_actions[4] = mixed_actions[6] = q0;
    // Folder 0 (alternative) holds load case 2 and folder 1 (additive: one
    // member with load cases 3 and 4 and folder 2); folder 2 (alternative)
    // holds 5 and 6; folder 3 (alternative) 7 and 8; 9 is free.
    const std::vector<Folder> nested = {{-1, 1}, {0, 0}, {1, 1}, {-1, 1}};
    const std::vector<Lc> nested_loadcases = {{1, 0, 0, 3, 0},  {2, 1, -1, 3, 0}, {3, 1, -2, 3, 0},
                                              {4, 1, -2, 3, 0}, {5, 1, -3, 3, 0}, {6, 1, -3, 3, 0},
                                              {7, 2, -4, 3, 0}, {8, 2, -4, 3, 0}, {9, 2, 0, 3, 0}};
    return {
        {"folder groups, K = 8, every variable action leading", EC, 1, Group_Actions(G, 8, q7),
         Group_Loadcases(8, false), 0, Alternative_Folders(8), 1, 1000000, 0},
        {"letter groups, K = 9, two actions leading", EC, 1, Group_Actions(G, 9, q7), Group_Loadcases(9, true), 0, {},
         1, 1000000, 0, 2},
        {"folder groups, K = 10, one action leading", EC, 1, Group_Actions(G, 10, q7), Group_Loadcases(10, false), 0,
         Alternative_Folders(10), 1, 1000000, 0, 1},
        {"folder groups, K = 8, imperfections of both signs one at a time, one of gamma 0, one without factors", EC, 1,
         Group_Actions(G, 8, q7), Group_Loadcases(8, false), 3, Alternative_Folders(8), 2, 1000000, 0, 1, 1, 0, 1,
         {{1, 1.0, 3, 0}, {1, 0.0, 3, 0}, {0, 1.0, 3, 0}}},
        {"letter groups, K = 8, imperfections several at once, one always acting, one without factors in a pane", EC,
         1, Group_Actions(G, 8, q7), Group_Loadcases(8, true), 3, {}, 2, 1000000, 0, 1, 0, 1, 1,
         {{1, 1.0, 2, 0}, {1, -0.5, 3, 0}, {0, 1.0, 3, 1}}},
        {"DIN 1055-100, letter groups, K = 8: totals equal in both states, psi_0 0, fixed and paned load cases",
         DIN1055, 1, mixed_actions, mixed, 0, {}, 1, 1000000, 0, 3},
        {"characteristic, folder groups, K = 8, permanent 1.0 / 1.0, relieving variable actions", CHARACTERISTIC, 1,
         Group_Actions(g1, 8, relief), Group_Loadcases(8, false), 0, Alternative_Folders(8), 1, 1000000, 0},
        {"DIN 18800, folder groups, K = 8, main combinations and two actions", DIN18800, 1, Group_Actions(G, 8, q7),
         Group_Loadcases(8, false), 0, Alternative_Folders(8), 1, 1000000, 0, 2},
        {"nested alternative folders, imperfections of both signs", EC, 1, {G, q7, q0}, nested_loadcases, 2, nested, 2,
         1000000, 0},
        {"folder groups, K = 8, the limit ends the run", EC, 1, Group_Actions(G, 8, q7), Group_Loadcases(8, false), 0,
         Alternative_Folders(8), 1, 5000, 0},
        // At the edges of what may be passed over: each collective below
        // but the first ones is given by one combination only.
        {"a leading action whose totals are equal in both states must still act unfavourably", EC, 1,
         {{2, 1.0, 0.7, 1.0, 1.0}, q7}, {{1, 0, 0, 3, 0}, {2, 1, 0, 3, 0}}, 0, {}, 1, 1000000, 0},
        {"a first member in a pane cannot stand in for the second one", CHARACTERISTIC, 1, {G, q7},
         {{1, 0, 0, 3, 1}, {2, 1, 1, 3, 1}, {3, 1, 1, 3, 0}}, 0, {}, 1, 1000000, 0},
        {"a first member always unfavourable cannot stand in for the second one", CHARACTERISTIC, 1, {G, q7},
         {{1, 0, 0, 3, 0}, {2, 1, 1, 2, 0}, {3, 1, 1, 3, 0}}, 0, {}, 1, 1000000, 0},
        {"an imperfection without factors in a pane decides its load cases' state", CHARACTERISTIC, 1, {G, q7},
         {{1, 0, 0, 3, 1}, {2, 1, 0, 3, 0}}, 1, {}, 2, 1000000, 0, 0, 1, 1, 1, {{0, 1.0, 3, 1}}},
    };
}

// The combinations walked per pass (case 0) and with imperfections
// (case 3), by hand: the permanent load case in 2 states times the leading
// action's first or second member unfavourable (2) times, per other group,
// its first member in 2 states or the second one unfavourable (3^7); with
// the leading action favourable, only every variable load case favourable
// too (a second member's favourable state repeats the first member's): 2
// more. 2 x 2 x 2187 + 2 = 8750. With imperfections the same for one
// leading action in the sets of imperfections walked: none, the first with
// +1 and -1, the second (gamma 0) with +1 only; two with factors at once
// are refused, the third never repeats none.
constexpr int ALTERNATIVE_GROUP_CASES = 14;
class LkomGenerateAlternatives : public LkomGenerateCompare, public ::testing::WithParamInterface<int> {};

TEST_P(LkomGenerateAlternatives, AlternativeGroupsKeepWhatTheReferenceKept) {
    const std::vector<Compare_Case> cases = Alternative_Group_Cases();
    const int index = GetParam();
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(ALTERNATIVE_GROUP_CASES));
    const std::vector<std::int64_t> walked = Compare({cases[static_cast<std::size_t>(index)]});
    ASSERT_EQ(walked.size(), 1u);
    if (index == 0) {
        EXPECT_EQ(walked[0], 8 * 8750);
    }
    if (index == 3) {
        EXPECT_EQ(walked[0], 4 * 8750);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, LkomGenerateAlternatives, ::testing::Range(0, ALTERNATIVE_GROUP_CASES));

// ---- Progress against the expected total ---------------------------------------------------

// The expected total is what the run then examines.
TEST_F(LkomGenerateSix, TheExpectedCombinationsAreThoseTheRunExamines) {
    Six();
    EXPECT_EQ(Lkom_Expected_Combinations(), 2.0 * 64.0);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    EXPECT_EQ(Lkom_Generation_Results_Data.combinations_examined, 2 * 64);
    EXPECT_EQ(Kept(), Six_Golden);  // counting first changes nothing
    Six();
    Nchw_Action_Table.rows[1].selected = 0;  // only Q2 leads: one pass
    EXPECT_EQ(Lkom_Expected_Combinations(), 64.0);
}

TEST(LkomProgress, TextOfExaminedTotalAndTimeLeft) {
    struct Case {
        double examined, total, seconds;
        int kept;
        const char* text;
    };
    const Case cases[] = {
        {4096, 131072, 3.4, 3000, "4096 von 131072 Fällen untersucht, noch etwa 3 s / 3000 Kollektive / abbrechen mit [Esc]"_cp},
        {1e6, 1.3e9, 119.6, 5, "1000000 von 1300000000 Fällen untersucht, noch etwa 120 s / 5 Kollektive / abbrechen mit [Esc]"_cp},
        {1e6, 1.3e9, 600, 5, "1000000 von 1300000000 Fällen untersucht, noch etwa 10 min / 5 Kollektive / abbrechen mit [Esc]"_cp},
        {1, 1e12, 86400, 0, "1 von 1000000000000 Fällen untersucht, noch etwa 24 h / 0 Kollektive / abbrechen mit [Esc]"_cp},
        {0, 10, -1, 0, "0 von 10 Fällen untersucht, noch etwa ? / 0 Kollektive / abbrechen mit [Esc]"_cp},
    };
    for (const Case& c : cases) {
        char text[160];
        Lkom_Progress_Text(text, sizeof text, c.examined, c.total, c.seconds, c.kept);
        EXPECT_EQ(std::string(text), std::string(c.text));
    }
    char small[8];
    Lkom_Progress_Text(small, sizeof small, 1, 2, 1, 0);
    EXPECT_EQ(std::string(small), "1 von 2");
}

// A run with a total against it draws its text and bar and closes the bar.
TEST_F(LkomGenerateScreen, TheProgressAgainstTheTotalEndsWithTheBarClosed) {
    Fifteen();
    Lkom_Set_Generation_Observer(Lkom_Screen_Observer(1));
    Lkom_Progress_X = 20;
    Lkom_Progress_Y = 40;
    Lkom_Get_Progress_Place().progress_total = Lkom_Expected_Combinations();
    EXPECT_EQ(Lkom_Get_Progress_Place().progress_total, 32768.0);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    Lkom_Get_Progress_Place().progress_total = 0;
    Lkom_Progress_X = -1;
    Lkom_Progress_Y = 0;
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 32768);
    int slots = 0;
    for (int i = 0; i < 6; ++i) slots += Progress_Open(0, 0, 10, 0) >= 0;
    for (int i = 0; i < 6; ++i) Progress_Close(i);
    EXPECT_EQ(slots, 6);
}

}  // namespace
