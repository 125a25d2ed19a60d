// Circle overlaps, circle crossings and the equal-area regular polygon.
#include "support/geometry/geo_circle.h"

#include <cmath>
#include <initializer_list>

#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_intersect.h"
#include "support/geometry/geo_polygon.h"
#include "support/numtool.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Half the central angle of the segment that a chord c cuts from a circle
// of radius r (held at a half turn when rounding makes c exceed 2r).
double Half_Angle(double c, double r) {
    double q = (c * 0.5) / r;
    if (q > 1) q = 1;
    return std::atan2(q, std::sqrt(1 - q * q));
}

}  // namespace

int Geo_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                       double* chord) {
    double a = 0, dp = 0, ch = 0;
    int result = 0;
    if (Num_All_Finite({r1, r2, d}) && r1 >= 0 && r2 >= 0 && d >= 0 && r1 + r2 - d >= 0) {
        result = 1;
        dp = r1 + r2 - d;
        if (r2 >= r1 + d) {
            a = kPi * r1 * r1;
            dp = ch = 2 * r1;
        } else if (r1 >= r2 + d) {
            a = kPi * r2 * r2;
            dp = ch = 2 * r2;
        } else {
            double s = (r1 + r2 + d) / 2;
            double t2 = s * (s - r1) * (s - r2) * (s - d);
            double c = (4 / d) * std::sqrt(t2 > 0 ? t2 : 0);
            ch = c;
            double phi1 = 2 * Half_Angle(c, r1), phi2 = 2 * Half_Angle(c, r2);
            double s1 = r1 * r1 * 0.5 * (phi1 - std::sin(phi1));
            double s2 = r2 * r2 * 0.5 * (phi2 - std::sin(phi2));
            double reach = std::sqrt(c * c * 0.25 + d * d);
            if (r1 > r2 && reach < r1) {
                s2 = kPi * r2 * r2 - s2;
                double sn = std::sin(phi1 / 4);
                dp = r2 + 2 * r1 * sn * sn;
            } else if (r2 > r1 && reach < r2) {
                s1 = kPi * r1 * r1 - s1;
                double sn = std::sin(phi2 / 4);
                dp = r1 + 2 * r2 * sn * sn;
            }
            a = s1 + s2;
        }
    }
    if (area) *area = a;
    if (depth) *depth = dp;
    if (chord) *chord = ch;
    return result;
}

double Geo_Circle_Overlap_Area(double r1, double r2, double d) {
    double a = 0;
    return Geo_Circle_Overlap(r1, r2, d, &a, nullptr, nullptr) ? a : 0;
}

int Geo_Intersect_Circle_Line(double xc, double yc, double r, const double* line_xs,
                              const double* line_ys, double* out_xs, double* out_ys) {
    if (!line_xs || !line_ys || !out_xs || !out_ys) return 0;
    double x0 = line_xs[0], y0 = line_ys[0], x1 = line_xs[1], y1 = line_ys[1];
    if (!Num_All_Finite({xc, yc, r, x0, y0, x1, y1}) || (x0 == x1 && y0 == y1)) return 0;
    double th = Geo_Line_Angle(x0, y0, x1, y1);
    double ct = std::cos(th), st = std::sin(th);
    double uc = xc * ct + yc * st, vc = yc * ct - xc * st;
    double u0 = x0 * ct + y0 * st, v0 = y0 * ct - x0 * st;
    double u1 = x1 * ct + y1 * st, v1 = y1 * ct - x1 * st;
    double phi = Geo_Line_Angle(u0, v0, u1, v1);
    double dist = (vc - v1) * std::cos(phi) + (u1 - uc) * std::sin(phi);
    double g = std::fabs(dist) - r;
    if (Num_Round(g, 5) > 0) return 0;
    double ua, ub;
    int result;
    if (Num_Round(std::fabs(g), 5) == 0) {
        ua = ub = uc;
        result = 1;
    } else {
        double h = std::sqrt(r * r - dist * dist);
        ua = uc - h;
        ub = uc + h;
        result = 2;
    }
    out_xs[0] = ua * ct - v0 * st;
    out_ys[0] = ua * st + v0 * ct;
    out_xs[1] = ub * ct - v0 * st;
    out_ys[1] = ub * st + v0 * ct;
    return result;
}

// Stores the crossings of cx/cy that lie in the box of (ax, ay)-(bx, by)
// at 5 decimals from slot 0 on; returns their number.
static int Keep_In_Box(const double* cx, const double* cy, double ax, double ay, double bx,
                       double by, double* out_xs, double* out_ys) {
    int k = 0;
    for (int i = 0; i < 2; ++i) {
        if (Geo_Between(cx[i], ax, bx, 5) && Geo_Between(cy[i], ay, by, 5)) {
            out_xs[k] = cx[i];
            out_ys[k] = cy[i];
            ++k;
        }
    }
    return k;
}

int Geo_Intersect_Circle_Segment_Ends(double xc, double yc, double r, const double* seg_xs,
                                      const double* seg_ys, int with_ends, double* out_xs,
                                      double* out_ys) {
    if (!out_xs || !out_ys) return 0;
    out_xs[0] = out_ys[0] = out_xs[1] = out_ys[1] = 0;
    double cx[2], cy[2];
    if (Geo_Intersect_Circle_Line(xc, yc, r, seg_xs, seg_ys, cx, cy) < 2) return 0;
    if (!with_ends && (Geo_Equal_At(cx[0], cy[0], seg_xs[0], seg_ys[0], 5) ||
                       Geo_Equal_At(cx[1], cy[1], seg_xs[1], seg_ys[1], 5)))
        return 0;
    return Keep_In_Box(cx, cy, seg_xs[0], seg_ys[0], seg_xs[1], seg_ys[1], out_xs, out_ys);
}

int Geo_Intersect_Circle_Segment(double xc, double yc, double r, const double* seg_xs,
                                 const double* seg_ys, double* out_xs, double* out_ys) {
    return Geo_Intersect_Circle_Segment_Ends(xc, yc, r, seg_xs, seg_ys, 1, out_xs, out_ys);
}

int Geo_Intersect_Circle_Ray(double xc, double yc, double r, const double* ray_xs,
                             const double* ray_ys, double* out_xs, double* out_ys) {
    if (!out_xs || !out_ys) return 0;
    out_xs[0] = out_ys[0] = out_xs[1] = out_ys[1] = 0;
    if (!ray_xs || !ray_ys) return 0;
    double x0 = ray_xs[0], y0 = ray_ys[0], x1 = ray_xs[1], y1 = ray_ys[1];
    if (!Num_All_Finite({xc, yc, r, x0, y0, x1, y1}) || (x0 == x1 && y0 == y1)) return 0;
    // Far point beyond the given points and the whole circle, whatever the
    // signs of the coordinates.
    double far = 1000;
    for (double v : {x0, y0, x1, y1, std::fabs(xc) + std::fabs(r), std::fabs(yc) + std::fabs(r)})
        if (std::fabs(v) > far) far = std::fabs(v);
    double lx[2] = {x0, 0}, ly[2] = {y0, 0};
    Geo_Point_Along_Line(x0, y0, x1, y1, 1000 * far, 0, &lx[1], &ly[1]);
    double cx[2], cy[2];
    if (Geo_Intersect_Circle_Line(xc, yc, r, lx, ly, cx, cy) < 2) return 0;
    return Keep_In_Box(cx, cy, lx[0], ly[0], lx[1], ly[1], out_xs, out_ys);
}

// Scans the polyline's edges; add() returns 0 to stop before the next edge.
template <class Add>
static void Scan_Circle_Edges(int n, const double* xs, const double* ys, double xc, double yc,
                              double r, Add& add) {
    for (int k = 0; k + 1 < n; ++k) {
        double cx[2], cy[2];
        if (Geo_Intersect_Circle_Line(xc, yc, r, xs + k, ys + k, cx, cy) != 2) continue;
        for (int i = 0; i < 2; ++i)
            if (Geo_Between(cx[i], xs[k], xs[k + 1], 5) && Geo_Between(cy[i], ys[k], ys[k + 1], 5))
                add(cx[i], cy[i]);
        if (!add.go_on()) return;
    }
}

namespace {
struct To_List {
    Geo_Point_List* list;
    void operator()(double x, double y) { Geo_List_Add(list, x, y); }
    bool go_on() const { return true; }
};
struct To_Array {
    double* xs;
    double* ys;
    int count;
    void operator()(double x, double y) {
        xs[count] = x;
        ys[count] = y;
        ++count;
    }
    bool go_on() const { return count < 10; }
};
}  // namespace

int Geo_Intersect_Circle_Polyline(int n, const double* xs, const double* ys, double xc,
                                  double yc, double r, double** out_xs, double** out_ys) {
    if (!out_xs || !out_ys) return 0;
    if (n < 2 || !xs || !ys || !Geo_All_Finite(n, xs, ys) || !Num_All_Finite({xc, yc, r}))
        return Geo_List_Empty(out_xs, out_ys);
    Geo_Point_List list;
    Geo_List_Open(&list, out_xs, out_ys, n);
    To_List add{&list};
    Scan_Circle_Edges(n, xs, ys, xc, yc, r, add);
    return Geo_List_Close(&list);
}

int Geo_Intersect_Circle_Polyline_Max10(int n, const double* xs, const double* ys, double xc,
                                        double yc, double r, double* out_xs, double* out_ys) {
    if (n < 2 || !xs || !ys || !out_xs || !out_ys) return 0;
    if (!Geo_All_Finite(n, xs, ys) || !Num_All_Finite({xc, yc, r})) return 0;
    To_Array add{out_xs, out_ys, 0};
    Scan_Circle_Edges(n, xs, ys, xc, yc, r, add);
    return add.count;
}

int Geo_Point_In_Circle(double xc, double yc, double r, double x, double y) {
    if (!Num_All_Finite({xc, yc, r, x, y})) return 0;
    double g = std::sqrt((xc - x) * (xc - x) + (yc - y) * (yc - y)) - r;
    if (Num_Round(std::fabs(g), 5) == 0) return 2;
    return Num_Round(g, 5) < 0 ? 1 : 0;
}

int Geo_Circle_Equal_Area_Polygon(double r, double xc, double yc, int n, double* out_xs,
                                  double* out_ys) {
    if (n < 3 || !out_xs || !out_ys) return 0;
    double phi = 2 * kPi / n;
    double R = r * std::sqrt(phi / std::sin(phi));
    out_xs[0] = xc + R;
    out_ys[0] = yc;
    for (int i = 1; i < n; ++i) {
        out_xs[i] = xc + R * std::cos(i * phi);
        out_ys[i] = yc + R * std::sin(i * phi);
    }
    return 0;
}
