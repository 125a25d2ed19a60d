// The hint re-activation page: its texts and button for none, one and
// three switched-off hints, the centring in the page width, and the button
// clicked in a register dialog switching all four on at the next build.
#include "forms/hintsheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw_screen.h"
#include "forms/regdlg.h"
#include "forms/widget.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/presenter.h"

namespace {

class HintSheet : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        Hint_Reactivate_Request = 0;
        area = Area_Create(0, 0, 600, 400, 0, 0);
    }
    // The text item with exactly this text, or null.
    Area_Item* Text(const std::string& text) {
        for (Area_Item* i : Items(area, AREA_TEXT))
            if (i->text && text == i->text) return i;
        return nullptr;
    }
    int area = -1;
};

TEST_F(HintSheet, TextsAndButtonFollowTheCountOfSwitchedOffHints) {
    struct Case {
        Hint_Switches switches;
        const char* verb;
        const char* count;
        const char* label;
        int enabled;
    } cases[] = {
        {{{1, 1, 1, 1}}, "ist", "keiner", "0 Hinweis wieder aktivieren", 0},
        {{{1, 0, 1, 1}}, "ist", "einer", "1 Hinweis wieder aktivieren", 1},
        {{{0, 0, 7, 0}}, "sind", "drei", "3 Hinweise wieder aktivieren", 1},
    };
    const int width = 500;
    for (Case& c : cases) {
        SCOPED_TRACE(c.count);
        Area_Clear(area);
        Hint_Reactivation_Page(area, &c.switches, width);
        const std::string first = std::string("Von insgesamt vier ") + "möglichen Programmhinweisen "_cp + c.verb;
        Area_Item* line1 = Text(first);
        ASSERT_NE(line1, nullptr);
        EXPECT_EQ(line1->y, 50);
        EXPECT_EQ(line1->x, static_cast<int>(std::lround((width - Measure_Label(first.c_str(), FONT_STANDARD)) / 2.0)));
        Area_Item* line2 = Text(c.count);
        ASSERT_NE(line2, nullptr);
        EXPECT_EQ(line2->y, 75);
        EXPECT_EQ(line2->value, Nearest_Color_Index(0, 95, 0));
        ASSERT_NE(Text("deaktiviert."), nullptr);
        EXPECT_EQ(Text("deaktiviert.")->y, 100);
        auto buttons = Items(area, AREA_BITMAP_BUTTON);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_STREQ(buttons[0]->text2, c.label);
        EXPECT_STREQ(buttons[0]->text, "but_hinweise_reaktivieren.bmp");
        EXPECT_EQ(*buttons[0]->enabled, c.enabled);
        EXPECT_EQ(buttons[0]->x, 144);
        EXPECT_EQ(buttons[0]->y, 130);
        EXPECT_EQ(buttons[0]->x2 - buttons[0]->x, 212);
        EXPECT_EQ(buttons[0]->y2 - buttons[0]->y, 21);
        EXPECT_NE(Text("Programmhinweise"), nullptr);
        EXPECT_NE(Text("führen."_cp), nullptr);
    }
}

TEST_F(HintSheet, ButtonIsCentredAwayFromZeroAndTheRequestIsConsumed) {
    struct Case {
        int width, x;
    } cases[] = {{212, 0}, {213, 1}, {211, -1}, {200, -6}, {201, -6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Area_Clear(area);
        Hint_Switches switches = {{0, 1, 1, 1}};
        Hint_Reactivation_Page(area, &switches, c.width);
        EXPECT_EQ(Items(area, AREA_BITMAP_BUTTON)[0]->x, c.x);
    }
    Hint_Switches switches = {{0, 0, 1, 0}};
    Hint_Reactivate_Request = 1;
    Area_Clear(area);
    Hint_Reactivation_Page(area, &switches, 400);
    EXPECT_EQ(Hint_Reactivate_Request, 0);
    for (int on : switches.on) EXPECT_EQ(on, 1);
    EXPECT_NE(Text("keiner"), nullptr);
}

// The page in a register dialog: a click on the button stores the request;
// the build after the click switches every hint on and disables the button.
Hint_Switches dialog_switches;
int builds_after_click = 0;

void Decorate(int x1, int y1, int, int) {
    // Page area: 8 in from the sheet's side, below the title bar (33 + 8).
    const int bx = x1 + 8 + (400 - 212) / 2 + 100;
    const int by = y1 + 41 + 130 + 10;
    EXPECT_EQ(Wt_Load_Event_Script_Text("wait 20\nclick " + std::to_string(bx) + " " + std::to_string(by) +
                                            "\nwait 20\nkey Esc\nwait 20\n",
                                        "hintsheet"),
              0);
}

void Draw_Page(int area, int) {
    Hint_Reactivation_Page(area, &dialog_switches, 400);
    if (dialog_switches.on[0] == 1) ++builds_after_click;
}

TEST_F(HintSheet, ClickInARegisterDialogSwitchesAllHintsOnAtTheNextBuild) {
    dialog_switches = {{0, 0, 1, 0}};
    builds_after_click = 0;
    Reg_Dialog dialog;
    Reg_Init_Dialog(&dialog);
    dialog.width = 400;
    dialog.height = 280;
    dialog.decorator = Decorate;
    Reg_Page page;
    Reg_Init_Pages(1, &page);
    page.draw = Draw_Page;
    Reg_Mouse_To_Default_Off();
    Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
    testing::internal::CaptureStderr();
    Reg_Run_Dialog(&dialog, 1, &page);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the button's picture is there";
    Reg_Mouse_To_Default_On();
    for (int on : dialog_switches.on) EXPECT_EQ(on, 1);
    EXPECT_GE(builds_after_click, 1);
    EXPECT_EQ(Hint_Reactivate_Request, 0);
}

}  // namespace
