// The chosen national annex read as damaged: no verdict, and the reason
// names the annex file and its line; mended, the annex stands in the way no
// more.
#include <gtest/gtest.h>

#include <string>

#include "annex/nad_current.h"
#include "catalogues/vm_annex.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "tests/panel/test_run.h"

namespace {

TEST(Panel_Verdict_Annex, DamagedAnnexGivesNoVerdictNamingFileAndLine) {
    Kit_Installation installation;
    const std::string shipped = installation.Data() + "/NAD/Deutschland.NAD";
    const std::string good = Kit_Read_File(shipped);
    // Line 219 of the shipped German annex is the gamma_M row of EN 1995,
    // " 1 1.30 1.30 1.00"; k_mod 9.60 instead of 0.60 on line 220 is outside
    // the limits of k_mod (0.2 to 1.2).
    const std::string row = "\n 0.60 0.70 0.80 0.90 1.10\n";
    ASSERT_NE(good.find(row), std::string::npos);
    std::string damaged = good;
    damaged.replace(damaged.find(row), row.size(), "\n 9.60 0.70 0.80 0.90 1.10\n");
    Kit_Write_File(shipped, damaged);
    NAD_Set_Current_Name(nullptr);
    NAD_Set_Current_Name("Deutschland");
    Kit_Stderr_Of([] { NAD_Build_List(); NAD_Activate(); });
    ASSERT_EQ(NAD_Chosen_Annex_Damaged(), 1);
    NAD_EC5_Params* const kept = Vm_Annex_EC5;
    // Under DIN 1052 no annex is used, and none stands in the way.
    Vm_Annex_EC5 = nullptr;
    EXPECT_NE(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_ANNEX_DAMAGED);
    Vm_Annex_EC5 = NAD_Get_EC5();
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_ANNEX_DAMAGED);
    EXPECT_STREQ(Panel_No_Verdict_Text(Test_Run(), PANEL_NO_VERDICT_ANNEX_DAMAGED),
                 "Kein Nachweis: nationaler Anhang NAD/Deutschland.NAD beschädigt gelesen, Zeile 220"_cp);
    EXPECT_NE(std::string(Panel_No_Verdict_Input(Test_Run(), PANEL_NO_VERDICT_ANNEX_DAMAGED)).find("anderen nationalen Anhang"),
              std::string::npos);
    // The values in force are the recommended ones, named as such.
    EXPECT_STREQ(NAD_Get_Document_Name(), "Empfehlungswerte der Eurocodes (EC-Standard)");
    EXPECT_DOUBLE_EQ(NAD_Get_EC5()->k_mod[0][0], 0.6);

    // Mended: the annex no longer stands in the way of a verdict.
    Kit_Write_File(shipped, good);
    EXPECT_EQ(Kit_Stderr_Of([] { NAD_Activate(); }), "");
    EXPECT_EQ(NAD_Chosen_Annex_Damaged(), 0);
    EXPECT_NE(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_ANNEX_DAMAGED);
    Vm_Annex_EC5 = kept;
}

// The annex's combination factors follow the selectors of its wind and
// snow table block: a damaged value file withholds the verdict as a
// damaged annex file does, naming the file and the line.
TEST(Panel_Verdict_Annex, DamagedWindAndSnowValuesGiveNoVerdictNamingFileAndLine) {
    Kit_Installation installation;
    const std::string values = installation.Data() + "/NAD/WUSL-Tabs.val";
    const std::string good = Kit_Read_File(values);
    // Line 38 of the shipped file is the "~DATA" row of the block
    // "Deutschland" (lines 33 "#NAD", 34 the name, 35 the mode, 37 "~DATA"):
    // "1 2 2", the second occurrence; one selector lost leaves two numbers.
    const std::string row = "~DATA\n1 2 2\n";
    const std::size_t second = good.find(row, good.find(row) + 1);
    ASSERT_NE(second, std::string::npos);
    std::string damaged = good;
    damaged.replace(second, row.size(), "~DATA\n1 2\n");
    Kit_Write_File(values, damaged);
    NAD_Set_Current_Name(nullptr);
    NAD_Set_Current_Name("Deutschland");
    const std::string said = Kit_Stderr_Of([] { NAD_Build_List(); NAD_Activate(); });
    EXPECT_NE(said.find("WUSL-Tabs.val"), std::string::npos) << said;
    ASSERT_EQ(NAD_Chosen_Annex_Damaged(), 1);
    NAD_EC5_Params* const kept = Vm_Annex_EC5;
    Vm_Annex_EC5 = NAD_Get_EC5();
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_ANNEX_DAMAGED);
    EXPECT_STREQ(Panel_No_Verdict_Text(Test_Run(), PANEL_NO_VERDICT_ANNEX_DAMAGED),
                 "Kein Nachweis: nationaler Anhang NAD/WUSL-Tabs.val beschädigt gelesen, Zeile 38"_cp);
    EXPECT_EQ(Panel_Verdict_Words_Allowed(Test_Run()), 0);

    // Mended: the annex no longer stands in the way of a verdict.
    Kit_Write_File(values, good);
    EXPECT_EQ(Kit_Stderr_Of([] { NAD_Activate(); }), "");
    EXPECT_EQ(NAD_Chosen_Annex_Damaged(), 0);
    EXPECT_NE(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_ANNEX_DAMAGED);
    Vm_Annex_EC5 = kept;
}

}  // namespace
