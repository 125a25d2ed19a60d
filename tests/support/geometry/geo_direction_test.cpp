// Directions, mean angles, points on lines, projections and distances.
#include "support/geometry/geo_direction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(GeoDirection, TheTwoAngleConventions) {
    struct Case {
        double x2, y2;
        double angle, angle_2pi;
    } cases[] = {
        {1, 0, 0, 0},
        {0, 1, kPi / 2, kPi / 2},
        {-1, 0, kPi, kPi},
        {0, -1, 3 * kPi / 2, 3 * kPi / 2},
        {1, -1, -kPi / 4, 7 * kPi / 4},
        {-1, -1, 5 * kPi / 4, 5 * kPi / 4},
        {1, 1, kPi / 4, kPi / 4},
        {0, 0, 3 * kPi / 2, 3 * kPi / 2},        // zero length points down
        {0.000001, 1, kPi / 2, kPi / 2},         // within the vertical tolerance
        {-1, 0.000001, kPi - 0.000001, kPi},     // only 2Pi snaps to the axis
        {1, -0.000001, -0.000001, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Geo_Line_Angle(0, 0, c.x2, c.y2), c.angle, 1e-12) << c.x2 << "," << c.y2;
        EXPECT_NEAR(Geo_Line_Angle_2Pi(0, 0, c.x2, c.y2), c.angle_2pi, 1e-12)
            << c.x2 << "," << c.y2;
    }
    // Shifted start points give the same directions.
    EXPECT_NEAR(Geo_Line_Angle(5, 5, 4, 4), 5 * kPi / 4, 1e-12);
    EXPECT_NEAR(Geo_Line_Angle_2Pi(5, 5, 6, 4), 7 * kPi / 4, 1e-12);
}

TEST(GeoDirection, AngleBetweenStaysDefinedForParallelDirections) {
    struct Case {
        double ux, uy, vx, vy, want;
    } cases[] = {
        {1, 0, 0, 1, kPi / 2},
        {1, 0, 3, 0, 0},
        {1, 0, -2, 0, kPi},
        {1, 1, 0, 1, kPi / 4},
        // Rounding pushes the cosine of these to 1 + 2e-16 and -1 - 2e-16.
        {0.1, 1.3, 0.5, 6.5, 0},
        {0.1, 1.3, -0.5, -6.5, kPi},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Geo_Angle_Between(0, 0, c.ux, c.uy, 0, 0, c.vx, c.vy), c.want, 1e-7)
            << c.ux << "," << c.uy << " / " << c.vx << "," << c.vy;
    EXPECT_TRUE(std::isnan(Geo_Angle_Between(1, 1, 1, 1, 0, 0, 1, 0)));
}

TEST(GeoDirection, MeanAngles) {
    struct Case {
        double a, b, want;
    } cases[] = {
        {10, 100, 55},  {100, 10, 55}, {350, 10, 0},   {10, 350, 0},    {0, 270, 315},
        {-90, 90, 180}, {400, 20, 30}, {-10, 10, 0},   {180, 180, 180}, {-720, 90, 45},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Geo_Mean_Angle_Deg(c.a, c.b), c.want, 1e-9) << c.a << "," << c.b;
        EXPECT_NEAR(Geo_Mean_Angle_Rad(c.a * kPi / 180, c.b * kPi / 180), c.want * kPi / 180, 1e-9)
            << c.a << "," << c.b;
    }
    // Far negative and infinite values end instead of looping.
    double m = Geo_Mean_Angle_Deg(-1e300, 10);
    EXPECT_TRUE(std::isfinite(m));
    EXPECT_GE(m, 0);
    EXPECT_LT(m, 360);
    EXPECT_TRUE(std::isnan(Geo_Mean_Angle_Deg(-kInf, 10)));
    EXPECT_TRUE(std::isnan(Geo_Mean_Angle_Deg(std::nan(""), 10)));

    struct Raise {
        double x, want;
    } raises[] = {{-0.00004, -0.00004}, {-0.0001, 2 * kPi - 0.0001}, {7, 7}, {-4 * kPi - 1, 2 * kPi - 1}};
    for (const auto& r : raises) EXPECT_NEAR(Geo_Make_Angle_Nonnegative(r.x), r.want, 1e-12) << r.x;
    double big = Geo_Make_Angle_Nonnegative(-1e200);
    EXPECT_TRUE(big >= 0 && big < 2 * kPi);
    EXPECT_TRUE(std::isnan(Geo_Make_Angle_Nonnegative(-kInf)));
}

TEST(GeoDirection, PointsOnLinesAndSegments) {
    struct Case {
        double d;
        double x, y;
        int beyond;
    } cases[] = {{3, 3, 0, 0}, {-3, 7, 0, 0}, {0, 10, 0, 0}, {12, 12, 0, 1}, {-12, -2, 0, 1}, {10, 10, 0, 0}};
    for (const auto& c : cases) {
        double x = -1, y = -1;
        EXPECT_EQ(Geo_Point_On_Segment(0, 0, 10, 0, c.d, &x, &y), c.beyond) << c.d;
        EXPECT_NEAR(x, c.x, 1e-12) << c.d;
        EXPECT_NEAR(y, c.y, 1e-12) << c.d;
    }
    double x, y;
    Geo_Point_Along_Line(0, 0, 0, 10, 2, 1, &x, &y);  // from the end of a vertical line
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 12, 1e-12);
    Geo_Point_Along_Line(0, 0, 0, 10, 2, 0, &x, &y);
    EXPECT_NEAR(y, 2, 1e-12);
    Geo_Point_Along_Line(1, 1, 4, 5, 10, 0, &x, &y);  // a 3-4-5 direction
    EXPECT_NEAR(x, 7, 1e-12);
    EXPECT_NEAR(y, 9, 1e-12);

    struct OnLine {
        double x1, y1, x2, y2, x, y;
        int digits, want;
    } on[] = {
        {0, 0, 2, 1, 4, 2, 5, 1},          {0, 0, 2, 1, 4, 2.001, 2, 1},
        {0, 0, 2, 1, 4, 2.001, 3, 0},      {1, 1, 1, 1, 7, 1, 5, 1},  // one point: its y
        {1, 0, 1, 5, 1, 3, 5, 0},          // vertical line: no finite point
    };
    for (const auto& c : on)
        EXPECT_EQ(Geo_Point_On_Line(c.x1, c.y1, c.x2, c.y2, c.x, c.y, c.digits), c.want)
            << c.x << "," << c.y;
}

TEST(GeoDirection, OffsetProjectionAndDistance) {
    struct Case {
        double x1, y1, x2, y2, d;
        double wx1, wy1, wx2, wy2;
    } cases[] = {
        {0, 0, 1, 0, 1, 0, 1, 1, 1},
        {1, 0, 0, 0, 1, 1, -1, 0, -1},
        {0, 0, 0, 2, 1, -1, 0, -1, 2},
        {0, 0, 3, 4, -5, 4, -3, 7, 1},
    };
    for (const auto& c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Geo_Offset_Segment(&x1, &y1, &x2, &y2, c.d);
        EXPECT_NEAR(x1, c.wx1, 1e-12);
        EXPECT_NEAR(y1, c.wy1, 1e-12);
        EXPECT_NEAR(x2, c.wx2, 1e-12);
        EXPECT_NEAR(y2, c.wy2, 1e-12);
    }

    double xs[] = {3, -2, 5}, ys[] = {4, 7, -1};
    Geo_Project_On_Line(3, xs, ys, 0, 0, 1, 0);
    EXPECT_NEAR(xs[0], 3, 1e-12);
    EXPECT_NEAR(ys[0], 0, 1e-12);
    EXPECT_NEAR(xs[1], -2, 1e-12);
    EXPECT_NEAR(ys[2], 0, 1e-12);
    double px = 2, py = 0;
    Geo_Project_On_Line(1, &px, &py, 0, 0, 1, 1);
    EXPECT_NEAR(px, 1, 1e-12);
    EXPECT_NEAR(py, 1, 1e-12);

    EXPECT_NEAR(Geo_Point_Line_Distance(3, 4, 0, 0, 10, 0), 4, 1e-12);
    EXPECT_NEAR(Geo_Point_Line_Distance(3, -4, 0, 0, 10, 0), 4, 1e-12);
    EXPECT_NEAR(Geo_Point_Line_Distance(5, 5, 0, 0, 0, 10), 5, 1e-12);
    EXPECT_NEAR(Geo_Point_Line_Distance(0, 5, 0, 0, 3, 4), 3, 1e-12);
}

}  // namespace
