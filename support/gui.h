// Drawing utilities on top of the window library: text measuring, a line in
// a colour, framed text areas, the rubber band that follows the mouse, resetting a sheet
// button, hit tests of lines and picture pop-ups.
#pragma once

// ---- Lines -------------------------------------------------------------------------
// Sets the foreground colour (it stays set) and draws the line with pxLine.
void Gui_Line(int colour, int x1, int y1, int x2, int y2);

// ---- Text measuring ------------------------------------------------------------------
// Pixel width of the text in the current font (right minus left of its
// extent); 0 for NULL.
int Gui_Text_Width(const char* text);
// The same in the given font, which is selected for the measurement only.
int Gui_Text_Width_In_Font(const char* text, int font);
// The width in the standard font (the caller's font stays selected); with
// Gui_Text_Width the label widths the screen gives the engineering core
// (Host_Services, platform/host.h).
int Gui_Text_Width_Standard(const char* text);
// Width a text item of a scrollable area takes: the width in the font code
// with the flag bits cleared (font & 0xEFFFF), plus 3 pixels.
int Gui_Item_Text_Width(const char* text, int font);

// ---- Direct drawing -------------------------------------------------------------------
// A colour argument that draws nothing.
inline constexpr int GUI_NO_COLOUR = -10000;
// A text area over (x1, y1)-(x2, y2), clipped to it: a frame above 0 in
// that style (Draw_Funny_Area_to_PS), which insets the inside by 1 pixel
// (styles 1 and 2) or 2 (above 2); the inside filled unless the fill colour
// is GUI_NO_COLOUR; the text with pxBTxt and its flags, in the font (below 0:
// the current one) and the text colour unless that is GUI_NO_COLOUR,
// from 3 pixels right of the inside's left edge to 1 pixel left of its right
// edge when framed (the bare rectangle when not). Colour and viewport are
// restored; the screen is flushed.
void Gui_Draw_Text_Area(int x1, int y1, int x2, int y2, const char* text, int flags, int frame, int font,
                        int text_colour, int fill_colour);
// Follows the mouse with an XOR rectangle (colour index 2) from (x, y) to
// the pointer while the left button is down; on release erases it and
// stores the last pointer position.
void Gui_Rubber_Band(int x, int y, int* end_x, int* end_y);
// Resets the sheet button's frame and action state; with snap set takes its
// coloured face from the screen again; a comment becomes its hover text.
void Gui_Reset_Button(int button, int snap, const char* comment);

// ---- Hit tests ----------------------------------------------------------------------
// Tolerance of Gui_Hit_Line in pixels (initially 3).
void Gui_Set_Hit_Tolerance(int pixels);
int Gui_Get_Hit_Tolerance();
// 1 when (px, py) lies inside the segment's bounding box grown by the
// tolerance and at most the tolerance from the line through it; 0
// otherwise and for a segment of length 0.
int Gui_Hit_Line(int x1, int y1, int x2, int y2, int px, int py);

// ---- Pictures -----------------------------------------------------------------------
// A sheet centred on the screen with the title and the picture file of
// width x height pixels, and an OK button (code 1) with the program's own
// OK picture; the pointer is moved onto the button; the sheet is removed
// after the first edit. Returns the code that ended it.
int Gui_Picture_Popup(const char* title, const char* picture, int width, int height);
// Fills the drawing page, draws the picture "<name>.BMP" of the private data
// directory into it, or else the vector picture "<name>.RPC" at (x, y), and
// writes the name in grey at the bottom right.
void Gui_Draw_Picture_File(const char* name, int x, int y);
