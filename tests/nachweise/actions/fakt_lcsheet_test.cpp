// The editing sheet of per-load-case factor tables, run headless with event
// scripts: what OK and break return, the menus that only a user-defined
// table enables, the reset question, editing factors, the page's rows and
// the message of an empty load-case table.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "tests/nachweise/actions/fakt_lc_fixture.h"
#include "forms/areas/area.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/factors/fakt_lcfactors.h"
#include "nachweise/factors/screens/fakt_lcsheet.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/rwbenv.h"
#include "tests/nachweise/factors/headless_screen.h"

namespace {

using fakt_test::Bridge_Folder;
using fakt_test::Entry;
using fakt_test::Expect_Entries;
using fakt_test::Make_Table;

// Three load cases: self weight (101), a main lane (116), wind (112) in
// bridge folders; base factors psi 1, gamma_F 1.35 / 1.5, wind none.
class FaktSheet : public EinwLibrary {
protected:
    void SetUp() override {
        EinwLibrary::SetUp();
        Einw_Register_With_Factors();  // as a host does at start-up
        Start_Headless_Screen();
        Init_Prop_Sheets();
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        RWBSetCloseFct(nullptr);
        saved_ = Fakt_Sheet_State;
        Fakt_Sheet_State = {0, 0, 0, 0, 0, 0};

        fakt_test::Give_Base_Factors();

        Einw_Action* a = Action(1, "Brücke");
        Loadcase(1, "Eigengewicht", a, Bridge_Folder(a, 101));
        Loadcase(2, "Hauptspur", a, Bridge_Folder(a, 116));
        Loadcase(3, "Wind", a, Bridge_Folder(a, 112));

        x1 = NPIXEL_X / 2 - 225;
        y1 = NPIXEL_Y / 2 - 220;
    }
    void TearDown() override {
        Wt_Load_Event_Script_Text("", "leer");
        Wt_Events_Reset();
        Fakt_Sheet_State = saved_;
        EinwLibrary::TearDown();
        Nchw_Reset_Loadcase_Table(0);
    }
    static std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
    // Items of the sheet, from its top left corner.
    std::string Ok() const { return Click(x1 + 449 - 50 + 18, y1 + 439 - 35 + 12); }
    std::string Break() const { return Click(x1 + 14 + 18, y1 + 439 - 35 + 12); }
    // Entry of a menu of the menu bar (0 Typ, 1 Ansicht, 2 Bearbeiten, 3
    // Auswahl); the menu opens at the pointer.
    std::string Menu(int menu, int entry) const {
        const char* words[] = {"Typ", "Ansicht", "Bearbeiten", "Auswahl"};
        const int gap = Area_Text_Width_In_Font("   ", FONT_STANDARD);
        int x = x1 + 10;
        for (int i = 0; i < menu; ++i) x += Area_Text_Width_In_Font(words[i], FONT_STANDARD) + gap;
        const int bx = x + 6, by = y1 + 30 + 9;
        return Click(bx, by) + Click(bx + 10, by + 3 + 18 * entry + 8);
    }
    // Page positions of a user-defined table: row i's baseline.
    int Row_Y(int i) const { return y1 + 55 + 78 + 18 * i; }
    std::string Box(int row) const { return Click(x1 + 10 + 30, Row_Y(row) - 4); }
    std::string Field(int row, int column) const {
        return Click(x1 + 10 + 232 + 60 * column + 8, Row_Y(row) - 4);
    }
    Fakt_Loadcase_Factor_Table* Run(const std::string& script, Fakt_Loadcase_Factor_Table* table) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script + "wait 10\n", "faktoren"), 0);
        return Fakt_Edit_Loadcase_Factors("Faktoren", table);
    }
    int x1 = 0, y1 = 0;
    Fakt_Sheet_State_Record saved_{};
};

TEST_F(FaktSheet, OkReturnsTheWorkingTableAndBreakThePreparedOne) {
    // A user-defined table: activating the wind load case gives it 1 x 1.
    Fakt_Loadcase_Factor_Table* t = Run(Box(2) + Ok(), Make_Table(0, {{1, 1, 1.35}}));
    Expect_Entries(t, 0, {{1, 1, 1.35}, {3, 1, 1}});
    Fakt_Free_Loadcase_Factor_Table(t);
    // Break: the table as prepared, whatever was changed on the page.
    t = Run(Box(2) + Box(0) + Break(), Make_Table(0, {{1, 0.8, 1.35}, {9, 1, 1}}));
    Expect_Entries(t, 0, {{1, 0.8, 1.35}});
    Fakt_Free_Loadcase_Factor_Table(t);
    // Esc and a closed frame break too.
    for (const std::string& script : {std::string("key Esc\n"), std::string("")}) {
        t = Run(script, Make_Table(0, {{2, 0.5, 1.5}}));
        Expect_Entries(t, 0, {{2, 0.5, 1.5}});
        Fakt_Free_Loadcase_Factor_Table(t);
    }
}

// The sheet opens on its page's first control, the box of the first load
// case (the buttons are the last stops): Space typed at once switches it,
// Return at once confirms.
TEST_F(FaktSheet, KeysTypedAtOnceReachTheFirstBoxOfThePage) {
    // User-defined, load case 1 active with 1 x 1.35.
    Fakt_Loadcase_Factor_Table* t = Run("wait 20\nkey Return\n", Make_Table(0, {{1, 1, 1.35}}));
    Expect_Entries(t, 0, {{1, 1, 1.35}});
    Fakt_Free_Loadcase_Factor_Table(t);
    // Space: load case 1 off, nothing left active.
    t = Run("wait 20\nkey space\nwait 20\nkey Return\n", Make_Table(0, {{1, 1, 1.35}}));
    Expect_Entries(t, 0, {});
    Fakt_Free_Loadcase_Factor_Table(t);
    // The standard type takes no edits; Return confirms it as it stands
    // (the base factors of the fixture: 1 x 1.35, 1 x 1.5, wind none).
    t = Run("wait 20\nkey space\nwait 20\nkey Return\n", nullptr);
    Expect_Entries(t, 1, {{1, 1, 1.35}, {2, 1, 1.5}});
    Fakt_Free_Loadcase_Factor_Table(t);
}

TEST_F(FaktSheet, EditAndSelectMenusActOnlyOnUserDefinedTables) {
    // Standard type: "alle Lastfälle deaktivieren" and "Faktoren editieren"
    // cannot be chosen (a click outside closes the menu), the boxes take no
    // clicks.
    const std::string outside = Click(5, 5);
    Fakt_Loadcase_Factor_Table* t =
        Run(Menu(3, 1) + outside + Menu(2, 1) + outside + Click(x1 + 40, y1 + 55 + 118 - 4) + Ok(), nullptr);
    Expect_Entries(t, 1, {{1, 1, 1.35}, {2, 1, 1.5}});
    EXPECT_EQ(Fakt_Sheet_State.edit_mode, 0);
    Fakt_Free_Loadcase_Factor_Table(t);
    // User-defined: the same choices act.
    t = Run(Menu(2, 1) + Menu(3, 1) + Ok(), Make_Table(0, {{1, 1, 1.35}}));
    EXPECT_EQ(Fakt_Sheet_State.edit_mode, 1);
    Expect_Entries(t, 0, {});
    Fakt_Free_Loadcase_Factor_Table(t);
    t = Run(Menu(3, 0) + Ok(), Make_Table(0, {{1, 1, 1.35}}));
    Expect_Entries(t, 0, {{1, 1, 1.35}, {2, 1, 1}, {3, 1, 1}});
    Fakt_Free_Loadcase_Factor_Table(t);
    // "benutzerdefiniert" makes a standard table editable.
    t = Run(Menu(0, 1) + Menu(3, 1) + Ok(), nullptr);
    Expect_Entries(t, 0, {});
    Fakt_Free_Loadcase_Factor_Table(t);
}

TEST_F(FaktSheet, ResetToStandardAsksFirst) {
    ::testing::internal::CaptureStderr();
    Fakt_Loadcase_Factor_Table* t = Run(Menu(0, 0) + "answer no\n" + Ok(), Make_Table(0, {{3, 0.5, 1}}));
    Expect_Entries(t, 0, {{3, 0.5, 1}});
    Fakt_Free_Loadcase_Factor_Table(t);
    t = Run(Menu(0, 0) + "answer yes\n" + Ok(), Make_Table(0, {{3, 0.5, 1}}));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Auf \"standard\" zurücksetzen?"), std::string::npos) << said;
    Expect_Entries(t, 1, {{1, 1, 1.35}, {2, 1, 1.5}});
    EXPECT_EQ(Fakt_Sheet_State.type_shown, 1);
    EXPECT_EQ(Fakt_Sheet_State.view, 1);  // only active load cases shown
    Fakt_Free_Loadcase_Factor_Table(t);
}

TEST_F(FaktSheet, FactorsTypedInEitherMode) {
    // Coefficient mode: psi of the first row.
    Fakt_Loadcase_Factor_Table* t = Run(Field(0, 0) + "wait 50\ntype 0.7\nkey Enter\n" + Ok(),
                                        Make_Table(0, {{1, 1, 1.35}}));
    Expect_Entries(t, 0, {{1, 0.7, 1.35}});
    Fakt_Free_Loadcase_Factor_Table(t);
    // Factor mode: a product of 0.8 goes into psi.
    t = Run(Menu(2, 1) + Field(0, 2) + "wait 50\ntype 0.8\nkey Enter\n" + Ok(), Make_Table(0, {{1, 1, 1.35}}));
    Expect_Entries(t, 0, {{1, 0.8, 1}});
    Fakt_Free_Loadcase_Factor_Table(t);
}

TEST_F(FaktSheet, PageRowsFollowTheView) {
    const int area = Area_Create(0, 0, 440, 380, 0, 1);
    ASSERT_GE(area, 0);
    Fakt_Free_Loadcase_Factor_Table(Fakt_Prepare_Table(Make_Table(0, {{2, 0.5, 1.5}})));
    const auto count = [&](int kind) {
        int n = 0;
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next) n += i->kind == kind ? 1 : 0;
        return n;
    };
    const auto has_text = [&](const std::string& text) {
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if (i->kind == AREA_TEXT && i->text && text == i->text) return true;
        return false;
    };
    Fakt_Sheet_State.view = 0;
    Fakt_Draw_Factor_Page(area);
    EXPECT_EQ(count(AREA_CHECK_BOX), 3);
    EXPECT_EQ(count(AREA_NUMBER_FIELD), 9);
    EXPECT_TRUE(has_text("Typ: benutzerdefiniert"));
    EXPECT_TRUE(has_text("ψ"_cp));
    EXPECT_FALSE(has_text("Beim Standardtyp sind die Faktoren nicht editierbar."));
    Fakt_Sheet_State.view = 1;
    Fakt_Draw_Factor_Page(area);
    EXPECT_EQ(count(AREA_CHECK_BOX), 1);
    // The standard type shows the lane-division note and forces coefficients.
    Fakt_Free_Loadcase_Factor_Table(Fakt_Reset_Loadcase_Factor_Table(nullptr, 1));
    Fakt_Sheet_State.edit_mode = 1;
    Fakt_Draw_Factor_Page(area);
    EXPECT_TRUE(has_text("Typ: standard"));
    EXPECT_TRUE(has_text("Beim Standardtyp sind die Faktoren nicht editierbar."));
    EXPECT_TRUE(has_text("der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert."_cp));
    EXPECT_FALSE(has_text("zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen."_cp));
    EXPECT_EQ(Fakt_Sheet_State.edit_mode, 0);
    Area_Delete(area);
}

TEST_F(FaktSheet, NoLoadcasesGiveAMessageAndThePreparedTable) {
    Clear();
    ::testing::internal::CaptureStderr();
    Fakt_Loadcase_Factor_Table* t = Run("", Make_Table(0, {{1, 1, 1}}));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Es sind zur Zeit keine Lastfälle definiert!"), std::string::npos) << said;
    Expect_Entries(t, 0, {});
    Fakt_Free_Loadcase_Factor_Table(t);
}

}  // namespace
