// An automatic self weight is taken anew by every analysis in the
// characteristic-load mode, so a changed panel never keeps the weight of
// its old size.
#include "analysis_fixture.h"
#include "panel_fixture.h"

namespace {

using analysis_test::Panel_Analysis;

TEST_F(Panel_Analysis, AutomaticSelfWeightFollowsThePanel) {
    panel_test::Annex_Environment::Ensure();
    Panel_Data.input_mode = 1;
    Panel_Data.load_cases[4].f_v = 8.0;
    Load_Case_Record expected{};

    Panel_Data.self_weight_auto = 1;
    Panel_Data.header.panel_height = 300;
    Run_All();
    Compute_Self_Weight(Panel_Data, &expected);
    const Load_Case_Record& lf1 = Panel_Data.load_cases[0];
    EXPECT_GT(lf1.f_c_right, 0.0);
    EXPECT_DOUBLE_EQ(lf1.f_c_right, expected.f_c_right);
    EXPECT_DOUBLE_EQ(lf1.f_c_inner, expected.f_c_inner);
    EXPECT_DOUBLE_EQ(lf1.e_left, expected.e_left);
    const double tall = lf1.f_c_right;

    Panel_Data.header.panel_height = 150;
    Run_All();
    EXPECT_LT(Panel_Data.load_cases[0].f_c_right, tall);

    // Entered by hand: the analysis keeps what was entered.
    Panel_Data.self_weight_auto = 0;
    Panel_Data.load_cases[0].f_c_right = 1.25;
    Run_All();
    EXPECT_EQ(Panel_Data.load_cases[0].f_c_right, 1.25);
}

}  // namespace
