// Viewing and printing of output lists headless, and the table viewer.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/screens/oliview.h"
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

// A print command or opener that fails: the message says so with the
// command's own reason (or its status when it said nothing) and where the
// PDF is; a command that works says nothing. The stand-in commands lie in a
// directory put first on PATH, with a display named (no screen runs here,
// so the messages go to standard error).
TEST(OliView, FailingPrintCommandAndOpenerGiveTheirReasonAndThePdfsPath) {
    const char* python = "/usr/bin/python3";
    if (access(python, X_OK) != 0) GTEST_SKIP() << "python3 fehlt: die Ersatzbefehle lassen sich nicht anlegen";
    const std::string base = "/tmp/oliview_cmd_" + std::to_string(getpid());
    const std::string bin = base + "_bin";
    mkdir(bin.c_str(), 0755);
    const std::string list = base + "_01.oli";
    FILE* f = std::fopen(list.c_str(), "w");
    std::fputs("#SHOWTEXT\n Ergebnis\n#END_OF_TEXT\n", f);
    std::fclose(f);
    const std::string pdf = base + "_01.pdf";
    // A command that writes the text to standard error and ends with the status.
    auto stand_in = [&](const char* name, const char* error_text, int status) {
        const std::string path = bin + "/" + name;
        FILE* g = std::fopen(path.c_str(), "w");
        std::fprintf(g, "#!%s\nimport sys\nsys.stderr.write(%s)\nsys.exit(%d)\n", python, error_text, status);
        std::fclose(g);
        chmod(path.c_str(), 0755);
    };
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    const char* old_display = std::getenv("DISPLAY");
    const std::string keep_display = old_display ? old_display : "";
    setenv("PATH", (bin + ":" + old_path).c_str(), 1);
    setenv("DISPLAY", ":77", 1);
    unsetenv("WT_PRESENTER");
    struct Case {
        const char* name;
        const char* command;
        const char* error_text;  // a Python string
        int status;
        std::vector<std::string> said;  // empty: nothing said
    } cases[] = {
        {"no printer", "lp", "'lp: Error - No default destination.\\n'", 1,
         {"Das Drucken ist fehlgeschlagen:", "lp: Error - No default destination.", "Die Ausgabeliste liegt als PDF vor:",
          pdf}},
        {"print command silent", "lp", "''", 2, {"Das Drucken ist fehlgeschlagen:", "lp endete mit dem Status 2."}},
        {"printed", "lp", "''", 0, {}},
        {"opener fails", "xdg-open", "'xdg-open: no method available for opening the file\\n'", 3,
         {"Die PDF-Datei konnte nicht geöffnet werden:", "xdg-open: no method available for opening the file",
          "Die Ausgabeliste liegt als PDF vor:", pdf}},
        {"opened", "xdg-open", "''", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stand_in(c.command, c.error_text, c.status);
        testing::internal::CaptureStderr();
        if (std::string(c.command) == "lp") {
            EXPECT_EQ(Quick_OLI_Print("W1", list.c_str()), 0);
        } else {
            EXPECT_EQ(Quick_OLI_View("W1", list.c_str()), 0);
            Oli_Open_Pdf(pdf);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        std::size_t at = 0;
        for (const std::string& line : c.said) {
            at = said.find(line, at);
            EXPECT_NE(at, std::string::npos) << line << "\n" << said;
            if (at == std::string::npos) break;
        }
        if (c.said.empty()) {
            EXPECT_EQ(said.find("fehlgeschlagen"), std::string::npos) << said;
            EXPECT_EQ(said.find("nicht ge"), std::string::npos) << said;
        }
    }
    setenv("PATH", old_path.c_str(), 1);
    if (old_display) setenv("DISPLAY", keep_display.c_str(), 1);
    else unsetenv("DISPLAY");
    setenv("WT_PRESENTER", "headless", 1);
    for (const char* name : {"lp", "xdg-open"}) std::remove((bin + "/" + name).c_str());
    rmdir(bin.c_str());
    std::remove(list.c_str());
    std::remove(pdf.c_str());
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
