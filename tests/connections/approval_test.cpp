// Approval screws (SPAX, ASSY and the user-defined forms) by EN 1995-1-1:
// head parameters, geometry findings, thread lengths, tension caps, head
// side and the compression capacity.
#include <gtest/gtest.h>

#include <cmath>

#include "axial_test_util.h"
#include "connection_fixture.h"
#include "connections/vm_approval.h"
#include "connections/vm_axial_en.h"

namespace {

class Approval : public Rule_Set {
protected:
    void SetUp() override { Use_En(1); }
};

Vm_Connection Screw(int kind) {
    Vm_Connection c = Axial_Connection(kind, 8, 16);
    c.d1 = 5.2;
    c.l_ef = 60;
    c.length = 100;
    return c;
}

TEST_F(Approval, Head_Parameters_By_Head_Diameter) {
    // d1 5.2, no washer, 30 mm softwood under the head.
    const double assy[][2] = {{9, 0}, {12, 13}, {19, 13}, {19.5, 10}};
    for (const auto& row : assy)
        EXPECT_DOUBLE_EQ(Vm_Get_Approval_Head_Parameter(row[0], -1, 5.2, 30, 0), row[1])
            << "ASSY dk " << row[0];
    const double countersunk[][2] = {{12, 15},  {16, 11},  {16.05, 10.99}, {18, 10.6},
                                     {24, 9.4}, {32, 7.8}, {33, 0}};
    for (const auto& row : countersunk)
        EXPECT_NEAR(Vm_Get_SPAX_Head_Parameter(11, 0, row[0], 5.2, -1, 30, 0), row[1], 1e-12)
            << "countersunk dk " << row[0];
    const double washer_head[][2] = {{12, 17}, {16, 13}, {22, 13}, {24, 12}, {32, 8}, {33, 0}};
    for (const auto& row : washer_head)
        EXPECT_NEAR(Vm_Get_SPAX_Head_Parameter(12, 0, row[0], 5.2, -1, 30, 0), row[1], 1e-12)
            << "washer head dk " << row[0];

    // Family choice: a washer, kind 12, or a user screw's head shape.
    EXPECT_DOUBLE_EQ(Vm_Get_SPAX_Head_Parameter(11, 0, 12, 5.2, 20, 30, 0), 17);
    EXPECT_DOUBLE_EQ(Vm_Get_SPAX_Head_Parameter(11, 0, 12, 5.2, 1, 30, 0), 15);
    EXPECT_DOUBLE_EQ(Vm_Get_SPAX_Head_Parameter(44, 2, 12, 5.2, -1, 30, 0), 15);
    EXPECT_DOUBLE_EQ(Vm_Get_SPAX_Head_Parameter(44, 3, 12, 5.2, -1, 30, 0), 17);
    // ASSY: any washer gives 10, even one smaller than the head.
    EXPECT_DOUBLE_EQ(Vm_Get_Approval_Head_Parameter(12, 5, 5.2, 30, 0), 10);

    // Capped twins: dk above 32 counts as 32.
    EXPECT_DOUBLE_EQ(Vm_Get_SPAX_Head_Parameter_Capped(11, 0, 33, 5.2, 0, 30, 0), 7.8);
    EXPECT_DOUBLE_EQ(Vm_Get_SPAX_Head_Parameter_Capped(11, 0, 33, 5.2, 1, 30, 0), 8);
    EXPECT_DOUBLE_EQ(Vm_Get_SPAX_Head_Parameter_Capped(11, 0, 16, 5.2, 0, 30, 0), 11);
    EXPECT_DOUBLE_EQ(Vm_Get_Approval_Head_Parameter_Capped(40, 5.2, 30, 0), 10);
    EXPECT_DOUBLE_EQ(Vm_Get_Approval_Head_Parameter_Capped(12, 5.2, 30, 0), 13);
}

TEST_F(Approval, Head_Parameters_By_Member_Under_The_Head) {
    struct Case {
        double dk, t;
        int type;
        double assy, spax;  // ASSY, SPAX countersunk
    };
    const Case cases[] = {
        {16, 15, 4, 8, 8},     // panels 12..20 mm
        {16, 10, 4, 0, 0},     // 10 < 1.2 dk
        {8, 10, 4, 13, 19},    // thin OSB from 8 mm with a small head
        {8, 7, 4, 0, 0},
        {8, 10, 5, 0, 0},      // gypsum boards never
        {8, 10, 9, 0, 0},
        {8, 10, 18, 0, 0},     // thin laminated beech board: nothing at once
        {6, 7, 6, 0, 0},       // 7 < 1.2 * 6
        {5.5, 7, 6, 13, 21.5}, // plywood from 6 mm
        {16, 25, 4, 13, 11},   // thicker panels follow the head
        {8, 11.9995, -10, 8, 8},    // product kinds: 8, then the thin rule
        {8, 11.9995, -12, 0, 0},
        {12, 5, 12, 13, 15},   // steel plate: no thickness rule
        {12, 5, 0, 13, 15},    // nor for timber
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "dk " << k.dk << " t " << k.t << " type " << k.type);
        EXPECT_NEAR(Vm_Get_Approval_Head_Parameter(k.dk, -1, 3, k.t, k.type), k.assy, 1e-12);
        EXPECT_NEAR(Vm_Get_SPAX_Head_Parameter(11, 0, k.dk, 3, -1, k.t, k.type), k.spax, 1e-12);
    }
}

TEST_F(Approval, Geometry_Findings_In_Order) {
    struct Case {
        int kind, m1;
        double t1;
        int m2;
        double t2, angle;
        int code;
    };
    const Case cases[] = {
        {11, 6, 7, 0, 300, 90, 145},  {11, 6, 5, 0, 300, 90, 144},
        {11, 6, 7, 6, 5, 90, 144},    {11, 0, 9, 0, 300, 90, 146},
        {11, 12, 5, 0, 300, 90, 0},   {11, 0, 30, 0, 9, 90, 147},
        {11, 0, 30, 0, 300, 14, 1014}, {11, 0, 30, 0, 300, 20, 1013},
        {11, 4, 30, 4, 300, 14, 1013}, {11, 0, 9, 0, 300, 10, 146},
        {11, 0, 30, 0, 300, 30, 0},   {44, 6, 5, 0, 300, 90, 144},
        {14, 6, 7, 0, 300, 90, 143},  {14, 6, 5, 0, 300, 90, 142},
        {14, 0, 9, 0, 300, 90, 146},  {14, 0, 30, 0, 9, 90, 147},
        {14, 0, 30, 0, 300, 29, 1015}, {14, 0, 30, 0, 300, 10, 1015},
        {43, 6, 5, 0, 300, 90, 142},  {15, 0, 30, 0, 300, 30, 0},
    };
    for (const Case& k : cases) {
        Vm_Connection c = Screw(k.kind);
        c.material_1 = k.m1;
        c.t1 = k.t1;
        c.material_2 = k.m2;
        c.t2 = k.t2;
        c.axis_grain_angle = k.angle;
        c.user_screw_assy.l_ef = c.user_screw_spax.l_ef = 60;
        Vm_Result r = Axial_Result();
        const double F = Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r);
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " m1 " << k.m1 << " t1 " << k.t1
                                        << " t2 " << k.t2 << " angle " << k.angle);
        EXPECT_EQ(r.hint_code, k.code);
        if (k.code) {
            EXPECT_EQ(F, 0.0);
            EXPECT_EQ(r.comp_c_h, kSentinel);  // nothing else written
            EXPECT_EQ(r.f_ax_rd, kSentinel);
        } else {
            EXPECT_NE(r.comp_c_h, kSentinel);
        }
    }
}

TEST_F(Approval, Thread_Lengths_In_Both_Members) {
    struct Case {
        int kind;
        double l_ef, length;
        int layout;
        double head_thread, t1, X, L, L1;
    };
    const Case cases[] = {
        {11, 50, 100, 0, 0, 40, 60, 50, 0},
        {13, 80, 100, 0, 0, 40, 60, 60, 20},
        {14, 100, 100, 0, 0, 40, 60, 60, 40},
        {15, 70, 120, 0, 0, 40, 60, 60, -10},  // thread ends short of member 1
        {43, 70, 100, 0, 0, 40, 60, 60, 10},
        {44, 70, 100, 2, 0, 40, 60, 60, 10},
        {44, 25, 100, 1, 30, 40, 60, 25, 30},  // second thread under the head
        {44, 25, 100, 1, 50, 40, 60, 35, 40},  // head thread crosses the joint
        {43, 50, 100, 1, 30, 20, 30, 30, 20},  // no thread longer than its member
    };
    for (const Case& k : cases) {
        Vm_Connection c = Screw(k.kind);
        c.l_ef = k.l_ef;
        c.length = k.length;
        c.t1 = k.t1;
        c.dk = 14;
        Vm_User_Screw& block = k.kind == 43 ? c.user_screw_assy : c.user_screw_spax;
        block.l_ef = k.l_ef;
        block.length = k.length;
        block.thread_layout = k.layout;
        block.head_thread_length = k.head_thread;
        Vm_Result r = Axial_Result();
        Vm_Calc_Axial_Capacity_EC5(c, k.X, 2.5, &r);
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " layout " << k.layout);
        EXPECT_DOUBLE_EQ(r.ax_length, k.L);
        EXPECT_DOUBLE_EQ(r.ax_thread_length_1, k.L1);
        if (k.L1 < 0) {
            EXPECT_LT(r.ax_thread_1, 0.0);
            EXPECT_GT(r.f_ax_rk, 0.0);  // the head still carries
        }
    }
}

TEST_F(Approval, Tension_Cap_And_Design_Value) {
    // ASSY d 8 carbon steel: 11 * 8 * 300 = 26400 capped at 22000.
    Vm_Connection c = Screw(14);
    c.dk = 10;
    c.l_ef = c.length = 340;
    c.t1 = 40;
    Vm_Result r = Axial_Result();
    EXPECT_DOUBLE_EQ(Vm_Calc_Axial_Capacity_EC5(c, 300, 2.5, &r), 3520);  // thread in member 1
    EXPECT_DOUBLE_EQ(r.ax_withdrawal, 22000);
    EXPECT_DOUBLE_EQ(r.ax_head_side, 1300);
    EXPECT_DOUBLE_EQ(r.ax_thread_1, 3520);
    EXPECT_EQ(r.ax_tension_governs, 0);
    EXPECT_NEAR(r.f_ax_rd, 3520 * 0.9 / 1.3, 1e-9);

    c.t1 = 260;  // thread in member 1 above the steel: the steel governs F_ax,Rk
    r = Axial_Result();
    EXPECT_DOUBLE_EQ(Vm_Calc_Axial_Capacity_EC5(c, 300, 2.5, &r), 22000);
    EXPECT_EQ(r.ax_tension_governs, 1);
    // ... but the thread in member 1, 11 * 8 * 260 = 22880 N, with
    // k_mod / gamma_M = 0.9 / 1.3 is below 22000 / 1.25.
    EXPECT_DOUBLE_EQ(r.f_ax_rd, 22880 * 0.9 / 1.3);

    // User-defined ASSY: its own values unless its layout is 2. Member 1 is
    // a steel plate, so the timber's value is the thread in member 2 alone,
    // L = 300 mm across the grain in C24 (rho_k 350, density factor 1):
    // f_ax,k d L with f_ax,k 11 N/mm² for ASSY d 8, 10 for ASSY d 10, 12 for
    // SPAX d 6 and 11.5 for SPAX d 10. The design value is the smaller of
    // T / 1.25 and that times k_mod / gamma_M = 0.9 / 1.3.
    struct Case {
        int kind, layout, stainless;
        double d, T, rd;
    };
    const Case cases[] = {
        {43, 0, 0, 8, 21500, 21500 / 1.25},   // 26400 x 0.692 = 18277 > 17200
        {43, 2, 0, 8, 22000, 22000 / 1.25},   // 18277 > 17600
        {43, 1, 0, 10, 26000, 30000 * 0.9 / 1.3},  // 20769 < 26000 / 1.25 = 20800
        {14, 0, 1, 8, 12000, 12000 / 1.25},   // 18277 > 9600
        {11, 0, 1, 10, 20000, 20000 / 1.25},  // 34500 x 0.692 = 23885 > 16000
        {11, 0, 0, 10, 28000, 28000 / 1.25},  // 23885 > 22400
        {12, 0, 1, 6, 7100, 7100 / 1.25},     // 21600 x 0.692 = 14954 > 5680
    };
    for (const Case& k : cases) {
        c = Screw(k.kind);
        c.d = k.d;
        c.steel_kind = k.stainless;
        c.material_1 = 12;
        c.t1 = 10;
        c.l_ef = c.user_screw_assy.l_ef = 300;
        c.user_screw_assy.thread_layout = k.layout;
        r = Axial_Result();
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " layout " << k.layout);
        EXPECT_DOUBLE_EQ(Vm_Calc_Axial_Capacity_EC5(c, 300, 2.5, &r), k.T);
        EXPECT_EQ(r.ax_tension_governs, 1);
        EXPECT_NEAR(r.f_ax_rd, k.rd, 1e-6);
    }
}

// The steel caps F_ax,Rk, but the design value is the smaller of T / 1.25
// and the timber's value with k_mod / gamma_M (0.9 / 1.3 here): ASSY d 8,
// T = 22000 N, withdrawal 11 * 8 * L.
TEST_F(Approval, SteelCapDoesNotRaiseTheDesignValueAboveTheTimbers) {
    struct Case {
        double t1, X, rd;
    };
    // Thread in member 1 11 * 8 * t1 (the screw reaches through), in member
    // 2 11 * 8 * X; the smaller of them times 0.692 against 17600.
    const Case cases[] = {
        {300, 300, 22000 / 1.25},            // 26400 x 0.692 = 18277 > 17600: the steel
        {300, 260, 11 * 8 * 260 * 0.9 / 1.3},  // 22880 x 0.692 = 15840 < 17600: the timber
        {300, 251, 11 * 8 * 251 * 0.9 / 1.3},  // just above T
        {260, 300, 11 * 8 * 260 * 0.9 / 1.3},  // member 1 the weaker side
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.t1 << " " << k.X);
        Vm_Connection c = Screw(14);
        c.dk = 10;
        c.l_ef = c.length = 340;
        c.t1 = k.t1;
        Vm_Result r = Axial_Result();
        EXPECT_DOUBLE_EQ(Vm_Calc_Axial_Capacity_EC5(c, k.X, 2.5, &r), 22000);
        EXPECT_EQ(r.ax_tension_governs, 1);
        EXPECT_NEAR(r.f_ax_rd, k.rd, 1e-9);
        EXPECT_LE(r.f_ax_rd, 22000 / 1.25 + 1e-9);
    }
}

TEST_F(Approval, Head_Side_Of_SPAX_Screws) {
    // d 8, l_ef 50: withdrawal 12 * 8 * 50 = 4800; countersunk head 16: 11.
    struct Case {
        int kind;
        double dk, washer, t1, F, head_parameter;
    };
    const Case cases[] = {
        {11, 16, -1, 48, 11 * 256 * 1.3, 11},  // t1 / dk 3: x 1.3
        {11, 16, -1, 40, 11 * 256, 11},
        {11, 16, 20, 40, 4800, 13},            // washer 20: washer-head values
        {12, 16, 20, 40, 13 * 256, 13},        // kind 12 keeps its head
        {11, 9, -1, 40, 0, 18},                // head below 1.8 d1
    };
    for (const Case& k : cases) {
        Vm_Connection c = Screw(k.kind);
        c.l_ef = 50;
        c.dk = k.dk;
        c.washer_diameter = k.washer;
        c.t1 = k.t1;
        Vm_Result r = Axial_Result();
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " washer " << k.washer);
        EXPECT_NEAR(Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), k.F, 1e-9);
        EXPECT_DOUBLE_EQ(r.ax_head_parameter, k.head_parameter);
        EXPECT_DOUBLE_EQ(r.head_parameter, k.head_parameter);
    }
}

TEST_F(Approval, Angle_Rules_And_Recommended_Values) {
    for (int kind : {11, 14}) {
        Vm_Connection c = Screw(kind);
        c.l_ef = 50;
        Vm_Result r = Axial_Result();
        Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r);
        const double at_90 = r.ax_withdrawal;
        c.axis_grain_angle = 30;
        Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r);
        const double expected = kind == 14 ? at_90 * (0.3 + 0.7 * 30 / 45.0) : at_90 / 1.15;
        EXPECT_NEAR(r.ax_withdrawal, expected, 1e-9) << "kind " << kind;
    }

    Use_En(0);
    for (int kind : {11, 12, 13, 14, 15, 43, 44}) {
        Vm_Connection c = Screw(kind);
        c.user_screw_assy.l_ef = c.user_screw_spax.l_ef = 60;
        Vm_Result r = Axial_Result();
        const double F = Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r);
        if (kind <= 13) {
            EXPECT_EQ(F, 0.0) << "kind " << kind;
        } else {
            EXPECT_GT(F, 1000.0) << "kind " << kind;
        }
    }
}

TEST_F(Approval, Compression_Of_An_8_mm_Screw) {
    // d 8, d1 5.2, rho_k 310 across the grain: c_h = 0.286 * 310.
    struct Case {
        double l_ef;
        int governs_k, governs_d;
    };
    const Case cases[] = {{100, 0, 0}, {150, 1, 0}, {200, 1, 1}};
    for (const Case& k : cases) {
        Vm_Connection c = Screw(11);
        c.grade_1 = c.grade_2 = -999;
        c.material_record.density = 310;
        c.l_ef = k.l_ef;
        Vm_Result r = Axial_Result();
        Vm_Calc_Axial_Capacity_EC5(c, 300, 2.5, &r);
        SCOPED_TRACE(testing::Message() << "l_ef " << k.l_ef);
        EXPECT_NEAR(r.comp_c_h, 88.66, 1e-9);
        EXPECT_NEAR(r.comp_i_core, 35.89081111167361, 1e-9);
        EXPECT_NEAR(r.comp_n_ki_k, 25850.273804426255, 1e-6);
        EXPECT_NEAR(r.comp_n_pl_k, 21237.166338268402, 1e-6);
        EXPECT_NEAR(r.comp_lambda_k, 0.9063912630237516, 1e-12);
        EXPECT_NEAR(r.comp_phi, 1.083838420283715, 1e-12);
        EXPECT_NEAR(r.comp_kappa_c, 0.595907927865844, 1e-12);
        EXPECT_NEAR(r.comp_buckling_k, 12655.395786379777, 1e-6);
        EXPECT_NEAR(r.comp_buckling_d, 11504.905260345251, 1e-6);
        EXPECT_DOUBLE_EQ(r.comp_gamma_m1, 1.1);
        EXPECT_DOUBLE_EQ(r.comp_f_y_k, 1000);
        EXPECT_DOUBLE_EQ(r.comp_e_steel, 210000);
        EXPECT_DOUBLE_EQ(r.comp_f_ax_k, 12);
        EXPECT_NEAR(r.comp_f_ax_d, 12 * 0.9 / 1.3, 1e-12);
        const double r_k = 12 * 8 * k.l_ef * std::pow(310 / 350.0, 0.8);
        EXPECT_NEAR(r.comp_withdrawal_k, r_k, 1e-8);
        EXPECT_NEAR(r.comp_f_c_rk, std::min(r_k, r.comp_buckling_k), 1e-8);
        EXPECT_NEAR(r.comp_f_c_rd, std::min(r_k * 0.9 / 1.3, r.comp_buckling_d), 1e-8);
        EXPECT_EQ(r.comp_buckling_governs_k, k.governs_k);
        EXPECT_EQ(r.comp_buckling_governs_d, k.governs_d);
    }
}

TEST_F(Approval, Compression_Factors_Plate_And_ASSY_Thread) {
    Vm_Steel_Factor_Record steel{};
    steel.gamma_m_screw = 1.25;
    Vm_Steel_Factors = &steel;
    // Stainless core, steel plate on top: the timber of member 2 beds it.
    Vm_Connection c = Screw(11);
    c.steel_kind = 1;
    c.material_1 = 12;
    c.t1 = 10;
    c.grade_2 = -999;
    c.material_record.density = 310;
    Vm_Result r = Axial_Result();
    Vm_Calc_Screw_Compression_Capacity(c, 100, &r);
    EXPECT_NEAR(r.comp_c_h, 88.66, 1e-9);
    EXPECT_DOUBLE_EQ(r.comp_f_y_k, 500);
    EXPECT_DOUBLE_EQ(r.comp_gamma_m1, 1.25);
    EXPECT_NEAR(r.comp_n_pl_d, r.comp_n_pl_k / 1.25, 1e-9);

    // ASSY: its thread as in withdrawal, with k_ax and the density.
    c = Screw(14);
    c.grade_1 = c.grade_2 = -999;
    c.material_record.density = 310;
    c.l_ef = 100;
    c.axis_grain_angle = 30;
    r = Axial_Result();
    Vm_Calc_Axial_Capacity_EC5(c, 100, 2.5, &r);
    EXPECT_NEAR(r.comp_withdrawal_k,
                (0.3 + 0.7 * 30 / 45.0) * 11 * 8 * 100 * std::pow(310 / 350.0, 0.8), 1e-8);
    EXPECT_NEAR(r.comp_c_h, 0.286 * 310 * 120 / 180.0, 1e-9);

    // No core: no buckling capacity, all finite.
    c.d1 = 0;
    Vm_Calc_Screw_Compression_Capacity(c, 100, &r);
    EXPECT_EQ(r.comp_kappa_c, 0.0);
    EXPECT_EQ(r.comp_f_c_rk, 0.0);
    Vm_Calc_Screw_Compression_Capacity(c, 100, nullptr);
}

}  // namespace
