// Intersections of lines, segments, rays and outlines of the geometry
// library, and the crossing rule the other geometry files share.
#include "support/geometry/geo_intersect.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_polygon.h"
#include "support/numtool.h"
#include "support/urto.h"

// ---- Helpers -------------------------------------------------------------

int Geo_Between(double v, double a, double b, int digits) {
    if (Num_Round(a - v, digits) <= 0 && Num_Round(v - b, digits) <= 0) return 1;
    if (Num_Round(b - v, digits) <= 0 && Num_Round(v - a, digits) <= 0) return 1;
    return 0;
}

int Geo_Equal_At(double x1, double y1, double x2, double y2, int digits) {
    return Num_Round(std::fabs(x1 - x2), digits) == 0 && Num_Round(std::fabs(y1 - y2), digits) == 0;
}

static bool Finite4(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

static bool Is_Vertical(double dx) { return -1e-5 < dx && dx < 1e-5; }

static bool Parallel(double ma, double mb) {
    double d = ma - mb;
    return -1e-5 < d && d < 1e-5;
}

Geo_Line_Form Geo_Form_Of_Line(double x1, double y1, double x2, double y2) {
    Geo_Line_Form f{};
    f.x = x1;
    f.y = y1;
    f.ok = Finite4(x1, y1, x2, y2) && !(x1 == x2 && y1 == y2);
    f.vertical = Is_Vertical(x1 - x2);
    f.m = f.vertical ? 1e100 : (y2 - y1) / (x2 - x1);
    f.t = x1 * f.m;
    f.c = y1 - f.t;
    return f;
}

int Geo_Cross_Forms(const Geo_Line_Form& a, const Geo_Line_Form& b, double* x, double* y) {
    if (!a.ok || !b.ok) return 0;
    double X, Y;
    if (!a.vertical && b.vertical) {
        X = b.x;
        Y = b.x * a.m + a.c;
    } else {
        if (a.vertical && b.vertical) return 0;
        if (Parallel(a.m, b.m)) return 0;
        if (a.vertical) {
            X = a.x;
            Y = a.x * b.m + b.c;
        } else {
            X = (b.c + a.t - a.y) / (a.m - b.m);
            Y = X * a.m + a.c;
        }
    }
    if (!std::isfinite(X) || !std::isfinite(Y)) return 0;
    *x = X;
    *y = Y;
    return 1;
}

void Geo_List_Open(Geo_Point_List* list, double** px, double** py, int cap) {
    if (cap < 1) cap = 1;
    list->px = px;
    list->py = py;
    list->count = 0;
    list->cap = cap;
    *px = static_cast<double*>(Alloc_Or_Exit(*px, sizeof(double) * (std::size_t)cap, 0));
    *py = static_cast<double*>(Alloc_Or_Exit(*py, sizeof(double) * (std::size_t)cap, 0));
}

void Geo_List_Add(Geo_Point_List* list, double x, double y) {
    if (list->count >= list->cap) {
        int cap = list->cap < (1 << 29) ? list->cap * 2 : list->cap + (1 << 29);
        *list->px = static_cast<double*>(
            Alloc_Or_Exit(*list->px, sizeof(double) * (std::size_t)cap, 0));
        *list->py = static_cast<double*>(
            Alloc_Or_Exit(*list->py, sizeof(double) * (std::size_t)cap, 0));
        list->cap = cap;
    }
    (*list->px)[list->count] = x;
    (*list->py)[list->count] = y;
    ++list->count;
}

int Geo_List_Close(Geo_Point_List* list) {
    if (list->count == 0) return Geo_List_Empty(list->px, list->py);
    if (list->count < list->cap) {
        std::size_t size = sizeof(double) * (std::size_t)list->count;
        *list->px = static_cast<double*>(Alloc_Or_Exit(*list->px, size, 0));
        *list->py = static_cast<double*>(Alloc_Or_Exit(*list->py, size, 0));
        list->cap = list->count;
    }
    return list->count;
}

int Geo_List_Empty(double** px, double** py) {
    if (px) Alloc_Free(px);
    if (py) Alloc_Free(py);
    return 0;
}

// ---- Lines and segments --------------------------------------------------

int Geo_Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4, double* x, double* y) {
    double X = 0, Y = 0;
    int r = Geo_Cross_Forms(Geo_Form_Of_Line(x1, y1, x2, y2), Geo_Form_Of_Line(x3, y3, x4, y4),
                            &X, &Y);
    if (x) *x = r ? X : 0;
    if (y) *y = r ? Y : 0;
    return r ? 0 : 1;
}

int Geo_Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double* x, double* y) {
    double X = 0, Y = 0;
    int r = Geo_Cross_Forms(Geo_Form_Of_Line(x1, y1, x2, y2), Geo_Form_Of_Line(x3, y3, x4, y4),
                            &X, &Y);
    if (x) *x = X;
    if (y) *y = Y;
    if (!r) return 0;
    return Geo_Between(X, x1, x2, 5) && Geo_Between(Y, y1, y2, 5) && Geo_Between(X, x3, x4, 5) &&
           Geo_Between(Y, y3, y4, 5);
}

int Geo_Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* x, double* y) {
    if (!Finite4(x1, y1, x2, y2) || !Finite4(x3, y3, x4, y4) || (x1 == x2 && y1 == y2)) {
        if (x) *x = 0;
        if (y) *y = 0;
        return 0;
    }
    // Far enough beyond every given point, whatever the signs of the
    // coordinates.
    double far = 1000;
    for (double v : {x1, y1, x2, y2, x3, y3, x4, y4})
        if (std::fabs(v) > far) far = std::fabs(v);
    double fx, fy;
    Geo_Point_Along_Line(x1, y1, x2, y2, 1000 * far, 0, &fx, &fy);
    return Geo_Intersect_Segments(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Geo_Intersect_Line_Segment(double* x, double* y, const double* line_xs,
                               const double* line_ys, const double* seg_xs,
                               const double* seg_ys) {
    double X = 0, Y = 0;
    int r = 0;
    Geo_Line_Form a{}, b{};
    if (line_xs && line_ys && seg_xs && seg_ys) {
        a = Geo_Form_Of_Line(line_xs[0], line_ys[0], line_xs[1], line_ys[1]);
        b = Geo_Form_Of_Line(seg_xs[0], seg_ys[0], seg_xs[1], seg_ys[1]);
        r = Geo_Cross_Forms(a, b, &X, &Y);
    }
    if (x) *x = r ? X : 0;
    if (y) *y = r ? Y : 0;
    if (!r) {
        if (!a.ok || !b.ok) return 0;
        double d = Geo_Point_Line_Distance(seg_xs[0], seg_ys[0], line_xs[0], line_ys[0],
                                           line_xs[1], line_ys[1]);
        return Num_Round(d, 8) == 0 ? 2 : 0;
    }
    return Geo_Between(X, seg_xs[0], seg_xs[1], 8) && Geo_Between(Y, seg_ys[0], seg_ys[1], 8);
}

int Geo_Collinear_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x_from, double* y_from, double* x_to,
                          double* y_to) {
    if (!Finite4(x1, y1, x2, y2) || !Finite4(x3, y3, x4, y4)) return 0;
    if ((x1 == x2 && y1 == y2) || (x3 == x4 && y3 == y4)) return 0;
    double xa1 = x1, xa2 = x2, ya1 = y1, ya2 = y2;
    double xb1 = x3, xb2 = x4, yb1 = y3, yb2 = y4;
    if (xa1 > xa2) Num_Swap_Doubles(&xa1, &xa2);
    if (ya1 > ya2) Num_Swap_Doubles(&ya1, &ya2);
    if (xb1 > xb2) Num_Swap_Doubles(&xb1, &xb2);
    if (yb1 > yb2) Num_Swap_Doubles(&yb1, &yb2);
    double ma = Is_Vertical(xa2 - xa1) ? 1e100 : (ya2 - ya1) / (xa2 - xa1);
    double mb = Is_Vertical(xb2 - xb1) ? 1e100 : (yb2 - yb1) / (xb2 - xb1);
    if (!(ma == 1e100 && mb == 1e100) && !Parallel(ma, mb)) return 0;
    double xf, xt, yf, yt;
    if (xb1 <= xa1 && xa1 <= xb2)
        xf = xa1;
    else if (xa1 <= xb1 && xb1 <= xa2)
        xf = xb1;
    else
        return 0;
    xt = xa2 < xb2 ? xa2 : xb2;
    if (-1e-5 < ma && ma < 1e-5) {
        if (ya1 != yb1) return 0;
        yf = yt = ya1;
    } else {
        if (yb1 <= ya1 && ya1 <= yb2)
            yf = ya1;
        else if (ya1 <= yb1 && yb1 <= ya2)
            yf = yb1;
        else
            return 0;
        yt = ya2 < yb2 ? ya2 : yb2;
    }
    if (x_from) *x_from = xf;
    if (y_from) *y_from = yf;
    if (x_to) *x_to = xt;
    if (y_to) *y_to = yt;
    return 1;
}

// ---- Outlines --------------------------------------------------------------

// Number of edges of a usable outline, 0 for too few points, missing arrays
// or non-finite coordinates.
static int Edge_Count(int n, const double* xs, const double* ys, int closed) {
    if (!xs || !ys) return 0;
    if (closed ? n < 3 : n < 2) return 0;
    if (!Geo_All_Finite(n, xs, ys)) return 0;
    return closed ? n : n - 1;
}

static Geo_Line_Form Edge_Form(int k, int n, const double* xs, const double* ys) {
    int j = (k + 1 == n) ? 0 : k + 1;
    return Geo_Form_Of_Line(xs[k], ys[k], xs[j], ys[j]);
}

static bool In_Edge_Box(double X, double Y, int k, int n, const double* xs, const double* ys,
                        int digits) {
    int j = (k + 1 == n) ? 0 : k + 1;
    return Geo_Between(X, xs[k], xs[j], digits) && Geo_Between(Y, ys[k], ys[j], digits);
}

// Scans the edges for crossings with the line; add() returns 0 to stop.
template <class Add>
static void Scan_Line(int edges, int n, const double* xs, const double* ys,
                      const Geo_Line_Form& line, Add add) {
    for (int k = 0; k < edges; ++k) {
        double X, Y;
        if (!Geo_Cross_Forms(line, Edge_Form(k, n, xs, ys), &X, &Y)) continue;
        if (!In_Edge_Box(X, Y, k, n, xs, ys, 8)) continue;
        if (!add(X, Y)) return;
    }
}

int Geo_Intersect_Line_Polygon(int n, const double* xs, const double* ys, int closed,
                               const double* line_xs, const double* line_ys, double** out_xs,
                               double** out_ys) {
    if (!out_xs || !out_ys) return 0;
    int edges = Edge_Count(n, xs, ys, closed);
    if (!edges || !line_xs || !line_ys) return Geo_List_Empty(out_xs, out_ys);
    Geo_Line_Form line = Geo_Form_Of_Line(line_xs[0], line_ys[0], line_xs[1], line_ys[1]);
    if (!line.ok) return Geo_List_Empty(out_xs, out_ys);
    Geo_Point_List list;
    Geo_List_Open(&list, out_xs, out_ys, n);
    Scan_Line(edges, n, xs, ys, line, [&](double X, double Y) {
        int c = list.count;
        if (c == 0 || !Geo_Equal_At(X, Y, (*out_xs)[c - 1], (*out_ys)[c - 1], 6))
            Geo_List_Add(&list, X, Y);
        return 1;
    });
    return Geo_List_Close(&list);
}

int Geo_Intersect_Line_Polygon_Max10(int n, const double* xs, const double* ys, int closed,
                                     const double* line_xs, const double* line_ys,
                                     double* out_xs, double* out_ys) {
    int edges = Edge_Count(n, xs, ys, closed);
    if (!edges || !line_xs || !line_ys || !out_xs || !out_ys) return 0;
    Geo_Line_Form line = Geo_Form_Of_Line(line_xs[0], line_ys[0], line_xs[1], line_ys[1]);
    int c = 0;
    Scan_Line(edges, n, xs, ys, line, [&](double X, double Y) {
        if (c == 0 || !Geo_Equal_At(X, Y, out_xs[c - 1], out_ys[c - 1], 5)) {
            out_xs[c] = X;
            out_ys[c] = Y;
            ++c;
        }
        return c < 10;
    });
    return c;
}

// Scans the edges for crossings with the segment P1P2 (5 decimals, ends
// included); add() returns 0 to stop.
template <class Add>
static void Scan_Segment(int edges, int n, const double* xs, const double* ys, double x1,
                         double y1, double x2, double y2, Add add) {
    Geo_Line_Form seg = Geo_Form_Of_Line(x1, y1, x2, y2);
    if (!seg.ok) return;
    for (int k = 0; k < edges; ++k) {
        double X, Y;
        if (!Geo_Cross_Forms(Edge_Form(k, n, xs, ys), seg, &X, &Y)) continue;
        if (!In_Edge_Box(X, Y, k, n, xs, ys, 5)) continue;
        if (!Geo_Between(X, x1, x2, 5) || !Geo_Between(Y, y1, y2, 5)) continue;
        if (!add(X, Y)) return;
    }
}

// Appends the crossings of the segment with the outline to the list, with
// the drop of a closed outline's repeated first crossing; returns how many
// were appended.
static int Segment_Polygon_Into(Geo_Point_List* list, int edges, int n, const double* xs,
                                const double* ys, int closed, double x1, double y1, double x2,
                                double y2) {
    int start = list->count;
    Scan_Segment(edges, n, xs, ys, x1, y1, x2, y2, [&](double X, double Y) {
        Geo_List_Add(list, X, Y);
        return 1;
    });
    int found = list->count - start;
    if (closed && found > 1) {
        const double* px = *list->px;
        const double* py = *list->py;
        int last = list->count - 1;
        if (px[last] == px[start] && py[last] == py[start]) --list->count;
    }
    return list->count - start;
}

int Geo_Intersect_Segment_Polygon(int n, const double* xs, const double* ys, int closed,
                                  double x1, double y1, double x2, double y2, double** out_xs,
                                  double** out_ys) {
    if (!out_xs || !out_ys) return 0;
    int edges = Edge_Count(n, xs, ys, closed);
    if (!edges || !Geo_Form_Of_Line(x1, y1, x2, y2).ok) return Geo_List_Empty(out_xs, out_ys);
    Geo_Point_List list;
    Geo_List_Open(&list, out_xs, out_ys, n);
    Segment_Polygon_Into(&list, edges, n, xs, ys, closed, x1, y1, x2, y2);
    return Geo_List_Close(&list);
}

int Geo_Intersect_Segment_Polygon_Max10(int n, const double* xs, const double* ys, int closed,
                                        double x1, double y1, double x2, double y2,
                                        double* out_xs, double* out_ys) {
    int edges = Edge_Count(n, xs, ys, closed);
    if (!edges || !out_xs || !out_ys) return 0;
    int c = 0;
    Scan_Segment(edges, n, xs, ys, x1, y1, x2, y2, [&](double X, double Y) {
        out_xs[c] = X;
        out_ys[c] = Y;
        ++c;
        return c < 10;
    });
    return c;
}

int Geo_Intersect_Polygons(int na, const double* xa, const double* ya, int closed_a, int nb,
                           const double* xb, const double* yb, int closed_b, double** out_xs,
                           double** out_ys) {
    if (!out_xs || !out_ys) return 0;
    int edges_a = Edge_Count(na, xa, ya, closed_a);
    int edges_b = Edge_Count(nb, xb, yb, closed_b);
    if (!edges_a || !edges_b) return Geo_List_Empty(out_xs, out_ys);
    Geo_Point_List list;
    Geo_List_Open(&list, out_xs, out_ys, na + nb);
    for (int k = 0; k < edges_a; ++k) {
        int j = (k + 1 == na) ? 0 : k + 1;
        int start = list.count;
        int found = Segment_Polygon_Into(&list, edges_b, nb, xb, yb, closed_b, xa[k], ya[k],
                                         xa[j], ya[j]);
        if (found > 0 && start > 0) {
            double* px = *out_xs;
            double* py = *out_ys;
            if (px[start - 1] == px[start] && py[start - 1] == py[start]) {
                for (int i = start; i + 1 < list.count; ++i) {
                    px[i] = px[i + 1];
                    py[i] = py[i + 1];
                }
                --list.count;
            }
        }
    }
    return Geo_List_Close(&list);
}

int Geo_Count_Self_Intersections(int n, const double* xs, const double* ys, int closed) {
    int edges = Edge_Count(n, xs, ys, closed);
    int count = 0;
    for (int j = 0; j < edges; ++j) {
        Geo_Line_Form a = Edge_Form(j, n, xs, ys);
        int je = (j + 1 == n) ? 0 : j + 1;
        for (int i = j + 1; i < edges; ++i) {
            double X, Y;
            if (!Geo_Cross_Forms(a, Edge_Form(i, n, xs, ys), &X, &Y)) continue;
            if (!In_Edge_Box(X, Y, j, n, xs, ys, 5) || !In_Edge_Box(X, Y, i, n, xs, ys, 5))
                continue;
            if (Geo_Equal_At(X, Y, xs[j], ys[j], 5) || Geo_Equal_At(X, Y, xs[je], ys[je], 5))
                continue;
            ++count;
        }
    }
    return count;
}
