// Update of all checks: without load cases it returns 0 at once and leaves
// every check, rule, row, collective and tree as it was; its result after
// unchanged and changed factors and with generation rules; the automatic
// extremisation rules by design situation (names, numbers, rows, the snow
// of the North German Plain); the checks that keep the ordinary road; and
// the explicit object lists filtered against the host's objects.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_extrem.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_update.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"
#include "tests/nachweise/factors/nchw_fixture.h"

namespace {

// Records the calls the update makes into the views of the checks window.
std::vector<std::string>& View_Log() {
    static std::vector<std::string> log;
    return log;
}
const Nchw_Update_View_Calls Recording_Views = {
    [](int redraw) { View_Log().push_back("clear " + std::to_string(redraw)); },
    [](int rebuild) { View_Log().push_back("build " + std::to_string(rebuild)); },
    [] { View_Log().push_back("redraw"); },
    [] { View_Log().push_back("hide rule page"); },
};

using UpdateChecks = NchwLibrary;

TEST_F(UpdateChecks, EmptyLoadCaseTableReturnsAtOnce) {
    Nchw_Check_Type type{};
    type.code = 221;
    type.check_kind = 1;
    type.rule_mask = 2;
    type.calculation_mode = 1;
    Nchw_Check* check = Nchw_Create_Check();
    ASSERT_NE(check, nullptr);
    check->type = &type;
    check->flags = 1;
    check->tree_item = 17;
    check->selection_mode[0] = 2;
    check->object_list[0] = static_cast<int*>(Nchw_Alloc_Block(3, sizeof(int)));
    check->object_list[0][0] = 2;
    check->object_list[0][1] = 5;
    check->object_list[0][2] = 99;
    Nchw_Extr* rule = Nchw_Create_Extr(check);
    ASSERT_NE(rule, nullptr);
    ++check->extr_count;
    rule->table_mode = 1;
    rule->rule[0] = rule->rule[1] = 2;
    rule->row_count = 1;
    rule->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(1, sizeof(Nchw_Factor_Record)));
    rule->rows[0] = {1, 0.7, 0.5, 1.35, 1.0};
    rule->tree_item = 18;
    Nchw_Genrule* gen = Nchw_Create_Genrule(check);
    ASSERT_NE(gen, nullptr);
    ++check->genrule_count;
    gen->generated_count = 4;
    Nchw_Current_Extr = rule;
    View_Log().clear();
    Nchw_Set_Update_View_Calls(&Recording_Views);

    // Actions and folders may be there; only the load cases count.
    struct Road {
        const char* title;
        int loadcase_capacity;
    } roads[] = {{"never handed over", -1}, {"handed over without load cases", 5}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.title);
        if (road.loadcase_capacity >= 0) {
            Nchw_Reset_Action_Table(1);
            Nchw_Add_Action_Item(1, "G", 1, 0, 0, 0, 0);
            Nchw_Reset_Loadcase_Table(road.loadcase_capacity);
        }
        const Nchw_Check before = *check;
        const Nchw_Extr rule_before = *rule;
        const Nchw_Genrule gen_before = *gen;
        EXPECT_EQ(Nchw_Update_All_Checks(), 0);
        EXPECT_EQ(std::memcmp(&before, check, sizeof before), 0);
        EXPECT_EQ(std::memcmp(&rule_before, rule, sizeof rule_before), 0);
        EXPECT_EQ(std::memcmp(&gen_before, gen, sizeof gen_before), 0);
        EXPECT_EQ(rule->rows[0].gamma_sup, 1.35);
        EXPECT_EQ(check->object_list[0][2], 99);
        EXPECT_EQ(Nchw_Current_Extr, rule);
        EXPECT_EQ(Nchw_Check_List.head, check);
        EXPECT_TRUE(View_Log().empty());
    }
    Nchw_Set_Update_View_Calls(nullptr);
}

// ---- With a load structure ------------------------------------------------

const Lkom_Generation_Observer Quiet_Generation = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

struct Act {
    int number;
    int kind;
    int psi_index;
};

constexpr int SNOW = 6;
constexpr int EUROCODE_GROUP = 32;

class UpdateWithLoads : public NchwFactors {
protected:
    void SetUp() override {
        NchwFactors::SetUp();
        saved_flags_ = Nchw_Settings_Flags;
        saved_situations_ = Nchw_Auto_Extr_Situations;
        Nchw_Settings_Flags = 31;
        Nchw_Auto_Extr_Situations = 0;
        Lkom_Set_Generation_Observer(&Quiet_Generation);
        Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
        View_Log().clear();
        Nchw_Set_Update_View_Calls(&Recording_Views);
        for (int k = 0; k < NCHW_HOST_OBJECT_KINDS; ++k) Nchw_Reset_Host_Objects(k, 0);
    }
    void TearDown() override {
        Nchw_Set_Update_View_Calls(nullptr);
        Lkom_Reset_Generated_Holder();
        Lkom_Set_Generation_Observer(nullptr);
        Nchw_Settings_Flags = saved_flags_;
        Nchw_Auto_Extr_Situations = saved_situations_;
        for (int k = 0; k < NCHW_HOST_OBJECT_KINDS; ++k) {
            Nchw_Reset_Host_Objects(k, 0);
            Nchw_Host_Object_Tables[k].handed_over = 0;
        }
        NchwFactors::TearDown();
        Lkom_Prepare_Item_Arrays();
    }

    // The actions, each with one load case numbered ten times its number.
    static void Structure(const std::vector<Act>& actions) {
        Nchw_Reset_Action_Table(static_cast<int>(actions.size()));
        for (const Act& a : actions) Nchw_Add_Action_Item(a.number, "E", a.kind, a.psi_index, 0, 0, 0);
        Nchw_Reset_Loadcase_Table(static_cast<int>(actions.size()));
        for (int i = 0; i < static_cast<int>(actions.size()); ++i)
            Nchw_Add_Loadcase_Item(10 * actions[i].number, "LF", i, 0);
    }

    // A check of a Eurocode ultimate-limit-state type that the automatic
    // extremisation may take.
    Nchw_Check* Eurocode_Check(int code = 221) {
        Nchw_Check* check = Make_Check(code, 2, 1, 0);
        check->type->check_kind = 1;
        check->type->rule_mask = 2;
        check->type->calculation_mode = 1;
        return check;
    }

    static Nchw_Extr* Add_Rule(Nchw_Check* check, int number, int table_mode, const char* name) {
        Nchw_Extr* rule = Nchw_Create_Extr(check);
        EXPECT_NE(rule, nullptr);
        ++check->extr_count;
        rule->number = number;
        rule->table_mode = table_mode;
        std::snprintf(rule->name, sizeof rule->name, "%-30s", name);
        return rule;
    }

private:
    int saved_flags_ = 0;
    int saved_situations_ = 0;
};

std::string Padded(const char* name) {
    char text[31];
    std::snprintf(text, sizeof text, "%-30s", name);
    return text;
}

TEST_F(UpdateWithLoads, ResultAfterFactorChangesAndGenerationRules) {
    Structure({{1, 1, 0}, {2, 2, 0}});
    Nchw_Check* check = Eurocode_Check();  // without the Eurocode group: ordinary road
    Nchw_Extr* standard = Add_Rule(check, 1, 1, "Standard");
    Nchw_Extr* user = Add_Rule(check, 2, 2, "Benutzer");
    user->row_count = 1;
    user->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(1, sizeof(Nchw_Factor_Record)));
    user->rows[0] = {2, 0.5, 0.5, 9.0, 0.0};
    Nchw_Check* other = Eurocode_Check(222);

    struct Step {
        const char* title;
        std::function<void()> change;
        int expected;
    } steps[] = {
        {"rows appear in a rule without rows", [] {}, 1},
        {"unchanged standard rules", [] {}, 0},
        {"one changed factor", [] { Nchw_Factor_Tables.Eurocode_gamma_sup1_norm[1] = 1.6; }, 1},
        {"unchanged again", [] {}, 0},
        {"a generation rule",
         [&] {
             ASSERT_NE(Lkom_Create_Standard_Genrule(other), nullptr);
             ++other->genrule_count;
         },
         1},
        {"the generation rule, nothing else changed", [] {}, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.title);
        step.change();
        View_Log().clear();
        EXPECT_EQ(Nchw_Update_All_Checks(), step.expected);
        EXPECT_EQ(View_Log(), (std::vector<std::string>{"clear 1", "build 0", "redraw"}));
        // The standard rule follows the tables, in both copies of its rule.
        ASSERT_EQ(standard->row_count, 2);
        EXPECT_EQ(standard->rule[0], 2);
        EXPECT_EQ(standard->rule[1], 2);
        EXPECT_EQ(standard->rows[1].number, 2);
        EXPECT_EQ(standard->rows[1].gamma_sup, Nchw_Factor_Tables.Eurocode_gamma_sup1_norm[1]);
        EXPECT_EQ(standard->rows[1].psi_sub, Nchw_Factor_Tables.Eurocode_psi_0[0]);
        // The user's rule stays as entered.
        ASSERT_EQ(user->row_count, 1);
        EXPECT_EQ(user->rows[0].gamma_sup, 9.0);
        EXPECT_EQ(check->extr_count, 2);
    }
    // The generation ran and recorded its count; nothing stays in the holder.
    EXPECT_GT(other->genrule_head->generated_count, 0);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 0);
    EXPECT_EQ(Nchw_Current_Lkom, nullptr);
}

TEST_F(UpdateWithLoads, RuleWithoutRowsKeepsItsCombinationRule) {
    Structure({{1, 1, 0}});
    Nchw_Check* check = Eurocode_Check();
    check->type->extr_mask = 0;  // the type permits no extremisation
    Nchw_Extr* rule = Add_Rule(check, 1, 1, "Standard");
    rule->rule[0] = rule->rule[1] = 2;
    rule->row_count = 1;
    rule->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(1, sizeof(Nchw_Factor_Record)));
    rule->rows[0] = {1, 1, 1, 1.35, 1};
    EXPECT_EQ(Nchw_Update_All_Checks(), 1);
    EXPECT_EQ(rule->row_count, 0);
    EXPECT_EQ(rule->rows, nullptr);
    EXPECT_EQ(rule->rule[0], 2);
    EXPECT_EQ(rule->rule[1], 2);
    EXPECT_EQ(Nchw_Update_All_Checks(), 0);
}

TEST_F(UpdateWithLoads, AutomaticRulesBySituation) {
    struct Expected {
        const char* name;  // "" for the user's rule
        int auto_kind;
        int rows;
    };
    struct Case {
        const char* title;
        int situations;
        std::vector<Act> actions;
        std::vector<Expected> rules;
    } cases[] = {
        {"persistent, accidental and seismic with one accidental action",
         11,
         {{1, 1, 0}, {2, 2, 0}, {3, 99, 0}},
         {{"automatisch (suv Bs)", 1, 2}, {"automatisch (ag Bs)", 2, 3}, {"", 0, 1}}},
        {"North German Plain without snow", 4, {{1, 1, 0}, {2, 2, 0}}, {{"", 0, 1}}},
        {"every situation",
         15,
         {{1, 1, 0}, {2, 2, SNOW}, {3, 99, 0}, {4, 100, 0}},
         {{"automatisch (suv Bs)", 1, 2},
          {"automatisch (ag Bs)", 2, 3},
          {"automatisch (NdT)", 4, 2},
          {"automatisch (Erdbeben)", 8, 3},
          {"", 0, 1}}},
    };
    Nchw_Settings_Flags = 31 | EUROCODE_GROUP;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        NchwLibrary_Clear();
        Structure(c.actions);
        Nchw_Auto_Extr_Situations = c.situations;
        Nchw_Check* check = Eurocode_Check();
        Add_Rule(check, 1, 1, "Standard");
        Nchw_Extr* user = Add_Rule(check, 7, 2, "Benutzer");
        user->row_count = 1;
        user->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(1, sizeof(Nchw_Factor_Record)));
        Nchw_Extr* old_auto = Add_Rule(check, 3, 1, "automatisch (suv Bs)");
        old_auto->auto_kind = 1;

        EXPECT_EQ(Nchw_Update_All_Checks(), 0);  // the automatic road leaves the result alone
        const std::vector<Nchw_Extr*> rules = Walk(check->extr_head, check->extr_tail);
        ASSERT_EQ(rules.size(), c.rules.size());
        EXPECT_EQ(check->extr_count, static_cast<int>(c.rules.size()));
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const Nchw_Extr* r = rules[i];
            const Expected& e = c.rules[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(r->number, static_cast<int>(i) + 1);
            EXPECT_EQ(r->row_count, e.rows);
            if (!*e.name) {
                EXPECT_EQ(r, user);
                continue;
            }
            EXPECT_EQ(std::string(r->name), Padded(e.name));
            EXPECT_EQ(r->auto_kind, e.auto_kind);
            EXPECT_EQ(r->table_mode, 1);
            EXPECT_EQ(r->check, check);
            for (const int* pair : {r->rule, r->basis, r->check_kind, r->combination_kind, r->gamma_set})
                EXPECT_EQ(pair[0], pair[1]);
            EXPECT_EQ(r->rule[0], 2);
            EXPECT_EQ(r->basis[0], 0);
            EXPECT_EQ(r->check_kind[0], 1);
            EXPECT_EQ(r->combination_kind[0], 0);
            EXPECT_EQ(r->gamma_set[0], 0);
        }
        // The warnings of the row builders were kept quiet.
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Nchw_Quiet_Factor_Warnings, 0);
        EXPECT_EQ(Nchw_NdT_Mode, 0);
    }
}

TEST_F(UpdateWithLoads, SnowOfTheNorthGermanPlainOnTheLaterSnowAction) {
    Nchw_Settings_Flags = 31 | EUROCODE_GROUP;
    Nchw_Auto_Extr_Situations = 4;
    Structure({{1, 1, 0}, {5, 2, SNOW}, {2, 2, 0}, {8, 2, SNOW}});
    Nchw_Check* check = Eurocode_Check();
    Nchw_Make_Auto_Extr_Rules(check);
    ASSERT_EQ(check->extr_count, 1);
    const Nchw_Extr* rule = check->extr_head;
    EXPECT_EQ(std::string(rule->name), Padded("automatisch (NdT)"));
    ASSERT_EQ(rule->row_count, 4);
    const Nchw_Factor_Table_Set& t = Nchw_Factor_Tables;
    // The earlier snow action keeps the factors of the accidental situation.
    EXPECT_EQ(rule->rows[1].number, 5);
    EXPECT_EQ(rule->rows[1].psi_dom, t.Eurocode_psi_1[SNOW]);
    EXPECT_EQ(rule->rows[1].psi_sub, t.Eurocode_psi_2[SNOW]);
    EXPECT_EQ(rule->rows[1].gamma_sup, t.Eurocode_gamma_sup1_spec[1]);
    EXPECT_EQ(rule->rows[2].gamma_sup, t.Eurocode_gamma_sup1_spec[1]);
    EXPECT_EQ(rule->rows[3].number, 8);
    EXPECT_EQ(rule->rows[3].gamma_sup, 2.3);
    EXPECT_EQ(rule->rows[3].gamma_inf, 0.0);
    EXPECT_EQ(rule->rows[3].psi_dom, 1.0);
    EXPECT_EQ(rule->rows[3].psi_sub, 1.0);
}

TEST_F(UpdateWithLoads, WhoTakesTheAutomaticRoad) {
    Nchw_Settings_Flags = 31 | EUROCODE_GROUP;
    Nchw_Auto_Extr_Situations = 1;
    Nchw_Check* check = Eurocode_Check();
    Nchw_Check_Type& type = *check->type;
    const Nchw_Check_Type base = type;
    struct Case {
        const char* title;
        std::function<void()> change;
        int expected;
    } cases[] = {
        {"Eurocode ultimate limit state, linear", [] {}, 1},
        {"calculation mode 3", [&] { type.calculation_mode = 3; }, 1},
        {"nonlinear", [&] { type.calculation_mode = 2; }, 0},
        {"check kind either", [&] { type.check_kind = 3; }, 0},
        {"rules besides Eurocode", [&] { type.rule_mask = 3; }, 0},
        {"code 43", [&] { type.code = 43; }, 0},
        {"code 81", [&] { type.code = 81; }, 0},
        {"code 82", [&] { type.code = 82; }, 0},
        {"code 224", [&] { type.code = 224; }, 0},
        {"no situation", [] { Nchw_Auto_Extr_Situations = 0; }, 0},
        {"no Eurocode group", [] { Nchw_Settings_Flags = 31; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        type = base;
        Nchw_Settings_Flags = 31 | EUROCODE_GROUP;
        Nchw_Auto_Extr_Situations = 1;
        c.change();
        EXPECT_EQ(Nchw_Uses_Auto_Extr(check), c.expected);
    }
    EXPECT_EQ(Nchw_Uses_Auto_Extr(nullptr), 0);
    check->type = nullptr;
    EXPECT_EQ(Nchw_Uses_Auto_Extr(check), 0);
    check->type = &type;

    // Code 43 in the update: its standard rule stays and gets the fatigue rows.
    type = base;
    type.code = 43;
    Structure({{1, 1, 0}, {2, 2, 0}});
    Nchw_Extr* standard = Add_Rule(check, 1, 1, "Standard");
    EXPECT_EQ(Nchw_Update_All_Checks(), 1);
    ASSERT_EQ(check->extr_head, standard);
    EXPECT_EQ(check->extr_count, 1);
    EXPECT_EQ(standard->auto_kind, 0);
    ASSERT_EQ(standard->row_count, 2);
    EXPECT_EQ(standard->rows[1].gamma_sup, Nchw_Factor_Tables.Eurocode_gamma_sup1_serv[1]);
}

TEST_F(UpdateWithLoads, ShownRulePageIsHidden) {
    Nchw_Settings_Flags = 31 | EUROCODE_GROUP;
    Nchw_Auto_Extr_Situations = 1;
    Structure({{1, 1, 0}});
    Nchw_Check* check = Eurocode_Check();
    Nchw_Current_Extr = Add_Rule(check, 1, 1, "Standard");
    View_Log().clear();
    Nchw_Make_Auto_Extr_Rules(check);
    EXPECT_EQ(Nchw_Current_Extr, nullptr);
    EXPECT_EQ(View_Log(), std::vector<std::string>{"hide rule page"});
    ASSERT_EQ(check->extr_count, 1);
    EXPECT_EQ(check->extr_head->auto_kind, 1);
}

TEST_F(UpdateWithLoads, ExplicitObjectListsFiltered) {
    Structure({{1, 1, 0}});
    Nchw_Reset_Host_Objects(4, 3);
    for (int n : {5, 3, 7}) Nchw_Add_Host_Object(4, n, "Stab");
    Nchw_Reset_Host_Objects(1, 1);
    Nchw_Add_Host_Object(1, 3, "Knoten");
    Nchw_Check* check = Eurocode_Check();
    check->type->object_kind_count = 2;
    check->type->object_kind_index[0] = 4;
    check->type->object_kind_index[1] = 1;
    check->type->object_kind_index[2] = 1;
    auto list = [](std::vector<int> numbers) {
        auto* l = static_cast<int*>(Nchw_Alloc_Block(numbers.size() + 1, sizeof(int)));
        l[0] = static_cast<int>(numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i) l[i + 1] = numbers[i];
        return l;
    };
    auto numbers = [](const int* l) {
        std::vector<int> v;
        for (int i = 1; l && i <= l[0]; ++i) v.push_back(l[i]);
        return v;
    };
    check->selection_mode[0] = 2;
    check->object_list[0] = list({3, 9, 5});
    check->selection_mode[1] = 0;  // all objects: its list is not the one in force
    check->object_list[1] = list({9});
    check->selection_mode[2] = 2;  // beyond the type's kinds
    check->object_list[2] = list({9});
    Nchw_Update_All_Checks();
    EXPECT_EQ(numbers(check->object_list[0]), (std::vector<int>{3, 5}));
    EXPECT_EQ(numbers(check->object_list[1]), std::vector<int>{9});
    EXPECT_EQ(numbers(check->object_list[2]), std::vector<int>{9});
    // Nothing of the list left: none.
    check->selection_mode[1] = 2;
    Nchw_Update_All_Checks();
    EXPECT_EQ(check->object_list[1], nullptr);
}

}  // namespace
