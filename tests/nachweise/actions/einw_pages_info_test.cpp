// The start page, the page of the load cases without action and the sheet
// of the alternative groups' names, run headless.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/fontcodes.h"
#include "tests/nachweise/actions/einw_pages_fixture.h"
#include "platform/pixel.h"
#include "support/gui.h"

namespace {

using InfoPages = EinwPages;

// Pixels of the colour in the page rectangle.
int Count(int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Wt_Pixel(EinwPages::LEFT + 72 + x, EinwPages::TOP + y) == colour;
    return n;
}

TEST_F(InfoPages, StartAndUnassignedPagesForgetTheSelection) {
    Einw_Action* a = Action(1, "G");
    Open();
    EXPECT_EQ(Einw_Page_Event(EINW_EV_ACTION_NAME), 0);  // no page shown
    Einw_Show_Action_Page(a);
    EXPECT_EQ(Einw_Page_Event(EINW_EV_COLLECTIVE), 0);  // no event of the action page
    EXPECT_EQ(Einw_Page_Event(48), 0);
    // The title row carries the page's title; the start page clears it.
    EXPECT_GT(Count(BLACK_CI, 275, 82, 400, 94), 20);
    EXPECT_EQ(Einw_Show_Start_Page(), 1);
    EXPECT_EQ(Count(BLACK_CI, 275, 82, 400, 94), 0);  // left of 275: its arrow
    EXPECT_GT(Count(BLACK_CI, 329, 135, 540, 178), 100);  // its three lines
    EXPECT_EQ(Einw_Current_Action, nullptr);
    EXPECT_EQ(Einw_Get_Selected_Action(), -1);
    EXPECT_EQ(One(EINW_EV_ACTION_NAME)->activity, 0);
    Einw_Show_Loadcase_Page(Loadcase(1, "x"));
    EXPECT_EQ(Einw_Show_Unassigned_Page(), 0);
    EXPECT_EQ(Einw_Current_Loadcase, nullptr);
    EXPECT_EQ(Einw_Get_Selected_Loadcase(), -1);
    EXPECT_EQ(One(EINW_EV_LOADCASE_NAME)->activity, 0);
}

class GroupNames : public EinwPages {
protected:
    // The sheet opens around the screen's centre (nobody moves it here).
    static constexpr int W = 430, H = 236;
    int X1() const { return NPIXEL_X / 2 - W / 2; }
    int Y1() const { return NPIXEL_Y / 2 - H / 2; }
    std::string Row(int row, const std::string& text) const {
        const int cell = Gui_Text_Width_In_Font("X", FONT_STANDARD) + 1;
        const int letter_w = cell + 8;
        return Click(X1() + 10 + 1 + letter_w + 60, Y1() + 32 + 1 + 18 * (row + 1) + 9) + "type " + text +
               "\nkey Enter\n";
    }
    std::string Ok() const { return Click(X1() + W - 1 - 55 + 18, Y1() + H - 1 - 40 + 12); }
    std::string Cancel() const { return Click(X1() + 19 + 18, Y1() + H - 1 - 40 + 12); }
    int Edit(const std::string& script) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "gruppen"), 0);
        return Einw_Edit_Group_Names();
    }
};

TEST_F(GroupNames, OkTrimsAndCutsTheTextsCancelKeepsThem) {
    Einw_Set_Group_Name(1, "alt");
    Einw_Set_Group_Name(4, "bleibt");
    Einw_Loadcase* l = Loadcase(1, "x", Action(1, "G"));
    Open();
    Einw_Show_Loadcase_Page(l);

    const std::string wide(40, 'W');
    EXPECT_EQ(Edit(Row(0, "  Wind  ") + Row(1, "   ") + Row(2, wide) + Ok()), 1);
    EXPECT_STREQ(Einw_Get_Group_Name(0), "A: Wind");
    EXPECT_STREQ(Einw_Get_Group_Name(1), "B: ");
    EXPECT_STREQ(Einw_Get_Group_Name(4), "E: bleibt");
    const std::string cut = Einw_Get_Group_Name(2);
    ASSERT_GT(cut.size(), 3u);
    EXPECT_LT(cut.size(), 3 + wide.size());
    EXPECT_EQ(cut.substr(0, 4), "C: W");
    EXPECT_LE(Gui_Text_Width_In_Font(cut.c_str(), FONT_STANDARD), 250);
    EXPECT_GT(Gui_Text_Width_In_Font((cut + "W").c_str(), FONT_STANDARD), 250);
    // The letter buttons of the shown load case follow the names.
    EXPECT_EQ(With_Code(EINW_EV_GROUP_LETTER)[0]->label, "A: Wind");

    EXPECT_EQ(Edit(Row(0, "anders") + Cancel()), 0);
    EXPECT_STREQ(Einw_Get_Group_Name(0), "A: Wind");
    EXPECT_EQ(Edit(Row(0, "anders") + "key Esc\n"), 0);
    EXPECT_STREQ(Einw_Get_Group_Name(0), "A: Wind");
}

// The sheet's table takes no keyboard focus, and cancel has none either: a
// Return typed at once confirms the names as they stand (nothing is lost),
// Esc cancels.
TEST_F(GroupNames, ReturnAtOnceConfirmsTheNamesAsTheyStand) {
    Einw_Set_Group_Name(0, "Wind");
    Einw_Loadcase* l = Loadcase(1, "x", Action(1, "G"));
    Open();
    Einw_Show_Loadcase_Page(l);
    EXPECT_EQ(Edit("wait 20\nkey Return\n"), 1);
    EXPECT_STREQ(Einw_Get_Group_Name(0), "A: Wind");
    EXPECT_EQ(Edit("wait 20\nkey Esc\n"), 0);
    EXPECT_STREQ(Einw_Get_Group_Name(0), "A: Wind");
}

}  // namespace
