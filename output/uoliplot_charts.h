// Diagrams and charts of the drawing library: the internal-force diagram of
// a member (Plot_Diagram), chart frames with axes, ticks and grid
// (Plot_Chart) with the one-call curve block, and the profile diagrams of a
// distribution over a vertical coordinate.
//
// Ranges that are empty or not finite write nothing: no scale is ever
// formed from a zero divisor.
#pragma once
#include <cstdio>

// ---- Internal-force diagram -----------------------------------------------------

struct Plot_Diagram {
    char name[12];         // copied, not drawn
    int filling;           // filling index of the area; negative: no filling line
    double x1, y1;         // start of the member (model units)
    double x2, y2;         // end of the member
    int reference_line;    // not 0: dashed line beside the member
    int mode;              // copied, not drawn
    int count;             // number of stations
    double* positions;     // distances from the start along the member (owned)
    double* values;        // ordinates at the stations (owned)
    double factor;         // model units per value unit
    double label_offset;   // paper cm of the labels beyond the ordinate ends
    int decimals;          // decimals of the labels
    int side;              // not 0: positive values on the right of the member
};

// Defaults; for n > 0 both arrays of n zeros, else none.
void Plot_Diagram_Init(Plot_Diagram* diagram, int n);
// Copies every field; the target's arrays are resized to the count (freed
// for a count below 1).
void Plot_Diagram_Copy(Plot_Diagram* target, const Plot_Diagram* source);
void Plot_Diagram_Free(Plot_Diagram* diagram);
// Draws the diagram (no object bracket). Nothing for no stations or a member
// shorter than 1 mm on paper.
void Plot_Diagram_Draw(const Plot_Diagram* diagram);

// ---- Chart frames and curve blocks ----------------------------------------------

inline constexpr int PLOT_CHART_LABEL_SIZE = 100;

struct Plot_Chart {
    double width, height;          // paper size of the chart area, cm
    double margin_top, margin_right, margin_bottom, margin_left;  // paper cm
    double x_min, x_max;
    double y_min, y_max;
    int x_direction;  // 1: x grows to the right; other: to the left (3: x label left of its end)
    int y_direction;  // 0: y grows upward; other: downward (2: y label above its end)
    double x_step, y_step;  // tick steps; <= 0: no ticks
    int grid;               // not 0: dashed grid line at every tick
    char x_label[PLOT_CHART_LABEL_SIZE];
    char y_label[PLOT_CHART_LABEL_SIZE];
};

// 1 while a chart frame is open.
extern int Plot_Chart_Open;

// Writes the defaults (5 x 5 cm, margins 0.5, ranges 0 .. 100, no ticks,
// empty labels) and returns the record.
Plot_Chart* Plot_Chart_Init(Plot_Chart* chart);
// Opens a graphic block on file sized from the record and draws the axes,
// labels, ticks and grid; the caller then draws its curves in chart values.
// 0, or 1 when a value range or the drawing area is empty or not finite
// (nothing written, the chart is not open).
int Plot_Chart_Begin(FILE* file, const Plot_Chart* chart);
// Ends the block of the chart begun last (" -1"), once per chart; the switch
// Plot_Chart_Open stays set.
void Plot_Chart_End();
// While a chart is open: a block of its own on file with the polyline of the
// n points and axes through the origin. Nothing when the x or y values span
// no range, for a size not above 0 or for no points.
void Plot_Curve_Block(FILE* file, int n, const double* xs, const double* ys, int x_direction,
                      int y_direction, double width, double height);

// ---- Profile diagrams -------------------------------------------------------------

// The values over the positions fitted into the frame (x1, y1)-(x2, y2); h
// is the text height of the axis label and title (frame units). Nothing for
// n outside 2 .. 100, a position range below 0.1, a plot area narrower or
// lower than 0.1, or values that are all equal.
void Plot_Profile_Diagram(double x1, double y1, double x2, double y2, const double* positions,
                          const double* values, int n, const char* axis_label, const char* title,
                          double h);
// The same with the n stations spaced evenly over lo .. hi.
void Plot_Profile_Diagram_Range(double x1, double y1, double x2, double y2, double lo, double hi,
                                const double* values, int n, const char* axis_label,
                                const char* title, double h);
