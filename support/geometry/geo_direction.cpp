// Directions, mean angles, line frames, projections and distances of the
// geometry library.
#include "support/geometry/geo_direction.h"

#include <cmath>
#include <limits>

#include "support/numtool.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Is_Vertical(double dx) { return -1e-5 < dx && dx < 1e-5; }

// The frame of a direction: along and across coordinates and the way back.
struct Frame {
    double c, s;
    explicit Frame(double theta) : c(std::cos(theta)), s(std::sin(theta)) {}
    double U(double x, double y) const { return x * c + y * s; }
    double V(double x, double y) const { return y * c - x * s; }
    double X(double u, double v) const { return u * c - v * s; }
    double Y(double u, double v) const { return u * s + v * c; }
};

// Raises v by whole turns while it is negative at the given decimals. Far
// negative values are first brought within one turn, so that the loop ends
// for every finite value.
double Raise_By_Turns(double v, double turn, int digits) {
    if (!std::isfinite(v)) return std::isnan(v) || v < 0 ? kNaN : v;
    if (v < -1000 * turn) v = std::fmod(v, turn);
    while (Num_Round(v, digits) < 0) v += turn;
    return v;
}

}  // namespace

double Geo_Line_Angle(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1;
    if (Is_Vertical(dx)) return (y2 > y1) ? kPi / 2 : 3 * kPi / 2;
    double t = std::atan((y2 - y1) / dx);
    if (x1 > x2) t += kPi;
    return t;
}

double Geo_Line_Angle_2Pi(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    if (Is_Vertical(dx)) return (dy > 0) ? kPi / 2 : 3 * kPi / 2;
    if (-1e-5 < dy && dy < 1e-5) return (dx > 0) ? 0.0 : kPi;
    double t = std::atan2(dy, dx);
    if (t < 0) t += 2 * kPi;
    return t;
}

double Geo_Angle_Between(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4) {
    double ux = x2 - x1, uy = y2 - y1, vx = x4 - x3, vy = y4 - y3;
    double c = (ux * vx + uy * vy) / std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    // Rounding can push the cosine of (anti)parallel directions past 1.
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    return std::atan2(std::sqrt(1 - c * c), c);
}

double Geo_Mean_Angle_Deg(double a, double b) {
    a = Raise_By_Turns(a, 360.0, 3);
    b = Raise_By_Turns(b, 360.0, 3);
    if (!std::isfinite(a) || !std::isfinite(b)) return kNaN;
    if (b > a) Num_Swap_Doubles(&a, &b);
    double m = b - (b - a) * 0.5;
    if (Num_Round(a - b - 180, 3) > 0) m -= 180;
    return Raise_By_Turns(m, 360.0, 3);
}

double Geo_Mean_Angle_Rad(double a, double b) {
    return Geo_Mean_Angle_Deg(a * 57.29577951308232, b * 57.29577951308232) *
           0.017453292519943295;
}

double Geo_Make_Angle_Nonnegative(double x) { return Raise_By_Turns(x, 2 * kPi, 4); }

void Geo_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end,
                          double* x, double* y) {
    Frame f(Geo_Line_Angle(x1, y1, x2, y2));
    double u = (from_end == 0 ? f.U(x1, y1) : f.U(x2, y2)) + d;
    double v = f.V(x1, y1);
    if (x) *x = f.X(u, v);
    if (y) *y = f.Y(u, v);
}

int Geo_Point_On_Segment(double x1, double y1, double x2, double y2, double d, double* x,
                         double* y) {
    Frame f(Geo_Line_Angle(x1, y1, x2, y2));
    double u = (d > 0) ? f.U(x1, y1) + d : f.U(x2, y2) + d;
    double v = f.V(x1, y1);
    if (x) *x = f.X(u, v);
    if (y) *y = f.Y(u, v);
    double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    return std::fabs(d) > len ? 1 : 0;
}

int Geo_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y,
                      int digits) {
    double yl;
    if (x1 != x2)
        yl = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    else if (y1 == y2)
        yl = y1;
    else
        yl = (x >= 0) ? 1e100 : -1e100;
    return Num_Round(std::fabs(yl - y), digits) == 0 ? 1 : 0;
}

void Geo_Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d) {
    if (!x1 || !y1 || !x2 || !y2) return;
    Frame f(Geo_Line_Angle(*x1, *y1, *x2, *y2));
    double u1 = f.U(*x1, *y1), v1 = f.V(*x1, *y1) + d;
    double u2 = f.U(*x2, *y2), v2 = f.V(*x2, *y2) + d;
    *x1 = f.X(u1, v1);
    *y1 = f.Y(u1, v1);
    *x2 = f.X(u2, v2);
    *y2 = f.Y(u2, v2);
}

void Geo_Project_On_Line(int n, double* xs, double* ys, double x1, double y1, double x2,
                         double y2) {
    if (n < 1 || !xs || !ys) return;
    Frame f(Geo_Line_Angle(x1, y1, x2, y2));
    const double v = f.V(x1, y1);
    for (int i = 0; i < n; ++i) {
        double u = f.U(xs[i], ys[i]);
        xs[i] = f.X(u, v);
        ys[i] = f.Y(u, v);
    }
}

double Geo_Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2) {
    double t = Geo_Line_Angle(x1, y1, x2, y2);
    return std::fabs((y - y2) * std::cos(t) + (x2 - x) * std::sin(t));
}
