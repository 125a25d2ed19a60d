// Plot files read back and rendered as pages: the reader against the
// graphics core's own files, the page at true size with its axis direction,
// fillings and texts, reduced sheets, the list with its plots in one PDF,
// damaged plot files (the filling legend shown through the viewer is
// tested with the viewer, screens/plot_legend_test.cpp).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/oliprim.h"
#include "output/olipdf.h"
#include "output/plotread.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "support/projpath.h"
#include "tests/output/render_check.h"

namespace {

// A plot of the model frame 0..100 x 0..60 written by the graphics core at
// the scale (paper cm per model unit; 0.1 gives a sheet of 10 x 6 cm):
//   black square 10..30 x 10..30, square of filling 5 (light grey, or blue
//   in the colour header) 50..70 x 10..30, black circle of diameter 20 around (85, 20), a line
//   along y 32, a black frame 40..60 x 35..55 with the hole 45..55 x 40..50,
//   and the text "Ansicht" hanging from (5, 58).
std::string Write_Plot(const char* name, const char* title, double scale, bool colour) {
    std::string path = Temp_Path(name);
    Plot_Reset_State();
    FILE* file = Plot_Create_File(path.c_str());
    EXPECT_NE(file, nullptr);
    if (colour)
        Plot_Open_Colour(file, 0, 0, 100, 60, scale, 0.0, "%s", title);
    else
        Plot_Open(file, 0, 0, 100, 60, scale, 0.0, "%s", title);
    const int black = colour ? 2 : 0;  // the solid black filling of the header
    Plot_Set_Pen(1);
    Plot_Set_Filling(black);
    Plot_Rectangle(10, 10, 30, 30);
    Plot_Set_Filling(5);
    Plot_Rectangle(50, 10, 70, 30);
    Plot_Set_Filling(black);
    Plot_Filled_Circle(85, 20, 20);
    Plot_Line(0, 32, 100, 32);
    Plot_Rectangle_With_Hole(40, 35, 60, 55, 45, 40, 55, 50);
    Plot_Set_Font(4);
    Plot_Text(5, 58, "Ansicht");
    EXPECT_EQ(Plot_Close(), PLOT_OK);
    Plot_Reset_State();
    return path;
}

TEST(PlotRead, ReadsTheGraphicsCoresOwnPlotFiles) {
    for (bool colour : {false, true}) {
        std::string path = Write_Plot("read.SPF", "Längsschnitt M 1:10"_cp, 0.1, colour);
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        Plot_Drawing d;
        Oli_Read_Error error;
        EXPECT_EQ(Plot_Read_Drawing(f, &d, &error), OLI_READ_OK) << error.message;
        std::fclose(f);
        EXPECT_TRUE(d.warnings.empty());
        EXPECT_EQ(d.title, "Längsschnitt M 1:10"_cp);
        EXPECT_DOUBLE_EQ(d.paper_w, 10.0);
        EXPECT_DOUBLE_EQ(d.paper_h, 6.0);
        EXPECT_EQ(d.colours.size(), 5u);
        EXPECT_EQ(d.pens.size(), colour ? 42u : 43u);
        EXPECT_EQ(d.fonts.size(), 12u);
        EXPECT_DOUBLE_EQ(d.fonts[4].height_mm, 3.5);
        EXPECT_DOUBLE_EQ(d.fonts[5].slant_deg, 15.0);
        EXPECT_EQ(d.fillings.size(), colour ? 18u : 8u);
        EXPECT_EQ(d.line_types.size(), colour ? 4u : 5u);
        EXPECT_EQ(d.line_types[2].size(), 4u);
        EXPECT_TRUE(d.has_coordinates);
        EXPECT_DOUBLE_EQ(d.ratio, 1000.0);
        EXPECT_DOUBLE_EQ(d.origin_x, 0.0);
        if (!colour) {
            EXPECT_EQ(d.pens[37].colour, 5);
            EXPECT_EQ(Plot_Pen_Rgb(d, 37), 0xE6E6E6);
            EXPECT_EQ(d.fillings[5].families.at(0).pen, 37);
        } else {
            ASSERT_EQ(d.fillings[1].families.size(), 2u);
            EXPECT_EQ(d.fillings[1].families[1].kind, 1);
        }
        // Entities in file order: four areas, a line, an area with a hole, a text.
        ASSERT_EQ(d.entities.size(), 6u);
        std::vector<int> kinds;
        for (const Plot_Read_Entity& e : d.entities) kinds.push_back(e.kind);
        EXPECT_EQ(kinds, (std::vector<int>{PLOT_ENTITY_AREA, PLOT_ENTITY_AREA, PLOT_ENTITY_AREA,
                                           PLOT_ENTITY_LINE, PLOT_ENTITY_AREA, PLOT_ENTITY_TEXT}));
        EXPECT_EQ(d.entities[1].filling, 5);
        const Plot_Read_Ring& circle = d.entities[2].rings.at(0);
        ASSERT_EQ(circle.xs.size(), 2u);
        EXPECT_DOUBLE_EQ(circle.bulges[0], 10.0);
        EXPECT_DOUBLE_EQ(circle.ys[0], 30.0);
        const Plot_Read_Entity& line = d.entities[3];
        EXPECT_DOUBLE_EQ(line.x2, 100.0);
        EXPECT_DOUBLE_EQ(line.y2, 32.0);
        EXPECT_EQ(line.pen, 1);
        EXPECT_EQ(d.entities[4].rings.size(), 2u);
        EXPECT_EQ(d.entities[5].text, "Ansicht");
        EXPECT_EQ(d.entities[5].font, 4);
        EXPECT_EQ(d.entities[5].alignment, 7);
        std::remove(path.c_str());
    }
}

TEST(PlotRead, ReportsTheFirstFaultAndKeepsWhatItRead) {
    std::string path = Write_Plot("fault.SPF", "Ansicht", 0.1, false);
    std::string text = Kit_Read_File(path);
    std::remove(path.c_str());
    struct Case {
        const char* what;
        std::string text;
        int code;
        std::size_t entities;
    } cases[] = {
        {"not a plot", "#SHOWTEXT\n x\n", OLI_READ_BAD_VALUE, 0},
        {"cut after the tables", text.substr(0, text.find("-setlayer")), OLI_READ_MISSING_END, 0},
        {"unknown command", std::string(text).insert(text.find("-line @"), "-spline 1 2 3\n"), OLI_READ_BAD_VALUE, 6},
        {"line without its end point", std::string(text).erase(text.find("-point"), text.find('\n', text.find("-point")) -
                                                                                    text.find("-point") + 1),
         OLI_READ_BAD_VALUE, 5},
        {"CR LF", [&] {
             std::string t;
             for (char c : text) t += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return t;
         }(),
         OLI_READ_OK, 6},
    };
    for (const Case& c : cases) {
        Plot_Drawing d;
        Oli_Read_Error error;
        EXPECT_EQ(Plot_Read_Drawing_Text(c.text.data(), c.text.size(), &d, &error), c.code)
            << c.what << ": " << error.message;
        EXPECT_EQ(d.entities.size(), c.entities) << c.what;
        if (c.code != OLI_READ_OK) {
            EXPECT_GT(error.line, 0) << c.what;
            EXPECT_FALSE(error.message.empty()) << c.what;
        }
    }
    Plot_Drawing d;
    Oli_Read_Error error;
    EXPECT_EQ(Plot_Read_Drawing(nullptr, &d, &error), OLI_READ_FILE);
}

// Line ends, a last line without its end, blank and over-long lines: the
// file and its bytes read alike, and as written out here.
TEST(PlotRead, LineEndsAndOddLinesReadAlikeFromFileAndBytes) {
    std::string path = Write_Plot("lines.SPF", "Ansicht", 0.1, false);
    const std::string text = Kit_Read_File(path);
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.back(), '\n');
    const std::size_t first_line = text.find('\n') + 1;
    const std::size_t at_line = text.find("-line @");
    struct Case {
        const char* what;
        std::string text;
        int code;
        std::size_t entities;
        int line;  // of the first fault
    } cases[] = {
        {"as written", text, OLI_READ_OK, 6, 0},
        {"no line end after the last line", text.substr(0, text.size() - 1), OLI_READ_OK, 6, 0},
        {"blank lines at the end", text + "\n\r\n", OLI_READ_OK, 6, 0},
        {"a blank line among the entities", std::string(text).insert(at_line, "\n"), OLI_READ_OK, 6, 0},
        {"an over-long comment line", std::string(text).insert(at_line, std::string(70000, 'x') + "\n"),
         OLI_READ_BAD_VALUE, 6, 0},
        {"a lone CR ends no line", std::string(text).insert(at_line, "\r"), OLI_READ_BAD_VALUE, 5, 0},
        {"a zero byte in the title", std::string(text).insert(first_line, std::string(1, '\0')), OLI_READ_OK, 6, 0},
        {"an empty file", "", OLI_READ_BAD_VALUE, 0, 1},
        {"the magic line alone", text.substr(0, first_line - 1), OLI_READ_TRUNCATED, 0, 2},
        {"CR LF after the magic line and the title",
         std::string(text).insert(text.find('\n', first_line), "\r").insert(first_line - 1, "\r"), OLI_READ_OK, 6, 0},
        {"no plot file: its second line is no title", "Ansicht\nAnsicht\n", OLI_READ_BAD_VALUE, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plot_Drawing from_bytes, from_file;
        Oli_Read_Error bytes_error, file_error;
        EXPECT_EQ(Plot_Read_Drawing_Text(c.text.data(), c.text.size(), &from_bytes, &bytes_error), c.code)
            << bytes_error.message;
        Kit_Write_File(path, c.text);
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Plot_Read_Drawing(f, &from_file, &file_error), c.code) << file_error.message;
        std::fclose(f);
        EXPECT_EQ(from_bytes.entities.size(), c.entities);
        EXPECT_EQ(from_file.entities.size(), c.entities);
        EXPECT_EQ(from_bytes.title, from_file.title);
        // The title read alone (the viewer's first page needs no more).
        EXPECT_EQ(Plot_Read_Title_Text(c.text.data(), c.text.size()), from_bytes.title);
        const std::string what = c.what;
        if (what == "as written" || what.rfind("CR LF", 0) == 0) {
            EXPECT_EQ(from_bytes.title, "Ansicht");
        }
        if (what.rfind("no plot file", 0) == 0) {
            EXPECT_EQ(from_bytes.title, "");
        }
        EXPECT_EQ(bytes_error.message, file_error.message);
        EXPECT_EQ(bytes_error.line, file_error.line);
        if (c.line) {
            EXPECT_EQ(bytes_error.line, c.line);
        }
    }
    std::remove(path.c_str());
}

// A file that cannot be read to its end is no drawing, not a shorter one.
TEST(PlotRead, AReadErrorIsNoDrawing) {
    const std::string dir = Temp_Path("plot_dir");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    FILE* f = std::fopen(dir.c_str(), "rb");  // opens, but reading fails
    ASSERT_NE(f, nullptr);
    Plot_Drawing d;
    d.title = "alt";
    Oli_Read_Error error;
    EXPECT_EQ(Plot_Read_Drawing(f, &d, &error), OLI_READ_FILE);
    EXPECT_EQ(error.message, "Die Plotdatei kann nicht gelesen werden."_cp);
    EXPECT_TRUE(d.title.empty());
    std::fclose(f);
    rmdir(dir.c_str());
}

TEST(PlotRead, TruncatedAndGarbledPlotFilesNeverCrash) {
    std::string grey_path = Write_Plot("fuzz1.SPF", "Ansicht", 0.1, false);
    std::string colour_path = Write_Plot("fuzz2.SPF", "Querschnitt", 0.1, true);
    std::string sources[2] = {Kit_Read_File(grey_path), Kit_Read_File(colour_path)};
    std::remove(grey_path.c_str());
    std::remove(colour_path.c_str());
    std::string png = Temp_Path("fuzz_plot.png");
    unsigned seed = 4711;
    auto next = [&]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    int faults = 0;
    for (int round = 0; round < 60; ++round) {
        const std::string& source = sources[round % 2];
        std::string text = source.substr(0, next() % (source.size() + 1));
        if (round % 3) {
            static const char* junk[] = {"-", "\n", "@", "#", "(", ")", "1e308", "nan", "-99999999", "\xAE",
                                         "\xAF", "*EOI", "-area / 5 2", " 2000000", "\0", "0.", "-text / 1"};
            for (int k = 0; k < 10 && !text.empty(); ++k) {
                std::size_t at = next() % text.size();
                const char* j = junk[next() % (sizeof junk / sizeof junk[0])];
                text.replace(at, next() % 4, j[0] ? j : std::string(1, '\0'));
            }
        }
        Plot_Drawing d;
        Oli_Read_Error error;
        int code = Plot_Read_Drawing_Text(text.data(), text.size(), &d, &error);
        if (code != OLI_READ_OK) {
            ++faults;
            EXPECT_GT(error.line, 0) << error.message;
        }
        Oli_Render_Report report;
        EXPECT_NE(Plot_Render_Drawing_Png(d, 20.0, png.c_str(), &report), OLI_RENDER_NO_OUTPUT);
    }
    EXPECT_GT(faults, 20);
    std::remove(png.c_str());
}

// The plot page at 100 dpi: the sheet (10 x 6 cm) at true size, centred in
// the text width (its left edge 5.5 cm from the page's), y running up.
TEST(PlotPage, DrawsTheSheetAtTrueSizeWithItsFillingsAndTexts) {
    for (bool colour : {false, true}) {
        std::string plot = Write_Plot("page.SPF", "Ansicht M 1:10", 0.1, colour);
        std::string png = Temp_Path("page.png");
        Oli_Render_Report report;
        ASSERT_EQ(Plot_Render_Png(plot.c_str(), 100.0, png.c_str(), &report), OLI_RENDER_OK) << report.message;
        Page_Pixels page(png, 100.0);
        ASSERT_TRUE(page.ok());
        // The top edge of the black square (model y 30) found in its middle column.
        double top = 0;
        for (double y = 2.0; y < 12.0 && !top; y += 0.01)
            if (page.At_Cm(8.2, y) == BLACK) top = y;
        ASSERT_GT(top, 2.5) << "kein schwarzes Quadrat";
        double sheet_top = top - 3.0;  // model y 60
        auto at = [&](double x, double y_model) { return page.At_Cm(x, sheet_top + (60 - y_model) / 10.0); };
        EXPECT_EQ(at(7.5, 11), BLACK);           // 2 cm high: its bottom at model y 10
        EXPECT_EQ(at(7.5, 9), WHITE);
        EXPECT_EQ(at(6.6, 20), BLACK);           // its left edge at 6.5 cm on the page
        EXPECT_EQ(at(6.4, 20), WHITE);
        EXPECT_EQ(at(11.5, 20), colour ? 0x0000C2u : 0xE6E6E6u);  // filling 5
        EXPECT_EQ(at(14.0, 20), BLACK);          // the circle around (85, 20) with radius 1 cm
        EXPECT_EQ(at(14.85, 20), BLACK);
        EXPECT_EQ(at(14.85, 28.5), WHITE);       // outside the circle, inside its box
        EXPECT_LT(page.Darkest(6.0, sheet_top + 2.75, 6.2, sheet_top + 2.85), 600);  // line at y 32
        EXPECT_EQ(at(9.7, 45), BLACK);           // the frame around the hole
        EXPECT_EQ(at(10.5, 45), WHITE);          // the hole
        EXPECT_LT(page.Darkest(6.0, sheet_top + 0.22, 7.2, sheet_top + 0.5), 300);  // the text below (5, 58)
        EXPECT_EQ(page.Darkest(5.0, sheet_top + 0.22, 5.9, sheet_top + 0.5), 765);  // nothing left of it
        std::remove(plot.c_str());
        std::remove(png.c_str());
    }
}

TEST(PlotPage, SheetLargerThanThePageIsReducedAndSaysSo) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    std::string plot = Write_Plot("big.SPF", "Ansicht M 1:1", 1.0, false);  // 100 x 60 cm
    std::string pdf = Temp_Path("big.pdf");
    Oli_Render_Report report;
    ASSERT_EQ(Plot_Render_Pdf(plot.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    EXPECT_EQ(report.pages, 1);
    Expect_In_Order(Pdf_Text(pdf), {"Ansicht M 1:1", "Ansicht", "Verkleinert auf 17 % der Plotgröße"});
    std::remove(plot.c_str());
    std::remove(pdf.c_str());
    EXPECT_EQ(Plot_Render_Pdf("/nonexistent/x.SPF", pdf.c_str(), &report), OLI_RENDER_NO_OUTPUT);
    EXPECT_EQ(report.code, OLI_READ_FILE);
}

TEST(PlotPage, ListAndItsPlotsMakeOnePdfWithAPageForEachPlot) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    std::string list = Temp_Path("with.oli"), pdf = Temp_Path("with.pdf");
    Kit_Write_File(list, "#SHOWTEXT\n Nachweise der Wandtafel\n#END_OF_TEXT\n#NEWPAGE\n");
    std::string p1 = Write_Plot("with01.SPF", "Ansicht M 1:10", 0.1, false);
    std::string p3 = Write_Plot("with03.SPF", "Querschnitt M 1:10", 0.1, true);
    std::vector<std::string> plots = {p1, Temp_Path("with02.SPF"), p3};  // the second was not chosen
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_With_Plots_Pdf(list.c_str(), plots, pdf.c_str(), &report), OLI_RENDER_OK)
        << report.message;
    EXPECT_EQ(report.pages, 3);
    Expect_In_Order(Pdf_Text(pdf), {"Nachweise der Wandtafel", "Ansicht M 1:10", "Querschnitt M 1:10"});
    EXPECT_EQ(Pdf_Text(pdf, 2, 2).find("Querschnitt"), std::string::npos);
    std::vector<std::string> titles = Outline_Titles(pdf);
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Ansicht M 1:10"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Querschnitt M 1:10"), titles.end());
    // A damaged plot is drawn as far as it goes and named in the report.
    std::string text = Kit_Read_File(p3);
    Kit_Write_File(p3, text.substr(0, text.find("-line @")));
    ASSERT_EQ(Oli_Render_With_Plots_Pdf(list.c_str(), plots, pdf.c_str(), &report), OLI_READ_MISSING_END);
    EXPECT_EQ(report.pages, 3);
    EXPECT_NE(report.message.find("with03.SPF"), std::string::npos) << report.message;
    EXPECT_GT(report.line, 0);
    // Sizes beyond reason in the tables (font, pen, filling) draw what they
    // can and leave the next page whole.
    text = Kit_Read_File(p1);
    for (const char* row : {"  4 \xAE 0.35  normal  \xAF 0 1  3.500000", " 1  0.200000", " 5 00.0 1 0 0.20000"}) {
        std::size_t at = text.find(row);
        ASSERT_NE(at, std::string::npos) << row;
        std::string huge = std::string(row);
        huge.replace(huge.rfind(' ') + 1, std::string::npos, "1e300");
        text.replace(at, std::strlen(row), huge);
    }
    Kit_Write_File(p3, text);
    ASSERT_NE(Oli_Render_With_Plots_Pdf(list.c_str(), {p3, p1}, pdf.c_str(), &report), OLI_RENDER_NO_OUTPUT);
    EXPECT_EQ(report.pages, 3);
    EXPECT_NE(Pdf_Text(pdf, 3, 3).find("Ansicht M 1:10"), std::string::npos);
    // Plots alone; nothing at all gives no PDF.
    Oli_Render_Report alone;
    EXPECT_EQ(Oli_Render_With_Plots_Pdf(nullptr, {p1}, pdf.c_str(), &alone), OLI_RENDER_OK);
    EXPECT_EQ(alone.pages, 1);
    EXPECT_EQ(Oli_Render_With_Plots_Pdf(nullptr, {Temp_Path("none.SPF")}, pdf.c_str(), &alone),
              OLI_RENDER_NO_OUTPUT);
    for (const std::string& p : {list, pdf, p1, p3}) std::remove(p.c_str());
}

TEST(PlotPage, ArcOfAnImpossibleRadiusIsDrawnStraightAndNamedWithItsLine) {
    std::string plot = Write_Plot("arc.SPF", "Ansicht M 1:10", 0.1, false);
    std::string text = Kit_Read_File(plot);
    // The circle's first edge gets the radius 1e308.
    std::size_t area = text.find("-area");
    ASSERT_NE(area, std::string::npos);
    std::size_t circle = text.find("-area", area + 1);
    circle = text.find("-area", circle + 1);  // squares first, then the circle
    ASSERT_NE(circle, std::string::npos);
    std::size_t ring = text.find(" ) #", circle);
    std::size_t end = text.find(" )", ring + 4);
    std::size_t value = text.rfind(' ', end - 1) + 1;
    text.replace(value, end - value, "1e308");
    Kit_Write_File(plot, text);
    std::string png = Temp_Path("arc.png");
    Oli_Render_Report report;
    ASSERT_EQ(Plot_Render_Png(plot.c_str(), 72, png.c_str(), &report), OLI_RENDER_WARNING) << report.message;
    EXPECT_NE(report.message.find("arc.SPF"), std::string::npos) << report.message;
    EXPECT_NE(report.message.find("Bogen mit ungültigem Radius"_cp), std::string::npos) << report.message;
    EXPECT_GT(report.line, 0);
    EXPECT_NE(report.message.find("Zeile " + std::to_string(report.line)), std::string::npos);
    std::remove(plot.c_str());
    std::remove(png.c_str());
}

// A list holding two drawings under their headings, as the panel writes
// them; the first of them has its plot.
std::string Write_List_With_Drawings(const char* name) {
    std::string path = Temp_Path(name);
    std::string graphic = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 6\n 1 0 0 10 6\n -1\n";
    Kit_Write_File(path, "#SHOWTEXT\n Nachweise der Wandtafel\n#END_OF_TEXT\n"
                    "#OLI_RESERVESPACECM\n7\n#SHOWPARA\n0x0\n4\n-1\n \xCE" "bAnsicht Ma\xE1stab 1:10\xCE" "r\n"
                    "#END_OF_TEXT\n0x0\n-1\n" + graphic +
                    "#SHOWPARA\n0x0\n4\n-1\n \xCE" "bSchnitt A Ma\xE1stab 1:10\xCE" "r\n#END_OF_TEXT\n0x0\n-1\n" +
                    graphic + "#SHOWTEXT\n Ende der Nachweise\n#END_OF_TEXT\n");
    return path;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(PlotPage, DrawingOfTheListWithItsPlotAppearsOnceOnThePlotsPage) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    std::string list = Write_List_With_Drawings("twice.oli"), pdf = Temp_Path("twice.pdf");
    std::string plot = Write_Plot("twice01.SPF", "Ansicht M 1:10", 0.1, false);
    Oli_Render_Report report;
    // Alone, the list shows both drawings under their headings.
    ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    std::string text = Pdf_Text(pdf);
    EXPECT_EQ(Count(text, "Ansicht Maßstab 1:10"), 1u) << text;
    EXPECT_EQ(Count(text, "Schnitt A"), 1u);
    // With the plot, the elevation is on the plot's page only; the section
    // without a plot stays in the list.
    ASSERT_EQ(Oli_Render_With_Plots_Pdf(list.c_str(), {plot}, pdf.c_str(), &report), OLI_RENDER_OK)
        << report.message;
    text = Pdf_Text(pdf);
    EXPECT_EQ(Count(text, "Ansicht M"), 1u) << text;  // the plot's title, and no heading of the list
    EXPECT_EQ(Count(text, "Maßstab"), 1u) << text;    // the section's heading
    Expect_In_Order(text, {"Nachweise der Wandtafel", "Schnitt A Maßstab 1:10", "Ende der Nachweise", "Ansicht M 1:10"});
    EXPECT_EQ(report.pages, 2);
    // A plot of another drawing takes nothing out of the list.
    std::string other = Write_Plot("twice02.SPF", "Querschnitt M 1:10", 0.1, false);
    ASSERT_EQ(Oli_Render_With_Plots_Pdf(list.c_str(), {other}, pdf.c_str(), &report), OLI_RENDER_OK);
    text = Pdf_Text(pdf);
    EXPECT_EQ(Count(text, "Ansicht Maßstab 1:10"), 1u) << text;
    EXPECT_EQ(Count(text, "Querschnitt M 1:10"), 1u) << text;
    std::remove(list.c_str());
    std::remove(pdf.c_str());
    std::remove(plot.c_str());
    std::remove(other.c_str());
}

}  // namespace
