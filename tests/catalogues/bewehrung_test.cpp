// Reinforcing-bar arithmetic: diameters, areas, counts and spacings, and the
// searches for a diameter or a count that reach an area.
#include "catalogues/bewehrung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double PI = 3.14159265358979323846;
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

TEST(BarDiameters, RoundDownToTheNextSmallerStandardDiameter) {
    struct Case { double d, expected; };
    const Case cases[] = {
        {0.0305, 0.028}, {0.006, -1}, {0.05, 0.032}, {0.028, 0.025}, {0.032, 0.028},
        {0.0061, 0.006}, {0.0, -1},   {-0.01, -1},   {NaN, -1},      {0.019, 0.016},
    };
    for (const Case& c : cases) EXPECT_EQ(Bst_Round_Down_Diameter(c.d), c.expected) << c.d;
    EXPECT_EQ(Bst_Diameters[10], 0.018);
    EXPECT_EQ(Bst_Diameters[11], 0.022);
}

TEST(BarArithmetic, CasesOfTheConcreteLibrary) {
    EXPECT_EQ(Bst_Calc_Bar_Count(0.000314, 0.01), 4);
    EXPECT_EQ(Bst_Calc_Bar_Count_Groups(0.000314 * 2 + 0.0001, 0.01, -2, 0.0001), 4);
    EXPECT_DOUBLE_EQ(Bst_Calc_Area_Per_Spacing_Rounded(15, 10), 5.235);
    EXPECT_DOUBLE_EQ(Bst_Calc_Area_Per_Spacing_Rounded(13, 10), 6.04);  // 604.15 -> 604
    EXPECT_EQ(Bst_Calc_Count_For_Spacing(1.0, 2.0), 2);
    EXPECT_EQ(Bst_Calc_Count_For_Spacing(1.0, 0.15), 7);
    EXPECT_EQ(Bst_Calc_Gap_Count(0.3, 0.03, 0.05, 0.02), 3);
    EXPECT_EQ(Bst_Calc_Gap_Count(0.1, 0.03, 0.05, 0.02), 0);
    EXPECT_NEAR(Bst_Calc_Circle_Spacing(4, 0.1), 0.141421356, 1e-8);
    EXPECT_EQ(Bst_Calc_Circle_Count(0.1414, 0.1), 4);
    EXPECT_EQ(Bst_Calc_Circle_Count(0.15, 0.1), 3);
    EXPECT_EQ(Bst_Calc_Spacing(5, 1.0), 0.25);
    EXPECT_EQ(Bst_Calc_Spacing(1, 1.0), 1e100);
    EXPECT_EQ(Bst_Calc_Circle_Spacing(0, 0.1), 1e100);
    EXPECT_DOUBLE_EQ(Bst_Calc_Area(3, 0.012), 0.000339);
    EXPECT_NEAR(Bst_Calc_Bundle_Area(2, 3, 0.01), 2 * PI / 4 * 0.0003, 1e-15);
    EXPECT_EQ(Bst_Calc_Bundle_Area(-2, 3, 0.01), 0.0);
    EXPECT_DOUBLE_EQ(Bst_Calc_Area_Per_Spacing(0.1, 0.01), 0.000785);
    EXPECT_EQ(Bst_Calc_Area_Per_Spacing(1e-9, 0.01), 0.0);
    EXPECT_EQ(Bst_Calc_Area_Per_Spacing_Rounded(0.0, 0.01), 0.0);
    struct Axis { int c; double expected; };
    for (const Axis& a : {Axis{0, 0.035}, Axis{1, 0.035}, Axis{2, 0.04}, Axis{-1, 0.04}})
        EXPECT_DOUBLE_EQ(Bst_Calc_Axis_Distance(0.02, 0.01, a.c, 0.01), a.expected) << a.c;
}

// Zero divisors and impossible geometry give the sentinels, never a value
// that is no number or an int conversion out of range.
TEST(BarArithmetic, DegenerateInputGivesSentinels) {
    EXPECT_EQ(Bst_Calc_Bar_Count(0.001, 0.0), -1);
    EXPECT_EQ(Bst_Calc_Bar_Count(NaN, 0.01), -1);
    EXPECT_EQ(Bst_Calc_Bar_Count_Groups(0.001, 0.01, 0, 0.0), -1);
    EXPECT_EQ(Bst_Calc_Count_For_Spacing(1.0, 0.0), -1);
    EXPECT_EQ(Bst_Calc_Count_For_Spacing(1.0, -5.0), 2);
    EXPECT_EQ(Bst_Calc_Gap_Count(0.3, 0.0, -0.01, 0.01), -1);  // f = 0
    EXPECT_EQ(Bst_Calc_Circle_Count(0.3, 0.1), -1);            // s > 2r
    EXPECT_EQ(Bst_Calc_Circle_Count(0.0, 0.1), -1);
    EXPECT_EQ(Bst_Calc_Circle_Count(0.1, 0.0), -1);
}

TEST(BarSearch, DiameterForAnArea) {
    const double ten_of_32 = std::round(0.032 * 0.032 * PI / 4 * 1e6) / 1e6 * 10;
    EXPECT_EQ(Bst_Find_Diameter_For_Area(ten_of_32 + 0.000001, 1, 10), -1);
    EXPECT_EQ(Bst_Find_Diameter_For_Area(ten_of_32, 1, 10), 9);
    EXPECT_EQ(Bst_Find_Diameter_For_Area(0.0, 1, 10), 0);
    EXPECT_EQ(Bst_Find_Diameter_For_Area(0.000339, 3, 1), 3);  // 3 bars of 12 mm
    EXPECT_EQ(Bst_Find_Diameter_For_Area(NaN, 3, 1), -1);
}

TEST(BarSearch, CountAndDiameterForAnArea) {
    int count = -7, position = -7;
    // 2 bars of 20 mm (6.28 cm²) come before 3 bars of 14 mm (4.62 cm²):
    // the count is searched first, the diameter for each count.
    EXPECT_EQ(Bst_Find_Count_And_Diameter(0.00045, 2, 0, 9, 1, &count, &position), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(position, 6);
    EXPECT_EQ(Bst_Find_Count_And_Diameter(0.00045, 2, 0, 5, 1, &count, &position), 3);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(Bst_Find_Count_And_Diameter(0.0, 2, 3, 3, 1, &count, &position), 2);
    EXPECT_EQ(position, 3);
    // Two groups halve the count.
    EXPECT_EQ(Bst_Find_Count_And_Diameter(0.000904, 1, 3, 3, 2, &count, &position), 4);
}

// Inputs with which the search would never end return -1 at once and leave
// the outputs alone.
TEST(BarSearch, CountSearchWithoutEndIsRefused) {
    struct Case { double x; int n, first, last, m; };
    const Case cases[] = {
        {0.001, 1, 5, 2, 1},  {0.001, 1, 0, 9, 0},   {0.001, 1, 0, 9, -3}, {NaN, 1, 0, 9, 1},
        {Inf, 1, 0, 9, 1},    {0.001, 1, -1, 9, 1},  {0.001, 1, 0, 12, 1}, {1e300, 1, 0, 9, 1},
        {0.001, 2000000000, 0, 9, 1},
    };
    for (const Case& c : cases) {
        int count = -7, position = -7;
        EXPECT_EQ(Bst_Find_Count_And_Diameter(c.x, c.n, c.first, c.last, c.m, &count, &position), -1)
            << c.x << " " << c.first << ".." << c.last << " m " << c.m;
        EXPECT_EQ(count, -7);
        EXPECT_EQ(position, -7);
    }
}

}  // namespace
