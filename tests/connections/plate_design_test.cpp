// Whole designs of joints with steel and aluminium plates and of connector
// joints through Vm_Design_Connection, checked against DIN EN 1995-1-1
// 8.2.3, 8.9 and 8.10 (and DIN 1052) worked out here: bolts and dowels
// beside a plate (exact and simplified, plate outside or central), nails
// through a plate, the aluminium bearing check, a toothed plate with its
// bolt and a split ring from a catalogue record.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "axial_test_util.h"
#include "catalogues/alguete.h"
#include "catalogues/vmdat.h"
#include "connection_fixture.h"
#include "connections/vm_design.h"
#include "connections/vm_dispatch.h"
#include "connections/vm_gamma.h"
#include "platform/curob.h"

namespace {

constexpr int kC24 = 5;       // softwood grade C24: ρ_k 350 kg/m³
constexpr double kRho = 350;

double My(double f_u, double d) { return 0.3 * f_u * std::pow(d, 2.6); }
double Fh0(double d) { return 0.082 * (1.0 - 0.01 * d) * kRho; }

// A bolt (fitted hole, f_u 400) through a steel plate of t1 into a C24
// member of t2, k_mod 0.8 given, no rope effect.
Vm_Connection Bolt_In_Plate(double t1, double t2, int method) {
    Vm_Connection c = Axial_Connection(30, 12, 24);
    c.d1 = 12;
    c.length = c.l_ef = t1 + t2;
    c.bolt_d = 12;
    c.fitted_hole = 1;
    c.f_uk = 400;
    c.material_1 = 12;
    c.grade_1 = 0;
    c.grade_2 = kC24;
    c.t1 = t1;
    c.t2 = t2;
    c.method = method;
    c.gamma_m_connection = 1.3;
    c.service_class_1 = c.service_class_2 = 1;
    c.load_duration = 2;
    c.kmod_given = 0.8;
    return c;
}

class Plate_Design : public Rule_Set {
protected:
};

// EN 1995-1-1 (8.10) for the thick plate, the smallest mode.
double En_Thick(double t, double d, double my, double fh, int* eq) {
    const double c = fh * t * d;
    const double dd = c * (std::sqrt(2 + 4 * my / (fh * d * t * t)) - 1);
    const double e = 2.3 * std::sqrt(my * fh * d);
    *eq = 14;
    double best = dd;
    if (c < best) best = c, *eq = 13;
    if (e < best) best = e, *eq = 15;
    return best;
}

TEST_F(Plate_Design, BoltThroughThickSteelPlateExactEn) {
    Use_En(1);
    for (double t2 : {20.0, 40.0, 120.0}) {
        SCOPED_TRACE(t2);
        Vm_Result r{};
        ASSERT_EQ(Vm_Design_Connection(Bolt_In_Plate(12, t2, 1), &r), 0);
        int eq = 0;
        const double rk = En_Thick(t2, 12, My(400, 12), Fh0(12), &eq);
        EXPECT_EQ(r.equation, eq);
        EXPECT_EQ(r.plate_case, 2);
        EXPECT_NEAR(r.f_v_rk, rk, 1e-6 * rk);
        EXPECT_NEAR(r.f_v_rd, 0.8 * rk / 1.3, 1e-6 * rk);
        EXPECT_EQ(r.gamma_m_pin, 1.3);
        // Steel plate holes: spacings from the plate rule.
        EXPECT_NEAR(r.spacing_1[0], 2.4 * 12, 1e-9);
    }
}

TEST_F(Plate_Design, PlateHoleSpacings) {
    Use_En(1);
    // A 10 mm dowel in a clearance hole: d0 = 11, a1 = a2 = 2.4 d0, the
    // distances 1.2 d0; a fitted hole d0 = 10; a bolt with clearance set
    // keeps d + 1.
    Vm_Connection c = Bolt_In_Plate(5, 80, 0);
    c.kind = 29;
    c.d = c.d1 = 10;
    c.fitted_hole = 0;
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    const double expected[6] = {26.4, 26.4, 13.2, 13.2, 13.2, 13.2};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(r.spacing_1[i], expected[i], 1e-9) << i;
    EXPECT_EQ(r.spacing_code_1, 0);
    EXPECT_GT(r.spacing_2[0], 0.0);
    EXPECT_GT(r.f_v_rd, 0.0);
    c.fitted_hole = 1;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_NEAR(r.spacing_1[0], 24.0, 1e-9);
    c.kind = 30;
    c.bolt_clearance = 1;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_NEAR(r.spacing_1[0], 26.4, 1e-9);
}

TEST_F(Plate_Design, RopeShareOnlyOnTheHingeModes) {
    Use_En(1);
    for (double t2 : {20.0, 40.0, 120.0}) {
        SCOPED_TRACE(t2);
        Vm_Connection c = Bolt_In_Plate(12, t2, 1);
        c.rope_effect = 1;
        c.washer_diameter = 44;
        Vm_Result r{};
        ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
        const double fh = Fh0(12), my = My(400, 12), t = t2, d = 12;
        const double f_ax = r.f_ax_rk;
        ASSERT_GT(f_ax, 0.0);
        // Bolts: at most a quarter of F_ax and 25 % of the mode's value.
        const auto share = [&](double v) { return std::min(f_ax / 4, 0.25 * v); };
        const double m13 = fh * t * d;
        const double m14 = fh * t * d * (std::sqrt(2 + 4 * my / (fh * d * t * t)) - 1);
        const double m15 = 2.3 * std::sqrt(my * fh * d);
        double best = m14 + share(m14);
        int eq = 14;
        if (m13 < best) best = m13, eq = 13;
        if (m15 + share(m15) < best) best = m15 + share(m15), eq = 15;
        EXPECT_EQ(r.equation, eq);
        EXPECT_NEAR(r.f_v_rk, best, 1e-6 * best);
        EXPECT_NEAR(r.rope_effect, eq == 13 ? 0.0 : best - (eq == 14 ? m14 : m15), 1e-6);
    }
}

// A plate between thin (t <= d/2) and thick (t >= d) gets the interpolation
// of EN 1995-1-1 8.2.3(3) with the rope share of each side: the capacity
// never falls as the plate gets thicker, in any method and rule set, and a
// plate in between carries a share.
TEST_F(Plate_Design, ThickerPlateNeverWeakerWithRopeEffect) {
    for (int en : {1, 0}) {
        for (int method : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << (en ? "EN" : "DIN") << " method " << method);
            if (en) Use_En(1); else Use_Din();
            double last_rk = 0.0, last_rd = 0.0;
            for (double t1 = 3.0; t1 <= 16.0; t1 += 0.5) {
                SCOPED_TRACE(t1);
                Vm_Connection c = Bolt_In_Plate(t1, 60.0, method);
                c.rope_effect = 1;
                c.washer_diameter = 44;
                Vm_Result r{};
                ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
                EXPECT_GE(r.f_v_rk, last_rk * (1 - 1e-12));
                EXPECT_GE(r.f_v_rd, last_rd * (1 - 1e-12));
                if (method != 0 && t1 > 6.0 && t1 < 12.0) {
                    EXPECT_EQ(r.plate_case, 1);
                    EXPECT_GT(r.rope_effect, 0.0);
                }
                last_rk = r.f_v_rk;
                last_rd = r.f_v_rd;
            }
        }
    }
    // 9 mm against 6 mm under EN, exact method, by hand: the thin side
    // (8.9) b) and the thick side (8.10) with a quarter of F_ax,Rk at most
    // 25 % of each mode, weighted by E = 2 t / d - 1 = 0.5.
    Use_En(1);
    Vm_Connection c = Bolt_In_Plate(9.0, 60.0, 1);
    c.rope_effect = 1;
    c.washer_diameter = 44;
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    const double fh = Fh0(12), my = My(400, 12), t = 60.0, d = 12.0, f_ax = r.f_ax_rk;
    const auto share = [&](double v) { return std::min(f_ax / 4, 0.25 * v); };
    const double thin = std::min(0.4 * fh * t * d, 1.15 * std::sqrt(2 * my * fh * d) +
                                                       share(1.15 * std::sqrt(2 * my * fh * d)));
    const double m14 = fh * t * d * (std::sqrt(2 + 4 * my / (fh * d * t * t)) - 1);
    const double m15 = 2.3 * std::sqrt(my * fh * d);
    const double thick = std::min({fh * t * d, m14 + share(m14), m15 + share(m15)});
    EXPECT_NEAR(r.f_v_rk, 0.5 * thin + 0.5 * thick, 1e-6 * thick);
}

TEST_F(Plate_Design, DowelBesideThinPlateSimplifiedDin) {
    Use_Din();
    Vm_Connection c = Bolt_In_Plate(6, 100, 0);
    c.kind = 29;
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    // Thin plate: √(2 M_y f_h d), k_90 = 1.5 at α = 0 no matter.
    const double rk = std::sqrt(2 * My(400, 12) * Fh0(12) * 12);
    EXPECT_EQ(r.plate_case, 0);
    EXPECT_EQ(r.reduction, 1.0);
    EXPECT_NEAR(r.f_v_rk, rk, 1e-6 * rk);
    EXPECT_EQ(r.gamma_m_pin, 1.1);
    EXPECT_NEAR(r.f_v_rd, 0.8 * rk / 1.1, 1e-6 * rk);
}

TEST_F(Plate_Design, BoltBesideCentralPlate) {
    Use_En(1);
    // Timber member 1 (C24, 40 mm) and a 10 mm steel plate as member 2.
    Vm_Connection c = Bolt_In_Plate(40, 10, 1);
    c.material_1 = 0;
    c.grade_1 = kC24;
    c.material_2 = 12;
    c.grade_2 = 0;
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    const double fh = Fh0(12), my = My(400, 12), t = 40, d = 12;
    const double m16 = fh * t * d;
    const double m17 = fh * t * d * (std::sqrt(2 + 4 * my / (fh * d * t * t)) - 1);
    const double m18 = 2.3 * std::sqrt(my * fh * d);
    const double rk = std::min({m16, m17, m18});
    EXPECT_NEAR(r.f_v_rk, rk, 1e-6 * rk);
    EXPECT_EQ(r.equation, rk == m16 ? 16 : (rk == m17 ? 17 : 18));

    // Simplified: the thick-plate value, reduced below 4.6 √(M_y/(f_h d)).
    c.method = 0;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    const double t_req = 4.6 * std::sqrt(my / (fh * d));
    const double simple = std::sqrt(2.0) * std::sqrt(2 * my * fh * d) * std::min(1.0, t / t_req);
    EXPECT_NEAR(r.f_v_rk, simple, 1e-6 * simple);
    EXPECT_EQ(r.gamma_m_pin, 1.1);
}

TEST_F(Plate_Design, NailThroughSteelPlateSimplified) {
    Use_En(1);
    Vm_Connection c = Bolt_In_Plate(2, 60, 0);
    c.kind = 0;
    c.d = 4;
    c.d1 = 4;
    c.dk = 8;
    c.length = 60;
    c.l_ef = 60;
    c.f_uk = 600;
    c.predrilled = 0;
    c.fitted_hole = 0;
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    // Thin plate (2 mm = d/2): factor 1; the nail's timber embedding.
    const double fh = 0.082 * kRho * std::pow(4.0, -0.3);
    const double rk = std::sqrt(2 * My(600, 4) * fh * 4) * r.reduction;
    EXPECT_EQ(r.plate_factor, 1.0);
    EXPECT_GT(r.reduction, 0.0);
    EXPECT_NEAR(r.f_v_rk, rk, 1e-6 * rk);
    EXPECT_EQ(r.gamma_m_pin, 1.1);
}

TEST_F(Plate_Design, AluminiumBearingReplacesOnlyWhenSmaller) {
    Use_En(1);
    Vm_Alu_Factor_Record alu{0.0, 1.1, 1.25};
    Vm_Alu_Factors = &alu;
    const int grade = 0;
    const double f_u = Alu_Get_Fu(grade);
    ASSERT_GT(f_u, 0.0);
    for (double t1 : {2.0, 20.0}) {
        SCOPED_TRACE(t1);
        Vm_Connection c = Bolt_In_Plate(t1, 120, 1);
        c.material_1 = 16;
        c.grade_1 = grade;
        Vm_Result r{};
        ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
        const double bearing = 1.66 * 0.4 * f_u * 12 * t1;
        EXPECT_NEAR(r.alu_f_b_rk, bearing, 1e-6 * bearing);
        // The timber side with the plate class of aluminium (v = 3^(1/3)).
        const double fh = Fh0(12), my = My(400, 12), t = 120, d = 12;
        const double v = 1.4422495703074083;
        double E = 2 * t1 / (v * d) - 1;
        E = std::clamp(E, 0.0, 1.0);
        const double thin = std::min(0.4 * fh * t * d, 1.15 * std::sqrt(2 * my * fh * d));
        int eq = 0;
        const double thick = En_Thick(t, d, my, fh, &eq);
        const double timber = (1 - E) * thin + E * thick;
        if (bearing < timber) {
            EXPECT_EQ(r.equation, 30);
            EXPECT_NEAR(r.f_v_rk, bearing, 1e-6 * bearing);
            EXPECT_EQ(r.gamma_m_pin, 1.25);
        } else {
            EXPECT_NE(r.equation, 30);
            EXPECT_NEAR(r.f_v_rk, timber, 1e-6 * timber);
        }
    }
}

// Connector records written into a private data directory.
class Connector_Design : public Plate_Design {
protected:
    std::string dir_;
    void SetUp() override {
        Plate_Design::SetUp();
        dir_ = (std::filesystem::temp_directory_path() /
                ("wt_connectors_" + std::to_string(::getpid())))
                   .string();
        std::filesystem::create_directories(dir_);
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath(dir_.c_str());
    }
    void TearDown() override {
        VmKat_Forget_Catalogues();
        std::filesystem::remove_all(dir_);
        Plate_Design::TearDown();
    }
    void Write(const char* name, const std::string& record) {
        std::ofstream(dir_ + "/" + name) << "1\n1\n" << record << "\n";
    }
};

TEST_F(Connector_Design, ToothedPlateC10WithItsBolt) {
    // C10, dc 80, hc 27, he 12 (typical values of a catalogue row).
    Write("ec5_schduebel_c10.dat", "80 27 12 3 36 48 58 70 1 12 24 0");
    ASSERT_EQ(VmKat_Read_Schduebel_C10_File(), 1);
    ASSERT_EQ(VmKat_Get_Diameter(28, 0), 80);
    Use_En(1);
    Vm_Connection c = Bolt_In_Plate(60, 80, 0);
    c.kind = 28;
    c.catalogue_row = 0;
    c.d = 80;
    c.bolt_d = 12;
    c.material_1 = 0;
    c.grade_1 = kC24;
    Vm_Result r{};
    const int code = Vm_Design_Connection(c, &r);
    ASSERT_EQ(code, 0);
    // Connector: k1 = min(1, 60/36, 80/60), k3 = 1, k2 = max(1.5 · 80,
    // 84, 80) / (2 · 80) = 0.75.
    const double connector = 1.0 * 0.75 * 1.0 * 25 * std::pow(80.0, 1.5);
    EXPECT_NEAR(r.f_v_rk_connector, connector, 1e-6 * connector);
    EXPECT_NEAR(r.k2, 0.75, 1e-12);
    EXPECT_EQ(r.gamma_m_connector, 1.3);
    EXPECT_NEAR(r.f_v_rd_connector, 0.8 * connector / 1.3, 1e-6 * connector);
    // The bolt of 12 mm beside it (not a pin of the connector's diameter):
    // √(2 M_y f_h d) with its reduction.
    const double bolt = std::sqrt(2 * My(400, 12) * Fh0(12) * 12);
    EXPECT_GT(r.reduction, 0.5);
    EXPECT_NEAR(r.f_v_rk_pin, r.reduction * bolt, 1e-6 * bolt);
    EXPECT_NEAR(r.f_v_rk, r.f_v_rk_pin + r.f_v_rk_connector, 1e-9);
}

TEST_F(Connector_Design, SplitRingTakesTheWorseGrainAngle) {
    Write("ec5_ringduebel_a1.dat", "65 30 15 4 2 12 12 0");
    ASSERT_EQ(VmKat_Read_Ringduebel_A1_File(), 1);
    for (int rules = 0; rules < 2; ++rules) {
        if (rules) Use_En(1);
        else Use_Din();
        Vm_Connection c = Bolt_In_Plate(50, 80, 0);
        c.kind = 25;
        c.catalogue_row = 0;
        c.d = 65;
        c.bolt_d = 12;
        c.material_1 = 0;
        c.grade_1 = kC24;
        c.load_grain_angle_1 = 0;
        c.load_grain_angle_2 = 90;
        Vm_Result r{};
        ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
        // k1 = min(1, 50/45, 80/75) = 1; k_α at 90°; 31.5 dc he against
        // 35 dc^1.5.
        const double k_alpha = 1.0 / (1.3 + 0.065);
        const double F = k_alpha * std::min(31.5 * 65 * 15, 35 * std::pow(65.0, 1.5));
        EXPECT_NEAR(r.f_v_rk_connector, F, 1e-6 * F);
        EXPECT_NEAR(r.k_alpha, k_alpha, 1e-12);
        EXPECT_EQ(r.f_v_rk_pin, 0.0);
        EXPECT_EQ(r.penetration_case, 1);
        EXPECT_EQ(r.gamma_m_connector, 1.3);
    }
}

}  // namespace
