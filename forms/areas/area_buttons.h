// Buttons and underlined texts composed of area items, so that an area
// draws them and reports their clicks like any other item.
#pragma once

// Faces of the picture button, 300 pixels wide.
inline constexpr const char* GUI_BUTTON_FACE = "Button300.bmp";
inline constexpr const char* GUI_BUTTON_FACE_INACTIVE = "Button300i.bmp";

// Two lines from (x, y) and (x, y + 1), length pixels long.
void Gui_Add_Double_Line(int area, int x, int y, int length, int colour);
// The text formatted printf-style (at most 255 characters) at (x, y),
// underlined by style 1 one line at y + 5, style 2 lines at y + 5 and y + 6.
// Returns the text's width.
int Gui_Add_Underlined_Text(int area, int x, int y, int font, int colour, int style,
                            const char* format, ...) __attribute__((format(printf, 7, 8)));
// A button of the picture face over (x, y - 13)..(x + width, y + 6); state 1
// enabled (a click stores value into target), otherwise greyed.
void Gui_Add_Bitmap_Button(int area, int x, int y, int width, const char* text, int font,
                           int text_colour, int state, int* target, int value);
// A raised button drawn from rectangles and lines over the same box; a
// negative fill takes the default face colour of the state.
void Gui_Add_Frame_Button(int area, int x, int y, int width, int enabled_fill, int disabled_fill,
                          const char* text, int font, int frame_colour, int state, int* target,
                          int value);
