// The actions or checks section of a host's project file, the check-type
// catalogue or the factor file of the checks read as damaged: no verdict,
// the reason naming the file or section and its line; saved (the section)
// or read whole again (the file), they stand in the way no more.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kit/environment.h"
#include "kit/files.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_types.h"
#include "panel/projfile.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "tests/panel/test_run.h"

namespace {

void Quiet(int, const char*, const char* const*, int) {}

TEST(Panel_Verdict_Sections, ADamagedActionsSectionGivesNoVerdictUntilSaved) {
    ASSERT_EQ(Test_Run().project_file.damaged, 0);
    const Kit_Scratch scratch("verdict_sections");
    // Line 3 is the header of the structure: one value missing.
    const std::string path = scratch.Write("W1_01.inp", "\nEINWIRK-2003 7\n 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n -1\n");
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    Kit_Stderr_Of([&] { Einw_Read_Section(file); });
    std::fclose(file);
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_DAMAGED);
    EXPECT_EQ(Panel_Verdict_Words_Allowed(Test_Run()), 0);
    EXPECT_STREQ(Panel_No_Verdict_Text(Test_Run(), PANEL_NO_VERDICT_DAMAGED),
                 "Kein Nachweis: W1_01.inp (EINWIRK-2003) beschädigt gelesen, Zeile 3"_cp);
    EXPECT_NE(std::string(Panel_No_Verdict_Input(Test_Run(), PANEL_NO_VERDICT_DAMAGED)).find("Einwirkungen"), std::string::npos);

    // The host saves its project, the section with it.
    FILE* out = std::tmpfile();
    ASSERT_EQ(Einw_Write_Section(out), 1);
    std::fclose(out);
    EXPECT_NE(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_DAMAGED);
}

TEST(Panel_Verdict_Sections, ADamagedFactorFileGivesNoVerdictUntilReadWhole) {
    const Kit_Scratch scratch("verdict_factors");
    Set_CurOb_Privat_Datapath(scratch.path().c_str());
    const Nchw_Message_Sink old = Nchw_Set_Message_Sink(Quiet);
    // Line 2: the DIN 18800 psi table with ten values of its eleven.
    scratch.Write("nachweis.val", "Faktoren\nDIN18800_psi_H: 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0\n");
    Nchw_Read_Val_File();
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_CATALOGUE_DAMAGED);
    EXPECT_EQ(Panel_Verdict_Words_Allowed(Test_Run()), 0);
    EXPECT_STREQ(Panel_No_Verdict_Text(Test_Run(), PANEL_NO_VERDICT_CATALOGUE_DAMAGED),
                 "Kein Nachweis: Faktordatei nachweis.val beschädigt gelesen, Zeile 2"_cp);
    EXPECT_NE(std::string(Panel_No_Verdict_Input(Test_Run(), PANEL_NO_VERDICT_CATALOGUE_DAMAGED)).find("Faktordatei"),
              std::string::npos);

    scratch.Write("nachweis.val", "Faktoren\nDIN18800_psi_H: 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.0\n");
    Nchw_Read_Val_File();
    EXPECT_NE(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_CATALOGUE_DAMAGED);
    Nchw_Set_Message_Sink(old);
}

TEST(Panel_Verdict_Sections, ADamagedCheckTypeCatalogueGivesNoVerdictUntilReadWhole) {
    const Kit_Scratch scratch("verdict_catalogue");
    Set_CurOb_Privat_Datapath(scratch.path().c_str());
    const Nchw_Message_Sink old = Nchw_Set_Message_Sink(Quiet);
    scratch.Write("nachweis.val", "");
    const std::string shipped = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/nachweis.def");
    // The first type's eleven numbers on line 2, cut to ten.
    const std::string row = "121 4 1 1 1 1 0 0 1 1 1\n";
    ASSERT_NE(shipped.find(row), std::string::npos);
    std::string damaged = shipped;
    damaged.replace(damaged.find(row), row.size(), "121 4 1 1 1 1 0 0 1 1\n");
    scratch.Write("nachweis.def", damaged);
    Nchw_Unload_Catalogue();
    Nchw_Read_Def_File();
    EXPECT_EQ(Nchw_Check_Type_List.count, 0);
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_CATALOGUE_DAMAGED);
    const std::string text = Panel_No_Verdict_Text(Test_Run(), PANEL_NO_VERDICT_CATALOGUE_DAMAGED);
    EXPECT_EQ(text.rfind("Kein Nachweis: Katalogdatei nachweis.def beschädigt gelesen, Zeile "_cp, 0), 0u) << text;

    scratch.Write("nachweis.def", shipped);
    Nchw_Unload_Catalogue();
    Nchw_Read_Def_File();
    EXPECT_EQ(Nchw_Check_Type_List.count, 6);
    EXPECT_NE(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_CATALOGUE_DAMAGED);
    Nchw_Unload_Catalogue();
    Nchw_Set_Message_Sink(old);
}

}  // namespace
