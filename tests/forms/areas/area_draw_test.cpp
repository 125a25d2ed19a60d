// Drawing of area items on the headless screen: culling, shading, fields,
// glyphs, pictures and scrolling, checked pixel by pixel.
#include "forms/areas/area_draw.h"

#include <cstring>

#include "area_screen.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/propsheet.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0xBEBEBE;

class AreaDraw : public AreaScreen {
protected:
    // An area at a known screen place on a white background, no frame.
    int Make(int x1, int y1, int x2, int y2, int hslider = 0, int vslider = 0) {
        int a = Area_Create(x1, y1, x2, y2, hslider, vslider);
        Area_Set_Background(a, Nearest_RGB_Color(255, 255, 255));
        Area_Set_Frameflag(a, 0);
        return a;
    }
    // Paints the area as the sheet would, at its place with its offsets.
    void Paint(int a) { Area_Redraw(a); }
};

TEST_F(AreaDraw, TextsBelowOrAboveTheAreaAreCulled) {
    const char* tall = "Ö|"_cp;   // 14 rows above the baseline in the title font
    const char* deep = "gp";       // 2 rows below the baseline
    int red = Nearest_RGB_Color(255, 0, 0);
    struct Case {
        const char* name;
        const char* text;
        int baseline;  // relative to the area's top (y1 = 100) or bottom (y2 = 300)
        bool from_bottom;
        bool drawn;
    } cases[] = {
        {"12 px below the bottom", tall, 12, true, true},
        {"13 px below the bottom", tall, 13, true, false},
        {"on the top edge", deep, 0, false, true},
        {"1 px above the top", deep, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Delete_All();
        int a = Make(100, 100, 400, 300);
        int y = c.from_bottom ? 200 + c.baseline : c.baseline;
        Area_Add_Text(a, 20, y, c.text, FONT_TITLE, red, 0);
        Paint(a);
        int inked = Count(100, 100, 400, 300, 0xFF0000);
        EXPECT_EQ(inked > 0, c.drawn) << inked;
    }
}

TEST_F(AreaDraw, ShadedTextsMixBackgroundAndTextColour) {
    struct Case {
        std::uint32_t background, text;
        int flag;
        std::uint32_t mix;
    } cases[] = {
        {kWhite, kBlack, AREA_FONT_SHADED, 0xA5A5A5},        // 165
        {kWhite, kBlack, AREA_FONT_SHADED_LIGHT, 0xE5E5E5},  // 229
        {kBlack, kWhite, AREA_FONT_SHADED, 0x595959},        // 89
        {kBlack, kWhite, AREA_FONT_SHADED_LIGHT, 0x191919},  // 25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mix);
        Area_Delete_All();
        int a = Make(100, 100, 400, 300);
        auto index = [](std::uint32_t rgb) {
            return Nearest_RGB_Color(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
        };
        Area_Set_Background(a, index(c.background));
        Area_Add_Text(a, 20, 40, "Nachweis", FONT_STANDARD | c.flag, index(c.text), 0);
        Paint(a);
        EXPECT_GT(Count(100, 100, 400, 300, c.mix), 0);
        EXPECT_GT(Count(100, 100, 400, 300, c.text), 0);
        // The mix lies one pixel right of the text: the rightmost inked column is mixed.
        int right = -1;
        for (int x = 100; x <= 400; ++x)
            for (int y = 100; y <= 300; ++y)
                if (Rgb(x, y) != c.background) right = x;
        bool mixed_right = false;
        for (int y = 100; y <= 300; ++y) mixed_right |= Rgb(right, y) == c.mix;
        EXPECT_TRUE(mixed_right);
    }
}

TEST_F(AreaDraw, BoldDrawsTwiceOnePixelApart) {
    int a = Make(100, 100, 400, 300);
    Area_Add_Text(a, 20, 40, "l", FONT_STANDARD, Nearest_RGB_Color(0, 0, 0), 0);
    Area_Add_Text(a, 20, 80, "l", FONT_STANDARD | AREA_FONT_BOLD, Nearest_RGB_Color(0, 0, 0), 0);
    Paint(a);
    int plain = Count(100, 120, 400, 145, kBlack);
    int bold = Count(100, 160, 400, 185, kBlack);
    EXPECT_GT(plain, 0);
    EXPECT_EQ(bold, 2 * plain);  // a one-pixel stem becomes two pixels wide
}

TEST_F(AreaDraw, NumberFieldEnabledAndDisabled) {
    double value = 12.5;
    int enabled = 1;
    int blue = Nearest_RGB_Color(0, 0, 200);
    struct Case {
        int enabled;
        const char* inactive;
        std::uint32_t inside, frame;
    } cases[] = {
        {1, nullptr, kWhite, kBlack},
        {0, nullptr, 0xFFFBF0, kGrey},
        {0, "---", 0xFFFBF0, kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        Area_Delete_All();
        int a = Make(100, 100, 400, 300);
        Area_Set_Background(a, Nearest_RGB_Color(255, 251, 240));
        enabled = c.enabled;
        Area_Add_Number_Field(a, 50, 50, &value, "%8.2f", FONT_STANDARD, blue, &enabled);
        if (c.inactive) Area_Set_Inactive_Text(a, c.inactive);
        Paint(a);
        int X = 150, Y = 150;
        EXPECT_EQ(Rgb(X - 5, Y - 12), c.inside);        // inside the box, off the text
        EXPECT_EQ(Rgb(X - 7, Y - 13), c.frame);         // the frame's corner dot
        EXPECT_EQ(Rgb(X - 6, Y - 13), c.inside);        // the dots leave gaps
        EXPECT_EQ(Rgb(X - 7, Y - 13 + 2), c.frame);
        EXPECT_GT(Count(X, Y - 13, X + 80, Y + 5, 0x0000C8), 0);  // the text keeps its colour
    }
    // The inactive text replaces the value: a shorter text, fewer inked pixels.
    Area_Delete_All();
    int a = Make(100, 100, 400, 300);
    enabled = 0;
    Area_Add_Number_Field(a, 50, 50, &value, "%8.2f", FONT_STANDARD, blue, &enabled);
    Paint(a);
    int value_ink = Count(150, 137, 250, 155, 0x0000C8);
    Area_Set_Inactive_Text(a, "-");
    Paint(a);
    int inactive_ink = Count(150, 137, 250, 155, 0x0000C8);
    EXPECT_GT(inactive_ink, 0);
    EXPECT_LT(inactive_ink, value_ink);
}

// The glyph's set bits in the colour, clear bits in the background.
void Expect_Glyph(const unsigned char* glyph, int w, int h, int x, int y, std::uint32_t colour,
                  std::uint32_t background) {
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            bool set = glyph[2 * r + c / 8] & (0x80 >> (c % 8));
            ASSERT_EQ(AreaScreen::Rgb(x + c, y + r), set ? colour : background)
                << "row " << r << " column " << c;
        }
}

TEST_F(AreaDraw, CheckBoxAndRadioGlyphs) {
    int state = 0, radio = 2, enabled = 1, disabled = 0;
    int green = Nearest_RGB_Color(0, 128, 0);
    int a = Make(100, 100, 400, 300);
    Area_Add_Check_Box(a, 50, 30, "an", FONT_STANDARD, green, &state, &enabled);
    Area_Add_Check_Box(a, 50, 60, nullptr, FONT_STANDARD, green, &state, &disabled);
    Area_Add_Radio_Button(a, 50, 90, "eins", FONT_STANDARD, green, 2, &radio, &enabled);
    Area_Add_Radio_Button(a, 50, 120, "zwei", FONT_STANDARD, green, 3, &radio, &enabled);
    Paint(a);
    Expect_Glyph(Area_Glyph_Check_Off, 13, 13, 130, 120, 0x008000, kWhite);
    Expect_Glyph(Area_Glyph_Check_Off, 13, 13, 130, 150, kGrey, kWhite);
    Expect_Glyph(Area_Glyph_Radio_On, 12, 12, 130, 180, 0x008000, kWhite);
    Expect_Glyph(Area_Glyph_Radio_Off, 12, 12, 130, 210, 0x008000, kWhite);
    // The bound values are read at drawing time.
    state = 1;
    radio = 3;
    Paint(a);
    Expect_Glyph(Area_Glyph_Check_On, 13, 13, 130, 120, 0x008000, kWhite);
    Expect_Glyph(Area_Glyph_Check_On, 13, 13, 130, 150, kGrey, kWhite);
    Expect_Glyph(Area_Glyph_Radio_Off, 12, 12, 130, 180, 0x008000, kWhite);
    Expect_Glyph(Area_Glyph_Radio_On, 12, 12, 130, 210, 0x008000, kWhite);
    // A disabled box's text is grey as well.
    Area_Add_Check_Box(a, 50, 160, "grau", FONT_STANDARD, green, &state, &disabled);
    Paint(a);
    EXPECT_GT(Count(150, 245, 250, 262, kGrey), 0);
    EXPECT_EQ(Count(150, 245, 250, 262, 0x008000), 0);
}

TEST_F(AreaDraw, ChoiceFieldShowsTheSelectionCutAtTheField) {
    Area_Choice_Entry entries[] = {{Nearest_RGB_Color(200, 0, 0), "kurz"},
                                   {Nearest_RGB_Color(0, 0, 200), "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}};
    int selected = 0, enabled = 1;
    int a = Make(100, 100, 600, 300);
    Area_Add_Choice_Field(a, 50, 50, entries, FONT_STANDARD, 6, 2, &selected, &enabled);
    int o = Area_Get(a)->last->extra;
    o += o % 2;
    Paint(a);
    int X = 150, Y = 150;
    EXPECT_GT(Count(X, Y - 12, X + o, Y + 4, 0xC80000), 0);
    EXPECT_EQ(Rgb(X + o + 23, Y - 12), kWhite);
    EXPECT_EQ(Rgb(X - 7, Y - 13), kBlack);
    // The drop-down glyph at X + o + 10, Y - 10.
    Expect_Glyph(Area_Glyph_Drop_Down, 13, 13, X + o + 10, Y - 10, kBlack, kWhite);
    selected = 1;
    Paint(a);
    EXPECT_GT(Count(X, Y - 12, X + o + 6, Y + 4, 0x0000C8), 0);
    EXPECT_EQ(Count(X + o + 7, Y - 14, X + o + 400, Y + 6, 0x0000C8), 0);
    // Disabled: no white box, grey frame.
    enabled = 0;
    Paint(a);
    EXPECT_EQ(Rgb(X + o + 23, Y - 12), kWhite);  // area background is white too
    EXPECT_EQ(Rgb(X - 7, Y - 13), kGrey);
}

TEST_F(AreaDraw, ListEntryHighlightFollowsTheSelection) {
    int selection = 0;
    int a = Make(100, 100, 400, 300);
    int bar = Nearest_RGB_Color(0, 80, 150);
    Area_Add_List_Entry(a, 50, 50, "Eintrag", FONT_STANDARD, Nearest_RGB_Color(0, 0, 0), 0, bar, 4, &selection);
    Paint(a);
    EXPECT_EQ(Rgb(148, 140), kWhite);
    selection = 4;
    Paint(a);
    EXPECT_EQ(Rgb(148, 140), 0x005096u);
    EXPECT_EQ(Rgb(148, 152), 0x005096u);
}

std::uint32_t Stripes(int x, int, void*) {
    static const std::uint32_t frames[4] = {0x808080, 0x00A000, 0xA0A000, 0xA00000};
    return frames[(x / 20) % 4];
}

TEST_F(AreaDraw, BitmapButtonDrawsTheNormalOrInactiveFrame) {
    Write_Bmp("knopf.bmp", 80, 16, Stripes);
    std::string path = dir + "/knopf.bmp";
    int target = 0, enabled = 1;
    int a = Make(100, 100, 400, 300);
    Area_Add_Bitmap_Button(a, 10, 10, 20, 16, path.c_str(), 0, Nearest_RGB_Color(255, 0, 255), 0,
                           nullptr, 3, &target, &enabled);
    Paint(a);
    EXPECT_TRUE(Near(Rgb(110, 110), 0x00A000));
    EXPECT_TRUE(Near(Rgb(129, 125), 0x00A000));
    EXPECT_EQ(Rgb(130, 126), kWhite);  // X2 - 1, Y2 - 1 is the last pixel
    enabled = 0;
    Paint(a);
    EXPECT_TRUE(Near(Rgb(110, 110), 0x808080));
}

std::uint32_t Solid(int, int, void* c) { return *static_cast<std::uint32_t*>(c); }

TEST_F(AreaDraw, PinnedBitmapIgnoresScrolling) {
    std::uint32_t colour = 0x3060C0;
    Write_Bmp("bild.bmp", 10, 10, Solid, &colour);
    std::string path = dir + "/bild.bmp";
    int a = Make(100, 100, 400, 300, 0, 1);
    Area_Add_Bitmap(a, path.c_str(), 20, 20, 29, 29, Nearest_RGB_Color(255, 0, 255));
    Area_Pin_Last_Bitmap(a);
    Area_Add_Bitmap(a, path.c_str(), 60, 60, 69, 69, Nearest_RGB_Color(255, 0, 255));
    Area_Add_Line(a, 0, 0, 10, 1000, 0);  // content taller than the area
    Area_Update(a);
    Paint(a);
    EXPECT_TRUE(Near(Rgb(125, 125), colour));
    EXPECT_TRUE(Near(Rgb(165, 165), colour));
    int dx = 0, dy = 30;
    Area_Scroll_By(a, &dx, &dy);
    Area_Update(a);
    Paint(a);
    EXPECT_TRUE(Near(Rgb(125, 125), colour));  // pinned: in place
    EXPECT_EQ(Rgb(165, 165), kWhite);   // scrolled up by 30
    EXPECT_TRUE(Near(Rgb(165, 135), colour));
}

TEST_F(AreaDraw, PictureChoiceShowsTheSelectedCell) {
    // Three cells 12 x 10 stacked; the right half is the greyed column.
    Write_Bmp("bilder.bmp", 24, 30, [](int x, int y, void*) -> std::uint32_t {
        static const std::uint32_t cells[3] = {0xC00000, 0x00C000, 0x0000C0};
        return x < 12 ? cells[y / 10] : 0x909090;
    });
    std::string path = dir + "/bilder.bmp";
    int selected = 1, enabled = 1;
    int a = Make(100, 100, 400, 300);
    Area_Add_Picture_Choice(a, 20, 20, path.c_str(), 12, 10, 3, 0, &selected, &enabled);
    Paint(a);
    EXPECT_TRUE(Near(Rgb(125, 125), 0x00C000));  // X + 3 .. X + w + 2
    EXPECT_EQ(Rgb(120, 120), kBlack);     // the dotted frame's corner
    enabled = 0;
    Paint(a);
    EXPECT_TRUE(Near(Rgb(125, 125), 0x909090));
    EXPECT_EQ(Rgb(120, 120), kGrey);
}

TEST_F(AreaDraw, InactiveAreaIsNotRepaintedByTheSheet) {
    int a = Make(100, 100, 400, 300);
    Area* rec = Area_Get(a);
    Area_Set_Activity(a, 0);
    Area_Redraw_Callback(rec->handle, 0, 0, 100, 100, 400, 300, rec);
    EXPECT_EQ(Rgb(200, 200), kBlack);  // untouched screen
    Area_Set_Activity(a, 1);
    Area_Redraw_Callback(rec->handle, 0, 0, 100, 100, 400, 300, rec);
    EXPECT_EQ(Rgb(200, 200), kWhite);
    // The sheet area of a deleted area does not paint the slot's next area.
    int old_handle = rec->handle;
    Area_Delete(a);
    ASSERT_EQ(Make(500, 500, 600, 600), a);
    pxCls();
    Area_Redraw_Callback(old_handle, 0, 0, 100, 100, 400, 300, rec);
    EXPECT_EQ(Rgb(200, 200), kBlack);
}

TEST_F(AreaDraw, DrawingKeepsColourAndViewportAndClipsToTheArea) {
    int a = Make(100, 100, 200, 200);
    Area_Add_Rectangle(a, -50, -50, 500, 500, Nearest_RGB_Color(0, 0, 255));
    pxFgc(RED_CI);
    pxView(0, 0, 900, 700);
    Paint(a);
    EXPECT_EQ(pxQFgc(), RED_CI);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, 900);
    EXPECT_EQ(Rgb(150, 150), 0x0000FFu);
    EXPECT_EQ(Rgb(99, 150), kBlack);
    EXPECT_EQ(Rgb(201, 150), kBlack);
}

TEST_F(AreaDraw, SheetSliderScrollsAndRepaintsTheArea) {
    int a = Make(100, 100, 400, 300, 0, 1);  // slider at x 384 .. 400
    Area_Add_Rectangle(a, 0, 0, 50, 19, Nearest_RGB_Color(255, 0, 0));
    Area_Add_Line(a, 0, 0, 0, 1000, Nearest_RGB_Color(0, 0, 0));
    Activate_Prop_Sheet();
    Area_Update(a);  // usable: the shown sheet paints it through the callback
    EXPECT_EQ(Rgb(110, 105), 0xFF0000u);
    Script("click 392 295\n");  // the slider's lower arrow: a tenth of 200 pixels
    Edit_Prop_Sheet();
    int x, y;
    Area_Inquire_Scroll(a, &x, &y);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(Rgb(110, 105), kWhite);
    // A rebuild keeps what the user scrolled to.
    Area_Clear(a);
    Area_Add_Line(a, 0, 0, 0, 1000, Nearest_RGB_Color(0, 0, 0));
    Area_Update(a);
    Area_Inquire_Scroll(a, &x, &y);
    EXPECT_EQ(y, 20);
}

TEST_F(AreaDraw, UserDrawingGetsItsScreenBoxAndData) {
    static int got[5];
    static void* got_data;
    got[4] = 0;
    int data = 0;
    int a = Make(100, 100, 400, 300, 0, 1);
    Area_Add_User_Drawing(a, 10, 20, 60, 80, &data, [](int x1, int y1, int x2, int y2, void* d) {
        got[0] = x1, got[1] = y1, got[2] = x2, got[3] = y2, got_data = d;
        ++got[4];
    });
    Area_Add_Line(a, 0, 0, 0, 900, 0);
    Area_Update(a);
    int dx = 0, dy = 15;
    Area_Scroll_By(a, &dx, &dy);
    Area_Update(a);
    Paint(a);
    EXPECT_EQ(got[4], 1);
    EXPECT_EQ(got[0], 110);
    EXPECT_EQ(got[1], 105);
    EXPECT_EQ(got[2], 160);
    EXPECT_EQ(got[3], 165);
    EXPECT_EQ(got_data, &data);
}

}  // namespace
