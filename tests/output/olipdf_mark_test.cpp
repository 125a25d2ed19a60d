// The bold "!!" of a check that is not met stands in the right margin on
// the line of what it marks, in the PDF and in the viewer's pages alike: the
// writers move up one line to write it there, and the layout lets that
// move through where the mark stands clear of the line's text. No line of
// the page holds the mark alone, and no other move up puts text over text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kit/files.h"
// The reader's paragraph record first: after it the name is the writer's.
#include "output/olipdf.h"
#include "output/oliheads.h"
#include "output/olipara.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "platform/rwbproc.h"
#include "tests/output/render_check.h"

namespace {

// A word of the PDF as pdftotext -bbox finds it (points, from the top left).
struct Word {
    std::string text;
    double x1, y1, x2, y2;
    int page;
};

double Attribute(const std::string& tag, const char* name) {
    const std::size_t at = tag.find(std::string(name) + "=\"");
    return at == std::string::npos ? NAN : std::atof(tag.c_str() + at + std::strlen(name) + 2);
}

std::vector<Word> Words_Of(const std::string& pdf) {
    const std::string out = pdf + ".html";
    std::vector<const char*> argv = {"pdftotext", "-bbox", pdf.c_str(), out.c_str(), nullptr};
    EXPECT_EQ(RWBSpawnv(RWB_SPAWN_WAIT, "/usr/bin/pdftotext", argv.data()), 0);
    const std::string html = Kit_Read_File(out);
    std::remove(out.c_str());
    std::vector<Word> words;
    int page = 0;
    for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
        if (html.compare(at, 5, "<page") == 0) ++page;
        if (html.compare(at, 6, "<word ") != 0) continue;
        const std::size_t close = html.find('>', at), end = html.find("</word>", at);
        const std::string tag = html.substr(at, close - at);
        words.push_back(Word{html.substr(close + 1, end - close - 1), Attribute(tag, "xMin"), Attribute(tag, "yMin"),
                             Attribute(tag, "xMax"), Attribute(tag, "yMax"), page});
    }
    return words;
}

// The words of the page that share a line with the word (their boxes
// overlap it vertically), the word itself included.
std::vector<Word> Line_Of(const std::vector<Word>& words, const Word& w) {
    std::vector<Word> line;
    for (const Word& o : words)
        if (o.page == w.page && o.y1 < w.y2 - 1.0 && o.y2 > w.y1 + 1.0) line.push_back(o);
    return line;
}

// A list with every writer of a margin mark: check lines and a kept
// paragraph that are not met (one short, one running over two lines), a
// three-column check row that is not met, each between lines of text, and
// the same lines met (no mark).
void Write_List(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    Oli_Reset_Writer_State();
    Oli_Reset_Paragraph_State();
    Oli_Init_Headings(3, 1, 0);
    Oli_Heading(file, 1, "%s", "Nachweise");
    Oli_Paragraph(file, "%s", "Vorher eins");
    Oli_Check_Line(file, "Querkraft", 1.25, "<=", 1.0, 2, "kN", "erfüllt"_cp, "nicht erfüllt"_cp);
    Oli_Paragraph(file, "%s", "Danach eins");
    Oli_Paragraph_Keep(file, "Maximale Ausnutzung aller Nachweise U = 1.23 > 1  ╬bNachweis nicht erfüllt╬r"_cp, 0);
    Oli_Paragraph(file, "%s", "Danach zwei");
    std::string long_text = "Lang";
    for (int i = 1; i <= 24; ++i) long_text += " Wort" + std::to_string(i);
    Oli_Paragraph_Keep(file, (long_text + " Schluss").c_str(), 0);
    Oli_Paragraph(file, "%s", "Danach drei");
    Oli_Columns3(0, 20, 40);
    Oli_Column_Check(file, "Druck", "", "%.2f", 2.5, '>', "%.1f", 2.0, 0, "nicht erfüllt"_cp);
    Oli_Column_Check(file, "Zug", "", "%.2f", 0.5, '<', "%.1f", 2.0, 1, "nie");
    Oli_End_Columns(file);
    Oli_Paragraph(file, "%s", "Danach vier");
    Oli_Paragraph_Keep(file, "Alle Nachweise erfüllt"_cp, 1);
    Oli_Paragraph(file, "%s", "Danach fünf"_cp);
    std::fclose(file);
}

TEST(MarginMark, StandsInTheRightMarginOnTheLineItMarks) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt: die Lage der Wörter lässt sich nicht lesen";
    const std::string list = Temp_Path("mark.oli"), pdf = Temp_Path("mark.pdf");
    Write_List(list);
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    const std::vector<Word> words = Words_Of(pdf);
    std::remove(pdf.c_str());
    std::string shown;
    for (const Word& w : words)
        shown += std::to_string(w.page) + " " + std::to_string(w.x1) + " " + std::to_string(w.y2) + " " + w.text + "\n";
    SCOPED_TRACE(shown);

    // The right margin: the text area's left edge (2 cm) and its width (17
    // cm) on the A4 page, 19 cm = 538.58 points from the page's edge.
    const double right_margin = 19.0 * 72.0 / 2.54;
    // Each mark beside the last word of what it marks, in this order; the
    // met check and the paragraph kept without a mark have none.
    const std::vector<std::string> marked = {"erfüllt", "erfüllt", "Schluss", "erfüllt"};
    std::vector<Word> marks;
    for (const Word& w : words)
        if (w.text == "!!") marks.push_back(w);
    ASSERT_EQ(marks.size(), marked.size());
    for (std::size_t m = 0; m < marks.size(); ++m) {
        const Word& mark = marks[m];
        SCOPED_TRACE(m);
        EXPECT_EQ(mark.page, 1);
        EXPECT_NEAR(mark.x1, right_margin, 1.0);
        // Not alone on its line: the line's last word before the mark is
        // the marked text's, on the same baseline (same size: the same
        // bottom of the box).
        const std::vector<Word> line = Line_Of(words, mark);
        const Word* before = nullptr;
        for (const Word& o : line)
            if (o.x2 < mark.x1 && (!before || o.x2 > before->x2)) before = &o;
        ASSERT_NE(before, nullptr) << "\"!!\" steht allein auf seiner Zeile";
        EXPECT_EQ(before->text, marked[m]);
        EXPECT_NEAR(before->y2, mark.y2, 0.5);
    }
    // No move up puts a word over another.
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t k = i + 1; k < words.size(); ++k) {
            const Word &a = words[i], &b = words[k];
            const bool overlap = a.page == b.page && a.x1 < b.x2 - 0.5 && b.x1 < a.x2 - 0.5 && a.y1 < b.y2 - 0.5 &&
                                 b.y1 < a.y2 - 0.5;
            EXPECT_FALSE(overlap) << a.text << " über " << b.text;
        }

    // The viewer's page: the same layout, ink in the right margin exactly
    // on the rows of the four marks.
    Oli_Printout* printout = Oli_Printout_Open(list.c_str(), {}, &report);
    ASSERT_NE(printout, nullptr);
    Oli_Page_Picture picture;
    ASSERT_EQ(Oli_Printout_Picture(printout, 1, 72.0, &picture), OLI_RENDER_OK);
    ASSERT_EQ(picture.width, 595);
    const auto dark = [&](int x, int y) {
        const std::uint32_t c = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
        return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255) < 300;
    };
    std::vector<int> inked_rows(marks.size(), 0);
    for (int y = 0; y < picture.height; ++y) {
        bool ink = false;
        for (int x = static_cast<int>(right_margin) - 1; x < static_cast<int>(right_margin) + 15; ++x)
            ink = ink || dark(x, y);
        if (!ink) continue;
        bool on_a_mark = false;
        for (std::size_t m = 0; m < marks.size(); ++m)
            if (y >= marks[m].y1 - 1 && y <= marks[m].y2 + 1) {
                on_a_mark = true;
                ++inked_rows[m];
            }
        EXPECT_TRUE(on_a_mark) << "Tinte am rechten Rand in Zeile " << y << " neben keiner Marke";
    }
    for (std::size_t m = 0; m < marks.size(); ++m) EXPECT_GE(inked_rows[m], 3) << "keine Marke " << m << " im Bild";
    Oli_Printout_Free(printout);
    std::remove(list.c_str());
}

}  // namespace
