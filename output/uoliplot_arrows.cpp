// Arrow symbols and the opcode writers shared by the symbols of the drawing
// library.
#include "output/uoliplot_arrows.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "output/oligraf.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_polygon.h"
#include "support/numtool.h"

namespace {

constexpr double PI = M_PI;
constexpr double DEG = 180.0 / M_PI;

// The line between two points of a turned frame.
void Frame_Line(double x, double y, double angle, double u1, double v1, double u2, double v2) {
    double xs[2] = {u1, u2}, ys[2] = {v1, v2};
    Plot_Frame_Points(2, xs, ys, x, y, angle);
    Plot_Line(xs[0], ys[0], xs[1], ys[1]);
}

// The filled triangle of three points of a turned frame.
void Frame_Head(double x, double y, double angle, double u0, double v0, double u1, double v1,
                double u2, double v2) {
    double xs[3] = {u0, u1, u2}, ys[3] = {v0, v1, v2};
    Plot_Frame_Points(3, xs, ys, x, y, angle);
    Plot_Filled_Head(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
}

void Frame_Point(double x, double y, double angle, double u, double v, double* x_out,
                 double* y_out) {
    double xs[1] = {u}, ys[1] = {v};
    Plot_Frame_Points(1, xs, ys, x, y, angle);
    *x_out = xs[0];
    *y_out = ys[0];
}

// The shaft and head of a styled arrow, inside the caller's object.
void Styled_Body(double x, double y, double angle, double length, double head_length,
                 double head_width, int style) {
    double hw = head_width / 2.0;
    switch (style) {
    case 0:
        Frame_Line(x, y, angle, 0.0, 0.0, -length, 0.0);
        Frame_Line(x, y, angle, 0.0, 0.0, -head_length, -hw);
        Frame_Line(x, y, angle, 0.0, 0.0, -head_length, hw);
        break;
    case 1: {
        Frame_Line(x, y, angle, -head_length, 0.0, -length, 0.0);
        double xs[3] = {0.0, -head_length, -head_length}, ys[3] = {0.0, -hw, hw};
        Plot_Frame_Points(3, xs, ys, x, y, angle);
        Plot_Polyline(3, xs, ys);
        break;
    }
    case 2:
        Plot_Write_Fill(55);
        Frame_Line(x, y, angle, -head_length, 0.0, -length, 0.0);
        Frame_Head(x, y, angle, 0.0, 0.0, -head_length, -hw, -head_length, hw);
        break;
    default: break;
    }
}

// Alignment pair of the label of an arrow by the sector of its direction.
void Label_Alignment(double angle, int* vertical, int* horizontal) {
    if (angle < 0.0) angle += 2.0 * PI;
    if (angle < PI / 4.0 || angle >= 7.0 * PI / 4.0) {
        *vertical = 4, *horizontal = 1;
    } else if (angle < 3.0 * PI / 4.0) {
        *vertical = 2, *horizontal = 4;
    } else if (angle < 5.0 * PI / 4.0) {
        *vertical = 4, *horizontal = 3;
    } else {
        *vertical = 0, *horizontal = 4;
    }
}

}  // namespace

// ---- Shared opcode writers ----------------------------------------------------

void Plot_Write_Line_Kind(int n) { Plot_Graphic_Printf(" 4 %d\n", n); }

void Plot_Write_Line_Width(double w) { Plot_Graphic_Printf(" 6 %lf\n", Plot_Print_Value(w, 6)); }

void Plot_Write_Text_Height(double h) {
    Plot_Graphic_Printf(" 13 %lf\n", Plot_Print_Value(h, 6));
}

void Plot_Write_Text_Attribute(int n) { Plot_Graphic_Printf(" 8 %d\n", n); }

void Plot_Write_Solid() { Plot_Write_Dash(0, " "); }

void Plot_Write_Dash(int n, const char* lengths) {
    Plot_Graphic_Printf(" 38 %d %s %d\n", n, lengths, 0);
}

int Plot_Filled_Head(double x0, double y0, double x1, double y1, double x2, double y2) {
    if (Plot_Get_State()->fill_on == 0) return PLOT_OK;
    double xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    return Plot_Polygon3(xs, ys);
}

void Plot_Frame_Points(int n, double* xs, double* ys, double x, double y, double angle) {
    Geo_Transform_To_Global(xs, ys, n, x, y, angle, 1.0);
}

// ---- Arrow symbols ----------------------------------------------------------------

void Plot_Axes_Symbol(double x, double y, const char* text_1, const char* text_2, double size,
                      double angle) {
    Plot_Begin_Object();
    Plot_Write_Line_Kind(4);
    Plot_Write_Solid();
    Plot_Write_Fill(55);
    Plot_Write_Text_Height(std::fmax(0.25 * size, 0.1875));
    Plot_Write_Text_Attribute(6);
    double s = size / Plot_Get_State()->scale_max;
    double h = 0.2 * s;
    double tx, ty;
    Frame_Line(x, y, angle, 0.0, 0.0, s - h / 2.0, 0.0);
    Frame_Head(x, y, angle, s, 0.0, s - h, h / 2.0, s - h, -h / 2.0);
    Frame_Point(x, y, angle, s, -1.5 * h, &tx, &ty);
    Plot_Text_Centred(tx, ty, Plot_Text_Or_Empty(text_1));
    Frame_Line(x, y, angle, 0.0, 0.0, 0.0, s - h / 2.0);
    Frame_Head(x, y, angle, 0.0, s, -h / 2.0, s - h, h / 2.0, s - h);
    Frame_Point(x, y, angle, -1.5 * h, s, &tx, &ty);
    Plot_Text_Centred(tx, ty, Plot_Text_Or_Empty(text_2));
    Plot_End_Object();
}

void Plot_Axis_Arrow(double x, double y, double size, double angle, const char* text) {
    Plot_State* s = Plot_Get_State();
    Plot_Begin_Object();
    Plot_Write_Line_Kind(4);
    Plot_Write_Solid();
    Plot_Write_Fill(55);
    Plot_Write_Text_Height(0.25 * size);
    Plot_Write_Text_Attribute(6);
    double length;
    if (angle == 0.0 || angle == PI)
        length = size / s->scale_x;
    else if (Num_Round(std::fabs(angle - PI / 2.0), 4) == 0.0 ||
             Num_Round(std::fabs(angle - 3.0 * PI / 2.0), 4) == 0.0)
        length = size / s->scale_y;
    else
        length = size / s->scale_max;
    double hx = 0.2 * size / s->scale_x;
    double hy = 0.2 * size / s->scale_y;
    Frame_Line(x, y, angle, 0.0, 0.0, length - hx / 2.0, 0.0);
    Frame_Head(x, y, angle, length, 0.0, length - hx, hy / 2.0, length - hx, -hy / 2.0);
    double tx, ty;
    Frame_Point(x, y, angle, length + hx, 0.0, &tx, &ty);
    Plot_Text_Centred_Angle(tx, ty, Plot_Text_Or_Empty(text));
    Frame_Line(x, y, angle + PI / 2.0, -hx / 2.0, 0.0, hx / 2.0, 0.0);
    Plot_End_Object();
}

void Plot_Span_Arrow(double x1, double y1, double x2, double y2, const char* text_1,
                     const char* text_2) {
    Plot_State* s = Plot_Get_State();
    const char* t1 = Plot_Text_Or_Empty(text_1);
    const char* t2 = Plot_Text_Or_Empty(text_2);
    Plot_Begin_Object();
    Plot_Write_Line_Width(0.017);
    double a = Geo_Line_Angle(x1, y1, x2, y2);
    double dx = std::cos(a), dy = std::sin(a);
    double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    double g = t1[0] ? 0.0 : std::strlen(t2) * 0.0625 / s->scale_max;
    Plot_Line(x1, y1, mx - g * dx, my - g * dy);
    Plot_Line(mx + g * dx, my + g * dy, x2, y2);
    double b = 0.35 / s->scale_max;
    const double barb = PI / 10.0;
    for (double turn : {barb, -barb})
        Plot_Line(x1 + b * std::cos(a + turn), y1 + b * std::sin(a + turn), x1, y1);
    for (double turn : {barb, -barb})
        Plot_Line(x2 - b * std::cos(a + turn), y2 - b * std::sin(a + turn), x2, y2);
    Plot_Set_Text_Angle(a);
    Plot_Write_Text_Height(0.25);
    double nx = -std::sin(a) * 0.2 / s->scale_y, ny = std::cos(a) * 0.2 / s->scale_y;
    Plot_Text_Centred_Angle(mx + nx, my + ny, t1);
    if (t1[0])
        Plot_Text_Centred_Angle(mx - nx, my - ny, t2);
    else
        Plot_Text_Centred_Angle(mx, my, t2);
    Plot_End_Object();
}

void Plot_Arrow_Styled(double x, double y, double angle, double length, double head_length,
                       double head_width, int style) {
    Plot_Begin_Object();
    Styled_Body(x, y, angle, length, head_length, head_width, style);
    Plot_End_Object();
}

void Plot_Arrow_Labelled(double x, double y, double angle, double length, double head_length,
                         double head_width, int style, double text_height, const char* text) {
    Plot_Begin_Object();
    Styled_Body(x, y, angle, length, head_length, head_width, style);
    Plot_Write_Text_Height(text_height);
    Plot_Write_Text_Attribute(6);
    double tx, ty;
    Frame_Point(x, y, angle, -length - head_width, 0.0, &tx, &ty);
    int vertical, horizontal;
    Label_Alignment(angle, &vertical, &horizontal);
    Plot_Printf_Text(tx, ty, vertical, horizontal, "%s", Plot_Text_Or_Empty(text));
    Plot_End_Object();
}

void Plot_Arrow_Between(double x_tip, double y_tip, double x_tail, double y_tail,
                        double head_length, double head_width, int style) {
    double angle = std::atan2(y_tail - y_tip, x_tail - x_tip) + PI;
    double length = std::hypot(x_tail - x_tip, y_tail - y_tip);
    Plot_Arrow_Styled(x_tip, y_tip, angle, length, head_length, head_width, style);
}

void Plot_Moment_Arrow(double cx, double cy, double radius, double start, double end,
                       double head_length, double head_width, int style, double text_height,
                       const char* text) {
    Plot_Begin_Object();
    Plot_Arc(cx, cy, 2.0 * std::fabs(radius), start * DEG, (end - start) * DEG);
    double tip_x = cx + radius * std::cos(end) + head_length * std::cos(end + PI / 2.0);
    double tip_y = cy + radius * std::sin(end) + head_length * std::sin(end + PI / 2.0);
    Plot_Arrow_Labelled(tip_x, tip_y, end + PI / 2.0, head_length, head_length, head_width, style,
                        text_height, text);
    Plot_End_Object();
}

namespace {

// A load arrow onto (x, y) coming along (ax, ay) (a unit axis), its head
// spread across (bx, by); the label beyond the tail with the vertical
// alignment given.
void Load_Arrow(double x, double y, double length, double ax, double ay, int vertical,
                const char* text) {
    double s = Plot_Get_State()->y_down == 1 ? -length : length;
    double bx = ay, by = ax;
    Plot_Begin_Object();
    Plot_Write_Line_Kind(2);
    Plot_Write_Solid();
    Plot_Write_Fill(55);
    double hx = x + 0.15 * s * ax, hy = y + 0.15 * s * ay;
    Plot_Line(hx, hy, x + s * ax, y + s * ay);
    Plot_Filled_Head(x, y, hx + 0.075 * s * bx, hy + 0.075 * s * by, hx - 0.075 * s * bx,
                     hy - 0.075 * s * by);
    Plot_Write_Text_Height(0.22);
    Plot_Write_Text_Attribute(6);
    double t = s + 1.5 * 0.15 * s;
    Plot_Printf_Text(x + t * ax, y + t * ay, vertical, 4, "%s", Plot_Text_Or_Empty(text));
    Plot_End_Object();
}

}  // namespace

void Plot_Load_Arrow_Down(double x, double y, double length, const char* text) {
    Load_Arrow(x, y, length, 0.0, 1.0, 4, text);
}

void Plot_Load_Arrow_Left(double x, double y, double length, const char* text) {
    Load_Arrow(x, y, length, 1.0, 0.0, 2, text);
}
