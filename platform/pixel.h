// The screen of the window library: one frame buffer of 8-bit colour indices
// with a 256-entry palette, and the px drawing calls on it. Origin top left,
// x to the right, y down; every rectangle is given by two corners and
// includes both. Drawing goes into the frame buffer; what the presenter shows
// changes only when the buffer is flushed (pxFlsh), or by itself at the next
// wait for input while drawing is unbuffered (pxBuff 0).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/colours.h"

// Screen size in pixels; valid after Init_Grafik_Mode (default 1280 x 1024,
// see presenter.h for the environment variable that sets it).
extern int NPIXEL_X;
extern int NPIXEL_Y;

// The fixed colour indices of the palette (BLACK_CI, WHITE_CI, ...) are in
// colours.h.

// ---- Colours ---------------------------------------------------------------
// Colour arguments of the px calls are palette indices 0..255 or the
// environment's negative colour codes, which GetRWBColor resolves:
//   -1 sheet background   -2 light edge      -3 dark shadow   -4 shadow
//   -5 button face        -6 disabled text   -7 button text   -8 selection
//   -9 window text        -10 window ground  -11 hint ground  -15 soft shadow
// Any other negative code gives the sheet background.

// Index of the colour r, g, b (each 0..255, clamped): an entry of exactly
// that colour, else a newly allocated one, else (palette full) the nearest;
// never FOCUS_CI, whose colour is the focus mark's alone.
int Nearest_RGB_Color(int r, int g, int b);
// The same search; kept as its own name because callers use both.
int Nearest_Color_Index(int r, int g, int b);
// Palette index of a colour argument (negative codes through the table).
int GetRWBColor(int code);
// Red, green and blue of a colour argument.
void pxQCR(int colour, int* r, int* g, int* b);

// ---- Drawing state ---------------------------------------------------------
void pxFgc(int colour);  // drawing colour
int pxQFgc();            // drawing colour as set (a code stays a code)
void pxBgc(int colour);  // colour of pxCls
void pxCls();            // whole screen in the pxBgc colour
// Raster operation: 0 copy, 1 AND, 2 OR, 3 XOR of the colour index.
void pxSBop(int op);
// Line style: 0 solid, 1 dashed, 2 dotted, 3 dash-dot.
void pxSLn(int style);
// User line style: 32 pixels, most significant bit first, repeated along
// the line from its first point; selects it at once.
void pxSULn(unsigned int pattern);
// Fill style of pxFill: 0 solid, 1 the user pattern of pxSUFA.
void pxSFA(int style);
// User fill pattern: 16 rows whose low 16 bits are the pixels (most
// significant of them leftmost), repeated over the screen from (0, 0); set
// bits take the drawing colour, clear ones leave the pixel; selects it at once.
void pxSUFA(const int* rows);
// Viewport: drawing outside the rectangle is clipped. Coordinates stay
// screen coordinates.
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int* x1, int* y1, int* x2, int* y2);

// ---- Drawing ---------------------------------------------------------------
void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
void pxRect(int x1, int y1, int x2, int y2);  // filled
// Outline of four pxLine: top left to right, right side down, bottom right
// to left, left side up.
void pxFrame(int x1, int y1, int x2, int y2);
// Line of the given width in pixels (every pixel within width / 2 of the
// segment); widths up to 1 draw as pxLine.
void pxTkLn(int x1, int y1, int x2, int y2, int width);
// Filled polygon of n corners (pixel positions), outline pixels included.
void pxFill(int n, const int* xs, const int* ys);
// Monochrome picture into x1..x2, y1..y2: bytes_per_row bytes per row, most
// significant bit of a row's first byte leftmost; set bits take the drawing
// colour, clear bits leave the screen.
void pxMask(int x1, int y1, int x2, int y2, const void* bits, int bytes_per_row);

// ---- Buffering -------------------------------------------------------------
// Drawing state: 1 buffered (shows at pxFlsh only), 0 unbuffered (shows by
// itself at the next wait for input). pxBuff (-1) selects buffered drawing;
// every call returns the state before it, so pxBuff (previous) restores it.
// The screen starts unbuffered.
int pxBuff(int state);
// Shows the frame buffer.
void pxFlsh();

// ---- Saved screen rectangles -----------------------------------------------
// Bytes pxSvRc needs for the rectangle.
int pxQSvR(int x1, int y1, int x2, int y2);
// Copies the rectangle's pixels into the caller's buffer (pxQSvR bytes) and
// back; pixels outside the screen are skipped.
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void* buffer);
// A stack of saved rectangles kept by the library; saves nest to any depth.
// Returns 0, or 1 for a rectangle too large to keep (nothing saved).
int Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
// Restores and forgets the innermost saved rectangle; 1 when none is saved.
int Restore_Screen_Rectangle();
// The same for the innermost save of exactly this rectangle (the innermost
// save of any rectangle when none matches).
int Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

// ---- For the platform layer and its tests -----------------------------------
// Sets the screen size, clears both buffers to black, resets the palette,
// the drawing state and the saved rectangles.
void Wt_Screen_Reset(int width, int height);
// Colour index in the frame buffer / in the frame last shown; -1 outside.
int Wt_Pixel(int x, int y);
int Wt_Presented_Pixel(int x, int y);
// One pixel in a colour index with the viewport and raster operation.
void Wt_Put_Pixel(int x, int y, int index);
// One pixel in a colour index as it is: neither viewport nor raster
// operation apply (nothing outside the screen).
void Wt_Set_Pixel(int x, int y, int index);
// Red, green and blue of a palette index as 0xRRGGBB.
std::uint32_t Wt_Palette_Rgb(int index);
// The frame last shown (NPIXEL_X * NPIXEL_Y indices, row after row).
const std::uint8_t* Wt_Presented_Frame();
// A rectangle of the frame, corners inclusive.
struct Wt_Frame_Rect {
    int x1, y1, x2, y2;
};
// What the flushes changed in the frame shown since the last call: true
// when the whole frame is new (rects then empty), else the rectangles
// whose pixels differ (none when every flush drew what was there already).
// The presenter converts and uploads only those.
bool Wt_Take_Frame_Changes(std::vector<Wt_Frame_Rect>* rects);
// True while the flushes changed something not yet taken.
bool Wt_Frame_Changes_Pending();
// Adds the rectangle to the list, merged with each one it overlaps or
// touches; beyond 16 apart, one rectangle round all of them.
void Wt_Add_Frame_Rect(std::vector<Wt_Frame_Rect>* rects, Wt_Frame_Rect r);
// Changes with every change of a palette entry (and every new screen).
unsigned long Wt_Palette_Serial();
// Shows the frame buffer when drawing is unbuffered and something changed;
// the waits for input call it.
void Wt_Show_If_Unbuffered();
// Palette index of a picture's colour: the nearest entry when it is within
// the tolerance per channel, else a new entry while more than 64 are free
// (those stay for Nearest_RGB_Color), else the nearest; never FOCUS_CI.
int Wt_Close_Color_Index(int r, int g, int b, int tolerance);
