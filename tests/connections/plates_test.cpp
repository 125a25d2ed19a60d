// Plate joints by plate thickness: the classification of steel and
// aluminium plates, the thin- and thick-plate capacities with their
// embedding strength, k_90 and required timber thickness, the interpolation
// in between, and the variant for nails and screws through a plate.
#include <gtest/gtest.h>

#include <cmath>

#include "connection_fixture.h"
#include "connections/vm_penetration.h"
#include "connections/vm_plates.h"

namespace {

constexpr double kRho = 350.0;
constexpr double kAlu = 1.4422495703074083;

double My(double f_u, double d) { return 0.3 * f_u * std::pow(d, 2.6); }
double Fh0(double d, double rho) { return 0.082 * (1.0 - 0.01 * d) * rho; }

class Plates : public Rule_Set {};

TEST_F(Plates, Classification) {
    struct Case {
        int kind, plate;
        double d, t1;
        int expected;
        double E;
    } cases[] = {
        {30, 12, 12, 6.0, 0, 0.0},          {30, 12, 12, 12.0, 2, 1.0},
        {30, 12, 12, 9.0, 1, 0.5},          {30, 12, 12, 10.0, 1, 2.0 * 10 / 12 - 1},
        {30, 12, 12, 6.0004, 0, 0.0},       {30, 12, 12, 11.9996, 2, 1.0},
        {30, 16, 12, 12.0, 1, 2.0 * 12 / (kAlu * 12) - 1},
        {30, 16, 12, kAlu * 12, 2, 1.0},    {30, 16, 12, 0.5 * kAlu * 12, 0, 0.0},
        {22, 12, 6, 2.0, 2, 1.0},           {24, 12, 6, 1.99, 0, 0.0},
        {23, 16, 6, 2.8844991406148166, 2, 1.0}, {23, 16, 6, 2.0, 0, 0.0},
        {45, 12, 4, 0.5, 2, -1.0},          {46, 16, 8, 20.0, 2, -1.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " plate " << k.plate << " d "
                                        << k.d << " t1 " << k.t1);
        double E = 99.0;
        EXPECT_EQ(Vm_Classify_Plate_Thickness(k.kind, k.plate, k.d, k.t1, &E), k.expected);
        EXPECT_NEAR(E, k.E, 1e-12);
        EXPECT_EQ(Vm_Classify_Plate_Thickness(k.kind, k.plate, k.d, k.t1, nullptr), k.expected);
    }
}

// Thin, thick and interpolated plate with a dowel of 12 mm into C24 of
// 100 mm (no reduction), by the rule set.
TEST_F(Plates, PlateJointCombinesThinAndThick) {
    for (int rules = 0; rules < 2; ++rules) {
        if (rules) Use_En(1);
        else Use_Din();
        const double d = 12, f_u = 360, alpha = 30 * 0.017453292519944444;
        const double k90 = 1.35 + 0.015 * d;
        const double fh = Fh0(d, kRho) / (k90 * std::pow(std::sin(alpha), 2) +
                                          std::pow(std::cos(alpha), 2));
        const double thin = std::sqrt(2 * My(f_u, d) * fh * d);
        for (double t1 : {6.0, 9.0, 12.0}) {
            SCOPED_TRACE(t1);
            Vm_Result r{};
            const double F = Vm_Calc_Plate_Joint_Capacity(29, 1, d, d, 100, 1, 0, 1, 0, t1, alpha,
                                                          f_u, 12, 0, 0, 5, kRho, &r);
            const double E = t1 <= 6 ? 0 : (t1 >= 12 ? 1 : 2 * t1 / d - 1);
            const double expected = (1 - E) * thin + E * std::sqrt(2.0) * thin;
            EXPECT_NEAR(F, expected, 1e-9 * expected);
            EXPECT_EQ(r.f_v_rk_pin, F);
            EXPECT_NEAR(r.plate_ratio, E, 1e-12);
            EXPECT_EQ(r.plate_case, t1 <= 6 ? 0 : (t1 >= 12 ? 2 : 1));
            EXPECT_NEAR(r.k90, k90, 1e-12);
            EXPECT_NEAR(r.f_h0_k, Fh0(d, kRho), 1e-12);
            EXPECT_NEAR(r.f_h2_k, fh, 1e-12);
            EXPECT_EQ(r.reduction, 1.0);
            EXPECT_GT(r.t_req_2, 0.0);
        }
    }
}

TEST_F(Plates, K90ByDiameterRuleSetAndMaterial) {
    struct Case {
        int en;  // 0 DIN, 1 EN
        int kind, material;
        double d, k90;
    } cases[] = {
        {0, 30, 0, 8, 1.0},    {0, 30, 0, 10, 1.5},   {1, 30, 0, 8, 1.35 + 0.12},
        {1, 29, 0, 8, 1.0},    {1, 29, 0, 10, 1.5},   {1, 30, 10, 12, 1.30 + 0.18},
        {1, 30, 1, 12, 0.90 + 0.18}, {1, 30, 7, 12, 0.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "en " << k.en << " kind " << k.kind << " material "
                                        << k.material << " d " << k.d);
        if (k.en) Use_En(1);
        else Use_Din();
        Vm_Result r{};
        Vm_Calc_Thin_Plate_Capacity(k.kind, 1, 1, k.d, 200, 0, 1, 0, 0.5, 400, k.material, 0,
                                    kRho, &r);
        EXPECT_NEAR(r.k90, k.k90, 1e-12);
    }
    // A material outside the lists: f_h = f_h,0 / cos²α.
    Use_En(1);
    Vm_Result r{};
    Vm_Calc_Thin_Plate_Capacity(30, 1, 1, 12, 200, 0, 1, 0, 0.5, 400, 7, 0, kRho, &r);
    EXPECT_NEAR(r.f_h2_k, Fh0(12, kRho) / std::pow(std::cos(0.5), 2), 1e-9);
    // At 90° such a member has no embedding strength and no capacity.
    EXPECT_EQ(Vm_Calc_Thin_Plate_Capacity(30, 1, 1, 12, 200, 0, 1, 0, 1.5707963267948966, 400, 7,
                                          0, kRho, nullptr),
              0.0);
}

TEST_F(Plates, ThinTimberIsReducedByItsRequiredThickness) {
    Use_En(1);
    const double d = 12, f_u = 400, my = My(f_u, d), fh = Fh0(d, kRho);
    // Thin plate: t_req = 1.15 (2 + √2) √(M_y / (f_h d)); double shear
    // 1.15 · 2√2 · √(...); f_h of the general rule (dowel, angle 0).
    for (int n : {1, 2}) {
        const double t_req =
            (n == 2 ? 1.15 * 2 * std::sqrt(2.0) : 1.15 * (2 + std::sqrt(2.0))) *
            std::sqrt(my / (fh * d));
        Vm_Result r{};
        const double F =
            Vm_Calc_Thin_Plate_Capacity(29, n, 1, d, t_req / 2, 0, 1, 0, 0, f_u, 0, 5, kRho, &r);
        EXPECT_NEAR(r.reduction, 0.5, 1e-9);
        EXPECT_NEAR(r.t_req_1, t_req, 1e-9);
        EXPECT_NEAR(F, 0.5 * std::sqrt(2 * my * fh * d), 1e-6);
    }
    // Thick plate: 4.6 √(M_y / (f_h d)) from the steel-plate rule.
    const double t_req = Vm_Calc_Required_Thickness_Steel_Plate(29, 1, 0, d, 1, 0, 0, f_u, 50,
                                                                kRho, 0, 5, 5, nullptr, nullptr);
    EXPECT_NEAR(t_req, 4.6 * std::sqrt(my / (fh * d)), 1e-9);
    Vm_Result r{};
    r.t_req_1 = 1000;  // only raised
    const double F = Vm_Calc_Thick_Plate_Capacity(29, d, t_req / 2, 1, 0, 1, 0, 0, f_u, 0, 5, kRho,
                                                  nullptr, nullptr, &r);
    EXPECT_NEAR(r.reduction, 0.5, 1e-9);
    EXPECT_NEAR(F, 0.5 * std::sqrt(2.0) * std::sqrt(2 * my * fh * d), 1e-6);
    EXPECT_EQ(r.t_req_1, 1000);
    EXPECT_NEAR(r.t_req_2, t_req, 1e-9);
    EXPECT_NEAR(r.f_h1_k, fh, 1e-12);
    // Connector kinds 25..28 require 24 mm.
    Vm_Result c{};
    Vm_Calc_Thick_Plate_Capacity(26, d, 12, 1, 0, 1, 0, 0, f_u, 0, 5, kRho, nullptr, nullptr, &c);
    EXPECT_NEAR(c.t_req_2, 24.0, 1e-12);
    EXPECT_NEAR(c.reduction, 0.5, 1e-12);
}

TEST_F(Plates, ZeroYieldMomentGivesZero) {
    Use_Din();
    // Stainless approval screw without an EN 1995 part: no yield moment.
    Vm_Result r{};
    EXPECT_EQ(Vm_Calc_Plate_Fastener_Capacity_Simplified(11, 1, 8, 120, 90, 100, 0, 1, 3, 0, 400,
                                                         12, 0, 0, 5, kRho, &r),
              0.0);
    EXPECT_EQ(r.m_y_rk, 0.0);
    EXPECT_EQ(r.f_v_rk_pin, 0.0);
}

TEST_F(Plates, NailsThroughAPlate) {
    Use_En(1);
    const double d = 4, fh = 0.082 * kRho * std::pow(d, -0.3), my = My(600, d);
    struct Case {
        int kind, plate;
        double t1, E, c;
    } cases[] = {
        {0, 12, 2.0, 0.0, 1.0},  {0, 12, 4.0, 1.0, 1.4},  {0, 12, 3.0, 0.5, 1.2},
        {22, 12, 2.0, 1.0, 1.4}, {0, 16, 4.0, 2 * 4 / (kAlu * 4) - 1, 0.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " t1 " << k.t1);
        Vm_Result r{};
        const double F = Vm_Calc_Plate_Fastener_Capacity_Simplified(
            k.kind, 1, d, 100, 90, 120, 0, 0, k.t1, 0, 600, k.plate, 0, 0, 5, kRho, &r);
        const double c = (1 - k.E) + 1.4 * k.E;
        EXPECT_NEAR(r.plate_factor, c, 1e-12);
        EXPECT_NEAR(r.plate_ratio, k.E, 1e-12);
        EXPECT_NEAR(r.t_req_2, d * (9 + k.E), 1e-12);
        EXPECT_NEAR(F, std::sqrt(2 * my * fh * d) * r.reduction * c, 1e-9);
        EXPECT_EQ(r.reduction, 1.0);  // 96 mm in the timber
        EXPECT_NEAR(r.f_h2_k, fh, 1e-9);
    }
    // Kinds 45 and 46: E = -1, factor 0.6, t_req_2 = 8 d.
    Vm_Result r{};
    Vm_Calc_Plate_Fastener_Capacity_Simplified(45, 1, 4, 100, 90, 120, 0, 0, 2, 0, 600, 12, 0, 0,
                                               5, kRho, &r);
    EXPECT_NEAR(r.plate_factor, 0.6, 1e-12);
    EXPECT_NEAR(r.t_req_2, 32.0, 1e-12);
    // A short nail is reduced by its penetration.
    Vm_Result s{};
    Vm_Calc_Plate_Fastener_Capacity_Simplified(0, 1, d, 30, 90, 120, 0, 0, 2, 0, 600, 12, 0, 0, 5,
                                               kRho, &s);
    EXPECT_LT(s.reduction, 1.0);
    EXPECT_GE(s.reduction, 0.0);
}

}  // namespace
