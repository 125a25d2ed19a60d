// Property sheets run headless with event scripts: the codes that end an
// edit, bound variables, nesting with the screen restored, capacity.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit/files.h"
#include "platform/cp437.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"
#include "platform/sheetextra.h"
#include "platform/shortedit.h"
#include "screen_fixture.h"

namespace {

class Sheets : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        Init_Prop_Sheets();
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Screen::TearDown();
    }
    void Script(const std::string& text) { ASSERT_EQ(Wt_Load_Event_Script_Text(text, "test"), 0); }
    static void Rect_Of(int handle, int* x1, int* y1, int* x2, int* y2) {
        Sheet_Item* it = Find_Item(handle);
        ASSERT_NE(it, nullptr);
        Item_Rect(*it, x1, y1, x2, y2);
    }
    static std::string Centre(int handle) {
        int x1, y1, x2, y2;
        Rect_Of(handle, &x1, &y1, &x2, &y2);
        return std::to_string((x1 + x2) / 2) + " " + std::to_string((y1 + y2) / 2);
    }
    std::vector<int> Pixels(int x1, int y1, int x2, int y2) {
        std::vector<int> p;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) p.push_back(Wt_Pixel(x, y));
        return p;
    }
};

TEST_F(Sheets, ButtonsEscapeAreasAndClicksOutsideEndTheEditWithTheirCodes) {
    Define_Prop_Sheet(20, 20, 219, 179, 1, 0, "Prüfung", 10, 1);
    int ok = Add_Single_Button_to_PS(150, 140, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    int cancel = Add_Single_Button_to_PS(30, 140, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int text = Add_Single_Button_to_PS(80, 140, 1, 4, "weiter", nullptr, 0);
    int escape = Add_Escape_Area_to_PS(30, 50, 200, 120, 0, 100);
    Set_ClickOutsideEvent_to_PS(99);
    Activate_Prop_Sheet();
    struct Case {
        std::string script;
        int code;
    } cases[] = {
        {"click " + Centre(ok), 2},
        {"click " + Centre(cancel), 3},
        {"click " + Centre(text), 4},
        {"click 100 80", 100},
        {"click 100 80 right", 100},
        {"click 5 5", 99},
        {"click 300 230", 99},
        // Pressed on the button but released beside it: no code; the next
        // click decides.
        {"press " + Centre(ok) + "\nrelease 10 230\nclick " + Centre(cancel), 3},
        // Moves over the area count only once switched on.
        {"move 100 80\nmove 110 90\nclick " + Centre(ok), 2},
    };
    for (const Case& c : cases) {
        Script(c.script + "\nwait 10\n");
        EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.script;
        M_LEFT = 0;
    }
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Script("move 100 80\nclick " + Centre(ok) + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    // A greyed button does nothing; a hidden escape area does not report.
    Change_Activity_PS(ok, -1);
    Change_Activity_PS(escape, 0);
    Script("click " + Centre(ok) + "\nclick 100 80\nclick " + Centre(cancel) + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, NestedSheetsAreRemovedInnermostFirstAndRestoreTheScreen) {
    pxFgc(Nearest_RGB_Color(10, 200, 30));
    pxRect(0, 0, 319, 239);
    pxFgc(Nearest_RGB_Color(200, 10, 30));
    pxRect(100, 100, 180, 160);
    std::vector<int> before = Pixels(0, 0, 319, 239);

    Define_Prop_Sheet(20, 20, 200, 180, 1, 0, "außen", 5, 1);
    int outer_button = Add_Single_Button_to_PS(30, 140, 1, 7, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    std::vector<int> with_outer = Pixels(0, 0, 319, 239);
    EXPECT_NE(with_outer, before);

    Define_Prop_Sheet(120, 60, 300, 220, 1, 0, "innen", 5, 1);
    int inner_button = Add_Single_Button_to_PS(250, 180, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    EXPECT_NE(Pixels(0, 0, 319, 239), with_outer);
    // Only the innermost sheet is edited: the outer button does not answer.
    Script("click " + Centre(outer_button) + "\nclick " + Centre(inner_button) + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(ActivState_of_Button_PS(outer_button), 0);
    EXPECT_EQ(ActivState_of_Button_PS(inner_button), 1);

    Undefine_Prop_Sheet();
    EXPECT_EQ(Pixels(0, 0, 319, 239), with_outer);
    EXPECT_EQ(ActivState_of_Button_PS(inner_button), 0);
    EXPECT_EQ(ActivState_of_Button_PS(outer_button), 1);
    Script("click " + Centre(outer_button) + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Pixels(0, 0, 319, 239), before);
    // Without a sheet nothing happens.
    Undefine_Prop_Sheet();
    EXPECT_EQ(Pixels(0, 0, 319, 239), before);
    EXPECT_EQ(Edit_Prop_Sheet(), -1);
}

TEST_F(Sheets, FloatFieldTakesTypedDigitsAndStepButtonsKeepTheLimits) {
    double count = 3;
    double factor = 1.35;
    Define_Prop_Sheet(10, 10, 250, 200, 1, 1, "Bew.fläche Stabstahl"_cp, 29, 1);
    int field = Add_Float_to_PS(30, 50, 5, 11, "%5.2f", &factor);
    int steps = Add_Float_to_PS(30, 90, 2, 12, "%2.0f", &count);
    ASSERT_EQ(Add_SingleStep_to_Float(steps, 0, 1, 99), 1);
    Activate_Prop_Sheet();

    Script("click " + Centre(field) + "\ntype 12,5\nkey Enter\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    EXPECT_DOUBLE_EQ(factor, 12.5);
    // The field shows the value through its format.
    int x1, y1, x2, y2;
    Rect_Of(field, &x1, &y1, &x2, &y2);
    std::vector<int> shown = Pixels(x1, y1, x2, y2);
    Wt_Draw_Field(x1, y1, x2, y2, "12.50", false);
    EXPECT_EQ(Pixels(x1, y1, x2, y2), shown);
    Wt_Draw_Field(x1, y1, x2, y2, "12,5", false);
    EXPECT_NE(Pixels(x1, y1, x2, y2), shown);

    // Esc leaves the value; text that is no number leaves it too.
    Script("click " + Centre(field) + "\ntype 7\nkey Esc\nclick " + Centre(field) + "\ntype 1-2\nkey Enter\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    EXPECT_DOUBLE_EQ(factor, 12.5);

    int sx1, sy1, sx2, sy2;
    Rect_Of(steps, &sx1, &sy1, &sx2, &sy2);
    std::string up = std::to_string(sx2 + 6) + " " + std::to_string(sy1 + 3);
    std::string down = std::to_string(sx2 + 6) + " " + std::to_string(sy2 - 3);
    struct Case {
        double start;
        std::string at;
        double after;
    } cases[] = {{3, up, 4}, {3, down, 2}, {99, up, 99}, {0, down, 0}, {0.5, down, 0}};
    for (const Case& c : cases) {
        count = c.start;
        Script("click " + c.at + "\n");
        EXPECT_EQ(Edit_Prop_Sheet(), 12);
        EXPECT_DOUBLE_EQ(count, c.after) << c.start;
    }
    // Typed values stay within the step limits as well.
    Script("click " + Centre(steps) + "\ntype 250\nkey Tab\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    EXPECT_DOUBLE_EQ(count, 99);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 9);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, AutoModeAndTabMoveTheTypingFromFieldToField) {
    double a = 1, b = 2;
    char name[25] = "alt";
    Define_Prop_Sheet(10, 10, 300, 200, 1, 0, "Felder", 10, 1);
    Add_Float_to_PS(30, 50, 6, 21, "%6.1f", &a);
    Add_Float_to_PS(30, 80, 6, 22, "%6.1f", &b);
    int text = Add_Text_to_PS(30, 110, 24, 23, name);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    Script("move 280 190\ntype 4.5\nkey Tab\ntype 6\nkey Tab\ntype Wand 1\nkey Enter\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 21);
    EXPECT_EQ(Edit_Prop_Sheet(), 22);
    EXPECT_EQ(Edit_Prop_Sheet(), 23);
    EXPECT_DOUBLE_EQ(a, 4.5);
    EXPECT_DOUBLE_EQ(b, 6);
    EXPECT_STREQ(name, "Wand 1");
    // A text field holds no more than its width.
    Script("click " + Centre(text) + "\ntype 1234567890123456789012345678\nkey Enter\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 23);
    EXPECT_STREQ(name, "123456789012345678901234");
    // Every character of the code page is kept as typed (§ and ¶ lie in
    // its control range); one it lacks is refused with a note naming it,
    // and the rest of the text is kept.
    Script("click " + Centre(text) + "\ntype § 3 ¶ 2 €5\nkey Enter\n");
    std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Edit_Prop_Sheet(), 23); });
    EXPECT_STREQ(name, "§ 3 ¶ 2 5"_cp);
    EXPECT_NE(said.find("Hinweis: Das Euro-Zeichen gibt es im Zeichensatz des Programms nicht"), std::string::npos)
        << said;
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, TogglesRadiosListsAndTabsSetTheirVariables) {
    int save = 1, mode = 1, row = 0;
    Define_Prop_Sheet(0, 0, 319, 239, 1, 0, "Auswahl", 20, 1);
    int toggle = Add_Toggle_to_PS(20, 40, 5, "speichern", &save);
    int yes = Add_Alternativ_Button_to_PS(20, 70, &mode, RADIO_BUTTON_LAYOUT, 1, 1, 1, 0);
    int no = Add_Alternativ_Button_to_PS(20, 90, &mode, RADIO_BUTTON_LAYOUT, 1, 1, 0, 0);
    int list = Add_Stringlist_to_PS(120, 40, 1, 3, 12, 3, 10, &row);
    for (const char* t : {"C24", "GL24h", "GL28h", "S10"}) Fill_Stringlist_of_PS(list, t, BLACK_CI);
    int reg = Add_Register_to_PS(10, 150, 300, 230, 170);
    int tab1 = Add_Member_to_Register(reg, 12, 80, 1, 10001);
    int tab2 = Add_Member_to_Register(reg, 81, 150, 1, 10002);
    Set_Selected_Register_Member(tab1);
    Activate_Prop_Sheet();
    int lx1, ly1, lx2, ly2;
    Rect_Of(list, &lx1, &ly1, &lx2, &ly2);
    std::string second_row = std::to_string(lx1 + 20) + " " + std::to_string(ly1 + 2 + 16 + 8);
    std::string scroll_down = std::to_string(lx2 - 5) + " " + std::to_string(ly2 - 4);
    (void)tab2;
    struct Case {
        std::string script;
        int code;
        int save, mode, row;
    } cases[] = {
        {"click " + Centre(toggle), 5, 0, 1, 0},
        {"click " + Centre(no), 0, 0, 0, 0},
        {"click " + Centre(yes), 0, 0, 1, 0},
        {"click " + second_row, 3, 0, 1, 1},
        // After scrolling one row down the second visible row is the third.
        {"click " + scroll_down + "\nclick " + second_row, 3, 0, 1, 2},
        {"click 100 160", 10002, 0, 1, 2},
        {"click 30 160", 10001, 0, 1, 2},
        {"click " + Centre(toggle), 5, 1, 1, 2},
    };
    for (const Case& c : cases) {
        Script(c.script + "\n");
        EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.script;
        EXPECT_EQ(save, c.save) << c.script;
        EXPECT_EQ(mode, c.mode) << c.script;
        EXPECT_EQ(row, c.row) << c.script;
    }
    // A full list refuses further rows.
    Resize_Stringlist_of_PS(list, 4);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, "zu viel", BLACK_CI), -1);
    Truncate_Stringlist_of_PS(list, 1, 15);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, "neu", RED_CI), 1);
    Undefine_Prop_Sheet();
}

// A greyed list still shows which entry is chosen: the text on its bar must
// not vanish in the bar's grey.
TEST_F(Sheets, GreyedListKeepsTheChosenEntryReadable) {
    int row = 0;
    Define_Prop_Sheet(0, 0, 319, 239, 1, 0, "Auswahl", 20, 1);
    int list = Add_Stringlist_to_PS(40, 40, 1, 3, 12, 3, 10, &row);
    for (const char* t : {"selten", "häufig", "quasiständig"}) Fill_Stringlist_of_PS(list, t, BLACK_CI);
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    Rect_Of(list, &x1, &y1, &x2, &y2);
    for (int activity : {1, -1}) {
        Change_Activity_PS(list, activity);
        const std::vector<int> bar = Pixels(x1 + 4, y1 + 3, x1 + 60, y1 + 2 + 15);
        int differing = 0;
        for (int p : bar) differing += p != bar.front();
        EXPECT_GT(differing, 20) << "activity " << activity;
    }
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, KeysGiveTheSpecialCodes) {
    Define_Prop_Sheet(20, 20, 200, 180, 1, 0, "Tasten", 5, 1);
    // What the program drew on the sheet stays when the close box appears.
    int drawn = Nearest_RGB_Color(240, 120, 0);
    pxFgc(drawn);
    pxRect(120, 120, 130, 130);
    Set_Windows_Break_Button(10);
    EXPECT_EQ(Wt_Pixel(125, 125), drawn);
    Set_Windows_OK_Button(12);
    int escape = Add_Escape_Area_to_PS(30, 50, 100, 100, 0, 100);
    (void)escape;
    Activate_Prop_Sheet();
    struct Case {
        std::string script;
        int code;
    } cases[] = {
        {"move 150 150\nkey Esc", 10},
        {"move 150 150\nkey Enter", 12},
        // Esc and Enter are the sheet's wherever the pointer is, also over
        // an escape area.
        {"move 50 60\nkey Esc", 10},
        {"move 50 60\nkey Enter", 12},
        // Any other key over an escape area is the area's and stays for it.
        {"move 50 60\nkey x", 100},
    };
    for (const Case& c : cases) {
        Script(c.script + "\n");
        EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.script;
    }
    EXPECT_EQ(hitkey(), 'x');
    getkey();
    Set_KeyboardBreakEvent_to_PS(16);
    Script("move 150 150\nkey q\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 16);
    EXPECT_EQ(getkey(), 'q');
    // The close box gives the break code.
    int bx1, by1, bx2, by2;
    Close_Box_Rect(*Top_Sheet(), &bx1, &by1, &bx2, &by2);
    Script("click " + std::to_string((bx1 + bx2) / 2) + " " + std::to_string((by1 + by2) / 2) + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    // Once the frame is closed the edit ends with the break code.
    Script("");
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    Undefine_Prop_Sheet();
}

// A key the caller was handed and left waiting does not outlive the next
// edit (it would act later in another sheet); keys typed while the caller
// worked are the sheet's as if typed during the edit.
TEST_F(Sheets, KeysLeftByTheCallerAreDroppedAndKeysTypedMeanwhileAreHandled) {
    Define_Prop_Sheet(20, 20, 200, 180, 1, 0, "Tasten", 5, 1);
    Set_Windows_Break_Button(10);
    int ok = Add_Single_Button_to_PS(150, 140, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Add_Escape_Area_to_PS(30, 50, 100, 100, 0, 100);
    Activate_Prop_Sheet();
    Script("move 50 60\nkey x\nwait 20\nclick " + Centre(ok) + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(hitkey(), 'x');
    // The caller leaves it: the next edit takes it away unused.
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(hitkey(), -1);

    // Esc typed while the caller followed the pointer (it is in the buffer
    // before the edit starts) ends the next edit with the break code.
    Script("move 50 60\nkey Esc\nwait 20\nclick " + Centre(ok) + "\n");
    EXPECT_EQ(hitkey(), RWB_KEY_ESC);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(Sheet_Takes_Key(RWB_KEY_ESC), 1);
    EXPECT_EQ(Sheet_Takes_Key(RWB_KEY_ENTER), 0);
    EXPECT_EQ(Sheet_Takes_Key(RWB_KEY_F1), 0);
    EXPECT_EQ(Sheet_Takes_Key('x'), 0);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, DraggedSheetMovesItsItemsAndReportsTheDistance) {
    int dx = -1, dy = -1;
    Define_Prop_Sheet(20, 20, 160, 120, 1, 0, "ziehen", 5, 1);
    int ok = Add_Single_Button_to_PS(100, 80, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_MoveButton_ReturnCode(15);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    std::string old_centre = Centre(ok);
    Script("press 60 30\nmove 90 70\nrelease 100 80\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 15);
    EXPECT_EQ(dx, 40);
    EXPECT_EQ(dy, 50);
    int ix, iy;
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 40);
    EXPECT_EQ(iy, 50);
    EXPECT_NE(Centre(ok), old_centre);
    Script("click " + old_centre + "\nclick " + Centre(ok) + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, ScrollableAreaDrawsThroughItsCallbackAndScrollsWithinItsContent) {
    struct Seen {
        int calls = 0, sx = -1, sy = -1;
    } seen;
    auto draw = [](int, int sx, int sy, int x1, int y1, int x2, int y2, void* record) {
        Seen* s = static_cast<Seen*>(record);
        ++s->calls;
        s->sx = sx;
        s->sy = sy;
        pxFgc(WHITE_CI);
        pxRect(x1 - 5, y1 - 5, x2 + 5, y2 + 5);  // clipped to the area
    };
    Define_Prop_Sheet(10, 10, 300, 230, 1, 0, "Rollen", 5, 1);
    int area = Add_Scrollable_Area_to_PS(30, 50, 200, 150, 1, 0, 10, 10, draw, &seen, 1);
    int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Set_VSlider_Speed(slider, 0.1, 0.0);
    Activate_Prop_Sheet();
    EXPECT_EQ(seen.calls, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 170, 500);
    Set_Scrollable_Area_PS(area, 0, 1000);
    int x, y;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 400);
    Set_Scrollable_Area_PS(area, -5, 0);
    Change_Activity_PS(slider, 1);
    int before = Wt_Pixel(29, 49);
    Change_Activity_PS(area, 1);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(Wt_Pixel(100, 100), WHITE_CI);
    EXPECT_EQ(Wt_Pixel(29, 49), before);
    // The slider's lower arrow scrolls by a tenth of the visible height.
    Script("click 210 148\n");
    Edit_Prop_Sheet();
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(seen.sy, 10);
    // The wheel scrolls it by the arrows' step per wheel step (two steps
    // towards the user: 2 x 10 pixels down), also inside an escape area.
    Add_Escape_Area_to_PS(30, 50, 200, 150, 0, 100);
    Wt_Events_Reset();  // the frame closed at the end of the last script
    Set_MouseWheel_Activity(1);
    Script("move 100 100\nwheel -2\n");
    EXPECT_EQ(Edit_Prop_Sheet(), -1);  // the script's end closes the frame
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(seen.sy, 30);
    Undefine_Prop_Sheet();
}

// An area drawn again after a scroll shows its slider's thumb at the new
// place in the same frame: the user never sees the content moved and the
// thumb behind it (in a window that is one refresh later).
TEST_F(Sheets, AnAreaDrawnAgainShowsItsThumbInTheSameFrame) {
    auto draw = [](int, int, int, int x1, int y1, int x2, int y2, void*) {
        pxFgc(WHITE_CI);
        pxRect(x1, y1, x2, y2);
    };
    Define_Prop_Sheet(10, 10, 300, 230, 1, 0, "Rollen", 5, 1);
    int area = Add_Scrollable_Area_to_PS(30, 50, 200, 150, 1, 0, 10, 10, draw, nullptr, 1);
    int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Activate_Prop_Sheet();
    Resize_Origin_of_Scrollable_Area_PS(area, 170, 500);
    Change_Activity_PS(area, 1);
    Change_Activity_PS(slider, 1);
    // The slider stands right of the area, x 201..217, y 50..150 (101
    // rows); its arrow boxes take 17 rows at each end, so the trough is
    // y 67..133 (67 rows). The content is 500 rows high and 101 visible:
    // the thumb is 67 * 101 / 500 = 13 rows long, at the trough's top
    // (y 67..79) while the area shows its top, and 67 - 13 = 54 rows
    // further (y 121..133) once scrolled to the end (a scroll beyond it is
    // kept at the end).
    const int x = 209;
    const int thumb = Wt_Presented_Pixel(x, 72), trough = Wt_Presented_Pixel(x, 100);
    ASSERT_NE(thumb, trough) << "the thumb is not told from its trough";
    ASSERT_EQ(Wt_Presented_Pixel(x, 125), trough);
    // Scrolled to the end and the area drawn again, as a viewer does when
    // it turns to the last page: the frame shown holds the moved thumb.
    Set_Scrollable_Area_PS(area, 0, 400);
    Change_Activity_PS(area, 1);
    EXPECT_EQ(Wt_Presented_Pixel(x, 125), thumb);
    EXPECT_EQ(Wt_Presented_Pixel(x, 72), trough);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, ItemsBeyondTheCapacityAreRefusedWithAConsoleLine) {
    Define_Prop_Sheet(20, 20, 200, 180, 1, 0, "klein", 2, 1);
    double v = 0;
    EXPECT_GT(Add_Single_Button_to_PS(30, 30, 1, 1, "a", nullptr, 0), 0);
    EXPECT_GT(Add_Float_to_PS(30, 60, 4, 2, "%4.0f", &v), 0);
    testing::internal::CaptureStderr();
    int refused = Add_Single_Button_to_PS(30, 90, 1, 3, "c", nullptr, 0);
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(refused, 0);
    EXPECT_NE(console.find("Add_Single_Button_to_PS"), std::string::npos) << console;
    EXPECT_NE(console.find("voll"), std::string::npos) << console;
    // Escape areas do not count; handles of refused items are harmless.
    EXPECT_GT(Add_Escape_Area_to_PS(30, 120, 100, 170, 0, 9), 0);
    Change_Activity_PS(refused, -1);
    Set_Comment_to_Button_PS(refused, "x");
    Move_Mouse_Cursor_to_Button_of_PS(refused, 0, 0);
    Reset_Button_Frame(refused);
    EXPECT_EQ(ActivState_of_Button_PS(refused), 0);
    Undefine_Prop_Sheet();
    // Without a sheet items are refused as well.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Add_Help_to_PS(10, 10, 1, 0, 0, "Haupt"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Add_Help_to_PS"), std::string::npos);
}

TEST_F(Sheets, FramesAreKeptOnTheScreen) {
    struct Case {
        int in[4], out[4], moved;
    } cases[] = {
        {{10, 10, 100, 100}, {10, 10, 100, 100}, 0},
        {{-20, 5, 80, 60}, {0, 5, 100, 60}, 1},
        {{250, 200, 350, 260}, {219, 179, 319, 239}, 1},
        {{-10, -10, 400, 300}, {0, 0, 319, 239}, 1},
        {{100, 80, 20, 10}, {20, 10, 100, 80}, 1},
    };
    for (const Case& c : cases) {
        int r[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        EXPECT_EQ(Check_Prop_Sheet_Frames(&r[0], &r[1], &r[2], &r[3]), c.moved);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r[i], c.out[i]) << i;
    }
    Set_Prop_Sheet_Screen_Base(2, 2, 310, 230);
    int r[4] = {0, 0, 50, 50};
    Check_Prop_Sheet_Frames(&r[0], &r[1], &r[2], &r[3]);
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[1], 2);
    Set_Prop_Sheet_Screen_Base(0, 0, 319, 239);
}

// A base belongs to the screen it was given for: the sheets started anew
// (on a screen started anew, perhaps of another size) keep sheets into the
// whole screen again, here 320 x 240.
TEST_F(Sheets, StartingTheSheetsForgetsTheScreenBase) {
    Set_Prop_Sheet_Screen_Base(2, 2, 150, 100);
    Init_Prop_Sheets();
    int r[4] = {250, 200, 350, 260};
    EXPECT_EQ(Check_Prop_Sheet_Frames(&r[0], &r[1], &r[2], &r[3]), 1);
    const int whole[4] = {219, 179, 319, 239};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r[i], whole[i]) << i;
}

TEST_F(Sheets, TableCellsAreEditedAndReadBack) {
    Define_Prop_Sheet(0, 0, 319, 239, 1, 0, "Tabelle", 5, 1);
    int table = Add_Tabel_to_PS(20, 40, 4, 30);
    ASSERT_EQ(Add_Doub_Column_to_Tabel(table, "Lastf.", 5, "%3.0f"), 0);
    ASSERT_EQ(Add_Doub_Column_to_Tabel(table, "Faktor", 7, "%5.3f"), 1);
    Set_Tabel_Column_ReturnCode(table, 1, 31);
    double numbers[] = {1, 2, 5}, factors[] = {1.35, 1.5, 0.7};
    Fill_Doub_Column_of_Tabel(table, 0, 3, numbers);
    Fill_Doub_Column_of_Tabel(table, 1, 3, factors);
    Activate_Prop_Sheet();
    EXPECT_EQ(Inquire_Tabel_Length(table), 3);
    int x1, y1, x2, y2;
    Rect_Of(table, &x1, &y1, &x2, &y2);
    // Second row of the factor column: right of the first column.
    int first_w = 0;
    {
        int a, b, c, d;
        pxQTxX("X", 1, &a, &b, &c, &d);
        first_w = 5 * (c - a + 1) + 8;
    }
    std::string cell = std::to_string(x1 + 1 + first_w + 10) + " " + std::to_string(y1 + 1 + 18 * 2 + 9);
    Script("click " + cell + "\ntype 1,15\nkey Enter\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 31);
    double out[3] = {};
    EXPECT_EQ(Get_Doub_Column_of_Tabel(table, 1, out), 3);
    EXPECT_DOUBLE_EQ(out[0], 1.35);
    EXPECT_DOUBLE_EQ(out[1], 1.15);
    EXPECT_DOUBLE_EQ(out[2], 0.7);
    Destroy_Tabel_Contents(table);
    EXPECT_EQ(Inquire_Tabel_Length(table), 0);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, HoverTextShowsWhileThePointerRestsOnTheButton) {
    Define_Prop_Sheet(20, 20, 219, 179, 1, 0, "Hinweise", 5, 1);
    int ok = Add_Single_Button_to_PS(150, 140, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    int cancel = Add_Single_Button_to_PS(30, 140, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    Rect_Of(cancel, &x1, &y1, &x2, &y2);
    int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    std::vector<int> below = Pixels(cx + 12, cy + 20, cx + 40, cy + 30);
    Script("move " + std::to_string(cx) + " " + std::to_string(cy) + "\nwait 600\nsnapshot " + dir +
           "/tip.png\nclick " + Centre(ok) + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    int w = 0, h = 0;
    std::vector<std::uint32_t> shot = Read_Png(dir + "/tip.png", &w, &h);
    ASSERT_EQ(w, 320);
    EXPECT_EQ(shot[static_cast<std::size_t>((cy + 22) * 320 + cx + 14)], Wt_Palette_Rgb(GetRWBColor(-11)));
    // Gone once the edit ended.
    EXPECT_EQ(Pixels(cx + 12, cy + 20, cx + 40, cy + 30), below);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, PointerIsConfinedToTheRectangleGiven) {
    Init_Mouse_Move_Restriction(10, 10, 100, 80);
    msStCu(200, 200);
    EXPECT_EQ(M_XPOS, 100);
    EXPECT_EQ(M_YPOS, 80);
    Init_Mouse_Move_Restriction(0, 0, 319, 239);
    msStCu(200, 200);
    EXPECT_EQ(M_XPOS, 200);
    Init_Mouse_Move_Restriction();
}


// ---- Texts longer than their field ----------------------------------------------------

// How often the console heard the note; the note said in its words.
int Count_Of(const std::string& said, const std::string& what) {
    int n = 0;
    for (std::size_t at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++n;
    return n;
}
std::string Full_Note(int capacity) {
    return "Hinweis: Der Text kann höchstens " + std::to_string(capacity) +
           " Zeichen lang sein; weitere Zeichen werden nicht übernommen.";
}
// The keys of a text typed one by one.
std::string Typed_One_By_One(const std::string& text) {
    std::string script;
    for (char c : text) script += std::string("type ") + c + "\nwait 2\n";
    return script;
}

// Every editor of one line, typed past its capacity one key at a time and
// ended by Enter: the first capacity characters are kept, the editor's note
// was shown once (not once a key) while the extra keys came, under the
// field, and the screen under the note is as it was after the edit. A text
// that fits gets no note.
TEST_F(Sheets, EveryLineEditorSaysOnceThatItCannotKeepMore) {
    struct Case {
        const char* what;
        int kind;             // 0 area's short editor, 1 sheet field, 2 table cell, 3 number
        bool by_click;        // the edit started by a click (else by typing on the focused field)
        int width, capacity;  // characters shown and kept (0: as wide as it keeps)
        const char* typed;
        const char* kept;  // worked out by hand from the capacity
        int notes;
    } cases[] = {
        {"kurzer Editor", 0, true, 10, 0, "Tafel-Achse-B-12", "Tafel-Achs", 1},
        {"kurzer Editor, rollend", 0, true, 10, 12, "Tafel-Achse-B-12", "Tafel-Achse-", 1},
        {"kurzer Editor, passt genau", 0, true, 10, 0, "Tafel-Achs", "Tafel-Achs", 0},
        {"Textfeld, Klick", 1, true, 8, 0, "Wandtafel-3", "Wandtafe", 1},
        {"Textfeld, Tasten", 1, false, 8, 0, "Wandtafel-3", "Wandtafe", 1},
        {"Textfeld, rollend", 1, true, 6, 9, "Rippe-links-2", "Rippe-lin", 1},
        {"Textfeld, passt genau", 1, false, 8, 0, "Wandtafe", "Wandtafe", 0},
        {"Tabellenzelle", 2, true, 5, 0, "Achse-B", "Achse", 1},
        // 41 digits: the number keeps 40 of them, 1e39.
        {"Zahlenfeld", 3, true, 10, 40, "10000000000000000000000000000000000000000", "1e+39", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int capacity = c.capacity ? c.capacity : c.width;
        const std::string shot = dir + "/note.png";
        unlink(shot.c_str());
        char buffer[64] = "alt";
        double number = 2;
        int fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;  // the field's box
        std::string kept;
        std::string said;
        auto script = [&](const std::string& start) {
            return start + "wait 5\n" + Typed_One_By_One(c.typed) + "snapshot " + shot + "\nkey Enter\nwait 5\n";
        };
        pxFgc(Nearest_RGB_Color(30, 60, 90));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFlsh();
        std::vector<int> band_before;
        if (c.kind == 0 || c.kind == 3) {
            fx1 = 40, fy1 = 50, fy2 = 69;
            fx2 = fx1 + 60;
            band_before = Pixels(0, fy2 + 4, NPIXEL_X - 1, NPIXEL_Y - 1);
            Script(script(""));
            said = Kit_Stderr_Of([&] {
                if (c.kind == 3) {
                    Short_Edit_Float(fx1, fy1, "%6.2f", &number);
                } else {
                    if (c.capacity) Set_Short_Edit_Text_Scrollmode(c.capacity);
                    Short_Edit_Text(fx1, fy1, buffer, c.width, 0);
                }
            });
            char shown[64];
            std::snprintf(shown, sizeof shown, "%g", number);
            kept = c.kind == 3 ? shown : buffer;
        } else {
            Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 0, "Felder", 10, 1);
            int handle = 0, table = 0;
            const char* const cells[] = {"alt"};
            if (c.kind == 1) {
                Add_Single_Button_to_PS(200, 20, 1, 5, "x", nullptr, 0);
                handle = Add_Text_to_PS(30, 50, c.width, 23, buffer);
                if (c.capacity) Set_Text_Button_to_ScrollMode(handle, c.capacity);
                Rect_Of(handle, &fx1, &fy1, &fx2, &fy2);
            } else {
                table = Add_Tabel_to_PS(20, 40, 3, 30);
                Add_Text_Column_to_Tabel(table, "Achse", c.width);
                Set_Tabel_Column_ReturnCode(table, 0, 31);
                Fill_Text_Column_of_Tabel(table, 0, 1, cells);
                Rect_Of(table, &fx1, &fy1, &fx2, &fy2);
                fy1 += 19, fy2 = fy1 + 18;  // the first row's cell
            }
            Activate_Prop_Sheet();
            if (!c.by_click) Set_Focus_to_Item_of_PS(handle);
            band_before = Pixels(0, fy2 + 4, NPIXEL_X - 1, NPIXEL_Y - 1);
            const std::string at = std::to_string(fx1 + 6) + " " + std::to_string((fy1 + fy2) / 2);
            Script(script(c.by_click ? "click " + at + "\n" : "move 300 230\n"));
            int code = 0;
            said = Kit_Stderr_Of([&] { code = Edit_Prop_Sheet(); });
            EXPECT_EQ(code, c.kind == 1 ? 23 : 31);
            if (c.kind == 2) {
                char texts[64] = {};
                Get_Text_Column_of_Tabel(table, 0, texts, sizeof texts);
                kept = texts;
            } else {
                kept = buffer;
            }
        }
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(Count_Of(said, "Hinweis:"), c.notes) << said;
        EXPECT_EQ(Count_Of(said, Full_Note(capacity)), c.notes) << said;
        // While the extra keys came: the note in its colours below the
        // field, inside the screen.
        int w = 0, h = 0;
        const std::vector<std::uint32_t> png = Read_Png(shot, &w, &h);
        ASSERT_EQ(w, NPIXEL_X);
        const std::uint32_t ground = Wt_Palette_Rgb(Nearest_RGB_Color(255, 245, 220));
        const std::uint32_t ink = Wt_Palette_Rgb(Nearest_RGB_Color(160, 0, 0));
        int gx1 = w, gy1 = h, gx2 = -1, gy2 = -1, inked = 0, ink_outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = png[static_cast<std::size_t>(y) * w + x];
                if (p != ground) continue;
                gx1 = std::min(gx1, x), gy1 = std::min(gy1, y);
                gx2 = std::max(gx2, x), gy2 = std::max(gy2, y);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (png[static_cast<std::size_t>(y) * w + x] == ink) {
                    ++inked;
                    if (x <= gx1 || x >= gx2 || y <= gy1 || y >= gy2) ++ink_outside;
                }
        if (c.notes) {
            EXPECT_GT(inked, 100) << "the note's words";
            EXPECT_EQ(ink_outside, 0) << "the words inside the note's box";
            EXPECT_GT(gy1, fy2) << "the note below the field";
            EXPECT_LT(gy2, NPIXEL_Y);
            EXPECT_LT(gx2, NPIXEL_X);
        } else {
            EXPECT_EQ(gx2, -1) << "no note";
        }
        // After the edit the screen under the note is back (below the
        // focus frame a click leaves around the field).
        EXPECT_EQ(Pixels(0, fy2 + 4, NPIXEL_X - 1, NPIXEL_Y - 1), band_before);
        if (c.kind == 1 || c.kind == 2) Undefine_Prop_Sheet();
        Wt_Events_Reset();
    }
}

// A text longer than the field keeps is edited as its first characters, and
// the note says so at once; Esc gives it back whole. A press on the note
// takes it away without pressing what lies under it, and the edit goes on.
TEST_F(Sheets, ALongerTextIsCutOnlyWithAWordAndThePressOnTheNoteGoesNowhere) {
    struct Case {
        const char* keys;
        const char* kept;
        int full_notes;  // the note on typing past the capacity, in place of the first
    } cases[] = {
        {"key Esc\n", "Wandtafel-Nord", 0},
        {"key Enter\n", "Wandtafel-", 0},
        {"key End\nkey Backspace\ntype X\nkey Enter\n", "WandtafelX", 0},
        {"type ABCDEFGHIJKL\nkey Enter\n", "ABCDEFGHIJ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        char buffer[32] = "Wandtafel-Nord";
        Wt_Events_Reset();
        Script(std::string("wait 5\n") + c.keys + "wait 5\n");
        const std::string said = Kit_Stderr_Of([&] { Short_Edit_Text(40, 50, buffer, 10, 0); });
        EXPECT_STREQ(buffer, c.kept);
        EXPECT_EQ(Count_Of(said, "Hinweis: Der Text hat 14 Zeichen; das Feld kann höchstens 10 aufnehmen: "
                                 "übernommen werden die ersten 10 (Esc lässt den Text, wie er war)."),
                  1)
            << said;
        EXPECT_EQ(Count_Of(said, Full_Note(10)), c.full_notes) << said;
    }
    // A button under the note: the press on the note does not reach it.
    char buffer[16] = "alt";
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 0, "Felder", 10, 1);
    const int field = Add_Text_to_PS(30, 50, 4, 23, buffer);
    const int button = Add_Single_Button_to_PS(34, 74, 1, 5, "unter", nullptr, 0);
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    Rect_Of(field, &x1, &y1, &x2, &y2);
    Wt_Events_Reset();
    Script("click " + std::to_string(x1 + 6) + " " + std::to_string(y1 + 9) + "\nwait 5\n" +
           Typed_One_By_One("Abcdef") + "click " + Centre(button) +
           "\nwait 5\nkey Backspace\ntype Z\nkey Enter\nwait 5\n");
    int code = 0;
    const std::string said = Kit_Stderr_Of([&] { code = Edit_Prop_Sheet(); });
    EXPECT_EQ(code, 23);
    EXPECT_STREQ(buffer, "AbcZ");
    EXPECT_EQ(Count_Of(said, Full_Note(4)), 1) << said;
    Undefine_Prop_Sheet();
}

}  // namespace

// Work between events: with an idle code the edit hands it back whenever
// no input waits, input that waits (a move, a key, a wait not yet over)
// comes first and ends the edit as ever; switched off, the edit waits for
// the user again. An inner sheet has its own setting.
TEST_F(Sheets, AnIdleCodeLetsTheCallerWorkBetweenEvents) {
    Define_Prop_Sheet(20, 20, 200, 180, 1, 0, "Arbeit", 2, 1);
    Set_Windows_Break_Button(10);
    Set_KeyboardBreakEvent_to_PS(16);
    Activate_Prop_Sheet();
    Set_Idle_Code_to_PS(30);
    Script("move 150 150\nkey q\nwait 40\nkey Esc\n");
    // The move is taken (it ends nothing), then the key ends the edit.
    EXPECT_EQ(Edit_Prop_Sheet(), 16);
    EXPECT_EQ(getkey(), 'q');
    // Nothing waits during the script's pause: the caller gets its turn,
    // again and again, until the key comes (however many turns a fast
    // machine takes in the pause; the guard only ends a sheet that never
    // takes the key).
    int turns = 0, code = 0;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((code = Edit_Prop_Sheet()) == 30 && std::chrono::steady_clock::now() < give_up) ++turns;
    EXPECT_GT(turns, 0);
    EXPECT_EQ(code, 10);
    // Another sheet inside knows nothing of it.
    Define_Prop_Sheet(40, 40, 160, 160, 1, 0, "innen", 1, 1);
    Set_Windows_Break_Button(11);
    Activate_Prop_Sheet();
    Script("wait 20\nkey Esc\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    Undefine_Prop_Sheet();
    // Switched off: the edit waits for the key.
    Set_Idle_Code_to_PS(-1);
    Script("wait 20\nkey Esc\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    Undefine_Prop_Sheet();
}

// A sheet whose caller works between events never waits for them: during
// a pause of the script and after its end it hands the caller its turn
// again and again, and the end of the script closes nothing while the
// caller works (the viewer finishing its set); the first sheet without an
// idle code, which waits for the user, is closed by it.
TEST_F(Sheets, AnIdleSheetNeverWaitsAndTheScriptsEndClosesNothingWhileTheCallerWorks) {
    Wt_Events_Reset();
    Define_Prop_Sheet(20, 20, 200, 180, 1, 0, "Arbeit", 2, 1);
    Set_Windows_Break_Button(10);
    Activate_Prop_Sheet();
    Set_Idle_Code_to_PS(30);
    Script("move 150 150\nwait 100\nclick 10 10\n");
    // The script is taken while the caller gets its turns, through its
    // pause and past its end (400 ms, four times the pause); its last
    // event, the release of a click outside the sheet, is none the sheet
    // asks for, and no wait for one follows it.
    int turns = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < until) {
        ASSERT_EQ(Edit_Prop_Sheet(), 30) << "turn " << turns;
        ++turns;
    }
    EXPECT_GT(turns, 1);
    // Used up: still the caller's turn, every time, and the frame open.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Edit_Prop_Sheet(), 30) << i;
    EXPECT_FALSE(Wt_Frame_Closed());
    // Without the idle code the sheet waits for the user: the script's end
    // closes the frame (the sheet's break button ends the edit).
    Set_Idle_Code_to_PS(-1);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_TRUE(Wt_Frame_Closed());
    Undefine_Prop_Sheet();
    Wt_Events_Reset();
}
