// Technical drawings on the screen in world coordinates: the one
// world-to-screen transform of the program, the current line width and
// style, three fill patterns, and points, lines, bands, rectangles, circles
// and polygons drawn through the window library's pixel calls.
//
// Every world point is transformed and then rounded to the nearest pixel,
// halves away from zero (pixel positions beyond the int range are held at
// its ends, a NaN gives 0), unless a function says otherwise. Drawing uses
// the library's current colour.
#pragma once

// Sets the transform: (x0, y0) the world point on pixel (0, 0), angle in
// radians, sx and sy pixels per world unit (a negative sy lets world y grow
// upwards). Before the first call both scales are 0.
void Screen_Set_Transform(double x0, double y0, double angle, double sx, double sy);
double Screen_Get_Scale_X();
double Screen_Get_Scale_Y();
// World point to screen in place, unrounded:
// X = sx (cos a (x - x0) + sin a (y - y0)), Y = sy (cos a (y - y0) - sin a (x - x0)).
void Screen_Transform_Point(double* x, double* y);
// Nearest pixel of a world point (halves rounded away from zero).
void Screen_To_Pixel(double x, double y, int* px, int* py);
// Screen point back to world in place. Along an axis whose scale is 0 the
// world coordinate is taken as the origin's.
void Screen_Untransform_Point(double* x, double* y);
// Both given: Screen_Transform_Point; only x: x * sx; only y: y * sy.
void Screen_Transform_Or_Scale(double* x, double* y);
// Distance in pixels between the two transformed points (unrounded).
double Screen_Distance(double x1, double y1, double x2, double y2);

// Line width in pixels (1 initially; 0: lines are not drawn).
void Screen_Set_Line_Width(int width);
// Line style (0 solid initially), handed to the library at once.
void Screen_Set_Line_Style(int style);
int Screen_Get_Line_Style();

// A dot, or for a line width whose half rounds above 1 a filled disc of
// that radius in pixels.
void Screen_Draw_Point(double x, double y);
// A line in the current width and style: width 1 one pixel line; style 0
// or a width above 3 one thick line; a style with width 2 or 3 that many
// pixel lines side by side.
void Screen_Draw_Line(double x1, double y1, double x2, double y2);
// A filled band of the world width along the segment, in the fill pattern
// (16 rows, low 16 bits the pixels) when one is given.
void Screen_Fill_Band(double x1, double y1, double x2, double y2, double width, const int* pattern);
// Outline of the rectangle of two corners / of centre, width and height.
void Screen_Draw_Rect(double x1, double y1, double x2, double y2);
void Screen_Draw_Rect_Centered(double x, double y, double width, double height);
// Filled rectangle of the two transformed corners.
void Screen_Fill_Rect(double x1, double y1, double x2, double y2);
void Screen_Fill_Rect_Centered(double x, double y, double width, double height);
// Filled rectangle in the sheet background (colour -1); the drawing colour
// stays.
void Screen_Erase_Rect(double x1, double y1, double x2, double y2);
// Circle as a 72-gon (vertices every 5 degrees from angle 0), outlined in
// the current width and style / filled.
void Screen_Draw_Circle(double x, double y, double r);
void Screen_Fill_Circle(double x, double y, double r);
// Closed outline of n vertices (the last joined to the first).
void Screen_Draw_Polygon(int n, const double* xs, const double* ys);
// Filled polygon; nothing for n < 1.
void Screen_Fill_Polygon(int n, const double* xs, const double* ys);

// Hand a built-in fill pattern to the library (and select it).
void Screen_Pattern_Dots();
void Screen_Pattern_Waves();
void Screen_Pattern_Vertical_Lines();
// The rows of the built-in patterns (16 ints each).
extern const int Screen_Dots_Rows[16];
extern const int Screen_Waves_Rows[16];
extern const int Screen_Vertical_Lines_Rows[16];

// A bit array: count bits in (count + 7) / 8 bytes, cleared. The caller
// frees bits with Alloc_Free; a count below 1 gets no bytes (bits null).
struct Screen_Bitset {
    int count;
    int value;
    int spare;  // set to 0
    unsigned char* bits;
};
void Screen_Init_Bitset(Screen_Bitset* record, int count, int value);
