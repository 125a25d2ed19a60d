// Connectors after DIN EN 1995-1-1, 8.9 and 8.10 (and DIN 1052 without an EN
// 1995 part): split ring A1, shear plate B1 and the toothed plates, with the
// angle factor k_α, the thickness factor k1, the end-distance factor k2 of
// the toothed plates and the density factor k3, worked out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "connection_fixture.h"
#include "connections/vm_connectors.h"

namespace {

class Connectors : public Rule_Set {};

double K_Alpha(double dc, double alpha_deg) {
    const double a = alpha_deg * 3.14159265358979 / 180.0;
    return 1.0 / ((1.3 + 0.001 * dc) * std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a));
}

TEST_F(Connectors, AngleFactor) {
    EXPECT_DOUBLE_EQ(Vm_Calc_Connector_Angle_Factor(100, 0), 1.0);
    EXPECT_NEAR(Vm_Calc_Connector_Angle_Factor(100, 90), 1.0 / 1.4, 1e-12);
    EXPECT_NEAR(Vm_Calc_Connector_Angle_Factor(65, 30), K_Alpha(65, 30), 1e-12);
}

// Split ring A1 (EN 1995-1-1 (8.61), (8.62), (8.65), (8.66)).
TEST_F(Connectors, SplitRing) {
    struct Case {
        double dc, he, alpha, t1, t2, rho;
    } cases[] = {
        {65, 15, 0, 60, 100, 350},  {65, 15, 90, 30, 60, 350}, {100, 7, 45, 24, 35, 420},
        {126, 15, 0, 80, 120, 700}, {80, 15, 30, 40, 60, 380},
    };
    for (int rules = 0; rules < 2; ++rules) {
        if (rules) Use_En(1);
        else Use_Din();
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "dc " << k.dc << " he " << k.he << " t1 " << k.t1);
            const double t1_req = std::max(3 * k.he, 24.0), t2_req = std::max(5 * k.he, 24.0);
            const double k1 = std::min({1.0, k.t1 / t1_req, k.t2 / t2_req});
            const double k3 = std::min(1.75, k.rho / 350);
            const double F = k1 * K_Alpha(k.dc, k.alpha) * k3 *
                             std::min(31.5 * k.dc * k.he, 35 * std::pow(k.dc, 1.5));
            Vm_Result r{};
            r.t_req_1 = 30;  // raised only
            EXPECT_NEAR(Vm_Calc_Ring_Connector_Capacity(k.dc, k.he, k.alpha, k.t1, k.t2, k.rho,
                                                        &r),
                        F, 1e-9 * F);
            EXPECT_NEAR(r.k1, k1, 1e-12);
            EXPECT_NEAR(r.k3, k3, 1e-12);
            EXPECT_NEAR(r.k_alpha, K_Alpha(k.dc, k.alpha), 1e-12);
            EXPECT_EQ(r.reduction, 1.0);
            EXPECT_EQ(r.t_req_1, std::max(30.0, t1_req));
            EXPECT_EQ(r.t_req_2, t2_req);
        }
    }
    // he = 7: t1,req = 24 (3 he = 21), t2,req = 35; he = 0 gives no capacity.
    Vm_Result r{};
    Vm_Calc_Ring_Connector_Capacity(65, 7, 0, 60, 60, 350, &r);
    EXPECT_EQ(r.t_req_1, 24.0);
    EXPECT_EQ(r.t_req_2, 35.0);
    EXPECT_EQ(Vm_Calc_Ring_Connector_Capacity(65, 0, 0, 60, 60, 350, nullptr), 0.0);
}

// Shear plate B1 in a steel-to-timber joint: k4 = 1.1 under EN 1995.
TEST_F(Connectors, ShearPlate) {
    const double dc = 67, he = 15, t2 = 100, rho = 700;
    for (int rules = 0; rules < 2; ++rules) {
        if (rules) Use_En(1);
        else Use_Din();
        const double k4 = rules ? 1.1 : 1.0;
        const double F = 1.0 * K_Alpha(dc, 90) * 1.75 *
                         std::min(31.5 * dc * he, 35 * k4 * std::pow(dc, 1.5));
        Vm_Result r{};
        r.t_req_2 = 500;  // set, not raised
        EXPECT_NEAR(Vm_Calc_Connector_B1_Capacity(dc, he, 90, 0, t2, rho, &r), F, 1e-9 * F);
        EXPECT_EQ(r.t_req_2, 75.0);
        EXPECT_EQ(r.k3, 1.75);
    }
    // 35 · 1.1 · dc^1.5 against 31.5 · dc · he: a deep plate is limited by
    // the first term.
    Use_En(1);
    EXPECT_NEAR(Vm_Calc_Connector_B1_Capacity(67, 40, 0, 0, 300, 350, nullptr),
                35 * 1.1 * std::pow(67.0, 1.5), 1e-6);
}

// Toothed plates (EN 1995-1-1 (8.72) .. (8.76)): k2 at the minimum end
// distance applies under EN 1995.
TEST_F(Connectors, ToothedPlates) {
    struct Case {
        int kind;
        double dc, d, he, t1, t2, rho;
        double c;  // 18 or 25
        bool large;
    } cases[] = {
        {26, 62, 12, 6.6, 40, 60, 350, 18, false}, {27, 50, 16, 3.0, 30, 30, 420, 18, false},
        {28, 100, 12, 5.0, 40, 60, 350, 25, true}, {32, 95, 20, 9.0, 20, 100, 700, 18, false},
        {33, 73, 24, 4.3, 60, 60, 380, 25, true},
    };
    for (int rules = 0; rules < 2; ++rules) {
        if (rules) Use_En(1);
        else Use_Din();
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << (rules ? "EN" : "DIN") << " kind " << k.kind);
            const double t1_req = std::max(3 * k.he, 24.0), t2_req = std::max(5 * k.he, 24.0);
            const double k1 = std::min({1.0, k.t1 / t1_req, k.t2 / t2_req});
            double k3 = k.rho / 350, k2 = 1, a3t = 0;
            if (rules) {
                k3 = std::min(k3, 1.5);
                a3t = std::max({(k.large ? 1.5 : 1.1) * k.dc, 7 * k.d, 80.0});
                k2 = std::min(1.0, a3t / ((k.large ? 2.0 : 1.5) * k.dc));
            }
            const double F = k1 * k2 * k3 * k.c * std::pow(k.dc, 1.5);
            Vm_Result r{};
            EXPECT_NEAR(Vm_Calc_Toothed_Plate_Capacity(k.kind, k.dc, k.d, k.he, k.t1, k.t2, k.rho,
                                                       &r),
                        F, 1e-9 * F);
            EXPECT_NEAR(r.k1, k1, 1e-12);
            EXPECT_NEAR(r.k2, k2, 1e-12);
            EXPECT_NEAR(r.k3, k3, 1e-12);
            EXPECT_NEAR(r.a3t, a3t, 1e-12);

            // With a steel plate only the timber member counts.
            const double k1s = std::min(1.0, k.t2 / t2_req);
            Vm_Result s{};
            s.t_req_1 = 7;
            EXPECT_NEAR(Vm_Calc_Toothed_Plate_Capacity_Steel(k.kind, k.dc, k.d, k.he, k.t2, k.rho,
                                                             &s),
                        k1s * k2 * k3 * k.c * std::pow(k.dc, 1.5), 1e-9 * F);
            EXPECT_EQ(s.t_req_1, 7);
            EXPECT_EQ(s.t_req_2, t2_req);
        }
    }
    // C10 of 100 mm with a 12 mm bolt: a3,t = 150 mm, k2 = 0.75.
    Use_En(1);
    Vm_Result r{};
    const double F = Vm_Calc_Toothed_Plate_Capacity(28, 100, 12, 5, 100, 100, 350, &r);
    EXPECT_NEAR(r.a3t, 150.0, 1e-12);
    EXPECT_NEAR(r.k2, 0.75, 1e-12);
    EXPECT_NEAR(F, 0.75 * 25 * 1000, 1e-9);
    // ρ = 700: k3 = 1.5 under EN 1995, 2.0 under DIN 1052.
    Vm_Calc_Toothed_Plate_Capacity(26, 62, 12, 6.6, 100, 100, 700, &r);
    EXPECT_EQ(r.k3, 1.5);
    Use_Din();
    Vm_Calc_Toothed_Plate_Capacity(26, 62, 12, 6.6, 100, 100, 700, &r);
    EXPECT_EQ(r.k3, 2.0);
    // Not a toothed plate.
    EXPECT_EQ(Vm_Calc_Toothed_Plate_Capacity(25, 62, 12, 6.6, 100, 100, 350, nullptr), 0.0);
    EXPECT_EQ(Vm_Calc_Toothed_Plate_Capacity_Steel(31, 62, 12, 6.6, 100, 350, nullptr), 0.0);
}

}  // namespace
