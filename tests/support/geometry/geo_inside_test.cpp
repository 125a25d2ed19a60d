// Point in polygon, length inside, sampled overlap and clipping.
#include "support/geometry/geo_inside.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/urto.h"

namespace {

struct Pts {
    std::vector<double> x, y;
    int n() const { return (int)x.size(); }
};

const Pts kUnit{{0, 1, 1, 0}, {0, 0, 1, 1}};
// A U open to the top, counter-clockwise, started inside its notch so that
// its edges cross a horizontal line out of order along that line.
const Pts kU{{2, 2, 1, 1, 0, 0, 3, 3}, {3, 1, 1, 3, 3, 0, 0, 3}};

TEST(GeoInside, PointInPolygon) {
    struct Case {
        const char* name;
        const Pts* p;
        double x, y;
        int want;
    } cases[] = {
        {"centre: the first ray runs through a corner", &kUnit, 0.5, 0.5, 1},
        {"on an edge", &kUnit, 1, 0.5, 2},
        {"on a corner", &kUnit, 0, 0, 2},
        {"on the far corner", &kUnit, 1, 1, 2},
        {"right of it", &kUnit, 2, 0.5, 0},
        {"left of it", &kUnit, -0.5, 0.5, 0},
        {"above the far corner's diagonal", &kUnit, 3, 3, 0},
        {"just inside an edge", &kUnit, 0.5, 0.0001, 1},
        {"within 1e-5 of an edge", &kUnit, 0.5, 0.000001, 2},
        {"in the U's left arm", &kU, 0.5, 2, 1},
        {"in the U's notch", &kU, 1.5, 2, 0},
        {"in the U's base", &kU, 1.5, 0.5, 1},
        {"on the notch's floor", &kU, 1.5, 1, 2},
        {"level with the U's inner corners", &kU, 2.5, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Geo_Point_In_Polygon(c.p->n(), c.p->x.data(), c.p->y.data(), c.x, c.y), c.want);
    }
    EXPECT_EQ(Geo_Point_In_Polygon(0, nullptr, nullptr, 0, 0), 0);
}

TEST(GeoInside, PointInPolygonAgreesWithAPlainTestOnAStar) {
    // A 40-point star with the points at odd radii; sample a grid that
    // also hits vertices' x and y values.
    Pts s;
    for (int i = 0; i < 40; ++i) {
        double r = (i % 2) ? 1.0 : 2.5, a = i * 2 * 3.14159265358979323846 / 40;
        s.x.push_back(r * std::cos(a));
        s.y.push_back(r * std::sin(a));
    }
    int checked = 0;
    for (double y = -3; y <= 3; y += 0.0625) {
        for (double x = -3; x <= 3; x += 0.0625) {
            bool inside = false;
            for (int i = 0, j = s.n() - 1; i < s.n(); j = i++)
                if ((s.y[i] > y) != (s.y[j] > y) &&
                    x < s.x[j] + (y - s.y[j]) * (s.x[i] - s.x[j]) / (s.y[i] - s.y[j]))
                    inside = !inside;
            int got = Geo_Point_In_Polygon(s.n(), s.x.data(), s.y.data(), x, y);
            if (got == 2) continue;  // on the boundary
            EXPECT_EQ(got, inside ? 1 : 0) << x << "," << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 9000);
}

TEST(GeoInside, PointInPolygonWhenEveryTurnedRayHitsAVertex) {
    // From P = (0, 0) the ray aims at F = (20, 2M), and at (20, 2M * 2^k)
    // after k turns; vertex k lies on that ray, so the ray keeps hitting
    // vertices until the plain test takes over.
    const double M = 8;
    Pts p{{-1, 10, 10}, {-1, -1, M}};
    for (int k = 0; k < 80; ++k) {
        p.x.push_back(5 / std::pow(2.0, k));
        p.y.push_back(M / 2);
    }
    p.x.push_back(-1);
    p.y.push_back(M / 2);
    EXPECT_EQ(Geo_Point_In_Polygon(p.n(), p.x.data(), p.y.data(), 0, 0), 1);
    EXPECT_EQ(Geo_Point_In_Polygon(p.n(), p.x.data(), p.y.data(), 0, M), 0);
    EXPECT_EQ(Geo_Point_In_Polygon(p.n(), p.x.data(), p.y.data(), 0, M / 2), 2);
}

TEST(GeoInside, LengthInside) {
    struct Case {
        const char* name;
        Pts a;
        const Pts* b;
        double want;
    } cases[] = {
        {"two-vertex outline across the square", {{-1, 2}, {0.5, 0.5}}, &kUnit, 2},
        {"outline entirely inside", {{0.25, 0.75, 0.75, 0.25}, {0.25, 0.25, 0.75, 0.75}}, &kUnit, 2},
        {"outline entirely outside", {{5, 6, 6}, {5, 5, 6}}, &kUnit, 0},
        {"outline along the boundary counts", kUnit, &kUnit, 4},
        {"half in, half out", {{0.5, 1.5, 1.5, 0.5}, {0.25, 0.25, 0.75, 0.75}}, &kUnit, 1.5},
        // Across both arms of the U: 1 + 1 on each of the outline's two
        // edges, although the U's edges meet the line out of order.
        {"across both arms of a U", {{-1, 4}, {2, 2}}, &kU, 4},
        {"through the U's inner corners", {{-1, 4}, {1, 1}}, &kU, 2 * 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int before = Alloc_Get_Count();
        EXPECT_NEAR(Geo_Length_Inside_Polygon(c.a.n(), c.a.x.data(), c.a.y.data(), c.b->n(),
                                              c.b->x.data(), c.b->y.data()),
                    c.want, 1e-9);
        EXPECT_EQ(Alloc_Get_Count(), before);
    }
    EXPECT_EQ(Geo_Length_Inside_Polygon(0, nullptr, nullptr, 4, kUnit.x.data(), kUnit.y.data()), 0);
}

TEST(GeoInside, SampledOverlap) {
    struct Case {
        const char* name;
        Pts a, b;
        int want;
        double area, width, height, tol;
    } cases[] = {
        {"unit square with itself", kUnit, kUnit, 1, 1, 0.99, 0.99, 1e-9},
        {"squares that only touch", kUnit, {{1, 2, 2, 1}, {0, 0, 1, 1}}, 0, 0, -2e100, -2e100, 0},
        {"half overlap", kUnit, {{0.5, 1.5, 1.5, 0.5}, {0, 0, 1, 1}}, 1, 0.5, 0.49, 0.99, 1e-9},
        {"triangle in a square", {{0, 2, 0}, {0, 0, 2}}, {{0, 2, 2, 0}, {0, 0, 2, 2}}, 1, 2, -1, -1, 0.03},
        {"apart", kUnit, {{5, 6, 6}, {5, 5, 6}}, 0, 0, -2e100, -2e100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double area = -1, w = -1, h = -1;
        EXPECT_EQ(Geo_Overlap_Area_Sampled(c.a.n(), c.a.x.data(), c.a.y.data(), c.b.n(),
                                           c.b.x.data(), c.b.y.data(), &area, &w, &h),
                  c.want);
        EXPECT_NEAR(area, c.area, c.tol);
        if (c.width != -1) {
            EXPECT_NEAR(w, c.width, 1e-9);
            EXPECT_NEAR(h, c.height, 1e-9);
        }
        EXPECT_NEAR(Geo_Overlap_Area(c.a.n(), c.a.x.data(), c.a.y.data(), c.b.n(), c.b.x.data(),
                                     c.b.y.data()),
                    c.area, c.tol);
    }
    // A 4 x 1 rectangle samples 100 rows of 200 columns (400 is capped):
    // the hit box spans the outermost cell centres.
    Pts r{{0, 4, 4, 0}, {0, 0, 1, 1}};
    double area, w, h;
    Geo_Overlap_Area_Sampled(4, r.x.data(), r.y.data(), 4, r.x.data(), r.y.data(), &area, &w, &h);
    EXPECT_NEAR(area, 4, 1e-9);
    EXPECT_NEAR(w, 4 - 4.0 / 200, 1e-9);
    EXPECT_NEAR(h, 1 - 1.0 / 100, 1e-9);
}

struct Clip_Result {
    int result, count;
    Pts kept;
};

Clip_Result Clip(const Pts& p, double x0, double y0, double x1, double y1) {
    const double lx[] = {x0, x1}, ly[] = {y0, y1};
    double* xs = nullptr;
    double* ys = nullptr;
    Clip_Result r{};
    r.result = Geo_Clip_Polygon_By_Line(p.n(), p.x.data(), p.y.data(), lx, ly, &r.count, &xs, &ys);
    if (r.count > 0) {
        r.kept.x.assign(xs, xs + r.count);
        r.kept.y.assign(ys, ys + r.count);
    }
    Alloc_Free(&xs);
    Alloc_Free(&ys);
    return r;
}

TEST(GeoInside, ClipByLine) {
    // A comb: a base below the line y = 0 with 10 teeth reaching above it.
    Pts comb{{0}, {-5}};
    for (int i = 0; i <= 20; ++i) {
        comb.x.push_back(i);
        comb.y.push_back(i % 2 ? -1 : 1);
    }
    comb.x.push_back(20);
    comb.y.push_back(-5);
    struct Case {
        const char* name;
        const Pts* p;
        double x0, y0, x1, y1;
        int result;
        Pts want;  // empty with count > 0: only the count is checked
        int count;
    } cases[] = {
        {"left half of the square", &kUnit, 0.5, 0, 0.5, 1, 1, {{0, 0.5, 0.5, 0}, {0, 0, 1, 1}}, 4},
        {"right half with the line reversed", &kUnit, 0.5, 1, 0.5, 0, 1,
         {{0.5, 1, 1, 0.5}, {0, 0, 1, 1}}, 4},
        {"line missing, polygon on its left", &kUnit, 5, 0, 5, 1, 0, kUnit, 4},
        {"line missing, polygon on its right", &kUnit, 5, 1, 5, 0, 0, {{}, {}}, 0},
        {"line through a corner: crossing once per edge", &kUnit, 0, 0, 1, 1, 1,
         {{0, 1, 1, 0, 0}, {0, 1, 1, 1, 0}}, 5},
        // 11 tips above the line and 22 crossings: more than n + 2 = 25.
        {"comb cut below its tips", &comb, -10, 0, 30, 0, 1, {{}, {}}, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int before = Alloc_Get_Count();
        Clip_Result r = Clip(*c.p, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(Alloc_Get_Count(), before);
        EXPECT_EQ(r.result, c.result);
        ASSERT_EQ(r.count, c.count);
        if (!c.want.x.empty() || c.count == 0) {
            ASSERT_EQ(r.kept.n(), c.want.n());
            for (int i = 0; i < c.want.n(); ++i) {
                EXPECT_NEAR(r.kept.x[i], c.want.x[i], 1e-12) << i;
                EXPECT_NEAR(r.kept.y[i], c.want.y[i], 1e-12) << i;
            }
        }
    }
    // Every kept point of the comb lies on or above the line, in order.
    Clip_Result r = Clip(comb, -10, 0, 30, 0);
    for (int i = 0; i < r.count; ++i) EXPECT_GE(r.kept.y[i], -1e-12) << i;
}

}  // namespace
