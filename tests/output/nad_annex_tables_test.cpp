// The annex library's tables of EN 1990, EN 1992, EN 1993 and EN 1996 in the
// output list: in force without any registration, written for the parts
// whose checks are in use, read back by the list reader, and rendered into a
// PDF whose text shows the headings, the clauses and the values of the
// German annex. The annex library prepares itself once per process, so the
// tests run in fresh ones.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <unistd.h>

#include "annex/nad_current.h"
#include "annex/nad_ec0_tables.h"
#include "annex/nad_ec2_tables.h"
#include "annex/nad_ec3_tables.h"
#include "annex/nad_ec6_tables.h"
#include "kit/files.h"
#include "oli_fixture.h"
#include "output/nad_tables.h"
#include "output/olipdf.h"
#include "platform/cp437.h"
#include "render_check.h"
#include "tests/annex/annex_current_fixture.h"

namespace {

using annex_test::In_Fresh_Process;

std::map<int, int> Counts;
int Count(int code) { return Counts.count(code) ? Counts[code] : 0; }

struct German_Annex {
    annex_test::Annex_Directories dirs;
    German_Annex() {
        Kit_Stderr_Of([] { NAD_Get_EC5(); });
        NAD_Set_Current_Name("Deutschland");
        Kit_Stderr_Of([] { EXPECT_EQ(NAD_Activate(), 1); });
        NAD_Set_Check_Count_Function(&Count);
    }
    ~German_Annex() { NAD_Set_Check_Count_Function(nullptr); }
};

std::string Written(int (*printer)(FILE*)) {
    Oli_Capture capture;
    EXPECT_EQ(printer(capture.File()), 0);
    return capture.Text();
}

TEST(Nad_Annex_Tables, PrintedForThePartsWithChecksWithoutRegistration) {
    In_Fresh_Process([] {
        German_Annex annex;
        Counts = {{41, 1}, {211, 2}};
        const std::string ec0 = Written(NAD_Print_EC0_Tables);
        const std::string ec2 = Written(NAD_Print_EC2_Table);
        const std::string ec3 = Written(NAD_Print_EC3_Tables);
        ASSERT_FALSE(ec0.empty() || ec2.empty() || ec3.empty());

        EXPECT_EQ(Written(NAD_Print_EC0_Table_If_Checks), ec0);
        EXPECT_EQ(Written(NAD_Print_Part_Tables), ec2 + ec3);
        Counts = {{212, 1}};
        EXPECT_EQ(Written(NAD_Print_Part_Tables), ec3);
        Counts = {};
        EXPECT_EQ(Written(NAD_Print_EC0_Table_If_Checks), "");
        EXPECT_EQ(Written(NAD_Print_Part_Tables), "");

        // Every table reads back as a valid list.
        for (const std::string& text : {ec0, ec2, ec3, Written(NAD_Print_EC6_Table)}) Parse_Back(text);
    });
}

TEST(Nad_Annex_Tables, RenderedPdfShowsTheTablesOfTheGermanAnnex) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    // The tables are written where the annex is prepared afresh, a process
    // started by this one; the list is rendered here.
    const std::string list = "/tmp/nad_annex_tables_" + std::to_string(getpid()) + ".oli";
    const std::string pdf = Temp_Path("nad_annex_tables.pdf");
    In_Fresh_Process([] {
        German_Annex annex;
        Kit_Write_File("/tmp/nad_annex_tables_" + std::to_string(getppid()) + ".oli", Written(NAD_Print_EC0_Tables) + Written(NAD_Print_EC2_Table) +
                            Written(NAD_Print_EC3_Tables) + Written(NAD_Print_EC6_Table));
    });
    Oli_Render_Report report;
    EXPECT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << cp437::To_Utf8(report.message);
    const std::string text = Pdf_Text(pdf);
    std::remove(list.c_str());
    std::remove(pdf.c_str());
    // Headings and rows in the order of the list, with markup resolved.
    const char* expected[] = {
        "Lastfaktoren (Hochbau) des nationalen Anhangs",
        "ständige Lasten",
        "1.35",
        "Kombinationsbeiwerte",
        "Wohn-, Büroräume",
        "Lastfaktoren (Brückenbau) des nationalen Anhangs",
        "Eisenbahnbrücken",  // the railway table stands beside the road table
        "Seitenstoß",
        "wenn nur 1 Gleis belastet wird",
        "DIN EN 1992-1-1 (EC 2, Hochbau), NA Deutschland",
        "2.4.2.4(1)",
        "Mindestbetondeckung",
        "DIN EN 1992-2 (EC 2, Betonbrücken)",
        "DIN EN 1993-1-1 (EC 3, Hochbau), NA Deutschland",
        "Querschnittsversagen",
        "DIN EN 1993-6 (EC 3, Kranbahnen), NA Deutschland",
        "DIN EN 1996-1-1 (EC 6)",
        "Teilsicherheitsbeiwerte für Mauerwerk",
    };
    std::size_t at = 0;
    for (const char* part : expected) {
        const std::size_t found = text.find(part, at);
        EXPECT_NE(found, std::string::npos) << part;
        if (found != std::string::npos) at = found;
    }
    EXPECT_EQ(text.find("╬"), std::string::npos);  // no markup byte shows
}

}  // namespace
