// The printout is laid out once: each page drawn from where the layout of
// that page starts is the page a layout from the document's beginning
// draws, for every page of long lists (headings, running text, tables
// continued over pages, a long remarks text, a stripe graphic of many
// bands, page breaks, margins and a plot after the list); the pages the PDF
// counts are those of that one pass; pictures drawn one after the other
// reuse their buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/olipdf.h"
#include "output/uoliplot.h"
#include "tests/output/olipdf_sample.h"
#include "tests/output/render_check.h"

namespace {

// A long table written by the table writer: rows rows of two columns.
void Write_Long_Table(FILE* file, int rows) {
    static std::vector<double> n, m;
    n.resize(rows);
    m.resize(rows);
    for (int i = 0; i < rows; ++i) {
        n[i] = 0.25 * i;
        m[i] = -1.5 + i;
    }
    Oli_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(3, &cols);
    std::snprintf(cols[1].heading, sizeof cols[1].heading, "%s", "N");
    std::snprintf(cols[1].kind, sizeof cols[1].kind, "%s", "kN");
    cols[1].width = 8;
    cols[1].decimals = 2;
    cols[1].data = n.data();
    std::snprintf(cols[2].heading, sizeof cols[2].heading, "%s", "M");
    std::snprintf(cols[2].kind, sizeof cols[2].kind, "%s", "kNm");
    cols[2].width = 8;
    cols[2].decimals = 3;
    cols[2].data = m.data();
    OliTabelle(file, 3, rows, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Alloc_Free(&cols);
}

// Running text of n lines in one paragraph block of the given text kind.
std::string Running_Text(int n, int kind) {
    std::string text = "#SHOWPARA\n0x0\n" + std::to_string(kind) + "\n-1\n";
    for (int i = 0; i < n; ++i)
        text += " Absatz " + std::to_string(i) +
                ": die Tragfähigkeit der Beplankung folgt aus dem Verbindungsmittelabstand und der "
                "Rohdichte des Holzes; N/mm╬^2╬r.\n"_cp;
    return text + "#END_OF_TEXT\n0x0\n-1\n";
}

// A remarks text as the panel writes it: a free text of n lines.
std::string Remarks(int n) {
    std::string text = "#SHOWTEXT\n ╬HVorbemerkungen\n"_cp;
    for (int i = 0; i < n; ++i) text += " Zeile " + std::to_string(i) + " der Vorbemerkungen zur Wandtafel\n";
    return text + "#END_OF_TEXT\n";
}

// A stripe graphic of n stripes, each 400 units of 2200 across (3.1 cm).
std::string Stripes(int n) {
    std::string text = "#STRIPEGRAFIC\n1 0 1\n Belastungsstruktur\n Erläuterung\n0 0 0\n-2\n"
                       "0 2200 0 85\n7 4\n 2 0 46 «verwendete Symbole:»\n 1 0 15 2200 15\n0\n"_cp;
    for (int i = 0; i < n; ++i)
        text += "400 400\n 2 90 16 «"_cp + std::to_string(i) + ": Last»\n 1 0 2 2200 398\n0\n"_cp;
    return text;
}

// The long list: the sample's sections with growing paragraphs, a long
// table, running text, a remarks text, a stripe graphic, page breaks and
// margins between them.
void Write_Long_List(const std::string& path, int remarks_lines) {
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    for (int k = 0; k < 6; ++k) Write_Sample_List(file, 1 + 3 * k);
    std::fputs(Remarks(remarks_lines).c_str(), file);
    Write_Long_Table(file, 230);
    std::fputs("#OLI_SETMARGINSCM\n1 2.5 1.5\n", file);
    std::fputs(Running_Text(120, 3).c_str(), file);
    std::fputs("#OLI_SETMARGINSCM\n1 0 0\n#NEWPAGE\n", file);
    std::fputs(Stripes(24).c_str(), file);
    std::fputs(Running_Text(40, 4).c_str(), file);
    for (int k = 0; k < 3; ++k) Write_Sample_List(file, 2 + k);
    std::fclose(file);
}

bool Same_Picture(const Oli_Page_Picture& a, const Oli_Page_Picture& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Every page (at dpi) drawn from its kept start equals the page of a
// layout from the beginning; the page count is at least min_pages.
void Expect_Pages_As_From_The_Start(const std::string& list, const std::vector<std::string>& plots, double dpi,
                                    int min_pages) {
    Oli_Render_Report report;
    Oli_Printout* printout = Oli_Printout_Read(list.c_str(), plots, &report);
    ASSERT_NE(printout, nullptr) << report.message;
    const int pages = Oli_Printout_Pages(printout);
    ASSERT_GE(pages, min_pages);
    Oli_Page_Picture kept, fresh;
    for (int page = 1; page <= pages; ++page) {
        ASSERT_EQ(Oli_Printout_Picture(printout, page, dpi, &kept), OLI_RENDER_OK) << page;
        ASSERT_EQ(Oli_Printout_Picture_From_Start(printout, page, dpi, &fresh), OLI_RENDER_OK) << page;
        EXPECT_TRUE(Same_Picture(kept, fresh)) << "Seite " << page << " von " << pages << " bei " << dpi << " dpi";
    }
    Oli_Printout_Free(printout);
}

TEST(PageStarts, EveryPageDrawnFromItsStartIsThePageOfAFreshLayout) {
    std::string list = Temp_Path("starts.oli");
    Write_Long_List(list, 300);
    // Small resolution for every page, the screen's for the pages again.
    Expect_Pages_As_From_The_Start(list, {}, 24.0, 25);
    Expect_Pages_As_From_The_Start(list, {}, 96.0, 25);
    std::remove(list.c_str());
}

TEST(PageStarts, ALongRemarksTextOverManyPagesKeepsEveryPage) {
    // The remarks alone fill some 40 pages: one block whose rows continue
    // from page to page.
    std::string list = Temp_Path("remarks.oli");
    Kit_Write_File(list, Remarks(2400));
    Expect_Pages_As_From_The_Start(list, {}, 30.0, 30);
    std::remove(list.c_str());
}

TEST(PageStarts, PlotsAfterTheListKeepTheirPages) {
    std::string list = Temp_Path("plotted.oli"), plot = Temp_Path("plotted01.SPF");
    Write_Long_List(list, 20);
    Plot_Reset_State();
    FILE* file = Plot_Create_File(plot.c_str());
    ASSERT_NE(file, nullptr);
    Plot_Open(file, 0, 0, 500, 300, 0.04, 0.0, "Ansicht M 1:%d", 25);
    Plot_Line(0, 0, 500, 300);
    Plot_Text(100, 100, "Rippe");
    ASSERT_EQ(Plot_Close(), PLOT_OK);
    Expect_Pages_As_From_The_Start(list, {plot}, 24.0, 20);
    std::remove(list.c_str());
    std::remove(plot.c_str());
}

TEST(PageStarts, ThePdfOfTheSharedPassIsThePdfOfTheListAndCountsItsPages) {
    std::string list = Temp_Path("shared.oli"), former = Temp_Path("former.pdf"), shared = Temp_Path("shared.pdf");
    for (int remarks : {0, 900}) {
        Write_Long_List(list, remarks);
        Oli_Render_Report by_list, by_printout, read;
        ASSERT_EQ(Oli_Render_With_Plots_Pdf(list.c_str(), {}, former.c_str(), &by_list), OLI_RENDER_OK)
            << by_list.message;
        Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {}, &read);
        ASSERT_NE(printout, nullptr);
        ASSERT_EQ(Oli_Printout_Pdf(printout, shared.c_str(), &by_printout), OLI_RENDER_OK);
        EXPECT_EQ(Oli_Printout_Pages(printout), by_list.pages) << remarks;
        EXPECT_EQ(by_printout.pages, by_list.pages) << remarks;
        EXPECT_EQ(read.pages, by_list.pages) << remarks;
        Oli_Printout_Free(printout);
        // The same document: every page's text, the footers' totals among them.
        if (Have("/usr/bin/pdftotext")) {
            std::string text = Pdf_Text(shared);
            EXPECT_EQ(text, Pdf_Text(former)) << remarks;
            std::string last = "Seite " + std::to_string(by_list.pages) + " von " + std::to_string(by_list.pages);
            EXPECT_NE(text.find(last), std::string::npos) << last;
        } else {
            ADD_FAILURE() << "pdftotext fehlt: der Text der beiden PDF-Dateien ist nicht verglichen";
        }
    }
    std::remove(list.c_str());
    std::remove(former.c_str());
    std::remove(shared.c_str());
}

TEST(PageStarts, APictureDrawnAgainUsesItsBuffer) {
    std::string list = Temp_Path("buffer.oli");
    Kit_Write_File(list, Remarks(400));
    Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {}, nullptr);
    ASSERT_NE(printout, nullptr);
    ASSERT_GE(Oli_Printout_Pages(printout), 3);
    Oli_Page_Picture picture;
    ASSERT_EQ(Oli_Printout_Picture(printout, 1, 50.0, &picture), OLI_RENDER_OK);
    const std::uint32_t* buffer = picture.pixels.data();
    for (int page : {2, 3, 1}) {
        ASSERT_EQ(Oli_Printout_Picture(printout, page, 50.0, &picture), OLI_RENDER_OK);
        EXPECT_EQ(picture.pixels.data(), buffer) << page;
    }
    Oli_Printout_Free(printout);
    std::remove(list.c_str());
}

}  // namespace

namespace {

TEST(PageStarts, LaidOutPageByPageTheLayoutIsThatOfTheWholeAndEachPageIsLaidOutOnce) {
    // The long list laid out in steps (page 1, then pages in an order that
    // jumps ahead and back) ends with the page count and every page of the
    // layout made at once; before the end the count is not claimed, and
    // page 1 of a long list is laid out without the rest.
    std::string list = Temp_Path("lazy.oli");
    Write_Long_List(list, 300);
    Oli_Printout* whole = Oli_Printout_Read(list.c_str(), {}, nullptr);
    ASSERT_NE(whole, nullptr);
    const int pages = Oli_Printout_Pages(whole);
    ASSERT_GE(pages, 25);
    Oli_Render_Report report;
    Oli_Printout* lazy = Oli_Printout_Open(list.c_str(), {}, &report);
    ASSERT_NE(lazy, nullptr) << report.message;
    EXPECT_EQ(Oli_Printout_Pages(lazy), 0);
    EXPECT_EQ(Oli_Printout_Lay_Out(lazy, 1), 1);
    EXPECT_FALSE(Oli_Printout_Complete(lazy));
    Oli_Page_Picture a, b;
    // Page 12 lays out pages 2 to 12, page 5 nothing more.
    ASSERT_EQ(Oli_Printout_Picture(lazy, 12, 24.0, &a), OLI_RENDER_OK);
    EXPECT_EQ(Oli_Printout_Pages(lazy), 12);
    EXPECT_FALSE(Oli_Printout_Complete(lazy));
    ASSERT_EQ(Oli_Printout_Picture(lazy, 5, 24.0, &a), OLI_RENDER_OK);
    EXPECT_EQ(Oli_Printout_Pages(lazy), 12);
    // Beyond the end: laid out to the end, no picture.
    EXPECT_EQ(Oli_Printout_Picture(lazy, pages + 1, 24.0, &a), OLI_RENDER_NO_OUTPUT);
    EXPECT_TRUE(Oli_Printout_Complete(lazy));
    EXPECT_EQ(Oli_Printout_Pages(lazy), pages);
    // One start per page: the start of page n is where page n begins.
    EXPECT_EQ(Oli_Printout_Kept_Starts(lazy), pages);
    for (int page = 1; page <= pages; ++page) {
        ASSERT_EQ(Oli_Printout_Picture(lazy, page, 24.0, &a), OLI_RENDER_OK) << page;
        ASSERT_EQ(Oli_Printout_Picture(whole, page, 24.0, &b), OLI_RENDER_OK) << page;
        EXPECT_TRUE(Same_Picture(a, b)) << "Seite " << page;
    }
    Oli_Printout_Free(lazy);
    Oli_Printout_Free(whole);
    std::remove(list.c_str());
}

// Laid out a page at a time, as the viewer lays out between events (each
// step resumes at the start kept for the page after the last one, and the
// list is read in steps as the layout needs it), the layout keeps exactly
// one start per page: after step n, the n pages and the start of page n + 1
// that the step reached into; at the end one per page. Every page drawn
// from its start is then the page of the layout made at once.
TEST(PageStarts, LaidOutAPageAtATimeTheLayoutKeepsOneStartPerPage) {
    std::string list = Temp_Path("steps.oli");
    Write_Long_List(list, 300);
    Oli_Printout* whole = Oli_Printout_Read(list.c_str(), {}, nullptr);
    ASSERT_NE(whole, nullptr);
    const int pages = Oli_Printout_Pages(whole);
    ASSERT_GE(pages, 25);
    EXPECT_EQ(Oli_Printout_Kept_Starts(whole), pages);
    Oli_Render_Report report;
    Oli_Printout* steps = Oli_Printout_Open(list.c_str(), {}, &report);
    ASSERT_NE(steps, nullptr) << report.message;
    for (int page = 1; page < pages && !Oli_Printout_Complete(steps); ++page) {
        ASSERT_EQ(Oli_Printout_Lay_Out(steps, page), page);
        const int kept = Oli_Printout_Kept_Starts(steps);
        EXPECT_TRUE(kept == page || kept == page + 1) << "nach Seite " << page << ": " << kept << " Seitenbeginne";
    }
    Oli_Printout_Lay_Out(steps, 0);
    ASSERT_TRUE(Oli_Printout_Complete(steps));
    EXPECT_EQ(Oli_Printout_Pages(steps), pages);
    EXPECT_EQ(Oli_Printout_Kept_Starts(steps), pages);
    Oli_Page_Picture a, b;
    for (int page = 1; page <= pages; ++page) {
        ASSERT_EQ(Oli_Printout_Picture(steps, page, 24.0, &a), OLI_RENDER_OK) << page;
        ASSERT_EQ(Oli_Printout_Picture(whole, page, 24.0, &b), OLI_RENDER_OK) << page;
        EXPECT_TRUE(Same_Picture(a, b)) << "Seite " << page;
    }
    Oli_Printout_Free(steps);
    Oli_Printout_Free(whole);
    std::remove(list.c_str());
}

TEST(PageStarts, APictureWithoutCopyPointsAtTheSamePixels) {
    std::string list = Temp_Path("view.oli");
    Write_Long_List(list, 10);
    Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {}, nullptr);
    ASSERT_NE(printout, nullptr);
    Oli_Page_Picture copied, pointed;
    pointed.copy = false;
    for (int page : {1, 3}) {
        ASSERT_EQ(Oli_Printout_Picture(printout, page, 40.0, &copied), OLI_RENDER_OK);
        ASSERT_EQ(Oli_Printout_Picture(printout, page, 40.0, &pointed), OLI_RENDER_OK);
        EXPECT_TRUE(pointed.pixels.empty());
        ASSERT_NE(pointed.data, nullptr);
        ASSERT_EQ(pointed.width, copied.width);
        ASSERT_GE(pointed.stride, pointed.width);
        bool same = true;
        for (int y = 0; y < pointed.height && same; ++y)
            for (int x = 0; x < pointed.width && same; ++x)
                same = (pointed.data[static_cast<std::size_t>(y) * pointed.stride + x] & 0xFFFFFF) ==
                       copied.pixels[static_cast<std::size_t>(y) * copied.width + x];
        EXPECT_TRUE(same) << "Seite " << page;
    }
    Oli_Printout_Free(printout);
    std::remove(list.c_str());
}

}  // namespace
