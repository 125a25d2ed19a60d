// Leader labels, bold text and the offset dimension.
#include "output/uoliplot_labels.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "output/olidim.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "output/uoliplot_arrows.h"
#include "output/uoliplot_file.h"

namespace {

// The label formatted into text (at most 255 characters) without its
// trailing blanks; then the object begins with line kind 1, solid. Returns
// the label's length.
int Begin_Label(char (&text)[256], const char* format, va_list args) {
    text[0] = '\0';
    if (format) std::vsnprintf(text, sizeof text, format, args);
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    Plot_Begin_Object();
    Plot_Write_Line_Kind(1);
    Plot_Write_Solid();
    return n;
}

double Square_Distance(double ax, double ay, double bx, double by) {
    return (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
}

// Leader and shoulder; true when the leader meets the shoulder's far end.
bool Leader_And_Shoulder(double x1, double y1, double x2, double y2, double shoulder) {
    double ex = x2 + shoulder;
    bool far_end = Square_Distance(x1, y1, x2, y2) > Square_Distance(x1, y1, ex, y2);
    if (far_end)
        Plot_Line(x1, y1, ex, y2);
    else
        Plot_Line(x1, y1, x2, y2);
    Plot_Line(x2, y2, ex, y2);
    return far_end;
}

// The label's height: above the shoulder on paper.
double Label_Y(double y2, double h) {
    double lift = 0.2 * h / Plot_Get_State()->scale_y;
    return Plot_Get_State()->y_down == 1 ? y2 - lift : y2 + lift;
}

}  // namespace

void Plot_Leader_Label(double x1, double y1, double x2, double y2, double h, const char* format,
                       ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    int n = Begin_Label(text, format, args);
    va_end(args);
    Plot_State* s = Plot_Get_State();
    double shoulder = (n * h + h) / s->scale_y;
    if (s->plot_file) {
        Plot_Set_Linetype(0);
        Plot_Set_Pen(0);
        Plot_Set_Filling(5);
        Plot_Set_Font(4);
    }
    bool far_end = Leader_And_Shoulder(x1, y1, x2, y2, shoulder);
    double y = Label_Y(y2, h);
    double inset = 0.6 * h / s->scale_y;
    if (far_end)
        Plot_Printf_Text(x2 + shoulder - inset, y, 2, 1, "%s", text);
    else
        Plot_Printf_Text(x2 + inset, y, 2, 3, "%s", text);
    Plot_End_Object();
}

void Plot_Leader_Label_Marker(double x1, double y1, double x2, double y2, int marker_off,
                              double h, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    int n = Begin_Label(text, format, args);
    va_end(args);
    Plot_State* s = Plot_Get_State();
    Plot_Write_Text_Height(h);
    double unit = h / s->scale_y;
    Leader_And_Shoulder(x1, y1, x2, y2, 0.82 * (n + 2) * unit);
    double y = Label_Y(y2, h);
    Plot_Printf_Text(x2 + 0.1 * unit, y, 2, 3, "%s", text);
    Plot_Write_Fill(1);
    if (s->plot_file) Plot_Set_Filling(0);
    if (marker_off == 0) {
        double mx = x2 + 0.96 * n * unit;
        double sigma = s->y_down == 1 ? -1.0 : 1.0;
        double xs[3] = {mx, mx + unit, mx}, ys[3] = {y, y, y + sigma * unit};
        Plot_Filled_Head(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
        Plot_Write_Line_Kind(2);
        Plot_Line(xs[0], ys[0], xs[1], ys[1]);
        Plot_Line(xs[1], ys[1], xs[2], ys[2]);
        Plot_Line(xs[2], ys[2], xs[0], ys[0]);
    } else {
        Plot_Write_Line_Kind(2);
    }
    Plot_End_Object();
}

void Plot_Bold_Text(double x, double y, const char* text) {
    Plot_State* s = Plot_Get_State();
    const char* t = Plot_Text_Or_Empty(text);
    if (s->plot_file) Plot_File_Printf("-opengroup\n");
    double dx = 0.01 / s->scale_x, dy = 0.01 / s->scale_y;
    Plot_Text(x, y, t);
    Plot_Text(x + dx, y, t);
    Plot_Text(x, y + dy, t);
    Plot_Text(x + dx, y + dy, t);
    if (s->plot_file) Plot_File_Printf("-closegroup\n");
}

double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                             double value, int mode) {
    double a = std::atan2(y2 - y1, x2 - x1);
    double ox = -offset * std::sin(a), oy = offset * std::cos(a);
    return Plot_Dimension_Mm(x1 + ox, y1 + oy, x2 + ox, y2 + oy, value, mode);
}
