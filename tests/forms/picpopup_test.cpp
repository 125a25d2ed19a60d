// Picture pop-ups run headless with event scripts, the zoom animation, the
// visual-check button, state texts, bars and the HLS shading of colours.
#include "forms/picpopup.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "draw_screen.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

namespace {

class PicPopup : public DrawScreen {
protected:
    static int Font0_Height() {
        Pop_RFont(0);
        int h = RFONT_HEIGHT;
        Push_RFont();
        return h;
    }
    static int Font0_Width(const char* text) {
        Pop_RFont(0);
        int x1, y1, x2, y2;
        pxQTxX(text, -1, &x1, &y1, &x2, &y2);
        Push_RFont();
        return x2;
    }
    static bool Near(std::uint32_t got, std::uint32_t want) {
        for (int shift : {0, 8, 16}) {
            int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
            if (std::abs(a - b) > 24) return false;
        }
        return true;
    }
    // A strip of three 40 x 30 pictures (red, green, blue) 45 pixels apart,
    // the gaps in the transparent grey.
    std::string Strip() {
        return Write_Bmp("strip.bmp", 135, 30, [](int x, int) -> std::uint32_t {
            if (x % 45 >= 40) return 0xC0C0C0;
            static const std::uint32_t colours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
            return colours[x / 45];
        });
    }
    // The same pictures one under the other, for the list.
    std::string Column_Strip() {
        return Write_Bmp("column.bmp", 40, 105, [](int, int y) -> std::uint32_t {
            if (y % 35 >= 30) return 0xC0C0C0;
            static const std::uint32_t colours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
            return colours[y / 35];
        });
    }
    Screen_Picture_Request Request(int x1, int y1, const char* title, bool column = false) {
        static const char* const comments[3] = {"Nagel", "Schraube", "Klammer"};
        strip = column ? Column_Strip() : Strip();
        return Screen_Picture_Request{x1 + 30, y1 + 30, x1, y1, title, 40, 30, 3, comments, strip.c_str()};
    }
    std::string strip;
};

TEST_F(PicPopup, ShadeKeepsAColourAtZeroPercentAndBlackAndGreys) {
    const int colours[][3] = {{100, 72, 49}, {0, 0, 150},    {132, 97, 66}, {64, 128, 192}, {255, 251, 240},
                              {1, 2, 3},     {255, 255, 255}, {255, 0, 0},   {12, 200, 99},  {250, 5, 128}};
    for (const auto& c : colours) {
        int r = c[0], g = c[1], b = c[2];
        Shade_RGB(&r, &g, &b, 0);
        EXPECT_EQ(r, c[0]);
        EXPECT_EQ(g, c[1]);
        EXPECT_EQ(b, c[2]);
        int index = Nearest_RGB_Color(c[0], c[1], c[2]);
        EXPECT_EQ(Shade_Color(index, 0), index);
    }
    for (double percent : {-100.0, -40.0, 0.0, 40.0, 250.0}) {
        int r = 0, g = 0, b = 0;
        Shade_RGB(&r, &g, &b, percent);
        EXPECT_EQ(r + g + b, 0) << percent;
        EXPECT_EQ(Shade_Color(BLACK_CI, percent), Shade_Color(BLACK_CI, 0));
        int gr = 120, gg = 120, gb = 120;
        Shade_RGB(&gr, &gg, &gb, percent);
        EXPECT_EQ(gr, gg);
        EXPECT_EQ(gg, gb);
    }
    // Lightness 0.5 * 1.4 = 0.7 for the pure red: (255, 102, 102); darker by
    // 40 %: lightness 0.3 (153, 0, 0).
    int r = 255, g = 0, b = 0;
    Shade_RGB(&r, &g, &b, 40);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 102);
    EXPECT_EQ(b, 102);
    r = 255, g = 0, b = 0;
    Shade_RGB(&r, &g, &b, -40);
    EXPECT_EQ(r, 153);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    // White made lighter stays within the component range.
    r = g = b = 255;
    Shade_RGB(&r, &g, &b, 40);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 255);
    int grey = Nearest_RGB_Color(100, 100, 100);
    EXPECT_EQ(Wt_Palette_Rgb(Shade_Color(grey, 40)), 0x8C8C8Cu);
}

TEST_F(PicPopup, BarsSpanEightPixelsPerUnit) {
    const int red = Nearest_RGB_Color(255, 0, 0);
    Screen_Fill_Bar(100, 200, 2.5, red);
    EXPECT_EQ(pxQFgc(), red);
    for (int x = 95; x <= 125; ++x) EXPECT_EQ(Px(x, 195) == red, x >= 99 && x <= 120) << x;
    for (int y = 185; y <= 208; ++y) EXPECT_EQ(Px(110, y) == red, y >= 190 && y <= 203) << y;
    // 1.99 units: 15.92 pixels, truncated.
    pxCls();
    Screen_Fill_Bar(100, 200, 1.99, red);
    EXPECT_EQ(Px(115, 195), red);
    EXPECT_NE(Px(116, 195), red);
    // The wiping bar takes the sheet background and keeps the colour.
    const int green = Nearest_RGB_Color(0, 255, 0);
    pxFgc(green);
    Screen_Draw_Bar(100, 200, 1);
    EXPECT_EQ(pxQFgc(), green);
    EXPECT_EQ(Px(104, 195), GetRWBColor(-1));
    EXPECT_EQ(Px(112, 195), red);
}

TEST_F(PicPopup, StateTextsTakeTheStateColour) {
    const int magenta = Nearest_RGB_Color(255, 0, 255);
    const int keep_colour = Nearest_RGB_Color(0, 0, 255);
    struct Case {
        int state;
        int code;
    } cases[] = {{5, -9}, {1, -9}, {0, -1}, {-1, -6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        pxFgc(magenta);
        pxRect(40, 20, 200, 60);
        pxFgc(keep_colour);
        Pop_RFont(FONT_SMALL);
        Screen_Draw_State_Text(50, 50, "MMMM", FONT_STANDARD, c.state);
        EXPECT_EQ(Wt_Current_Font(), FONT_SMALL);
        Push_RFont();
        EXPECT_EQ(pxQFgc(), keep_colour);
        int inked = 0, other = 0;
        for (int y = 20; y <= 60; ++y)
            for (int x = 40; x <= 200; ++x) {
                if (Px(x, y) == GetRWBColor(c.code)) ++inked;
                else if (Px(x, y) != magenta) ++other;
            }
        EXPECT_GT(inked, 20);
        EXPECT_EQ(other, 0);
    }
}

TEST_F(PicPopup, FlashLineShowsTheOutlineAndLeavesTheScreen) {
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 500; x += 7) {
            pxFgc((x + y) % 200);
            pxDot(x, y);
        }
    std::vector<int> before;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 500; ++x) before.push_back(Px(x, y));
    const int red = Nearest_RGB_Color(255, 0, 0);
    pxFgc(red);
    Screen_Flash_Line(10, 10, 20, 20, 100, 100, 400, 300, 0);
    std::vector<int> after;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 500; ++x) after.push_back(Px(x, y));
    EXPECT_EQ(before, after);
    EXPECT_EQ(pxQFgc(), red);
    // The last step was shown: the end rectangle's outline on the screen.
    EXPECT_NE(Wt_Presented_Pixel(250, 100), Px(250, 100));
    EXPECT_NE(Wt_Presented_Pixel(400, 200), Px(400, 200));
    // Copy mode again.
    pxDot(0, 0);
    EXPECT_EQ(Px(0, 0), red);
    pxDot(0, 0);
    EXPECT_EQ(Px(0, 0), red);
}

TEST_F(PicPopup, PictureChoiceReturnsThePickedNumberAndRemembersThePointer) {
    const int rh = Font0_Height();
    const int x1 = 200, y1 = 150;
    auto centre_x = [&](int i) { return x1 + 7 + i * 45 + 22; };
    const int cy = y1 + rh + 12 + 17;
    const std::string shot = dir + "/choice.png";

    Script("snapshot " + shot + "\nclick " + std::to_string(centre_x(1)) + " " + std::to_string(cy) + "\n");
    EXPECT_EQ(Screen_Picture_Choice(Request(x1, y1, "Wahl")), 2);
    int w = 0, h = 0;
    std::vector<std::uint32_t> png = Read_Png(shot, &w, &h);
    ASSERT_EQ(w, NPIXEL_X);
    auto at = [&](int x, int y) { return png[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x]; };
    // 3 pictures of 40 pixels under a short title: 146 pixels wide.
    EXPECT_NE(at(x1 + 146, y1 + 3), 0u);
    EXPECT_EQ(at(x1 + 147, y1 + 3), 0u);
    // Each button shows its picture of the strip.
    EXPECT_TRUE(Near(at(centre_x(0), cy), 0xFF0000));
    EXPECT_TRUE(Near(at(centre_x(1), cy), 0x00FF00));
    EXPECT_TRUE(Near(at(centre_x(2), cy), 0x0000FF));

    // The picture picked last has the keyboard focus: Space picks 2 again,
    // and the pointer stays where the user left it.
    Script("key space\n");
    msStCu(20, 700);
    EXPECT_EQ(Screen_Picture_Choice(Request(x1, y1, "Wahl")), 2);
    EXPECT_EQ(M_XPOS, 20);
    EXPECT_EQ(M_YPOS, 700);
    Script("click " + std::to_string(centre_x(2)) + " " + std::to_string(cy) + "\n");
    EXPECT_EQ(Screen_Picture_Choice(Request(x1, y1, "Wahl")), 3);
    // A click on the sheet's free area or outside it chooses nothing.
    Script("click " + std::to_string(x1 + 3) + " " + std::to_string(y1 + 3) + "\n");
    EXPECT_EQ(Screen_Picture_Choice(Request(x1, y1, "Wahl")), SCREEN_PICTURE_NONE);
    Script("click 20 700\n");
    EXPECT_EQ(Screen_Picture_Choice(Request(x1, y1, "Wahl")), SCREEN_PICTURE_NONE);
    // Without input the sheet ends as closed.
    Script("");
    EXPECT_EQ(Screen_Picture_Choice(Request(x1, y1, "Wahl")), SCREEN_PICTURE_CLOSED);
    // The screen under the pop-up is back.
    EXPECT_EQ(Inked(x1, y1, x1 + 146, y1 + rh + 50), 0);
}

TEST_F(PicPopup, PictureChoiceUnderALongTitleAndAtTheScreenEdge) {
    const int rh = Font0_Height();
    const char* title = "Bitte wählen Sie die Art der Verbindungsmittel aus"_cp;
    const int tw = Font0_Width(title);
    ASSERT_GT(tw + 16, 146);
    const int sheet_w = tw + 16;
    int x1 = NPIXEL_X - 60, y1 = 300, x2 = x1 + sheet_w, y2 = y1 + rh + 12 + 30 + 8;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ASSERT_LT(x1, NPIXEL_X - 60);
    // The buttons are centred under the title.
    const int start = (sheet_w - 130) / 2 - 1;
    Script("click " + std::to_string(x1 + start + 45 * 2 + 22) + " " + std::to_string(y1 + rh + 12 + 17) + "\n");
    EXPECT_EQ(Screen_Picture_Choice(Request(NPIXEL_X - 60, 300, title)), 3);
}

TEST_F(PicPopup, PictureListStacksThePicturesBesideTheirTexts) {
    const int rh = Font0_Height();
    const int x1 = 300, y1 = 100;
    int sheet_w = std::max(40 + 16, Font0_Width("Auswahl") + 16);
    for (const char* c : {"Nagel", "Schraube", "Klammer"}) sheet_w = std::max(sheet_w, 40 + Font0_Width(c) + 21);
    const int bx = x1 + sheet_w - 40 - 8 + 22;
    auto row_y = [&](int i) { return y1 + rh + 12 + i * 35 + 17; };
    const std::string shot = dir + "/list.png";
    Script("snapshot " + shot + "\nclick " + std::to_string(bx) + " " + std::to_string(row_y(2)) + "\n");
    EXPECT_EQ(Screen_Picture_List(Request(x1, y1, "Auswahl", true)), 3);
    int w = 0, h = 0;
    std::vector<std::uint32_t> png = Read_Png(shot, &w, &h);
    ASSERT_EQ(w, NPIXEL_X);
    auto at = [&](int x, int y) { return png[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x]; };
    EXPECT_TRUE(Near(at(bx, row_y(0)), 0xFF0000));
    EXPECT_TRUE(Near(at(bx, row_y(1)), 0x00FF00));
    EXPECT_TRUE(Near(at(bx, row_y(2)), 0x0000FF));
    // The sheet ends at W; the texts stand left of the pictures.
    EXPECT_NE(at(x1 + sheet_w, y1 + 3), 0u);
    EXPECT_EQ(at(x1 + sheet_w + 1, y1 + 3), 0u);
    int text_pixels = 0;
    for (int y = row_y(1) - 12; y <= row_y(1) + 8; ++y)
        for (int x = x1 + 8; x < x1 + 8 + Font0_Width("Schraube"); ++x)
            if (at(x, y) == 0x000000) ++text_pixels;
    EXPECT_GT(text_pixels, 10);

    Script("click " + std::to_string(bx) + " " + std::to_string(row_y(0)) + "\n");
    EXPECT_EQ(Screen_Picture_List(Request(x1, y1, "Auswahl", true)), 1);
    Script("key space\n");
    EXPECT_EQ(Screen_Picture_List(Request(x1, y1, "Auswahl", true)), 1);
}

TEST_F(PicPopup, CheckButtonEndsTheEditWithItsCode) {
    Define_Prop_Sheet(200, 200, 400, 300, 1, 0, "", 2, 0);
    int button = Screen_Add_Check_Button(250, 240, 77);
    EXPECT_GT(button, 0);
    Activate_Prop_Sheet();
    // The eye is drawn on the button face.
    int ink = 0;
    for (int y = 240; y < 240 + 24; ++y)
        for (int x = 250; x < 250 + 39; ++x)
            if (Px(x, y) == GetRWBColor(-7)) ++ink;
    EXPECT_GT(ink, 40);
    Script("click 265 250\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    Undefine_Prop_Sheet();
}

}  // namespace
