// Annotation of screen drawings: the length texts of dimension lines (each
// drawing compared with the drawing of the expected text), the dimension
// and extension lines, the kinds with pixel rows or columns, arrow heads
// held to their shaft, axes and texts at world points.
#include "forms/screendim.h"

#include <cstdint>
#include <vector>

#include "draw_screen.h"
#include "forms/screendraw.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "support/gui.h"

namespace {

class ScreenDim : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        Screen_Set_Line_Width(1);
        Screen_Set_Line_Style(0);
        pxFgc(WHITE_CI);
    }
    void TearDown() override {
        pxOrnt(3.14159265358979323846, 0);
        pxExpF(1);
        pxSpac(0);
        pxChH(12);
        DrawScreen::TearDown();
    }
    // 200 pixels per metre, world y up; world (0, 0) on pixel (100, 500).
    static void Metre_Transform() { Screen_Set_Transform(-0.5, 2.5, 0, 200, -200); }
    // 1 pixel per unit; world (0, 0) on pixel (100, 100).
    static void Pixel_Transform() { Screen_Set_Transform(-100, -100, 0, 1, 1); }
    static void Clear() {
        pxBgc(BLACK_CI);
        pxCls();
        pxFgc(WHITE_CI);
    }
    static std::vector<int> Frame() {
        std::vector<int> out;
        out.reserve(static_cast<std::size_t>(NPIXEL_X) * static_cast<std::size_t>(NPIXEL_Y));
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) out.push_back(Px(x, y));
        return out;
    }
    static bool On(int x, int y) { return Px(x, y) == WHITE_CI; }
};

TEST_F(ScreenDim, LengthTextsFollowTheCentimetreAndMetreRules) {
    struct Case {
        double length;
        const char* text;
        const char* raised;
        const char* wrong_text;  // what a wrong rounding would show
        const char* wrong_raised;
    } cases[] = {
        {0.125, "12", "5", "13", nullptr},
        {0.135, "13", "5", "14", nullptr},
        {0.995, "99", "5", "1.00", nullptr},
        {0.128, "13", nullptr, "12", "5"},
        {0.122, "12", nullptr, "12", "5"},
        {0.5, "50", nullptr, "0.50", nullptr},
        {1.235, "1.23", "5", "1.24", nullptr},
        {1.238, "1.24", nullptr, "1.23", "5"},
        {2.000, "2.00", nullptr, "200", nullptr},
        {0.0104, "1", nullptr, "1.04", nullptr},
    };
    Metre_Transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Clear();
        Screen_Dimension_Line(SCREEN_DIM_WORLD, 0, 0, c.length, 0, 20);
        std::vector<int> got = Frame();
        Clear();
        Screen_Draw_Dimension(SCREEN_DIM_WORLD, 0, 0, c.length, 0, c.text, c.raised, 20);
        EXPECT_TRUE(got == Frame());
        Clear();
        Screen_Draw_Dimension(SCREEN_DIM_WORLD, 0, 0, c.length, 0, c.wrong_text, c.wrong_raised, 20);
        EXPECT_FALSE(got == Frame());
    }
}

TEST_F(ScreenDim, LengthsBelowOneCentimetreDrawNothing) {
    Metre_Transform();
    for (double d : {0.0, 0.005, 0.0094}) {
        SCOPED_TRACE(d);
        Clear();
        Screen_Dimension_Line(SCREEN_DIM_WORLD, 0.3, 0.2, 0.3, 0.2 + d, 20);
        EXPECT_EQ(Inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    }
    Clear();
    Screen_Dimension_Line(SCREEN_DIM_WORLD, 0.3, 0.2, 0.3, 0.21, 20);
    EXPECT_GT(Inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
}

TEST_F(ScreenDim, DimensionAndExtensionLinesReachFivePixelsBeyond) {
    Metre_Transform();
    Screen_Draw_Dimension(SCREEN_DIM_WORLD, 0, 0, 1, 0, nullptr, nullptr, 20);
    // The dimension line on row 500 from 5 pixels before the first point to
    // 5 pixels after the second.
    for (int x = 95; x <= 305; ++x) EXPECT_TRUE(On(x, 500)) << x;
    EXPECT_FALSE(On(94, 500));
    EXPECT_FALSE(On(306, 500));
    // Extension lines from 5 pixels on one side to the offset on the other.
    for (int x : {100, 300}) {
        SCOPED_TRACE(x);
        for (int y = 480; y <= 505; ++y) EXPECT_TRUE(On(x, y)) << y;
        EXPECT_FALSE(On(x, 479));
        EXPECT_FALSE(On(x, 506));
    }
    // Nothing else.
    EXPECT_EQ(Inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 211 + 2 * 25);

    // A vertical dimension turns the same figure.
    Clear();
    Screen_Draw_Dimension(SCREEN_DIM_WORLD, 0, 0, 0, 1, nullptr, nullptr, 20);
    for (int y = 295; y <= 505; ++y) EXPECT_TRUE(On(100, y)) << y;
    EXPECT_FALSE(On(100, 294));
    EXPECT_FALSE(On(100, 506));
}

TEST_F(ScreenDim, PixelRowsAndColumnsGiveTheSameDimensionAsWorldPoints) {
    Metre_Transform();
    Screen_Dimension_Line(SCREEN_DIM_WORLD, 0, 0.25, 1.235, 0.25, 15);
    std::vector<int> world = Frame();
    ASSERT_GT(Inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    Clear();
    // World y 0.25 is pixel row 450.
    Screen_Dimension_Line(SCREEN_DIM_ROWS, 0, 450, 1.235, 450, 15);
    EXPECT_TRUE(world == Frame());

    Clear();
    Screen_Dimension_Line(SCREEN_DIM_WORLD, 0.5, 0, 0.5, 0.75, 15);
    world = Frame();
    Clear();
    // World x 0.5 is pixel column 200.
    Screen_Dimension_Line(SCREEN_DIM_COLUMNS, 200, 0, 200, 0.75, 15);
    EXPECT_TRUE(world == Frame());
}

TEST_F(ScreenDim, NothingIsDrawnBeforeTheTransformHasAScale) {
    Screen_Set_Transform(0, 0, 0, 0, 0);
    Screen_Dimension_Line(SCREEN_DIM_WORLD, 0, 0, 1, 0, 20);
    Screen_Draw_Axes(0, 0, "x", "y", 50, 50, 0, 0);
    EXPECT_EQ(Inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
}

TEST_F(ScreenDim, ArrowHeadIsHeldToItsShaft) {
    Pixel_Transform();
    struct Case {
        double head_length, head_width;
        int filled;
        int base_x;      // pixel column of the head's base
        int half_width;  // half the head's width in pixels
    } cases[] = {
        {50, 80, 1, 100, 10},  // longer than the shaft: as long as the shaft, as wide as long
        {10, 80, 1, 110, 5},   // wider than long: as wide as long
        {10, 8, 1, 110, 4},
        {50, 80, 0, 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head_length);
        SCOPED_TRACE(c.filled);
        Clear();
        Screen_Draw_Arrow(0, 0, 20, 0, c.head_length, c.head_width, c.filled);
        EXPECT_TRUE(On(c.base_x, 100 - c.half_width));
        EXPECT_TRUE(On(c.base_x, 100 + c.half_width));
        EXPECT_FALSE(On(c.base_x, 100 - c.half_width - 1));
        EXPECT_FALSE(On(c.base_x, 100 + c.half_width + 1));
        EXPECT_TRUE(On(120, 100));
        // Nothing behind the shaft's start.
        EXPECT_EQ(Inked(0, 0, 99, NPIXEL_Y - 1), 0);
        // Inside the head, off the shaft: filled or not.
        EXPECT_EQ(On(c.base_x + 1, 100 - 1 - (c.half_width > 4 ? 1 : 0)), c.filled == 1);
    }
}

TEST_F(ScreenDim, AxesAreTwoFilledArrowsWithTheirLabels) {
    Pixel_Transform();
    Screen_Draw_Axes(0, 0, "X", "Y", 60, 40, 0, 2);  // lengths 30 and 20, heads 5 long, 4 wide
    for (int x = 100; x <= 130; ++x) EXPECT_TRUE(On(x, 100)) << x;
    for (int y = 100; y <= 120; ++y) EXPECT_TRUE(On(100, y)) << y;
    EXPECT_FALSE(On(131, 100));
    EXPECT_FALSE(On(100, 121));
    EXPECT_TRUE(On(125, 98));
    EXPECT_TRUE(On(125, 102));
    EXPECT_FALSE(On(125, 97));
    // The labels lie near the tips: y label right of the y tip, x label at
    // the x tip on the world-lower side (screen rows above with y down).
    EXPECT_GT(Inked(103, 105, 115, 121), 0);
    EXPECT_GT(Inked(130, 80, 145, 97), 0);
}

TEST_F(ScreenDim, TextWidthAddsThreeAndTwoMoreForBold) {
    struct Case {
        const char* text;
        int font;
    } cases[] = {{"Wandscheibe", FONT_STANDARD}, {"h = 2.50 m", FONT_SMALL}, {"", FONT_STANDARD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int plain = Gui_Text_Width_In_Font(c.text, c.font);
        EXPECT_EQ(Screen_Text_Width(c.text, c.font), plain + 3);
        EXPECT_EQ(Screen_Text_Width(c.text, c.font | FONT_FLAG_BOLD), plain + 5);
    }
}

TEST_F(ScreenDim, TextsArePlacedAtTheirWorldPoint) {
    Pixel_Transform();
    const int font_before = Wt_Current_Font();
    // Right-aligned: drawn from x - (width - 5).
    Screen_Text_Right(200, 50, "Rippe", FONT_STANDARD);
    std::vector<int> right = Frame();
    EXPECT_EQ(Wt_Current_Font(), font_before);
    Clear();
    int w = Screen_Text_Width("Rippe", FONT_STANDARD);
    Screen_Text_Plain(200 - (w - 5), 50, "Rippe", FONT_STANDARD);
    EXPECT_TRUE(right == Frame());
    EXPECT_GT(Inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);

    // Bold: the text once more one pixel to the right.
    Clear();
    Screen_Text(10.4, 20.4, "Gurt", FONT_SMALL, 1);
    std::vector<int> bold = Frame();
    Clear();
    Screen_Text_Plain(10, 20, "Gurt", FONT_SMALL);
    Screen_Text_Plain(11, 20, "Gurt", FONT_SMALL);
    EXPECT_TRUE(bold == Frame());
    Clear();
    Screen_Text_Bold(10, 20, "Gurt", FONT_SMALL);
    EXPECT_TRUE(bold == Frame());
    Clear();
    Screen_Text(10, 20, "Gurt", FONT_SMALL, 0);
    EXPECT_FALSE(bold == Frame());
    EXPECT_EQ(Wt_Current_Font(), font_before);

    // Aligned in the box around the point: centred both ways with (4, 4).
    Clear();
    Screen_Text_Aligned(200, 200, "M", FONT_STANDARD, 4, 4);
    int x1 = NPIXEL_X, x2 = -1, y1 = NPIXEL_Y, y2 = -1;
    for (int y = 250; y <= 350; ++y)
        for (int x = 250; x <= 350; ++x)
            if (On(x, y)) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
    ASSERT_GE(x2, x1);
    EXPECT_NEAR((x1 + x2) / 2.0, 300, 2.0);
    EXPECT_NEAR((y1 + y2) / 2.0, 300, 3.0);
}

}  // namespace
