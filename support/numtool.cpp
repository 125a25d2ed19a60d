// Numeric helpers: rounding, sorting with tolerance, unique sorting,
// extremes and table interpolation.
#include "support/numtool.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "support/urto.h"

namespace {

// Exact powers of ten for the rounding rule.
constexpr double Powers_Of_Ten[14] = {1e0, 1e1, 1e2, 1e3, 1e4,  1e5,  1e6,
                                      1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};

constexpr double Tolerance = 1e-5;

// Key tables the index comparators read; set by the sorting operations.
const double* Key_Doubles = nullptr;
const int* Key_Ints = nullptr;

Num_Extremes_Record Extremes = {-1e100, 1e100, -1, -1};

int Cmp_Tolerant(double a, double b) {
    double d = a - b;
    if (d > -Tolerance && d < Tolerance) return 0;
    return a > b ? 1 : -1;
}

// Stable merge sort with a comparator in qsort form. Unlike the library's
// sorts it stays within the array when the comparator is not transitive (as
// tolerance comparisons are).
template <class T>
void Merge_Sort(T* data, int n, int (*cmp)(const void*, const void*)) {
    if (!data || n < 2) return;
    std::vector<T> work(static_cast<std::size_t>(n));
    T* from = data;
    T* to = work.data();
    for (int width = 1; width < n; width *= 2) {
        for (int lo = 0; lo < n; lo += 2 * width) {
            int mid = lo + width < n ? lo + width : n;
            int hi = lo + 2 * width < n ? lo + 2 * width : n;
            int i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                if (cmp(&from[j], &from[i]) < 0)
                    to[k++] = from[j++];
                else
                    to[k++] = from[i++];
            }
            while (i < mid) to[k++] = from[i++];
            while (j < hi) to[k++] = from[j++];
        }
        T* t = from;
        from = to;
        to = t;
    }
    if (from != data) std::memcpy(data, from, static_cast<std::size_t>(n) * sizeof(T));
}

void Fill_Index(int* index, int n) {
    for (int i = 0; i < n; ++i) index[i] = i;
}

// Index of the extreme and its value; first of equals wins.
void Scan_Extremes(int n, const double* values) {
    Extremes = {-1e100, 1e100, -1, -1};
    if (n < 1 || !values) return;
    for (int i = 0; i < n; ++i) {
        if (values[i] > Extremes.max) {
            Extremes.max = values[i];
            Extremes.max_index = i;
        }
        if (values[i] < Extremes.min) {
            Extremes.min = values[i];
            Extremes.min_index = i;
        }
    }
}

}  // namespace

const Num_Extremes_Record& Num_Extremes = Extremes;

double Num_Round(double x, int digits) {
    if (!std::isfinite(x)) return x;
    if (digits <= 13) {
        double p = digits >= 0 ? Powers_Of_Ten[digits] : std::pow(10.0, digits);
        if (p == 0.0) return x;
        double v = x * p;
        // Beyond 2^52 a double holds no fraction; adding 0.5 would only
        // disturb the last bit.
        if (!(std::fabs(v) < 4503599627370496.0)) return x;
        // floor(v + 0.5) without the rounding error of the addition.
        double f = std::floor(v);
        if (v - f >= 0.5) f += 1.0;
        return f / p;
    }
    // Through the printed text, in the C numeric form whatever the locale.
    char text[200];
    double shifted = x + std::pow(10.0, -6.0 - digits);
    auto printed = std::to_chars(text, text + sizeof text - 1, shifted, std::chars_format::fixed,
                                 digits);
    if (printed.ec != std::errc()) return x;
    double result = x;
    std::from_chars(text, printed.ptr, result);
    return result;
}

int Num_Round_Half_Away(double x) {
    if (std::isnan(x)) return 0;
    const double r = x >= 0.0 ? x + 0.5 : x - 0.5;
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

int Num_Half(int w) { return Num_Round_Half_Away(w / 2.0); }

double Num_Without_Negative_Zero(double x) { return x == 0.0 ? 0.0 : x; }

void Num_Store(double* out, double value) {
    if (out) *out = value;
}

void Num_Store(int* out, int value) {
    if (out) *out = value;
}

bool Num_Is_Positive_Finite(double x) { return std::isfinite(x) && x > 0.0; }

double Num_Pow(double a, double b) {
    if (a <= 0.0) return 0.0;
    if (b == 2.0) return a * a;
    return std::pow(a, b);
}

bool Num_In_Range(int value, int low, int high) { return value >= low && value <= high; }

bool Num_Is_Finite(double x) { return std::isfinite(x); }

bool Num_All_Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

double Num_Finite_Or_Zero(double x) { return std::isfinite(x) ? x : 0.0; }

double Num_Positive_Or_Zero(double x) { return std::isfinite(x) && x > 0.0 ? x : 0.0; }

int Num_Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

int Num_Digit_Count(int n) {
    double x = n;
    int count = 0;
    do {
        x *= 0.1;
        ++count;
    } while (std::floor((x - 1.0) * 1e8 + 0.5) * 1e-8 >= 0.0);
    return count;
}

int Num_Cmp_Double_Asc(const void* a, const void* b) {
    return Cmp_Tolerant(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int Num_Cmp_Double_Desc(const void* a, const void* b) {
    return Cmp_Tolerant(*static_cast<const double*>(b), *static_cast<const double*>(a));
}

int Num_Cmp_Index_Asc(const void* a, const void* b) {
    return Cmp_Tolerant(Key_Doubles[*static_cast<const int*>(a)],
                        Key_Doubles[*static_cast<const int*>(b)]);
}

int Num_Cmp_Index_Desc(const void* a, const void* b) {
    return Cmp_Tolerant(Key_Doubles[*static_cast<const int*>(b)],
                        Key_Doubles[*static_cast<const int*>(a)]);
}

int Num_Cmp_Int_Index_Asc(const void* a, const void* b) {
    int x = Key_Ints[*static_cast<const int*>(a)];
    int y = Key_Ints[*static_cast<const int*>(b)];
    return x > y ? 1 : (x < y ? -1 : 0);
}

int Num_Cmp_Int_Index_Desc(const void* a, const void* b) {
    return Num_Cmp_Int_Index_Asc(b, a);
}

void Num_Sort_Index(const double* values, int* index, int n) {
    Num_Sort_Index_Dir(n, values, index, 1);
}

void Num_Sort_Index_Dir(int n, const double* values, int* index, int ascending) {
    if (n < 1 || !values || !index) return;
    Fill_Index(index, n);
    Key_Doubles = values;
    Merge_Sort(index, n, ascending ? Num_Cmp_Index_Asc : Num_Cmp_Index_Desc);
}

void Num_Sort_Int_Index_Dir(int n, const int* values, int* index, int ascending) {
    if (n < 1 || !values || !index) return;
    Fill_Index(index, n);
    Key_Ints = values;
    Merge_Sort(index, n, ascending ? Num_Cmp_Int_Index_Asc : Num_Cmp_Int_Index_Desc);
}

void Num_Sort_Doubles(int n, double* values, int ascending) {
    Merge_Sort(values, n, ascending ? Num_Cmp_Double_Asc : Num_Cmp_Double_Desc);
}

int Num_Sort_Unique(int n, double* values, int ascending, int digits) {
    if (n < 1 || !values) return 0;
    Num_Sort_Doubles(n, values, ascending);
    double* kept = static_cast<double*>(
        Alloc_Or_Exit(nullptr, static_cast<std::size_t>(n) * sizeof(double), 0));
    int count = 0;
    kept[count++] = values[0];
    for (int i = 1; i < n; ++i)
        if (Num_Round(std::fabs(values[i] - values[i - 1]), digits) != 0.0)
            kept[count++] = values[i];
    std::memcpy(values, kept, static_cast<std::size_t>(count) * sizeof(double));
    Alloc_Free(&kept);
    return count;
}

void Num_Sort_Pairs(int n, double* keys, int ascending, double* seconds, int order_ties,
                    int digits) {
    if (n < 1 || !keys) return;
    std::vector<double> key_copy(keys, keys + n);
    std::vector<double> second_copy;
    if (seconds) second_copy.assign(seconds, seconds + n);
    std::vector<int> order(static_cast<std::size_t>(n));
    Num_Sort_Index_Dir(n, key_copy.data(), order.data(), ascending);

    if (order_ties > 0 && seconds) {
        int i = 0;
        while (i < n) {
            int j = i;
            while (j + 1 < n &&
                   Num_Round(std::fabs(key_copy[order[j + 1]] - key_copy[order[j]]), digits) ==
                       0.0)
                ++j;
            if (j > i) {
                Key_Doubles = second_copy.data();
                Merge_Sort(order.data() + i, j - i + 1, Num_Cmp_Index_Asc);
            }
            i = j + 1;
        }
    }
    for (int k = 0; k < n; ++k) {
        keys[k] = key_copy[order[k]];
        if (seconds) seconds[k] = second_copy[order[k]];
    }
    Key_Doubles = nullptr;
}

void Num_Swap_Doubles(double* a, double* b) {
    if (!a || !b) return;
    double t = *a;
    *a = *b;
    *b = t;
}

int Num_Extreme_Index(int n, const double* values, int largest) {
    if (n < 2 || !values) return 0;
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
    return best;
}

double Num_Max(int n, const double* values) {
    Scan_Extremes(n, values);
    return Extremes.max;
}

double Num_Min(int n, const double* values) {
    Scan_Extremes(n, values);
    return Extremes.min;
}

int Num_Max_Index(int n, const double* values) {
    Scan_Extremes(n, values);
    return Extremes.max_index;
}

int Num_Min_Index(int n, const double* values) {
    Scan_Extremes(n, values);
    return Extremes.min_index;
}

double Num_Interpolate_1D(const double* table, int n, int stride, double x, int axis_offset,
                          int value_offset, int extrapolate) {
    if (!table || n < 1) return 0.0;
    auto A = [&](int k) { return table[axis_offset + k * stride]; };
    auto V = [&](int k) { return table[value_offset + k * stride]; };
    if (n == 1) return V(0);

    bool ascending = A(n - 1) > A(0);
    int i = 0, j = 1;
    if (ascending) {
        if (!(x <= A(1))) {
            i = n - 2;
            j = n - 1;
            for (int k = 2; k < n; ++k)
                if (x <= A(k)) {
                    i = k - 1;
                    j = k;
                    break;
                }
        }
    } else if (!(x >= A(1) || n <= 2)) {
        i = n - 2;
        j = n - 1;
        for (int k = 2; k < n; ++k)
            if (x >= A(k)) {
                i = k - 1;
                j = k;
                break;
            }
    }
    if (!extrapolate) {
        bool beyond_last = ascending ? x > A(n - 1) + Tolerance : x < A(n - 1) - Tolerance;
        bool before_first = ascending ? x < A(0) - Tolerance : x > A(0) + Tolerance;
        if (beyond_last) i = j = n - 1;
        else if (before_first) i = j = 0;
    }
    double vi = V(i), vj = V(j);
    if (std::fabs(vi - vj) < Tolerance) return vi;
    double ai = A(i), aj = A(j);
    if (ai != aj) return vi + (vj - vi) / (aj - ai) * (x - ai);
    return x >= 0.0 ? 1e100 : -1e100;
}

double Num_Interpolate_2D(const double* table, int rows, int columns, double x_row, double x_col,
                          int extrapolate) {
    if (!table || rows < 1 || columns < 1) return 0.0;
    const double* body = table + (columns + 1);
    if (columns == 1)
        return Num_Interpolate_1D(body, rows, columns + 1, x_row, 0, 1, extrapolate);
    auto C = [&](int k) { return table[k]; };

    bool descending = C(1) > C(2);
    int l = 1;
    if (!descending) {
        if (x_col > C(2) && columns > 2) {
            l = columns - 1;
            for (int k = 2; k <= columns - 1; ++k)
                if (x_col <= C(k + 1)) {
                    l = k;
                    break;
                }
        }
    } else if (x_col < C(2) && columns > 2) {
        l = columns - 1;
        for (int k = 2; k <= columns - 1; ++k)
            if (x_col >= C(k + 1)) {
                l = k;
                break;
            }
    }
    int c1 = l, c2 = l + 1;
    if (!extrapolate) {
        bool beyond_last =
            descending ? x_col < C(columns) - Tolerance : x_col > C(columns) + Tolerance;
        bool before_first = descending ? x_col > C(1) + Tolerance : x_col < C(1) - Tolerance;
        if (beyond_last) c1 = c2 = columns;
        else if (before_first) c1 = c2 = 1;
    }
    double r1 = Num_Interpolate_1D(body, rows, columns + 1, x_row, 0, c1, extrapolate);
    double r2 = Num_Interpolate_1D(body, rows, columns + 1, x_row, 0, c2, extrapolate);
    if (std::fabs(r1 - r2) < Tolerance) return r1;
    if (C(c1) != C(c2)) return r1 + (r2 - r1) / (C(c2) - C(c1)) * (x_col - C(c1));
    return x_col >= 0.0 ? 1e100 : -1e100;
}

void Num_Format_Shown(double value, int decimals, char* out, std::size_t size) {
    if (!out || size == 0) return;
    const int d = decimals < 0 ? 0 : (decimals > 6 ? 6 : decimals);
    char text[64];
    if (!std::isfinite(value))
        std::snprintf(text, sizeof text, "%s", std::isnan(value) ? "keine Zahl" : (value > 0 ? "unendlich" : "-unendlich"));
    else if (std::fabs(value) >= 1e12)
        std::snprintf(text, sizeof text, "%.3g", value);
    else
        std::snprintf(text, sizeof text, "%.*f", d, value);
    // No sign on a zero.
    const char* shown = text;
    if (text[0] == '-' && std::strspn(text, "-0.") == std::strlen(text)) ++shown;
    std::snprintf(out, size, "%s", shown);
}
