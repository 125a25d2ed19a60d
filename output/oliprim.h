// Drawing primitives of the graphics core: lines, polylines, bands, arrows,
// polygons, rectangles, circles, rings, areas with holes, arcs, sectors,
// slots, texts, framed and circled labels, and the filling legend.
//
// Every primitive takes model coordinates and writes to each target of the
// drawing state (output/uoliplot.h) whose handle is set: opcode lines to the
// graphic stream (points turned by the block's rotation, then times scale_x
// and scale_y, in paper centimetres) and entity commands to the plot file
// (turned points unscaled, y mirrored in blocks whose y axis runs down).
// Points of the caller's arrays are never changed. Except for texts, every
// primitive grows the drawn bounds by its model coordinates.
//
// Results: PLOT_OK, or the error of the plot file's entity (output/
// uoliplot_file.h). A non-finite coordinate is refused: the primitive writes
// nothing to either target, returns PLOT_ERR_VALUE, and the open plot is
// failed (Plot_Close reports it and keeps the old file).
#pragma once
#include <cstdio>

// ---- Lines -------------------------------------------------------------------

// Graphic " 1  x1 y1 x2 y2"; plot "-line" and "-point".
int Plot_Line(double x1, double y1, double x2, double y2);
// The line from (a+e, b+f) to (c+e, d+f), each pair turned on its own;
// graphic stream only.
int Plot_Line_Offset(double a, double b, double c, double d, double e, double f);
// n > 1: the closed line through the n points (lines i to i+1, then point 0
// to point n-1); n < -1: the |n| points as an open line; otherwise nothing.
int Plot_Polyline(int n, const double* xs, const double* ys);
// Four lines (x1,y1)-(x1,y2), (x1,y2)-(x2,y2), (x2,y2)-(x2,y1), (x2,y1)-(x1,y1).
int Plot_Rectangle_Outline(double x1, double y1, double x2, double y2);
int Plot_Rectangle_Outline_Centred(double x, double y, double w, double h);
// The rectangle of the given width centred on the segment P1-P2: filled as a
// four-point polygon while filling is on, and outlined when outline is not 0.
int Plot_Band(double x1, double y1, double x2, double y2, double width, int outline);
// An arrow with its tip, tail, head length and head width (model units):
// shaft and two barbs in an object bracket.
int Plot_Arrow(double x_tip, double y_tip, double x_tail, double y_tail, double head_length,
               double head_width);

// ---- Areas -------------------------------------------------------------------

// Graphic " 18 n" and the points; plot: an area of one ring, only while the
// filling is not -1. Fewer than 1 point writes nothing.
int Plot_Polygon(int n, const double* xs, const double* ys);
int Plot_Polygon4(const double* xs, const double* ys);
int Plot_Polygon3(const double* xs, const double* ys);
// Plot_Polygon while filling is on, else nothing.
int Plot_Filled_Polygon(int n, const double* xs, const double* ys);
// Graphic " 24" with the corners ordered along the block's axes (the first
// on the origin side); plot: the rectangle as an area (not with filling -1).
int Plot_Rectangle(double x1, double y1, double x2, double y2);
int Plot_Rectangle_Centred(double x, double y, double w, double h);
// The outer rectangle, the fill opcode with 0 and, when the hole lies
// strictly inside, the hole; the plot area carries the hole as inner ring.
int Plot_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                             double hx2, double hy2);
// Filled circle of diameter d: a 32-point graphic polygon; plot: an area of
// two half-circle edges in a group (nothing for the diameter 0).
int Plot_Filled_Circle(double x, double y, double d);
// The same, its graphic radius scaled with scale_x in both directions, so
// that it stays round on paper when the two scales differ.
int Plot_Filled_Round_Circle(double x, double y, double d);
// Filled ring between two circles: one 66-point graphic polygon (outer, then
// inner circle); plot: an area with the inner circle as hole.
int Plot_Filled_Ring(double x, double y, double d_outer, double d_inner);
// An area with n_inner polygon holes (hole i: inner_counts[i] points in
// inner_xs[i], inner_ys[i]) and n_circles circular holes (centre and area);
// holes with fewer than 1 point or an area <= 0 are left out.
int Plot_Area_With_Holes(int n, const double* xs, const double* ys, int n_inner,
                         const int* inner_counts, const double* const* inner_xs,
                         const double* const* inner_ys, int n_circles, const double* circle_xs,
                         const double* circle_ys, const double* circle_areas);

// ---- Arcs, sectors and slots -------------------------------------------------

// Arc of diameter d from start over sweep (degrees, counter-clockwise) as
// lines through the fixed grid of angles k pi/32 (sweep <= 180) or k pi/16;
// any start is first reduced to 0 .. 360; a plot group brackets the lines.
int Plot_Arc(double x, double y, double d, double start, double sweep);
// The same lines into the graphic stream only; the plot group is written.
int Plot_Arc_Graphic_Only(double x, double y, double d, double start, double sweep);
// Filled sector, graphic stream only and not turned by the block's rotation:
// the centre, the start point, the grid points (pi/16) strictly between
// start and end, the end point; an empty plot group around it.
int Plot_Filled_Sector(double x, double y, double d, double start, double sweep);
// Slot centred on (x, y): a rectangle w x h with half-circle ends on its
// longer side. The outline as lines; the filled form as one graphic polygon
// (nothing to the plot file).
int Plot_Slot_Outline(double x, double y, double w, double h);
int Plot_Filled_Slot(double x, double y, double w, double h);

// ---- Texts -------------------------------------------------------------------
// Texts are CP437 between « and »; a line end in a text is written as a
// blank. Graphic angles are text_angle - rotation, plot angles rotation +
// text_angle (degrees). Texts do not touch the bounds.

int Plot_Text(double x, double y, const char* text);                 // " 2", plot 7 "0."
int Plot_Text_Centred(double x, double y, const char* text);         // " 9" 210, plot 5
int Plot_Text_Vertical(double x, double y, const char* text);        // " 9" 466, plot 5 "90."
int Plot_Text_Right(double x, double y, const char* text);           // " 9" 212, plot 6
int Plot_Text_Top_Centred(double x, double y, const char* text);     // " 9" 226, plot 8
int Plot_Text_Bottom_Centred(double x, double y, const char* text);  // " 9" 202, plot 2
// Point turned: " 14 angle 0", then " 3"; plot 7 at the angle.
int Plot_Text_Rotated(double x, double y, const char* text);
// Point turned: " 14", then " 10" with 210; plot 5 at the angle.
int Plot_Text_Centred_Angle(double x, double y, const char* text);
// Alignment of the printf forms: vertical 0 bottom, 4 middle, 2 top;
// horizontal 3 left, 4 centred, 1 right. Graphic code 0xC0 + (0x08 bottom,
// 0x10 middle, 0x20 any other vertical) + (0x04 right, 0x02 centred, 0x01
// any other horizontal); plot alignment 1..9 as on a keypad, 5 for pairs
// outside the nine. The text is formatted into at most 255 characters.
int Plot_Alignment_Code(int vertical, int horizontal);
int Plot_Plot_Alignment(int vertical, int horizontal);
// Point turned: " 14", then " 10" with the code.
int Plot_Printf_Text(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Point not turned: " 9" with the code.
int Plot_Printf_Text_Centred(double x, double y, int vertical, int horizontal,
                             const char* format, ...) __attribute__((format(printf, 5, 6)));

// ---- Labelled boxes (each in an object bracket) ----------------------------------

// The text in a filled, outlined box: half height height / y_scale x 0.8,
// half width that times the text length (times 0.8 beyond one character).
int Plot_Framed_Label(const char* text, double x, double y, double height, double y_scale);
// " 4 2", then Plot_Framed_Label.
int Plot_Framed_Label_Line_Kind_2(double x, double y, double height, double y_scale,
                                  const char* text);
// " 13 height", then Plot_Framed_Label with y_scale = scale_y.
int Plot_Framed_Label_Sized(double x, double y, double height, const char* text);
int Plot_Framed_Number(double x, double y, double height, int n);
// The text in a filled, outlined circle of diameter length x height /
// y_scale x 1.52 (times 1.5 for at most one character).
int Plot_Circled_Label(double x, double y, double height, double y_scale, const char* text);
int Plot_Circled_Number(double x, double y, double height, double y_scale, int n);

// ---- Filling legend ------------------------------------------------------------

// Writes into the output list file a paragraph and a graphic block showing
// the filling patterns 0 .. 64, six to a row. The drawing state (block,
// bounds, an open plot) is as before afterwards: an open plot gets nothing,
// and the graphic stream is back on the block it was on. 0, or -1 for a NULL
// file or a write error.
int Plot_Write_Fill_Legend(FILE* file);
