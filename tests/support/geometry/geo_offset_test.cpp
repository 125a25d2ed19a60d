// Scaling, growing, vertex offsets and parallel offsets.
#include "support/geometry/geo_offset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/urto.h"

namespace {

struct Pts {
    std::vector<double> x, y;
    int n() const { return (int)x.size(); }
};

void Expect_Pts(const Pts& got, const Pts& want, double tol = 1e-12) {
    ASSERT_EQ(got.x.size(), want.x.size());
    for (size_t i = 0; i < want.x.size(); ++i) {
        EXPECT_NEAR(got.x[i], want.x[i], tol) << "point " << i;
        EXPECT_NEAR(got.y[i], want.y[i], tol) << "point " << i;
    }
}

const Pts kSquare2{{0, 2, 2, 0}, {0, 0, 2, 2}};
const double kH = std::sqrt(0.5);

TEST(GeoOffset, ScaleAndGrowAboutTheCentroid) {
    struct Case {
        const char* name;
        int grow;  // 0 scale by a, 1 grow by (a, b)
        Pts in;
        double a, b;
        Pts want;
    } cases[] = {
        {"square scaled by 2", 0, kSquare2, 2, 0, {{-1, 3, 3, -1}, {-1, -1, 3, 3}}},
        {"square scaled by 0.5", 0, kSquare2, 0.5, 0, {{0.5, 1.5, 1.5, 0.5}, {0.5, 0.5, 1.5, 1.5}}},
        {"square grown by 1", 1, kSquare2, 1, 1, {{-1, 3, 3, -1}, {-1, -1, 3, 3}}},
        {"square grown in x only", 1, kSquare2, 0.5, 0, {{-0.5, 2.5, 2.5, -0.5}, {0, 0, 2, 2}}},
        // The apex sits on the centroid's x: it keeps x and moves up.
        {"triangle grown", 1, {{0, 2, 1}, {0, 0, 2}}, 1, 1, {{-1, 3, 1}, {-1, -1, 3}}},
        {"square grown by -0.5 shrinks", 1, kSquare2, -0.5, -0.5,
         {{0.5, 1.5, 1.5, 0.5}, {0.5, 0.5, 1.5, 1.5}}},
        // Shrinking past the centroid: a coordinate below it is moved back
        // out by the second test, one above it ends beyond the centroid.
        {"square grown by -1.5", 1, kSquare2, -1.5, -1.5, {{0, 0.5, 0.5, 0}, {0, 0, 0.5, 0.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pts p = c.in;
        int r = c.grow ? Geo_Grow_About_Centroid(p.n(), p.x.data(), p.y.data(), c.a, c.b)
                       : Geo_Scale_About_Centroid(p.n(), p.x.data(), p.y.data(), c.a);
        EXPECT_EQ(r, 0);
        Expect_Pts(p, c.want);
    }
}

TEST(GeoOffset, VerticesMoveOutAlongTheirBisectors) {
    struct Case {
        const char* name;
        Pts in;
        double d;
        Pts want;
    } cases[] = {
        {"square by 1", kSquare2, 1,
         {{-kH, 2 + kH, 2 + kH, -kH}, {-kH, -kH, 2 + kH, 2 + kH}}},
        {"square by -1: the sign does not matter", kSquare2, -1,
         {{-kH, 2 + kH, 2 + kH, -kH}, {-kH, -kH, 2 + kH, 2 + kH}}},
        {"clockwise square", {{0, 0, 2, 2}, {0, 2, 2, 0}}, 1,
         {{-kH, -kH, 2 + kH, 2 + kH}, {-kH, 2 + kH, 2 + kH, -kH}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pts p = c.in;
        int before = Alloc_Get_Count();
        EXPECT_EQ(Geo_Offset_Vertices(p.n(), p.x.data(), p.y.data(), c.d), 0);
        EXPECT_EQ(Alloc_Get_Count(), before);
        Expect_Pts(p, c.want);
    }
    for (double d : {1.0, -1.0}) {
        Pts t{{-1, 2, -1}, {-1, 0, 1}};
        Geo_Offset_Vertices(3, t.x.data(), t.y.data(), d);
        EXPECT_NEAR(t.x[1], 3, 1e-12) << d;
        EXPECT_NEAR(t.y[1], 0, 1e-12) << d;
    }
}

TEST(GeoOffset, ParallelOffsetOfPolylinesAndPolygons) {
    struct Case {
        const char* name;
        Pts in;
        int n;  // signed: < 0 closed
        double d;
        Pts want;
    } cases[] = {
        {"open L by 1", {{0, 10, 10}, {0, 0, 10}}, 3, 1, {{0, 9, 9}, {1, 1, 10}}},
        {"open L by -1", {{0, 10, 10}, {0, 0, 10}}, 3, -1, {{0, 11, 11}, {-1, -1, 10}}},
        {"closed ccw unit square by -1", {{0, 1, 1, 0}, {0, 0, 1, 1}}, -4, -1,
         {{-1, 2, 2, -1}, {-1, -1, 2, 2}}},
        {"closed ccw square by 0.25 goes inside", {{0, 1, 1, 0}, {0, 0, 1, 1}}, -4, 0.25,
         {{0.25, 0.75, 0.75, 0.25}, {0.25, 0.25, 0.75, 0.75}}},
        {"two vertices move by the left normal", {{0, 3}, {0, 4}}, 2, 5, {{-4, -1}, {3, 7}}},
        {"collinear inner vertex takes the midpoint", {{0, 5, 10}, {0, 0, 0}}, 3, 1,
         {{0, 5, 10}, {1, 1, 1}}},
        {"distance below 1e-5 changes nothing", {{0, 10, 10}, {0, 0, 10}}, 3, 1e-6,
         {{0, 10, 10}, {0, 0, 10}}},
        {"count 1 changes nothing", {{3, 4}, {5, 6}}, 1, 1, {{3, 4}, {5, 6}}},
        {"count -1 changes nothing", {{3, 4}, {5, 6}}, -1, 1, {{3, 4}, {5, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pts p = c.in;
        Geo_Offset_Polyline(p.x.data(), p.y.data(), c.n, c.d);
        Expect_Pts(p, c.want);
    }
    // 100 vertices, open or closed, are left unchanged.
    for (int n : {100, -100}) {
        Pts p;
        for (int i = 0; i < 100; ++i) {
            p.x.push_back(i);
            p.y.push_back(i % 3);
        }
        Pts before = p;
        Geo_Offset_Polyline(p.x.data(), p.y.data(), n, 1);
        Expect_Pts(p, before, 0);
    }
    // 99 vertices are offset: every vertex of a straight line moves by d.
    Pts p;
    for (int i = 0; i < 99; ++i) {
        p.x.push_back(i);
        p.y.push_back(0);
    }
    Geo_Offset_Polyline(p.x.data(), p.y.data(), 99, 2);
    for (int i = 0; i < 99; ++i) EXPECT_NEAR(p.y[i], 2, 1e-12) << i;
}

}  // namespace
