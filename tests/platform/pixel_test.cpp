// Drawing facts on the frame buffer: colours, rectangles, lines, fills,
// masks, the viewport, raster operations, buffering and saved rectangles.
#include <chrono>
#include <algorithm>
#include <cstring>
#include <vector>

#include "screen_fixture.h"

namespace {

std::vector<int> All_Pixels() {
    std::vector<int> v;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) v.push_back(Wt_Pixel(x, y));
    return v;
}

int Count(int index) {
    int n = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) n += Wt_Pixel(x, y) == index;
    return n;
}

// A background with several colours, so that XOR and restores are tested
// on something other than one flat colour.
void Busy_Background() {
    for (int i = 0; i < 12; ++i) {
        pxFgc(Nearest_RGB_Color(20 * i, 255 - 20 * i, (i * 70) % 256));
        pxRect(i * 25, (i * 37) % 200, i * 25 + 60, (i * 37) % 200 + 50);
    }
}

using PixelTest = Screen;

TEST_F(PixelTest, FilledRectangleHasExactlyItsPixelsAndColour) {
    const int c = Nearest_RGB_Color(10, 200, 30);
    int r = -1, g = -1, b = -1;
    pxQCR(c, &r, &g, &b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 200);
    EXPECT_EQ(b, 30);
    pxFgc(c);
    pxRect(30, 25, 10, 20);  // corners in any order, both included
    EXPECT_EQ(Count(c), 21 * 6);
    EXPECT_EQ(Wt_Pixel(10, 20), c);
    EXPECT_EQ(Wt_Pixel(30, 25), c);
    EXPECT_NE(Wt_Pixel(9, 20), c);
    EXPECT_NE(Wt_Pixel(31, 25), c);
    EXPECT_NE(Wt_Pixel(10, 19), c);
    EXPECT_NE(Wt_Pixel(10, 26), c);
}

TEST_F(PixelTest, ColourSearchAllocatesExactColoursThenFallsBackToNearest) {
    const int a = Nearest_RGB_Color(1, 2, 3);
    EXPECT_EQ(Nearest_Color_Index(1, 2, 3), a);
    EXPECT_NE(Nearest_RGB_Color(1, 2, 4), a);
    EXPECT_EQ(Nearest_RGB_Color(0, 0, 0), BLACK_CI);
    EXPECT_EQ(Nearest_RGB_Color(255, 255, 255), WHITE_CI);
    EXPECT_EQ(Nearest_RGB_Color(300, -5, 0), Nearest_RGB_Color(255, 0, 0));  // clamped
    for (int i = 0; i < 400; ++i) Nearest_RGB_Color(i % 256, (i * 7) % 256, 128);
    // The palette is full now: a new colour gets the nearest entry.
    const int near = Nearest_RGB_Color(254, 1, 1);
    int r, g, b;
    pxQCR(near, &r, &g, &b);
    EXPECT_LE((r - 254) * (r - 254) + (g - 1) * (g - 1) + (b - 1) * (b - 1), 3 * 16 * 16);
}

TEST_F(PixelTest, EnvironmentColourCodesResolveThroughOneTable) {
    EXPECT_EQ(GetRWBColor(-1), MENUE_CI);
    EXPECT_EQ(GetRWBColor(-5), BUTTON_CI);
    EXPECT_EQ(GetRWBColor(-2), WHITE_CI);
    EXPECT_EQ(GetRWBColor(-9), BLACK_CI);
    EXPECT_EQ(GetRWBColor(-99), MENUE_CI);
    EXPECT_EQ(GetRWBColor(37), 37);
    pxFgc(-1);
    EXPECT_EQ(pxQFgc(), -1);  // the code is kept, so it can be set again
    pxRect(0, 0, 3, 3);
    EXPECT_EQ(Wt_Pixel(2, 2), MENUE_CI);
    int r, g, b;
    pxQCR(-1, &r, &g, &b);
    int r2, g2, b2;
    pxQCR(MENUE_CI, &r2, &g2, &b2);
    EXPECT_EQ(r, r2);
    EXPECT_EQ(g, g2);
    EXPECT_EQ(b, b2);
}

TEST_F(PixelTest, XorDrawingTwiceRestoresEveryPixel) {
    Busy_Background();
    const std::vector<int> before = All_Pixels();
    const int xs[] = {40, 200, 150, 100, 60};
    const int ys[] = {30, 50, 200, 120, 190};
    struct Case {
        const char* what;
        void (*draw)(const int*, const int*);
    } cases[] = {
        {"horizontal", [](const int*, const int*) { pxLine(5, 100, 300, 100); }},
        {"steep", [](const int*, const int*) { pxLine(17, 3, 40, 230); }},
        {"flat reversed", [](const int*, const int*) { pxLine(310, 200, 2, 170); }},
        {"dotted", [](const int*, const int*) { pxSULn(0xAAAAAAAAu); pxLine(0, 0, 319, 239); pxSLn(0); }},
        {"thick", [](const int*, const int*) { pxTkLn(20, 200, 280, 40, 7); }},
        {"rectangle", [](const int*, const int*) { pxRect(50, 60, 250, 90); }},
        {"polygon", [](const int* x, const int* y) { pxFill(5, x, y); }},
        {"dot", [](const int*, const int*) { pxDot(7, 7); }},
    };
    pxSBop(3);
    for (const Case& c : cases) {
        pxFgc(100);
        c.draw(xs, ys);
        EXPECT_NE(All_Pixels(), before) << c.what;
        c.draw(xs, ys);
        EXPECT_EQ(All_Pixels(), before) << c.what;
    }
    pxSBop(0);
}

TEST_F(PixelTest, ViewportClipsEveryDrawing) {
    pxView(60, 50, 50, 60);  // corners in any order
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 50);
    EXPECT_EQ(y1, 50);
    EXPECT_EQ(x2, 60);
    EXPECT_EQ(y2, 60);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 319, 239);
    EXPECT_EQ(Count(WHITE_CI), 11 * 11);
    pxFgc(RED_CI);
    pxLine(0, 55, 319, 55);
    pxTkLn(0, 58, 319, 58, 3);
    const int xs[] = {0, 319, 160};
    const int ys[] = {0, 0, 239};
    pxFill(3, xs, ys);
    pxText(0, 57, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", -1);
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            if (x < 50 || x > 60 || y < 50 || y > 60) {
                ASSERT_EQ(Wt_Pixel(x, y), BLACK_CI) << x << "," << y;
            }
    EXPECT_EQ(Wt_Pixel(50, 55), RED_CI);
    EXPECT_EQ(Wt_Pixel(60, 55), RED_CI);
}

TEST_F(PixelTest, UserFillPatternRepeatsEvery16Pixels) {
    int rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = (0x8001 >> (i % 8)) | (i == 3 ? 0x00F0 : 0) | 0x70000;  // high bits ignored
    pxSUFA(rows);
    pxFgc(WHITE_CI);
    const int xs[] = {5, 100, 100, 5};
    const int ys[] = {7, 7, 90, 90};
    pxFill(4, xs, ys);
    for (int y = 7; y <= 90; ++y)
        for (int x = 5; x <= 100; ++x) {
            const bool bit = (rows[y % 16] & 0xFFFF) >> (15 - x % 16) & 1;
            ASSERT_EQ(Wt_Pixel(x, y) == WHITE_CI, bit) << x << "," << y;
            if (x + 16 <= 100) {
                ASSERT_EQ(Wt_Pixel(x, y), Wt_Pixel(x + 16, y));
            }
            if (y + 16 <= 90) {
                ASSERT_EQ(Wt_Pixel(x, y), Wt_Pixel(x, y + 16));
            }
        }
    pxSFA(0);
    pxFill(4, xs, ys);
    EXPECT_EQ(Count(WHITE_CI), 96 * 84);
}

TEST_F(PixelTest, PolygonFillIncludesItsOutline) {
    pxFgc(WHITE_CI);
    const int xs[] = {10, 60, 35};
    const int ys[] = {10, 10, 50};
    pxFill(3, xs, ys);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Wt_Pixel(xs[i], ys[i]), WHITE_CI) << i;
    EXPECT_EQ(Wt_Pixel(35, 30), WHITE_CI);
    EXPECT_EQ(Wt_Pixel(12, 40), BLACK_CI);
    // Concave: the notch stays empty.
    const int cx[] = {100, 200, 200, 150, 100};
    const int cy[] = {100, 100, 200, 130, 200};
    pxFill(5, cx, cy);
    EXPECT_EQ(Wt_Pixel(150, 120), WHITE_CI);
    EXPECT_EQ(Wt_Pixel(150, 180), BLACK_CI);
    EXPECT_EQ(Wt_Pixel(103, 190), WHITE_CI);
    EXPECT_EQ(Wt_Pixel(110, 190), BLACK_CI);
}

TEST_F(PixelTest, GlyphMaskDrawsOnlyItsSetBits) {
    // The check-box-on glyph: 13 pixels wide, two bytes per row.
    const unsigned short rows[13] = {0xFFF8, 0xFFF8, 0xC018, 0xC058, 0xC0D8, 0xD1D8, 0xDB98,
                                     0xDF18, 0xCE18, 0xC418, 0xC018, 0xFFF8, 0xFFF8};
    unsigned char bytes[26];
    for (int i = 0; i < 13; ++i) {
        bytes[2 * i] = static_cast<unsigned char>(rows[i] >> 8);
        bytes[2 * i + 1] = static_cast<unsigned char>(rows[i] & 0xFF);
    }
    pxFgc(Nearest_RGB_Color(240, 240, 240));
    pxRect(0, 0, 40, 40);
    pxFgc(RED_CI);
    pxMask(5, 6, 17, 18, bytes, 2);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 20; ++i) {
            const bool inside = i < 13 && j < 13;
            const bool bit = inside && ((rows[j] >> (15 - i)) & 1);
            ASSERT_EQ(Wt_Pixel(5 + i, 6 + j) == RED_CI, bit) << i << "," << j;
        }
}

TEST_F(PixelTest, LineStylesFollowTheirBitPatterns) {
    pxFgc(WHITE_CI);
    pxSULn(0xF0F0F0F0u);
    pxLine(0, 10, 63, 10);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(Wt_Pixel(x, 10) == WHITE_CI, (x % 8) < 4) << x;
    pxSLn(0);
    pxLine(0, 20, 63, 20);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(Wt_Pixel(x, 20), WHITE_CI);
    pxSLn(2);
    pxLine(0, 30, 63, 30);
    int set = 0;
    for (int x = 0; x < 64; ++x) set += Wt_Pixel(x, 30) == WHITE_CI;
    EXPECT_GT(set, 16);
    EXPECT_LT(set, 48);
}

TEST_F(PixelTest, ThickLineCoversItsWidth) {
    pxFgc(WHITE_CI);
    pxTkLn(20, 100, 200, 100, 5);
    for (int y = 96; y <= 104; ++y) EXPECT_EQ(Wt_Pixel(100, y) == WHITE_CI, y >= 98 && y <= 102) << y;
}

TEST_F(PixelTest, FarAwayCoordinatesDrawTheirVisiblePartQuickly) {
    const auto start = std::chrono::steady_clock::now();
    pxFgc(WHITE_CI);
    pxLine(-2000000000, 120, 2000000000, 120);
    EXPECT_EQ(Wt_Pixel(0, 120), WHITE_CI);
    EXPECT_EQ(Wt_Pixel(319, 120), WHITE_CI);
    pxRect(-2000000000, -2000000000, 2000000000, 5);
    EXPECT_EQ(Wt_Pixel(319, 5), WHITE_CI);
    const int xs[] = {-2000000000, 2000000000, 0};
    const int ys[] = {200, 200, -2000000000};
    pxFill(3, xs, ys);
    EXPECT_EQ(Wt_Pixel(160, 150), WHITE_CI);
    pxTkLn(-2000000000, 230, 2000000000, 230, 3);
    EXPECT_EQ(Wt_Pixel(160, 231), WHITE_CI);
    pxMask(-2000000000, 0, 2000000000, 0, "\xFF", 1);
    pxFill(0, xs, ys);
    pxFill(2, nullptr, ys);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(PixelTest, BufferedDrawingShowsOnlyAfterFlush) {
    // pxBuff (-1) selects buffered drawing and returns the state before.
    EXPECT_EQ(pxBuff(-1), 0);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 9, 9);
    RWB_Message m;
    InitRWBMessage(&m);
    m.Wait_Ms = 1;
    GetRWBMessage(RWB_EV_STOP | RWB_EV_KEY, &m);  // a wait does not show it
    EXPECT_EQ(Wt_Pixel(5, 5), WHITE_CI);
    EXPECT_EQ(Wt_Presented_Pixel(5, 5), BLACK_CI);
    EXPECT_EQ(pxBuff(-1), 1);
    pxFlsh();
    EXPECT_EQ(Wt_Presented_Pixel(5, 5), WHITE_CI);
    // Back to unbuffered: drawing shows by itself at the next wait.
    EXPECT_EQ(pxBuff(0), 1);
    pxFgc(RED_CI);
    pxRect(0, 0, 9, 9);
    EXPECT_EQ(Wt_Presented_Pixel(5, 5), WHITE_CI);
    GetRWBMessage(RWB_EV_STOP | RWB_EV_KEY, &m);
    EXPECT_EQ(Wt_Presented_Pixel(5, 5), RED_CI);
    // pxBuff (pxBuff (-1)) leaves the state as it was.
    pxBuff(pxBuff(-1));
    EXPECT_EQ(pxBuff(0), 0);
}

std::vector<int> All_Presented_Pixels() {
    std::vector<int> v;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) v.push_back(Wt_Presented_Pixel(x, y));
    return v;
}

// Whatever draws, in whichever rows, the frame shown after a flush is the
// frame drawn, pixel for pixel over the whole screen: every kind of
// drawing, one after another with a flush between (each in rows of its
// own and in rows already shown), and several before one flush.
TEST_F(PixelTest, EveryDrawingShowsWholeAtTheNextFlush) {
    EXPECT_EQ(pxBuff(-1), 0);
    std::vector<unsigned char> kept(static_cast<std::size_t>(pxQSvR(0, 200, 99, 239)));
    const int xs[4] = {150, 210, 190, 140}, ys[4] = {100, 120, 180, 160};
    const unsigned char glyph[2] = {0xF0, 0x0F};
    struct Step {
        const char* what;
        void (*draw)(const int* xs, const int* ys, const unsigned char* glyph, unsigned char* kept);
    };
    const Step steps[] = {
        {"Rechteck", [](const int*, const int*, const unsigned char*, unsigned char*) {
             pxFgc(RED_CI);
             pxRect(10, 10, 60, 30);
         }},
        {"Linie", [](const int*, const int*, const unsigned char*, unsigned char*) {
             pxFgc(WHITE_CI);
             pxLine(0, 239, 319, 0);
         }},
        {"Punkt", [](const int*, const int*, const unsigned char*, unsigned char*) { Wt_Set_Pixel(319, 239, 5); }},
        {"Vieleck", [](const int* x, const int* y, const unsigned char*, unsigned char*) {
             pxFgc(9);  // blue
             pxFill(4, x, y);
         }},
        {"Maske", [](const int*, const int*, const unsigned char* g, unsigned char*) {
             pxFgc(14);  // yellow
             pxMask(300, 0, 307, 1, g, 1);
         }},
        {"Sichern", [](const int*, const int*, const unsigned char*, unsigned char* k) {
             pxSvRc(0, 200, 99, 239, k);
             pxFgc(10);  // green
             pxRect(0, 200, 99, 239);
         }},
        {"Zurückholen", [](const int*, const int*, const unsigned char*, unsigned char* k) {
             pxStRc(0, 200, 99, 239, k);
         }},
        {"XOR", [](const int*, const int*, const unsigned char*, unsigned char*) {
             pxSBop(3);
             pxFgc(WHITE_CI);
             pxRect(5, 5, 314, 234);
             pxSBop(0);
         }},
        {"Bildschirm", [](const int*, const int*, const unsigned char*, unsigned char*) {
             pxBgc(11);  // cyan
             pxCls();
         }},
    };
    for (const Step& step : steps) {
        step.draw(xs, ys, glyph, kept.data());
        pxFlsh();
        ASSERT_EQ(All_Presented_Pixels(), All_Pixels()) << step.what;
    }
    for (const Step& step : steps)
        if (std::strcmp(step.what, "Bildschirm") != 0) step.draw(xs, ys, glyph, kept.data());
    EXPECT_NE(All_Presented_Pixels(), All_Pixels());  // not shown before the flush
    pxFlsh();
    EXPECT_EQ(All_Presented_Pixels(), All_Pixels());
    pxBuff(0);
}

TEST_F(PixelTest, OverlappingSavedRectanglesRestoreExactly) {
    Busy_Background();
    const std::vector<int> before = All_Pixels();
    ASSERT_EQ(Save_Screen_Rectangle(20, 20, 150, 120), 0);
    pxFgc(WHITE_CI);
    pxRect(20, 20, 150, 120);
    std::vector<int> with_outer = All_Pixels();
    ASSERT_EQ(Save_Screen_Rectangle(100, 80, 300, 200), 0);  // overlaps the first
    pxFgc(RED_CI);
    pxRect(100, 80, 300, 200);
    ASSERT_EQ(Restore_Screen_Rectangle(), 0);
    EXPECT_EQ(All_Pixels(), with_outer);
    ASSERT_EQ(Restore_Screen_Rectangle(20, 20, 150, 120), 0);
    EXPECT_EQ(All_Pixels(), before);
    EXPECT_EQ(Restore_Screen_Rectangle(), 1);  // nothing saved any more
}

TEST_F(PixelTest, CallerBufferKeepsARectangleIncludingItsOffScreenPart) {
    Busy_Background();
    const std::vector<int> before = All_Pixels();
    const int n = pxQSvR(300, 230, 339, 249);
    ASSERT_EQ(n, 40 * 20);
    std::vector<unsigned char> buf(static_cast<std::size_t>(n));
    pxSvRc(300, 230, 339, 249, buf.data());
    pxFgc(WHITE_CI);
    pxRect(290, 220, 319, 239);
    pxStRc(300, 230, 339, 249, buf.data());
    for (int y = 230; y < 240; ++y)
        for (int x = 300; x < 320; ++x) EXPECT_EQ(Wt_Pixel(x, y), before[static_cast<std::size_t>(y) * 320 + x]);
    EXPECT_EQ(Wt_Pixel(290, 220), WHITE_CI);
}

// Rectangles against the 320 x 240 screen and the inner viewport 40,30 - 279,209
// of the row tests below.
struct Rect_Case {
    const char* what;
    int x1, y1, x2, y2;
};
constexpr Rect_Case RECTS[] = {
    {"inside", 60, 50, 200, 150},
    {"reversed corners", 200, 150, 60, 50},
    {"reversed x only", 200, 50, 60, 150},
    {"across the left edge", -30, 60, 100, 80},
    {"across the right edge", 250, 60, 400, 80},
    {"across the top edge", 100, -10, 120, 40},
    {"across the bottom edge", 100, 190, 120, 300},
    {"over everything", -1000, -1000, 5000, 5000},
    {"far coordinates", -2000000000, 5, 2000000000, 7},
    {"left of the screen", -50, 10, -1, 200},
    {"right of the screen", 320, 0, 400, 239},
    {"below the screen", 0, 240, 319, 300},
    {"between screen and viewport", 0, 0, 39, 29},
    {"one pixel", 100, 100, 100, 100},
    {"viewport corner pixel", 279, 209, 279, 209},
    {"one row", 10, 100, 300, 100},
    {"one column", 100, 0, 100, 239},
};

// A background of many colour indices, including on the screen's edges.
void Row_Test_Background() {
    pxView(0, 0, 319, 239);
    pxSBop(0);
    pxSFA(0);
    pxBgc(0xB7);
    pxCls();
    Busy_Background();
    for (int y = 0; y < 240; y += 3) Wt_Put_Pixel((y * 7) % 320, y, y);
}

// What a filled rectangle does to each pixel, taken from the documented
// meaning one pixel at a time: inside both corners and the viewport, and
// (when patterned) on a set bit of the pattern row y % 16, bit 15 - x % 16,
// the pixel gets the raster operation with the colour; all others stay.
std::vector<int> Reference_Fill(const std::vector<int>& before, const Rect_Case& r, int view_x1, int view_y1,
                                 int view_x2, int view_y2, int op, const int* pattern, int colour) {
    std::vector<int> after = before;
    const long long lx = std::min(r.x1, r.x2), hx = std::max(r.x1, r.x2);
    const long long ly = std::min(r.y1, r.y2), hy = std::max(r.y1, r.y2);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            if (x < lx || x > hx || y < ly || y > hy) continue;
            if (x < view_x1 || x > view_x2 || y < view_y1 || y > view_y2) continue;
            if (pattern && !((pattern[y % 16] >> (15 - x % 16)) & 1)) continue;
            int& p = after[static_cast<std::size_t>(y) * 320 + x];
            p = op == 1 ? (p & colour) : op == 2 ? (p | colour) : op == 3 ? (p ^ colour) : colour;
        }
    return after;
}

// Filled rectangles (pxRect) and rectangular polygons (pxFill) give the
// reference's pixels for every rectangle, viewport, raster operation and
// fill style. pxRect is always solid: the fill style belongs to pxFill.
TEST_F(PixelTest, FilledRectanglesMatchThePerPixelReference) {
    int pattern[16];
    for (int i = 0; i < 16; ++i) pattern[i] = ((0x8421 << (i % 4)) ^ (i * 0x1357)) & 0xFFFF;
    const int colour = 0x5A;  // 0101 1010: AND, OR and XOR all differ from a copy
    struct View {
        int x1, y1, x2, y2;
    } views[] = {{0, 0, 319, 239}, {40, 30, 279, 209}};
    for (const View& v : views)
        for (int op = 0; op <= 3; ++op)
            for (int style = 0; style <= 1; ++style)
                for (const Rect_Case& r : RECTS)
                    for (int polygon = 0; polygon <= 1; ++polygon) {
                        Row_Test_Background();
                        const std::vector<int> before = All_Pixels();
                        pxView(v.x1, v.y1, v.x2, v.y2);
                        pxSBop(op);
                        if (style == 1) pxSUFA(pattern);
                        pxFgc(colour);
                        if (polygon) {
                            const int xs[] = {r.x1, r.x2, r.x2, r.x1};
                            const int ys[] = {r.y1, r.y1, r.y2, r.y2};
                            pxFill(4, xs, ys);
                        } else {
                            pxRect(r.x1, r.y1, r.x2, r.y2);
                        }
                        const std::vector<int> want = Reference_Fill(before, r, v.x1, v.y1, v.x2, v.y2, op,
                                                                     polygon && style == 1 ? pattern : nullptr, colour);
                        const std::vector<int> got = All_Pixels();
                        std::size_t first_wrong = 0;
                        while (first_wrong < got.size() && got[first_wrong] == want[first_wrong]) ++first_wrong;
                        ASSERT_EQ(first_wrong, got.size())
                            << r.what << (polygon ? " polygon" : " pxRect") << ", view " << v.x1 << "," << v.y1
                            << ", op " << op << ", style " << style << ": first wrong pixel "
                            << first_wrong % 320 << "," << first_wrong / 320;
                    }
}

// Saving a rectangle keeps each of its on-screen pixels (row after row,
// one byte each) and writes nothing past pxQSvR bytes; restoring after the
// screen was cleared brings back exactly the on-screen part and leaves the
// rest of the screen. The viewport does not clip saving or restoring.
TEST_F(PixelTest, SaveAndRestoreRoundTripAtTheScreenEdges) {
    for (const Rect_Case& r : RECTS) {
        const int n = pxQSvR(r.x1, r.y1, r.x2, r.y2);
        if (n == 0) continue;  // the far coordinates are too large to keep
        Row_Test_Background();
        pxView(40, 30, 279, 209);
        const std::vector<int> before = All_Pixels();
        const long long lx = std::min(r.x1, r.x2), hx = std::max(r.x1, r.x2);
        const long long ly = std::min(r.y1, r.y2), hy = std::max(r.y1, r.y2);
        ASSERT_EQ(n, (hx - lx + 1) * (hy - ly + 1)) << r.what;
        std::vector<unsigned char> buf(static_cast<std::size_t>(n) + 16, 0xEE);
        pxSvRc(r.x1, r.y1, r.x2, r.y2, buf.data());
        for (std::size_t i = static_cast<std::size_t>(n); i < buf.size(); ++i) ASSERT_EQ(buf[i], 0xEE) << r.what;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if (x >= lx && x <= hx && y >= ly && y <= hy) {
                    const std::size_t at = static_cast<std::size_t>((y - ly) * (hx - lx + 1) + (x - lx));
                    ASSERT_EQ(buf[at], before[static_cast<std::size_t>(y) * 320 + x]) << r.what << " " << x << "," << y;
                }
        pxBgc(0x11);
        pxCls();
        pxStRc(r.x1, r.y1, r.x2, r.y2, buf.data());
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool inside = x >= lx && x <= hx && y >= ly && y <= hy;
                ASSERT_EQ(Wt_Pixel(x, y), inside ? before[static_cast<std::size_t>(y) * 320 + x] : 0x11)
                    << r.what << " " << x << "," << y;
            }
    }
}

}  // namespace
