// Dowels and bolts with steel plates, whole designs through
// Vm_Design_Connection: a thicker plate never gives a smaller design value
// F_v,Rd (nor a smaller F_v,Rk), in every method and rule set, with and
// without the rope effect, the plate outside, on both sides or central; and
// points worked out by hand from EN 1995-1-1 8.2.3 (8.9)-(8.13) with the rope
// share of 8.2.2(2) and from DIN 1052:2008 with its partial factors per mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "axial_test_util.h"
#include "connection_fixture.h"
#include "connections/vm_design.h"

namespace {

constexpr int kC24 = 5;  // softwood C24: rho_k 350 kg/m³, f_c,90,k 2.5 N/mm²

enum Position { OUTSIDE, BOTH_SIDES, CENTRAL };
const char* Position_Name(int p) {
    return p == OUTSIDE ? "plate outside" : p == BOTH_SIDES ? "plates on both sides" : "central plate";
}

// A dowel (f_u 360) or bolt (grade 4.6: f_u 400, washer 3 d + 8 as DIN 436
// has it for M12 to M16, typical values) of diameter d with a steel plate of
// thickness t_plate and C24 timber of thickness t_timber, k_mod 0.9 given,
// gamma_M 1.3 of the timber.
Vm_Connection Plate_Joint(int kind, double d, int position, double t_plate, double t_timber,
                          int method, int rope) {
    Vm_Connection c = Axial_Connection(kind, d, 0);
    c.d1 = d;
    c.bolt_d = d;
    c.fitted_hole = kind == 29 ? 1 : 0;
    c.f_uk = kind == 29 ? 360 : 400;
    c.washer_diameter = kind == 30 ? 3 * d + 8 : -1;
    c.method = method;
    c.rope_effect = rope;
    c.gamma_m_connection = 1.3;
    c.service_class_1 = c.service_class_2 = 1;
    c.load_duration = 2;
    c.kmod_given = 0.9;
    if (position == CENTRAL) {
        c.material_1 = 0;
        c.grade_1 = kC24;
        c.t1 = t_timber;
        c.material_2 = 12;
        c.grade_2 = 0;
        c.t2 = t_plate;
        c.shear_planes = 2;
    } else {
        c.material_1 = 12;
        c.grade_1 = 0;
        c.t1 = t_plate;
        c.material_2 = 0;
        c.grade_2 = kC24;
        c.t2 = t_timber;
        c.shear_planes = position == BOTH_SIDES ? 2 : 1;
    }
    c.length = c.l_ef = 2 * t_plate + 2 * t_timber;
    return c;
}

class Plate_Thickness : public Rule_Set {
protected:
    void Use(int rules) {
        if (rules == 2) Use_Din();
        else Use_En(rules);
    }
};

const char* Rules_Name(int rules) {
    return rules == 2 ? "DIN 1052" : rules == 1 ? "EN, German annex" : "EN, recommended values";
}

// The whole range: plate 3..16 mm in steps of 0.25 mm, d 8/12/16/20, dowels
// and bolts, three plate positions, timber 20..160 mm, rope effect on and
// off, methods 0 (simplified), 1 (exact) and 2 (design values), EN with both
// annex variants and DIN 1052. Each step may add at most a rounding error.
TEST_F(Plate_Thickness, DesignValueNeverFallsWithAThickerPlate) {
    int designs = 0, failures = 0;
    for (int rules : {1, 0, 2}) {
        Use(rules);
        for (int method : {0, 1, 2})
            for (int kind : {29, 30})
                for (int position : {OUTSIDE, BOTH_SIDES, CENTRAL})
                    for (double d : {8.0, 12.0, 16.0, 20.0})
                        for (double t_timber = 20; t_timber <= 160; t_timber += 20)
                            for (int rope : {0, 1}) {
                                double last_rd = 0, last_rk = 0, last_t = 0;
                                int first_code = -1;
                                for (int step = 0; step <= 52; ++step) {
                                    const double t = 3.0 + 0.25 * step;
                                    Vm_Result r{};
                                    const int code = Vm_Design_Connection(
                                        Plate_Joint(kind, d, position, t, t_timber, method, rope), &r);
                                    ++designs;
                                    // A joint the rules refuse (DIN 1052: timber
                                    // below 24 mm) is refused for every plate.
                                    if (first_code < 0) first_code = code;
                                    const bool bad = code != first_code ||
                                                     (code == 0 && (!(r.f_v_rd > 0) ||
                                                                    r.f_v_rd < last_rd * (1 - 1e-12) ||
                                                                    r.f_v_rk < last_rk * (1 - 1e-12)));
                                    if (bad && ++failures <= 30)
                                        ADD_FAILURE()
                                            << Rules_Name(rules) << ", method " << method << ", kind "
                                            << kind << ", " << Position_Name(position) << ", d " << d
                                            << ", timber " << t_timber << ", rope " << rope << ": plate "
                                            << last_t << " -> " << t << " mm: F_v,Rd " << last_rd
                                            << " -> " << r.f_v_rd << " N, F_v,Rk " << last_rk << " -> "
                                            << r.f_v_rk << " N, code " << code << ", equation "
                                            << r.equation;
                                    last_rd = r.f_v_rd;
                                    last_rk = r.f_v_rk;
                                    last_t = t;
                                }
                            }
    }
    EXPECT_EQ(failures, 0) << "of " << designs << " designs";
}

// Hand-calculated points, among them the steps the sweep above found
// falling before: C24 (rho_k 350, f_c,90,k 2.5), load along the grain, k_mod
// 0.9 on both sides (sqrt(k_mod,1 k_mod,2) = 0.9), gamma_M 1.3 for timber and
// connection, bolts 4.6 (f_u 400) in clearance holes (embedded as d + 1),
// dowels f_u 360 in fitted holes, washers 3 d + 8.
constexpr double kPi4 = 0.7853981633975;
double Fh(double d_embed) { return 0.082 * (1 - 0.01 * d_embed) * 350; }  // f_h,0,k
double My(double f_u, double d) { return 0.3 * f_u * std::pow(d, 2.6); }
double Bolt_Share(double f_ax, double j) { return std::min(f_ax / 4, 0.25 * j); }  // bolts: 25 %

struct Expected {
    double rk, rd;
};

// EN, German annex, design-value method: M12 bolt, a 3.25 mm plate outside,
// 80 mm timber. The plate is thin (3.25 <= d/2): (8.9) with design values,
// f_h,d = 0.9 f_h / 1.3, M_y,d = M_y / 1.3, and the rope share of each mode
// from F_ax,Rd = 0.9 F_ax,Rk / 1.3; the plate is the washer of the head up to
// 12 t = 39 mm < 44 mm. Characteristically the embedding mode (a) governs
// (9588 N against 7799 + 1950 N), but with design values the hinge mode (b)
// with its share does; the share must not be lost.
Expected En_Design_Value_Thin_Plate() {
    const double d = 12, t = 80, fh = Fh(13), my = My(400, 12);
    const double f_ax = 3 * 2.5 * kPi4 * (39 * 39 - 13 * 13);
    const double fhd = 0.9 * fh / 1.3, myd = my / 1.3, f_ax_d = 0.9 * f_ax / 1.3;
    const double b = std::sqrt(2 * myd * fhd * d);
    const double rd = std::min(0.4 * fhd * t * d, b + Bolt_Share(f_ax_d, b));
    const double rk_b = 1.15 * std::sqrt(2 * my * fh * d);
    const double rk = std::min(0.4 * fh * t * d, rk_b + Bolt_Share(f_ax, rk_b));
    return {rk, rd};
}

// EN, German annex, exact method: M12 bolt, 12 mm plates on both sides
// (thick, t >= d), 120 mm timber: (8.13) l) 0.5 f_h t2 d against m)
// 2.3 sqrt(M_y f_h d) with its share; both plates are washers (12 t > 4 d =
// 48 mm).
Expected En_Thick_Plates_Both_Sides() {
    const double d = 12, t2 = 120, fh = Fh(13), my = My(400, 12);
    const double f_ax = 3 * 2.5 * kPi4 * (48 * 48 - 13 * 13);
    const double m = 2.3 * std::sqrt(my * fh * d);
    const double rk = std::min(0.5 * fh * t2 * d, m + Bolt_Share(f_ax, m));
    return {rk, 0.9 * rk / 1.3};
}

// The same joint by the design-value method: m) without 1.15, with design
// values and the design share.
Expected En_Thick_Plates_Both_Sides_Design() {
    const double d = 12, t2 = 120, fh = Fh(13), my = My(400, 12);
    const double f_ax = 3 * 2.5 * kPi4 * (48 * 48 - 13 * 13);
    const double fhd = 0.9 * fh / 1.3, myd = my / 1.3, f_ax_d = 0.9 * f_ax / 1.3;
    const double m = std::sqrt(2.0) * std::sqrt(2 * myd * fhd * d);
    const double m_k = 2.3 * std::sqrt(my * fh * d);
    const double rk = std::min(0.5 * fh * t2 * d, m_k + Bolt_Share(f_ax, m_k));
    return {rk, std::min(0.5 * fhd * t2 * d, m + Bolt_Share(f_ax_d, m))};
}

// DIN 1052, exact method: dowel d 16, an 8.25 mm plate outside (between
// thin and thick, E = 2 t / d - 1 = 1/32), 80 mm timber. Thin: the hinge
// mode sqrt(2 M_y f_h d) / 1.1 governs over (sqrt2 - 1) f_h t d / 1.3; thick:
// the one-hinge mode f_h t d [sqrt(2 + 4 M_y / (f_h d t²)) - 1] / 1.2. The
// design values are interpolated, each with its own factor.
Expected Din_Dowel_Plate_In_Between() {
    const double d = 16, t = 80, fh = Fh(16), my = My(360, 16), E = 2 * 8.25 / 16 - 1;
    const double thin = std::sqrt(2 * my * fh * d);
    const double thick = fh * t * d * (std::sqrt(2 + 4 * my / (fh * d * t * t)) - 1);
    return {(1 - E) * thin + E * thick, 0.9 * ((1 - E) * thin / 1.1 + E * thick / 1.2)};
}

// DIN 1052, exact method with the rope effect: M16 bolt, 8.25 mm plates on
// both sides (E = 1/32), 80 mm timber. F_ax,Rk = f_c,90,k times the DIN
// bearing area of a 56 mm washer (2670 mm²). Thin: the hinges with 25 %
// share (capped at F_ax / 4) / 1.1 against 0.5 f_h t2 d / 1.3; thick: the
// embedding 0.5 f_h t2 d / 1.3 governs.
Expected Din_Bolt_Plates_In_Between() {
    const double d = 16, t2 = 80, fh = Fh(17), my = My(400, 16), E = 2 * 8.25 / 16 - 1;
    const double f_ax = 2670 * 2.5;
    const double hinge = std::sqrt(2 * my * fh * d);
    const double embed = 0.5 * fh * t2 * d;
    const double thin_h = hinge + Bolt_Share(f_ax, hinge);
    const double thin = thin_h / 1.1 < embed / 1.3 ? thin_h : embed;
    const double thin_g = thin_h / 1.1 < embed / 1.3 ? 1.1 : 1.3;
    const double thick_h = std::sqrt(2.0) * hinge + Bolt_Share(f_ax, std::sqrt(2.0) * hinge);
    const double thick = thick_h / 1.1 < embed / 1.3 ? thick_h : embed;
    const double thick_g = thick_h / 1.1 < embed / 1.3 ? 1.1 : 1.3;
    return {(1 - E) * thin + E * thick, 0.9 * ((1 - E) * thin / thin_g + E * thick / thick_g)};
}

TEST_F(Plate_Thickness, HandCalculatedPoints) {
    struct Case {
        const char* what;
        int rules, method, kind;
        double d;
        int position;
        double t_plate, t_timber;
        int rope;
        Expected (*expected)();
    };
    const Case cases[] = {
        {"EN design values, thin plate, share of mode (b)", 1, 2, 30, 12, OUTSIDE, 3.25, 80, 1,
         En_Design_Value_Thin_Plate},
        {"EN exact, thick plates both sides, (8.13)", 1, 1, 30, 12, BOTH_SIDES, 12, 120, 1,
         En_Thick_Plates_Both_Sides},
        {"EN design values, thick plates both sides", 1, 2, 30, 12, BOTH_SIDES, 12, 120, 1,
         En_Thick_Plates_Both_Sides_Design},
        {"DIN exact, dowel, plate in between", 2, 1, 29, 16, OUTSIDE, 8.25, 80, 0,
         Din_Dowel_Plate_In_Between},
        {"DIN exact, bolt, plates in between, rope", 2, 1, 30, 16, BOTH_SIDES, 8.25, 80, 1,
         Din_Bolt_Plates_In_Between},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Use(k.rules);
        Vm_Result r{};
        ASSERT_EQ(Vm_Design_Connection(
                      Plate_Joint(k.kind, k.d, k.position, k.t_plate, k.t_timber, k.method, k.rope), &r),
                  0);
        const Expected e = k.expected();
        EXPECT_NEAR(r.f_v_rk, e.rk, 1e-6 * e.rk);
        EXPECT_NEAR(r.f_v_rd, e.rd, 1e-6 * e.rd);
        // The factor printed beside them leads from one to the other.
        if (k.method == 1) {
            EXPECT_NEAR(0.9 * r.f_v_rk / r.gamma_m_pin, r.f_v_rd, 1e-6 * e.rd);
        }
    }
}

// The design values the fault gave at the two steps: the interpolated DIN
// value divided as a whole by 1.3 (1.2), the EN design value without the
// rope share of its hinge mode. The new values are not below the thinner
// plate's.
TEST_F(Plate_Thickness, StepsThatFellBeforeNowRise) {
    Use(2);
    Vm_Result thin{}, between{};
    ASSERT_EQ(Vm_Design_Connection(Plate_Joint(29, 16, OUTSIDE, 8.0, 80, 1, 0), &thin), 0);
    ASSERT_EQ(Vm_Design_Connection(Plate_Joint(29, 16, OUTSIDE, 8.25, 80, 1, 0), &between), 0);
    const double d = 16, fh = Fh(16), my = My(360, 16);
    EXPECT_NEAR(thin.f_v_rd, 0.9 * std::sqrt(2 * my * fh * d) / 1.1, 1e-6 * thin.f_v_rd);
    EXPECT_EQ(thin.gamma_m_pin, 1.1);
    EXPECT_GE(between.f_v_rd, thin.f_v_rd);
    EXPECT_GT(between.gamma_m_pin, 1.1);
    EXPECT_LT(between.gamma_m_pin, 1.2);

    Use(1);
    ASSERT_EQ(Vm_Design_Connection(Plate_Joint(30, 12, OUTSIDE, 3.0, 80, 2, 1), &thin), 0);
    ASSERT_EQ(Vm_Design_Connection(Plate_Joint(30, 12, OUTSIDE, 3.25, 80, 2, 1), &between), 0);
    EXPECT_GE(between.f_v_rd, thin.f_v_rd);
    // Characteristically the embedding mode governs at 3.25 mm, without share.
    EXPECT_EQ(between.equation, 11);
    EXPECT_EQ(between.rope_effect, 0.0);
    EXPECT_EQ(between.equation_d, 12);
}

// A central plate is not the bolt's washer: without a washer the bolt has no
// axial capacity and the joint no rope share, however thick the plate.
TEST_F(Plate_Thickness, CentralPlateGivesNoRopeShareWithoutWasher) {
    for (int rules : {1, 2}) {
        Use(rules);
        for (double t : {4.0, 10.0}) {
            Vm_Connection c = Plate_Joint(30, 12, CENTRAL, t, 80, 1, 1);
            c.washer_diameter = -1;
            Vm_Result r{};
            ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
            EXPECT_EQ(r.f_ax_rk, 0.0) << Rules_Name(rules) << " plate " << t;
            EXPECT_EQ(r.rope_effect, 0.0) << Rules_Name(rules) << " plate " << t;
        }
    }
}

}  // namespace
