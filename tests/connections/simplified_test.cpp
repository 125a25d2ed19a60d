// Simplified lateral capacities of the fastener families, their panel
// factors, hint codes and the fields they write.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connection_fixture.h"
#include "connections/vm_penetration.h"
#include "connections/vm_simplified.h"

namespace {

constexpr double Pi = 3.14159265359;

double T0(double d, double rho) { return 0.082 * rho * std::pow(d, -0.3); }
double Base(double my, double fh, double d) { return std::sqrt(2 * my * fh * d); }
double Beta_Factor(double b) { return std::sqrt(2 * b / (1 + b)); }

// The reduction the families take, from the thickness reduction itself.
double Reduction(int kind, double f_u, int n, double d, double l, double theta, int predrilled,
                 double t1, double t2, double rho_1, double rho_2, int m1, int m2, int g1 = 0,
                 int g2 = 0, int steel = 0) {
    double k = -1;
    Vm_Calc_Thickness_Reduction(kind, f_u, n, d, l, theta, predrilled, steel, 0, 0, t1, t2, rho_1,
                                rho_2, m1, m2, g1, g2, nullptr, nullptr, nullptr, nullptr, &k,
                                nullptr, nullptr);
    return k;
}

class Simplified : public Rule_Set {
protected:
};

TEST_F(Simplified, NailsInTimber) {
    Use_Din();
    const double my = 0.3 * 600 * std::pow(3, 2.6);
    const double fh = T0(3, 400);
    struct Case {
        double l;
        int hint;
    };
    for (const Case c : {Case{40, 0}, Case{15, 6}, Case{100, 11}}) {
        SCOPED_TRACE("l " + std::to_string(c.l));
        Vm_Result r{};
        const double k = Reduction(0, 600, 1, 3, c.l, 90, 0, 20, 60, 400, 450, 0, 0);
        const double rk = Vm_Calc_Nail_Capacity_Simplified(1, 3, c.l, 600, 0, 0, 20, 60, 400, 450,
                                                           0, 0, 0, 0, 0, 0, nullptr, nullptr, &r);
        EXPECT_NEAR(rk, k * Base(my, fh, 3), 1e-9);
        EXPECT_EQ(r.f_v_rk_pin, rk);
        EXPECT_NEAR(r.m_y_rk, my, 1e-9);
        EXPECT_NEAR(r.f_h1_k, fh, 1e-12);
        EXPECT_NEAR(r.f_h2_k, fh, 1e-12);
        EXPECT_EQ(r.reduction, k);
        EXPECT_EQ(r.f_u, 600);
        EXPECT_EQ(r.hint_code, c.hint);
        if (c.hint == 6) {
            EXPECT_EQ(rk, 0.0);
        } else {
            EXPECT_GT(rk, 0.0);
        }
    }
    // Through both members with member 1 thinner than required: member 1
    // still reduces the capacity.
    Vm_Result r{};
    const double through = Vm_Calc_Nail_Capacity_Simplified(1, 3, 100, 600, 0, 0, 20, 60, 400, 450,
                                                            0, 0, 0, 0, 0, 0, nullptr, nullptr, &r);
    EXPECT_LT(r.reduction, 1.0);
    EXPECT_LT(through, Base(my, fh, 3));
    // The embedding code reaches hint_code: a dowel-free plasterboard pair
    // with a user member of no formula.
    Vm_Calc_Nail_Capacity_Simplified(1, 3, 40, 600, 0, 0, 20, 60, 400, 450, 0, 0, -999, 0, 0, 0,
                                     nullptr, nullptr, &r);
    EXPECT_EQ(r.hint_code, 158);
    EXPECT_EQ(r.f_v_rk_pin, 0.0);
}

TEST_F(Simplified, GypsumFibreboard) {
    Use_Din();
    // Nail d = 3 through 12.5 mm gypsum fibreboard into softwood.
    const double my = 0.3 * 600 * std::pow(3, 2.6);
    const double fh1 = 7 * std::pow(3, -0.7) * std::pow(12.5, 0.9);
    const double k = Reduction(0, 600, 1, 3, 60, 90, 0, 12.5, 60, 1150, 380, 9, 0);
    ASSERT_GT(k, 0.0);
    Vm_Result r{};
    const double rk =
        Vm_Calc_Fermacell_Nail_Capacity(3, 60, 600, 0, 0, 12.5, 60, 1150, 380, 9, 0, 0, 0, &r);
    const double k_final = k * 12.5 / 21 * 2.5 / 3;
    EXPECT_NEAR(r.reduction, k_final, 1e-12);
    EXPECT_NEAR(rk, 0.7 * k_final * Base(my, fh1, 3), 1e-9);
    EXPECT_NEAR(r.f_h1_k, fh1, 1e-12);
    // 2.5 mm: no diameter factor; 15 mm board: no thickness factors.
    const double k25 = Reduction(0, 600, 1, 2.5, 60, 90, 0, 12.5, 60, 1150, 380, 9, 0);
    Vm_Calc_Fermacell_Nail_Capacity(2.5, 60, 600, 0, 0, 12.5, 60, 1150, 380, 9, 0, 0, 0, &r);
    EXPECT_NEAR(r.reduction, k25 * 12.5 / 17.5, 1e-12);
    const double k15 = Reduction(0, 600, 1, 2.0, 60, 90, 0, 15, 60, 1150, 380, 9, 0);
    Vm_Calc_Fermacell_Nail_Capacity(2.0, 60, 600, 0, 0, 15, 60, 1150, 380, 9, 0, 0, 0, &r);
    EXPECT_NEAR(r.reduction, k15, 1e-12);
    // Staples: two legs, c = 0.7.
    const double ks = Reduction(1, 800, 1, 1.53, 50, 90, 0, 12.5, 60, 1150, 380, 9, 0);
    const double rs =
        Vm_Calc_Fermacell_Staple_Capacity(1.53, 50, 800, 0, 12.5, 60, 1150, 380, 9, 0, 0, 0, &r);
    const double fhs = 7 * std::pow(1.53, -0.7) * std::pow(12.5, 0.9);
    EXPECT_NEAR(rs, 1.4 * ks * Base(0.3 * 800 * std::pow(1.53, 2.6), fhs, 1.53), 1e-9);
    EXPECT_NEAR(r.reduction, ks, 1e-12);  // 7 d = 10.7 < 12.5: no further factor
    EXPECT_EQ(Vm_Calc_Fermacell_Staple_Capacity(1.53, 50, 800, 0, 12.5, 60, 1150, 380, 9, 0, 0, 0,
                                                nullptr),
              rs);
}

TEST_F(Simplified, PanelNails) {
    Use_En(1);
    const double my = 0.3 * 600 * std::pow(3, 2.6);
    struct Case {
        const char* name;
        int m1, g1, m2, g2;
        double c;
        bool panel_is_2;
    };
    const Case cases[] = {
        {"OSB on softwood", 4, 0, 0, 0, 0.8, false},
        {"softwood on OSB", 0, 0, 4, 0, 0.8, true},
        {"plasterboard", 5, 0, 0, 0, 1.1, false},
        {"plywood F20/15", 6, 1, 0, 0, 0.9, false},
        {"plywood F50/25", 6, 4, 0, 0, 0.8, false},
        {"plywood user grade", 6, -999, 0, 0, 0.9, false},
        {"particleboard", 7, 0, 0, 0, 0.8, false},
        {"fibreboard as member 2", 0, 0, 8, 0, 0.7, true},
        {"Kerto-S as member 2", 4, 0, 10, 0, 0.0, false},
        {"I-joist as member 2", 4, 0, -13, 0, 0.0, false},
        {"no panel", 0, 0, 1, 0, 0.0, false},
        {"gypsum fibreboard as member 1", 9, 0, 0, 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double fh1 = 0, fh2 = 0;
        Vm_Calc_Embedding_Strength(&fh1, &fh2, 0, 3, 0, 0, 0, 15, 60, 600, 380, c.m1, c.m2, c.g1,
                                   c.g2, nullptr, nullptr);
        const double k = Reduction(0, 600, 1, 3, 60, 90, 0, 15, 60, 600, 380, c.m1, c.m2, c.g1, c.g2);
        Vm_Result r{};
        const double rk = Vm_Calc_Panel_Nail_Capacity_Simplified(
            1, 3, 60, 600, 0, 0, 0, 15, 60, 600, 380, 0, 0, c.m1, c.m2, c.g1, c.g2, nullptr,
            nullptr, &r);
        EXPECT_NEAR(rk, c.c * k * Base(my, c.panel_is_2 ? fh2 : fh1, 3), 1e-9);
        EXPECT_EQ(r.panel_factor, c.c);
        EXPECT_EQ(r.f_v_rk_pin, 0.0) << "written by the caller";
        if (c.c > 0) {
            EXPECT_GT(rk, 0.0);
        }
    }
}

TEST_F(Simplified, Staples) {
    Use_Din();
    const double d = 1.53, f_u = 800;
    const double my = 0.3 * f_u * std::pow(d, 2.6);
    // Softwood on softwood: no β factor.
    Vm_Result r{};
    double k = Reduction(1, f_u, 1, d, 50, 90, 0, 20, 60, 400, 450, 0, 0);
    EXPECT_NEAR(Vm_Calc_Staple_Capacity_Simplified(1, d, 50, f_u, 0, 20, 60, 400, 450, 0, 0, 0, 0,
                                                   nullptr, nullptr, &r),
                2 * k * Base(my, T0(d, 400), d), 1e-9);
    EXPECT_EQ(r.panel_factor, 0.0);
    // Glulam member 1: with √(2β/(1+β)).
    k = Reduction(1, f_u, 1, d, 50, 90, 0, 20, 60, 450, 380, 2, 0);
    const double b = T0(d, 380) / T0(d, 450);
    EXPECT_NEAR(Vm_Calc_Staple_Capacity_Simplified(1, d, 50, f_u, 0, 20, 60, 450, 380, 2, 0, 0, 0,
                                                   nullptr, nullptr, &r),
                2 * k * Beta_Factor(b) * Base(my, T0(d, 450), d), 1e-9);
    // Panel as member 1: c · 2k.
    k = Reduction(1, f_u, 1, d, 50, 90, 0, 12, 60, 600, 380, 4, 0);
    const double fh_osb = 65 * std::pow(d, -0.7) * std::pow(12, 0.1);
    EXPECT_NEAR(Vm_Calc_Staple_Capacity_Simplified(1, d, 50, f_u, 0, 12, 60, 600, 380, 4, 0, 0, 0,
                                                   nullptr, nullptr, &r),
                0.8 * 2 * k * Base(my, fh_osb, d), 1e-9);
    EXPECT_EQ(r.panel_factor, 0.8);
    // Any other member 1: nothing.
    EXPECT_EQ(Vm_Calc_Staple_Capacity_Simplified(1, d, 50, f_u, 0, 12, 60, 600, 380, 10, 0, 0, 0,
                                                 nullptr, nullptr, &r),
              0.0);
}

TEST_F(Simplified, ScrewsAndApprovalScrews) {
    Use_Din();
    // Wood screw d = 5, predrilled, softwood on glulam.
    double fh1 = 0, fh2 = 0;
    Vm_Calc_Embedding_Strength(&fh1, &fh2, 2, 5, 1, 0, 0, 30, 60, 380, 420, 0, 2, 0, 0, nullptr,
                               nullptr);
    double k = Reduction(2, 400, 1, 5, 80, 90, 1, 30, 60, 380, 420, 0, 2);
    Vm_Result r{};
    const double my = 0.15 * 400 * std::pow(5, 2.6);
    EXPECT_NEAR(Vm_Calc_Screw_Capacity_Simplified(1, 5, 80, 400, 1, 0, 0, 30, 60, 380, 420, 0, 0, 0,
                                                  2, 0, 0, nullptr, nullptr, &r),
                k * Beta_Factor(fh2 / fh1) * Base(my, fh1, 5), 1e-9);
    EXPECT_NEAR(r.m_y_rk, my, 1e-9);
    EXPECT_NEAR(r.beta, fh2 / fh1, 1e-12);
    EXPECT_EQ(r.f_v_rk_pin, Vm_Calc_Screw_Capacity_Simplified(1, 5, 80, 400, 1, 0, 0, 30, 60, 380,
                                                              420, 0, 0, 0, 2, 0, 0, nullptr,
                                                              nullptr, nullptr));
    // Approval screw kind 11, d = 6, carbon steel, no annex part: 7900 N·mm
    // and f_u 400; the screw-in angle reaches the reduction.
    Vm_Calc_Embedding_Strength(&fh1, &fh2, 11, 6, 0, 0, 0, 30, 80, 380, 420, 0, 2, 0, 0, nullptr,
                               nullptr);
    k = Reduction(11, 400, 1, 6, 120, 60, 0, 30, 80, 380, 420, 0, 2);
    EXPECT_NEAR(Vm_Calc_Approval_Screw_Capacity_Simplified(1, 11, 6, 120, 60, 0, 0, 0, 30, 80, 380,
                                                           420, 0, 0, 0, 2, 0, 0, nullptr, nullptr,
                                                           &r),
                k * Beta_Factor(fh2 / fh1) * Base(7900, fh1, 6), 1e-9);
    EXPECT_EQ(r.m_y_rk, 7900);
    EXPECT_EQ(r.f_u, 400);
    // Stainless without an annex part: no capacity.
    EXPECT_EQ(Vm_Calc_Approval_Screw_Capacity_Simplified(1, 11, 6, 120, 90, 0, 1, 0, 30, 80, 380,
                                                         420, 0, 0, 0, 2, 0, 0, nullptr, nullptr,
                                                         &r),
              0.0);
    EXPECT_EQ(r.m_y_rk, 0.0);
    // With an annex part: 60 d^2.6.
    Use_En(1);
    EXPECT_GT(Vm_Calc_Approval_Screw_Capacity_Simplified(1, 11, 6, 120, 90, 0, 1, 0, 30, 80, 380,
                                                         420, 0, 0, 0, 2, 0, 0, nullptr, nullptr,
                                                         &r),
              0.0);
    EXPECT_NEAR(r.m_y_rk, 60 * std::pow(6, 2.6), 1e-6);
    // ASSY tables; another kind has no yield moment.
    Vm_Calc_Approval_Screw_Capacity_Simplified(1, 43, 8, 120, 90, 0, 1, 0, 30, 80, 380, 420, 0, 0,
                                               0, 2, 0, 0, nullptr, nullptr, &r);
    EXPECT_EQ(r.m_y_rk, 11000);
    EXPECT_EQ(Vm_Calc_Approval_Screw_Capacity_Simplified(1, 2, 8, 120, 90, 0, 0, 0, 30, 80, 380,
                                                         420, 0, 0, 0, 2, 0, 0, nullptr, nullptr,
                                                         &r),
              0.0);
}

TEST_F(Simplified, Dowels) {
    Use_Din();
    const double d = 12, f_u = 360;
    const double my = 0.3 * f_u * std::pow(d, 2.6);
    Vm_Result r{};
    r.t_req_1 = 500;  // kept: larger than this design's requirement
    // Single shear, t1 = 30 thinner than required, fitted dowels at 0°.
    const double rk = Vm_Calc_Dowel_Capacity_Simplified(1, d, 0, 1, 0, 30, 200, 420, 380, 0, 0, 0,
                                                        0, f_u, 0, 0, nullptr, nullptr, &r);
    const double fh1 = 0.082 * 0.88 * 380, fh2 = 0.082 * 0.88 * 420;
    const double b = fh2 / fh1;
    const double t1_req = 1.15 * (2 * std::sqrt(b / (1 + b)) + 2) * std::sqrt(my / (fh1 * d));
    const double t2_req = 1.15 * (2 / std::sqrt(1 + b) + 2) * std::sqrt(my / (fh2 * d));
    ASSERT_GT(t1_req, 30);
    ASSERT_LT(t2_req, 200);
    EXPECT_NEAR(r.reduction, 30 / t1_req, 1e-12);
    EXPECT_NEAR(rk, 30 / t1_req * Beta_Factor(b) * Base(my, fh1, d), 1e-9);
    EXPECT_EQ(r.f_v_rk_pin, rk);
    EXPECT_EQ(r.t_req_1, 500);
    EXPECT_NEAR(r.t_req_2, t2_req, 1e-9);
    EXPECT_NEAR(r.f_h2_k, fh2, 1e-12);
    EXPECT_EQ(r.hint_code, 0);
    // Thick members: no reduction; a clearance hole embeds at d + 1.
    Vm_Calc_Dowel_Capacity_Simplified(1, d, 0, 0, 0, 200, 200, 420, 380, 0, 0, 0, 0, f_u, 0, 0,
                                      nullptr, nullptr, &r);
    EXPECT_EQ(r.reduction, 1.0);
    EXPECT_NEAR(r.f_h1_k, 0.082 * 0.87 * 380, 1e-12);
    // Double shear: the middle member by the double-shear rule.
    Vm_Result r2{};
    Vm_Calc_Dowel_Capacity_Simplified(2, d, 0, 1, 0, 200, 200, 420, 380, 0, 0, 0, 0, f_u, 0, 0,
                                      nullptr, nullptr, &r2);
    EXPECT_NEAR(r2.t_req_2, 1.15 * 4 / std::sqrt(1 + b) * std::sqrt(my / (fh2 * d)), 1e-9);
    // Plasterboard: no embedding strength, no capacity, its code kept.
    EXPECT_EQ(Vm_Calc_Dowel_Capacity_Simplified(1, d, 0, 1, 0, 30, 15, 0, 380, 0, 5, 0, 0, f_u, 0,
                                                0, nullptr, nullptr, &r2),
              0.0);
    EXPECT_EQ(r2.hint_code, 159);
    EXPECT_EQ(r2.reduction, 0.0);
    EXPECT_TRUE(std::isfinite(r2.beta));
}

TEST_F(Simplified, NailWithBetaAndHelpers) {
    Use_Din();
    const double my = 0.3 * 600 * std::pow(3, 2.6);
    const double fh1 = T0(3, 450), fh2 = T0(3, 380);  // glulam on glulam: own densities
    const double k = Reduction(0, 600, 1, 3, 60, 90, 0, 30, 60, 450, 380, 2, 2);
    Vm_Result r{};
    EXPECT_NEAR(Vm_Calc_Nail_Capacity_Beta(1, 3, 60, 600, 0, 0, 0, 30, 60, 450, 380, 2, 2, 0, 0,
                                           nullptr, nullptr, &r),
                k * Beta_Factor(fh2 / fh1) * Base(my, fh1, 3), 1e-9);
    EXPECT_EQ(Vm_Get_Staple_Strength(1.2, 0), 800);
    EXPECT_EQ(Vm_Get_Staple_Strength(1.2, 5), 950);
    EXPECT_EQ(Vm_Get_Staple_Strength(1.25, 5), 950);
    EXPECT_EQ(Vm_Get_Staple_Strength(1.5, 5), 680);
    EXPECT_EQ(Vm_Get_Staple_Strength(1.8, 5), 0);
    EXPECT_EQ(Vm_Get_Gamma_M_Of_Equation_Method(4, 2), 1.0);
    EXPECT_EQ(Vm_Get_Gamma_M_Of_Equation_Method(4, 1), 1.2);
    EXPECT_EQ(Vm_Get_Gamma_M_Of_Equation_Method(6, 0), 1.1);
    EXPECT_EQ(Vm_Get_Gamma_M_Of_Equation_Method(30, 0), -1.0);
    Use_En(1);
    annex.gamma_m_connections = 1.25;
    EXPECT_EQ(Vm_Get_Gamma_M_Of_Equation_Method(4, 1), 1.25);
    EXPECT_EQ(Vm_Get_Gamma_M_Of_Equation_Method(4, 2), 1.0);
}

TEST_F(Simplified, NoCapacityIsEverNonFinite) {
    Use_Din();
    for (double d : {0.0, -2.0, 3.0})
        for (int m1 : {0, 4, 5, 13, -999})
            for (double t : {0.0, 20.0}) {
                Vm_Result r{};
                const double values[] = {
                    Vm_Calc_Nail_Capacity_Simplified(1, d, 60, 600, 0, 0, t, t, 400, 400, 0, 0, m1,
                                                     0, 0, 0, nullptr, nullptr, &r),
                    Vm_Calc_Panel_Nail_Capacity_Simplified(1, d, 60, 600, 0, 0, 0, t, t, 400, 400,
                                                           0, 0, m1, 0, 0, 0, nullptr, nullptr, &r),
                    Vm_Calc_Staple_Capacity_Simplified(1, d, 60, 800, 0, t, t, 400, 400, m1, 0, 0,
                                                       0, nullptr, nullptr, &r),
                    Vm_Calc_Screw_Capacity_Simplified(1, d, 60, 400, 0, 0, 0, t, t, 400, 400, 0, 0,
                                                      m1, 0, 0, 0, nullptr, nullptr, &r),
                    Vm_Calc_Dowel_Capacity_Simplified(1, d, 0, 1, 0, t, t, 400, 400, m1, 0, 0, 0,
                                                      360, 0, 0, nullptr, nullptr, &r),
                    Vm_Calc_Fermacell_Nail_Capacity(d, 60, 600, 0, 0, t, t, 400, 400, m1, 0, 0, 0,
                                                    &r),
                };
                for (double v : values) EXPECT_TRUE(std::isfinite(v) && v >= 0.0) << d << " " << m1;
                for (double v : {r.reduction, r.beta, r.m_y_rk, r.f_h1_k, r.f_h2_k, r.t_req_1,
                                 r.t_req_2})
                    EXPECT_TRUE(std::isfinite(v));
            }
}

}  // namespace
