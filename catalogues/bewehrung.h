// Reinforcing bars of the concrete library: standard diameters, bar areas,
// counts and spacings, area rounding. The sheet that adds up bar areas and
// the grade selectors and dialogs are in catalogues/screens/bewehrung_sheets.h.
//
// Lengths and diameters in metres, areas in m² unless stated. Degenerate
// inputs give the sentinels stated (-1, 0, 1e100); no result is infinite or
// not a number for finite input.
#pragma once

inline constexpr int BST_DIAMETER_COUNT = 12;
// Standard diameters by position: 6, 8, 10, 12, 14, 16, 20, 25, 28, 32 mm at
// 0 .. 9, then 18 and 22 mm at 10 and 11.
extern const double Bst_Diameters[BST_DIAMETER_COUNT];

// Largest standard diameter (positions 0 .. 9) strictly below d; 0.032 for d
// above it; -1 when d <= 0.006 (or not a number).
double Bst_Round_Down_Diameter(double d);
// a + b + e/2 when c is 0 or 1, else a + b + e (a negative c counts as large).
double Bst_Calc_Axis_Distance(double a, double b, int c, double e);
// ceil(x 4/pi / d²); -1 when that is no finite int (d = 0).
int Bst_Calc_Bar_Count(double x, double d);
// ceil((x - e) 4/pi / (d² |n|)); -1 when that is no finite int (n = 0).
int Bst_Calc_Bar_Count_Groups(double x, double d, int n, double e);
// Num_Round(n pi/4 d², 6).
double Bst_Calc_Area(double n, double d);
// n pi/4 (d sqrt(m))², 0 when negative (or m negative).
double Bst_Calc_Bundle_Area(double n, double m, double d);
// Num_Round(d² pi/4 / s, 6); 0 when |s| < 1e-8.
double Bst_Calc_Area_Per_Spacing(double s, double d);
// d² pi/4 / s rounded down to half hundredths; 0 when |s| < 1e-8.
double Bst_Calc_Area_Per_Spacing_Rounded(double s, double d);
// trunc(l/s + 1), at least 2; -1 when that is no finite int.
int Bst_Calc_Count_For_Spacing(double l, double s);
// Bars of diameter d at clear spacing s in the width w with cover c: with
// g = w - d - 2c and f = d + s, 0 when f > g, else trunc(g/f); -1 when that
// is no finite int.
int Bst_Calc_Gap_Count(double w, double c, double s, double d);
// l/(n - 1); 1e100 when n < 2.
double Bst_Calc_Spacing(int n, double l);
// 2r sin(pi/n); 1e100 when n < 1.
double Bst_Calc_Circle_Spacing(int n, double r);
// trunc(pi / asin(s/(2r))); -1 when s/(2r) is not in (0, 1].
int Bst_Calc_Circle_Count(double s, double r);
// First position i of 0 .. 9 at which m groups of n bars reach the area x;
// -1 when none.
int Bst_Find_Diameter_For_Area(double x, int n, int m);
// For counts n, n + 1, ... and per count positions first .. last in order,
// the first pair whose m groups reach x; writes both and returns the count.
// -1 (outputs untouched) when first > last, the positions lie outside the
// table, m <= 0, x is not finite or more than BST_COUNT_LIMIT bars would be
// needed.
inline constexpr int BST_COUNT_LIMIT = 100000;
int Bst_Find_Count_And_Diameter(double x, int n, int first, int last, int m, int* count, int* position);
