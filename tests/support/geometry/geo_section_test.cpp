// Section values: area, perimeter, centroid, first and second moments,
// principal axes and the equivalent rectangle.
#include "support/geometry/geo_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Poly {
    std::vector<double> x, y;
    int n() const { return (int)x.size(); }
};

// Rectangle w x h centred on (cx, cy), turned counter-clockwise by angle.
Poly Rect(double w, double h, double angle, double cx = 0, double cy = 0) {
    Poly p{{-w / 2, w / 2, w / 2, -w / 2}, {-h / 2, -h / 2, h / 2, h / 2}};
    for (int i = 0; i < 4; ++i) {
        double x = p.x[i], y = p.y[i];
        p.x[i] = cx + x * std::cos(angle) - y * std::sin(angle);
        p.y[i] = cy + x * std::sin(angle) + y * std::cos(angle);
    }
    return p;
}

TEST(GeoSection, ValuesOfSquaresAndTriangle) {
    struct Case {
        const char* name;
        Poly p;
        double area, perimeter, xc, yc, sx, sy, ix, iy, ixy;
    } cases[] = {
        {"unit square ccw", {{0, 1, 1, 0}, {0, 0, 1, 1}}, 1, 4, 0.5, 0.5, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25},
        {"unit square cw", {{0, 0, 1, 1}, {0, 1, 1, 0}}, 1, 4, 0.5, 0.5, -0.5, -0.5, -1.0 / 3, -1.0 / 3, -0.25},
        // Right triangle legs 3: S_x = A * yc, I_x = b h^3 / 12 about its leg.
        {"triangle", {{0, 3, 0}, {0, 0, 3}}, 4.5, 6 + 3 * std::sqrt(2.0), 1, 1, 4.5, 4.5, 6.75, 6.75, 81.0 / 24},
        // Rectangle 4 x 2 at (1..5, 2..4): I_x = b h^3/12 + A yc^2.
        {"shifted rectangle", {{1, 5, 5, 1}, {2, 2, 4, 4}}, 8, 12, 3, 3, 24, 24,
         4 * 8.0 / 12 + 8 * 9, 2 * 64.0 / 12 + 8 * 9, 8 * 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double* x = c.p.x.data();
        const double* y = c.p.y.data();
        int n = c.p.n();
        EXPECT_NEAR(Geo_Poly_Area(n, x, y), c.area, 1e-12);
        EXPECT_NEAR(Geo_Poly_Perimeter(n, x, y), c.perimeter, 1e-12);
        double xc = 0, yc = 0;
        EXPECT_EQ(Geo_Poly_Centroid(n, x, y, &xc, &yc), 0);
        EXPECT_NEAR(xc, c.xc, 1e-12);
        EXPECT_NEAR(yc, c.yc, 1e-12);
        Geo_Point p = Geo_Poly_Centroid_Point(n, x, y);
        EXPECT_NEAR(p.x, c.xc, 1e-12);
        EXPECT_NEAR(p.y, c.yc, 1e-12);
        EXPECT_NEAR(Geo_Poly_Static_Moment_X(n, x, y), c.sx, 1e-12);
        EXPECT_NEAR(Geo_Poly_Static_Moment_Y(n, x, y), c.sy, 1e-12);
        EXPECT_NEAR(Geo_Poly_Inertia_X(n, x, y), c.ix, 1e-12);
        EXPECT_NEAR(Geo_Poly_Inertia_Y(n, x, y), c.iy, 1e-12);
        EXPECT_NEAR(Geo_Poly_Inertia_XY(n, x, y), c.ixy, 1e-12);
    }
}

TEST(GeoSection, PrincipalAxesComeBackAtTheRotation) {
    struct Case {
        const char* name;
        Poly p;
        double width, height, angle;
    } cases[] = {
        {"axis-parallel 2 x 1", Rect(2, 1, 0), 2, 1, 0},
        {"turned +30 degrees", Rect(2, 1, kPi / 6), 2, 1, -kPi / 6},
        {"turned -30 degrees", Rect(2, 1, -kPi / 6), 2, 1, kPi / 6},
        {"turned +60 degrees", Rect(2, 1, kPi / 3), 1, 2, kPi / 6},
        {"turned -60 degrees", Rect(2, 1, -kPi / 3), 1, 2, -kPi / 6},
        {"turned +30 degrees off the origin", Rect(2, 1, kPi / 6, 7, -3), 2, 1, -kPi / 6},
        {"clockwise order gives the same", [] {
             Poly p = Rect(2, 1, kPi / 6);
             std::swap(p.x[1], p.x[3]);
             std::swap(p.y[1], p.y[3]);
             return p;
         }(), 2, 1, -kPi / 6},
        // Every axis is principal: angle 0 and a square of the same area.
        {"square", Rect(3, 3, 0.3, 1, 1), 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Poly p = c.p;
        double w = 0, h = 0, a = 0;
        EXPECT_EQ(Geo_Poly_Centroidal_Values(p.n(), p.x.data(), p.y.data(), &w, &h, &a), 0);
        EXPECT_NEAR(w, c.width, 1e-9);
        EXPECT_NEAR(h, c.height, 1e-9);
        EXPECT_NEAR(a, c.angle, 1e-6);
        double xc, yc;
        Geo_Poly_Centroid(p.n(), p.x.data(), p.y.data(), &xc, &yc);
        EXPECT_NEAR(xc, 0, 1e-12);
        EXPECT_NEAR(yc, 0, 1e-12);
    }
}

TEST(GeoSection, CentroidalValuesMoveThePolygonOntoItsCentroid) {
    Poly p{{1, 3, 3, 1}, {0, 0, 1, 1}};
    double w, h, a;
    Geo_Poly_Centroidal_Values(4, p.x.data(), p.y.data(), &w, &h, &a);
    std::vector<double> wx{-1, 1, 1, -1}, wy{-0.5, -0.5, 0.5, 0.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p.x[i], wx[i], 1e-15);
        EXPECT_NEAR(p.y[i], wy[i], 1e-15);
    }
    EXPECT_NEAR(w, 2, 1e-12);
    EXPECT_NEAR(h, 1, 1e-12);
}

TEST(GeoSection, NoCentroidWithoutArea) {
    struct Case {
        const char* name;
        Poly p;
    } cases[] = {
        {"empty", {{}, {}}},
        {"one point", {{2}, {3}}},
        {"two points", {{0, 4}, {0, 3}}},
        {"collinear", {{0, 1, 2}, {0, 1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Poly p = c.p;
        double xc = 0, yc = 0;
        Geo_Poly_Centroid(p.n(), p.x.data(), p.y.data(), &xc, &yc);
        EXPECT_TRUE(std::isnan(xc) && std::isnan(yc));
        Geo_Point q = Geo_Poly_Centroid_Point(p.n(), p.x.data(), p.y.data());
        EXPECT_TRUE(std::isnan(q.x) && std::isnan(q.y));
        EXPECT_EQ(Geo_Poly_Area(p.n(), p.x.data(), p.y.data()), 0);
        // The section values do not move a polygon that has no centroid.
        double w = 0, h = 0, a = 0;
        Geo_Poly_Centroidal_Values(p.n(), p.x.data(), p.y.data(), &w, &h, &a);
        EXPECT_TRUE(std::isnan(w) && std::isnan(h) && std::isnan(a));
        EXPECT_EQ(p.x, c.p.x);
        EXPECT_EQ(p.y, c.p.y);
    }
    EXPECT_EQ(Geo_Poly_Perimeter(0, nullptr, nullptr), 0);
    double one[] = {5};
    EXPECT_EQ(Geo_Poly_Perimeter(1, one, one), 0);
}

}  // namespace
