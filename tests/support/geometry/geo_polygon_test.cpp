// Polygons: orientation, transforms, pixel rounding, boxes and clean-ups.
#include "support/geometry/geo_polygon.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Poly {
    std::vector<double> x, y;
    int n() const { return (int)x.size(); }
};

void Expect_Poly(const Poly& got, const Poly& want, double tol = 1e-12) {
    ASSERT_EQ(got.x.size(), want.x.size());
    for (size_t i = 0; i < want.x.size(); ++i) {
        EXPECT_NEAR(got.x[i], want.x[i], tol) << "vertex " << i;
        EXPECT_NEAR(got.y[i], want.y[i], tol) << "vertex " << i;
    }
}

const Poly kSquareCcw{{0, 1, 1, 0}, {0, 0, 1, 1}};
const Poly kSquareCw{{0, 0, 1, 1}, {0, 1, 1, 0}};

TEST(GeoPolygon, OrientationReversesOnlyTheWrongSign) {
    struct Case {
        const char* name;
        Poly in;
        int flag;
        Poly want;
    } cases[] = {
        {"ccw to negative: 3,2,1,0", kSquareCcw, 0, {{0, 1, 1, 0}, {1, 1, 0, 0}}},
        {"ccw to positive: unchanged", kSquareCcw, 1, kSquareCcw},
        {"cw to positive: reversed", kSquareCw, 1, {{1, 1, 0, 0}, {0, 1, 1, 0}}},
        {"cw to negative: unchanged", kSquareCw, 0, kSquareCw},
        {"only the lowest bit counts (2 = clockwise)", kSquareCcw, 2, {{0, 1, 1, 0}, {1, 1, 0, 0}}},
        {"only the lowest bit counts (3 = ccw)", kSquareCw, 3, {{1, 1, 0, 0}, {0, 1, 1, 0}}},
        {"collinear points are never reversed", {{0, 1, 2}, {0, 1, 2}}, 0, {{0, 1, 2}, {0, 1, 2}}},
        {"two points", {{0, 3}, {0, 1}}, 1, {{0, 3}, {0, 1}}},
        {"one point", {{4}, {5}}, 0, {{4}, {5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Poly p = c.in;
        Geo_Orient_Polygon(p.n(), p.x.data(), p.y.data(), c.flag);
        Expect_Poly(p, c.want, 0);
    }
    Poly p = kSquareCcw;
    Geo_Orient_Negative(4, p.x.data(), p.y.data());
    Expect_Poly(p, {{0, 1, 1, 0}, {1, 1, 0, 0}}, 0);
    Geo_Orient_Positive(4, p.x.data(), p.y.data());
    Expect_Poly(p, {{0, 1, 1, 0}, {0, 0, 1, 1}}, 0);
}

TEST(GeoPolygon, FlippedCopyIsCounterClockwiseAndLeavesInput) {
    // A y-down outline, clockwise as the screen shows it: flipped at c = 10
    // it is clockwise in y-up terms and comes back reversed.
    Poly in{{0, 4, 4, 0}, {0, 0, 2, 2}};
    Poly out{{9, 9, 9, 9}, {9, 9, 9, 9}};
    Geo_Orient_Polygon_Flipped(4, in.x.data(), in.y.data(), 10, out.x.data(), out.y.data());
    Expect_Poly(in, {{0, 4, 4, 0}, {0, 0, 2, 2}}, 0);
    Expect_Poly(out, {{0, 4, 4, 0}, {8, 8, 10, 10}}, 0);
}

TEST(GeoPolygon, TransformsRoundTripAndKnownPoints) {
    struct Case {
        double x0, y0, angle, scale;
    } cases[] = {{0, 0, 0, 1}, {3, -2, 0.7, 2.5}, {-100, 50, -2.9, 0.01}, {1e3, 1e3, kPi, 1e3}};
    const Poly world{{1, -7.5, 1234.5, 0}, {2, 3.25, -17, 0}};
    for (const auto& c : cases) {
        Poly p = world;
        Geo_Transform_To_Local(p.x.data(), p.y.data(), p.n(), c.x0, c.y0, c.angle, c.scale);
        Geo_Transform_To_Global(p.x.data(), p.y.data(), p.n(), c.x0, c.y0, c.angle, c.scale);
        Expect_Poly(p, world, 1e-9);
    }
    // The local x axis points along the world's y: (0, 1) becomes (1, 0).
    double x = 0, y = 1;
    Geo_Transform_To_Local(&x, &y, 1, 0, 0, kPi / 2, 1);
    EXPECT_NEAR(x, 1, 1e-15);
    EXPECT_NEAR(y, 0, 1e-15);
    // Shift and scale: origin (10, 20), scale 2.
    x = 11, y = 23;
    Geo_Transform_To_Local(&x, &y, 1, 10, 20, 0, 2);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 6);
    // n < 1 touches nothing.
    Geo_Transform_To_Local(&x, &y, 0, 100, 100, 1, 5);
    EXPECT_DOUBLE_EQ(x, 2);
}

TEST(GeoPolygon, PixelRoundingHalvesAwayFromZeroAndStaysInRange) {
    struct Case {
        double v;
        int want;
    } cases[] = {{2.5, 3},      {-2.5, -3},       {0.49, 0},       {-0.4, 0},
                 {1.4999, 1},   {-1.5, -2},       {7, 7},          {1e12, INT_MAX},
                 {-1e12, INT_MIN}, {std::numeric_limits<double>::quiet_NaN(), 0},
                 {std::numeric_limits<double>::infinity(), INT_MAX}};
    for (const auto& c : cases) {
        // The same value once as x and once as y.
        double x = c.v, y = 0;
        int ix = 99, iy = 99;
        Geo_Transform_To_Local_Int(&x, &y, 1, 0, 0, 0, 1, &ix, &iy);
        EXPECT_EQ(ix, c.want) << c.v;
        EXPECT_EQ(iy, 0);
        x = 0, y = c.v;
        Geo_Transform_To_Local_Int(&x, &y, 1, 0, 0, 0, 1, &ix, &iy);
        EXPECT_EQ(iy, c.want) << c.v;
    }
}

TEST(GeoPolygon, BoxExtentCornersAndMirror) {
    double a, b, c, d;
    EXPECT_EQ(Geo_Bounding_Box(0, nullptr, nullptr, &a, &b, &c, &d), 0);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(b, 1e100);
    EXPECT_EQ(c, -1e100);
    EXPECT_EQ(d, -1e100);
    Poly p{{3, -1, 2}, {0, 5, -4}};
    Geo_Bounding_Box(3, p.x.data(), p.y.data(), &a, &b, &c, &d);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -4);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, 5);

    EXPECT_EQ(Geo_Width_In_Direction(0, nullptr, nullptr, 0.3), 2e100);
    EXPECT_NEAR(Geo_Width_In_Direction(4, kSquareCcw.x.data(), kSquareCcw.y.data(), kPi / 4),
                std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(Geo_Width_In_Direction(4, kSquareCcw.x.data(), kSquareCcw.y.data(), kPi / 2), 1,
                1e-12);

    Poly r{{0, 0, 0, 0}, {0, 0, 0, 0}};
    Geo_Rect_Corners(4, 2, 10, 20, r.x.data(), r.y.data());
    Expect_Poly(r, {{8, 12, 12, 8}, {19, 19, 21, 21}}, 0);

    EXPECT_EQ(Geo_Mirror_Value(3, 5), 7);
    EXPECT_EQ(Geo_Mirror_Value(-1, 0), 1);
}

TEST(GeoPolygon, DropRightTurnsDecidesOnTheInput) {
    struct Case {
        const char* name;
        Poly in;
        Poly want;
    } cases[] = {
        {"clockwise square loses all", kSquareCw, {{}, {}}},
        {"counter-clockwise square keeps all", kSquareCcw, kSquareCcw},
        // L shape, counter-clockwise; (1, 1) is its reflex corner.
        {"reflex corner of an L goes",
         {{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}},
         {{0, 2, 2, 1, 0}, {0, 0, 1, 2, 2}}},
        {"straight vertex stays", {{0, 1, 2, 2, 0}, {0, 0, 0, 2, 2}}, {{0, 1, 2, 2, 0}, {0, 0, 0, 2, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Poly p = c.in;
        int k = Geo_Drop_Right_Turns(p.n(), p.x.data(), p.y.data());
        ASSERT_EQ(k, (int)c.want.x.size());
        Poly front{{p.x.begin(), p.x.begin() + k}, {p.y.begin(), p.y.begin() + k}};
        Expect_Poly(front, c.want, 0);
        // Entries beyond the count keep their old values.
        for (int i = k; i < p.n(); ++i) {
            bool untouched = (p.x[i] == c.in.x[i] && p.y[i] == c.in.y[i]);
            EXPECT_TRUE(untouched) << i;
        }
    }
}

TEST(GeoPolygon, DropDuplicateVerticesAtFiveDecimals) {
    struct Case {
        const char* name;
        Poly in;
        Poly want;
    } cases[] = {
        {"first equals successor, last equals vertex 0",
         {{0, 0, 1, 0}, {0, 0.000001, 0, 0}},
         {{0, 1}, {0.000001, 0}}},
        {"no duplicates", kSquareCcw, kSquareCcw},
        {"0.00002 apart is not a duplicate", {{0, 0.00002, 1}, {0, 0, 1}}, {{0, 0.00002, 1}, {0, 0, 1}}},
        {"all the same point leaves none", {{2, 2, 2}, {3, 3, 3}}, {{}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Poly p = c.in;
        int k = Geo_Drop_Duplicate_Vertices(p.n(), p.x.data(), p.y.data());
        ASSERT_EQ(k, (int)c.want.x.size());
        Poly front{{p.x.begin(), p.x.begin() + k}, {p.y.begin(), p.y.begin() + k}};
        Expect_Poly(front, c.want, 0);
    }
}

}  // namespace

namespace {

TEST(GeoUsablePolygon, ThreeFinitePointsAndBothArrays) {
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    const double bad[3] = {0, std::nan(""), 0};
    EXPECT_TRUE(Geo_Usable_Polygon(3, xs, ys));
    EXPECT_FALSE(Geo_Usable_Polygon(2, xs, ys));
    EXPECT_FALSE(Geo_Usable_Polygon(3, nullptr, ys));
    EXPECT_FALSE(Geo_Usable_Polygon(3, xs, nullptr));
    EXPECT_FALSE(Geo_Usable_Polygon(3, xs, bad));
}

}  // namespace
