// Reinforcing-bar arithmetic: standard diameters, bar counts, areas and
// spacings.
#include "catalogues/bewehrung.h"

#include <climits>
#include <cmath>

#include "support/numtool.h"

const double Bst_Diameters[BST_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                                  0.020, 0.025, 0.028, 0.032, 0.018, 0.022};

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int STANDARD_COUNT = 10;  // positions 0 .. 9 ascending

// A real count as int; -1 when it is not finite or beyond int.
int To_Count(double v) {
    if (!std::isfinite(v) || v > INT_MAX || v < INT_MIN) return -1;
    return static_cast<int>(v);
}

}  // namespace

double Bst_Round_Down_Diameter(double d) {
    if (!(d > Bst_Diameters[0])) return -1.0;
    double rounded = Num_Round(d, 6);
    for (int i = STANDARD_COUNT - 1; i >= 0; --i)
        if (rounded > Bst_Diameters[i]) return Bst_Diameters[i];
    return -1.0;
}

double Bst_Calc_Axis_Distance(double a, double b, int c, double e) {
    return static_cast<unsigned>(c) <= 1u ? a + b + e / 2.0 : a + b + e;
}

int Bst_Calc_Bar_Count(double x, double d) { return To_Count(std::ceil(x * 4.0 / PI / (d * d))); }

int Bst_Calc_Bar_Count_Groups(double x, double d, int n, double e) {
    return To_Count(std::ceil((x - e) * 4.0 / PI / (d * d * std::abs(n))));
}

double Bst_Calc_Area(double n, double d) { return Num_Round(n * PI / 4.0 * d * d, 6); }

double Bst_Calc_Bundle_Area(double n, double m, double d) {
    if (!(m >= 0.0)) return 0.0;
    double root = d * std::sqrt(m);
    double a = n * PI / 4.0 * root * root;
    return a < 0.0 ? 0.0 : a;
}

double Bst_Calc_Area_Per_Spacing(double s, double d) {
    if (!(std::fabs(s) >= 0.00000001)) return 0.0;
    return Num_Round(d * d * PI / 4.0 / s, 6);
}

double Bst_Calc_Area_Per_Spacing_Rounded(double s, double d) {
    if (!(std::fabs(s) >= 0.00000001)) return 0.0;
    double v = d * d * PI / 4.0 / s * 100.0;
    double f = std::floor(v);
    return v - f > 0.4999 ? (f + 0.5) * 0.01 : f * 0.01;
}

int Bst_Calc_Count_For_Spacing(double l, double s) {
    int n = To_Count(std::trunc(l / s + 1.0));
    if (n == -1 && !std::isfinite(l / s + 1.0)) return -1;
    return n < 2 ? 2 : n;
}

int Bst_Calc_Gap_Count(double w, double c, double s, double d) {
    double g = w - d - 2.0 * c;
    double f = d + s;
    if (f > g) return 0;
    return To_Count(std::trunc(g / f));
}

double Bst_Calc_Spacing(int n, double l) { return n < 2 ? 1e100 : l / (n - 1); }

double Bst_Calc_Circle_Spacing(int n, double r) { return n < 1 ? 1e100 : 2.0 * r * std::sin(PI / n); }

int Bst_Calc_Circle_Count(double s, double r) {
    double q = s / (2.0 * r);
    if (!(q > 0.0 && q <= 1.0)) return -1;
    return To_Count(std::trunc(PI / std::asin(q)));
}

int Bst_Find_Diameter_For_Area(double x, int n, int m) {
    for (int i = 0; i < STANDARD_COUNT; ++i) {
        double d = Bst_Diameters[i];
        if (Num_Round(Num_Round(d * d * n * PI / 4.0, 6) * m - x, 6) >= 0.0) return i;
    }
    return -1;
}

int Bst_Find_Count_And_Diameter(double x, int n, int first, int last, int m, int* count, int* position) {
    // Guards against a search without end: an empty or foreign range of
    // positions, no groups, an area that is no number, or far more bars than
    // any section holds.
    if (first > last || first < 0 || last >= BST_DIAMETER_COUNT || m <= 0 || !std::isfinite(x)) return -1;
    if (n > BST_COUNT_LIMIT) return -1;
    for (int c = n; c <= BST_COUNT_LIMIT; ++c) {
        for (int i = first; i <= last; ++i) {
            double d = Bst_Diameters[i];
            if (m * Num_Round(c * PI / 4.0 * d * d, 6) >= x) {
                if (count) *count = c;
                if (position) *position = i;
                return c;
            }
        }
    }
    return -1;
}
