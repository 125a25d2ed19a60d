// Annotation of technical drawings on the screen, on the world-to-screen
// transform of screendraw.h: arrows, a pair of axes, dimension lines with
// their length text (centimetres below one metre, metres from one metre on,
// a raised "5" for half centimetres) and texts at world points. World
// lengths are metres.
//
// The graphic text settings (expansion, spacing, height, orientation) stay
// as the last call here set them. Text calls select their font for the
// drawing only.
#pragma once

// Shaft from point 1 to point 2 in the current line width and style and a
// head at point 2 of the given world length and width (filled 1: a filled
// triangle, else two lines). The head is never longer than the shaft and
// never wider than it is long.
void Screen_Draw_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                       int filled);
// Two filled arrows from the world point (x, y) = (X0, Y0) to (X1, Y0) and
// to (X0, Y1), where (X1, Y1) is the local point (lx, ly) / scale placed
// at (x, y) turned by the angle; heads 10 / scale long and 8 / scale wide.
// The y label at (X0 + 6 / scale, Y1), the x label at (X1, Y0 - 6 / scale),
// in font 4096. Nothing for a scale of 0.
void Screen_Draw_Axes(double x, double y, const char* x_label, const char* y_label, double lx, double ly,
                      double angle, double scale);
// The same; the two ints are not used.
void Screen_Draw_Axes_Ex(double x, double y, const char* x_label, const char* y_label, int unused_1,
                         int unused_2, double lx, double ly, double angle, double scale);

// Dimension kinds: y1 and y2 are pixel rows (0), x1 and x2 are pixel
// columns (1), all world coordinates (any other).
constexpr int SCREEN_DIM_ROWS = 0;
constexpr int SCREEN_DIM_COLUMNS = 1;
constexpr int SCREEN_DIM_WORLD = 2;

// The length of the segment (metres, rounded to millimetres) as the
// dimension's text, then Screen_Draw_Dimension. Below 1 cm nothing is drawn.
// Below 1 m the text is whole centimetres, a half centimetre shown as the
// raised "5" (0.125: "12" and "5"; 0.128: "13"); from 1 m on metres with
// two decimals (1.235: "1.23" and "5"; 1.238: "1.24"). With the kinds 0 and
// 1 the length is taken between the converted world points.
void Screen_Dimension_Line(int kind, double x1, double y1, double x2, double y2, double offset);
// Dimension line 5 pixels beyond both points, extension lines from 5 pixels
// on one side to offset pixels on the other, the text centred 10 pixels off
// the line and the raised text after it (each may be null or empty).
// Nothing while a scale of the transform is 0.
void Screen_Draw_Dimension(int kind, double x1, double y1, double x2, double y2, const char* text,
                           const char* raised, double offset);

// Texts at a world point (the baseline starts at its nearest pixel).
// Bold draws the text a second time one pixel to the right.
void Screen_Text(double x, double y, const char* text, int font, int bold);
void Screen_Text_Plain(double x, double y, const char* text, int font);
void Screen_Text_Bold(double x, double y, const char* text, int font);
// Text ending at the world point: drawn from x - (Screen_Text_Width - 5).
void Screen_Text_Right(double x, double y, const char* text, int font);
// Text placed in the 10 x 10 pixel box around the point; horizontal 0, 4 or
// other, vertical 1, 4 or other select the window library's placement.
void Screen_Text_Aligned(double x, double y, const char* text, int font, int horizontal, int vertical);
// Width of the text in the font without the bold bit 0x10000, plus 3, plus
// 2 more with that bit.
int Screen_Text_Width(const char* text, int font);
