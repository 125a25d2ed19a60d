// The factor kernel on the bridge values of the annex in force: the
// ultimate and serviceability members, the routing of 571 and 572, the
// tables 93, 542 and 564, and the design situation of the kernel. The
// German annex is in force; its EN 1990 bridge values are those of DIN EN
// 1990/NA/A1 (gamma_G 1.35/1.00, gamma_Q road 1.50, psi rows gr1a 0.75/0.75/0
// and 0.40/0.40/0, wind 0.60/0.20/0, temperature 0.60/0.60/0.50).
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_ec0.h"
#include "annex/nad_ec2.h"
#include "tests/nachweise/factors/fakt_block_fixture.h"
#include "tests/nachweise/checks/fakt_fixture.h"
#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/factors/fakt_situation.h"
#include "platform/curob.h"

namespace {

using fakt_test::Parameter_Index_Scope;
using fakt_test::Set_Category_Counts;

struct Four {
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

struct Case {
    int check_type;
    int category;
    Four want;
};

Four Ask(int check_type, int category, int mode = 0) {
    const Fakt_Check_Settings settings{mode, 0, 0};
    Four f{-7, -7, -7, -7};
    Fakt_Get_Action_Factors(check_type, category, &settings, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
    return f;
}

void Expect_Four(const Four& got, const Four& want) {
    EXPECT_NEAR(got.psi_dom, want.psi_dom, 1e-12);
    EXPECT_NEAR(got.psi_sub, want.psi_sub, 1e-12);
    EXPECT_NEAR(got.gamma_sup, want.gamma_sup, 1e-12);
    EXPECT_NEAR(got.gamma_inf, want.gamma_inf, 1e-12);
}

void Run_Cases(const std::vector<Case>& cases, int mode = 0) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.check_type) + " / " + std::to_string(c.category) + " mode " +
                     std::to_string(mode));
        Expect_Four(Ask(c.check_type, c.category, mode), c.want);
    }
}

constexpr Four U{1, 1, 1, 1}, V{1, 1, 1, 0}, C{1, 1, 0, 0}, Z{0, 0, 0, 0}, NOTHING{-7, -7, -7, -7};

// The German annex in force with its EN 1992 prestress factors set to
// values that show where they go; everything restored afterwards.
class FaktAnnex : public FaktTables {
protected:
    void SetUp() override {
        FaktTables::SetUp();
        saved_ec2_ = *NAD_Get_EC2();
        NAD_EC2_Params* ec2 = NAD_Get_EC2();
        ec2->r_sup_pre = 1.05;
        ec2->r_sup_post = 1.1;
        ec2->r_inf_pre = 0.95;
        ec2->r_inf_post = 0.9;
        ec2->variant = 0;
        Set_Category_Counts(0, 0);
        saved_situation_ = Fakt_Design_Situation;
    }
    void TearDown() override {
        *NAD_Get_EC2() = saved_ec2_;
        Set_Category_Counts(0, 0);
        Fakt_Design_Situation = saved_situation_;
        Set_CurOb_Application_Number(0);
        FaktTables::TearDown();
    }
    // Sets a bridge partial-factor pair of the annex in force.
    static void Set_Gamma(int situation, int row, double sup, double inf) {
        NAD_Get_EC0()->values[NAD_EC0_Bridge_Gamma(situation, row, 0) - 1] = sup;
        NAD_Get_EC0()->values[NAD_EC0_Bridge_Gamma(situation, row, 1) - 1] = inf;
    }

private:
    NAD_EC2_Params saved_ec2_{};
    int saved_situation_ = -1;
};

TEST_F(FaktAnnex, GermanAnnexBridgeValuesAsShipped) {
    const NAD_EC0_Params& p = *NAD_Get_EC0();
    const auto v = [&](int n) { return p.values[n - 1]; };
    EXPECT_DOUBLE_EQ(v(NAD_EC0_Bridge_Gamma(0, 0, 0)), 1.35);
    EXPECT_DOUBLE_EQ(v(NAD_EC0_Bridge_Gamma(0, 0, 1)), 1.0);
    EXPECT_DOUBLE_EQ(v(NAD_EC0_Bridge_Gamma(0, 6, 0)), 1.5);
    EXPECT_DOUBLE_EQ(v(NAD_EC0_Bridge_Gamma(0, 8, 0)), 1.45);
    EXPECT_DOUBLE_EQ(v(NAD_EC0_Road_Psi(0, 0)), 0.75);
    EXPECT_DOUBLE_EQ(v(NAD_EC0_Road_Psi(8, 0)), 0.6);
    EXPECT_DOUBLE_EQ(v(NAD_EC0_Rail_Psi(0, 1)), -0.1);  // marker of the factor a
    EXPECT_DOUBLE_EQ(v(NAD_EC0_Track_Factor(2)), 0.7);
}

TEST_F(FaktAnnex, UltimateMembersOnRoadBridges) {
    Fakt_Design_Situation = -1;
    Run_Cases({
        // Persistent and transient: (1, psi0) and the persistent pairs.
        {531, 101, {1, 1, 1.35, 1.0}},
        {536, 103, {1, 1, 1.35, 1.0}},
        {531, 104, {1, 1, 1.5, 0}},
        {531, 105, {1, 1, 1.0, 1.0}},
        {531, 127, {1, 1, 1.0, 1.0}},
        {531, 107, {1, 1, 1.2 * 0.4, 0}},
        {531, 108, {1, 1, 1.2 * 0.4, 0}},
        {531, 110, {1, 0.6, 1.5 * 0.6, 0}},
        {531, 112, {1, 0.6, 1.5, 0}},
        {531, 113, {1, 0.4, 1.5, 0}},
        {531, 116, {1, 0.4, 1.5, 0}},
        {531, 118, {1, 0.75, 1.5, 0}},
        {531, 114, {1, 0.4, 1.5, 0}},
        {531, 123, Z},  // railway lanes only on railway bridges
        {531, 109, Z},
        {531, 121, Z},
        {531, 122, Z},
        {531, 100, {0, 0, 1.5, 1.0}},
        {531, 128, {0, 0, 1.5, 1.0}},
        {91, 118, {1, 0.75, 1.5, 0}},
        // Accidental: (psi1, psi2) and the accidental pairs.
        {532, 101, {1, 1, 1, 1}},
        {537, 116, {0.4, 0, 1, 0}},
        {532, 118, {0.75, 0, 1, 0}},
        {532, 110, {0.6, 0.5, 0.6, 0}},
        {532, 112, {0.2, 0, 1, 0}},
        {532, 100, {0, 0, 1.5, 1.0}},
        // Seismic: (psi2, psi2).
        {533, 110, {0.5, 0.5, 0.6, 0}},
        {538, 116, {0, 0, 1, 0}},
        {533, 102, {1, 1, 1, 1}},
    });
    Set_Category_Counts(1, 0);
    Expect_Four(Ask(531, 107), Z);
    Expect_Four(Ask(531, 108), {1, 1, 0.48, 0});
}

TEST_F(FaktAnnex, SeismicAndAccidentalCategoriesTakeTheirOwnSituationsPair) {
    // Distinct pairs per situation show which one each member reads.
    for (int s = 0; s < 3; ++s) {
        Set_Gamma(s, 14, 1.1 + 0.1 * s, 0.9 - 0.1 * s);  // "Erdbeben"
        Set_Gamma(s, 13, 2.1 + 0.1 * s, 1.9 - 0.1 * s);  // accidental actions
    }
    Run_Cases({
        {531, 119, {0, 0, 1.1, 0.9}},
        {532, 119, {1, 1, 1.2, 0.8}},
        {533, 119, {1, 1, 1.3, 0.7}},
        {531, 120, {0, 0, 2.1, 1.9}},
        {532, 120, {1, 1, 2.2, 1.8}},
        {533, 120, {0, 0, 2.3, 1.7}},
    });
    // Check type 91 by the kernel's design situation.
    const std::vector<std::pair<int, Four>> situations = {
        {-1, {0, 0, 1.1, 0.9}}, {0, {0, 0, 1.1, 0.9}}, {1, {1, 1, 1.2, 0.8}}, {2, {1, 1, 1.3, 0.7}}};
    for (const auto& [situation, want] : situations) {
        SCOPED_TRACE(situation);
        Fakt_Design_Situation = situation;
        Expect_Four(Ask(91, 119), want);
    }
}

TEST_F(FaktAnnex, DesignSituationIsSetOnlyForBridgeHosts) {
    Fakt_Design_Situation = 0;
    for (int application : {0, 1, 113, 116, 221}) {
        Set_CurOb_Application_Number(application);
        Fakt_Set_Design_Situation(2);
        EXPECT_EQ(Fakt_Design_Situation, 0) << application;
    }
    for (int application : {114, 115}) {
        Fakt_Design_Situation = 0;
        Set_CurOb_Application_Number(application);
        Fakt_Set_Design_Situation(2);
        EXPECT_EQ(Fakt_Design_Situation, 2) << application;
    }
}

TEST_F(FaktAnnex, FootAndRailwayBridgesReadTheirOwnRows) {
    {
        Parameter_Index_Scope foot(1);
        Run_Cases({
            {531, 114, {1, 0.4, 1.5, 0}},   // gr1 with "Fußgängerverkehr"
            {531, 112, {1, 0.3, 1.5, 0}},   // F_wk
            {532, 110, {0.6, 0.5, 0.6, 0}}, // T_k
            {531, 116, Z},
            {531, 113, Z},
        });
    }
    Parameter_Index_Scope rail(2);
    Run_Cases({
        {531, 123, {1, 0.8, 1.45, 0}},  // LM 71
        {531, 124, {1, 0.8, 1.45, 0}},  // SW/0
        {531, 125, {1, 0, 1.45, 0}},    // SW/2
        {531, 114, {1, 0.8, 1.5, 0}},   // service walkways, "veränderliche Lasten"
        {531, 112, {1, 0.75, 1.5, 0}},  // F_wk
        {531, 116, Z},
        // The marker psi1 of LM 71 and SW/0 stands for the factor a: no
        // load case of category 122 counts as three tracks or more.
        {532, 123, {0.6, 0, 1, 0}},
        {532, 125, {1.0, 0, 1, 0}},
    });
    Set_Category_Counts(0, 1);
    Expect_Four(Ask(532, 124), {0.8, 0, 1, 0});
}

TEST_F(FaktAnnex, ServiceabilityMembers) {
    Run_Cases({
        // A, variant 0 (94, 550): (1, psi0), prestress times the EN 1992 factors.
        {94, 101, U},
        {550, 104, V},
        {550, 105, {1, 1, 1.05, 0.95}},
        {550, 126, {1, 1, 1.05, 0.95}},
        {550, 106, {1, 1, 1.1, 0.9}},
        {550, 107, V},
        {550, 108, Z},
        {550, 119, Z},
        {550, 116, {1, 0.4, 1, 0}},
        {550, 118, {1, 0.75, 1, 0}},
        {550, 112, {1, 0.6, 1, 0}},
        {550, 110, {1, 0.6, 1, 0}},
        {550, 100, U},
        {550, 128, U},
        // A, variant 1 (561): the plain prestress pair.
        {561, 105, U},
        {561, 106, U},
        {561, 116, {1, 0.4, 1, 0}},
        // C, variant 0 (92, 551): (psi1, psi2).
        {92, 116, {0.4, 0, 1, 0}},
        {551, 118, {0.75, 0, 1, 0}},
        {551, 110, {0.6, 0.5, 1, 0}},
        {551, 112, {0.2, 0, 1, 0}},
        {551, 102, U},
        {551, 109, Z},
        // B type 0, variant 1 (562): (psi2, psi2).
        {562, 110, {0.5, 0.5, 1, 0}},
        {562, 116, {0, 0, 1, 0}},
        {562, 101, U},
    });
    // Variant 1 of member B takes 113 with every index.
    Parameter_Index_Scope foot(1);
    Expect_Four(Ask(562, 113), {0, 0, 1, 0});
    Expect_Four(Ask(572, 113, 1), Z);  // member B type 0, variant 0
}

TEST_F(FaktAnnex, MemberCTakesTheTrackFactorOfTheRailwayCategories) {
    Parameter_Index_Scope rail(2);
    const std::vector<std::pair<int, double>> tracks = {{0, 0.6}, {1, 0.8}, {2, 0.7}, {3, 0.6}, {4, 0.6}};
    for (const auto& [n, a] : tracks) {
        SCOPED_TRACE(n);
        Set_Category_Counts(0, n);
        for (int category : {123, 124, 125}) Expect_Four(Ask(551, category), {a, 0, 1, 0});
        Expect_Four(Ask(572, 123, 1), {a, 0, 1, 0});  // 572 mode 1 on railways: member C
    }
    Set_Category_Counts(0, 0);
    // C variant 1 (572 mode 3 on railways).
    Run_Cases(
        {
            {572, 101, Z},
            {572, 123, Z},
            {572, 114, Z},
            {572, 106, {1, 1, 1.05, 0.95}},
            {572, 104, V},
            {572, 112, {0.5, 0, 1, 0}},
        },
        3);
}

TEST_F(FaktAnnex, RoutingOf571And572) {
    // 571 on road bridges.
    Run_Cases({{571, 116, {0.3, 0.3, 1, 0}}, {571, 123, {0.2, 0.2, 0, 0}}, {571, 107, Z}, {571, 110, Z},
               {571, 112, {0, 0, 1, 0}}},
              1);  // B type 2
    Run_Cases({{571, 101, Z}, {571, 116, Z}, {571, 110, {0.5, 0.5, 1, 0}}, {571, 104, V}}, 2);  // B type 1
    Run_Cases({{571, 116, {1, 0.4, 1, 0}}}, 3);  // A
    Run_Cases({{571, 116, {1, 0.4, 1, 0}}}, 4);  // A off railways
    Run_Cases({{571, 101, NOTHING}, {571, 116, NOTHING}}, 0);
    Run_Cases({{571, 101, NOTHING}}, 5);
    // 572 on road bridges.
    Run_Cases({{572, 110, {0.5, 0.5, 1, 0}}, {572, 116, {0, 0, 1, 0}}}, 1);  // B type 0
    Run_Cases({{572, 116, {0.5, 0.5, 1, 0}}, {572, 123, Z}, {572, 111, {0.5, 0.5, 1, 0}}}, 2);  // B type 3
    Run_Cases({{572, 118, {0.5, 0.5, 1, 0}}}, 5);
    Run_Cases({{572, 102, Z}, {572, 112, {0, 0, 1, 0}}}, 3);  // B type 1
    Run_Cases({{572, 116, {1, 0.4, 1, 0}}}, 4);
    Run_Cases({{572, 101, NOTHING}}, 0);
    Run_Cases({{572, 101, NOTHING}}, 6);
    {
        Parameter_Index_Scope foot(1);
        // B type 2: the fixed lane pairs keep partial factors only for 113
        // and 114 off road bridges.
        Run_Cases({{571, 116, {0.3, 0.3, 0, 0}}, {571, 113, {0.3, 0.3, 1, 0}}, {571, 114, {0.3, 0.3, 1, 0}}}, 1);
    }
    Parameter_Index_Scope rail(2);
    Run_Cases({{571, 123, {0.2, 0.2, 1, 0}}, {571, 110, {0.5, 0.5, 1, 0}}, {571, 107, V}}, 4);  // B type 2
    Run_Cases({{572, 124, {0.6, 0, 1, 0}}}, 2);                        // C
    Run_Cases({{572, 107, V}, {572, 123, {0.2, 0.2, 1, 0}}}, 5);      // B type 2
    Run_Cases({{572, 123, {1, 0.8, 1, 0}}}, 4);                       // A
}

TEST_F(FaktAnnex, Tables93And542And564) {
    Run_Cases({
        {93, 101, U},
        {93, 107, U},
        {93, 105, {1, 1, 1.05, 1.05}},
        {93, 106, {1, 1, 1.1, 1.1}},
        {93, 126, {1, 1, 1.05, 0.95}},
        {93, 110, {0.6, 0.6, 1, 1}},
        {93, 121, V},
        {93, 123, V},
        {93, 116, Z},
        {93, 100, Z},
        // 542 with an EN 1992 part of recommended values.
        {542, 100, U},
        {542, 128, U},
        {542, 105, {1, 1, 1.05, 1.05}},
        {542, 106, {1, 1, 1.1, 1.1}},
        {542, 126, {1, 1, 1.05, 0.95}},
        {542, 110, {0.6, 0.6, 1, 1}},
        {542, 112, {0.2, 0, 1, 0}},
        {542, 116, {0.4, 0, 0.3, 0}},
        {542, 114, {0.4, 0, 0.15, 0}},
        {542, 118, {0.75, 0, 0.7, 0}},
        {542, 119, Z},
        // 564: serviceability pairs.
        {564, 100, U},
        {564, 127, U},
        {564, 102, U},
        {564, 104, V},
        {564, 105, U},
        {564, 106, C},
        {564, 107, V},
        {564, 126, U},
        {564, 110, {0.5, 0.5, 1, 0}},
        {564, 116, {0, 0, 1, 0}},
        {564, 101, Z},
        {564, 108, Z},
    });
    // The lane coefficients 0.3 and 0.7 become 1.0 under national EN 1992 rules.
    NAD_Get_EC2()->variant = 1;
    Run_Cases({{542, 114, {0.4, 0, 0.5, 0}}, {542, 116, {0.4, 0, 1, 0}}, {542, 118, {0.75, 0, 1, 0}}});
    {
        Parameter_Index_Scope foot(1);
        Run_Cases({{93, 101, Z}, {93, 110, Z}, {542, 114, {0.4, 0, 1, 0}}});
    }
    Parameter_Index_Scope rail(2);
    Set_Category_Counts(0, 2);
    Run_Cases({{93, 110, {0.6, 0.6, 1, 1}}, {542, 123, {0.7, 0, 1, 0}}, {542, 116, Z}});
}

}  // namespace
