// Stand-alone axial design of one connection: code counts, k_mod rules,
// f_c,90 under the head, bolts at X = t2, kN scaling.
#include <gtest/gtest.h>

#include <cmath>

#include "axial_test_util.h"
#include "catalogues/holzgueten.h"
#include "connection_fixture.h"
#include "connections/vm_axial_din.h"
#include "connections/vm_axial_en.h"
#include "connections/vm_axial_single.h"

namespace {

constexpr double kPi4 = 0.7853981633975;
// Washer 44 of an M12 bolt: F_ax = 3 f_c,90 A_washer while the bolt holds.
constexpr double kWasherArea = kPi4 * (44.0 * 44.0 - 13.0 * 13.0);

class Axial_Single : public Rule_Set {
protected:
    void SetUp() override { Use_En(1); }
};

double Fc90(int type, int grade, int service_class, double t) {
    double v = 0;
    Mat_Get_Strengths(type, grade, service_class, 7, t, t, nullptr, nullptr, nullptr, nullptr,
                      &v, nullptr);
    return v / 1000;
}

Vm_Connection Bolt() {
    Vm_Connection c = Axial_Connection(30, 12, 0);
    c.washer_diameter = 44;
    c.f_uk = 400;
    c.length = 200;
    c.service_class_1 = c.service_class_2 = 1;
    c.load_duration = 2;
    c.kmod_from_materials = 1;
    return c;
}

TEST_F(Axial_Single, KmodGivenOrFromTheMaterials) {
    double k_c24 = 0;
    ASSERT_TRUE(Mat_Get_Kmod(0, 5, 1, 2, &k_c24, nullptr));
    struct Case { int from_materials; double given; double k_1; double k_2; };
    const Case cases[] = {
        {0, 0.8, 0.8, 0.8}, {0, 0.0, k_c24, k_c24}, {0, 0.00000001, k_c24, k_c24},
        {1, 0.8, k_c24, k_c24},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.given);
        Vm_Connection c = Bolt();
        c.kmod_from_materials = k.from_materials;
        c.kmod_given = k.given;
        Vm_Result r;
        EXPECT_EQ(Vm_Calc_Axial_Connection(c, &r), 0);
        EXPECT_DOUBLE_EQ(r.k_mod_1, k.k_1);
        EXPECT_DOUBLE_EQ(r.k_mod_2, k.k_2);
        EXPECT_EQ(r.gamma_m_pin, 1.0);
        EXPECT_EQ(r.gamma_m_connector, 1.0);
        EXPECT_EQ(r.rho_k_1, 350);
    }
}

TEST_F(Axial_Single, BearingUnderTheHeadAndPlates) {
    // Member 1 hardwood, member 2 C24: single shear takes the smaller f_c,90,
    // double shear member 1's, a steel plate as member 1 member 2's.
    const double fc_hard = Fc90(1, 2, 1, 30), fc_c24 = Fc90(0, 5, 1, 300);
    ASSERT_GT(fc_hard, 0);
    ASSERT_GT(fc_c24, 0);
    ASSERT_NE(fc_hard, fc_c24);
    double k_c24 = 0;
    Mat_Get_Kmod(0, 5, 1, 2, &k_c24, nullptr);
    struct Case { int material_1; int grade_1; int shear_planes; int material_2; double fc90; };
    const Case cases[] = {
        {1, 2, 1, 0, std::min(fc_hard, fc_c24)},
        {1, 2, 2, 0, fc_hard},
        {12, 0, 1, 0, fc_c24},
        {12, 0, 2, 0, fc_c24 * (48.0 * 48.0 - 169.0) / (44.0 * 44.0 - 169.0)},  // plate area 4 d
        {1, 2, 1, 12, fc_hard},  // a plate as member 2 bears no head
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.material_1 * 10 + k.shear_planes);
        Vm_Connection c = Bolt();
        c.material_1 = k.material_1;
        c.grade_1 = k.grade_1;
        c.shear_planes = k.shear_planes;
        c.material_2 = k.material_2;
        if (k.material_2 == 12) c.grade_2 = 0;
        Vm_Result r;
        EXPECT_EQ(Vm_Calc_Axial_Connection(c, &r), 0);
        EXPECT_NEAR(r.f_ax_rk, 3 * k.fc90 * kWasherArea, 1e-6);
        if (k.material_1 == 12) {
            EXPECT_DOUBLE_EQ(r.k_mod_1, k_c24);
        }
    }
}

TEST_F(Axial_Single, UserMaterialOfMember1) {
    Vm_Connection c = Bolt();
    c.shear_planes = 2;
    Set_Member_1(&c, 0, 420, 30);
    c.material_record.f_c_k[0] = 3.1;
    c.material_record.f_c_k[1] = 2.2;
    Vm_Result r;
    Vm_Calc_Axial_Connection(c, &r);
    EXPECT_NEAR(r.f_ax_rk, 3 * 2.2 * kWasherArea, 1e-6);
    EXPECT_EQ(r.rho_k_1, 420);
}

TEST_F(Axial_Single, BoltUsesT2AndScalesToKilonewton) {
    Vm_Connection c = Bolt();
    c.axis_grain_angle = 30;  // not a screw: taken across the grain
    c.length = 5;             // no thickness reduction for bolts
    Vm_Result direct = Axial_Result();
    Vm_Connection across = c;
    across.axis_grain_angle = 90;
    Vm_Result r;
    EXPECT_EQ(Vm_Calc_Axial_Connection(c, &r), 0);
    direct.rho_k_1 = r.rho_k_1;
    direct.rho_k_2 = r.rho_k_2;
    direct.k_mod_1 = r.k_mod_1;
    direct.k_mod_2 = r.k_mod_2;
    const double f = Vm_Calc_Axial_Capacity_EC5(across, c.t2, r.f_ax_rk / 3 / kWasherArea,
                                                &direct);
    EXPECT_NEAR(r.f_ax_rk, f, 1e-9);
    EXPECT_NEAR(r.f_ax_rd, direct.f_ax_rd, 1e-9);
    EXPECT_EQ(r.penetration_eff, 0.0);
    EXPECT_EQ(r.t_req_1, 0.0);

    c.result_in_kn = 1;
    Vm_Result kn;
    EXPECT_EQ(Vm_Calc_Axial_Connection(c, &kn), 0);
    EXPECT_NEAR(kn.f_ax_rk, r.f_ax_rk / 1000, 1e-12);
    EXPECT_NEAR(kn.f_ax_rd, r.f_ax_rd / 1000, 1e-12);
    EXPECT_EQ(kn.rho_k_1, r.rho_k_1);
    EXPECT_EQ(kn.k_mod_1, r.k_mod_1);
}

TEST_F(Axial_Single, DinRuleSetAndCounts) {
    Use_Din();
    Vm_Connection c = Bolt();
    Vm_Error_Count = 7;
    Vm_Hint_Count = 3;
    Vm_Result r;
    EXPECT_EQ(Vm_Calc_Axial_Connection(c, &r), 0);
    EXPECT_EQ(Vm_Error_Count, 0);
    EXPECT_EQ(Vm_Hint_Count, 0);
    Vm_Result direct = Axial_Result(r.rho_k_1, r.rho_k_2);
    direct.k_mod_1 = r.k_mod_1;
    direct.k_mod_2 = r.k_mod_2;
    const double fc = std::min(Fc90(0, 5, 1, 30), Fc90(0, 5, 1, 300));
    EXPECT_NEAR(r.f_ax_rk, Vm_Calc_Axial_Capacity_DIN(c, c.t2, fc, &direct), 1e-9);
    EXPECT_EQ(Vm_Calc_Axial_Connection(c, nullptr), 0);
}

TEST_F(Axial_Single, NailsThroughThePenetration) {
    // A nail whose point ends short in member 2 and one without a length:
    // the design always returns 0 and leaves finite values, a finding only
    // in hint_code.
    struct Case { double length; double t2; };
    for (Case k : {Case{60, 300}, Case{40, 300}, Case{200, 40}, Case{0, 40}, Case{25, 300}}) {
        SCOPED_TRACE(k.length);
        Vm_Connection c = Axial_Connection(0, 4, 10);
        c.length = k.length;
        c.l_ef = k.length;
        c.t2 = k.t2;
        c.kmod_given = 0.9;
        Vm_Result r;
        EXPECT_EQ(Vm_Calc_Axial_Connection(c, &r), 0);
        EXPECT_TRUE(std::isfinite(r.f_ax_rk));
        EXPECT_TRUE(std::isfinite(r.f_ax_rd));
        EXPECT_GE(r.f_ax_rk, 0.0);
        if (k.length > 0) {
            EXPECT_GT(r.penetration_eff, 0.0);
        }
    }
    // Point 30 mm (below 8 d) in member 2: a hint, still 0 returned.
    Vm_Connection n = Axial_Connection(0, 4, 10);
    n.length = 60;
    n.l_ef = 60;
    n.kmod_given = 0.9;
    Vm_Result h;
    EXPECT_EQ(Vm_Calc_Axial_Connection(n, &h), 0);
    EXPECT_EQ(h.hint_code, 149);
    EXPECT_EQ(h.f_ax_rk, 0.0);

    // Staple across the grain: the crown factor applies to the (zero) lateral values.
    Vm_Connection s = Axial_Connection(1, 1.5, 11);
    s.length = 60;
    s.crown_angle_1 = 20;
    Vm_Result r;
    EXPECT_EQ(Vm_Calc_Axial_Connection(s, &r), 0);
    EXPECT_EQ(r.f_v_rk_pin, 0.0);
}

}  // namespace
