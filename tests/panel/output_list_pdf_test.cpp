// The whole output list of an analysed panel: an analysis error writes no
// list; a written list reads back and renders to a PDF whose text names
// every check with the utilisation of its governing combination.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "output/olipdf.h"
#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "platform/envstdio.h"
#include "tests/output/oli_fixture.h"
#include "tests/panel/panel_fixture.h"

namespace {

const char* const Check_Titles[6] = {
    "Nachweis der Scheibenbeanspruchung",
    "Nachweis der Schwellenpressung",
    "Nachweis des Druckgurtes",
    "Nachweis der vertikalen Randrippen (außen)",
    "Nachweis der vertikalen Rippen (innen)",
    "Nachweis der Verformung im Grenzzustand der Tragfähigkeit",
};

// A panel with one loaded design combination, written as W1_03.oli in a
// scratch directory.
class Output_List_Run : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Panel_Defaults();
        std::snprintf(Output_List_Path, sizeof Output_List_Path, "%s", "W1_03.oli");
        Panel_Data.print_settings.print_options = 0;
        Panel_Data.input_mode = 0;
        Combination_Table& d = Panel_Data.design_table;
        d.groups[0].used = 1;
        d.groups[0].duration_class = 3;
        Combination_Record& r = d.groups[0].records[0];
        r.used = 1;
        r.e_left = r.e_right = 6.0;
        r.values_a[0] = 2.0;
        r.f_v = 8.0;
    }
    panel_test::Project_Directory directory_;
};

TEST_F(Output_List_Run, AnAnalysisErrorReturnsItsCodeAndWritesNothing) {
    // One sheathing and ribs 3 x 14 cm of solid timber: the analysis refuses.
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.header.rib_width = 3.0;
    Panel_Data.header.inner_rib_width = 3.0;
    Panel_Data.header.member_depth = 14.0;
    Panel_Data.header.rib_material = 0;
    EXPECT_EQ(Write_Output_List(), PANEL_ERROR_RIB_RATIO);
    EXPECT_EQ(directory_.File_Count(), 0);
}

// pdftotext of a PDF, or "" when the tool is missing.
std::string Pdf_Text(const std::string& pdf) {
    const std::string out = pdf + ".txt";
    pid_t pid = fork();
    if (pid == 0) {
        execlp("pdftotext", "pdftotext", "-layout", pdf.c_str(), out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return panel_test::Read_Whole(out);
}

TEST_F(Output_List_Run, TheListReadsBackAndItsPdfNamesEveryCheckWithItsUtilisation) {
    ASSERT_EQ(Write_Output_List(), 0);
    const std::string list = panel_test::Read_Whole("W1_03.oli");
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(directory_.File_Count(), 1);  // no temporary file, no plot files without their bits
    Parse_Back(list);

    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf("W1_03.oli", "W1_03.pdf", &report), OLI_RENDER_OK) << report.message;
    const std::string pdf = Pdf_Text("W1_03.pdf");
    if (pdf.empty()) GTEST_SKIP() << "pdftotext is not installed";
    const Check_List& checks = Panel_Data.check_list;
    ASSERT_GE(checks.count, 6);
    // The chapters in the order of the check list, each with its utilisation.
    std::size_t at = 0;
    const Analysis_Results& a = Panel_Data.results;
    const double u[7] = {a.racking[0][0].utilisation,     a.sill[0][0].utilisation,
                         a.chord[0][0].utilisation,       a.outer_studs[0][0].utilisation,
                         a.inner_studs[0][0].utilisation, a.uls_deformation[0][0].utilisation, 0};
    for (int c = 0; c < 6; ++c) {
        at = pdf.find(Check_Titles[c], at);
        ASSERT_NE(at, std::string::npos) << Check_Titles[c];
        char value[32];
        std::snprintf(value, sizeof value, "%.2f Nachweis erfüllt", u[c]);
        const std::size_t next = c < 5 ? pdf.find(Check_Titles[c + 1], at) : pdf.find("Zusammenfassung");
        const std::size_t found = pdf.find(value, at);
        EXPECT_TRUE(found != std::string::npos && found < next) << Check_Titles[c] << " " << value;
        EXPECT_NEAR(checks.utilisations[c], u[c], 1e-12);
    }
    // The summary gives the largest utilisation of the check list.
    double largest = 0.0;
    for (int c = 0; c < checks.count; ++c)
        if (checks.utilisations[c] > largest) largest = checks.utilisations[c];
    char summary[64];
    std::snprintf(summary, sizeof summary, "max = %.2f", largest);
    EXPECT_NE(pdf.find(summary, pdf.find("Zusammenfassung")), std::string::npos) << summary;
    EXPECT_NE(pdf.find("Alle Nachweise erfüllt"), std::string::npos);
}


// The sample project (characteristic loads, German annex) with its drawings
// and anchor forces: each check chapter shows the governing combination
// with the utilisation the check list holds.
TEST_F(Output_List_Run, SampleProjectListNamesEveryCheckOfTheCheckList) {
    panel_test::Write_Whole("W1_03.inp",
                            panel_test::Read_Whole(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    std::snprintf(Component_Id, sizeof Component_Id, "%s", "W1");
    Read_Data_File();
    ASSERT_EQ(Panel_Data.input_mode, 1);
    Panel_Data.print_settings.print_options |= 0x7F;  // drawings, anchors, annex table
    Panel_Data.print_settings.elevation_width = Panel_Data.print_settings.elevation_height = 10;
    Panel_Data.print_settings.section_width = Panel_Data.print_settings.section_height = 10;
    Panel_Data.print_settings.cross_width = Panel_Data.print_settings.cross_height = 10;
    ASSERT_EQ(Write_Output_List(), 0);
    Parse_Back(panel_test::Read_Whole("W1_03.oli"));
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf("W1_03.oli", "W1_03.pdf", &report), OLI_RENDER_OK) << report.message;
    const std::string pdf = Pdf_Text("W1_03.pdf");
    if (pdf.empty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(pdf.find("Nachweise nach DIN EN 1995"), std::string::npos);
    EXPECT_NE(pdf.find("Kombination EQU"), std::string::npos);
    const Check_List& checks = Panel_Data.check_list;
    ASSERT_GE(checks.count, 5);
    std::size_t at = 0;
    int chapters = 0;
    for (int c = 0; c < 6; ++c) {
        const std::size_t title = pdf.find(Check_Titles[c], at);
        if (title == std::string::npos) continue;  // the inner ribs with two ribs
        at = title;
        ++chapters;
        const std::size_t governing = pdf.find("Maßgebend:", at);
        const std::size_t line = pdf.find("⇒ Ausnutzung:", at);
        ASSERT_NE(line, std::string::npos);
        EXPECT_LT(governing, line);
        char value[32];
        std::snprintf(value, sizeof value, "%.2f", checks.utilisations[chapters - 1]);
        const std::size_t found = pdf.find(value, line);
        EXPECT_TRUE(found != std::string::npos && found < pdf.find('\n', line + 20))
            << Check_Titles[c] << " " << value;
    }
    EXPECT_EQ(chapters, checks.count > 6 ? 6 : checks.count);
}

}  // namespace
