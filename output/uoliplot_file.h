// The plot-file target of the graphics core: the two header writers (grey
// and colour tables) and the entity commands that the drawing primitives
// write (lines with their end point, areas of rings with their edges, texts,
// groups). Point and element numbers count from 1 in every file.
//
// Entity commands take coordinates already rotated by the block's rotation;
// they apply the block's y mirror themselves (flip_mode 2: y becomes
// flip_sum - y). Without a plot file they write nothing and return PLOT_OK.
// A non-finite coordinate is refused (PLOT_ERR_VALUE, nothing written) and
// fails the plot: Plot_Close then reports it and keeps the old file.
#pragma once
#include <cstdio>

#include "output/uoliplot_state.h"

// Header up to "*EOT" with the grey / colour tables; both reset the point and
// element numbers to 1. The coordinate row uses the plot scale of the state.
int Plot_Write_Grey_Header(FILE* file, const char* title, double offset_x, double offset_y,
                           double width, double height);
int Plot_Write_Colour_Header(FILE* file, const char* title, double offset_x, double offset_y,
                             double width, double height);

// printf to the plot file in the C numeric locale: nothing while no plot is
// open or after the plot failed; a failed write fails the plot. Returns the
// write's result (0 when nothing was written).
int Plot_File_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "-line @e ( @p x1 y1 ) #p+1 pen line_type 1 0.0" and "-point @p+1 x2 y2".
int Plot_File_Line(double x1, double y1, double x2, double y2);

// Edge rows of a ring.
enum Plot_Ring_Kind {
    PLOT_RING_POLYGON = 0,    // rows "... pen 0 1 0.0 )"
    PLOT_RING_STRAIGHT = 1,   // rows "... pen 0 0 0.0 )"
    PLOT_RING_RECTANGLE = 2,  // as straight, the last row with four decimals
    PLOT_RING_CIRCLE = 3,     // two half-circle edges around (xs[0], ys[0]), bulge radius
};
// One boundary of an area: n points (a circle: its centre, n = 1).
struct Plot_Ring {
    int kind;
    int n;
    const double* xs;
    const double* ys;
    double radius;
};
// "-area / holes filling", then per ring " n" and its edge rows; the first
// ring is the outline, the others are holes. Nothing while the filling is -1.
// Every row refers to the next point's number, the last one of a ring to the
// ring's first point. A ring without points, a radius <= 0 or an unknown
// kind is refused like a non-finite coordinate.
int Plot_File_Area(int n_rings, const Plot_Ring* rings);

// "-text / 1 length+1 font 2 1 alignment x y angle 1.2 0. 0." and the text
// line "    «text»". The angle in degrees, or, when angle_literal is given,
// that text in its place ("0.", "90.").
int Plot_File_Text(double x, double y, int alignment, const char* angle_literal,
                   double angle_degrees, const char* text);

// "-opengroup" / "-closegroup" around the entities of one arc or circle.
int Plot_File_Open_Group();
int Plot_File_Close_Group();
