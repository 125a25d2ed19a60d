// Load pictures: line loads as rows of arrows and member loads.
#include "output/uoliplot_loads.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "output/uoliplot_arrows.h"

namespace {

constexpr double PI = M_PI;
// The most arrow intervals of one load: beyond it a damaged scale or
// coordinate would stall the drawing.
constexpr double MAX_INTERVALS = 10000.0;

// trunc(per_unit x length + 0.0001), at least 2 and at most MAX_INTERVALS;
// 0 for a non-finite count.
int Interval_Count(double per_unit, double length) {
    double t = std::trunc(per_unit * length + 0.0001);
    if (std::isnan(t)) return 0;
    return static_cast<int>(std::clamp(t, 2.0, MAX_INTERVALS));
}

// The blank label box centred at (cx, cy) and the label.
void Blank_Label(double cx, double cy, double text_height, const char* text) {
    Plot_State* s = Plot_Get_State();
    Plot_Graphic_Printf(" 20  0\n");
    Plot_Rectangle_Centred(cx, cy, 0.75 * std::strlen(text) * text_height / s->scale_max,
                           1.3 * text_height / s->scale_max);
    s->text_angle = 0.0;
    Plot_Text_Centred_Angle(cx, cy, text);
}

// The opening lines of both line loads.
void Line_Load_Settings(double text_height) {
    Plot_Write_Line_Kind(2);
    Plot_Write_Solid();
    Plot_Write_Fill(55);
    Plot_Write_Text_Height(text_height);
    Plot_Write_Text_Attribute(6);
}

// Stations and heights of a member load.
struct Member_Stations {
    int n;
    double seg;
    double dx, dy;
};

Member_Stations Stations_Of(double x1, double y1, double x2, double y2, double per_unit) {
    Member_Stations m;
    double length = std::hypot(x2 - x1, y2 - y1);
    double a = std::atan2(y2 - y1, x2 - x1);
    double t = std::trunc(per_unit * length);
    if (!(t >= 1.0)) t = 1.0;
    m.n = static_cast<int>(std::min(t, MAX_INTERVALS));
    m.seg = length / m.n;
    m.dx = std::cos(a), m.dy = std::sin(a);
    return m;
}

double Height_At(double q1, double q2, int i, int n) { return q1 + i * (q2 - q1) / n; }

// The arrows onto the member from tail offsets (ox, oy) per unit of load.
void Member_Arrows(double x1, double y1, const Member_Stations& m, double q1, double q2,
                   double ox, double oy, double width_factor) {
    for (int i = 0; i <= m.n; ++i) {
        double q = Height_At(q1, q2, i, m.n);
        double sx = x1 + i * m.seg * m.dx, sy = y1 + i * m.seg * m.dy;
        Plot_Arrow(sx, sy, sx + q * ox, sy + q * oy, 0.35 * std::fabs(q),
                   std::fabs(width_factor * m.seg));
    }
}

}  // namespace

void Plot_Uniform_Load(double x1, double y1, double x2, double y2, double q, double text_height,
                       const char* text) {
    if (!(std::fabs(x2 - x1) >= 0.00001)) return;
    const char* t = Plot_Text_Or_Empty(text);
    int n = Interval_Count(5.0 * Plot_Get_State()->scale_max, x2 - x1);
    if (n == 0) return;
    Plot_Begin_Object();
    Line_Load_Settings(text_height);
    for (int k = 0; k <= n; ++k) {
        double f = static_cast<double>(k) / n;
        Plot_Arrow_Labelled(x1 + f * (x2 - x1), y1 + f * (y2 - y1), -PI / 2.0, q, 0.15 * q,
                            0.15 * q, 2, text_height, "");
    }
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + q, x2, y2 + q);
    Blank_Label((x1 + x2) / 2.0, (y1 + y2 + q) / 2.0, text_height, t);
    Plot_End_Object();
}

void Plot_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                         double text_height, const char* text) {
    if (!(std::fabs(x2 - x1) >= 0.00001)) return;
    const char* t = Plot_Text_Or_Empty(text);
    int n = Interval_Count(0.5 * Plot_Get_State()->scale_max, x2 - x1);
    if (n == 0) return;
    // Heights in model units: on paper the arrows point down in every block.
    double sign = Plot_Get_State()->y_down == 1 ? -1.0 : 1.0;
    Plot_Begin_Object();
    Line_Load_Settings(text_height);
    for (int k = 0; k <= n; ++k) {
        double f = static_cast<double>(k) / n;
        double q = sign * Height_At(q1, q2, k, n);
        Plot_Arrow_Styled(x1 + f * (x2 - x1), y1 + f * (y2 - y1), -PI / 2.0, q, 0.15 * q,
                          0.15 * q, 2);
    }
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + sign * q1, x2, y2 + sign * q2);
    Blank_Label((x1 + x2) / 2.0, (y1 + y2) / 2.0 + sign * (q1 + q2) / 4.0, text_height, t);
    Plot_End_Object();
}

void Plot_Member_Load_Axial(double x1, double y1, double x2, double y2, double q1, double q2) {
    Member_Stations m = Stations_Of(x1, y1, x2, y2, 1.0 / 300.0);
    Plot_Line(x1, y1, x2, y2);
    double ux = m.seg * m.dx, uy = m.seg * m.dy;
    for (int i = 0; i <= m.n; ++i) {
        double q = Height_At(q1, q2, i, m.n);
        if (std::fabs(q) <= 0.000001 && q2 == 0.0) break;
        double sx = x1 + i * ux, sy = y1 + i * uy;
        if (q > 0.0)
            Plot_Arrow(sx + ux, sy + uy, sx, sy, std::fabs(0.35 * m.seg), std::fabs(0.22 * m.seg));
        else
            Plot_Arrow(sx, sy, sx + ux, sy + uy, std::fabs(0.35 * m.seg), std::fabs(0.22 * m.seg));
    }
}

void Plot_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1,
                                 double q2) {
    Member_Stations m = Stations_Of(x1, y1, x2, y2, 0.005);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1 - q1, y1, x2 - q2, y2);
    Member_Arrows(x1, y1, m, q1, q2, -1.0, 0.0, 0.2);
}

void Plot_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2) {
    Member_Stations m = Stations_Of(x1, y1, x2, y2, 0.005);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + q1, x2, y2 + q2);
    Member_Arrows(x1, y1, m, q1, q2, 0.0, 1.0, 0.2);
}

void Plot_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2) {
    Member_Stations m = Stations_Of(x1, y1, x2, y2, 0.005);
    double mx = -m.dy, my = m.dx;
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1 + q1 * mx, y1 + q1 * my, x2 + q2 * mx, y2 + q2 * my);
    Member_Arrows(x1, y1, m, q1, q2, mx, my, 0.22);
}
