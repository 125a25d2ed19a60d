// The connection design driver end to end: the panel's fastener families in
// its sheathings on C24 ribs under the German annex, the recommended values
// and DIN 1052, checked against the standard's equations worked out here;
// the order of the steps, the lateral routine chosen per joint, k_mod, the
// increase of edge fasteners, the staple crown factor and kN results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "catalogues/holzgueten.h"
#include "axial_test_util.h"
#include "connection_fixture.h"
#include "connections/vm_design.h"
#include "connections/vm_dispatch.h"
#include "connections/vm_geometry.h"
#include "connections/vm_rope.h"
#include "connections/vm_texts.h"

namespace {

constexpr int kC24 = 5;  // grade of C24 in the softwood table

// ---- the standard's equations ----------------------------------------------
double My_Nail(double f_u, double d) { return 0.3 * f_u * std::pow(d, 2.6); }
double My_Screw(double f_u, double d) { return 0.15 * f_u * std::pow(d, 2.6); }
double Fh_Timber(double d, double rho) { return 0.082 * rho * std::pow(d, -0.3); }
double Fh_Osb(double d, double t) { return 65.0 * std::pow(d, -0.7) * std::pow(t, 0.1); }
double Fh_Plywood(double d, double rho) { return 0.11 * rho * std::pow(d, -0.3); }
double Fh_Gypsum(double d, double t) { return 3.9 * std::pow(d, -0.6) * std::pow(t, 0.7); }
double Fh_Fibre(double d, double t) { return 7.0 * std::pow(d, -0.7) * std::pow(t, 0.9); }
double Root(double my, double fh, double d) { return std::sqrt(2.0 * my * fh * d); }
double F_Beta(double b) { return std::sqrt(2.0 * b / (1.0 + b)); }

// Required thicknesses of the simplified method (member 1 with the panel's
// minimum, member 2 the point side of a single-shear joint).
double T1_Req(double my, double fh1, double fh2, double d, double t_min) {
    const double b = fh2 / fh1;
    return std::max(1.15 * (2.0 * std::sqrt(b / (1.0 + b)) + 2.0) * std::sqrt(my / (fh1 * d)),
                    t_min);
}
double T2_Req(double my, double fh1, double fh2, double d) {
    const double b = fh2 / fh1;
    return 1.15 * (2.0 / std::sqrt(1.0 + b) + 2.0) * std::sqrt(my / (fh2 * d));
}
double K_Red(double t1, double t1_req, double depth, double t2_req) {
    return std::min(t1_req > t1 ? t1 / t1_req : 1.0, t2_req > depth ? depth / t2_req : 1.0);
}

// EN 1995-1-1 (8.6) a..f for one shear plane without the rope effect, with
// the factors 1.05 / 1.15 (factors off: the DIN 1052 form).
void Modes_8_6(double fh1, double fh2, double t1, double t2, double d, double my, bool factors,
               double modes[7]) {
    const double b = fh2 / fh1;
    const double f1 = factors ? 1.05 : 1.0, f2 = factors ? 1.15 : 1.0;
    modes[1] = fh1 * t1 * d;
    modes[2] = fh2 * t2 * d;
    modes[3] = fh1 * t1 * d / (1 + b) *
               (std::sqrt(b + 2 * b * b * (1 + t2 / t1 + (t2 / t1) * (t2 / t1)) +
                          b * b * b * (t2 / t1) * (t2 / t1)) -
                b * (1 + t2 / t1));
    modes[4] = f1 * fh1 * t1 * d / (2 + b) *
               (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * my / (fh1 * d * t1 * t1)) - b);
    modes[5] = f1 * fh1 * t2 * d / (1 + 2 * b) *
               (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * my / (fh1 * d * t2 * t2)) - b);
    modes[6] = f2 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * my * fh1 * d);
}
// DIN 1052 partial factor of the single-shear equations 1..6.
double Din_Gamma(int eq) { return eq == 6 ? 1.1 : (eq == 4 || eq == 5 ? 1.2 : 1.3); }

// ---- fixture -----------------------------------------------------------------
// A sheathing fastener as the panel analysis fills it: member 1 the
// sheathing, member 2 a C24 rib 60 mm deep, medium-term load, service class 1.
Vm_Connection Sheathing(int kind, double d, double l, int m1, int g1, double t1) {
    Vm_Connection c = Axial_Connection(kind, d, 2.5 * d);
    Vm_Set_Panel_Connection_Defaults(&c);
    c.d1 = d;
    c.length = l;
    c.l_ef = l;
    c.material_1 = m1;
    c.grade_1 = g1;
    c.t1 = t1;
    c.grade_2 = kC24;
    c.t2 = 60;
    c.gamma_m_connection = 1.3;
    c.service_class_1 = 1;
    c.service_class_2 = 1;
    c.load_duration = 2;
    c.f_uk = 600;
    c.rope_effect = 1;
    return c;
}

// One fastener of the families the panel uses in one of its sheathings.
struct Family_Case {
    int kind;
    double d, l, f_uk;
    int m1, g1;
    double t1;
};

// The sheathing fastener of a case, a resin-coated staple with its crown.
Vm_Connection Family(const Family_Case& k, int method) {
    Vm_Connection c = Sheathing(k.kind, k.d, k.l, k.m1, k.g1, k.t1);
    c.method = method;
    c.f_uk = k.f_uk;
    if (k.kind == 1) {
        c.resin_coated = 1;
        c.dk = 11.2;
    }
    return c;
}

double Density(int type, int grade, double t) {
    double rho = 0.0;
    Mat_Get_Density(type, grade, t, &rho, nullptr);
    return rho;
}

double Kmod(int type, int grade, int duration) {
    double k = 0.0;
    Mat_Get_Kmod(type, grade, 1, duration, &k, nullptr);
    return k;
}

class Design : public Rule_Set {
protected:
    // 0 DIN 1052, 1 recommended values, 2 German annex.
    void Rules(int rules) {
        if (rules == 0)
            Use_Din();
        else
            Use_En(rules - 1);
    }
};

std::string Rule_Name(int rules) {
    return rules == 0 ? "DIN 1052" : (rules == 1 ? "EN recommended" : "EN German annex");
}

std::string Case_Name(int rules, const Family_Case& k) {
    return Rule_Name(rules) + ", kind " + std::to_string(k.kind) + ", material " +
           std::to_string(k.m1);
}

// ---- 1. the families of the panel in its sheathings, simplified method -----
TEST_F(Design, SimplifiedFamiliesInTheSheathings) {
    const Family_Case cases[] = {
        {0, 2.5, 60, 600, 4, 1, 18},    // nail, OSB/3
        {0, 2.8, 65, 600, 6, 0, 15},    // nail, plywood F20/10
        {0, 2.5, 50, 600, 5, 0, 12.5},  // nail, plasterboard
        {0, 2.5, 55, 600, 9, 0, 12.5},  // nail, gypsum fibreboard
        {1, 1.53, 55, 900, 4, 1, 15},   // staple, OSB/3
        {1, 1.53, 50, 600, 6, 0, 12},   // staple, plywood (wire 800 at least)
        {1, 1.53, 45, 900, 9, 0, 12.5}, // staple, gypsum fibreboard
        {2, 4.0, 60, 400, 4, 1, 22},    // wood screw, OSB/3
        {16, 2.8, 60, 600, 4, 1, 18},   // special nail, OSB/3
        {1, 1.53, 45, 900, 5, 0, 12.5}, // staple, plasterboard
        {2, 4.0, 60, 400, 6, 0, 18},    // wood screw, plywood
        {2, 3.5, 50, 400, 5, 0, 12.5},  // wood screw, plasterboard
        {16, 2.8, 60, 600, 6, 0, 15},   // special nail, plywood
        {16, 2.8, 60, 600, 9, 0, 12.5}, // special nail, gypsum fibreboard
    };
    for (int rules = 0; rules < 3; ++rules) {
        for (const Family_Case& k : cases) {
            SCOPED_TRACE(Case_Name(rules, k));
            Rules(rules);
            const Vm_Connection c = Family(k, 0);
            Vm_Result r{};
            const int code = Vm_Design_Connection(c, &r);
            if (rules == 1 && k.kind == 16) {
                EXPECT_EQ(code, 89);  // special nails only with the German annex
                continue;
            }
            ASSERT_EQ(code, 0);

            const double d = k.d, t1 = k.t1, depth = k.l - k.t1;
            const double f_u = k.kind == 1 ? std::max(k.f_uk, 800.0) : k.f_uk;
            const double my = k.kind == 2 ? My_Screw(f_u, d) : My_Nail(f_u, d);
            const double rho_1 = Density(k.m1, k.g1, t1);
            const double fh2 = Fh_Timber(d, 350);
            double fh1 = 0.0, c_panel = 0.0, t_min = 0.0;
            switch (k.m1) {
                case 4: fh1 = Fh_Osb(d, t1); c_panel = 0.8; t_min = 7 * d; break;
                case 6: fh1 = Fh_Plywood(d, rho_1); c_panel = 0.9; t_min = 7 * d; break;
                case 5: fh1 = Fh_Gypsum(d, t1); c_panel = 1.1; t_min = 10 * d; break;
                case 9: fh1 = Fh_Fibre(d, t1); c_panel = 0.7; t_min = 7 * d; break;
            }
            // The reduction: gypsum fibreboard takes 7 d as its requirement.
            const double t1_req = k.m1 == 9 ? 7 * d : T1_Req(my, fh1, fh2, d, t_min);
            double k_red = K_Red(t1, t1_req, depth, T2_Req(my, fh1, fh2, d));
            double rk = 0.0;
            if (k.m1 == 9) {
                if (7 * d > t1) k_red *= t1 / (7 * d);
                if (k.kind != 1 && t1 <= 12.5 && d > 2.5) k_red *= 2.5 / d;
                rk = (k.kind == 1 ? 2 * 0.7 : 0.7) * k_red * Root(my, fh1, d);
            } else if (k.kind == 1) {
                rk = c_panel * 2 * k_red * Root(my, fh1, d);
            } else if (k.kind == 2) {
                rk = k_red * F_Beta(fh2 / fh1) * Root(my, fh1, d);
            } else {
                rk = c_panel * k_red * Root(my, fh1, d);
            }
            const double p = Vm_Get_Rope_Share_Factor(&c);
            const double share = std::min(r.f_ax_rk / 4, p * rk);
            const double kmod = std::sqrt(Kmod(k.m1, k.g1, 2) * Kmod(0, kC24, 2));

            EXPECT_NEAR(r.reduction, k_red, 1e-9);
            EXPECT_NEAR(r.rope_effect, share, 1e-6);
            EXPECT_NEAR(r.f_v_rk, rk + share, 1e-6);
            EXPECT_EQ(r.f_v_rk_pin, r.f_v_rk);
            EXPECT_EQ(r.gamma_m_pin, 1.1);
            EXPECT_NEAR(r.f_v_rd, kmod * (rk + share) / 1.1, 1e-6);
            EXPECT_GT(r.f_v_rd, 0.0);
            EXPECT_EQ(r.rho_k_2, 350);
        }
    }
}

// ---- 2. exact method: EN 1995-1-1 (8.6) with the rope effect per mode --------
TEST_F(Design, ExactMethodFollowsTheFailureModes) {
    const Family_Case cases[] = {
        {0, 2.8, 65, 600, 4, 1, 18},    // nail, OSB/3
        {0, 3.1, 70, 600, 6, 0, 15},    // nail, plywood
        {1, 1.53, 55, 900, 4, 1, 15},   // staple, OSB/3: two legs
        {2, 4.0, 70, 400, 4, 1, 22},    // wood screw, OSB/3
        {16, 2.8, 65, 600, 6, 0, 18},   // special nail, plywood
    };
    for (int rules = 0; rules < 3; ++rules) {
        for (const Family_Case& k : cases) {
            SCOPED_TRACE(Case_Name(rules, k));
            Rules(rules);
            const Vm_Connection c = Family(k, 1);
            Vm_Result r{};
            const int code = Vm_Design_Connection(c, &r);
            if (rules == 1 && k.kind == 16) {
                EXPECT_EQ(code, 89);
                continue;
            }
            ASSERT_EQ(code, 0);

            const double d = k.d, t1 = k.t1, t2 = k.l - k.t1;
            const double my = k.kind == 1   ? 150 * d * d * d
                              : k.kind == 2 ? My_Screw(k.f_uk, d)
                                            : My_Nail(k.f_uk, d);
            const double fh1 = k.m1 == 4 ? Fh_Osb(d, t1) : Fh_Plywood(d, Density(k.m1, k.g1, t1));
            const double fh2 = Fh_Timber(d, 350);
            const double legs = k.kind == 1 ? 2.0 : 1.0;
            double modes[7];
            Modes_8_6(fh1, fh2, t1, t2, d, my, rules != 0, modes);
            // The rope share of one leg: a leg carries half the staple's F_ax.
            const double p = Vm_Get_Rope_Share_Factor(&c);
            const double f_ax_leg = r.f_ax_rk / legs;
            int best = 1;
            double best_value = 1e300, best_share = 0.0;
            for (int eq = 1; eq <= 6; ++eq) {
                const double share = eq >= 3 ? std::min(f_ax_leg / 4, p * modes[eq]) : 0.0;
                const double gamma = rules == 0 ? Din_Gamma(eq) : 1.3;
                if ((modes[eq] + share) / gamma < best_value) {
                    best_value = (modes[eq] + share) / gamma;
                    best = eq;
                    best_share = share;
                }
            }
            const double gamma = rules == 0 ? Din_Gamma(best) : 1.3;
            const double kmod = std::sqrt(Kmod(k.m1, k.g1, 2) * Kmod(0, kC24, 2));
            EXPECT_GT(r.f_v_rk, 0.0);
            EXPECT_EQ(r.equation, best);
            EXPECT_NEAR(r.rope_effect, legs * best_share, 1e-6);
            EXPECT_NEAR(r.f_v_rk, legs * (modes[best] + best_share), 1e-6);
            EXPECT_EQ(r.gamma_m_pin, gamma);
            EXPECT_NEAR(r.f_v_rd, kmod * r.f_v_rk / gamma, 1e-6);
            if (rules != 0 && k.kind == 0) {
                EXPECT_GT(r.rope_effect, 0.0);  // nails through panels under EN
            }
        }
    }
}

// The design-value method: the pin part from design values; the rope share
// enters with the connection's partial factor.
TEST_F(Design, DesignValueMethodDividesTheRopeShareByTheConnectionFactor) {
    Use_En(1);
    Vm_Connection c = Sheathing(0, 2.8, 65, 4, 1, 18);
    c.method = 2;
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    const double d = 2.8, t1 = 18, t2 = 47;
    const double k1 = Kmod(4, 1, 2), k2 = Kmod(0, kC24, 2);
    double modes[7];
    Modes_8_6(k1 * Fh_Osb(d, t1) / 1.3, k2 * Fh_Timber(d, 350) / 1.3, t1, t2, d,
              My_Nail(600, d) / 1.3, false, modes);
    const double rd_pin = *std::min_element(modes + 1, modes + 7);
    EXPECT_GT(r.rope_effect, 0.0);
    EXPECT_NEAR(r.f_v_rd, rd_pin + std::sqrt(k1 * k2) * r.rope_effect / 1.3, 1e-6);
    EXPECT_EQ(r.gamma_m_pin, 1.0);
}

// ---- 3. step order -----------------------------------------------------------
TEST_F(Design, GeometryFailureLeavesThePreviousResult) {
    Use_Din();
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(Sheathing(0, 2.8, 65, 4, 1, 18), &r), 0);
    Vm_Push_Hint(42);
    const int hints = Vm_Hint_Count, errors = Vm_Error_Count;
    Vm_Result before = r;

    // Solid timber of 20 mm as member 1 under DIN 1052.
    Vm_Connection c = Sheathing(0, 2.8, 65, 0, kC24, 20);
    const int code = Vm_Design_Connection(c, &r);
    EXPECT_EQ(code, 21);
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
    EXPECT_EQ(Vm_Hint_Count, hints);
    EXPECT_EQ(Vm_Error_Count, errors);

    // An aluminium member without its factor record is refused the same way.
    Vm_Connection alu = Sheathing(0, 2.8, 65, 16, 0, 3);
    EXPECT_EQ(Vm_Design_Connection(alu, &r), VM_ERROR_NO_ALU_FACTORS);
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
    EXPECT_EQ(Vm_Design_Connection(c, nullptr), VM_ERROR_NO_RESULT);
}

// A pin without diameter passes the geometry check and gets no capacity.
TEST_F(Design, PinWithoutDiameterHasNoCapacity) {
    Use_En(1);
    Vm_Connection c = Sheathing(0, 0.0, 65, 4, 1, 18);
    Vm_Result r{};
    ASSERT_EQ(Vm_Check_Connection_Geometry(c), 0);
    // Not a capacity of 0 without a reason: the design refuses the input.
    EXPECT_EQ(Vm_Design_Connection(c, &r), VM_ERROR_DIAMETER);
    EXPECT_EQ(r.f_v_rk, 0.0);
    EXPECT_EQ(r.f_v_rd, 0.0);
    EXPECT_TRUE(std::isfinite(r.f_ax_rd));
}

// Inputs the design cannot work with: each its own code with a German text,
// the result all zeros (even over a record full of NaN), never a NaN or an
// infinite value; a sound connection beside them designs as before.
TEST_F(Design, UnusableInputsGetTheirOwnCodeAndNoNumbersThatAreNot) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(Vm_Connection&, NAD_EC5_Params&)> change;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"sound nail", [](Vm_Connection&, NAD_EC5_Params&) {}, 0, nullptr},
        {"diameter 0", [](Vm_Connection& c, NAD_EC5_Params&) { c.d = 0; }, VM_ERROR_DIAMETER, "Durchmesser"},
        {"diameter -2", [](Vm_Connection& c, NAD_EC5_Params&) { c.d = -2; }, VM_ERROR_DIAMETER, "Durchmesser"},
        {"bolt diameter 0", [](Vm_Connection& c, NAD_EC5_Params&) { c.kind = 30; c.d = 0; }, VM_ERROR_DIAMETER,
         "Durchmesser"},
        {"length 0", [](Vm_Connection& c, NAD_EC5_Params&) { c.length = 0; }, VM_ERROR_LENGTH, "Länge"},
        {"screw length -1", [](Vm_Connection& c, NAD_EC5_Params&) { c.kind = 2; c.length = -1; }, VM_ERROR_LENGTH,
         "Länge"},
        {"tensile strength 0", [](Vm_Connection& c, NAD_EC5_Params&) { c.f_uk = 0; }, VM_ERROR_TENSILE_STRENGTH,
         "Zugfestigkeit"},
        {"bolt without grade, f_uk -400",
         [](Vm_Connection& c, NAD_EC5_Params&) { c.kind = 30; c.steel_grade = -1; c.f_uk = -400; },
         VM_ERROR_TENSILE_STRENGTH, "Zugfestigkeit"},
        {"diameter NaN", [nan](Vm_Connection& c, NAD_EC5_Params&) { c.d = nan; }, VM_ERROR_NOT_A_NUMBER, "keine Zahl"},
        {"timber thickness NaN", [nan](Vm_Connection& c, NAD_EC5_Params&) { c.t2 = nan; }, VM_ERROR_NOT_A_NUMBER,
         "keine Zahl"},
        {"k_mod infinite", [inf](Vm_Connection& c, NAD_EC5_Params&) { c.kmod_given = inf; }, VM_ERROR_NOT_A_NUMBER,
         "keine Zahl"},
        {"washer NaN", [nan](Vm_Connection& c, NAD_EC5_Params&) { c.kind = 30; c.d = 12; c.washer_diameter = nan; },
         VM_ERROR_WASHER, "Unterlegscheibe"},
        {"annex gamma_M 0", [](Vm_Connection&, NAD_EC5_Params& a) { a.gamma_m_connections = 0; },
         VM_ERROR_ANNEX_GAMMA, "größer als 0"},
        {"annex gamma_M NaN", [nan](Vm_Connection&, NAD_EC5_Params& a) { a.gamma_m_connections = nan; },
         VM_ERROR_ANNEX_GAMMA, "größer als 0"},
        {"OSB sheathing in class 3", [](Vm_Connection& c, NAD_EC5_Params&) { c.service_class_1 = 3; },
         VM_ERROR_OSB_CLASS_3, "Nutzungsklasse 3"},
        {"OSB on OSB, member 2 in class 3",
         [](Vm_Connection& c, NAD_EC5_Params&) { c.material_2 = MAT_OSB; c.grade_2 = 1; c.service_class_2 = 3; },
         VM_ERROR_OSB_CLASS_3, "Nutzungsklasse 3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Use_En(1);
        Vm_Connection c = Sheathing(0, 2.8, 65, MAT_OSB, 1, 18);
        k.change(c, annex);
        Vm_Result r;
        double* raw = reinterpret_cast<double*>(&r);
        for (std::size_t i = 0; i < sizeof r / sizeof(double); ++i) raw[i] = nan;
        EXPECT_EQ(Vm_Design_Connection(c, &r), k.code);
        if (k.text) {
            const std::string text = Shown(Vm_Get_Error_Text(k.code));
            EXPECT_NE(text.find(k.text), std::string::npos) << text;
        }
        for (double v : {r.f_v_rk, r.f_v_rd, r.f_v_rk_pin, r.f_v_rd_pin, r.f_ax_rk, r.f_ax_rd, r.rope_effect,
                         r.k_ser, r.m_y_rk, r.m_y_d, r.f_h1_k, r.f_h2_k, r.rho_k_1, r.rho_k_2, r.k_mod_1,
                         r.k_mod_2, r.gamma_m_pin, r.spacing_1[0], r.spacing_2[0], r.required_spacing})
            EXPECT_TRUE(std::isfinite(v)) << v;
        if (k.code != 0) {
            EXPECT_EQ(r.f_v_rk, 0.0);
            EXPECT_EQ(r.f_v_rd, 0.0);
            EXPECT_EQ(r.f_ax_rk, 0.0);
            EXPECT_EQ(r.rope_effect, 0.0);
        } else {
            EXPECT_GT(r.f_v_rd, 0.0);
        }
    }
}

TEST_F(Design, PenetrationCodesEndTheDesignWithThePartialResult) {
    struct Case {
        const char* what;
        int rules, shear_planes;
        double t1, t2, l;
        int code;
    };
    // Nail d 2.8: 4 d = 11.2; the recommended values count a penetration
    // from 1 d as anchoring.
    const Case cases[] = {
        {"point in member 1", 0, 1, 15, 60, 15, 6},
        {"point in member 1", 2, 1, 15, 60, 15, 6},
        {"10 mm in member 2", 0, 1, 15, 60, 25, 8},
        {"10 mm in member 2", 2, 1, 15, 60, 25, 8},
        {"double shear, point in the middle member", 0, 2, 15, 60, 70, 7},
        {"double shear, 5 mm in the second side member", 0, 2, 15, 60, 80, 7},
        {"double shear, 8 mm in the middle member", 1, 2, 15, 60, 23, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(Rule_Name(k.rules) + ": " + k.what);
        Rules(k.rules);
        Vm_Connection c = Sheathing(0, 2.8, k.l, 4, 1, k.t1);
        c.shear_planes = k.shear_planes;
        c.t2 = k.t2;
        c.result_in_kn = 1;
        ASSERT_EQ(Vm_Check_Connection_Geometry(c), 0);
        Vm_Result r{};
        r.f_v_rd = 123.0;
        ASSERT_EQ(Vm_Design_Connection(c, &r), k.code);
        EXPECT_EQ(r.rho_k_2, 350);
        EXPECT_GT(r.spacing_1[0], 0.0);
        EXPECT_GT(r.k_ser, 0.0);
        EXPECT_EQ(r.k_mod_2, Kmod(0, kC24, 2));
        EXPECT_EQ(r.f_v_rd, 0.0);  // no design values
        EXPECT_EQ(r.f_v_rk, 0.0);  // no totals
        // The first axial pass stays in N (no kN conversion).
        if (r.f_ax_rk > 0.0) {
            EXPECT_GT(r.f_ax_rk, 10.0);
        }
    }
}

TEST_F(Design, CodeCountsRestartWithEveryDesign) {
    Use_En(0);
    // A short nail: the penetration routine pushes its codes.
    Vm_Connection c = Sheathing(0, 2.8, 40, 4, 1, 18);
    for (int i = 0; i < 7; ++i) Vm_Push_Error(99);
    Vm_Result r{};
    Vm_Design_Connection(c, &r);
    const int errors = Vm_Error_Count, hints = Vm_Hint_Count;
    EXPECT_GT(errors + hints, 0);
    EXPECT_NE(Vm_Error_List[0], 99);  // the design's own codes from the start
    Vm_Design_Connection(c, &r);
    EXPECT_EQ(Vm_Error_Count, errors);
    EXPECT_EQ(Vm_Hint_Count, hints);
}

// ---- 4. dispatch rows ----------------------------------------------------------
TEST_F(Design, OsbOnTimberTakesThePanelRuleAndOsbOnOsbTheTimberRule) {
    Use_Din();
    Vm_Connection c = Sheathing(0, 2.5, 60, 4, 1, 18);
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_EQ(r.panel_factor, 0.8);

    c.material_2 = 4;
    c.grade_2 = 1;
    c.t2 = 60;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_EQ(r.panel_factor, 0.0);
    const double d = 2.5, my = My_Nail(600, d), fh = Fh_Osb(d, 18);
    EXPECT_NEAR(r.f_v_rk, r.reduction * Root(my, fh, d), 1e-6);
    EXPECT_GT(r.reduction, 0.0);
}

TEST_F(Design, Kind45IsDesignedExactlyWithWire600) {
    Use_En(1);
    Vm_Connection c = Sheathing(45, 3.1, 65, 4, 1, 18);
    c.method = 0;
    c.f_uk = 900;
    Vm_Result r{};
    // A 3.1 mm nail of 65 mm through 18 mm OSB/3 into C24 passes every
    // geometry rule: a refusal is a fault, not a reason to skip.
    ASSERT_EQ(Vm_Check_Connection_Geometry(c), 0);
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_EQ(r.f_u, 600);
    // EN 1995-1-1 (8.6) by hand, d 3.1, t1 18 (OSB), t2 65 - 18 = 47 (C24):
    // M_y = 0.3 x 600 x 3.1^2.6 = 3410.46 Nmm, f_h,1 = 65 d^-0.7 t^0.1 =
    // 39.309, f_h,2 = 0.082 x 350 d^-0.3 = 20.440 N/mm², beta = 0.52000;
    // modes a..f 2193.4, 2978.1, 1140.4, 828.04, 1225.8, 867.23 N: mode d
    // (equation 4) governs with 828.04 N. Without a metal plate under the
    // head the nail has no axial capacity, so no rope share.
    double modes[7];
    Modes_8_6(Fh_Osb(3.1, 18), Fh_Timber(3.1, 350), 18, 47, 3.1, My_Nail(600, 3.1), true, modes);
    EXPECT_NEAR(modes[4], 828.039153848485, 1e-6);
    EXPECT_EQ(r.equation, 4);
    EXPECT_EQ(r.rope_effect, 0.0);
    EXPECT_NEAR(r.f_v_rk, 828.039153848485, 1e-6);
    EXPECT_EQ(r.gamma_m_pin, 1.3);
    // k_mod medium-term, service class 1: OSB/3 0.70, solid timber 0.80.
    EXPECT_NEAR(r.f_v_rd, std::sqrt(0.7 * 0.8) * 828.039153848485 / 1.3, 1e-6);
}

TEST_F(Design, AxisAngleIs90ForNailsAndKeptForScrews) {
    Use_Din();
    Vm_Connection nail = Sheathing(0, 2.8, 65, 4, 1, 18);
    nail.axis_grain_angle = 45;
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(nail, &r), 0);
    EXPECT_NEAR(r.penetration_eff, 65 - 18, 1e-9);

    Vm_Connection screw = Sheathing(5, 5.0, 100, 4, 1, 22);
    screw.axis_grain_angle = 45;
    ASSERT_EQ(Vm_Design_Connection(screw, &r), 0);
    EXPECT_NEAR(r.penetration_eff, 100 * std::sin(45 * 0.017453292519944444) - 22, 1e-9);
}

// A dowel of 10 mm (S235, f_u 360) through a 5 mm steel plate into the C24
// rib, German annex, simplified method: the plate is thin (5 <= d / 2), so
// F = sqrt(2 M_y f_h d) with M_y = 0.3 f_u d^2.6 and f_h = 0.082 (1 - 0.01 d)
// rho_k along the grain; the rib of 60 mm is thicker than the 50.7 mm the
// thin plate needs, so nothing is reduced. The plate's holes take 2.4 d0
// and 1.2 d0 (d0 = d + 1 for a dowel in a clearance hole), the rib beside
// the plate the dowel spacings of Table 8.5 at 0 degrees.
TEST_F(Design, MetalPlateSpacingsAndThinPlateJoint) {
    Use_En(1);
    Vm_Connection c = Sheathing(29, 10.0, 80, 12, 0, 5);
    c.fitted_hole = 0;
    c.shear_planes = 1;
    c.steel_grade = 0;
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    const double d = 10, f_u = 360, my = 0.3 * f_u * std::pow(d, 2.6);
    const double fh = 0.082 * (1 - 0.01 * d) * 350;
    const double t_req = 3.926345596729059 * std::sqrt(my / (fh * d));
    ASSERT_NEAR(t_req, 50.66, 0.01);
    const double F = std::sqrt(2 * my * fh * d);
    EXPECT_NEAR(F, 4712.9, 0.1);
    EXPECT_EQ(r.plate_case, 0);
    EXPECT_EQ(r.plate_ratio, 0.0);
    EXPECT_EQ(r.f_u, f_u);
    EXPECT_NEAR(r.m_y_rk, my, 1e-9 * my);
    EXPECT_NEAR(r.f_h2_k, fh, 1e-12);
    EXPECT_EQ(r.reduction, 1.0);
    EXPECT_NEAR(r.t_req_2, t_req, 1e-9);
    EXPECT_NEAR(r.f_v_rk_pin, F, 1e-9 * F);
    EXPECT_NEAR(r.f_v_rk, F, 1e-9 * F);  // a dowel has no rope effect
    EXPECT_EQ(r.gamma_m_pin, 1.1);
    EXPECT_NEAR(r.f_v_rd, 0.8 * F / 1.1, 1e-9 * F);

    const double plate[6] = {26.4, 26.4, 13.2, 13.2, 13.2, 13.2};
    const double rib[6] = {5 * d, 3 * d, 80, 40, 3 * d, 3 * d};  // a1 a2 a3,t a3,c a4,t a4,c
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(r.spacing_1[i], plate[i], 1e-9) << i;
        EXPECT_NEAR(r.spacing_2[i], rib[i], 1e-9) << i;
    }
    EXPECT_EQ(r.spacing_code_1, 0);

    // A fitted hole: d0 = d; a bolt with clearance again d + 1.
    c.fitted_hole = 1;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_NEAR(r.spacing_1[0], 24.0, 1e-9);
    EXPECT_NEAR(r.spacing_1[2], 12.0, 1e-9);
    c.kind = 30;
    c.bolt_clearance = 1;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_NEAR(r.spacing_1[0], 26.4, 1e-9);
    EXPECT_NEAR(r.spacing_1[5], 13.2, 1e-9);
}

TEST_F(Design, DowelBetweenTimberMembers) {
    Use_Din();
    Vm_Connection c = Sheathing(29, 12.0, 160, 0, kC24, 60);
    c.material_2 = 0;
    c.t2 = 100;
    c.steel_grade = -1;
    c.f_uk = 360;
    c.rope_effect = 0;
    Vm_Result r{};
    // A 12 mm dowel through 60 mm into 100 mm of C24 meets every spacing
    // and thickness rule: a refusal is a fault, not a reason to skip.
    ASSERT_EQ(Vm_Check_Connection_Geometry(c), 0);
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_EQ(r.penetration_case, 1);
    // DIN 1052 by hand: M_y = 0.3 x 360 x 12^2.6 = 69070.9 Nmm, f_h,0 =
    // 0.082 (1 - 0.01 x 12) 350 = 25.256 N/mm² in both members (beta 1; a
    // dowel sits in a hole of its own diameter, so d, not d + 1),
    // so R_k = sqrt(2 M_y f_h d) = 6470.46 N; the members need
    // 1.15 (2 sqrt(1/2) + 2) sqrt(M_y / (f_h d)) = 59.27 mm < 60 and 100:
    // nothing is reduced. k_mod 0.8 (C24, medium-term, class 1), gamma 1.1.
    EXPECT_NEAR(r.m_y_rk, 69070.88095824253, 1e-6);
    EXPECT_NEAR(r.reduction, 1.0, 1e-12);
    EXPECT_NEAR(r.f_h1_k, 25.256, 1e-9);
    EXPECT_NEAR(r.f_h2_k, 25.256, 1e-9);
    EXPECT_NEAR(r.f_v_rk, 6470.463667122547, 1e-6);
    EXPECT_EQ(r.gamma_m_pin, 1.1);
    EXPECT_NEAR(r.f_v_rd, 0.8 * 6470.463667122547 / 1.1, 1e-6);
    // The exact method: equations 1..6 divided by 1.3, 1.3, 1.3, 1.2, 1.2,
    // 1.1 give 13988, 23313, 8134, 5969, 8985 and 5882 N: equation 6, the
    // same 6470.46 N.
    c.method = 1;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_EQ(r.equation, 6);
    EXPECT_NEAR(r.f_v_rk, 6470.463667122547, 1e-6);
    EXPECT_EQ(r.gamma_m_pin, 1.1);

    // A bolt of the same size in a clearance hole is embedded at d + 1 = 13:
    // 0.082 (1 - 0.13) 350 = 24.969 N/mm².
    c.kind = 30;
    c.method = 0;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_NEAR(r.f_h1_k, 24.969, 1e-9);
    EXPECT_NEAR(r.f_h2_k, 24.969, 1e-9);
}

// ---- 5. k_mod ----------------------------------------------------------------------
TEST_F(Design, KmodFromTheMaterialsOrGiven) {
    Use_En(1);
    Vm_Connection c = Sheathing(0, 2.8, 65, 4, 1, 18);
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_EQ(r.k_mod_1, Kmod(4, 1, 2));
    EXPECT_EQ(r.k_mod_2, Kmod(0, kC24, 2));
    const double from_materials = r.f_v_rd;

    c.kmod_from_materials = 0;
    c.kmod_given = 0.8;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_EQ(r.k_mod_1, 0.8);
    EXPECT_EQ(r.k_mod_2, 0.8);
    EXPECT_NEAR(r.f_v_rd, 0.8 * r.f_v_rk / 1.1, 1e-9);
    EXPECT_NE(r.f_v_rd, from_materials);

    // The fastener page leaves both at 0: the materials still give k_mod.
    c.kmod_given = 0.0;
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
    EXPECT_EQ(r.k_mod_1, Kmod(4, 1, 2));
    EXPECT_NEAR(r.f_v_rd, from_materials, 1e-9);
}

// ---- 6. increase, staple crown, kN ---------------------------------------------
TEST_F(Design, EdgeFastenersGain20PercentExceptInGypsumFibreboard) {
    for (int rules = 0; rules < 3; rules += 2) {
        Rules(rules);
        for (int m1 : {4, 9}) {
            SCOPED_TRACE(Rule_Name(rules) + ", material " + std::to_string(m1));
            Vm_Connection c = Sheathing(0, 2.5, 60, m1, 1, m1 == 9 ? 12.5 : 18);
            Vm_Result plain{}, raised{};
            ASSERT_EQ(Vm_Design_Connection(c, &plain), 0);
            c.increase_9_2_4_2 = 1;
            ASSERT_EQ(Vm_Design_Connection(c, &raised), 0);
            const double factor = m1 == 9 ? 1.0 : 1.2;
            EXPECT_NEAR(raised.f_v_rk - raised.rope_effect,
                        factor * (plain.f_v_rk - plain.rope_effect), 1e-9);
            EXPECT_NEAR(raised.rope_effect, plain.rope_effect, 1e-9);
        }
    }
}

TEST_F(Design, StapleAcrossTheGrainKeeps70Percent) {
    Use_En(1);
    for (int method : {0, 1}) {
        SCOPED_TRACE("method " + std::to_string(method));
        Vm_Connection c = Sheathing(1, 1.53, 55, 4, 1, 15);
        c.method = method;
        c.resin_coated = 1;
        c.dk = 11.2;
        c.f_uk = 900;
        c.crown_angle_1 = c.crown_angle_2 = 30;
        Vm_Result along{}, across{};
        ASSERT_EQ(Vm_Design_Connection(c, &along), 0);
        c.crown_angle_2 = 20;
        ASSERT_EQ(Vm_Design_Connection(c, &across), 0);
        ASSERT_GT(across.rope_effect, 0.0);
        // The axial capacity itself depends on the crown angle: compare the
        // lateral part and the share each with its own F_ax.
        const double p = Vm_Get_Rope_Share_Factor(&c);
        const double lateral_along = along.f_v_rk - along.rope_effect;
        const double lateral_across = across.f_v_rk - across.rope_effect;
        EXPECT_NEAR(lateral_across, 0.7 * lateral_along, 1e-9);
        EXPECT_NEAR(across.rope_effect, 0.7 * std::min(across.f_ax_rk / 4, p * lateral_along),
                    1e-9);
    }
}

// The simplified rule's staple: at a crown angle of 30 degrees or more to
// the grain on both members the lateral capacity is the rule's own figure,
// c 2 k sqrt(2 M_y f_h d) with the factors it names; below 30 degrees on
// either member 0.7 of it. Over every angle from 0 to 90 in steps of a
// quarter degree, on either member.
TEST_F(Design, SimplifiedStapleTakesTheCrownFactorOnlyBelow30Degrees) {
    Use_En(1);
    Vm_Connection c = Sheathing(1, 1.53, 55, 4, 1, 15);
    c.method = 0;
    c.f_uk = 900;
    for (int member : {1, 2})
        for (int quarter = 0; quarter <= 360; ++quarter) {
            const double angle = quarter / 4.0;
            SCOPED_TRACE("member " + std::to_string(member) + ", crown " + std::to_string(angle));
            c.crown_angle_1 = member == 1 ? angle : 90.0;
            c.crown_angle_2 = member == 2 ? angle : 90.0;
            Vm_Result r{};
            ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
            ASSERT_EQ(r.simplified_formed, 1);
            const double rule = r.simplified_panel_factor * r.simplified_legs * r.simplified_fibre_factor *
                                r.simplified_reduction * r.simplified_beta_factor *
                                std::sqrt(2.0 * r.m_y_rk * r.simplified_f_h * c.d);
            ASSERT_GT(rule, 0.0);
            EXPECT_EQ(r.simplified_legs, 2.0);
            EXPECT_EQ(r.simplified_fibre_factor, 1.0);  // OSB: no board factor hides a 0.7
            const double crown = angle < 30.0 ? 0.7 : 1.0;
            EXPECT_EQ(r.crown_factor, crown);
            EXPECT_NEAR(r.f_v_rk - r.rope_effect, crown * rule, 1e-9 * rule);
        }
}

TEST_F(Design, ResultInKilonewton) {
    Use_En(1);
    Vm_Connection c = Sheathing(2, 4.0, 60, 4, 1, 22);
    Vm_Result n{}, kn{};
    ASSERT_EQ(Vm_Design_Connection(c, &n), 0);
    c.result_in_kn = 1;
    ASSERT_EQ(Vm_Design_Connection(c, &kn), 0);
    ASSERT_GT(n.rope_effect, 0.0);
    const double Vm_Result::*forces[] = {
        &Vm_Result::f_v_rk_connector, &Vm_Result::f_v_rd_connector, &Vm_Result::f_v_rk_pin,
        &Vm_Result::f_v_rd_pin, &Vm_Result::f_v_rk, &Vm_Result::f_v_rd, &Vm_Result::f_ax_rk,
        &Vm_Result::f_ax_rd, &Vm_Result::rope_effect};
    for (auto f : forces) EXPECT_NEAR(kn.*f, n.*f / 1000.0, 1e-12);
    EXPECT_EQ(kn.k_ser, n.k_ser);
    EXPECT_EQ(kn.rho_k_1, n.rho_k_1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(kn.spacing_1[i], n.spacing_1[i]);
}

// ---- aluminium bearing ----------------------------------------------------------
TEST_F(Design, AluminiumBearingReplacesOnlyWhenSmaller) {
    Vm_Alu_Factor_Record factors{0.0, 1.1, 1.25};
    Vm_Alu_Factors = &factors;
    Vm_Connection c = Sheathing(30, 12.0, 100, 16, 0, 6);
    for (int fitted : {0, 1})
    for (double capacity : {1e3, 1e6}) {
        c.fitted_hole = fitted;
        Vm_Result r{};
        r.f_v_rk_pin = capacity;
        r.f_v_rd_pin = capacity;
        r.equation = 4;
        Vm_Check_Alu_Bearing(&c, 1, &r);
        const double rk = 1.66 * 0.4 * r.alu_f_u * 12.0 * 6.0;
        EXPECT_GT(r.alu_f_u, 0.0);
        EXPECT_NEAR(r.alu_k1, 1.66, 1e-12);
        EXPECT_NEAR(r.alu_alpha_b, 0.4, 1e-12);
        EXPECT_NEAR(r.alu_f_b_rk, rk, 1e-9);
        EXPECT_NEAR(r.alu_f_b_rd, rk / 1.25, 1e-9);
        if (capacity > rk) {
            EXPECT_EQ(r.f_v_rk_pin, r.alu_f_b_rk);
            EXPECT_EQ(r.equation, 30);
            EXPECT_EQ(r.equation_d, 30);
            EXPECT_EQ(r.gamma_m_pin, 1.25);
        } else {
            EXPECT_EQ(r.f_v_rk_pin, capacity);
            EXPECT_EQ(r.equation, 4);
        }
    }
    // Member 2 is timber: nothing.
    Vm_Result r{};
    Vm_Check_Alu_Bearing(&c, 2, &r);
    EXPECT_EQ(r.alu_f_b_rk, 0.0);
    EXPECT_EQ(Vm_Get_Simplified_Gamma_M(0, 30), 1.25);
}

TEST_F(Design, SimplifiedPartialFactorRule) {
    Use_Din();
    EXPECT_EQ(Vm_Get_Simplified_Gamma_M(0, 0), 1.1);
    EXPECT_EQ(Vm_Get_Simplified_Gamma_M(3, 0), 1.3);
    Use_En(1);
    annex.gamma_m_connections = 1.25;
    EXPECT_EQ(Vm_Get_Simplified_Gamma_M(0, 0), 1.1);
    EXPECT_EQ(Vm_Get_Simplified_Gamma_M(3, 0), 1.25);
}

}  // namespace

namespace {

TEST(PinGeometry, LengthTheJointCanHold) {
    struct Case {
        const char* what;
        int kind, shear_planes;
        double t1, t2, pen, length, l_ef, angle;
        double length_after, l_ef_after;
    };
    const Case cases[] = {
        {"single shear: 15 + 40 < 80", 0, 1, 15, 60, 40, 80, 80, 90, 55, 55},
        {"single shear: long enough as it is", 0, 1, 15, 60, 40, 50, 45, 90, 50, 45},
        {"single shear at 30 degrees", 2, 1, 15, 60, 40, 150, 200, 30, 110, 110},
        {"special nail with t' above its length", 16, 1, 15, 60, 40, 30, 30, 90, 30, 30},
        {"double shear: 10 missing in the side member", 0, 2, 15, 60, 5, 85, 85, 90, 75, 75},
        {"double shear: special nail shorter than t2", 16, 2, 15, 60, 5, 50, 50, 90, 50, 50},
        {"three shear planes: no change", 0, 3, 15, 60, 5, 85, 85, 90, 85, 85},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Vm_Connection c;
        Vm_Clear_Connection(&c);
        c.kind = k.kind;
        c.shear_planes = k.shear_planes;
        c.d = 4;
        c.dk = 3;
        c.t1 = k.t1;
        c.t2 = k.t2;
        c.length = k.length;
        c.l_ef = k.l_ef;
        c.axis_grain_angle = k.angle;
        Vm_Result r{};
        r.penetration_eff = k.pen;
        Vm_Adjust_Pin_Geometry(&c, &r);
        EXPECT_NEAR(c.length, k.length_after, 1e-9);
        EXPECT_NEAR(c.l_ef, k.l_ef_after, 1e-9);
        EXPECT_EQ(c.dk, 4);  // at least d
    }
    Vm_Adjust_Pin_Geometry(nullptr, nullptr);
}

class StapleWire : public Rule_Set {};

TEST_F(StapleWire, AtLeast800) {
    Use_Din();
    for (double f_uk : {600.0, 900.0}) {
        Vm_Connection c = Sheathing(1, 1.53, 55, 4, 1, 15);
        c.f_uk = f_uk;
        c.dk = 11.2;
        Vm_Result r{};
        ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
        EXPECT_EQ(r.f_u, std::max(f_uk, 800.0));
    }
}

}  // namespace

namespace {

// Odd records (kinds and materials out of range, zero, negative and
// non-finite sizes) end in a code or in finite values, never in a crash.
TEST_F(Design, OddRecordsGiveFiniteResults) {
    const double nan = std::nan("");
    const double sizes[] = {0.0, -1.0, 1e-9, 2.8, 1e6, nan};
    const double thicknesses[] = {0.0, -5.0, 15.0, nan};
    int designed = 0;
    for (int rules = 0; rules < 3; rules += 2) {
        Rules(rules);
        for (int kind = -3; kind <= 48; ++kind) {
            for (int material : {-14, -13, -10, 0, 4, 5, 9, 12, 14, 15, 17, 21}) {
                for (double d : sizes) {
                    for (double t1 : thicknesses) {
                        for (int method : {0, 1, 2, 7}) {
                            Vm_Connection c = Sheathing(kind, d, 60, material, 0, t1);
                            c.method = method;
                            c.shear_planes = method == 7 ? 3 : 1 + method % 2;
                            c.catalogue_row = method == 7 ? 99999 : 0;
                            c.material_2 = method == 2 ? material : 0;
                            Vm_Result r{};
                            const int code = Vm_Design_Connection(c, &r);
                            if (code) continue;
                            ++designed;
                            for (double v : {r.f_v_rk, r.f_v_rd, r.f_ax_rk, r.f_ax_rd, r.k_ser,
                                             r.rope_effect, r.f_v_rk_connector})
                                ASSERT_TRUE(std::isfinite(v))
                                    << "kind " << kind << " material " << material << " d " << d
                                    << " t1 " << t1 << " method " << method;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(designed, 1000);  // most odd records pass the geometry check
}

}  // namespace

namespace {

TEST(FreeMaterialFc90, SmallerPlateCompressionStrength) {
    struct Case {
        double parallel, perpendicular, expected;
    };
    const Case cases[] = {{8.0, 10.0, 8.0}, {0.0, 10.0, 10.0}, {12.0, -1.0, 12.0},
                          {0.0, 0.0, 0.0}, {std::nan(""), std::nan(""), 0.0}};
    for (const Case& k : cases) {
        Free_Material_Record m{};
        m.f_c_k[0] = k.parallel;
        m.f_c_k[1] = k.perpendicular;
        m.f_c_k[2] = 1.0;  // diaphragm values do not count
        EXPECT_EQ(Vm_Get_Free_Material_Fc90(&m), k.expected);
    }
    EXPECT_EQ(Vm_Get_Free_Material_Fc90(nullptr), 0.0);
}

}  // namespace
