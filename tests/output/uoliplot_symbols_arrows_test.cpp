// Arrow symbols, supports and level marks, section lines, hatched strips and
// load pictures: golden opcode sequences and tables of the cases where
// filling, axis directions or a missing text change what is written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "drawing_lines.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "output/uoliplot_arrows.h"
#include "output/uoliplot_loads.h"
#include "output/uoliplot_supports.h"
#include "platform/cp437.h"

namespace {

using Symbol_Test = Drawing_Test;

// ---- Arrows and force symbols ------------------------------------------------

TEST_F(Symbol_Test, AxesSymbolGoldenWithTheTextHeightFloor) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Axes_Symbol(1, 2, "x", "y", 0.5, 0.0);
    const std::string golden = R"( 30
 52
 4 4
 38 0   0
 20  55
 13 0.187500
 8 6
 1  1.000000 2.000000 1.450000 2.000000
 18 3 1.500000 2.000000 1.400000 2.050000 1.400000 1.950000 
 9 1.500000 1.850000 1.500000 1.850000 210 «x»
 1  1.000000 2.000000 1.000000 2.450000
 18 3 1.000000 2.500000 0.950000 2.400000 1.050000 2.400000 
 9 0.850000 2.500000 0.850000 2.500000 210 «y»
 31
 53
)"_cp;
    EXPECT_EQ(Opcodes(), golden);
    Read_Block();
}

TEST_F(Symbol_Test, FillingOffWritesFillZeroAndNoHeads) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Set_Fill(0);
    struct Case {
        const char* name;
        void (*draw)();
        int lines_18;
    } cases[] = {
        {"axes", [] { Plot_Axes_Symbol(1, 2, "x", "y", 1.0, 0.3); }, 0},
        {"axis", [] { Plot_Axis_Arrow(1, 2, 1.0, 0.3, "x"); }, 0},
        {"style 2", [] { Plot_Arrow_Styled(1, 2, 0.3, 3, 1, 0.5, 2); }, 0},
        {"load down", [] { Plot_Load_Arrow_Down(1, 2, 3, "F"); }, 0},
        {"load left", [] { Plot_Load_Arrow_Left(1, 2, 3, "F"); }, 0},
    };
    for (const Case& c : cases) {
        size_t at = graphic.Text().size();
        c.draw();
        std::string text = graphic.Text().substr(at);
        EXPECT_EQ(Lines_Count(text, " 20  0"), 1) << c.name;
        EXPECT_EQ(Lines_Count(text, " 20  55"), 0) << c.name;
        EXPECT_EQ(Lines_Count(text, " 18"), c.lines_18) << c.name;
    }
}

TEST_F(Symbol_Test, AxisArrowLengthByTheExactAndRoundedAngleTests) {
    // text height without the floor of the axes symbol
    Open_Block(0, 0, 20, 20, 2.0, 0.5);  // scale_max 2
    Plot_Axis_Arrow(0, 0, 0.5, 0.0, "x");
    EXPECT_EQ(Lines_Count(Opcodes(), " 13 0.125000"), 1);

    struct Case {
        double scale_x, scale_y, angle, length;
    } cases[] = {
        {2.0, 0.5, 0.0, 0.5},            // size / scale_x
        {0.5, 2.0, 0.0, 2.0},            // size / scale_x
        {0.5, 2.0, M_PI, 2.0},           // exact pi: scale_x
        {2.0, 0.5, 1.5708, 2.0},         // rounded test: size / scale_y
        {2.0, 0.5, 3 * M_PI / 2, 2.0},   // size / scale_y
        {0.5, 2.0, 0.00001, 0.5},        // not exactly 0: size / scale_max
        {2.0, 0.5, 1.0, 0.5},            // size / scale_max
    };
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        ASSERT_EQ(Plot_Begin_Oli_Graphic_XY(file.file, 0, 0, 20, 20, c.scale_x, c.scale_y, 0.0,
                                            nullptr),
                  PLOT_OK);
        Plot_Axis_Arrow(1, 1, 1.0, c.angle, "x");
        std::vector<std::string> heads = Lines_Starting(file.Text(), " 18 3");
        ASSERT_EQ(heads.size(), 1u) << c.angle;
        std::vector<double> v = Numbers_Of(heads[0]);
        EXPECT_NEAR(v[2], (1 + c.length * std::cos(c.angle)) * c.scale_x, 1e-5) << c.angle;
        EXPECT_NEAR(v[3], (1 + c.length * std::sin(c.angle)) * c.scale_y, 1e-5) << c.angle;
    }
}

TEST_F(Symbol_Test, StyledArrowByStyleAndFilling) {
    struct Case {
        int style, fill_on;
        const char* body;  // lines between the object brackets
    } cases[] = {
        {0, 1,
         " 1  2.000000 3.000000 -2.000000 3.000000\n"
         " 1  2.000000 3.000000 1.000000 2.750000\n"
         " 1  2.000000 3.000000 1.000000 3.250000\n"},
        {1, 0,
         " 1  1.000000 3.000000 -2.000000 3.000000\n"
         " 1  2.000000 3.000000 1.000000 2.750000\n"
         " 1  1.000000 2.750000 1.000000 3.250000\n"
         " 1  2.000000 3.000000 1.000000 3.250000\n"},
        {2, 1,
         " 20  55\n"
         " 1  1.000000 3.000000 -2.000000 3.000000\n"
         " 18 3 2.000000 3.000000 1.000000 2.750000 1.000000 3.250000 \n"},
        {2, 0, " 20  0\n 1  1.000000 3.000000 -2.000000 3.000000\n"},
        {3, 1, ""},
    };
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        ASSERT_EQ(Plot_Begin_Oli_Graphic(file.file, 0, 0, 20, 20, 1.0, 0.0, nullptr), PLOT_OK);
        size_t at = file.Text().size();
        Plot_Set_Fill(c.fill_on);
        Plot_Arrow_Styled(2, 3, 0.0, 4, 1, 0.5, c.style);
        EXPECT_EQ(file.Text().substr(at), std::string(" 30\n 52\n") + c.body + " 31\n 53\n")
            << "style " << c.style << " fill " << c.fill_on;
    }
}

TEST_F(Symbol_Test, ArrowBetweenTwoPointsIsTheStyledArrow) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Arrow_Between(2, 3, -2, 3, 1, 0.5, 1);
    std::string between = Opcodes();
    header_size = graphic.Text().size();
    Plot_Arrow_Styled(2, 3, 0.0, 4, 1, 0.5, 1);
    EXPECT_EQ(Opcodes(), between);
}

TEST_F(Symbol_Test, SpanArrowGapOnlyWithoutTheFirstText) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Span_Arrow(0, 0, 4, 0, "", "abcd");
    const std::string golden = R"( 30
 52
 6 0.017000
 1  0.000000 0.000000 1.750000 0.000000
 1  2.250000 0.000000 4.000000 0.000000
 1  0.332870 0.108156 0.000000 0.000000
 1  0.332870 -0.108156 0.000000 0.000000
 1  3.667130 -0.108156 4.000000 0.000000
 1  3.667130 0.108156 4.000000 0.000000
 13 0.250000
 14 0.000000 0
 10 2.000000 0.200000 2.000000 0.200000 210 «»
 14 0.000000 0
 10 2.000000 0.000000 2.000000 0.000000 210 «abcd»
 31
 53
)"_cp;
    EXPECT_EQ(Opcodes(), golden);

    header_size = graphic.Text().size();
    Plot_Span_Arrow(0, 0, 4, 0, "l", "abcd");
    std::vector<std::string> lines = Lines_Starting(Opcodes(), " 1  ");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 2.000000 0.000000");
    EXPECT_EQ(lines[1], " 1  2.000000 0.000000 4.000000 0.000000");
    EXPECT_NE(Opcodes().find(" 10 2.000000 -0.200000 2.000000 -0.200000 210 «abcd»"_cp),
              std::string::npos);
}

TEST_F(Symbol_Test, LabelledArrowAlignmentBySector) {
    struct Case {
        double angle;
        int vertical, horizontal;
    } cases[] = {
        {0.0, 4, 1},  {-0.5, 4, 1},          {7.0, 4, 1},           {M_PI / 2, 2, 4},
        {M_PI, 4, 3}, {3 * M_PI / 2, 0, 4},  {7 * M_PI / 4, 4, 1},  {M_PI / 4, 2, 4},
    };
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        ASSERT_EQ(Plot_Begin_Oli_Graphic(file.file, 0, 0, 20, 20, 1.0, 0.0, nullptr), PLOT_OK);
        Plot_Arrow_Labelled(5, 5, c.angle, 2, 0.5, 0.4, 2, 0.3, "N");
        std::string text = file.Text();
        std::vector<std::string> labels = Lines_Starting(text, " 10 ");
        ASSERT_EQ(labels.size(), 1u);
        std::vector<double> v = Numbers_Of(labels[0]);
        EXPECT_EQ(static_cast<int>(v[5]), Plot_Alignment_Code(c.vertical, c.horizontal))
            << c.angle;
        // beyond the tail: length + head width back along the direction
        EXPECT_NEAR(v[1], 5 - 2.4 * std::cos(c.angle), 1e-5) << c.angle;
        EXPECT_NEAR(v[2], 5 - 2.4 * std::sin(c.angle), 1e-5) << c.angle;
        EXPECT_EQ(Lines_Count(text, " 13 0.300000"), 1);
        EXPECT_EQ(Lines_Count(text, " 30"), 1);
    }
}

TEST_F(Symbol_Test, MomentArrowHeadSitsTangentiallyAtTheArcEnd) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Moment_Arrow(5, 5, 2, 0.0, M_PI / 2, 0.5, 0.3, 2, 0.25, "M");
    std::string text = Opcodes();
    std::vector<std::string> heads = Lines_Starting(text, " 18 3");
    ASSERT_EQ(heads.size(), 1u);
    std::vector<double> v = Numbers_Of(heads[0]);
    // end point (5, 7), then half a head length along the tangent (-1, 0)
    EXPECT_NEAR(v[2], 4.5, 1e-6);
    EXPECT_NEAR(v[3], 7.0, 1e-6);
    EXPECT_EQ(Lines_Count(text, " 30"), 2);  // the arc's object and the head's
    EXPECT_EQ(Lines_Count(text, " 31"), 2);
}

TEST_F(Symbol_Test, LoadArrowsFromAboveAndFromTheRightOnPaper) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Load_Arrow_Down(1, 1, 2, "F");
    const std::string golden = R"( 30
 52
 4 2
 38 0   0
 20  55
 1  1.000000 1.300000 1.000000 3.000000
 18 3 1.000000 1.000000 1.150000 1.300000 0.850000 1.300000 
 13 0.220000
 8 6
 14 0.000000 0
 10 1.000000 3.450000 1.000000 3.450000 210 «F»
 31
 53
)"_cp;
    EXPECT_EQ(Opcodes(), golden);

    header_size = graphic.Text().size();
    Plot_Load_Arrow_Left(1, 1, 2, "H");
    std::string left = Opcodes();
    EXPECT_NE(left.find(" 1  1.300000 1.000000 3.000000 1.000000\n"), std::string::npos);
    EXPECT_NE(left.find(" 10 3.450000 1.000000 3.450000 1.000000 226 «H»"_cp),
              std::string::npos);

    // y axis running down: arrow and label below the point in model terms
    Plot_Reset_State();
    Memory_File down;
    ASSERT_EQ(Plot_Begin_Oli_Graphic(down.file, 0, 20, 20, 0, 1.0, 0.0, nullptr), PLOT_OK);
    size_t at = down.Text().size();
    Plot_Load_Arrow_Down(1, 10, 2, "F");
    std::string text = down.Text().substr(at);
    EXPECT_NE(text.find(" 1  1.000000 9.700000 1.000000 8.000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 18 3 1.000000 10.000000 "), std::string::npos);
}

// ---- Supports, level marks, section lines and hatched strips -----------------

TEST_F(Symbol_Test, LevelTriangleFilledTwiceOrOutlinedOnly) {
    struct Case {
        int filled, fill_on;
        const char* fill_line;
        int areas;
    } cases[] = {
        {1, 1, " 20  64", 1},
        {1, 0, " 20  0", 0},
        {0, 1, " 20  0", 1},
    };
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        ASSERT_EQ(Plot_Begin_Oli_Graphic(file.file, 0, 0, 20, 20, 1.0, 0.0, nullptr), PLOT_OK);
        size_t at = file.Text().size();
        Plot_Set_Fill(c.fill_on);
        Plot_Level_Triangle(5, 5, "+0.00", c.filled, 1.0);
        std::string text = file.Text().substr(at);
        EXPECT_EQ(Lines_Count(text, c.fill_line), 1) << c.filled << c.fill_on;
        EXPECT_EQ(Lines_Count(text, " 18 3"), c.areas) << c.filled << c.fill_on;
        EXPECT_EQ(Lines_Count(text, " 1  "), 3) << c.filled << c.fill_on;
        EXPECT_NE(text.find(" 3 4.860000 5.330000 «+0.00»"_cp), std::string::npos) << text;
    }
}

TEST_F(Symbol_Test, LevelMarkKeepsUprightOnPaperWhateverTheAxes) {
    struct Case {
        double x1, y1, x2, y2;
        double apex_to_base_y;  // model y of the base relative to the apex
        double line_end_x;      // model x of the line's far end
    } cases[] = {
        {0, 0, 20, 20, 0.22, 15.0},     // x right, y up
        {0, 20, 20, 0, -0.22, 15.0},    // y down: base below in model terms
        {20, 0, 0, 20, 0.22, -5.0},     // x to the left: line extends to the left
    };
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        ASSERT_EQ(Plot_Begin_Oli_Graphic(file.file, c.x1, c.y1, c.x2, c.y2, 1.0, 0.0, nullptr),
                  PLOT_OK);
        size_t at = file.Text().size();
        Plot_Level_Mark(5, 5, 10, "+0.00", "OK", 64, 1.0);
        std::string text = file.Text().substr(at);
        std::vector<std::string> areas = Lines_Starting(text, " 18 3");
        ASSERT_EQ(areas.size(), 1u);
        std::vector<double> v = Numbers_Of(areas[0]);
        // opcode points are model points times the scale 1 in every block
        EXPECT_NEAR(v[5] - v[3], c.apex_to_base_y, 1e-6);
        std::vector<std::string> lines = Lines_Starting(text, " 1  ");
        ASSERT_EQ(lines.size(), 4u);  // three sides, then the level line
        EXPECT_NEAR(Numbers_Of(lines[3])[3], c.line_end_x, 1e-6);
        EXPECT_EQ(Lines_Count(text, " 16 0.050000"), 1);
        EXPECT_EQ(Lines_Count(text, " 8 0"), 1);
    }
}

TEST_F(Symbol_Test, SupportTurnsClockwiseAndDrawsTheHingeEvenWithoutFilling) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Set_Fill(0);
    Plot_Support(1, 1, 90, 3, 1, 1, 1.0);
    std::string text = Opcodes();
    std::vector<std::string> lines = Lines_Starting(text, " 1  ");
    ASSERT_GE(lines.size(), 4u);
    // base corner K+ = (0.08, -0.15) turned clockwise by a quarter
    EXPECT_EQ(lines[0], " 1  1.000000 1.000000 0.850000 0.920000");
    EXPECT_EQ(lines[3], " 1  0.810000 0.920000 0.810000 1.080000");  // slide line
    EXPECT_EQ(Lines_Count(text, " 20  0"), 2);                       // filling line, hinge
    EXPECT_EQ(Lines_Count(text, " 18 3 "), 0);
    EXPECT_EQ(Lines_Count(text, " 18 32"), 1);  // hinge circle written anyway
    EXPECT_EQ(lines.size(), 4u + 32u);          // the arc as 32 lines
    EXPECT_EQ(Lines_Starting(text, " 18 32")[0].rfind(" 18 32 1.032500 1.000000", 0), 0u);
}

TEST_F(Symbol_Test, ClampHatchingSixParallelStrokes) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Clamp_Hatching(5, 5, 0, 1.0);
    std::vector<std::string> lines = Lines_Starting(Opcodes(), " 1  ");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], " 1  5.150000 5.000000 4.850000 5.000000");
    EXPECT_EQ(lines[1], " 1  4.900000 5.000000 4.850000 5.100000");
    EXPECT_EQ(lines[6], " 1  5.150000 5.000000 5.100000 5.100000");
}

TEST_F(Symbol_Test, SectionLineAbsentAndEmptyTexts) {
    const std::string golden = R"( 30
 52
 6 0.025000
 38 4 0.2 0.07 0.008 0.07 0
 1  0.000000 0.000000 4.000000 0.000000
 1  4.000000 0.000000 4.000000 2.000000
 20  64
 38 0   0
 18 3 4.000000 2.000000 4.130000 1.774833 3.870000 1.774833 
 13 0.250000
 8 6
 14 0.000000 0
 10 4.000000 2.138889 4.000000 2.138889 210 «A»
 31
 53
)"_cp;
    struct Case {
        const char* text_1;
        double offset;
        int strokes, heads, letters;
    } cases[] = {
        {nullptr, 1.0, 2, 1, 1},
        {"", 1.0, 3, 2, 1},
        {"B", 1.0, 3, 2, 2},
        {"B", 0.0, 3, 2, 2},
    };
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        ASSERT_EQ(Plot_Begin_Oli_Graphic(file.file, 0, 0, 20, 20, 1.0, 0.0, nullptr), PLOT_OK);
        size_t at = file.Text().size();
        Plot_Section_Line(0, 0, 4, 0, c.offset, c.text_1, "A");
        std::string text = file.Text().substr(at);
        if (!c.text_1) {
            EXPECT_EQ(text, golden);
        }
        EXPECT_EQ(Lines_Count(text, " 1  "), c.strokes);
        EXPECT_EQ(Lines_Count(text, " 18 3"), c.heads);
        EXPECT_EQ(Lines_Count(text, " 10 "), c.letters);
        if (c.offset == 0.0) {
            // ends on the line, heads at a + 60 and a + 120 degrees
            EXPECT_NE(text.find(" 18 3 4.000000 0.000000 4.130000 0.225167 3.870000 0.225167"),
                      std::string::npos)
                << text;
        }
    }
}

TEST_F(Symbol_Test, HatchedStripByKindAndFilling) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    // ends ordered ascending; the side follows the direction as passed (pi)
    Plot_Hatched_Strip(4, 1, 1, 1, 0.5, 0);
    EXPECT_EQ(Opcodes(), " 30\n 52\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
                         " 18 4 1.000000 1.000000 4.000000 1.000000 4.000000 1.500000 "
                         "1.000000 1.500000 \n 31\n 53\n");
    header_size = graphic.Text().size();
    Plot_Hatched_Strip(1, 1, 4, 1, 0.5, 0);
    EXPECT_NE(Opcodes().find(" 4.000000 0.500000 1.000000 0.500000 \n"), std::string::npos);
    header_size = graphic.Text().size();
    Plot_Hatched_Strip(1, 1, 4, 1, 0.5, 5);
    EXPECT_NE(Opcodes().find(" 18 4 1.000000 1.000000 4.000000 1.000000 4.000000 1.000000 "
                             "1.000000 1.000000"),
              std::string::npos);
    header_size = graphic.Text().size();
    Plot_Set_Fill(0);
    Plot_Hatched_Strip(1, 1, 4, 1, 0.5, 1);
    EXPECT_EQ(Opcodes(), " 30\n 52\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  0\n 31\n 53\n");
}

// ---- Load pictures -----------------------------------------------------------------

TEST_F(Symbol_Test, UniformLoadArrowCountsAndTheVerticalSegment) {
    struct Case {
        double x1, x2;
        int arrows;
        double first_x, second_x;
    } cases[] = {
        {0, 10, 51, 0.0, 0.2},
        {0, 0.1, 3, 0.0, 0.05},
        {1, 0.5, 3, 1.0, 0.75},  // x2 < x1: from P1 towards P2
        {3, 3, 0, 0, 0},         // vertical: nothing at all
        {3, 3.000009, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Plot_Reset_State();
        Memory_File file;
        ASSERT_EQ(Plot_Begin_Oli_Graphic(file.file, 0, 0, 20, 20, 1.0, 0.0, nullptr), PLOT_OK);
        size_t at = file.Text().size();
        Plot_Uniform_Load(c.x1, 0, c.x2, 0, 1.0, 0.3, "q");
        std::string text = file.Text().substr(at);
        std::vector<std::string> heads = Lines_Starting(text, " 18 3");
        ASSERT_EQ(static_cast<int>(heads.size()), c.arrows) << c.x1 << " " << c.x2;
        if (c.arrows == 0) {
            EXPECT_EQ(text, "");
            continue;
        }
        EXPECT_NEAR(Numbers_Of(heads[0])[2], c.first_x, 1e-9);
        EXPECT_NEAR(Numbers_Of(heads[1])[2], c.second_x, 1e-9);
        EXPECT_EQ(Lines_Count(text, " 30"), c.arrows + 1);
        EXPECT_EQ(Lines_Count(text, " 24 "), 1);
    }
}

TEST_F(Symbol_Test, UniformLoadGoldenTailAndFillingOff) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Uniform_Load(0, 0, 0.1, 0, 1.0, 0.2, "q");
    std::string text = Opcodes();
    const std::string tail = R"( 1  0.000000 0.000000 0.100000 0.000000
 1  0.000000 1.000000 0.100000 1.000000
 20  0
 24  -0.025000 0.370000 0.125000 0.630000
 14 0.000000 0
 10 0.050000 0.500000 0.050000 0.500000 210 «q»
 31
 53
)"_cp;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.rfind(" 30\n 52\n 4 2\n 38 0   0\n 20  55\n 13 0.200000\n 8 6\n", 0), 0u);

    header_size = graphic.Text().size();
    Plot_Set_Fill(0);
    Plot_Uniform_Load(0, 0, 0.1, 0, 1.0, 0.2, "q");
    text = Opcodes();
    EXPECT_EQ(Lines_Count(text, " 18"), 0);
    EXPECT_EQ(Lines_Count(text, " 24 "), 1);  // the blank label box in any case
    EXPECT_EQ(Lines_Count(text, " 1  "), 3 + 2);
}

TEST_F(Symbol_Test, TrapezoidLoadThreeArrowsFromQ1ToQ2) {
    Open_Block(0, 0, 20, 20, 1.0, 1.0);
    Plot_Trapezoid_Load(0, 0, 4, 0, 1, 3, 0.2, "q");
    std::string text = Opcodes();
    std::vector<std::string> shafts = Lines_Starting(text, " 1  ");
    ASSERT_EQ(shafts.size(), 3u + 2u);
    // shaft from 0.15 q above the station to q above it
    EXPECT_EQ(shafts[0], " 1  0.000000 0.150000 0.000000 1.000000");
    EXPECT_EQ(shafts[1], " 1  2.000000 0.300000 2.000000 2.000000");
    EXPECT_EQ(shafts[2], " 1  4.000000 0.450000 4.000000 3.000000");
    EXPECT_EQ(shafts[3], " 1  0.000000 0.000000 4.000000 0.000000");
    EXPECT_EQ(shafts[4], " 1  0.000000 1.000000 4.000000 3.000000");
    EXPECT_NE(text.find(" 10 2.000000 1.000000 2.000000 1.000000 210 «q»"_cp), std::string::npos);
    EXPECT_EQ(Lines_Count(text, " 30"), 4);

    header_size = graphic.Text().size();
    Plot_Trapezoid_Load(2, 0, 2, 5, 1, 3, 0.2, "q");
    EXPECT_EQ(Opcodes(), "");
}

TEST_F(Symbol_Test, MemberLoadsStationsAndHeads) {
    Open_Block(0, 0, 2000, 2000, 0.01, 0.01);
    Plot_Member_Load_Normal(0, 0, 100, 0, 10, 20);
    std::string text = Opcodes();
    EXPECT_EQ(Lines_Count(text, " 30"), 2);  // n = 0 becomes 1: arrows at P1 and P2
    EXPECT_EQ(text.rfind(" 1  0.000000 0.000000 1.000000 0.000000\n"
                         " 1  0.000000 0.000000 1.000000 0.000000\n"
                         " 1  0.000000 0.100000 1.000000 0.200000\n",
                         0),
              0u)
        << text;
    // the second arrow: tip P2, tail 20 above, head 0.35 x 20 long and 22 wide
    EXPECT_NE(text.find(" 1  1.000000 0.000000 0.890000 0.070000\n"), std::string::npos) << text;

    header_size = graphic.Text().size();
    Plot_Member_Load_Axial(0, 0, 900, 0, 5, 0);
    text = Opcodes();
    EXPECT_EQ(Lines_Count(text, " 30"), 3);  // stations 0, 1, 2; stops at q = 0
    std::vector<std::string> shafts = Lines_Starting(text, " 1  ");
    ASSERT_EQ(shafts.size(), 1u + 9u);
    EXPECT_EQ(shafts[1], " 1  3.000000 0.000000 0.000000 0.000000");  // forward, one segment
    EXPECT_EQ(shafts[7], " 1  9.000000 0.000000 6.000000 0.000000");

    header_size = graphic.Text().size();
    Plot_Member_Load_Axial(0, 0, 900, 0, 0, 5);
    EXPECT_EQ(Lines_Count(Opcodes(), " 30"), 4);  // the unloaded first station still drawn
    EXPECT_EQ(Lines_Starting(Opcodes(), " 1  ")[1], " 1  0.000000 0.000000 3.000000 0.000000");

    header_size = graphic.Text().size();
    Plot_Set_Fill(0);
    Plot_Member_Load_Vertical(0, 0, 400, 0, 10, 10);
    text = Opcodes();
    EXPECT_EQ(Lines_Count(text, " 30"), 3);
    EXPECT_EQ(Lines_Count(text, " 1  "), 3 + 9);
    EXPECT_EQ(Lines_Count(text, " 20"), 0);

    header_size = graphic.Text().size();
    Plot_Member_Load_Horizontal(0, 0, 0, 400, 10, 30);
    text = Opcodes();
    EXPECT_EQ(text.rfind(" 1  0.000000 0.000000 0.000000 4.000000\n"
                         " 1  -0.100000 0.000000 -0.300000 4.000000\n",
                         0),
              0u)
        << text;
}

}  // namespace
