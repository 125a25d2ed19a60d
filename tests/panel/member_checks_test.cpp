// Sill, chord and stud checks and the deformation checks: a hand-made panel
// calculated by hand, and the rules of each check in tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <memory>
#include <string>

#include "analysis_fixture.h"
#include "catalogues/holzgueten.h"
#include "catalogues/products.h"
#include "connections/vm_panel.h"
#include "panel/deformation.h"
#include "panel/matfactors.h"
#include "panel/member_checks.h"
#include "panel/output_list.h"
#include "panel/run_reset.h"
#include "platform/cp437.h"
#include "tests/output/oli_fixture.h"
#include "tests/panel/test_run.h"

namespace analysis_test {
namespace {

// The panel of the hand calculation: annex in force (German switches set),
// 125 x 250 cm, three C24 ribs 6/12 cm at 62.5 cm, chords 6/12 cm, no
// overhang, service class 1; one free sheathing t = 12 mm (f_v 5, f_t 10,
// f_c 8, G 1000 N/mm², k_mod 1, gamma_M 1), one row of fasteners at 50 mm
// with F_v,Rd 400 N and K_ser 300 N/mm. One combination of class "kurz":
// F_v 8 kN, 4 kN/m on the chord, 2 kN on the edge stud, 1 kN on an inner one.
class Member_Checks : public Panel_Analysis {
protected:
    void SetUp() override {
        Panel_Analysis::SetUp();
        Vm_Annex_EC5 = &annex;
        Panel_Header& h = Panel_Data.header;
        h.panel_width = 125;
        h.panel_height = 250;
        h.rib_count = 3;
        h.member_depth = 12;
        h.edges_shear_stiff = 1;
        Simple_Free_Sheathing(0);
        Fake.k_ser[0] = 300.0;
        Combination_Record& c = Panel_Data.design_table.groups[0].records[0];
        c.f_v = 8.0;
        c.e_left = c.e_right = 4.0;
        c.values_a[0] = 2.0;
        c.values_a[1] = 1.0;
    }
    int Run() { return Compute_Panel_Checks(Test_Run(), 0, 0, -1, -1, nullptr, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]); }
    const Analysis_Results& R() const { return Panel_Data.results; }

    // A panel of the edge ribs' loads: 250 cm high, the width and the rib
    // spacing given, entered as load cases: G (LF2) and wind (LF5, F_v
    // 8 kN) as line loads from left to right plus a point load on the
    // right edge rib, Q (LF3) an even line load, active where not 0.
    struct Edge_Panel {
        double width_cm, spacing_cm;
        double g_left, g_right, q, w_left, w_right;  // kN/m
        double g_point, w_point;                     // on the edge rib, kN
    };
    // The fixture's panel afresh with the edge ribs' loads.
    void Load_Edge_Panel(const Edge_Panel& p) {
        SetUp();
        Panel_Header& h = Panel_Data.header;
        h.panel_width = p.width_cm;
        h.panel_height = 250;
        h.standard_spacing = 0;
        h.rib_spacing = p.spacing_cm;
        Panel_Data.input_mode = 1;
        Load_Case_Record& g = Panel_Data.load_cases[1];
        g.active = 1;
        g.e_left = p.g_left;
        g.e_right = p.g_right;
        g.f_c_right = p.g_point;
        Load_Case_Record& q = Panel_Data.load_cases[2];
        q.active = p.q != 0;
        q.e_left = q.e_right = p.q;
        Load_Case_Record& w = Panel_Data.load_cases[4];
        w.active = 1;
        w.f_v = 8.0;
        w.e_left = p.w_left;
        w.e_right = p.w_right;
        w.f_c_right = p.w_point;
    }
    // The three panels of the edge ribs' tables (worked out by hand where
    // they are used).
    static constexpr Edge_Panel ROOF_SUCTION{250, 62.5, 4, 4, 2, -5, -5, 0, 0};
    static constexpr Edge_Panel LIFTING_POINT_LOAD{250, 62.5, 0, 0, 0, 0, 0, 0.5, -1.5};
    static constexpr Edge_Panel MIRRORED{250, 125, 6, 2, 0, 0, 4, 0, 0};
};

// Buckling factor of EN 1995-1-1 6.3.2, eq. (6.21), (6.25), (6.27), solid
// timber β_c = 0.2.
double Hand_Kc(double lambda, double fc0k, double e005) {
    const double pi = 3.14159265358979;
    const double rel = lambda / pi * std::sqrt(fc0k / e005);
    const double k = 0.5 * (1 + 0.2 * (rel - 0.3) + rel * rel);
    return std::min(1.0, 1 / (k + std::sqrt(k * k - rel * rel)));
}

TEST_F(Member_Checks, HandCalculationOfASmallPanel) {
    ASSERT_EQ(Run(), 0);
    // C24 (EN 338): f_c,0,k 21, f_c,90,k 2.5, E_0,mean 11000 N/mm²; the
    // grade library takes E_0,05 = 2/3 E_0,mean. k_mod 0.9 ("kurz", class 1),
    // gamma_M 1.3.
    const double kmod = 0.9, gm = 1.3, fc0k = 21.0, fc90k = 2.5, e005 = 11000.0 * 2 / 3;
    ASSERT_NEAR(R().sill[0][0].kmod, kmod, 1e-12);
    const double fc0d = kmod * fc0k / gm;           // 14.538 N/mm²
    const double fc90d = kmod * fc90k / gm * 1.2;   // NA: +20 % for sills, 2.0769 N/mm²

    // Forces: two bays of 625 mm; end reaction of a two-span beam 3/8 q l,
    // inner reaction 10/8 q l; overturning F_v H / W on the edge stud.
    const double n_edge = (2.0 + 8.0 * 2500 / 1250 + 0.375 * 4.0 * 0.625) * 1000;  // 18937.5 N
    const double n_inner = (1.0 + 1.25 * 4.0 * 0.625) * 1000;                     // 4125 N

    // Sill, 6.1.5: A_ef of the end stud 120 (60 + 30) mm², of an inner stud
    // 120 (60 + 2 x 30); k_c,90 1.25 for a sill with l1 = 565 >= 2 x 60.
    const double sill = std::max(n_edge / (120.0 * 90) / (1.25 * fc90d), n_inner / (120.0 * 120) / (1.25 * fc90d));
    EXPECT_NEAR(u[CHECK_SILL], sill, 1e-9);
    EXPECT_NEAR(sill, 0.67542, 1e-4);

    // Compression chord, 6.3.2: 60 x 120 mm, buckling over the panel width
    // with i = 0.289 b.
    const double chord = 8000.0 / 7200 / (Hand_Kc(1250 / (0.289 * 60), fc0k, e005) * fc0d);
    EXPECT_NEAR(u[CHECK_CHORD], chord, 1e-9);

    // Studs, 6.3.2: 60 x 120 mm over the panel height with i = 0.289 h.
    const double kc_stud = Hand_Kc(2500 / (0.289 * 120), fc0k, e005);
    EXPECT_NEAR(u[CHECK_OUTER_STUDS], n_edge / 7200 / (kc_stud * fc0d), 1e-9);
    EXPECT_NEAR(u[CHECK_INNER_STUDS], n_inner / 7200 / (kc_stud * fc0d), 1e-9);

    // Racking: fasteners 400 / 50 = 8 kN/m govern (shear 12 x 5 x 0.33 =
    // 19.8, buckling 35 x 144 x 5 x 0.33 / 625 = 13.3); 8 kN on 1.25 m.
    EXPECT_NEAR(u[CHECK_RACKING], 8.0 / 1.25 / 8.0, 1e-12);

    // Deformation at the ultimate limit state against H/100 = 25 mm, with
    // gamma = (1.0 + 1.3) / 2, K_u = 2/3 K_ser / gamma, and the sill stress.
    const double g = 1.15, K = 2.0 / 3.0 / g * 300, G = 1000 / g, E = 11000 / gm, A = 7200;
    const double u1 = (2 * 1250 + 2 * 2500) * 50 / K / (1250.0 * 1250) * 8000;
    const double u2 = 8000 / G / 12 * 2500 / 1250;
    const double u3 = (1250 + 2500.0 * 2500 * 2500 / (1250.0 * 1250)) * (8000 * 2.0 / 3 / E / A);
    const double u4 = 2 * 2500.0 / 1250 * (n_edge / 10800) / 1.2 / 1.25 / (fc90k / gm);
    EXPECT_NEAR(u[CHECK_ULS_DEFORMATION], (u1 + u2 + u3 + u4) / 25, 1e-9);
    const Deformation_Result& d = R().uls_deformation[0][0];
    EXPECT_NEAR(d.u_fastener, u1, 1e-9);
    EXPECT_NEAR(d.u_shear, u2, 1e-9);
    EXPECT_NEAR(d.u_strain, u3, 1e-9);
    EXPECT_NEAR(d.u_bearing, u4, 1e-9);
    EXPECT_NEAR(d.panel_stiffness, 8000 / (u1 + u2 + u3 + u4), 1e-6);
    EXPECT_EQ(d.limit, 25.0);
}

TEST_F(Member_Checks, SillAreasFactorsAndRibCount) {
    struct Case {
        const char* what;
        double overhang_left, overhang_right;
        double bottom_width;  // cm
        double rib_count;
        int na21;
        double area_left, area_right, area_inner, kc90, increase;
    };
    const Case cases[] = {
        {"no overhang", 0, 0, 6, 3, 1, 120 * 90.0, 120 * 90.0, 120 * 120.0, 1.25, 1.2},
        {"50 counts as 30, 10 as 10", 5, 1, 6, 3, 1, 120 * 120.0, 120 * 100.0, 120 * 120.0, 1.25, 1.2},
        {"two ribs: no inner stud", 0, 0, 6, 2, 1, 120 * 90.0, 120 * 90.0, 0.0, 1.25, 1.2},
        {"wide sill: 565 < 2 x 300", 0, 0, 30, 3, 1, 120 * 90.0, 120 * 90.0, 120 * 120.0, 1.0, 1.2},
        {"annex switch off", 0, 0, 6, 3, 0, 120 * 90.0, 120 * 90.0, 120 * 120.0, 1.25, 1.0},
    };
    for (const Case& k : cases) {
        SetUp();
        Panel_Header& h = Panel_Data.header;
        h.overhang_left = k.overhang_left;
        h.overhang_right = k.overhang_right;
        h.chords_alike = 0;
        h.bottom_chord_width = k.bottom_width;
        // The analysis counts the ribs from the clear width and the spacing.
        h.standard_spacing = 0;
        h.rib_spacing = (125.0 - k.overhang_left - k.overhang_right) / (k.rib_count - 1);
        annex.use_na21_sill_increase = k.na21;
        Run();
        const Sill_Result& s = R().sill[0][0];
        EXPECT_EQ(s.area_left, k.area_left) << k.what;
        EXPECT_EQ(s.area_right, k.area_right) << k.what;
        EXPECT_EQ(s.area_inner, k.area_inner) << k.what;
        EXPECT_EQ(s.kc90, k.kc90) << k.what;
        EXPECT_NEAR(s.fc90_d, 0.9 * 2.5 / 1.3 * k.increase, 1e-12) << k.what;
        EXPECT_EQ(s.overturning_factor, 1.0) << k.what;
        EXPECT_EQ(s.vertical_capacity, Panel_Data.design_table.groups[0].records[0].marker) << k.what;
        const double expected = std::max({s.stress_left, s.stress_right, s.stress_inner}) / (s.kc90 * s.fc90_d);
        EXPECT_NEAR(s.utilisation, expected, 1e-12) << k.what;
        EXPECT_NEAR(Panel_Data.design_table.groups[0].records[0].mean_sill_stress,
                    (s.force_edge + s.force_edge) / (s.area_left + s.area_right), 1e-12)
            << k.what;
        if (k.rib_count <= 2) {
            EXPECT_EQ(s.force_inner, 0.0) << k.what;
        }
    }
}

TEST_F(Member_Checks, BaysFromTheRibSpacing) {
    struct Case {
        double width;     // cm
        double ribs;      // int(W / a_r + 1.5)
        double edge_kn;   // line-load share of the edge stud per kN/m (x a_r)
        double inner_kn;
    };
    // Whole bays: continuous beam over n equal spans, end and largest inner
    // reaction (5 spans 15/38, 43/38; 4 spans 11/28, 8/7; 2 spans 3/8, 10/8).
    const Case cases[] = {{312.5, 6, 15.0 / 38, 43.0 / 38}, {250.0, 5, 11.0 / 28, 8.0 / 7}, {125.0, 3, 0.375, 1.25}};
    for (const Case& k : cases) {
        SetUp();
        Panel_Data.header.panel_width = k.width;
        Panel_Data.header.rib_count = k.ribs;
        Run();
        const Sill_Result& s = R().sill[0][0];
        EXPECT_NEAR(s.force_edge, (2.0 + 8.0 * 250 / k.width + k.edge_kn * 0.625 * 4.0) * 1000, 1e-6) << k.width;
        EXPECT_NEAR(s.force_inner, (1.0 + k.inner_kn * 0.625 * 4.0) * 1000, 1e-6) << k.width;
    }
}

// Widths around every change of the rib count int(W / a_r + 1.5), 2 to 5
// ribs: the chord's support forces stand at the real rib positions, add up
// to the whole line load and put load on every inner rib, for a uniform and
// a trapezoidal load and with overhangs (which lie outside the axis width
// and change neither the count nor the positions).
TEST_F(Member_Checks, RibForcesCarryTheWholeLineLoad) {
    const double widths[] = {70.0,  93.7,  93.8,  110.0, 125.0, 156.2, 156.3,
                             187.5, 200.0, 218.7, 218.8, 240.0, 250.0};
    const double loads[][2] = {{4.0, 4.0}, {2.0, 6.0}, {67.5, 67.5}};
    const double overhangs[][2] = {{0.0, 0.0}, {2.0, 3.0}};
    int seen[6] = {};
    for (double w : widths)
        for (const auto& o : overhangs)
            for (const auto& q : loads) {
                SCOPED_TRACE(testing::Message() << "W " << w << " overhangs " << o[0] << "/" << o[1] << " q "
                                                << q[0] << ".." << q[1]);
                SetUp();
                Panel_Header& h = Panel_Data.header;
                h.panel_width = w;
                h.overhang_left = o[0];
                h.overhang_right = o[1];
                h.rib_count = static_cast<int>(w / h.rib_spacing + 1.5);
                double f[8] = {};
                const int n = Panel_Rib_Forces(Test_Run(), q[0], q[1], f, 8);
                ASSERT_EQ(n, static_cast<int>(h.rib_count));
                ASSERT_GE(n, 2);
                ASSERT_LE(n, 5);
                ++seen[n];
                double sum = 0;
                for (int i = 0; i < n; ++i) sum += f[i];
                EXPECT_NEAR(sum, (q[0] + q[1]) / 2 * w / 100.0, 1e-9 * sum);
                for (int i = 1; i < n - 1; ++i) EXPECT_GT(f[i], 0.1 * q[0] * h.rib_spacing / 100.0) << i;

                Combination_Record& c = Panel_Data.design_table.groups[0].records[0];
                c.e_left = q[0];
                c.e_right = q[1];
                Run();
                const Sill_Result& s = R().sill[0][0];
                EXPECT_NEAR(s.force_edge, (2.0 + 8.0 * 250 / w + std::max(f[0], f[n - 1])) * 1000, 1e-6);
                if (n > 2) {
                    EXPECT_NEAR(s.force_inner, (1.0 + *std::max_element(f + 1, f + n - 1)) * 1000, 1e-6);
                    EXPECT_NEAR(R().inner_studs[0][0].force, s.force_inner, 1e-6);
                }
            }
    for (int n = 2; n <= 5; ++n) EXPECT_GT(seen[n], 0) << n << " ribs";
}

// The same line load on a frame changed between two calls, one input at a
// time: the forces follow the new rib positions, never the last chord's.
TEST_F(Member_Checks, RibForcesFollowEveryChangeOfTheFrame) {
    struct Change {
        const char* what;
        void (*apply)(Panel_Header&);
    };
    const Change changes[] = {
        {"none", [](Panel_Header&) {}},
        {"overhang left", [](Panel_Header& h) { h.overhang_left = 4.0; }},
        {"overhang right", [](Panel_Header& h) { h.overhang_right = 5.0; }},
        {"rib spacing", [](Panel_Header& h) { h.rib_spacing = 50.0; }},
        // The count follows the width and the spacing, not a stored value.
        {"rib count", [](Panel_Header& h) { h.rib_count = 3; }},
        {"width", [](Panel_Header& h) { h.panel_width = 260.0; }},
    };
    Panel_Header& h = Panel_Data.header;
    h.panel_width = 250.0;
    h.overhang_left = h.overhang_right = 0.0;
    h.rib_spacing = 62.5;
    h.rib_count = 5;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        double before[8] = {};
        ASSERT_GT(Panel_Rib_Forces(Test_Run(), 3.0, 5.0, before, 8), 0);
        c.apply(h);
        double f[8] = {};
        const int n = Panel_Rib_Forces(Test_Run(), 3.0, 5.0, f, 8);
        ASSERT_EQ(n, static_cast<int>(h.panel_width / h.rib_spacing + 1.5));
        // The ribs at the rib spacing from the left end of the axis width,
        // the last at its right end; the overhangs lie outside.
        const double L = h.panel_width * 10.0;
        double x[8], expected[8] = {};
        for (int i = 0; i < n; ++i) x[i] = i * h.rib_spacing * 10.0;
        x[n - 1] = L;
        ASSERT_EQ(Vm_Calc_Chord_Support_Forces(L, x, n, 3.0, 5.0, expected), 0);
        for (int i = 0; i < n; ++i) EXPECT_EQ(f[i], expected[i]) << i;
    }
}

// 110 cm at 62.5 cm: three ribs at 0, 62.5 and 110 cm. Under 67.5 kN/m the
// inner rib takes the middle reaction of two unequal spans l1, l2:
// M = -q (l1³ + l2³) / (8 (l1 + l2)), R = q (l1 + l2) / 2 - M / l1 - M / l2;
// its sill bearing is far beyond 1.
TEST_F(Member_Checks, NarrowPanelWithThreeRibsLoadsTheInnerRib) {
    Panel_Header& h = Panel_Data.header;
    h.panel_width = 110;
    h.rib_count = static_cast<int>(110 / h.rib_spacing + 1.5);
    ASSERT_EQ(h.rib_count, 3);
    Combination_Record& c = Panel_Data.design_table.groups[0].records[0];
    c.e_left = c.e_right = 67.5;
    Run();
    const double q = 67.5, l1 = 625, l2 = 475;
    const double m = -q * (l1 * l1 * l1 + l2 * l2 * l2) / (8 * (l1 + l2));
    const double inner = q * (l1 + l2) / 2 - m / l1 - m / l2;  // N
    const Sill_Result& s = R().sill[0][0];
    EXPECT_NEAR(s.force_inner, 1000.0 + inner, 1e-6);
    EXPECT_NEAR(s.stress_inner, s.force_inner / (120.0 * 120), 1e-9);
    EXPECT_GT(s.stress_inner / (s.kc90 * s.fc90_d), 1.0);
    EXPECT_GT(u[CHECK_SILL], 1.0);
}

TEST_F(Member_Checks, LvlSillInServiceClassOneWithoutTheAnnexSwitch) {
    struct Case {
        unsigned service_class;
        double factor;
    };
    for (const Case& k : {Case{1, 1.2}, Case{2, 1.0}}) {
        SetUp();
        annex.use_na21_sill_increase = 0;
        Panel_Header& h = Panel_Data.header;
        h.chords_alike = 0;
        h.bottom_chord_material = 19;
        h.bottom_chord_grade = 0;
        h.bottom_chord_width = 6;
        Panel_Data.fastener_codes.rib_service_class = k.service_class;
        Run();
        const Sill_Result& s = R().sill[0][0];
        const double gamma = Panel_Data.gamma_m[2];
        const double fc90 = Mat_Get_Fc90(19, 0, static_cast<int>(k.service_class), h.bottom_chord_orientation);
        ASSERT_GT(fc90, 0.0);
        EXPECT_NEAR(s.fc90_d, fc90 * s.kmod / gamma / 1000 * k.factor, 1e-12) << k.service_class;
        // Steico LVL: 1.25 (565 >= 120, 60 < 80), times 1.2 in class 1.
        EXPECT_NEAR(s.kc90, 1.25 * k.factor, 1e-12) << k.service_class;
    }
}

TEST_F(Member_Checks, BracedChordAndInPlaneBuckling) {
    Run();
    const Chord_Result free_chord = R().chord[0][0];
    EXPECT_LT(free_chord.kc, 1.0);
    EXPECT_NEAR(free_chord.radius, 0.289 * 60, 1e-12);
    EXPECT_EQ(free_chord.buckling_length, 1250.0);
    EXPECT_EQ(free_chord.beta_c, 0.2);
    Panel_Data.header.chords_braced = 1;
    Run();
    const Chord_Result& braced = R().chord[0][0];
    EXPECT_EQ(braced.kc, 1.0);
    EXPECT_NEAR(braced.utilisation, braced.stress / braced.fc0_d, 1e-12);
    EXPECT_NEAR(braced.utilisation, free_chord.utilisation * free_chord.kc, 1e-12);

    // A negative horizontal force compresses the other chord just as much.
    Panel_Data.header.chords_braced = 0;
    Panel_Data.design_table.groups[0].records[0].f_v = -8.0;
    Run();
    EXPECT_NEAR(R().chord[0][0].utilisation, free_chord.utilisation, 1e-12);
}

TEST_F(Member_Checks, ProductStudSections) {
    struct Case {
        const char* what;
        int sheathing2_on, half_bearing;
        bool gyration;  // the row's radius of gyration, else 0.289 b
        bool two_flanges;
    };
    const Case cases[] = {
        {"one sheathing", 0, 0, false, false},
        {"one sheathing, half bearing", 0, 1, true, false},
        {"two sheathings", 1, 0, true, true},
    };
    const Stud_Catalogue* table = Get_Wall_Stud_Catalogue(1000);
    ASSERT_GT(table->count, 1);
    const Stud_Product& row = table->rows[1];
    for (const Case& k : cases) {
        SetUp();
        Panel_Header& h = Panel_Data.header;
        h.rib_material = -12;
        h.rib_grade = 1;
        h.inner_ribs_like_outer = 1;
        h.sheathing2_on = k.sheathing2_on;
        if (k.sheathing2_on) {
            Simple_Free_Sheathing(1);
        }
        h.half_bearing = k.half_bearing;
        Run();
        const Stud_Result& s = R().outer_studs[0][0];
        EXPECT_EQ(s.area, k.two_flanges ? 2 * row.flange_thickness * row.width : row.width * row.flange_thickness)
            << k.what;
        EXPECT_NEAR(s.radius, k.gyration ? row.gyration_radius : row.width * 0.289, 1e-12) << k.what;
        EXPECT_EQ(s.fc0_k, table->material_values[2] * 1000) << k.what;
        EXPECT_EQ(s.beta_c, 0.1) << k.what;
        EXPECT_EQ(s.buckling_length, 2500.0) << k.what;
        // The inner ribs "like the outer" are the same product.
        const Stud_Result& inner = R().inner_studs[0][0];
        EXPECT_EQ(inner.area, s.area) << k.what;
        EXPECT_EQ(inner.radius, s.radius) << k.what;
    }
}

TEST_F(Member_Checks, TwoRibsGiveNoInnerStudValues) {
    // 125 cm at a spacing of 125 cm: two ribs.
    Panel_Data.header.standard_spacing = 0;
    Panel_Data.header.rib_spacing = 125.0;
    Panel_Data.results.inner_studs[0][0].force = 42.0;
    Run();
    EXPECT_EQ(u[CHECK_INNER_STUDS], 0.0);
    EXPECT_EQ(R().inner_studs[0][0].force, 42.0);
    EXPECT_EQ(Panel_Data.check_list.utilisations[CHECK_INNER_STUDS], 0.0);
}

// In characteristic mode the stud and sill checks take a combination part
// by part: a part of a variable load case counts on a stud only where it
// presses, and a load case with a horizontal force also from the right, as
// its mirror image. Panel 250 x 250 cm, ribs at 125 cm: three ribs, two
// spans l = 1.25 m of a continuous chord; annex in force (no overturning
// factor). LF2 G, LF5 wind F_v 8 kN: racking 1.5 x 8 x 2.5 / 2.5 = 12 kN
// on an edge stud. Two spans under a linear load q(0), q(l), q(2l): with
// 6 EI theta = l^3 (7 qa + 8 qb) / 60 at the right end of span 1 and
// l^3 (8 qa + 7 qb) / 60 at the left end of span 2, M1 = -(both) / (4 l),
// R0 = l (q(0)/3 + q(l)/6) + M1 / l, R2 = l (q(l)/6 + q(2l)/3) + M1 / l.
//  a) G 4 kN/m, wind suction -5 kN/m, row 1.35 LF2 + 1.5 LF5: uniform
//     loads give R0 = 3/8 q l, R1 = 10/8 q l. G: 3/8 x 5.4 x 1.25 =
//     2.53125 kN at the ends, 8.4375 kN inside; the suction would take
//     3/8 x 7.5 x 1.25 = 3.515625 off the ends: it does not count. Edge
//     stud 12 + 2.53125 = 14.53125 kN (not 11.015625), inner 8.4375 kN.
//  b) G from 6 to 2 kN/m, wind pressing from 0 to 4 kN/m, same row: as
//     entered q = 8.1, 8.4, 8.7: M1 = -1.05 l^2, R0 = 3.8125, R2 = 4.0625;
//     the wind from the right, mirrored (4 .. 0), q = 14.1, 8.4, 2.7: M1
//     the same, R0 = 1.25 (4.7 + 1.4) - 1.3125 = 6.3125 kN. Edge stud
//     12 + 6.3125 = 18.3125 kN (as entered only 16.0625); inner 21 -
//     6.3125 - 1.5625 = 13.125 kN either way.
TEST_F(Member_Checks, VariableVerticalPartsCountOnlyWherePressingAndFromBothSides) {
    struct Case {
        const char* what;
        double g_left, g_right, w_left, w_right;
        double edge, inner;  // kN
    };
    const Case cases[] = {
        {"wind suction", 4.0, 4.0, -5.0, -5.0, 14.53125, 8.4375},
        {"wind pressing on the lighter side", 6.0, 2.0, 0.0, 4.0, 18.3125, 13.125},
        {"the same entered the other way round", 2.0, 6.0, 4.0, 0.0, 18.3125, 13.125},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Load_Edge_Panel({250, 125, k.g_left, k.g_right, 0, k.w_left, k.w_right, 0, 0});
        ASSERT_EQ(Run_All(), 0);
        ASSERT_EQ(Panel_Data.header.rib_count, 3);
        int group = -1, record = -1;
        for (int gi = 0; gi < PANEL_GROUPS; ++gi)
            for (int ri = 0; ri < PANEL_GROUP_RECORDS; ++ri) {
                const Combination_Record& c = Panel_Data.design_table.groups[gi].records[ri];
                if (c.used && c.factor_a[1] == 1.35 && c.factor_a[4] == 1.5) group = gi, record = ri;
            }
        ASSERT_GE(group, 0);
        const Stud_Result& outer = R().outer_studs[group][record];
        const Stud_Result& inner = R().inner_studs[group][record];
        const Sill_Result& sill = R().sill[group][record];
        EXPECT_NEAR(outer.force, k.edge * 1000.0, 1e-6);
        EXPECT_NEAR(inner.force, k.inner * 1000.0, 1e-6);
        EXPECT_NEAR(sill.force_edge, k.edge * 1000.0, 1e-6);
        EXPECT_NEAR(sill.force_inner, k.inner * 1000.0, 1e-6);
        // The edge studs govern with this row; the deformation at the
        // ultimate limit state takes the sill's stress under them (A =
        // 120 x (60 + 30) mm² at either end).
        EXPECT_NEAR(Panel_Data.check_list.utilisations[CHECK_OUTER_STUDS], outer.utilisation, 1e-12);
        EXPECT_NEAR(R().uls_deformation[group][record].bearing_stress, k.edge * 1000.0 / 10800.0, 1e-9);
    }
}

// What the checks of vertical forces counted, kept in their results so
// that the list can print it: the pressing parts only, the side that
// governs and the chord model with its coefficients. Panels W = H = 250 cm
// (the racking term H/W |F_v,d| = 1.5 · 8 = 12 kN), characteristic loads:
// LF2 (G), LF3 (Q, ψ0 = 0.7), LF5 wind F_v = 8 kN; the combination of the
// wind leading, 1.35 G + 1.5 W + 1.05 Q.
//  - Roof suction: G 4, Q 2, wind -5 kN/m; 5 ribs at 62.5 cm. The net line
//    load 1.35 · 4 + 1.05 · 2 - 1.5 · 5 = 0, the pressing parts
//    5.4 + 2.1 = 7.5 kN/m counted, -7.5 kN/m left out. Chord continuous
//    over four equal spans: end support 11/28 q l, second 32/28 q l (beam
//    tables): edge 11/28 · 7.5 · 0.625 + 12 = 13.8415 kN (simple spans
//    would give q l / 2 = 2.344 kN, 14.344 kN).
//  - Lifting point load: G 0.5 kN and wind -1.5 kN on the edge rib, no line
//    load; counted 1.35 · 0.5 = 0.675 kN, left out 1.5 · -1.5 = -2.25 kN
//    (net -1.575 kN); edge 0.675 + 12 = 12.675 kN.
//  - Mirrored: 3 ribs at 125 cm, G 6 .. 2, wind 0 .. 4 kN/m. From the right
//    the wind is 4 .. 0: q = 14.1 .. 2.7 kN/m, the left end governs. Two
//    equal spans l under a linear load, three-moment equation with the
//    terms q l³/4 (uniform) and 7/60, 8/60 q l³ (triangle, peak away from /
//    at the middle support): unit load at the left end (1 .. 0): M1 =
//    -(0.125 + 0.0583 + 0.0667) l² / 4 = -l²/16, R0 = (1/4 + 1/6 - 1/16) l
//    = 17/48 l; unit load at the right end: 3/8 - 17/48 = 1/48.
//    A = (17/48 · 14.1 + 1/48 · 2.7) · 1.25 = 6.3125 kN, edge 18.3125 kN.
TEST_F(Member_Checks, CountedLoadsSideAndChordModelAreKept) {
    struct Case {
        const char* what;
        Edge_Panel panel;
        int ribs, rib, mirrored;
        double point, dropped_point, q_left, q_right, dropped_left;
        // c_own + c_other: the support coefficient under an even load;
        // c_own, c_other of a load at the rib's own end and at the other
        // (< 0: not derived here).
        double c_sum, c_own, c_other, line, edge;  // line and edge force in kN
    };
    const Case cases[] = {
        {"roof suction", ROOF_SUCTION, 5, 0, 0, 0, 0, 7.5, 7.5, -7.5, 11.0 / 28, -1, -1, 11.0 / 28 * 7.5 * 0.625,
         12 + 11.0 / 28 * 7.5 * 0.625},
        {"lifting point load", LIFTING_POINT_LOAD, 5, 0, 0, 0.675, -2.25, 0, 0, 0, 11.0 / 28, -1, -1, 0, 12.675},
        {"mirrored", MIRRORED, 3, 0, 1, 0, 0, 14.1, 2.7, 0, 3.0 / 8, 17.0 / 48, 1.0 / 48, 6.3125, 18.3125},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Load_Edge_Panel(k.panel);
        ASSERT_EQ(Run_All(), 0);
        ASSERT_EQ(Panel_Data.header.rib_count, k.ribs);
        // The combination of the wind leading, with Q accompanying where given.
        int group = -1, record = -1;
        for (int gi = 0; gi < PANEL_GROUPS; ++gi)
            for (int ri = 0; ri < PANEL_GROUP_RECORDS; ++ri) {
                const Combination_Record& c = Panel_Data.design_table.groups[gi].records[ri];
                const bool with_q = k.panel.q == 0 || std::fabs(c.factor_a[2] * c.factor_b[2] - 1.05) < 1e-9;
                if (c.used && c.factor_a[1] == 1.35 && c.factor_a[4] * c.factor_b[4] == 1.5 && with_q)
                    group = gi, record = ri;
            }
        ASSERT_GE(group, 0);
        const Combination_Record& c = Panel_Data.design_table.groups[group].records[record];
        const Sill_Result& sill = R().sill[group][record];
        const Stud_Result& outer = R().outer_studs[group][record];
        for (const Counted_Rib_Load* counted : {&sill.counted_edge, &outer.counted}) {
            const Counted_Rib_Load& e = *counted;
            EXPECT_EQ(e.formed, 1);
            EXPECT_EQ(e.ribs, k.ribs);
            EXPECT_TRUE(e.rib == 0 || e.rib == k.ribs - 1) << "an end rib, not " << e.rib;
            if (k.mirrored) {
                EXPECT_EQ(e.rib, k.rib);
                EXPECT_EQ(e.sides, 2);
                EXPECT_EQ(e.mirrored, 1);
            }
            EXPECT_NEAR(e.point_load, k.point, 1e-9);
            EXPECT_NEAR(e.point_dropped, k.dropped_point, 1e-9);
            EXPECT_NEAR(e.q_left, k.q_left, 1e-9);
            EXPECT_NEAR(e.q_right, k.q_right, 1e-9);
            EXPECT_NEAR(e.q_left_dropped, k.dropped_left, 1e-9);
            EXPECT_EQ(e.span, k.panel.spacing_cm * 10);
            // The coefficients of the end the force stands at (the other
            // end's are the same mirrored).
            EXPECT_NEAR(e.c_left + e.c_right, k.c_sum, 1e-9);
            if (k.c_own >= 0) {
                EXPECT_NEAR(e.rib == 0 ? e.c_left : e.c_right, k.c_own, 1e-9);
                EXPECT_NEAR(e.rib == 0 ? e.c_right : e.c_left, k.c_other, 1e-9);
            }
            EXPECT_NEAR(e.line_force, k.line, 1e-9);
            EXPECT_NEAR((e.c_left * e.q_left + e.c_right * e.q_right) * e.span / 1000, e.line_force, 1e-9);
            EXPECT_NEAR(e.racking, 12.0, 1e-9);
            EXPECT_NEAR(e.force, k.edge, 1e-9);
        }
        EXPECT_NEAR(sill.force_edge, k.edge * 1000, 1e-6);
        EXPECT_NEAR(outer.force, k.edge * 1000, 1e-6);
        // What the combination itself holds (as entered): the net loads.
        if (!k.mirrored) {
            EXPECT_NEAR(c.e_left, k.q_left + k.dropped_left, 1e-9);
            EXPECT_NEAR(c.values_a[0], k.point + k.dropped_point, 1e-9);
        }
    }
}

// The inner stud of the roof-suction case: the second rib of four equal
// spans carries 32/28 q l = 8/7 · 7.5 · 0.625 = 5.3571 kN, the suction left
// out; no racking term.
TEST_F(Member_Checks, CountedLoadOfTheInnerStud) {
    Panel_Header& h = Panel_Data.header;
    h.panel_width = 250;
    h.panel_height = 250;
    h.standard_spacing = 0;
    h.rib_spacing = 62.5;
    Panel_Data.input_mode = 1;
    Panel_Data.load_cases[1].active = 1;
    Panel_Data.load_cases[1].e_left = Panel_Data.load_cases[1].e_right = 4;
    Panel_Data.load_cases[2].active = 1;
    Panel_Data.load_cases[2].e_left = Panel_Data.load_cases[2].e_right = 2;
    Load_Case_Record& w = Panel_Data.load_cases[4];
    w.active = 1;
    w.f_v = 8.0;
    w.e_left = w.e_right = -5;
    ASSERT_EQ(Run_All(), 0);
    int found = 0;
    for (int gi = 0; gi < PANEL_GROUPS; ++gi)
        for (int ri = 0; ri < PANEL_GROUP_RECORDS; ++ri) {
            const Combination_Record& c = Panel_Data.design_table.groups[gi].records[ri];
            if (!c.used || c.factor_a[4] * c.factor_b[4] != 1.5 || std::fabs(c.factor_a[2] * c.factor_b[2] - 1.05) > 1e-9 ||
                c.factor_a[1] != 1.35)
                continue;
            ++found;
            const Counted_Rib_Load& i = R().inner_studs[gi][ri].counted;
            EXPECT_TRUE(i.rib == 1 || i.rib == 3) << i.rib;
            EXPECT_NEAR(i.c_left + i.c_right, 32.0 / 28, 1e-9);
            EXPECT_NEAR(i.q_left, 7.5, 1e-9);
            EXPECT_NEAR(i.q_left_dropped, -7.5, 1e-9);
            EXPECT_EQ(i.racking, 0.0);
            EXPECT_NEAR(i.force, 8.0 / 7 * 7.5 * 0.625, 1e-9);
            EXPECT_NEAR(R().sill[gi][ri].counted_inner.force, i.force, 1e-12);
        }
    EXPECT_GE(found, 1);
}

// The chord's coefficients follow the panel's ribs from one analysis to the
// next of the same run: the rib count changes (W = 250 cm at 62.5 and at
// 125 cm), then the width and the axes with the count kept (W = 125 cm at
// 62.5 cm, three ribs again; W = 300 and 250 cm at 100 cm, four ribs, the
// last span of the second 50 cm), and back. Under an even load an end
// support of a continuous chord takes 11/28 q l over four equal spans,
// 0.4 q l over three and 3/8 q l over two (beam tables); the coefficients
// of the two ends add up to that. With the uneven spans the coefficients
// times the counted line load give the support force solved for it.
TEST_F(Member_Checks, ChordCoefficientsFollowTheRibsFromOneAnalysisToTheNext) {
    struct Step {
        double width_cm, spacing_cm;
        int ribs;
        double c_sum;
    };
    const Step steps[] = {{250, 62.5, 5, 11.0 / 28}, {250, 125, 3, 3.0 / 8}, {125, 62.5, 3, 3.0 / 8},
                          {300, 100, 4, 0.4},        {250, 100, 4, -1},     {300, 100, 4, 0.4},
                          {250, 62.5, 5, 11.0 / 28}, {250, 125, 3, 3.0 / 8}};
    Panel_Header& h = Panel_Data.header;
    h.panel_height = 250;
    h.standard_spacing = 0;
    Panel_Data.input_mode = 1;
    Load_Case_Record& g = Panel_Data.load_cases[1];
    g.active = 1;
    g.e_left = g.e_right = 4;
    Panel_Data.load_cases[4].active = 1;
    Panel_Data.load_cases[4].f_v = 8.0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.width_cm << " cm at " << step.spacing_cm << " cm");
        h.panel_width = step.width_cm;
        h.rib_spacing = step.spacing_cm;
        ASSERT_EQ(Run_All(), 0);
        ASSERT_EQ(h.rib_count, step.ribs);
        int seen = 0;
        for (int gi = 0; gi < PANEL_GROUPS; ++gi)
            for (int ri = 0; ri < PANEL_GROUP_RECORDS; ++ri) {
                const Combination_Record& c = Panel_Data.design_table.groups[gi].records[ri];
                if (!c.used || c.position == 0) continue;
                ++seen;
                const Counted_Rib_Load& e = R().sill[gi][ri].counted_edge;
                ASSERT_EQ(e.formed, 1);
                EXPECT_EQ(e.ribs, step.ribs);
                EXPECT_EQ(e.span, step.spacing_cm * 10);
                if (step.c_sum > 0) {
                    EXPECT_NEAR(e.c_left + e.c_right, step.c_sum, 1e-9);
                }
                EXPECT_NEAR((e.c_left * e.q_left + e.c_right * e.q_right) * e.span / 1000, e.line_force, 1e-9);
                EXPECT_NEAR(R().outer_studs[gi][ri].counted.c_left, e.c_left, 1e-12);
                EXPECT_NEAR(R().outer_studs[gi][ri].counted.c_right, e.c_right, 1e-12);
            }
        EXPECT_GE(seen, 2);
    }
}

// The text after the first occurrence of key (from `from` on) to the end
// of its line, "" when missing; the list in UTF-8.
std::string After(const std::string& text, const std::string& key, std::size_t from = 0) {
    const std::size_t at = text.find(key, from);
    if (at == std::string::npos) return "";
    const std::size_t end = text.find('\n', at);
    return text.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

// The list of the roof-suction panel (as in CountedLoadsSideAndChordModelAreKept):
// the governing combination prints its net line load 0.000 kN/m; the sill
// and the edge studs print what they counted (7.5 kN/m pressing, -7.5 left
// out) and the chord model, so that the force is rebuilt from the page:
// A_q = c q l with the printed c, q, l, then F_Rand + A_q + H/B |F_v,d|
// = 0 + 0.3929 · 7.5 · 0.625 + 12 = 13.842 kN. The mirrored case names
// its side; the lifting point load prints 0.675 kN counted.
TEST_F(Member_Checks, ListRebuildsTheStudForceFromWhatItPrints) {
    struct Case {
        const char* what;
        Edge_Panel panel;
        double point;         // kN, the counted point load at the rib
        double q_left;        // kN/m, the counted line load at both ends
        double q_right;
        const char* side;     // the direction named, nullptr for none
        double edge;          // N
    };
    const Case cases[] = {
        {"roof suction", ROOF_SUCTION, 0.0, 7.5, 7.5, nullptr, 12000 + 11.0 / 28 * 7.5 * 625},
        {"lifting point load", LIFTING_POINT_LOAD, 0.675, 0.0, 0.0, nullptr, 12675},
        {"mirrored", MIRRORED, 0.0, 14.1, 2.7, "von rechts (gespiegelt) maßgebend", 18312.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Load_Edge_Panel(k.panel);
        double total = 0;
        ASSERT_EQ(Run_All(&total), 0);
        // The list alone: its drawings would be plot files in the working
        // directory.
        Panel_Data.print_settings.print_options = 0;
        Oli_Capture list;
        ASSERT_EQ(Write_Output_Document(Test_Run(), list.File(), total), 0);
        const std::string text = cp437::To_Utf8(list.Text());
        // The sill's k_c,90 with the clear distance it was taken for: the
        // rib spacing less the rib's 60 mm; 565 mm and 1190 mm are both
        // at least 2 · 60 mm: 1.25 for the sill of softwood.
        char kc90[96];
        std::snprintf(kc90, sizeof kc90, "k╬\\c90╬r = 1.25 n. DIN EN 1995-1-1, 6.1.5, l╬\\1╬r = %.0f mm",
                      k.panel.spacing_cm * 10 - 60);
        EXPECT_NE(text.find(kc90), std::string::npos) << kc90;
        // The edge studs' chapter: what it counted, and the sum rebuilt.
        const std::size_t chapter = text.find("Nachweis der vertikalen Randrippen");
        ASSERT_NE(chapter, std::string::npos);
        if (k.side)
            EXPECT_NE(After(text, "Gezählt auf der", chapter).find(k.side), std::string::npos);
        else
            EXPECT_EQ(After(text, "Gezählt auf der", chapter).find("gespiegelt"), std::string::npos);
        double c1 = 0, q1 = 0, c2 = 0, q2 = 0, l = 0, a = 0;
        const std::string model = After(text, "A╬\\q╬r = ", text.find("Gezählt auf der", chapter));
        if (model.rfind("c q l = ", 0) == 0) {
            ASSERT_EQ(std::sscanf(model.c_str(), "c q l = %lf ∙ %lf kN/m ∙ %lf m = %lf", &c1, &q1, &l, &a), 4) << model;
            EXPECT_EQ(k.q_left, k.q_right) << model;
            q2 = q1;
            EXPECT_NEAR(a, c1 * q1 * l, 0.0005 + 0.00005 * q1 * l) << model;
            c1 /= 2, c2 = c1;  // the one factor is the sum of both ends'
        } else {
            ASSERT_EQ(std::sscanf(model.c_str(), "(c╬\\l╬r q╬\\l╬r + c╬\\r╬r q╬\\r╬r) l = (%lf ∙ %lf + %lf ∙ %lf) kN/m ∙ %lf m = %lf",
                                  &c1, &q1, &c2, &q2, &l, &a), 6)
                << model;
        }
        // A from the printed coefficients (4 decimals) and loads.
        EXPECT_NEAR(a, (c1 * q1 + c2 * q2) * l, 0.0005 + 0.00005 * (q1 + q2) * l) << model;
        double point = 0, line = 0, height = 0, width = 0, f_v = 0, sum = 0;
        const std::string summed = After(text, "|F╬\\v,d╬r| = ", chapter);
        ASSERT_EQ(std::sscanf(summed.c_str(), "%lf + %lf + %lf/%lf ∙ %lf = %lf", &point, &line, &height, &width, &f_v, &sum), 6)
            << summed;
        EXPECT_EQ(line, a);
        // The loads counted stand in the figures of the force.
        EXPECT_NEAR(point, k.point, 0.0005) << summed;
        EXPECT_NEAR(q1, k.q_left, 0.0005) << model;
        EXPECT_NEAR(q2, k.q_right, 0.0005) << model;
        EXPECT_NEAR(sum, point + line + height / width * f_v, 0.0015);
        double printed = 0;
        ASSERT_EQ(std::sscanf(After(text, "σ╬\\c╬r = ", chapter).c_str(), "%lf", &printed), 1);
        EXPECT_NEAR(printed, k.edge, 0.5);
        EXPECT_NEAR(printed, sum * 1000, 1.0) << "the force printed is the sum printed";
    }
}

// The stud forces kept within an analysis are the run's own, and its reset
// forgets them. A second run over the same panel record stands for a
// second process in its first analysis, numbered as the first run's (each
// process counts its analyses from 1), on another project at the same
// record. The edge stud by hand, as above: N = P + F_v H / W + 3/8 q a_r
// with F_v 8 kN, H / W = 2, q 4 kN/m, a_r 0.625 m:
//   P = 2 kN: 2 + 16 + 0.9375 = 18.9375 kN; P = 5 kN: 21.9375 kN;
//   P = 3 kN: 19.9375 kN.
TEST_F(Member_Checks, StudForcesFollowTheirRun) {
    ASSERT_EQ(Run(), 0);
    Combination_Record& c = Panel_Data.design_table.groups[0].records[0];
    Stud_Result r{};
    Open_Run_Memos(Test_Run());
    const unsigned int number = Panel_Run(Test_Run());
    Compute_Outer_Stud_Utilisation(Test_Run(), 0, 0, &r);
    EXPECT_NEAR(r.force, 18937.5, 1e-9) << "the first run's project";
    Close_Run_Memos(Test_Run());

    const auto second = std::make_unique<Panel_Run_State>(Panel_Data);
    c.values_a[0] = 5.0;
    Open_Run_Memos(*second);
    second->kmod_memo.run_number = number;
    Compute_Outer_Stud_Utilisation(*second, 0, 0, &r);
    EXPECT_NEAR(r.force, 21937.5, 1e-9) << "the second run's project, not the first's forces";

    // The reset puts the second run back to a fresh process; its first
    // analysis again carries the number, on a third project.
    Reset_Panel_Run(*second);
    SetUp();
    c.values_a[0] = 3.0;
    Open_Run_Memos(*second);
    second->kmod_memo.run_number = number;
    Compute_Outer_Stud_Utilisation(*second, 0, 0, &r);
    EXPECT_NEAR(r.force, 19937.5, 1e-9) << "nothing kept from before the reset";
    Close_Run_Memos(*second);
}

TEST_F(Member_Checks, GoverningCombinationOfTheMemberChecks) {
    Combination_Record& c = Add_Record(0, 1, 8.0, 6.0);
    c.values_a[0] = 2.0;
    c.values_a[1] = 1.0;
    Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, nullptr, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
    EXPECT_EQ(R().governing[CHECK_SILL].record, 1);
    EXPECT_EQ(R().governing[CHECK_OUTER_STUDS].record, 1);
    EXPECT_EQ(R().governing[CHECK_INNER_STUDS].record, 1);
    EXPECT_EQ(R().governing[CHECK_CHORD].record, 0) << "same horizontal force: the first keeps it";
}

TEST_F(Member_Checks, ServiceabilityDeformation) {
    Panel_Data.sheathing_values.horizontal_joints[0] = 1;
    Add_Service_Record(0, 0, 6.0);
    Run();
    const Deformation_Result& d = R().sls_deformation[0][0];
    const double K = 300.0, G = 1000.0, E = 11000.0, t = 12.0, F = 6000.0;
    EXPECT_EQ(d.limit, 2500.0 / 150);
    EXPECT_NEAR(d.stiffness, K, 1e-9) << "K_ser unreduced";
    EXPECT_NEAR(d.e_modulus, E, 1e-9);
    EXPECT_NEAR(d.g_modulus, G, 1e-9);
    // One horizontal joint: the fastener lines 2 W + W + 2 H.
    EXPECT_NEAR(d.u_fastener, (2 * 1250 + 1250 + 2 * 2500) * 50 / K / (1250.0 * 1250) * F, 1e-9);
    EXPECT_NEAR(d.u_shear, F / G / t * 2, 1e-9);
    // Sill stress of the overturning moment on the two end areas.
    EXPECT_NEAR(d.bearing_stress, 2500.0 * F / 1250 / 10800, 1e-12);
    EXPECT_NEAR(d.bearing_strength, 2.5, 1e-12);
    EXPECT_NEAR(d.utilisation, d.u_total / d.limit, 1e-12);
    EXPECT_NEAR(d.u_total, d.u_fastener + d.u_shear + d.u_strain + d.u_bearing, 1e-12);
}

// Two sheathings are two springs side by side: the same head deflection
// u in both, the forces add up. Per sheathing s the slip stiffness is
// K_s W² / (L_s a_v,s) with its own fastener lines L_s = 2 W + n_h,s W +
// 2 H + n_v,s H, the shear stiffness G_s t_s W / H; so
//   u_k = F / sum_s (K_s W² / (L_s a_v,s)),  u_G = F H / (W sum_s G_s t_s).
// The mean (K_0 + K_1) / ((a_0 + a_1) / 2) and (G_0 + G_1) / 2 (t_0 + t_1)
// overstate the stiffness when the closer spacing has the weaker
// fasteners: (a_1 - a_0)(K_0 a_1 - K_1 a_0) < 0.
// Panel 125 x 250 cm, F = 6 kN (serviceability, mean values) and the
// design combination's 8 kN (ultimate: K and G over gamma = (1.0 + 1.3) /
// 2 = 1.15 of each free sheathing with the ribs, K with 2/3 in front).
TEST_F(Member_Checks, TwoSheathingsActAsSpringsSideBySide) {
    struct Sheet {
        double K, a, G, t, joints;
    };
    struct Case {
        const char* what;
        Sheet s[2];
        double old_mean_error;  // u_k of the mean rule against the springs' (serviceability)
    };
    const Case cases[] = {
        // Alike: the mean and the sum agree.
        {"alike", {{300, 50, 1000, 12, 0}, {300, 50, 1000, 12, 0}}, 1.0},
        // Staples at 50 mm beside screws at 80 mm: sum K/a = 200/50 +
        // 1200/80 = 19 N/mm² against 2 x 1400 / 130 = 21.54: the mean took
        // u_k 12 % too small (19 / 21.54 = 0.882).
        {"staples 50 mm, screws 80 mm", {{200, 50, 1080, 15, 0}, {1200, 80, 830, 13, 0}}, 19.0 / (2800.0 / 130)},
        // The close spacing with the stiff fasteners: 1000/30 + 200/150 =
        // 34.67 against 2 x 1200 / 180 = 13.33.
        {"stiff and close beside soft and wide", {{1000, 30, 1000, 12, 0}, {200, 150, 900, 10, 0}}, 34.6666666667 / 13.3333333333},
        // Each sheathing with its own joints.
        {"joint in sheathing 1 only", {{300, 50, 1000, 12, 1}, {300, 50, 1000, 12, 0}}, 0.0},
    };
    const double W = 1250, H = 2500;
    for (const Case& k : cases) {
        SetUp();
        Panel_Data.header.sheathing2_on = 1;
        Simple_Free_Sheathing(1);
        double slip_sls = 0, slip_uls = 0, shear_sls = 0, shear_uls = 0;
        for (int s = 0; s < 2; ++s) {
            const Sheet& sh = k.s[s];
            Fake.k_ser[s] = sh.K;
            Panel_Data.sheathing_values.fastener_spacing[s] = sh.a;
            Panel_Data.free_materials[s].g_mean[3] = sh.G;
            Panel_Data.sheathing_values.sheathing_thickness[s] = sh.t;
            Panel_Data.sheathing_values.horizontal_joints[s] = sh.joints;
            const double L = 2 * W + sh.joints * W + 2 * H;
            slip_sls += sh.K * W * W / (L * sh.a);
            slip_uls += 2.0 / 3.0 / 1.15 * sh.K * W * W / (L * sh.a);
            shear_sls += sh.G * sh.t * W / H;
            shear_uls += sh.G / 1.15 * sh.t * W / H;
        }
        Add_Service_Record(0, 0, 6.0);
        Run();
        const Deformation_Result& sls = R().sls_deformation[0][0];
        EXPECT_NEAR(sls.u_fastener, 6000.0 / slip_sls, 1e-9) << k.what;
        EXPECT_NEAR(sls.u_shear, 6000.0 / shear_sls, 1e-9) << k.what;
        EXPECT_NEAR(sls.u_total, sls.u_fastener + sls.u_shear + sls.u_strain + sls.u_bearing, 1e-12) << k.what;
        const Deformation_Result& uls = R().uls_deformation[0][0];
        EXPECT_NEAR(uls.u_fastener, 8000.0 / slip_uls, 1e-9) << k.what;
        EXPECT_NEAR(uls.u_shear, 8000.0 / shear_uls, 1e-9) << k.what;
        // What the list shows: each sheathing's own values.
        EXPECT_EQ(sls.sheathings, 2) << k.what;
        for (int s = 0; s < 2; ++s) {
            EXPECT_NEAR(sls.sheathing_stiffness[s], k.s[s].K, 1e-9) << k.what;
            EXPECT_NEAR(sls.sheathing_g_modulus[s], k.s[s].G, 1e-9) << k.what;
            EXPECT_EQ(sls.sheathing_spacing[s], k.s[s].a) << k.what;
            EXPECT_EQ(sls.sheathing_thickness[s], k.s[s].t) << k.what;
            EXPECT_NEAR(uls.sheathing_stiffness[s], 2.0 / 3.0 / 1.15 * k.s[s].K, 1e-9) << k.what;
        }
        if (k.old_mean_error > 0) {
            // The mean rule's slip term against the springs' (no joints).
            const double mean = (k.s[0].K + k.s[1].K) / ((k.s[0].a + k.s[1].a) / 2);
            const double old_u = (2 * W + 2 * H) / mean / (W * W) * 6000.0;
            EXPECT_NEAR(old_u / sls.u_fastener, k.old_mean_error, 1e-6) << k.what;
        }
    }
}

// The deformation chapters of a list's text (UTF-8): the ultimate limit
// state's and the serviceability's, which runs to the end.
void Deformation_Chapters(const std::string& text, std::string* ultimate, std::string* service) {
    const std::size_t uls = text.find("Nachweis der Verformung im Grenzzustand der Tragfähigkeit");
    const std::size_t sls = text.find("Nachweis der Verformung im Grenzzustand der Gebrauchstauglichkeit");
    ASSERT_NE(uls, std::string::npos);
    ASSERT_NE(sls, std::string::npos);
    *ultimate = text.substr(uls, sls - uls);
    *service = text.substr(sls);
}

// The deformation chapters name design values as such, with the mean
// value and the gamma_M they come from, and the serviceability bearing
// stress with its source. The panel of the hand calculation: free sheathing
// G_mean 1000 N/mm² with gamma_M 1.0, C24 frame E_0,mean 11000, f_c,90,k
// 2.5 N/mm² with gamma_M 1.3; at the ultimate limit state gamma =
// (1.0 + 1.3) / 2 = 1.15: G_d = 1000 / 1.15 = 869.6, E_d = 11000 / 1.3 =
// 8461.5, f_c90,d = 2.5 / 1.3 = 1.92. Serviceability F = 6 kN: sigma_c90 =
// (H/B F) / ((A_li + A_re) / 2) = (2500 / 1250 · 6000) / 10800 = 1.11
// N/mm², the vertical loads not in it; the limit H/150 = 16.7 mm.
TEST_F(Member_Checks, DeformationChaptersNameTheirValuesAndSources) {
    Add_Service_Record(0, 0, 6.0);
    double total = 0;
    ASSERT_EQ(Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]), 0);
    Panel_Data.print_settings.print_options = 0;  // the list alone, no plot files
    Oli_Capture list;
    ASSERT_EQ(Write_Output_Document(Test_Run(), list.File(), total), 0);
    std::string ultimate, service;
    Deformation_Chapters(cp437::To_Utf8(list.Text()), &ultimate, &service);
    if (HasFatalFailure()) return;
    struct Case {
        const std::string* chapter;
        const char* text;
    };
    const Case cases[] = {
        {&ultimate, "γ╬\\M╬r = (γ╬\\M,Beplankung╬r + γ╬\\M,Rippen╬r) / 2 = (1.00 + 1.30) / 2 = 1.150"},
        {&ultimate, "G╬\\d╬r = G╬\\mean╬r / γ╬\\M╬r = 1000 / 1.150 = 869.6 N/mm╬/2╬r"},
        {&ultimate, "K╬\\u,d╬r = 2/3 K╬\\ser╬r / γ╬\\M╬r = 2/3 ∙ 300.0 / 1.150 = 173.9 N/mm"},
        {&ultimate, "E╬\\d╬r = E╬\\0,mean╬r / γ╬\\M,Rippen╬r = 11000 / 1.30 = 8461.5 N/mm╬/2╬r"},
        {&ultimate, "f╬\\c90,d╬r = f╬\\c90,k╬r / γ╬\\M,Rippen╬r = 2.50 / 1.30 = 1.92 N/mm╬/2╬r"},
        {&ultimate, "u╬\\zul╬r = H/100 = 25.0 mm"},
        // (3 · 7200 · 2500 + (7200 + 7200) · 1250) / (3 · 2500 + 2 · 1250) = 7200.
        {&ultimate, "= 7200.0 mm╬/2╬r (mittlerer Querschnitt der Rippen und Gurte)"},
        {&ultimate, "(aus dem Nachweis der Schwellenpressung, mit den vertikalen Lasten)"},
        {&ultimate, "∙ 1 mm = "},
        {&service, "a╬\\v╬r = 50 mm, G╬\\mean╬r = 1000.0 N/mm╬/2╬r, t = 12.0 mm"},
        {&service, "E╬\\0,mean╬r = 11000 N/mm╬/2╬r, f╬\\c90,k╬r = 2.50 N/mm╬/2╬r"},
        {&service, "u╬\\zul╬r = H/150 = 16.7 mm"},
        {&service, "σ╬\\c90╬r = 12000 / ((10800 + 10800) / 2) = 1.11 N/mm╬/2╬r"},
        {&service, "(aus der Horizontalkraft allein; "},
        {&service, "u╬\\G╬r = F H / (G╬\\mean╬r t B)"},
        {&service, "u╬\\G╬r = 6000 ∙ 2500 / (1000.0 ∙ 12.0 ∙ 1250) = 1.00 mm"},
        {&service, "K╬\\d╬r = F / Σ u = "},
    };
    for (const Case& k : cases) EXPECT_NE(k.chapter->find(k.text), std::string::npos) << k.text << "\n" << *k.chapter;
    // No design value under a mean label.
    EXPECT_EQ(ultimate.find("G╬\\mean╬r = 869"), std::string::npos);
    EXPECT_EQ(ultimate.find("E╬\\0,mean╬r = 8461"), std::string::npos);
}

TEST_F(Member_Checks, NoHorizontalForceGivesNoDeflection) {
    Add_Service_Record(0, 0, 0.0);
    EXPECT_EQ(Run(), 0);
    const Deformation_Result& d = R().sls_deformation[0][0];
    EXPECT_EQ(d.u_total, 0.0);
    EXPECT_EQ(d.utilisation, 0.0);
    EXPECT_EQ(d.panel_stiffness, 0.0) << "printed as ---";
}

TEST_F(Member_Checks, ChordSectionOfTheMeanArea) {
    Panel_Header& h = Panel_Data.header;
    h.chords_alike = 0;
    h.chord_width = 6;
    h.bottom_chord_width = 10;
    Run();
    // n studs 60 x 120 over H' and both chords with their own widths over W'.
    const double expected = (3 * 7200.0 * 2500 + (60 * 120.0 + 100 * 120.0) * 1250) / 10000;
    EXPECT_NEAR(R().uls_deformation[0][0].area, expected, 1e-9);
}


// The paragraph (UTF-8) of `text` that holds `part`, from `from` on; "".
std::string Paragraph_With(const std::string& text, const std::string& part, std::size_t from = 0) {
    const std::size_t at = text.find(part, from);
    if (at == std::string::npos) return "";
    const std::size_t begin = text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

// A line load changing sign on a chord over three ribs (W = 125 cm, two
// spans l = 62.5 cm), characteristic loads: LF3 alone, 2 kN/m at the left
// end to -2 kN/m at the right, 1.5 Q: q = 3 .. -3 kN/m, pressing on
// 0 .. 62.5 cm, lifting on 62.5 .. 125 cm. Two equal spans under a
// triangle on one span, peak q at the outer end (three-moment equation, 6 EI
// theta = 7/60 q l^3 at the middle support): M_1 = -7/240 q l^2, so the
// outer support of the loaded span takes 73/240 q l, the middle 54/240 q l
// and the far end -7/240 q l. At the left end rib the pressing stretch gives
// 73/240 * 3 * 0.625 = 0.570 kN and the lifting stretch, through the
// continuity of the chord, 7/240 * 3 * 0.625 = +0.055 kN, which presses
// there and counts: A_T = 0.625 kN = q l / 3. The page names both stretches
// with their support forces and sums them; the sill takes the larger end
// force for both ends, each over its own area, and says so.
TEST_F(Member_Checks, StretchesOfALoadChangingSignAreListedWithTheirForces) {
    Panel_Header& h = Panel_Data.header;
    h.panel_width = 125;
    h.standard_spacing = 0;
    h.rib_spacing = 62.5;
    Panel_Data.input_mode = 1;
    for (Load_Case_Record& lc : Panel_Data.load_cases) lc = Load_Case_Record{};
    Panel_Data.self_weight_auto = 0;
    Load_Case_Record& q = Panel_Data.load_cases[2];
    q.active = 1;
    q.e_left = 2.0;
    q.e_right = -2.0;
    double total = 0;
    ASSERT_EQ(Run_All(&total), 0);
    ASSERT_EQ(h.rib_count, 3);
    const Governing_Pair g = R().governing[CHECK_OUTER_STUDS];
    const Counted_Rib_Load& c = R().outer_studs[g.group][g.record].counted;
    ASSERT_EQ(c.stretches, 2);
    const double ql = 3.0 * 0.625;
    EXPECT_NEAR(c.stretch_part[0], 73.0 / 240.0 * ql, 1e-9);
    EXPECT_NEAR(c.stretch_part[1], 7.0 / 240.0 * ql, 1e-9);
    EXPECT_NEAR(c.stretch_force, ql / 3.0, 1e-9);
    Oli_Capture list;
    ASSERT_EQ(Write_Output_Document(Test_Run(), list.File(), total), 0);
    const std::string text = cp437::To_Utf8(list.Text());
    const std::size_t studs = text.find("Nachweis der vertikalen Randrippen");
    ASSERT_NE(studs, std::string::npos);
    for (const char* line : {"x = 0 bis 62.5 cm, q = 3.000 bis 0.000 kN/m (linear): A╬\\T,1╬r = 0.570 kN",
                             "x = 62.5 bis 125 cm, q = 0.000 bis -3.000 kN/m (linear): A╬\\T,2╬r = 0.055 kN",
                             "A╬\\T╬r = 0.570 + 0.055 = 0.625 kN"})
        EXPECT_NE(text.find(line, studs), std::string::npos) << line << "\n" << Paragraph_With(text, "A╬\\T╬r", studs);
    // The sill: the larger end force over each end's own area.
    const std::size_t sill = text.find("Nachweis der Schwellenpressung");
    ASSERT_NE(sill, std::string::npos);
    const Sill_Result& s = R().sill[R().governing[CHECK_SILL].group][R().governing[CHECK_SILL].record];
    EXPECT_NE(text.find("Rand╬r die größere Kraft beider Randrippen (", sill), std::string::npos);
    EXPECT_NE(text.find("σ╬\\c,d╬r = ΣF╬\\c,d╬r / A╬\\ef╬r", sill), std::string::npos);
    for (const char* side : {"σ╬\\c,d li╬r = ", "σ╬\\c,d re╬r = "}) {
        const std::string line = Paragraph_With(text, side, sill);
        double f = 0, a = 0, sigma = 0;
        ASSERT_EQ(std::sscanf(line.c_str() + line.find(side) + std::strlen(side), "%lf / %lf = %lf", &f, &a, &sigma), 3)
            << line;
        EXPECT_NEAR(f, s.force_edge, 0.5) << line;
        EXPECT_NEAR(sigma, f / a, 0.006) << line;
    }
}

// Two sheathings at the ultimate limit state: the springs' formula with
// each sheathing's design values, G_d = G_mean / gamma = 1000 / 1.15 =
// 869.6 N/mm² (the free sheathing's 1.0 with the ribs' 1.3), K_u,d = 2/3 *
// 300 / 1.15 = 173.9 N/mm, t = 12 mm, a_v = 50 mm; F = 8 kN, B = 1250,
// H = 2500 mm, L = 2 B + 2 H = 7500 mm:
//   u_G = F H / (B sum G_d,i t_i) = 8000 * 2500 / (1250 * 2 * 869.6 * 12) = 0.767 mm
//   u_k = F / sum (K_u,d,i B² / (L_i a_v,i)) = 8000 / (2 * 173.9 * 1250² / 375000) = 5.52 mm
// at serviceability (F = 6 kN) G_mean 1000 and K_ser 300: u_G = 0.50 mm,
// u_k = 2.40 mm. A mean value under a design label, or the reverse, fails.
TEST_F(Member_Checks, TwoSheathingDeformationPrintsTheValuesOfItsLimitState) {
    Panel_Data.header.sheathing2_on = 1;
    Simple_Free_Sheathing(1);
    Fake.k_ser[1] = 300.0;
    Add_Service_Record(0, 0, 6.0);
    double total = 0;
    ASSERT_EQ(Run_All(&total), 0);
    Oli_Capture list;
    ASSERT_EQ(Write_Output_Document(Test_Run(), list.File(), total), 0);
    std::string ultimate, service;
    Deformation_Chapters(cp437::To_Utf8(list.Text()), &ultimate, &service);
    if (HasFatalFailure()) return;
    const struct {
        const std::string* chapter;
        const char* line;
    } cases[] = {
        {&ultimate, "u╬\\G╬r = F H / (B Σ G╬\\d,i╬r t╬\\i╬r) = 8000 ∙ 2500 / (1250 ∙ (869.6 ∙ 12.0 + 869.6 ∙ 12.0)) = 0.77 mm"},
        {&ultimate, "u╬\\k╬r = F / Σ (K╬\\u,d,i╬r B╬/2╬r / (L╬\\i╬r a╬\\v,i╬r)) = 8000 / (173.9 ∙ 1250╬/2╬r / (7500 ∙ 50) + 173.9 ∙ 1250╬/2╬r / (7500 ∙ 50)) = 5.52 mm"},
        {&service, "u╬\\G╬r = F H / (B Σ G╬\\mean,i╬r t╬\\i╬r) = 6000 ∙ 2500 / (1250 ∙ (1000.0 ∙ 12.0 + 1000.0 ∙ 12.0)) = 0.50 mm"},
        {&service, "u╬\\k╬r = F / Σ (K╬\\ser,i╬r B╬/2╬r / (L╬\\i╬r a╬\\v,i╬r)) = 6000 / (300.0 ∙ 1250╬/2╬r / (7500 ∙ 50) + 300.0 ∙ 1250╬/2╬r / (7500 ∙ 50)) = 2.40 mm"},
    };
    for (const auto& k : cases)
        EXPECT_NE(k.chapter->find(k.line), std::string::npos) << k.line << "\n" << Paragraph_With(*k.chapter, k.line);
}

}  // namespace
}  // namespace analysis_test
