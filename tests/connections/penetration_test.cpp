// Penetration cases and their codes, yield-moment tables, required
// thicknesses with the panel minima, and the thickness reduction per case.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "connection_fixture.h"
#include "connections/vm_johansen.h"
#include "connections/vm_penetration.h"

namespace {

constexpr double Pi = 3.14159265359;

std::vector<int> Errors() { return {Vm_Error_List, Vm_Error_List + Vm_Error_Count}; }
std::vector<int> Hints() { return {Vm_Hint_List, Vm_Hint_List + Vm_Hint_Count}; }

double T0(double d, double rho) { return 0.082 * rho * std::pow(d, -0.3); }

class Penetration : public Rule_Set {
protected:
    void TearDown() override {
        Vm_Clear_Code_Lists();
        Rule_Set::TearDown();
    }
};

struct Pen_Case {
    int variant;  // -1 DIN, else the annex variant
    int shear_planes;
    double l;
    int pen;
    double depth;
    int count;
    std::vector<int> errors;
    std::vector<int> hints;
};

TEST_F(Penetration, CasesDepthsCountsAndCodes) {
    // Nail d = 4 through t1 = 30 into t2 = 50 at 90°.
    const Pen_Case cases[] = {
        {-1, 1, 30, 0, 30, 0, {}, {84}},
        {-1, 1, 40, 2, 10, 0, {85}, {}},
        {-1, 1, 45, 1, 15, 0, {86, 8}, {}},
        {-1, 1, 46, 1, 16, 1, {86}, {}},
        {-1, 1, 81, 4, 50, 1, {}, {}},
        {-1, 2, 46, 2, 16, 1, {86}, {}},
        {-1, 2, 100, 3, 20, 2, {87}, {}},
        {-1, 2, 94, 3, 14, 1, {87, 8}, {}},
        {-1, 2, 114, 4, 30, 2, {}, {88}},
        {-1, 3, 100, 0, 20, 0, {}, {}},
        // Recommended values: one diameter anchors; 8 d wanted.
        {0, 1, 42, 1, 12, 1, {86, 8, 137}, {}},
        {0, 1, 40, 2, 10, 1, {85, 8, 137}, {}},
        {0, 1, 81, 4, 50, 1, {}, {}},
        // German annex: four diameters anchor.
        {1, 1, 42, 1, 12, 0, {86, 8, 137}, {}},
        {1, 1, 70, 1, 40, 1, {86}, {}},
    };
    for (const Pen_Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + " n " +
                     std::to_string(c.shear_planes) + " l " + std::to_string(c.l));
        if (c.variant < 0) Use_Din();
        else Use_En(c.variant);
        Vm_Clear_Code_Lists();
        double depth = -1;
        int count = -1;
        EXPECT_EQ(Vm_Calc_Penetration_Depth(c.shear_planes, 4, c.l, 90, 30, 50, &depth, &count),
                  c.pen);
        EXPECT_NEAR(depth, c.depth, 1e-9);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(Errors(), c.errors);
        EXPECT_EQ(Hints(), c.hints);
    }
    // The screw-in angle projects the length; NULL outputs are fine.
    Use_Din();
    Vm_Clear_Code_Lists();
    double depth = 0;
    EXPECT_EQ(Vm_Calc_Penetration_Depth(1, 4, 70, 30, 30, 50, &depth, nullptr), 2);
    EXPECT_NEAR(depth, 5, 1e-9);
    EXPECT_EQ(Vm_Calc_Penetration_Depth(1, 4, 100, 30, 30, 50, &depth, nullptr), 1);
    EXPECT_NEAR(depth, 20, 1e-9);
    EXPECT_EQ(Vm_Calc_Penetration_Depth(1, 4, 100, 30, 30, 50, nullptr, nullptr), 1);
}

struct Moment_Case {
    const char* name;
    int variant;  // -1 DIN
    int kind;
    int steel_kind;
    int thread;
    double d;
    double f_u;
    double required;  // rule of the required thicknesses
    double johansen;  // rule of the failure-mode equations
};

TEST_F(Penetration, YieldMomentsByKind) {
    const double p26 = std::pow(6.0, 2.6);
    const Moment_Case cases[] = {
        {"SPAX DIN 6", -1, 11, 0, 0, 6.0, 600, 7900, 7900},
        {"SPAX DIN 5.99", -1, 12, 0, 0, 5.99, 600, 4900, 4900},
        {"SPAX DIN 12", -1, 44, 0, 0, 12.0, 600, 48000, 48000},
        {"SPAX DIN 2.4", -1, 13, 0, 0, 2.4, 600, 0, 0},
        {"SPAX DIN stainless", -1, 11, 1, 0, 6.0, 600, 0, 0},
        {"SPAX EN carbon", 1, 11, 0, 0, 6.0, 600, 90 * p26, 90 * p26},
        {"SPAX EN stainless", 0, 44, 1, 0, 6.0, 600, 60 * p26, 60 * p26},
        {"ASSY 8", -1, 14, 0, 0, 8.0, 600, 23000, 23000},
        {"ASSY 7.89", 1, 15, 0, 0, 7.89, 600, 10000, 10000},
        {"ASSY stainless 8", 1, 43, 1, 0, 8.0, 600, 11000, 11000},
        {"ASSY 2.8", -1, 14, 0, 0, 2.8, 600, 0, 0},
        {"Simpson 4.0", -1, 46, 0, 0, 4.0, 600, 3500, 3500},
        {"Simpson 4.1", 1, 46, 0, 0, 4.1, 600, 5000, 5000},
        {"bolt by core", -1, 30, 0, 1, 20.0, 800, 0.3 * 800 * std::pow(18.5, 2.6), 0.3 * 800 * std::pow(18.5, 2.6)},
        {"bolt by d", -1, 30, 0, 0, 20.0, 800, 0.3 * 800 * std::pow(20, 2.6), 0.3 * 800 * std::pow(20, 2.6)},
        {"wood screw", -1, 5, 0, 0, 6.0, 400, 0.15 * 400 * p26, 0.15 * 400 * p26},
        {"nail", 1, 0, 0, 0, 6.0, 600, 0.3 * 600 * p26, 0.3 * 600 * p26},
        {"staple", -1, 1, 0, 0, 1.8, 800, 0.3 * 800 * std::pow(1.8, 2.6), 150 * 1.8 * 1.8 * 1.8},
        {"dowel", 1, 29, 0, 1, 12.0, 360, 0.3 * 360 * std::pow(12, 2.6), 0.3 * 360 * std::pow(12, 2.6)},
    };
    for (const Moment_Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.variant < 0) Use_Din();
        else Use_En(c.variant);
        EXPECT_NEAR(Vm_Get_Required_Thickness_Yield_Moment(c.kind, c.steel_kind, c.thread, c.d, c.f_u),
                    c.required, 1e-6 * (1 + c.required));
        EXPECT_NEAR(Vm_Get_Yield_Moment(c.kind, c.steel_kind, c.thread, c.d, c.f_u), c.johansen,
                    1e-6 * (1 + c.johansen));
    }
    Use_Din();
    EXPECT_EQ(Vm_Get_Bolt_Core_Diameter(12), 10.9);
    EXPECT_EQ(Vm_Get_Bolt_Core_Diameter(11.99), 9.08);
    EXPECT_NEAR(Vm_Get_Bolt_Core_Diameter(40), 34, 1e-12);
    EXPECT_NEAR(Vm_Get_Bolt_Core_Diameter(5), 4.25, 1e-12);
    EXPECT_EQ(Vm_Get_Screw_Yield_Moment_Table(5.59), 6200);
    EXPECT_EQ(Vm_Get_Screw_Yield_Moment_Table(2.98), 0);
    EXPECT_EQ(Vm_Get_Approval_Screw_Yield_Moment(12, 1), 45000);
    EXPECT_EQ(Vm_Get_Approval_Screw_Yield_Moment(12, 0), 41000);
    EXPECT_EQ(Vm_Get_Approval_Screw_Yield_Moment(3, 0), 2800);
    EXPECT_EQ(Vm_Get_Approval_Screw_Stainless_Yield_Moment(6.4), 8300);
    EXPECT_EQ(Vm_Get_Simpson_Yield_Moment(3.0, 2), 4270);
    EXPECT_EQ(Vm_Get_Simpson_Yield_Moment(3.0, 1), 3500);
    EXPECT_EQ(Vm_Calc_Min_Thickness_3d(10), 30);
    EXPECT_EQ(Vm_Calc_Min_Thickness_5d(4), 24);
}

// Required thickness of member 1 computed here from the rule.
double Req_1(double m_y, double f_h1, double f_h2, double d) {
    const double beta = f_h2 / f_h1;
    return 1.15 * (2 * std::sqrt(beta / (1 + beta)) + 2) * std::sqrt(m_y / (f_h1 * d));
}
double Req_2_Single(double m_y, double f_h1, double f_h2, double d) {
    const double beta = f_h2 / f_h1;
    return 1.15 * (2 / std::sqrt(1 + beta) + 2) * std::sqrt(m_y / (f_h2 * d));
}
double Req_2_Double(double m_y, double f_h1, double f_h2, double d) {
    const double beta = f_h2 / f_h1;
    return 1.15 * 4 / std::sqrt(1 + beta) * std::sqrt(m_y / (f_h2 * d));
}

TEST_F(Penetration, RequiredThicknesses) {
    Use_Din();
    const double m_y = 0.3 * 600 * std::pow(3, 2.6);
    const double fh = T0(3, 400);
    const double t1_req = Vm_Calc_Required_Thickness_Member1(0, 0, 0, 3, 0, 0, Pi / 2, Pi / 2, 0,
                                                             600, 15, 60, 400, 450, 0, 0, 0, 0,
                                                             nullptr, nullptr);
    EXPECT_NEAR(t1_req, 1.15 * (2 * std::sqrt(0.5) + 2) * std::sqrt(m_y / (fh * 3)), 1e-9);
    // Single shear, the point in member 2: the single-shear requirement.
    const double t2_req = Vm_Calc_Required_Thickness_Member2(1, 3, 55, 90, 0, 0, 0, 0, 0, Pi / 2,
                                                             Pi / 2, 0, 600, 15, 60, 400, 450, 0,
                                                             0, 0, 0, nullptr, nullptr);
    EXPECT_NEAR(t2_req, Req_2_Single(m_y, fh, fh, 3), 1e-9);
    // The nail's own penetration check pushed its code.
    EXPECT_EQ(Errors(), std::vector<int>{86});
    // Middle member of a double-shear joint: the double-shear requirement.
    const double fh1 = T0(5, 500), fh2 = T0(5, 350);
    const double m_y5 = 0.3 * 600 * std::pow(5, 2.6);
    EXPECT_NEAR(Vm_Calc_Required_Thickness_Member2(2, 5, 0, 90, 16, 0, 0, 0, 0, 0, 0, 0, 600, 30,
                                                   60, 500, 350, 2, 2, 0, 0, nullptr, nullptr),
                Req_2_Double(m_y5, fh1, fh2, 5), 1e-9);
    // A single-shear special nail or screw needs the single-shear thickness.
    EXPECT_NEAR(Vm_Calc_Required_Thickness_Member2(1, 5, 0, 90, 16, 0, 0, 0, 0, 0, 0, 0, 600, 30,
                                                   60, 500, 350, 2, 2, 0, 0, nullptr, nullptr),
                Req_2_Single(m_y5, fh1, fh2, 5), 1e-9);
    // Ring connectors by their size.
    EXPECT_EQ(Vm_Calc_Required_Thickness_Member1(25, 0, 0, 65, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0,
                                                 0, 0, nullptr, nullptr),
              30);
    EXPECT_EQ(Vm_Calc_Required_Thickness_Member2(1, 65, 0, 90, 27, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0,
                                                 0, 0, 0, 0, 0, nullptr, nullptr),
              24);
    // Bolt in a clearance hole: embedded at d + 1.
    const double fb = 0.082 * 0.87 * 400;
    EXPECT_NEAR(Vm_Calc_Required_Thickness_Member1(30, 0, 0, 12, 0, 0, 0, 0, 0, 400, 60, 60, 400,
                                                   400, 0, 0, 0, 0, nullptr, nullptr),
                Req_1(0.3 * 400 * std::pow(12, 2.6), fb, fb, 12), 1e-9);
    // Steel plate beside timber: 4.6 √(M_y / (f_h d)).
    EXPECT_NEAR(Vm_Calc_Required_Thickness_Steel_Plate(0, 0, 0, 4, 1, 0, Pi / 2, 600, 60, 380, 0, 0,
                                                       0, nullptr, nullptr),
                4.6 * std::sqrt(0.3 * 600 * std::pow(4, 2.6) / (T0(4, 380) * 4)), 1e-9);
    EXPECT_EQ(Vm_Calc_Required_Thickness_Steel_Plate(11, 0, 1, 6, 1, 0, Pi / 2, 400, 60, 380, 0, 0,
                                                     0, nullptr, nullptr),
              0.0);
    // Variants: one member in both slots.
    EXPECT_NEAR(Vm_Calc_Required_Thickness_Member2_A(3, 0, 0, 0, 1, 0, 0, 0, 600, 60, 400, 0, 0),
                3.2526911934581184 * std::sqrt(m_y / (fh * 3)), 1e-9);
    EXPECT_NEAR(Vm_Calc_Required_Thickness_Member2_B(3, 0, 0, 0, 1, 0, 0, 0, 600, 60, 400, 0, 0),
                3.926345596729059 * std::sqrt(m_y / (fh * 3)), 1e-9);
    EXPECT_EQ(Vm_Calc_Required_Thickness_Member1_A(3, 0, 0, 0, 0, 0, 0, 0, 0, 600, 3, 60, 7850, 400,
                                                   12, 0, 0, 0, nullptr, nullptr),
              0.1);
    EXPECT_NEAR(Vm_Calc_Required_Thickness_Member1_B(3, 0, 0, 0, 0, 0, 0, 0, 0, 600, 15, 60, 400,
                                                     450, 0, 0, 0, 0, nullptr, nullptr),
                t1_req, 1e-9);
}

TEST_F(Penetration, RequirementThatCannotBeFormedIsMinusOne) {
    Use_Din();
    // Plasterboard with a dowel has no embedding strength.
    EXPECT_EQ(Vm_Calc_Required_Thickness_Member1(29, 0, 0, 10, 1, 0, 0, 0, 0, 360, 15, 60, 0, 400,
                                                 5, 0, 0, 0, nullptr, nullptr),
              -1.0);
    EXPECT_EQ(Vm_Calc_Required_Thickness_Member2(1, 10, 0, 90, 29, 0, 0, 1, 0, 0, 0, 0, 360, 60, 15,
                                                 400, 0, 0, 5, 0, 0, nullptr, nullptr),
              -1.0);
    EXPECT_EQ(Vm_Calc_Required_Thickness_Steel_Plate(0, 0, 0, 0, 1, 0, 0, 600, 60, 400, 0, 0, 0,
                                                     nullptr, nullptr),
              -1.0);
    // ... and the reduction is 0, every output finite.
    double k = 1, r1 = 0, r2 = 0;
    Vm_Calc_Thickness_Reduction(0, 600, 1, 3, 60, 90, 0, 0, 0, 0, 15, 60, 400, 450, 13, 0, 0, 0,
                                nullptr, nullptr, nullptr, nullptr, &k, &r1, &r2);
    EXPECT_EQ(k, 0.0);
    EXPECT_TRUE(std::isfinite(r1) && std::isfinite(r2));
}

struct Minimum_Case {
    const char* name;
    int kind;
    int material;
    int grade;
    double d;
    double minimum;  // panel minimum; < 0: the requirement is exactly -minimum
    bool binds;      // the minimum exceeds the formula here
};

TEST_F(Penetration, PanelMinimaOfMember1) {
    Use_Din();
    const Minimum_Case cases[] = {
        {"OSB", 0, 4, 0, 3, 21, true},
        {"particleboard", 0, 7, 0, 3, 21, true},
        {"plasterboard", 0, 5, 0, 2.5, 25, false},  // the formula is larger
        {"fibreboard", 0, 8, 0, 3, 18, true},
        {"plywood F20/10", 0, 6, 0, 3, 21, true},
        {"plywood F25/10", 0, 6, 2, 3, 21, true},
        {"plywood user", 0, 6, -999, 3, 21, true},
        {"plywood F40/30", 0, 6, 3, 3, 18, true},
        {"gypsum fibreboard", 0, 9, 0, 3, -21, true},
        {"approval screw in OSB: 1.2 d, not 7 d", 11, 4, 0, 5, 6, false},
        {"special nail in OSB", 16, 4, 0, 3, 21, true},
    };
    for (const Minimum_Case& c : cases) {
        SCOPED_TRACE(c.name);
        double t1_req = 0;
        Vm_Calc_Thickness_Reduction(c.kind, 600, 1, c.d, 80, 90, 0, 0, 0, 0, 12, 60, 600, 380,
                                    c.material, 0, c.grade, 0, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, &t1_req, nullptr);
        const double formula = Vm_Calc_Required_Thickness_Member1(
            c.kind, 0, 0, c.d, 0, 1, Pi / 2, Pi / 2, 0, 600, 12, 60, 600, 380, c.material, 0,
            c.grade, 0, nullptr, nullptr);
        if (c.minimum < 0) {
            EXPECT_NEAR(t1_req, -c.minimum, 1e-12);
        } else {
            EXPECT_NEAR(t1_req, std::max(formula, c.minimum), 1e-9);
            EXPECT_EQ(formula < c.minimum, c.binds);
        }
    }
}

TEST_F(Penetration, ReductionPerCase) {
    Use_Din();
    // Nail d = 3, softwood 400 on 450, t1 = 15, t2 = 60.
    const double m_y = 0.3 * 600 * std::pow(3, 2.6);
    const double fh = T0(3, 400);
    const double req_1 = Req_1(m_y, fh, fh, 3);
    const double req_2 = Req_2_Single(m_y, fh, fh, 3);
    struct Case {
        double l;
        int pen;
        double k;
    };
    const Case cases[] = {
        {12, 0, 0.0},                                    // point stays in member 1
        {25, 2, 0.0},                                    // depth 10 < 4 d
        {27, 2, std::min(15 / req_1, 12 / req_2)},       // depth 12 = 4 d
        {55, 1, std::min(15 / req_1, 1.0)},              // depth 40 beyond t2,req
        {100, 4, 15 / req_1},                            // through: member 1 still counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("l " + std::to_string(c.l));
        double k = -1, depth = -1, r1 = -1, r2 = -1;
        int count = -1;
        EXPECT_EQ(Vm_Calc_Thickness_Reduction(0, 600, 1, 3, c.l, 90, 0, 0, 0, 0, 15, 60, 400, 450,
                                              0, 0, 0, 0, nullptr, nullptr, &depth, &count, &k, &r1,
                                              &r2),
                  c.pen);
        EXPECT_NEAR(k, c.k, 1e-9);
        EXPECT_NEAR(r1, req_1, 1e-9);
        EXPECT_NEAR(r2, req_2, 1e-9);
    }
    // Through a member 2 thinner than required: reduced by t2 / t2,req.
    double k = 0;
    Vm_Calc_Thickness_Reduction(0, 600, 1, 3, 100, 90, 0, 0, 0, 0, 40, 20, 400, 450, 0, 0, 0, 0,
                                nullptr, nullptr, nullptr, nullptr, &k, nullptr, nullptr);
    EXPECT_NEAR(k, 20 / req_2, 1e-9);

    // Double shear, point in the second side member (t1 = 30, t2 = 50, d = 4).
    const double m_y4 = 0.3 * 600 * std::pow(4, 2.6);
    const double fh4 = T0(4, 400);
    const double req_1d = Req_1(m_y4, fh4, fh4, 4);
    const double req_2d = Req_2_Double(m_y4, fh4, fh4, 4);
    double depth = 0;
    int count = 0;
    EXPECT_EQ(Vm_Calc_Thickness_Reduction(0, 600, 2, 4, 100, 90, 0, 0, 0, 0, 30, 50, 400, 450, 0,
                                          0, 0, 0, nullptr, nullptr, &depth, &count, &k, nullptr,
                                          nullptr),
              3);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(depth, 20, 1e-12);
    EXPECT_NEAR(k, std::min(req_2d <= 50 ? 1.0 : 50 / req_2d, 20 / req_1d), 1e-9);
    // Less than 4 d in the second side member: the depth output becomes t2.
    EXPECT_EQ(Vm_Calc_Thickness_Reduction(0, 600, 2, 4, 94, 90, 0, 0, 0, 0, 30, 50, 400, 450, 0, 0,
                                          0, 0, nullptr, nullptr, &depth, nullptr, &k, nullptr,
                                          nullptr),
              3);
    EXPECT_NEAR(depth, 50, 1e-12);
    EXPECT_NEAR(k, std::min(req_2d <= 50 ? 1.0 : 50 / req_2d, 30 / req_1d), 1e-9);

    // Kinds without a reduction write nothing.
    double untouched = 7;
    EXPECT_EQ(Vm_Calc_Thickness_Reduction(29, 600, 1, 12, 100, 90, 0, 0, 0, 0, 30, 50, 400, 450, 0,
                                          0, 0, 0, nullptr, nullptr, &untouched, nullptr, &untouched,
                                          nullptr, nullptr),
              0);
    EXPECT_EQ(untouched, 7);
    for (int kind : {-1, 25, 30, 33, 47})
        EXPECT_EQ(Vm_Calc_Thickness_Reduction(kind, 600, 1, 12, 100, 90, 0, 0, 0, 0, 30, 50, 400,
                                              450, 0, 0, 0, 0, nullptr, nullptr, &untouched,
                                              nullptr, &untouched, nullptr, nullptr),
                  0);
    EXPECT_EQ(untouched, 7);
}

TEST_F(Penetration, MetalPlateAsMember1) {
    Use_Din();
    struct Case {
        int kind;
        int material;
        double t1;
        double d;
        double t2_req;
    };
    const Case cases[] = {
        {0, 12, 3, 4, 38},     // between thin and thick: w = 0.5
        {0, 12, 4, 4, 40},     // thick
        {0, 12, 2, 4, 36},     // thin
        {0, 16, 6, 4, 40},     // aluminium 6 >= 3^(1/3) · 4
        {0, 16, 3, 4, 9 * 4 + (2 * 3 / (1.4422495703074083 * 4) - 1) * 4},
        {22, 12, 2, 4, 40},    // special nails 22..24 on a plate of 2 a: thick
        {45, 12, 4, 4, 32},    // 8 d
        {46, 12, 2, 4, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " t1 " + std::to_string(c.t1));
        double r1 = 0, r2 = 0, k = 0;
        Vm_Calc_Thickness_Reduction(c.kind, 600, 1, c.d, 100, 90, 0, 0, 0, 0, c.t1, 60, 7850, 380,
                                    c.material, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, &k,
                                    &r1, &r2);
        EXPECT_EQ(r1, 0.1);
        EXPECT_NEAR(r2, c.t2_req, 1e-9);
        EXPECT_GT(k, 0.0);
    }
    // A screw beside a plate: the steel-plate requirement of member 2.
    double r2 = 0;
    Vm_Calc_Thickness_Reduction(2, 400, 1, 6, 80, 90, 1, 0, 0, 0, 5, 60, 7850, 380, 12, 0, 0, 0,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &r2);
    EXPECT_NEAR(r2, 4.6 * std::sqrt(0.15 * 400 * std::pow(6, 2.6) / (0.082 * 0.94 * 380 * 6)), 1e-9);
}

TEST_F(Penetration, NailsFromBothSides) {
    Use_Din();
    // Side members 30, middle 60, nails 70 mm d = 3: each 40 in the middle.
    EXPECT_EQ(Vm_Check_Nail_Overlap(30, 60, 30, 1, 70, 3), 0);  // 40 + 40 >= 61
    EXPECT_EQ(Vm_Check_Nail_Overlap(30, 60, 30, 1, 55, 3), 1);  // 25 + 25 < 61
    EXPECT_EQ(Vm_Check_Nail_Overlap(30, 60, 30, 0, 55, 3), 1);  // 60 - 25 + 1 > 12
    EXPECT_EQ(Vm_Check_Nail_Overlap(30, 60, 30, 0, 85, 3), 0);  // 60 - 55 + 1 < 12
    EXPECT_EQ(Vm_Check_Nail_Overlap(30, 60, 30, 0, 30, 3), 0);
    EXPECT_EQ(Vm_Check_Nail_Overlap(30, 60, 30, 0, 110, 3), 0);  // reaches through
    double r = 0, v = 0;
    int c1 = 0, c2 = 0, state = 0, joint = 0;
    EXPECT_EQ(Vm_Check_Nail_Overlap_Long(30, 60, 30, 1, 55, 3, 90, &r, &c1, &state, 55, 3, 90, &v,
                                         &c2, &joint),
              1);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(joint, 2);
    EXPECT_NEAR(r, 25, 1e-9);
    EXPECT_EQ(Vm_Check_Nail_Overlap_Long(30, 60, 30, 0, 110, 3, 90, &r, &c1, &state, 55, 3, 90, &v,
                                         &c2, &joint),
              0);
    EXPECT_EQ(state, 4);
    EXPECT_EQ(joint, 4);
    // A nail at 30° projects 27.5 mm: it does not reach the middle member.
    Vm_Check_Nail_Overlap_Long(30, 60, 30, 1, 55, 3, 30, &r, &c1, &state, 55, 3, 90, &v, &c2, &joint);
    EXPECT_EQ(c1, 0);
    EXPECT_EQ(c2, 1);
}

}  // namespace
