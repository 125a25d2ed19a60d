// The notes of the normalisation without a screen: a rule that moves a
// typed value says why to the host's status note, and the last note is kept
// for whoever asks; a run that moves nothing says nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/vm_annex.h"
#include "panel/analysis.h"
#include "panel/input_rules.h"
#include "panel/paneldata.h"
#include "kit/state.h"
#include "platform/cp437.h"
#include "platform/host.h"
#include "tests/panel/test_run.h"

namespace {

std::vector<std::string> Shown;

void Show(const char* text) { Shown.push_back(cp437::To_Utf8(text)); }

class Input_Notes : public ::testing::Test {
protected:
    void SetUp() override {
        Shown.clear();
        Input_Forget_Notes(Test_Run());
        Set_Panel_Defaults(Panel_Data);
        Vm_Annex_EC5 = nullptr;  // no annex in force: shear-stiff edges allow one joint
    }
    // The host's record with the test's status note (or none).
    static void Note_To(void (*show)(const char*)) {
        Host_Services services = Kit_Host_Services();
        services.status_note = show;
        Host_Set_Services(services);
    }
};

TEST_F(Input_Notes, JointLimitIsNotedAndShownByTheHost) {
    Panel_Data.header.sheathing2_like_1 = 0;
    Panel_Data.header.edges_shear_stiff = 1;
    Panel_Data.sheathing_values.horizontal_joints[1] = 3;
    Note_To(Show);
    Normalise_Panel_Data(Test_Run());
    EXPECT_DOUBLE_EQ(Panel_Data.sheathing_values.horizontal_joints[1], 1.0);
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_NE(Shown[0].find("(Beplankung 2): 3 wurde zu 1"), std::string::npos) << Shown[0];
    EXPECT_NE(Shown[0].find("höchstens ein horizontaler Stoß zulässig"), std::string::npos) << Shown[0];
    EXPECT_EQ(cp437::To_Utf8(Input_Last_Note(Test_Run())), Shown[0]);

    // Without the host's status note the note goes nowhere but the record.
    Note_To(nullptr);
    Input_Forget_Notes(Test_Run());
    Panel_Data.sheathing_values.horizontal_joints[1] = 2;
    Normalise_Panel_Data(Test_Run());
    EXPECT_EQ(Shown.size(), 1u);
    EXPECT_NE(cp437::To_Utf8(Input_Last_Note(Test_Run())).find("(Beplankung 2): 2 wurde zu 1"), std::string::npos)
        << Input_Last_Note(Test_Run());

    // Nothing moved: nothing said.
    Input_Forget_Notes(Test_Run());
    Note_To(Show);
    Normalise_Panel_Data(Test_Run());
    EXPECT_EQ(Shown.size(), 1u);
    EXPECT_STREQ(Input_Last_Note(Test_Run()), "");
}

}  // namespace
