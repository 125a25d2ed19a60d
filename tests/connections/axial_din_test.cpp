// Axial capacity by DIN 1052:2008: nails, staples, special nails, wood
// screws, the approval screws, bolts and connectors, the design value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "axial_test_util.h"
#include "catalogues/zorvextr/stguete.h"
#include "connection_fixture.h"
#include "connections/vm_axial_din.h"
#include "connections/vm_axparam.h"

namespace {

constexpr double kPi4 = 0.7853981633975;

class Axial_Din : public Rule_Set {
protected:
    void SetUp() override { Use_Din(); }
};

TEST_F(Axial_Din, Nails_12d_And_20d) {
    // d 3, dk 9, rho_k 350: f_1 2.205, f_2 7.35 (head 595.35 N).
    struct Case {
        double X;
        int predrilled, code;
        double F;
    };
    const Case cases[] = {
        {35.7, 0, 154, 0},             // 11.9 d
        {36, 0, 0, 2.205 * 3 * 36},    // 12 d
        {45, 0, 0, 2.205 * 3 * 45},
        {75, 0, 156, 2.205 * 3 * 60},  // 25 d counted as 20 d
        {75, 1, 1007, 0},
    };
    for (const Case& k : cases) {
        Vm_Connection c = Axial_Connection(0, 3, 9);
        c.predrilled = k.predrilled;
        Vm_Result r = Axial_Result();
        SCOPED_TRACE(testing::Message() << "X " << k.X);
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, k.X, 2.5, &r), k.F, 1e-9);
        EXPECT_EQ(r.hint_code, k.code);
        if (k.F == 0) {
            EXPECT_EQ(r.f_ax_rd, kSentinel);
            EXPECT_EQ(r.withdrawal_parameter, kSentinel);
        } else {
            EXPECT_NEAR(r.f_ax_rk, k.F, 1e-9);
            EXPECT_DOUBLE_EQ(r.withdrawal_parameter, 2.205);
            EXPECT_DOUBLE_EQ(r.head_parameter, 7.35);
        }
    }
}

TEST_F(Axial_Din, Nail_Heads_In_Panels) {
    // Withdrawal 18e-6 * 450² * 3 * 60 = 656.1 N.
    struct Case {
        int type, grade;
        double t1, rho_1, F, f_head, rho_1_after;
    };
    const Case cases[] = {
        {4, 0, 10, 550, 400, 400 / 81.0, 550},     // thin OSB: 400 N per head
        {4, 0, 15, 550, 648, 8, 550},
        {7, 0, 22, 650, 656.1, 60e-6 * 380 * 380, 380},  // counted with 380
        {6, 3, 25, 350, 595.35, 7.35, 350},
        {9, 0, 12.5, 1150, 656.1, 15, 1150},
        {12, 0, 5, 78500, 656.1, 60e-6 * 500 * 500, 78500},  // plate: withdrawal only
    };
    for (const Case& k : cases) {
        Vm_Connection c = Axial_Connection(0, 3, 9);
        c.material_1 = k.type;
        c.grade_1 = k.grade;
        c.t1 = k.t1;
        Vm_Result r = Axial_Result(k.rho_1, 450);
        SCOPED_TRACE(testing::Message() << "type " << k.type << " t1 " << k.t1);
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, 60, 2.5, &r), k.F, 1e-9);
        EXPECT_NEAR(r.head_parameter, k.f_head, 1e-12);
        EXPECT_DOUBLE_EQ(r.rho_k_1, k.rho_1_after);
    }
    // Whatever the head, thin OSB holds exactly 400 N.
    for (double dk : {6.3, 7.0, 11.1}) {
        Vm_Connection c = Axial_Connection(0, 3, dk);
        c.material_1 = 4;
        c.grade_1 = 0;
        c.t1 = 10;
        Vm_Result r = Axial_Result(550, 450);
        EXPECT_EQ(Vm_Calc_Axial_Capacity_DIN(c, 60, 2.5, &r), 400.0) << "dk " << dk;
    }
}

TEST_F(Axial_Din, Staples) {
    // d 2, crown 20, resin-coated legs 30 mm, X 40.
    const double f_wet = 2.205 * 0.3333333;
    struct Case {
        int resin;
        double crown, u, X;
        int code;
        double F;
    };
    const Case cases[] = {
        {0, 45, 12, 40, 153, 0},
        {1, 45, 12, 23.9, 154, 0},
        {1, 45, 12, 40, 0, 2 * 2.205 * 2 * 30},
        {1, 45, 12, 50, 156, 2 * 2.205 * 2 * 30},
        {1, 45, 25, 40, 1009, 2 * f_wet * 2 * 30},
        {1, 20, 25, 40, 1010, 0.7 * 2 * f_wet * 2 * 30},  // 1010 replaces 1009
    };
    for (const Case& k : cases) {
        Vm_Connection c = Axial_Connection(1, 2, 20);  // crown holds 294 N
        c.l_ef = 30;
        c.resin_coated = k.resin;
        c.crown_angle_1 = k.crown;
        c.moisture_content = k.u;
        Vm_Result r = Axial_Result();
        SCOPED_TRACE(testing::Message() << "resin " << k.resin << " crown " << k.crown << " u "
                                        << k.u << " X " << k.X);
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, k.X, 2.5, &r), k.F, 1e-9);
        EXPECT_EQ(r.hint_code, k.code);
        if (k.code == 1010) {
            EXPECT_NEAR(r.withdrawal_parameter, f_wet, 1e-12);
        }
    }
    // Thin OSB: the crown holds 400 N.
    Vm_Connection c = Axial_Connection(1, 2, 12);
    c.l_ef = 60;
    c.resin_coated = 1;
    c.material_1 = 4;
    c.grade_1 = 0;
    c.t1 = 10;
    Vm_Result r = Axial_Result(550, 500);
    EXPECT_EQ(Vm_Calc_Axial_Capacity_DIN(c, 40, 2.5, &r), 400.0);
    EXPECT_DOUBLE_EQ(r.head_parameter, 400 / 24.0);
}

TEST_F(Axial_Din, Special_Nails_Minimum_Penetration_By_Class) {
    struct Case {
        int kind;
        double X_d;
        int code;
    };
    const Case cases[] = {
        {16, 11.9, 154}, {16, 12, 0}, {19, 7.9, 155}, {19, 8, 0},  {24, 7.9, 155},
        {34, 10, 154},   {34, 12, 0}, {37, 7.9, 155}, {42, 8, 0},
    };
    for (const Case& k : cases) {
        Vm_Connection c = Axial_Connection(k.kind, 4, 10);
        c.l_ef = 100;
        Vm_Result r = Axial_Result();
        const double F = Vm_Calc_Axial_Capacity_DIN(c, k.X_d * 4, 2.5, &r);
        EXPECT_EQ(r.hint_code, k.code) << "kind " << k.kind << " X " << k.X_d << " d";
        EXPECT_EQ(F > 0, k.code == 0) << "kind " << k.kind;
    }
    // Class 2A at 10 d: withdrawal 4.9 * 4 * 40 against the head 735.
    Vm_Connection c = Axial_Connection(19, 4, 10);
    c.l_ef = 100;
    Vm_Result r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, 40, 2.5, &r), 735, 1e-9);
    c.dk = 20;
    c.predrilled_narrow = 1;
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, 40, 2.5, &r), 0.7 * 4.9 * 4 * 40, 1e-9);
    c.predrilled = 1;
    EXPECT_EQ(Vm_Calc_Axial_Capacity_DIN(c, 40, 2.5, &r), 0.0);
    EXPECT_EQ(r.hint_code, 1007);
}

TEST_F(Axial_Din, Wood_Screws) {
    // 1C, d 6: f_1 7.35, f_2 12.25; l_ef 50.
    Vm_Connection c = Axial_Connection(4, 6, 12);
    c.l_ef = 50;
    Vm_Result r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, 60, 2.5, &r), 1764, 1e-9);
    EXPECT_DOUBLE_EQ(r.head_parameter, 12.25);
    EXPECT_EQ(r.withdrawal_parameter, 0.0);

    c.material_1 = 12;  // plate: withdrawal, divided by sin² + 4/3 cos²
    c.t1 = 5;
    c.axis_grain_angle = 45;
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, 60, 2.5, &r), 2205 / (0.5 + 2.0 / 3.0), 1e-9);
    EXPECT_EQ(r.head_parameter, 0.0);

    // Steel tension: 3C, d 4 into rho_k 500 over 100 mm: 8000 N held at 2400.
    c = Axial_Connection(10, 4, 8);
    c.l_ef = 100;
    c.material_1 = 12;
    c.t1 = 5;
    r = Axial_Result(78500, 500);
    EXPECT_DOUBLE_EQ(Vm_Calc_Axial_Capacity_DIN(c, 100, 2.5, &r), 2400);
    EXPECT_NEAR(r.f_ax_rd, 2400 * 0.9 / 1.3, 1e-9);
}

TEST_F(Axial_Din, Approval_Screws) {
    struct Case {
        int kind, m1, grade_1, steel;
        double d, dk, washer, l_ef, t1, angle, X, rho_1;
        int code;
        double F;
    };
    const Case cases[] = {
        // SPAX: head 10 N/mm² (8 in panels of 12..20 mm), none below 1.2 d.
        {11, 0, 5, 0, 8, 16, -1, 50, 30, 90, 100, 350, 0, 2560},
        {12, 4, 0, 0, 8, 16, -1, 50, 15, 90, 100, 550, 0, 2048},
        {11, 0, 5, 0, 8, 16, -1, 50, 9, 90, 100, 350, 0, 0},
        {13, 0, 5, 0, 8, 16, -1, 50, 30, 90, 100, 350, 0, 2880},  // thread in member 1
        {11, 0, 5, 0, 8, 16, -1, 50, 30, 20, 100, 350, 1013, 0},
        {44, 0, 5, 0, 8, 16, -1, 50, 30, 20, 100, 350, 1013, 0},
        // ASSY, d 6, head 12: member 2 9.8 * 6 * 60 = 3528.
        {14, 0, 5, 0, 6, 12, -1, 80, 30, 90, 60, 350, 0, 9.8 * 6 * 30},  // no washer: thread
        {15, 8, -999, 0, 6, 12, -1, 80, 16, 90, 60, 300, 0, 1036.8},  // light board: own rho
        {15, 8, -999, 0, 6, 12, -1, 80, 16, 90, 60, 550, 0, 1152},     // 8 dk² in 12..20 mm
        {15, 0, 5, 0, 6, 12, -1, 80, 30, 20, 60, 350, 1015, 0},
        {43, 0, 5, 0, 6, 12, -1, 80, 30, 20, 60, 350, 1015, 0},
    };
    for (const Case& k : cases) {
        Vm_Connection c = Axial_Connection(k.kind, k.d, k.dk);
        c.d1 = 0.65 * k.d;
        c.material_1 = k.m1;
        c.grade_1 = k.grade_1;
        c.material_record.density = k.rho_1;
        c.steel_kind = k.steel;
        c.washer_diameter = k.washer;
        c.l_ef = c.length = k.l_ef;
        c.t1 = k.t1;
        c.axis_grain_angle = k.angle;
        Vm_Result r = Axial_Result(k.rho_1, 350);
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " m1 " << k.m1 << " t1 " << k.t1
                                        << " angle " << k.angle);
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, k.X, 2.5, &r), k.F, 1e-9);
        EXPECT_EQ(r.hint_code, k.code);
        EXPECT_NE(r.f_ax_rd, kSentinel);  // the angle rule does not end early
        if (k.kind == 15 && k.m1 == 8) {
            EXPECT_DOUBLE_EQ(r.rho_k_1, std::min(k.rho_1, 380.0));
        }
    }

    // Stainless SPAX d 10: steel 20000 N governs, design value / 1.25.
    Vm_Connection c = Axial_Connection(11, 10, 20);
    c.steel_kind = 1;
    c.l_ef = 200;
    c.material_1 = 12;
    c.t1 = 10;
    Vm_Result r = Axial_Result(78500, 350);
    EXPECT_DOUBLE_EQ(Vm_Calc_Axial_Capacity_DIN(c, 200, 2.5, &r), 20000);
    // ... while the withdrawal, f_ax,k 11.5 N/mm² of SPAX d 10 times d 10
    // times 200 mm = 23000 N, with k_mod / gamma_M 0.9 / 1.3 gives
    // 15923 N, less than 20000 / 1.25 = 16000.
    EXPECT_NEAR(r.f_ax_rd, 23000 * 0.9 / 1.3, 1e-6);
    EXPECT_LT(23000 * 0.9 / 1.3, 16000.0);
}

// SPAX d 10 stainless through a steel plate: the steel (20000 N) caps the
// characteristic value; the design value is the smaller of 20000 / 1.25 and
// the withdrawal with k_mod / gamma_M.
TEST_F(Axial_Din, SteelCapDoesNotRaiseTheDesignValueAboveTheTimbers) {
    // Withdrawal f_ax,k d l_ef = 11.5 x 10 x l_ef, each above the steel's
    // 20000 N; its design value 0.9 / 1.3 of that against 16000.
    struct Case { double l_ef, rd; };
    const Case cases[] = {
        {200, 23000 * 0.9 / 1.3},  // 15923: the timber
        {240, 16000},              // 27600 -> 19108: the steel
        {400, 16000},              // 46000 -> 31846: the steel
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.l_ef);
        Vm_Connection c = Axial_Connection(11, 10, 20);
        c.steel_kind = 1;
        c.l_ef = k.l_ef;
        c.material_1 = 12;
        c.t1 = 10;
        Vm_Result r = Axial_Result(78500, 350);
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, c.l_ef, 2.5, &r), 20000, 1e-9);
        EXPECT_NEAR(r.f_ax_rd, k.rd, 1e-6);
    }
}

TEST_F(Axial_Din, Bolts_And_Connectors) {
    struct Case {
        int kind, m1;
        double d, D, f_uk, fc90, F;
    };
    const Case cases[] = {
        {30, 0, 12, 44, 400, 2.5, 1550 * 2.5},             // bearing of the washer
        {30, 0, 6, 44, 100, 2.5, 100 * kPi4 * 36},         // bolt tension
        {30, 0, 12, 40, 400, 2.5, 1422.6990214100902 * 2.5},
        {30, 12, 12, 44, 400, 2.5, 1550 * 2.5},            // plate on top: bearing below
        {30, 12, 12, -1, 400, 2.5, 0},                      // no washer
        {30, 0, 12, -1, 400, 2.5, 0},
        {26, 0, 65, 44, 0, 2.5, 1550 * 2.5},
        {25, 0, 65, 44, 0, 2.5, 0},
        {29, 0, 12, 44, 400, 2.5, 0},
    };
    for (const Case& k : cases) {
        Vm_Connection c = Axial_Connection(k.kind, k.d, 0);
        c.material_1 = k.m1;
        c.washer_diameter = k.D;
        c.f_uk = k.f_uk;
        c.bolt_d = 12;
        Vm_Result r = Axial_Result();
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, 100, k.fc90, &r), k.F, 1e-6)
            << "kind " << k.kind << " m1 " << k.m1 << " D " << k.D;
    }
    // A steel grade gives f_u / 1.25.
    Vm_Connection c = Axial_Connection(30, 12, 0);
    c.washer_diameter = 44;
    c.steel_grade = 5;
    Vm_Result r = Axial_Result();
    EXPECT_NEAR(Vm_Calc_Axial_Capacity_DIN(c, 100, 1000, &r),
                Stahl_Get_Grade(5)->f_u / 1.25 * kPi4 * 144, 1e-6);
}

TEST_F(Axial_Din, Approval_Nails_And_Design_Value) {
    Vm_Connection c = Axial_Connection(45, 4, 8);
    c.l_ef = 50;
    c.material_1 = 12;
    Vm_Result r = Axial_Result();
    EXPECT_EQ(Vm_Calc_Axial_Capacity_DIN(c, 60, 2.5, &r), 0.0);
    EXPECT_EQ(r.hint_code, 0);
    c.predrilled = 1;
    EXPECT_EQ(Vm_Calc_Axial_Capacity_DIN(c, 60, 2.5, &r), 0.0);
    EXPECT_EQ(r.hint_code, 1007);

    c = Axial_Connection(0, 3, 9);
    c.gamma_m_2 = 1.2;
    r = Axial_Result();
    r.k_mod_1 = 0.8;
    const double F = Vm_Calc_Axial_Capacity_DIN(c, 45, 2.5, &r);
    EXPECT_NEAR(r.f_ax_rd, F * std::sqrt(0.8 * 0.9) / 1.3, 1e-9);
    EXPECT_EQ(Vm_Calc_Axial_Capacity_DIN(c, 45, 2.5, nullptr), F);
}

}  // namespace
