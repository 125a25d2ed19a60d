// Fastener symbols and the reinforcement label.
#include "output/uoliplot_symbols.h"

#include <cmath>
#include <cstdio>

#include "output/oligraf.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "output/uoliplot_arrows.h"
#include "platform/cp437.h"
#include "support/geometry/geo_direction.h"

namespace {

constexpr double PI = M_PI;

// Bar diameters in mm and steel grade names of the label.
constexpr int Rebar_Diameters[PLOT_REBAR_DIAMETER_COUNT] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
constexpr const char* Rebar_Grades[PLOT_REBAR_GRADE_COUNT] = {"BSt 220/340", "BSt 420S",
                                                               "BSt 500S"};

// The filling line, then the rectangle xa .. xb, ya .. yb as an area while
// filling is on.
void Filled_Rectangle(int filling, double xa, double xb, double ya, double yb) {
    Plot_Write_Fill(filling);
    if (Plot_Get_State()->fill_on == 0) return;
    double xs[4] = {xa, xb, xb, xa}, ys[4] = {ya, ya, yb, yb};
    Plot_Polygon4(xs, ys);
}

// Nut seen from the side between xa and xb: three faces across y.
void Nut_Faces(double xa, double xb, double y, double w) {
    Filled_Rectangle(19, xa, xb, y - w / 2.0, y - w / 4.0);
    Filled_Rectangle(11, xa, xb, y - w / 4.0, y + w / 4.0);
    Filled_Rectangle(1, xa, xb, y + w / 4.0, y + w / 2.0);
}

// The dash-dot axis of a nut.
void Nut_Axis(double xa, double xb, double y) {
    Plot_Write_Line_Width(0.015);
    Plot_Write_Dash(4, "0.28 0.05 0.04 0.05");
    Plot_Set_Linetype(2);
    Plot_Line(xa, y, xb, y);
}

// Hexagon about (x, y) with the corners (x +- u, y +- v) and (x, y +- r),
// and its plot filling.
void Hexagon(double x, double y, double u, double v, double r, int filling, int plot_filling) {
    Plot_Write_Fill(filling);
    if (Plot_Get_State()->fill_on == 0) return;
    double xs[6] = {x, x - u, x - u, x, x + u, x + u};
    double ys[6] = {y + r, y + v, y - v, y - r, y - v, y + v};
    if (Plot_Get_State()->plot_file) {
        Plot_Set_Linetype(0);
        Plot_Set_Pen(1);
        Plot_Set_Filling(plot_filling);
    }
    Plot_Polygon(6, xs, ys);
}

void Hexagon_Cross(double x, double y, double w) {
    Plot_Write_Line_Width(0.015);
    Plot_Write_Solid();
    Plot_Line(x - 0.8 * w, y, x + 0.8 * w, y);
    Plot_Line(x, y - 0.8 * w, x, y + 0.8 * w);
}

void Bolt(double x, double y, double w, double length, bool hook) {
    Plot_Write_Line_Width(0.035);
    Plot_Write_Solid();
    Plot_Set_Pen(3);
    Plot_Set_Linetype(0);
    Plot_Line(x - w / 2.0, y, x + length + w / 2.0, y);
    Plot_Line(x - w / 4.0, y - w / 4.0, x - w / 4.0, y + w / 4.0);
    double e = x + length + w / 4.0;
    Plot_Line(e, y - w / 4.0, e, y + w / 4.0);
    if (!hook) return;
    double hx = x + length + w / 2.0, hy = y + w / 2.0;
    Plot_Line(e, y + w / 4.0, hx, hy);
    Plot_Line(hx, hy, hx + 0.12 * w, y + 0.38 * w);
}

void Dowel(double x, double y, double w, bool leader) {
    Plot_Write_Line_Width(0.035);
    Plot_Write_Solid();
    Plot_Set_Pen(3);
    Plot_Set_Linetype(0);
    Plot_Line(x, y - 0.6 * w, x, y + 0.6 * w);
    Plot_Line(x - 0.6 * w, y, x + 0.6 * w, y);
    Plot_Write_Fill(64);
    Plot_Set_Filling(0);
    Plot_Filled_Circle(x, y, 0.2 * w);
    if (!leader) return;
    double kx = x + 0.426 * w, ky = y + 0.426 * w;
    Plot_Line(x, y, kx, ky);
    Plot_Line(kx, ky, kx + 0.12 * w, ky - 0.18 * w);
}

}  // namespace

void Plot_Fastener_Symbol(int, int type, double w, double x, double y, double length) {
    Plot_Begin_Object();
    Plot_Write_Line_Width(0.02);
    switch (type) {
    case 0:
        Filled_Rectangle(1, x - 4.0, x, y - w / 2.0 - 4.0, y + w / 2.0 + 4.0);
        Nut_Faces(x - 4.0 - w / 2.0, x - 4.0, y, w);
        Nut_Axis(x - 4.0 - w / 2.0 - w, x - 4.0 + w, y);
        break;
    case 1:
        Filled_Rectangle(1, x, x + 4.0, y - w / 2.0 - 4.0, y + w / 2.0 + 4.0);
        Nut_Faces(x + 4.0, x + 4.0 + w / 2.0, y, w);
        Filled_Rectangle(20, x + 4.0 + w / 2.0, x + 4.0 + w / 2.0 + 5.0, y - w / 2.0 + 0.16 * w,
                         y + w / 2.0 - 0.16 * w);
        Nut_Axis(x + 4.0 - w, x + 4.0 + w / 2.0 + w, y);
        break;
    case 2:
    case 3:
        Hexagon(x, y, 0.433 * w, 0.25 * w, 0.5 * w, 43, 3);
        if (type == 3) Hexagon(x, y, 0.216 * w, 0.125 * w, 0.25 * w, 1, 4);
        Hexagon_Cross(x, y, w);
        break;
    case 4:
    case 5: Bolt(x, y, w, length, type == 4); break;
    case 6:
    case 7: Dowel(x, y, w, type == 6); break;
    default: break;
    }
    Plot_End_Object();
}

void Plot_Rebar_Label(double x1, double y1, double x2, double y2, double s, int grade,
                      int diameter, double spacing, double area, double cover, double v,
                      int position) {
    if (!((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) >= 25.0)) return;
    Plot_State* st = Plot_Get_State();
    const double sx = st->scale_x, sy = st->scale_y;
    double a = Geo_Line_Angle(x1, y1, x2, y2);
    double tx = std::cos(a) / sx, ty = std::sin(a) / sy;
    double nx = -std::sin(a) / sx, ny = std::cos(a) / sy;
    double mx = -std::sin(a), my = std::cos(a);
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;

    Plot_Begin_Object();
    Plot_Write_Line_Kind(1);
    Plot_Write_Solid();
    Plot_Line(x1 - s * tx, y1 - s * ty, x2 + s * tx, y2 + s * ty);
    const double ends[2][2] = {{x1, y1}, {x2, y2}};
    for (const auto& p : ends)
        Plot_Line(p[0] + 6.0 * s * nx, p[1] + 6.0 * s * ny, p[0] - 4.4 * s * nx,
                  p[1] - 4.4 * s * ny);
    double k = 1.5 * 0.5656854249492381 * s;
    double dx = k * std::cos(a + PI / 4.0) / sx, dy = k * std::sin(a + PI / 4.0) / sy;
    for (const auto& p : ends) Plot_Line(p[0] - dx, p[1] - dy, p[0] + dx, p[1] + dy);

    Plot_Set_Text_Angle(a);
    Plot_Write_Text_Height(2.1 * s);
    Plot_Write_Text_Attribute(6);
    char text[96];
    std::snprintf(text, sizeof text, "%5.2f cm²"_cp, area);
    double d = 1.6 * s / sy;
    Plot_Text_Centred_Angle(cx + d * mx, cy + d * my, text);

    d = 4.8 * s / sy;
    double px = cx + d * mx, py = cy + d * my;
    Plot_Graphic_Printf(" 27 %.1f %.1f %%FONT%%\\%s\n",
                        Plot_Print_Value((px - 8.48 * s / sx) * sx, 1),
                        Plot_Print_Value((py + 1.3 * s / sy) * sy, 1), "DURCHM.OCM");
    if (diameter >= 0 && diameter < PLOT_REBAR_DIAMETER_COUNT)
        std::snprintf(text, sizeof text, "   %d/%4.1f", Rebar_Diameters[diameter], spacing);
    else
        std::snprintf(text, sizeof text, "   ?/%4.1f", spacing);
    Plot_Text_Centred_Angle(px, py, text);

    Plot_Write_Text_Height(1.8 * s);
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", Plot_Print_Value(cover * 100.0, 0),
                  Plot_Print_Value(v, 0));
    d = 1.6 * s / sy;
    Plot_Text_Centred_Angle(cx - d * mx, cy - d * my, text);

    const char* name = grade >= 0 && grade < PLOT_REBAR_GRADE_COUNT ? Rebar_Grades[grade] : "?";
    if (position > 0)
        std::snprintf(text, sizeof text, "%s Nr. %i", name, position);
    else
        std::snprintf(text, sizeof text, "%s", name);
    d = 4.0 * s / sy;
    Plot_Text_Centred_Angle(cx - d * mx, cy - d * my, text);
    Plot_End_Object();
}
