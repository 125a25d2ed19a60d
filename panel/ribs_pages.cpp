// The ribs and sheathing tabs of the main sheet: the page frame of both
// (two columns and the options band) with the column headings, and the
// colour table the main sheet's pages share.
#include "panel/ribs_pages.h"

#include "forms/areas/area.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

Page_Colour_Table Page_Colours = {};

namespace {

constexpr int FONT_BOLD = 0x11000;

// The two columns (left, middle) with their heads and the options band.
void Draw_Page_Frame(int area, int x1, int y1, int x2, int y2) {
    if (!Page_Colours.background) Init_Page_Colours(area);
    Area_Add_Rectangle(area, x1, y1, x1 + 140, y2 - 68, Page_Colours.head_1);
    Area_Add_Rectangle(area, x1 + 140, y1, x1 + 280, y2 - 68, Page_Colours.head_2);
    Area_Add_Rectangle(area, x1, y1 + 50, x1 + 140, y2 - 68, Page_Colours.body_1);
    Area_Add_Rectangle(area, x1 + 140, y1 + 50, x1 + 280, y2 - 68, Page_Colours.body_2);
    Area_Add_Rectangle(area, x1 + 281, y1, x2, y1 + 49, Page_Colours.options);
}

void Draw_Two_Column_Page(int area, int x1, int y1, int x2, int y2, const char* left, const char* middle) {
    Area_Clear(area);
    Draw_Page_Frame(area, x1, y1, x2, y2);
    Area_Add_Text(area, x1 + 10, y1 + 20, left, FONT_BOLD, BLACK_CI, 0);
    Area_Add_Text(area, x1 + 150, y1 + 20, middle, FONT_BOLD, BLACK_CI, 0);
    Area_Update(area);
}

}  // namespace

void Init_Page_Colours(int area) {
    const int background = Area_Get_Background(area);
    Page_Colours.disabled = Nearest_RGB_Color(190, 190, 190);
    Page_Colours.head_1 = Nearest_RGB_Color(237, 230, 201);
    Page_Colours.head_2 = Nearest_RGB_Color(230, 213, 183);
    Page_Colours.body_1 = Nearest_RGB_Color(245, 243, 226);
    Page_Colours.body_2 = Nearest_RGB_Color(240, 230, 213);
    Page_Colours.options = Nearest_RGB_Color(255, 240, 206);
    Page_Colours.warning = Nearest_RGB_Color(200, 43, 43);
    // The background marks the table as made: an area without one (-1)
    // gives the sheet background.
    Page_Colours.background = background > 0 ? background : GetRWBColor(-1);
}

void Draw_Ribs_Page(int area, int x1, int y1, int x2, int y2) {
    Draw_Two_Column_Page(area, x1, y1, x2, y2, "Rippen", "Gurte");
}

void Draw_Sheathing_Page(int area, int x1, int y1, int x2, int y2) {
    Draw_Two_Column_Page(area, x1, y1, x2, y2, "Beplankung 1", "Beplankung 2");
}
