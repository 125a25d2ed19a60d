// The focus mark: a solid frame two pixels wide in its own colour round a
// box, cut at the screen's edge and the viewport, taken away pixel for pixel,
// and a colour that no colour search ever hands out.
#include <set>
#include <string>
#include <vector>

#include "platform/focusmark.h"
#include "screen_fixture.h"

namespace {

class Focus_Mark_Test : public Screen {
protected:
    // A ground where every pixel differs from its neighbours: a restore that
    // puts back a wrong pixel, or the right one in the wrong place, shows.
    void Paint_Ground() {
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) Wt_Put_Pixel(x, y, 32 + (x * 7 + y * 13) % 200);
    }
    static int Count(int index) {
        int n = 0;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) n += Wt_Pixel(x, y) == index;
        return n;
    }
};

TEST_F(Focus_Mark_Test, ASolidFrameTwoPixelsWideJustOutsideTheBoxCutAtScreenAndViewport) {
    // The screen is 320 x 240.
    struct Case {
        const char* name;
        int x1, y1, x2, y2;     // the box
        int vx1, vy1, vx2, vy2;  // the viewport
        int pixels;             // of the mark, counted by hand
    } cases[] = {
        // 10 x 5 box: (10 + 4) x (5 + 4) - 10 x 5.
        {"frei", 100, 100, 109, 104, 0, 0, 319, 239, 14 * 9 - 10 * 5},
        // One pixel: 5 x 5 - 1.
        {"ein Pixel", 50, 50, 50, 50, 0, 0, 319, 239, 24},
        // At the top left corner: the rings above and left are off the
        // screen: x and y from 0, only the right and lower rings (2 wide).
        {"Ecke", 0, 0, 9, 9, 0, 0, 319, 239, 12 * 12 - 10 * 10},
        // The viewport ends at the box's right edge: the right rings cut.
        {"Ausschnitt", 100, 100, 109, 104, 0, 0, 109, 239, 12 * 9 - 10 * 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Paint_Ground();
        pxView(c.vx1, c.vy1, c.vx2, c.vy2);
        Focus_Mark m;
        Focus_Mark_Show(m, c.x1, c.y1, c.x2, c.y2);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        EXPECT_EQ(Count(FOCUS_CI), c.pixels);
        // Every pixel one and two outside the box on each side, within the
        // screen and viewport; nothing of the box itself.
        for (int k = 1; k <= 2; ++k) {
            for (int x = c.x1 - k; x <= c.x2 + k; ++x)
                for (int y : {c.y1 - k, c.y2 + k})
                    if (x >= c.vx1 && x <= c.vx2 && y >= c.vy1 && y <= c.vy2 && x >= 0 && y >= 0) {
                        EXPECT_EQ(Wt_Pixel(x, y), FOCUS_CI) << x << "," << y;
                    }
            for (int y = c.y1 - k; y <= c.y2 + k; ++y)
                for (int x : {c.x1 - k, c.x2 + k})
                    if (x >= c.vx1 && x <= c.vx2 && y >= c.vy1 && y <= c.vy2 && x >= 0 && y >= 0) {
                        EXPECT_EQ(Wt_Pixel(x, y), FOCUS_CI) << x << "," << y;
                    }
        }
        for (int y = c.y1; y <= c.y2; ++y)
            for (int x = c.x1; x <= c.x2; ++x) EXPECT_NE(Wt_Pixel(x, y), FOCUS_CI);
        Focus_Mark_Hide(m);
    }
}

TEST_F(Focus_Mark_Test, MovingOrHidingPutsBackWhatLayUnderItPixelForPixel) {
    Paint_Ground();
    std::vector<int> ground;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) ground.push_back(Wt_Pixel(x, y));
    auto differing = [&] {
        int n = 0;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) n += Wt_Pixel(x, y) != ground[static_cast<std::size_t>(y * NPIXEL_X + x)];
        return n;
    };
    Focus_Mark m;
    Focus_Mark_Show(m, 20, 20, 60, 40);
    const int first = Count(FOCUS_CI);
    EXPECT_EQ(first, 45 * 25 - 41 * 21);
    // Shown elsewhere, overlapping the first place: one mark, the first
    // place as it was.
    Focus_Mark_Show(m, 50, 30, 90, 50);
    EXPECT_EQ(Count(FOCUS_CI), 45 * 25 - 41 * 21);
    EXPECT_EQ(differing(), Count(FOCUS_CI));
    // The same place again changes nothing.
    Focus_Mark_Show(m, 50, 30, 90, 50);
    EXPECT_EQ(differing(), 45 * 25 - 41 * 21);
    Focus_Mark_Hide(m);
    EXPECT_EQ(differing(), 0);
    // A second hide touches nothing.
    Focus_Mark_Hide(m);
    EXPECT_EQ(differing(), 0);
}

TEST_F(Focus_Mark_Test, PixelsDrawnOverSinceKeepWhatWasDrawnAndShowingAgainRestoresTheMark) {
    Paint_Ground();
    Focus_Mark m;
    Focus_Mark_Show(m, 100, 100, 140, 120);
    // A neighbour drawn anew over the mark's left rings, in white.
    pxFgc(WHITE_CI);
    pxRect(90, 90, 99, 130);
    const int whole = 45 * 25 - 41 * 21;
    EXPECT_EQ(Count(FOCUS_CI), whole - 25 * 2);
    // Shown again at the same place: the mark is whole once more, over the
    // white; hidden, the white comes back there and the ground elsewhere.
    Focus_Mark_Show(m, 100, 100, 140, 120);
    EXPECT_EQ(Count(FOCUS_CI), whole);
    Focus_Mark_Hide(m);
    EXPECT_EQ(Count(FOCUS_CI), 0);
    for (int y = 98; y <= 122; ++y) {
        EXPECT_EQ(Wt_Pixel(98, y), WHITE_CI);
        EXPECT_EQ(Wt_Pixel(99, y), WHITE_CI);
        EXPECT_EQ(Wt_Pixel(141, y), 32 + (141 * 7 + y * 13) % 200);
    }
    // Drawn over after the mark was shown and before it is hidden: the
    // drawing stays.
    Focus_Mark_Show(m, 100, 100, 140, 120);
    pxFgc(BLACK_CI);
    pxLine(98, 98, 142, 98);
    Focus_Mark_Hide(m);
    for (int x = 98; x <= 142; ++x) EXPECT_EQ(Wt_Pixel(x, 98), BLACK_CI);
    // Forgotten (the screen under it drawn anew as a whole): hiding touches
    // nothing afterwards.
    Focus_Mark_Show(m, 10, 10, 20, 20);
    Focus_Mark_Forget(m);
    Focus_Mark_Hide(m);
    EXPECT_EQ(Count(FOCUS_CI), 15 * 15 - 11 * 11);
}

TEST_F(Focus_Mark_Test, NoColourSearchEverHandsOutTheMarksColour) {
    int r = 0, g = 0, b = 0;
    pxQCR(FOCUS_CI, &r, &g, &b);
    // The mark's own colour and every colour near it, first in a palette
    // with room, then over the whole range in steps of 5 (the palette fills
    // up on the way: then the nearest entry is taken), then near it again.
    auto near_mark = [&](int (*search)(int, int, int)) {
        std::set<int> seen;
        for (int dr = -6; dr <= 6; ++dr)
            for (int dg = -6; dg <= 6; ++dg)
                for (int db = -6; db <= 6; ++db) seen.insert(search(r + dr, g + dg, b + db));
        return seen;
    };
    auto whole_range = [&](int (*search)(int, int, int)) {
        std::set<int> seen;
        for (int cr = 0; cr <= 255; cr += 5)
            for (int cg = 0; cg <= 255; cg += 5)
                for (int cb = 0; cb <= 255; cb += 5) seen.insert(search(cr, cg, cb));
        return seen;
    };
    struct Case {
        const char* name;
        int (*search)(int, int, int);
    } cases[] = {
        {"Nearest_RGB_Color", [](int cr, int cg, int cb) { return Nearest_RGB_Color(cr, cg, cb); }},
        {"Nearest_Color_Index", [](int cr, int cg, int cb) { return Nearest_Color_Index(cr, cg, cb); }},
        {"Bildfarbe, Toleranz 0", [](int cr, int cg, int cb) { return Wt_Close_Color_Index(cr, cg, cb, 0); }},
        {"Bildfarbe, Toleranz 40", [](int cr, int cg, int cb) { return Wt_Close_Color_Index(cr, cg, cb, 40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wt_Screen_Reset(320, 240);
        EXPECT_EQ(near_mark(c.search).count(FOCUS_CI), 0u);
        EXPECT_EQ(whole_range(c.search).count(FOCUS_CI), 0u);
        EXPECT_EQ(near_mark(c.search).count(FOCUS_CI), 0u);
        // The mark's colour itself, the palette full.
        EXPECT_NE(c.search(r, g, b), FOCUS_CI);
    }
    // A negative colour code never names it either.
    for (int code = -20; code < 0; ++code) EXPECT_NE(GetRWBColor(code), FOCUS_CI) << code;
}

// A sheet opened over others takes every mark on the screen away and puts
// them back when it closes: the marks shown now, exactly, however many were
// drawn before and painted over since (a page scrolled many times draws a
// mark at every place it passes and never takes it away).
TEST_F(Focus_Mark_Test, TakingAllMarksAwayTakesThoseOnTheScreenAndPutsThemBackPixelForPixel) {
    Paint_Ground();
    const auto ground = [](int x, int y) { return 32 + (x * 7 + y * 13) % 200; };
    // Marks round 10 x 10 boxes all over the screen, each painted over by
    // the ground again: far more places than any screen shows at once.
    for (int y = 2; y + 13 < NPIXEL_Y; y += 4)
        for (int x = 2; x + 13 < NPIXEL_X; x += 4) {
            Focus_Mark page;
            Focus_Mark_Show(page, x, y, x + 9, y + 9);
            for (int py = y - 2; py <= y + 11; ++py)
                for (int px = x - 2; px <= x + 11; ++px) Wt_Put_Pixel(px, py, ground(px, py));
        }
    ASSERT_EQ(Count(FOCUS_CI), 0);
    // Two marks shown: round 100, 100 .. 140, 120 (rings of 128 and 136
    // pixels: 2 (43 + 23) - 4 and 2 (45 + 25) - 4) and round 20, 200 ..
    // 29, 209 (2 (12 + 12) - 4 = 44 and 2 (14 + 14) - 4 = 52).
    Focus_Mark a, b;
    Focus_Mark_Show(a, 100, 100, 140, 120);
    Focus_Mark_Show(b, 20, 200, 29, 209);
    ASSERT_EQ(Count(FOCUS_CI), 264 + 96);
    const std::vector<Focus_Mark::Pixel> taken = Focus_Marks_Take_All();
    EXPECT_EQ(taken.size(), 264u + 96u);
    EXPECT_EQ(Count(FOCUS_CI), 0);
    int wrong = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) wrong += Wt_Pixel(x, y) != ground(x, y);
    EXPECT_EQ(wrong, 0);
    // A pixel drawn over meanwhile keeps what was drawn; the others show the
    // marks again, and their owners take them away as before.
    Wt_Put_Pixel(98, 98, BLACK_CI);
    Focus_Marks_Put_Back(taken);
    EXPECT_EQ(Count(FOCUS_CI), 264 + 96 - 1);
    EXPECT_EQ(Wt_Pixel(98, 98), BLACK_CI);
    Focus_Mark_Hide(a);
    Focus_Mark_Hide(b);
    EXPECT_EQ(Count(FOCUS_CI), 0);
    // Nothing is left to take.
    EXPECT_TRUE(Focus_Marks_Take_All().empty());
}

}  // namespace
