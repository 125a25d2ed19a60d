// The keyboard focus of a property sheet: Tab and Shift+Tab reach every
// control of the sheet in the order added and round, the keys act on the
// focused control, the focus mark surrounds the focused control alone and
// leaves no trace when the focus moves on, and the program never moves the
// pointer to give a control the focus.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kit/screen.h"
#include "platform/events.h"
#include "platform/focusmark.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"
#include "platform/sheetextra.h"
#include "platform/sheetitems.h"
#include "screen_fixture.h"

namespace {

class Sheet_Focus : public Screen {
protected:
    // A dialog of every kind of control: cancel, help and OK buttons, a
    // check box, a radio pair, a register of three tabs (the middle one
    // cannot be chosen), a list, a number field and an escape area that is
    // a stop of the Tab order.
    int cancel = 0, help = 0, ok = 0, box = 0, radio_a = 0, radio_b = 0;
    int tab_1 = 0, tab_2 = 0, tab_3 = 0, list = 0, field = 0, escape = 0;
    int checked = 0, choice = 5, position = 0;
    double value = 1.0;

    void SetUp() override {
        Screen::SetUp();
        Init_Prop_Sheets();
        Define_Prop_Sheet(5, 5, 314, 234, 1, 0, "Tastatur", 20, 1);
        Set_Windows_Break_Button(2);
        Set_Windows_OK_Button(1);
        cancel = Add_Single_Button_to_PS(10, 200, 1, 2, "", SYMBOLIC_BREAK_RASTER, 0);
        help = Add_Help_to_PS(140, 200, 1, 0, 0, "");
        ok = Add_Single_Button_to_PS(270, 200, 1, 1, "", SYMBOLIC_OK_RASTER, 0);
        box = Add_Toggle_to_PS(15, 35, 10, "Kontrolle", &checked);
        radio_a = Add_Alternativ_Button_to_PS(15, 55, &choice, RADIO_BUTTON_LAYOUT, 1, 1, 5, 11);
        radio_b = Add_Alternativ_Button_to_PS(15, 72, &choice, RADIO_BUTTON_LAYOUT, 1, 1, 6, 12);
        const int reg = Add_Register_to_PS(150, 30, 310, 120, 50);
        tab_1 = Add_Member_to_Register(reg, 154, 200, 1, 21);
        tab_2 = Add_Member_to_Register(reg, 201, 250, 0, 22);
        tab_3 = Add_Member_to_Register(reg, 251, 300, 1, 23);
        Set_Selected_Register_Member(tab_1);
        list = Add_Stringlist_to_PS(15, 95, 1, 30, 10, 3, 5, &position);
        for (const char* row : {"eins", "zwei", "drei"}) Fill_Stringlist_of_PS(list, row, BLACK_CI);
        field = Add_Float_to_PS(15, 165, 8, 40, "%.2f", &value);
        escape = Add_Escape_Area_to_PS(150, 130, 310, 190, 0, 50);
        Set_Escape_Area_to_TabStop(escape, 1);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Screen::TearDown();
    }
    void Script(const std::string& text) { ASSERT_EQ(Wt_Load_Event_Script_Text(text, "test"), 0); }
    // One key; the edit runs until the script is used up (or a code).
    int Key(const std::string& key) {
        // The edit runs on past the key until the script is used up, which
        // closes the frame: open it again for the next key.
        Wt_Events_Reset();
        Script("key " + key + "\nwait 10\n");
        const int code = Edit_Prop_Sheet();
        M_LEFT = 0;
        return code;
    }
    // Walks the sheet by the key n times and gives the focus after each.
    // The escape area plays a page of one control: handed the key that led
    // in, its control takes the focus; handed the next, it passes the focus
    // on to the sheet.
    std::vector<int> Walk(const std::string& key, int n) {
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            const int code = Key(key);
            if (code == 50 && hitkey() >= 0) {
                const int handed = getkey();
                EXPECT_EQ(Inquire_Focus_of_PS(), escape);
                if (!Sheet_Focus_Entered()) {
                    EXPECT_EQ(Sheet_Focus_Pass(handed == RWB_KEY_TAB ? 1 : -1), 1);
                }
            }
            seen.push_back(Inquire_Focus_of_PS());
        }
        return seen;
    }
    // Pixels of the focus mark's colour on the row two above a button, as
    // far as the mark round it reaches (two pixels on either side).
    static int Mark_Above(int handle) {
        Sheet_Item* it = Find_Item(handle);
        int x1, y1, x2, y2;
        Item_Rect(*it, &x1, &y1, &x2, &y2);
        int mark = 0;
        for (int x = x1 - 2; x <= x2 + 2; ++x) mark += Wt_Pixel(x, y1 - 2) == FOCUS_CI;
        return mark;
    }
    static int Width(int handle) {
        int x1, y1, x2, y2;
        Item_Rect(*Find_Item(handle), &x1, &y1, &x2, &y2);
        return x2 - x1 + 1;
    }
};

TEST_F(Sheet_Focus, TabAndShiftTabReachEveryControlInTheOrderAddedAndRound) {
    // Everything but the register itself and the tab that cannot be chosen;
    // the radio pair is one stop, on its button chosen.
    const std::vector<int> order = {cancel, help, ok, box, radio_a, tab_1, tab_3, list, field, escape};
    const int n = static_cast<int>(order.size());
    std::vector<int> forward = Walk("tab", n + 1);
    EXPECT_EQ(std::vector<int>(forward.begin(), forward.end() - 1), order);
    EXPECT_EQ(forward.back(), cancel);  // round
    // Shift+Tab from the first goes round to the last, then back the same way.
    std::vector<int> back = Walk("shift+tab", n);
    std::vector<int> reversed = {escape};
    for (int k = n - 2; k >= 0; --k) reversed.push_back(order[static_cast<std::size_t>(k)]);
    EXPECT_EQ(back, reversed);
    // A control greyed meanwhile is passed over.
    Change_Activity_PS(help, -1);
    Set_Focus_to_Item_of_PS(cancel);
    EXPECT_EQ(Walk("tab", 1), std::vector<int>{ok});
}

TEST_F(Sheet_Focus, KeysActOnTheFocusedControl) {
    struct Case {
        const char* name;
        int* focus;
        const char* key;
        int code;  // the code that ends the edit (-1: the script's end)
        int* focus_after;
    } cases[] = {
        // Enter presses the focused button, not the sheet's OK.
        {"Enter on cancel", &cancel, "Enter", 2, &cancel},
        {"Space on OK", &ok, "space", 1, &ok},
        {"Space on the check box", &box, "space", 10, &box},
        {"Down in the radio group", &radio_a, "Down", 12, &radio_b},
        {"Up in the radio group", &radio_b, "Up", 11, &radio_a},
        // The tab that cannot be chosen is passed over.
        {"Right along the tabs", &tab_1, "Right", 23, &tab_3},
        {"Left along the tabs", &tab_3, "Left", 21, &tab_1},
        {"Down in the list", &list, "Down", 30, &list},
        // Space chooses the focused tab; Enter there is the sheet's OK.
        {"Space on a tab", &tab_3, "space", 23, &tab_3},
        {"Enter on a tab", &tab_1, "Enter", 1, &tab_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Focus_to_Item_of_PS(*c.focus);
        const int checked_before = checked;
        EXPECT_EQ(Key(c.key), c.code);
        EXPECT_EQ(Inquire_Focus_of_PS(), *c.focus_after);
        if (c.focus == &box) {
            EXPECT_NE(checked, checked_before);
        }
    }
    EXPECT_EQ(choice, 5);  // down to 6, up again to 5
    EXPECT_EQ(position, 1);
    EXPECT_EQ(Find_Item(Find_Item(tab_1)->owner)->selected, tab_3);
    // A digit on the focused field starts editing it with that digit.
    Set_Focus_to_Item_of_PS(field);
    Wt_Events_Reset();
    Script("type 7\nkey Enter\nwait 10\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 40);
    EXPECT_DOUBLE_EQ(value, 7.0);
    // Tab in the field goes on to the next stop.
    Set_Focus_to_Item_of_PS(field);
    Wt_Events_Reset();
    Script("type 8\nkey tab\nwait 10\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 40);
    EXPECT_DOUBLE_EQ(value, 8.0);
    EXPECT_EQ(Inquire_Focus_of_PS(), escape);
}

TEST_F(Sheet_Focus, TheFocusIsDrawnAndTakenAwayAndThePointerNeverMoves) {
    msStCu(40, 40);
    // The sheet's default button takes the focus; the pointer stays.
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    EXPECT_EQ(Inquire_Focus_of_PS(), ok);
    EXPECT_EQ(M_XPOS, 40);
    EXPECT_EQ(M_YPOS, 40);
    // A solid mark: every pixel of the row above OK, its width and two on
    // either side.
    EXPECT_EQ(Mark_Above(ok), Width(ok) + 4);
    EXPECT_EQ(Mark_Above(cancel), 0);
    // Nothing of the sheet moved the pointer meanwhile.
    EXPECT_EQ(M_XPOS, 40);
    EXPECT_EQ(M_YPOS, 40);
    Key("tab");  // on to the check box
    EXPECT_EQ(Mark_Above(ok), 0);
    EXPECT_EQ(Mark_Above(cancel), 0);
    // Round the check box and its label ("Kontrolle", wider than the 60
    // pixels counted), not the radio button below it: the label's line
    // reaches above the box, the mark lies above that.
    Sheet_Item* it = Find_Item(box);
    int x1, y1, x2, y2;
    Item_Rect(*it, &x1, &y1, &x2, &y2);
    auto row_above = [&] {
        int row = -1;
        for (int y = y1 - 1; y >= y1 - 8 && row < 0; --y)
            if (Wt_Pixel(x1, y) == FOCUS_CI) row = y;
        return row;
    };
    const int y = row_above();
    ASSERT_GE(y, y1 - 8);
    auto marked = [&] {
        int n = 0;
        for (int x = x1 - 2; x <= x1 + 60; ++x) n += Wt_Pixel(x, y) == FOCUS_CI;
        return n;
    };
    EXPECT_EQ(marked(), 63);
    // The radio button below is left clear.
    int below = 0;
    for (int x = x1 - 2; x <= x1 + 60; ++x) below += Wt_Pixel(x, y1 + 20) == FOCUS_CI;
    EXPECT_EQ(below, 0);
    // The mark stays whole when its control is drawn anew, and goes with
    // it when the control is greyed.
    Change_Activity_PS(box, 1);
    EXPECT_EQ(marked(), 63);
    Change_Activity_PS(box, -1);
    EXPECT_EQ(marked(), 0);
}

TEST_F(Sheet_Focus, TheMarkSurroundsTheFocusedControlAloneAndTabLeavesNoTrace) {
    // The screen without a mark: the focus on the escape area, whose own
    // controls would show it.
    Set_Focus_to_Item_of_PS(escape);
    const std::vector<int> plain = Kit_Screen_Pixels();
    ASSERT_EQ(std::count(plain.begin(), plain.end(), FOCUS_CI), 0);
    struct Case {
        const char* name;
        int* control;
    } cases[] = {
        {"Schaltfläche", &ok},   {"Hilfe", &help},   {"Kontrollkästchen", &box}, {"Optionsgruppe", &radio_a},
        {"Registerreiter", &tab_1}, {"Liste", &list}, {"Zahlenfeld", &field},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Focus_to_Item_of_PS(*c.control);
        ASSERT_EQ(Inquire_Focus_of_PS(), *c.control);
        int x1, y1, x2, y2;
        std::string why;
        ASSERT_TRUE(Kit_Focus_Mark(&x1, &y1, &x2, &y2, &why)) << why;
        // Round the control as drawn, close to it (at most two pixels of
        // ground between), except a tab, which holds the mark inside.
        const Sheet_Item* it = Find_Item(*c.control);
        int cx1, cy1, cx2, cy2;
        ASSERT_TRUE(Item_Extent(*it, &cx1, &cy1, &cx2, &cy2));
        if (it->kind == SI_MEMBER) {
            EXPECT_TRUE(x1 > cx1 + 1 && y1 > cy1 + 1 && x2 < cx2 - 1 && y2 < cy2 - 1)
                << x1 << "," << y1 << " .. " << x2 << "," << y2 << " in " << cx1 << "," << cy1 << " .. " << cx2 << ","
                << cy2;
        } else {
            EXPECT_TRUE(x1 <= cx1 && y1 <= cy1 && x2 >= cx2 && y2 >= cy2 && x1 >= cx1 - 2 && y1 >= cy1 - 4 &&
                        x2 <= cx2 + 2 && y2 <= cy2 + 4)
                << x1 << "," << y1 << " .. " << x2 << "," << y2 << " round " << cx1 << "," << cy1 << " .. " << cx2
                << "," << cy2;
        }
        // It covers no other control: the pixels it lies on were the
        // sheet's ground in the screen without it.
        std::set<int> under;
        for (int y = y1 - 2; y <= y2 + 2; ++y)
            for (int x = x1 - 2; x <= x2 + 2; ++x)
                if (x < x1 || x > x2 || y < y1 || y > y2) under.insert(plain[static_cast<std::size_t>(y * NPIXEL_X + x)]);
        const std::set<int> ground = it->kind == SI_MEMBER ? std::set<int>{GetRWBColor(-1), BUTTON_CI}
                                                           : std::set<int>{GetRWBColor(-1)};
        for (int colour : under) EXPECT_TRUE(ground.count(colour)) << "the mark lies on colour " << colour;
        // Tab moves the focus on: the mark goes with it, and once the focus
        // is off every control again the screen is the one without a mark,
        // pixel for pixel.
        Key("tab");
        EXPECT_NE(Inquire_Focus_of_PS(), *c.control);
        Set_Focus_to_Item_of_PS(escape);
        const std::vector<int> after = Kit_Screen_Pixels();
        int differ = 0;
        for (std::size_t k = 0; k < after.size(); ++k) differ += after[k] != plain[k];
        EXPECT_EQ(differ, 0);
    }
}

// A letter or a digit typed while a control that has no use for it has the
// focus is dropped: nothing changes, the focus stays, nothing is left
// waiting, and the next Esc cancels the sheet at once (not a second one).
TEST_F(Sheet_Focus, KeysAControlDoesNotUseAreDroppedAndTheSheetGoesOn) {
    struct Case {
        const char* name;
        int* control;
    } cases[] = {
        {"Abbrechen", &cancel}, {"Hilfe", &help},          {"OK", &ok},     {"Kontrollkästchen", &box},
        {"Optionsgruppe", &radio_a}, {"Registerreiter", &tab_1}, {"Liste", &list},
    };
    msStCu(1, 1);  // outside the sheet: no escape area under the pointer
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Focus_to_Item_of_PS(*c.control);
        Wt_Events_Reset();
        Script("type x7\nwait 10\nkey Escape\nwait 10\n");
        EXPECT_EQ(Edit_Prop_Sheet(), 2);  // the break code, at the first Esc
        EXPECT_LT(hitkey(), 0);
        EXPECT_EQ(Inquire_Focus_of_PS(), *c.control);
        EXPECT_EQ(checked, 0);
        EXPECT_EQ(choice, 5);
        EXPECT_EQ(position, 0);
        EXPECT_EQ(Find_Item(Find_Item(tab_1)->owner)->selected, tab_1);
        EXPECT_DOUBLE_EQ(value, 1.0);
        // The sheet still draws: the mark round the control.
        int x1, y1, x2, y2;
        std::string why;
        EXPECT_TRUE(Kit_Focus_Mark(&x1, &y1, &x2, &y2, &why)) << why;
    }
}


// A sheet opened over another takes the keys: its mark is the only one on
// the screen, whether the sheet under it marked one of its own controls or
// a page in an escape area drew the mark; closed, the mark under it is
// back, pixel for pixel.
TEST_F(Sheet_Focus, OnlyTheSheetOnTopShowsAMarkAndTheOneUnderComesBack) {
    struct Case {
        const char* name;
        bool page;  // the mark drawn by a page in the escape area
    } cases[] = {{"Schaltfläche", false}, {"Seite", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Focus_Mark page_mark;
        if (c.page) {
            // As a page does: the sheet's focus on its escape area, the
            // mark round the page's control.
            Set_Focus_to_Item_of_PS(escape);
            Focus_Mark_Show(page_mark, 200, 150, 260, 170);
        } else {
            Set_Focus_to_Item_of_PS(ok);
        }
        pxFlsh();
        const std::vector<int> before = Kit_Screen_Pixels();
        ASSERT_EQ(Kit_Focus_Marks().size(), 1u);
        // A dialog at 20, 20 .. 140, 120, clear of the mark (OK at 270, 200;
        // the page's control at 200, 150), its button taking the focus.
        Define_Prop_Sheet(20, 20, 140, 120, 1, 0, "Dialog", 4, 1);
        Set_Windows_Break_Button(2);
        const int button = Add_Single_Button_to_PS(60, 80, 1, 2, "", SYMBOLIC_BREAK_RASTER, 0);
        Activate_Prop_Sheet();
        Set_Focus_to_Item_of_PS(button);
        const std::vector<Kit_Box> marks = Kit_Focus_Marks();
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_TRUE(marks[0].x1 >= 20 && marks[0].y1 >= 20 && marks[0].x2 <= 140 && marks[0].y2 <= 120)
            << marks[0].x1 << "," << marks[0].y1 << " .. " << marks[0].x2 << "," << marks[0].y2;
        // The dialog's keys: Esc ends it; then it goes.
        Wt_Events_Reset();
        Script("key Escape\nwait 10\n");
        EXPECT_EQ(Edit_Prop_Sheet(), 2);
        Undefine_Prop_Sheet();
        const std::vector<int> after = Kit_Screen_Pixels();
        int differ = 0;
        for (std::size_t k = 0; k < after.size(); ++k) differ += after[k] != before[k];
        EXPECT_EQ(differ, 0);
        Focus_Mark_Hide(page_mark);
    }
}

}  // namespace
