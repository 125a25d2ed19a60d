// Buttons, double lines and underlined texts as area items: the items they
// add, their clicks and how they look.
#include "forms/areas/area_buttons.h"

#include <string>
#include <vector>

#include "area_screen.h"
#include "forms/areas/area_draw.h"
#include "platform/fontcodes.h"
#include "support/gui.h"

namespace {

class AreaButtons : public AreaScreen {
protected:
    void SetUp() override {
        AreaScreen::SetUp();
        area = Area_Create(100, 100, 700, 500, 0, 0);
        Area_Set_Frameflag(area, 0);
        Area_Set_Background(area, Nearest_RGB_Color(255, 255, 255));
    }
    std::vector<Area_Item*> Items() {
        std::vector<Area_Item*> v;
        for (Area_Item* i = Area_Get(area)->first; i; i = i->next) v.push_back(i);
        return v;
    }
    Area_Item* Find(int kind) {
        for (Area_Item* i : Items())
            if (i->kind == kind) return i;
        return nullptr;
    }
    int area = -1;
};

TEST_F(AreaButtons, UnderlineStyles) {
    struct Case {
        int style;
        std::vector<int> line_ys;
    } cases[] = {{0, {}}, {1, {45}}, {2, {45, 46}}, {7, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Area_Clear(area);
        int w = Gui_Add_Underlined_Text(area, 20, 40, FONT_STANDARD, 3, c.style, "Wand %d: %s", 2, "Rippe");
        std::vector<Area_Item*> items = Items();
        ASSERT_EQ(items.size(), 1 + c.line_ys.size());
        EXPECT_EQ(items[0]->kind, AREA_TEXT);
        EXPECT_STREQ(items[0]->text, "Wand 2: Rippe");
        EXPECT_EQ(w, Area_Text_Width_In_Font("Wand 2: Rippe", FONT_STANDARD) + 3);
        for (std::size_t i = 0; i < c.line_ys.size(); ++i) {
            Area_Item* line = items[i + 1];
            EXPECT_EQ(line->kind, AREA_LINE);
            EXPECT_EQ(line->x, 20);
            EXPECT_EQ(line->x2, 20 + w);
            EXPECT_EQ(line->y, c.line_ys[i]);
            EXPECT_EQ(line->y2, c.line_ys[i]);
        }
    }
    // A text longer than 255 characters is cut.
    Area_Clear(area);
    std::string long_text(400, 'x');
    Gui_Add_Underlined_Text(area, 0, 20, FONT_STANDARD, 0, 0, "%s", long_text.c_str());
    EXPECT_EQ(std::string(Items()[0]->text).size(), 255u);
}

TEST_F(AreaButtons, DoubleLine) {
    Gui_Add_Double_Line(area, 5, 30, 100, 9);
    std::vector<Area_Item*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->y, 30);
    EXPECT_EQ(items[1]->y, 31);
    EXPECT_EQ(items[1]->x2, 105);
    EXPECT_EQ(items[1]->value, 9);
}

TEST_F(AreaButtons, BitmapButtonItems) {
    int target = 0;
    int black = Nearest_RGB_Color(0, 0, 0);
    int grey = Nearest_RGB_Color(170, 170, 170);
    struct Case {
        int state, width;
        const char* face;
        bool click, edge;
        int text_colour;
    } cases[] = {
        {1, 120, "Button300.bmp", true, true, black},
        {0, 120, "Button300i.bmp", false, true, grey},
        {2, 120, "Button300i.bmp", false, true, grey},
        {1, 300, "Button300.bmp", true, false, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Area_Clear(area);
        Gui_Add_Bitmap_Button(area, 30, 60, c.width, "Speichern", FONT_STANDARD, black, c.state, &target, 5);
        Area_Item* face = Find(AREA_BITMAP);
        ASSERT_NE(face, nullptr);
        EXPECT_STREQ(face->text, c.face);
        EXPECT_EQ(face->x, 30);
        EXPECT_EQ(face->y, 47);
        EXPECT_EQ(face->x2, 30 + c.width);
        EXPECT_EQ(face->y2, 66);
        Area_Item* click = Find(AREA_CLICK_AREA);
        EXPECT_EQ(click != nullptr, c.click);
        if (click) {
            EXPECT_EQ(click->extra, 18);
            EXPECT_EQ(click->value2, 5);
            EXPECT_EQ(click->target, &target);
            EXPECT_EQ(click->y, 47);
            EXPECT_EQ(click->y2, 66);
        }
        Area_Item* text = Find(AREA_TEXT);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->value, c.text_colour);
        EXPECT_EQ(text->x, 30 + (c.width - Gui_Item_Text_Width("Speichern", FONT_STANDARD) - 3) / 2 - 1);
        int lines = 0;
        for (Area_Item* i : Items()) lines += i->kind == AREA_LINE;
        EXPECT_EQ(lines, c.edge ? 2 : 0);
    }
}

TEST_F(AreaButtons, BitmapButtonLooks) {
    int target = 0;
    Gui_Add_Bitmap_Button(area, 30, 60, 120, "OK", FONT_STANDARD, Nearest_RGB_Color(0, 0, 0), 1, &target, 5);
    Gui_Add_Bitmap_Button(area, 30, 100, 120, "Nein", FONT_STANDARD, Nearest_RGB_Color(0, 0, 0), 0, &target, 6);
    Area_Redraw(area);
    // Face pixels from our pictures (a light grey face), the right edge line.
    EXPECT_TRUE(Near(Rgb(140, 150), 0xE2E1DD, 24));
    EXPECT_TRUE(Near(Rgb(250, 150), 0xB0B0B0, 2));  // enabled edge (176, 176, 176)
    EXPECT_TRUE(Near(Rgb(250, 190), 0xCECECE, 2));  // disabled edge (206, 206, 206)
    EXPECT_GT(Count(130, 180, 250, 200, 0xAAAAAA), 0);  // grey text of the disabled one
    EXPECT_EQ(Count(130, 140, 250, 160, 0xAAAAAA), 0);
    // Clicking is left to the editing loop; the click area covers the face.
    Area_Item* click = Find(AREA_CLICK_AREA);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->x, 30);
    EXPECT_EQ(click->x2, 150);
}

TEST_F(AreaButtons, FrameButton) {
    int target = 0;
    int frame = Nearest_RGB_Color(0, 0, 128);
    struct Case {
        int state, fill;
        std::uint32_t face, edge, text;
        bool click;
    } cases[] = {
        {1, -1, 0xD4D2CC, 0x000080, 0x000080, true},
        {0, -1, 0xE6E4DE, 0xBCBAB4, 0xAAAAAA, false},
        {1, Nearest_RGB_Color(200, 220, 240), 0xC8DCF0, 0x000080, 0x000080, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Area_Clear(area);
        Gui_Add_Frame_Button(area, 40, 60, 100, c.fill, c.fill, "Befestigung", FONT_STANDARD, frame, c.state,
                             &target, 3);
        Area_Redraw(area);
        int X = 140, Y = 160;  // screen
        EXPECT_EQ(Rgb(X + 3, Y - 10), c.face);
        EXPECT_EQ(Rgb(X + 50, Y - 13), c.edge);   // top
        EXPECT_EQ(Rgb(X, Y), c.edge);             // left
        EXPECT_EQ(Rgb(X + 100, Y), c.edge);       // right
        EXPECT_EQ(Rgb(X + 50, Y + 6), c.edge);    // bottom
        EXPECT_EQ(Rgb(X + 1, Y), 0xFFFFFFu);      // inner frame
        EXPECT_EQ(Rgb(X + 99, Y), 0xFFFFFFu);
        EXPECT_EQ(Rgb(X + 50, Y - 12), 0xFFFFFFu);
        EXPECT_EQ(Rgb(X + 50, Y + 5), 0xFFFFFFu);
        EXPECT_GT(Count(X + 2, Y - 11, X + 98, Y + 4, c.text), 0);
        EXPECT_EQ(Find(AREA_CLICK_AREA) != nullptr, c.click);
    }
}

TEST_F(AreaButtons, BadAreaAddsNothing) {
    int target = 0;
    Gui_Add_Bitmap_Button(-1, 0, 20, 100, "x", FONT_STANDARD, 0, 1, &target, 1);
    Gui_Add_Frame_Button(AREA_COUNT, 0, 20, 100, -1, -1, "x", FONT_STANDARD, 0, 1, &target, 1);
    EXPECT_EQ(Gui_Add_Underlined_Text(-1, 0, 20, FONT_STANDARD, 0, 1, "x"), 0);
    Gui_Add_Double_Line(-1, 0, 0, 5, 0);
    EXPECT_TRUE(Items().empty());
}

}  // namespace
