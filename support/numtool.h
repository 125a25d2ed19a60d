// Numeric helpers: the program's one rounding rule, tests for finite values,
// sorting with a tolerance of 1e-5, unique sorting, extremes and 1-D / 2-D
// table interpolation.
// Not thread-safe: key tables, extremes and rounding buffers are shared.
#pragma once

#include <cstddef>

#include <initializer_list>

// x rounded to digits decimals, halves towards plus infinity:
// floor(x * 10^digits + 0.5) / 10^digits.
double Num_Round(double x, int digits);

// A value as the user reads it in a message: the decimal point, decimals
// (0 to 6) as given, no sign on a zero, "%.3g" from 1e12 on (beyond every
// field's width) and the words "keine Zahl" / "unendlich" / "-unendlich"
// for what is not finite. Written into out (size bytes, always ended).
void Num_Format_Shown(double value, int decimals, char* out, std::size_t size);
// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3); held
// inside the int range, NaN gives 0.
int Num_Round_Half_Away(double x);
// Half of w, rounded half away from zero (5 -> 3, -5 -> -3).
int Num_Half(int w);
// x, with -0 turned into 0 (for writing).
double Num_Without_Negative_Zero(double x);
// Stores value in *out when out is not NULL (results a caller may skip).
void Num_Store(double* out, double value);
void Num_Store(int* out, int value);
// 0 for a <= 0; a * a for b == 2; else a to the power b.
double Num_Pow(double a, double b);
// Number of decimal digits of n (1 for any negative n).
int Num_Digit_Count(int n);

// true when low <= value <= high.
bool Num_In_Range(int value, int low, int high);
// true when x is neither infinite nor NaN.
bool Num_Is_Finite(double x);
// true when every value is neither infinite nor NaN (also for no values).
bool Num_All_Finite(std::initializer_list<double> values);
// true when x is finite and above 0 (a usable divisor).
bool Num_Is_Positive_Finite(double x);
// x when it is finite, else 0 (for NaN and both infinities).
double Num_Finite_Or_Zero(double x);
// x when it is finite and above 0, else 0 (also for -0.0, negatives, NaN
// and both infinities).
double Num_Positive_Or_Zero(double x);
// value held within low..high (low when it lies below, high when above;
// low <= high expected).
int Num_Clamp(int value, int low, int high);

// qsort comparators: values closer than 1e-5 compare equal.
int Num_Cmp_Double_Asc(const void* a, const void* b);
int Num_Cmp_Double_Desc(const void* a, const void* b);
// The same on the doubles of the current key table at two int indices.
int Num_Cmp_Index_Asc(const void* a, const void* b);
int Num_Cmp_Index_Desc(const void* a, const void* b);
// Exact comparison of the ints of the current int key table.
int Num_Cmp_Int_Index_Asc(const void* a, const void* b);
int Num_Cmp_Int_Index_Desc(const void* a, const void* b);

// Fills index with 0..n-1 ordered ascending by values (values untouched).
void Num_Sort_Index(const double* values, int* index, int n);
void Num_Sort_Index_Dir(int n, const double* values, int* index, int ascending);
void Num_Sort_Int_Index_Dir(int n, const int* values, int* index, int ascending);
// Sorts the doubles in place.
void Num_Sort_Doubles(int n, double* values, int ascending);
// Sorts and drops values whose difference to their sorted predecessor is 0
// at digits decimals; returns the new count (0 for n < 1).
int Num_Sort_Unique(int n, double* values, int ascending, int digits);
// Sorts keys and the parallel seconds by the keys; with order_ties > 0 runs
// of keys equal at digits decimals are ordered ascending by their seconds.
void Num_Sort_Pairs(int n, double* keys, int ascending, double* seconds, int order_ties,
                    int digits);
void Num_Swap_Doubles(double* a, double* b);

// Extremes of the last Num_Max / Num_Min / Num_Max_Index / Num_Min_Index.
struct Num_Extremes_Record {
    double max;
    double min;
    int max_index;
    int min_index;
};
extern const Num_Extremes_Record& Num_Extremes;

// Index of the largest (largest != 0) or smallest value, first of equals;
// 0 for n < 2.
int Num_Extreme_Index(int n, const double* values, int largest);
// Largest / smallest value (-1e100 / 1e100 for n < 1).
double Num_Max(int n, const double* values);
double Num_Min(int n, const double* values);
// Index of the largest / smallest value, -1 for n <= 0.
int Num_Max_Index(int n, const double* values);
int Num_Min_Index(int n, const double* values);

// Piecewise-linear value at x of the n points (table[axis_offset + k*stride],
// table[value_offset + k*stride]). Without extrapolation x is held at the
// table's ends (1e-5 tolerance); a vertical step gives +-1e100 by the sign
// of x.
double Num_Interpolate_1D(const double* table, int n, int stride, double x, int axis_offset,
                          int value_offset, int extrapolate);
// Bilinear value of a table of (rows + 1) x (columns + 1) doubles stored row
// by row: row 0 holds the column axis from entry 1 on, column 0 the row axis
// from row 1 on.
double Num_Interpolate_2D(const double* table, int rows, int columns, double x_row, double x_col,
                          int extrapolate);
