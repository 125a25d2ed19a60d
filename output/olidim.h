// Dimension lines and chains of the graphics core: one dimension between two
// model points (dimension line, extension ticks, oblique strokes or dots as
// end marks, the length as text with an optional superscript), its three
// text variants (centimetres with metres from 100 cm, metres with
// centimetres below 1 m, whole units with the tenth as superscript), and
// chains of points dimensioned along a line.
//
// Dimensions are drawn like every primitive (output/oliprim.h) into the
// graphic stream and the plot file; a size h is in paper centimetres (the
// panel drawings pass 0.1). The dimension bits of the drawing state
// (Plot_Set_Dimension_Mode): 0x01 no tick and mark at the first point, 0x02
// none at the second, 0x08 dots as end marks, 0x10 keep the unit.
#pragma once

struct Ptrarr;

// A point of a dimension chain, owned by its chain list until a chain
// operation frees it.
struct Dimension_Point {
    double x;
    double y;
};

// Text positions: -1 before the first point, 0 centred, +1 after the second.
// Returns the raise factor of the text: 0 (not raised), 2.0 or 3.2 (raised;
// consecutive raised texts alternate while the alternation is on). A
// dimension shorter than 0.01 draws only its object bracket and returns 0.
// Pen, line type, font, text angle and rotation are as before afterwards.
double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char* text,
                           const char* superscript, double threshold, int position);

// Position requests of the variants below: -2 / +2 put the text before the
// first / after the second point when it does not fit between them, else
// centred without raising; -1 / +1 always before / after; any other value
// centres it and raises it when it does not fit.

// The length divided by |factor| in centimetres ("12" with superscript "5"
// for a half), as metres ("1.36") from 100 cm unless bit 0x10 is set; a
// factor below 0 makes the tenth the superscript. A factor of 0 draws
// nothing and returns 0.
double Plot_Dimension_Cm(int position_request, double x1, double y1, double x2, double y2,
                         double h, double factor);
// A length given in metres: centimetres below 1 m ("12" with "5"), else
// metres with two decimals ("1.23" with "5"); with bit 0x10 metres always.
double Plot_Dimension_M(double x1, double y1, double x2, double y2, double h);
// Whole units with the tenth as superscript (a blank below 0.05).
double Plot_Dimension_Mm(double x1, double y1, double x2, double y2, double h,
                         int position_request);
// 0 when |factor| < 1e-5, else Plot_Dimension_Cm.
double Plot_Dimension(double x1, double y1, double x2, double y2, double h, double factor,
                      int position_request);

// Appends a new point; 1, or 0 (list unchanged) for no list or exhausted
// memory.
int Plot_Add_Dimension_Point(Ptrarr* list, double x, double y);
// Dimensions the points along a horizontal (direction 0: x descending, 2:
// ascending) or vertical (1: y descending, 3: ascending) line at the given
// coordinate; points closer than 1e-5 along the line give no dimension.
// unit "cm": Plot_Dimension_Cm (nothing for a factor of 0), "mm":
// Plot_Dimension_Mm, anything else or none: Plot_Dimension_M. Frees every
// point and empties the list; returns the largest raise factor. No list,
// fewer than 2 points or another direction: 0, the list untouched.
double Plot_Dimension_Chain(Ptrarr* list, const char* unit, int direction, double coordinate,
                            double h, double factor, int position_request);
// The same along the line through (x0, y0) at angle (radians): every point
// is moved across onto that line and the points are dimensioned in the
// order of x ascending (of y ascending when the line is vertical).
double Plot_Dimension_Chain_Along(Ptrarr* list, const char* unit, double x0, double y0,
                                  double angle, double h, double factor, int position_request);
// Dimensions the n points projected onto the line P1-P2 (Plot_Dimension_M),
// in the order from P1 towards P2; the caller's arrays are not changed.
void Plot_Dimension_Projected(int n, const double* xs, const double* ys, double x1, double y1,
                              double x2, double y2, double h);

// Comparators of Dimension_Point records for Ptrarr_Sort: -1 when the first
// comes first in their order, 1 when the second does, 0 for equal values.
int Plot_Compare_X_Desc(const void* a, const void* b);
int Plot_Compare_X_Asc(const void* a, const void* b);
int Plot_Compare_Y_Desc(const void* a, const void* b);
int Plot_Compare_Y_Asc(const void* a, const void* b);
