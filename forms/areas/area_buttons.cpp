// Picture buttons, framed buttons, double lines and underlined texts built
// from the items of a scrollable view area.
#include "forms/areas/area_buttons.h"

#include <cstdarg>
#include <cstdio>

#include "forms/areas/area.h"
#include "platform/pixel.h"
#include "support/gui.h"

namespace {

int Centred_Text_X(int x, int width, const char* text, int font) {
    return x + (width - Gui_Item_Text_Width(text, font) - 3) / 2 - 1;
}

void Add_Click(int area, int x, int y, int width, int* target, int value) {
    if (Area_Add_Click_Area(area, x, y - 13, x + width, y + 6, value, target))
        Area_Set_Click_Cursor(area, 18);
}

}  // namespace

void Gui_Add_Double_Line(int area, int x, int y, int length, int colour) {
    Area_Add_Line(area, x, y, x + length, y, colour);
    Area_Add_Line(area, x, y + 1, x + length, y + 1, colour);
}

int Gui_Add_Underlined_Text(int area, int x, int y, int font, int colour, int style,
                            const char* format, ...) {
    if (!format || !Area_Get(area)) return 0;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Area_Add_Text(area, x, y, text, font, colour, 0);
    int w = Gui_Item_Text_Width(text, font);
    if (style == 1 || style == 2) Area_Add_Line(area, x, y + 5, x + w, y + 5, colour);
    if (style == 2) Area_Add_Line(area, x, y + 6, x + w, y + 6, colour);
    return w;
}

void Gui_Add_Bitmap_Button(int area, int x, int y, int width, const char* text, int font,
                           int text_colour, int state, int* target, int value) {
    if (!Area_Get(area)) return;
    bool enabled = state == 1;
    Area_Add_Bitmap(area, enabled ? GUI_BUTTON_FACE : GUI_BUTTON_FACE_INACTIVE, x, y - 13,
                    x + width, y + 6, Nearest_RGB_Color(255, 255, 255));
    if (width < 300) {
        int edge = enabled ? Nearest_RGB_Color(176, 176, 176) : Nearest_RGB_Color(206, 206, 206);
        Area_Add_Line(area, x + width, y - 13, x + width, y + 5, edge);
        Area_Add_Line(area, x + width, y + 5, x + width, y + 5, Nearest_RGB_Color(240, 247, 240));
    }
    if (text)
        Area_Add_Text(area, Centred_Text_X(x, width, text, font), y, text, font,
                      enabled ? text_colour : Nearest_RGB_Color(170, 170, 170), 0);
    if (enabled) Add_Click(area, x, y, width, target, value);
}

void Gui_Add_Frame_Button(int area, int x, int y, int width, int enabled_fill, int disabled_fill,
                          const char* text, int font, int frame_colour, int state, int* target,
                          int value) {
    if (!Area_Get(area)) return;
    bool enabled = state == 1;
    int face, edge, text_colour;
    if (enabled) {
        face = enabled_fill >= 0 ? enabled_fill : Nearest_RGB_Color(212, 210, 204);
        edge = text_colour = frame_colour;
    } else {
        face = disabled_fill >= 0 ? disabled_fill : Nearest_RGB_Color(230, 228, 222);
        edge = Nearest_RGB_Color(188, 186, 180);
        text_colour = Nearest_RGB_Color(170, 170, 170);
    }
    int white = Nearest_RGB_Color(255, 255, 255);
    int x2 = x + width, top = y - 13, bottom = y + 6;
    Area_Add_Rectangle(area, x, top, x2, bottom, face);
    Area_Add_Line(area, x, top, x2, top, edge);
    Area_Add_Line(area, x, top, x, bottom, edge);
    Area_Add_Line(area, x2, top, x2, bottom, edge);
    Area_Add_Line(area, x, bottom, x2, bottom, edge);
    Area_Add_Line(area, x + 1, y - 12, x2 - 1, y - 12, white);
    Area_Add_Line(area, x + 1, y + 5, x2 - 1, y + 5, white);
    Area_Add_Line(area, x + 1, y - 12, x + 1, y + 5, white);
    Area_Add_Line(area, x2 - 1, y - 12, x2 - 1, y + 5, white);
    if (text) Area_Add_Text(area, Centred_Text_X(x, width, text, font), y, text, font, text_colour, 0);
    if (enabled) Add_Click(area, x, y, width, target, value);
}
