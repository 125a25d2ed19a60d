// Technical drawings on the screen: the world-to-screen transform and its
// rounding, line widths and styles, points, bands, rectangles, circles,
// polygons and fill patterns, checked pixel by pixel.
#include "forms/screendraw.h"

#include <cmath>
#include <vector>

#include "draw_screen.h"
#include "platform/pixel.h"
#include "support/urto.h"

namespace {

class ScreenDraw : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        Screen_Set_Transform(0, 0, 0, 1, 1);
        Screen_Set_Line_Width(1);
        Screen_Set_Line_Style(0);
        pxFgc(WHITE_CI);
    }
    void TearDown() override {
        Screen_Set_Line_Width(1);
        Screen_Set_Line_Style(0);
        pxSFA(0);
        DrawScreen::TearDown();
    }
    static bool On(int x, int y) { return Px(x, y) == WHITE_CI; }
    // Set pixels of one column / one row within a range.
    static std::vector<int> Column(int x, int y1, int y2) {
        std::vector<int> out;
        for (int y = y1; y <= y2; ++y)
            if (On(x, y)) out.push_back(y);
        return out;
    }
    static std::vector<int> Row(int y, int x1, int x2) {
        std::vector<int> out;
        for (int x = x1; x <= x2; ++x)
            if (On(x, y)) out.push_back(x);
        return out;
    }
};

TEST_F(ScreenDraw, TransformMapsWorldToScreenAndBack) {
    struct Case {
        double x0, y0, angle, sx, sy;
        double x, y;      // world
        double X, Y;      // screen
    } cases[] = {
        {10, 20, 0, 2, -2, 15, 18, 10, 4},
        {0, 0, M_PI / 2, 1, 1, 10, 0, 0, -10},
        {5, 5, M_PI, 3, -3, 6, 7, -3, 6},
        {-100, 50, 0.3, 0.5, -0.25, 12.5, -3, 0, 0},  // screen computed below
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.x0);
        Screen_Set_Transform(c.x0, c.y0, c.angle, c.sx, c.sy);
        EXPECT_EQ(Screen_Get_Scale_X(), c.sx);
        EXPECT_EQ(Screen_Get_Scale_Y(), c.sy);
        if (c.X == 0 && c.Y == 0) {
            double dx = c.x - c.x0, dy = c.y - c.y0;
            c.X = c.sx * (std::cos(c.angle) * dx + std::sin(c.angle) * dy);
            c.Y = c.sy * (std::cos(c.angle) * dy - std::sin(c.angle) * dx);
        }
        double x = c.x, y = c.y;
        Screen_Transform_Point(&x, &y);
        EXPECT_NEAR(x, c.X, 1e-9);
        EXPECT_NEAR(y, c.Y, 1e-9);
        Screen_Untransform_Point(&x, &y);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
    Screen_Set_Transform(10, 20, 0, 2, -2);
    EXPECT_NEAR(Screen_Distance(10, 20, 13, 24), 10.0, 1e-12);  // (6, -8) pixels
}

TEST_F(ScreenDraw, TransformOrScaleWithOneCoordinateOnlyScalesIt) {
    Screen_Set_Transform(10, 20, 0.5, 2, -3);
    double x = 7, y = 4;
    Screen_Transform_Or_Scale(nullptr, &y);
    EXPECT_EQ(y, -12);
    Screen_Transform_Or_Scale(&x, nullptr);
    EXPECT_EQ(x, 14);
    double bx = 15, by = 18, tx = 15, ty = 18;
    Screen_Transform_Or_Scale(&bx, &by);
    Screen_Transform_Point(&tx, &ty);
    EXPECT_EQ(bx, tx);
    EXPECT_EQ(by, ty);
}

TEST_F(ScreenDraw, UntransformWithAZeroScaleStaysFinite) {
    Screen_Set_Transform(3, 4, 0, 0, 0);  // the state before any transform is set
    double x = 10, y = 10;
    Screen_Untransform_Point(&x, &y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST_F(ScreenDraw, PixelsAreRoundedHalvesAwayFromZero) {
    // The world point (15, 18) lands on (10, 4); (16.25, 9.75) on (12.5, 20.5) -> (13, 21).
    Screen_Set_Transform(10, 20, 0, 2, -2);
    Screen_Fill_Rect(15, 18, 15, 18);
    EXPECT_TRUE(On(10, 4));
    EXPECT_EQ(Inked(0, 0, 40, 40), 1);
    pxCls();
    Screen_Fill_Rect(16.25, 9.75, 16.25, 9.75);
    EXPECT_TRUE(On(13, 21));
    EXPECT_EQ(Inked(0, 0, 60, 60), 1);
    // A negative half: the start (-2.5, 0) must become pixel -3, not -2; the
    // steep line to (0, 10) then reaches column 0 only from row 9.
    pxCls();
    Screen_Set_Transform(0, 0, 0, 1, 1);
    Screen_Draw_Line(-2.5, 0, 0, 10);
    std::vector<int> with_minus_3 = Column(0, 0, 10);
    pxCls();
    pxLine(-3, 0, 0, 10);
    EXPECT_EQ(with_minus_3, Column(0, 0, 10));
    pxCls();
    pxLine(-2, 0, 0, 10);
    EXPECT_NE(with_minus_3, Column(0, 0, 10)) << "the two starts must be told apart";
}

TEST_F(ScreenDraw, LineWidthsAndStyles) {
    struct Case {
        const char* name;
        int width, style;
        std::vector<int> rows;  // set rows of column 150 for the line y = 100
    } cases[] = {
        {"width 0 draws nothing", 0, 0, {}},
        {"width 1", 1, 0, {100}},
        {"width 2 solid: one thick line", 2, 0, {99, 100, 101}},
        {"width 2 styled: two pixel lines at +1 and 0", 2, 3, {100, 101}},
        {"width 3 styled: offsets +1, 0, -1", 3, 3, {99, 100, 101}},
        {"width 4 styled: thick line", 4, 3, {98, 99, 100, 101, 102}},
        {"negative width styled: nothing", -2, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pxCls();
        Screen_Set_Line_Width(c.width);
        Screen_Set_Line_Style(c.style);
        EXPECT_EQ(Screen_Get_Line_Style(), c.style);
        Screen_Draw_Line(100, 100, 200, 100);
        // Column 100 is the first pixel of every dash pattern.
        EXPECT_EQ(Column(100, 90, 110), c.rows);
    }
    // The styled copies follow the dash pattern: a dashed double line has
    // gaps along both rows, a solid thick one has none.
    pxCls();
    Screen_Set_Line_Width(2);
    Screen_Set_Line_Style(1);
    Screen_Draw_Line(100, 100, 300, 100);
    EXPECT_LT(static_cast<int>(Row(100, 100, 300).size()), 201);
    EXPECT_EQ(Row(100, 100, 300), Row(101, 100, 300));
    pxCls();
    Screen_Set_Line_Style(0);
    Screen_Draw_Line(100, 100, 300, 100);
    EXPECT_EQ(Row(100, 100, 300).size(), 201u);
    // A vertical styled line is doubled sideways.
    pxCls();
    Screen_Set_Line_Width(3);
    Screen_Set_Line_Style(3);
    Screen_Draw_Line(400, 100, 400, 300);
    EXPECT_EQ(Row(100, 390, 410), (std::vector<int>{399, 400, 401}));
}

TEST_F(ScreenDraw, PointIsADotOrADisc) {
    Screen_Set_Line_Width(2);  // radius 1: one dot, coordinates truncated
    Screen_Draw_Point(50.9, 60.9);
    EXPECT_TRUE(On(50, 60));
    EXPECT_EQ(Inked(40, 50, 70, 70), 1);
    pxCls();
    Screen_Set_Line_Width(3);  // radius 1.5 rounds to 2
    Screen_Draw_Point(100, 100);
    EXPECT_TRUE(On(102, 100));
    EXPECT_TRUE(On(98, 100));
    EXPECT_TRUE(On(100, 102));
    EXPECT_FALSE(On(103, 100));
    EXPECT_FALSE(On(100, 97));
}

TEST_F(ScreenDraw, BandIsTheWorldWidthAcrossTheSegment) {
    // Vertical segment: w wide in x (corners at x -+ w/2).
    Screen_Fill_Band(50, 100, 50, 200, 10, nullptr);
    EXPECT_EQ(Row(150, 30, 70), (std::vector<int>{45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}));
    // Horizontal segment with a scale: w wide in y on the screen.
    pxCls();
    Screen_Set_Transform(0, 0, 0, 2, 2);
    Screen_Fill_Band(50, 100, 150, 100, 4, nullptr);
    EXPECT_EQ(Column(200, 180, 220), (std::vector<int>{196, 197, 198, 199, 200, 201, 202, 203, 204}));
    // A pattern fills part of the band, and the next fill is solid again.
    pxCls();
    Screen_Set_Transform(0, 0, 0, 1, 1);
    Screen_Fill_Band(100, 100, 100, 200, 40, Screen_Vertical_Lines_Rows);
    int patterned = Inked(80, 100, 120, 200);
    EXPECT_GT(patterned, 0);
    EXPECT_LT(patterned, 41 * 101 / 2);
    pxCls();
    const double xs[4] = {100, 140, 140, 100}, ys[4] = {100, 100, 200, 200};
    Screen_Fill_Polygon(4, xs, ys);
    EXPECT_EQ(Inked(100, 100, 140, 200), 41 * 101);
}

TEST_F(ScreenDraw, RectanglesCirclesAndPolygons) {
    Screen_Draw_Rect_Centered(100, 100, 40, 20);  // 80..120 x 90..110
    EXPECT_TRUE(On(80, 90));
    EXPECT_TRUE(On(120, 110));
    EXPECT_TRUE(On(100, 90));
    EXPECT_FALSE(On(100, 100));
    pxCls();
    Screen_Fill_Rect_Centered(100, 100, 40, 20);
    EXPECT_EQ(Inked(70, 80, 130, 120), 41 * 21);

    pxCls();
    Screen_Draw_Circle(300, 300, 50);
    EXPECT_TRUE(On(350, 300));
    EXPECT_TRUE(On(250, 300));
    EXPECT_TRUE(On(300, 350));
    EXPECT_FALSE(On(300, 300));
    pxCls();
    Screen_Fill_Circle(300, 300, 50);
    EXPECT_TRUE(On(300, 300));
    EXPECT_TRUE(On(349, 300));
    EXPECT_FALSE(On(352, 300));

    // The outline closes back to the first vertex; a fill of no vertices
    // draws nothing.
    pxCls();
    const double xs[3] = {500, 600, 600}, ys[3] = {100, 100, 200};
    Screen_Draw_Polygon(3, xs, ys);
    EXPECT_TRUE(On(550, 150));  // on the closing edge
    EXPECT_FALSE(On(580, 130));
    pxCls();
    Screen_Fill_Polygon(0, xs, ys);
    EXPECT_EQ(Inked(400, 0, 700, 300), 0);
}

TEST_F(ScreenDraw, EraseUsesTheSheetBackgroundAndKeepsTheColour) {
    const int red = Nearest_RGB_Color(255, 0, 0);
    pxFgc(red);
    Screen_Fill_Rect(10, 10, 60, 60);
    Screen_Erase_Rect(20, 20, 30, 30);
    EXPECT_EQ(pxQFgc(), red);
    EXPECT_EQ(Px(25, 25), GetRWBColor(-1));
    EXPECT_EQ(Px(15, 15), red);
}

TEST_F(ScreenDraw, PatternsAreHandedToTheLibrary) {
    struct Case {
        void (*select)();
        const int* rows;
    } cases[] = {{Screen_Pattern_Dots, Screen_Dots_Rows},
                 {Screen_Pattern_Waves, Screen_Waves_Rows},
                 {Screen_Pattern_Vertical_Lines, Screen_Vertical_Lines_Rows}};
    const int xs[4] = {0, 15, 15, 0}, ys[4] = {0, 0, 15, 15};
    for (const Case& c : cases) {
        pxCls();
        c.select();
        pxFill(4, xs, ys);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(On(x, y), ((c.rows[y] >> (15 - x)) & 1) != 0) << x << "," << y;
    }
    EXPECT_EQ(Screen_Dots_Rows[0], 0x5555);
    EXPECT_EQ(Screen_Dots_Rows[1], 0);
    EXPECT_EQ(Screen_Waves_Rows[2], 0x9189);
    EXPECT_EQ(Screen_Waves_Rows[15], 0x6006);
}

TEST_F(ScreenDraw, BitsetHoldsCountBitsCleared) {
    struct Case {
        int count;
        int bytes;
    } cases[] = {{1, 1}, {8, 1}, {9, 2}, {100, 13}};
    for (const Case& c : cases) {
        Screen_Bitset b{-1, -1, -1, nullptr};
        Screen_Init_Bitset(&b, c.count, 7);
        EXPECT_EQ(b.count, c.count);
        EXPECT_EQ(b.value, 7);
        EXPECT_EQ(b.spare, 0);
        ASSERT_NE(b.bits, nullptr);
        for (int i = 0; i < c.bytes; ++i) EXPECT_EQ(b.bits[i], 0);
        Alloc_Free(&b.bits);
    }
    Screen_Bitset none{};
    Screen_Init_Bitset(&none, 0, 0);
    EXPECT_EQ(none.bits, nullptr);
}

}  // namespace
