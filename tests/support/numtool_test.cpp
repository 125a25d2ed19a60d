// Rounding, sorting with tolerance, unique sorting, extremes, interpolation.
#include "support/numtool.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "support/urto.h"

namespace {

TEST(NumRound, HalvesGoUpAndDigitsUpToThirteen) {
    struct Case { double x; int digits; double want; } cases[] = {
        {2.5, 0, 3},        {-2.5, 0, -2},        {-2.51, 0, -3},     {0.125, 2, 0.13},
        {1.2345, 3, 1.235}, {-1.2345, 3, -1.234}, {0.0, 5, 0.0},      {12.0, 0, 12.0},
        {0.49999999999999994, 0, 0.0},            // just below a half stays down
        {4503599627370497.0, 0, 4503599627370497.0},  // no fraction left to round
        {1e300, 13, 1e300}, {123.456, 13, 123.456}, {2.675, 13, 2.675},
    };
    for (const auto& c : cases) EXPECT_EQ(Num_Round(c.x, c.digits), c.want) << c.x << " " << c.digits;
}

TEST(NumRound, FourteenDigitsAndMoreGoThroughThePrintedText) {
    struct Case { double x; int digits; double want; } cases[] = {
        {0.1, 14, 0.1},
        {1.0 / 3.0, 14, 0.33333333333333},
        {2.0 / 3.0, 15, 0.666666666666667},
        {-2.5, 20, -2.5},
        {1234.5678, 16, 1234.5678},
    };
    for (const auto& c : cases) EXPECT_EQ(Num_Round(c.x, c.digits), c.want) << c.digits;
    // Printed forms that do not fit the text buffer leave the value as it is.
    EXPECT_EQ(Num_Round(1e300, 14), 1e300);
    EXPECT_EQ(Num_Round(0.25, 400), 0.25);
    EXPECT_EQ(Num_Round(0.25, 1000000), 0.25);
}

TEST(NumRound, ThePrintedTextIgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this system";
    // Under a decimal comma the printed "0,33333333333333" must still round.
    const double rounded = Num_Round(1.0 / 3.0, 14);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(rounded, 0.33333333333333);
}

// A value as a message shows it: the decimal point, the decimals given
// (clamped to 0..6), no sign on a zero, the exponent form from 1e12 on, words
// for what is not finite, and a text cut to the room given.
TEST(NumFormatShown, PointDecimalsZeroSignExponentAndWords) {
    const struct {
        double value;
        int decimals;
        const char* shown;
    } cases[] = {
        {1.25, 2, "1.25"},          {1.26, 1, "1.3"},
        {-0.04, 1, "0.0"},          {-0.0, 0, "0"},        {-0.06, 1, "-0.1"},
        {3000.0, 1, "3000.0"},      {2.5, -3, "2"},        {1.0 / 3.0, 9, "0.333333"},
        {999999999999.0, 0, "999999999999"},               {1e12, 2, "1e+12"},
        {-1e200, 1, "-1e+200"},     {std::nan(""), 1, "keine Zahl"},
        {HUGE_VAL, 1, "unendlich"}, {-HUGE_VAL, 1, "-unendlich"},
    };
    for (const auto& c : cases) {
        char out[32];
        Num_Format_Shown(c.value, c.decimals, out, sizeof out);
        EXPECT_STREQ(out, c.shown) << c.value << " " << c.decimals;
    }
    char small[4];
    Num_Format_Shown(12345.0, 0, small, sizeof small);
    EXPECT_STREQ(small, "123");
}

TEST(NumBasics, PowAndDigitCount) {
    EXPECT_EQ(Num_Pow(-2, 2), 0);
    EXPECT_EQ(Num_Pow(0, 3), 0);
    EXPECT_EQ(Num_Pow(3, 2), 9);
    EXPECT_DOUBLE_EQ(Num_Pow(4, 0.5), 2);
    struct Case { int n, digits; } cases[] = {
        {0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {999, 3}, {1000, 4},
        {2147483647, 10}, {-5, 1}, {-1000, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Num_Digit_Count(c.n), c.digits) << c.n;
}

// The three finite helpers differ only at non-finite values: the tests say
// whether, the zeroing keeps every finite value (negatives and -0 too).
TEST(NumBasics, FiniteTestsAndZeroing) {
    const double inf = INFINITY, nan = NAN;
    struct Case { double x; bool finite; double zeroed; } cases[] = {
        {1.5, true, 1.5}, {-2.0, true, -2.0}, {0.0, true, 0.0}, {1e308, true, 1e308},
        {inf, false, 0.0}, {-inf, false, 0.0}, {nan, false, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Num_Is_Finite(c.x), c.finite) << c.x;
        EXPECT_EQ(Num_Finite_Or_Zero(c.x), c.zeroed) << c.x;
        EXPECT_EQ(Num_All_Finite({1.0, c.x, -3.0}), c.finite) << c.x;
    }
    EXPECT_TRUE(Num_All_Finite({}));
    EXPECT_FALSE(Num_All_Finite({nan, inf}));
}

TEST(NumSort, ComparatorsTreatCloseValuesAsEqual) {
    double a = 1.0, b = 1.000009, c = 1.00002;
    EXPECT_EQ(Num_Cmp_Double_Asc(&a, &b), 0);
    EXPECT_EQ(Num_Cmp_Double_Asc(&a, &c), -1);
    EXPECT_EQ(Num_Cmp_Double_Asc(&c, &a), 1);
    EXPECT_EQ(Num_Cmp_Double_Desc(&a, &c), 1);
    EXPECT_EQ(Num_Cmp_Double_Desc(&b, &a), 0);

    double v[] = {1.0, 1.000001, 0.5};
    Num_Sort_Doubles(3, v, 1);
    EXPECT_EQ(v[0], 0.5);
    Num_Sort_Doubles(3, v, 0);
    EXPECT_EQ(v[2], 0.5);

    const double keys[] = {3.0, -1.0, 2.0, 3.000001, 0.0};
    int idx[5];
    Num_Sort_Index(keys, idx, 5);
    EXPECT_EQ(idx[0], 1);
    EXPECT_EQ(idx[1], 4);
    EXPECT_EQ(idx[2], 2);
    Num_Sort_Index_Dir(5, keys, idx, 0);
    EXPECT_EQ(idx[3], 4);
    EXPECT_EQ(idx[4], 1);
    EXPECT_EQ(keys[0], 3.0);  // values untouched
    const int ints[] = {5, 1, 4, 1};
    Num_Sort_Int_Index_Dir(4, ints, idx, 1);
    EXPECT_EQ(ints[idx[0]], 1);
    EXPECT_EQ(ints[idx[1]], 1);
    EXPECT_EQ(idx[2], 2);
    EXPECT_EQ(idx[3], 0);
    Num_Sort_Int_Index_Dir(4, ints, idx, 0);
    EXPECT_EQ(idx[0], 0);
    Num_Sort_Index(keys, idx, 0);
    Num_Sort_Index_Dir(-2, nullptr, nullptr, 1);
    Num_Sort_Doubles(-1, nullptr, 1);
}

TEST(NumSort, ToleranceChainsStayWithinTheArray) {
    // Values 0.6e-5 apart: neighbours compare equal, far ones do not. The
    // sort must stay in bounds and still order distinct values.
    std::vector<double> v;
    for (int i = 0; i < 400; ++i) v.push_back(((i * 7919) % 400) * 0.6e-5);
    Num_Sort_Doubles(static_cast<int>(v.size()), v.data(), 1);
    for (std::size_t i = 1; i < v.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_LE(v[j], v[i] + 1e-5 * 400) << i;  // no wild disorder
    EXPECT_LT(v.front(), v.back());
}

TEST(NumSort, UniqueComparesWithSortedPredecessor) {
    struct Case { std::vector<double> in; int asc, digits; std::vector<double> out; } cases[] = {
        {{1.0, 1.004, 1.008, 2.0}, 1, 2, {1.0, 2.0}},
        {{2.0, 1.008, 1.0, 1.004}, 1, 2, {1.0, 2.0}},
        {{1.0, 1.004, 1.008, 2.0}, 1, 3, {1.0, 1.004, 1.008, 2.0}},
        {{1.0, 1.004, 1.008, 2.0}, 0, 2, {2.0, 1.008}},
        {{5.0, 5.0, 5.0}, 1, 0, {5.0}},
        {{-1.0, 1.0}, 1, 0, {-1.0, 1.0}},
        {{7.5}, 1, 2, {7.5}},
    };
    int before = Alloc_Get_Count();
    for (const auto& c : cases) {
        std::vector<double> v = c.in;
        int n = Num_Sort_Unique(static_cast<int>(v.size()), v.data(), c.asc, c.digits);
        ASSERT_EQ(n, static_cast<int>(c.out.size())) << c.digits;
        for (int i = 0; i < n; ++i) EXPECT_EQ(v[i], c.out[i]) << i;
    }
    EXPECT_EQ(Alloc_Get_Count(), before);  // temporary array released
    double one = 1;
    EXPECT_EQ(Num_Sort_Unique(0, &one, 1, 2), 0);
    EXPECT_EQ(Num_Sort_Unique(-4, &one, 1, 2), 0);
    EXPECT_EQ(Num_Sort_Unique(3, nullptr, 1, 2), 0);
}

TEST(NumSort, PairsOrderTiesBySecondValues) {
    struct Case {
        int asc, ties, digits;
        std::vector<double> keys, seconds;
    } cases[] = {
        {1, 1, 2, {1.004, 1.0, 1.0, 3.0}, {5, 7, 9, 0}},
        {0, 1, 2, {3.0, 1.004, 1.0, 1.0}, {0, 5, 7, 9}},
        {1, 1, 3, {1.0, 1.0, 1.004, 3.0}, {7, 9, 5, 0}},
    };
    for (const auto& c : cases) {
        std::vector<double> keys = {3.0, 1.0, 1.004, 1.0};
        std::vector<double> seconds = {0, 9, 5, 7};
        Num_Sort_Pairs(4, keys.data(), c.asc, seconds.data(), c.ties, c.digits);
        EXPECT_EQ(keys, c.keys) << c.asc << c.digits;
        EXPECT_EQ(seconds, c.seconds) << c.asc << c.digits;
    }
    // Without tie ordering the pairs stay together and the keys are sorted.
    std::vector<double> keys = {3.0, 1.0, 2.0, 0.5};
    std::vector<double> seconds = {30, 10, 20, 5};
    Num_Sort_Pairs(4, keys.data(), 1, seconds.data(), 0, 2);
    EXPECT_EQ(keys, (std::vector<double>{0.5, 1.0, 2.0, 3.0}));
    EXPECT_EQ(seconds, (std::vector<double>{5, 10, 20, 30}));
    Num_Sort_Pairs(0, keys.data(), 1, seconds.data(), 1, 2);
    Num_Sort_Pairs(4, keys.data(), 0, nullptr, 1, 2);
    EXPECT_EQ(keys, (std::vector<double>{3.0, 2.0, 1.0, 0.5}));
    Num_Sort_Pairs(-1, nullptr, 1, nullptr, 1, 2);
}

TEST(NumExtremes, IndicesAndSharedRecord) {
    const double one[] = {4.0};
    const double v[] = {3, 7, 7, -1, -1};
    EXPECT_EQ(Num_Extreme_Index(1, one, 1), 0);
    EXPECT_EQ(Num_Extreme_Index(3, v, 1), 1);
    EXPECT_EQ(Num_Extreme_Index(5, v, 0), 3);
    EXPECT_EQ(Num_Extreme_Index(0, nullptr, 0), 0);

    EXPECT_EQ(Num_Max(5, v), 7);
    EXPECT_EQ(Num_Extremes.max_index, 1);
    EXPECT_EQ(Num_Extremes.min, -1);
    EXPECT_EQ(Num_Extremes.min_index, 3);
    EXPECT_EQ(Num_Min(5, v), -1);
    EXPECT_EQ(Num_Max_Index(5, v), 1);
    EXPECT_EQ(Num_Min_Index(5, v), 3);

    EXPECT_EQ(Num_Max_Index(0, v), -1);
    EXPECT_EQ(Num_Extremes.max, -1e100);
    EXPECT_EQ(Num_Extremes.min, 1e100);
    EXPECT_EQ(Num_Min_Index(-2, v), -1);
    EXPECT_EQ(Num_Max(0, v), -1e100);
    EXPECT_EQ(Num_Min(0, nullptr), 1e100);
}

TEST(NumInterpolate, OneDimensionalEndsToleranceAndSteps) {
    const double asc[] = {0, 0, 10, 100, 20, 300};  // (axis, value) pairs
    const double desc[] = {20, 300, 10, 100, 0, 0};
    const double step_up[] = {5, 1, 5, 2};
    const double step_down[] = {-5, 1, -5, 2};
    struct Case { const double* table; int n; double x; int extra; double want; } cases[] = {
        {asc, 3, 15, 0, 200},       {asc, 3, 5, 0, 50},          {asc, 3, 10, 0, 100},
        {asc, 3, 20, 0, 300},       {asc, 3, 25, 0, 300},        {asc, 3, 25, 1, 400},
        {asc, 3, 20.000001, 0, 300.00002},                      // tolerance: end segment
        {asc, 3, -5, 0, 0},         {asc, 3, -5, 1, -50},        {asc, 3, -0.000001, 0, -0.00001},
        {desc, 3, 15, 0, 200},      {desc, 3, 5, 0, 50},         {desc, 3, 25, 0, 300},
        {desc, 3, -5, 0, 0},        {desc, 3, -5, 1, -50},       {desc, 3, 25, 1, 400},
        {step_up, 2, 5, 0, 1e100},  {step_up, 2, 5, 1, 1e100},   {step_down, 2, -5, 0, -1e100},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Num_Interpolate_1D(c.table, c.n, 2, c.x, 0, 1, c.extra), c.want,
                    std::abs(c.want) * 1e-12 + 1e-12)
            << c.x << " extra " << c.extra;
    // Equal values: the first one, whatever the axis.
    const double flat[] = {0, 7, 0, 7.000001};
    EXPECT_EQ(Num_Interpolate_1D(flat, 2, 2, 3, 0, 1, 0), 7);
    // Axis and values at other offsets of wider rows.
    const double rows[] = {9, 0, 0, 9, 10, 100, 9, 20, 300};
    EXPECT_DOUBLE_EQ(Num_Interpolate_1D(rows, 3, 3, 15, 1, 2, 0), 200);
    // Tables too small for a segment do not crash.
    EXPECT_EQ(Num_Interpolate_1D(asc, 1, 2, 15, 0, 1, 0), 0);
    EXPECT_EQ(Num_Interpolate_1D(asc, 0, 2, 15, 0, 1, 0), 0);
    EXPECT_EQ(Num_Interpolate_1D(nullptr, 3, 2, 15, 0, 1, 0), 0);
}

TEST(NumInterpolate, TwoDimensionalBilinearAndClamped) {
    // Values r + c / 10 over rows 0, 10 and columns 0, 100, 200.
    const double asc[] = {
        0,  0,  100, 200,
        0,  0,  10,  20,
        10, 10, 20,  30,
    };
    const double desc[] = {
        0,  200, 100, 0,
        0,  20,  10,  0,
        10, 30,  20,  10,
    };
    struct Case { const double* table; double xr, xc; int extra; double want; } cases[] = {
        {asc, 5, 150, 0, 20},   {asc, 5, 50, 0, 10},   {asc, 0, 0, 0, 0},    {asc, 10, 200, 0, 30},
        {asc, 5, 300, 0, 25},   {asc, 5, 300, 1, 35},  {asc, 5, -100, 0, 5}, {asc, 5, -100, 1, -5},
        {asc, 15, 150, 0, 25},  {asc, 15, 150, 1, 30},
        {desc, 5, 150, 0, 20},  {desc, 5, 50, 0, 10},  {desc, 5, 300, 0, 25}, {desc, 5, -100, 0, 5},
        {desc, 5, -100, 1, -5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Num_Interpolate_2D(c.table, 2, 3, c.xr, c.xc, c.extra), c.want, 1e-9)
            << c.xr << " " << c.xc << " extra " << c.extra;

    const double step[] = {
        0,  -100, -100,
        0,  1,    2,
        10, 1,    2,
    };
    EXPECT_EQ(Num_Interpolate_2D(step, 2, 2, 5, -100, 0), -1e100);
    EXPECT_EQ(Num_Interpolate_2D(nullptr, 2, 2, 5, 1, 0), 0);
    EXPECT_EQ(Num_Interpolate_2D(step, 0, 2, 5, 1, 0), 0);
}

}  // namespace

namespace {

TEST(NumRoundHalfAway, HalvesGoAwayFromZero) {
    struct Case { double x; int want; } cases[] = {
        {2.5, 3}, {-2.5, -3}, {2.49, 2}, {-2.49, -2}, {0.0, 0}, {-0.0, 0}, {0.5, 1}, {-0.5, -1}, {7.0, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(Num_Round_Half_Away(c.x), c.want) << c.x;
}

TEST(NumRoundHalfAway, HeldInsideTheIntRangeAndNanIsZero) {
    EXPECT_EQ(Num_Round_Half_Away(std::nan("")), 0);
    EXPECT_EQ(Num_Round_Half_Away(1e300), INT_MAX);
    EXPECT_EQ(Num_Round_Half_Away(-1e300), INT_MIN);
    EXPECT_EQ(Num_Round_Half_Away(HUGE_VAL), INT_MAX);
    EXPECT_EQ(Num_Round_Half_Away(2147483646.4), 2147483646);
}

TEST(NumHalf, HalvesRoundAwayFromZero) {
    struct Case { int w; int want; } cases[] = {
        {0, 0}, {4, 2}, {5, 3}, {1, 1}, {-1, -1}, {-5, -3}, {INT_MAX, 1073741824}, {INT_MIN, -1073741824},
    };
    for (const auto& c : cases) EXPECT_EQ(Num_Half(c.w), c.want) << c.w;
}

TEST(NumWithoutNegativeZero, OnlyTheSignOfZeroChanges) {
    EXPECT_FALSE(std::signbit(Num_Without_Negative_Zero(-0.0)));
    EXPECT_EQ(Num_Without_Negative_Zero(-1.5), -1.5);
    EXPECT_EQ(Num_Without_Negative_Zero(2.0), 2.0);
    EXPECT_TRUE(std::isnan(Num_Without_Negative_Zero(std::nan(""))));
}

}  // namespace

namespace {

TEST(NumStore, WritesOnlyWhereAPlaceIsGiven) {
    double d = 1.0;
    int i = 1;
    Num_Store(&d, 2.5);
    Num_Store(&i, -3);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(i, -3);
    Num_Store(static_cast<double*>(nullptr), 1.0);  // skipped, no crash
    Num_Store(static_cast<int*>(nullptr), 1);
}

}  // namespace

namespace {

TEST(NumIsPositiveFinite, OnlyFiniteValuesAboveZero) {
    struct Case { double x; bool want; } cases[] = {
        {1e-300, true}, {2.0, true}, {0.0, false}, {-0.0, false}, {-1.0, false},
        {HUGE_VAL, false}, {-HUGE_VAL, false}, {std::nan(""), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Num_Is_Positive_Finite(c.x), c.want) << c.x;
}

}  // namespace

namespace {

TEST(NumPositiveOrZero, OnlyFiniteValuesAboveZeroPass) {
    struct Case { double x, want; } cases[] = {
        {1e-300, 1e-300}, {2.5, 2.5}, {0.0, 0.0}, {-0.0, 0.0}, {-1.0, 0.0},
        {HUGE_VAL, 0.0}, {-HUGE_VAL, 0.0}, {std::nan(""), 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Num_Positive_Or_Zero(c.x), c.want) << c.x;
        EXPECT_FALSE(std::signbit(Num_Positive_Or_Zero(c.x))) << c.x;  // never -0.0
    }
}

TEST(NumClamp, HeldWithinItsBounds) {
    struct Case { int value, low, high, want; } cases[] = {
        {-1, 0, 2, 0}, {0, 0, 2, 0}, {1, 0, 2, 1}, {2, 0, 2, 2}, {3, 0, 2, 2},
        {INT_MIN, 0, 7, 0}, {INT_MAX, 0, 7, 7}, {5, 5, 5, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(Num_Clamp(c.value, c.low, c.high), c.want) << c.value;
}

}  // namespace
