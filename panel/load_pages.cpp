// Tabs 3 to 5 of the main sheet: the title band of each page.
#include "panel/load_pages.h"

#include "forms/areas/area.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

namespace {

constexpr int FONT_TITLE = 4097;

// The title band (5, 7)-(right, 30), filled and outlined, and its title.
void Draw_Title_Band(int area, int right, int title_x, const char* title, int r, int g, int b, int outline,
                     int title_colour) {
    Area_Clear(area);
    const int fill = Nearest_RGB_Color(r, g, b);
    Area_Add_Rectangle(area, 5, 7, right, 30, fill);
    Area_Add_Line(area, 5, 7, right, 7, outline);
    Area_Add_Line(area, 5, 30, right, 30, outline);
    Area_Add_Line(area, 5, 7, 5, 30, outline);
    Area_Add_Line(area, right, 7, right, 30, outline);
    Area_Add_Text(area, title_x, 22, title, FONT_TITLE, title_colour, 0);
    Area_Update(area);
}

}  // namespace

void Draw_SLS_Combinations_Page(int area) {
    const int blue = Nearest_RGB_Color(0, 0, 255);
    Draw_Title_Band(area, 653, 36, "Lastkombinationen für Gebrauchstauglichkeit (1,0-fach)"_cp, 210, 210, 255,
                    blue, blue);
}

void Draw_ULS_Combinations_Page(int area) {
    const int red = Nearest_RGB_Color(255, 0, 0);
    // 0xC0 is drawn as the letter gamma.
    Draw_Title_Band(area, 653, 77, "Lastkombinationen für Tragfähigkeit (γ-fach)"_cp, 255, 210, 210, red, red);
}

void Draw_Characteristic_Loads_Page(int area) {
    const int outline = Nearest_RGB_Color(168, 206, 147);
    Draw_Title_Band(area, 933, 36, "charakteristische Lasten (1,0-fach)", 219, 237, 209, outline, BLACK_CI);
}
