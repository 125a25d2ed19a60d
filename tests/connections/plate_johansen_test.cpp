// Failure modes of steel-to-timber joints: the plate as member 1 (thin, thick
// and in between, single and double shear) and as central member 2, each
// against DIN EN 1995-1-1 (8.9) to (8.13), or the DIN 1052 form, worked out
// here; the design-value forms; nails with their penetration; screws beside a
// thick plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "axial_test_util.h"
#include "connection_fixture.h"
#include "connections/vm_gamma.h"
#include "connections/vm_plate_johansen.h"
#include "connections/vm_rope.h"

namespace {

constexpr double kRho = 350.0;  // C24

double My(double f_u, double d) { return 0.3 * f_u * std::pow(d, 2.6); }
double Fh_Dowel(double d, double rho) { return 0.082 * (1.0 - 0.01 * d) * rho; }
double Fh_Nail(double d, double rho) { return 0.082 * rho * std::pow(d, -0.3); }

// EN 1995-1-1 8.2.3 (without the rope effect), by the equation number of
// the library.
double En_Mode(int eq, double fh, double t, double d, double my) {
    switch (eq) {
        case 11: return 0.4 * fh * t * d;                                     // (8.9) a
        case 12: return 1.15 * std::sqrt(2.0 * my * fh * d);                  // (8.9) b
        case 13: case 16: return fh * t * d;                                  // (8.10) c, (8.11) f
        case 14: case 17:                                                     // (8.10) d, (8.11) g
            return fh * t * d * (std::sqrt(2.0 + 4.0 * my / (fh * d * t * t)) - 1.0);
        case 15: case 18: return 2.3 * std::sqrt(my * fh * d);                // (8.10) e, (8.11) h
        case 19: case 21: return 0.5 * fh * t * d;                            // (8.12) j, (8.13) l
        case 20: return 1.15 * std::sqrt(2.0 * my * fh * d);                  // (8.12) k
        case 22: return 2.3 * std::sqrt(my * fh * d);                         // (8.13) m
        default: return -1.0;
    }
}

// DIN 1052: √2 - 1 in the thin-plate embedding mode, no factor 1.15.
double Din_Mode(int eq, double fh, double t, double d, double my) {
    if (eq == 11) return (std::sqrt(2.0) - 1.0) * fh * t * d;
    if (eq == 12 || eq == 20) return std::sqrt(2.0 * my * fh * d);
    if (eq == 15 || eq == 18 || eq == 22) return std::sqrt(2.0) * std::sqrt(2.0 * my * fh * d);
    return En_Mode(eq, fh, t, d, my);
}

struct Governing_Mode {
    int eq;
    double rk;  // characteristic
    double rd;  // divided by the mode's partial factor
};

// The smallest of the modes listed in their order of precedence (the first
// wins a tie), compared after the partial factor.
Governing_Mode Pick(bool en, std::initializer_list<int> eqs, double fh, double t, double d,
                    double my) {
    Governing_Mode best{0, 0.0, 0.0};
    for (int eq : eqs) {
        const double rk = en ? En_Mode(eq, fh, t, d, my) : Din_Mode(eq, fh, t, d, my);
        const double g = en ? 1.3 : Vm_Get_Gamma_M_Of_Equation(eq);
        if (best.eq == 0 || rk / g < best.rd) best = {eq, rk, rk / g};
    }
    return best;
}

// A bolt of 12 mm (fitted hole, f_u 400) through a steel plate into C24.
Vm_Connection Bolt_Plate(double plate, double t2, int shear_planes) {
    Vm_Connection c = Axial_Connection(30, 12.0, 24.0);
    c.material_1 = 12;
    c.grade_1 = 0;
    c.t1 = plate;
    c.t2 = t2;
    c.d_ef = 12.0;
    c.bolt_d = 12.0;
    c.fitted_hole = 1;
    c.f_uk = 400.0;
    c.shear_planes = shear_planes;
    c.method = 1;
    c.gamma_m_connection = 1.3;
    return c;
}

class Plate_Johansen : public Rule_Set {};

struct Plate_Case {
    double plate, t2;
    int shear_planes;
    int plate_case;
    double E;
};

const Plate_Case kCases[] = {
    {6.0, 20.0, 1, 0, 0.0},      {6.0, 100.0, 1, 0, 0.0},     {12.0, 20.0, 1, 2, 1.0},
    {12.0, 40.0, 1, 2, 1.0},     {12.0, 100.0, 1, 2, 1.0},    {10.0, 40.0, 1, 1, 2.0 / 3.0},
    {10.0, 100.0, 1, 1, 2.0 / 3.0}, {9.0, 20.0, 1, 1, 0.5},   {5.0, 30.0, 2, 0, 0.0},
    {5.0, 120.0, 2, 0, 0.0},     {15.0, 30.0, 2, 2, 1.0},     {15.0, 120.0, 2, 2, 1.0},
    {9.0, 120.0, 2, 1, 0.5},
};

// The expected characteristic and divided capacities of a case.
Governing_Mode Expected(bool en, const Plate_Case& k) {
    const double d = 12.0, fh = Fh_Dowel(d, kRho), my = My(400.0, d), t = k.t2;
    Governing_Mode thin{}, thick{};
    if (k.shear_planes == 1) {
        thin = Pick(en, {12, 11}, fh, t, d, my);
        thick = Pick(en, {14, 13, 15}, fh, t, d, my);
    } else {
        thin = Pick(en, {20, 19}, fh, t, d, my);
        thick = Pick(en, {22, 21}, fh, t, d, my);
    }
    if (k.plate_case == 0) return thin;
    if (k.plate_case == 2) return thick;
    const int eq = k.shear_planes == 1 ? thick.eq + 14 : (thick.eq == 21 ? 23 : 24);
    return {eq, (1 - k.E) * thin.rk + k.E * thick.rk, (1 - k.E) * thin.rd + k.E * thick.rd};
}

TEST_F(Plate_Johansen, PlateAsMember1AgainstTheStandardsEquations) {
    for (int rules = 0; rules < 2; ++rules) {
        const bool en = rules == 1;
        if (en)
            Use_En(1);
        else
            Use_Din();
        for (const Plate_Case& k : kCases) {
            SCOPED_TRACE(testing::Message() << (en ? "EN" : "DIN") << " plate " << k.plate
                                            << " t2 " << k.t2 << " n " << k.shear_planes);
            Vm_Result r = Axial_Result(7850, kRho);
            ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(Bolt_Plate(k.plate, k.t2, k.shear_planes),
                                                      &r),
                      0);
            const Governing_Mode e = Expected(en, k);
            EXPECT_EQ(r.plate_case, k.plate_case);
            EXPECT_NEAR(r.plate_ratio, k.E, 1e-12);
            EXPECT_EQ(r.equation, e.eq);
            EXPECT_NEAR(r.f_v_rk_pin, e.rk, 1e-6 * e.rk);
            EXPECT_NEAR(r.f_v_rd_pin, e.rd, 1e-6 * e.rd);
            EXPECT_EQ(r.gamma_m_pin, en ? 1.3 : Vm_Get_Gamma_M_Of_Equation(e.eq));
            EXPECT_NEAR(r.f_h2_k, Fh_Dowel(12, kRho), 1e-9);
            EXPECT_NEAR(r.m_y_rk, My(400, 12), 1e-6);
        }
    }
}

TEST_F(Plate_Johansen, ThickPlateTwoHingesIs23TimesRootUnderEn) {
    Use_En(0);
    Vm_Result r = Axial_Result(7850, kRho);
    Vm_Connection c = Bolt_Plate(12.0, 200.0, 1);
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(c, &r), 0);
    ASSERT_EQ(r.equation, 15);
    EXPECT_NEAR(r.f_v_rk_pin, 2.3 * std::sqrt(My(400, 12) * Fh_Dowel(12, kRho) * 12), 1e-6);
    // The design-value method compares undivided values with factor 1.
    c.method = 2;
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(c, &r), 0);
    EXPECT_EQ(r.gamma_m_pin, 1.0);
    EXPECT_EQ(r.f_v_rd_pin, r.f_v_rk_pin);
}

TEST_F(Plate_Johansen, OtherShearPlaneCountGivesEquation19AndZero) {
    Use_Din();
    Vm_Result r = Axial_Result(7850, kRho);
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(Bolt_Plate(6, 60, 3), &r), 0);
    EXPECT_EQ(r.equation, 19);
    EXPECT_EQ(r.f_v_rk_pin, 0.0);
    r = Axial_Result(7850, kRho);
    r.k_mod_2 = 0.9;
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_2(Bolt_Plate(6, 60, 3), &r), 0);
    EXPECT_EQ(r.equation_d, 19);
    EXPECT_EQ(r.f_v_rd_pin, 0.0);
}

TEST_F(Plate_Johansen, NailTakesItsPenetrationBoltTheWholeTimber) {
    Use_En(1);
    // A 4 mm nail through a 2 mm plate (thin) ending 40 mm deep in 80 mm.
    Vm_Connection c = Axial_Connection(0, 4.0, 8.0);
    c.material_1 = 12;
    c.t1 = 2.0;
    c.t2 = 80.0;
    c.d_ef = 4.0;
    c.f_uk = 600;
    c.method = 1;
    c.length = 42;
    Vm_Result r = Axial_Result(7850, kRho);
    r.penetration_eff = 40.0;
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(c, &r), 0);
    const double fh = Fh_Nail(4, kRho), my = My(600, 4);
    const Governing_Mode e = Pick(true, {12, 11}, fh, 40.0, 4.0, my);
    EXPECT_EQ(r.plate_case, 0);
    EXPECT_EQ(r.equation, e.eq);
    EXPECT_NEAR(r.f_v_rk_pin, e.rk, 1e-9 * e.rk);

    // A short nail: the embedding mode with t = 10 governs.
    r.penetration_eff = 10.0;
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(c, &r), 0);
    EXPECT_EQ(r.equation, 11);
    EXPECT_NEAR(r.f_v_rk_pin, 0.4 * fh * 10 * 4, 1e-9);

    // A bolt ignores the penetration.
    Vm_Result b = Axial_Result(7850, kRho);
    b.penetration_eff = 10.0;
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(Bolt_Plate(6.0, 20.0, 1), &b), 0);
    EXPECT_EQ(b.equation, Expected(true, kCases[0]).eq);
    EXPECT_NEAR(b.f_v_rk_pin, Expected(true, kCases[0]).rk, 1e-6);
}

TEST_F(Plate_Johansen, RopeShareIsTakenOffTheEmbeddingModesOnly) {
    Use_En(1);
    Vm_Result r = Axial_Result(7850, kRho);
    r.rope_effect = 500.0;
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(Bolt_Plate(12, 20, 1), &r), 0);
    const double fh = Fh_Dowel(12, kRho);
    ASSERT_EQ(r.equation, 13);
    EXPECT_NEAR(r.f_v_rk_pin, fh * 20 * 12 - 500.0, 1e-6);
    r.rope_effect = 500.0;
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(Bolt_Plate(12, 200, 1), &r), 0);
    ASSERT_EQ(r.equation, 15);
    EXPECT_NEAR(r.f_v_rk_pin, En_Mode(15, fh, 200, 12, My(400, 12)), 1e-6);
}

TEST_F(Plate_Johansen, ModesForTheRopeChoice) {
    Use_En(1);
    Vm_Result r = Axial_Result(7850, kRho);
    Vm_Mode_Set modes{};
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_Modes(Bolt_Plate(12, 40, 1), &r, &modes), 0);
    ASSERT_EQ(modes.count, 3);
    const double fh = Fh_Dowel(12, kRho), my = My(400, 12);
    const int order[3] = {14, 13, 15};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(modes.equation[i], order[i]);
        EXPECT_NEAR(modes.johansen[i], En_Mode(order[i], fh, 40, 12, my), 1e-6);
        EXPECT_EQ(modes.divisor[i], 1.3);
    }
    // With a large axial capacity the embedding mode 13 (no share) governs:
    // 13 = 12122 N against 14 + min(F_ax/4, 0.25 · 14).
    double johansen = 0.0, share = 0.0;
    const int i = Vm_Select_Mode_With_Rope(&modes, 0.25, 1e6, &johansen, &share);
    const double m14 = En_Mode(14, fh, 40, 12, my);
    if (m14 * 1.25 < En_Mode(13, fh, 40, 12, my)) {
        EXPECT_EQ(modes.equation[i], 14);
        EXPECT_NEAR(share, 0.25 * m14, 1e-6);
    } else {
        EXPECT_EQ(modes.equation[i], 13);
        EXPECT_EQ(share, 0.0);
    }

    // In between: the thin modes and the thick ones (under their
    // interpolated equation numbers) with the weight E, so that each side
    // gets its own share before the interpolation. Without a share the
    // choice gives the interpolated value and the equation of the result.
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_Modes(Bolt_Plate(10, 40, 1), &r, &modes), 0);
    ASSERT_EQ(modes.count, 5);
    EXPECT_EQ(modes.thin_count, 2);
    EXPECT_NEAR(modes.thick_weight, 2.0 * 10 / 12 - 1, 1e-12);
    EXPECT_EQ(modes.equation[0], 12);
    EXPECT_EQ(modes.equation[1], 11);
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(modes.equation[i] >= 27 && modes.equation[i] <= 29) << i;
    double between = 0, between_share = -1;
    const int index = Vm_Select_Mode_With_Rope(&modes, 0.25, 0.0, &between, &between_share);
    ASSERT_GE(index, 2);
    EXPECT_EQ(modes.equation[index], r.equation);
    EXPECT_NEAR(between, r.f_v_rk_pin, 1e-9);
    EXPECT_EQ(between_share, 0.0);
    // With an axial capacity the share is the interpolation of the two
    // sides' shares: bolts 25 % of the mode, at most F_ax / 4.
    Vm_Select_Mode_With_Rope(&modes, 0.25, 1e9, &between, &between_share);
    EXPECT_GT(between_share, 0.0);
}

TEST_F(Plate_Johansen, DesignValueFormOfPlateAsMember1) {
    Use_En(1);
    for (const Plate_Case& k : kCases) {
        SCOPED_TRACE(testing::Message() << "plate " << k.plate << " t2 " << k.t2);
        Vm_Connection c = Bolt_Plate(k.plate, k.t2, k.shear_planes);
        c.method = 2;
        c.gamma_m_2 = 1.3;
        c.gamma_m_connection = 1.1;
        Vm_Result r = Axial_Result(7850, kRho);
        r.k_mod_2 = 0.8;
        ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_2(c, &r), 0);
        const double fhd = 0.8 * Fh_Dowel(12, kRho) / 1.3, myd = My(400, 12) / 1.1;
        // No 1.15: the DIN forms of the hinge modes with the thin factor 0.4.
        const auto mode = [&](int eq) {
            return eq == 11 ? En_Mode(11, fhd, k.t2, 12, myd) : Din_Mode(eq, fhd, k.t2, 12, myd);
        };
        const auto pick = [&](std::initializer_list<int> eqs) {
            Governing_Mode b{0, 0, 0};
            for (int eq : eqs)
                if (b.eq == 0 || mode(eq) < b.rk) b = {eq, mode(eq), mode(eq)};
            return b;
        };
        const bool single = k.shear_planes == 1;
        const Governing_Mode thin = single ? pick({12, 11}) : pick({20, 19});
        const Governing_Mode thick = single ? pick({14, 13, 15}) : pick({22, 21});
        double expected = thin.rk;
        if (k.plate_case == 2) expected = thick.rk;
        if (k.plate_case == 1) expected = (1 - k.E) * thin.rk + k.E * thick.rk;
        EXPECT_NEAR(r.f_v_rd_pin, expected, 1e-6 * expected);
        EXPECT_NEAR(r.f_h2_d, fhd, 1e-12);
        EXPECT_NEAR(r.m_y_d, myd, 1e-6);
        EXPECT_EQ(r.plate_case, k.plate_case);
    }
}

TEST_F(Plate_Johansen, ToothedPlateIsComputedAsItsBolt) {
    Use_En(1);
    Vm_Connection c = Bolt_Plate(12, 100, 1);
    c.kind = 28;
    c.d = 62.0;  // the connector
    c.bolt_d = 12.0;
    c.steel_grade = -1;
    c.fitted_hole = 0;
    Vm_Result r = Axial_Result(7850, kRho);
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(c, &r), 0);
    // As a bolt in a clearance hole: embedded at d + 1 = 13 mm.
    const double fh = Fh_Dowel(13, kRho), my = My(400, 12);
    const Governing_Mode e = Pick(true, {14, 13, 15}, fh, 100, 12, my);
    EXPECT_EQ(r.equation, e.eq);
    EXPECT_NEAR(r.f_v_rk_pin, e.rk, 1e-6 * e.rk);
}

TEST_F(Plate_Johansen, ScrewBesideAThickPlate) {
    Use_Din();
    // A wood screw 8 x 120 with 60 mm of thread through an 8 mm plate: a
    // smooth shank of 52 mm stays in the timber.
    Vm_Connection c = Axial_Connection(5, 8.0, 16.0);
    c.material_1 = 12;
    c.t1 = 8.0;
    c.t2 = 160.0;
    c.d_ef = 8.0;
    c.f_uk = 400;
    c.length = 120;
    c.l_ef = 60;
    c.method = 1;
    Vm_Result r = Axial_Result(7850, kRho);
    r.penetration_eff = 112;
    ASSERT_EQ(Vm_Calc_Johansen_Plate_Timber_1(c, &r), 0);
    double fh = 0.0;
    Vm_Calc_Embedding_Strength(nullptr, &fh, 5, 8.0, 0, 0, 0, 0, 160, 0, kRho, 12, 0, -1, 5,
                               nullptr, nullptr);
    const double d = 8, myt = 0.15 * 400 * std::pow(d, 2.6), mys = 0.3 * 400 * std::pow(d, 2.6);
    const double t = 112, ls = 120 - 8 - 60;
    const double m13 = fh * t * d;
    const double m14 = fh * t * d * (std::sqrt(2 + 4 * mys / (fh * d * t * t)) - 1);
    const double both = std::sqrt((mys + myt) * fh * d);
    const double x = ls > std::sqrt(2.0) * both / (fh * d)
                         ? std::sqrt(2.0) * std::sqrt(2 * mys * fh * d)
                         : std::sqrt(2.0) * both;
    const double m15 = std::min(ls * fh * d + std::sqrt(2.0) * std::sqrt(2 * myt * fh * d), x);
    const double v13 = m13 / 1.3, v14 = m14 / 1.2, v15 = m15 / 1.1;
    double expected = v14;
    int eq = 14;
    if (v13 < expected) expected = v13, eq = 13;
    if (v15 < expected) expected = v15, eq = 15;
    EXPECT_EQ(r.equation, eq);
    EXPECT_NEAR(r.f_v_rd_pin, expected, 1e-6 * expected);
    EXPECT_NEAR(r.m_y_rk, myt, 1e-6);
}

TEST_F(Plate_Johansen, PlateAsCentralMember2) {
    const double d = 12, fh = Fh_Dowel(d, kRho), my = My(400, d);
    for (int rules = 0; rules < 2; ++rules) {
        const bool en = rules == 1;
        if (en)
            Use_En(1);
        else
            Use_Din();
        for (double t1 : {20.0, 40.0, 120.0}) {
            SCOPED_TRACE(testing::Message() << (en ? "EN" : "DIN") << " t1 " << t1);
            Vm_Result r = Axial_Result(kRho, 7850);
            ASSERT_EQ(Vm_Calc_Johansen_Timber_Plate_1(1, d, 30, 1, 0, 0, 1, 0.0, t1, kRho, 0, 5,
                                                      400, &r),
                      0);
            const Governing_Mode e = Pick(en, {16, 17, 18}, fh, t1, d, my);
            EXPECT_EQ(r.equation, e.eq);
            EXPECT_NEAR(r.f_v_rk_pin, e.rk, 1e-6 * e.rk);
            EXPECT_NEAR(r.f_v_rd_pin, e.rd, 1e-6 * e.rd);
            EXPECT_NEAR(r.f_h1_k, fh, 1e-12);

            Vm_Result rd = Axial_Result(kRho, 7850);
            ASSERT_EQ(Vm_Calc_Johansen_Timber_Plate_2(1.3, 1.0, 1.1, 0.8, d, 30, 1, 0, 0, 1, 0.0,
                                                      t1, kRho, 0, 5, 400, &rd),
                      0);
            const double fhd = 0.8 * fh / 1.3, myd = my / 1.1;
            const double v = std::min({Din_Mode(16, fhd, t1, d, myd), Din_Mode(17, fhd, t1, d, myd),
                                       Din_Mode(18, fhd, t1, d, myd)});
            EXPECT_NEAR(rd.f_v_rd_pin, v, 1e-6 * v);
        }
    }
    // A NULL result is left alone; a screw has a design yield moment.
    EXPECT_EQ(Vm_Calc_Johansen_Timber_Plate_2(1.3, 1.0, 1.1, 0.8, 6, 5, 0, 0, 0, 1, 0.0, 40, kRho,
                                              0, 5, 400, nullptr),
              0);
    Vm_Result s = Axial_Result(kRho, 7850);
    ASSERT_EQ(Vm_Calc_Johansen_Timber_Plate_2(1.3, 1.0, 1.1, 0.8, 6, 5, 0, 0, 0, 1, 0.0, 40, kRho,
                                              0, 5, 400, &s),
              0);
    EXPECT_GT(s.m_y_d, 0.0);
    EXPECT_GT(s.f_v_rd_pin, 0.0);
}

// Equal modes: without a yield moment and without timber in the joint every
// mode is 0, so the precedence of the ties decides.
TEST_F(Plate_Johansen, TiesGoToTheModesOfPrecedence) {
    struct Case {
        double plate;
        int shear_planes;
        int equation;
    } cases[] = {{2, 1, 12}, {4, 1, 14}, {2, 2, 20}, {4, 2, 22}, {3, 1, 28}, {3, 2, 24}};
    for (int rules = 0; rules < 2; ++rules) {
        if (rules) Use_En(1);
        else Use_Din();
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "plate " << k.plate << " n " << k.shear_planes);
            Vm_Connection c = Axial_Connection(0, 4.0, 8.0);
            c.material_1 = 12;
            c.t1 = k.plate;
            c.t2 = k.shear_planes == 2 ? 0.0 : 60.0;
            c.shear_planes = k.shear_planes;
            c.d_ef = 4.0;
            c.f_uk = 0.0;
            c.method = 1;
            Vm_Result r = Axial_Result(7850, kRho);
            r.penetration_eff = 0.0;
            Vm_Calc_Johansen_Plate_Timber_1(c, &r);
            EXPECT_EQ(r.equation, k.equation);
            EXPECT_EQ(r.f_v_rk_pin, 0.0);
        }
    }
    Vm_Result r = Axial_Result(kRho, 7850);
    ASSERT_EQ(Vm_Calc_Johansen_Timber_Plate_1(1, 12, 30, 1, 0, 0, 1, 0, 0.0, kRho, 0, 5, 0, &r),
              0);
    EXPECT_EQ(r.equation, 16);
}

TEST_F(Plate_Johansen, TimberWithoutEmbeddingStrengthGivesZeroAndItsCode) {
    Use_En(1);
    Vm_Connection c = Bolt_Plate(12, 60, 1);
    c.material_2 = 15;  // no embedding rule
    Vm_Result r = Axial_Result(7850, kRho);
    const int code = Vm_Calc_Johansen_Plate_Timber_2(c, &r);
    EXPECT_EQ(code, r.f_h2_d > 0.0 ? 0 : 159);
    if (code) {
        EXPECT_EQ(r.f_v_rd_pin, 0.0);
    }
    EXPECT_TRUE(std::isfinite(r.f_v_rd_pin));
}

}  // namespace
