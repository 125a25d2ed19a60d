// Symbols that mark where a structure rests or is cut: level marks, the
// support triangle with slide line and hinge, the clamped-end hatching, the
// section line with its arrows and letters, and the hatched strip beside an
// edge. f is a size factor: the paper sizes of a symbol are multiples of f
// centimetres. The triangles and supports keep upright on paper whatever way
// the block's axes run. Angles of supports are degrees, clockwise.
#pragma once

// Level triangle with its apex at (x, y) on a line of length (x f paper cm,
// to the right on paper), text_1 above the triangle, text_2 beside it.
void Plot_Level_Mark(double x, double y, double length, const char* text_1, const char* text_2,
                     int fill_index, double f);
// Level triangle (filled with pattern 64 when filled is not 0) and its text.
void Plot_Level_Triangle(double x, double y, const char* text, int filled, double f);
// Filled level triangle with two bars below its apex.
void Plot_Foundation_Level_Mark(double x, double y, const char* text, double f);
// Support triangle with apex (x, y), turned clockwise by angle (degrees);
// slide: a line below its base; hinge: a circle at the apex.
void Plot_Support(double x, double y, double angle, int fill_index, int hinge, int slide,
                  double f);
// Clamped end at (x, y): base line and six hatch strokes.
void Plot_Clamp_Hatching(double x, double y, double angle, double f);
// Dash-dot section line P1-P2 with end strokes, heads and letters at the
// distance 2 offset beside it. A missing text (NULL) leaves out that end's
// stroke, head and letter; an empty text leaves out the letter only.
void Plot_Section_Line(double x1, double y1, double x2, double y2, double offset,
                       const char* text_1, const char* text_2);
// Filled strip of the given width beside the segment (kind 0 .. 3 the side,
// any other kind a strip on the segment itself).
void Plot_Hatched_Strip(double x1, double y1, double x2, double y2, double width, int kind);
