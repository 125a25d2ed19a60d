// A heading never stands at a page foot without what it heads: written by
// the program's own writers after running text of every length that moves
// it through the lower part of the page, the heading stands on a page
// together with the first lines that follow it (the head and first three
// rows of a table, short or running on over pages; the first two lines of
// a text), in the PDF and in the viewer's pages alike. The writer's heading
// reserves 3 cm below it, more than a heading and two lines of text take,
// and a heading paragraph asks for three of its own lines, as much as a
// heading and two lines of text of its size; so a text also follows a
// heading without the reserve and after a move down of 6 mm, where only
// the first lines decide.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/olipdf.h"
#include "tests/output/olipdf_sample.h"
#include "tests/output/render_check.h"

namespace {

// Filler lines that bring the heading through the lowest 5 cm of page 1
// of its case and onto the next.
constexpr int FIRST_FILLER = 33, LAST_FILLER = 46;

enum Follows { SHORT_TABLE, LONG_TABLE, TEXT, BARE_TEXT };

// Cases one after the other, each on a page of its own: filler lines of
// running text, a move down of 0 to 6 mm, then heading k and what it heads
// (k from 1): a table with its title "Tabelle k" and a subtitle, whose
// first three rows hold k + 0.11, k + 0.22 and k + 0.33, or a text whose
// first paragraph begins "Erste Zeile k" and runs over several lines, its
// words after the first line being "Wort1", "Wort2", ...; the bare text
// has no reserve of room below its heading and stands 6 mm below it.
struct Sweep {
    int cases = 0;
    std::vector<int> filler;
};

Sweep Write_List(const std::string& path, Follows follows) {
    Sweep sweep;
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return sweep;
    Oli_Reset_Table_Writer();
    Oli_Reset_Writer_State();
    Oli_Reset_Paragraph_State();
    Oli_Init_Headings(3, 1, 0);
    Oli_Heading(file, 1, "%s", "Nachweise"_cp);
    for (int filler = FIRST_FILLER; filler <= LAST_FILLER; ++filler)
        for (int mm = 0; mm <= 6; ++mm) {
            const int k = ++sweep.cases;
            sweep.filler.push_back(filler);
            std::fputs("#NEWPAGE\n", file);
            for (int line = 0; line < filler; ++line) Oli_Paragraph(file, "Zeile %d des Fülltextes"_cp, line + 1);
            std::fprintf(file, "#OLI_SETYPOSITIONCM\n1 %.1f\n", mm / 10.0);
            Oli_Heading(file, 2, "Schnittgrößen %d"_cp, k);
            if (follows == TEXT || follows == BARE_TEXT) {
                if (follows == BARE_TEXT) std::fputs("#OLI_SETYPOSITIONCM\n1 0.6\n", file);
                std::string words;
                for (int w = 1; w <= 60; ++w) words += " Wort" + std::to_string(w);
                Oli_Paragraph(file, "Erste Zeile %d unter der Überschrift%s"_cp, k, words.c_str());
                for (int line = 0; line < 3; ++line) Oli_Paragraph(file, "Folgezeile %d"_cp, line + 1);
                continue;
            }
            const int rows = follows == SHORT_TABLE ? 5 : 90;
            std::vector<double> n(rows, 1.0);
            n[0] = k + 0.11;
            n[1] = k + 0.22;
            n[2] = k + 0.33;
            Oli_Column* cols = nullptr;
            Oli_Alloc_Table_Columns(2, &cols);
            std::snprintf(cols[1].heading, sizeof cols[1].heading, "%s", "N");
            std::snprintf(cols[1].kind, sizeof cols[1].kind, "%s", "kN");
            cols[1].width = 8;
            cols[1].decimals = 2;
            cols[1].data = n.data();
            // A title and a subtitle above the head: they too belong to the table.
            const int caption_counts[3] = {1, 1, 0};
            const std::string title = "Tabelle " + std::to_string(k);
            const char* captions[2] = {title.c_str(), "Normalkräfte der Rippen"_cp};
            OliTabelle(file, 2, rows, cols, nullptr, nullptr, 0, 0, caption_counts, captions, 0, nullptr);
            Alloc_Free(&cols);
        }
    Oli_Paragraph(file, "%s", "Ende der Nachweise."_cp);
    Oli_Close_Bookmarks(file);
    std::fclose(file);
    if (follows == BARE_TEXT) {
        std::string text = Kit_Read_File(path);
        const std::string reserve = "#OLI_RESERVESPACECM\n3\n";
        int taken = 0;
        for (std::size_t at = text.find(reserve); at != std::string::npos; at = text.find(reserve, at)) {
            text.erase(at, reserve.size());
            ++taken;
        }
        // One reserve per heading, the chapter's included; otherwise the
        // writer's headings look different now and the case proves nothing.
        if (taken != sweep.cases + 1) return Sweep{};
        Kit_Write_File(path, text);
    }
    return sweep;
}

// The pages of the PDF's text.
std::vector<std::string> Pages(const std::string& pdf) {
    std::vector<std::string> pages;
    std::string text = Pdf_Text(pdf);
    std::size_t start = 0;
    for (std::size_t ff = text.find('\f'); ff != std::string::npos; ff = text.find('\f', start)) {
        pages.push_back(text.substr(start, ff - start));
        start = ff + 1;
    }
    return pages;
}

std::string Value(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

TEST(KeepWithNext, AHeadingStandsOnThePageOfItsFirstLines) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt: die Seiten lassen sich nicht lesen";
    std::string list = Temp_Path("keep.oli"), pdf = Temp_Path("keep.pdf");
    for (Follows follows : {SHORT_TABLE, LONG_TABLE, TEXT, BARE_TEXT}) {
        const bool text = follows == TEXT || follows == BARE_TEXT;
        SCOPED_TRACE("Fall " + std::to_string(follows));
        Sweep sweep = Write_List(list, follows);
        ASSERT_GT(sweep.cases, 0);
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
        std::vector<std::string> pages = Pages(pdf);
        int moved = 0, stayed = 0, two_at_foot = 0;
        for (int k = 1; k <= sweep.cases; ++k) {
            const std::string heading = "Schnittgrößen " + std::to_string(k) + "\n";
            int at_page = -1;
            for (std::size_t p = 0; p < pages.size(); ++p)
                if (pages[p].find(heading) != std::string::npos) at_page = static_cast<int>(p);
            ASSERT_GE(at_page, 0) << heading;
            const std::string& page = pages[at_page];
            std::vector<std::string> first_lines = {"Erste Zeile " + std::to_string(k) + " "};
            if (!text)
                first_lines = {"Tabelle " + std::to_string(k) + "\n", "Normalkräfte der Rippen", Value(k + 0.11),
                               Value(k + 0.22), Value(k + 0.33)};
            std::size_t at = page.find(heading);
            for (const std::string& line : first_lines) {
                at = page.find(line, at);
                EXPECT_NE(at, std::string::npos)
                    << line << " fehlt unter " << heading << "auf Seite " << at_page + 1 << ":\n" << page;
            }
            // A text keeps its first two lines with the heading: the line
            // after the first one stands on the same page and goes on with
            // the paragraph's words.
            if (text && at != std::string::npos) {
                const std::size_t second = page.find('\n', at);
                ASSERT_NE(second, std::string::npos) << page;
                const std::size_t begins = page.find_first_not_of(' ', second + 1);
                EXPECT_TRUE(begins != std::string::npos && page.compare(begins, 4, "Wort") == 0)
                    << "zweite Zeile fehlt unter " << heading << "auf Seite " << at_page + 1 << ":\n" << page;
                // The paragraph's third line ("Wort" after the second
                // line's end) on the next page: the heading stood where
                // exactly two lines fit below it.
                const std::size_t third = begins == std::string::npos ? begins : page.find('\n', begins);
                const std::size_t next = third == std::string::npos ? third : page.find_first_not_of(' ', third + 1);
                if (next != std::string::npos && page.compare(next, 4, "Wort") != 0) ++two_at_foot;
            }
            // The last filler line: above the heading, or on the page
            // before when the heading moved on (nothing left out).
            const std::string last = "Zeile " + std::to_string(sweep.filler[k - 1]) + " des Fülltextes";
            if (page.find(last) != std::string::npos) {
                ++stayed;
            } else {
                ++moved;
                ASSERT_GT(at_page, 0);
                EXPECT_NE(pages[at_page - 1].find(last), std::string::npos) << heading;
            }
        }
        // The sweep passed the page foot: headings above it stayed, the
        // others moved on.
        EXPECT_GT(moved, 0);
        EXPECT_GT(stayed, 0);
        // Without the reserve the sweep brings the heading to where two
        // lines fit below it and no more (a pitch of about 4.2 mm passed in
        // 1 mm steps), so a rule keeping one line with it is seen moving
        // the second line away.
        if (follows == BARE_TEXT) {
            EXPECT_GT(two_at_foot, 0);
        }
    }
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

TEST(KeepWithNext, TheViewerBreaksThePagesAsThePdf) {
    // The headings that the PDF moves on are moved on in the viewer's
    // pages: the page counts agree.
    std::string list = Temp_Path("keep_view.oli"), pdf = Temp_Path("keep_view.pdf");
    for (Follows follows : {SHORT_TABLE, TEXT, BARE_TEXT}) {
        ASSERT_GT(Write_List(list, follows).cases, 0) << follows;
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK);
        Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {}, nullptr);
        ASSERT_NE(printout, nullptr);
        EXPECT_EQ(Oli_Printout_Pages(printout), report.pages) << follows;
        Oli_Printout_Free(printout);
    }
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

}  // namespace
