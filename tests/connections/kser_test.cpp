// Slip modulus K_ser by fastener kind in both design codes (EN 1995-1-1
// Table 7.1 with the mean density 1.2 rho_k, DIN 1052 with rho_k), doubled
// with a metal plate; k_c,90 by material and bearing; the washer table at
// its range edges; plate bearing k1 and alpha_b at the minimum distances.
#include <gtest/gtest.h>

#include <cmath>

#include "connection_fixture.h"
#include "connections/vm_kser.h"

namespace {

class Slip_Modulus : public Rule_Set {};

constexpr int C24 = 5;  // rho_k 350
constexpr int C30 = 7;  // rho_k 380

TEST_F(Slip_Modulus, ByKindInBothCodes) {
    // Member 1 C24, member 2 C30 (a steel plate as member 1 where noted).
    // Expected values worked out by hand from the tables:
    // EN rho_m = 1.2 sqrt(350 380), DIN rho_m = sqrt(350 380).
    struct Case {
        const char* what;
        int kind, predrilled;
        double d;
        int material_1;
        double en, din;
    };
    const Case cases[] = {
        {"nail", 0, 0, 4, 0, 925.0971396417863, 844.4942854421884},
        {"nail predrilled", 0, 1, 4, 0, 1592.182166074844, 1392.8961128043377},
        {"wood screw", 5, 0, 4, 0, 925.0971396417863, 844.4942854421884},
        {"wood screw predrilled", 5, 1, 4, 0, 1592.182166074844, 1392.8961128043377},
        {"SPAX", 44, 1, 4, 0, 1592.182166074844, 1392.8961128043377},
        {"ASSY", 43, 0, 4, 0, 925.0971396417863, 844.4942854421884},
        {"special nail", 40, 0, 4, 0, 925.0971396417863, 844.4942854421884},
        {"CSA nail", 46, 0, 4, 0, 925.0971396417863, 844.4942854421884},
        // EN 1995-1-1 Table 7.1: rho_m^1.5 d^0.8 / 80 per staple, both legs
        // together (not twice that); DIN 1052 likewise with / 60.
        {"staple", 1, 0, 1.5, 0, std::pow(1.2 * std::sqrt(350.0 * 380), 1.5) * std::pow(1.5, 0.8) / 80,
         std::pow(std::sqrt(350.0 * 380), 1.5) * std::pow(1.5, 0.8) / 60},
        {"bolt", 30, 0, 12, 0, 4776.546498224531, 4178.688338413013},
        {"dowel", 29, 0, 12, 0, 4776.546498224531, 4178.688338413013},
        {"toothed C1", 26, 0, 50, 0, 8205.562137964711, 5470.37475864314},
        {"toothed C2", 32, 0, 50, 0, 8205.562137964711, 5470.37475864314},
        {"toothed C10", 28, 0, 50, 0, 10940.74951728628, 8205.562137964711},
        {"toothed C11", 33, 0, 50, 0, 10940.74951728628, 8205.562137964711},
        {"ring A1", 25, 0, 50, 0, 10940.74951728628, 10940.74951728628},
        {"shear plate B1", 31, 0, 50, 0, 10940.74951728628, 10940.74951728628},
        {"no rule", -1, 0, 4, 0, 0, 0},
        {"no rule 47", 47, 0, 4, 0, 0, 0},
        // steel plate as member 1: the timber density, x 2
        {"nail through steel", 0, 0, 4, 12, 1967.9044056454597, 2 * std::pow(380, 1.5) * std::pow(4, 0.8) / 25},
        {"bolt through steel", 30, 0, 12, 12, 2 * std::pow(456, 1.5) * 12 / 23, 8889.076442465775},
        {"bolt through aluminium", 30, 0, 12, 16, 2 * std::pow(456, 1.5) * 12 / 23, 8889.076442465775},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int grade_1 = k.material_1 == 0 ? C24 : 0;
        Use_En(1);
        EXPECT_NEAR(Vm_Calc_Slip_Modulus(k.kind, k.predrilled, k.d, k.material_1, grade_1, 30, 0, C30,
                                         60, nullptr),
                    k.en, 1e-9 * (1 + k.en));
        Use_Din();
        EXPECT_NEAR(Vm_Calc_Slip_Modulus(k.kind, k.predrilled, k.d, k.material_1, grade_1, 30, 0, C30,
                                         60, nullptr),
                    k.din, 1e-9 * (1 + k.din));
    }
    // The metal member may be member 2 as well: the density of member 1.
    Use_En(0);
    EXPECT_NEAR(Vm_Calc_Slip_Modulus(0, 0, 4, 0, C30, 30, 12, 0, 5, nullptr), 1967.9044056454597, 1e-9);
}

TEST_F(Slip_Modulus, ExampleOfTheNailWithAndWithoutPlate) {
    Use_En(1);
    const double rho_m = 1.2 * std::sqrt(350.0 * 380.0);
    const double k_ser = std::pow(rho_m, 1.5) * std::pow(4.0, 0.8) / 30;
    EXPECT_NEAR(Vm_Calc_Slip_Modulus(0, 0, 4, 0, C24, 30, 0, C30, 60, nullptr), k_ser, 1e-9);
    EXPECT_NEAR(Vm_Calc_Slip_Modulus(0, 0, 4, 12, 0, 3, 0, C30, 60, nullptr),
                2 * std::pow(1.2 * 380, 1.5) * std::pow(4.0, 0.8) / 30, 1e-9);
}

TEST_F(Slip_Modulus, UserDefinedMaterialAndMissingDensity) {
    Use_Din();
    Free_Material_Record record{};
    record.density = 600;
    // The record serves member 1 (grade -999); member 2 C24.
    EXPECT_NEAR(Vm_Calc_Slip_Modulus(0, 0, 3, 14, -999, 15, 0, C24, 60, &record),
                std::pow(std::sqrt(600.0 * 350.0), 1.5) * std::pow(3.0, 0.8) / 25, 1e-9);
    // Without a record the member has no density: 0, never NaN.
    EXPECT_EQ(Vm_Calc_Slip_Modulus(0, 0, 3, 14, -999, 15, 0, C24, 60, nullptr), 0.0);
    EXPECT_EQ(Vm_Calc_Slip_Modulus(0, 0, 0, 0, C24, 30, 0, C24, 60, nullptr), 0.0);
}

TEST(Kc90, ByMaterialAndBearing) {
    struct Case {
        int type;
        double l, b;
        int flag;
        double k;
    };
    const Case cases[] = {
        {0, 120, 60, 0, 1.25}, {0, 119, 60, 0, 1.0},  {0, 120, 60, 1, 1.25},
        {2, 120, 60, 0, 1.5},  {3, 119.9, 60, 0, 1.0}, {3, 200, 60, 0, 1.5},
        {10, 100, 40, 0, 1.4}, {10, 100, 40, 1, 1.0},  {11, 10, 44.9, 0, 1.4},
        {11, 100, 45, 0, 1.0}, {19, 200, 80, 0, 1.0},  {19, 200, 79, 0, 1.25},
        {19, 157, 79, 0, 1.0}, {1, 500, 60, 0, 1.0},   {-10, 500, 60, 0, 1.0},
        {17, 500, 60, 0, 1.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.type << " l " << k.l << " b " << k.b);
        EXPECT_EQ(Vm_Get_Kc90(k.type, k.l, k.b, k.flag), k.k);
        EXPECT_EQ(Vm_Get_Kc90_Copy(k.type, k.l, k.b, k.flag), k.k);
    }
}

TEST(Washer, DiameterTableEdges) {
    struct Case {
        double d;
        int kind;
        double outer;
    };
    const Case cases[] = {
        {0.09, 0, -1}, {0.1, 0, 20},  {4.4, 0, 20},  {4.5, 0, -1},  {4.8, 0, -1},
        {5, 0, 22},    {6.99, 1, 22}, {6, 3, 18},    {7, 2, 25},    {8.99, 0, 28},
        {9, 1, 33},    {10, 3, 32},   {10.99, 2, 30}, {11, 2, -1},  {11, 0, 44},
        {13, 0, 44},   {13, 1, 42},   {13, 3, 40},   {13.01, 0, 50}, {13.01, 1, -1},
        {15, 0, 50},   {15.01, 0, 56}, {17, 0, 56},  {17.5, 0, -1}, {19, 0, 72},
        {20.99, 0, 72}, {21, 0, -1},  {23, 0, 85},   {25, 0, 85},   {25.01, 0, -1},
        {29, 0, 105},  {31, 0, 105},  {31.01, 0, -1}, {12, 4, -1},  {12, -1, -1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Vm_Get_Washer_Diameter(k.d, k.kind), k.outer) << "d " << k.d << " kind " << k.kind;
}

TEST(Plate_Bearing, MinimumDistancesK1AndAlphaB) {
    double p1 = 0, e1 = 0, e2 = 0, p2 = 0;
    Vm_Get_Plate_Min_Spacings(10, 0, &p1, &e1, &e2, &p2);
    EXPECT_NEAR(p1, 24.2, 1e-12);
    EXPECT_NEAR(e1, 13.2, 1e-12);
    EXPECT_NEAR(e2, 13.2, 1e-12);
    EXPECT_NEAR(p2, 26.4, 1e-12);
    Vm_Get_Plate_Min_Spacings(10, 1, &p1, nullptr, nullptr, &p2);
    EXPECT_NEAR(p1, 22, 1e-12);
    EXPECT_NEAR(p2, 24, 1e-12);

    // EN 1993-1-8 Table 3.4 at these distances, worked out from the
    // distances themselves.
    for (double d : {6.0, 12.0, 24.0}) {
        for (int fitted : {0, 1}) {
            const double d0 = fitted ? d : d + 1;
            const double alpha_b = std::fmin(2.2 * d0 / (3 * d0) - 0.25, 1.2 * d0 / (3 * d0));
            const double k1 = std::fmin(std::fmin(1.4 * 2.4 * d0 / d0 - 1.7, 2.8 * 1.2 * d0 / d0 - 1.7), 2.5);
            EXPECT_NEAR(Vm_Get_Plate_Alpha_B(d, fitted), alpha_b, 1e-12);
            EXPECT_NEAR(Vm_Get_Plate_K1(d, fitted), k1, 1e-12);
            EXPECT_NEAR(alpha_b, 0.4, 1e-12);
            EXPECT_NEAR(k1, 1.66, 1e-12);
        }
    }
    double k1 = 0, alpha_b = 0;
    EXPECT_NEAR(Vm_Calc_Plate_Bearing_Capacity(12, 360, 0, 8, 99, 99, &k1, &alpha_b),
                1.66 * 0.4 * 360 * 12 * 8, 1e-9);
    EXPECT_NEAR(k1, 1.66, 1e-12);
    EXPECT_NEAR(alpha_b, 0.4, 1e-12);
    EXPECT_NEAR(Vm_Calc_Plate_Bearing_Capacity(12, 360, 1, 8, 0, 0, nullptr, nullptr),
                1.66 * 0.4 * 360 * 12 * 8, 1e-9);
    EXPECT_NEAR(Vm_Calc_Steel_Plate_Bearing(12, 0, 1000, nullptr, &alpha_b), 664, 1e-9);
    // A zero hole forms no infinite value.
    EXPECT_NEAR(Vm_Calc_Steel_Plate_Bearing(0, 1, 1000, &k1, &alpha_b), 664, 1e-9);
}

}  // namespace
