// Circle lenses, circle crossings, point in circle, equal-area polygons.
#include "support/geometry/geo_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/geometry/geo_section.h"
#include "support/urto.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kR3 = std::sqrt(3.0);

// Lens area by integrating the common chord length numerically: an
// independent check of the closed form.
double Lens_By_Strips(double r1, double r2, double d) {
    const int steps = 200000;
    double lo = std::max(-r1, d - r2), hi = std::min(r1, d + r2);
    if (hi <= lo) return 0;
    double h = (hi - lo) / steps, sum = 0;
    for (int i = 0; i < steps; ++i) {
        double x = lo + (i + 0.5) * h;
        double a = std::sqrt(std::max(0.0, r1 * r1 - x * x));
        double b = std::sqrt(std::max(0.0, r2 * r2 - (x - d) * (x - d)));
        sum += 2 * std::min(a, b) * h;
    }
    return sum;
}

TEST(GeoCircle, LensAreaDepthAndChord) {
    struct Case {
        const char* name;
        double r1, r2, d;
        int want;
        double area, depth, chord;  // area < 0: compare with the strips
    } cases[] = {
        {"unit circles at d = 1", 1, 1, 1, 1, 2 * kPi / 3 - kR3 / 2, 1, kR3},
        {"touching", 1, 2, 3, 1, 0, 0, 0},
        {"slightly apart", 1, 2, 3.000001, 0, 0, 0, 0},
        {"circle 2 within circle 1", 3, 1, 1, 1, kPi, 2, 2},
        {"circle 1 within circle 2", 1, 10, 2, 1, kPi, 2, 2},
        {"equal circles on one centre", 2, 2, 0, 1, 4 * kPi, 4, 4},
        {"unequal circles crossing", 2, 1, 1.8, 1, -1, 1.2, -1},
        {"unequal, roles exchanged", 1, 2, 1.8, 1, -1, 1.2, -1},
        {"unequal, farther apart", 2, 1, 2.5, 1, -1, 0.5, -1},
        // The chord lies beyond the small circle's centre: its larger part
        // belongs to the lens; the depth is the small radius plus the
        // height of the large circle's segment, 1 + (2 - 1.75).
        {"small circle's larger part in the lens", 2, 1, 1.5, 1, -1, 1.25, -1},
        {"the same with the roles exchanged", 1, 2, 1.5, 1, -1, 1.25, -1},
        // The chord is the small circle's diameter: rounding must not turn
        // the half angle into NaN.
        {"chord through the small centre", 5, 3, 4, 1, -1, 4, 6},
        {"the same, rounded past the diameter", 0.2, 0.1, 0.17320508075688776, 1, -1, -1, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double area = -9, depth = -9, chord = -9;
        EXPECT_EQ(Geo_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.want);
        double want_area = c.area >= 0 ? c.area : Lens_By_Strips(c.r1, c.r2, c.d);
        EXPECT_NEAR(area, want_area, 1e-6);
        EXPECT_NEAR(Geo_Circle_Overlap_Area(c.r1, c.r2, c.d), want_area, 1e-6);
        if (c.depth >= 0) { EXPECT_NEAR(depth, c.depth, 1e-12); }
        if (c.chord >= 0) { EXPECT_NEAR(chord, c.chord, 1e-9); }
        EXPECT_TRUE(std::isfinite(area) && std::isfinite(depth) && std::isfinite(chord));
    }
}

TEST(GeoCircle, CrossingsWithLinesSegmentsAndRays) {
    const double h = kR3 / 2;
    struct Case {
        const char* name;
        int kind;  // 0 line, 1 segment with ends, 2 segment without ends, 3 ray
        double x0, y0, x1, y1;
        int want;
        double ax, ay, bx, by;
    } cases[] = {
        {"line y = 0.5", 0, -2, 0.5, 2, 0.5, 2, -h, 0.5, h, 0.5},
        {"line y = 0.5 reversed", 0, 2, 0.5, -2, 0.5, 2, h, 0.5, -h, 0.5},
        {"tangent y = 1", 0, -2, 1, 2, 1, 1, 0, 1, 0, 1},
        {"line y = 2 misses", 0, -2, 2, 2, 2, 0, 0, 0, 0, 0},
        {"vertical line x = 0.6", 0, 0.6, -5, 0.6, 5, 2, 0.6, -0.8, 0.6, 0.8},
        {"segment from inside", 1, 0, 0.5, 2, 0.5, 1, h, 0.5, 0, 0},
        {"segment through, ends included", 1, -1, 0, 2, 0, 2, -1, 0, 1, 0},
        {"segment starting on the circle, ends excluded", 2, -1, 0, 2, 0, 0, 0, 0, 0, 0},
        {"segment through, ends excluded", 2, -3, 0, 3, 0, 2, -1, 0, 1, 0},
        {"tangent segment gives none", 1, -2, 1, 2, 1, 0, 0, 0, 0, 0},
        {"ray from the centre", 3, 0, 0, 0.5, 0, 1, 1, 0, 0, 0},
        {"ray from outside through", 3, -3, 0, -2, 0, 2, -1, 0, 1, 0},
        {"ray pointing away", 3, 3, 0, 4, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double lx[] = {c.x0, c.x1}, ly[] = {c.y0, c.y1};
        double ox[2] = {0, 0}, oy[2] = {0, 0};
        int k = -1;
        switch (c.kind) {
            case 0: k = Geo_Intersect_Circle_Line(0, 0, 1, lx, ly, ox, oy); break;
            case 1: k = Geo_Intersect_Circle_Segment(0, 0, 1, lx, ly, ox, oy); break;
            case 2: k = Geo_Intersect_Circle_Segment_Ends(0, 0, 1, lx, ly, 0, ox, oy); break;
            case 3: k = Geo_Intersect_Circle_Ray(0, 0, 1, lx, ly, ox, oy); break;
        }
        EXPECT_EQ(k, c.want);
        EXPECT_NEAR(ox[0], c.ax, 1e-9);
        EXPECT_NEAR(oy[0], c.ay, 1e-9);
        EXPECT_NEAR(ox[1], c.bx, 1e-9);
        EXPECT_NEAR(oy[1], c.by, 1e-9);
    }
    // A circle far out at negative coordinates is still reached by a ray.
    const double rx[] = {-5e6, -4999999}, ry[] = {0, 0};
    double ox[2], oy[2];
    EXPECT_EQ(Geo_Intersect_Circle_Ray(-1e6, 0, 1, rx, ry, ox, oy), 2);
    EXPECT_NEAR(ox[0], -1e6 - 1, 1e-6);
}

TEST(GeoCircle, PolylineCrossingsAreAllKept) {
    // A zigzag of 12 edges crossing the unit circle twice per edge: 24
    // crossings from 13 vertices.
    std::vector<double> xs, ys;
    for (int i = 0; i <= 12; ++i) {
        xs.push_back(i % 2 ? 2 : -2);
        ys.push_back(-0.6 + 0.1 * i);
    }
    double* px = nullptr;
    double* py = nullptr;
    int before = Alloc_Get_Count();
    int k = Geo_Intersect_Circle_Polyline(13, xs.data(), ys.data(), 0, 0, 1, &px, &py);
    ASSERT_EQ(k, 24);
    for (int i = 0; i < k; ++i) EXPECT_NEAR(std::hypot(px[i], py[i]), 1, 1e-9) << i;
    Alloc_Free(&px);
    Alloc_Free(&py);
    EXPECT_EQ(Alloc_Get_Count(), before);

    // The fixed form stops before the next edge once it holds 10 or more.
    double fx[11], fy[11];
    EXPECT_EQ(Geo_Intersect_Circle_Polyline_Max10(13, xs.data(), ys.data(), 0, 0, 1, fx, fy), 10);
    // Only the part of an edge's crossings inside its box counts.
    double ox[] = {0, 0, 3}, oy[] = {0, 3, 3};
    EXPECT_EQ(Geo_Intersect_Circle_Polyline_Max10(3, ox, oy, 0, 0, 1, fx, fy), 1);

    // A polyline meeting the circle at a vertex reports it for both edges;
    // one that misses leaves NULL pointers.
    double vx[] = {-2, 1, -2}, vy[] = {0, 0, 1.5};
    k = Geo_Intersect_Circle_Polyline(3, vx, vy, 0, 0, 1, &px, &py);
    ASSERT_EQ(k, 4);
    const double wx[] = {-1, 1, 1, -0.6}, wy[] = {0, 0, 0, 0.8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(px[i], wx[i], 1e-9) << i;
        EXPECT_NEAR(py[i], wy[i], 1e-9) << i;
    }
    Alloc_Free(&px);
    Alloc_Free(&py);
    double mx[] = {5, 6, 7}, my[] = {5, 5, 6};
    EXPECT_EQ(Geo_Intersect_Circle_Polyline(3, mx, my, 0, 0, 1, &px, &py), 0);
    EXPECT_TRUE(px == nullptr && py == nullptr);
}

TEST(GeoCircle, PointInCircleAndEqualAreaPolygon) {
    struct Case {
        double x, y;
        int want;
    } cases[] = {{0.5, 0, 1}, {1, 0, 2}, {1 + 4e-6, 0, 2}, {1 - 4e-6, 0, 2}, {1.00002, 0, 0},
                 {2, 0, 0},   {0, 0, 1}, {0.6, 0.8, 2}};
    for (const auto& c : cases) EXPECT_EQ(Geo_Point_In_Circle(0, 0, 1, c.x, c.y), c.want) << c.x << "," << c.y;

    for (int n : {3, 4, 7, 50}) {
        std::vector<double> xs(n), ys(n);
        EXPECT_EQ(Geo_Circle_Equal_Area_Polygon(1, 3, -2, n, xs.data(), ys.data()), 0);
        EXPECT_NEAR(Geo_Poly_Area(n, xs.data(), ys.data()), kPi, 1e-12) << n;
        EXPECT_EQ(ys[0], -2);
        EXPECT_GT(xs[0], 3);
    }
    double xs[4], ys[4];
    Geo_Circle_Equal_Area_Polygon(1, 0, 0, 4, xs, ys);
    EXPECT_NEAR(xs[0], std::sqrt(kPi / 2), 1e-12);
    EXPECT_NEAR(ys[1], std::sqrt(kPi / 2), 1e-12);
    // Fewer than 3 vertices write nothing.
    double keep[2] = {7, 7};
    Geo_Circle_Equal_Area_Polygon(1, 0, 0, 2, keep, keep);
    EXPECT_EQ(keep[0], 7);
    EXPECT_EQ(keep[1], 7);
}

}  // namespace
