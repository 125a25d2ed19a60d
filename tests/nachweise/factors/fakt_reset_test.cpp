// The reset of the factors' own state: after the kernel's block, the design
// situation, the base factors, the editing sheet and the altitude choice
// were changed, Fakt_Reset_Library leaves each as the program starts.
#include <gtest/gtest.h>

#include "tests/nachweise/factors/fakt_block_fixture.h"
#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/factors/fakt_lcfactors.h"
#include "nachweise/factors/fakt_reset.h"
#include "nachweise/factors/fakt_situation.h"

namespace {

// gamma_G,sup and gamma_G,inf of a road bridge's self weight (category 101)
// in the persistent situation (check type 331): 1.35 and 1.0 by EN 1990,
// Table A2.4(B).
void Self_Weight_Gammas(double* sup, double* inf) {
    Fakt_Get_Action_Factors(331, 101, nullptr, nullptr, nullptr, sup, inf);
}

}  // namespace

TEST(FaktReset, PutsEveryPartBackAsAtTheStart) {
    fakt_test::Set_Category_Counts(0, 0);
    Fakt_Parameter_Block changed = fakt_test::Build_Time_Block();
    changed.sets[0].gamma_set_a[0] = 2.0;
    changed.sets[0].gamma_set_a[1] = 0.5;
    Fakt_Set_Parameter_Block(&changed);
    Fakt_Design_Situation = 2;
    const double psi[2] = {0.7, 0.6}, gamma[2] = {1.5, 1.5};
    Fakt_Set_Base_Factors(2, psi, gamma);
    Fakt_Sheet_State.type_shown = FAKT_TABLE_STANDARD;
    Fakt_Sheet_State.view = 1;
    Fakt_Sheet_State.centre_set = 1;
    Fakt_Sheet_State.centre_x = 320;
    Fakt_Design_Situation = -1;
    double sup = 0, inf = 0;
    Self_Weight_Gammas(&sup, &inf);
    ASSERT_DOUBLE_EQ(sup, 2.0) << "the changed block is not in force";
    Fakt_Design_Situation = 2;

    Fakt_Reset_Library();

    EXPECT_EQ(Fakt_Design_Situation, -1);
    Self_Weight_Gammas(&sup, &inf);
    EXPECT_DOUBLE_EQ(sup, 1.35);
    EXPECT_DOUBLE_EQ(inf, 1.0);
    EXPECT_EQ(Fakt_Have_Base_Factors(), 0);
    EXPECT_EQ(Fakt_Work_Factor_Count(), 0);
    EXPECT_EQ(Fakt_Work_Factors(), nullptr);
    EXPECT_EQ(Fakt_Sheet_State.type_shown, FAKT_TABLE_USER_DEFINED);
    EXPECT_EQ(Fakt_Sheet_State.view, 0);
    EXPECT_EQ(Fakt_Sheet_State.centre_set, 0);
    EXPECT_EQ(Fakt_Sheet_State.centre_x, 0);
}
