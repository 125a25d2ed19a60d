// Graphic blocks: the block header with and without captions, the axis
// orientation of the four frame directions, the frame of a turned block, the
// text angle, and refused frames.
#include "output/oligraf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "drawing_fixture.h"
#include "output/oliprim.h"

namespace {

using Graphic_Block_Test = Drawing_Test;

TEST_F(Graphic_Block_Test, HeaderWithoutCaptionsHasKindAndScaledFrame) {
    ASSERT_EQ(Plot_Begin_Oli_Graphic(graphic.file, -10, 0, 190, 80, 0.05, 0.0, nullptr), PLOT_OK);
    EXPECT_EQ(graphic.Text(),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.500000 9.500000 0.000000 4.000000\n");
    const Plot_State* s = Plot_Get_State();
    EXPECT_EQ(s->graphic_file, graphic.file);
    EXPECT_DOUBLE_EQ(s->scale_min, 0.05);
    EXPECT_DOUBLE_EQ(s->scale_max, 0.05);
    EXPECT_DOUBLE_EQ(s->text_unit, 6.0);
    Oli_Graphic_Block block = Read_Block();
    EXPECT_EQ(block.kind, -1);
    EXPECT_DOUBLE_EQ(block.frame[1], 9.5);
    EXPECT_DOUBLE_EQ(block.frame[3], 4.0);
}

TEST_F(Graphic_Block_Test, AxisOrientationOfTheFourFrameDirections) {
    struct Case {
        double x1, y1, x2, y2;
        int x_direction, flip_mode, y_down;
        double axis_sign;
    };
    const Case cases[] = {
        {0, 0, 15, 26, 1, 0, 0, +1.0},
        {0, 26, 15, 0, 1, 2, 1, -1.0},
        {15, 0, 0, 26, 3, 0, 0, -1.0},
        {15, 26, 0, 0, 3, 2, 1, +1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        ASSERT_EQ(Plot_Begin_Oli_Graphic(nullptr, c.x1, c.y1, c.x2, c.y2, 1.0, 0.0, nullptr),
                  PLOT_OK);
        const Plot_State* s = Plot_Get_State();
        EXPECT_EQ(s->x_direction, c.x_direction);
        EXPECT_EQ(s->flip_mode, c.flip_mode);
        EXPECT_EQ(s->y_down, c.y_down);
        EXPECT_EQ(s->axis_sign, c.axis_sign);
        EXPECT_EQ(s->flip_sum, 26.0);
    }
}

TEST_F(Graphic_Block_Test, BlockStartResetsTextAngleAndRaisedDimension) {
    Plot_Get_State()->text_angle = 1.0;
    Plot_Get_State()->dimension_raised = 1;
    Plot_Begin_Oli_Graphic_XY(graphic.file, 0, 0, 10, 10, 0.1, 0.05, 0.5, nullptr);
    const Plot_State* s = Plot_Get_State();
    EXPECT_EQ(s->text_angle, 0.0);
    EXPECT_EQ(s->dimension_raised, 0);
    EXPECT_EQ(s->rotation, 0.5);
    EXPECT_DOUBLE_EQ(s->scale_min, 0.05);
    EXPECT_DOUBLE_EQ(s->scale_max, 0.1);
    EXPECT_DOUBLE_EQ(s->text_unit, 3.0);
}

TEST_F(Graphic_Block_Test, TinyRotationKeepsTheFrameAndQuarterTurnExtendsIt) {
    // 0.0004 rad rounds to no rotation: the frame is written as given.
    Open_Block(0, 0, 10, 5, 1.0, 1.0, 0.0004);
    EXPECT_NE(graphic.Text().find("\n0.000000 10.000000 0.000000 5.000000\n"), std::string::npos);
    EXPECT_EQ(Plot_Get_State()->rotation, 0.0004);

    // A quarter turn: (x, y) becomes (y, -x); each axis keeps its direction.
    Memory_File turned;
    ASSERT_EQ(Plot_Begin_Oli_Graphic(turned.file, 0, 0, 10, 5, 2.0, M_PI / 2, nullptr), PLOT_OK);
    EXPECT_NE(turned.Text().find("\n0.000000 10.000000 -20.000000 0.000000\n"),
              std::string::npos);
    EXPECT_EQ(Plot_Get_State()->flip_sum, -10.0);
    EXPECT_EQ(Plot_Get_State()->axis_sign, 1.0);

    // A frame given downward keeps running downward after the turn.
    Memory_File down;
    ASSERT_EQ(Plot_Begin_Oli_Graphic(down.file, 0, 5, 10, 0, 1.0, M_PI / 2, nullptr), PLOT_OK);
    EXPECT_NE(down.Text().find("\n0.000000 5.000000 0.000000 -10.000000\n"), std::string::npos);
    EXPECT_EQ(Plot_Get_State()->y_down, 1);
}

TEST_F(Graphic_Block_Test, CaptionsOneAndFiveGiveTheirFlagLines) {
    Block_Captions captions;
    std::memset(&captions, 0, sizeof captions);
    std::strcpy(captions.captions[0], "Ansicht");
    std::strcpy(captions.captions[4], "M 1:20");
    ASSERT_EQ(Plot_Begin_Oli_Graphic(graphic.file, 0, 0, 1, 1, 1.0, 0.0, &captions), PLOT_OK);
    EXPECT_EQ(graphic.Text(),
              "#SHOWGRAFIC\n 1 0 0\n Ansicht\n 0 1 0\n M 1:20\n-1\n"
              "0.000000 1.000000 0.000000 1.000000\n");
    Oli_Graphic_Block block = Read_Block();
    ASSERT_EQ(block.captions[0].size(), 1u);
    EXPECT_EQ(block.captions[0][0], "Ansicht");
    ASSERT_EQ(block.captions[1].size(), 1u);
    EXPECT_EQ(block.captions[1][0], "M 1:20");
}

TEST_F(Graphic_Block_Test, CaptionStaysInItsFieldAndOnItsLine) {
    Block_Captions captions;
    std::memset(&captions, 0, sizeof captions);
    std::memset(captions.captions[1], 'A', BLOCK_CAPTION_SIZE);  // no terminator at all
    captions.captions[2][0] = 'B';                               // read beyond: would add "B"
    std::strcpy(captions.captions[3], "Zeile 1\nZeile 2");
    ASSERT_EQ(Plot_Begin_Oli_Graphic(graphic.file, 0, 0, 1, 1, 1.0, 0.0, &captions), PLOT_OK);
    std::vector<std::string> lines = Split_Lines(graphic.Text());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], " 0 1 1");
    EXPECT_EQ(lines[2], " " + std::string(BLOCK_CAPTION_SIZE, 'A'));
    EXPECT_EQ(lines[3], " B");
    EXPECT_EQ(lines[4], " 1 0 0");
    EXPECT_EQ(lines[5], " Zeile 1");
    Read_Block();
}

TEST_F(Graphic_Block_Test, TextAngleIsReducedAboveTwoPiAndSignedByTheAxes) {
    struct Case {
        double y2;  // 10: both axes the same way, -10: y runs down
        double angle, expected;
    };
    const Case cases[] = {
        {10, 7.0, 7.0 - 2 * M_PI},
        {-10, 7.0, -7.0},
        {10, 2 * M_PI, 2 * M_PI},  // exactly one turn stays
        {10, -1.0, -1.0},          // negative angles are not raised
        {10, 20.0, 20.0 - 6 * M_PI},
        {10, std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Plot_Begin_Oli_Graphic(nullptr, 0, 0, 10, c.y2, 1.0, 0.0, nullptr);
        Plot_Set_Text_Angle(c.angle);
        EXPECT_NEAR(Plot_Get_Text_Angle(), c.expected, 1e-12);
    }
    // A huge angle ends (no turn-by-turn loop) within one turn.
    Plot_Begin_Oli_Graphic(nullptr, 0, 0, 10, 10, 1.0, 0.0, nullptr);
    Plot_Set_Text_Angle(1e300);
    EXPECT_GE(Plot_Get_Text_Angle(), 0.0);
    EXPECT_LE(Plot_Get_Text_Angle(), 2 * M_PI);
}

TEST_F(Graphic_Block_Test, NonFiniteFrameIsRefusedAndStopsTheStream) {
    Open_Block(0, 0, 1, 1, 1.0, 1.0);
    const double inf = std::numeric_limits<double>::infinity();
    Memory_File other;
    EXPECT_EQ(Plot_Begin_Oli_Graphic(other.file, 0, 0, inf, 1, 1.0, 0.0, nullptr), PLOT_ERR_VALUE);
    EXPECT_EQ(Plot_Begin_Oli_Graphic(other.file, 0, 0, 1, 1, NAN, 0.0, nullptr), PLOT_ERR_VALUE);
    EXPECT_EQ(other.Text(), "");
    EXPECT_EQ(Plot_Get_State()->graphic_file, nullptr);
    Plot_Line(0, 0, 1, 1);  // no stream: nothing anywhere
    EXPECT_EQ(Opcodes(), "");
    EXPECT_EQ(other.Text(), "");
}

TEST_F(Graphic_Block_Test, BlockWithoutFileSetsTheStateOnly) {
    Open_Block(0, 0, 1, 1, 1.0, 1.0);
    ASSERT_EQ(Plot_Begin_Oli_Graphic(nullptr, 0, 26, 15, 0, 0.5, 0.0, nullptr), PLOT_OK);
    EXPECT_EQ(Plot_Get_State()->graphic_file, nullptr);
    EXPECT_EQ(Plot_Get_State()->flip_sum, 26.0);
    EXPECT_EQ(Opcodes(), "");
}

}  // namespace
