// Moves up in the layout of an output list: blocks beside a column end below
// the lower column, and a move up never puts a block over the last text.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/olipdf.h"
#include "tests/output/render_check.h"

namespace {

// The lines of the PDF's text, top to bottom, as pdftotext lays them out.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \f") != std::string::npos) lines.push_back(line);
    return lines;
}

// Index of the first line holding the word; -1 when none does.
int Line_Of(const std::vector<std::string>& lines, const std::string& word) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(word) != std::string::npos) return static_cast<int>(i);
    return -1;
}

std::string Text_Block(const std::vector<std::string>& lines) {
    std::string block = "#SHOWTEXT\n";
    for (const std::string& l : lines) block += " " + l + "\n";
    return block + "#END_OF_TEXT\n";
}

TEST(OliPdfLayout, MovesUpEndBelowTheColumnsAndTheLastText) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    const std::string list = Temp_Path("layout.oli"), pdf = Temp_Path("layout.pdf");
    struct Case {
        const char* name;
        std::string oli;
        std::vector<std::string> above;  // words that stand above "Danach"
    };
    const Case cases[] = {
        // A short left column, a long right one, then the move up that
        // ends the columns (as the annex tables do it).
        {"columns",
         "#OLI_STOREYPOSITION\n4\n" + Text_Block({"Links1", "Links2"}) + "#OLI_RESTOREYPOSITION\n4\n" +
             "#OLI_SETMARGINSCM\n0x1 11 0\n" +
             Text_Block({"Rechts1", "Rechts2", "Rechts3", "Rechts4", "Rechts5", "Rechts6", "Rechts7", "Rechts8"}) +
             "#OLI_SETMARGINSCM\n0x1 0 0\n#OLI_SETYPOSITIONCM\n1 -6.2\n" + Text_Block({"Danach"}),
         {"Links2", "Rechts8"}},
        // A move up right after a text goes no higher than its last line.
        {"after text", Text_Block({"Kopf", "Unterzeile"}) + "#OLI_SETYPOSITIONCM\n1 -0.5\n" + Text_Block({"Danach"}),
         {"Kopf", "Unterzeile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kit_Write_File(list, c.oli);
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK);
        const std::vector<std::string> lines = Lines_Of(Pdf_Text(pdf));
        const int after = Line_Of(lines, "Danach");
        ASSERT_GE(after, 0);
        for (const std::string& word : c.above) {
            const int at = Line_Of(lines, word);
            ASSERT_GE(at, 0) << word;
            EXPECT_LT(at, after) << word << " steht nicht über \"Danach\"";
        }
    }
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

// A line never breaks inside a unit written in two pieces ("N/mm" and its
// raised "2", drawn as "²") nor inside "⇒ kmod = 0,90": for every shift of
// the words along the line (a prefix of 0 to 24 letters), no line of the
// PDF begins with "²", "=" or the value, and none ends with "N/mm", "=",
// "⇒" or "kmod".
TEST(OliPdfLayout, LinesDoNotBreakInsideAUnitOrAfterAnEqualsSign) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    const std::string list = Temp_Path("units.oli"), pdf = Temp_Path("units.pdf");
    std::string unit_line, value_line;
    for (int i = 0; i < 24; ++i) {
        unit_line += " 12,3 N/mm\xCE/2\xCEr";
        value_line += " \x88 kmod = 0,90";
    }
    for (int shift = 0; shift <= 24; ++shift) {
        SCOPED_TRACE(shift);
        const std::string prefix(static_cast<std::size_t>(shift), 'x');
        // A paragraph of body text (kind 7), which wraps at the text width.
        Kit_Write_File(list, "#SHOWPARA\n0x0\n7\n-1\n " + prefix + unit_line + "\n " + prefix + value_line +
                                 "\n#END_OF_TEXT\n0x0\n-1\n");
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK);
        const std::vector<std::string> lines = Lines_Of(Pdf_Text(pdf));
        std::string shown;
        for (const std::string& l : lines) shown += l + "\n";
        ASSERT_GE(lines.size(), 4u) << shown;  // both lines wrap
        for (std::string line : lines) {
            line.erase(0, line.find_first_not_of(' '));
            while (!line.empty() && line.back() == ' ') line.pop_back();
            for (const char* begin : {"²", "0,90", "="}) EXPECT_NE(line.rfind(begin, 0), 0u) << line;
            for (const std::string end : {"N/mm", "=", "⇒", "kmod"})
                EXPECT_FALSE(line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0)
                    << line;
        }
    }
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

}  // namespace
