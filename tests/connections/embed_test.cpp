// Embedding strength: formula family by fastener group, diameter and rule
// set; per-material formulas and product factors; metal members; code
// precedence; the user formula; the single-member form and the helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connection_fixture.h"
#include "connections/vm_embed.h"

namespace {

constexpr double Pi = 3.14159265359;
constexpr double Deg = Pi / 180.0;

double T0(double d, double rho) { return 0.082 * rho * std::pow(d, -0.3); }
double T1(double d, double rho) { return 0.082 * (1.0 - 0.01 * d) * rho; }
// Bolt rule at an angle with the given k90.
double Td(double d, double rho, double k90, double alpha) {
    return T1(d, rho) / (k90 * std::sin(alpha) * std::sin(alpha) +
                         std::cos(alpha) * std::cos(alpha));
}

class Embedding : public Rule_Set {};

// Softwood on softwood of different densities at 90° to the grain: the
// nail rule gives both members the smaller density, the bolt rule each its
// own density divided by k90 (1 under DIN for d <= 8, with code 1008).
enum class F { N0, N1, D };
struct Family_Case {
    const char* name;
    bool en;
    int kind;
    int predrilled;
    double d;
    F family;
};

TEST_F(Embedding, FamilyByGroupDiameterAndRuleSet) {
    const Family_Case cases[] = {
        {"DIN screw 7.99 not predrilled", false, 2, 0, 7.99, F::N0},
        {"DIN screw 8.0 not predrilled", false, 2, 0, 8.0, F::N1},
        {"DIN screw 8.01 not predrilled", false, 2, 0, 8.01, F::N1},
        {"DIN screw 8.02 not predrilled", false, 2, 0, 8.02, F::D},
        {"DIN screw 8.01 predrilled", false, 10, 1, 8.01, F::N1},
        {"DIN screw 8.02 predrilled", false, 10, 1, 8.02, F::D},
        {"DIN screw 6.5 predrilled", false, 5, 1, 6.5, F::N1},
        {"EN screw 6.0 not predrilled", true, 2, 0, 6.0, F::N0},
        {"EN screw 6.01 not predrilled", true, 2, 0, 6.01, F::N0},
        {"EN screw 6.02 not predrilled", true, 2, 0, 6.02, F::D},
        {"EN screw 6.01 predrilled", true, 3, 1, 6.01, F::N1},
        {"EN screw 6.02 predrilled", true, 3, 1, 6.02, F::D},
        {"EN screw 10 predrilled", true, 3, 1, 10.0, F::D},
        {"approval screw 12 not predrilled, EN", true, 11, 0, 12.0, F::N0},
        {"approval screw 12 not predrilled, DIN", false, 43, 0, 12.0, F::N0},
        {"approval screw 8.01 predrilled", false, 14, 1, 8.01, F::N1},
        {"approval screw 8.5 predrilled", true, 44, 1, 8.5, F::D},
        {"nail not predrilled", false, 0, 0, 3.1, F::N0},
        {"nail predrilled", true, 0, 1, 3.1, F::N1},
        {"staple", false, 1, 0, 1.53, F::N0},
        {"special nail not predrilled", true, 34, 0, 6.0, F::N0},
        {"special nail predrilled", false, 46, 1, 4.0, F::N1},
        {"dowel 6 DIN", false, 29, 0, 6.0, F::D},
        {"dowel 6 EN", true, 29, 1, 6.0, F::D},
        {"bolt 12 DIN", false, 30, 0, 12.0, F::D},
        {"glued", true, -1, 0, 10.0, F::D},
        {"no connection", false, -2, 0, 10.0, F::D},
        {"ring connector", true, 25, 0, 65.0, F::D},
        {"toothed plate", false, 33, 0, 12.0, F::D},
    };
    const double rho_1 = 350.0, rho_2 = 420.0;
    for (const Family_Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.en) Use_En(1);
        else Use_Din();
        double f1 = -1.0, f2 = -1.0;
        const int code = Vm_Calc_Embedding_Strength(&f1, &f2, c.kind, c.d, c.predrilled, Pi / 2,
                                                    Pi / 2, 20, 60, rho_1, rho_2, 0, 0, 0, 0,
                                                    nullptr, nullptr);
        double e1 = 0.0, e2 = 0.0;
        int e_code = 0;
        switch (c.family) {
            case F::N0: e1 = e2 = T0(c.d, rho_1); break;
            case F::N1: e1 = e2 = T1(c.d, rho_1); break;
            case F::D: {
                double k90 = 1.35 + 0.015 * c.d;
                if (!c.en && c.d <= 8.0) {
                    k90 = 1.0;
                    e_code = 1008;
                }
                e1 = Td(c.d, rho_1, k90, Pi / 2);
                e2 = Td(c.d, rho_2, k90, Pi / 2);
                break;
            }
        }
        EXPECT_NEAR(f1, e1, 1e-9);
        EXPECT_NEAR(f2, e2, 1e-9);
        EXPECT_EQ(code, e_code);
    }
}

TEST_F(Embedding, BoltUnderDinAndEn) {
    // d = 12 at 90° under DIN: k90 = 1.35 + 0.18 = 1.53.
    Use_Din();
    double f1 = 0, f2 = 0;
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 30, 12, 0, 90 * Deg, 0, 40, 40, 380, 380, 0, 0,
                                         0, 0, nullptr, nullptr),
              0);
    EXPECT_NEAR(f1, 0.082 * 0.88 * 380 / 1.53, 1e-9);
    EXPECT_NEAR(f2, 0.082 * 0.88 * 380, 1e-9);
    // d = 8 under DIN: k90 = 1 and code 1008; under EN the k90 formula.
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 30, 8, 0, 90 * Deg, 90 * Deg, 40, 40, 380, 380,
                                         0, 0, 0, 0, nullptr, nullptr),
              1008);
    EXPECT_NEAR(f1, 0.082 * 0.92 * 380, 1e-9);
    Use_En(1);
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 30, 8, 0, 90 * Deg, 90 * Deg, 40, 40, 380, 380,
                                         0, 0, 0, 0, nullptr, nullptr),
              0);
    EXPECT_NEAR(f1, 0.082 * 0.92 * 380 / (1.35 + 0.12), 1e-9);
    // Member 2 keeps k90 = 1 up to 8.00001 under DIN, member 1 only to 8.
    Use_Din();
    const double d = 8.000005;
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 29, d, 0, 90 * Deg, 90 * Deg, 40, 40, 380, 380,
                                         0, 0, 0, 0, nullptr, nullptr),
              1008);
    EXPECT_NEAR(f1, Td(d, 380, 1.35 + 0.015 * d, Pi / 2), 1e-9);
    EXPECT_NEAR(f2, T1(d, 380), 1e-9);
}

TEST_F(Embedding, PredrilledNailAbove8mmTakesTheAngle) {
    // Nails above 8 mm follow the bolt rule: the angle to the grain lowers
    // the predrilled value.
    Use_En(1);
    double f1 = 0, f2 = 0;
    Vm_Calc_Embedding_Strength(&f1, &f2, 0, 10, 1, 90 * Deg, 0, 60, 60, 380, 400, 0, 0, 0, 0,
                               nullptr, nullptr);
    EXPECT_NEAR(f1, T1(10, 380) / 1.5, 1e-9);
    EXPECT_NEAR(f2, T1(10, 380), 1e-9);
    // Not predrilled keeps the (lower) nail value.
    Vm_Calc_Embedding_Strength(&f1, &f2, 0, 10, 0, 90 * Deg, 0, 60, 60, 380, 400, 0, 0, 0, 0,
                               nullptr, nullptr);
    EXPECT_NEAR(f1, T0(10, 380), 1e-9);
}

// Member 1 of each material beside softwood (member 2, type 0, ρ 400).
struct Material_Case {
    int type;
    int grade;
    double n0;  // nail d = 4, not predrilled
    double n1;  // nail d = 4, predrilled
    double dd;  // bolt d = 12 (EN) at 30°; 0 = not determinable
};

TEST_F(Embedding, ValueOfEachMaterial) {
    Use_En(1);
    const double rho = 500.0, t = 18.0, a = 30 * Deg;
    const auto b0 = [](double d, double t) { return 65 * std::pow(d, -0.7) * std::pow(t, 0.1); };
    const auto b1 = [](double d, double t) { return 50 * std::pow(d, -0.6) * std::pow(t, 0.2); };
    const double kerto4 = 37 * 0.96 / ((1.30 + 0.06) * 0.25 + 0.75);
    const double kerto12 = 37 * 0.88 / ((1.30 + 0.18) * 0.25 + 0.75);
    const Material_Case cases[] = {
        {2, 0, T0(4, rho), T1(4, rho), Td(12, rho, 1.35 + 0.18, a)},
        {3, 0, T0(4, rho), T1(4, rho), Td(12, rho, 1.35 + 0.18, a)},
        {1, 0, T0(4, rho), T1(4, rho), Td(12, rho, 0.90 + 0.18, a)},  // with OSB: own density
        {17, 0, T0(4, rho), T1(4, rho), Td(12, rho, 0.90 + 0.18, a)},
        {18, 0, T0(4, rho), T1(4, rho), Td(12, rho, 1.30 + 0.18, a)},
        {19, 0, T0(4, rho), 0.8 * T1(4, rho), Td(12, rho, 1.30 + 0.18, a)},
        {-11, 0, T0(4, rho), 0.8 * T1(4, rho), Td(12, rho, 1.30 + 0.18, a)},
        {-12, 0, T0(4, rho), 0.8 * T1(4, rho), Td(12, rho, 1.30 + 0.18, a)},
        {4, 0, b0(4, t), b1(4, t), b1(12, t)},
        {7, 0, b0(4, t), b1(4, t), b1(12, t)},
        {5, 0, 3.9 * std::pow(4, -0.6) * std::pow(t, 0.7), 3.9 * std::pow(4, -0.6) * std::pow(t, 0.7), 0},
        {6, 0, 0.11 * rho * std::pow(4, -0.3), 0.11 * 0.96 * rho, 0.11 * 0.88 * rho},
        {8, 0, 30 * std::pow(4, -0.3) * std::pow(t, 0.6), 30 * std::pow(4, -0.3) * std::pow(t, 0.6), 0},
        {9, 0, 7 * std::pow(4, -0.7) * std::pow(t, 0.9), 7 * std::pow(4, -0.7) * std::pow(t, 0.9),
         7 * std::pow(12, -0.7) * std::pow(t, 0.9)},
        {10, 0, kerto4, kerto4, kerto12},
        {11, 0, kerto4, kerto4, kerto12},
        {-10, 0, 0, 0, 0},  // beside OSB: no value
        {13, 0, 0, 0, 0},
        {14, 0, 0, 0, 0},
        {15, 0, 0, 0, 0},
        {-999, 0, 0, 0, 0},
        {99, 0, 0, 0, 0},
    };
    for (const Material_Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // Member 2 is OSB so that no timber pair forms.
        const double expected[3] = {c.n0, c.n1, c.dd};
        const int kinds[3] = {0, 0, 30};
        const int drilled[3] = {0, 1, 0};
        const double ds[3] = {4, 4, 12};
        for (int i = 0; i < 3; ++i) {
            double f1 = -1, f2 = -1;
            const int code = Vm_Calc_Embedding_Strength(&f1, &f2, kinds[i], ds[i], drilled[i], a, a,
                                                        t, 15, rho, 600, c.type, 4, c.grade, 0,
                                                        nullptr, nullptr);
            EXPECT_NEAR(f1, expected[i], 1e-9) << "column " << i;
            EXPECT_EQ(code, expected[i] > 0 ? 0 : 158) << "column " << i;
        }
    }
}

TEST_F(Embedding, TimberPairTakesTheSmallerDensity) {
    Use_Din();
    double f1 = 0, f2 = 0;
    // Nail d = 3 in softwood 350 on hardwood 380: both the softwood value.
    Vm_Calc_Embedding_Strength(&f1, &f2, 0, 3, 0, 0, 0, 20, 40, 350, 380, 0, 1, 0, 0, nullptr,
                               nullptr);
    EXPECT_NEAR(f1, 0.082 * 350 * std::pow(3, -0.3), 1e-9);
    EXPECT_NEAR(f2, f1, 1e-12);
    // The internal softwood type pairs too, under the nail rule only.
    Vm_Calc_Embedding_Strength(&f1, &f2, 0, 3, 1, 0, 0, 20, 40, 450, 380, -10, 0, 0, 0, nullptr,
                               nullptr);
    EXPECT_NEAR(f1, T1(3, 380), 1e-9);
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 29, 10, 0, 0, 0, 20, 40, 450, 380, -10, 0, 0, 0,
                                         nullptr, nullptr),
              158);
    EXPECT_EQ(f1, 0.0);
    EXPECT_NEAR(f2, T1(10, 380), 1e-9);
    // Glulam is no pair member: each its own density.
    Vm_Calc_Embedding_Strength(&f1, &f2, 0, 3, 0, 0, 0, 20, 40, 450, 380, 2, 0, 0, 0, nullptr,
                               nullptr);
    EXPECT_NEAR(f1, T0(3, 450), 1e-9);
    EXPECT_NEAR(f2, T0(3, 380), 1e-9);
}

TEST_F(Embedding, ProductFactors) {
    Use_En(1);
    double f1 = 0;
    // Laminated beech edgewise (grade 1): 0.8 above 7.9 mm in the nail rule.
    Vm_Calc_Embedding_Strength(&f1, nullptr, 0, 10, 0, 0, 0, 40, 40, 730, 350, 17, 4, 1, 0,
                               nullptr, nullptr);
    EXPECT_NEAR(f1, 0.8 * T0(10, 730), 1e-9);
    Vm_Calc_Embedding_Strength(&f1, nullptr, 0, 7.9, 0, 0, 0, 40, 40, 730, 350, 17, 4, 1, 0,
                               nullptr, nullptr);
    EXPECT_NEAR(f1, T0(7.9, 730), 1e-9);
    Vm_Calc_Embedding_Strength(&f1, nullptr, 0, 10, 0, 0, 0, 40, 40, 730, 350, 17, 4, 0, 0,
                               nullptr, nullptr);
    EXPECT_NEAR(f1, T0(10, 730), 1e-9);
    // I-joist web (grade 1) thinner than 3.1 mm: a third, after the 0.8.
    Vm_Calc_Embedding_Strength(&f1, nullptr, 0, 3, 1, 0, 0, 3.0, 40, 500, 350, -13, 4, 1, 0,
                               nullptr, nullptr);
    EXPECT_NEAR(f1, 0.8 * T1(3, 500) / 3, 1e-9);
    Vm_Calc_Embedding_Strength(&f1, nullptr, 0, 3, 1, 0, 0, 3.1, 40, 500, 350, -13, 4, 1, 0,
                               nullptr, nullptr);
    EXPECT_NEAR(f1, 0.8 * T1(3, 500), 1e-9);
    Vm_Calc_Embedding_Strength(&f1, nullptr, 0, 3, 1, 0, 0, 3.0, 40, 500, 350, -12, 4, 0, 0,
                               nullptr, nullptr);
    EXPECT_NEAR(f1, 0.8 * T1(3, 500), 1e-9);
}

TEST_F(Embedding, MetalMembers) {
    Use_Din();
    struct Case {
        int m1, m2, kind;
        double d;
        double f1, f2;
        int code;
    };
    const double soft_nail = T0(4, 380);
    const double soft_dowel = T1(10, 380) / ((1.35 + 0.15) * 0.25 + 0.75);
    const Case cases[] = {
        {12, 0, 0, 4, soft_nail, soft_nail, 0},   // plate as member 1 takes member 2's value
        {0, 12, 0, 4, soft_nail, 0, 0},           // plate as member 2, nail rule: 0
        {0, 16, 29, 10, soft_dowel, soft_dowel, 0},  // plate as member 2, bolt rule: copied
        {16, 0, 29, 10, soft_dowel, soft_dowel, 0},
        {12, 12, 0, 4, 0, 0, 0},                  // both metal: both 0, no code
        {12, 5, 29, 10, 0, 0, 159},               // plate on plasterboard with a dowel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m1) + "/" + std::to_string(c.m2));
        double f1 = -1, f2 = -1;
        const double alpha = 30 * Deg;
        const double rho_1 = c.m1 == 12 || c.m1 == 16 ? 7850 : 380;
        const double rho_2 = c.m2 == 12 || c.m2 == 16 ? 7850 : 380;
        EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, c.kind, c.d, 0, alpha, alpha, 5, 60, rho_1,
                                             rho_2, c.m1, c.m2, 0, 0, nullptr, nullptr),
                  c.code);
        EXPECT_NEAR(f1, c.f1, 1e-9);
        EXPECT_NEAR(f2, c.f2, 1e-9);
    }
}

TEST_F(Embedding, CodePrecedence) {
    Use_Din();
    double f1 = -1, f2 = -1;
    // Both not determinable: 159 wins; both values written as 0.
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 29, 6, 0, 0, 0, 15, 15, 0, 0, 5, 8, 0, 0,
                                         nullptr, nullptr),
              159);
    EXPECT_EQ(f1, 0.0);
    EXPECT_EQ(f2, 0.0);
    // Member 1 missing while member 2 set k90 = 1: 158 wins over 1008.
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 29, 6, 0, 0, 0, 15, 40, 0, 380, 5, 0, 0, 0,
                                         nullptr, nullptr),
              158);
    EXPECT_GT(f2, 0.0);
    // Member 2 missing: 159 over 1008.
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 29, 6, 0, 0, 0, 40, 15, 380, 0, 0, 8, 0, 0,
                                         nullptr, nullptr),
              159);
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 29, 6, 0, 0, 0, 40, 40, 380, 380, 0, 0, 0, 0,
                                         nullptr, nullptr),
              1008);
    // NULL outputs are skipped, the code stays.
    EXPECT_EQ(Vm_Calc_Embedding_Strength(nullptr, nullptr, 29, 6, 0, 0, 0, 40, 15, 380, 0, 0, 8, 0,
                                         0, nullptr, nullptr),
              159);
}

TEST_F(Embedding, UserFormula) {
    Use_En(1);
    Free_Material_Record record{};
    record.embedding_coeffs[0] = 2.0;
    record.embedding_coeffs[1] = 0.5;
    record.embedding_coeffs[2] = 0.25;
    record.embedding_coeffs[3] = 0.5;
    record.embedding_formula = 1;
    const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&record);
    EXPECT_EQ(user.enabled, 1);
    double f1 = 0, f2 = 0;
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 0, 3, 0, 0, 0, 16, 60, 600, 380, -999, 0, 0, 0,
                                         &user, &user),
              0);
    const double expected = 2 * std::sqrt(3.0) * std::pow(16.0, 0.25) * std::sqrt(600.0);
    EXPECT_NEAR(f1, expected, 1e-9);
    EXPECT_NEAR(f2, T0(3, 380), 1e-9);
    // Member 2 user-defined: its own thickness and density.
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 0, 3, 0, 0, 0, 16, 81, 380, 600, 0, -999, 0, 0,
                                         &user, &user),
              0);
    EXPECT_NEAR(f2, 2 * std::sqrt(3.0) * 3.0 * std::sqrt(600.0), 1e-9);
    // Not for a member of another type.
    Vm_Calc_Embedding_Strength(&f1, &f2, 0, 3, 0, 0, 0, 16, 60, 600, 380, 4, 0, 0, 0, &user, &user);
    EXPECT_NEAR(f1, 65 * std::pow(3, -0.7) * std::pow(16, 0.1), 1e-9);
    // Off or missing: 0 with the member's code.
    Vm_Embedding_Params off = user;
    off.enabled = 0;
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 0, 3, 0, 0, 0, 16, 60, 600, 380, -999, 0, 0, 0,
                                         &off, &off),
              158);
    EXPECT_EQ(f1, 0.0);
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 0, 3, 0, 0, 0, 16, 60, 380, 600, 0, -999, 0, 0,
                                         nullptr, nullptr),
              159);
    // A formula that cannot be formed (t = 0 with a negative exponent) is 0.
    Vm_Embedding_Params bad = user;
    bad.exponent_t = -1.0;
    EXPECT_EQ(Vm_Calc_Embedding_Strength(&f1, &f2, 0, 3, 0, 0, 0, 0, 60, 600, 380, -999, 0, 0, 0,
                                         &bad, &bad),
              158);
    EXPECT_EQ(f1, 0.0);
    EXPECT_EQ(Vm_Get_Embedding_Params(nullptr).enabled, 0);
}

TEST_F(Embedding, NoValueIsEverNonFinite) {
    Use_Din();
    const double ds[] = {0.0, -1.0, 1e-300, 150.0};
    const int types[] = {0, 2, 4, 5, 6, 8, 9, 10, -13};
    for (double d : ds)
        for (int type : types)
            for (int kind : {0, 2, 29}) {
                double f1 = 1, f2 = 1;
                const int code = Vm_Calc_Embedding_Strength(&f1, &f2, kind, d, 0, 0.3, 0.3, 0, 0,
                                                            400, 400, type, 0, 0, 0, nullptr,
                                                            nullptr);
                EXPECT_TRUE(std::isfinite(f1) && std::isfinite(f2)) << d << " " << type;
                EXPECT_GE(f1, 0.0);
                EXPECT_GE(f2, 0.0);
                if (f1 <= 0.001) {
                    EXPECT_TRUE(code == 158 || code == 159);
                }
            }
}

TEST_F(Embedding, SingleMemberForm) {
    Use_Din();
    double f = -1;
    EXPECT_EQ(Vm_Calc_Embedding_Strength_Single(nullptr, 3, 0, 0, 0, 20, 400, 0, 0, nullptr), 0);
    EXPECT_EQ(Vm_Calc_Embedding_Strength_Single(&f, 3, 0, 0, 0, 20, 450, -10, 0, nullptr), 0);
    EXPECT_NEAR(f, T0(3, 450), 1e-9);
    EXPECT_EQ(Vm_Calc_Embedding_Strength_Single(&f, 10, 29, 0, 0, 20, 450, -10, 0, nullptr), 158);
    EXPECT_EQ(Vm_Calc_Embedding_Strength_Single(&f, 3, 0, 0, 0, 20, 480, 10, 0, nullptr), 158);
    EXPECT_EQ(Vm_Calc_Embedding_Strength_Single(&f, 3, 0, 0, 0, 5, 7850, 12, 0, nullptr), 158);
    EXPECT_EQ(Vm_Calc_Embedding_Strength_Single(&f, 6, 29, 0, 0, 15, 0, 9, 0, nullptr), 0);
    EXPECT_NEAR(f, 7 * std::pow(6, -0.7) * std::pow(15, 0.9), 1e-9);
    EXPECT_EQ(Vm_Calc_Embedding_Strength_Single(&f, 6, 29, 0, Pi / 2, 40, 380, 0, 0, nullptr), 1008);
    EXPECT_NEAR(f, T1(6, 380), 1e-9);
}

TEST_F(Embedding, FormulaHelpers) {
    Use_Din();
    EXPECT_NEAR(Vm_Calc_Fh_Timber(3, 400, 0), T0(3, 400), 1e-12);
    EXPECT_NEAR(Vm_Calc_Fh_Timber(3, 400, 1), T1(3, 400), 1e-12);
    EXPECT_NEAR(Vm_Calc_Fh_Plywood(3, 400, 1), 0.11 * 0.97 * 400, 1e-12);
    EXPECT_NEAR(Vm_Calc_Fh_OSB_Particleboard(3, 15, 0), 65 * std::pow(3, -0.7) * std::pow(15, 0.1), 1e-12);
    EXPECT_NEAR(Vm_Calc_Fh_Gypsum(2.5, 12.5), 3.9 * std::pow(2.5, -0.6) * std::pow(12.5, 0.7), 1e-12);
    EXPECT_NEAR(Vm_Calc_Fh_Kerto(10), 33.3, 1e-12);
    EXPECT_EQ(Vm_Calc_Fh_Timber(0, 400, 0), 0.0);
    EXPECT_EQ(Vm_Get_K90(6, 0), 1.0);
    EXPECT_EQ(Vm_Get_K90(6, 4), 0.0);
    Use_En(0);
    EXPECT_NEAR(Vm_Get_K90(6, 0), 1.44, 1e-12);
    EXPECT_NEAR(Vm_Get_K90(6, 1), 0.99, 1e-12);
    EXPECT_NEAR(Vm_Get_K90(6, -11), 1.39, 1e-12);
    EXPECT_EQ(Vm_Get_K90(6, -14), 0.0);
    EXPECT_EQ(Vm_Get_K90(6, 20), 0.0);
    // Inclined screw at 0/0/0: 0.082 ρ d^-0.15 / (1 · 1.2 · 2.5).
    EXPECT_NEAR(Vm_Calc_Fh_Screw_Inclined(8, 420, 0, 0, 0), 0.082 * 420 * std::pow(8, -0.15) / 3.0, 1e-12);
    EXPECT_EQ(Vm_Calc_Fh_Screw_Inclined(0, 420, 0, 0, 0), 0.0);
    // Three angles: a dowel of 12 mm at 90° to the grain in layer 1, density
    // capped at 550.
    double p = 0, k = 0;
    const double fh = Vm_Calc_Fh_Inclined(29, 1, 600, 12, 0, Pi / 2, 0, 0, &p, &k);
    EXPECT_NEAR(p, 1.2, 1e-12);
    EXPECT_NEAR(k, 1.33, 1e-12);
    EXPECT_NEAR(fh, 0.082 * 0.88 * 550 / (1.33 * 1.2), 1e-9);
    Vm_Calc_Fh_Inclined(0, 2, 400, 4, 0, 0, 0, 0, &p, nullptr);
    EXPECT_NEAR(p, 2.0, 1e-12);
    Vm_Calc_Fh_Inclined(0, 2, 400, 2.5, 0, 0, 0, 0, &p, nullptr);
    EXPECT_NEAR(p, 3.003003003003003, 1e-15);
    EXPECT_EQ(Vm_Calc_Fh_Inclined(2, 1, 400, 14, 0, 0, 0, 0, nullptr, nullptr), 0.0);
    EXPECT_EQ(Vm_Calc_Fh_Inclined(25, 1, 400, 14, 0, 0, 0, 0, nullptr, nullptr), 0.0);
    // d = 2 leaves d/(d-2) unformed: no infinity comes out.
    EXPECT_TRUE(std::isfinite(Vm_Calc_Fh_Inclined(30, 1, 400, 2, 0, 0, 0, 0, &p, &k)));
}

}  // namespace
