// Formulas of the wall-panel checks: the buckling chain against the
// equations of EN 1995-1-1 6.3.2 computed here, racking and vertical capacity
// of the sheathing with their governing modes, sill bearing, stud forces and
// the deflection terms; refusals of zero divisors.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "connections/vm_panel.h"
#include "connection_fixture.h"

namespace {

using Panel_Formulas = Rule_Set;

// ---------------------------------------------------------------- buckling

// β_c of EN 1995-1-1 (6.29): 0.2 for solid timber, 0.1 for glulam and LVL.
double En_Beta_C(bool solid) { return solid ? 0.2 : 0.1; }

// k_c of EN 1995-1-1 (6.21)/(6.22), (6.25)/(6.26), (6.27)/(6.28) and
// 6.3.2(2) for a slenderness λ.
double En_Kc(double lambda, double fc0k, double e005, double beta_c, double* lambda_rel,
             double* k) {
    const double rel = lambda / M_PI * std::sqrt(fc0k / e005);
    const double kk = 0.5 * (1.0 + beta_c * (rel - 0.3) + rel * rel);
    *lambda_rel = rel;
    *k = kk;
    if (rel <= 0.3) return 1.0;
    return 1.0 / (kk + std::sqrt(kk * kk - rel * rel));
}

TEST_F(Panel_Formulas, Buckling_Chain_Follows_En_1995) {
    struct Case {
        const char* what;
        int type;
        bool solid;
        double fc0k, e005, lambda;
    };
    const std::vector<Case> cases = {
        {"C24 stud, λ 144", 0, true, 21.0, 7400.0, 144.0},
        {"C24 chord, λ 100", 0, true, 21.0, 7400.0, 100.0},
        {"C24 squat, λ 15", 0, true, 21.0, 7400.0, 15.0},
        {"C24 at λ_rel 0.3", 0, true, 21.0, 7400.0, 0.3 * M_PI / std::sqrt(21.0 / 7400.0)},
        {"ungraded softwood (as C24)", -10, true, 21.0, 7400.0, 120.0},
        {"D30 hardwood", 1, true, 23.0, 9200.0, 90.0},
        {"GL24h", 2, false, 24.0, 9600.0, 100.0},
        {"GL28c DIN", 3, false, 24.0, 10200.0, 160.0},
        {"Kerto-S", 10, false, 35.0, 11600.0, 110.0},
        {"Steico LVL", 19, false, 40.0, 12000.0, 130.0},
        {"LVL product", -11, false, 40.0, 12000.0, 75.0},
        {"wall-stud product", -12, false, 21.0, 10000.0, 150.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double rel_en, k_en;
        const double kc_en = En_Kc(c.lambda, c.fc0k, c.e005, En_Beta_C(c.solid), &rel_en, &k_en);

        const double beta = Vm_Get_Beta_C(c.type);
        EXPECT_EQ(beta, En_Beta_C(c.solid));
        const double rel = Vm_Calc_Relative_Slenderness(c.lambda, c.fc0k, c.e005);
        EXPECT_NEAR(rel, rel_en, 1e-9 * rel_en + 1e-12);
        const double k = Vm_Calc_Instability_K(beta, rel);
        EXPECT_NEAR(k, k_en, 1e-9);
        const double kc = Vm_Calc_Kc(k, rel);
        EXPECT_NEAR(kc, kc_en, 1e-9);
        EXPECT_LE(kc, 1.0);
    }
}

TEST_F(Panel_Formulas, Buckling_Factor_Matches_Tabulated_Values) {
    // Published k_c at λ = 100: C24 0.305, GL24h 0.365.
    const double c24 = Vm_Calc_Kc(
        Vm_Calc_Instability_K(Vm_Get_Beta_C(0), Vm_Calc_Relative_Slenderness(100, 21, 7400)),
        Vm_Calc_Relative_Slenderness(100, 21, 7400));
    EXPECT_NEAR(c24, 0.305, 1e-3);
    const double gl = Vm_Calc_Kc(
        Vm_Calc_Instability_K(Vm_Get_Beta_C(2), Vm_Calc_Relative_Slenderness(100, 24, 9600)),
        Vm_Calc_Relative_Slenderness(100, 24, 9600));
    EXPECT_NEAR(gl, 0.365, 1e-3);
    // Stocky members: never above 1.
    EXPECT_EQ(Vm_Calc_Kc(Vm_Calc_Instability_K(0.2, 0.2), 0.2), 1.0);
    EXPECT_EQ(Vm_Calc_Kc(Vm_Calc_Instability_K(0.1, 0.0), 0.0), 1.0);
}

TEST_F(Panel_Formulas, Ungraded_Softwood_Buckles_Like_Softwood) {
    // The internal solid softwood code is negative; it must not get the
    // glulam β_c, which would make the stud stronger than it is.
    EXPECT_EQ(Vm_Get_Beta_C(-10), 0.2);
    for (int type : {2, 3, 4, 10, 11, 13, 17, 19, -11, -12, -13, 14, -999}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Vm_Get_Beta_C(type), 0.1);
    }
    const double rel = Vm_Calc_Relative_Slenderness(144, 21, 7400);
    EXPECT_EQ(Vm_Calc_Kc(Vm_Calc_Instability_K(Vm_Get_Beta_C(-10), rel), rel),
              Vm_Calc_Kc(Vm_Calc_Instability_K(Vm_Get_Beta_C(0), rel), rel));
}

TEST_F(Panel_Formulas, Buckling_Chain_Refuses_What_Cannot_Be_Formed) {
    EXPECT_EQ(Vm_Calc_Relative_Slenderness(100, 21, 0), -1.0);
    EXPECT_EQ(Vm_Calc_Relative_Slenderness(100, 21, -7400), -1.0);
    EXPECT_EQ(Vm_Calc_Relative_Slenderness(100, -21, 7400), -1.0);
    EXPECT_EQ(Vm_Calc_Relative_Slenderness(NAN, 21, 7400), -1.0);
    EXPECT_EQ(Vm_Calc_Instability_K(0.2, -1.0), -1.0);
    EXPECT_EQ(Vm_Calc_Kc(0.0, 0.0), -1.0);
    EXPECT_EQ(Vm_Calc_Kc(1.0, 1.5), -1.0);  // k² < λ_rel²
    EXPECT_EQ(Vm_Calc_Kc(INFINITY, 1.0), -1.0);
}

// ----------------------------------------------------------------- racking

struct Racking_Case {
    const char* what;
    bool annex;
    double R, f1, f2, t, k1, k2, s, a_r, b, h;
    double fastener, shear, buckling;
    int mode;
};

TEST_F(Panel_Formulas, Racking_Capacity_Is_The_Smallest_Of_Three_Terms) {
    const std::vector<Racking_Case> cases = {
        {"fasteners govern, stiff edges, two sheathings", false, 800, 4.7, 3.0, 15, 1.0, 0.5, 75,
         625, 1250, 2500, 10.666666666666666, 22.5, 29.61, 0},
        {"k_v1 0.66 and k_v2 0.33", false, 800, 4.7, 3.0, 15, 0.66, 0.33, 75, 625, 1250, 2500,
         7.04, 9.801, 12.898116, 0},
        {"shear of the sheathing governs", false, 1500, 4.7, 3.0, 12, 1.0, 0.5, 50, 625, 1250,
         2500, 30, 18, 18.9504, 1},
        {"buckling governs", false, 1500, 4.7, 3.0, 9, 1.0, 0.5, 50, 833, 1250, 2500, 30, 13.5,
         7.997899159663866, 2},
        {"shear uses the smaller strength", false, 1500, 4.7, 6.0, 9, 1.0, 0.5, 50, 833, 1250,
         2500, 30, 21.15, 7.997899159663866, 2},
        {"annex, b < h/2: fasteners reduced by b/(h/2)", true, 800, 4.7, 3.0, 15, 1.0, 0.5, 75,
         625, 1000, 2500, 8.533333333333333, 22.5, 29.61, 0},
        {"annex, b = h/2: not reduced", true, 800, 4.7, 3.0, 15, 1.0, 0.5, 75, 625, 1250, 2500,
         10.666666666666666, 22.5, 29.61, 0},
        {"DIN 1052, b < h/2: not reduced", false, 800, 4.7, 3.0, 15, 1.0, 0.5, 75, 625, 1000,
         2500, 10.666666666666666, 22.5, 29.61, 0},
        {"annex, narrow panel with k_v1 0.66", true, 800, 4.7, 3.0, 15, 0.66, 0.5, 75, 625, 600,
         2500, 3.3792, 14.85, 19.5426, 0},
    };
    for (const Racking_Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.annex)
            Use_En(1);
        else
            Use_Din();
        int mode = -7;
        double ff = 0, fs = 0, fb = 0;
        const double r = Vm_Calc_Racking_Capacity(c.R, c.f1, c.f2, c.t, c.k1, c.k2, c.s, c.a_r,
                                                  c.b, c.h, &mode, &ff, &fs, &fb);
        EXPECT_NEAR(ff, c.fastener, 1e-9);
        EXPECT_NEAR(fs, c.shear, 1e-9);
        EXPECT_NEAR(fb, c.buckling, 1e-9);
        EXPECT_EQ(mode, c.mode);
        EXPECT_NEAR(r, std::min({c.fastener, c.shear, c.buckling}), 1e-9);
        // The optional outputs may be absent.
        EXPECT_EQ(Vm_Calc_Racking_Capacity(c.R, c.f1, c.f2, c.t, c.k1, c.k2, c.s, c.a_r, c.b, c.h,
                                           nullptr, nullptr, nullptr, nullptr),
                  r);
    }
    // The width reduction comes with any annex, recommended values too.
    Use_En(0);
    double ff = 0;
    Vm_Calc_Racking_Capacity(800, 4.7, 3.0, 15, 1.0, 0.5, 75, 625, 1000, 2500, nullptr, &ff,
                             nullptr, nullptr);
    EXPECT_NEAR(ff, 8.533333333333333, 1e-9);
}

TEST_F(Panel_Formulas, Racking_Mode_On_Ties) {
    // All three terms exactly 10: buckling is not strictly smallest, the
    // fastener term not strictly below the shear term -> mode 1.
    struct Tie {
        const char* what;
        double R, t, a_r;
        int mode;
    };
    const std::vector<Tie> ties = {
        {"all three equal", 1000, 20, 700, 1},
        {"buckling equals fasteners below shear", 1000, 40, 2800, 0},
        {"fasteners equal shear, buckling above", 1000, 20, 350, 1},
        {"buckling just below", 1000, 20, 700.0001, 2},
    };
    for (const Tie& c : ties) {
        SCOPED_TRACE(c.what);
        int mode = -7;
        Vm_Calc_Racking_Capacity(c.R, 1.0, 1.0, c.t, 1.0, 0.5, 100, c.a_r, 1250, 2500, &mode,
                                 nullptr, nullptr, nullptr);
        EXPECT_EQ(mode, c.mode);
    }
}

TEST_F(Panel_Formulas, Vertical_Capacity_Of_The_Sheathing) {
    struct Case {
        const char* what;
        double R, f, t, k2, s, a_r;
        double fastener, shear, buckling;
        int mode;
    };
    const std::vector<Case> cases = {
        {"buckling", 800, 2.0, 15, 0.5, 75, 625, 10.666666666666666, 15, 7.2, 2},
        {"thin sheathing, one side", 800, 2.0, 9, 0.33, 75, 625, 10.666666666666666, 5.94,
         1.71072, 2},
        {"fasteners", 300, 2.0, 15, 0.5, 75, 625, 4, 15, 7.2, 0},
        {"fasteners below compression, buckling above", 800, 2.0, 15, 0.5, 75, 200,
         10.666666666666666, 15, 22.5, 0},
        {"compression of the sheathing", 1200, 1.0, 15, 0.5, 75, 200, 16, 7.5, 11.25, 1},
    };
    for (bool annex : {false, true}) {
        if (annex)
            Use_En(1);
        else
            Use_Din();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            int mode = -7;
            double ff = 0, fs = 0, fb = 0;
            const double r =
                Vm_Calc_Racking_Capacity_K20(c.R, c.f, c.t, c.k2, c.s, c.a_r, &mode, &ff, &fs, &fb);
            EXPECT_NEAR(ff, c.fastener, 1e-9);
            EXPECT_NEAR(fs, c.shear, 1e-9);
            EXPECT_NEAR(fb, c.buckling, 1e-9);
            EXPECT_EQ(mode, c.mode);
            EXPECT_NEAR(r, std::min({c.fastener, c.shear, c.buckling}), 1e-9);
        }
    }
}

TEST_F(Panel_Formulas, Racking_Refuses_Zero_Spacings) {
    for (bool k20 : {false, true}) {
        for (auto [s, a_r] : {std::pair{0.0, 625.0}, {75.0, 0.0}, {-75.0, 625.0}, {75.0, NAN}}) {
            SCOPED_TRACE(testing::Message() << "k20 " << k20 << " s " << s << " a_r " << a_r);
            int mode = 5;
            double ff = 0, fs = 0, fb = 0;
            const double r =
                k20 ? Vm_Calc_Racking_Capacity_K20(800, 2.0, 15, 0.5, s, a_r, &mode, &ff, &fs, &fb)
                    : Vm_Calc_Racking_Capacity(800, 4.7, 3.0, 15, 1.0, 0.5, s, a_r, 1250, 2500,
                                               &mode, &ff, &fs, &fb);
            EXPECT_EQ(r, -1.0);
            EXPECT_EQ(mode, -1);
            EXPECT_EQ(ff, -1.0);
            EXPECT_EQ(fs, -1.0);
            EXPECT_EQ(fb, -1.0);
        }
    }
    Use_En(1);
    EXPECT_EQ(Vm_Calc_Racking_Capacity(800, 4.7, 3.0, 15, 1.0, 0.5, 75, 625, -10, 2500, nullptr,
                                       nullptr, nullptr, nullptr),
              -1.0);
}

TEST_F(Panel_Formulas, Utilisation_Ratio) {
    struct Case {
        double F, l, r;
        double q, ratio;
    };
    const std::vector<Case> cases = {
        {12.0, 250.0, 6.0, 4.8, 0.8},   {-12.0, 250.0, 6.0, 4.8, 0.8},
        {0.0, 250.0, 6.0, 0.0, 0.0},    {12.0, 250.0, 0.0, 4.8, -1.0},
        {12.0, 250.0, -3.0, 4.8, -1.0}, {12.0, 0.0, 6.0, -1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.F << " " << c.l << " " << c.r);
        double q = 99;
        const double u = Vm_Calc_Utilisation_Ratio(c.F, c.l, c.r, &q);
        EXPECT_NEAR(q, c.q, 1e-12);
        EXPECT_NEAR(u, c.ratio, 1e-12);
        EXPECT_TRUE(std::isfinite(u));
        EXPECT_EQ(Vm_Calc_Utilisation_Ratio(c.F, c.l, c.r, nullptr), u);
    }
}

// -------------------------------------------------------------- sill bearing

TEST_F(Panel_Formulas, Sill_Contact_Areas_With_Overhangs) {
    struct Case {
        double o1, o2, l, l_i, w;
        double left, right, inner;
    };
    const std::vector<Case> cases = {
        {20, 40, 60, 40, 160, 160 * 110.0, 160 * 120.0, 160 * 100.0},
        {0, 30, 60, 60, 120, 120 * 90.0, 120 * 120.0, 120 * 120.0},
        {100, 31, 80, 45, 100, 100 * 140.0, 100 * 140.0, 100 * 105.0},
    };
    for (const Case& c : cases) {
        double a1 = 0, a2 = 0, ai = 0;
        Vm_Calc_Sill_Contact_Areas(c.o1, c.o2, c.l, c.l_i, c.w, &a1, &a2, &ai);
        EXPECT_DOUBLE_EQ(a1, c.left);
        EXPECT_DOUBLE_EQ(a2, c.right);
        EXPECT_DOUBLE_EQ(ai, c.inner);
        double only_inner = 0;
        Vm_Calc_Sill_Contact_Areas(c.o1, c.o2, c.l, c.l_i, c.w, nullptr, nullptr, &only_inner);
        EXPECT_DOUBLE_EQ(only_inner, c.inner);
    }
}

TEST_F(Panel_Formulas, Sill_Bearing_Capacity_And_Factor) {
    // Studs 60 x 160 on a sill with overhangs 20 and 40: end areas
    // 160 · 110 and 160 · 120, inner studs 160 · 60 each.
    struct Case {
        const char* what;
        int type;
        double L_s, b_s;
        int n;
        double kc90, area;
    };
    const double ends = 160 * 110.0 + 160 * 120.0;
    const std::vector<Case> cases = {
        {"softwood, l1 >= 2h", 0, 565, 60, 2, 1.25, ends},
        {"softwood, l1 = 2h", 0, 120, 60, 2, 1.25, ends},
        {"softwood, l1 < 2h", 0, 119, 60, 2, 1.0, ends},
        {"hardwood", 1, 565, 60, 2, 1.0, ends},
        {"ungraded softwood", -10, 565, 60, 2, 1.0, ends},
        {"glulam EC", 2, 565, 60, 5, 1.5, ends + 3 * 160 * 60.0},
        {"glulam DIN", 3, 100, 60, 3, 1.0, ends + 160 * 60.0},
        {"Kerto-S flat", 10, 100, 44, 2, 1.4, ends},
        {"Kerto-Q 45 deep", 11, 565, 45, 2, 1.0, ends},
        {"Steico LVL", 19, 565, 79, 2, 1.25, ends},
        {"Steico LVL 80 deep", 19, 565, 80, 2, 1.0, ends},
        {"Steico LVL short", 19, 150, 79, 2, 1.0, ends},
        {"OSB", 4, 565, 22, 4, 1.0, ends + 2 * 160 * 60.0},
    };
    const double f = 1.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double cap =
            Vm_Calc_Sill_Bearing_Capacity(c.type, f, c.L_s, c.b_s, 20, 40, 60, 160, c.n);
        EXPECT_NEAR(cap, f * c.kc90 * c.area, 1e-6);
    }
    // With studs closer than 60 mm the spread stops half-way to the
    // neighbour: 20 mm each side at a clear distance of 40 mm.
    EXPECT_NEAR(Vm_Calc_Sill_Bearing_Capacity(0, 1.0, 40, 60, 50, 50, 60, 160, 3),
                160 * (110.0 + 110.0 + 40.0), 1e-6);
}

TEST_F(Panel_Formulas, Vertical_Load_Ratio_And_Sill_Share) {
    Use_Din();
    // Sill area 36800 mm², k_c,90 1.25, f_c,90,d 1.5: bearing 69000 N;
    // sheathing 2500 mm · 7.2 N/mm = 18000 N.
    double share = 0;
    EXPECT_NEAR(Vm_Calc_Vertical_Load_Ratio(0, 565, 60, 20, 40, 60, 160, 2, 50000, 2500, 7.2, 1.5,
                                            &share),
                50000 / 87000.0, 1e-12);
    EXPECT_NEAR(share, 50000 * 7.2 / 87000.0, 1e-9);
    EXPECT_NEAR(Vm_Calc_Sill_Load_Share(0, 565, 60, 20, 40, 60, 160, 2, 7.2, 2500, 1.5),
                69000 / 87000.0, 1e-12);
    // Without any sheathing capacity the studs carry alone.
    EXPECT_NEAR(Vm_Calc_Vertical_Load_Ratio(0, 565, 60, 20, 40, 60, 160, 2, 50000, 2500, 0.0, 1.5,
                                            &share),
                50000 / 69000.0, 1e-12);
    EXPECT_EQ(share, 0.0);
    // Nothing carries: no ratio can be formed.
    EXPECT_EQ(Vm_Calc_Vertical_Load_Ratio(0, 565, 60, 20, 40, 60, 160, 2, 50000, 2500, 0.0, 0.0,
                                          &share),
              -1.0);
    EXPECT_EQ(share, -1.0);
    EXPECT_EQ(Vm_Calc_Sill_Load_Share(0, 565, 60, 20, 40, 60, 160, 2, 0.0, 2500, 0.0), -1.0);
    Use_En(1);
    EXPECT_EQ(Vm_Calc_Sill_Load_Share(0, 565, 60, 20, 40, 60, 160, 2, 7.2, 2500, 1.5), 1.0);
}

TEST_F(Panel_Formulas, Din1052_Panel_Factor) {
    struct Case {
        bool annex;
        double x, y;
        int flag;
        double factor;
    };
    const std::vector<Case> cases = {
        {false, 1250, 2500, 1, 1.0}, {false, 1000, 2500, 0, 1.0}, {false, 1251, 2500, 1, 0.67},
        {false, 3000, 2500, 0, 0.75}, {true, 3000, 2500, 1, 1.0},  {true, 3000, 2500, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.annex << " " << c.x << " " << c.flag);
        if (c.annex)
            Use_En(1);
        else
            Use_Din();
        EXPECT_EQ(Vm_Get_Din1052_Panel_Factor(c.x, c.y, c.flag), c.factor);
    }
}

// -------------------------------------------------------------- stud forces

TEST_F(Panel_Formulas, Stud_Force_Coefficients_By_Spans) {
    // Line load 2 kN/m at the left end rising to 5 kN/m, rib spacing 625:
    // reaction u · 0.625 · 2 + v · 0.625 · 3 (kN).
    struct Case {
        double b_p;
        int n;
        double outer_u, outer_v, inner_u, inner_v;
    };
    const std::vector<Case> cases = {
        // A panel narrower than the spacing is one span shorter than s.
        {400, 0, 0.5, 0.3333333333333333, 1.141, 0.0},
        {625, 1, 0.5, 0.3333333333333333, 0.0, 0.0},
        {1250, 2, 0.375, 0.354166, 1.25, 0.625},
        {2499, 3, 0.4, 0.3663, 1.099, 0.7992000000000001},
        {3000, 4, 0.392, 0.37352, 1.141, 0.884},
        {3749.9, 5, 0.395, 0.37765, 1.132, 0.9339999999999999},
        {3750, 6, 0.4, 0.38118, 1.141, 0.9690000000000001},
        {4375, 7, 0.4, 7 * 0.0546333, 1.141, 7 * 0.1415882},
        {6300, 10, 0.4, 10 * 0.0546333, 1.141, 10 * 0.1415882},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "b_p " << c.b_p << " n " << c.n);
        EXPECT_NEAR(Vm_Calc_Outer_Stud_Force(2500, c.b_p, 625, 0.0, 1.0, 0.0, 0.0, 2.0, 5.0),
                    c.outer_u * 0.625 * 2.0 + c.outer_v * 0.625 * 3.0, 1e-12);
        EXPECT_NEAR(Vm_Calc_Inner_Stud_Force(2500, c.b_p, 625, 0.0, 1.0, 0.0, 0.0, 2.0, 5.0),
                    c.inner_u * 0.625 * 2.0 + c.inner_v * 0.625 * 3.0, 1e-12);
    }
}

TEST_F(Panel_Formulas, Stud_Force_Terms) {
    // Point load, overturning k_H · h · |H| / b and the load factor k_q.
    EXPECT_NEAR(Vm_Calc_Outer_Stud_Force(2500, 1250, 625, 0.75, 1.0, -10.0, 4.0, 0.0, 0.0),
                4.0 + 0.75 * 2500 * 10.0 / 1250, 1e-12);
    EXPECT_NEAR(Vm_Calc_Inner_Stud_Force(2500, 1250, 625, 1.0, 1.0, -10.0, 4.0, 0.0, 0.0),
                4.0 + 20.0, 1e-12);
    EXPECT_NEAR(Vm_Calc_Inner_Stud_Force(2500, 1250, 625, 0.0, 1.0, -10.0, 4.0, 0.0, 0.0), 4.0,
                1e-12);
    EXPECT_NEAR(Vm_Calc_Outer_Stud_Force(2500, 3000, 625, 0.0, 1.35, 0.0, 0.0, 2.0, 2.0),
                1.35 * 0.392 * 0.625 * 2.0, 1e-12);

    // A difference below 0.00001 counts as none.
    const double uniform = 0.392 * 0.625 * 2.0;
    EXPECT_EQ(Vm_Calc_Outer_Stud_Force(2500, 3000, 625, 0.0, 1.0, 0.0, 0.0, 2.0, 2.000009),
              Vm_Calc_Outer_Stud_Force(2500, 3000, 625, 0.0, 1.0, 0.0, 0.0, 2.0, 2.0));
    EXPECT_NEAR(Vm_Calc_Outer_Stud_Force(2500, 3000, 625, 0.0, 1.0, 0.0, 0.0, 2.0, 2.000009),
                uniform, 1e-15);
    EXPECT_NEAR(Vm_Calc_Outer_Stud_Force(2500, 3000, 625, 0.0, 1.0, 0.0, 0.0, 2.0, 2.00002),
                uniform + 0.37352 * 0.625 * 0.00002, 1e-12);
}

TEST_F(Panel_Formulas, Stud_Force_Of_A_Load_Falling_To_The_Right) {
    // Both end studs are checked with one force: the heavier end governs
    // whichever way the line load falls.
    for (double b_p : {625.0, 1250.0, 3000.0, 4375.0}) {
        SCOPED_TRACE(b_p);
        EXPECT_DOUBLE_EQ(Vm_Calc_Outer_Stud_Force(2500, b_p, 625, 0.75, 1.0, 5.0, 1.0, 5.0, 2.0),
                         Vm_Calc_Outer_Stud_Force(2500, b_p, 625, 0.75, 1.0, 5.0, 1.0, 2.0, 5.0));
        EXPECT_DOUBLE_EQ(Vm_Calc_Inner_Stud_Force(2500, b_p, 625, 0.0, 1.0, 5.0, 1.0, 5.0, 2.0),
                         Vm_Calc_Inner_Stud_Force(2500, b_p, 625, 0.0, 1.0, 5.0, 1.0, 2.0, 5.0));
    }
    // One span, 6 kN/m at the left falling to 0: left reaction 6 · 0.625 / 3.
    EXPECT_NEAR(Vm_Calc_Outer_Stud_Force(2500, 625, 625, 0.0, 1.0, 0.0, 0.0, 6.0, 0.0),
                6.0 * 0.625 / 3.0, 1e-12);
}

TEST_F(Panel_Formulas, Stud_Force_Refuses_Zero_Spacing_And_Width) {
    for (auto [b_p, s] : {std::pair{3000.0, 0.0}, {3000.0, -625.0}, {0.0, 625.0},
                          {-3000.0, 625.0}, {3000.0, NAN}}) {
        SCOPED_TRACE(testing::Message() << b_p << " " << s);
        EXPECT_EQ(Vm_Calc_Outer_Stud_Force(2500, b_p, s, 1.0, 1.0, 5.0, 1.0, 2.0, 3.0), -1.0);
        EXPECT_EQ(Vm_Calc_Inner_Stud_Force(2500, b_p, s, 0.0, 1.0, 5.0, 1.0, 2.0, 3.0), -1.0);
    }
    // A huge panel stays finite.
    EXPECT_TRUE(
        std::isfinite(Vm_Calc_Outer_Stud_Force(2500, 1e300, 625, 1.0, 1.0, 5.0, 1.0, 2.0, 3.0)));
}

// -------------------------------------------------------------- deflection

TEST_F(Panel_Formulas, Deflection_Terms) {
    // Panel 1250 x 2500, one horizontal and two vertical joint lines,
    // fastener spacing 75, K 600 N/mm, force 10 kN.
    EXPECT_NEAR(Vm_Calc_Deflection_Slip_Term(1250, 2500, 1, 2, 75, 600, 10000), 11.0, 1e-12);
    EXPECT_NEAR(Vm_Calc_Deflection_Shear_Term(1250, 2500, 1080, 15, 10000), 1.2345679012345678,
                1e-12);
    EXPECT_NEAR(Vm_Calc_Deflection_Stud_Term(1250, 2500, 11000, 9600, 10000), 0.7102272727272726,
                1e-12);
    EXPECT_NEAR(Vm_Calc_Deflection_Support_Term(1250, 2500, 1.0, 1.8, 1.25, 2.0, 1.0), 2.4, 1e-12);
    // Square and tall panels weigh the height differently.
    EXPECT_NEAR(Vm_Calc_Deflection_Stud_Term(2500, 2500, 10000, 10000, 15000), 5000.0 * 1e-4,
                1e-12);
    EXPECT_EQ(Vm_Calc_Deflection_Shear_Term(1250, 2500, 1080, 15, 0.0), 0.0);

    // A zero or negative divisor cannot form a term.
    EXPECT_EQ(Vm_Calc_Deflection_Slip_Term(0, 2500, 1, 2, 75, 600, 10000), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Slip_Term(1250, 2500, 1, 2, 75, 0, 10000), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Shear_Term(1250, 2500, 0, 15, 10000), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Shear_Term(1250, 2500, 1080, 0, 10000), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Shear_Term(-1250, 2500, 1080, 15, 10000), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Stud_Term(1250, 2500, 0, 9600, 10000), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Stud_Term(1250, 2500, 11000, 0, 10000), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Support_Term(1250, 2500, 1.0, 1.8, 0.0, 2.0, 1.0), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Support_Term(1250, 2500, 1.0, 1.8, 1.25, 0.0, 1.0), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Support_Term(1250, 2500, 1.0, 1.8, 1.25, 2.0, 0.0), -1.0);
    EXPECT_EQ(Vm_Calc_Deflection_Support_Term(0, 2500, 1.0, 1.8, 1.25, 2.0, 1.0), -1.0);
}

// ------------------------------------------------------ chord support forces

// Every count from the largest down to two, one after the other: each call
// gives forces that add up to the whole load and mirror for a symmetric
// chord, whatever an earlier, longer chord left behind; a simple span
// carries half the load on each support; a count above the limit is refused
// and writes nothing.
TEST_F(Panel_Formulas, Chord_Support_Forces_Up_To_The_Limit) {
    const double L = 12500.0, q = 3.0;
    for (int n : {VM_CHORD_SUPPORTS, 3, VM_CHORD_SUPPORTS - 1, 17, 2}) {
        std::vector<double> x(n), f(n, -7.0);
        const double c = 40.0;  // equal cantilevers at both ends
        for (int i = 0; i < n; ++i) x[i] = c + i * (L - 2.0 * c) / (n - 1);
        ASSERT_EQ(Vm_Calc_Chord_Support_Forces(L, x.data(), n, q, q, f.data()), 0) << n;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            sum += f[i];
            EXPECT_NEAR(f[i], f[n - 1 - i], 1e-9) << n << " " << i;
        }
        EXPECT_NEAR(sum, q * L / 1000.0, 1e-9) << n;
        if (n == 2) {
            EXPECT_NEAR(f[0], q * L / 2000.0, 1e-12);
        }
    }
    const int over = VM_CHORD_SUPPORTS + 1;
    std::vector<double> x(over), f(over, -7.0);
    for (int i = 0; i < over; ++i) x[i] = i * 10.0;
    EXPECT_EQ(Vm_Calc_Chord_Support_Forces(L, x.data(), over, q, q, f.data()), -1);
    for (double v : f) EXPECT_EQ(v, -7.0);
}

// A load on a stretch of the chord only. Two equal spans l = 1250 mm with
// q = 4 kN/m on the first span alone (the textbook case): M1 = -q l² / 16,
// R0 = 7/16 q l = 2.1875 kN, R1 = 10/16 q l = 3.125 kN, R2 = -1/16 q l =
// -0.3125 kN. And the stretches of any linear load add up to the load as a
// whole: split at a point inside a span, with cantilevers at both ends and
// uneven spans, the forces of both parts sum to those of the whole chord.
TEST_F(Panel_Formulas, Chord_Support_Forces_Of_A_Stretch) {
    const double x2[3] = {0.0, 1250.0, 2500.0};
    double f[3] = {};
    ASSERT_EQ(Vm_Calc_Chord_Stretch_Support_Forces(2500.0, x2, 3, 0.0, 1250.0, 4.0, 4.0, f), 0);
    EXPECT_NEAR(f[0], 7.0 / 16.0 * 4.0 * 1.25, 1e-12);
    EXPECT_NEAR(f[1], 10.0 / 16.0 * 4.0 * 1.25, 1e-12);
    EXPECT_NEAR(f[2], -1.0 / 16.0 * 4.0 * 1.25, 1e-12);
    // The mirror image of the load gives the mirrored forces.
    ASSERT_EQ(Vm_Calc_Chord_Stretch_Support_Forces(2500.0, x2, 3, 1250.0, 2500.0, 4.0, 4.0, f), 0);
    EXPECT_NEAR(f[0], -0.3125, 1e-12);
    EXPECT_NEAR(f[2], 2.1875, 1e-12);

    const double L = 3000.0;
    const double x[5] = {80.0, 700.0, 1300.0, 2200.0, 2950.0};
    const double q1 = -3.0, q2 = 5.0;
    for (double cut : {100.0, 1125.0, 1300.0, 2900.0, 2999.0}) {
        SCOPED_TRACE(cut);
        const double qc = q1 + (q2 - q1) * cut / L;
        double whole[5], left[5], right[5];
        ASSERT_EQ(Vm_Calc_Chord_Support_Forces(L, x, 5, q1, q2, whole), 0);
        ASSERT_EQ(Vm_Calc_Chord_Stretch_Support_Forces(L, x, 5, 0.0, cut, q1, qc, left), 0);
        ASSERT_EQ(Vm_Calc_Chord_Stretch_Support_Forces(L, x, 5, cut, L, qc, q2, right), 0);
        double sum = 0.0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(left[i] + right[i], whole[i], 1e-12) << i;
            sum += left[i];
        }
        EXPECT_NEAR(sum, (q1 + qc) / 2.0 * cut / 1000.0, 1e-12);
    }
    // A stretch outside the chord or of no length is refused.
    EXPECT_EQ(Vm_Calc_Chord_Stretch_Support_Forces(2500.0, x2, 3, -1.0, 100.0, 1.0, 1.0, f), -1);
    EXPECT_EQ(Vm_Calc_Chord_Stretch_Support_Forces(2500.0, x2, 3, 100.0, 2600.0, 1.0, 1.0, f), -1);
    EXPECT_EQ(Vm_Calc_Chord_Stretch_Support_Forces(2500.0, x2, 3, 100.0, 100.0, 1.0, 1.0, f), -1);
}

}  // namespace
