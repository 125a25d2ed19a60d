// Technical drawings on the screen: the world-to-screen transform, line
// width and style, fill patterns and the world-coordinate drawing calls.
#include "forms/screendraw.h"

#include <climits>
#include <cmath>
#include <vector>

#include "platform/pixel.h"
#include "support/numtool.h"
#include "support/urto.h"

const int Screen_Dots_Rows[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                                  0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
const int Screen_Waves_Rows[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660,
                                   0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                                   0x0810, 0x0660, 0x9189, 0x6006};
const int Screen_Vertical_Lines_Rows[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                            0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                            0x1111, 0x1111, 0x1111, 0x1111};

namespace {

double Screen_Origin_X = 0.0;
double Screen_Origin_Y = 0.0;
double Screen_Angle = 0.0;
double Screen_Scale_X = 0.0;
double Screen_Scale_Y = 0.0;
int Screen_Line_Width = 1;
int Screen_Line_Style = 0;

constexpr int kCircleVertices = 72;
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Truncated towards zero, held inside the int range.
int Truncated(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// One line between two pixels in the current width and style.
void Pixel_Line(int px1, int py1, int px2, int py2) {
    const int width = Screen_Line_Width;
    if (width == 0) return;
    if (width == 1) {
        pxLine(px1, py1, px2, py2);
        return;
    }
    if (Screen_Line_Style == 0 || width > 3) {
        pxTkLn(px1, py1, px2, py2, width);
        return;
    }
    // A style with width 2 or 3 (a negative width draws nothing): copies
    // side by side, each starting the dash pattern afresh.
    const bool vertical_shift = static_cast<long long>(px2) - px1 > static_cast<long long>(py2) - py1;
    for (int k = 1; k >= 2 - width; --k) {
        pxSLn(Screen_Line_Style);
        if (vertical_shift)
            pxLine(px1, py1 + k, px2, py2 + k);
        else
            pxLine(px1 + k, py1, px2 + k, py2);
    }
}

// The 72 world points of a circle.
void Circle_Points(double x, double y, double r, double* xs, double* ys) {
    for (int k = 0; k < kCircleVertices; ++k) {
        double t = 5.0 * k * kDegree;
        xs[k] = x + r * std::cos(t);
        ys[k] = y + r * std::sin(t);
    }
}

void Fill_World(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return;
    std::vector<int> px(static_cast<std::size_t>(n)), py(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        Screen_To_Pixel(xs[i], ys[i], &px[static_cast<std::size_t>(i)], &py[static_cast<std::size_t>(i)]);
    pxFill(n, px.data(), py.data());
}

}  // namespace

// ---- Transform -------------------------------------------------------------------

void Screen_Set_Transform(double x0, double y0, double angle, double sx, double sy) {
    Screen_Origin_X = x0;
    Screen_Origin_Y = y0;
    Screen_Angle = angle;
    Screen_Scale_X = sx;
    Screen_Scale_Y = sy;
}

double Screen_Get_Scale_X() { return Screen_Scale_X; }
double Screen_Get_Scale_Y() { return Screen_Scale_Y; }

void Screen_Transform_Point(double* x, double* y) {
    if (!x || !y) return;
    const double c = std::cos(Screen_Angle), s = std::sin(Screen_Angle);
    const double dx = *x - Screen_Origin_X, dy = *y - Screen_Origin_Y;
    *x = Screen_Scale_X * (c * dx + s * dy);
    *y = Screen_Scale_Y * (c * dy - s * dx);
}

void Screen_To_Pixel(double x, double y, int* px, int* py) {
    Screen_Transform_Point(&x, &y);
    *px = Num_Round_Half_Away(x);
    *py = Num_Round_Half_Away(y);
}

void Screen_Untransform_Point(double* x, double* y) {
    if (!x || !y) return;
    const double c = std::cos(Screen_Angle), s = std::sin(Screen_Angle);
    const double u = Screen_Scale_X != 0.0 ? *x / Screen_Scale_X : 0.0;
    const double v = Screen_Scale_Y != 0.0 ? *y / Screen_Scale_Y : 0.0;
    *x = Screen_Origin_X + c * u - s * v;
    *y = Screen_Origin_Y + s * u + c * v;
}

void Screen_Transform_Or_Scale(double* x, double* y) {
    if (x && y)
        Screen_Transform_Point(x, y);
    else if (x)
        *x *= Screen_Scale_X;
    else if (y)
        *y *= Screen_Scale_Y;
}

double Screen_Distance(double x1, double y1, double x2, double y2) {
    Screen_Transform_Point(&x1, &y1);
    Screen_Transform_Point(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

// ---- Line settings -----------------------------------------------------------------

void Screen_Set_Line_Width(int width) { Screen_Line_Width = width; }

void Screen_Set_Line_Style(int style) {
    Screen_Line_Style = style;
    pxSLn(style);
}

int Screen_Get_Line_Style() { return Screen_Line_Style; }

// ---- Drawing -----------------------------------------------------------------------

void Screen_Draw_Point(double x, double y) {
    Screen_Transform_Point(&x, &y);
    const int r = Num_Round_Half_Away(Screen_Line_Width / 2.0);
    if (r > 1) {
        int px[kCircleVertices], py[kCircleVertices];
        for (int k = 0; k < kCircleVertices; ++k) {
            double t = 5.0 * k * kDegree;
            px[k] = Num_Round_Half_Away(x + r * std::cos(t));
            py[k] = Num_Round_Half_Away(y + r * std::sin(t));
        }
        pxFill(kCircleVertices, px, py);
    } else {
        pxDot(Truncated(x), Truncated(y));
    }
}

void Screen_Draw_Line(double x1, double y1, double x2, double y2) {
    int px1, py1, px2, py2;
    Screen_To_Pixel(x1, y1, &px1, &py1);
    Screen_To_Pixel(x2, y2, &px2, &py2);
    Pixel_Line(px1, py1, px2, py2);
}

void Screen_Fill_Band(double x1, double y1, double x2, double y2, double width, const int* pattern) {
    double sin_t, cos_t;
    if (std::fabs(x2 - x1) < 0.00001) {
        sin_t = 1.0;
        cos_t = 6.123233995736766e-17;
    } else {
        double t = std::atan((y2 - y1) / (x2 - x1));
        sin_t = std::sin(t);
        cos_t = std::cos(t);
    }
    const double s = width / 2.0 * sin_t, c = width / 2.0 * cos_t;
    const double xs[4] = {x1 - s, x2 - s, x2 + s, x1 + s};
    const double ys[4] = {y1 + c, y2 + c, y2 - c, y1 - c};
    if (pattern) pxSUFA(pattern);
    Fill_World(4, xs, ys);
    if (pattern) pxSFA(0);
}

void Screen_Draw_Rect(double x1, double y1, double x2, double y2) {
    Screen_Draw_Line(x1, y1, x2, y1);
    Screen_Draw_Line(x2, y1, x2, y2);
    Screen_Draw_Line(x2, y2, x1, y2);
    Screen_Draw_Line(x1, y2, x1, y1);
}

void Screen_Draw_Rect_Centered(double x, double y, double width, double height) {
    const double x1 = x - width / 2.0, y1 = y - height / 2.0;
    Screen_Draw_Rect(x1, y1, x1 + width, y1 + height);
}

void Screen_Fill_Rect(double x1, double y1, double x2, double y2) {
    int px1, py1, px2, py2;
    Screen_To_Pixel(x1, y1, &px1, &py1);
    Screen_To_Pixel(x2, y2, &px2, &py2);
    pxRect(px1, py1, px2, py2);
}

void Screen_Fill_Rect_Centered(double x, double y, double width, double height) {
    const double x1 = x - width / 2.0, y1 = y - height / 2.0;
    Screen_Fill_Rect(x1, y1, x1 + width, y1 + height);
}

void Screen_Erase_Rect(double x1, double y1, double x2, double y2) {
    const int keep = pxQFgc();
    pxFgc(-1);
    Screen_Fill_Rect(x1, y1, x2, y2);
    pxFgc(keep);
}

void Screen_Draw_Circle(double x, double y, double r) {
    double xs[kCircleVertices], ys[kCircleVertices];
    Circle_Points(x, y, r, xs, ys);
    for (int k = 0; k < kCircleVertices; ++k) {
        int next = (k + 1) % kCircleVertices;
        Screen_Draw_Line(xs[k], ys[k], xs[next], ys[next]);
    }
}

void Screen_Fill_Circle(double x, double y, double r) {
    double xs[kCircleVertices], ys[kCircleVertices];
    Circle_Points(x, y, r, xs, ys);
    Fill_World(kCircleVertices, xs, ys);
}

void Screen_Draw_Polygon(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return;
    for (int i = 0; i < n; ++i) {
        int next = i + 1 < n ? i + 1 : 0;
        Screen_Draw_Line(xs[i], ys[i], xs[next], ys[next]);
    }
}

void Screen_Fill_Polygon(int n, const double* xs, const double* ys) { Fill_World(n, xs, ys); }

// ---- Patterns and bit arrays ------------------------------------------------------------

void Screen_Pattern_Dots() { pxSUFA(Screen_Dots_Rows); }
void Screen_Pattern_Waves() { pxSUFA(Screen_Waves_Rows); }
void Screen_Pattern_Vertical_Lines() { pxSUFA(Screen_Vertical_Lines_Rows); }

void Screen_Init_Bitset(Screen_Bitset* record, int count, int value) {
    if (!record) return;
    record->count = count;
    record->value = value;
    record->spare = 0;
    const long long bytes = (static_cast<long long>(count) + 7) / 8;
    record->bits = bytes > 0 ? static_cast<unsigned char*>(Alloc_Or_Exit(nullptr, static_cast<std::size_t>(bytes), 1))
                             : nullptr;
}
