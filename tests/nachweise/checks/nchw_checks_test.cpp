// Consistency checks of the checks: the findings of small libraries as a
// table, the status lines and their spacing, the silent count, and the
// status sheet run headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "nachweise/checks/nchw_checks.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_state.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/rwbenv.h"
#include "tests/nachweise/factors/headless_screen.h"

namespace {

using nchw_factor_test::Action;

std::vector<std::string> Area_Texts(int area) {
    std::vector<std::string> out;
    if (const Area* a = Area_Get(area))
        for (const Area_Item* i = a->first; i; i = i->next)
            if (i->text) out.push_back(i->text);
    return out;
}

class NchwChecks : public NchwFactors {
protected:
    int area = -1;
    int y = 105;
    Nchw_Check_Type type{};
    void SetUp() override {
        NchwFactors::SetUp();
        saved_use_extr_ = Nchw_Use_Extr_Rules;
        Nchw_Use_Extr_Rules = 1;
        type.code = 200;
        type.default_rule = 2;
        type.default_check_kind = 1;
        type.default_combination_kind = 1;
        type.extr_mask = 1;
        area = Area_Create(0, 0, 500, 300, 1, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Area_Delete(area);
        Nchw_Use_Extr_Rules = saved_use_extr_;
        for (int k = 0; k < 9; ++k) Nchw_Reset_Host_Objects(k, 0);
        NchwFactors::TearDown();
    }
    // An active check of the fixture's type with one collective per entry
    // list (an empty list gives an empty collective).
    Nchw_Check* Check(int number, const std::vector<std::vector<int>>& collectives) {
        Nchw_Check* c = Nchw_Create_Check();
        c->number = number;
        c->flags = 1;
        c->type = &type;
        int n = 0;
        for (const std::vector<int>& entries : collectives) {
            Nchw_Lkom* l = Nchw_Create_Lkom(c);
            ++c->lkom_count;
            l->number = ++n;
            if (entries.empty()) continue;
            l->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(entries.size(), sizeof(Nchw_Lkom_Entry)));
            l->entry_count = static_cast<int>(entries.size());
            for (std::size_t i = 0; i < entries.size(); ++i) l->entries[i] = {entries[i], 1, 1.0, 1.0, 1.0};
        }
        return c;
    }
    // Load cases: number, action position, group code.
    struct Case {
        int number, action, group;
    };
    static void Structure(const std::vector<Action>& actions, const std::vector<Case>& cases) {
        nchw_factor_test::Add_Actions(actions);
        Nchw_Reset_Loadcase_Table(static_cast<int>(cases.size()));
        for (const Case& c : cases) Nchw_Add_Loadcase_Item(c.number, "LF", c.action, c.group);
    }
    std::vector<std::string> Texts() const { return Area_Texts(area); }

private:
    int saved_use_extr_ = 1;
};

// Each library and the lines its collective check writes, in order.
TEST_F(NchwChecks, CollectiveFindings) {
    struct Row {
        const char* what;
        int code;
        std::vector<Case> cases;
        std::vector<std::vector<int>> collectives;
        std::vector<std::string> lines;
    };
    const std::vector<Row> table = {
        {"load case 5 twice, group A twice", 200, {{5, 1, 0}, {7, 1, 1}, {8, 1, 1}}, {{5, 5, 7, 8}},
         {"Nachweis 1 - Lastkollektiv 1:  LF:5 ist mehrfach aufgeführt."_cp,
          "Nachweis 1 - Lastkollektiv 1:  Es sind mehrere Lastfälle der alt. Gruppe A aufgeführt."_cp}},
        {"null entry and absent imperfection", 200, {{5, 1, 0}}, {{0, -3, 5, 9}},
         {"Nachweis 1 - Lastkollektiv 1: Nulleintrag in Nummernspalte.",
          "Nachweis 1 - Lastkollektiv 1: Die Imperfektion -3 existiert nicht.",
          "Nachweis 1 - Lastkollektiv 1: Der Lastfall 9 existiert nicht."}},
        {"empty with two permanent load cases", 200, {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}}, {{}},
         {"Nachweis 1 - Lastkollektiv 1: Die Tabelle ist leer.",
          "Nachweis 1 - Lastkollektiv 1:  LF:1 (ständige Last) ist nicht aufgeführt."_cp,
          "Nachweis 1 - Lastkollektiv 1:  LF:2 (ständige Last) ist nicht aufgeführt."_cp}},
        {"code 989 exempt", 989, {{1, 0, 0}, {2, 0, 0}}, {{}}, {"Nachweis 1 - Lastkollektiv 1: Die Tabelle ist leer."}},
        {"group J and the last letter", 200, {{1, 1, 10}, {2, 1, 10}}, {{1, 2}},
         {"Nachweis 1 - Lastkollektiv 1:  Es sind mehrere Lastfälle der alt. Gruppe J aufgeführt."_cp}},
    };
    for (const Row& row : table) {
        Area_Clear(area);
        NchwLibrary_Clear();
        Structure({{1, 1, 0, 0}, {2, 2, 0, 0}}, row.cases);
        type.code = row.code;
        Check(1, row.collectives);
        y = 105;
        EXPECT_EQ(Nchw_Check_Lkoms(area, &y), static_cast<int>(row.lines.size())) << row.what;
        EXPECT_EQ(Texts(), row.lines) << row.what;
        EXPECT_EQ(y, 105 + 15 * static_cast<int>(row.lines.size()) + 5) << row.what;
    }
}

TEST_F(NchwChecks, FolderGroupsAreNamedByNumberAndGroupsAboveHundredCount) {
    Structure({{1, 2, 0, 0}}, {});
    Nchw_Reset_Folder_Table(2);
    Nchw_Add_Folder_Item("Wind", 0, -1, 1, 0);
    Nchw_Add_Folder_Item("Schnee", 0, -1, 1, 1);
    Nchw_Reset_Loadcase_Table(4);
    Nchw_Add_Loadcase_Item(1, "W1", 0, -1);
    Nchw_Add_Loadcase_Item(2, "W2", 0, -1);
    Nchw_Add_Loadcase_Item(3, "S1", 0, -2);
    Nchw_Add_Loadcase_Item(4, "S2", 0, -2);
    Nchw_Number_Alternative_Groups();
    Nchw_Loadcase_Table.rows[2].group = 101;
    Nchw_Loadcase_Table.rows[3].group = 101;
    Nchw_Loadcase_Table.rows[1].spare = 7;
    const int wind = Nchw_Loadcase_Table.rows[0].group;
    ASSERT_GE(wind, 11);
    Check(1, {{1, 2, 3, 4}});
    EXPECT_EQ(Nchw_Check_Lkoms(area, &y), 2);
    const std::string head = "Nachweis 1 - Lastkollektiv 1:  Es sind mehrere Lastfälle der alt. Gruppe "_cp;
    EXPECT_EQ(Texts(), (std::vector<std::string>{head + std::to_string(wind) + " aufgeführt."_cp,
                                                 head + "101 aufgeführt."_cp}));
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].spare, 7);  // the selection list's value given back
}

TEST_F(NchwChecks, CheckFindings) {
    type.object_kind_count = 1;
    type.object_kind_index[0] = 2;
    std::snprintf(type.object_kind_name[0], sizeof type.object_kind_name[0], "Stäbe"_cp);
    Nchw_Check* off = Check(3, {{1}});
    off->flags = 0;
    Nchw_Check* bare = Check(4, {});
    bare->selection_mode[0] = 2;
    Nchw_Check* none = Check(5, {{1}});
    none->selection_mode[0] = 1;
    EXPECT_EQ(Nchw_Check_Checks(area, &y), 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Der Nachweis 3 ist deaktiviert.",
                           "Dem Nachweis 4 sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
                           "Dem Nachweis 4 sind keine Stäbe zugeordnet."_cp,
                           "Der Nachweis 4 wird mit 0 Objekten geführt."_cp,
                           "Der Nachweis 5 wird mit 0 Objekten geführt."_cp,
                       }));
    // Silently, with no area, the deactivated check does not count.
    int silent_y = 0;
    EXPECT_EQ(Nchw_Check_Checks(-1, &silent_y), 4);
    EXPECT_EQ(silent_y, 5 * 15 + 5);
}

TEST_F(NchwChecks, ExtremisationRulesWithoutCollectivesInNonlinearMode) {
    Nchw_Check* c = Check(2, {});
    Nchw_Create_Extr(c);
    ++c->extr_count;
    Nchw_Use_Extr_Rules = 0;
    EXPECT_EQ(Nchw_Check_Checks(area, &y), 1);
    const std::vector<std::string> t = Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "Dem Nachweis 2 sind keine Lastkollektive zugeordnet.");
    EXPECT_EQ(t[1], "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an");
    EXPECT_EQ(y, 105 + 30 + 5);
}

TEST_F(NchwChecks, ExtremisationRuleFindings) {
    Structure({{1, 1, 0, 0}, {2, 2, 0, 0}}, {});
    Nchw_Check* c = Check(1, {});
    Nchw_Extr* empty = Nchw_Create_Extr(c);
    empty->number = 1;
    empty->table_mode = 1;
    Nchw_Extr* user = Nchw_Create_Extr(c);
    user->number = 2;
    user->table_mode = 2;
    user->basis[0] = NCHW_BASIS_ACTIONS;
    user->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(2, sizeof(Nchw_Factor_Record)));
    user->row_count = 2;
    user->rows[0] = {1, 1.0, 1.0, 1.35, 1.0};
    user->rows[1] = {9, 1.0, 0.7, 1.5, 0.0};
    EXPECT_EQ(Nchw_Check_Extr_Rules(area, &y), 3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Nachweis 1 - Extremierung 1: Die Tabelle ist leer.",
                           "Nachweis 1 - Extremierung 2: Die Einwirkung 9 existiert nicht.",
                           "Nachweis 1 - Extremierung 2: Der Tabelleninhalt entspricht nicht dem Standard.",
                       }));
    int silent_y = 0;
    EXPECT_EQ(Nchw_Check_Extr_Rules(-1, &silent_y), 2);
}

TEST_F(NchwChecks, MissingHostObjects) {
    type.object_kind_count = 1;
    type.object_kind_index[0] = 3;
    std::snprintf(type.object_kind_name[0], sizeof type.object_kind_name[0], "Platten");
    Nchw_Reset_Host_Objects(3, 2);
    Nchw_Add_Host_Object(3, 10, "Decke");
    Nchw_Check* c = Check(6, {});
    c->selection_mode[0] = 2;
    c->object_list[0] = static_cast<int*>(Nchw_Alloc_Block(3, sizeof(int)));
    c->object_list[0][0] = 2;
    c->object_list[0][1] = 10;
    c->object_list[0][2] = 11;
    EXPECT_EQ(Nchw_Check_Objects(area, &y), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Nachweis 6: Objektnr. 11 (Typ:Platten) existiert nicht."});
}

TEST_F(NchwChecks, NothingFoundGivesFourStatusLinesTwentyApart) {
    EXPECT_EQ(Nchw_Check_Silent(area, &y), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Nachweise \x06", "Extremierungen \x06", "Lastkollektive \x06",
                                                 "Nachweisobjekte \x06"}));
    std::vector<int> ys;
    for (const Area_Item* i = Area_Get(area)->first; i; i = i->next) ys.push_back(i->y);
    EXPECT_EQ(ys, (std::vector<int>{105, 125, 145, 165}));
    EXPECT_EQ(y, 185);
}

// The status sheet headless: the legend, the status lines and the all-clear
// line, which a finding takes away.
std::vector<std::string> Sheet_Texts;
void Look() {
    Sheet_Texts.clear();
    for (int a = 0; a < 20; ++a)
        for (const std::string& t : Area_Texts(a)) Sheet_Texts.push_back(t);
}

bool Shown(const std::string& text) {
    for (const std::string& t : Sheet_Texts)
        if (t == text) return true;
    return false;
}

TEST_F(NchwChecks, StatusSheetEndsWithTheAllClearLine) {
    Start_Headless_Screen();
    Init_Prop_Sheets();
    static bool pictures = false;
    if (!pictures) Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
    pictures = true;
    Wt_Events_Reset();
    Wt_Set_Close_Ends_Process(0);
    RWBSetCloseFct(nullptr);
    Define_Call_Allways_Function(Look);
    Activate_Call_Allways_Function(1);
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 300\nkey Esc\n", "zustand"), 0);
    Nchw_Show_Check_Status();
    EXPECT_TRUE(Shown("Nachweisobjekte \x06"));
    EXPECT_TRUE(Shown("keine auf Fehler hinweisende Datenzustände entdeckt."_cp));

    Check(1, {})->flags = 0;
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 300\nkey Esc\n", "zustand"), 0);
    Nchw_Show_Check_Status();
    EXPECT_TRUE(Shown("Der Nachweis 1 ist deaktiviert."));
    EXPECT_FALSE(Shown("keine auf Fehler hinweisende Datenzustände entdeckt."_cp));
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    Wt_Load_Event_Script_Text("", "leer");
    Wt_Events_Reset();
}

}  // namespace
