// Degenerate and broken input: too few points, zero-length segments and
// non-finite coordinates give the neutral results, never a crash, a hang,
// a leak or NaN spread into the caller's polygon.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/geometry/geo_circle.h"
#include "support/geometry/geo_direction.h"
#include "support/geometry/geo_inside.h"
#include "support/geometry/geo_intersect.h"
#include "support/geometry/geo_offset.h"
#include "support/geometry/geo_polygon.h"
#include "support/geometry/geo_section.h"
#include "support/urto.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

enum Kind { kFewPoints, kNonFinite, kHuge };

struct Pts {
    const char* name;
    Kind kind;
    std::vector<double> x, y;
    int n() const { return (int)x.size(); }
};

// Polygons that have no interior or cannot be computed with.
std::vector<Pts> Bad_Polygons() {
    return {
        {"empty", kFewPoints, {}, {}},
        {"one point", kFewPoints, {0.5}, {0.5}},
        {"two points", kFewPoints, {0, 1}, {0, 1}},
        {"NaN vertex", kNonFinite, {0, 1, kNaN, 0}, {0, 0, 1, 1}},
        {"infinite vertex", kNonFinite, {0, kInf, 1, 0}, {0, 0, 1, 1}},
        {"-infinite vertex", kNonFinite, {0, 1, 1, 0}, {0, 0, -kInf, 1}},
        {"NaN everywhere", kNonFinite, {kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}},
        // Finite, but sums and far points overflow: only safety is asked.
        {"huge vertices", kHuge, {0, 1e308, 1e308, 0}, {0, 0, 1e308, 1e308}},
        {"huge negative vertices", kHuge, {-1e308, 1e308, 0}, {-1e308, -1e308, 1e308}},
    };
}

const std::vector<double> kSqX{0, 1, 1, 0}, kSqY{0, 0, 1, 1};

TEST(GeoBadInput, PolygonOperationsGiveNeutralResults) {
    for (const Pts& bad : Bad_Polygons()) {
        SCOPED_TRACE(bad.name);
        const bool check = bad.kind != kHuge;
        int before = Alloc_Get_Count();
        const double* x = bad.x.data();
        const double* y = bad.y.data();
        const int n = bad.n();
        const double lx[] = {-5, 5}, ly[] = {0.5, 0.5};
        double* px = nullptr;
        double* py = nullptr;
        double fx[11], fy[11];

        int r = Geo_Point_In_Polygon(n, x, y, 0.5, 0.5);
        if (check) { EXPECT_EQ(r, 0); }
        double v = Geo_Poly_Area(n, x, y) + Geo_Poly_Perimeter(n, x, y) +
                   Geo_Poly_Inertia_X(n, x, y) + Geo_Poly_Inertia_XY(n, x, y) +
                   Geo_Poly_Static_Moment_Y(n, x, y);
        if (check) { EXPECT_EQ(v, 0); }
        double xc = 0, yc = 0;
        Geo_Poly_Centroid(n, x, y, &xc, &yc);
        if (check) { EXPECT_TRUE(std::isnan(xc) && std::isnan(yc)); }

        // Closed-outline scans and polygon-against-polygon operations find
        // nothing in a polygon without interior.
        int k[] = {
            Geo_Intersect_Line_Polygon(n, x, y, 1, lx, ly, &px, &py),
            Geo_Intersect_Segment_Polygon(n, x, y, 1, -5, 0.5, 5, 0.5, &px, &py),
            Geo_Intersect_Polygons(n, x, y, 1, 4, kSqX.data(), kSqY.data(), 1, &px, &py),
            Geo_Intersect_Polygons(4, kSqX.data(), kSqY.data(), 1, n, x, y, 1, &px, &py),
            Geo_Intersect_Line_Polygon_Max10(n, x, y, 1, lx, ly, fx, fy),
            Geo_Intersect_Segment_Polygon_Max10(n, x, y, 1, -5, 0.5, 5, 0.5, fx, fy),
            Geo_Count_Self_Intersections(n, x, y, 1),
        };
        if (check) {
            for (int i : k) EXPECT_EQ(i, 0);
            EXPECT_TRUE(px == nullptr && py == nullptr);
        }
        Alloc_Free(&px);
        Alloc_Free(&py);
        double len = Geo_Length_Inside_Polygon(4, kSqX.data(), kSqY.data(), n, x, y);
        if (check) { EXPECT_EQ(len, 0); }
        double area = 1, w = 1, h = 1;
        r = Geo_Overlap_Area_Sampled(n, x, y, 4, kSqX.data(), kSqY.data(), &area, &w, &h);
        if (check) {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(area, 0);
            EXPECT_EQ(w, -2e100);
            EXPECT_EQ(h, -2e100);
        }
        area = Geo_Overlap_Area(4, kSqX.data(), kSqY.data(), n, x, y);
        if (check) { EXPECT_EQ(area, 0); }
        int count = 7;
        r = Geo_Clip_Polygon_By_Line(n, x, y, lx, ly, &count, &px, &py);
        if (check) {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(count, 0);
            EXPECT_TRUE(px == nullptr && py == nullptr);
        }
        Alloc_Free(&px);
        Alloc_Free(&py);
        // An open polyline needs two points only.
        if (bad.kind == kNonFinite || n < 2) {
            EXPECT_EQ(Geo_Intersect_Circle_Polyline(n, x, y, 0, 0, 1, &px, &py), 0);
            EXPECT_TRUE(px == nullptr && py == nullptr);
            EXPECT_EQ(Geo_Intersect_Circle_Polyline_Max10(n, x, y, 0, 0, 1, fx, fy), 0);
            EXPECT_EQ(Geo_Intersect_Line_Polygon(n, x, y, 0, lx, ly, &px, &py), 0);
        }

        // The in-place constructions leave a polygon without centroid as it
        // was (the offset of a polyline needs no centroid: two finite
        // points are a valid polyline).
        for (int op = 0; op < 5; ++op) {
            std::vector<double> qx = bad.x, qy = bad.y;
            switch (op) {
                case 0: Geo_Scale_About_Centroid(n, qx.data(), qy.data(), 2); break;
                case 1: Geo_Grow_About_Centroid(n, qx.data(), qy.data(), 1, 1); break;
                case 2: Geo_Offset_Vertices(n, qx.data(), qy.data(), 1); break;
                case 3: Geo_Offset_Polyline(qx.data(), qy.data(), -n, 1); break;
                case 4: {
                    double a, b, c;
                    Geo_Poly_Centroidal_Values(n, qx.data(), qy.data(), &a, &b, &c);
                    if (check) { EXPECT_TRUE(std::isnan(a) && std::isnan(b) && std::isnan(c)); }
                    break;
                }
            }
            if (!check || (op == 3 && n == 2 && bad.kind == kFewPoints)) continue;
            for (int i = 0; i < n; ++i) {
                bool same = (qx[i] == bad.x[i] || (std::isnan(qx[i]) && std::isnan(bad.x[i]))) &&
                            (qy[i] == bad.y[i] || (std::isnan(qy[i]) && std::isnan(bad.y[i])));
                EXPECT_TRUE(same) << "operation " << op << " vertex " << i;
            }
        }
        EXPECT_EQ(Alloc_Get_Count(), before);
    }
}

TEST(GeoBadInput, ZeroLengthSegmentsCrossNothing) {
    double x = 5, y = 5;
    // A zero-length segment on the other one's line.
    EXPECT_EQ(Geo_Intersect_Lines(1, 1, 1, 1, 0, 0, 2, 2, &x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Geo_Intersect_Segments(1, 1, 1, 1, 0, 0, 2, 2, &x, &y), 0);
    EXPECT_EQ(Geo_Intersect_Segments(0, 0, 2, 2, 1, 1, 1, 1, &x, &y), 0);
    EXPECT_EQ(Geo_Intersect_Ray_Segment(1, 1, 1, 1, 0, 0, 2, 2, &x, &y), 0);
    EXPECT_EQ(Geo_Intersect_Ray_Segment(0, 0, 1, 0, 5, 0, 5, 0, &x, &y), 0);
    const double px[] = {1, 1}, py[] = {1, 1}, lx[] = {0, 2}, ly[] = {0, 2};
    EXPECT_EQ(Geo_Intersect_Line_Segment(&x, &y, px, py, lx, ly), 0);
    EXPECT_EQ(Geo_Intersect_Line_Segment(&x, &y, lx, ly, px, py), 0);
    double a = 0, b = 0, c = 0, d = 0;
    EXPECT_EQ(Geo_Collinear_Overlap(1, 1, 1, 1, 0, 0, 2, 2, &a, &b, &c, &d), 0);

    double* rx = nullptr;
    double* ry = nullptr;
    EXPECT_EQ(Geo_Intersect_Segment_Polygon(4, kSqX.data(), kSqY.data(), 1, 0.5, 0, 0.5, 0, &rx, &ry), 0);
    EXPECT_EQ(Geo_Intersect_Line_Polygon(4, kSqX.data(), kSqY.data(), 1, px, py, &rx, &ry), 0);
    EXPECT_TRUE(rx == nullptr && ry == nullptr);
    int count = 3;
    EXPECT_EQ(Geo_Clip_Polygon_By_Line(4, kSqX.data(), kSqY.data(), px, py, &count, &rx, &ry), 0);
    EXPECT_EQ(count, 0);

    // A zero-length line through the circle's centre crosses nothing.
    const double cx[] = {0, 0}, cy[] = {0, 0};
    double ox[2] = {9, 9}, oy[2] = {9, 9};
    EXPECT_EQ(Geo_Intersect_Circle_Line(0, 0, 1, cx, cy, ox, oy), 0);
    EXPECT_EQ(Geo_Intersect_Circle_Segment(0, 0, 1, cx, cy, ox, oy), 0);
    EXPECT_EQ(Geo_Intersect_Circle_Ray(0, 0, 1, cx, cy, ox, oy), 0);

    // Repeated vertices in an outline are skipped, not taken as edges.
    std::vector<double> dx{0, 1, 1, 1, 0}, dy{0, 0, 0, 1, 1};
    EXPECT_EQ(Geo_Point_In_Polygon(5, dx.data(), dy.data(), 0.5, 0.5), 1);
    EXPECT_EQ(Geo_Point_In_Polygon(5, dx.data(), dy.data(), 1, 0), 2);
    EXPECT_EQ(Geo_Count_Self_Intersections(5, dx.data(), dy.data(), 1), 0);
}

TEST(GeoBadInput, NonFiniteScalarsGiveNoCrossing) {
    double x, y;
    for (double v : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Geo_Intersect_Lines(0, 0, 1, v, 0, 1, 1, 0, &x, &y), 1);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(Geo_Intersect_Segments(0, 0, 1, 1, v, 1, 1, 0, &x, &y), 0);
        EXPECT_EQ(Geo_Intersect_Ray_Segment(0, 0, 1, 1, 0, 1, 1, v, &x, &y), 0);
        double a = 0, b = 0, c = 0, d = 0;
        EXPECT_EQ(Geo_Collinear_Overlap(0, 0, v, 0, 0, 0, 1, 0, &a, &b, &c, &d), 0);
        EXPECT_EQ(Geo_Point_In_Polygon(4, kSqX.data(), kSqY.data(), v, 0.5), 0);
        EXPECT_EQ(Geo_Point_In_Circle(0, 0, 1, v, 0), 0);
        EXPECT_EQ(Geo_Point_In_Circle(0, 0, v, 0, 0), 0);
        double area = 9, depth = 9, chord = 9;
        EXPECT_EQ(Geo_Circle_Overlap(1, 1, v, &area, &depth, &chord), 0);
        EXPECT_EQ(area + depth + chord, 0);
        EXPECT_EQ(Geo_Circle_Overlap_Area(v, 1, 0.5), 0);
        const double lx[] = {0, 1}, ly[] = {v, 0};
        double ox[2], oy[2];
        EXPECT_EQ(Geo_Intersect_Circle_Line(0, 0, 1, lx, ly, ox, oy), 0);
        EXPECT_EQ(Geo_Intersect_Circle_Line(v, 0, 1, lx + 0, lx + 0, ox, oy), 0);
        double* px = nullptr;
        double* py = nullptr;
        EXPECT_EQ(Geo_Intersect_Line_Polygon(4, kSqX.data(), kSqY.data(), 1, lx, ly, &px, &py), 0);
        EXPECT_EQ(Geo_Intersect_Circle_Polyline(4, kSqX.data(), kSqY.data(), v, 0, 1, &px, &py), 0);
        EXPECT_TRUE(px == nullptr && py == nullptr);
    }
    // Negative radii or distances are no circles.
    EXPECT_EQ(Geo_Circle_Overlap(-1, 1, 0.5, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Geo_Circle_Overlap(1, 1, -0.5, nullptr, nullptr, nullptr), 0);
}

TEST(GeoBadInput, ResultArraysOfTheCallerAreReleasedWhenNothingIsFound) {
    // The caller's old blocks are reused or released, never leaked.
    int before = Alloc_Get_Count();
    double* px = static_cast<double*>(Alloc_Or_Exit(nullptr, 5 * sizeof(double), 1));
    double* py = static_cast<double*>(Alloc_Or_Exit(nullptr, 5 * sizeof(double), 1));
    const double lx[] = {-5, 5}, ly[] = {9, 9};
    EXPECT_EQ(Geo_Intersect_Line_Polygon(4, kSqX.data(), kSqY.data(), 1, lx, ly, &px, &py), 0);
    EXPECT_TRUE(px == nullptr && py == nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before);
    px = static_cast<double*>(Alloc_Or_Exit(nullptr, 5 * sizeof(double), 1));
    py = static_cast<double*>(Alloc_Or_Exit(nullptr, 5 * sizeof(double), 1));
    EXPECT_EQ(Geo_Intersect_Line_Polygon(0, nullptr, nullptr, 1, lx, ly, &px, &py), 0);
    EXPECT_TRUE(px == nullptr && py == nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before);
}

}  // namespace
