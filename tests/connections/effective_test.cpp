// Effective number of fasteners, the loose design formulas and the
// defaults of a user-defined screw block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "connections/vm_effective.h"
#include "annex_scope.h"

namespace {

TEST(NailKef, RowsOfTheTableAndTheirInterpolation) {
    struct Case { double a1_by_d; int predrilled; double kef; };
    const Case cases[] = {
        {15, 0, 1.0}, {14, 0, 1.0}, {12, 0, 0.925}, {10, 0, 0.85}, {10, 1, 0.85},
        {8.5, 1, 0.775}, {7, 0, 0.7}, {7, 1, 0.7},  {4, 1, 0.5},  {4, 0, 0.4},
        {5.5, 1, 0.6},  {2, 1, 0.25}, {3.5, 0, 0.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a1_by_d);
        EXPECT_NEAR(Vm_Get_Nail_Kef(4.0, c.a1_by_d * 4.0, c.predrilled), c.kef, 1e-12);
    }
    EXPECT_EQ(Vm_Get_Nail_Kef(0.0, 40.0, 0), -1.0);
}

TEST(EffectiveNumber, RulesByFastener) {
    Annex_Scope en(true);
    // Nails: n^kef at 0 degrees, n at 90 degrees, linear between (no folding).
    EXPECT_NEAR(Vm_Calc_Nef_Nail(4, 0, 5, 40, 0), std::pow(5.0, 0.85), 1e-12);
    EXPECT_NEAR(Vm_Calc_Nef_Nail(4, 0, 5, 40, 90), 5.0, 1e-12);
    EXPECT_NEAR(Vm_Calc_Nef_Nail(4, 0, 5, 40, 45), (std::pow(5.0, 0.85) + 5.0) / 2, 1e-12);
    EXPECT_EQ(Vm_Calc_Nef_Nail(4, 0, 1, 40, 0), 1.0);

    // Bolts: n^0.9 (a1/13d)^(1/4), at most n; the angle folded into 0..90.
    const double nb = std::pow(4.0, 0.9) * std::pow(5.0 * 12 / (13.0 * 12), 0.25);
    EXPECT_NEAR(Vm_Calc_Nef_Dowel(12, 4, 60, 0), nb, 1e-12);
    EXPECT_NEAR(Vm_Calc_Nef_Dowel(12, 4, 60, 200), 4.0 * 20 / 90 + nb * 70 / 90, 1e-12);
    EXPECT_NEAR(Vm_Calc_Nef_Dowel(12, 4, 60, 300), 4.0 * 60 / 90 + nb * 30 / 90, 1e-12);
    EXPECT_NEAR(Vm_Calc_Nef_Dowel(12, 4, 60, -20), Vm_Calc_Nef_Dowel(12, 4, 60, 200), 1e-12);
    EXPECT_NEAR(Vm_Calc_Nef_Dowel(12, 4, 12 * 40, 0), 4.0, 1e-12);  // capped at n
    EXPECT_EQ(Vm_Calc_Nef_Dowel(0, 4, 60, 0), -1.0);
    {
        Annex_Scope din(false);
        EXPECT_NEAR(Vm_Calc_Nef_Dowel(12, 4, 60, 0),
                    std::pow(4.0, 0.9) * std::pow(60 / 120.0, 0.25), 1e-12);
    }
    // With the member thickness, angle not folded.
    const double nbt = std::pow(3.0, 0.9) * std::pow(60.0 * 80 / (50.0 * 144), 0.25);
    EXPECT_NEAR(Vm_Calc_Nef_Dowel_T(12, 3, 60, 80, 30), 3.0 / 3 + nbt * 2 / 3, 1e-12);
    EXPECT_EQ(Vm_Calc_Nef_Dowel_T(12, 1, 60, 80, 30), 1.0);
    EXPECT_NEAR(Vm_Calc_N_Pow_09(10), std::pow(10.0, 0.9), 1e-12);
}

TEST(EffectiveNumber, ConnectorsNeverBelowTwo) {
    struct Case { bool annex; int n; double alpha; double nef; };
    const Case cases[] = {
        {true, 10, 0, 6.0},   {true, 20, 0, 2.0},   {true, 22, 0, 2.0},  {true, 30, 0, 2.0},
        {true, 1, 0, 1.0},    {true, 0, 0, 0.0},    {false, 30, 0, 2.0}, {false, 10, 0, 6.0},
        {false, 10, 90, 10.0}, {false, 10, 45, 8.0}, {false, 12, 90, 10.0}, {false, 1, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + (c.annex ? " EN" : " DIN"));
        Annex_Scope scope(c.annex);
        EXPECT_NEAR(Vm_Calc_Nef_Connector(c.n, c.alpha), c.nef, 1e-12);
    }
}

TEST(EffectiveNumber, DispatchByKind) {
    Annex_Scope en(true);
    struct Case { int kind; double d; double expected; };
    const double nail = Vm_Calc_Nef_Nail(6, 0, 4, 60, 0);
    const double bolt = Vm_Calc_Nef_Dowel(6.5, 4, 60, 0);
    const Case cases[] = {
        {0, 6, nail}, {1, 6, nail}, {20, 6, nail}, {46, 6, nail}, {5, 6, nail}, {43, 6, nail},
        {5, 6.5, bolt}, {12, 6.5, bolt}, {44, 6.5, bolt}, {30, 6.5, bolt},
        {25, 6, Vm_Calc_Nef_Connector(4, 0)}, {33, 6, Vm_Calc_Nef_Connector(4, 0)},
        {47, 6, 4.0}, {-1, 6, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_NEAR(Vm_Calc_Nef(c.kind, c.d, 0, 4, 60, 0), c.expected, 1e-12);
    }
    EXPECT_NEAR(Vm_Calc_Nef(29, 12, 0, 4, 60, 0), Vm_Calc_Nef_Dowel(12, 4, 60, 0), 1e-12);
}

TEST(LooseFormulas, Table) {
    const double pi = 3.14159265358979;
    struct Case { const char* name; std::function<double()> f; double expected; };
    const Case cases[] = {
        {"ratio150 low", [] { return Vm_Interp_By_Ratio_150(0.4); }, -1},
        {"ratio150 0.75", [] { return Vm_Interp_By_Ratio_150(0.75); }, 135},
        {"ratio150 1.5", [] { return Vm_Interp_By_Ratio_150(1.5); }, 100},
        {"ratio150 4", [] { return Vm_Interp_By_Ratio_150(4.0); }, 50},
        {"ratio150 high", [] { return Vm_Interp_By_Ratio_150(4.001); }, -1},
        {"polynomial 0", [] { return Vm_Calc_Ratio_Polynomial(0, 2); }, 1.55743},
        {"polynomial 1", [] { return Vm_Calc_Ratio_Polynomial(2, 2); },
         1.55743 - 1.763639 + 5.954181 - 11.35562 + 10.29283 - 3.685897},
        {"polynomial /0", [] { return Vm_Calc_Ratio_Polynomial(2, 0); }, -1},
        {"0912 0.05", [] { return Vm_Interp_By_Ratio_0912(0.05); }, 0.915},
        {"0912 0.85", [] { return Vm_Interp_By_Ratio_0912(0.85); }, 1.275},
        {"0912 just below 0.9", [] { return Vm_Interp_By_Ratio_0912(0.89999999999); }, 1.4},
        {"0912 0.9", [] { return Vm_Interp_By_Ratio_0912(0.9); }, 2.0},
        {"half pi root", [] { return Vm_Calc_Half_Pi_Root(2, 8, 2); }, 1.570796326795 / 4 * 2},
        {"half pi root plate", [] { return Vm_Calc_Half_Pi_Root_Plate(2, 1, 4, 1, 1); },
         1.570796326795 / 4 * 2 * std::sqrt(5.0)},
        {"half pi root /0", [] { return Vm_Calc_Half_Pi_Root(0, 8, 2); }, -1},
        {"quartic ratio", [] { return Vm_Calc_Quartic_Root_Ratio(6, 3, 16, 1); }, 4},
        {"quartic ratio e 0", [] { return Vm_Calc_Quartic_Root_Ratio(6, 3, 16, 0); },
         2 * 5.623413251903491},
        {"quartic correction", [] { return Vm_Calc_Quartic_Correction(1); }, std::sqrt(2.0)},
        {"quartic correction 0", [] { return Vm_Calc_Quartic_Correction(0); }, -1},
        {"limited factor", [] { return Vm_Calc_Limited_Factor(0.1, 1, 4, 0.5, 0); },
         0.1 * (0.55 + 1) / (2 * 0.5)},
        {"limited factor cap", [] { return Vm_Calc_Limited_Factor(5, 1, 4, 0.5, 0); }, 1},
        {"span ratio", [] { return Vm_Calc_Span_Ratio_Factor(4, 2, 1); }, (1 - 2.0 / 8) * 2},
        {"span ratio b<=c", [] { return Vm_Calc_Span_Ratio_Factor(4, 1, 1); }, 1},
        {"km tension 0", [] { return Vm_Calc_Km_Alpha_Tension(24, 4, 0.5, 0); }, 1},
        {"km tension", [] { return Vm_Calc_Km_Alpha_Tension(24, 4, 0.5, 0.1); },
         1 / std::sqrt(0.8 * 0.8 + 1 + 0.48 * 0.48)},
        {"km compression", [] { return Vm_Calc_Km_Alpha_Compression(24, 4, 2.5, 0.1); },
         1 / std::sqrt(0.4 * 0.4 + 1 + 0.096 * 0.096)},
        {"two ratio", [] { return Vm_Calc_Two_Ratio_Factor(10, 2, 2, nullptr, nullptr); },
         0.75 * (2 * 0.0625 + 1) * 1.2},
        {"cubic share", [] { return Vm_Calc_Cubic_Share(2, 1, 4, nullptr); }, 2},
        {"cubic share B", [] { return Vm_Calc_Cubic_Share_B(4, 1, 2, nullptr); },
         (3 * 0.5625 - 2 * 0.421875) * 2.6},
        {"by length 250", [] { return Vm_Interp_By_Length(250); }, 4},
        {"by length 400", [] { return Vm_Interp_By_Length(400); }, 3.25},
        {"by length 800", [] { return Vm_Interp_By_Length(800); }, 2.3},
        {"by length 1001", [] { return Vm_Interp_By_Length(1001); }, 2},
        {"combine 0", [] { return Vm_Combine_Two_Values(0, 2, 4); }, 3},
        {"combine 1", [] { return Vm_Combine_Two_Values(1, 2, 4); }, 2.706},
        {"combine 2", [] { return Vm_Combine_Two_Values(2, 2, 4); }, -1},
        {"min plus 0", [] { return Vm_Min_Plus_Allowance(0, 3, 2, 10); }, 2},
        {"min plus 1", [] { return Vm_Min_Plus_Allowance(1, 3, 2, 10); }, 3.5},
        {"min plus 7", [] { return Vm_Min_Plus_Allowance(7, 3, 2, 10); }, -1},
        {"root 450", [] { return Vm_Calc_Root_450_Factor(1800); }, 0.5},
        {"root 450 cap", [] { return Vm_Calc_Root_450_Factor(100); }, 1},
        {"root 450 0", [] { return Vm_Calc_Root_450_Factor(0); }, -1},
        {"three minus", [] { return Vm_Calc_Three_Minus_Square(2, 1, 1); }, 1},
        {"three minus 0", [] { return Vm_Calc_Three_Minus_Square(2, 1, 0); }, -1},
        {"0.008", [] { return Vm_Calc_Ratio_0_008(100, 2); }, 0.4},
        {"0.008 /0", [] { return Vm_Calc_Ratio_0_008(100, 0); }, -1},
        {"half product", [] { return Vm_Calc_Half_Product(1, 2, 3, 4); }, 12},
        {"half product 0", [] { return Vm_Calc_Half_Product(1, 2, 0, 4); }, -1},
        {"power factor", [] { return Vm_Calc_Power_Factor(1, 1, 1); }, 3.68},
        {"power factor b 0", [] { return Vm_Calc_Power_Factor(1, 0, 1); }, 1},
        {"angle strength 0", [] { return Vm_Calc_Angle_Strength(0, 20, 2, 3); }, 20},
        {"angle strength 90", [=] { return Vm_Calc_Angle_Strength(pi / 2, 20, 2, 3); }, 4},
        {"angle strength bad", [] { return Vm_Calc_Angle_Strength(0, 20, 0, 3); }, 0},
        {"angle factor 0", [] { return Vm_Calc_Angle_Factor(5, 2, 3, 0); }, 1},
        {"angle factor 90", [=] { return Vm_Calc_Angle_Factor(5, 2, 3, pi / 2); }, 0.4},
        {"angle factor tiny", [] { return Vm_Calc_Angle_Factor(5, 0, 3, 0); }, 1e-7},
        {"hole 16", [] { return Vm_Get_Bolt_Hole_Diameter(16.0); }, 18},
        {"hole 12", [] { return Vm_Get_Bolt_Hole_Diameter(12.0); }, 13},
        {"hole 24", [] { return Vm_Get_Bolt_Hole_Diameter(24.0); }, 26},
        {"hole 24.001", [] { return Vm_Get_Bolt_Hole_Diameter(24.001); }, 27.001},
        {"adjusted 0", [] { return Vm_Calc_Adjusted_Value(0, 10, 4, 20, 2, 1, 2); }, 12},
        {"adjusted 1", [] { return Vm_Calc_Adjusted_Value(1, 10, 4, 20, 2, 1, 2); }, 15},
        {"adjusted 1 cap", [] { return Vm_Calc_Adjusted_Value(1, 10, 4, 200, 2, 1, 2); }, 20},
        {"adjusted /0", [] { return Vm_Calc_Adjusted_Value(0, 10, 4, 20, 0, 1, 2); }, -1},
        {"ratio factor flag", [] { return Vm_Get_Ratio_Factor(1, 1, 9); }, 1.2},
        {"ratio factor", [] { return Vm_Get_Ratio_Factor(0, 4, 2); }, 1.3},
        {"ratio factor cap", [] { return Vm_Get_Ratio_Factor(0, 1, 9); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double v = c.f();
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_NEAR(v, c.expected, 1e-9);
    }
}

TEST(LooseFormulas, OutputsAndPredicates) {
    double f = -5, e = -5;
    Vm_Calc_Two_Ratio_Factor(10, 2, 2, &f, &e);
    EXPECT_DOUBLE_EQ(f, 0.8);
    EXPECT_DOUBLE_EQ(e, 0.75);
    Vm_Calc_Cubic_Share_B(4, 1, 2, &e);
    EXPECT_DOUBLE_EQ(e, 0.25);
    struct Pin { int kind; int pin; };
    for (Pin p : {Pin{0, 1}, Pin{24, 1}, Pin{25, 0}, Pin{33, 0}, Pin{34, 1}, Pin{46, 1},
                  Pin{47, 0}, Pin{-1, 0}}) {
        EXPECT_EQ(Vm_Is_Pin_Kind(p.kind), p.pin) << p.kind;
    }
    EXPECT_EQ(Vm_Check_Four_Times_A(2, 5, 3, 10), 1);  // 8 <= 8
    EXPECT_EQ(Vm_Check_Four_Times_A(2.1, 5, 3, 10), 0);
    EXPECT_EQ(Vm_Check_Four_Times_B(10, 2, 2), 1);
    EXPECT_EQ(Vm_Check_Four_Times_B(10, 2, 2.1), 0);
}

TEST(UserScrew, DefaultsByKind) {
    Vm_User_Screw s;
    std::memset(&s, 0x55, sizeof s);
    const Vm_User_Screw before = s;
    EXPECT_EQ(Vm_Init_User_Screw(30, &s), 0);
    EXPECT_EQ(s.reserved[2], 1);
    s.reserved[2] = before.reserved[2];
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);  // nothing else written

    struct Case { int kind; const char* name; int head; int after_washer; };
    for (Case c : {Case{43, "Assy", 6, 1}, Case{44, "Spax", 1, 3}}) {
        SCOPED_TRACE(c.kind);
        std::memset(&s, 0x55, sizeof s);
        EXPECT_EQ(Vm_Init_User_Screw(c.kind, &s), 1);
        EXPECT_EQ(std::string(s.name), std::string(c.name) + std::string(22, ' '));
        EXPECT_EQ(s.init_flag, 1);
        EXPECT_EQ(s.head_shape, c.head);
        EXPECT_EQ(s.thread_layout, 2);
        EXPECT_EQ(s.spacing_rule, 0);
        EXPECT_EQ(s.steel_kind, 0);
        EXPECT_EQ(s.washer, 0);
        EXPECT_EQ(s.reserved[0], c.after_washer);
        EXPECT_EQ(s.reserved[2], 1);
        const double doubles[] = {s.d, s.dk, s.d1, s.length, s.head_thread_length, s.l_ef,
                                  s.washer_diameter, s.axis_grain_angle};
        const double expected[] = {8, 10, 5, 100, 20, 20, 28, 90};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(doubles[i], expected[i]) << i;
    }
    EXPECT_EQ(Vm_Init_User_Screw(43, nullptr), 0);
}

}  // namespace
