// Grade lists, choices and parameter blocks, the grade selectors, the
// dialogs of a freely defined grade and the bar-area sheet, run headless.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "catalogues/beton.h"
#include "catalogues/bewehrung.h"
#include "catalogues/screens/bewehrung_sheets.h"
#include "catalogues/screens/gradelists.h"
#include "forms/areas/area.h"
#include "forms/fields.h"
#include "forms/widget.h"
#include "tests/catalogues/headless_screen.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"

namespace {

const char* Name(const Grade_List* l, int i) { return l->names + i * l->stride; }

TEST(GradeLists, ConcreteWithEveryPart) {
    Grade_List* l = Grade_List_Make_Concrete(1, GRADE_LIST_OLD | GRADE_LIST_LIGHTWEIGHT | GRADE_LIST_FREE);
    ASSERT_EQ(l->count, 35);
    EXPECT_EQ(l->stride, 9);
    EXPECT_EQ(l->old_grades, 0);
    struct Row { int index; const char* name; int id, flags; };
    const Row rows[] = {
        {0, "B15", 0, 1},          {4, "B55", 4, 1},          {5, "-------", -1, 0x1000}, {6, "C12/15", 5, 0},
        {20, "C100/115", 19, 0},   {21, "-------", -1, 0x1000}, {22, "LC12/13", 5, 2},    {32, "LC60/66", 15, 2},
        {33, "-------", -1, 0x1000}, {34, "frei", 20, 4},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(Name(l, r.index), r.name) << r.index;
        EXPECT_EQ(l->ids[r.index], r.id) << r.index;
        EXPECT_EQ(l->flags[r.index], r.flags) << r.index;
    }
    EXPECT_EQ(l->colours[6], BLACK_CI);
    EXPECT_EQ(l->colours[34], Nearest_Color_Index(0, 0, 255));
    EXPECT_STREQ(Name(l, Grade_List_Find(l, 5, GRADE_CONCRETE_LIGHTWEIGHT)), "LC12/13");
    EXPECT_STREQ(Name(l, Grade_List_Find(l, 5, 0)), "C12/15");
    EXPECT_EQ(Grade_List_Find(l, 77, 0), 0);

    int id = 9, flags = 9;
    Grade_List_Get(l, 21, &id, &flags);  // separator: the entry before it
    EXPECT_EQ(id, 19);
    EXPECT_EQ(flags, 0);
    Grade_List_Get(l, 35, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    Grade_List_Get(l, 34, &id, nullptr);
    EXPECT_EQ(id, 20);
    Grade_List_Free(l);

    l = Grade_List_Make_Concrete(0, GRADE_LIST_OLD | GRADE_LIST_FREE | GRADE_LIST_OLD_MARK);
    EXPECT_EQ(l->count, 5);
    EXPECT_EQ(l->old_grades, 1);
    Grade_List_Free(l);
    l = Grade_List_Make_Concrete(0, 0);
    EXPECT_EQ(l->count, 0);
    Grade_List_Free(l);
    l = Grade_List_Make_Concrete(1, 0);
    EXPECT_EQ(l->count, 15);
    Grade_List_Free(l);
    Grade_List_Free(nullptr);
}

TEST(GradeLists, SteelByVariant) {
    Grade_List* l = Grade_List_Make_Steel(0);
    EXPECT_EQ(l->count, 3);
    EXPECT_STREQ(Name(l, 2), "BSt 500 S");
    Grade_List_Free(l);
    l = Grade_List_Make_Steel(1);
    ASSERT_EQ(l->count, 8);
    EXPECT_EQ(l->stride, 13);
    EXPECT_STREQ(Name(l, 4), "BSt 500 (A)");
    EXPECT_EQ(l->ids[5], 4);
    EXPECT_EQ(l->ids[7], 5);
    EXPECT_EQ(l->flags[7], GRADE_STEEL_FREE);
    EXPECT_EQ(l->flags[0], GRADE_STEEL_OLD);
    Grade_List_Free(l);
    l = Grade_List_Make_Steel(2);
    EXPECT_STREQ(Name(l, 4), "B500A");
    EXPECT_STREQ(Name(l, 5), "B500B");
    Grade_List_Free(l);
}

// A page area on a sheet for the widget calls.
class Grade_Page : public ::testing::Test {
protected:
    int area = -1;
    void SetUp() override {
        Start_Headless_Screen();
        static bool pictures = false;
        if (!pictures) Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
        pictures = true;
        Wt_Set_Close_Ends_Process(0);
        Wt_Events_Reset();
        Define_Prop_Sheet(10, 10, 600, 450, 1, 0, "Test", 10, 0);
        area = Area_Create(20, 40, 580, 430, 0, 0);
        ASSERT_GE(area, 0);
        Widget_Select_Area(area);
    }
    void TearDown() override {
        Field_Release_Scaled();
        Widget_Select_Area(-1);
        Area_Delete(area);
        Undefine_Prop_Sheet();
        Widget_Set_Parameter_Link_Mode(nullptr);
    }
    const Area_Item* Item_Of(const void* bound) {
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if (i->number == bound || i->target == bound || i->state == bound) return i;
        return nullptr;
    }
    void Rebuild() {
        Area_Clear(area);
        Widget_Select_Area(area);
    }
};

TEST_F(Grade_Page, SelectionOnASeparatorMovesToTheEntryBefore) {
    Grade_List* l = Grade_List_Make_Concrete(1, GRADE_LIST_OLD | GRADE_LIST_LIGHTWEIGHT);
    struct Case { int selected, expected; };
    for (const Case& c : {Case{21, 20}, Case{5, 4}, Case{0, 0}, Case{22, 22}}) {
        int selected = c.selected;
        Rebuild();
        Widget_Add_Concrete_Grade_Choice(10, 30, l, &selected);
        EXPECT_EQ(selected, c.expected) << c.selected;
        EXPECT_NE(Item_Of(&selected), nullptr);
    }
    Grade_List_Free(l);
}

// With the automatic modulus the E_cm field is read-only and follows f_ck
// at every rebuild; the record is back in kN/m² when the fields are released.
TEST_F(Grade_Page, AutomaticModulusFollowsTheStrength) {
    Beton_Grade g{};
    Beton_Init_Grade(&g, 3, 0, 2200.0);
    EXPECT_EQ(Widget_Add_Concrete_Parameters(area, 20, 0, &g), 183);
    EXPECT_DOUBLE_EQ(g.f_ck, 25.0);
    EXPECT_NEAR(g.eps_c2, 2.0, 1e-12);
    EXPECT_NEAR(g.E_cm, Beton_Calc_Ecm(25000.0) * 0.001, 1e-9);
    const Area_Item* e = Item_Of(&g.E_cm);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->enabled, &Widget_Always_Off);  // read-only
    g.f_ck = 30.0;  // typed by the user
    Rebuild();
    Widget_Add_Concrete_Parameters(area, 20, 0, &g);
    EXPECT_NEAR(g.E_cm, Beton_Calc_Ecm(30000.0) * 0.001, 1e-9);
    // Switched off: editable, the value stays as typed.
    g.auto_E = 0;
    g.E_cm = 31000.0;
    Rebuild();
    Widget_Add_Concrete_Parameters(area, 20, 0, &g);
    EXPECT_EQ(Item_Of(&g.E_cm)->enabled, &Widget_Always_On);
    EXPECT_EQ(g.E_cm, 31000.0);
    Field_Release_Scaled();
    EXPECT_NEAR(g.f_ck, 30000.0, 1e-6);
    EXPECT_NEAR(g.E_cm, 31000000.0, 1e-3);
    EXPECT_NEAR(g.eps_c2, -0.002, 1e-15);

    Bst_Grade s{};
    Bst_Init_Grade(&s, 0);
    Rebuild();
    EXPECT_EQ(Widget_Add_Steel_Parameters(area, 20, 15, &s), 107);
    EXPECT_DOUBLE_EQ(s.f_yk, 500.0);
    EXPECT_DOUBLE_EQ(s.eps_su, 25.0);
    Field_Release_Scaled();
    EXPECT_DOUBLE_EQ(s.f_yk, 500000.0);
}

TEST_F(Grade_Page, SelectorRowsByEntry) {
    Grade_List* l = Grade_List_Make_Concrete(1, GRADE_LIST_LIGHTWEIGHT | GRADE_LIST_FREE);
    Beton_Grade g{};
    Beton_Init_Grade(&g, 3, 0, 2200.0);
    int selected = Grade_List_Find(l, 8, 0);  // C25/30
    EXPECT_EQ(Beton_Add_Grade_Selector(area, 10, 30, &g, l, &selected), 0);
    selected = Grade_List_Find(l, 8, GRADE_CONCRETE_LIGHTWEIGHT);
    Rebuild();
    EXPECT_EQ(Beton_Add_Grade_Selector(area, 10, 30, &g, l, &selected), 23);
    EXPECT_NE(Item_Of(&g.density), nullptr);
    selected = l->count - 1;  // "frei"
    Rebuild();
    EXPECT_EQ(Beton_Add_Grade_Selector(area, 10, 30, &g, l, &selected), 183);
    Field_Release_Scaled();
    int link_mode = 1;
    Widget_Set_Parameter_Link_Mode(&link_mode);
    Rebuild();
    EXPECT_EQ(Beton_Add_Grade_Selector(area, 10, 30, &g, l, &selected), 23);
    Grade_List_Free(l);

    Grade_List* old = Grade_List_Make_Concrete(1, GRADE_LIST_OLD | GRADE_LIST_OLD_MARK);
    selected = 0;
    Rebuild();
    EXPECT_EQ(Beton_Add_Grade_Selector(area, 10, 30, &g, old, &selected), 23);
    EXPECT_NE(Item_Of(&g.alpha), nullptr);
    Field_Release_Scaled();
    Grade_List_Free(old);

    Grade_List* steel = Grade_List_Make_Steel(1);
    Bst_Grade s{};
    Bst_Init_Grade(&s, 1);
    selected = 4;
    Rebuild();
    EXPECT_EQ(Bst_Add_Grade_Selector(area, 10, 30, &s, steel, &selected), 0);
    selected = 7;
    Rebuild();
    EXPECT_EQ(Bst_Add_Grade_Selector(area, 10, 30, &s, steel, &selected), 23);  // link mode still set
    Grade_List_Free(steel);
}

// The dialogs reset the record to the default grade; closing the dialog
// without confirming keeps that grade and returns 0.
TEST_F(Grade_Page, CancelledFreeDefinitionLeavesTheDefaultGrade) {
    Beton_Grade g{};
    Beton_Init_Grade(&g, 10, 1, 1500.0);
    Wt_Events_Reset();  // no script: the first wait closes the frame
    EXPECT_EQ(Beton_Free_Definition_Dialog(&g), 0);
    EXPECT_STREQ(g.name, "C25/30");
    EXPECT_EQ(g.f_ck, 25000.0);
    EXPECT_EQ(g.density, 2200.0);
    EXPECT_NEAR(g.E_cm, 26662629.0, 1.0);
    EXPECT_EQ(Concrete_Parameters_Record, nullptr);

    Bst_Grade s{};
    Bst_Init_Din88_As_Grade(&s, 0);
    Wt_Events_Reset();
    EXPECT_EQ(Bst_Free_Definition_Dialog(&s), 0);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    EXPECT_EQ(s.f_yk, 500000.0);
}

// A click on the link takes effect at the next rebuild: the dialog runs
// (here closed at once) and leaves the default grade.
TEST_F(Grade_Page, LinkOpensTheDialogAtTheNextRebuild) {
    Grade_List* l = Grade_List_Make_Concrete(1, GRADE_LIST_FREE);
    int link_mode = 1;
    Widget_Set_Parameter_Link_Mode(&link_mode);
    Beton_Grade g{};
    Beton_Init_Grade(&g, 8, 0, 2200.0);
    int selected = l->count - 1;
    EXPECT_EQ(Beton_Add_Grade_Selector(area, 10, 30, &g, l, &selected), 23);
    Area_Item* link = nullptr;
    for (Area_Item* i = Area_Get(area)->first; i; i = i->next)
        if (i->target && i->target != &selected) link = i;
    ASSERT_NE(link, nullptr);
    *link->target = link->value2;  // what the click stores
    EXPECT_STREQ(g.name, "C50/60");
    Rebuild();
    Wt_Events_Reset();
    Beton_Add_Grade_Selector(area, 10, 30, &g, l, &selected);
    EXPECT_STREQ(g.name, "C25/30");
    Grade_List_Free(l);
}

// The bar-area sheet lies at the screen centre on its first use.
class Area_Sheet : public ::testing::Test {
protected:
    void SetUp() override {
        Start_Headless_Screen();
        Wt_Set_Close_Ends_Process(0);
        Wt_Events_Reset();
        for (int k = 0; k < 9; ++k) Bst_Area_Sheet_Counts()[k] = 0;
    }
    static std::string Click(int x, int y) {
        return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 20\n";
    }
    static int X1() { return NPIXEL_X / 2 - 109; }
    static int Y1() { return NPIXEL_Y / 2 - 165; }
};

TEST_F(Area_Sheet, ConfirmedTotalCancelAndClosedFrame) {
    Bst_Area_Sheet_Counts()[3] = 3.0;  // 3 bars of 12 mm
    ASSERT_EQ(Wt_Load_Event_Script_Text(Click(X1() + 179 + 18, Y1() + 302 + 12), "sheet"), 0);
    EXPECT_DOUBLE_EQ(Bst_Area_Sheet(), 0.000339);
    Bst_Area_Sheet_Counts()[0] = 2.7;  // truncated to 2 bars of 6 mm
    ASSERT_EQ(Wt_Load_Event_Script_Text(Click(X1() + 179 + 18, Y1() + 302 + 12), "sheet"), 0);
    EXPECT_NEAR(Bst_Area_Sheet(), 0.000339 + 0.000057, 1e-12);
    ASSERT_EQ(Wt_Load_Event_Script_Text(Click(X1() + 12 + 18, Y1() + 301 + 12), "sheet"), 0);
    EXPECT_EQ(Bst_Area_Sheet(), -1.0);
    Wt_Events_Reset();
    EXPECT_EQ(Bst_Area_Sheet(), -1.0);
    EXPECT_EQ(Bst_Area_Sheet_Counts()[3], 3.0);  // kept for the next use
}

// Each row computes with the bar its label names (6 .. 28 mm, the row of
// 28 mm with 28 mm, not 25): one bar in one row gives π d² / 4 of that
// label's diameter.
TEST_F(Area_Sheet, EveryRowComputesTheBarItsLabelNames) {
    const int labelled_mm[9] = {6, 8, 10, 12, 14, 16, 20, 25, 28};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(labelled_mm[k]);
        for (int j = 0; j < 9; ++j) Bst_Area_Sheet_Counts()[j] = j == k ? 1.0 : 0.0;
        ASSERT_EQ(Wt_Load_Event_Script_Text(Click(X1() + 179 + 18, Y1() + 302 + 12), "sheet"), 0);
        const double d = labelled_mm[k] / 1000.0;
        EXPECT_NEAR(Bst_Area_Sheet(), 3.14159265358979 / 4 * d * d, 1e-6);
        EXPECT_NEAR(Bst_Diameters[k], d, 1e-12);
    }
}

}  // namespace
