// Polygon section values by closed-form edge sums (Green's theorem).
#include "support/geometry/geo_section.h"

#include <cmath>
#include <limits>

#include "support/geometry/geo_polygon.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sum over the edges of k_i * term(x_i, y_i, x_i+1, y_i+1), k_i the cross
// term x_i*y_i+1 - x_i+1*y_i, in extended precision.
template <class Term>
long double Edge_Sum(int n, const double* xs, const double* ys, Term term) {
    long double s = 0.0L;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1 == n) ? 0 : i + 1;
        long double x0 = xs[i], y0 = ys[i], x1 = xs[j], y1 = ys[j];
        long double k = x0 * y1 - x1 * y0;
        s += k * term(x0, y0, x1, y1);
    }
    return s;
}

long double Cross_Sum(int n, const double* xs, const double* ys) {
    return Edge_Sum(n, xs, ys, [](long double, long double, long double, long double) {
        return 1.0L;
    });
}

long double Sum_X(int n, const double* xs, const double* ys) {
    return Edge_Sum(n, xs, ys, [](long double x0, long double, long double x1, long double) {
        return x0 + x1;
    });
}

long double Sum_Y(int n, const double* xs, const double* ys) {
    return Edge_Sum(n, xs, ys, [](long double, long double y0, long double, long double y1) {
        return y0 + y1;
    });
}

long double Inertia_X(int n, const double* xs, const double* ys) {
    return Edge_Sum(n, xs, ys, [](long double, long double y0, long double, long double y1) {
               return y0 * y0 + y0 * y1 + y1 * y1;
           }) / 12.0L;
}

long double Inertia_Y(int n, const double* xs, const double* ys) {
    return Edge_Sum(n, xs, ys, [](long double x0, long double, long double x1, long double) {
               return x0 * x0 + x0 * x1 + x1 * x1;
           }) / 12.0L;
}

long double Inertia_XY(int n, const double* xs, const double* ys) {
    return Edge_Sum(n, xs, ys, [](long double x0, long double y0, long double x1, long double y1) {
               return x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0;
           }) / 24.0L;
}

}  // namespace

double Geo_Poly_Area(int n, const double* xs, const double* ys) {
    if (!Geo_Usable_Polygon(n, xs, ys)) return 0;
    return (double)std::fabs(Cross_Sum(n, xs, ys) * 0.5L);
}

double Geo_Poly_Perimeter(int n, const double* xs, const double* ys) {
    if (!Geo_Usable_Polygon(n, xs, ys)) return 0;
    long double s = 0.0L;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1 == n) ? 0 : i + 1;
        long double dx = (long double)xs[i] - xs[j], dy = (long double)ys[i] - ys[j];
        s += std::sqrt(dy * dy + dx * dx);
    }
    return (double)s;
}

int Geo_Poly_Centroid(int n, const double* xs, const double* ys, double* xc, double* yc) {
    double cx = kNaN, cy = kNaN;
    if (Geo_Usable_Polygon(n, xs, ys)) {
        long double k = Cross_Sum(n, xs, ys);
        cx = (double)(Sum_X(n, xs, ys) / (3.0L * k));
        cy = (double)(Sum_Y(n, xs, ys) / (3.0L * k));
        if (!std::isfinite(cx) || !std::isfinite(cy)) cx = cy = kNaN;
    }
    if (xc) *xc = cx;
    if (yc) *yc = cy;
    return 0;
}

Geo_Point Geo_Poly_Centroid_Point(int n, const double* xs, const double* ys) {
    Geo_Point p{kNaN, kNaN};
    Geo_Poly_Centroid(n, xs, ys, &p.x, &p.y);
    return p;
}

double Geo_Poly_Static_Moment_X(int n, const double* xs, const double* ys) {
    if (!Geo_Usable_Polygon(n, xs, ys)) return 0;
    return (double)(Sum_Y(n, xs, ys) / 6.0L);
}

double Geo_Poly_Static_Moment_Y(int n, const double* xs, const double* ys) {
    if (!Geo_Usable_Polygon(n, xs, ys)) return 0;
    return (double)(Sum_X(n, xs, ys) / 6.0L);
}

double Geo_Poly_Inertia_X(int n, const double* xs, const double* ys) {
    if (!Geo_Usable_Polygon(n, xs, ys)) return 0;
    return (double)Inertia_X(n, xs, ys);
}

double Geo_Poly_Inertia_Y(int n, const double* xs, const double* ys) {
    if (!Geo_Usable_Polygon(n, xs, ys)) return 0;
    return (double)Inertia_Y(n, xs, ys);
}

double Geo_Poly_Inertia_XY(int n, const double* xs, const double* ys) {
    if (!Geo_Usable_Polygon(n, xs, ys)) return 0;
    return (double)Inertia_XY(n, xs, ys);
}

int Geo_Poly_Centroidal_Values(int n, double* xs, double* ys, double* width, double* height,
                               double* angle) {
    double w = kNaN, h = kNaN, phi = kNaN;
    double xc, yc;
    Geo_Poly_Centroid(n, xs, ys, &xc, &yc);
    if (std::isfinite(xc) && std::isfinite(yc)) {
        for (int i = 0; i < n; ++i) {
            xs[i] -= xc;
            ys[i] -= yc;
        }
        long double a = std::fabs(Cross_Sum(n, xs, ys) * 0.5L);
        long double ix = Inertia_X(n, xs, ys), iy = Inertia_Y(n, xs, ys);
        long double ixy = Inertia_XY(n, xs, ys);
        // Every axis is principal when I_x = I_y and I_xy = 0 up to rounding
        // (a square, a regular polygon): the formula's 0/0 is taken as 0.
        long double tiny = 1e-10L * std::fabs(ix + iy);
        bool round = std::fabs(ix - iy) <= tiny && std::fabs(ixy) <= tiny;
        long double p = round ? 0.0L : 0.5L * std::atan(2 * ixy / (ix - iy));
        long double mean = (ix + iy) / 2, half = (ix - iy) / 2;
        long double i1 = mean + half * std::cos(2 * p) + ixy * std::sin(2 * p);
        long double i2 = mean - half * std::cos(2 * p) - ixy * std::sin(2 * p);
        long double hh = std::sqrt(a * std::sqrt(i1 / i2));
        h = (double)hh;
        w = (double)(a / hh);
        phi = (double)p;
    }
    if (width) *width = w;
    if (height) *height = h;
    if (angle) *angle = phi;
    return 0;
}
