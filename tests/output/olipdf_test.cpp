// The renderer of output lists: text order and symbols of the PDF as a
// reader extracts them, page breaks and the outline, pixels of graphic
// blocks on a PNG page, and lists that are cut off or garbled.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/olipdf.h"
#include "platform/cp437.h"
#include "platform/rwbproc.h"
#include "tests/output/olipdf_sample.h"
#include "tests/output/render_check.h"

namespace {

std::string Sample_List(const char* name, int paragraphs = 1) {
    std::string path = Temp_Path(name);
    FILE* f = std::fopen(path.c_str(), "w");
    Write_Sample_List(f, paragraphs);
    std::fclose(f);
    return path;
}

TEST(OliPdf, TextOfHeadingsParagraphsAndTableInOrderWithSymbols) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    std::string list = Sample_List("order.oli"), pdf = Temp_Path("order.pdf");
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    std::string text = Pdf_Text(pdf);
    Expect_In_Order(text, {"1.", "Wandtafel W1: Nachweise", "1.1.", "Beanspruchung", "Die Größe der Einwirkung",
                           "Überlagerung", "cm²", "Flächenmoment", "cm³", "γ", "M", "= 1.30", "ψ", "0", "= 0.70",
                           "ΣF = 12.5 kN", "≥ 0 und ≤ 1.", "Schnittgrößen", "Nr", "N", "M", "kN", "kNm",
                           "12.50", "1.750", "-3.25", "0.500", "7.00", "2.125", "16.25", "Füllungen",
                           "Auswahl an Füllmustern", "Ende der Nachweise."});
    // No markup byte or raw code-page byte leaks into the text.
    EXPECT_EQ(text.find("╬"), std::string::npos);
    EXPECT_EQ(text.find("└"), std::string::npos);
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

TEST(OliPdf, LongListBreaksIntoPagesAndHeadingsFormTheOutline) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    std::string list = Sample_List("long.oli", 60), pdf = Temp_Path("long.pdf");
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    EXPECT_GE(report.pages, 4);
    // The paragraphs run on over the pages; the table comes after them.
    std::string first = Pdf_Text(pdf, 1, 1), second = Pdf_Text(pdf, 2, 2);
    EXPECT_NE(first.find("Beanspruchung"), std::string::npos);
    EXPECT_NE(second.find("Überlagerung"), std::string::npos);
    EXPECT_EQ(second.find("Wandtafel W1"), std::string::npos);
    std::vector<std::string> titles = Outline_Titles(pdf);
    titles.erase(std::remove(titles.begin(), titles.end(), "Ausgabeliste"), titles.end());  // document title
    std::vector<std::string> expected = {"1. Wandtafel W1: Nachweise", "1.1. Beanspruchung", "1.2. Schnittgrößen",
                                         "1.3. Füllungen"};
    EXPECT_EQ(titles, expected);
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

TEST(OliPdf, ReservedBlockThatDoesNotFitMovesToTheNextPage) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    // 22 cm down, then 5 cm reserved: the block goes to page 2; a 1 cm
    // reservation at the same place stays on page 1.
    for (int reserve : {5, 1}) {
        std::string oli =
            "#SHOWPARA\n0x0\n4\n-1\n Oben\n#END_OF_TEXT\n0x0\n-1\n"
            "#OLI_SETYPOSITIONCM\n1 22\n#OLI_RESERVESPACECM\n" + std::to_string(reserve) +
            "\n#SHOWPARA\n0x0\n4\n-1\n Zusammenhalt\n#END_OF_TEXT\n0x0\n-1\n";
        std::string list = Temp_Path("reserve.oli"), pdf = Temp_Path("reserve.pdf");
        Kit_Write_File(list, oli);
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK);
        EXPECT_EQ(report.pages, reserve == 5 ? 2 : 1);
        EXPECT_NE(Pdf_Text(pdf, report.pages, report.pages).find("Zusammenhalt"), std::string::npos);
        // A page break of its own always starts a new page.
        Kit_Write_File(list, oli + "#NEWPAGE\n#SHOWTEXT\n Danach\n#END_OF_TEXT\n");
        ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK);
        EXPECT_NE(Pdf_Text(pdf, report.pages, report.pages).find("Danach"), std::string::npos);
        EXPECT_EQ(Pdf_Text(pdf, report.pages, report.pages).find("Zusammenhalt"), std::string::npos);
        std::remove(list.c_str());
        std::remove(pdf.c_str());
    }
}


// The page: text area from 2 cm left and 2 cm top; the graphic is the first
// block, so its frame's upper left corner is there.
TEST(OliPdf, GraphicBlockDrawsItsOpcodesInsideItsFrameWithTheAxisDirections) {
    struct Case {
        const char* frame;
        double rect_top_cm;  // page y of the rectangle's upper edge (y 1..2 of the frame)
    } cases[] = {
        {"0 10 0 5", 2.0 + 3.0},  // y up: frame y 2 is 3 cm below the top edge
        {"0 10 5 0", 2.0 + 1.0},  // y down: frame y 1 is 1 cm below the top edge
    };
    for (const Case& c : cases) {
        bool up = c.frame[5] == '0';  // y1 of the frame
        std::string oli = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") + c.frame +
                          "\n"
                          " 20 8\n 24 1 1 3 2\n"                      // black area x 1..3, y 1..2
                          "50 255 0 0\n 6 0.1\n 1 5 4 9 4\n"          // red line 1 mm wide along y 4
                          " 99 1 2 3\n"                               // unknown: skipped, the rest drawn
                          "50 0 0 255\n 38 2 0.3 0.3 0\n 1 5 0.5 9 0.5\n"  // blue dashed line along y 0.5
                          " 1 5 2.5 40 2.5\n"                         // leaves the frame at x 10
                          "51 0 0 0\n 20 0\n 18 3 6 1.5 8 1.5 8 2.5 \n"  // opaque white triangle
                          + std::string(up ? " 27 0.2 0.9" : " 27 0.2 3.9") + " %FONT%\\NICHTDA.OCM\n"  // missing picture
                          " 13 0.5\n 14 90 0\n 10 4.5 2.5 4.5 2.5 210 \xAE" "Senkrecht\xAF\n"
                          " -1\n";
        std::string list = Temp_Path("graf.oli"), png = Temp_Path("graf.png");
        Kit_Write_File(list, oli);
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Png(list.c_str(), 1, 72.0, png.c_str(), &report), OLI_RENDER_WARNING);
        ASSERT_EQ(report.warnings.size(), 1u);
        EXPECT_EQ(report.line, 11) << report.message;  // the line of opcode 99
        EXPECT_NE(report.message.find("99"), std::string::npos);
        Page_Pixels page(png);
        ASSERT_TRUE(page.ok());
        double top = c.rect_top_cm;
        EXPECT_EQ(page.At_Cm(2.0 + 2.0, top + 0.5), BLACK) << c.frame;
        EXPECT_EQ(page.At_Cm(2.0 + 0.5, top + 0.5), WHITE) << c.frame;   // left of the area
        EXPECT_EQ(page.At_Cm(2.0 + 2.0, top - 0.3), WHITE) << c.frame;   // beyond its upper edge
        EXPECT_EQ(page.At_Cm(2.0 + 2.0, top + 1.3), WHITE) << c.frame;   // beyond its lower edge
        double line_y = up ? 2.0 + 5.0 - 4.0 : 2.0 + 4.0;
        EXPECT_EQ(page.At_Cm(2.0 + 7.0, line_y), RED) << c.frame;
        EXPECT_EQ(page.At_Cm(2.0 + 7.0, line_y + 0.15), WHITE) << c.frame;  // the width is 1 mm
        // Dashes of 3 mm: blue at 0.15 cm into a dash, white in the gap.
        double dash_y = up ? 2.0 + 4.5 : 2.0 + 0.5;
        EXPECT_EQ(page.At_Cm(2.0 + 5.15, dash_y) & 0xFFFF00, 0u) << c.frame;
        EXPECT_EQ(page.At_Cm(2.0 + 5.45, dash_y), WHITE) << c.frame;
        // The line leaving the frame is cut at its edge.
        double out_y = up ? 2.0 + 2.5 : 2.0 + 2.5;
        EXPECT_NE(page.At_Cm(2.0 + 9.5, out_y), WHITE) << c.frame;
        EXPECT_EQ(page.At_Cm(2.0 + 10.5, out_y), WHITE) << c.frame;
        // The opaque white triangle covers the dashed line's neighbourhood only
        // where it lies: its inside is white.
        double tri_y = up ? 2.0 + 5.0 - 1.7 : 2.0 + 1.7;
        EXPECT_EQ(page.At_Cm(2.0 + 7.8, tri_y), WHITE) << c.frame;
        // The missing picture: a framed placeholder (its upper left corner
        // 6.1 cm below the page's top in both frames) with its name.
        EXPECT_LT(page.Darkest(2.2, 6.15, 6.0, 6.9), 600) << c.frame;
        EXPECT_EQ(page.At_Cm(2.0 + 2.0, 7.2), WHITE) << c.frame;  // cut at the frame's lower edge
        // The turned text stands above or below its point, not beside it.
        double text_y = up ? 2.0 + 2.5 : 2.0 + 2.5;
        EXPECT_LT(page.Darkest(2.0 + 4.3, text_y - 1.2, 2.0 + 4.7, text_y + 1.2), 600) << c.frame;
        EXPECT_EQ(page.Darkest(2.0 + 3.2, text_y - 0.1, 2.0 + 3.9, text_y + 0.1), 765) << c.frame;
        std::remove(list.c_str());
        std::remove(png.c_str());
    }
}

TEST(OliPdf, HeadingMovesOnWithADrawingThatDoesNotFitBelowIt) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    // 20 cm down, a bookmark, the heading, a margin record, a caption line,
    // then a drawing of 8 cm (does not fit: heading and drawing go to page
    // 2) or of 2 cm (stays).
    for (int height : {8, 2}) {
        std::string oli = "#SHOWPARA\n0x0\n4\n-1\n Oben\n#END_OF_TEXT\n0x0\n-1\n"
                          "#OLI_SETYPOSITIONCM\n1 20\n#OLI_SETBOOKMARK\n0 Ansicht\n"
                          "#SHOWPARA\n0x0\n4\n-1\n \xCE" "bAnsicht\xCEr\n#END_OF_TEXT\n0x0\n-1\n"
                          "#OLI_SETMARGINSCM\n0x1 1 0\n"
                          "#SHOWPARA\n0x0\n7\n-1\n Ma\xE1stab 1:25\n#END_OF_TEXT\n0x0\n-1\n"
                          "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 " + std::to_string(height) +
                          "\n 1 0 0 10 1\n -1\n";
        std::string list = Temp_Path("keep.oli"), pdf = Temp_Path("keep.pdf");
        Kit_Write_File(list, oli);
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
        EXPECT_EQ(report.pages, height == 8 ? 2 : 1);
        std::string last = Pdf_Text(pdf, report.pages, report.pages);
        EXPECT_NE(last.find("Ansicht"), std::string::npos) << height;
        EXPECT_NE(last.find("Maßstab 1:25"), std::string::npos) << height;
        if (height == 8) {
            EXPECT_EQ(Pdf_Text(pdf, 1, 1).find("Ansicht"), std::string::npos);
            // The bookmark points to the page of its heading.
            std::string data = Kit_Read_File(pdf);
            EXPECT_NE(data.find("/Title (Ansicht)"), std::string::npos);
        }
        std::remove(list.c_str());
        std::remove(pdf.c_str());
    }
}

// Line kinds, the white ground of texts with an attribute and the text box:
// a frame 0..10 x 0..5 (y up) at 100 dpi, its top 2 cm below the page's.
TEST(OliPdf, LineKindsAndTextGroundsOfAGraphicBlock) {
    std::string oli = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n") +
                      " 6 0.1\n 1 1 4 9 4\n"              // 1 mm wide, page y 3 cm
                      " 4 1\n 1 1 3 9 3\n"                // thin kind: 0.5 mm, page y 4 cm
                      " 4 3\n 1 1 2 9 2\n"                // wide kind: 2 mm, page y 5 cm
                      " 4 2\n 20 8\n 24 0 0.2 10 1.2\n"  // black area, page y 5.8 .. 6.8 cm
                      " 13 0.3\n 8 6\n 9 5 0.7 5 0.7 210 \xAETEXT\xAF\n"  // on a white ground
                      " 8 0\n 9 2 0.7 2 0.7 210 \xAETEXT\xAF\n"             // plain: black on black
                      " 20 0\n 23 1 0\n 9 8.5 0.7 8.5 0.7 210 \xAETEXT\xAF\n"  // in a box of filling 0
                      " 16 2\n -1\n";
    std::string list = Temp_Path("kinds.oli"), png = Temp_Path("kinds.png");
    Kit_Write_File(list, oli);
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Png(list.c_str(), 1, 100.0, png.c_str(), &report), OLI_RENDER_OK) << report.message;
    Page_Pixels page(png, 100.0);
    ASSERT_TRUE(page.ok());
    struct Line_Case {
        double y, inside, outside;  // page cm: the line, a point inside its width, one beyond it
    } lines[] = {{3.0, 0.035, 0.08}, {4.0, 0.0, 0.045}, {5.0, 0.08, 0.13}};
    for (const Line_Case& c : lines) {
        EXPECT_LT(page.Darkest(5.0, c.y + c.inside - 0.01, 5.0, c.y + c.inside + 0.01), 200) << c.y;
        EXPECT_EQ(page.Darkest(5.0, c.y + c.outside, 5.0, c.y + c.outside), 765) << c.y;
    }
    EXPECT_EQ(page.Lightest(6.6, 6.2, 7.4, 6.4), 765);  // white ground around the text
    EXPECT_LT(page.Lightest(3.6, 6.2, 4.4, 6.4), 100);  // no ground: all black
    EXPECT_EQ(page.Lightest(10.1, 6.2, 10.9, 6.4), 765);  // text box in filling 0
    EXPECT_LT(page.Lightest(8.0, 6.2, 8.8, 6.4), 100);  // the area between stays black
    std::remove(list.c_str());
    std::remove(png.c_str());
}

// A stripe graphic across the text width: the legend in the frame's height
// (85), then the stripes in their own heights (65 and 58), so that lines at
// y 15 of the legend, y 2 of the first and y 29 of the second stripe lie 78
// and 31 units apart (17 cm / 2200 per unit).
TEST(OliPdf, StripeGraphicIsDrawnAsBandsOfTheirOwnHeights) {
    std::string oli = "#STRIPEGRAFIC\n1 0 1\n Beschreibung der Belastungsstruktur\n Erl\x84uterung\n0 0 0\n-2\n"
                      "0 2200 0 85\n7 4\n 2 0 46 \xAEverwendete Symbole:\xAF\n"
                      "27 500 89 %FONT%\\EINWIRKUNG.OCM\n 1 0 15 2200 15\n0\n"
                      "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n 2 90 16 \xAE" "1: Eigengewicht\xAF\n 1 0 2 2200 2\n0\n"
                      "58 58\n 2 135 16 \xAE" "2: Schnee\xAF\n 1 25 0 25 58\n 1 0 29 2200 29\n0\n";
    std::string list = Temp_Path("stripe.oli"), png = Temp_Path("stripe.png");
    Kit_Write_File(list, oli);
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Png(list.c_str(), 1, 150.0, png.c_str(), &report), OLI_RENDER_OK) << report.message;
    Page_Pixels page(png, 150.0);
    ASSERT_TRUE(page.ok());
    std::vector<double> rows;  // page y of the dark runs in a column free of texts
    bool dark = false;
    for (double y = 2.0; y < 12.0; y += 1.0 / 150.0 * 2.54) {
        bool d = page.At_Cm(2.0 + 15.0, y) != WHITE;
        if (d && !dark) rows.push_back(y);
        dark = d;
    }
    ASSERT_EQ(rows.size(), 3u);
    double unit = 17.0 / 2200.0;
    EXPECT_NEAR(rows[1] - rows[0], 78 * unit, 0.03);
    EXPECT_NEAR(rows[2] - rows[1], 31 * unit, 0.03);
    // The guide line of the second stripe runs through its whole band.
    double band_top = rows[2] - 29 * unit;
    EXPECT_NE(page.At_Cm(2.0 + 25 * unit, band_top + 0.03), WHITE);
    EXPECT_NE(page.At_Cm(2.0 + 25 * unit, band_top + 58 * unit - 0.03), WHITE);
    if (Have("/usr/bin/pdftotext")) {
        std::string pdf = Temp_Path("stripe.pdf");
        ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK);
        Expect_In_Order(Pdf_Text(pdf), {"Beschreibung der Belastungsstruktur", "Erläuterung", "verwendete Symbole:",
                                        "1: Eigengewicht", "2: Schnee"});
        std::remove(pdf.c_str());
    }
    std::remove(list.c_str());
    std::remove(png.c_str());
}

TEST(OliPdf, ExtremeValuesOfAGraphicDoNotStopWhatFollows) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    std::string list = Temp_Path("extreme.oli"), pdf = Temp_Path("extreme.pdf");
    Kit_Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 13 1e300\n 2 1 1 \xAERiesig\xAF\n"
                    " 6 1e300\n 1 0 0 1e300 1e300\n 38 2 1e300 1 0\n 1 0 0 5 5\n 20 12\n"
                    " 24 -1e300 -1e300 1e300 1e300\n 18 3 0 0 1e300 0 0 -1e300 \n -1\n"
                    "#SHOWTEXT\n Danach weiter\n#END_OF_TEXT\n");
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    EXPECT_NE(Pdf_Text(pdf).find("Danach weiter"), std::string::npos);
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

TEST(OliPdf, MissingPictureNamesItselfInThePdf) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    std::string list = Temp_Path("pic.oli"), pdf = Temp_Path("pic.pdf");
    Kit_Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 27 1 4 %FONT%\\LOGO.OCM\n -1\n");
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK);
    EXPECT_NE(Pdf_Text(pdf).find("LOGO.OCM"), std::string::npos);
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

TEST(OliPdf, FaultyListRendersWhatItCanAndReportsTheFirstFaultLine) {
    std::string list = Temp_Path("fault.oli"), pdf = Temp_Path("fault.pdf");
    // The second text misses its end: the first is drawn, line 4 is reported.
    Kit_Write_File(list, "#SHOWTEXT\n Erster Text\n#END_OF_TEXT\n#SHOWTEXT\n abgebrochen\n");
    Oli_Render_Report report;
    int rc = Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report);
    EXPECT_EQ(rc, OLI_READ_MISSING_END);
    EXPECT_GE(report.line, 4);  // the block opened there, the end was missed at the file end
    EXPECT_LE(report.line, 6);
    EXPECT_FALSE(report.message.empty());
    if (Have("/usr/bin/pdftotext")) {
        EXPECT_NE(Pdf_Text(pdf).find("Erster Text"), std::string::npos);
    }
    // A list that cannot be read leaves no PDF behind.
    std::remove(pdf.c_str());
    EXPECT_EQ(Oli_Render_Pdf("/nonexistent/x.oli", pdf.c_str(), &report), OLI_RENDER_NO_OUTPUT);
    EXPECT_EQ(report.code, OLI_READ_FILE);
    EXPECT_NE(access(pdf.c_str(), F_OK), 0);
    std::remove(list.c_str());
}

TEST(OliPdf, NewPdfReplacesTheOldThroughItsOwnTemporaryAndAFailedOneKeepsIt) {
    const Kit_Scratch scratch("wt_pdf");
    const std::string dir = scratch.path(), list = dir + "/liste.oli", pdf = dir + "/liste.pdf";
    Kit_Write_File(list, "#SHOWTEXT\n Erster Text\n#END_OF_TEXT\n");
    Kit_Write_File(pdf, "alte Liste");
    Kit_Write_File(pdf + ".wt~", "Rest eines abgebrochenen Laufs");
    Oli_Render_Report report;
    EXPECT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK);
    EXPECT_EQ(Kit_Read_File(pdf).rfind("%PDF", 0), 0u);
    EXPECT_NE(access((pdf + ".wt~").c_str(), F_OK), 0);

    // PDFs that cannot be written are reported; the old one stays as it was.
    const std::string before = Kit_Read_File(pdf);
    ASSERT_EQ(mkdir((pdf + ".wt~").c_str(), 0755), 0);  // the temporary's name is taken
    const std::string refused[] = {pdf, dir + "/fehlt/liste.pdf", list + "/liste.pdf"};
    for (const std::string& target : refused)
        EXPECT_EQ(Oli_Render_Pdf(list.c_str(), target.c_str(), &report), OLI_RENDER_NO_OUTPUT) << target;
    EXPECT_EQ(Kit_Read_File(pdf), before);
    EXPECT_NE(access((dir + "/fehlt").c_str(), F_OK), 0);
    // Nothing else was left behind.
    EXPECT_EQ(scratch.Names(), (std::set<std::string>{"liste.oli", "liste.pdf", "liste.pdf.wt~"}));
}

TEST(OliPdf, TruncatedAndGarbledListsNeverCrash) {
    std::string sample_path = Sample_List("fuzz_src.oli", 2);
    std::string sample = Kit_Read_File(sample_path);
    std::remove(sample_path.c_str());
    ASSERT_GT(sample.size(), 1000u);
    std::string png = Temp_Path("fuzz.png");
    unsigned seed = 12345;
    auto next = [&]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    int reported = 0;
    for (int round = 0; round < 40; ++round) {
        std::string text = sample.substr(0, next() % sample.size());
        if (round % 2) {
            for (int k = 0; k < 12 && !text.empty(); ++k) {
                std::size_t at = next() % text.size();
                static const char junk[] = {'#', '\n', '-', '9', 'e', '\xCE', '{', '}', '\xAE', ' ', '\0', '\xFF'};
                text[at] = junk[next() % sizeof junk];
            }
        }
        Oli_Document document;
        Oli_Read_Error error;
        int code = Oli_Read_Document_Text(text.data(), text.size(), &document, &error);
        Oli_Render_Report report;
        int rc = Oli_Render_Document_Png(document, 1, 20.0, png.c_str(), &report);
        EXPECT_NE(rc, OLI_RENDER_NO_OUTPUT);
        if (code != OLI_READ_OK) {
            EXPECT_GT(error.line, 0);
            ++reported;
        }
        if (report.code != OLI_RENDER_OK) {
            EXPECT_GT(report.line, 0) << report.message;
        }
    }
    EXPECT_GT(reported, 5);
    std::remove(png.c_str());
}

TEST(OliPdf, FillPatternsDifferAndZeroIsOpaqueWhite) {
    // Coverage of a 2 x 2 cm square per pattern: 0 white, 8 black, the
    // others between and the greys darkening in their order.
    std::vector<double> cover;
    for (int n = 0; n <= OLI_FILL_PATTERNS; ++n) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 57, 57);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
        cairo_rectangle(cr, 0, 0, 57, 57);
        Oli_Fill_Area(cr, n, 0, 0, 0);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        double sum = 0;
        bool red_left = false;
        const unsigned char* d = cairo_image_surface_get_data(s);
        for (int y = 0; y < 57; ++y)
            for (int x = 0; x < 57; ++x) {
                unsigned c = reinterpret_cast<const unsigned*>(d + y * cairo_image_surface_get_stride(s))[x];
                unsigned r = (c >> 16) & 255, g = (c >> 8) & 255;
                if (r > 200 && g < 50) red_left = true;
                sum += 255 - g;
            }
        cairo_surface_destroy(s);
        EXPECT_FALSE(red_left) << "Muster " << n << " ist nicht deckend";
        cover.push_back(sum / (57.0 * 57.0 * 255.0));
    }
    EXPECT_DOUBLE_EQ(cover[0], 0.0);
    EXPECT_DOUBLE_EQ(cover[8], 1.0);
    for (int n = 1; n < 8; ++n) EXPECT_LT(cover[n], cover[n + 1]) << n;
    for (int n = 9; n <= OLI_FILL_PATTERNS; ++n) {
        EXPECT_GT(cover[n], 0.02) << n;
        EXPECT_LT(cover[n], 0.9) << n;
    }
    // Denser spacing of the same kind covers more.
    for (int group = 1; group < 8; ++group) EXPECT_LT(cover[group * 8 + 1], cover[group * 8 + 8]) << group;
}

}  // namespace
