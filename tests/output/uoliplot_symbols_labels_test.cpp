// Fastener symbols by type and filling, the reinforcement label with its
// texts and out-of-range indices, leader labels, bold text and the offset
// dimension.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "drawing_lines.h"
#include "output/olidim.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "output/uoliplot_labels.h"
#include "output/uoliplot_symbols.h"
#include "platform/cp437.h"

namespace {

using Detail_Test = Drawing_Test;

// What one drawing writes into a fresh block of scale 1 (frame 0..100, y as
// given by the direction of the frame).
std::string Drawn(const std::function<void()>& draw, int fill_on = 1, bool y_down = false) {
    Plot_Reset_State();
    Memory_File file;
    EXPECT_EQ(Plot_Begin_Oli_Graphic(file.file, 0, y_down ? 100 : 0, 100, y_down ? 0 : 100, 1.0,
                                     0.0, nullptr),
              PLOT_OK);
    size_t at = file.Text().size();
    Plot_Set_Fill(fill_on);
    draw();
    return file.Text().substr(at);
}

// ---- Fastener symbols ---------------------------------------------------------

TEST(Fastener_Symbol, TypesByFillingLinesAreasAndLines) {
    struct Case {
        int type;
        int fills, areas, lines;
    } cases[] = {
        {0, 4, 4, 1}, {1, 5, 5, 1}, {2, 1, 1, 2}, {3, 2, 2, 2}, {4, 0, 0, 5},
        {5, 0, 0, 3}, {6, 1, 1, 4}, {7, 1, 1, 2}, {8, 0, 0, 0}, {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (int fill_on : {1, 0}) {
            std::string text =
                Drawn([&] { Plot_Fastener_Symbol(0, c.type, 10, 50, 50, 20); }, fill_on);
            EXPECT_EQ(Lines_Count(text, " 20  "), c.fills) << c.type << " fill " << fill_on;
            if (fill_on == 0) {
                EXPECT_EQ(Lines_Count(text, " 20  0"), c.fills) << c.type;
            }
            // areas of nuts and hexagons follow the filling, the dowel's circle does not
            int areas = fill_on == 0 && c.type <= 3 ? 0 : c.areas;
            EXPECT_EQ(Lines_Count(text, " 18 "), areas) << c.type << " fill " << fill_on;
            EXPECT_EQ(Lines_Count(text, " 1  "), c.lines) << c.type;
            EXPECT_EQ(text.rfind(" 30\n 52\n 6 0.020000\n", 0), 0u) << c.type;
        }
    }
    EXPECT_EQ(Drawn([] { Plot_Fastener_Symbol(0, 8, 10, 50, 50, 20); }),
              " 30\n 52\n 6 0.020000\n 31\n 53\n");
}

TEST(Fastener_Symbol, HexagonsAndNutAxisGolden) {
    std::string text = Drawn([] { Plot_Fastener_Symbol(0, 3, 10, 50, 50, 0); });
    const std::string golden = R"( 30
 52
 6 0.020000
 20  43
 18 6 50.000000 55.000000 45.670000 52.500000 45.670000 47.500000 50.000000 45.000000 54.330000 47.500000 54.330000 52.500000 
 20  1
 18 6 50.000000 52.500000 47.840000 51.250000 47.840000 48.750000 50.000000 47.500000 52.160000 48.750000 52.160000 51.250000 
 6 0.015000
 38 0   0
 1  42.000000 50.000000 58.000000 50.000000
 1  50.000000 42.000000 50.000000 58.000000
 31
 53
)";
    EXPECT_EQ(text, golden);

    text = Drawn([] { Plot_Fastener_Symbol(0, 0, 10, 50, 50, 0); });
    EXPECT_NE(text.find(" 6 0.015000\n 38 4 0.28 0.05 0.04 0.05 0\n"
                        " 1  31.000000 50.000000 56.000000 50.000000\n"),
              std::string::npos)
        << text;
    // the washer from x - 4 to x, 4 beyond the nut on both sides
    EXPECT_NE(text.find(" 20  1\n 18 4 46.000000 41.000000 50.000000 41.000000 50.000000 "
                        "59.000000 46.000000 59.000000 \n"),
              std::string::npos)
        << text;
}

// ---- Reinforcement label ------------------------------------------------------

TEST(Rebar_Label, ShortLinesWriteNothing) {
    EXPECT_EQ(Drawn([] { Plot_Rebar_Label(0, 0, 4.9, 0, 0.1, 2, 8, 12.5, 5, 0.03, 2, 3); }), "");
    EXPECT_EQ(Drawn([] { Plot_Rebar_Label(0, 0, 3, 3.9, 0.1, 2, 8, 12.5, 5, 0.03, 2, 3); }), "");
    EXPECT_NE(Drawn([] { Plot_Rebar_Label(0, 0, 5, 0, 0.1, 2, 8, 12.5, 5, 0.03, 2, 3); }), "");
    EXPECT_NE(Drawn([] { Plot_Rebar_Label(0, 0, 3, 4, 0.1, 2, 8, 12.5, 5, 0.03, 2, 3); }), "");
}

TEST(Rebar_Label, TextsAndIndicesOutsideTheTables) {
    struct Case {
        int grade, diameter, position;
        double spacing, area, cover, v;
        Texts texts;
    } cases[] = {
        {2, 8, 3, 12.5, 5.65, 0.03, 2, {" 5.65 cm²"_cp, "   25/12.5", "C=3cm V=2", "BSt 500S Nr. 3"}},
        {0, 0, 0, 10, 2.83, 0.025, 1, {" 2.83 cm²"_cp, "   6/10.0", "C=3cm V=1", "BSt 220/340"}},
        {1, 9, -2, 15, 41.05, 0.05, 0, {"41.05 cm²"_cp, "   28/15.0", "C=5cm V=0", "BSt 420S"}},
        {3, 10, 1, 12.5, 1, 0.03, 2, {" 1.00 cm²"_cp, "   ?/12.5", "C=3cm V=2", "? Nr. 1"}},
        {-1, -1, 0, 12.5, 1, 0.03, 2, {" 1.00 cm²"_cp, "   ?/12.5", "C=3cm V=2", "?"}},
        {1 << 30, 1 << 30, 0, 12.5, 1, 0.03, 2, {" 1.00 cm²"_cp, "   ?/12.5", "C=3cm V=2", "?"}},
    };
    for (const Case& c : cases) {
        std::string text = Drawn([&] {
            Plot_Rebar_Label(0, 0, 10, 0, 0.1, c.grade, c.diameter, c.spacing, c.area, c.cover,
                             c.v, c.position);
        });
        EXPECT_EQ(Texts_Of(text, " 10 "), c.texts) << c.grade << " " << c.diameter;
    }
}

TEST(Rebar_Label, GoldenOfAHorizontalBar) {
    std::string text =
        Drawn([] { Plot_Rebar_Label(0, 0, 10, 0, 1, 2, 8, 12.5, 5.65, 0.03, 2, 3); });
    const std::string golden = R"( 30
 52
 4 1
 38 0   0
 1  -1.000000 0.000000 11.000000 0.000000
 1  0.000000 6.000000 0.000000 -4.400000
 1  10.000000 6.000000 10.000000 -4.400000
 1  -0.600000 -0.600000 0.600000 0.600000
 1  9.400000 -0.600000 10.600000 0.600000
 13 2.100000
 8 6
 14 0.000000 0
 10 5.000000 1.600000 5.000000 1.600000 210 « 5.65 cm²»
 27 -3.5 6.1 %FONT%\DURCHM.OCM
 14 0.000000 0
 10 5.000000 4.800000 5.000000 4.800000 210 «   25/12.5»
 13 1.800000
 14 0.000000 0
 10 5.000000 -1.600000 5.000000 -1.600000 210 «C=3cm V=2»
 14 0.000000 0
 10 5.000000 -4.000000 5.000000 -4.000000 210 «BSt 500S Nr. 3»
 31
 53
)"_cp;
    EXPECT_EQ(text, golden);
}

// ---- Leader labels, bold text and offset dimension ------------------------------

TEST(Leader_Label, ShoulderLengthLeaderEndAndAlignment) {
    struct Case {
        const char* name;
        double x1, y1;
        bool y_down;
        const char* leader;  // the first line
        const char* label;   // the label line
    } cases[] = {
        {"knee", 5, 5, false, " 1  5.000000 5.000000 10.000000 10.000000",
         " 10 10.300000 10.100000 10.300000 10.100000 225 «A»"_cp},
        {"beyond the end", 20, 5, false, " 1  20.000000 5.000000 11.000000 10.000000",
         " 10 10.700000 10.100000 10.700000 10.100000 228 «A»"_cp},
        {"y down", 5, 5, true, " 1  5.000000 5.000000 10.000000 10.000000",
         " 10 10.300000 9.900000 10.300000 9.900000 225 «A»"_cp},
    };
    for (const Case& c : cases) {
        // one letter and two blanks: the shoulder is (1 + 1) h long
        std::string text = Drawn(
            [&] { Plot_Leader_Label(c.x1, c.y1, 10, 10, 0.5, "%s  ", "A"); }, 1, c.y_down);
        std::vector<std::string> lines = Lines_Starting(text, " 1  ");
        ASSERT_EQ(lines.size(), 2u) << c.name;
        EXPECT_EQ(lines[0], c.leader) << c.name;
        EXPECT_EQ(lines[1], " 1  10.000000 10.000000 11.000000 10.000000") << c.name;
        EXPECT_EQ(Lines_Starting(text, " 10 ")[0], c.label)
            << c.name;
        EXPECT_EQ(text.rfind(" 30\n 52\n 4 1\n 38 0   0\n", 0), 0u) << c.name;
    }
}

TEST(Leader_Label, MarkerTriangleOrOnlyItsSettings) {
    std::string with = Drawn([] { Plot_Leader_Label_Marker(5, 5, 10, 10, 0, 0.5, "AB"); });
    EXPECT_EQ(Lines_Count(with, " 13 0.500000"), 1);
    EXPECT_EQ(Lines_Count(with, " 20  1"), 1);
    // marker at x2 + 0.96 n h, on the label's height
    EXPECT_NE(with.find(" 18 3 10.960000 10.100000 11.460000 10.100000 10.960000 10.600000 \n"
                        " 4 2\n"),
              std::string::npos)
        << with;
    EXPECT_EQ(Lines_Count(with, " 1  "), 2 + 3);
    // shoulder 0.82 (n + 2) h
    EXPECT_EQ(Lines_Starting(with, " 1  ")[1], " 1  10.000000 10.000000 11.640000 10.000000");

    std::string off = Drawn([] { Plot_Leader_Label_Marker(5, 5, 10, 10, 1, 0.5, "AB"); });
    EXPECT_EQ(Lines_Count(off, " 20  1"), 1);
    EXPECT_EQ(Lines_Count(off, " 4 2"), 1);
    EXPECT_EQ(Lines_Count(off, " 18 "), 0);
    EXPECT_EQ(Lines_Count(off, " 1  "), 2);

    std::string down = Drawn([] { Plot_Leader_Label_Marker(5, 5, 10, 10, 0, 0.5, "AB"); }, 1,
                             true);
    EXPECT_NE(down.find(" 18 3 10.960000 9.900000 11.460000 9.900000 10.960000 9.400000 \n"),
              std::string::npos)
        << down;
}

class Bold_Text : public Drawing_Test {};

TEST_F(Bold_Text, FourTextsAndGroupsOnlyWithAPlot) {
    Open_Block(0, 0, 10, 10, 0.5, 0.5);
    Plot_Bold_Text(1, 1, "B");
    std::string text = Opcodes();
    std::vector<std::string> texts = Lines_Starting(text, " 2 ");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3], " 2 0.510000 0.510000 «B»"_cp);
    EXPECT_EQ(Count_Of(text, "group"), 0);

    Plot_Reset_State();
    Open_Both(0, 0, 10, 10, 0.5, 0.5);
    Plot_Bold_Text(1, 1, "B");
    std::string entities = Entities();
    EXPECT_EQ(entities.rfind("-opengroup\n", 0), 0u) << entities;
    EXPECT_EQ(Count_Of(entities, "-text"), 4);
    EXPECT_EQ(entities.substr(entities.size() - 12), "-closegroup\n");
}

TEST(Dimension_Offset, ParallelLineOnTheLeftOfTheDirection) {
    struct Case {
        double x1, y1, x2, y2, offset;
        double mx1, my1, mx2, my2;
    } cases[] = {
        {0, 0, 10, 0, 1, 0, 1, 10, 1},      // left to right: above
        {10, 0, 0, 0, 1, 10, -1, 0, -1},    // right to left: below
        {0, 0, 0, 10, 2, -2, 0, -2, 10},    // upward: to the left
    };
    for (const Case& c : cases) {
        double r1 = 0, r2 = 0;
        std::string offset =
            Drawn([&] { r1 = Plot_Dimension_Offset(c.x1, c.y1, c.x2, c.y2, c.offset, 0.1, 0); });
        std::string direct =
            Drawn([&] { r2 = Plot_Dimension_Mm(c.mx1, c.my1, c.mx2, c.my2, 0.1, 0); });
        EXPECT_FALSE(offset.empty());
        EXPECT_EQ(offset, direct) << c.x1 << " " << c.x2;
        EXPECT_EQ(r1, r2);
    }
}

}  // namespace
