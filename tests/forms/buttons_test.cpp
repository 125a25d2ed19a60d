// Buttons of a page and their hover layer: geometry by the placement modes,
// the records kept only inside a dialog layout, tooltip lines, rollovers
// with exclusive bounds that stay while the pointer moves onto a
// neighbour, tooltip boxes placed by side and restored, and the tool
// import button greyed while its tool is missing.
#include "forms/buttons.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "draw_screen.h"
#include "forms/widget.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

constexpr int kOrigin = 100;  // the area's corner on the screen

std::uint32_t Blue(int, int) { return 0x0000FF; }
std::uint32_t Red(int, int) { return 0xFF0000; }
std::uint32_t Green(int, int) { return 0x00FF00; }
std::uint32_t Yellow(int, int) { return 0xFFFF00; }

class Buttons : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        area = Area_Create(kOrigin, kOrigin, 700, 500, 0, 0);
        ASSERT_GE(area, 0);
        escape = Add_Escape_Area_to_PS(kOrigin, kOrigin, 700, 500, 0, 77);
        Activate_Prop_Sheet();
        Push();
        Rebuild();
    }
    void TearDown() override {
        // Whatever the hover layer still shows goes before the screen does.
        Widget_Select_Area(-1);
        Reg_Draw_Button_Hover();
        if (pushed) Widget_Pop_Layout();
        if (exec_set) unsetenv("EXEC");
        DrawScreen::TearDown();
    }
    void Push() {
        Widget_Push_Layout(escape, area, kOrigin, kOrigin, 700, 500, &dx, &dy);
        pushed = true;
    }
    void Pop() {
        Widget_Pop_Layout();
        pushed = false;
    }
    void Rebuild() {
        Area_Clear(area);
        Widget_Select_Area(area);
    }
    static void Hover(int x, int y) {
        M_XPOS = x;
        M_YPOS = y;
        Reg_Draw_Button_Hover();
    }
    static bool Is(int x, int y, std::uint32_t rgb) { return Near(Rgb(x, y), rgb); }
    static bool Near(std::int64_t got, std::uint32_t want) {
        if (got < 0) return false;
        for (int shift : {0, 8, 16}) {
            const int d = static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF);
            if (d > 24 || d < -24) return false;
        }
        return true;
    }
    std::vector<Area_Item*> Clicks() { return Items(area, AREA_CLICK_AREA); }

    int area = -1;
    int escape = 0;
    int dx = 0, dy = 0;
    bool pushed = false;
    bool exec_set = false;
    int target = 0;
};

// ---- Geometry and records -----------------------------------------------------------------

TEST_F(Buttons, PictureButtonsArePlacedByTheirModes) {
    struct Case {
        int vertical, horizontal;
        int x1, y1;
    } cases[] = {
        {0, 0, 100, 50}, {0, 1, 69, 50}, {0, 4, 85, 50}, {2, 0, 100, 30}, {4, 4, 85, 40}, {9, 9, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "modes " << c.vertical << "/" << c.horizontal);
        Rebuild();
        EXPECT_EQ(Widget_Add_Hover_Picture_Button(area, 100.7, 50.2, 20.9, 31.5, c.vertical, c.horizontal, "a.bmp",
                                                  "a_off.bmp", "a_ro.bmp", nullptr, WHITE_CI, 3, &target, 1),
                  31);
        EXPECT_EQ(Widget_Last_Box.x1, c.x1);
        EXPECT_EQ(Widget_Last_Box.y1, c.y1);
        EXPECT_EQ(Widget_Last_Box.x2, c.x1 + 31);
        EXPECT_EQ(Widget_Last_Box.y2, c.y1 + 20);
        ASSERT_EQ(Clicks().size(), 1u);
        EXPECT_EQ(Clicks()[0]->x, c.x1);
        EXPECT_EQ(Clicks()[0]->y2, c.y1 + 20);
        ASSERT_EQ(Widget_Button_Count, 1);
        EXPECT_STREQ(Widget_Get_Button(0)->normal, "a.bmp");
        EXPECT_STREQ(Widget_Get_Button(0)->rollover, "a_ro.bmp");
        EXPECT_EQ(Widget_Get_Button(0)->sheet_key, escape);
    }
    // Disabled: the disabled picture, no click area, and no record without
    // a disabled rollover picture.
    Rebuild();
    Widget_Add_Hover_Picture_Button(area, 10, 10, 20, 20, 0, 0, "a.bmp", "a_off.bmp", "a_ro.bmp", nullptr, WHITE_CI,
                                    3, &target, 0);
    EXPECT_TRUE(Clicks().empty());
    ASSERT_EQ(Items(area, AREA_BITMAP).size(), 1u);
    EXPECT_STREQ(Items(area, AREA_BITMAP)[0]->text, "a_off.bmp");
    EXPECT_EQ(Widget_Button_Count, 0);
    EXPECT_EQ(Widget_Last_Box.enabled, 0);
}

TEST_F(Buttons, FrameButtonCentredWithWidth101RunsFrom150To250) {
    const int black = BLACK_CI, frame = Nearest_RGB_Color(10, 20, 30);
    EXPECT_EQ(Widget_Add_Frame_Button(area, 200, 80, 101, 4, 4, black, frame, "OK", 9, &target, 1), 101);
    const std::vector<Area_Item*> lines = Items(area, AREA_LINE);
    ASSERT_EQ(lines.size(), 4u);
    int left = 10000, right = -1, top = 10000, bottom = -1;
    for (const Area_Item* l : lines) {
        left = std::min({left, l->x, l->x2});
        right = std::max({right, l->x, l->x2});
        top = std::min({top, l->y, l->y2});
        bottom = std::max({bottom, l->y, l->y2});
        EXPECT_EQ(l->value, frame);
    }
    EXPECT_EQ(left, 150);
    EXPECT_EQ(right, 250);
    EXPECT_EQ(top, 71);
    EXPECT_EQ(bottom, 89);
    EXPECT_EQ(Widget_Last_Box.x1, 150);
    EXPECT_EQ(Widget_Last_Box.x2, 249);
    ASSERT_EQ(Widget_Button_Count, 1);
    EXPECT_EQ(Widget_Get_Button(0)->font, 0x10000);
    EXPECT_STREQ(Widget_Get_Button(0)->text, "OK");
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(Clicks()[0]->x2, 250);

    // Disabled: grey frame and text, no click area, plain text record.
    Rebuild();
    Widget_Add_Frame_Button(area, 200, 80, 101, 4, 4, black, frame, "OK", 9, &target, 0);
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(Items(area, AREA_LINE)[0]->value, Nearest_RGB_Color(196, 196, 196));
    EXPECT_EQ(Items(area, AREA_TEXT)[0]->value, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(Widget_Get_Button(0)->font, 0);
}

TEST_F(Buttons, HoverButtonsAndHintsNeedADialogLayoutPlainPictureButtonsDoNot) {
    Pop();
    Rebuild();
    ASSERT_EQ(Widget_Hover_Active, 0);
    EXPECT_EQ(Widget_Add_Hover_Picture_Button(area, 10, 10, 20, 20, 0, 0, "a.bmp", nullptr, "a_ro.bmp", nullptr,
                                              WHITE_CI, 1, &target, 1),
              0);
    EXPECT_EQ(Widget_Add_Frame_Button(area, 10, 40, 50, 0, 0, BLACK_CI, BLACK_CI, "x", 1, &target, 1), 0);
    EXPECT_EQ(Widget_Add_Text_Button(area, 10, 70, 50, 0, 0, "x", 1, &target, 1), 0);
    EXPECT_TRUE(Items(area).empty());
    EXPECT_EQ(Widget_Add_Picture_Button(area, 10, 10, 20, 30, 0, 0, "a.bmp", nullptr, WHITE_CI, 1, &target, 1), 30);
    EXPECT_EQ(Clicks().size(), 1u);
    Widget_Set_Hint("Hinweis", 0, 0);
    EXPECT_EQ(Widget_Tooltip_Count, 0);
    EXPECT_EQ(Widget_Button_Count, 0);
}

TEST_F(Buttons, TooltipTextIsSplitIntoAtMostFiveLinesOf99) {
    const std::string a250(250, 'a');
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"250 characters", a250, {std::string(99, 'a'), std::string(99, 'a'), std::string(52, 'a')}},
        {"seven lines", "eins\nzwei\ndrei\nvier\nfünf\nsechs\nsieben"_cp,
         {"eins", "zwei", "drei", "vier", "fünf"_cp}},
        {"ends in a line feed", "Wert\n", {"Wert", ""}},
        {"full line then a line feed", std::string(99, 'b') + "\nc", {std::string(99, 'b'), "c"}},
        {"beyond five full lines", std::string(600, 'd'),
         {std::string(99, 'd'), std::string(99, 'd'), std::string(99, 'd'), std::string(99, 'd'),
          std::string(99, 'd')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        Widget_Add_Frame_Button(area, 40, 30, 22, 0, 0, BLACK_CI, BLACK_CI, "x", 1, &target, 1);
        Widget_Set_Hint(c.text.c_str(), 1, 0);
        ASSERT_EQ(Widget_Tooltip_Count, 1);
        const Widget_Tooltip* t = Widget_Get_Tooltip(0);
        ASSERT_EQ(t->line_count, static_cast<int>(c.lines.size()));
        int widest = 0;
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            EXPECT_EQ(std::string(t->lines[k]), c.lines[k]) << k;
            if (!c.lines[k].empty())
                widest = std::max(widest, Area_Text_Width_In_Font(c.lines[k].c_str(), FONT_STANDARD) + 3);
        }
        EXPECT_EQ(t->height, 12 * t->line_count + 6);
        EXPECT_EQ(t->width, widest + 6);
        EXPECT_EQ(t->x1, 40);
        EXPECT_EQ(t->x2, 60);
        EXPECT_EQ(t->sheet_key, escape);
    }
    // A disabled widget gets no tooltip; the 101st is ignored.
    Rebuild();
    Widget_Add_Frame_Button(area, 40, 30, 22, 0, 0, BLACK_CI, BLACK_CI, "x", 1, &target, 0);
    Widget_Set_Hint("Hinweis", 0, 0);
    EXPECT_EQ(Widget_Tooltip_Count, 0);
    Rebuild();
    Widget_Add_Frame_Button(area, 40, 30, 22, 0, 0, BLACK_CI, BLACK_CI, "x", 1, &target, 1);
    for (int i = 0; i < 101; ++i) Widget_Set_Hint("Hinweis", 0, 0);
    EXPECT_EQ(Widget_Tooltip_Count, WIDGET_HOVER_MAX);
}

// ---- Painting ---------------------------------------------------------------------------------

TEST_F(Buttons, RolloverBoundsAreExclusiveAndANeighbourKeepsTheFirstRolloverUntilBothAreLeft) {
    const std::string a = Write_Bmp("a.bmp", 40, 20, Blue);
    const std::string a_ro = Write_Bmp("a_ro.bmp", 40, 20, Red);
    const std::string b = Write_Bmp("b.bmp", 40, 20, Green);
    const std::string b_ro = Write_Bmp("b_ro.bmp", 40, 20, Yellow);
    const int white = Nearest_Color_Index(255, 255, 255);
    // A over area x 200..240, B over 240..280, both y 50..70.
    Widget_Add_Hover_Picture_Button(area, 200, 50, 20, 40, 0, 0, a.c_str(), nullptr, a_ro.c_str(), nullptr, white, 1,
                                    &target, 1);
    Widget_Add_Hover_Picture_Button(area, 240, 50, 20, 40, 0, 0, b.c_str(), nullptr, b_ro.c_str(), nullptr, white, 2,
                                    &target, 1);
    ASSERT_EQ(Widget_Button_Count, 2);
    Area_Update(area);
    const int ay = kOrigin + 60, a_mid = kOrigin + 220, b_mid = kOrigin + 262;
    ASSERT_TRUE(Is(a_mid, ay, 0x0000FF));
    ASSERT_TRUE(Is(b_mid, ay, 0x00FF00));

    struct Step {
        const char* what;
        int x, y;
        std::uint32_t a, b;
    } steps[] = {
        {"on A's left bound", kOrigin + 200, ay, 0x0000FF, 0x00FF00},
        {"on A's top bound", a_mid, kOrigin + 50, 0x0000FF, 0x00FF00},
        {"on the shared bound", kOrigin + 240, ay, 0x0000FF, 0x00FF00},
        {"just inside A", kOrigin + 201, ay, 0xFF0000, 0x00FF00},
        {"on into B", b_mid, ay, 0xFF0000, 0x00FF00},
        // Leaving both draws the remembered (second) button's normal picture
        // into the saved rectangle.
        {"both left", b_mid, kOrigin + 90, 0x00FF00, 0x00FF00},
        {"into B alone", b_mid, ay, 0x00FF00, 0xFFFF00},
        {"B left", b_mid, kOrigin + 90, 0x00FF00, 0x00FF00},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Hover(s.x, s.y);
        EXPECT_TRUE(Is(a_mid, ay, s.a)) << std::hex << Rgb(a_mid, ay);
        EXPECT_TRUE(Is(b_mid, ay, s.b)) << std::hex << Rgb(b_mid, ay);
    }
}

TEST_F(Buttons, RolloverFollowsTheSheetMoveAndScrollAndOnlyTheEditedSheetsRecordsCount) {
    const std::string a = Write_Bmp("a.bmp", 40, 20, Blue);
    const std::string a_ro = Write_Bmp("a_ro.bmp", 40, 20, Red);
    Widget_Add_Hover_Picture_Button(area, 200, 50, 20, 40, 0, 0, a.c_str(), nullptr, a_ro.c_str(), nullptr, WHITE_CI,
                                    1, &target, 1);
    // The sheet moved by (30, 15): the button now lies there on the screen.
    dx = 30;
    dy = 15;
    Hover(kOrigin + 220, kOrigin + 60);
    EXPECT_FALSE(Is(kOrigin + 250, kOrigin + 75, 0xFF0000));
    Hover(kOrigin + 250, kOrigin + 75);
    EXPECT_TRUE(Is(kOrigin + 250, kOrigin + 75, 0xFF0000));
    Hover(0, 0);
    EXPECT_FALSE(Is(kOrigin + 250, kOrigin + 75, 0xFF0000));
    // A record whose escape area is not usable takes no part.
    Change_Activity_PS(escape, 0);
    Hover(kOrigin + 250, kOrigin + 75);
    EXPECT_FALSE(Is(kOrigin + 250, kOrigin + 75, 0xFF0000));
    Change_Activity_PS(escape, 1);
}

TEST_F(Buttons, TooltipBoxIsPlacedBySideAndRestoredAndTheFirstStaysOnANeighbour) {
    struct Case {
        int below, side;
    } cases[] = {{0, 3}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "below " << c.below << " side " << c.side);
        Rebuild();
        // Boxes x 40..60 and 60..80, y 30..48.
        Widget_Add_Frame_Button(area, 40, 30, 22, 0, 0, BLACK_CI, BLACK_CI, "a", 1, &target, 1);
        Widget_Set_Hint("Ein Hinweis\nzweite Zeile", c.below, c.side);
        Widget_Add_Frame_Button(area, 60, 30, 22, 0, 0, BLACK_CI, BLACK_CI, "b", 2, &target, 1);
        Widget_Set_Hint("Anderer Hinweis", c.below, c.side);
        Area_Update(area);
        const Widget_Tooltip* t = Widget_Get_Tooltip(0);
        ASSERT_NE(t, nullptr);
        const int centre = kOrigin + 50;
        const int left = c.side == 3 ? centre - t->width : centre;
        const int right = left + t->width;
        const int top = c.below ? kOrigin + 48 + 5 : kOrigin + 30 - 5 - t->height;
        const int bottom = top + t->height;
        std::vector<int> before;
        for (int y = top - 2; y <= bottom + 2; ++y)
            for (int x = left - 2; x <= right + 2; ++x) before.push_back(Px(x, y));

        Hover(kOrigin + 45, kOrigin + 40);
        const std::uint32_t grey = 0x404040;
        EXPECT_TRUE(Is(left, top + 3, grey));
        EXPECT_TRUE(Is(right, top + 3, grey));
        EXPECT_TRUE(Is(left + 5, bottom, grey));
        EXPECT_FALSE(Is(left - 1, top + 3, grey));
        EXPECT_TRUE(Is(right - 1, top + 1, 0xFFFFFF));
        // Two lines of text inside.
        int ink = 0;
        for (int y = top + 2; y < bottom; ++y)
            for (int x = left + 1; x < right; ++x) ink += Is(x, y, grey);
        EXPECT_GT(ink, 40);
        // Onto the neighbour: the first tooltip stays, the second is not drawn.
        const std::vector<int> shown = [&] {
            std::vector<int> v;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) v.push_back(Px(x, y));
            return v;
        }();
        Hover(kOrigin + 70, kOrigin + 40);
        std::vector<int> still;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) still.push_back(Px(x, y));
        EXPECT_EQ(still, shown);
        // Off both: the pixels come back.
        Hover(kOrigin + 300, kOrigin + 300);
        std::vector<int> after;
        for (int y = top - 2; y <= bottom + 2; ++y)
            for (int x = left - 2; x <= right + 2; ++x) after.push_back(Px(x, y));
        EXPECT_EQ(after, before);
    }
}

// ---- Strip buttons ------------------------------------------------------------------------------

TEST_F(Buttons, ToolImportButtonIsGreyedWhileTheToolIsMissing) {
    setenv("EXEC", dir.c_str(), 1);
    exec_set = true;
    const int grey = Nearest_RGB_Color(198, 195, 198);
    struct Case {
        const char* what;
        bool installed;
        int caller;
        int expected;
    } cases[] = {
        {"tool missing, caller enables", false, 1, 0},
        {"tool missing, caller disables", false, 0, 0},
        {"tool installed, caller enables", true, 1, 1},
        {"tool installed, caller disables", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tool = dir + "/Forcepik.exe";
        if (c.installed) {
            std::ofstream(tool) << "#!/bin/sh\n";
            chmod(tool.c_str(), 0755);
        } else {
            unlink(tool.c_str());
        }
        Rebuild();
        int enabled = c.caller;
        const int width = Widget_Add_Tool_Import_Button(10, 60, nullptr, 5, &target, &enabled);
        const std::vector<Area_Item*> buttons = Items(area, AREA_BITMAP_BUTTON);
        ASSERT_EQ(buttons.size(), 1u);
        ASSERT_NE(buttons[0]->enabled, nullptr);
        EXPECT_EQ(*buttons[0]->enabled, c.expected);
        EXPECT_NE(buttons[0]->enabled, &enabled);
        EXPECT_EQ(buttons[0]->x + 51 - 10, width);
        EXPECT_EQ(buttons[0]->y, 60 - 23);
        bool label = false, tool_text = false;
        for (const Area_Item* text : Items(area, AREA_TEXT)) {
            EXPECT_EQ(text->value == grey, c.expected == 0) << text->text;
            label |= std::string(text->text) == "Lagergrößen importieren aus "_cp;
            tool_text |= std::string(text->text) == "Q7-";
        }
        EXPECT_TRUE(label);
        // The tool's name is a picture while enabled, else a text.
        EXPECT_EQ(tool_text, c.expected == 0);
        EXPECT_EQ(Items(area, AREA_BITMAP).size(), c.expected ? 1u : 0u);
    }
}

}  // namespace
