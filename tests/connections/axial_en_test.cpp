// Axial capacity by DIN EN 1995-1-1: nails, staples, wood screws, special
// nails, bolts, connectors, the approval nails, the final steps.
#include <gtest/gtest.h>

#include <cmath>

#include "axial_test_util.h"
#include "connection_fixture.h"
#include "connections/vm_axial_en.h"

namespace {

constexpr double kPi4 = 0.7853981633975;

class Axial_En : public Rule_Set {
protected:
    void SetUp() override { Use_En(1); }
};

TEST_F(Axial_En, Smooth_Nails_By_Penetration) {
    // d 4, dk 10, rho_k 350 on both sides: f_ax 2.45, f_head 8.575.
    struct Case {
        int variant, predrilled;
        double X;
        int code;
        double f_ax_rk, withdrawal, head_side;
    };
    const Case cases[] = {
        {1, 0, 31.9, 149, 0, kSentinel, 0},   // below 8 d: ends
        {1, 0, 32.0, 0, 0, 0, 0},             // 8 d: factor 0
        {1, 0, 40.0, 0, 196, 196, 428.75},    // 10 d: both terms x 0.5
        {1, 0, 48.0, 0, 470.4, 470.4, 857.5}, // 12 d: no factor
        {1, 1, 48.0, 148, 0, kSentinel, 0},   // predrilled under the German annex
        {0, 1, 48.0, 0, 470.4, 470.4, 857.5}, // ... computed under recommended values
    };
    for (const Case& k : cases) {
        Use_En(k.variant);
        Vm_Connection c = Axial_Connection(0, 4, 10);
        c.predrilled = k.predrilled;
        Vm_Result r = Axial_Result();
        const double F = Vm_Calc_Axial_Capacity_EC5(c, k.X, 2.5, &r);
        SCOPED_TRACE(testing::Message() << "variant " << k.variant << " X " << k.X);
        EXPECT_NEAR(F, k.f_ax_rk, 1e-9);
        EXPECT_EQ(r.hint_code, k.code);
        EXPECT_NEAR(r.ax_withdrawal, k.withdrawal, 1e-9);
        if (k.code == 0) {
            EXPECT_NEAR(r.ax_head_side, k.head_side, 1e-9);
            EXPECT_NEAR(r.f_ax_rk, F, 1e-12);
            EXPECT_DOUBLE_EQ(r.withdrawal_parameter, 2.45);
        } else {
            EXPECT_EQ(r.f_ax_rd, kSentinel);  // nothing but the code written
        }
    }
}

TEST_F(Axial_En, Smooth_Nails_Wet_Timber_Plate_And_Panels) {
    Vm_Connection c = Axial_Connection(0, 4, 10);
    Vm_Result r = Axial_Result();
    // Timber driven wet: withdrawal and head both at 2/3.
    c.wet_timber = 1;
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 48, 2.5, &r), 470.4 * 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(r.ax_head_side, 857.5 * 2.0 / 3.0, 1e-9);

    // A steel plate under the head: withdrawal alone.
    c = Axial_Connection(0, 4, 30);
    c.material_1 = 12;
    c.t1 = 5;
    r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 48, 2.5, &r), 470.4, 1e-9);
    EXPECT_NEAR(r.ax_head_side, r.ax_withdrawal, 1e-12);

    // Head through OSB (rho_k 550) under the German annex: 8 N/mm² from 12 to
    // 20 mm, 400 N per head below; recommended values take the density.
    struct Case {
        int variant;
        double t1, expected;
    };
    const Case cases[] = {{1, 15, 800}, {1, 10, 400}, {1, 25, 70e-6 * 380 * 380 * 100},
                          {0, 15, 1200}};
    for (const Case& k : cases) {
        Use_En(k.variant);
        c = Axial_Connection(0, 4, 10);
        c.material_1 = 4;
        c.grade_1 = 0;
        c.t1 = k.t1;
        r = Axial_Result(550, 500);  // withdrawal 5 * 4 * 60 = 1200
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 60, 2.5, &r), k.expected, 1e-9)
            << "variant " << k.variant << " t1 " << k.t1;
    }
}

TEST_F(Axial_En, Staples_Rules_A_And_B) {
    // d 2, crown 12, legs resin-coated over 30 mm, X 40 (20 d), rho_k 350.
    struct Case {
        int resin;
        double crown_1, crown_2, u;
        int code;
        double F, length;
    };
    const Case cases[] = {
        {1, 45, 45, 12, 0, 411.6, 30},          // A: head 2 * 8.575 * 12 * 2
        {1, 29.95, 45, 12, 0, 288.12, 30},      // A, one crown below 30: x 0.7
        {1, 29.9, 45, 12, 0, 0.7 * 392, 40},    // B (29.9 is not above 29.9)
        {0, 45, 45, 12, 0, 392, 40},            // B: 2 * 2.45 * 2 * 40
        {0, 45, 45, 25, 1009, 392 * 2.0 / 3.0, 40},
    };
    for (const Case& k : cases) {
        Vm_Connection c = Axial_Connection(1, 2, 12);
        c.l_ef = 30;
        c.resin_coated = k.resin;
        c.crown_angle_1 = k.crown_1;
        c.crown_angle_2 = k.crown_2;
        c.moisture_content = k.u;
        Vm_Result r = Axial_Result();
        SCOPED_TRACE(testing::Message() << "resin " << k.resin << " crown " << k.crown_1);
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 40, 2.5, &r), k.F, 1e-9);
        EXPECT_EQ(r.hint_code, k.code);
        EXPECT_DOUBLE_EQ(r.ax_length, k.length);
    }
}

TEST_F(Axial_En, Staples_Thin_Panels_Short_Legs_And_Recommended_Values) {
    Vm_Connection c = Axial_Connection(1, 2, 12);
    c.material_1 = 4;
    c.grade_1 = 0;
    c.t1 = 7;
    Vm_Result r = Axial_Result();
    r.hint_code = 77;
    EXPECT_EQ(Vm_Calc_Axial_Capacity_EC5(c, 40, 2.5, &r), 0.0);
    EXPECT_EQ(r.hint_code, 77);  // no code of its own
    EXPECT_EQ(r.f_ax_rd, kSentinel);
    c.t1 = 9;
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 40, 2.5, &r), 392, 1e-9);

    c = Axial_Connection(1, 2, 12);
    r = Axial_Result();
    EXPECT_EQ(Vm_Calc_Axial_Capacity_EC5(c, 23.9, 2.5, &r), 0.0);
    EXPECT_EQ(r.hint_code, 151);

    // Recommended values: no axial capacity, but the parameter is written
    // and a wet staple is still reported.
    Use_En(0);
    c = Axial_Connection(1, 2, 12);
    c.resin_coated = 1;
    c.moisture_content = 25;
    r = Axial_Result();
    EXPECT_EQ(Vm_Calc_Axial_Capacity_EC5(c, 40, 2.5, &r), 0.0);
    EXPECT_DOUBLE_EQ(r.withdrawal_parameter, 4.9);
    EXPECT_EQ(r.hint_code, 1009);
    EXPECT_EQ(r.f_ax_rd, 0.0);
}

TEST_F(Axial_En, Wood_Screws) {
    // d 6, d1 4 (k_d 0.75), l_ef 50, X 60; head class C: 12.25 N/mm².
    Vm_Connection c = Axial_Connection(4, 6, 12);
    c.d1 = 4;
    c.l_ef = 50;
    Vm_Result r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 60, 2.5, &r), 1764, 1e-9);
    EXPECT_NEAR(r.ax_withdrawal, 3503.222097346187, 1e-8);
    EXPECT_DOUBLE_EQ(r.ax_k_d, 0.75);
    EXPECT_DOUBLE_EQ(r.ax_length, 50);
    EXPECT_DOUBLE_EQ(r.ax_head_parameter, 12.25);
    EXPECT_EQ(r.withdrawal_parameter, 0.0);
    const double at_90 = r.ax_withdrawal;

    c.axis_grain_angle = 45;  // same length in the member, divisor 1.1
    Vm_Calc_Axial_Capacity_EC5(c, 60, 2.5, &r);
    EXPECT_NEAR(r.ax_withdrawal, at_90 / 1.1, 1e-9);

    // A washer wider than the head bears with 3 f_c,90,k.
    c = Axial_Connection(4, 6, 16);
    c.d1 = 4;
    c.l_ef = 50;
    c.washer_diameter = 17;
    r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 60, 2.5, &r), 3 * 2.5 * kPi4 * (289 - 49), 1e-9);
    EXPECT_LT(r.ax_head_side, 12.25 * 16 * 16);
    EXPECT_EQ(r.ax_head_parameter, 0.0);

    r = Axial_Result();
    EXPECT_EQ(Vm_Calc_Axial_Capacity_EC5(c, 35.9, 2.5, &r), 0.0);
    EXPECT_EQ(r.hint_code, 152);
}

TEST_F(Axial_En, Wood_Screws_Outside_The_Formula_And_Steel_Tension) {
    // d 4 is outside the formula: the withdrawal class gives f_ax (class 3:
    // 80e-6 rho²), no k_d. Plate under the head: withdrawal alone.
    Vm_Connection c = Axial_Connection(10, 4, 8);
    c.d1 = 2.8;
    c.l_ef = 30;
    c.material_1 = 12;
    c.t1 = 5;
    Vm_Result r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 40, 2.5, &r), 9.8 * 4 * 30, 1e-9);
    EXPECT_EQ(r.ax_k_d, 0.0);

    // A long thread in dense timber is held to the steel's 5000 N; the
    // design value is the smaller of the timber and the steel side.
    c.l_ef = 100;
    c.material_2 = 0;
    c.grade_2 = -999;
    c.material_record.density = 500;
    r = Axial_Result();
    EXPECT_DOUBLE_EQ(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), 5000);
    EXPECT_EQ(r.ax_tension_governs, 0);
    // Timber 20 * 4 * 100 = 8000 N: min(0.9 * 8000 / 1.3, 5000 / 1.25).
    EXPECT_NEAR(r.f_ax_rd, 5000 / 1.25, 1e-9);
    r.k_mod_1 = r.k_mod_2 = 1.1;
    Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r);
    EXPECT_NEAR(r.f_ax_rd, 5000 / 1.25, 1e-9);
}

// EN 1995-1-1 8.7.2: the design value of a wood screw is
// min(k_mod F_ax,timber / gamma_M; f_tens,k / gamma_M2), the steel's cap not
// taken into the timber side before k_mod / gamma_M. Screw class 3, d 4
// (f_ax,k = 80e-6 * 500² = 20 N/mm², f_tens,k 5000 N), plate under the head,
// timber rho_k 500, k_mod 0.9 (sqrt(0.9 * 0.9)), gamma_M 1.3.
TEST_F(Axial_En, Wood_Screw_Design_Value_Compares_Timber_And_Steel_Apart) {
    struct Case {
        double l_ef;      // thread length in member 2 [mm]
        double f_ax_rk;   // min(20 * 4 * l_ef, 5000)
        double f_ax_rd;
        const char* what;
    };
    const Case cases[] = {
        // Timber 8000 N: 0.9 * 8000 / 1.3 = 5538 > 4000; the steel governs.
        // The former k_mod * 5000 / 1.3 = 3461.5 lay 13.5 % below.
        {100, 5000, 5000 / 1.25, "steel governs both"},
        // Timber 5200 N: steel caps F_ax,Rk, but 0.9 * 5200 / 1.3 = 3600 < 4000.
        {65, 5000, 0.9 * 5200 / 1.3, "steel caps F_ax,Rk, timber governs F_ax,Rd"},
        // Timber 4000 N below the steel on both levels.
        {50, 4000, 0.9 * 4000 / 1.3, "timber governs both"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Vm_Connection c = Axial_Connection(10, 4, 8);
        c.d1 = 2.8;
        c.l_ef = k.l_ef;
        c.material_1 = 12;
        c.t1 = 5;
        c.grade_2 = -999;
        c.material_record.density = 500;
        Vm_Result r = Axial_Result();
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), k.f_ax_rk, 1e-9);
        EXPECT_NEAR(r.f_ax_rd, k.f_ax_rd, 1e-9);
        EXPECT_GT(r.f_ax_rd, 0.9 * k.f_ax_rk / 1.3 - 1e-9);
    }
}

TEST_F(Axial_En, Special_Nails) {
    // Class 2A, d 4, dk 10: f_ax 4.9, f_head 7.35.
    Vm_Connection c = Axial_Connection(19, 4, 10);
    c.l_ef = 28;
    Vm_Result r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 50, 2.5, &r), 4.9 * 4 * 28 * 0.5, 1e-9);
    EXPECT_EQ(r.hint_code, 0);

    c.l_ef = 50;
    r = Axial_Result();
    EXPECT_EQ(Vm_Calc_Axial_Capacity_EC5(c, 20, 2.5, &r), 0.0);
    EXPECT_EQ(r.hint_code, 150);             // goes on: fields written
    EXPECT_EQ(r.ax_withdrawal, 0.0);
    EXPECT_DOUBLE_EQ(r.ax_head_parameter, 7.35);

    // Head in OSB by thickness; a D-class head above 20 mm takes 14.44.
    struct Case {
        int kind;
        double t1, f_head;
    };
    const Case cases[] = {{19, 15, 8}, {19, 10, 4}, {19, 25, 60e-6 * 380 * 380}, {34, 25, 14.44}};
    for (const Case& k : cases) {
        c = Axial_Connection(k.kind, 4, 10);
        c.l_ef = 50;
        c.material_1 = 4;
        c.grade_1 = 0;
        c.t1 = k.t1;
        r = Axial_Result();
        Vm_Calc_Axial_Capacity_EC5(c, 60, 2.5, &r);
        EXPECT_NEAR(r.ax_head_parameter, k.f_head, 1e-12) << "kind " << k.kind << " t1 " << k.t1;
    }
}

TEST_F(Axial_En, Bolts_And_Connectors) {
    // M12, washer 44: bearing 3 * 2.5 * pi/4 (44² - 13²) against tension.
    const double bearing = 3 * 2.5 * kPi4 * (1936 - 169);
    Vm_Connection c = Axial_Connection(30, 12, 0);
    c.washer_diameter = 44;
    c.f_uk = 400;
    Vm_Result r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), bearing, 1e-9);

    c.f_uk = 20;  // tension 20 * pi/4 * 144 governs
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), 20 * 3.14159265359 / 4 * 144, 1e-6);

    // 3 mm steel plates outside on both sides (member 1, double shear)
    // serve as washers of at most 12 t = 36 mm.
    c.f_uk = 400;
    c.material_1 = 12;
    c.t1 = 3;
    c.t2 = 100;
    c.shear_planes = 2;
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), 3 * 2.5 * kPi4 * (1296 - 169), 1e-9);

    // No washer: negative area, no capacity.
    c = Axial_Connection(30, 12, 0);
    c.f_uk = 400;
    EXPECT_EQ(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), 0.0);

    // A central steel plate (member 2) lies under neither head nor nut: the
    // washer given bears (3 * 2.5 * pi/4 (44² - 13²)), or with none there
    // is no axial capacity, whatever the plate's thickness and the shear planes.
    for (int planes : {1, 2}) {
        for (double t_plate : {3.0, 10.0}) {
            for (double D : {44.0, -1.0}) {
                SCOPED_TRACE(testing::Message() << "planes " << planes << " plate " << t_plate << " D " << D);
                c = Axial_Connection(30, 12, 0);
                c.f_uk = 400;
                c.material_2 = 12;
                c.t2 = t_plate;
                c.t1 = 100;
                c.shear_planes = planes;
                c.washer_diameter = D;
                r = Axial_Result();
                EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), D > 0 ? bearing : 0.0, 1e-9);
            }
        }
    }

    c = Axial_Connection(26, 65, 0);
    c.bolt_d = 12;
    c.washer_diameter = 44;
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), bearing, 1e-9);
    c.kind = 25;
    EXPECT_EQ(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), 0.0);
}

TEST_F(Axial_En, Approval_Nails_Count_With_A_Plate_Only) {
    Vm_Connection c = Axial_Connection(46, 4.2, 0);
    c.l_ef = 50;
    c.material_1 = 12;
    c.t1 = 3;
    Vm_Result r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 60, 2.5, &r), 3150, 1e-9);
    EXPECT_EQ(r.withdrawal_parameter, kSentinel);  // not written for these kinds
    EXPECT_DOUBLE_EQ(r.ax_length, 50);
    c.material_1 = 0;
    c.t1 = 30;
    EXPECT_EQ(Vm_Calc_Axial_Capacity_EC5(c, 60, 2.5, &r), 0.0);

    // A long CNA nail turns its parameter negative: 0, never below.
    c = Axial_Connection(45, 4, 0);
    c.l_ef = 200;
    c.material_1 = 12;
    c.t1 = 3;
    r = Axial_Result();
    EXPECT_EQ(Vm_Calc_Axial_Capacity_EC5(c, 200, 2.5, &r), 0.0);
    EXPECT_LT(r.ax_withdrawal, 0.0);
    EXPECT_EQ(r.f_ax_rd, 0.0);
}

TEST_F(Axial_En, Group_Factor_And_Design_Value) {
    // Screws of a group of 4 with the option: n^0.9 / n; nails never.
    Vm_Connection c = Axial_Connection(10, 4, 8);
    c.l_ef = 30;
    c.material_1 = 12;
    c.t1 = 5;
    c.ec5_axial_option = 1;
    c.fastener_count = 4;
    Vm_Result r = Axial_Result();
    const double g = std::pow(4.0, 0.9) / 4.0;
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 40, 2.5, &r), g * 9.8 * 4 * 30, 1e-9);
    EXPECT_DOUBLE_EQ(r.ax_group_factor, g);
    EXPECT_DOUBLE_EQ(r.ax_unit_factor, 1.0);

    c = Axial_Connection(0, 4, 10);
    c.ec5_axial_option = 1;
    c.fastener_count = 4;
    c.gamma_m_1 = 1.2;
    r = Axial_Result();
    r.k_mod_1 = 0.8;
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 48, 2.5, &r), 470.4, 1e-9);
    EXPECT_EQ(r.ax_group_factor, 1.0);
    EXPECT_NEAR(r.f_ax_rd, 470.4 * std::sqrt(0.8 * 0.9) / 1.3, 1e-9);
    EXPECT_DOUBLE_EQ(r.rho_k_1, 350);
    EXPECT_DOUBLE_EQ(r.rho_k_2, 350);

    // A zero partial factor gives 0, not infinity.
    c.gamma_m_1 = c.gamma_m_2 = 0;
    Vm_Calc_Axial_Capacity_EC5(c, 48, 2.5, &r);
    EXPECT_EQ(r.f_ax_rd, 0.0);
}

}  // namespace
