// The editing loop of an area, run as a page does it: an escape area over the
// scrollable area hands every press and key to Area_Handle_Event, with event
// scripts on the headless screen.
#include "forms/areas/area_edit.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "area_screen.h"
#include "forms/areas/area.h"
#include "forms/areas/area_draw.h"
#include "forms/areas/area_ranges.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

constexpr int kCode = 100;

// What the change callbacks saw.
struct Reports {
    int int_calls = 0;
    int last_int = -1;
    int number_calls = 0;
    double last_number = 0;
};
Reports reports;
void On_Int(int value) {
    ++reports.int_calls;
    reports.last_int = value;
}
void On_Number(double* value) {
    ++reports.number_calls;
    reports.last_number = *value;
}

std::string At(const char* verb, int x, int y) {
    return std::string(verb) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

class AreaEdit : public AreaScreen {
protected:
    // The area's screen rectangle is 50, 50 .. 633, 450 (a slider right of it).
    void SetUp() override {
        AreaScreen::SetUp();
        reports = Reports{};
        area = Area_Create(50, 50, 650, 450, 0, 1);
        Add_Escape_Area_to_PS(50, 50, 633, 450, 0, kCode);
        Area_Set_Scroll_Pause(nullptr);
        Area_Set_Editor_Loop(nullptr);
    }
    void TearDown() override {
        Area_Set_Scroll_Pause(nullptr);
        Area_Set_Editor_Loop(nullptr);
        AreaScreen::TearDown();
    }
    // The page loop of a sheet until the script is used up; the results of
    // the editing loop in order.
    std::vector<int> Run(const std::string& script) {
        Area_Update(area);
        Script(script);
        std::vector<int> results;
        while (Edit_Prop_Sheet() == kCode) results.push_back(Area_Handle_Event(area));
        return results;
    }
    int area = -1;
    int on = 1;
    int off = 0;
};

TEST_F(AreaEdit, CheckBoxAndRadioButtonHitBoxes) {
    const int w = Area_Text_Width_In_Font("Dachlast", AREA_FONT_STANDARD);
    ASSERT_GT(w, 20);
    // The item sits at content (100, 100): X = 150, Y = 150 on the screen.
    struct Case {
        const char* name;
        bool text;
        bool enabled;
        int dx, dy;
        bool toggles;
    } cases[] = {
        {"on the text", true, true, w / 2, -4, true},
        {"on the box", true, true, -14, -4, true},
        {"20 left of x", true, true, -20, -4, true},
        {"21 left of x", true, true, -21, -4, false},
        {"end of the text", true, true, w, -4, true},
        {"past the text", true, true, w + 1, -4, false},
        {"top edge", true, true, 5, -10, true},
        {"above", true, true, 5, -11, false},
        {"bottom edge", true, true, 5, 2, true},
        {"below", true, true, 5, 3, false},
        {"no text: x - 20", false, true, -20, -4, true},
        {"no text: x - 9", false, true, -9, -4, true},
        {"no text: x - 8", false, true, -8, -4, false},
        {"disabled", true, false, w / 2, -4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Clear(area);
        int state = 0;
        Area_Add_Check_Box(area, 100, 100, c.text ? "Dachlast" : nullptr, AREA_FONT_STANDARD, 0, &state,
                           c.enabled ? &on : &off);
        std::vector<int> results = Run(At("click", 150 + c.dx, 150 + c.dy));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(state, c.toggles ? 1 : 0);
        EXPECT_EQ(results[0], c.toggles ? 1 : 0);
        EXPECT_EQ(M_LEFT, 0);
    }

    // A radio button takes its own value and reports it.
    Area_Clear(area);
    int choice = 1;
    Area_Add_Radio_Button(area, 100, 100, "Wind", AREA_FONT_STANDARD, 0, 1, &choice, &on);
    Area_Add_Radio_Button(area, 100, 130, "Schnee", AREA_FONT_STANDARD, 0, 2, &choice, &on);
    Area_Set_Change_Callback(area, On_Int);
    EXPECT_EQ(Run(At("click", 155, 176)), std::vector<int>{1});
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(reports.int_calls, 1);
    EXPECT_EQ(reports.last_int, 2);
}

TEST_F(AreaEdit, ClicksSetListSelectionsClickAreasAndButtons) {
    int selection = 2, target = 0, button = 0;
    Area_Add_List_Entry(area, 100, 100, "Eintrag eins", AREA_FONT_STANDARD, 0, 0, 7, 1, &selection);
    Area_Add_List_Entry(area, 100, 120, "Eintrag zwei", AREA_FONT_STANDARD, 0, 0, 7, 2, &selection);
    Area_Add_Click_Area(area, 300, 100, 400, 150, 42, &target);
    std::string strip = Write_Bmp("knopf.bmp", 80, 16, [](int x, int, void*) -> std::uint32_t {
        return x < 40 ? 0x808080u : 0x00FF00u;
    });
    Area_Add_Bitmap_Button(area, 450, 100, 20, 16, strip.c_str(), 0, 0, 0, nullptr, 9, &button, &on);
    Area_Add_Bitmap_Button(area, 450, 200, 20, 16, strip.c_str(), 0, 0, 0, nullptr, 8, &button, &off);

    struct Case {
        const char* name;
        std::string script;
        int selection_before;
        int result, selection, target, button;
    } cases[] = {
        {"empty space clears the selection", At("click", 250, 300), 2, 1, 0, 0, 0},
        {"empty space without a selection", At("click", 250, 300), 0, 0, 0, 0, 0},
        {"an entry selects itself", At("click", 160, 146), 0, 1, 1, 0, 0},
        {"another entry", At("click", 160, 166), 1, 1, 2, 0, 0},
        {"the click area stores its value", At("click", 380, 190), 0, 1, 0, 42, 0},
        {"the button stores its value", At("press", 505, 158) + "wait 30\n" + At("release", 505, 158), 0, 1,
         0, 0, 9},
        {"a disabled button is not hit", At("click", 505, 258), 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection = c.selection_before;
        target = button = 0;
        std::vector<int> results = Run(c.script);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.result);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(button, c.button);
        EXPECT_EQ(M_LEFT, 0);
    }
}

TEST_F(AreaEdit, TypedNumbersFollowTheFieldRules) {
    struct Case {
        const char* name;
        const char* typed;
        const char* end;
        double expected;
    } cases[] = {
        {"comma, sign and exponent", "-1,5e3", "Enter", -1500.0},
        {"plus sign, capital exponent", "+2,5E-2", "Enter", 0.025},
        {"point", "0.75", "Enter", 0.75},
        {"blanks around it", " 12 ", "Enter", 12.0},
        {"two separators keep the value", "1,2,3", "Enter", 4.0},
        {"letters are refused", "abc", "Enter", 4.0},
        {"a sign alone", "-", "Enter", 4.0},
        {"an exponent alone", "e5", "Enter", 4.0},
        {"too large for a double", "1e999", "Enter", 4.0},
        {"Esc keeps the value", "7", "Esc", 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Clear(area);
        reports = Reports{};
        double value = 4.0;
        Area_Add_Number_Field(area, 100, 100, &value, "%8.3f", AREA_FONT_STANDARD, 0, &on);
        Area_Set_Change_Callback(area, On_Number);
        std::vector<int> results =
            Run(At("click", 160, 146) + "wait 50\ntype " + c.typed + "\nkey " + c.end + "\n");
        EXPECT_EQ(results, std::vector<int>{1});
        EXPECT_DOUBLE_EQ(value, c.expected);
        if (c.expected != 4.0) {
            EXPECT_EQ(reports.number_calls, 1);
        }
        // The pointer stays where the user clicked: the editor never
        // moves it, not even in the library's own record of it.
        EXPECT_EQ(M_XPOS, 160);
        EXPECT_EQ(M_YPOS, 146);
    }
}

// The user clicks and types at once: every key after the click is the
// field's, the first one too (the click selected the whole value, so the
// keys replace it: 9 and 3 make 93).
TEST_F(AreaEdit, KeysTypedRightAfterTheClickGoIntoTheField) {
    double value = 4.0;
    Area_Add_Number_Field(area, 100, 100, &value, "%8.3f", AREA_FONT_STANDARD, 0, &on);
    EXPECT_EQ(Run(At("click", 160, 146) + "type 9\nwait 50\ntype 3\nkey Enter\n"), std::vector<int>{1});
    EXPECT_EQ(value, 93.0);
}

TEST_F(AreaEdit, TextInputStopsAtTheCapacity) {
    struct Case {
        const char* name;
        int visible;  // 0: as wide as the capacity
        const char* typed;
        const char* expected;
    } cases[] = {
        // Capacity 10, 6 visible: the short editor scrolls and keeps 10.
        {"scrolling field", 6, "ABCDEFGHIJKLMNO", "ABCDEFGHIJ"},
        {"full width", 0, "ABCDEFGHIJKLMNO", "ABCDEFGHIJ"},
        {"shorter text", 6, "Wand", "Wand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Clear(area);
        char buffer[24];
        std::memset(buffer, '#', sizeof buffer);
        std::strcpy(buffer, "0123456789");
        Area_Add_Text_Field(area, 100, 100, buffer, AREA_FONT_STANDARD, 0, &on);
        if (c.visible) Area_Set_Text_Field_Width(area, c.visible);
        std::vector<int> results = Run(At("click", 155, 146) + "wait 50\ntype " + c.typed + "\nkey Enter\n");
        EXPECT_EQ(results, std::vector<int>{1});
        EXPECT_STREQ(buffer, c.expected);
        // Nothing behind the field's own bytes was touched.
        for (std::size_t i = 11; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << i;
    }
}

// One Tab order whatever started the edit: after a click-started edit Tab
// moves the focus to the next control (the disabled field is passed) and
// opens nothing; the keys typed then go to the focused control. A list opens
// by Space (not by Tab; the real-window table checks Down on a closed one);
// each field scrolls into view as the focus reaches it.
TEST_F(AreaEdit, TabFollowsOneOrderThroughFieldsOfEveryKindAndScrollsThemIntoView) {
    double number = 1.0;
    char skipped[] = "xxxxxx";
    char text[] = "Wand-Nord     ";
    int choice = 0, picture = 0;
    Area_Choice_Entry entries[] = {{0, "C24"}, {0, "GL24h"}, {0, "GL28h"}};
    std::string strip = Write_Bmp("bilder.bmp", 20, 60, [](int, int y, void*) -> std::uint32_t {
        return y < 20 ? 0xFF0000u : y < 40 ? 0x00FF00u : 0x0000FFu;
    });
    Area_Add_Number_Field(area, 100, 40, &number, "%8.2f", AREA_FONT_STANDARD, 0, &on);
    Area_Set_Change_Callback(area, On_Number);
    Area_Add_Text_Field(area, 100, 80, skipped, AREA_FONT_STANDARD, 0, &off);
    Area_Add_Text_Field(area, 100, 700, text, AREA_FONT_STANDARD, 0, &on);
    Area_Add_Choice_Field(area, 100, 760, entries, AREA_FONT_STANDARD, 10, 3, &choice, &on);
    Area_Set_Change_Callback(area, On_Int);
    Area_Add_Picture_Choice(area, 100, 820, strip.c_str(), 20, 20, 3, 0, &picture, &on);
    Area_Add_Line(area, 0, 1000, 10, 1000, 0);

    Run(At("click", 160, 86) +
        "wait 50\ntype 2,5\nkey Tab\n"
        "type Süd\nkey Tab\n"
        "key Space\nkey Down\nkey Enter\nkey Tab\n"
        "key Space\nkey Down\nkey Down\nkey Enter\n");
    EXPECT_DOUBLE_EQ(number, 2.5);
    EXPECT_STREQ(skipped, "xxxxxx");
    EXPECT_STREQ(text, "Süd"_cp);
    EXPECT_EQ(choice, 1);
    EXPECT_EQ(picture, 2);
    // Each field reported once: the number, then the choice (the picture
    // choice has no callback).
    EXPECT_EQ(reports.number_calls, 1);
    EXPECT_DOUBLE_EQ(reports.last_number, 2.5);
    EXPECT_EQ(reports.int_calls, 1);
    EXPECT_EQ(reports.last_int, 1);
    // Scrolled down step by step: the last field's baseline 5 pixels above
    // the bottom edge, 700 + 55 - 450, then 760 + 55 - 450, then 820 + 55 - 450.
    int ox, oy;
    Area_Inquire_Scroll(area, &ox, &oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 425);
}

// The presenter of the headless run with the modifier keys held as a case
// says (a person holds Shift, or AltGr, while typing the character).
int Held_Modifiers = 0;
int Held(void) { return Held_Modifiers; }
// The presenter given, with the modifier keys held now set by the test.
Wt_Backend Holding(const Wt_Backend& presenter) {
    Wt_Backend holding = presenter;
    holding.modifiers = Held;
    return holding;
}

// A field that has the focus, its text marked, not yet edited (a dialog
// opens so, Tab reaches it so): the first key typed starts the edit and is
// its first character, whatever the keyboard took to type it. Before, a
// key typed while Shift was held and the blank were dropped, and the first
// plain letter started the edit ("GKB Test" left "est").
TEST_F(AreaEdit, TheFirstKeyOfAnyKindStartsTheEditOfAMarkedField) {
    struct Case {
        const char* name;
        int modifiers;  // 1 Shift, 4 Alt (AltGr)
        bool number;
        const char* typed;
        const char* text;  // what the text field holds after it
        double value;      // what the number field holds after it
    };
    const Case cases[] = {
        {"capitals with Shift held", 1, false, "GKB Test", "GKB Test", 0},
        {"a blank first", 0, false, " Test", " Test", 0},
        {"AltGr", 4, false, "@Nord", "@Nord", 0},
        {"Shift and AltGr", 5, false, "|x", "|x", 0},
        {"a digit first", 0, false, "7b", "7b", 0},
        {"an umlaut with Shift held", 1, false, "Äu", "Äu", 0},
        {"a sign with Shift held", 1, true, "+2,5", "", 2.5},
        {"a blank before the number", 0, true, " 3", "", 3.0},
    };
    const Wt_Backend* headless = Wt_Installed_Backend();
    ASSERT_NE(headless, nullptr);
    const Wt_Backend holding = Holding(*headless);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field keeps as many characters as its text holds: "Alt"
        // and the blanks that pad it.
        char text[] = "Alt         ";
        double value = 1.0;
        Area_Clear(area);
        if (c.number) Area_Add_Number_Field(area, 100, 100, &value, "%8.2f", AREA_FONT_STANDARD, 0, &on);
        else Area_Add_Text_Field(area, 100, 100, text, AREA_FONT_STANDARD, 0, &on);
        Area_Get(area)->focus = 1;
        Held_Modifiers = c.modifiers;
        // The page loop of Run, the keys held from the script's load on
        // (which installs the headless presenter).
        Area_Update(area);
        Script(At("move", 400, 300) + "type " + c.typed + "\nkey Enter\n");
        Wt_Install_Backend(&holding);
        while (Edit_Prop_Sheet() == kCode) Area_Handle_Event(area);
        Wt_Install_Backend(headless);
        Held_Modifiers = 0;
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value);
        } else {
            EXPECT_STREQ(text, cp437::From_Utf8(c.text).c_str());
        }
    }
}

// A click followed at once by a capital: by the time the page takes the
// press, Shift is already down for the letter. The press counts as made
// without Shift (the keys held when it came), the click area takes it; a
// press made with Shift held is left alone, whatever is held now.
TEST_F(AreaEdit, AClickFollowedAtOnceByACapitalIsAPlainClick) {
    struct Case {
        const char* name;
        int press_modifiers;  // held when the press came
        int held_now;         // held when the page takes it
        int result, target;
    };
    const Case cases[] = {
        {"Shift down for the next letter", 0, 1, 1, 42},
        {"Shift down and up again", 0, 0, 1, 42},
        {"the press made with Shift", 1, 1, 0, 0},
        {"the press made with Shift, released since", 1, 0, 0, 0},
    };
    const Wt_Backend* headless = Wt_Installed_Backend();
    ASSERT_NE(headless, nullptr);
    const Wt_Backend holding = Holding(*headless);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int target = 0;
        Area_Clear(area);
        Area_Add_Click_Area(area, 300, 100, 400, 150, 42, &target);
        Area_Update(area);
        Script(At("move", 20, 20));
        // Press and release at (380, 190) on the screen, then "H" typed
        // with Shift, all waiting when the page looks.
        Wt_Input press, release, letter;
        press.kind = WT_IN_PRESS;
        release.kind = WT_IN_RELEASE;
        for (Wt_Input* in : {&press, &release}) {
            in->has_position = true;
            in->x = 380;
            in->y = 190;
            in->modifiers = c.press_modifiers;
        }
        letter.kind = WT_IN_KEY;
        letter.key = 'H';
        letter.modifiers = 1;
        Wt_Input_Queue().push_back(press);
        Wt_Input_Queue().push_back(release);
        Wt_Input_Queue().push_back(letter);
        Held_Modifiers = c.held_now;
        Wt_Install_Backend(&holding);
        std::vector<int> results;
        while (Edit_Prop_Sheet() == kCode) {
            results.push_back(Area_Handle_Event(area));
            if (results.size() == 1) break;
        }
        Wt_Install_Backend(headless);
        Held_Modifiers = 0;
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.result);
        EXPECT_EQ(target, c.target);
        if (c.result == 1) {
            // The click ended with the button up; the letter is still
            // there for whatever comes next.
            EXPECT_EQ(M_LEFT, 0);
            EXPECT_EQ(hitkey(), 'H');
        }
        Wt_Events_Reset();
    }
}

TEST_F(AreaEdit, GoOnEndsAtTheLastFieldOrWhenAnEditorEndsWithoutIt) {
    double a = 1, b = 2;
    Area_Add_Number_Field(area, 100, 40, &a, "%6.1f", AREA_FONT_STANDARD, 0, &on);
    Area_Add_Number_Field(area, 100, 80, &b, "%6.1f", AREA_FONT_STANDARD, 0, &on);
    // Enter ends the chain in the first field: the second is not opened.
    // The click gave the first field the keyboard focus, which it keeps:
    // what is typed next is an edit of that field, not lost.
    std::vector<int> results = Run(At("click", 160, 86) + "wait 50\ntype 3\nkey Enter\nwait 20\n");
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0], 1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(Area_Focused_Item(area)->number, &a);
    Run(At("move", 160, 86) + "type 4\nkey Enter\n");
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 2);
    // Tab in the last field finds nothing further.
    EXPECT_EQ(Run(At("click", 160, 126) + "wait 50\ntype 5\nkey Tab\n"), std::vector<int>{1});
    EXPECT_EQ(b, 5);
}

TEST_F(AreaEdit, FieldCutByTheTopEdgeDoesNotOpen) {
    // The field's baseline at content y 30; scrolled by 18 it lies 12 pixels
    // below the top edge and opens, by 20 only 10 and it does not.
    for (int scrolled : {18, 20}) {
        SCOPED_TRACE(scrolled);
        Area_Clear(area);
        double value = 1;
        Area_Add_Number_Field(area, 100, 30, &value, "%6.1f", AREA_FONT_STANDARD, 0, &on);
        Area_Add_Line(area, 0, 1000, 10, 1000, 0);
        Area_Get(area)->scroll_y = scrolled;
        // The click of the case before gave the field the keyboard focus.
        Area_Get(area)->focus = 0;
        Area_Update(area);
        int ox, oy;
        Area_Inquire_Scroll(area, &ox, &oy);
        ASSERT_EQ(oy, scrolled);
        int y = 50 + 30 - scrolled;
        std::vector<int> results = Run(At("click", 160, y - 3) + "wait 50\ntype 9\nkey Enter\n");
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results[0], scrolled == 18 ? 1 : 0);
        EXPECT_EQ(value, scrolled == 18 ? 9 : 1);
    }
}

TEST_F(AreaEdit, OneChangeIsReportedOnce) {
    int state = 0;
    Area_Add_Check_Box(area, 100, 100, "Aussteifung", AREA_FONT_STANDARD, 0, &state, &on);
    Area_Set_Change_Callback(area, On_Int);
    // The button is held a while: the press is handled once, and the loop
    // returns only when it is up, so the sheet does not see it again.
    EXPECT_EQ(Run(At("press", 160, 146) + "wait 40\n" + At("release", 160, 146) + "wait 40\n" +
                  At("move", 300, 300)),
              std::vector<int>{1});
    EXPECT_EQ(state, 1);
    EXPECT_EQ(reports.int_calls, 1);
    EXPECT_EQ(reports.last_int, 1);
    // Handed over while the button is still down, the loop returns with it up.
    Script(At("press", 160, 146) + "wait 40\n" + At("release", 160, 146));
    while (!M_LEFT && !Wt_Frame_Closed()) Get_Mouse_Event();
    EXPECT_EQ(Area_Handle_Event(area), 1);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(reports.int_calls, 2);
    // Two clicks are two changes.
    EXPECT_EQ(Run(At("click", 160, 146) + At("click", 160, 146)), (std::vector<int>{1, 1}));
    EXPECT_EQ(state, 0);
    EXPECT_EQ(reports.int_calls, 4);
}

TEST_F(AreaEdit, PressIntoTheTextEditorRunsItsLoop) {
    static int calls;
    static int box[4];
    calls = 0;
    Area_Set_Editor_Loop([](int, Area_Item* item, int x1, int y1, int x2, int y2) {
        ++calls;
        box[0] = x1, box[1] = y1, box[2] = x2, box[3] = y2;
        EXPECT_EQ(item->kind, AREA_TEXT_EDITOR);
        while (M_LEFT && !Wt_Frame_Closed()) Get_Mouse_Event();
    });
    char text[64] = "Vorbemerkung\n";
    Area_Add_Text_Editor(area, 20, 200, 300, 300, text, 63, 0, 15, 1, &on);
    EXPECT_EQ(Run(At("click", 100, 300)), std::vector<int>{0});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box[0], 70);
    EXPECT_EQ(box[1], 250);
    EXPECT_EQ(box[2], 350);
    EXPECT_EQ(box[3], 350);
}

// ---- Smooth scrolling ---------------------------------------------------------------

struct Step {
    int ms, ox, oy;
};
std::vector<Step> steps;
int step_area = -1;
void Record_Step(int ms) {
    int ox, oy;
    Area_Inquire_Scroll(step_area, &ox, &oy);
    steps.push_back({ms, ox, oy});
}

TEST_F(AreaEdit, ScrollIntoViewMovesInTenEqualSteps) {
    // Visible 583 x 400; content 1210 x 2010; both sliders.
    Area_Delete(area);
    area = Area_Create(50, 50, 650, 467, 1, 1);
    ASSERT_GE(area, 0);
    Area_Add_Line(area, 0, 0, 1200, 2000, 0);
    Area_Update(area);
    step_area = area;
    Area_Set_Scroll_Pause(Record_Step);
    struct Case {
        const char* name;
        int start_x, start_y;
        int x1, y1, x2, y2;
        int target_x, target_y;  // -1: no movement
    } cases[] = {
        {"already visible", 0, 0, 10, 10, 100, 100, -1, -1},
        {"below: its bottom edge at the area's", 0, 0, 10, 900, 100, 950, 0, 550},
        {"above: its top edge at the area's", 0, 1000, 10, 300, 100, 350, 0, 300},
        {"to the right", 0, 0, 900, 10, 1000, 100, 417, 0},
        {"taller than the area: its top", 0, 0, 10, 600, 100, 1500, 0, 600},
        {"beyond the content end: kept inside", 0, 0, 10, 1990, 100, 2400, 0, 1610},
        {"shown up to the content end", 0, 1610, 10, 1700, 100, 2100, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        Area_Get(area)->scroll_x = c.start_x;
        Area_Get(area)->scroll_y = c.start_y;
        Area_Update(area);
        int sx, sy;
        Area_Inquire_Scroll(area, &sx, &sy);
        ASSERT_EQ(sx, c.start_x);
        ASSERT_EQ(sy, c.start_y);
        Area_Scroll_Into_View(area, c.x1, c.y1, c.x2, c.y2);
        if (c.target_x < 0) {
            EXPECT_TRUE(steps.empty());
            continue;
        }
        ASSERT_EQ(steps.size(), 10u);
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(steps[k - 1].ms, 30);
            EXPECT_EQ(steps[k - 1].ox, sx + (c.target_x - sx) * k / 10) << k;
            EXPECT_EQ(steps[k - 1].oy, sy + (c.target_y - sy) * k / 10) << k;
        }
    }
}

TEST_F(AreaEdit, ScrollIntoViewStartsWhereTheUserScrolled) {
    Area_Add_Line(area, 0, 0, 10, 2000, 0);
    Area_Update(area);
    // The slider moved the area to 1000 since the page was published.
    Set_Scrollable_Area_PS(Area_Get(area)->handle, 0, 1000);
    step_area = area;
    steps.clear();
    Area_Set_Scroll_Pause(Record_Step);
    Area_Scroll_Into_View(area, 0, 1100, 10, 1200);
    EXPECT_TRUE(steps.empty());
    Area_Scroll_Into_View(area, 0, 100, 10, 200);
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].oy, 910);
    EXPECT_EQ(steps[9].oy, 100);
}

TEST_F(AreaEdit, BadAreaNumbersDoNothing) {
    Script("key Enter\n");
    for (int bad : {-1, 20, 19}) {
        EXPECT_EQ(Area_Handle_Event(bad), 0);
        Area_Scroll_Into_View(bad, 0, 0, 10, 10);
    }
    EXPECT_EQ(hitkey(), 13);
}

// ---- Short keys: the user settings are read once per process ------------------------

#define CHECK_OR_EXIT(cond)                              \
    do {                                                 \
        if (!(cond)) {                                   \
            std::fprintf(stderr, "failed: %s\n", #cond); \
            std::exit(1);                                \
        }                                                \
    } while (0)

void Set_User(const char* name, const char* value) {
    std::string var = std::string("WT_USER_") + name;
    if (value)
        setenv(var.c_str(), value, 1);
    else
        unsetenv(var.c_str());
}

// The area's event after the pointer came in and one key was pressed.
int Key_Event(int area, const char* key) {
    Wt_Events_Reset();
    std::string script = std::string("move 100 100\nkey ") + key + "\n";
    if (Wt_Load_Event_Script_Text(script, "t") != 0) std::exit(2);
    return Area_Handle_Event(area);
}

TEST(AreaEditShortKeys, KeysStoreTheirValueWhenSwitchedOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Set_User("UseSheetBreakShortKey", nullptr);
            Set_User("UseSheetOkShortKey", "1");
            Set_User("UseSheetHelpShortKey", "1");
            Set_User("UseSheetJumpShortKey", nullptr);
            Area_Test_Start_Screen();
            Wt_Set_Close_Ends_Process(0);
            Area_Test_Open_Sheet();
            int a = Area_Create(50, 50, 400, 300, 0, 0);
            int r = 0;
            int esc = 0;
            int help = 0;
            Area_Set_Ok_Key(a, 5, &r);
            Area_Set_Break_Key(a, 6, &esc);
            Area_Set_Help_Key(a, 7, &help);
            // Enter with a target: stored, taken, 1.
            CHECK_OR_EXIT(Key_Event(a, "Enter") == 1);
            CHECK_OR_EXIT(r == 5);
            CHECK_OR_EXIT(hitkey() == -1);
            CHECK_OR_EXIT(Key_Event(a, "F1") == 1);
            CHECK_OR_EXIT(help == 7);
            // Esc is switched off: left waiting.
            CHECK_OR_EXIT(Key_Event(a, "Esc") == 0);
            CHECK_OR_EXIT(esc == 0);
            CHECK_OR_EXIT(hitkey() == 27);
            // Any other key stays.
            CHECK_OR_EXIT(Key_Event(a, "x") == 0);
            CHECK_OR_EXIT(hitkey() == 'x');
            // Without a target the key stays and nothing happened.
            r = 0;
            Area_Set_Ok_Key(a, 5, nullptr);
            CHECK_OR_EXIT(Key_Event(a, "Enter") == 0);
            CHECK_OR_EXIT(hitkey() == 13);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(AreaEditShortKeys, WithEverySettingOffKeysAreLeftAlone) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Set_User("UseSheetBreakShortKey", nullptr);
            Set_User("UseSheetOkShortKey", nullptr);
            Set_User("UseSheetHelpShortKey", nullptr);
            Set_User("UseSheetJumpShortKey", nullptr);
            Area_Test_Start_Screen();
            Wt_Set_Close_Ends_Process(0);
            Area_Test_Open_Sheet();
            int a = Area_Create(50, 50, 400, 300, 0, 0);
            int r = 0;
            Area_Set_Ok_Key(a, 5, &r);
            CHECK_OR_EXIT(Key_Event(a, "Enter") == 0);
            CHECK_OR_EXIT(r == 0);
            CHECK_OR_EXIT(hitkey() == 13);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace

namespace {

void Clamp_Ten(double* value) {
    if (*value > 10) *value = 10;
}
const std::string Ten_Reason_Text = cp437::From_Utf8("höchstens 10");
const char* Ten_Reason(const double*) { return Ten_Reason_Text.c_str(); }

}  // namespace

// A number field with a range refuses what lies outside it, and any text
// that is no number, with a message naming the field and its range; the
// old value stays. Letters are typed, not dropped. The value refused is
// quoted as it was typed, not as the double it reads as: 60 digits typed
// into the field of 40 characters are the 40 it took, not "2.22e+39".
TEST_F(AreaEdit, RangedFieldRefusesOutOfRangeAndNonNumbersNamingTheField) {
    const std::string sixty(60, '2'), forty(40, '2');
    struct Case {
        const char* name;
        std::string typed;
        double expected;
        std::string said;  // in the echoed message; "" none
    } cases[] = {
        {"inside", "125", 125.0, ""},
        {"the limits themselves", "1000", 1000.0, ""},
        {"negative", "-50", 62.5, "Breite: -50 cm ist zu klein."},
        {"zero", "0", 62.5, "Breite: 0 cm ist zu klein."},
        {"far too large", "1e5", 62.5, "Breite: 1e5 cm ist zu groß."},
        {"sixty digits, forty taken", sixty, 62.5, "Breite: " + forty + " cm ist zu groß."},
        {"a decimal comma", "-1,5", 62.5, "Breite: -1,5 cm ist zu klein."},
        {"a fraction of many digits", "1000.123456789", 62.5, "Breite: 1000.123456789 cm ist zu groß."},
        {"letters", "12a", 62.5, "Breite: \"12a\" ist keine Zahl."},
        {"only letters", "abc", 62.5, "Breite: \"abc\" ist keine Zahl."},
        // Within the decimals shown, 1000.04 is the limit itself.
        {"below the shown decimal", "1000.04", 1000.04, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Clear(area);
        double value = 62.5;
        Area_Set_Range(&value, "Breite", 1, 1000, "cm", 1);
        Area_Add_Number_Field(area, 100, 100, &value, "%8.1f", AREA_FONT_STANDARD, 0, &on);
        testing::internal::CaptureStderr();
        Run(At("click", 160, 146) + "wait 50\ntype " + c.typed + "\nkey Enter\n");
        const std::string said = testing::internal::GetCapturedStderr();
        Area_Forget_Range(&value);
        EXPECT_DOUBLE_EQ(value, c.expected);
        if (!c.said.empty()) {
            // The echo is in UTF-8.
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
            EXPECT_NE(said.find("Zulässig sind Werte von 1 bis 1000 cm."), std::string::npos) << said;
            EXPECT_NE(said.find("Der bisherige Wert 62.5 bleibt erhalten."), std::string::npos) << said;
        } else {
            EXPECT_EQ(said.find("Ungültige Eingabe"), std::string::npos) << said;
        }
    }
}

// A refused value ends a chain of fields: the next one does not open, the
// refused field keeps the keyboard focus and takes what is typed next.
TEST_F(AreaEdit, RefusedValueStopsTheTabChain) {
    double a = 5, b = 6;
    Area_Set_Range(&a, "a", 0, 9, "", 0);
    Area_Add_Number_Field(area, 100, 40, &a, "%6.1f", AREA_FONT_STANDARD, 0, &on);
    Area_Add_Number_Field(area, 100, 80, &b, "%6.1f", AREA_FONT_STANDARD, 0, &on);
    testing::internal::CaptureStderr();
    Run(At("click", 160, 86) + "wait 50\ntype 12\nkey Tab\ntype 7\nkey Enter\n");
    testing::internal::GetCapturedStderr();
    Area_Forget_Range(&a);
    EXPECT_EQ(a, 7.0);
    EXPECT_EQ(b, 6.0);
}

// A value a change callback moves after it was taken is said on the status
// line with the field's reason; an untouched one clears the line.
TEST_F(AreaEdit, ValueMovedByItsCallbackIsSaidOnTheStatusLine) {
    double value = 5;
    Area_Set_Range(&value, "Dicke t", 0, 100, "mm", 1);
    Area_Set_Range_Reason(&value, Ten_Reason);
    Area_Add_Number_Field(area, 100, 100, &value, "%6.1f", AREA_FONT_STANDARD, 0, &on);
    Area_Set_Change_Callback(area, Clamp_Ten);
    testing::internal::CaptureStderr();
    Run(At("click", 160, 146) + "wait 50\ntype 30\nkey Enter\n");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(value, 10.0);
    EXPECT_STREQ(Area_Status(), cp437::From_Utf8("Dicke t: 30 wurde zu 10.0 mm (höchstens 10).").c_str());
    testing::internal::CaptureStderr();
    Run(At("click", 160, 146) + "wait 50\ntype 8\nkey Enter\n");
    testing::internal::GetCapturedStderr();
    Area_Forget_Range(&value);
    EXPECT_EQ(value, 8.0);
    EXPECT_STREQ(Area_Status(), "");
}

// A number box keeps its width whatever the value, and a value longer than
// the format is shown whole, never cut.
TEST_F(AreaEdit, NumberBoxKeepsItsWidthAndShowsLongValuesWhole) {
    auto right_edge = [&](double v) {
        Area_Clear(area);
        double value = v;
        Area_Add_Number_Field(area, 100, 100, &value, "%5.1f", AREA_FONT_STANDARD, 0, &on);
        Area_Update(area);
        Area_Redraw(area);
        // The white box right of the text start, on the baseline row.
        int x = 145;
        while (x < 633 && Rgb(x + 1, 154) == 0xFFFFFF) ++x;
        return x;
    };
    const int narrow = right_edge(1.0), wide = right_edge(888.8);
    EXPECT_EQ(narrow, wide);
    EXPECT_GT(right_edge(100000.0), wide);
}

namespace {

// The column of the editor's caret in a snapshot: a black vertical bar over
// the box's inner height (y1 + 3 .. y2 - 3); -1 when the box shows none.
int Caret_Column(const std::vector<std::uint32_t>& pixels, int w, int x1, int y1, int x2, int y2) {
    for (int x = x1 + 2; x < x2 - 1; ++x) {
        bool bar = true;
        for (int y = y1 + 3; y <= y2 - 3 && bar; ++y) bar = pixels[static_cast<std::size_t>(y) * w + x] == 0x000000u;
        if (bar) return x;
    }
    return -1;
}

int Width_In_Field_Font(const char* text) {
    Pop_RFont(AREA_FONT_STANDARD);
    int x1, y1, x2, y2;
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    Push_RFont();
    return x2 - x1;
}

// A page drawn anew while a dialog is open over its sheet (a caller
// refreshing it) shows no focus mark: the dialog takes the keys, so the
// screen shows its mark alone, or none while it has no control with the
// focus.
TEST_F(AreaEdit, APageUnderADialogDrawsNoFocusMark) {
    double value = 1.0;
    Area_Add_Number_Field(area, 100, 100, &value, "%8.3f", AREA_FONT_STANDARD, 0, &on);
    Area_Update(area);
    Area_Get(area)->focus = 1;
    auto marked = [] {
        int n = 0;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) n += Wt_Pixel(x, y) == FOCUS_CI;
        return n;
    };
    // The page's sheet has the keys: the field's mark.
    Area_Redraw(area);
    ASSERT_GT(marked(), 0);
    for (bool button : {false, true}) {
        SCOPED_TRACE(button ? "Dialog mit Schaltfläche im Fokus" : "Dialog ohne Fokus");
        // A dialog clear of the page (700, 500 .. 1000, 700).
        Define_Prop_Sheet(700, 500, 1000, 700, 1, 0, "Dialog", 4, 1);
        int handle = 0;
        if (button) handle = Add_Single_Button_to_PS(800, 660, 1, 2, "OK", nullptr, 0);
        Activate_Prop_Sheet();
        if (button) Set_Focus_to_Item_of_PS(handle);
        const int dialog = marked();
        Area_Redraw(area);
        EXPECT_EQ(marked(), dialog);
        int outside = 0;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x)
                outside += Wt_Pixel(x, y) == FOCUS_CI && (x < 700 || x > 1000 || y < 500 || y > 700);
        EXPECT_EQ(outside, 0);
        Undefine_Prop_Sheet();
    }
}

}  // namespace

// The frame is shown after every key the editor takes: a snapshot after
// each key of an edit started by typing shows that key's caret, and after
// Enter the box is gone (not one key late).
TEST_F(AreaEdit, EverySnapshotOfAnEditShowsTheLastKeyTaken) {
    double value = 4.0;
    Area_Add_Number_Field(area, 100, 100, &value, "%6.1f", AREA_FONT_STANDARD, 0, &on);
    // The field's box on the screen: the short editor opens at (X - 8,
    // Y - 14) of the field at content (100, 100) in the area at (50, 50),
    // 19 pixels high.
    const int x1 = 150 - 8, y1 = 150 - 14, y2 = y1 + 19, x2 = x1 + 60;
    const std::string a = dir + "/a.png", b = dir + "/b.png", c = dir + "/c.png";
    // The click gives the field the focus, Esc leaves it unchanged; then
    // the edit starts with the typed 2.
    Run(At("click", 160, 146) + "wait 20\nkey Esc\nwait 20\ntype 2\nwait 20\nsnapshot " + a +
        "\ntype 4\nwait 20\nsnapshot " + b + "\nkey Enter\nwait 20\nsnapshot " + c + "\n");
    EXPECT_EQ(value, 24.0);
    int w = 0, h = 0;
    const std::vector<std::uint32_t> after_2 = Read_Png(a, &w, &h);
    ASSERT_FALSE(after_2.empty());
    const std::vector<std::uint32_t> after_4 = Read_Png(b, &w, &h);
    const std::vector<std::uint32_t> after_enter = Read_Png(c, &w, &h);
    ASSERT_FALSE(after_4.empty());
    ASSERT_FALSE(after_enter.empty());
    // The text starts 4 pixels inside the box; the caret stands behind the
    // characters typed so far.
    EXPECT_EQ(Caret_Column(after_2, w, x1, y1, x2, y2), x1 + 4 + Width_In_Field_Font("2"));
    EXPECT_EQ(Caret_Column(after_4, w, x1, y1, x2, y2), x1 + 4 + Width_In_Field_Font("24"));
    EXPECT_EQ(Caret_Column(after_enter, w, x1, y1, x2, y2), -1);
}
