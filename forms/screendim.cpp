// Arrows, axes, dimension lines and texts of screen drawings.
#include "forms/screendim.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "forms/screendraw.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_polygon.h"
#include "support/gui.h"
#include "support/numtool.h"
#include "support/strtool.h"
#include "support/urto.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kBoldBit = 0x10000;

// Width of a graphic text in the current settings.
int Graphic_Width(const char* text) {
    int x1, y1, x2, y2;
    pxQGTX(text, static_cast<int>(std::strlen(text)), &x1, &y1, &x2, &y2);
    return x2 - x1;
}

// Pixel rows (kind 0) or columns (kind 1) of a dimension to world values.
void Kind_To_World(int kind, double* x1, double* y1, double* x2, double* y2) {
    if (kind == SCREEN_DIM_ROWS) {
        double x = 0.0, y = *y1;
        Screen_Untransform_Point(&x, &y);
        *y1 = y;
        y = *y2;
        Screen_Untransform_Point(&x, &y);
        *y2 = y;
    } else if (kind == SCREEN_DIM_COLUMNS) {
        double x = *x1, y = 0.0;
        Screen_Untransform_Point(&x, &y);
        *x1 = x;
        x = *x2;
        Screen_Untransform_Point(&x, &y);
        *x2 = x;
    }
}

// 1 when both scales of the transform allow drawing (not 0, finite).
bool Scales_Usable() {
    double sx = Screen_Get_Scale_X(), sy = Screen_Get_Scale_Y();
    return sx != 0.0 && sy != 0.0 && std::isfinite(sx) && std::isfinite(sy);
}

void Draw_Text_At(double x, double y, const char* text, int font, int bold) {
    if (!text) return;
    int px, py;
    Screen_To_Pixel(x, y, &px, &py);
    Pop_RFont(font);
    pxText(px, py, text, -1);
    if (bold) pxText(Num_Round_Half_Away(px + 1.0), py, text, -1);
    Push_RFont();
}

}  // namespace

void Screen_Draw_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                       int filled) {
    double d = std::hypot(x2 - x1, y2 - y1);
    double len = head_length < d ? head_length : d;
    double wid = head_width < len ? head_width : len;
    double t = Geo_Line_Angle(x1, y1, x2, y2);
    double xs[4] = {x1, x2, x2, x2};
    double ys[4] = {y1, y2, y2, y2};
    Geo_Transform_To_Local(xs, ys, 4, 0.0, 0.0, t, 1.0);
    xs[2] = xs[1] - len;
    ys[2] = ys[1] - wid / 2.0;
    xs[3] = xs[1] - len;
    ys[3] = ys[1] + wid / 2.0;
    Geo_Transform_To_Global(xs, ys, 4, 0.0, 0.0, t, 1.0);

    Screen_Draw_Line(xs[0], ys[0], xs[1], ys[1]);
    if (filled == 1) {
        int* px = static_cast<int*>(Alloc_Or_Exit(nullptr, 3 * sizeof(int), 0));
        int* py = static_cast<int*>(Alloc_Or_Exit(nullptr, 3 * sizeof(int), 0));
        for (int i = 0; i < 3; ++i) Screen_To_Pixel(xs[i + 1], ys[i + 1], &px[i], &py[i]);
        pxFill(3, px, py);
        Alloc_Free(&px);
        Alloc_Free(&py);
    } else {
        Screen_Draw_Line(xs[2], ys[2], xs[1], ys[1]);
        Screen_Draw_Line(xs[3], ys[3], xs[1], ys[1]);
    }
}

void Screen_Draw_Axes(double x, double y, const char* x_label, const char* y_label, double lx, double ly,
                      double angle, double scale) {
    if (scale == 0.0 || !std::isfinite(scale)) return;
    double k = 1.0 / scale, u = 10.0 * k;
    double xs[2] = {0.0, lx * k};
    double ys[2] = {0.0, ly * k};
    Geo_Transform_To_Global(xs, ys, 2, x, y, angle, 1.0);
    Screen_Draw_Arrow(xs[0], ys[0], xs[1], ys[0], u, 0.8 * u, 1);
    Screen_Draw_Arrow(xs[0], ys[0], xs[0], ys[1], u, 0.8 * u, 1);
    Screen_Text_Plain(xs[0] + 0.6 * u, ys[1], y_label, FONT_STANDARD);
    Screen_Text_Plain(xs[1], ys[0] - 0.6 * u, x_label, FONT_STANDARD);
}

void Screen_Draw_Axes_Ex(double x, double y, const char* x_label, const char* y_label, int, int, double lx,
                         double ly, double angle, double scale) {
    Screen_Draw_Axes(x, y, x_label, y_label, lx, ly, angle, scale);
}

void Screen_Dimension_Line(int kind, double x1, double y1, double x2, double y2, double offset) {
    double wx1 = x1, wy1 = y1, wx2 = x2, wy2 = y2;
    Kind_To_World(kind, &wx1, &wy1, &wx2, &wy2);
    double length = Num_Round(std::hypot(wx2 - wx1, wy2 - wy1), 3);
    if (!(length >= 0.01) || !std::isfinite(length)) return;

    // Whole centimetres c (kept as a double: no overflow for absurd
    // lengths) and the fraction f of a centimetre.
    double m = 100.0 * length;
    double c = std::trunc(m + 0.0001);
    double f = Num_Round(m - c, 2);
    bool half = f >= 0.25 && f < 0.74999;
    char text[400];
    if (length < 1.0) {
        std::snprintf(text, sizeof text, "%.0f", half ? c : m);
    } else {
        if (Num_Round(m - 0.75 - c, 2) >= 0.0) c += 1.0;
        std::snprintf(text, sizeof text, "%.2f", c / 100.0);
    }
    Screen_Draw_Dimension(kind, x1, y1, x2, y2, text, half ? "5" : nullptr, offset);
}

void Screen_Draw_Dimension(int kind, double x1, double y1, double x2, double y2, const char* text,
                           const char* raised, double offset) {
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12.0);
    int w1 = 0, w2 = 0;
    if (!Str_Empty(text)) {
        pxOrnt(0.0, 0.0);
        w1 = Graphic_Width(text);
    }
    pxChH(8.4);
    if (!Str_Empty(raised)) {
        pxOrnt(0.0, 0.0);
        w2 = Graphic_Width(raised);
    }
    const double w = w1 + w2;
    if (!Scales_Usable()) return;

    Kind_To_World(kind, &x1, &y1, &x2, &y2);
    const double t = Geo_Line_Angle(x1, y1, x2, y2);
    double p[2] = {x1, x2};
    double q[2] = {y1, y2};
    Geo_Transform_To_Local(p, q, 2, 0.0, 0.0, t, 1.0);
    const double X1 = p[0], Y1 = q[0], X2 = p[1], Y2 = q[1];

    const double ax = std::fabs(Screen_Get_Scale_X()), ay = std::fabs(Screen_Get_Scale_Y());
    const double e = 5.0 / ax, h = 10.0 / ay, o = offset / ay;
    const double s = X2 >= X1 ? 1.0 : -1.0;
    const double xm = (X1 + X2) / 2.0;
    // Points 2 to 9 (index 0 to 7).
    double xs[8] = {X1, X1 - s * e, X1, X2, X2 + s * e, X2, xm, xm - s * w / (2.0 * ax)};
    double ys[8] = {Y1 - e, Y1, Y1 + o, Y2 - e, Y2, Y2 + o, Y1 + h, Y1 + h + s * o / 2.0};
    Geo_Transform_To_Global(xs, ys, 8, 0.0, 0.0, t, 1.0);
    int px[8], py[8];
    for (int i = 0; i < 8; ++i) Screen_To_Pixel(xs[i], ys[i], &px[i], &py[i]);

    pxLine(px[1], py[1], px[4], py[4]);  // 3 to 6
    pxLine(px[0], py[0], px[2], py[2]);  // 2 to 4
    pxLine(px[3], py[3], px[5], py[5]);  // 5 to 7

    pxOrnt(kPi - t, 0.0);
    pxChH(12.0);
    if (!Str_Empty(text)) pxGBTt(px[6], py[6], px[6], py[6], text, static_cast<int>(std::strlen(text)), 210);
    pxChH(8.4);
    if (!Str_Empty(raised)) pxGBTt(px[7], py[7], px[7], py[7], raised, static_cast<int>(std::strlen(raised)), 210);
}

void Screen_Text(double x, double y, const char* text, int font, int bold) {
    Draw_Text_At(x, y, text, font, bold ? 1 : 0);
}

void Screen_Text_Plain(double x, double y, const char* text, int font) { Draw_Text_At(x, y, text, font, 0); }

void Screen_Text_Bold(double x, double y, const char* text, int font) { Draw_Text_At(x, y, text, font, 1); }

void Screen_Text_Right(double x, double y, const char* text, int font) {
    if (!text) return;
    int px, py;
    Screen_To_Pixel(x, y, &px, &py);
    int w = Screen_Text_Width(text, font);
    Pop_RFont(font);
    pxText(Num_Round_Half_Away(static_cast<double>(px) - (w - 5)), py, text, -1);
    Push_RFont();
}

void Screen_Text_Aligned(double x, double y, const char* text, int font, int horizontal, int vertical) {
    if (!text) return;
    static const int kCodes[3][3] = {{204, 202, 201}, {212, 210, 209}, {228, 226, 225}};
    int row = horizontal == 0 ? 0 : horizontal == 4 ? 1 : 2;
    int col = vertical == 1 ? 0 : vertical == 4 ? 1 : 2;
    int px, py;
    Screen_To_Pixel(x, y, &px, &py);
    Pop_RFont(font);
    pxBTxt(px - 5, py - 5, px + 5, py + 5, text, static_cast<int>(std::strlen(text)), kCodes[row][col]);
    Push_RFont();
}

int Screen_Text_Width(const char* text, int font) {
    int w = Gui_Text_Width_In_Font(text ? text : "", font & ~kBoldBit) + 3;
    if (font & kBoldBit) w += 2;
    return w;
}
