// Drawing of a scrollable view area: frame, background and every item by
// its kind, shifted by the scroll offsets and clipped to the area.
#pragma once

struct Area;
struct Area_Item;

// Paints the area whose visible rectangle on the screen is x1, y1 .. x2, y2
// with the content scrolled by scroll_x, scroll_y.
void Area_Draw(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, Area* area);
// The sheet's repaint of an area: draws only while the area is active.
void Area_Redraw_Callback(int handle, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                          void* record);
// Paints an area at its screen place with the sheet's current offsets, while
// it is active.
void Area_Redraw(int area);

// Width of a number field's box inside its frame: that of its format's
// text with every place a digit, so that the box keeps its width whatever
// the value (a longer text widens it). 0 for another kind.
int Area_Number_Box_Width(const Area_Item* it);

// The box a control of the area covers when drawn at X, Y (screen pixels):
// a field's or choice's frame, a check box or radio button with its label
// (its lines below it too), a bitmap button's or click area's picture.
// False for other kinds.
bool Area_Control_Box(const Area_Item* it, int X, int Y, int* x1, int* y1, int* x2, int* y2);

// Built-in glyphs, 13 pixels wide, two bytes a row, most significant bit
// leftmost.
extern const unsigned char Area_Glyph_Check_On[26];
extern const unsigned char Area_Glyph_Check_Off[26];
extern const unsigned char Area_Glyph_Radio_On[24];
extern const unsigned char Area_Glyph_Radio_Off[24];
extern const unsigned char Area_Glyph_Drop_Down[26];
// Draws a glyph of two bytes a row in the current colour.
void Area_Draw_Glyph(const unsigned char* glyph, int x1, int y1, int x2, int y2);
// A frame of dotted lines (pattern 0xAAAAAAAA) in the colour.
void Area_Draw_Dotted_Frame(int x1, int y1, int x2, int y2, int colour);
// Forgets the colour indices looked up once per run: the next drawing looks
// them up anew. For a test whose screen was started anew (a new palette)
// or that starts over.
void Area_Draw_Forget_Colours();
