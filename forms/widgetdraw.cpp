// Drawing in widget coordinates: the model-to-area transform and the line,
// box, circle, arc, polygon, disc and dimension items built on it.
#include "forms/widgetdraw.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "forms/areas/area.h"
#include "forms/widget.h"
#include "platform/pixel.h"
#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_polygon.h"
#include "support/numtool.h"

namespace {

struct Transform {
    double x0 = 0.0;
    double y0 = 0.0;
    double angle = 0.0;
    double scale = 1.0;
};
Transform Widget_Transform;
int Widget_Lines_On = 1;

// The last filled polygon in area pixels.
std::vector<int> Polygon_X;
std::vector<int> Polygon_Y;

constexpr double kPi = 3.14159265358979323846;
constexpr double kStep5 = 5.0 * kPi / 180.0;

void Map(double x, double y, int* X, int* Y) {
    Widget_Transform_Point(&x, &y);
    *X = Num_Round_Half_Away(x);
    *Y = Num_Round_Half_Away(y);
}

// A line of mapped points, whatever the lines switch says.
void Add_Mapped_Line(double x1, double y1, double x2, double y2) {
    int X1, Y1, X2, Y2;
    Map(x1, y1, &X1, &Y1);
    Map(x2, y2, &X2, &Y2);
    Area_Add_Line(Widget_Area, X1, Y1, X2, Y2, Widget_Text_Color);
}

}  // namespace

void Widget_Set_Transform(double x0, double y0, double angle, double scale) {
    Widget_Transform = {x0, y0, angle, scale};
}

double Widget_Get_Scale() { return Widget_Transform.scale; }

void Widget_Set_Lines(int on) { Widget_Lines_On = on; }

void Widget_Transform_Point(double* x, double* y) {
    if (!x || !y) return;
    const Transform& t = Widget_Transform;
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    const double u = *x * t.scale - t.x0, v = *y * t.scale - t.y0;
    *x = u * c + v * s;
    *y = v * c - u * s;
}

void Widget_Untransform_Point(double* x, double* y) {
    if (!x || !y) return;
    const Transform& t = Widget_Transform;
    if (t.scale == 0.0) return;
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    const double X = *x, Y = *y;
    *x = (X * c - Y * s + t.x0) / t.scale;
    *y = (Y * c + X * s + t.y0) / t.scale;
}

double Widget_Distance(double x1, double y1, double x2, double y2) {
    Widget_Transform_Point(&x1, &y1);
    Widget_Transform_Point(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Widget_Add_Line(double x1, double y1, double x2, double y2) {
    if (Widget_Lines_On != 1) return;
    Add_Mapped_Line(x1, y1, x2, y2);
}

void Widget_Add_Frame(double x1, double y1, double x2, double y2) {
    Widget_Add_Line(x1, y1, x2, y1);
    Widget_Add_Line(x2, y1, x2, y2);
    Widget_Add_Line(x2, y2, x1, y2);
    Widget_Add_Line(x1, y2, x1, y1);
}

void Widget_Fill_Rect(double x1, double y1, double x2, double y2) {
    int X1, Y1, X2, Y2;
    Map(x1, y1, &X1, &Y1);
    Map(x2, y2, &X2, &Y2);
    Area_Add_Rectangle(Widget_Area, X1, Y1, X2, Y2, Widget_Background);
}

void Widget_Add_Circle(double x, double y, double r) {
    double xs[72], ys[72];
    for (int k = 0; k < 72; ++k) {
        xs[k] = x + r * std::cos(k * kStep5);
        ys[k] = y + r * std::sin(k * kStep5);
    }
    for (int k = 0; k < 72; ++k) Widget_Add_Line(xs[k], ys[k], xs[(k + 1) % 72], ys[(k + 1) % 72]);
}

void Widget_Add_Arc(double x, double y, double r, double t1, double t2) {
    if (!(t2 > t1)) return;
    double xs[WIDGET_ARC_POINTS_MAX], ys[WIDGET_ARC_POINTS_MAX];
    int n = 0;
    for (; n < WIDGET_ARC_POINTS_MAX; ++n) {
        const double t = t1 + n * kStep5;
        if (!(t < t2)) break;
        xs[n] = x + r * std::cos(t);
        ys[n] = y + r * std::sin(t);
    }
    for (int i = 1; i < n; ++i) Widget_Add_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
}

void Widget_Add_Polygon(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return;
    for (int i = 1; i < n; ++i) Widget_Add_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    Widget_Add_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

void Widget_Fill_Disc(double x, double y, double r) {
    const double step = r < 10.0 ? kPi / 32.0 : r >= 100.0 ? kPi / 128.0 : kPi / 64.0;
    for (int k = 0;; ++k) {
        const double t = k * step;
        if (!(t < kPi / 2.0)) break;
        const double sx = r * std::sin(t), cy = r * std::cos(t);
        Widget_Fill_Rect(x + sx, y + cy, x - sx, y - cy);
    }
}

void Widget_Fill_Polygon(int n, const double* xs, const double* ys) {
    Polygon_X.clear();
    Polygon_Y.clear();
    if (n < 1 || !xs || !ys) return;
    int mx = 0, my = 0;
    for (int i = 0; i < n; ++i) {
        int X, Y;
        Map(xs[i], ys[i], &X, &Y);
        Polygon_X.push_back(X);
        Polygon_Y.push_back(Y);
        mx = std::min(mx, X);
        my = std::min(my, Y);
    }
    Area_Add_User_Drawing(Widget_Area, 0, 0, mx, my, nullptr, Widget_Draw_Polygon);
}

void Widget_Draw_Polygon(int x1, int y1, int x2, int y2, void* data) {
    (void)x2;
    (void)y2;
    (void)data;
    if (Polygon_X.empty()) return;
    std::vector<int> xs(Polygon_X), ys(Polygon_Y);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = static_cast<int>(std::clamp<long long>(static_cast<long long>(xs[i]) + x1, INT_MIN, INT_MAX));
        ys[i] = static_cast<int>(std::clamp<long long>(static_cast<long long>(ys[i]) + y1, INT_MIN, INT_MAX));
    }
    pxFgc(Widget_Background);
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
}

void Widget_Add_Dimension(int mode, double x1, double y1, double x2, double y2, double g) {
    const Transform& t = Widget_Transform;
    if (t.scale == 0.0) return;
    const double c = std::cos(t.angle), sn = std::sin(t.angle);
    const double k = 1.0 / t.scale, d = 5.0 * k;
    const double x0 = t.x0, y0 = t.y0;
    switch (mode) {
        case 1:
            x2 = ((c * x2 + x0) - sn * k * (sn * x1 + y0)) * k;
            x1 = (c * x1 + x0) * k;
            break;
        case 3: {
            const double q = (x0 - sn * y1) * k;
            y1 = (c * y1 + y0) * k;
            const double p = (c * q + x0 - sn * y2) * k;
            y2 = (sn * q + c * y2 + y0) * k;
            x2 = ((c * x2 + x0) - sn * k * (c * p + sn * x1 + y0)) * k;
            x1 = (c * x1 + x0 - sn * p) * k;
            break;
        }
        case 0:
            y2 = (c * y2 + y0 + sn * k * (x0 - sn * y1)) * k;
            y1 = (c * y1 + y0) * k;
            break;
        default:
            break;
    }
    const double phi = Geo_Line_Angle(x1, y1, x2, y2);
    double ax[2] = {x1, x2}, ay[2] = {y1, y2};
    Geo_Transform_To_Local(ax, ay, 2, 0.0, 0.0, phi, 1.0);
    const double a1 = ax[0], b1 = ay[0], a2 = ax[1], b2 = ay[1];
    const double e = a2 - a1 >= 0.0 ? d : -d;
    double px[6] = {a1 - e, a2 + e, a1, a1, a2, a2};
    double py[6] = {b1, b2, b1 - d, b1 + g * k, b2 - d, b2 + g * k};
    Geo_Transform_To_Global(px, py, 6, 0.0, 0.0, phi, 1.0);
    Add_Mapped_Line(px[0], py[0], px[1], py[1]);
    Add_Mapped_Line(px[2], py[2], px[3], py[3]);
    Add_Mapped_Line(px[4], py[4], px[5], py[5]);
}
