// The checks section read from a damaged file: its one message names the
// file, the line and the reason, and no check is taken; a section as
// written and one without settings lines give none.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/nachweise/checks/nchw_file_fixture.h"

using namespace nchw_file_test;

namespace {

class ChecksDamage : public NchwFile {
protected:
    // Two checks, the first with a rule of two rows, written with the
    // settings, as lines.
    std::vector<std::string> Written_Lines() {
        Nchw_Check* a = Add_Check(1, 17, "Erster");
        Add_Extr(a, 1, "Regel", {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
        Add_Check(2, 18, "Zweiter");
        const std::string text = Written([](FILE* f) { EXPECT_EQ(Nchw_Write_Checks_Section(f), 1); });
        Nchw_Free_All_Checks();
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(text.substr(start, nl - start));
        return lines;
    }

    // The 1-based number of the first line that holds the text.
    static int Line_With(const std::vector<std::string>& lines, const std::string& text, int from = 1) {
        for (std::size_t i = static_cast<std::size_t>(from - 1); i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
        ADD_FAILURE() << text;
        return 1;
    }

    static void Read_Path(const std::string& path) {
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        Nchw_Read_Checks_Section(f);
        std::fclose(f);
    }

    static std::vector<nchw_factor_test::Recorded_Message> Boxes(const char* title) {
        std::vector<nchw_factor_test::Recorded_Message> boxes;
        for (const auto& m : Messages())
            if (m.kind == NCHW_MESSAGE_BOX && m.title == title) boxes.push_back(m);
        return boxes;
    }
};

TEST_F(ChecksDamage, TheMessageNamesTheFileLineAndReasonAndNoCheckIsTaken) {
    const std::vector<std::string> lines = Written_Lines();
    const int second_check = Line_With(lines, "\xAE" "Zweiter");
    const int first_row = Line_With(lines, "\xAE" "Regel") + 1;
    const int first_list = Line_With(lines, "\xAE" "Erster") + 1;
    struct Case {
        const char* name;
        int line;             // the line damaged
        int cut;              // >= 0: the file ends after that many bytes of it
        const char* replace;  // else its new text
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"second check's line cut", second_check, 6, nullptr, "2 Werte statt 9"},
        {"file ends before a rule's second row", first_row + 1, 0, nullptr, "Datei endet vorzeitig"},
        {"a rule's row garbled", first_row + 1, -1, "          2 1 x", "3 Werte statt 5"},
        {"an object list's count garbled", first_list, -1, "     x", "Wert 1 ist keine ganze Zahl"},
        {"a psi above 1", first_row, -1, "          1 1.5 1.000000 1.350000 1.000000",
         "Wert 2 (1.5) außerhalb 0 bis 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nchw_factor_test::Messages().clear();
        std::string text;
        for (int i = 0; i < c.line - 1; ++i) text += lines[static_cast<std::size_t>(i)] + "\n";
        if (c.cut >= 0) {
            text += lines[static_cast<std::size_t>(c.line - 1)].substr(0, static_cast<std::size_t>(c.cut));
        } else {
            text += std::string(c.replace) + "\n";
            for (std::size_t i = static_cast<std::size_t>(c.line); i < lines.size(); ++i) text += lines[i] + "\n";
        }
        Write_File(text, "Projekt.txt");
        const std::string path = scratch_.File("Projekt.txt");
        Read_Path(path);
        const std::vector<nchw_factor_test::Recorded_Message> boxes = Boxes("Formatfehler");
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(boxes[0].lines.size(), 3u);
        EXPECT_EQ(boxes[0].lines[0], cp437::From_Utf8("Der Abschnitt NACHWEISE-2003 der Datei \"" + path +
                                                      "\" ist ab Zeile " + std::to_string(c.line) +
                                                      " beschädigt"));
        EXPECT_EQ(boxes[0].lines[1], cp437::From_Utf8("(" + std::string(c.reason) + ")."));
        EXPECT_TRUE(Checks().empty());
        Nchw_Read_Damage damage;
        EXPECT_EQ(Nchw_Checks_Section_Damage(&damage), 1);
        EXPECT_EQ(damage.line, c.line);
    }
}

TEST_F(ChecksDamage, AnUnnamedFileIsNotNamedButItsLineIs) {
    const std::vector<std::string> lines = Written_Lines();
    const int second_check = Line_With(lines, "\xAE" "Zweiter");
    std::string text;
    for (int i = 0; i < second_check - 1; ++i) text += lines[static_cast<std::size_t>(i)] + "\n";
    FILE* f = File_Of(text + " 2 18");
    Nchw_Read_Checks_Section(f);
    std::fclose(f);
    const std::vector<nchw_factor_test::Recorded_Message> boxes = Boxes("Formatfehler");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].lines[0], cp437::From_Utf8("Der Abschnitt NACHWEISE-2003 der Datei ist ab Zeile " +
                                                  std::to_string(second_check) + " beschädigt"));
    EXPECT_EQ(Checks().size(), 0u);
}

TEST_F(ChecksDamage, AsWrittenNoMessageAndWithoutItsSettingsLinesACutFile) {
    const std::vector<std::string> lines = Written_Lines();
    const int settings = Line_With(lines, "Snow:");
    std::string whole, without_settings;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        whole += lines[i] + "\n";
        if (static_cast<int>(i) < settings - 1) without_settings += lines[i] + "\n";
    }
    nchw_factor_test::Messages().clear();
    Write_File(whole, "Projekt.txt");
    Read_Path(scratch_.File("Projekt.txt"));
    EXPECT_TRUE(Boxes("Formatfehler").empty());
    const std::vector<Nchw_Check*> checks = Checks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0]->extr_head->row_count, 2);

    // The writer of version 5 writes all five settings lines: without them
    // the section is cut.
    Write_File(without_settings, "Projekt.txt");
    Read_Path(scratch_.File("Projekt.txt"));
    Nchw_Read_Damage damage;
    EXPECT_EQ(Nchw_Checks_Section_Damage(&damage), 1);
    EXPECT_EQ(damage.line, settings);
    EXPECT_EQ(damage.reason, "Zeile \"Snow:\" fehlt");
    EXPECT_TRUE(Checks().empty());
}

}  // namespace
