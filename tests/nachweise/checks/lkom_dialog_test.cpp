// Generation dialog: the generation run from the sheet (progress line,
// Esc of the headless event script keeps what was found), the adoption
// modes under the limits, and the adoption of generated collectives into a
// check that has some already.
#include "nachweise/checks/lkom_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "kit/screen.h"
#include "nachweise/checks/lkom_adopt_sheet.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_selection.h"
#include "tests/nachweise/checks/nchw_add_fixture.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/presenter.h"
#include "platform/rfont.h"

namespace {

constexpr int EC = 1;
constexpr int CHARACTERISTIC = 3;

class LkomDialog : public NchwLibrary {
protected:
    void SetUp() override {
        NchwLibrary::SetUp();
        Kit_Start_Screen(nullptr, KIT_PICTURES);
        Wt_Events_Reset();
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
        Nchw_Current_Check = nullptr;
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
        for (int a = 0; a < 2 && a < Lkom_Get_Loaded_Rule().action_row_count; ++a) {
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

    // The check alone in the library, without collectives.
    void Fresh_Check() {
        Nchw_Free_All_Checks();
        check = Nchw_Create_Check();
        ASSERT_NE(check, nullptr);
        check->type = &type;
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

    // Corners of the two sheets while nobody moved them.
    static int Main_X() { return NPIXEL_X / 2 - 258; }
    static int Main_Y() { return NPIXEL_Y / 2 - 202; }
    static int Adopt_X() { return NPIXEL_X / 2 - 214; }
    static int Adopt_Y() { return NPIXEL_Y / 2 - 190; }
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    // A click on row r of a string list whose top left is at (x, y).
    static std::string Row(int x, int y, int r) { return "click " + At(x + 30, y + 10 + 16 * r) + "\n"; }
    // A click on the tab of the main sheet (0 "allgemein", 1
    // "Faktorisierung", 2 "Lastfallgruppierungen", 3 "Die Lastfälle
    // wirken ...").
    static std::string Tab(int tab) {
        const char* texts[4] = {"allgemein", "Faktorisierung", "Lastfallgruppierungen", "Die Lastfälle wirken ..."_cp};
        int x = Main_X() + 10;
        for (int i = 0; i < tab; ++i) x += Area_Text_Width_In_Font(texts[i], 4096) + 17;
        return "click " + At(x + 8, Main_Y() + 62) + "\n";
    }

    // A type that takes collectives with the rules of the mask (default:
    // the characteristic rule), the check "Holzbau" of it made current, a
    // permanent load case and two free load cases of a variable action (4
    // collectives with the characteristic rule).
    void Characteristic_Check(int rule_mask = 8, int default_rule = 8) {
        type.lkom_mask = ~0;
        type.rule_mask = rule_mask;
        type.default_rule = default_rule;
        Nchw_Current_Check = check;
        type.check_kind = 1;
        type.default_check_kind = 1;
        type.characteristic_factor = 1.0;
        snprintf(check->name, sizeof check->name, "Holzbau");
        Structure(3, CHARACTERISTIC);
    }

    Nchw_Check_Type type{};
    Nchw_Check* check = nullptr;
};

// Colour facts of the adoption sheet's list, taken once while it waits.
struct List_Probe {
    bool taken = false;
    bool red[2] = {false, false};
};
List_Probe Probe;

void Take_List_Probe() {
    if (Probe.taken) return;
    Probe.taken = true;
    const int x = NPIXEL_X / 2 - 214 + 22, y = NPIXEL_Y / 2 - 190 + 54;
    for (int r = 0; r < 2; ++r)
        for (int py = y + 16 * r; py < y + 16 * r + 16; ++py)
            for (int px = x; px < x + 200; ++px)
                if (Wt_Pixel(px, py) == RED_CI) Probe.red[r] = true;
}

TEST_F(LkomDialog, GeneratingNowAppendsToTheCheckAndRenumbersOrFreesTheOldOnes) {
    // The characteristic rule over two free load cases gives 4 collectives.
    for (int keep : {1, 0}) {
        SCOPED_TRACE(keep);
        Fresh_Check();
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
    EXPECT_EQ(Lkom_Generation_Results_Data.combinations_examined, LKOM_POLL_INTERVAL);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 32768 - 2);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, n);
    EXPECT_EQ(Lkom_Progress_X, -1);
    Lkom_Keep_Existing = 1;
    Lkom_Adopt_Generated(check, LKOM_ADOPT_NOW, nullptr);
    EXPECT_EQ(check->lkom_count, n);
    EXPECT_EQ(check->lkom_tail->number, n);
}

// A run estimated beyond three minutes asks first; "Nein" (the default)
// starts nothing.
TEST_F(LkomDialog, ALongRunAsksBeforeItStarts) {
    struct Case {
        double combinations, rate;
        int asks;
        const char* time;
    };
    const Case cases[] = {
        {1e5, 1e6, 0, ""},
        {1.8e8, 1e6, 0, ""},  // exactly three minutes
        {1.9e8, 1e6, 1, "3 Minuten. Trotzdem starten?"},
        {1e11, 1e6, 1, "28 Stunden. Trotzdem starten?"},
        {1e9, 0, 0, ""},  // no rate known: no estimate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combinations);
        testing::internal::CaptureStderr();
        const int start = Lkom_Confirm_Long_Generation(c.combinations, c.rate);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(start, c.asks ? 0 : 1);
        EXPECT_EQ(err.find("Die Generierung untersucht") != std::string::npos, c.asks != 0) << err;
        if (c.asks) {
            EXPECT_NE(err.find(c.time), std::string::npos) << err;
        }
    }

    // 40 free load cases: 2^40 combinations; declined, nothing is generated.
    Structure(40, EC);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lkom_Dialog_Generate(100, 50), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
    EXPECT_EQ(Lkom_Progress_X, -1);
    EXPECT_EQ(Lkom_Get_Progress_Place().progress_total, 0.0);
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

    // OK with an edited rule of 4 collectives, OK in the adoption sheet: the
    // rule is kept (stored anew).
    ASSERT_EQ(Wt_Load_Event_Script_Text("key Enter\nkey Enter\n", "generieren"), 0);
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

TEST_F(LkomDialog, TheAdoptionSheetRefusesWhatExceedsItsLimits) {
    // 150 collectives over the immediate limit 100: generate-now red, the
    // rule stored; choosing generate-now is refused. 3001 (a run stopped
    // above 3000) with the rule limit 3000: neither, OK does nothing.
    struct Case {
        const char* what;
        int n;
        int mode;
        bool now_red, rule_red;
        const char* message;
    };
    const Case cases[] = {
        {"150 over 100", 150, LKOM_ADOPT_STORE_RULE, true, false, "Es ergeben sich zu viele"},
        {"40 under both", 40, LKOM_ADOPT_NOW, false, false, nullptr},
        {"3001 over 3000: the list greyed", 3001, -1, false, false, nullptr},
    };
    Existing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
        Probe = List_Probe{};
        Set_CallSometimesFunc_to_PS(Take_List_Probe);
        const std::string script = "wait 150\n" + Row(Adopt_X() + 20, Adopt_Y() + 52, 0) + "key Enter\nkey Esc\n";
        Wt_Events_Reset();
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "übernehmen"), 0);
        testing::internal::CaptureStderr();
        const int mode = Lkom_Adoption_Sheet(check, c.n, 0);
        const std::string err = testing::internal::GetCapturedStderr();
        Set_CallSometimesFunc_to_PS(nullptr);
        EXPECT_EQ(mode, c.mode);
        ASSERT_TRUE(Probe.taken);
        EXPECT_EQ(Probe.red[0], c.now_red);
        EXPECT_EQ(Probe.red[1], c.rule_red);
        if (c.message)
            EXPECT_NE(err.find(c.message), std::string::npos) << err;
        else
            EXPECT_EQ(err.find("Es ergeben sich zu viele"), std::string::npos) << err;
        EXPECT_EQ(Lkom_Keep_Existing, 1);
    }
    char line[64];
    Lkom_Adoption_Count_Line(3001, line, sizeof line);
    EXPECT_STREQ(line, "über 3000 Lastkollektive."_cp);
    Lkom_Adoption_Count_Line(150, line, sizeof line);
    EXPECT_STREQ(line, "150 Lastkollektive.");
}

TEST_F(LkomDialog, GeneratingNowFromTheDialogNumbersAllOrReplacesTheOldOnes) {
    // OK, then "Generierung jetzt durchführen" and OK in the adoption
    // sheet; with the box "vorher löschen" ticked the old ones go.
    for (int keep : {1, 0}) {
        SCOPED_TRACE(keep);
        Fresh_Check();
        Existing();
        Characteristic_Check();
        std::string script = "key Enter\n" + Row(Adopt_X() + 20, Adopt_Y() + 52, 0);
        if (!keep) script += "click " + At(Adopt_X() + 26, Adopt_Y() + 316) + "\n";
        script += "key Enter\n";
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "jetzt"), 0);
        EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_NOW);
        EXPECT_EQ(Lkom_Keep_Existing, keep);
        std::vector<std::string> expected = {"LK 1 (auto)", "LK 2 (auto)", "LK 3 (auto)", "LK 4 (auto)"};
        if (keep) expected.insert(expected.begin(), {"alt 1", "alt 2", "alt 3"});
        EXPECT_EQ(Names(), expected);
        EXPECT_EQ(check->genrule_count, 0);
        EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
        EXPECT_EQ(Nchw_List_Variable_Only, 0);
    }
}

TEST_F(LkomDialog, BreakInTheAdoptionSheetGoesBackAndABreakThereChangesNothing) {
    Existing();
    Characteristic_Check();
    ASSERT_EQ(Wt_Load_Event_Script_Text("key Enter\nkey Esc\nkey Esc\n", "zurück"), 0);
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), -1);
    EXPECT_EQ(check->lkom_count, 3);
    EXPECT_EQ(check->lkom_head->number, 10);
    EXPECT_EQ(check->genrule_count, 0);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
    EXPECT_EQ(Lkom_Keep_Existing, 1);
}

TEST_F(LkomDialog, WithoutStoredRulesTheSheetOffersGeneratingNowAtOnce) {
    Characteristic_Check();
    Lkom_Get_Dialog_Choices().stored_rules_allowed = 0;
    ASSERT_EQ(Wt_Load_Event_Script_Text("key Enter\nkey Enter\n", "jetzt"), 0);
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_NOW);
    Lkom_Get_Dialog_Choices().stored_rules_allowed = 1;
    EXPECT_EQ(check->lkom_count, 4);
    EXPECT_EQ(check->genrule_count, 0);
}

TEST_F(LkomDialog, ARedRuleEntryShowsTheHintAndGoesBackToTheTypesDefault) {
    // Eurocode (the default) and the characteristic rule are allowed:
    // after the characteristic rule, DIN 1055-100 is refused and Eurocode
    // (not the previous choice) comes back; the stored rule has it.
    Characteristic_Check(2 | 8, 2);
    const int lx = Main_X() + 172, ly = Main_Y() + 100;
    const std::string script = Row(lx, ly, 3) + Row(lx, ly, 0) + "key Enter\nkey Enter\n";
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "rot"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_STORE_RULE);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Rot dargestellte Listenelemente"), std::string::npos) << err;
    ASSERT_NE(check->genrule_head, nullptr);
    EXPECT_EQ(check->genrule_head->rule_index, 1);
}

TEST_F(LkomDialog, ACheckThatCannotTakeCollectivesIsRefusedInTheList) {
    static Nchw_Check_Type other{};
    Characteristic_Check();
    Nchw_Check* second = Nchw_Create_Check();
    ASSERT_NE(second, nullptr);
    second->type = &other;
    const std::string script = Row(Main_X() + 18, Main_Y() + 100, 1) + "key Enter\nkey Enter\n";
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "anderer"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_STORE_RULE);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kein Lastkollektiv zugeordnet werden!"), std::string::npos) << err;
    EXPECT_EQ(check->genrule_count, 1);
    EXPECT_EQ(second->genrule_count, 0);
}

TEST_F(LkomDialog, DraggingIntoTheFavourableColumnAndSwitchingTheTabSetsTheState) {
    Characteristic_Check();
    const int x = Main_X(), y = Main_Y();
    // The first entry of "günstig und ungünstig" into "... immer günstig".
    const std::string script = Tab(3) + "press " + At(x + 40, y + 120) + "\nmove " + At(x + 200, y + 180) +
                               "\nmove " + At(x + 400, y + 200) + "\nrelease " + At(x + 400, y + 200) + "\n" +
                               Tab(0) + "key Esc\n";
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "ziehen"), 0);
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), -1);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].state_setting, 1);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].state_setting, 3);
    EXPECT_EQ(check->genrule_count, 0);
}

TEST_F(LkomDialog, BackToStandardFactorsAsksFirst) {
    // User-defined, then standard again: yes resets, no stays user-defined.
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        Fresh_Check();
        Characteristic_Check();
        // Radio buttons of the band: content baseline 20, the glyph left of
        // the text, in the area at (14, 80) of the sheet. Enter over the
        // table is OK all the same.
        const int ax = Main_X() + 14, ay = Main_Y() + 80;
        const std::string script = Tab(1) + "click " + At(ax + 240 - 15, ay + 15) + "\nclick " +
                                   At(ax + 130 - 15, ay + 15) + "\nanswer " + (yes ? "yes" : "no") +
                                   "\nkey Enter\nkey Enter\n";
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "faktoren"), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_STORE_RULE);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("zurücksetzen?"), std::string::npos) << err;
        ASSERT_NE(check->genrule_head, nullptr);
        EXPECT_EQ(check->genrule_head->factorisation_mode, yes ? 1 : 2);
    }
}

TEST_F(LkomDialog, BothSheetsOpenWhereTheUserLeftThem) {
    // The main sheet moved by (40, 30), the adoption sheet by (20, 10):
    // the next call finds the rule list and the adoption list there, and
    // generating now succeeds; then both go back.
    Characteristic_Check(2 | 8, 8);
    auto drag = [](int x, int y, int dx, int dy) {
        return "press " + At(x + 120, y + 8) + "\nmove " + At(x + 120 + dx, y + 8 + dy) + "\nrelease " +
               At(x + 120 + dx, y + 8 + dy) + "\n";
    };
    const int mx = Main_X(), my = Main_Y(), ax = Adopt_X(), ay = Adopt_Y();
    std::string script = "key Enter\n" + drag(ax, ay, 20, 10) + "key Esc\n" + drag(mx, my, 40, 30) + "key Esc\n";
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "schieben"), 0);
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), -1);

    script = Row(mx + 40 + 172, my + 30 + 100, 0) + "key Enter\n" + Row(ax + 20 + 20, ay + 10 + 52, 0) + "key Enter\n";
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "dort"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_NOW);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Rot dargestellte Listenelemente"), std::string::npos) << err;
    EXPECT_EQ(check->lkom_count, 4);

    script = "key Enter\n" + drag(ax + 20, ay + 10, -20, -10) + "key Esc\n" + drag(mx + 40, my + 30, -40, -30) +
             "key Esc\n";
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "zurück"), 0);
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), -1);
}

// Whether the collective current while the overview waited was the first
// generated one (the holder is freed afterwards).
int Shown_First_Generated = -1;
void Take_Shown_Lkom() {
    if (Shown_First_Generated < 0)
        Shown_First_Generated = Nchw_Current_Lkom && Nchw_Current_Lkom == Lkom_Generated_Holder.lkom_head ? 1 : 0;
}

TEST_F(LkomDialog, ThePictureShowsTheGeneratedCollectives) {
    // The overview of the first generated collective, then none current.
    Characteristic_Check();
    Shown_First_Generated = -1;
    Set_CallSometimesFunc_to_PS(Take_Shown_Lkom);
    const std::string script = "key Enter\nclick " + At(Adopt_X() + 40, Adopt_Y() + 180) +
                               "\nwait 150\nkey Esc\nkey Esc\nkey Esc\n";
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "einsehen"), 0);
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), -1);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(Shown_First_Generated, 1);
    EXPECT_EQ(Nchw_Current_Lkom, nullptr);
    EXPECT_EQ(check->lkom_count, 0);
}

TEST_F(LkomDialog, AClickTicksALeadingActionAndEnterOverTheListIsOk) {
    // Eurocode: the variable action "2: Nutzlast" is the list's first entry
    // and leads at first.
    struct Case {
        const char* what;
        const char* command;
        int leading;
        int rule;
    };
    const Case cases[] = {{"a click", "click", 0, 2}, {"Enter only", "move", 1, 2},
                          {"the characteristic rule: the list greyed", "click", 1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Check();
        Characteristic_Check(c.rule, c.rule);
        const std::string script = std::string(c.command) + " " + At(Main_X() + 330, Main_Y() + 276) +
                                   "\nkey Enter\nkey Enter\n";
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "führend"), 0);
        EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_STORE_RULE);
        EXPECT_EQ(Nchw_Action_Table.rows[1].selected, c.leading);
    }
}

TEST_F(LkomDialog, SeveralImperfectionsNeedTwoOfThem) {
    // A click on the box "unterschiedliche Imperfektionen" takes only with
    // two imperfections.
    for (int imperfections : {1, 2}) {
        SCOPED_TRACE(imperfections);
        Fresh_Check();
        Characteristic_Check();
        Nchw_Reset_Imperfection_Table(imperfections);
        for (int i = 1; i <= imperfections; ++i) Nchw_Add_Imperfection_Item(i, "Schiefstellung");
        Lkom_Set_Genrule_Defaults(0, 0, 0, 1, 1);
        const std::string script = "click " + At(Main_X() + 26, Main_Y() + 286) + "\nkey Enter\nkey Enter\n";
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "imperfektionen"), 0);
        EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_STORE_RULE);
        ASSERT_NE(check->genrule_head, nullptr);
        EXPECT_EQ(check->genrule_head->allow_several_imperfections, imperfections >= 2 ? 1 : 0);
    }
}

TEST_F(LkomDialog, TheChosenSituationIsStoredWithStandardFactors) {
    // DIN 18800 with an accidental action: the accidental situation can be
    // chosen; with only persistent actions its button is greyed.
    for (bool accidental : {true, false}) {
        SCOPED_TRACE(accidental);
        Fresh_Check();
        Characteristic_Check(4, 4);
        if (accidental) {
            Nchw_Reset_Action_Table(3);
            Nchw_Add_Action_Item(1, "Eigenlast", 1, 0, 0, 2, 0);
            Nchw_Add_Action_Item(2, "Nutzlast", 2, 0, 0, 2, 0);
            Nchw_Add_Action_Item(3, "Anprall", 99, 0, 0, 2, 0);
            // The load cases anew: they point into the action table.
            Nchw_Reset_Loadcase_Table(3);
            for (int i = 1; i <= 3; ++i) Nchw_Add_Loadcase_Item(i, "LF", i == 1 ? 0 : 1, 0);
            Nchw_Number_Alternative_Groups();
        }
        // The second situation's button: baseline 62 of the area at (14, 80).
        const int ax = Main_X() + 14, ay = Main_Y() + 80;
        const std::string script = Tab(1) + "click " + At(ax + 15, ay + 57) + "\nkey Enter\nkey Enter\n";
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "situation"), 0);
        EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_STORE_RULE);
        ASSERT_NE(check->genrule_head, nullptr);
        EXPECT_EQ(check->genrule_head->factorisation_mode, 1);
        EXPECT_EQ(check->genrule_head->factorisation_detail, accidental ? 1 : 0);
    }
}

// In the checks window: after adoption the tree shows the stored rule and
// its page, or after generating now the check's page.
class LkomDialogWindow : public NchwWindow {};

TEST_F(LkomDialogWindow, AfterAdoptionTheTreeAndThePageShowWhatRemains) {
    Nchw_Check_Type type{};
    type.lkom_mask = ~0;
    type.rule_mask = 8;
    type.default_rule = 8;
    type.check_kind = 1;
    type.default_check_kind = 1;
    type.characteristic_factor = 1.0;
    type.code = 7;
    Nchw_Reset_Action_Table(2);
    Nchw_Add_Action_Item(1, "Eigenlast", 1, 0, 0, 2, 0);
    Nchw_Add_Action_Item(2, "Nutzlast", 2, 0, 0, 2, 0);
    Nchw_Reset_Loadcase_Table(3);
    for (int i = 1; i <= 3; ++i) Nchw_Add_Loadcase_Item(i, "LF", i == 1 ? 0 : 1, 0);
    Nchw_Number_Alternative_Groups();
    Lkom_Set_Generation_Limits(3000, 3000, 2000, 100);
    Lkom_Keep_Existing = 1;
    Nchw_Check* check = Check(1, "Holzbau", &type);
    Nchw_Build_Tree(0);
    Nchw_Current_Check = check;
    const int ax = NPIXEL_X / 2 - 214, ay = NPIXEL_Y / 2 - 190;

    Script("key Enter\nkey Enter\n");
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_STORE_RULE);
    testing::internal::GetCapturedStderr();
    ASSERT_NE(check->genrule_head, nullptr);
    EXPECT_EQ(Nchw_Current_Genrule, check->genrule_head);
    TreeView_Element* selected = Selected();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->item.object, check->genrule_head);

    Script(("key Enter\nclick " + std::to_string(ax + 50) + " " + std::to_string(ay + 64) + "\nkey Enter\n").c_str());
    EXPECT_EQ(Lkom_Edit_Generation_Dialog(nullptr), LKOM_ADOPT_NOW);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(check->lkom_count, 4);
    EXPECT_EQ(Nchw_Current_Check, check);
    selected = Selected();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->item.object, check);
    Nchw_Current_Check = nullptr;
    Nchw_Current_Genrule = nullptr;
}

}  // namespace
