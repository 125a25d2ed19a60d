// Small pixel services: the zoom animation of a rectangle outline, two
// pop-up sheets in which the user picks one of several pictures (a row of
// picture buttons, or a list of them with their texts), a button with a
// built-in picture for the visual check, texts in a colour or in the colour
// of a field state, bars proportional to a value, and the shading of a
// colour towards lighter or darker in the HLS model.
#pragma once

// What a picture pop-up shows. The pictures lie side by side in one strip
// (a BMP), each width x height pixels with 5 pixels between them.
struct Screen_Picture_Request {
    int origin_x, origin_y;   // screen point the pop-up grows from
    int x1, y1;               // top-left corner of the sheet (moved onto the screen)
    const char* title;
    int width, height;        // of one picture in pixels
    int count;                // number of pictures
    const char* const* comments;  // count tool tips (and texts of the list); may be null
    const char* bitmap;       // file name of the strip
};

// Results of the pop-ups besides the picture number 1..count.
constexpr int SCREEN_PICTURE_NONE = 99;    // click outside or on the free area
constexpr int SCREEN_PICTURE_CLOSED = -1;  // the sheet was closed otherwise

// Zoom animation: a rectangle outline drawn in XOR at seven steps from the
// start rectangle (x1..y2) to the end rectangle (X1..Y2), each shown for
// 10 ms and removed again, so the screen is as before. pixels is not used.
void Screen_Flash_Line(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2, int pixels);
// A sheet with a row of the pictures as buttons; returns the number of the
// button pressed (1..count), SCREEN_PICTURE_NONE for a click outside or on
// the free area, SCREEN_PICTURE_CLOSED else. The picture picked when a
// pop-up of the same kind was last closed (else the first) has the keyboard
// focus (Space or Enter pick it); the pointer stays where the user put it.
int Screen_Picture_Choice(Screen_Picture_Request request);
// The same with the pictures one under the other, each with its text left
// of it.
int Screen_Picture_List(Screen_Picture_Request request);
// A button with the built-in picture of the visual check and the tool tip
// "optische Kontrolle" on the current sheet; returns its handle.
int Screen_Add_Check_Button(int x, int y, int code);
// The built-in picture: 35 x 20 pixels, 5 bytes a row.
extern const unsigned char Screen_Check_Picture[20 * 5];

// A text (baseline at x, y) in the font and colour; the drawing colour and
// font stay as they were.
void Screen_Draw_Text(int x, int y, const char* text, int font, int colour);
// The same in the colour of a field state: -6 for state -1, -1 for state 0,
// -9 for any other.
void Screen_Draw_State_Text(int x, int y, const char* text, int font, int state);
// A bar from (x - 1, y + 3) to (x + 8 value, truncated, y - 10) in the
// colour, which stays the drawing colour.
void Screen_Fill_Bar(int x, int y, double value, int colour);
// The same rectangle in the sheet background, which wipes a bar; the
// drawing colour stays.
void Screen_Draw_Bar(int x, int y, double value);

// Lightness of the colour (components 0..255, in place) changed by the
// percentage in the HLS model; the results are held within 0..255.
void Shade_RGB(int* red, int* green, int* blue, double percent);
// Index of the nearest palette colour of the colour shaded by Shade_RGB.
int Shade_Color(int colour, double percent);
