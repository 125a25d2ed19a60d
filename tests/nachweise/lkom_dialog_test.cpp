// Generation dialog: the generation run from the sheet (progress line,
// Esc of the headless event script keeps what was found), the adoption
// modes under the limits, and the adoption of generated collectives into a
// check that has some already.
#include "nachweise/lkom_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "nachweise/lkom_generate.h"
#include "nachweise/lkom_genrule.h"
#include "nchw_fixture.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/rfont.h"

namespace {

constexpr int EC = 1;
constexpr int CHARACTERISTIC = 3;

class LkomDialog : public NchwLibrary {
protected:
    void SetUp() override {
        NchwLibrary::SetUp();
        if (Wt_Presenter_Kind() == WT_PRESENTER_NONE) {
            setenv("WT_PRESENTER", "headless", 1);
            unsetenv("WT_EVENT_SCRIPT");
            Init_Grafik_Mode();
            Init_RFont();
        }
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        RWBSetCloseFct(nullptr);
        Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
        Lkom_Keep_Existing = 1;
        type = Nchw_Check_Type{};
        type.calculation_mode = 1;
        check = Nchw_Create_Check();
        ASSERT_NE(check, nullptr);
        check->type = &type;
        Lkom_Check_Index = 0;
    }
    void TearDown() override {
        Wt_Load_Event_Script_Text("", "leer");
        Wt_Events_Reset();
        Lkom_Reset_Generated_Holder();
        Lkom_Set_Generation_Observer(nullptr);
        Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
        Lkom_Keep_Existing = 1;
        NchwLibrary::TearDown();
        Lkom_Prepare_Item_Arrays();
    }

    // One permanent action and one variable action; load case 1 of the
    // permanent one, the others of the variable one, all both ways in no
    // pane; user-defined factors per action.
    static void Structure(int loadcases, int rule) {
        Nchw_Reset_Action_Table(2);
        Nchw_Add_Action_Item(1, "Eigenlast", 1, 0, 0, 2, 0);
        Nchw_Add_Action_Item(2, "Nutzlast", 2, 0, 0, 2, 0);
        Nchw_Reset_Folder_Table(0);
        Nchw_Reset_Loadcase_Table(loadcases);
        for (int i = 1; i <= loadcases; ++i) Nchw_Add_Loadcase_Item(i, "LF", i == 1 ? 0 : 1, 0);
        Nchw_Reset_Imperfection_Table(0);
        Nchw_Number_Alternative_Groups();
        Lkom_Load_Genrule_Settings(nullptr);
        Lkom_Rule_Index = rule;
        Lkom_Check_Kind = 0;
        Lkom_Combination_Kind = 0;
        Lkom_Leading_Unfavourable = 1;
        Lkom_Main_Combinations = 1;
        Lkom_Allow_No_Imperfection = 0;
        Lkom_Allow_Several_Imperfections = 0;
        Lkom_Imperfection_Signs = 0;
        Lkom_Prepare_Item_Arrays();
        Lkom_Factorisation = 2;
        Lkom_Factor_Basis = 1;
        const double factors[2][4] = {{1.0, 1.0, 1.35, 1.0}, {1.0, 0.7, 1.5, 0.0}};
        for (int a = 0; a < 2 && a < Lkom_Action_Row_Count; ++a) {
            Lkom_Factor_Row& r = Lkom_Action_Rows[a];
            r.has_factors = 1;
            r.psi_dom = factors[a][0];
            r.psi_sub = factors[a][1];
            r.gamma_sup = factors[a][2];
            r.gamma_inf = factors[a][3];
        }
        for (int i = 0; i < loadcases; ++i) {
            Nchw_Loadcase_Table.rows[i].state_setting = 3;
            Nchw_Loadcase_Table.rows[i].pane = 0;
        }
    }

    // Three collectives of the user's, named after their order.
    void Existing() {
        for (const char* name : {"alt 1", "alt 2", "alt 3"}) {
            Nchw_Lkom* l = Nchw_Create_Lkom(check);
            ASSERT_NE(l, nullptr);
            snprintf(l->name, sizeof l->name, "%s", name);
            l->number = 10 + check->lkom_count;
            ++check->lkom_count;
        }
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (Nchw_Lkom* l : Walk(check->lkom_head, check->lkom_tail)) {
            EXPECT_EQ(l->check, check);
            EXPECT_EQ(l->number, static_cast<int>(names.size()) + 1) << l->name;
            std::string name = l->name;
            name.erase(name.find_last_not_of(' ') + 1);  // names are padded
            names.push_back(name);
        }
        EXPECT_EQ(check->lkom_count, static_cast<int>(names.size()));
        return names;
    }

    Nchw_Check_Type type{};
    Nchw_Check* check = nullptr;
};

TEST_F(LkomDialog, GeneratingNowAppendsToTheCheckAndRenumbersOrFreesTheOldOnes) {
    // The characteristic rule over two free load cases gives 4 collectives.
    for (int keep : {1, 0}) {
        SCOPED_TRACE(keep);
        Nchw_Free_All_Checks();
        check = Nchw_Create_Check();
        ASSERT_NE(check, nullptr);
        check->type = &type;
        Existing();
        Nchw_Genrule* edited = Nchw_Create_Genrule(check);
        ASSERT_NE(edited, nullptr);
        ++check->genrule_count;
        Structure(2, CHARACTERISTIC);
        ASSERT_EQ(Lkom_Dialog_Generate(100, 50), 4);
        EXPECT_EQ(Lkom_Progress_X, -1);
        Lkom_Keep_Existing = keep;
        EXPECT_EQ(Lkom_Adopt_Generated(check, LKOM_ADOPT_NOW, edited), nullptr);
        std::vector<std::string> expected = {"LK 1 (auto)", "LK 2 (auto)", "LK 3 (auto)", "LK 4 (auto)"};
        if (keep) expected.insert(expected.begin(), {"alt 1", "alt 2", "alt 3"});
        EXPECT_EQ(Names(), expected);
        EXPECT_EQ(check->genrule_head, nullptr);  // the edited rule is given up
        EXPECT_EQ(check->genrule_count, 0);
        EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
        EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 0);
    }
}

TEST_F(LkomDialog, NeitherModeAndABreakLeaveTheCheckAlone) {
    Existing();
    Structure(2, CHARACTERISTIC);
    ASSERT_EQ(Lkom_Dialog_Generate(0, 0), 4);
    Lkom_Keep_Existing = 0;
    EXPECT_EQ(Lkom_Adopt_Generated(check, LKOM_ADOPT_NEITHER, nullptr), nullptr);
    ASSERT_EQ(check->lkom_count, 3);
    EXPECT_EQ(check->lkom_head->number, 10);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
}

TEST_F(LkomDialog, StoringTheRuleKeepsTheGeneratedOnesOutOfTheCheck) {
    Existing();
    Structure(2, CHARACTERISTIC);
    ASSERT_EQ(Lkom_Dialog_Generate(0, 0), 4);
    Lkom_Keep_Existing = 0;
    Nchw_Genrule* rule = Lkom_Adopt_Generated(check, LKOM_ADOPT_STORE_RULE, nullptr);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->check, check);
    EXPECT_EQ(rule->rule_index, CHARACTERISTIC);
    EXPECT_EQ(check->lkom_count, 0);
    EXPECT_EQ(check->lkom_head, nullptr);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
}

TEST_F(LkomDialog, TheAdoptionModeFollowsTheLimits) {
    struct Case {
        const char* what;
        int rule_limit, maximum, immediate;
        int n, editing, rules_allowed;
        int mode;
    };
    const Case cases[] = {
        {"few: generate now", 3000, 3000, 100, 40, 0, 0, LKOM_ADOPT_NOW},
        {"few, rules allowed: store", 3000, 3000, 100, 40, 0, 1, LKOM_ADOPT_STORE_RULE},
        {"few, no rule limit", 0, 3000, 100, 40, 0, 1, LKOM_ADOPT_NOW},
        {"edited rule: store", 3000, 3000, 100, 40, 1, 0, LKOM_ADOPT_STORE_RULE},
        {"150 over 100: store", 3000, 3000, 100, 150, 0, 1, LKOM_ADOPT_STORE_RULE},
        {"150 over 100, no stored rules: neither", 3000, 3000, 100, 150, 0, 0, LKOM_ADOPT_NEITHER},
        {"limit hit: over the rule limit too", 3000, 3000, 100, 3001, 0, 1, LKOM_ADOPT_NEITHER},
        {"edited rule over both limits", 3000, 3000, 100, 3001, 1, 1, LKOM_ADOPT_NEITHER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lkom_Set_Generation_Limits(c.rule_limit, c.maximum, 2000, c.immediate);
        EXPECT_EQ(Lkom_Initial_Adoption_Mode(c.n, c.editing, c.rules_allowed), c.mode);
    }
}

TEST_F(LkomDialog, GenerateNowAboveTheImmediateLimitIsRefused) {
    Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lkom_Choose_Adoption_Mode(LKOM_ADOPT_NOW, 150, 0), LKOM_ADOPT_STORE_RULE);
    EXPECT_EQ(Lkom_Choose_Adoption_Mode(LKOM_ADOPT_NOW, 100, 0), LKOM_ADOPT_NOW);
    EXPECT_EQ(Lkom_Choose_Adoption_Mode(LKOM_ADOPT_NOW, 50, 1), LKOM_ADOPT_NOW);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Es ergeben sich zu viele"), std::string::npos) << err;
    EXPECT_EQ(err.find("Es ergeben sich zu viele"), err.rfind("Es ergeben sich zu viele")) << err;
    EXPECT_NE(err.find("Generierungsvorschrift aufgegeben."), std::string::npos) << err;
}

TEST_F(LkomDialog, EscDuringTheRunKeepsTheCollectivesFoundSoFar) {
    // Eurocode over 15 load cases: 2^15 combinations; Esc is seen at the
    // second poll.
    Structure(15, EC);
    Lkom_Set_Generation_Limits(0, 100000, 2000, 100);
    ASSERT_EQ(Wt_Load_Event_Script_Text("key Esc\nwait 10000\n", "abbrechen"), 0);
    const int n = Lkom_Dialog_Generate(100, 50);
    EXPECT_EQ(Lkom_Combinations_Examined, LKOM_POLL_INTERVAL);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 32768 - 2);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, n);
    EXPECT_EQ(Lkom_Progress_X, -1);
    Lkom_Keep_Existing = 1;
    Lkom_Adopt_Generated(check, LKOM_ADOPT_NOW, nullptr);
    EXPECT_EQ(check->lkom_count, n);
    EXPECT_EQ(check->lkom_tail->number, n);
}

TEST_F(LkomDialog, TheSheetGeneratesOnOkAndChangesNothingOnBreak) {
    // A stored rule over two free load cases of the characteristic rule.
    type.lkom_mask = ~0;
    Existing();
    Structure(2, CHARACTERISTIC);
    Nchw_Genrule* rule = Lkom_Store_Genrule_Settings(check, nullptr);
    ASSERT_NE(rule, nullptr);
    const int rules = check->genrule_count;

    ASSERT_EQ(Wt_Load_Event_Script_Text("key Esc\n", "abbrechen"), 0);
    N_GENERATED_LKOMS_EXIST = -7;
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(rule), -1);
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, -7);  // nothing ran
    EXPECT_EQ(check->lkom_count, 3);
    EXPECT_EQ(check->genrule_count, rules);

    // OK with an edited rule of 4 collectives: the rule is kept (stored anew).
    ASSERT_EQ(Wt_Load_Event_Script_Text("key Enter\n", "generieren"), 0);
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(rule), LKOM_ADOPT_STORE_RULE);
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 4);
    EXPECT_EQ(Lkom_Progress_X, -1);
    EXPECT_EQ(check->lkom_count, 3);
    EXPECT_EQ(check->genrule_count, rules);
    EXPECT_EQ(check->genrule_head, rule);
    EXPECT_EQ(rule->rule_index, CHARACTERISTIC);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
}

TEST_F(LkomDialog, WithoutACheckThatTakesCollectivesOnlyTheMessageShows) {
    type.lkom_mask = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Lastkollektiv zugeordnet werden kann."), std::string::npos) << err;
    EXPECT_EQ(check->genrule_count, 0);
}

}  // namespace
