// Scaling, growing and offsets of polygons and polylines.
#include "support/geometry/geo_offset.h"

#include <cmath>

#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_inside.h"
#include "support/geometry/geo_intersect.h"
#include "support/geometry/geo_polygon.h"
#include "support/geometry/geo_section.h"
#include "support/numtool.h"
#include "support/urto.h"

namespace {

// The centroid, or false when the polygon has none.
bool Centroid(int n, const double* xs, const double* ys, double* xc, double* yc) {
    if (n < 1 || !xs || !ys) return false;
    Geo_Poly_Centroid(n, xs, ys, xc, yc);
    return std::isfinite(*xc) && std::isfinite(*yc);
}

void Shift(int n, double* xs, double* ys, double dx, double dy) {
    for (int i = 0; i < n; ++i) {
        xs[i] += dx;
        ys[i] += dy;
    }
}

// Moves c away from 0 by amount when it lies off 0 at 4 decimals; the
// second test sees the value as the first one left it.
double Grow(double c, double amount) {
    if (Num_Round(c, 4) < 0) c -= amount;
    if (Num_Round(c, 4) > 0) c += amount;
    return c;
}

}  // namespace

int Geo_Scale_About_Centroid(int n, double* xs, double* ys, double factor) {
    double xc, yc;
    if (!Centroid(n, xs, ys, &xc, &yc)) return 0;
    Shift(n, xs, ys, -xc, -yc);
    for (int i = 0; i < n; ++i) {
        xs[i] *= factor;
        ys[i] *= factor;
    }
    Shift(n, xs, ys, xc, yc);
    return 0;
}

int Geo_Grow_About_Centroid(int n, double* xs, double* ys, double dx, double dy) {
    double xc, yc;
    if (!Centroid(n, xs, ys, &xc, &yc)) return 0;
    Shift(n, xs, ys, -xc, -yc);
    for (int i = 0; i < n; ++i) {
        xs[i] = Grow(xs[i], dx);
        ys[i] = Grow(ys[i], dy);
    }
    Shift(n, xs, ys, xc, yc);
    return 0;
}

int Geo_Offset_Vertices(int n, double* xs, double* ys, double d) {
    double xc, yc;
    if (!std::isfinite(d) || !Centroid(n, xs, ys, &xc, &yc)) return 0;
    Shift(n, xs, ys, -xc, -yc);
    double* cx = nullptr;
    double* cy = nullptr;
    Alloc_Dup_Doubles(n, &cx, xs);
    Alloc_Dup_Doubles(n, &cy, ys);
    for (int i = 0; i < n; ++i) {
        int p = (i == 0) ? n - 1 : i - 1;
        int q = (i + 1 == n) ? 0 : i + 1;
        double t1 = Geo_Line_Angle(cx[p], cy[p], cx[i], cy[i]);
        double t2 = Geo_Line_Angle(cx[q], cy[q], cx[i], cy[i]);
        double phi = (t1 + t2) / 2;
        double ox = d * std::cos(phi), oy = d * std::sin(phi);
        if (Geo_Point_In_Polygon(n, cx, cy, cx[i] + ox, cy[i] + oy) != 0) {
            ox = -ox;
            oy = -oy;
        }
        xs[i] = cx[i] + ox;
        ys[i] = cy[i] + oy;
    }
    Alloc_Free(&cx);
    Alloc_Free(&cy);
    Shift(n, xs, ys, xc, yc);
    return 0;
}

namespace {

// The left normal of P -> Q with length d ((d, 0) for P = Q, none for
// |d| < 1e-5).
void Edge_Offset(double px, double py, double qx, double qy, double d, double* ox, double* oy) {
    *ox = *oy = 0;
    if (-1e-5 < d && d < 1e-5) return;
    double l2 = (qy - py) * (qy - py) + (qx - px) * (qx - px);
    if (l2 == 0) {
        *ox = d;
        return;
    }
    double l = std::sqrt(l2);
    *ox = d * -(qy - py) / l;
    *oy = d * (qx - px) / l;
}

// Crossing of line A (a0 -> a1) with line B (b0 -> b1), or false when they
// are parallel.
bool Cross(double a0x, double a0y, double a1x, double a1y, double b0x, double b0y, double b1x,
           double b1y, double* x, double* y) {
    return Geo_Cross_Forms(Geo_Form_Of_Line(a0x, a0y, a1x, a1y),
                           Geo_Form_Of_Line(b0x, b0y, b1x, b1y), x, y) != 0;
}

}  // namespace

void Geo_Offset_Polyline(double* xs, double* ys, int n, double d) {
    if (n >= -1 && n <= 1) return;
    if (n > 99 || n < -99 || !xs || !ys) return;
    const bool closed = n < 0;
    if (closed) n = -n;
    if (!std::isfinite(d) || !Geo_All_Finite(n, xs, ys)) return;
    const double first_x = xs[0], first_y = ys[0];
    const double last_x = xs[n - 1], last_y = ys[n - 1];

    // Edge 0.
    double ox, oy;
    double in_x = xs[1], in_y = ys[1];  // input P_k for the next step
    Edge_Offset(xs[0], ys[0], in_x, in_y, d, &ox, &oy);
    xs[0] += ox;
    ys[0] += oy;
    double sx = in_x + ox, sy = in_y + oy;
    xs[1] = sx;
    ys[1] = sy;
    if (n == 2) return;

    for (int k = 1; k <= n - 2; ++k) {
        const double pkx = in_x, pky = in_y;
        const double nx = xs[k + 1], ny = ys[k + 1];
        Edge_Offset(pkx, pky, nx, ny, d, &ox, &oy);
        const double b0x = pkx + ox, b0y = pky + oy;
        const double b1x = nx + ox, b1y = ny + oy;
        xs[k + 1] = b1x;
        ys[k + 1] = b1y;
        double X, Y;
        if (Cross(xs[k - 1], ys[k - 1], sx, sy, b0x, b0y, b1x, b1y, &X, &Y)) {
            xs[k] = X;
            ys[k] = Y;
        } else {
            xs[k] = (sx + b0x) / 2;
            ys[k] = (sy + b0y) / 2;
        }
        sx = b1x;
        sy = b1y;
        in_x = nx;
        in_y = ny;
    }
    if (!closed) return;

    Edge_Offset(last_x, last_y, first_x, first_y, d, &ox, &oy);
    const double c0x = last_x + ox, c0y = last_y + oy;
    const double c1x = first_x + ox, c1y = first_y + oy;
    double X, Y;
    if (Cross(c0x, c0y, c1x, c1y, xs[0], ys[0], xs[1], ys[1], &X, &Y)) {
        xs[0] = X;
        ys[0] = Y;
    } else {
        xs[0] = (xs[0] + c1x) / 2;
        ys[0] = (ys[0] + c1y) / 2;
    }
    const int m = n - 1;
    if (Cross(xs[m - 1], ys[m - 1], xs[m], ys[m], c0x, c0y, c1x, c1y, &X, &Y)) {
        xs[m] = X;
        ys[m] = Y;
    } else {
        xs[m] = (xs[m] + c0x) / 2;
        ys[m] = (ys[m] + c0y) / 2;
    }
}
