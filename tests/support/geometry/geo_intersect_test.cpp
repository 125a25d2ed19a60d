// Intersections of lines, segments, rays and outlines.
#include "support/geometry/geo_intersect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/geometry/geo_direction.h"
#include "support/urto.h"

namespace {

struct Pts {
    std::vector<double> x, y;
    int n() const { return (int)x.size(); }
};

// Takes over an allocated result list and frees it.
Pts Take(int count, double*& xs, double*& ys) {
    Pts p;
    if (count > 0) {
        p.x.assign(xs, xs + count);
        p.y.assign(ys, ys + count);
    }
    Alloc_Free(&xs);
    Alloc_Free(&ys);
    return p;
}

void Expect_Pts(const Pts& got, const Pts& want, double tol = 1e-9) {
    ASSERT_EQ(got.x.size(), want.x.size());
    for (size_t i = 0; i < want.x.size(); ++i) {
        EXPECT_NEAR(got.x[i], want.x[i], tol) << "point " << i;
        EXPECT_NEAR(got.y[i], want.y[i], tol) << "point " << i;
    }
}

const Pts kSquare{{-1, 1, 1, -1}, {-1, -1, 1, 1}};

TEST(GeoIntersect, LinesSegmentsAndRays) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int lines, segments, ray;
        double x, y;  // the point written by the line and segment forms
    } cases[] = {
        {"y = x against y = 2 - x", 0, 0, 2, 2, 0, 2, 2, 0, 0, 1, 1, 1, 1},
        {"vertical x = 1 against y = 2", 1, 0, 1, 1, 0, 2, 5, 2, 0, 0, 1, 1, 2},
        {"y = 2 against vertical x = 1", 0, 2, 5, 2, 1, 0, 1, 1, 0, 0, 0, 1, 2},
        {"two verticals are parallel", 1, 0, 1, 1, 2, 0, 2, 1, 1, 0, 0, 0, 0},
        {"slopes 1 and 1 + 1e-6 are parallel", 0, 0, 1, 1, 0, 5, 1, 6.000001, 1, 0, 0, 0, 0},
        {"touching at an end point counts", 0, 0, 1, 1, 1, 1, 2, 0, 0, 1, 1, 1, 1},
        {"crossing off the segments", 0, 0, 1, 1, 2, 0, 3, -1, 0, 0, 0, 1, 1},
        {"ray meets a segment ahead", 0, 0, 1, 0, 5, -1, 5, 1, 0, 0, 1, 5, 0},
        {"segment behind the ray's start", 0, 0, 1, 0, -5, -1, -5, 1, 0, 0, 0, -5, 0},
        {"far ahead at negative coordinates", -5e6, 0, -4999999, 0, -2e6, -1, -2e6, 1, 0, 0, 1,
         -2e6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double x = 7, y = 7;
        EXPECT_EQ(Geo_Intersect_Lines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.lines);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
        x = y = 7;
        EXPECT_EQ(Geo_Intersect_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
                  c.segments);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
        x = y = 7;
        EXPECT_EQ(Geo_Intersect_Ray_Segment(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
                  c.ray);
        if (c.ray) {
            EXPECT_NEAR(x, c.x, 1e-6);
            EXPECT_NEAR(y, c.y, 1e-6);
        }
    }
}

TEST(GeoIntersect, LineAgainstSegment) {
    const double lx[] = {0, 1}, ly[] = {0, 0};
    struct Case {
        const char* name;
        double sx0, sy0, sx1, sy1;
        int want;
        double x, y;
    } cases[] = {
        {"segment on the line", 2, 0, 3, 0, 2, 0, 0},
        {"parallel segment off the line", 2, 1, 3, 1, 0, 0, 0},
        {"crossing segment far along the line", 40, -1, 40, 3, 1, 40, 0},
        {"segment ending on the line", 4, 0, 5, 2, 1, 4, 0},
        {"segment above the line", 4, 1, 5, 2, 0, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double sx[] = {c.sx0, c.sx1}, sy[] = {c.sy0, c.sy1};
        double x = 9, y = 9;
        EXPECT_EQ(Geo_Intersect_Line_Segment(&x, &y, lx, ly, sx, sy), c.want);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
}

TEST(GeoIntersect, CollinearOverlap) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int want;
        double xf, yf, xt, yt;
    } cases[] = {
        {"overlapping on the x axis", 0, 0, 4, 0, 2, 0, 6, 0, 1, 2, 0, 4, 0},
        {"apart on the x axis", 0, 0, 4, 0, 5, 0, 6, 0, 0, 0, 0, 0, 0},
        {"one inside the other, reversed", 6, 0, 0, 0, 2, 0, 3, 0, 1, 2, 0, 3, 0},
        {"negative slope taken as its box diagonal", 0, 2, 2, 0, 1, 1, 3, -1, 1, 1, 0, 2, 1},
        {"horizontal at different heights", 0, 0, 4, 0, 1, 1, 3, 1, 0, 0, 0, 0, 0},
        {"vertical segments", 1, 0, 1, 4, 1, 3, 1, 9, 1, 1, 3, 1, 4},
        {"not parallel", 0, 0, 4, 0, 0, 0, 4, 1, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double xf = 0, yf = 0, xt = 0, yt = 0;
        EXPECT_EQ(Geo_Collinear_Overlap(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &xf, &yf,
                                        &xt, &yt),
                  c.want);
        EXPECT_EQ(xf, c.xf);
        EXPECT_EQ(yf, c.yf);
        EXPECT_EQ(xt, c.xt);
        EXPECT_EQ(yt, c.yt);
    }
}

TEST(GeoIntersect, LineAndSegmentAgainstOutlines) {
    struct Case {
        const char* name;
        int segment;  // 0: infinite line through P1 P2; 1: the segment
        int closed;
        double x1, y1, x2, y2;
        Pts want;
    } cases[] = {
        {"x axis against the square", 0, 1, 0, 0, 1, 0, {{1, -1}, {0, 0}}},
        {"x axis against the open polyline", 0, 0, 0, 0, 1, 0, {{1}, {0}}},
        {"diagonal line: repeated only when not adjacent", 0, 1, 0, 0, 1, 1, {{-1, 1, -1}, {-1, 1, -1}}},
        {"diagonal segment: corners once per edge, last drop", 1, 1, -2, -2, 2, 2, {{-1, 1, 1}, {-1, 1, 1}}},
        {"diagonal segment, open outline keeps all", 1, 0, -2, -2, 2, 2, {{-1, 1, 1}, {-1, 1, 1}}},
        {"segment ending inside", 1, 1, 0, 0, 5, 0, {{1}, {0}}},
        {"segment inside touches nothing", 1, 1, -0.5, 0, 0.5, 0, {{}, {}}},
        {"line missing the square", 0, 1, 0, 5, 1, 5, {{}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double* xs = nullptr;
        double* ys = nullptr;
        int before = Alloc_Get_Count();
        int k;
        if (c.segment)
            k = Geo_Intersect_Segment_Polygon(4, kSquare.x.data(), kSquare.y.data(), c.closed, c.x1,
                                              c.y1, c.x2, c.y2, &xs, &ys);
        else {
            const double lx[] = {c.x1, c.x2}, ly[] = {c.y1, c.y2};
            k = Geo_Intersect_Line_Polygon(4, kSquare.x.data(), kSquare.y.data(), c.closed, lx, ly,
                                           &xs, &ys);
        }
        EXPECT_EQ(k, c.want.n());
        if (k == 0) { EXPECT_TRUE(xs == nullptr && ys == nullptr); }
        Expect_Pts(Take(k, xs, ys), c.want);
        EXPECT_EQ(Alloc_Get_Count(), before);

        // The fixed forms find the same points.
        double fx[10], fy[10];
        if (c.segment)
            k = Geo_Intersect_Segment_Polygon_Max10(4, kSquare.x.data(), kSquare.y.data(), c.closed,
                                                    c.x1, c.y1, c.x2, c.y2, fx, fy);
        else {
            const double lx[] = {c.x1, c.x2}, ly[] = {c.y1, c.y2};
            k = Geo_Intersect_Line_Polygon_Max10(4, kSquare.x.data(), kSquare.y.data(), c.closed,
                                                 lx, ly, fx, fy);
        }
        Pts fixed{{fx, fx + k}, {fy, fy + k}};
        if (c.segment && c.closed && c.want.n() == 3)
            fixed.x.pop_back(), fixed.y.pop_back();  // no last drop in the fixed form
        Expect_Pts(fixed, c.want);
    }
}

TEST(GeoIntersect, FixedFormsStopAtTen) {
    // A zigzag of 30 edges against the x axis: 30 crossings.
    Pts z;
    for (int i = 0; i <= 30; ++i) {
        z.x.push_back(i);
        z.y.push_back(i % 2 ? 1 : -1);
    }
    const double lx[] = {0, 1}, ly[] = {0, 0};
    double fx[10], fy[10];
    EXPECT_EQ(Geo_Intersect_Line_Polygon_Max10(z.n(), z.x.data(), z.y.data(), 0, lx, ly, fx, fy), 10);
    EXPECT_NEAR(fx[9], 9.5, 1e-12);
    EXPECT_EQ(Geo_Intersect_Segment_Polygon_Max10(z.n(), z.x.data(), z.y.data(), 0, -1, 0, 40, 0,
                                                  fx, fy),
              10);
    double* xs = nullptr;
    double* ys = nullptr;
    int k = Geo_Intersect_Line_Polygon(z.n(), z.x.data(), z.y.data(), 0, lx, ly, &xs, &ys);
    EXPECT_EQ(k, 30);
    Take(k, xs, ys);
}

TEST(GeoIntersect, OutlinesWithMoreCrossingsThanVertices) {
    // A steep zigzag and a flat one, 5 vertices each: every one of A's 4
    // edges crosses every one of B's 4 edges.
    Pts a{{0, 1, 2, 3, 4}, {0, 10, 0, 10, 0}};
    Pts b{{-1, 5, -1, 5, -1}, {1, 2, 3, 4, 5}};
    double* xs = nullptr;
    double* ys = nullptr;
    int before = Alloc_Get_Count();
    int k = Geo_Intersect_Polygons(a.n(), a.x.data(), a.y.data(), 0, b.n(), b.x.data(), b.y.data(),
                                   0, &xs, &ys);
    ASSERT_EQ(k, 16);
    Pts got = Take(k, xs, ys);
    EXPECT_EQ(Alloc_Get_Count(), before);
    // Every crossing lies on both outlines, ordered by A's edges.
    for (int i = 0; i < k; ++i) {
        int ea = i / 4;
        EXPECT_NEAR(Geo_Point_Line_Distance(got.x[i], got.y[i], a.x[ea], a.y[ea], a.x[ea + 1],
                                            a.y[ea + 1]),
                    0, 1e-9)
            << i;
        bool on_b = false;
        for (int eb = 0; eb < 4; ++eb)
            on_b |= Geo_Point_Line_Distance(got.x[i], got.y[i], b.x[eb], b.y[eb], b.x[eb + 1],
                                            b.y[eb + 1]) < 1e-9;
        EXPECT_TRUE(on_b) << i;
    }

    // Closed outlines: a square and a square turned by 45 degrees share 8
    // crossings, the same from either side.
    Pts s{{-1, 1, 1, -1}, {-1, -1, 1, 1}};
    double r = 1.3;
    Pts d{{r, 0, -r, 0}, {0, r, 0, -r}};
    k = Geo_Intersect_Polygons(4, s.x.data(), s.y.data(), 1, 4, d.x.data(), d.y.data(), 1, &xs, &ys);
    EXPECT_EQ(k, 8);
    Take(k, xs, ys);
    k = Geo_Intersect_Polygons(4, d.x.data(), d.y.data(), 1, 4, s.x.data(), s.y.data(), 1, &xs, &ys);
    EXPECT_EQ(k, 8);
    Take(k, xs, ys);
    // Disjoint outlines leave the pointers NULL.
    Pts far{{10, 11, 11}, {10, 10, 11}};
    xs = ys = nullptr;
    EXPECT_EQ(Geo_Intersect_Polygons(4, s.x.data(), s.y.data(), 1, 3, far.x.data(), far.y.data(),
                                     1, &xs, &ys),
              0);
    EXPECT_TRUE(xs == nullptr && ys == nullptr);
}

TEST(GeoIntersect, PolygonsDoNotRepeatAPointSharedByNeighbouringEdges) {
    // A's middle vertex lies on the square's edge: found at the end of A's
    // first edge and at the start of its second, it is kept once.
    Pts a{{0, 1, 2}, {0, 0, 0}};
    double* xs = nullptr;
    double* ys = nullptr;
    int k = Geo_Intersect_Polygons(3, a.x.data(), a.y.data(), 0, 4, kSquare.x.data(),
                                   kSquare.y.data(), 1, &xs, &ys);
    Expect_Pts(Take(k, xs, ys), {{1}, {0}});
}

TEST(GeoIntersect, SelfIntersections) {
    struct Case {
        const char* name;
        Pts p;
        int closed, want;
    } cases[] = {
        {"bow-tie", {{0, 2, 2, 0}, {0, 2, 0, 2}}, 1, 1},
        {"convex square", kSquare, 1, 0},
        {"bow-tie left open", {{0, 2, 2, 0}, {0, 2, 0, 2}}, 0, 1},
        {"open Z without its closing edge", {{0, 2, 0, 2}, {2, 2, 0, 0}}, 0, 0},
        {"the Z closed", {{0, 2, 0, 2}, {2, 2, 0, 0}}, 1, 1},
        {"pentagram", {{0, 0.5878, -0.9511, 0.9511, -0.5878}, {1, -0.809, 0.309, 0.309, -0.809}}, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Geo_Count_Self_Intersections(c.p.n(), c.p.x.data(), c.p.y.data(), c.closed), c.want);
    }
}

}  // namespace
