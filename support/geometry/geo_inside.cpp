// Point in polygon, length inside, sampled overlap and clipping by a line.
#include "support/geometry/geo_inside.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_intersect.h"
#include "support/geometry/geo_polygon.h"
#include "support/numtool.h"
#include "support/urto.h"

namespace {

// The computed crossing of the ray with an edge lands within rounding of
// the vertex it runs through; such a crossing counts as the vertex.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

bool Near_Point(double x, double y, double px, double py) { return Near(x, px) && Near(y, py); }

// How often the ray is turned away from a vertex it runs through before
// the plain horizontal test takes over.
constexpr int kMaxTurns = 64;

// Even-odd test along a horizontal ray with half-open edges, which needs no
// turning; the boundary within 1e-5 of an edge gives 2.
int Point_In_Polygon_Plain(int n, const double* xs, const double* ys, double x, double y) {
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        double xa = xs[j], ya = ys[j], xb = xs[i], yb = ys[i];
        if (x >= std::min(xa, xb) - 1e-5 && x <= std::max(xa, xb) + 1e-5 &&
            y >= std::min(ya, yb) - 1e-5 && y <= std::max(ya, yb) + 1e-5 &&
            !(xa == xb && ya == yb) && Geo_Point_Line_Distance(x, y, xa, ya, xb, yb) < 1e-5)
            return 2;
        if ((ya > y) != (yb > y)) {
            double xi = xa + (y - ya) * (xb - xa) / (yb - ya);
            if (x < xi) inside = !inside;
        }
    }
    return inside ? 1 : 0;
}

}  // namespace

int Geo_Point_In_Polygon(int n, const double* xs, const double* ys, double x, double y) {
    if (!Geo_Usable_Polygon(n, xs, ys) || !std::isfinite(x) || !std::isfinite(y)) return 0;
    double mx = xs[Num_Extreme_Index(n, xs, 1)];
    double my = ys[Num_Extreme_Index(n, ys, 1)];
    const double fx = (2 * mx > 1) ? 2 * mx : 1;
    double fy = (2 * my > 1) ? 2 * my : 1;
    for (int turn = 0; turn < kMaxTurns; ++turn) {
        // The ray line from P through F, formed once per scan.
        Geo_Line_Form ray{};
        ray.ok = 1;
        ray.x = x;
        ray.y = y;
        ray.vertical = (-1e-5 < x - fx && x - fx < 1e-5);
        ray.m = (fy - y) * (1 / (fx - x));
        ray.t = x * ray.m;
        ray.c = y - ray.t;
        if (ray.vertical) ray.m = 1e100;
        int count = 0;
        bool turned = false;
        for (int k = 0; k < n; ++k) {
            int j = (k + 1 == n) ? 0 : k + 1;
            double xa = xs[k], ya = ys[k], xb = xs[j], yb = ys[j];
            double X, Y;
            if (!Geo_Cross_Forms(Geo_Form_Of_Line(xa, ya, xb, yb), ray, &X, &Y)) continue;
            bool at_a = Near_Point(X, Y, xa, ya), at_b = Near_Point(X, Y, xb, yb);
            if (at_a || at_b) {
                if ((at_a && std::hypot(x - xa, y - ya) < 1e-5) ||
                    (at_b && std::hypot(x - xb, y - yb) < 1e-5))
                    return 2;
                fy *= 2;
                turned = true;
                break;
            }
            if (X >= std::min(xa, xb) && X <= std::max(xa, xb) && Y >= std::min(ya, yb) &&
                Y <= std::max(ya, yb)) {
                if (Geo_Point_Line_Distance(x, y, xa, ya, xb, yb) < 1e-5) return 2;
                if (X >= x && Y >= y) ++count;
            }
        }
        if (!turned) return (count & 1) ? 1 : 0;
        if (!std::isfinite(fy)) break;
    }
    return Point_In_Polygon_Plain(n, xs, ys, x, y);
}

double Geo_Length_Inside_Polygon(int na, const double* xa, const double* ya, int nb,
                                 const double* xb, const double* yb) {
    if (na < 1 || !xa || !ya || !Geo_All_Finite(na, xa, ya) || !Geo_Usable_Polygon(nb, xb, yb)) return 0;
    double* cx = nullptr;
    double* cy = nullptr;
    double* ts = nullptr;
    int ts_cap = 0;
    double sum = 0;
    // Each edge is cut at its crossings with B; every stretch whose middle
    // lies in B (or on its boundary) counts whole.
    for (int e = 0; e < na; ++e) {
        int i0 = (e == 0) ? na - 1 : e - 1;
        double x0 = xa[i0], y0 = ya[i0], x1 = xa[e], y1 = ya[e];
        double dx = x1 - x0, dy = y1 - y0;
        double len2 = dx * dx + dy * dy;
        if (len2 == 0) continue;
        int k = Geo_Intersect_Segment_Polygon(nb, xb, yb, 1, x0, y0, x1, y1, &cx, &cy);
        if (k + 2 > ts_cap) {
            ts_cap = k + 2;
            ts = static_cast<double*>(Alloc_Or_Exit(ts, sizeof(double) * (std::size_t)ts_cap, 0));
        }
        int m = 0;
        ts[m++] = 0;
        for (int i = 0; i < k; ++i) {
            double t = ((cx[i] - x0) * dx + (cy[i] - y0) * dy) / len2;
            ts[m++] = std::clamp(t, 0.0, 1.0);
        }
        ts[m++] = 1;
        std::sort(ts, ts + m);
        double len = std::sqrt(len2);
        for (int i = 0; i + 1 < m; ++i) {
            double dt = ts[i + 1] - ts[i];
            if (dt <= 0) continue;
            double tm = (ts[i] + ts[i + 1]) / 2;
            if (Geo_Point_In_Polygon(nb, xb, yb, x0 + tm * dx, y0 + tm * dy) != 0)
                sum += dt * len;
        }
    }
    Alloc_Free(&cx);
    Alloc_Free(&cy);
    Alloc_Free(&ts);
    return sum;
}

int Geo_Overlap_Area_Sampled(int na, const double* xa, const double* ya, int nb,
                             const double* xb, const double* yb, double* area, double* width,
                             double* height) {
    double sum = 0, wout = -2e100, hout = -2e100;
    if (Geo_Usable_Polygon(na, xa, ya) && Geo_Usable_Polygon(nb, xb, yb)) {
        double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
        Geo_Bounding_Box(na, xa, ya, &ax0, &ay0, &ax1, &ay1);
        Geo_Bounding_Box(nb, xb, yb, &bx0, &by0, &bx1, &by1);
        double minx = std::min(ax0, bx0), miny = std::min(ay0, by0);
        double maxx = std::max(ax1, bx1), maxy = std::max(ay1, by1);
        double w = maxx - minx, h = maxy - miny;
        int rows, cols;
        double cw, ch;
        if (w > h) {
            rows = 100;
            ch = h * 0.01;
            double r = w * 100 / h;
            cols = (r > 200) ? 200 : (int)r;
            cw = w / cols;
        } else {
            double r = h * 100 / w;
            rows = (r > 200) ? 200 : (r >= 1) ? (int)r : 0;
            cols = 100;
            ch = rows > 0 ? h / rows : 0;
            cw = w * 0.01;
        }
        if (rows > 0 && std::isfinite(cw) && std::isfinite(ch)) {
            double hx0 = 1e100, hy0 = 1e100, hx1 = -1e100, hy1 = -1e100;
            double y = miny + ch / 2;
            for (int r = 0; r < rows; ++r, y += ch) {
                double x = minx + cw / 2;
                for (int c = 0; c < cols; ++c, x += cw) {
                    if (!Geo_Point_In_Polygon(na, xa, ya, x, y)) continue;
                    if (!Geo_Point_In_Polygon(nb, xb, yb, x, y)) continue;
                    sum += cw * ch;
                    hx0 = std::min(hx0, x);
                    hx1 = std::max(hx1, x);
                    hy0 = std::min(hy0, y);
                    hy1 = std::max(hy1, y);
                }
            }
            wout = hx1 - hx0;
            hout = hy1 - hy0;
        }
    }
    if (area) *area = sum;
    if (width) *width = wout;
    if (height) *height = hout;
    return sum > 0 ? 1 : 0;
}

double Geo_Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb,
                        const double* yb) {
    double a = 0;
    return Geo_Overlap_Area_Sampled(na, xa, ya, nb, xb, yb, &a, nullptr, nullptr) ? a : 0;
}

int Geo_Clip_Polygon_By_Line(int n, const double* xs, const double* ys, const double* line_xs,
                             const double* line_ys, int* count, double** out_xs,
                             double** out_ys) {
    if (count) *count = 0;
    if (!out_xs || !out_ys || !Geo_Usable_Polygon(n, xs, ys) || !line_xs || !line_ys) return 0;
    double lx0 = line_xs[0], ly0 = line_ys[0];
    Geo_Line_Form line = Geo_Form_Of_Line(lx0, ly0, line_xs[1], line_ys[1]);
    if (!line.ok) return 0;
    Geo_Point_List list;
    Geo_List_Open(&list, out_xs, out_ys, n + 2);
    double th = Geo_Line_Angle(lx0, ly0, line_xs[1], line_ys[1]);
    double ct = std::cos(th), st = std::sin(th);
    int result = 0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1 == n) ? 0 : i + 1;
        double s = (ys[i] - ly0) * ct + (lx0 - xs[i]) * st;
        if (Num_Round(s, 4) > 0) Geo_List_Add(&list, xs[i], ys[i]);
        double X, Y;
        if (!Geo_Cross_Forms(line, Geo_Form_Of_Line(xs[i], ys[i], xs[j], ys[j]), &X, &Y))
            continue;
        if (Geo_Between(X, xs[i], xs[j], 8) && Geo_Between(Y, ys[i], ys[j], 8)) {
            Geo_List_Add(&list, X, Y);
            result = 1;
        }
    }
    if (count) *count = list.count;
    return result;
}
