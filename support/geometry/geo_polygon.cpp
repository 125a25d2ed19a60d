// Polygons, orientation, transforms and vertex clean-ups of the geometry
// library.
#include "support/geometry/geo_polygon.h"

#include <climits>
#include <cmath>

#include "support/numtool.h"

int Geo_All_Finite(int n, const double* xs, const double* ys) {
    if (n <= 0) return 1;
    if (!xs || !ys) return 0;
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return 0;
    return 1;
}

bool Geo_Usable_Polygon(int n, const double* xs, const double* ys) {
    return n >= 3 && xs && ys && Geo_All_Finite(n, xs, ys);
}

static long double Signed_Area(int n, const double* xs, const double* ys) {
    long double a = 0.0L;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1 == n) ? 0 : i + 1;
        a += ((long double)xs[i] * ys[j] - (long double)xs[j] * ys[i]) * 0.5L;
    }
    return a;
}

static void Reverse(int n, double* xs, double* ys) {
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
        double t = xs[i];
        xs[i] = xs[j];
        xs[j] = t;
        t = ys[i];
        ys[i] = ys[j];
        ys[j] = t;
    }
}

void Geo_Orient_Polygon(int n, double* xs, double* ys, int positive) {
    if (n <= 0 || !xs || !ys) return;
    long double a = Signed_Area(n, xs, ys);
    int ccw = positive & 1;
    if ((a < 0 && ccw) || (a > 0 && !ccw)) Reverse(n, xs, ys);
}

void Geo_Orient_Positive(int n, double* xs, double* ys) { Geo_Orient_Polygon(n, xs, ys, 1); }

void Geo_Orient_Negative(int n, double* xs, double* ys) { Geo_Orient_Polygon(n, xs, ys, 0); }

void Geo_Orient_Polygon_Flipped(int n, const double* xs, const double* ys, double c,
                                double* out_xs, double* out_ys) {
    if (n <= 0 || !xs || !ys || !out_xs || !out_ys) return;
    for (int i = 0; i < n; ++i) {
        out_xs[i] = xs[i];
        out_ys[i] = c - ys[i];
    }
    Geo_Orient_Polygon(n, out_xs, out_ys, 1);
}

void Geo_Transform_To_Local(double* xs, double* ys, int n, double x0, double y0,
                            double angle, double scale) {
    if (n < 1 || !xs || !ys) return;
    const double ca = std::cos(angle), sa = std::sin(angle);
    for (int i = 0; i < n; ++i) {
        double dx = xs[i] - x0, dy = ys[i] - y0;
        xs[i] = scale * (ca * dx + sa * dy);
        ys[i] = scale * (ca * dy - sa * dx);
    }
}

void Geo_Transform_To_Global(double* xs, double* ys, int n, double x0, double y0,
                             double angle, double scale) {
    if (n < 1 || !xs || !ys) return;
    const double ca = std::cos(angle), sa = std::sin(angle);
    const double inv = 1.0 / scale;
    for (int i = 0; i < n; ++i) {
        double X = xs[i] * inv, Y = ys[i] * inv;
        xs[i] = x0 + ca * X - sa * Y;
        ys[i] = y0 + sa * X + ca * Y;
    }
}

// Half away from zero, then truncated; held inside the int range.
static int Round_To_Pixel(double v) {
    if (std::isnan(v)) return 0;
    double r = (v >= 0) ? v + 0.5 : v - 0.5;
    if (r >= (double)INT_MAX) return INT_MAX;
    if (r <= (double)INT_MIN) return INT_MIN;
    return (int)r;
}

void Geo_Transform_To_Local_Int(double* xs, double* ys, int n, double x0, double y0,
                                double angle, double scale, int* ixs, int* iys) {
    if (n < 1 || !xs || !ys) return;
    Geo_Transform_To_Local(xs, ys, n, x0, y0, angle, scale);
    if (!ixs || !iys) return;
    for (int i = 0; i < n; ++i) {
        ixs[i] = Round_To_Pixel(xs[i]);
        iys[i] = Round_To_Pixel(ys[i]);
    }
}

int Geo_Bounding_Box(int n, const double* xs, const double* ys, double* minx, double* miny,
                     double* maxx, double* maxy) {
    double x0 = 1e100, y0 = 1e100, x1 = -1e100, y1 = -1e100;
    if (xs && ys) {
        for (int i = 0; i < n; ++i) {
            if (xs[i] < x0) x0 = xs[i];
            if (xs[i] > x1) x1 = xs[i];
            if (ys[i] < y0) y0 = ys[i];
            if (ys[i] > y1) y1 = ys[i];
        }
    }
    if (minx) *minx = x0;
    if (miny) *miny = y0;
    if (maxx) *maxx = x1;
    if (maxy) *maxy = y1;
    return 0;
}

double Geo_Width_In_Direction(int n, const double* xs, const double* ys, double angle) {
    const double ca = std::cos(angle), sa = std::sin(angle);
    double lo = 1e100, hi = -1e100;
    if (xs && ys) {
        for (int i = 0; i < n; ++i) {
            double p = xs[i] * ca + ys[i] * sa;
            if (p < lo) lo = p;
            if (p > hi) hi = p;
        }
    }
    return std::fabs(hi - lo);
}

void Geo_Rect_Corners(double width, double height, double xc, double yc, double* xs,
                      double* ys) {
    if (!xs || !ys) return;
    const double w = width / 2, h = height / 2;
    xs[0] = xc - w, ys[0] = yc - h;
    xs[1] = xc + w, ys[1] = yc - h;
    xs[2] = xc + w, ys[2] = yc + h;
    xs[3] = xc - w, ys[3] = yc + h;
}

double Geo_Mirror_Value(double a, double b) { return 2 * b - a; }

// Moves the vertices whose keep test passes to the front. The test sees the
// unchanged input: the previous vertex is carried in locals and vertex 0 is
// remembered before anything is overwritten (writes never pass the reader).
template <class Keep>
static int Compact(int n, double* xs, double* ys, Keep keep) {
    const double x0 = xs[0], y0 = ys[0];
    double px = xs[n - 1], py = ys[n - 1];
    int w = 0;
    for (int j = 0; j < n; ++j) {
        const double xj = xs[j], yj = ys[j];
        const double qx = (j + 1 < n) ? xs[j + 1] : x0;
        const double qy = (j + 1 < n) ? ys[j + 1] : y0;
        if (keep(px, py, xj, yj, qx, qy)) {
            xs[w] = xj;
            ys[w] = yj;
            ++w;
        }
        px = xj;
        py = yj;
    }
    return w;
}

int Geo_Drop_Right_Turns(int n, double* xs, double* ys) {
    if (n <= 0 || !xs || !ys) return 0;
    return Compact(n, xs, ys, [](double px, double py, double x, double y, double qx, double qy) {
        double t = (x - px) * (qy - y) - (y - py) * (qx - x);
        return !(t < 0);
    });
}

int Geo_Drop_Duplicate_Vertices(int n, double* xs, double* ys) {
    if (n <= 0 || !xs || !ys) return 0;
    return Compact(n, xs, ys, [](double, double, double x, double y, double qx, double qy) {
        bool same = Num_Round(std::fabs(x - qx), 5) == 0 && Num_Round(std::fabs(y - qy), 5) == 0;
        return !same;
    });
}
