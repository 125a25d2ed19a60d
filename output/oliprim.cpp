// Drawing primitives of the graphics core into the graphic stream and the
// plot file, and the filling legend.
#include "output/oliprim.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "output/oligraf.h"
#include "output/olipara.h"
#include "output/uoliplot.h"
#include "output/uoliplot_file.h"
#include "platform/cp437.h"
#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_polygon.h"
#include "support/numtool.h"
#include "support/strtool.h"

namespace {

constexpr double PI = M_PI;
constexpr double TWO_PI = 2.0 * M_PI;
constexpr double DEG = 180.0 / M_PI;

int First_Error(int a, int b) { return a != PLOT_OK ? a : b; }

// The point turned by the block's rotation.
void Turn(double x, double y, double* x_out, double* y_out) {
    Plot_Rotate_Point(x, y, Plot_Get_State()->rotation, x_out, y_out);
}

double Paper_X(double x) { return Plot_Print_Value(x * Plot_Get_State()->scale_x, 6); }
double Paper_Y(double y) { return Plot_Print_Value(y * Plot_Get_State()->scale_y, 6); }

void Extend(double x1, double y1, double x2, double y2) {
    double xs[2] = {x1, x2}, ys[2] = {y1, y2};
    Plot_Extend_Bounds(2, xs, ys);
}

// " 18 n", the points (already turned and scaled), then the line end after
// a blank (polygons) or alone (circles).
void Write_Graphic_Polygon(int n, const double* xs, const double* ys, bool blank_before_end) {
    Plot_Graphic_Printf(" 18 %d", n);
    for (int i = 0; i < n; ++i) Plot_Graphic_Printf(" %lf %lf", Plot_Print_Value(xs[i], 6), Plot_Print_Value(ys[i], 6));
    Plot_Graphic_Printf(blank_before_end ? " \n" : "\n");
}

// Turns n points into the output vectors.
void Turn_Points(int n, const double* xs, const double* ys, std::vector<double>* tx,
                 std::vector<double>* ty) {
    tx->resize(n);
    ty->resize(n);
    for (int i = 0; i < n; ++i) Turn(xs[i], ys[i], &(*tx)[i], &(*ty)[i]);
}

// Scaled copies of turned points for the graphic stream.
void Scale_Points(const std::vector<double>& tx, const std::vector<double>& ty,
                  std::vector<double>* px, std::vector<double>* py) {
    px->resize(tx.size());
    py->resize(ty.size());
    for (size_t i = 0; i < tx.size(); ++i) {
        (*px)[i] = tx[i] * Plot_Get_State()->scale_x;
        (*py)[i] = ty[i] * Plot_Get_State()->scale_y;
    }
}

// The 32 graphic points of a circle around the turned centre; round: the
// radius scaled with scale_x in both directions.
void Write_Graphic_Circle(double cx, double cy, double r, bool round, int count, bool blank) {
    std::vector<double> px(count), py(count);
    const double sx = Plot_Get_State()->scale_x, sy = Plot_Get_State()->scale_y;
    for (int k = 0; k < count; ++k) {
        double a = k * PI / 16.0;
        px[k] = (cx + r * std::cos(a)) * sx;
        py[k] = round ? cy * sy + r * std::sin(a) * sx : (cy + r * std::sin(a)) * sy;
    }
    Write_Graphic_Polygon(count, px.data(), py.data(), blank);
}

// The rectangle's turned corners, ordered along the block's axes.
void Ordered_Corners(double x1, double y1, double x2, double y2, double* a1, double* b1,
                     double* a2, double* b2) {
    const Plot_State* s = Plot_Get_State();
    Turn(x1, y1, a1, b1);
    Turn(x2, y2, a2, b2);
    if ((*a1 > *a2 && s->x_direction == 1) || (*a1 < *a2 && s->x_direction == 3))
        std::swap(*a1, *a2);
    if ((*b1 > *b2 && s->flip_mode == 0) || (*b1 < *b2 && s->flip_mode == 2)) std::swap(*b1, *b2);
}

void Write_Graphic_Rectangle(double a1, double b1, double a2, double b2) {
    Plot_Graphic_Printf(" 24  %lf %lf %lf %lf\n", Paper_X(a1), Paper_Y(b1), Paper_X(a2),
                        Paper_Y(b2));
}

// Angles of an arc's points: the start, the grid points k step strictly
// between start and end, the end. The start is reduced to [0, 2 pi) first,
// the end raised to at least the start and kept within one turn of it.
// Without a finite arc, false.
bool Arc_Angles(double start, double sweep, double step, int max_grid, std::vector<double>* out) {
    double a0 = start * PI / 180.0;
    double a1 = a0 + sweep * PI / 180.0;
    if (!Num_All_Finite({a0, a1})) return false;
    double turns = std::floor(a0 / TWO_PI);
    a0 -= turns * TWO_PI;
    a1 -= turns * TWO_PI;
    if (a0 < 0.0) {
        a0 += TWO_PI;
        a1 += TWO_PI;
    }
    if (a0 >= TWO_PI) {
        a0 -= TWO_PI;
        a1 -= TWO_PI;
    }
    if (a1 < a0) a1 += std::ceil((a0 - a1) / TWO_PI) * TWO_PI;
    while (a1 < a0) a1 += TWO_PI;
    if (a1 - a0 > TWO_PI) a1 = a0 + TWO_PI;
    out->clear();
    out->push_back(a0);
    double k = std::floor(a0 / step);
    while (Num_Round(k * step - a0, 5) <= 0.0) k += 1.0;
    for (int i = 0; i < max_grid; ++i, k += 1.0) {
        double g = k * step;
        if (Num_Round(g - a1, 5) >= 0.0 || g >= 4.0 * PI) break;
        out->push_back(g);
    }
    out->push_back(a1);
    return true;
}

int Arc_Lines(double x, double y, double d, double start, double sweep, bool graphic_only) {
    if (!Num_All_Finite({x, y, d, start, sweep})) return Plot_Refuse();
    double r = d / 2.0;
    std::vector<double> angles;
    double step = sweep <= 180.0 ? PI / 32.0 : PI / 16.0;
    if (!Arc_Angles(start, sweep, step, 1000, &angles)) return Plot_Refuse();
    int result = Plot_File_Open_Group();
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        double ca = r * std::cos(angles[i]), sa = r * std::sin(angles[i]);
        double cb = r * std::cos(angles[i + 1]), sb = r * std::sin(angles[i + 1]);
        if (graphic_only)
            result = First_Error(result, Plot_Line_Offset(ca, sa, cb, sb, x, y));
        else
            result = First_Error(result, Plot_Line(x + ca, y + sa, x + cb, y + sb));
    }
    return First_Error(result, Plot_File_Close_Group());
}

// Graphic and plot text at a point not turned by the block's rotation.
int Text_At(double x, double y, const char* text, int code, int plot_alignment,
            const char* angle_literal) {
    if (!Num_All_Finite({x, y})) return Plot_Refuse();
    std::string t = Str_One_Line(text);
    if (code == 0)
        Plot_Graphic_Printf(" 2 %lf %lf «%s»\n"_cp, Paper_X(x), Paper_Y(y), t.c_str());
    else
        Plot_Graphic_Printf(" 9 %lf %lf %lf %lf %d «%s»\n"_cp, Paper_X(x), Paper_Y(y), Paper_X(x),
                            Paper_Y(y), code, t.c_str());
    const Plot_State* s = Plot_Get_State();
    return Plot_File_Text(x, y, plot_alignment, angle_literal,
                          (s->rotation + s->text_angle) * DEG, t.c_str());
}

// Graphic " 14" and " 3" (code 0) or " 10" with the code, and the plot text
// at the turned point.
int Text_Turned(double x, double y, const char* text, int code, int plot_alignment) {
    if (!Num_All_Finite({x, y})) return Plot_Refuse();
    const Plot_State* s = Plot_Get_State();
    std::string t = Str_One_Line(text);
    double tx, ty;
    Turn(x, y, &tx, &ty);
    Plot_Graphic_Printf(" 14 %lf 0\n", Plot_Print_Value((s->text_angle - s->rotation) * DEG, 6));
    if (code == 0)
        Plot_Graphic_Printf(" 3 %lf %lf «%s»\n"_cp, Paper_X(tx), Paper_Y(ty), t.c_str());
    else
        Plot_Graphic_Printf(" 10 %lf %lf %lf %lf %d «%s»\n"_cp, Paper_X(tx), Paper_Y(ty),
                            Paper_X(tx), Paper_Y(ty), code, t.c_str());
    return Plot_File_Text(tx, ty, plot_alignment, nullptr, (s->rotation + s->text_angle) * DEG,
                          t.c_str());
}

std::string Format_255(const char* format, va_list args) {
    char buffer[256] = "";
    if (format) std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

std::string Number_Text(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

}  // namespace

// ---- Lines -------------------------------------------------------------------

int Plot_Line(double x1, double y1, double x2, double y2) {
    if (!Num_All_Finite({x1, y1, x2, y2})) return Plot_Refuse();
    Extend(x1, y1, x2, y2);
    double a1, b1, a2, b2;
    Turn(x1, y1, &a1, &b1);
    Turn(x2, y2, &a2, &b2);
    Plot_Graphic_Printf(" 1  %lf %lf %lf %lf\n", Paper_X(a1), Paper_Y(b1), Paper_X(a2),
                        Paper_Y(b2));
    return Plot_File_Line(a1, b1, a2, b2);
}

int Plot_Line_Offset(double a, double b, double c, double d, double e, double f) {
    if (!Num_All_Finite({a, b, c, d, e, f})) return Plot_Refuse();
    Extend(a + e, b + f, c + e, d + f);
    double a1, b1, c1, d1, e1, f1;
    Turn(a, b, &a1, &b1);
    Turn(c, d, &c1, &d1);
    Turn(e, f, &e1, &f1);
    Plot_Graphic_Printf(" 1  %lf %lf %lf %lf\n", Paper_X(a1 + e1), Paper_Y(b1 + f1),
                        Paper_X(c1 + e1), Paper_Y(d1 + f1));
    return PLOT_OK;
}

int Plot_Polyline(int n, const double* xs, const double* ys) {
    if (!xs || !ys) return PLOT_OK;
    bool closed = n > 1;
    int count = closed ? n : -n;
    if (count < 2) return PLOT_OK;
    if (!Geo_All_Finite(count, xs, ys)) return Plot_Refuse();
    int result = PLOT_OK;
    for (int i = 0; i + 1 < count; ++i)
        result = First_Error(result, Plot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]));
    if (closed) result = First_Error(result, Plot_Line(xs[0], ys[0], xs[n - 1], ys[n - 1]));
    return result;
}

int Plot_Rectangle_Outline(double x1, double y1, double x2, double y2) {
    if (!Num_All_Finite({x1, y1, x2, y2})) return Plot_Refuse();
    int result = Plot_Line(x1, y1, x1, y2);
    result = First_Error(result, Plot_Line(x1, y2, x2, y2));
    result = First_Error(result, Plot_Line(x2, y2, x2, y1));
    return First_Error(result, Plot_Line(x2, y1, x1, y1));
}

int Plot_Rectangle_Outline_Centred(double x, double y, double w, double h) {
    return Plot_Rectangle_Outline(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
}

int Plot_Band(double x1, double y1, double x2, double y2, double width, int outline) {
    if (!Num_All_Finite({x1, y1, x2, y2, width})) return Plot_Refuse();
    double xs[4] = {x1, x2, x2, x1};
    double ys[4] = {y1, y2, y2, y1};
    double angle = Geo_Line_Angle_2Pi(x1, y1, x2, y2);
    Geo_Transform_To_Local(xs, ys, 4, x1, y1, angle, 1.0);
    ys[0] -= width / 2.0;
    ys[1] -= width / 2.0;
    ys[2] += width / 2.0;
    ys[3] += width / 2.0;
    Geo_Transform_To_Global(xs, ys, 4, x1, y1, angle, 1.0);
    int result = PLOT_OK;
    if (Plot_Get_State()->fill_on) result = Plot_Polygon4(xs, ys);
    if (outline) result = First_Error(result, Plot_Polyline(4, xs, ys));
    return result;
}

int Plot_Arrow(double x_tip, double y_tip, double x_tail, double y_tail, double head_length,
               double head_width) {
    if (!Num_All_Finite({x_tip, y_tip, x_tail, y_tail, head_length, head_width})) return Plot_Refuse();
    double length = std::hypot(x_tail - x_tip, y_tail - y_tip);
    double direction = std::atan2(y_tail - y_tip, x_tail - x_tip) + PI;
    double xs[4] = {0.0, -head_length, -head_length, -length};
    double ys[4] = {0.0, -head_width / 2.0, head_width / 2.0, 0.0};
    Geo_Transform_To_Global(xs, ys, 4, x_tip, y_tip, direction, 1.0);
    Plot_Begin_Object();
    int result = Plot_Line(xs[0], ys[0], xs[3], ys[3]);
    result = First_Error(result, Plot_Line(xs[0], ys[0], xs[1], ys[1]));
    result = First_Error(result, Plot_Line(xs[0], ys[0], xs[2], ys[2]));
    Plot_End_Object();
    return result;
}

// ---- Areas -------------------------------------------------------------------

int Plot_Polygon(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return PLOT_OK;
    if (!Geo_All_Finite(n, xs, ys)) return Plot_Refuse();
    Plot_Extend_Bounds(n, xs, ys);
    std::vector<double> tx, ty, px, py;
    Turn_Points(n, xs, ys, &tx, &ty);
    Scale_Points(tx, ty, &px, &py);
    Write_Graphic_Polygon(n, px.data(), py.data(), true);
    Plot_Ring ring = {PLOT_RING_POLYGON, n, tx.data(), ty.data(), 0.0};
    return Plot_File_Area(1, &ring);
}

int Plot_Polygon4(const double* xs, const double* ys) { return Plot_Polygon(4, xs, ys); }
int Plot_Polygon3(const double* xs, const double* ys) { return Plot_Polygon(3, xs, ys); }

int Plot_Filled_Polygon(int n, const double* xs, const double* ys) {
    return Plot_Get_State()->fill_on ? Plot_Polygon(n, xs, ys) : PLOT_OK;
}

int Plot_Rectangle(double x1, double y1, double x2, double y2) {
    if (!Num_All_Finite({x1, y1, x2, y2})) return Plot_Refuse();
    Extend(x1, y1, x2, y2);
    double a1, b1, a2, b2;
    Ordered_Corners(x1, y1, x2, y2, &a1, &b1, &a2, &b2);
    Write_Graphic_Rectangle(a1, b1, a2, b2);
    double xs[4] = {a1, a1, a2, a2}, ys[4] = {b1, b2, b2, b1};
    Plot_Ring ring = {PLOT_RING_RECTANGLE, 4, xs, ys, 0.0};
    return Plot_File_Area(1, &ring);
}

int Plot_Rectangle_Centred(double x, double y, double w, double h) {
    return Plot_Rectangle(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
}

int Plot_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                             double hx2, double hy2) {
    if (!Num_All_Finite({x1, y1, x2, y2, hx1, hy1, hx2, hy2})) return Plot_Refuse();
    Extend(x1, y1, x2, y2);
    double a1, b1, a2, b2;
    Ordered_Corners(x1, y1, x2, y2, &a1, &b1, &a2, &b2);
    Write_Graphic_Rectangle(a1, b1, a2, b2);
    Plot_Write_Fill(0);
    double c1, d1, c2, d2;
    Turn(hx1, hy1, &c1, &d1);
    Turn(hx2, hy2, &c2, &d2);
    if (c1 > c2) std::swap(c1, c2);
    if (d1 > d2) std::swap(d1, d2);
    bool hole = std::fmin(a1, a2) < c1 && c2 < std::fmax(a1, a2) && std::fmin(b1, b2) < d1 &&
                d2 < std::fmax(b1, b2);
    if (hole) Write_Graphic_Rectangle(c1, d1, c2, d2);
    double xs[4] = {a1, a1, a2, a2}, ys[4] = {b1, b2, b2, b1};
    double hxs[4] = {c1, c1, c2, c2}, hys[4] = {d1, d2, d2, d1};
    Plot_Ring rings[2] = {{PLOT_RING_RECTANGLE, 4, xs, ys, 0.0},
                          {PLOT_RING_STRAIGHT, 4, hxs, hys, 0.0}};
    return Plot_File_Area(hole ? 2 : 1, rings);
}

namespace {

// The plot area of circles around one turned centre, in a group; only
// while the filling is not -1; radii of 0 are left out.
int Plot_Circle_Area(double cx, double cy, double r_outer, double r_inner) {
    const Plot_State* s = Plot_Get_State();
    r_outer = std::fabs(r_outer);
    r_inner = std::fabs(r_inner);
    if (!s->plot_file || s->filling < 0 || r_outer == 0.0) return PLOT_OK;
    double xs[1] = {cx}, ys[1] = {cy};
    Plot_Ring rings[2] = {{PLOT_RING_CIRCLE, 1, xs, ys, r_outer},
                          {PLOT_RING_CIRCLE, 1, xs, ys, r_inner}};
    int result = Plot_File_Open_Group();
    result = First_Error(result, Plot_File_Area(r_inner > 0.0 ? 2 : 1, rings));
    return First_Error(result, Plot_File_Close_Group());
}

int Circle(double x, double y, double d, bool round) {
    if (!Num_All_Finite({x, y, d})) return Plot_Refuse();
    double r = d / 2.0;
    Extend(x - r, y - r, x + r, y + r);
    double cx, cy;
    Turn(x, y, &cx, &cy);
    Write_Graphic_Circle(cx, cy, r, round, 32, false);
    return Plot_Circle_Area(cx, cy, r, 0.0);
}

}  // namespace

int Plot_Filled_Circle(double x, double y, double d) { return Circle(x, y, d, false); }

int Plot_Filled_Round_Circle(double x, double y, double d) { return Circle(x, y, d, true); }

int Plot_Filled_Ring(double x, double y, double d_outer, double d_inner) {
    if (!Num_All_Finite({x, y, d_outer, d_inner})) return Plot_Refuse();
    Extend(x - d_outer, y - d_outer, x + d_outer, y + d_outer);
    double cx, cy;
    Turn(x, y, &cx, &cy);
    const double ro = d_outer / 2.0, ri = d_inner / 2.0;
    const double sx = Plot_Get_State()->scale_x, sy = Plot_Get_State()->scale_y;
    double px[66], py[66];
    for (int k = 0; k <= 32; ++k) {
        double a = k * PI / 16.0;
        px[k] = (cx + ro * std::cos(a)) * sx;
        py[k] = (cy + ro * std::sin(a)) * sy;
        px[33 + k] = (cx + ri * std::cos(a)) * sx;
        py[33 + k] = (cy + ri * std::sin(a)) * sy;
    }
    Write_Graphic_Polygon(66, px, py, false);
    return Plot_Circle_Area(cx, cy, ro, ri);
}

int Plot_Area_With_Holes(int n, const double* xs, const double* ys, int n_inner,
                         const int* inner_counts, const double* const* inner_xs,
                         const double* const* inner_ys, int n_circles, const double* circle_xs,
                         const double* circle_ys, const double* circle_areas) {
    if (n < 1 || !xs || !ys) return PLOT_OK;
    if (!inner_counts || !inner_xs || !inner_ys) n_inner = 0;
    if (!circle_xs || !circle_ys || !circle_areas) n_circles = 0;
    if (!Geo_All_Finite(n, xs, ys)) return Plot_Refuse();
    for (int i = 0; i < n_inner; ++i)
        if (inner_counts[i] > 0 && (!inner_xs[i] || !inner_ys[i] ||
                                    !Geo_All_Finite(inner_counts[i], inner_xs[i], inner_ys[i])))
            return Plot_Refuse();
    for (int i = 0; i < n_circles; ++i)
        if (!Num_All_Finite({circle_xs[i], circle_ys[i], circle_areas[i]})) return Plot_Refuse();

    Plot_Extend_Bounds(n, xs, ys);
    std::vector<std::vector<double>> turned;  // x and y of every ring, in pairs
    std::vector<Plot_Ring> rings;
    std::vector<double> px, py;

    turned.resize(2);
    Turn_Points(n, xs, ys, &turned[0], &turned[1]);
    Scale_Points(turned[0], turned[1], &px, &py);
    Write_Graphic_Polygon(n, px.data(), py.data(), true);
    Plot_Write_Fill(0);
    for (int i = 0; i < n_inner; ++i) {
        if (inner_counts[i] < 1) continue;
        turned.resize(turned.size() + 2);
        std::vector<double>& tx = turned[turned.size() - 2];
        std::vector<double>& ty = turned[turned.size() - 1];
        Turn_Points(inner_counts[i], inner_xs[i], inner_ys[i], &tx, &ty);
        Scale_Points(tx, ty, &px, &py);
        Write_Graphic_Polygon(inner_counts[i], px.data(), py.data(), true);
    }
    std::vector<double> centres_x, centres_y, radii;
    for (int i = 0; i < n_circles; ++i) {
        if (!(circle_areas[i] > 0.0)) continue;
        double r = std::sqrt(circle_areas[i] / PI), cx, cy;
        Turn(circle_xs[i], circle_ys[i], &cx, &cy);
        Write_Graphic_Circle(cx, cy, r, false, 32, false);
        centres_x.push_back(cx);
        centres_y.push_back(cy);
        radii.push_back(r);
    }
    // The rings point into the vectors, which no longer grow.
    for (size_t i = 0; i < turned.size(); i += 2)
        rings.push_back({PLOT_RING_STRAIGHT, static_cast<int>(turned[i].size()), turned[i].data(),
                         turned[i + 1].data(), 0.0});
    for (size_t i = 0; i < radii.size(); ++i)
        rings.push_back({PLOT_RING_CIRCLE, 1, &centres_x[i], &centres_y[i], radii[i]});
    return Plot_File_Area(static_cast<int>(rings.size()), rings.data());
}

// ---- Arcs, sectors and slots -------------------------------------------------

int Plot_Arc(double x, double y, double d, double start, double sweep) {
    return Arc_Lines(x, y, d, start, sweep, false);
}

int Plot_Arc_Graphic_Only(double x, double y, double d, double start, double sweep) {
    return Arc_Lines(x, y, d, start, sweep, true);
}

int Plot_Filled_Sector(double x, double y, double d, double start, double sweep) {
    if (!Num_All_Finite({x, y, d, start, sweep})) return Plot_Refuse();
    std::vector<double> angles;
    if (!Arc_Angles(start, sweep, PI / 16.0, 65, &angles)) return Plot_Refuse();
    Extend(x - d, y - d, x + d, y + d);
    const double r = d / 2.0, sx = Plot_Get_State()->scale_x, sy = Plot_Get_State()->scale_y;
    std::vector<double> px(1, x * sx), py(1, y * sy);
    for (double a : angles) {
        px.push_back((x + r * std::cos(a)) * sx);
        py.push_back((y + r * std::sin(a)) * sy);
    }
    int result = Plot_File_Open_Group();
    Write_Graphic_Polygon(static_cast<int>(px.size()), px.data(), py.data(), true);
    return First_Error(result, Plot_File_Close_Group());
}

namespace {

// The 34 points of a slot: two half circles of 17 points each.
void Slot_Points(double x, double y, double w, double h, double* xs, double* ys) {
    bool wide = w > h;
    double r = (wide ? h : w) / 2.0;
    double c1x = wide ? x + w / 2.0 - r : x, c1y = wide ? y : y + h / 2.0 - r;
    double c2x = wide ? x - w / 2.0 + r : x, c2y = wide ? y : y - h / 2.0 + r;
    double a0 = wide ? -PI / 2.0 : 0.0;
    for (int k = 0; k <= 16; ++k) {
        double a = a0 + k * PI / 16.0;
        xs[k] = c1x + r * std::cos(a);
        ys[k] = c1y + r * std::sin(a);
        xs[17 + k] = c2x + r * std::cos(a + PI);
        ys[17 + k] = c2y + r * std::sin(a + PI);
    }
}

}  // namespace

int Plot_Slot_Outline(double x, double y, double w, double h) {
    if (!Num_All_Finite({x, y, w, h})) return Plot_Refuse();
    double xs[34], ys[34];
    Slot_Points(x, y, w, h, xs, ys);
    int result = PLOT_OK;
    for (int i = 0; i < 34; ++i) {
        int j = (i + 1) % 34;
        result = First_Error(result, Plot_Line(xs[i], ys[i], xs[j], ys[j]));
    }
    return result;
}

int Plot_Filled_Slot(double x, double y, double w, double h) {
    if (!Num_All_Finite({x, y, w, h})) return Plot_Refuse();
    Extend(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
    double xs[34], ys[34];
    Slot_Points(x, y, w, h, xs, ys);
    std::vector<double> tx, ty, px, py;
    Turn_Points(34, xs, ys, &tx, &ty);
    Scale_Points(tx, ty, &px, &py);
    Write_Graphic_Polygon(34, px.data(), py.data(), true);
    return PLOT_OK;
}

// ---- Texts -------------------------------------------------------------------

int Plot_Text(double x, double y, const char* text) { return Text_At(x, y, text, 0, 7, "0."); }

int Plot_Text_Centred(double x, double y, const char* text) {
    return Text_At(x, y, text, 210, 5, "0.");
}

int Plot_Text_Vertical(double x, double y, const char* text) {
    return Text_At(x, y, text, 466, 5, "90.");
}

int Plot_Text_Right(double x, double y, const char* text) {
    return Text_At(x, y, text, 212, 6, "0.");
}

int Plot_Text_Top_Centred(double x, double y, const char* text) {
    return Text_At(x, y, text, 226, 8, "0.");
}

int Plot_Text_Bottom_Centred(double x, double y, const char* text) {
    return Text_At(x, y, text, 202, 2, "0.");
}

int Plot_Text_Rotated(double x, double y, const char* text) {
    return Text_Turned(x, y, text, 0, 7);
}

int Plot_Text_Centred_Angle(double x, double y, const char* text) {
    return Text_Turned(x, y, text, 210, 5);
}

int Plot_Alignment_Code(int vertical, int horizontal) {
    int code = 0xC0;
    code += vertical == 0 ? 0x08 : (vertical == 4 ? 0x10 : 0x20);
    code += horizontal == 1 ? 0x04 : (horizontal == 4 ? 0x02 : 0x01);
    return code;
}

int Plot_Plot_Alignment(int vertical, int horizontal) {
    int row = vertical == 2 ? 7 : (vertical == 4 ? 4 : (vertical == 0 ? 1 : -1));
    int column = horizontal == 3 ? 0 : (horizontal == 4 ? 1 : (horizontal == 1 ? 2 : -1));
    if (row < 0 || column < 0) return 5;
    return row + column;
}

int Plot_Printf_Text(double x, double y, int vertical, int horizontal, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format_255(format, args);
    va_end(args);
    return Text_Turned(x, y, text.c_str(), Plot_Alignment_Code(vertical, horizontal),
                       Plot_Plot_Alignment(vertical, horizontal));
}

int Plot_Printf_Text_Centred(double x, double y, int vertical, int horizontal,
                             const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format_255(format, args);
    va_end(args);
    return Text_At(x, y, text.c_str(), Plot_Alignment_Code(vertical, horizontal),
                   Plot_Plot_Alignment(vertical, horizontal), nullptr);
}

// ---- Labelled boxes ----------------------------------------------------------------

int Plot_Framed_Label(const char* text, double x, double y, double height, double y_scale) {
    if (!text) text = "";
    Plot_Begin_Object();
    Plot_Write_Fill(0);
    double length = static_cast<double>(std::strlen(text));
    double hh = height / y_scale * 0.8;
    double hw = hh * length * (length > 1.0 ? 0.8 : 1.0);
    int result = Plot_Rectangle(x - hw, y - hh, x + hw, y + hh);
    result = First_Error(result, Plot_Rectangle_Outline(x - hw, y - hh, x + hw, y + hh));
    result = First_Error(result, Plot_Text_Centred_Angle(x, y, text));
    Plot_End_Object();
    return result;
}

int Plot_Framed_Label_Line_Kind_2(double x, double y, double height, double y_scale,
                                  const char* text) {
    Plot_Graphic_Printf(" 4 %d\n", 2);
    return Plot_Framed_Label(text, x, y, height, y_scale);
}

int Plot_Framed_Label_Sized(double x, double y, double height, const char* text) {
    Plot_Graphic_Printf(" 13 %lf\n", Plot_Print_Value(height, 6));
    return Plot_Framed_Label(text, x, y, height, Plot_Get_State()->scale_y);
}

int Plot_Framed_Number(double x, double y, double height, int n) {
    return Plot_Framed_Label_Sized(x, y, height, Number_Text(n).c_str());
}

int Plot_Circled_Label(double x, double y, double height, double y_scale, const char* text) {
    if (!text) text = "";
    Plot_Begin_Object();
    Plot_Set_Dash_Pattern(0);
    Plot_Write_Fill(0);
    Plot_Graphic_Printf(" 4 %d\n", 2);
    double length = static_cast<double>(std::strlen(text));
    double d = length * height / y_scale * 1.52;
    if (length <= 1.0) d *= 1.5;
    int result = Plot_Filled_Circle(x, y, d);
    result = First_Error(result, Plot_Arc(x, y, d, 0.0, 360.0));
    result = First_Error(result, Plot_Text_Centred_Angle(x, y, text));
    Plot_End_Object();
    return result;
}

int Plot_Circled_Number(double x, double y, double height, double y_scale, int n) {
    return Plot_Circled_Label(x, y, height, y_scale, Number_Text(n).c_str());
}

// ---- Filling legend ------------------------------------------------------------

int Plot_Write_Fill_Legend(FILE* file) {
    if (!file) return -1;
    Plot_State* s = Plot_Get_State();
    const Plot_State saved = *s;
    s->plot_file = nullptr;
    int result = Oli_Paragraph(file, "%s",
                               "╬bAuswahl an Füllmustern zur Schichtdarstellung im Ausdruck:"_cp);
    Plot_Begin_Oli_Graphic_XY(file, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, nullptr);
    double x = 0.0, y = 0.0;
    for (int i = 0; i <= 64; ++i) {
        Plot_Write_Fill(i);
        Plot_Rectangle(x, y, x + 2.5, y + 2.0);
        Plot_Rectangle_Outline(x, y, x + 2.5, y + 2.0);
        Plot_Write_Fill(0);
        Plot_Rectangle(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
        Plot_Text_Centred(x + 1.25, y + 1.0, Number_Text(i).c_str());
        if (x >= 12.5) {
            x = 0.0;
            y += 2.0;
        } else {
            x += 2.5;
        }
    }
    if (Plot_Graphic_Printf(" -1\n") < 0) result = -1;
    if (std::ferror(file)) result = -1;
    *s = saved;
    return result < 0 ? -1 : 0;
}
