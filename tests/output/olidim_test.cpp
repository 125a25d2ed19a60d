// Dimensions: one whole dimension line as golden opcodes, the texts of the
// three variants, raised texts and their alternation, end marks, the
// settings restored, and chains with their order, skipped pairs and freed
// points.
#include "output/olidim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "drawing_fixture.h"
#include "output/oligraf.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "support/rwblib/ptrarr.h"

namespace {

using Dimension_Test = Drawing_Test;

const char* const NONE = "<none>";

// Main text and superscript of every dimension in the opcodes read back.
std::vector<std::pair<std::string, std::string>> Dimension_Texts(const Oli_Graphic_Block& block) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const Oli_Opcode& op : block.opcodes) {
        if (op.code == 10) texts.push_back({op.text, NONE});
        if (op.code == 3 && !texts.empty()) texts.back().second = op.text;
    }
    return texts;
}

// The y values of the text opcodes 10.
std::vector<double> Text_Heights(const Oli_Graphic_Block& block) {
    std::vector<double> ys;
    for (const Oli_Opcode& op : block.opcodes)
        if (op.code == 10) ys.push_back(std::stod(op.words.at(1)));
    return ys;
}

Ptrarr* Chain(std::initializer_list<std::pair<double, double>> points) {
    Ptrarr* list = Ptrarr_Create(10);
    for (const auto& p : points) EXPECT_EQ(Plot_Add_Dimension_Point(list, p.first, p.second), 1);
    return list;
}

TEST_F(Dimension_Test, WholeDimensionLineGolden) {
    Open_Block(-5, -5, 20, 20, 1.0, 1.0);
    EXPECT_EQ(Plot_Dimension_Cm(0, 0, 0, 12.5, 0, 0.1, 1), 0.0);
    EXPECT_EQ(Opcodes(),
              " 30\n 52\n 4 1\n 38 0   0\n"
              " 1  -0.100000 0.000000 12.600000 0.000000\n"
              " 1  0.000000 0.400000 0.000000 -0.200000\n"
              " 1  12.500000 0.400000 12.500000 -0.200000\n"
              " 1  -0.060000 -0.060000 0.060000 0.060000\n"
              " 1  12.440000 -0.060000 12.560000 0.060000\n"
              " 13 0.210000\n 8 6\n"
              " 14 0.000000 0\n 10 6.250000 0.160000 6.250000 0.160000 210 «12»\n"
              " 13 0.157500\n 14 0.000000 0\n 3 6.418000 0.212500 «5»\n"
              " 31\n 53\n"_cp);
    Read_Block();
}

TEST_F(Dimension_Test, TextsOfTheThreeVariants) {
    struct Case {
        const char* variant;
        double length;
        double factor;
        int mode;
        const char* text;
        const char* superscript;
    };
    const Case cases[] = {
        {"cm", 12.5, 1, 0, "12", "5"},
        {"cm", 12.8, 1, 0, "13", NONE},
        {"cm", 12.2, 1, 0, "12", NONE},
        {"cm", 136.5, 1, 0, "1.36", "5"},
        {"cm", 136.5, 1, 0x10, "136", "5"},
        {"cm", 12.3, -1, 0, "12", "3"},
        {"cm", 25.0, 2, 0, "12", "5"},
        {"cm", 99.8, 1, 0, "1.00", NONE},
        {"mm", 25.04, 1, 0, "25", " "},
        {"mm", 25.06, 1, 0, "25", "1"},
        {"mm", 119.999999, 1, 0, "120", " "},
        {"m", 0.125, 1, 0, "12", "5"},
        {"m", 0.128, 1, 0, "13", NONE},
        {"m", 1.237, 1, 0, "1.23", "5"},
        {"m", 1.238, 1, 0, "1.24", NONE},
        {"m", 2.0, 1, 0, "2.00", NONE},
        {"m", 0.125, 1, 0x10, "0.12", "5"},  // metres kept below 1 m
        {"m", 0.5, 1, 0x10, "0.50", NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.length << " mode " << c.mode);
        Plot_Reset_State();
        Memory_File g;
        Plot_Begin_Oli_Graphic(g.file, 0, 0, 200, 200, 0.1, 0.0, nullptr);
        Plot_Set_Dimension_Mode(c.mode);
        std::string variant = c.variant;
        if (variant == "cm")
            Plot_Dimension_Cm(0, 0, 0, c.length, 0, 0.1, c.factor);
        else if (variant == "mm")
            Plot_Dimension_Mm(0, 0, 0, c.length, 0.1, 0);
        else
            Plot_Dimension_M(0, 0, c.length, 0, 0.1);
        std::string text = g.Text() + " -1\n";
        Oli_Document document;
        ASSERT_EQ(Oli_Read_Document_Text(text.data(), text.size(), &document, nullptr), OLI_READ_OK);
        auto texts = Dimension_Texts(*document.blocks.at(0).graphic);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].first, c.text);
        EXPECT_EQ(texts[0].second, c.superscript);
        EXPECT_EQ(text.find("-0.000000"), std::string::npos);
    }
}

TEST_F(Dimension_Test, RaisedTextsAlternateWhileTheAlternationIsOn) {
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    // Short dimensions below their threshold are raised.
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "12", "", 100, 0), 2.0);
    EXPECT_EQ(Plot_Dimension_Line(1, 0, 2, 0, 0.1, "12", "", 100, 0), 3.2);
    EXPECT_EQ(Plot_Dimension_Line(2, 0, 3, 0, 0.1, "12", "", 100, 0), 2.0);
    // One not raised: k = 0.8, and the next raised one starts again.
    EXPECT_EQ(Plot_Dimension_Line(3, 0, 4, 0, 0.1, "12", "", 0, 0), 0.0);
    EXPECT_EQ(Plot_Dimension_Line(4, 0, 5, 0, 0.1, "12", "", 100, 0), 2.0);
    // Text before the first point is never raised.
    EXPECT_EQ(Plot_Dimension_Line(5, 0, 6, 0, 0.1, "12", "", 100, -1), 0.0);
    Plot_Dimension_Alternation_Off();
    EXPECT_EQ(Plot_Dimension_Line(6, 0, 7, 0, 0.1, "12", "", 100, 0), 2.0);
    EXPECT_EQ(Plot_Dimension_Line(7, 0, 8, 0, 0.1, "12", "", 100, 0), 2.0);

    std::vector<double> ys = Text_Heights(Read_Block());
    const double expected[] = {0.56, 0.8, 0.56, 0.16, 0.56, 0.16, 0.56, 0.56};  // 2 h k
    ASSERT_EQ(ys.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(ys[i], expected[i], 1e-9) << i;
    // The next block starts without a raised text behind it.
    Plot_Dimension_Alternation_On();
    Plot_Dimension_Line(0, 0, 1, 0, 0.1, "12", "", 100, 0);
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "12", "", 100, 0), 2.0);
}

TEST_F(Dimension_Test, TextPositionsBeforeAndAfter) {
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    Plot_Dimension_Line(0, 0, 10, 0, 0.1, "abc", "", 0, -1);
    Plot_Dimension_Line(0, 0, 10, 0, 0.1, "abc", "", 0, 1);
    std::vector<double> xs;
    for (const Oli_Opcode& op : Read_Block().opcodes)
        if (op.code == 10) xs.push_back(std::stod(op.words.at(0)));
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], -0.3, 1e-9);  // n h before the first point
    EXPECT_NEAR(xs[1], 10.3, 1e-9);
    // A request of +2 puts a text that does not fit after the second point.
    size_t at = graphic.Text().size();
    Plot_Dimension_Cm(2, 0, 0, 0.2, 0, 0.1, 1);
    EXPECT_NE(graphic.Text().find(" 10 0.300000 0.160000 ", at), std::string::npos);
}

TEST_F(Dimension_Test, IdenticalPointsDrawOnlyTheBracketAndRestoreTheSettings) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0, 0.3);
    Plot_Set_Pen(5);
    Plot_Set_Linetype(2);
    Plot_Set_Font(7);
    Plot_Set_Text_Angle(0.7);
    EXPECT_EQ(Plot_Dimension_Line(1, 1, 1, 1, 0.1, "0", "", 100, 0), 0.0);
    EXPECT_EQ(Opcodes(), " 30\n 52\n 31\n 53\n");
    EXPECT_EQ(Entities(), "");

    // A whole dimension draws with pen 1, line type 0 and font 2 and leaves
    // every setting as it found it.
    Plot_Dimension_Cm(0, 0, 0, 8, 0, 0.1, 1);
    const Plot_State* s = Plot_Get_State();
    EXPECT_EQ(s->pen, 5);
    EXPECT_EQ(s->line_type, 2);
    EXPECT_EQ(s->font, 7);
    EXPECT_EQ(s->rotation, 0.3);
    EXPECT_EQ(s->text_angle, 0.7);
    std::string e = Entities();
    EXPECT_NE(e.find(") #2 1 0 1 0.0\n"), std::string::npos);
    EXPECT_NE(e.find("-text / 1 2 2 2 1 5 "), std::string::npos);
    EXPECT_EQ(Count_Of(e, "-line @"), 5);
}

TEST_F(Dimension_Test, EndMarksStrokesDotsAndOmittedEnds) {
    // Strokes: their y part turns with a y axis running down.
    Open_Block(0, 10, 10, 0, 1.0, 1.0);
    Plot_Dimension_Line(0, 5, 10, 5, 0.1, "10", "", 0, 0);
    EXPECT_NE(Opcodes().find(" 1  -0.060000 5.060000 0.060000 4.940000\n"), std::string::npos);

    struct Case {
        int mode;
        int dots, ticks;
    };
    const Case cases[] = {{0x08, 2, 2}, {0x09, 1, 1}, {0x0A, 1, 1}, {0x0B, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Plot_Reset_State();
        Memory_File g;
        Plot_Begin_Oli_Graphic(g.file, 0, 0, 100, 100, 0.5, 0.0, nullptr);
        Plot_Set_Dimension_Mode(c.mode);
        size_t at = g.Text().size();
        Plot_Dimension_Line(0, 0, 10, 0, 0.1, "10", "", 0, 0);
        std::string opcodes = g.Text().substr(at);
        EXPECT_EQ(Count_Of(opcodes, " 20  0\n"), 1);
        EXPECT_EQ(Count_Of(opcodes, " 18 32 "), c.dots);
        EXPECT_EQ(Count_Of(opcodes, "\n 1  "), 1 + c.ticks + 32 * c.dots);
        // Every dot is 0.075 cm across on paper.
        for (const std::string& line : Split_Lines(opcodes))
            if (line.rfind(" 18 32 ", 0) == 0) {
                std::vector<double> v = Numbers_Of(line);
                EXPECT_NEAR(v[2] - v[2 + 2 * 16], 0.075, 1e-6);
            }
    }
}

TEST_F(Dimension_Test, ChainSkipsCoincidentPointsAndFreesItsPoints) {
    Open_Block(-10, -20, 130, 20, 1.0, 1.0);
    Ptrarr* list = Chain({{0, 3}, {50, 4}, {50.000001, 5}, {120, 6}});
    EXPECT_EQ(Plot_Dimension_Chain(list, "mm", 2, -10, 0.1, -1, 0), 0.0);
    EXPECT_EQ(Ptrarr_Count(list), 0);
    auto texts = Dimension_Texts(Read_Block());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].first, "50");
    EXPECT_EQ(texts[1].first, "70");
    EXPECT_EQ(texts[1].second, " ");
    // Every dimension line stands at the chain's coordinate.
    std::vector<std::string> lines = Split_Lines(Opcodes());
    EXPECT_EQ(lines.at(4), " 1  -0.100000 -10.000000 50.100000 -10.000000");
    // The list is reused for the next chain.
    EXPECT_EQ(Plot_Add_Dimension_Point(list, 1, 1), 1);
    EXPECT_EQ(Plot_Add_Dimension_Point(list, 2, 2), 1);
    EXPECT_EQ(Plot_Dimension_Chain(list, "cm", 2, 0, 0.1, 0, 0), 0.0);  // factor 0: nothing drawn
    EXPECT_EQ(Ptrarr_Count(list), 0);
    Ptrarr_Destroy(list);
}

TEST_F(Dimension_Test, ChainOrderFollowsItsDirection) {
    struct Case {
        int direction;
        const char* first;   // text of the first dimension
        const char* second;
    };
    // x: 0, 30, 100; y: 0, 10, 40 (units "cm", factor 1).
    const Case cases[] = {{0, "70", "30"}, {2, "30", "70"}, {1, "30", "10"}, {3, "10", "30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Plot_Reset_State();
        Memory_File g;
        Plot_Begin_Oli_Graphic(g.file, -10, -10, 110, 110, 0.1, 0.0, nullptr);
        Ptrarr* list = Chain({{30, 10}, {0, 40}, {100, 0}});
        Plot_Dimension_Chain(list, "cm", c.direction, -5, 0.1, 1, 0);
        std::string text = g.Text() + " -1\n";
        Oli_Document document;
        ASSERT_EQ(Oli_Read_Document_Text(text.data(), text.size(), &document, nullptr), OLI_READ_OK);
        auto texts = Dimension_Texts(*document.blocks.at(0).graphic);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].first, c.first);
        EXPECT_EQ(texts[1].first, c.second);
        Ptrarr_Destroy(list);
    }
}

TEST_F(Dimension_Test, ChainWithoutPairsOrDirectionLeavesTheList) {
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    Ptrarr* list = Chain({{1, 1}});
    EXPECT_EQ(Plot_Dimension_Chain(list, "mm", 2, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Ptrarr_Count(list), 1);
    EXPECT_EQ(Plot_Add_Dimension_Point(list, 5, 1), 1);
    EXPECT_EQ(Plot_Dimension_Chain(list, "mm", 4, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Ptrarr_Count(list), 2);
    EXPECT_EQ(Opcodes(), "");
    EXPECT_EQ(Plot_Dimension_Chain(nullptr, "mm", 2, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Plot_Add_Dimension_Point(nullptr, 1, 1), 0);
    EXPECT_EQ(Plot_Dimension_Chain(list, nullptr, 2, 0, 0.1, 1, 0), 0.0);  // metres
    EXPECT_EQ(Ptrarr_Count(list), 0);
    EXPECT_NE(Opcodes().find("«4.00»"_cp), std::string::npos);
    Ptrarr_Destroy(list);
}

TEST_F(Dimension_Test, ChainAlongALineMovesThePointsOntoIt) {
    Open_Block(-50, -50, 50, 50, 1.0, 1.0);
    // A vertical line: the points keep the order of y (given out of order).
    Ptrarr* list = Chain({{0, 0}, {3, 30}, {-2, 10}});
    Plot_Dimension_Chain_Along(list, "cm", 5, 0, M_PI / 2, 0.1, 1, 0);
    EXPECT_EQ(Ptrarr_Count(list), 0);
    auto texts = Dimension_Texts(Read_Block());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].first, "10");
    EXPECT_EQ(texts[1].first, "20");
    EXPECT_NE(Opcodes().find(" 1  5.000000 -0.100000 5.000000 10.100000\n"), std::string::npos);

    // A horizontal line through (0, -10).
    size_t at = graphic.Text().size();
    Plot_Add_Dimension_Point(list, 30, 3);
    Plot_Add_Dimension_Point(list, 0, 1);
    Plot_Add_Dimension_Point(list, 10, 2);
    Plot_Dimension_Chain_Along(list, "cm", 0, -10, 0, 0.1, 1, 0);
    EXPECT_NE(graphic.Text().find(" 1  -0.100000 -10.000000 10.100000 -10.000000\n", at),
              std::string::npos);
    EXPECT_NE(graphic.Text().find(" 1  9.900000 -10.000000 30.100000 -10.000000\n", at),
              std::string::npos);
    Ptrarr_Destroy(list);
}

TEST_F(Dimension_Test, ProjectedPointsRunFromTheFirstPoint) {
    struct Case {
        double x1, y1, x2, y2;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {0, 0, 20, 0, "4.00", "6.00"},
        {20, 0, 0, 0, "6.00", "4.00"},
        {0, 0, 0, 20, "2.00", "8.00"},
    };
    const double xs[3] = {0, 10, 4}, ys[3] = {0, 5, -3};
    const double vx[3] = {1, 2, 3}, vy[3] = {0, 10, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Plot_Reset_State();
        Memory_File g;
        Plot_Begin_Oli_Graphic(g.file, -30, -30, 30, 30, 0.1, 0.0, nullptr);
        bool vertical = c.x1 == c.x2;
        Plot_Dimension_Projected(3, vertical ? vx : xs, vertical ? vy : ys, c.x1, c.y1, c.x2, c.y2,
                                 0.1);
        std::string text = g.Text() + " -1\n";
        Oli_Document document;
        ASSERT_EQ(Oli_Read_Document_Text(text.data(), text.size(), &document, nullptr), OLI_READ_OK);
        auto texts = Dimension_Texts(*document.blocks.at(0).graphic);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].first, c.first);
        EXPECT_EQ(texts[1].first, c.second);
    }
    EXPECT_EQ(xs[1], 10);  // the caller's points stay
}

TEST_F(Dimension_Test, ComparatorsOrderPointRecords) {
    Dimension_Point a = {1, 5}, b = {2, 3};
    EXPECT_EQ(Plot_Compare_X_Asc(&a, &b), -1);
    EXPECT_EQ(Plot_Compare_X_Desc(&a, &b), 1);
    EXPECT_EQ(Plot_Compare_Y_Asc(&a, &b), 1);
    EXPECT_EQ(Plot_Compare_Y_Desc(&a, &b), -1);
    EXPECT_EQ(Plot_Compare_X_Asc(&a, &a), 0);
}

TEST_F(Dimension_Test, SingleDimensionWithFactorZeroDrawsNothing) {
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    EXPECT_EQ(Plot_Dimension(0, 0, 5, 0, 0.1, 0.000001, 0), 0.0);
    EXPECT_EQ(Plot_Dimension_Cm(0, 0, 0, 5, 0, 0.1, 0.0), 0.0);
    EXPECT_EQ(Opcodes(), "");
    Plot_Dimension(0, 0, 5, 0, 0.1, 1, 0);
    EXPECT_NE(Opcodes().find("«5»"_cp), std::string::npos);
}

}  // namespace
