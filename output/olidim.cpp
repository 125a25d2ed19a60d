// Dimension lines, their text variants and dimension chains.
#include "output/olidim.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_polygon.h"
#include "support/numtool.h"
#include "support/rwblib/ptrarr.h"
#include "support/urto.h"

namespace {

constexpr double PI = M_PI;
constexpr double TWO_PI = 2.0 * M_PI;
// Half length of an oblique end stroke per unit of the size h.
constexpr double STROKE_HALF = 1.5 * 0.5656854249492381;
// Diameter of an end dot on paper, cm.
constexpr double DOT_DIAMETER = 0.075;

// One value formatted into a small text; never "-0".
struct Number_Text {
    char text[48];
};

Number_Text Format(const char* format, double value, int digits) {
    Number_Text t;
    std::snprintf(t.text, sizeof t.text, format, Plot_Print_Value(value, digits));
    return t;
}

// Position and threshold of the text from a request (the variants' rule).
void Position_For(int request, double needed, double length, double factor, int* position,
                  double* threshold) {
    if (request == -2 && needed > length) {
        *position = -1;
        *threshold = 0.0;
    } else if (request == 2 && needed > length) {
        *position = 1;
        *threshold = 0.0;
    } else if (request == -2 || request == 2) {
        *position = 0;
        *threshold = 0.0;
    } else if (request == -1 || request == 1) {
        *position = request;
        *threshold = needed * factor;
    } else {
        *position = 0;
        *threshold = needed * factor;
    }
}

void End_Stroke(double x, double y, double theta, double h) {
    const Plot_State* s = Plot_Get_State();
    double dx = std::cos(theta + PI / 4.0) * STROKE_HALF * h / s->scale_x;
    double dy = std::sin(theta + PI / 4.0) * STROKE_HALF * h / s->scale_y;
    if (s->y_down) dy = -dy;
    Plot_Line(x - dx, y - dy, x + dx, y + dy);
}

void End_Dot(double x, double y) {
    double d = DOT_DIAMETER / Plot_Get_State()->scale_x;
    Plot_Filled_Circle(x, y, d);
    Plot_Arc(x, y, d, 0.0, 360.0);
}

// One dimension of a chain by the unit rule.
double Dimension_By_Unit(const char* unit, double x1, double y1, double x2, double y2, double h,
                         double factor, int request) {
    if (unit && !std::strcmp(unit, "cm")) {
        if (factor > -1e-5 && factor < 1e-5) return 0.0;
        return Plot_Dimension_Cm(request, x1, y1, x2, y2, h, factor);
    }
    if (unit && !std::strcmp(unit, "mm")) return Plot_Dimension_Mm(x1, y1, x2, y2, h, request);
    return Plot_Dimension_M(x1, y1, x2, y2, h);
}

// The present points of a chain list, in list order.
std::vector<Dimension_Point*> Chain_Points(const Ptrarr* list) {
    std::vector<Dimension_Point*> points;
    for (int i = 0; i < Ptrarr_Count(list); ++i)
        if (void* item = Ptrarr_Get(list, i)) points.push_back(static_cast<Dimension_Point*>(item));
    return points;
}

int Count_Points(const Ptrarr* list) {
    int n = 0;
    for (int i = 0; i < Ptrarr_Count(list); ++i)
        if (Ptrarr_Get(list, i)) ++n;
    return n;
}

// Frees every point of the list and empties it.
void Free_Chain(Ptrarr* list) {
    for (int i = 0; i < Ptrarr_Count(list); ++i) std::free(Ptrarr_Get(list, i));
    Ptrarr_Clear(list);
}

int Compare(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

const Dimension_Point* Point_Of(const void* item) {
    return static_cast<const Dimension_Point*>(item);
}

}  // namespace

double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char* text,
                           const char* superscript, double threshold, int position) {
    Plot_State* s = Plot_Get_State();
    if (!text) text = "";
    if (!superscript) superscript = "";
    Plot_Begin_Object();
    Plot_Rotate_Point(x1, y1, s->rotation, &x1, &y1);
    Plot_Rotate_Point(x2, y2, s->rotation, &x2, &y2);
    s->rotation = 0.0;
    double length = Num_Round(std::hypot(x2 - x1, y2 - y1), 2);
    if (!(length >= 0.01)) {
        Plot_End_Object();
        return 0.0;
    }
    Plot_Graphic_Printf(" 4 %d\n", 1);
    if (s->plot_file) Plot_Set_Pen(1);
    Plot_Set_Dash_Pattern(0);
    if (s->plot_file) Plot_Set_Linetype(0);

    const double theta = Geo_Line_Angle(x1, y1, x2, y2);
    const double c = std::cos(theta), sn = std::sin(theta);
    const double sx = s->scale_x, sy = s->scale_y;
    const int mode = s->dimension_mode;
    const bool at_first = !(mode & 0x01), at_second = !(mode & 0x02);

    Plot_Line(x1 - c * h / sx, y1 - sn * h / sy, x2 + c * h / sx, y2 + sn * h / sy);
    if (at_first)
        Plot_Line(x1 - 4.0 * sn * h / sx, y1 + 4.0 * c * h / sy, x1 + 2.0 * sn * h / sx,
                  y1 - 2.0 * c * h / sy);
    if (at_second)
        Plot_Line(x2 - 4.0 * sn * h / sx, y2 + 4.0 * c * h / sy, x2 + 2.0 * sn * h / sx,
                  y2 - 2.0 * c * h / sy);
    if (!(mode & 0x08)) {
        if (at_first) End_Stroke(x1, y1, theta, h);
        if (at_second) End_Stroke(x2, y2, theta, h);
    } else {
        Plot_Write_Fill(0);
        if (at_first) End_Dot(x1, y1);
        if (at_second) End_Dot(x2, y2);
    }

    double angle = (theta + (s->y_down ? PI : 0.0)) * s->axis_sign;
    while (angle > TWO_PI) angle -= TWO_PI;
    s->text_angle = angle;
    if (s->plot_file) Plot_Set_Font(2);
    const double text_height = 2.1 * h;
    Plot_Graphic_Printf(" 13 %lf\n", Plot_Print_Value(text_height, 6));
    Plot_Graphic_Printf(" 8 %d\n", 6);

    bool raised = position == 0 && length < threshold;
    double k = 0.8, result = 0.0;
    if (!raised) {
        s->dimension_raised = 0;
    } else if (s->dimension_alternate && s->dimension_raised) {
        k = 4.0;
        result = 3.2;
        s->dimension_raised = 0;
    } else {
        k = 2.8;
        result = 2.0;
        s->dimension_raised = 1;
    }
    const double o = 2.0 * h * k / sy;
    const double n = static_cast<double>(std::strlen(text));
    double tx, ty;
    if (position == -1) {
        tx = x1 - sn * o - c * n * h / sx;
        ty = y1 + c * o - sn * n * h / sy;
    } else if (position == 1) {
        tx = x2 - sn * o + c * n * h / sx;
        ty = y2 + c * o + sn * n * h / sy;
    } else {
        tx = (x1 + x2) / 2.0 - sn * o;
        ty = (y1 + y2) / 2.0 + c * o;
    }
    Plot_Text_Centred_Angle(tx, ty, text);
    if (*superscript) {
        Plot_Graphic_Printf(" 13 %lf\n", Plot_Print_Value(0.75 * text_height, 6));
        double u = s->axis_sign * 0.4 * n * text_height / sx;
        double v = 0.25 * text_height / sy;
        Plot_Text_Rotated(tx + c * u - sn * v, ty + sn * u + c * v, superscript);
    }
    Plot_End_Object();
    return result;
}

double Plot_Dimension_Cm(int position_request, double x1, double y1, double x2, double y2,
                         double h, double factor) {
    const double f_abs = std::fabs(factor);
    if (!(f_abs > 0.0) || !std::isfinite(f_abs)) return 0.0;
    double value = Num_Round(std::hypot(x2 - x1, y2 - y1) / f_abs, 1);
    if (!std::isfinite(value)) return 0.0;
    double whole = std::trunc(value + 0.0001);
    double rest = value - whole;
    Number_Text superscript = {""};
    if (factor <= 0.0)
        superscript = Format("%.0lf", rest * 10.0, 0);
    else if (rest >= 0.74999)
        whole = Num_Round(value, 0);
    else if (rest >= 0.25)
        std::snprintf(superscript.text, sizeof superscript.text, "5");
    Number_Text text = whole < 100.0 || (Plot_Get_State()->dimension_mode & 0x10)
                           ? Format("%.0f", whole, 0)
                           : Format("%.2f", whole * 0.01, 2);
    double needed = 2.0 * h * static_cast<double>(std::strlen(text.text)) / (f_abs * Plot_Get_State()->scale_max);
    int position;
    double threshold;
    Position_For(position_request, needed, whole, f_abs, &position, &threshold);
    return Plot_Dimension_Line(x1, y1, x2, y2, h, text.text, superscript.text, threshold, position);
}

double Plot_Dimension_M(double x1, double y1, double x2, double y2, double h) {
    double length = Num_Round(std::hypot(x2 - x1, y2 - y1), 3);
    if (!(length >= 0.01) || !std::isfinite(length)) return 0.0;
    double cm = length * 100.0;
    double whole = std::trunc(cm + 0.0001);
    double rest = Num_Round(cm - whole, 2);
    bool half = rest >= 0.25 && rest < 0.74999;
    Number_Text text, superscript = {""};
    if (length < 1.0 && !(Plot_Get_State()->dimension_mode & 0x10)) {
        if (half) {
            text = Format("%.0f", whole, 0);
            std::snprintf(superscript.text, sizeof superscript.text, "5");
        } else {
            text = Format("%.0f", cm, 0);
        }
    } else {
        if (Num_Round(cm - 0.75 - whole, 2) >= 0.0) whole += 1.0;
        text = Format("%.2f", whole * 0.01, 2);
        if (half) std::snprintf(superscript.text, sizeof superscript.text, "5");
    }
    double threshold = h * 1.68 * static_cast<double>(std::strlen(text.text)) / Plot_Get_State()->scale_x;
    return Plot_Dimension_Line(x1, y1, x2, y2, h, text.text, superscript.text, threshold, 0);
}

double Plot_Dimension_Mm(double x1, double y1, double x2, double y2, double h,
                         int position_request) {
    double value = Num_Round(std::hypot(x2 - x1, y2 - y1), 1);
    if (!std::isfinite(value)) return 0.0;
    double whole = std::trunc(value + 0.0001);
    double rest = value - whole;
    Number_Text superscript = {" "};
    if (rest >= 0.05) superscript = Format("%.0lf", rest * 10.0, 0);
    Number_Text text = Format("%.0f", whole, 0);
    double needed = 2.0 * h * static_cast<double>(std::strlen(text.text)) / Plot_Get_State()->scale_max;
    int position;
    double threshold;
    Position_For(position_request, needed, whole, 1.0, &position, &threshold);
    return Plot_Dimension_Line(x1, y1, x2, y2, h, text.text, superscript.text, threshold, position);
}

double Plot_Dimension(double x1, double y1, double x2, double y2, double h, double factor,
                      int position_request) {
    if (factor > -1e-5 && factor < 1e-5) return 0.0;
    return Plot_Dimension_Cm(position_request, x1, y1, x2, y2, h, factor);
}

int Plot_Add_Dimension_Point(Ptrarr* list, double x, double y) {
    if (!list) return 0;
    Dimension_Point* point = static_cast<Dimension_Point*>(std::malloc(sizeof(Dimension_Point)));
    if (!point) return 0;
    point->x = x;
    point->y = y;
    if (!Ptrarr_Insert(list, Ptrarr_Count(list), point)) {
        std::free(point);
        return 0;
    }
    return 1;
}

double Plot_Dimension_Chain(Ptrarr* list, const char* unit, int direction, double coordinate,
                            double h, double factor, int position_request) {
    if (!list || direction < 0 || direction > 3 || Count_Points(list) < 2) return 0.0;
    static const Ptrarr_Item_Compare ORDER[4] = {Plot_Compare_X_Desc, Plot_Compare_Y_Desc,
                                                 Plot_Compare_X_Asc, Plot_Compare_Y_Asc};
    Ptrarr_Sort(list, ORDER[direction]);
    const bool horizontal = direction % 2 == 0;
    std::vector<Dimension_Point*> points = Chain_Points(list);
    double result = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Dimension_Point* a = points[i];
        Dimension_Point* b = points[i + 1];
        if (horizontal) {
            if (std::fabs(a->x - b->x) < 1e-5) continue;
            a->y = b->y = coordinate;
        } else {
            if (std::fabs(a->y - b->y) < 1e-5) continue;
            a->x = b->x = coordinate;
        }
        double r = Dimension_By_Unit(unit, a->x, a->y, b->x, b->y, h, factor, position_request);
        if (r > result) result = r;
    }
    Free_Chain(list);
    return result;
}

double Plot_Dimension_Chain_Along(Ptrarr* list, const char* unit, double x0, double y0,
                                  double angle, double h, double factor, int position_request) {
    if (!list || Count_Points(list) < 2) return 0.0;
    double rx = x0, ry = y0;
    Geo_Transform_To_Local(&rx, &ry, 1, 0.0, 0.0, angle, 1.0);
    std::vector<Dimension_Point*> points = Chain_Points(list);
    double xmin = HUGE_VAL, xmax = -HUGE_VAL;
    for (Dimension_Point* p : points) {
        double x = p->x, y = p->y;
        Geo_Transform_To_Local(&x, &y, 1, 0.0, 0.0, angle, 1.0);
        y = ry;
        Geo_Transform_To_Global(&x, &y, 1, 0.0, 0.0, angle, 1.0);
        p->x = x;
        p->y = y;
        xmin = std::fmin(xmin, x);
        xmax = std::fmax(xmax, x);
    }
    // A vertical line keeps its points in the order of y.
    bool vertical = Num_Round(xmax - xmin, 5) == 0.0;
    Ptrarr_Sort(list, vertical ? Plot_Compare_Y_Asc : Plot_Compare_X_Asc);
    points = Chain_Points(list);
    double result = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        double r = Dimension_By_Unit(unit, points[i]->x, points[i]->y, points[i + 1]->x,
                                     points[i + 1]->y, h, factor, position_request);
        if (r > result) result = r;
    }
    Free_Chain(list);
    return result;
}

void Plot_Dimension_Projected(int n, const double* xs, const double* ys, double x1, double y1,
                              double x2, double y2, double h) {
    if (n < 2 || !xs || !ys) return;
    double* px = nullptr;
    double* py = nullptr;
    Alloc_Dup_Doubles(n, &px, xs);
    Alloc_Dup_Doubles(n, &py, ys);
    int* index = static_cast<int*>(Alloc_Or_Exit(nullptr, sizeof(int) * static_cast<size_t>(n), 1));
    Geo_Project_On_Line(n, px, py, x1, y1, x2, y2);
    if (Num_Round(std::fabs(x2 - x1), 5) == 0.0)
        Num_Sort_Index_Dir(n, py, index, y1 < y2);
    else
        Num_Sort_Index_Dir(n, px, index, x1 < x2);
    for (int i = 0; i + 1 < n; ++i)
        Plot_Dimension_M(px[index[i]], py[index[i]], px[index[i + 1]], py[index[i + 1]], h);
    Alloc_Free(&px);
    Alloc_Free(&py);
    Alloc_Free(&index);
}

// Absent records sort last in every order.
int Plot_Compare_X_Desc(const void* a, const void* b) {
    if (!a || !b) return a ? -1 : (b ? 1 : 0);
    return Compare(Point_Of(b)->x, Point_Of(a)->x);
}

int Plot_Compare_X_Asc(const void* a, const void* b) {
    if (!a || !b) return a ? -1 : (b ? 1 : 0);
    return Compare(Point_Of(a)->x, Point_Of(b)->x);
}

int Plot_Compare_Y_Desc(const void* a, const void* b) {
    if (!a || !b) return a ? -1 : (b ? 1 : 0);
    return Compare(Point_Of(b)->y, Point_Of(a)->y);
}

int Plot_Compare_Y_Asc(const void* a, const void* b) {
    if (!a || !b) return a ? -1 : (b ? 1 : 0);
    return Compare(Point_Of(a)->y, Point_Of(b)->y);
}
