// Pop-up lists of choice fields and picture choices: geometry, keys, mouse,
// wheel and scroll bar, run on the headless screen with event scripts.
#include "forms/areas/area_popup.h"

#include <string>
#include <vector>

#include "area_screen.h"
#include "forms/areas/area.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/shortedit.h"

namespace {

class AreaPopup : public AreaScreen {
protected:
    void SetUp() override {
        AreaScreen::SetUp();
        for (int i = 0; i < 100; ++i) {
            names.push_back("Eintrag " + std::to_string(i));
        }
        for (int i = 0; i < 100; ++i) entries[i] = {Nearest_RGB_Color(0, 0, 0), names[i].c_str()};
        area = Area_Create(50, 50, 900, 700, 0, 0);
    }
    // A choice field of n entries in the area; its item.
    Area_Item* Field(int n, int* selected) {
        Area_Add_Choice_Field(area, 20, 40, entries, FONT_STANDARD, 12, n, selected, &enabled);
        return Area_Get(area)->last;
    }
    std::vector<std::string> names;
    Area_Choice_Entry entries[100];
    int enabled = 1;
    int area = -1;
};

TEST_F(AreaPopup, ChoiceListGeometry) {
    struct Case {
        const char* name;
        int n, selected, Y;
        int T, B, r, f, t;
    } cases[] = {
        // 3 entries mid-screen: below the field, all rows, no scroll bar.
        {"three below", 3, 1, 300, 305, 305 + 45, 3, 0, 0},
        // 100 entries at Y = 700 of 768: 50 rows above, thumb 312.
        {"hundred above", 100, 0, 700, 700 - 656 - 13, 700 - 13, 50, 0, 312},
        // Opening on entry 40 shows 15 to 64.
        {"hundred on 40", 100, 40, 700, 31, 687, 50, 15, 312},
        // Opening near the end keeps a full page.
        {"hundred on 99", 100, 99, 700, 31, 687, 50, 50, 312},
        // 60 entries at Y = 100: not enough room above, (768-100-48)/13 = 47 rows below.
        {"sixty below", 60, 0, 100, 105, 105 + 13 * 47 + 6, 47, 0, 47 * (13 * 47 + 6 - 32) / 60},
        // 40 entries at Y = 650: room above for all of them.
        {"forty above", 40, 0, 650, 650 - 526 - 13, 650 - 13, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int selected = c.selected;
        Area_Item* item = Field(c.n, &selected);
        Popup_State p;
        Popup_Choice_Geometry(300, c.Y, item, &p);
        EXPECT_EQ(p.T, c.T);
        EXPECT_EQ(p.B, c.B);
        EXPECT_EQ(p.r, c.r);
        EXPECT_EQ(p.f, c.f);
        EXPECT_EQ(p.c, c.selected);
        EXPECT_EQ(p.t, c.t);
        EXPECT_EQ(p.L, 293);
        int pw = item->extra;
        EXPECT_EQ(p.R - p.L, pw + 32 + pw % 2);
    }
}

TEST_F(AreaPopup, PictureListGeometry) {
    int selected = 0;
    struct Case {
        const char* name;
        int n, h, top, bottom, Y;
        int T, r;
    } cases[] = {
        // h = 20: field 26 high, pitch 24; 4 pictures fit below inside the area.
        {"below", 4, 20, 50, 700, 100, 126, 4},
        // Near the area's bottom: above.
        {"above", 4, 20, 50, 700, 600, 600 - 102, 4},
        // 30 pictures, little room either way: rows above, then more below the area
        // since fewer than a third are visible.
        {"beyond the area", 30, 20, 300, 500, 400, 426, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Add_Picture_Choice(area, 20, 20, "p.bmp", 30, c.h, c.n, 0, &selected, &enabled);
        Popup_State p;
        Popup_Picture_Geometry(c.top, c.bottom, 200, c.Y, Area_Get(area)->last, &p);
        EXPECT_EQ(p.T, c.T);
        EXPECT_EQ(p.r, c.r);
        EXPECT_EQ(p.L, 200);
        EXPECT_EQ(p.R, 250);
        EXPECT_EQ(p.B - p.T, 24 * c.r + 6);
    }
}

struct Script_Case {
    const char* name;
    int n, start;
    const char* script;  // %X, %Y and %R are replaced by a row's position
    int row;             // visible row the script points at (-1: none)
    int stored, result;
};

std::string Fill(std::string s, int x, int y) {
    for (std::string::size_type p; (p = s.find("%X")) != std::string::npos;) s.replace(p, 2, std::to_string(x));
    for (std::string::size_type p; (p = s.find("%Y")) != std::string::npos;) s.replace(p, 2, std::to_string(y));
    return s;
}

TEST_F(AreaPopup, KeysClicksAndWheel) {
    // The field's text at (300, 300): the list opens at T = 305 for few entries;
    // 100 entries open above (Y = 700 below is too far down).
    Script_Case runs[] = {
        {"Enter stores and returns 1", 5, 2, "key Enter\n", -1, 2, 1},
        {"Down Down Enter", 5, 1, "key Down\nkey Down\nkey Enter\n", -1, 3, 1},
        {"Down on the last entry stays", 5, 4, "key Down\nkey Enter\n", -1, 4, 1},
        {"Up on the first entry stays", 5, 0, "key Up\nkey Enter\n", -1, 0, 1},
        {"Esc stores nothing", 5, 1, "key Down\nkey Esc\n", -1, 1, 0},
        {"another key stores nothing", 5, 1, "key a\n", -1, 1, 0},
        {"click on a row stores it, result 0", 5, 0, "click %X %Y\n", 3, 3, 0},
        {"click outside stores nothing", 5, 0, "click 900 100\n", -1, 0, 0},
        {"moving highlights, Enter stores", 5, 0, "move %X %Y\nkey Enter\n", 4, 4, 1},
    };
    for (const Script_Case& r : runs) {
        SCOPED_TRACE(r.name);
        Area_Clear(area);
        int selected = r.start;
        Area_Item* item = Field(r.n, &selected);
        Popup_State p;
        Popup_Choice_Geometry(300, 300, item, &p);
        int row_y = p.T + 13 * r.row + 8;
        Script(Fill(r.script, p.L + 20, row_y) + "key Esc\n");
        int result = Popup_Choice_List(300, 300, item);
        EXPECT_EQ(result, r.result);
        EXPECT_EQ(selected, r.stored);
    }
}

TEST_F(AreaPopup, ScrollingKeepsTheHighlightedRow) {
    struct Case {
        const char* name;
        int start;
        const char* script;
        int stored;
    } cases[] = {
        // 100 entries at Y = 700: 50 rows from 15, the user's pointer moved
        // onto 40's row (the list never moves it there itself).
        {"wheel towards the user scrolls down", 40, "wheel -1\nkey Enter\n", 41},
        {"wheel away scrolls up", 40, "wheel 1\nkey Enter\n", 39},
        {"wheel at the top does nothing", 0, "wheel 3\nkey Enter\n", 0},
        {"Down on the last entry", 99, "key Down\nkey Enter\n", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Clear(area);
        int selected = c.start;
        Area_Item* item = Field(100, &selected);
        Popup_State p;
        Popup_Choice_Geometry(300, 700, item, &p);
        const int row_y = p.T + 6 + 13 * (p.c - p.f);
        Script("move " + std::to_string((p.L + p.R) / 2) + " " + std::to_string(row_y) + "\n" + c.script +
               "key Esc\n");
        EXPECT_EQ(Popup_Choice_List(300, 700, item), 1);
        EXPECT_EQ(selected, c.stored);
    }
}

TEST_F(AreaPopup, TabTakesTheHighlightedEntryOnItsWayAndThePointerStays) {
    // An open list by keyboard: Down lights the next entry; Tab and Shift+Tab
    // take it as Enter does and say which key left the list (the caller goes
    // on to the next or the previous control); Esc and another key close it
    // without a choice. Whatever the keys, the pointer stays where it was,
    // here far below the list.
    struct Case {
        const char* keys;
        int result;
        int stored;     // opened on 3
        int last_key;   // the key the caller reads
    } cases[] = {
        {"key Down\nkey Tab\n", 1, 4, RWB_KEY_TAB},
        {"key Up\nkey shift+tab\n", 1, 2, RWB_KEY_SHIFT_TAB},
        {"key Tab\n", 1, 3, RWB_KEY_TAB},
        {"key Down\nkey Enter\n", 1, 4, RWB_KEY_ENTER},
        {"key Down\nkey Esc\n", 0, 3, 0},
        {"key Down\ntype x\n", 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Area_Clear(area);
        int selected = 3;
        Area_Item* item = Field(10, &selected);
        Script(c.keys);
        msStCu(5, NPIXEL_Y - 5);
        EXPECT_EQ(Popup_Choice_List(300, 200, item), c.result);
        EXPECT_EQ(selected, c.stored);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.last_key);
        EXPECT_EQ(M_XPOS, 5);
        EXPECT_EQ(M_YPOS, NPIXEL_Y - 5);
        LAST_SHEET_EDIT_KEY = 0;
    }
}

TEST_F(AreaPopup, DownOnTheLastVisibleRowScrollsByOne) {
    // 50 rows from 15 (opened on 40); 24 Downs reach row 64, the last shown,
    // the 25th scrolls. A click on the top row then reads the first row.
    for (int downs : {24, 25}) {
        SCOPED_TRACE(downs);
        Area_Clear(area);
        int selected = 40;
        Area_Item* item = Field(100, &selected);
        Popup_State p;
        Popup_Choice_Geometry(300, 700, item, &p);
        std::string script;
        for (int i = 0; i < downs; ++i) script += "key Down\n";
        script += "click " + std::to_string(p.L + 20) + " " + std::to_string(p.T + 8) + "\nkey Esc\n";
        Script(script);
        EXPECT_EQ(Popup_Choice_List(300, 700, item), 0);
        EXPECT_EQ(selected, downs == 24 ? 15 : 16);
    }
}

TEST_F(AreaPopup, ScrollBarArrowsAndTrack) {
    struct Case {
        const char* name;
        int start;
        int bar_y;  // offset from T (>= 0) or from B (< 0)
        int stored;
    } cases[] = {
        // Up arrow, held for one step: first row 15 -> 14, highlight 40 -> 39.
        {"up arrow", 40, 8, 39},
        {"down arrow", 40, -8, 41},
        // The track above the thumb jumps to the top: f = 0, c = 40 - 15.
        {"track above the thumb", 40, 18, 25},
        // Below the thumb jumps to the end: f = 50, c = 40 + 35.
        {"track below the thumb", 40, -18, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Clear(area);
        int selected = c.start;
        Area_Item* item = Field(100, &selected);
        Popup_State p;
        Popup_Choice_Geometry(300, 700, item, &p);
        int x = p.R - 8;
        int y = c.bar_y >= 0 ? p.T + c.bar_y : p.B + c.bar_y;
        if (c.bar_y == 18) {
            ASSERT_LT(y, p.T + 16 + p.o);
        }
        if (c.bar_y == -18) {
            ASSERT_GT(y, p.T + 16 + p.o + p.t);
        }
        Script("press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease\nkey Enter\nkey Esc\n");
        EXPECT_EQ(Popup_Choice_List(300, 700, item), 1);
        EXPECT_EQ(selected, c.stored);
    }
}

TEST_F(AreaPopup, PointerStartsOnTheCurrentRowAndTheScreenIsRestored) {
    int selected = 40;
    Area_Item* item = Field(100, &selected);
    pxFgc(Nearest_RGB_Color(10, 20, 30));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Popup_State p;
    Popup_Choice_Geometry(300, 700, item, &p);
    static int seen_x, seen_y;
    Script("key Enter\n");
    EXPECT_EQ(Popup_Choice_List(300, 700, item), 1);
    msStat(&seen_x, &seen_y);
    // The pointer is back where it was; the list's pixels are gone.
    EXPECT_EQ(seen_x, 0);
    EXPECT_EQ(seen_y, 0);
    EXPECT_EQ(Count(p.L, p.T, p.R, p.B, 0x0A141E), (p.R - p.L + 1) * (p.B - p.T + 1));
    // The open marker stays on the field's button until the page is redrawn.
    EXPECT_GT(Count(p.R - 14, 691, p.R - 4, 701, 0xFF0000), 0);
}

TEST_F(AreaPopup, DrawnListShowsRowsHighlightAndThumb) {
    int selected = 40;
    Area_Item* item = Field(100, &selected);
    Popup_State p;
    Popup_Choice_Geometry(300, 700, item, &p);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Popup_Draw_Choice_List(&p, 300, item);
    // Highlight bar of entry 40 (row 25): L + 2 .. R - 2, baseline - 11 .. + 3.
    int base = p.T + 13 * 26;
    EXPECT_EQ(Rgb(p.L + 3, base - 10), 0x005096);
    EXPECT_EQ(Rgb(p.L + 3, base - 12), 0xEBFFFF);
    // Thumb from T + 16 + o, outlined in black; track beside it.
    EXPECT_EQ(Rgb(p.R - 15, p.T + 16 + p.o), 0x000000);
    EXPECT_EQ(Rgb(p.R - 9, p.T + 16 + p.o + 3), 0xEBFFFF);
    EXPECT_EQ(Rgb(p.R - 9, p.T + 17), p.o > 1 ? 0xC9EDED : 0xEBFFFF);
    // Dashed frame: corner dot and the gap next to it.
    EXPECT_EQ(Rgb(p.L, p.T), 0x000000);
    EXPECT_EQ(Rgb(p.L + 1, p.T), 0xEBFFFF);
}

std::uint32_t Cells(int x, int y, void*) {
    static const std::uint32_t cells[4] = {0xC00000, 0x00C000, 0x0000C0, 0xC0C000};
    return x < 30 ? cells[(y / 20) % 4] : 0x909090;
}

TEST_F(AreaPopup, PictureListStoresTheClickedPicture) {
    Write_Bmp("bilder.bmp", 60, 80, Cells);
    std::string path = dir + "/bilder.bmp";
    struct Case {
        const char* name;
        int start;
        int row;  // -1: the script as given
        const char* script;
        int stored, result;
    } cases[] = {
        {"click the third picture", 0, 2, "click %X %Y\n", 2, 0},
        {"Enter keeps the start", 1, -1, "key Enter\n", 1, 1},
        {"Down then Enter", 1, -1, "key Down\nkey Enter\n", 2, 1},
        {"click outside", 1, -1, "click 900 30\n", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Clear(area);
        int selected = c.start;
        Area_Add_Picture_Choice(area, 20, 20, path.c_str(), 30, 20, 4, 0, &selected, &enabled);
        Area_Item* item = Area_Get(area)->last;
        Popup_State p;
        Popup_Picture_Geometry(50, 700, 200, 100, item, &p);
        Script(Fill(c.script, p.L + 10, p.T + p.pitch * c.row + p.pitch / 2) + "key Esc\n");
        EXPECT_EQ(Popup_Picture_List(50, 700, 200, 100, item), c.result);
        EXPECT_EQ(selected, c.stored);
    }
    // The drawn list: each row's picture, the highlighted one framed.
    int selected = 2;
    Area_Add_Picture_Choice(area, 20, 20, path.c_str(), 30, 20, 4, 0, &selected, &enabled);
    Area_Item* item = Area_Get(area)->last;
    Popup_State p;
    Popup_Picture_Geometry(50, 700, 200, 100, item, &p);
    p.hot = 1;
    Popup_Draw_Picture_List(&p, item);
    EXPECT_TRUE(Near(Rgb(p.L + 10, p.T + 10), 0xC00000));
    EXPECT_TRUE(Near(Rgb(p.L + 10, p.T + p.pitch + 10), 0x00C000));
    int top = p.T + 2 * p.pitch;
    EXPECT_EQ(Rgb(p.L + 10, top + 1), 0x005096);
    EXPECT_EQ(Rgb(p.L + 10, top + 2), 0x005096);
    EXPECT_EQ(Rgb(p.L + 10, p.T + p.pitch + 1), 0xEBFFFF);
}

}  // namespace
