// Level marks, supports, clamped ends, section lines and hatched strips.
#include "output/uoliplot_supports.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "output/uoliplot_arrows.h"
#include "support/geometry/geo_direction.h"

namespace {

constexpr double PI = M_PI;

// The size factor signed so that the symbol stays upright on paper.
double Fx(double f) { return Plot_Get_State()->x_direction == 1 ? f : -f; }
double Fy(double f) { return Plot_Get_State()->y_down == 0 ? f : -f; }

// The level triangle standing on its apex at (x, y).
void Level_Triangle_Points(double x, double y, double f, double* xs, double* ys) {
    Plot_State* s = Plot_Get_State();
    double u = 0.16 * Fx(f) / s->scale_x, v = 0.22 * Fy(f) / s->scale_y;
    xs[0] = x, ys[0] = y;
    xs[1] = x + u, ys[1] = y + v;
    xs[2] = x - u, ys[2] = y + v;
}

// The text above a level triangle.
void Level_Text(double x, double y, double f, const char* text) {
    Plot_State* s = Plot_Get_State();
    Plot_Write_Text_Height(0.24 * f);
    Plot_Text_Rotated(x - 0.14 * Fx(f) / s->scale_x, y + 0.33 * Fy(f) / s->scale_y,
                      Plot_Text_Or_Empty(text));
}

}  // namespace

void Plot_Level_Mark(double x, double y, double length, const char* text_1, const char* text_2,
                     int fill_index, double f) {
    Plot_State* s = Plot_Get_State();
    double fx = Fx(f), fy = Fy(f);
    Plot_Begin_Object();
    Plot_Write_Line_Width(0.035 * f);
    Plot_Write_Fill(fill_index);
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, f, xs, ys);
    Plot_Polyline(3, xs, ys);
    Plot_Filled_Head(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    Plot_Line(x - 0.17 * fx / s->scale_x, y, x + length * fx / s->scale_x, y);
    Level_Text(x, y, f, text_1);
    Plot_Write_Text_Height(0.2 * f);
    Plot_Write_Text_Attribute(0);
    Plot_Write_Line_Width(0.02 * f);
    Plot_Graphic_Printf(" 16 %lf\n", Plot_Print_Value(0.05 * f / s->scale_x, 6));
    Plot_Text_Rotated(x + 0.25 * fx / s->scale_x, y + 0.1 * fy / s->scale_y,
                      Plot_Text_Or_Empty(text_2));
    Plot_End_Object();
}

void Plot_Level_Triangle(double x, double y, const char* text, int filled, double f) {
    Plot_Begin_Object();
    Plot_Write_Fill(filled != 0 ? 64 : 0);
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, f, xs, ys);
    Plot_Filled_Head(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    Plot_Polyline(3, xs, ys);
    Level_Text(x, y, f, text);
    Plot_End_Object();
}

void Plot_Foundation_Level_Mark(double x, double y, const char* text, double f) {
    Plot_State* s = Plot_Get_State();
    double fx = Fx(f), fy = Fy(f);
    Plot_Begin_Object();
    Plot_Level_Triangle(x, y, text, 1, f);
    Plot_Line(x - 0.16 * fx / s->scale_x, y - 0.08 * fy / s->scale_y, x + 0.16 * fx / s->scale_x,
              y - 0.08 * fy / s->scale_y);
    Plot_Line(x - 0.1 * fx / s->scale_x, y - 0.16 * fy / s->scale_y, x + 0.1 * fx / s->scale_x,
              y - 0.16 * fy / s->scale_y);
    Plot_End_Object();
}

void Plot_Support(double x, double y, double angle, int fill_index, int hinge, int slide,
                  double f) {
    Plot_State* s = Plot_Get_State();
    double turn = -angle * PI / 180.0;
    double u = 0.08 * Fx(f) / s->scale_x, v = -0.15 * Fy(f) / s->scale_y;
    Plot_Begin_Object();
    double xs[3] = {0.0, u, -u}, ys[3] = {0.0, v, v};
    Plot_Frame_Points(3, xs, ys, x, y, turn);
    Plot_Write_Fill(fill_index);
    Plot_Filled_Head(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    Plot_Write_Line_Width(0.015 * f);
    Plot_Polyline(3, xs, ys);
    if (slide != 0) {
        double w = -0.19 * Fy(f) / s->scale_y;
        double lx[2] = {u, -u}, ly[2] = {w, w};
        Plot_Frame_Points(2, lx, ly, x, y, turn);
        Plot_Line(lx[0], ly[0], lx[1], ly[1]);
    }
    if (hinge != 0) {
        Plot_Graphic_Printf(" 20  0\n");
        double d = 0.065 * f / s->scale_x;
        Plot_Arc(x, y, d, 0.0, 360.0);
        Plot_Filled_Circle(x, y, d);
    }
    Plot_End_Object();
}

void Plot_Clamp_Hatching(double x, double y, double angle, double f) {
    Plot_State* s = Plot_Get_State();
    double turn = -angle * PI / 180.0;
    double a = 0.15 * f / s->scale_x, c = 0.1 * f / s->scale_y;
    Plot_Begin_Object();
    // A, B, C of the frame.
    double xs[3] = {a, -a, -a}, ys[3] = {0.0, 0.0, c};
    Plot_Frame_Points(3, xs, ys, x, y, turn);
    Plot_Write_Line_Width(0.015 * f);
    Plot_Line(xs[0], ys[0], xs[1], ys[1]);
    Plot_Write_Line_Kind(1);
    double ux = xs[0] - xs[1], uy = ys[0] - ys[1];
    for (int k = 1; k <= 6; ++k) {
        double t1 = k / 6.0, t0 = (k - 1) / 6.0;
        Plot_Line(xs[1] + t1 * ux, ys[1] + t1 * uy, xs[2] + t0 * ux, ys[2] + t0 * uy);
    }
    Plot_End_Object();
}

void Plot_Section_Line(double x1, double y1, double x2, double y2, double offset,
                       const char* text_1, const char* text_2) {
    Plot_State* s = Plot_Get_State();
    double a = Geo_Line_Angle(x1, y1, x2, y2);
    double nx = -std::sin(a) / s->scale_x, ny = std::cos(a) / s->scale_y;
    double e1x = x1 + 2.0 * offset * nx, e1y = y1 + 2.0 * offset * ny;
    double e2x = x2 + 2.0 * offset * nx, e2y = y2 + 2.0 * offset * ny;
    Plot_Begin_Object();
    Plot_Write_Line_Width(0.025);
    Plot_Write_Dash(4, "0.2 0.07 0.008 0.07");
    if (text_1) Plot_Line(e1x, e1y, x1, y1);
    Plot_Line(x1, y1, x2, y2);
    if (text_2) Plot_Line(x2, y2, e2x, e2y);
    Plot_Write_Fill(64);
    Plot_Write_Solid();
    double r = 0.26 / s->scale_max;
    double c1 = offset > 0.0 ? a - PI / 3.0 : a + PI / 3.0;
    double c2 = offset > 0.0 ? a - 2.0 * PI / 3.0 : a + 2.0 * PI / 3.0;
    auto head = [&](double ex, double ey) {
        Plot_Filled_Head(ex, ey, ex + r * std::cos(c1), ey + r * std::sin(c1),
                         ex + r * std::cos(c2), ey + r * std::sin(c2));
    };
    if (text_1) head(e1x, e1y);
    if (text_2) head(e2x, e2y);
    Plot_Write_Text_Height(0.25);
    Plot_Write_Text_Attribute(6);
    double sigma = offset > 0.0 ? 1.0 : -1.0;
    auto letter = [&](double ex, double ey, const char* text) {
        if (!text || !text[0]) return;
        double k = sigma * (std::strlen(text) + 0.5) * 0.09259259259259259 / s->scale_x;
        Plot_Text_Centred_Angle(ex - k * std::sin(a), ey + k * std::cos(a), text);
    };
    letter(e1x, e1y, text_1);
    letter(e2x, e2y, text_2);
    Plot_End_Object();
}

void Plot_Hatched_Strip(double x1, double y1, double x2, double y2, double width, int kind) {
    Plot_Begin_Object();
    Plot_Write_Line_Width(0.0);
    Plot_Write_Dash(2, "0.01 0.55");
    Plot_Write_Fill(45);
    double lo_x = std::min(x1, x2), hi_x = std::max(x1, x2);
    double lo_y = std::min(y1, y2), hi_y = std::max(y1, y2);
    double q1x = lo_x, q2x = hi_x, q1y = lo_y, q2y = hi_y;
    if (Plot_Get_State()->y_down == 1) q1y = hi_y, q2y = lo_y;
    double a = Geo_Line_Angle(x1, y1, x2, y2);
    double sa = std::sin(a), ca = std::cos(a);
    double ox = 0.0, oy = 0.0;
    switch (kind) {
    case 0: ox = -width * sa, oy = -width * ca; break;
    case 1: ox = width * sa, oy = width * ca; break;
    case 2: ox = width * sa, oy = -width * ca; break;
    case 3: ox = -width * sa, oy = width * ca; break;
    default: break;
    }
    if (Plot_Get_State()->fill_on != 0) {
        double xs[4] = {q1x, q2x, q2x + ox, q1x + ox};
        double ys[4] = {q1y, q2y, q2y + oy, q1y + oy};
        Plot_Polygon4(xs, ys);
    }
    Plot_End_Object();
}
