// Selection list: the hit zones of actions, load cases and symbols, the
// column layout, and a press followed as a click or as a rubber band.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/nachweise/factors/headless_screen.h"
#include "nachweise/actions/einw_handover.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_selection.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/host.h"
#include "kit/state.h"
#include "platform/rfont.h"
#include "support/gui.h"

namespace {

int Label_Width(const char* label) {
    Pop_RFont(FONT_STANDARD);
    const int w = Gui_Text_Width(label);
    Push_RFont();
    return w;
}

// n actions (kind 1 for the first, 2 for the rest), one load case per action.
void Fill_Tables(int n) {
    Nchw_Reset_Action_Table(n);
    Nchw_Reset_Loadcase_Table(n);
    Nchw_Reset_Imperfection_Table(0);
    for (int i = 0; i < n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Einw %d", i + 1);
        Nchw_Add_Action_Item(i + 1, name, i == 0 ? 1 : 2, 0, 0, 0, 0);
        std::snprintf(name, sizeof name, "LF %d", i + 1);
        Nchw_Add_Loadcase_Item(101 + i, name, i, 0);
    }
    for (int i = 0; i < n; ++i) {
        Nchw_Action_Table.rows[i].selected = 0;
        Nchw_Loadcase_Table.rows[i].selected = 0;
        Nchw_Loadcase_Table.rows[i].unfavourable = 1;
    }
}

class SelectionList : public ::testing::Test {
protected:
    void SetUp() override {
        Start_Headless_Screen();
        // The labels measured in the screen's fonts, as the program's
        // start-up puts the screen's measure into the host's record.
        Host_Services services = Kit_Host_Services();
        services.label_width_standard = Gui_Text_Width_Standard;
        services.label_width_current = Gui_Text_Width;
        Host_Set_Services(services);
        Nchw_List_Basis = 0;
        Nchw_List_Variable_Only = 0;
        Nchw_List_Table_Kind = 0;
        Nchw_List_Rows_Per_Column = 14;
        Nchw_List_Scroll_Offset = 0;
        Nchw_Get_Selection_List().scroll_offset_y = 0;
        Lkom_Calc_Mode = 0;
        Fill_Tables(3);
        Nchw_Update_List_Column_Width();
    }
    void TearDown() override {
        Nchw_List_Scroll_Offset = 0;
        Nchw_Get_Selection_List().scroll_offset_y = 0;
    }
    void Click(int x, int y) { Nchw_Draw_Selection_List(0, 0, x, y, x, y); }
    // A press at (x, y) in the area (0, 0)-(500, 300), moved by (dx, dy)
    // and released there.
    static void Press(int x, int y, int dx, int dy) {
        Wt_Input_Queue().clear();
        M_XPOS = x;
        M_YPOS = y;
        M_LEFT = 1;
        Wt_Input move;
        move.kind = WT_IN_MOVE;
        move.has_position = true;
        move.x = x + dx;
        move.y = y + dy;
        Wt_Input release = move;
        release.kind = WT_IN_RELEASE;
        Wt_Input_Queue().push_back(move);
        Wt_Input_Queue().push_back(release);
        Nchw_Track_Selection_Click(0, 0, 500, 300);
        M_LEFT = 0;
    }
};

TEST_F(SelectionList, OnePixelRightOfTheLabelTicksLoadCasesButNotActions) {
    // First entry's text at (30, 21).
    const int wa = Label_Width(Nchw_Action_Table.rows[0].label);
    Click(30 + wa + 1, 21);
    EXPECT_EQ(Nchw_Action_Table.rows[0].selected, 0);
    Click(30 + wa, 21);
    EXPECT_EQ(Nchw_Action_Table.rows[0].selected, 1);

    Nchw_List_Basis = 1;
    const int wl = Label_Width(Nchw_Loadcase_Table.rows[0].label);
    Click(30 + wl + 1, 21);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].selected, 1);
    Click(30 + wl + 2, 21);  // no symbol: nothing
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].selected, 1);
    // Above the box and left of it nothing is hit.
    Click(30, 21 - 11);
    Click(30 - 19, 21);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].selected, 1);
}

TEST_F(SelectionList, SymbolZoneTogglesOnlyTheUnfavourableFlag) {
    Nchw_List_Basis = 1;
    Lkom_Calc_Mode = 1;
    const int wl = Label_Width(Nchw_Loadcase_Table.rows[0].label);
    Click(30 + wl + 10, 21);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].selected, 0);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].unfavourable, 0);
    // The second load case belongs to a variable action: no symbol.
    const int w2 = Label_Width(Nchw_Loadcase_Table.rows[1].label);
    Click(30 + w2 + 10, 21 + 16);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].unfavourable, 1);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].selected, 0);
    // The assisted tables of kind 3 show no symbols.
    Nchw_List_Table_Kind = 3;
    Click(30 + wl + 10, 21);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].unfavourable, 0);
}

TEST_F(SelectionList, ThirtyActionsFillThreeColumns) {
    Fill_Tables(30);
    Nchw_Update_List_Column_Width();
    const int cw = Nchw_List_Column_Width;
    EXPECT_EQ(cw, Nchw_Action_Label_Width + 30);
    // Column 3 holds actions 29 and 30; its third row is empty.
    Click(30 + 2 * cw, 21 + 16);
    Click(30 + 2 * cw, 21 + 32);
    Click(30 + 1 * cw, 21 + 13 * 16);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Nchw_Action_Table.rows[i].selected, i == 29 || i == 27 ? 1 : 0) << i;
}

TEST_F(SelectionList, PressFollowedAsClickOrRubberBand) {
    Fill_Tables(8);
    struct Case {
        int dx, dy;
        int ticked;  // entries ticked afterwards, counted from the first
    } cases[] = {{8, 0, 1}, {0, 8, 1}, {10, 4 * 16, 5}};
    for (const Case& c : cases) {
        for (int i = 0; i < 8; ++i) Nchw_Action_Table.rows[i].selected = 0;
        Wt_Input_Queue().clear();
        M_XPOS = 40;
        M_YPOS = 21;
        M_LEFT = 1;
        Wt_Input move;
        move.kind = WT_IN_MOVE;
        move.has_position = true;
        move.x = 40 + c.dx;
        move.y = 21 + c.dy;
        Wt_Input release = move;
        release.kind = WT_IN_RELEASE;
        Wt_Input_Queue().push_back(move);
        Wt_Input_Queue().push_back(release);
        Nchw_Track_Selection_Click(0, 0, 500, 300);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Nchw_Action_Table.rows[i].selected, i < c.ticked ? 1 : 0) << c.dx << "," << c.dy << " " << i;
        M_LEFT = 0;
    }
}

TEST_F(SelectionList, RubberBandInvertsTheEntriesItMeets) {
    // Ticked 1, 3, 4 of eight; a band from the second to the sixth entry
    // inverts those five and leaves the first, seventh and eighth.
    Fill_Tables(8);
    const int before[8] = {1, 0, 1, 1, 0, 0, 0, 1};
    for (int i = 0; i < 8; ++i) Nchw_Action_Table.rows[i].selected = before[i];
    Wt_Input_Queue().clear();
    M_XPOS = 40;
    M_YPOS = 21 + 16;
    M_LEFT = 1;
    Wt_Input move;
    move.kind = WT_IN_MOVE;
    move.has_position = true;
    move.x = 60;
    move.y = 21 + 5 * 16;
    Wt_Input release = move;
    release.kind = WT_IN_RELEASE;
    Wt_Input_Queue().push_back(move);
    Wt_Input_Queue().push_back(release);
    Nchw_Track_Selection_Click(0, 0, 500, 300);
    M_LEFT = 0;
    const int after[8] = {1, 1, 0, 0, 1, 1, 0, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Nchw_Action_Table.rows[i].selected, after[i]) << i;
}

TEST_F(SelectionList, ClicksAndBandsHitTheListAsTheAreaScrolledIt) {
    // The area's drawing gives the scroll position; clicks and rubber bands
    // afterwards meet the entries shown there: in one column scrolled down
    // by three rows, and in columns of 14 scrolled right by one column.
    Fill_Tables(30);
    Nchw_Update_List_Column_Width();
    const int cw = Nchw_List_Column_Width;
    struct Case {
        const char* what;
        int rows_per_column, scroll_x, scroll_y;
        int dy;  // 0 a click, else a band this far down
        int first, last;  // entries ticked afterwards
    } cases[] = {
        {"one column, a click", 99999, 0, 3 * 16, 0, 3, 3},
        {"one column, a band", 99999, 0, 3 * 16, 2 * 16, 3, 5},
        {"one column unscrolled", 99999, 0, 0, 0, 0, 0},
        {"columns, a click", 14, cw, 0, 0, 14, 14},
        {"columns, a band", 14, cw, 0, 16, 14, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 30; ++i) Nchw_Action_Table.rows[i].selected = 0;
        Nchw_List_Rows_Per_Column = c.rows_per_column;
        Nchw_Selection_List_Callback(1, c.scroll_x, c.scroll_y, 0, 0, 500, 300, nullptr);
        EXPECT_EQ(Nchw_List_Scroll_Offset, c.scroll_x);
        EXPECT_EQ(Nchw_Get_Selection_List().scroll_offset_y, c.scroll_y);
        Press(40, 21, c.dy ? 12 : 0, c.dy);
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(Nchw_Action_Table.rows[i].selected, i >= c.first && i <= c.last ? 1 : 0) << i;
    }
    // The area's drawing shows the scrolled entries: the fourth entry's
    // ticked box now lies in the first row.
    Nchw_List_Rows_Per_Column = 99999;
    Nchw_Action_Table.rows[3].selected = 1;
    Nchw_Selection_List_Callback(1, 0, 3 * 16, 0, 0, 500, 300, nullptr);
    EXPECT_EQ(Wt_Pixel(30 - 10, 21 - 6), Nearest_Color_Index(160, 224, 128));
    Nchw_Selection_List_Callback(1, 0, 0, 0, 0, 500, 300, nullptr);
    EXPECT_NE(Wt_Pixel(30 - 10, 21 - 6), Nearest_Color_Index(160, 224, 128));
}

TEST_F(SelectionList, MenuHandlersSetInvertOnlyTheShownBasis) {
    Nchw_List_Basis = 1;
    Nchw_Loadcase_Table.rows[1].selected = 1;
    Nchw_Invert_Selection_Handler();
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].selected, 1);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].selected, 0);
    EXPECT_EQ(Nchw_Action_Table.rows[0].selected, 0);
    Nchw_Select_All_Handler();
    Nchw_List_Basis = 0;
    Nchw_Select_None_Handler();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Nchw_Loadcase_Table.rows[i].selected, 1);
        EXPECT_EQ(Nchw_Action_Table.rows[i].selected, 0);
    }
}

}  // namespace
