// Internal-force diagrams, chart frames with curve blocks and profile
// diagrams: labels and sign circles at the right stations, the block end of
// a chart written once, and nothing written (no division) for empty ranges.
#include "output/uoliplot_charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "drawing_lines.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"

namespace {

class Chart_Test : public Drawing_Test {
protected:
    void SetUp() override {
        Drawing_Test::SetUp();
        Plot_Chart_Open = 0;
    }
    void TearDown() override {
        Plot_Chart_Open = 0;
        Drawing_Test::TearDown();
    }
    void Restart() { header_size = graphic.Text().size(); }
};

// ---- Internal-force diagram -----------------------------------------------------

struct Diagram_Holder {
    Plot_Diagram d;
    explicit Diagram_Holder(std::vector<double> positions, std::vector<double> values) {
        Plot_Diagram_Init(&d, static_cast<int>(values.size()));
        for (size_t i = 0; i < values.size(); ++i) {
            d.positions[i] = positions[i];
            d.values[i] = values[i];
        }
        d.x2 = 10.0;
    }
    ~Diagram_Holder() { Plot_Diagram_Free(&d); }
};

TEST_F(Chart_Test, DiagramLabelsAndSignCirclesAtSlopeChanges) {
    Open_Block(-5, -5, 15, 5, 1.0, 1.0);
    Diagram_Holder h({0, 5, 10}, {1, -2, 3});
    Plot_Diagram_Draw(&h.d);
    std::string text = Opcodes();
    // first, sign change with '+', sign change with '-', last
    EXPECT_EQ(Texts_Of(text, " 9 "), (Texts{"1.00", "+", "-2.00", "-", "3.00"}));
    std::vector<std::string> labels = Lines_Starting(text, " 9 ");
    // side 1: positive values to the right (below a member along x), labels
    // 0.3 beyond the ordinate's end
    EXPECT_EQ(labels[0].rfind(" 9 0.000000 -1.300000 ", 0), 0u) << labels[0];
    EXPECT_EQ(labels[1].rfind(" 9 0.000000 -0.500000 ", 0), 0u) << labels[1];
    EXPECT_EQ(labels[2].rfind(" 9 5.000000 2.300000 ", 0), 0u) << labels[2];
    EXPECT_EQ(labels[4].rfind(" 9 10.000000 -3.300000 ", 0), 0u) << labels[4];
    EXPECT_EQ(Lines_Starting(text, " 18 32").size(), 2u);
    EXPECT_EQ(Lines_Starting(text, " 18 5").size(), 1u);  // the filled ring
    EXPECT_EQ(text.rfind(" 38 0   0\n 4 1\n 20  11\n 18 5 0.000000 -1.000000 5.000000 2.000000 "
                         "10.000000 -3.000000 10.000000 0.000000 0.000000 0.000000 \n",
                         0),
              0u)
        << text;
    // member in line kind 3, then the dashed reference line on its right
    const std::string tail = " 38 0   0\n 4 3\n 1  0.000000 0.000000 10.000000 0.000000\n"
                             " 4 1\n 38 2 0.1 0.1 0\n 1  0.000000 -0.100000 10.000000 -0.100000\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    Read_Block();
}

TEST_F(Chart_Test, DiagramOneStationClippedPositionsAndNoFilling) {
    Open_Block(-5, -5, 15, 5, 1.0, 1.0);
    {
        Diagram_Holder h({4}, {-2});
        h.d.filling = -1;
        h.d.side = 0;
        h.d.reference_line = 0;
        Plot_Diagram_Draw(&h.d);
        std::string text = Opcodes();
        EXPECT_EQ(Texts_Of(text, " 9 "), (Texts{"-2.00"}));
        EXPECT_EQ(Lines_Starting(text, " 20").size(), 0u);
        EXPECT_EQ(Lines_Starting(text, " 18 3 ").size(), 1u);  // ring O_0, P2, P1
        EXPECT_EQ(Lines_Starting(text, " 38 2").size(), 0u);
        // side 0: the negative value below the member, its label further below
        EXPECT_EQ(Lines_Starting(text, " 9 ")[0].rfind(" 9 4.000000 -2.300000 ", 0), 0u);
    }
    Restart();
    {
        Diagram_Holder h({12, -1}, {1, 1});
        h.d.decimals = 0;
        Plot_Diagram_Draw(&h.d);
        std::vector<std::string> lines = Lines_Starting(Opcodes(), " 1  ");
        ASSERT_GE(lines.size(), 5u + 2u);
        // the ring's outline (4 sides), then the station lines
        EXPECT_EQ(lines[4], " 1  10.000000 0.000000 10.000000 -1.000000");
        EXPECT_EQ(lines[5], " 1  -1.000000 0.000000 -1.000000 -1.000000");
        EXPECT_EQ(Texts_Of(Opcodes(), " 9 "), (Texts{"1", "1"}));
    }
}

TEST_F(Chart_Test, DiagramTooShortOrEmptyWritesNothing) {
    Open_Block(0, 0, 10, 10, 0.1, 0.1);
    Diagram_Holder h({0}, {1});
    h.d.x2 = 0.5;  // 0.05 cm on paper
    Plot_Diagram_Draw(&h.d);
    EXPECT_EQ(Opcodes(), "");
    h.d.x2 = 1.0;  // 1 mm draws
    Plot_Diagram_Draw(&h.d);
    EXPECT_NE(Opcodes(), "");

    Restart();
    Plot_Diagram empty;
    Plot_Diagram_Init(&empty, 0);
    empty.x2 = 10;
    Plot_Diagram_Draw(&empty);
    EXPECT_EQ(Opcodes(), "");
}

TEST_F(Chart_Test, DiagramCopyResizesOrDropsTheArrays) {
    Diagram_Holder source({1, 2, 3}, {4, 5, 6});
    std::snprintf(source.d.name, sizeof source.d.name, "My");
    source.d.factor = 2.5;
    Plot_Diagram target;
    Plot_Diagram_Init(&target, 1);
    Plot_Diagram_Copy(&target, &source.d);
    ASSERT_EQ(target.count, 3);
    EXPECT_STREQ(target.name, "My");
    EXPECT_EQ(target.factor, 2.5);
    EXPECT_EQ(target.positions[2], 3.0);
    EXPECT_EQ(target.values[2], 6.0);

    Plot_Diagram none;
    Plot_Diagram_Init(&none, 0);
    Plot_Diagram_Copy(&target, &none);
    EXPECT_EQ(target.count, 0);
    EXPECT_EQ(target.positions, nullptr);
    EXPECT_EQ(target.values, nullptr);
    Plot_Diagram_Free(&target);
}

// ---- Chart frames ---------------------------------------------------------------

TEST_F(Chart_Test, EmptyRangesReturnOneAndWriteNothing) {
    struct Case {
        const char* name;
        double x_min, x_max, y_min, y_max, width;
    } cases[] = {
        {"x equal", 5, 5, 0, 100, 5},
        {"y equal", 0, 100, 3, 3, 5},
        {"4/10000", 0, 0.0004, 0, 100, 5},
        {"reversed", 100, 0, 0, 100, 5},
        {"no area", 0, 100, 0, 100, 1.0},  // width equals the two margins
        {"not finite", 0, NAN, 0, 100, 5},
    };
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        Plot_Chart chart;
        Plot_Chart_Init(&chart);
        chart.x_min = c.x_min, chart.x_max = c.x_max;
        chart.y_min = c.y_min, chart.y_max = c.y_max;
        chart.width = c.width;
        EXPECT_EQ(Plot_Chart_Begin(file.file, &chart), 1) << c.name;
        EXPECT_EQ(Plot_Chart_Open, 0) << c.name;
        Plot_Chart_End();
        const double xs[2] = {0, 1}, ys[2] = {0, 1};
        Plot_Curve_Block(file.file, 2, xs, ys, 1, 0, 5, 5);
        EXPECT_EQ(file.Text(), "") << c.name;
    }
}

TEST_F(Chart_Test, TickDecimalsAndPlaces) {
    struct Case {
        double step;
        const char* first_label;
    } cases[] = {{0.05, "0.05"}, {0.1, "0.1"}, {0.5, "0.5"}, {5, "5"}, {50, "50"}};
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        Plot_Chart chart;
        Plot_Chart_Init(&chart);
        chart.x_max = 2 * c.step;
        chart.y_max = 100;
        chart.x_step = c.step;
        ASSERT_EQ(Plot_Chart_Begin(file.file, &chart), 0);
        // ticks strictly inside: only one, at the step
        EXPECT_EQ(Texts_Of(file.Text(), " 10 "), (Texts{"", c.first_label, ""})) << c.step;
    }
}

TEST_F(Chart_Test, ChartGoldenWithNegativeTicksAndGrid) {
    Plot_Chart chart;
    Plot_Chart_Init(&chart);
    chart.width = 4.0, chart.height = 3.0;
    chart.margin_top = chart.margin_right = chart.margin_bottom = chart.margin_left = 1.0;
    chart.x_min = -2, chart.x_max = 2;  // sx = 0.5
    chart.y_min = 0, chart.y_max = 1;   // sy = 1
    chart.x_step = 1;
    chart.y_step = 0.6;
    chart.grid = 1;
    std::snprintf(chart.x_label, sizeof chart.x_label, "x");
    std::snprintf(chart.y_label, sizeof chart.y_label, "y");
    ASSERT_EQ(Plot_Chart_Begin(graphic.file, &chart), 0);
    EXPECT_EQ(Plot_Chart_Open, 1);
    const std::string golden = R"(#SHOWGRAFIC
 0 0 0
 0 0 0
-1
-2.000000 2.000000 -1.000000 2.000000
 13 0.250000
 16 2.000000
 38 0   0
 1  -1.000000 0.000000 1.000000 0.000000
 18 3 1.200000 0.000000 1.000000 -0.100000 1.000000 0.100000 
 14 0.000000 0
 10 1.300000 0.000000 1.300000 0.000000 209 «x»
 13 0.200000
 14 0.000000 0
 10 -0.500000 -0.200000 -0.500000 -0.200000 226 «-1»
 4 2
 38 0   0
 1  -0.500000 -0.100000 -0.500000 0.100000
 4 1
 38 2 0.03 0.05 0
 1  -0.500000 0.000000 -0.500000 1.000000
 14 0.000000 0
 10 0.500000 -0.200000 0.500000 -0.200000 202 «1»
 4 2
 38 0   0
 1  0.500000 -0.100000 0.500000 0.100000
 4 1
 38 2 0.03 0.05 0
 1  0.500000 0.000000 0.500000 1.000000
 4 2
 13 0.250000
 38 0   0
 1  0.000000 0.000000 0.000000 1.000000
 18 3 0.000000 1.200000 -0.100000 1.000000 0.100000 1.000000 
 14 0.000000 0
 10 0.000000 1.250000 0.000000 1.250000 226 «y»
 13 0.200000
 14 0.000000 0
 10 -0.150000 0.600000 -0.150000 0.600000 212 «0.6»
 4 2
 38 0   0
 1  -0.100000 0.600000 0.100000 0.600000
 4 1
 38 2 0.03 0.05 0
 1  -1.000000 0.600000 1.000000 0.600000
)"_cp;
    EXPECT_EQ(graphic.Text(), golden);
    Read_Block();
}

TEST_F(Chart_Test, TinyStepsEndAfterAThousandTicks) {
    Plot_Chart chart;
    Plot_Chart_Init(&chart);
    chart.x_min = -100;
    chart.x_step = 1e-9;
    chart.y_step = 1e-9;
    ASSERT_EQ(Plot_Chart_Begin(graphic.file, &chart), 0);
    EXPECT_EQ(Texts_Of(graphic.Text(), " 10 ").size(), 2u + 2000u + 1000u);
}

TEST_F(Chart_Test, ChartEndWritesItsEndLineOncePerChart) {
    Plot_Chart chart;
    Plot_Chart_Init(&chart);
    ASSERT_EQ(Plot_Chart_Begin(graphic.file, &chart), 0);
    Plot_Chart_End();
    Plot_Chart_End();
    std::string text = graphic.Text();
    EXPECT_EQ(Count_Of(text, " -1\n"), 1);
    EXPECT_EQ(Plot_Chart_Open, 1);  // the switch stays for curve blocks
    ASSERT_EQ(Plot_Chart_Begin(graphic.file, &chart), 0);
    Plot_Chart_End();
    Plot_Chart_End();
    EXPECT_EQ(Count_Of(graphic.Text(), " -1\n"), 2);
    Oli_Document document;
    std::string all = graphic.Text();
    ASSERT_EQ(Oli_Read_Document_Text(all.data(), all.size(), &document, nullptr), OLI_READ_OK);
    EXPECT_EQ(document.blocks.size(), 2u);
}

TEST_F(Chart_Test, CurveBlockOnlyWhileAChartIsOpenAndNotForZeroRanges) {
    const double xs[3] = {0, 1, 2}, ys[3] = {0, 2, -2};
    Plot_Curve_Block(graphic.file, 3, xs, ys, 1, 0, 4, 8);
    EXPECT_EQ(graphic.Text(), "");

    Plot_Chart_Open = 1;
    const double zeros[3] = {0, 0, 0};
    Plot_Curve_Block(graphic.file, 3, zeros, ys, 1, 0, 4, 8);
    Plot_Curve_Block(graphic.file, 3, xs, zeros, 1, 0, 4, 8);
    Plot_Curve_Block(graphic.file, 3, xs, ys, 1, 0, 0, 8);
    EXPECT_EQ(graphic.Text(), "");

    Plot_Curve_Block(graphic.file, 3, xs, ys, 3, 0, 4, 8);
    const std::string golden = R"(#SHOWGRAFIC
 0 0 0
 0 0 0
-1
5.000000 -1.000000 -5.000000 5.000000
 1  0.000000 0.000000 4.000000 0.000000
 1  0.000000 -4.000000 0.000000 4.000000
 1  0.000000 0.000000 2.000000 4.000000
 1  2.000000 4.000000 4.000000 -4.000000
 -1
)";
    EXPECT_EQ(graphic.Text(), golden);
}

// ---- Profile diagrams -------------------------------------------------------------

struct Profile_Case {
    const char* name;
    std::vector<double> values;
    Texts ticks;  // tick labels in order, then the axis label
    double axis_x;
};

TEST_F(Chart_Test, ProfileTicksAndAxisPlace) {
    // frame 0 .. 10.96 wide, h 1: X0 = 0.96, value range mapped onto 0.96 .. 10.96
    const Profile_Case cases[] = {
        {"5 .. 8", {5, 6, 7, 8}, {"6", "7", "8", "A"}, 0.96},
        {"-2 .. 8", {-2, 0, 3, 8}, {"5", "0", "A"}, 2.96},
        {"-8 .. 0", {-8, -3, 0, -1}, {"-4", "-8", "A"}, 10.96},
        {"-8 .. -5", {-8, -5, -6, -7}, {"-5", "-6", "-7", "-8", "A"}, 10.96},
        {"0 .. 0.84", {0, 0.84, 0.2, 0.5}, {"0.4", "0.8", "A"}, 0.96},
        {"0 .. 100", {0, 100, 20, 30}, {"50", "100", "A"}, 0.96},
    };
    for (const Profile_Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        ASSERT_EQ(Plot_Begin_Oli_Graphic(file.file, 0, 0, 20, 20, 1.0, 0.0, nullptr), PLOT_OK);
        size_t at = file.Text().size();
        const double positions[4] = {0, 1, 2, 3};
        Plot_Profile_Diagram(0, 0, 10.96, 10, positions, c.values.data(), 4, "A", "", 1.0);
        std::string text = file.Text().substr(at);
        EXPECT_EQ(Texts_Of(text, " 10 "), c.ticks) << c.name;
        std::vector<std::string> lines = Lines_Starting(text, " 1  ");
        // outline of 6 points, then the vertical axis
        ASSERT_GE(lines.size(), 7u) << c.name;
        std::vector<double> axis = Numbers_Of(lines[6]);
        EXPECT_NEAR(axis[1], c.axis_x, 1e-6) << c.name;
        EXPECT_NEAR(axis[3], c.axis_x, 1e-6) << c.name;
        EXPECT_EQ(Count_Of(text, " 7 7\n 20  0\n 23 1 0\n 13 1.000000\n"), 1) << c.name;
    }
}

TEST_F(Chart_Test, ProfileCountsTitleAndDegenerateRanges) {
    std::vector<double> values(101), positions(101);
    for (int i = 0; i < 101; ++i) values[i] = i % 7, positions[i] = i;
    struct Case {
        const char* name;
        int n;
        double lo, hi, x2, y2;
        double equal;  // > 0: all values set to it
        bool draws;
    } cases[] = {
        {"n 1", 1, 0, 10, 10, 10, 0, false},
        {"n 101", 101, 0, 10, 10, 10, 0, false},
        {"n 100", 100, 0, 10, 10, 10, 0, true},
        {"n 2", 2, 0, 10, 10, 10, 0, true},
        {"position range", 10, 0, 0.09, 10, 10, 0, false},
        {"narrow", 10, 0, 10, 0.9, 10, 0, false},
        {"low", 10, 0, 10, 10, 0.05, 0, false},
        {"all equal", 10, 0, 10, 10, 10, 3.0, false},
    };
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        ASSERT_EQ(Plot_Begin_Oli_Graphic(file.file, 0, 0, 20, 20, 1.0, 0.0, nullptr), PLOT_OK);
        size_t at = file.Text().size();
        std::vector<double> v = values;
        if (c.equal > 0) std::fill(v.begin(), v.end(), c.equal);
        Plot_Profile_Diagram_Range(0, 0, c.x2, c.y2, c.lo, c.hi, v.data(), c.n, "A", "", 1.0);
        EXPECT_EQ(file.Text().size() > at, c.draws) << c.name;
    }

    // values far from zero with a small spread: ticks from the first multiple inside
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    const double far[3] = {1e12, 1e12 + 1, 1e12 + 0.25};
    Plot_Profile_Diagram_Range(0, 0, 10, 10, 0, 1, far, 3, "A", "", 1.0);
    EXPECT_EQ(Texts_Of(Opcodes(), " 10 "), (Texts{"1000000000000.5", "1000000000001.0"}));
    Plot_Reset_State();

    // the title lifts the stations by 1.3 h and stands below them
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    const double w[3] = {1, 2, 3};
    Plot_Profile_Diagram_Range(0, 0, 10, 10, 0, 1, w, 3, "A", "Profil", 1.0);
    std::string text = Opcodes();
    EXPECT_NE(text.find(" 9 5.480000 0.350000 5.480000 0.350000 210 «Profil»"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" 9 0.120000 5.650000 0.120000 5.650000 466 «A»"_cp), std::string::npos)
        << text;
    EXPECT_NE(text.find(" 18 5 0.960000 1.300000 "), std::string::npos) << text;
}

}  // namespace
