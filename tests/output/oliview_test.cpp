// Viewing and printing of output lists headless, and the table viewer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "output/oliview.h"
#include "platform/cp437.h"

namespace {

TEST(OliView, ViewAndPrintWriteThePdfBesideTheList) {
    std::string base = "/tmp/oliview_" + std::to_string(getpid());
    std::string list = base + "_01.oli";
    FILE* f = std::fopen(list.c_str(), "w");
    std::fputs("#SHOWTEXT\n Ergebnis\n#END_OF_TEXT\n", f);
    std::fclose(f);
    EXPECT_EQ(Oli_Pdf_Path(list.c_str()), base + "_01.pdf");
    EXPECT_EQ(Oli_Pdf_Path("a.b/liste"), "a.b/liste.pdf");
    EXPECT_EQ(Oli_Pdf_Path(nullptr), "");
    std::string pdf = base + "_01.pdf";
    std::remove(pdf.c_str());
    EXPECT_EQ(Quick_OLI_View("W1", list.c_str()), 0);
    EXPECT_EQ(access(pdf.c_str(), F_OK), 0);
    std::remove(pdf.c_str());
    Proj_Base_Name name{2, "W1"};
    EXPECT_EQ(Quick_OLI_Print(&name, list.c_str()), 0);
    EXPECT_EQ(access(pdf.c_str(), F_OK), 0);
    std::remove(pdf.c_str());
    EXPECT_EQ(Quick_OLI_View("W1", "/nonexistent/liste.oli"), -1);
    std::remove(list.c_str());
}

TEST(OliView, TableViewerReadsRowsWithoutMarkupAndKeepsItsColours) {
    FILE* f = std::tmpfile();
    std::fputs("#SHOWTABLE\n 0 1 0\n Fehlermeldungen\n 1 0 -1 -1 0\n\n \xCE" "bNr  Text\xCE" "r\n 1    Wert \xF2 0\n#END_OF_TEXT\n", f);
    std::rewind(f);
    OLI_Table* table = readOLITableFromFILE(f);
    std::fclose(f);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), 3u);
    EXPECT_EQ(table->rows[0], "Fehlermeldungen");
    EXPECT_EQ(table->rows[1], "Nr  Text");
    EXPECT_EQ(table->rows[2], "1    Wert \xF2 0");
    EXPECT_EQ(table->error_line, 0);
    EXPECT_EQ(OLITablePropSheet("Fehlermeldungen", 0, table, nullptr), 0);
    deleteOLITable(table);
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
    EXPECT_EQ(OLITablePropSheet("x", 0, nullptr, nullptr), -1);
    OLI_Table_Colours c{};
    ASSERT_NE(getOLITableColours(&c), 0);
    c.background[0] = 10;
    setOLITableColours(&c);
    OLI_Table_Colours d{};
    getOLITableColours(&d);
    EXPECT_EQ(d.background[0], 10);
    EXPECT_EQ(getOLITableColours(nullptr), 0);
}

}  // namespace
