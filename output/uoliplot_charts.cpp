// Internal-force diagrams, chart frames, curve blocks and profile diagrams.
#include "output/uoliplot_charts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "output/oligraf.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "output/uoliplot_arrows.h"
#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_polygon.h"
#include "support/numtool.h"
#include "support/urto.h"

int Plot_Chart_Open = 0;

namespace {

constexpr double PI = M_PI;
// The most ticks on one side of an axis: a step tiny against its range
// would otherwise stall the drawing.
constexpr int MAX_TICKS = 1000;

// The "%.<d>f" format of d decimals (0 .. 15).
std::string Decimals_Format(int decimals) {
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", std::clamp(decimals, 0, 15));
    return format;
}

std::string Format_Value(const std::string& format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format.c_str(), v);
    return text;
}

bool All_Finite(int n, const double* values) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

// A chart whose end line is still to be written.
int Chart_End_Pending = 0;

}  // namespace

// ---- Internal-force diagram -----------------------------------------------------

void Plot_Diagram_Init(Plot_Diagram* diagram, int n) {
    if (!diagram) return;
    diagram->name[0] = '\0';
    diagram->filling = 11;
    diagram->x1 = diagram->y1 = diagram->x2 = diagram->y2 = 0.0;
    diagram->reference_line = 1;
    diagram->mode = 2;
    diagram->count = n > 0 ? n : 0;
    diagram->positions = nullptr;
    diagram->values = nullptr;
    if (n > 0) {
        std::size_t size = static_cast<std::size_t>(n) * sizeof(double);
        diagram->positions = static_cast<double*>(Alloc_Or_Exit(nullptr, size, 1));
        diagram->values = static_cast<double*>(Alloc_Or_Exit(nullptr, size, 1));
    }
    diagram->factor = 1.0;
    diagram->label_offset = 0.3;
    diagram->decimals = 2;
    diagram->side = 1;
}

void Plot_Diagram_Copy(Plot_Diagram* target, const Plot_Diagram* source) {
    if (!target || !source || target == source) return;
    std::memcpy(target->name, source->name, sizeof target->name);
    target->name[sizeof target->name - 1] = '\0';
    target->filling = source->filling;
    target->x1 = source->x1, target->y1 = source->y1;
    target->x2 = source->x2, target->y2 = source->y2;
    target->reference_line = source->reference_line;
    target->mode = source->mode;
    target->count = source->count;
    target->factor = source->factor;
    target->label_offset = source->label_offset;
    target->decimals = source->decimals;
    target->side = source->side;
    if (source->count < 1) {
        Plot_Diagram_Free(target);
        target->count = 0;
        return;
    }
    std::size_t size = static_cast<std::size_t>(source->count) * sizeof(double);
    target->positions = static_cast<double*>(Alloc_Or_Exit(target->positions, size, 1));
    target->values = static_cast<double*>(Alloc_Or_Exit(target->values, size, 1));
    if (source->positions) std::memcpy(target->positions, source->positions, size);
    if (source->values) std::memcpy(target->values, source->values, size);
}

void Plot_Diagram_Free(Plot_Diagram* diagram) {
    if (!diagram) return;
    Alloc_Free(&diagram->positions);
    Alloc_Free(&diagram->values);
}

void Plot_Diagram_Draw(const Plot_Diagram* d) {
    Plot_State* s = Plot_Get_State();
    if (!d || d->count <= 0 || !d->positions || !d->values) return;
    double length = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
    if (!(length * s->scale_y >= 0.1)) return;
    const int n = d->count;
    double a = Geo_Line_Angle(d->x1, d->y1, d->x2, d->y2);
    double ends_x[2] = {d->x1, d->x2}, ends_y[2] = {d->y1, d->y2};
    Geo_Transform_To_Local(ends_x, ends_y, 2, 0.0, 0.0, a, 1.0);
    const double x0 = ends_x[0], y0 = ends_y[0];
    const double g = d->side != 0 ? -1.0 : 1.0;
    const double e = d->label_offset / s->scale_y;

    // ring (ordinates, P2, P1), base points, label points
    std::vector<double> ring_x(n + 2), ring_y(n + 2), base_x(n), base_y(n), label_x(n), label_y(n);
    for (int i = 0; i < n; ++i) {
        double bx = x0 + std::min(d->positions[i], length);
        double oy = y0 + g * d->factor * d->values[i];
        base_x[i] = bx, base_y[i] = y0;
        ring_x[i] = bx, ring_y[i] = oy;
        label_x[i] = bx;
        label_y[i] = d->values[i] > 0.0 ? oy + g * e : oy - g * e;
    }
    ring_x[n] = x0 + length, ring_y[n] = y0;
    ring_x[n + 1] = x0, ring_y[n + 1] = y0;
    Geo_Transform_To_Global(ring_x.data(), ring_y.data(), n + 2, 0.0, 0.0, a, 1.0);
    Geo_Transform_To_Global(base_x.data(), base_y.data(), n, 0.0, 0.0, a, 1.0);
    Geo_Transform_To_Global(label_x.data(), label_y.data(), n, 0.0, 0.0, a, 1.0);

    Plot_Write_Solid();
    Plot_Write_Line_Kind(1);
    if (d->filling >= 0) Plot_Write_Fill(d->filling);
    if (s->fill_on != 0) Plot_Polygon(n + 2, ring_x.data(), ring_y.data());
    Plot_Polyline(n + 2, ring_x.data(), ring_y.data());

    const std::string format = Decimals_Format(d->decimals);
    const double circle = 0.25 / s->scale_y;
    double previous = 0.0;
    for (int i = 0; i < n; ++i) {
        double slope = i < n - 1 ? d->values[i + 1] - d->values[i] : previous;
        bool change = (previous >= 0.0) != (slope >= 0.0);
        Plot_Line(base_x[i], base_y[i], ring_x[i], ring_y[i]);
        if (i == 0 || i == n - 1 || change)
            Plot_Printf_Text_Centred(label_x[i], label_y[i], 4, 4, "%s",
                                     Format_Value(format, d->values[i]).c_str());
        if (change && i != n - 1) {
            double zx = (base_x[i] + ring_x[i]) / 2.0, zy = (base_y[i] + ring_y[i]) / 2.0;
            Plot_Graphic_Printf(" 20  0\n");
            Plot_Filled_Circle(zx, zy, circle);
            Plot_Write_Line_Kind(1);
            Plot_Arc(zx, zy, circle, 0.0, 360.0);
            Plot_Printf_Text_Centred(zx, zy, 4, 4, "%c", d->values[i] < 0.0 ? '-' : '+');
        }
        previous = slope;
    }

    Plot_Write_Solid();
    Plot_Write_Line_Kind(3);
    Plot_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->reference_line != 0) {
        double shift = 0.1 / s->scale_y;
        double ox = shift * std::sin(a), oy = -shift * std::cos(a);
        Plot_Write_Line_Kind(1);
        Plot_Write_Dash(2, "0.1 0.1");
        Plot_Line(d->x1 + ox, d->y1 + oy, d->x2 + ox, d->y2 + oy);
    }
}

// ---- Chart frames and curve blocks ----------------------------------------------

Plot_Chart* Plot_Chart_Init(Plot_Chart* chart) {
    if (!chart) return chart;
    chart->width = chart->height = 5.0;
    chart->margin_top = chart->margin_right = chart->margin_bottom = chart->margin_left = 0.5;
    chart->x_min = 0.0, chart->x_max = 100.0;
    chart->y_min = 0.0, chart->y_max = 100.0;
    chart->x_direction = 1;
    chart->y_direction = 0;
    chart->x_step = chart->y_step = -1.0;
    chart->grid = 0;
    chart->x_label[0] = '\0';
    chart->y_label[0] = '\0';
    return chart;
}

namespace {

// Decimals of the tick labels of a step: 2 below 0.1, 1 below 1, else 0.
int Tick_Decimals(double step) {
    if (Num_Round(step - 0.1, 2) < 0.0) return 2;
    if (Num_Round(step - 1.0, 1) < 0.0) return 1;
    return 0;
}

// A label of a chart, bounded by its field.
std::string Chart_Label(const char* label) {
    return std::string(label, strnlen(label, PLOT_CHART_LABEL_SIZE));
}

// The ticks v = k step of one axis, k = -1, -2, ... while v > lo, then
// k = 1, 2, ... while v < hi.
template <class Draw>
void For_Each_Tick(double step, double lo, double hi, Draw draw) {
    for (int k = 1; k <= MAX_TICKS && -k * step > lo; ++k) draw(-k * step, true);
    for (int k = 1; k <= MAX_TICKS && k * step < hi; ++k) draw(k * step, false);
}

void Grid_Settings() {
    Plot_Write_Line_Kind(1);
    Plot_Write_Dash(2, "0.03 0.05");
}

}  // namespace

int Plot_Chart_Begin(FILE* file, const Plot_Chart* c) {
    Plot_Chart_Open = 1;
    Chart_End_Pending = 0;
    double xr = c ? c->x_max - c->x_min : 0.0, yr = c ? c->y_max - c->y_min : 0.0;
    double sx = 0.0, sy = 0.0;
    if (c && Num_Round(xr, 3) > 0.0 && Num_Round(yr, 3) > 0.0) {
        sx = (c->width - (c->margin_left + c->margin_right)) / xr;
        sy = (c->height - (c->margin_top + c->margin_bottom)) / yr;
    }
    if (!(sx > 0.0) || !(sy > 0.0) || !std::isfinite(sx) || !std::isfinite(sy) ||
        !std::isfinite(c->x_step) || !std::isfinite(c->y_step)) {
        Plot_Chart_Open = 0;
        return 1;
    }
    double fx1, fx2, fy1, fy2;
    if (c->x_direction == 1)
        fx1 = c->x_min - c->margin_left / sx, fx2 = c->x_max + c->margin_right / sx;
    else
        fx1 = c->x_max + c->margin_left / sx, fx2 = c->x_min - c->margin_right / sx;
    if (c->y_direction == 0)
        fy1 = c->y_min - c->margin_bottom / sy, fy2 = c->y_max + c->margin_top / sy;
    else
        fy1 = c->y_max + c->margin_bottom / sy, fy2 = c->y_min - c->margin_top / sy;
    if (Plot_Begin_Oli_Graphic_XY(file, fx1, fy1, fx2, fy2, sx, sy, 0.0, nullptr) != PLOT_OK) {
        Plot_Chart_Open = 0;
        return 1;
    }
    Chart_End_Pending = 1;
    const double ux = 0.1 / sx, uy = 0.1 / sy;
    const bool fill = Plot_Get_State()->fill_on != 0;

    // x axis
    Plot_Write_Text_Height(0.25);
    Plot_Graphic_Printf(" 16 %lf\n", Plot_Print_Value(2.0, 6));
    Plot_Write_Solid();
    Plot_Line(c->x_min, 0.0, c->x_max, 0.0);
    if (fill) {
        double xs[3] = {c->x_max + 2.0 * ux, c->x_max, c->x_max};
        double ys[3] = {0.0, -uy, uy};
        Plot_Polygon3(xs, ys);
    }
    Plot_Printf_Text(c->x_max + 3.0 * ux, 0.0, 4, c->x_direction == 3 ? 1 : 3, "%s",
                     Chart_Label(c->x_label).c_str());
    if (c->x_step > 0.0) {
        const std::string format = Decimals_Format(Tick_Decimals(c->x_step));
        Plot_Write_Text_Height(0.2);
        For_Each_Tick(c->x_step, c->x_min, c->x_max, [&](double v, bool negative) {
            double yt;
            int vertical;
            if (c->y_direction == 0)
                yt = -2.0 * uy, vertical = negative ? 2 : 0;
            else
                yt = negative ? 1.5 * uy : -1.5 * uy, vertical = negative ? 0 : 2;
            Plot_Printf_Text(v, yt, vertical, 4, "%s", Format_Value(format, v).c_str());
            Plot_Write_Line_Kind(2);
            Plot_Write_Solid();
            Plot_Line(v, -uy, v, uy);
            if (c->grid != 0) {
                Grid_Settings();
                Plot_Line(v, c->y_min, v, c->y_max);
            }
        });
    }

    // y axis
    Plot_Write_Line_Kind(2);
    Plot_Write_Text_Height(0.25);
    Plot_Write_Solid();
    Plot_Line(0.0, c->y_min, 0.0, c->y_max);
    if (fill) {
        double xs[3] = {0.0, -ux, ux};
        double ys[3] = {c->y_max + 2.0 * uy, c->y_max, c->y_max};
        Plot_Polygon3(xs, ys);
    }
    Plot_Printf_Text(0.0, c->y_max + 2.5 * uy, c->y_direction == 2 ? 0 : 2, 4, "%s",
                     Chart_Label(c->y_label).c_str());
    if (c->y_step > 0.0) {
        const std::string format = Decimals_Format(Tick_Decimals(c->y_step));
        Plot_Write_Text_Height(0.2);
        For_Each_Tick(c->y_step, c->y_min, c->y_max, [&](double v, bool) {
            if (c->x_direction == 1)
                Plot_Printf_Text(-1.5 * ux, v, 4, 1, "%s", Format_Value(format, v).c_str());
            else
                Plot_Printf_Text(1.5 * ux, v, 4, 3, "%s", Format_Value(format, v).c_str());
            Plot_Write_Line_Kind(2);
            Plot_Write_Solid();
            Plot_Line(-ux, v, ux, v);
            if (c->grid != 0) {
                Grid_Settings();
                Plot_Line(c->x_min, v, c->x_max, v);
            }
        });
    }
    return 0;
}

void Plot_Chart_End() {
    if (Plot_Chart_Open != 1 || !Chart_End_Pending) return;
    Chart_End_Pending = 0;
    Plot_Graphic_Printf(" -1\n");
}

void Plot_Curve_Block(FILE* file, int n, const double* xs, const double* ys, int x_direction,
                      int y_direction, double width, double height) {
    if (Plot_Chart_Open == 0 || n < 1 || !xs || !ys) return;
    if (!All_Finite(n, xs) || !All_Finite(n, ys)) return;
    double x_min = xs[Num_Extreme_Index(n, xs, 0)], x_max = xs[Num_Extreme_Index(n, xs, 1)];
    double y_min = ys[Num_Extreme_Index(n, ys, 0)], y_max = ys[Num_Extreme_Index(n, ys, 1)];
    double x_lo = std::min(x_min, 0.0), x_hi = std::max(x_max, 0.0);
    double y_lo = std::min(y_min, 0.0), y_hi = std::max(y_max, 0.0);
    if (!(x_hi - x_lo > 0.0) || !(y_hi - y_lo > 0.0)) return;
    double sx = width / (x_hi - x_lo), sy = height / (y_hi - y_lo);
    if (!(sx > 0.0) || !(sy > 0.0) || !std::isfinite(sx) || !std::isfinite(sy)) return;

    Plot_State* s = Plot_Get_State();
    s->graphic_file = file;
    s->scale_x = sx, s->scale_y = sy;
    s->scale_min = std::min(sx, sy), s->scale_max = std::max(sx, sy);
    s->text_unit = 0.3 / s->scale_max;
    s->rotation = 0.0;
    s->text_angle = 0.0;
    s->axis_sign = 1.0;
    s->dimension_raised = 0;

    double fx1 = x_lo * sx - 1.0, fx2 = x_hi * sx + 1.0;
    double fy1 = y_lo * sy - 1.0, fy2 = y_hi * sy + 1.0;
    if (x_direction != 1) std::swap(fx1, fx2);
    if (y_direction != 0) std::swap(fy1, fy2);
    Plot_Graphic_Printf("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Plot_Graphic_Printf("%d\n", -1);
    Plot_Graphic_Printf("%lf %lf %lf %lf\n", Plot_Print_Value(fx1, 6), Plot_Print_Value(fx2, 6),
                        Plot_Print_Value(fy1, 6), Plot_Print_Value(fy2, 6));
    Plot_Line(x_lo, 0.0, x_hi, 0.0);
    Plot_Line(0.0, y_lo, 0.0, y_hi);
    for (int i = 0; i + 1 < n; ++i) Plot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Plot_Graphic_Printf(" -1\n");
}

// ---- Profile diagrams -------------------------------------------------------------

namespace {

// The tick step cut from the half value range r to its first significant
// digit, and the decimals of its labels.
double Profile_Step(double r, int* decimals) {
    *decimals = 0;
    if (r <= 0.0000001) return 1.0;
    if (r < 1.0) {
        int k = 0;
        double p = 1.0;
        while (r * p < 1.0 && k < 999) p *= 10.0, ++k;
        *decimals = k;
        return std::trunc(r * p + 0.0001) / p;
    }
    if (r <= 10.0) return std::trunc(r + 0.0001);
    double p = 1.0;
    for (int k = 0; r / p > 10.0 && k < 9999; ++k) p *= 10.0;
    return std::trunc(r / p + 0.0001) * p;
}

// Both variants: station heights already placed in ys.
void Profile_Draw(double x1, double x2, double y_first_title, const std::vector<double>& ys,
                  const double* values, int n, const char* axis_label, const char* title,
                  double h, bool range_variant) {
    double w_min = values[Num_Extreme_Index(n, values, 0)];
    double w_max = values[Num_Extreme_Index(n, values, 1)];
    if (!(w_max - w_min > 0.0)) return;  // all values equal: no value scale
    const double x0 = x1 + h - 0.04;
    auto x_of = [&](double w) { return x0 + (w - w_min) * (x2 - x0) / (w_max - w_min); };
    double x_axis;
    if (w_min < 0.0 && w_max > 0.0)
        x_axis = x_of(0.0);
    else if (w_min >= 0.0)
        x_axis = x0;
    else
        x_axis = x2;

    double px[102], py[102];
    px[0] = x_axis, py[0] = ys[0];
    for (int i = 0; i < n; ++i) px[i + 1] = x_of(values[i]), py[i + 1] = ys[i];
    px[n + 1] = x_axis, py[n + 1] = ys[n - 1];
    const double y_low = *std::min_element(ys.begin(), ys.end());
    const double y_top = *std::max_element(ys.begin(), ys.end());
    Plot_State* s = Plot_Get_State();

    Plot_Begin_Object();
    Plot_Write_Fill(11);
    Plot_Write_Line_Width(0.015);
    if (s->fill_on != 0) Plot_Polygon(n + 2, px, py);
    Plot_Polyline(n + 2, px, py);
    Plot_Write_Line_Width(0.04);
    Plot_Line(x_axis, y_low, x_axis, y_top);
    Plot_Line(x_of(w_min), y_top, x_of(w_max), y_top);
    Plot_Write_Line_Width(0.01);
    s->text_angle = 0.0;
    Plot_Write_Text_Attribute(6);
    Plot_Write_Text_Height(0.8 * h);

    int decimals;
    double step = Profile_Step((w_max - w_min) / 2.0, &decimals);
    char format[16];
    std::snprintf(format, sizeof format, "%%.%dlf", std::min(decimals, 15));
    const double label_y = y_top + 0.06 + 0.4 * h + 0.02;
    auto tick = [&](double t) {
        Plot_Line(x_of(t), y_top - 0.06, x_of(t), y_top + 0.06);
        Plot_Text_Centred_Angle(x_of(t), label_y, Format_Value(format, t).c_str());
    };
    if (w_min < 0.0) {
        double k = w_max < 0.0 ? std::max(1.0, std::floor(-w_max / step)) : 1.0;
        for (int count = 0; count < MAX_TICKS; ++k, ++count) {
            double t = -k * step;
            if (t < w_min) break;
            if (t <= w_max) tick(t);
        }
    }
    if (w_max > 0.0) {
        double k = w_min > 0.0 ? std::max(1.0, std::floor(w_min / step)) : 1.0;
        for (int count = 0; count < MAX_TICKS; ++k, ++count) {
            double t = k * step;
            if (t > w_max) break;
            if (t > w_min) tick(t);
        }
    }
    if (w_min < 0.0 && w_max > 0.0) Plot_Text_Centred_Angle(x_of(0.0), label_y, "0");

    Plot_Graphic_Printf(" 7 %d\n", 7);
    Plot_Graphic_Printf(" 20  0\n");
    Plot_Graphic_Printf(" 23 %d %d\n", 1, 0);
    Plot_Write_Text_Height(h);
    double label_x = w_max <= 0.0 ? x2 + 0.04 + 0.8 * h : x_axis - 0.04 - 0.8 * h;
    double mid_y = (y_low + y_top) / 2.0;
    const char* label = Plot_Text_Or_Empty(axis_label);
    if (range_variant) {
        Plot_Text_Vertical(label_x, mid_y, label);
    } else {
        Plot_Set_Text_Angle(PI / 2.0);
        Plot_Text_Centred_Angle(label_x, mid_y, label);
    }
    s->text_angle = 0.0;
    if (title && title[0]) {
        if (range_variant)
            Plot_Text_Centred((x0 + x2) / 2.0, y_first_title - 0.95 * h, title);
        else
            Plot_Text_Centred_Angle((x0 + x2) / 2.0, y_low - 0.95 * h, title);
    }
    Plot_End_Object();
}

// The checks shared by both variants; Y0 of the stations into y0_out.
bool Profile_Fits(double x1, double y1, double x2, double y2, double position_range,
                  const double* values, int n, const char* title, double h, double* y0_out) {
    if (!values || n < 2 || n > 100) return false;
    if (!All_Finite(n, values) || !std::isfinite(h)) return false;
    double y0 = title && title[0] ? y1 + 1.3 * h : y1;
    if (!(position_range >= 0.1)) return false;
    if (!(x2 + 0.04 - (x1 + h) >= 0.1)) return false;
    if (!(y2 - y0 >= 0.1)) return false;
    *y0_out = y0;
    return true;
}

}  // namespace

void Plot_Profile_Diagram(double x1, double y1, double x2, double y2, const double* positions,
                          const double* values, int n, const char* axis_label, const char* title,
                          double h) {
    if (!positions || n < 2 || n > 100 || !All_Finite(n, positions)) return;
    double p_min = positions[Num_Extreme_Index(n, positions, 0)];
    double p_max = positions[Num_Extreme_Index(n, positions, 1)];
    double y0;
    if (!Profile_Fits(x1, y1, x2, y2, p_max - p_min, values, n, title, h, &y0)) return;
    std::vector<double> ys(n);
    for (int i = 0; i < n; ++i) ys[i] = y0 + positions[i] * (y2 - y0) / (p_max - p_min);
    Profile_Draw(x1, x2, y0, ys, values, n, axis_label, title, h, false);
}

void Plot_Profile_Diagram_Range(double x1, double y1, double x2, double y2, double lo, double hi,
                                const double* values, int n, const char* axis_label,
                                const char* title, double h) {
    double y0;
    if (!Profile_Fits(x1, y1, x2, y2, hi - lo, values, n, title, h, &y0)) return;
    std::vector<double> ys(n);
    for (int i = 0; i < n; ++i) ys[i] = y0 + i * (y2 - y0) / (n - 1);
    Profile_Draw(x1, x2, y0, ys, values, n, axis_label, title, h, true);
}
