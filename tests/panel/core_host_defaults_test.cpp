// The panel's core in a run whose host fills nothing (the record of the
// host's services empty): every service falls back to the core's own
// default, and the run still says what it has to say on standard error.
#include <gtest/gtest.h>

#include <string>

#include "catalogues/matlisten.h"
#include "kit/files.h"
#include "kit/state.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "panel/analysis.h"
#include "panel/input_rules.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/message.h"
#include "platform/presenter.h"
#include "support/choice_entry.h"
#include "support/util.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"

namespace {

int Busy_Runs = 0;
void Busy_Count() { ++Busy_Runs; }

class Core_Host_Defaults : public ::testing::Test {
protected:
    panel_test::Project_Directory dir;

    void SetUp() override {
        Set_Panel_Defaults(Panel_Data);
        Input_Forget_Notes(Test_Run());
        Kit_Reset_Host_Services();
        // A script that would answer "no" and "back": without the host's
        // boxes nobody reads it.
        ASSERT_EQ(Wt_Load_Event_Script_Text("answer no\nanswer back\nanswer no\n", "kern"), 0);
    }
    void TearDown() override {
        Wt_Load_Event_Script_Text("", "leer");
        Set_Panel_Defaults(Panel_Data);
    }
};

TEST_F(Core_Host_Defaults, MessagesGoToStandardErrorAndQuestionsTakeTheirDefaults) {
    // The sample project naming an annex that does not exist: the warning is
    // the message box "Warnung" with both names, on standard error; the
    // German annex is in force.
    std::string sample = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp");
    const std::string named = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
    const std::size_t at = sample.find(named);
    ASSERT_NE(at, std::string::npos);
    sample.replace(at, named.size(), "ACTIV_NADNAME\n\xAE" "Verschwunden\xAF");
    Kit_Write_File(Test_Run().identity.project_file_path, sample);
    const std::string err = Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
    EXPECT_NE(err.find("== Warnung ==\nDas mit dem Programm verknüpfte NAD\n«Verschwunden»\n"), std::string::npos)
        << err;
    EXPECT_NE(err.find("«Deutschland»\numgeschaltet.\n"), std::string::npos) << err;

    // Questions take their default answers (the script above is not asked):
    // yes, no, and the question that may go back never goes back.
    struct Case {
        int default_yes;
        bool may_go_back;
        int answer;
    } cases[] = {{1, false, 1}, {0, false, 0}, {1, true, 1}, {0, true, 0}};
    for (const Case& c : cases) {
        Init_Message();
        Set_Message_Title("Frage");
        Fill_Message("Bearbeitungszustand speichern?");
        int answer = -2;
        const std::string said = Kit_Stderr_Of(
            [&] { answer = c.may_go_back ? Answer_Yes_No_Back(c.default_yes) : Answer_is_Yes(c.default_yes); });
        EXPECT_EQ(answer, c.answer) << c.default_yes << c.may_go_back;
        EXPECT_EQ(said, "== Frage ==\nBearbeitungszustand speichern?\n");
    }
}

TEST_F(Core_Host_Defaults, TheOtherServicesKeepTheirDefaults) {
    // A note of the normalisation is kept as the last note only (shear-stiff
    // edges allow one horizontal joint: 3 becomes 1).
    Panel_Data.header.sheathing2_like_1 = 0;
    Panel_Data.header.edges_shear_stiff = 1;
    Panel_Data.sheathing_values.horizontal_joints[1] = 3;
    const std::string said = Kit_Stderr_Of([] { Normalise_Panel_Data(Test_Run()); });
    EXPECT_EQ(said, "");
    EXPECT_DOUBLE_EQ(Panel_Data.sheathing_values.horizontal_joints[1], 1.0);
    EXPECT_NE(cp437::To_Utf8(Input_Last_Note(Test_Run())).find("3 wurde zu 1"), std::string::npos) << Input_Last_Note(Test_Run());

    // The grey of the material list: index 7 of the fixed palette.
    EXPECT_EQ(Mat_Get_Grade_List(-5, nullptr, nullptr, 5)[2].colour, 7);

    // Labels are measured as 0 wide.
    Nchw_Reset_Action_Table(1);
    Nchw_Add_Action_Item(1, "Nutzlast Kategorie A", 2, 0, 0, 0, 0);
    Nchw_Reset_Imperfection_Table(1);
    EXPECT_EQ(Nchw_Action_Label_Width, 0);
    EXPECT_EQ(Nchw_Loadcase_Label_Width, 0);
    Nchw_Reset_Action_Table(0);
    Nchw_Reset_Imperfection_Table(0);

    // Busy callbacks are kept, never run.
    Busy_Runs = 0;
    Util_Clear_Busy_Callbacks();
    Util_Push_Busy_Callback(Busy_Count);
    Util_Suspend_Busy_Callback();
    Util_Resume_Busy_Callback();
    Util_Pop_Busy_Callback();
    EXPECT_EQ(Busy_Runs, 0);
    Util_Clear_Busy_Callbacks();
}

}  // namespace
