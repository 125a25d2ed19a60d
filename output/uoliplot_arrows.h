// Arrow symbols of the drawing library: the coordinate-axes cross, the axis
// arrow, the two-headed span arrow, the styled arrow (by angle and length or
// between two points, with or without a label), the moment arrow and the
// short load arrows; and the small opcode writers every symbol of the
// library shares (line kind, width, text height and attribute, dash
// patterns, filled heads, points of a turned frame).
//
// Every symbol is one object (" 30" ... " 31") in the current graphic block
// and, while a plot is open, entities of the plot file. Coordinates are
// model units of the block; a paper length p becomes p / scale_x, p /
// scale_y or p / scale_max model units. Angles are radians.
#pragma once

// ---- Shared opcode writers ----------------------------------------------------

void Plot_Write_Line_Kind(int n);         // " 4 %d"
void Plot_Write_Line_Width(double w);     // " 6 %lf" (cm)
void Plot_Write_Text_Height(double h);    // " 13 %lf" (cm)
void Plot_Write_Text_Attribute(int n);    // " 8 %d"
void Plot_Write_Solid();                  // " 38 0   0"
// " 38 n lengths 0" with the lengths as given (e.g. "0.2 0.07 0.008 0.07").
void Plot_Write_Dash(int n, const char* lengths);
// The triangle as a filled area, only while filling is on.
int Plot_Filled_Head(double x0, double y0, double x1, double y1, double x2, double y2);
// The n local points of the frame at (x, y) turned by angle, in place.
void Plot_Frame_Points(int n, double* xs, double* ys, double x, double y, double angle);
// The caller's text, or "" for none.
inline const char* Plot_Text_Or_Empty(const char* text) { return text ? text : ""; }

// ---- Arrow symbols ----------------------------------------------------------------

// Two labelled axis arrows at right angles from (x, y); size in paper cm.
void Plot_Axes_Symbol(double x, double y, const char* text_1, const char* text_2, double size,
                      double angle);
// One axis arrow from (x, y) with its label beyond the tip and a tick across
// the origin; size in paper cm.
void Plot_Axis_Arrow(double x, double y, double size, double angle, const char* text);
// Two-headed arrow P1-P2; text_1 above the middle, text_2 below it, or in a
// gap of the line when text_1 is empty.
void Plot_Span_Arrow(double x1, double y1, double x2, double y2, const char* text_1,
                     const char* text_2);
// Arrow with its tip at (x, y) and its tail length back along angle. Style 0
// open head, 1 outlined head, 2 filled head; any other style draws nothing
// inside the object brackets.
void Plot_Arrow_Styled(double x, double y, double angle, double length, double head_length,
                       double head_width, int style);
// The same with the text (height in paper cm) beyond the tail, aligned by
// the direction's sector.
void Plot_Arrow_Labelled(double x, double y, double angle, double length, double head_length,
                         double head_width, int style, double text_height, const char* text);
// The styled arrow given by its two ends.
void Plot_Arrow_Between(double x_tip, double y_tip, double x_tail, double y_tail,
                        double head_length, double head_width, int style);
// Arc about (cx, cy) from start to end with a labelled head at its end,
// pointing towards increasing angle.
void Plot_Moment_Arrow(double cx, double cy, double radius, double start, double end,
                       double head_length, double head_width, int style, double text_height,
                       const char* text);
// Vertical arrow onto (x, y) from above on paper (in a block whose y axis
// runs down the arrow lies below the point in model coordinates).
void Plot_Load_Arrow_Down(double x, double y, double length, const char* text);
// Horizontal arrow onto (x, y) from the right.
void Plot_Load_Arrow_Left(double x, double y, double length, const char* text);
