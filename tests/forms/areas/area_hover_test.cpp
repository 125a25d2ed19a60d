// Hover tracking and hint boxes: scripted pointer moves over bitmap buttons
// and click areas, the hint box's place, and what ends the tracking.
#include "forms/areas/area_hover.h"

#include "area_screen.h"
#include "forms/areas/area_draw.h"
#include "platform/fontcodes.h"

namespace {

constexpr std::uint32_t kInactive = 0x808080, kNormal = 0x00A000, kHover = 0xE0E000,
                        kPressed = 0xA00000;

std::uint32_t Strip(int x, int, void*) {
    static const std::uint32_t frames[4] = {kInactive, kNormal, kHover, kPressed};
    return frames[(x / 20) % 4];
}

class AreaHover : public AreaScreen {
protected:
    void SetUp() override {
        AreaScreen::SetUp();
        strip = Write_Bmp("knopf.bmp", 80, 16, Strip);
        area = Area_Create(100, 100, 400, 300, 0, 0);
        Area_Set_Frameflag(area, 0);
        Area_Set_Background(area, Nearest_RGB_Color(255, 255, 255));
    }
    // A button at content (20, 20), 20 x 16: screen (120, 120) .. (140, 136).
    void Button(const char* hover_text, int* enabled) {
        Area_Add_Bitmap_Button(area, 20, 20, 20, 16, strip.c_str(), 0, Nearest_RGB_Color(255, 0, 255),
                               18, hover_text, 7, &target, enabled);
    }
    std::uint32_t Snapshot_Pixel(const std::string& png, int x, int y) {
        int w = 0, h = 0;
        std::vector<std::uint32_t> px = Read_Png(png, &w, &h);
        if (px.empty() || x >= w || y >= h) return 0xDEADBEEF;
        return px[static_cast<std::size_t>(y) * w + x];
    }
    std::string strip;
    int area = -1;
    int target = 0;
};

TEST_F(AreaHover, HintBoxIsPlacedNearThePointerAndKeptOnTheScreen) {
    int h = 0;
    Pop_RFont(FONT_STANDARD);
    h = RFONT_HEIGHT;
    Push_RFont();
    int b = Area_Text_Width_In_Font("zweite Zeile", FONT_STANDARD);
    struct Case {
        const char* name;
        int mx, my;
        int x1, y1, x2, y2;
    } cases[] = {
        {"below right of the pointer", 300, 200, 300, 220, 300 + b + 10, 220 + 2 * h + 5},
        {"moved left at the right edge", 1000, 200, 1015 - b - 10, 220, 1015, 220 + 2 * h + 5},
        {"moved up at the bottom", 300, 740, 300, 759 - (2 * h + 5), 300 + b + 10, 759},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pxFgc(Nearest_RGB_Color(1, 2, 3));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        M_XPOS = c.mx;
        M_YPOS = c.my;
        Area_Hint_Box("Hinweis\nzweite Zeile", 1);
        int x1, y1, x2, y2;
        ASSERT_EQ(Area_Hint_Box_Shown(&x1, &y1, &x2, &y2), 1);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(y1, c.y1);
        EXPECT_EQ(x2, c.x2);
        EXPECT_EQ(y2, c.y2);
        EXPECT_EQ(Rgb(x1, y1), 0x000000);
        EXPECT_EQ(Rgb(x2, y2), 0x000000);
        EXPECT_EQ(Rgb(x1 + 1, y1 + 1), 0xFFFFFF);
        EXPECT_EQ(Rgb(x2 + 1, y2), 0x010203);
        EXPECT_GT(Count(x1 + 5, y1 + 1, x2 - 1, y1 + h, 0x000000), 0);      // first line
        EXPECT_GT(Count(x1 + 5, y1 + h + 1, x2 - 1, y2 - 1, 0x000000), 0);  // second line
        Area_Hint_Box("Hinweis", 0);
        EXPECT_EQ(Area_Hint_Box_Shown(nullptr, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(Count(x1, y1, x2, y2, 0x010203), (x2 - x1 + 1) * (y2 - y1 + 1));
    }
    // A null text does nothing.
    Area_Hint_Box(nullptr, 1);
    EXPECT_EQ(Area_Hint_Box_Shown(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(AreaHover, ButtonShowsItsHoverFrameAndHintWhileThePointerRests) {
    int enabled = 1;
    Button("Knopf", &enabled);
    Area_Redraw(area);
    std::string png = dir + "/hover.png";
    Script("move 125 125\nsnapshot " + png + "\nmove 600 600\n");
    Area_Track_Hover(area);
    EXPECT_EQ(M_XPOS, 600);
    EXPECT_TRUE(Near(Snapshot_Pixel(png, 125, 125), kHover));
    // The hint box lay below the pointer, white with a black frame.
    EXPECT_EQ(Snapshot_Pixel(png, 127, 146), 0xFFFFFFu);
    EXPECT_EQ(Snapshot_Pixel(png, 125, 145), 0x000000u);
    // Left: normal frame again, the hint box gone.
    EXPECT_TRUE(Near(Rgb(125, 125), kNormal));
    EXPECT_EQ(Rgb(127, 146), 0xFFFFFFu);  // the area's own background
    EXPECT_EQ(Area_Hint_Box_Shown(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(AreaHover, DisabledButtonHasNoHoverEffect) {
    int enabled = 0;
    Button("Knopf", &enabled);
    Area_Redraw(area);
    std::string png = dir + "/hover.png";
    Script("move 125 125\nsnapshot " + png + "\nmove 600 600\n");
    Area_Track_Hover(area);
    EXPECT_TRUE(Near(Snapshot_Pixel(png, 125, 125), kInactive));
    EXPECT_EQ(Snapshot_Pixel(png, 125, 145), 0xFFFFFFu);  // no hint box
}

TEST_F(AreaHover, ClickAreaHintOnlyWithTextOrCursor) {
    int v = 0;
    Area_Add_Click_Area(area, 100, 100, 150, 150, 1, &v);  // screen (200, 200) .. (250, 250)
    Area_Add_Click_Area(area, 10, 100, 60, 150, 2, &v);    // screen (110, 200) .. (160, 250)
    Area_Set_Click_Hint(area, "Lastfall", FONT_STANDARD, 0, 1);
    Area_Redraw(area);
    std::string quiet = dir + "/quiet.png", hint = dir + "/hint.png";
    Script("move 220 220\nsnapshot " + quiet + "\nmove 130 220\nsnapshot " + hint + "\nmove 600 600\n");
    Area_Track_Hover(area);
    EXPECT_EQ(Snapshot_Pixel(quiet, 222, 241), 0xFFFFFFu);
    EXPECT_EQ(Snapshot_Pixel(quiet, 220, 240), 0xFFFFFFu);
    EXPECT_EQ(Snapshot_Pixel(hint, 130, 240), 0x000000u);  // the box's corner
}

TEST_F(AreaHover, WhatEndsTheTracking) {
    struct Case {
        const char* name;
        int key_exit;
        bool region;
        const char* script;
        int end_x;      // pointer when the tracking ended
        int key_left;   // key still waiting, -1 none
        int left;
    } cases[] = {
        {"leaving the area", 0, false, "move 150 150\nmove 450 150\nmove 150 150\n", 450, -1, 0},
        // A key ends it with or without the key exit: the sheet takes it
        // and draws it at once, hint or not.
        {"typing without key exit ends too", 0, false, "move 150 150\nkey a\nmove 450 150\n", 150, 'a', 0},
        {"typing with key exit ends", 1, false, "move 150 150\nkey a\nmove 450 150\n", 150, 'a', 0},
        {"the left button ends", 0, false, "move 150 150\npress\nmove 450 150\n", 150, -1, 1},
        {"leaving the region ends", 0, true, "move 150 120\nmove 250 200\nmove 150 120\n", 250, -1, 0},
        {"inside the region goes on", 0, true, "move 150 120\nmove 160 130\nmove 350 250\n", 350, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Set_Hover_Key_Exit(area, c.key_exit);
        Area* a = Area_Get(area);
        a->hover_region = 0;
        if (c.region) Area_Set_Hover_Region(area, 0, 0, 100, 50);  // screen (100, 100) .. (200, 150)
        Script(c.script);
        Area_Track_Hover(area);
        EXPECT_EQ(M_XPOS, c.end_x);
        EXPECT_EQ(hitkey(), c.key_left);
        EXPECT_EQ(M_LEFT, c.left);
    }
}

TEST_F(AreaHover, StopFlagEndsTheTrackingWithoutEvents) {
    int stop = 1;
    Area_Set_Hover_Stop_Flag(area, &stop);
    Script("move 150 150\nmove 160 160\n");
    Area_Track_Hover(area);
    EXPECT_EQ(M_XPOS, 0);  // nothing was taken
    // Bad area numbers and reserved slots are ignored.
    Area_Track_Hover(-1);
    Area_Track_Hover(AREA_COUNT);
    int r = Area_Reserve();
    Area_Track_Hover(r);
    EXPECT_EQ(M_XPOS, 0);
}

}  // namespace
