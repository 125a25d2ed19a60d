// The three panel drawings: scale and frame, the members, sheathings and
// dimensions of each drawing, the plot files beside the graphic blocks of
// the output list, and golden plot files of typical panels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files.h"
#include "catalogues/products.h"
#include "output/oliheads.h"
#include "output/olipdf.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/plots.h"
#include "panel/run_state.h"
#include "platform/cp437.h"
#include "support/ttool.h"
#include "panel_fixture.h"
#include "tests/panel/test_run.h"

namespace {

using panel_test::Project_Directory;

typedef void (*Drawing_Writer)(Panel_Run_State&, FILE*);

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::vector<double> Numbers_After(const std::string& line, size_t skip) {
    std::vector<double> numbers;
    std::istringstream in(line.substr(skip));
    double x;
    while (in >> x) numbers.push_back(x);
    return numbers;
}

bool Starts_With(const std::string& s, const char* prefix) {
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// The text between « and » of an opcode line.
std::string Text_Of(const std::string& line) {
    const std::string open = "«"_cp, close = "»"_cp;
    size_t a = line.find(open), b = line.rfind(close);
    if (a == std::string::npos || b == std::string::npos || b <= a) return "";
    return line.substr(a + open.size(), b - a - open.size());
}

// The graphic block of the list (from "#SHOWGRAFIC" to its end line).
std::string Block_Of(const std::string& list) {
    size_t a = list.find("#SHOWGRAFIC");
    if (a == std::string::npos) return "";
    size_t b = list.find("\n -1\n", a);
    return list.substr(a, b == std::string::npos ? std::string::npos : b + 5 - a);
}

// Main texts of the dimensions (opcode 10) in the order drawn.
std::vector<std::string> Dimension_Texts(const std::string& block) {
    std::vector<std::string> texts;
    for (const std::string& line : Lines_Of(block))
        if (Starts_With(line, " 10 ")) texts.push_back(Text_Of(line));
    return texts;
}

struct Segment {
    double x1, y1, x2, y2;
};

// Lines of the graphic block in model units (paper cm divided by s).
std::vector<Segment> Graphic_Lines(const std::string& block, double s) {
    std::vector<Segment> lines;
    for (const std::string& line : Lines_Of(block))
        if (Starts_With(line, " 1  ")) {
            std::vector<double> v = Numbers_After(line, 3);
            if (v.size() == 4) lines.push_back({v[0] / s, v[1] / s, v[2] / s, v[3] / s});
        }
    return lines;
}

// Lines of the plot file: "-line @n ( @p x y ) ..." with the end point in
// the "-point" line that follows.
std::vector<Segment> Plot_Lines(const std::string& plot) {
    std::vector<Segment> lines;
    std::vector<std::string> all = Lines_Of(plot);
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        if (!Starts_With(all[i], "-line ") || !Starts_With(all[i + 1], "-point ")) continue;
        Segment seg{};
        size_t p = all[i].find("( @", all[i].find('('));
        std::istringstream a(all[i].substr(all[i].find(' ', p + 3)));
        a >> seg.x1 >> seg.y1;
        std::istringstream b(all[i + 1].substr(all[i + 1].find(' ', 8)));
        b >> seg.x2 >> seg.y2;
        lines.push_back(seg);
    }
    return lines;
}

int Count_Starting(const std::string& text, const char* prefix) {
    int n = 0;
    for (const std::string& line : Lines_Of(text))
        if (Starts_With(line, prefix)) ++n;
    return n;
}

// The list and the plot files of the drawings in a scratch directory, for
// the defaults of the panel record (W 200, H 240, b_r 6, d 14, b_t 5, b_b 14,
// a 75, b_i 10, two 12 mm sheathings, paper sizes 12 cm).
class Panel_Plots : public ::testing::Test {
protected:
    Project_Directory dir;
    Panel_Header& h = Panel_Data.header;
    Print_Settings& ps = Panel_Data.print_settings;

    void SetUp() override {
        Set_Panel_Defaults(Panel_Data);
        std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", "W1");
        Plot_Reset_State();
        Test_Run().analysis.rib_product_table = Test_Run().analysis.inner_rib_product_table = nullptr;
    }
    void TearDown() override {
        Plot_Reset_State();
        Test_Run().analysis.rib_product_table = Test_Run().analysis.inner_rib_product_table = nullptr;
    }

    // Writes the drawing into a new list and returns the list's text.
    std::string List_Of(Drawing_Writer drawing) {
        Oli_Reset_Writer_State();
        Oli_Reset_Paragraph_State();
        OliText_Reset();
        Plot_Set_Colour_Groups(1);
        FILE* file = std::fopen("W1_01.oli", "w");
        EXPECT_NE(file, nullptr);
        if (!file) return "";
        drawing(Test_Run(), file);
        Plot_Release_Graphic_File(file);
        std::fclose(file);
        return Kit_Read_File("W1_01.oli");
    }
};

// ---- Scale, frame and files --------------------------------------------------

TEST_F(Panel_Plots, DefaultPanelAtOneToTwentyFiveInListAndPlotFiles) {
    struct Case {
        Drawing_Writer drawing;
        const char* plot;
        const char* title;
        const char* heading;
        const char* reserve;
    } cases[] = {
        {Write_Elevation_Plot, "W101.SPF", "Ansicht M 1:25", "Ansicht Maßstab 1:25", "12.76"},
        {Write_Longitudinal_Section_Plot, "W102.SPF", "Längsschnitt M 1:25",
         "Längsschnitt Maßstab 1:25", "3.5216"},
        {Write_Cross_Section_Plot, "W103.SPF", "Querschnitt M 1:25", "Querschnitt Maßstab 1:25",
         "12.76"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot);
        std::string list = List_Of(c.drawing);
        EXPECT_NE(list.find("#OLI_RESERVESPACECM\n" + std::string(c.reserve) + "\n"),
                  std::string::npos);
        EXPECT_NE(list.find("\xCE" "b" + std::string(cp437::From_Utf8(c.heading)) + "\xCE" "r"),
                  std::string::npos);
        std::string block = Block_Of(list);
        ASSERT_FALSE(block.empty());
        EXPECT_NE(block.find("\n 6 0.040000\n"), std::string::npos);
        std::string plot = Kit_Read_File(c.plot);
        std::vector<std::string> lines = Lines_Of(plot);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "zorv-Grafvell (1.0)A");
        EXPECT_EQ(lines[1], cp437::From_Utf8(c.title));
        EXPECT_NE(plot.find("*EOI"), std::string::npos);
    }
    EXPECT_EQ(dir.File_Count(), 4);  // the list and three plots, no temporaries
}

TEST_F(Panel_Plots, OptimalScaleIsTheUnroundedFitFactor) {
    Ttool_Set_Bit_To(1, &ps.print_options, PRINT_SCALE_OPTIMAL);
    std::string list = List_Of(Write_Elevation_Plot);
    EXPECT_NE(list.find("Ansicht Ma"), std::string::npos);
    EXPECT_NE(list.find("stab 1:24" "\xCE" "r"), std::string::npos);
    // The frame line: x2 = 1.1 X / 2 at s = (12 - 1.2) / (1.1 * 240).
    const double s = 10.8 / 264.0;
    std::vector<std::string> lines = Lines_Of(Block_Of(list));
    ASSERT_GE(lines.size(), 5u);
    std::vector<double> frame = Numbers_After(lines[4], 0);
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_NEAR(frame[1], 1.1 * 206 / 2 * s, 1e-5);
    EXPECT_NEAR(frame[3], 1.1 * 240 / 2 * s, 1e-5);
}

TEST_F(Panel_Plots, PaperTooSmallOrNoExtentGivesANoteAndNoPlot) {
    ps.elevation_width = 1.2;  // nothing left across
    ps.section_height = 0.5;
    std::string list = List_Of(Write_Elevation_Plot);
    EXPECT_EQ(list.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(list.find("zu klein"), std::string::npos);
    list = List_Of(Write_Longitudinal_Section_Plot);
    EXPECT_EQ(list.find("#SHOWGRAFIC"), std::string::npos);
    // A panel without height, or with a height that is no number.
    for (double height : {0.0, std::nan("")}) {
        h.panel_height = height;
        list = List_Of(Write_Cross_Section_Plot);
        EXPECT_EQ(list.find("#SHOWGRAFIC"), std::string::npos);
        EXPECT_NE(list.find("Querschnitt: "), std::string::npos);
    }
    EXPECT_EQ(dir.File_Count(), 1);  // only the list
}

TEST_F(Panel_Plots, PlotFileThatCannotBeMadeLeavesTheListWhole) {
    std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", "fehlt/W1");
    std::string list = List_Of(Write_Cross_Section_Plot);
    EXPECT_NE(list.find("Querschnitt Ma"), std::string::npos);
    std::string block = Block_Of(list);
    EXPECT_EQ(block.substr(block.size() - 5), "\n -1\n");
    EXPECT_EQ(Dimension_Texts(block).size(), 8u);  // height, chains of 3 and 3, thickness
    EXPECT_EQ(Plot_Get_State()->plot_file, nullptr);
}

// The plot file carries the same lines as the block, unscaled.
TEST_F(Panel_Plots, PlotFileAndBlockDrawTheSameLinesAndAreas) {
    const Drawing_Writer drawings[] = {Write_Elevation_Plot, Write_Longitudinal_Section_Plot,
                                       Write_Cross_Section_Plot};
    const char* plots[] = {"W101.SPF", "W102.SPF", "W103.SPF"};
    h.overhang_left = 4;
    h.overhang_right = 4;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(plots[i]);
        std::string block = Block_Of(List_Of(drawings[i]));
        std::string plot = Kit_Read_File(plots[i]);
        std::vector<Segment> g = Graphic_Lines(block, 0.04), p = Plot_Lines(plot);
        ASSERT_EQ(g.size(), p.size());
        ASSERT_GT(g.size(), 20u);
        for (size_t k = 0; k < g.size(); ++k) {
            EXPECT_NEAR(g[k].x1, p[k].x1, 1e-3) << k;
            EXPECT_NEAR(g[k].y1, p[k].y1, 1e-3) << k;
            EXPECT_NEAR(g[k].x2, p[k].x2, 1e-3) << k;
            EXPECT_NEAR(g[k].y2, p[k].y2, 1e-3) << k;
        }
        EXPECT_EQ(Count_Starting(block, " 18 "), Count_Starting(plot, "-area "));
        EXPECT_EQ(Count_Starting(block, " 10 ") + Count_Starting(block, " 3 "),
                  Count_Starting(plot, "-text "));
    }
}

// The plot files read back by the renderer without a fault.
TEST_F(Panel_Plots, PlotFilesRenderWithoutFaults) {
    h.overhang_left = 3;
    List_Of(Write_Elevation_Plot);
    List_Of(Write_Longitudinal_Section_Plot);
    List_Of(Write_Cross_Section_Plot);
    for (const char* plot : {"W101.SPF", "W102.SPF", "W103.SPF"}) {
        SCOPED_TRACE(plot);
        Oli_Render_Report report;
        EXPECT_EQ(Plot_Render_Png(plot, 30, "plot.png", &report), OLI_RENDER_OK) << report.message;
        EXPECT_TRUE(report.warnings.empty());
    }
}

// The output list draws a plot only with its print bit and both of its
// paper sizes above 1 cm.
TEST_F(Panel_Plots, OutputListWritesAPlotOnlyWithItsBitAndBothSizesAboveOne) {
    struct Case {
        int options;
        double elevation_height, cross_width;
        std::vector<std::string> plots;
    } cases[] = {
        {0, 12, 12, {}},
        {1, 12, 12, {"W101.SPF"}},
        {2, 12, 12, {"W102.SPF"}},
        {4, 12, 12, {"W103.SPF"}},
        {7, 1, 12, {"W102.SPF", "W103.SPF"}},
        {7, 12, 0.5, {"W101.SPF", "W102.SPF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        for (const char* plot : {"W101.SPF", "W102.SPF", "W103.SPF"}) std::remove(plot);
        Set_Panel_Defaults(Panel_Data);
        std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s", "W1_01.oli");
        Panel_Data.input_mode = 0;
        Combination_Record& r = Panel_Data.design_table.groups[0].records[0];
        Panel_Data.design_table.groups[0].used = 1;
        Panel_Data.design_table.groups[0].duration_class = 3;
        r.used = 1;
        r.e_left = r.e_right = 6.0;
        r.f_v = 8.0;
        ps.print_options = c.options;
        ps.elevation_height = c.elevation_height;
        ps.cross_width = c.cross_width;
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        std::vector<std::string> written;
        for (const char* plot : {"W101.SPF", "W102.SPF", "W103.SPF"})
            if (!Kit_Read_File(plot).empty()) written.push_back(plot);
        EXPECT_EQ(written, c.plots);
        const std::string list = Kit_Read_File("W1_01.oli");
        EXPECT_EQ(Count_Starting(list, "#SHOWGRAFIC"), static_cast<int>(c.plots.size()));
    }
}

// ---- Elevation -----------------------------------------------------------------

TEST_F(Panel_Plots, ElevationDimensionsOfTheDefaultPanel) {
    std::vector<std::string> texts = Dimension_Texts(Block_Of(List_Of(Write_Elevation_Plot)));
    // Vertical chain: b_b 14, the rib length 240 - 14 - 6 = 220, b_t 6.
    const std::vector<std::string> expected = {"2.40", "2.06", "3",  "3",   "67", "10", "65",
                                               "10",   "42",   "3",  "3",   "14", "220", "6"};
    EXPECT_EQ(texts, expected);
}

// Ribs are the Q rectangles between the chords: right outer, left outer,
// inner ribs from the left at the axes of the rib layout the analysis uses:
// int(W / a + 1.5) ribs at 0, a, 2a, ... and at W.
TEST_F(Panel_Plots, ElevationRibsBetweenTheChords) {
    struct Case {
        double width, spacing;
        std::vector<double> axes;
    } cases[] = {
        {200, 75, {100, -100, -25, 50}},
        // Four ribs at 0/62.5/125/200 cm (200 / 62.5 + 1.5 = 4.7), no fifth
        // one 12.5 cm before the right rib.
        {200, 62.5, {100, -100, -37.5, 25}},
        // W = 3.4 a: four ribs, the last bay 1.4 a = 87.5 cm.
        {212.5, 62.5, {106.25, -106.25, -43.75, 18.75}},
        {150, 75, {75, -75, 0}},  // a rib on +W/2 is not drawn twice
        {200, 0, {100, -100}},    // no spacing: the outer ribs only
        {200, -10, {100, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width + c.spacing);
        h.panel_width = c.width;
        h.rib_spacing = c.spacing;
        h.inner_rib_width = 8;
        std::string block = Block_Of(List_Of(Write_Elevation_Plot));
        std::vector<double> axes;
        // Rib areas: the four-corner polygons starting at the top of the ribs.
        for (const std::string& line : Lines_Of(block)) {
            if (!Starts_With(line, " 18 4 ")) continue;
            std::vector<double> v = Numbers_After(line, 5);
            if (std::fabs(v[1] / 0.04 - (120 - 6)) > 1e-6) continue;  // H/2 - b_t
            EXPECT_NEAR(v[5] / 0.04, -120 + 14, 1e-6);                // -H/2 + b_b
            axes.push_back((v[0] + v[2]) / 2 / 0.04);
        }
        ASSERT_EQ(axes.size(), c.axes.size());
        for (size_t k = 0; k < axes.size(); ++k) EXPECT_NEAR(axes[k], c.axes[k], 1e-6);
    }
}

TEST_F(Panel_Plots, ElevationFrameBehindASecondSheathingIsDashedAndThinner) {
    struct Case {
        int sheathing2;
        bool dashed;
    } cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        h.sheathing2_on = c.sheathing2;
        std::string block = Block_Of(List_Of(Write_Elevation_Plot));
        size_t dashed = block.find("\n 38 2 0.10 0.07 0\n 6 0.015000\n");
        EXPECT_EQ(dashed != std::string::npos, c.dashed);
        // The outline is drawn solid at 0.02 after the ribs and chords.
        size_t outline = block.rfind("\n 38 0   0\n 6 0.020000\n");
        ASSERT_NE(outline, std::string::npos);
        if (c.dashed) {
            EXPECT_GT(outline, dashed);
        }
        EXPECT_NE(block.find("\n 20  42\n51 235 163 93\n"), std::string::npos);
    }
}

// ---- Sections ------------------------------------------------------------------

TEST_F(Panel_Plots, LongitudinalSectionClosesOverhangsOnlyWithOneSheathing) {
    h.overhang_left = 5;
    h.overhang_right = 7;
    struct Case {
        int sheathing2;
        int closing_lines;
        std::vector<std::string> thickness;  // vertical chain, then the whole thickness
    } cases[] = {{0, 2, {"1", "14", "15"}}, {1, 0, {"1", "14", "1", "16"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheathing2);
        h.sheathing2_on = c.sheathing2;
        std::string block = Block_Of(List_Of(Write_Longitudinal_Section_Plot));
        const double xL = -100 - 3 - 5, xR = 100 + 3 + 7;
        int closing = 0;
        for (const Segment& s : Graphic_Lines(block, 0.04))
            if ((std::fabs(s.x1 - xL) < 1e-6 || std::fabs(s.x1 - xR) < 1e-6) && s.x1 == s.x2 &&
                std::fabs(std::fabs(s.y1 - s.y2) - 14) < 1e-6)
                ++closing;
        EXPECT_EQ(closing, c.closing_lines);
        std::vector<std::string> texts = Dimension_Texts(block);
        // Whole width, horizontal chain (overhang 5 + 3 first), vertical chain.
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], "2.18");
        std::vector<std::string> tail(texts.end() - c.thickness.size(), texts.end());
        std::vector<std::string> expected = c.thickness;
        // The whole thickness is drawn before the chains.
        std::string whole = expected.back();
        expected.pop_back();
        EXPECT_EQ(texts[1], whole);
        tail.erase(tail.begin());
        EXPECT_EQ(tail, expected);
    }
}

TEST_F(Panel_Plots, LongitudinalSectionDrawsFlangesAndWebOfIShapedRibs) {
    h.rib_material = -12;
    h.rib_grade = 0;
    Stud_Catalogue* products = Get_Wall_Stud_Catalogue(1000);
    ASSERT_NE(products, nullptr);
    Test_Run().analysis.rib_product_table = products;  // as the analysis of the list sets it
    const Stud_Product& row = products->rows[0];
    h.member_depth = row.height / 10;
    h.rib_width = row.width / 10;
    std::string block = Block_Of(List_Of(Write_Longitudinal_Section_Plot));
    const double d = h.member_depth, e = row.flange_thickness / 10;
    const double t_w = products->material_values[STUD_WEB_THICKNESS] / 10;
    // The right outer rib comes first: lower flange, upper flange, web.
    std::vector<std::vector<double>> areas;
    for (const std::string& line : Lines_Of(block))
        if (Starts_With(line, " 18 4 ")) {
            std::vector<double> v = Numbers_After(line, 5);
            for (double& x : v) x /= 0.04;
            areas.push_back(v);
        }
    ASSERT_GE(areas.size(), 3u);
    const double x = 100, b = h.rib_width;
    const std::vector<double> lower = {x - b / 2, -d / 2, x + b / 2, -d / 2,
                                       x + b / 2, -d / 2 + e, x - b / 2, -d / 2 + e};
    const std::vector<double> upper = {x - b / 2, d / 2 - e, x + b / 2, d / 2 - e,
                                       x + b / 2, d / 2,     x - b / 2, d / 2};
    const std::vector<double> web = {x - t_w / 2, -d / 2 + e - 1, x + t_w / 2, -d / 2 + e - 1,
                                     x + t_w / 2, d / 2 - e + 1,  x - t_w / 2, d / 2 - e + 1};
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(areas[0][k], lower[k], 1e-4) << k;
        EXPECT_NEAR(areas[1][k], upper[k], 1e-4) << k;
        EXPECT_NEAR(areas[2][k], web[k], 1e-4) << k;
    }
    EXPECT_NE(block.find("\n 20  42\n51 139 69 19\n"), std::string::npos);

    // A grade index outside the table: the rib is drawn solid.
    h.rib_grade = products->count;
    block = Block_Of(List_Of(Write_Longitudinal_Section_Plot));
    EXPECT_EQ(block.find("\n51 139 69 19\n"), std::string::npos);
}

TEST_F(Panel_Plots, CrossSectionDimensionsThroughTheThickness) {
    struct Case {
        int sheathing2;
        std::vector<std::string> texts;
    } cases[] = {
        // Height 240 = b_b 14 + 220 + b_t 6 of the default chords.
        {1, {"2.40", "14", "220", "6", "16", "1", "14", "1"}},
        {0, {"2.40", "14", "220", "6", "15", "1", "14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheathing2);
        h.sheathing2_on = c.sheathing2;
        EXPECT_EQ(Dimension_Texts(Block_Of(List_Of(Write_Cross_Section_Plot))), c.texts);
    }
}

// ---- Golden plot files -----------------------------------------------------------

// Typical panels: the defaults with two sheathings, and one sheathing with
// overhangs of 4 and 10 cm. With WT_WRITE_GOLDEN set the files are written
// anew instead of compared.
TEST_F(Panel_Plots, PlotFilesMatchTheirGoldenFiles) {
    const Drawing_Writer drawings[] = {Write_Elevation_Plot, Write_Longitudinal_Section_Plot,
                                       Write_Cross_Section_Plot};
    for (int variant = 0; variant < 2; ++variant) {
        Set_Panel_Defaults(Panel_Data);
        if (variant == 1) {
            h.sheathing2_on = 0;
            h.overhang_left = 4;
            h.overhang_right = 10;
        }
        for (int i = 0; i < 3; ++i) {
            char plot[16], golden[64];
            std::snprintf(plot, sizeof plot, "W10%d.SPF", i + 1);
            std::snprintf(golden, sizeof golden, "panel_%s_%d.spf",
                          variant ? "one_sheathing_overhangs" : "defaults", i + 1);
            SCOPED_TRACE(golden);
            List_Of(drawings[i]);
            std::string path = std::string(WT_SOURCE_DIR) + "/tests/panel/data/" + golden;
            if (std::getenv("WT_WRITE_GOLDEN")) {
                Kit_Write_File(path, Kit_Read_File(plot));
                continue;
            }
            std::string expected = Kit_Read_File(path);
            ASSERT_FALSE(expected.empty());
            EXPECT_TRUE(Kit_Read_File(plot) == expected);
        }
    }
}

}  // namespace
