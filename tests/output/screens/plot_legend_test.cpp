// The filling legend: written beside the project as a list of its own and
// shown through the viewer (headless: its PDF only), and a project folder
// that cannot be written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/screens/oliview.h"
#include "output/uoliplot.h"
#include "support/projpath.h"
#include "tests/output/render_check.h"

namespace {

TEST(PlotPage, FillingLegendIsWrittenBesideTheProjectAndShown) {
    std::string base = Temp_Path("legende");
    Proj_Set_Base_Name(base.c_str());
    Plot_Reset_State();
    Plot_Show_Fill_Legend();
    std::string list = base + ".TMP", pdf = base + ".pdf";
    EXPECT_EQ(access(list.c_str(), F_OK), 0);
    ASSERT_EQ(access(pdf.c_str(), F_OK), 0);
    if (Have("/usr/bin/pdftotext")) {
        std::string text = Pdf_Text(pdf);
        std::vector<std::string> order = {"Auswahl an Füllmustern"};
        for (int i = 0; i <= 64; ++i) order.push_back(std::to_string(i));
        Expect_In_Order(text, order);
    }
    std::remove(list.c_str());
    std::remove(pdf.c_str());
    // A project folder that cannot be written: nothing is shown, no crash;
    // the message names the file and the system's reason (the folder is
    // missing), not an unknown fault.
    Proj_Set_Base_Name("/nonexistent/ordner/legende");
    const std::string said = Kit_Stderr_Of([] { Plot_Show_Fill_Legend(); });
    EXPECT_NE(access("/nonexistent/ordner/legende.pdf", F_OK), 0);
    EXPECT_NE(said.find("/nonexistent/ordner/legende.TMP: "), std::string::npos) << said;
    EXPECT_EQ(said.find("unbekannter Fehler"), std::string::npos) << said;
}

}  // namespace
