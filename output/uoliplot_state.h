// The one drawing state of the graphics core that its two targets share:
// the core (output/uoliplot.h: opening and closing a plot, settings, the
// graphic stream) and the plot-file target (output/uoliplot_file.h); the
// results of their operations, and the two helpers both write through.
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the state is global and unguarded.
#pragma once
#include <cstdarg>
#include <cstdio>

// Results of the operations that can fail.
inline constexpr int PLOT_OK = 0;
inline constexpr int PLOT_ERR_WRITE = -1;   // a write, flush or close of the plot file failed
inline constexpr int PLOT_ERR_VALUE = -2;   // a non-finite coordinate, a bad frame or scale
inline constexpr int PLOT_ERR_RENAME = -3;  // the finished plot could not replace its target
inline constexpr int PLOT_ERR_CREATE = -4;  // for a NULL of Plot_Create_File: the file was not made

// Number of colours of the plot-file colour table; the headers always write 5.
inline constexpr int PLOT_COLOUR_COUNT = 5;

struct Plot_State {
    // ---- plot-file target ----
    FILE* plot_file;         // none: plot output is off
    double plot_scale;       // paper units per model unit of the plot
    int colour_count;        // N of the colour table (5)
    int pen;                 // 0 .. 7N+6
    int line_type;           // 0 .. 3
    int font;                // 0 .. 11
    int filling;             // -1 (none) or 0 .. 3N+2
    int next_point_id;       // next number after "@" of a point
    int next_element_id;     // next number after "@" of an element
    // ---- graphic-stream target (set by the start of a graphic block) ----
    FILE* graphic_file;      // none: graphic output is off
    double scale_x, scale_y;      // paper cm per model unit
    double scale_min, scale_max;  // min and max of the two scales
    double text_unit;             // 0.3 / scale_max
    double rotation;              // rotation of the current block, radians
    double text_angle;            // current text angle, radians
    double axis_sign;             // +1 both axes run the same way, else -1
    double flip_sum;              // y1 + y2 of the block frame
    int y_down;                   // 1 when the block's y axis runs down
    int flip_mode;                // 2: every plot-file y is written flip_sum - y
    int x_direction;              // 1 x runs right, 3 otherwise
    double bounds[4];             // xmin, ymin, xmax, ymax of all drawn model points
    // ---- switches and colours ----
    int colour_groups;       // 1: colour opcodes are written
    int fill_on;             // 1: graphic areas are filled
    int Oli_Format_Version;  // output-list format version (338)
    int line_rgb[3];
    double line_lightness;
    int fill_rgb[3];
    double fill_lightness;
    int colour_index;        // colour index of the last colour-index group
    // ---- saved by an object bracket / the handle push ----
    int saved_pen, saved_filling, saved_line_type, saved_font;
    double saved_text_angle, saved_rotation;
    FILE* saved_graphic_file;
    // ---- dimensions ----
    int dimension_mode;       // dimension bits
    int dimension_alternate;  // alternation of raised dimension texts on/off
    int dimension_raised;     // alternation toggle
    const char* legend_suffix;  // file suffix of the filling legend (".TMP")
    // ---- soundness of the plot being written ----
    int plot_status;  // PLOT_OK, or the first error; once set nothing more is written
};

// The state itself, for the files of the graphics core (block start,
// primitives, entity commands). Other callers use the operations of
// output/uoliplot.h.
Plot_State* Plot_Get_State();
// Fails the open plot for a refused entity or primitive (its status becomes
// PLOT_ERR_VALUE unless an error was recorded before); returns PLOT_ERR_VALUE.
int Plot_Refuse();
// Puts every field back to its value at program start (Plot_Reset_State,
// output/uoliplot.h, also drops the file Plot_Create_File made).
void Plot_Reset_State_Fields();

// vfprintf in the C numeric locale, whatever the process locale is; 0 and
// nothing written for no file. Both targets write through it.
int Plot_Write_V(FILE* file, const char* format, va_list args);
// x rounded to the decimals it is printed with; never -0. Values beyond
// 1e15 in size are returned as they are.
double Plot_Print_Value(double x, int digits);
