// Drawing primitives: a golden block drawn into both targets, the y mirror of
// the plot file, polygons and their counts, rectangles ordered along the
// block's axes, arcs on their angle grid, texts with their opcodes and
// alignments, labelled boxes, areas with holes, refused coordinates, the
// filling legend, and no writes to a closed document.
#include "output/oliprim.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "output/olidim.h"
#include "output/oligraf.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

using Primitive_Test = Drawing_Test;

// The opcode lines of a text that begin with the prefix.
std::vector<std::string> Lines_With(const std::string& text, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : Split_Lines(text))
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

// The vertices of the " 1" lines of a text (start of the first line, then
// the end of every line); each line must start where the last one ended.
std::vector<std::pair<double, double>> Line_Path(const std::string& text) {
    std::vector<std::pair<double, double>> path;
    for (const std::string& line : Lines_With(text, " 1  ")) {
        std::vector<double> v = Numbers_Of(line);
        EXPECT_EQ(v.size(), 5u);
        if (v.size() != 5) break;
        if (path.empty()) path.push_back({v[1], v[2]});
        EXPECT_NEAR(path.back().first, v[1], 1e-6);
        EXPECT_NEAR(path.back().second, v[2], 1e-6);
        path.push_back({v[3], v[4]});
    }
    return path;
}

double Degrees_Of(const std::pair<double, double>& p) {
    double a = std::atan2(p.second, p.first) * 180.0 / M_PI;
    return a < -1e-9 ? a + 360.0 : a;
}

// ---- Both targets ------------------------------------------------------------

TEST_F(Primitive_Test, GoldenBlockIntoBothTargetsOfAYDownBlock) {
    Open_Both(0, 26, 15, 0, 0.5, 0.5);
    Plot_Set_Filling(2);
    Plot_Set_Pen(3);
    EXPECT_EQ(Plot_Line(1, 2, 3, 4), PLOT_OK);
    const double xs[3] = {1, 4, 1}, ys[3] = {1, 1, 3};
    EXPECT_EQ(Plot_Polygon(3, xs, ys), PLOT_OK);
    EXPECT_EQ(Plot_Rectangle(5, 5, 1, 1), PLOT_OK);
    EXPECT_EQ(Plot_Text_Centred(2, 3, "Maß"_cp), PLOT_OK);
    Plot_Set_Text_Angle(0.5);
    EXPECT_EQ(Plot_Text_Rotated(6, 7, "A"), PLOT_OK);
    EXPECT_EQ(Plot_Arc(10, 10, 4, 0, 20), PLOT_OK);
    Plot_Graphic_Printf(" -1\n");

    const std::string golden_block = R"(#SHOWGRAFIC
 0 0 0
 0 0 0
-1
0.000000 7.500000 13.000000 0.000000
 1  0.500000 1.000000 1.500000 2.000000
 18 3 0.500000 0.500000 2.000000 0.500000 0.500000 1.500000 
 24  0.500000 2.500000 2.500000 0.500000
 9 1.000000 1.500000 1.000000 1.500000 210 «Maß»
 14 -28.647890 0
 3 3.000000 3.500000 «A»
 1  6.000000 5.000000 5.995185 5.098017
 1  5.995185 5.098017 5.980785 5.195090
 1  5.980785 5.195090 5.956940 5.290285
 1  5.956940 5.290285 5.939693 5.342020
 -1
)"_cp;
    const std::string golden_entities = R"(-line @1 ( @1 1.000000 24.000000 ) #2 3 0 1 0.0
-point @2 3.000000 22.000000
-area / 0 2
 3
 0 ( @2 ( @3 1.000000 25.000000 ) #4 3 0 1 0.0 )
 0 ( @3 ( @4 4.000000 25.000000 ) #5 3 0 1 0.0 )
 0 ( @4 ( @5 1.000000 23.000000 ) #3 3 0 1 0.0 )
-area / 0 2
 4
 0 ( @5 ( @6 1.000000 21.000000 ) #7 3 0 0 0.0 )
 0 ( @6 ( @7 1.000000 25.000000 ) #8 3 0 0 0.0 )
 0 ( @7 ( @8 5.000000 25.000000 ) #9 3 0 0 0.0 )
 0 ( @8 ( @9 5.0000 21.0000 ) #6 3 0 0 0.0 )
-text / 1 4 0 2 1 5 2.000000 23.000000 0. 1.2 0. 0.
    «Maß»
-text / 1 2 0 2 1 7 6.000000 19.000000 -28.647890 1.2 0. 0.
    «A»
-opengroup
-line @9 ( @10 12.000000 16.000000 ) #11 3 0 1 0.0
-point @11 11.990369 15.803966
-line @10 ( @12 11.990369 15.803966 ) #13 3 0 1 0.0
-point @13 11.961571 15.609819
-line @11 ( @14 11.961571 15.609819 ) #15 3 0 1 0.0
-point @15 11.913881 15.419431
-line @12 ( @16 11.913881 15.419431 ) #17 3 0 1 0.0
-point @17 11.879385 15.315960
-closegroup
)"_cp;
    EXPECT_EQ(graphic.Text(), golden_block);
    EXPECT_EQ(Entities(), golden_entities);

    std::string text = graphic.Text();
    Oli_Document document;
    ASSERT_EQ(Oli_Read_Document_Text(text.data(), text.size(), &document, nullptr), OLI_READ_OK);
    ASSERT_EQ(document.blocks.size(), 1u);
    EXPECT_EQ(document.blocks[0].graphic->opcodes.size(), 10u);
    EXPECT_EQ(document.blocks[0].graphic->opcodes[3].text, "Maß"_cp);
}

TEST_F(Primitive_Test, LineWithOnlyTheGraphicStreamLeavesThePlotNumbering) {
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    EXPECT_EQ(Plot_Line(1, 2, 3, 4), PLOT_OK);
    EXPECT_EQ(Opcodes(), " 1  1.000000 2.000000 3.000000 4.000000\n");
    EXPECT_EQ(Plot_Get_State()->next_point_id, 1);
    EXPECT_EQ(Plot_Get_State()->next_element_id, 1);
}

TEST_F(Primitive_Test, PlotMirrorsYInAYDownBlockButTheStreamDoesNot) {
    Open_Both(0, 26, 15, 0, 1.0, 1.0);
    Plot_Line(1, 2, 3, 4);
    EXPECT_EQ(Opcodes(), " 1  1.000000 2.000000 3.000000 4.000000\n");
    EXPECT_EQ(Entities(),
              "-line @1 ( @1 1.000000 24.000000 ) #2 0 0 1 0.0\n-point @2 3.000000 22.000000\n");
}

TEST_F(Primitive_Test, ScalesApplySeparatelyAndRoundCircleKeepsItsShape) {
    Open_Block(0, 0, 100, 100, 0.1, 0.05);
    Plot_Line(10, 10, 20, 20);
    EXPECT_EQ(Opcodes(), " 1  1.000000 0.500000 2.000000 1.000000\n");

    auto quarter_point = [&](bool round) {
        size_t at = graphic.Text().size();
        if (round)
            Plot_Filled_Round_Circle(0, 0, 20);
        else
            Plot_Filled_Circle(0, 0, 20);
        std::vector<double> v = Numbers_Of(graphic.Text().substr(at));
        EXPECT_EQ(v.size(), 2u + 64u);  // opcode, count, 32 points
        EXPECT_EQ(v[1], 32);
        EXPECT_NEAR(v[2], 1.0, 1e-6);  // angle 0: radius times scale_x
        return v[2 + 2 * 8 + 1];       // angle pi/2: y of the top point
    };
    EXPECT_NEAR(quarter_point(false), 0.5, 1e-6);  // an ellipse on paper
    EXPECT_NEAR(quarter_point(true), 1.0, 1e-6);   // round on paper
}

TEST_F(Primitive_Test, TurnedBlockTurnsEveryPointAndLeavesTheCallersArrays) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0, M_PI / 2);
    const double xs[3] = {1, 2, 3}, ys[3] = {4, 5, 6};
    Plot_Set_Filling(0);
    Plot_Polygon(3, xs, ys);
    // (x, y) becomes (y, -x).
    EXPECT_EQ(Opcodes(), " 18 3 4.000000 -1.000000 5.000000 -2.000000 6.000000 -3.000000 \n");
    EXPECT_EQ(xs[0], 1);
    EXPECT_EQ(ys[2], 6);
    double xmin, ymin, xmax, ymax;
    Plot_Get_Bounds(&xmin, &ymin, &xmax, &ymax);  // model points, before turning
    EXPECT_EQ(xmin, 1);
    EXPECT_EQ(ymax, 6);
}

// ---- Polygons, polylines and rectangles ----------------------------------------

TEST_F(Primitive_Test, PolygonCountsAndFillings) {
    struct Case {
        int filling, n;
        bool graphic, plot;
        int rows;
    };
    const Case cases[] = {
        {2, 3, true, true, 3},    // three edge rows, the last refers to the first point
        {-1, 3, true, false, 0},  // no filling: the graphic block only
        {2, 1, true, true, 1},
        {2, 0, false, false, 0},  // no points: nothing, and no point -1 is read
        {2, -1, false, false, 0},
    };
    const double xs[3] = {1, 3, 0}, ys[3] = {2, -4, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "filling " << c.filling << " n " << c.n);
        Plot_Reset_State();
        Memory_File g, p;
        ASSERT_EQ(Plot_Open(p.file, 0, 0, 10, 10, 1.0, 0.0, "T"), PLOT_OK);
        size_t at = p.Text().size();
        Plot_Begin_Oli_Graphic(g.file, 0, 0, 10, 10, 1.0, 0.0, nullptr);
        size_t g_at = g.Text().size();
        Plot_Set_Filling(c.filling);
        EXPECT_EQ(Plot_Polygon(c.n, xs, ys), PLOT_OK);
        std::string opcodes = g.Text().substr(g_at), entities = p.Text().substr(at);
        EXPECT_EQ(opcodes.find(" 18 ") == 0, c.graphic) << opcodes;
        EXPECT_EQ(entities.find("-area / 0 2\n") == 0, c.plot) << entities;
        EXPECT_EQ(Count_Of(entities, " 0 ( @"), c.rows);
        if (c.rows == 3) {
            EXPECT_NE(entities.find("0.000000 0.000000 ) #1 0 0 1 0.0 )\n"), std::string::npos);
        }
        if (!c.graphic) {
            EXPECT_EQ(opcodes, "");
            EXPECT_EQ(Plot_Get_State()->next_point_id, 1);
            double xmin;
            Plot_Get_Bounds(&xmin, nullptr, nullptr, nullptr);
            EXPECT_EQ(xmin, 1e100);
        }
    }
}

TEST_F(Primitive_Test, PolygonBoundsAndFilledPolygonFollowsFill) {
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    const double xs[3] = {1, 3, 0}, ys[3] = {2, -4, 0};
    Plot_Set_Fill(0);
    Plot_Filled_Polygon(3, xs, ys);
    EXPECT_EQ(Opcodes(), "");
    Plot_Set_Fill(1);
    Plot_Filled_Polygon(3, xs, ys);
    Plot_Text(100, 100, "not in the bounds");
    double b[4];
    Plot_Get_Bounds(&b[0], &b[1], &b[2], &b[3]);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], -4);
    EXPECT_EQ(b[2], 3);
    EXPECT_EQ(b[3], 2);
}

TEST_F(Primitive_Test, PolylineCountsGiveTheirLines) {
    struct Case {
        int n, lines;
    };
    const Case cases[] = {{-3, 2}, {3, 3}, {2, 2}, {-2, 1}, {-1, 0}, {0, 0}, {1, 0}};
    const double xs[3] = {0, 10, 10}, ys[3] = {0, 0, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Plot_Reset_State();
        Memory_File g, p;
        Plot_Open(p.file, 0, 0, 10, 10, 1.0, 0.0, "T");
        Plot_Begin_Oli_Graphic(g.file, 0, 0, 10, 10, 1.0, 0.0, nullptr);
        EXPECT_EQ(Plot_Polyline(c.n, xs, ys), PLOT_OK);
        EXPECT_EQ(Count_Of(g.Text(), "\n 1  "), c.lines);
        EXPECT_EQ(Count_Of(p.Text(), "-line @"), c.lines);
    }
    // The closing line runs from the first point to the last.
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    Plot_Polyline(3, xs, ys);
    EXPECT_EQ(Lines_With(Opcodes(), " 1  ").back(), " 1  0.000000 0.000000 10.000000 5.000000");
}

TEST_F(Primitive_Test, RectangleCornersFollowTheBlockAxes) {
    struct Case {
        double x1, y1, x2, y2;
        const char* corners;
    };
    const Case cases[] = {
        {0, 0, 10, 10, " 24  1.000000 1.000000 5.000000 5.000000"},
        {0, 10, 10, 0, " 24  1.000000 5.000000 5.000000 1.000000"},
        {10, 0, 0, 10, " 24  5.000000 1.000000 1.000000 5.000000"},
        {10, 10, 0, 0, " 24  5.000000 5.000000 1.000000 1.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corners);
        Memory_File g;
        Plot_Begin_Oli_Graphic(g.file, c.x1, c.y1, c.x2, c.y2, 1.0, 0.0, nullptr);
        size_t at = g.Text().size();
        Plot_Rectangle(5, 5, 1, 1);
        EXPECT_EQ(g.Text().substr(at), std::string(c.corners) + "\n");
        Plot_Release_Graphic_File(g.file);
    }
}

TEST_F(Primitive_Test, RectangleWithHoleInsideAndTouching) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0);
    Plot_Set_Filling(1);
    EXPECT_EQ(Plot_Rectangle_With_Hole(0, 0, 10, 10, 7, 8, 2, 3), PLOT_OK);
    EXPECT_EQ(Opcodes(),
              " 24  0.000000 0.000000 10.000000 10.000000\n 20  0\n"
              " 24  2.000000 3.000000 7.000000 8.000000\n");
    std::string e = Entities();
    EXPECT_EQ(e.find("-area / 1 1\n 4\n"), 0u);
    EXPECT_NE(e.find(" 0 ( @4 ( @4 10.0000 0.0000 ) #1 0 0 0 0.0 )\n 4\n"
                     " 0 ( @5 ( @5 2.000000 3.000000 ) #6 0 0 0 0.0 )\n"),
              std::string::npos);
    EXPECT_NE(e.find(" 0 ( @8 ( @8 7.000000 3.000000 ) #5 0 0 0 0.0 )\n"), std::string::npos);

    // A hole reaching the outer edge is no hole.
    size_t g_at = graphic.Text().size(), p_at = plot.Text().size();
    Plot_Rectangle_With_Hole(0, 0, 10, 10, 0, 2, 5, 5);
    EXPECT_EQ(Count_Of(graphic.Text().substr(g_at), " 24 "), 1);
    EXPECT_EQ(plot.Text().substr(p_at).find("-area / 0 1\n 4\n"), 0u);
}

// ---- Circles, rings, areas -------------------------------------------------------

TEST_F(Primitive_Test, FilledCirclePlotsTwoHalfCircleEdges) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0);
    Plot_Set_Pen(2);
    EXPECT_EQ(Plot_Filled_Circle(5, 5, 4), PLOT_OK);
    EXPECT_EQ(Lines_With(Opcodes(), " 18 32 7.000000 5.000000 ").size(), 1u);
    EXPECT_NE(Opcodes()[Opcodes().size() - 2], ' ');  // the line end without a blank
    EXPECT_EQ(Entities(),
              "-opengroup\n-area / 0 0\n 2\n"
              " 0 ( @1 ( @1 5.000000 7.000000 ) #2 2 0 0 2.000000 )\n"
              " 0 ( @2 ( @2 5.000000 3.000000 ) #1 2 0 0 2.000000 )\n-closegroup\n");
    // No filling: the graphic circle only. A diameter of 0: no plot area, and
    // the plot stays sound.
    Plot_Set_Filling(-1);
    size_t p_at = plot.Text().size();
    Plot_Filled_Circle(5, 5, 4);
    Plot_Set_Filling(0);
    EXPECT_EQ(Plot_Filled_Circle(5, 5, 0), PLOT_OK);
    EXPECT_EQ(plot.Text().size(), p_at);
    EXPECT_EQ(Plot_Close(), PLOT_OK);
    plot.Closed();
}

TEST_F(Primitive_Test, FilledRingHasTheInnerCircleAsHole) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0);
    Plot_Filled_Ring(0, 0, 4, 2);
    std::vector<double> v = Numbers_Of(Opcodes());
    ASSERT_EQ(v.size(), 2u + 132u);
    EXPECT_EQ(v[1], 66);
    EXPECT_NEAR(v[2 + 2 * 32], 2.0, 1e-6);  // the outer circle closes at 2 pi
    EXPECT_NEAR(v[2 + 2 * 33], 1.0, 1e-6);  // the inner one starts
    std::string e = Entities();
    EXPECT_EQ(e.find("-opengroup\n-area / 1 0\n 2\n"), 0u);
    EXPECT_NE(e.find(" 2\n 0 ( @3 ( @3 0.000000 1.000000 ) #4 0 0 0 1.000000 )\n"),
              std::string::npos);
    double xmax;
    Plot_Get_Bounds(nullptr, nullptr, &xmax, nullptr);
    EXPECT_EQ(xmax, 4);  // centre plus the outer diameter
}

TEST_F(Primitive_Test, AreaWithPolygonAndCircleHoles) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0);
    Plot_Set_Filling(3);
    const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    const double hx[3] = {1, 3, 1}, hy[3] = {1, 1, 3};
    const int counts[2] = {3, 0};  // the empty hole is left out
    const double* hxs[2] = {hx, nullptr};
    const double* hys[2] = {hy, nullptr};
    const double cx[2] = {7, 5}, cy[2] = {7, 5}, areas[2] = {M_PI, 0.0};
    EXPECT_EQ(Plot_Area_With_Holes(4, xs, ys, 2, counts, hxs, hys, 2, cx, cy, areas), PLOT_OK);
    std::vector<std::string> lines = Split_Lines(Opcodes());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 6), " 18 4 ");
    EXPECT_EQ(lines[1], " 20  0");
    EXPECT_EQ(lines[2].substr(0, 6), " 18 3 ");
    EXPECT_EQ(lines[3].substr(0, 24), " 18 32 8.000000 7.000000");
    std::string e = Entities();
    EXPECT_EQ(e.find("-area / 2 3\n 4\n"), 0u);
    EXPECT_NE(e.find(" 0 ( @4 ( @4 0.000000 10.000000 ) #1 0 0 0 0.0 )\n 3\n"), std::string::npos)
        << e;
    EXPECT_NE(e.find(" 2\n 0 ( @8 ( @8 7.000000 8.000000 ) #9 0 0 0 1.000000 )\n"),
              std::string::npos);
}

// ---- Arcs, sectors, slots, bands, arrows --------------------------------------------

TEST_F(Primitive_Test, ArcsRunOnTheirAngleGrid) {
    struct Case {
        double start, sweep;
        int segments;
        double first_grid, last_angle;  // degrees
    };
    const Case cases[] = {
        {0, 90, 16, 5.625, 90},         // step pi/32
        {0, 270, 24, 11.25, 270},       // step pi/16
        {350, 20, 4, 354.375, 10},      // through 354.375, 360 and 365.625 to 370
        {720, 90, 16, 5.625, 90},       // a start of two turns is reduced first
        {1430, 20, 4, 354.375, 10},     // 1430 = 4 x 360 - 10
        {-90, 90, 16, 275.625, 0},      // a negative start is raised
        {30, -60, 54, 33.75, 330},      // the end is raised above the start
        {0, 360, 32, 11.25, 0},         // the full circle
        {0, 720, 32, 11.25, 0},         // more than a turn draws the circle once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " sweep " << c.sweep);
        Memory_File g;
        Plot_Begin_Oli_Graphic(g.file, -10, -10, 10, 10, 1.0, 0.0, nullptr);
        size_t at = g.Text().size();
        EXPECT_EQ(Plot_Arc(0, 0, 2, c.start, c.sweep), PLOT_OK);
        std::vector<std::pair<double, double>> path = Line_Path(g.Text().substr(at));
        ASSERT_EQ(static_cast<int>(path.size()), c.segments + 1);
        double start = std::fmod(std::fmod(c.start, 360.0) + 360.0, 360.0);
        EXPECT_NEAR(Degrees_Of(path[0]), start, 1e-4);
        EXPECT_NEAR(Degrees_Of(path[1]), c.first_grid, 1e-4);
        EXPECT_NEAR(std::fmod(Degrees_Of(path.back()), 360.0), c.last_angle, 1e-4);
        for (const auto& p : path) EXPECT_NEAR(std::hypot(p.first, p.second), 1.0, 1e-6);
        Plot_Release_Graphic_File(g.file);
    }
}

TEST_F(Primitive_Test, ArcInThePlotIsOneGroupAndTheGraphicOnlyArcHasNoLines) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0);
    Plot_Arc(5, 5, 2, 0, 90);
    std::string e = Entities();
    EXPECT_EQ(e.find("-opengroup\n"), 0u);
    EXPECT_EQ(Count_Of(e, "-line @"), 16);
    EXPECT_EQ(e.substr(e.size() - 12), "-closegroup\n");

    size_t g_at = graphic.Text().size(), p_at = plot.Text().size();
    Plot_Arc_Graphic_Only(5, 5, 2, 0, 90);
    EXPECT_EQ(plot.Text().substr(p_at), "-opengroup\n-closegroup\n");
    std::vector<std::pair<double, double>> path = Line_Path(graphic.Text().substr(g_at));
    ASSERT_EQ(path.size(), 17u);
    EXPECT_NEAR(path[0].first, 6.0, 1e-6);  // centre added as offset
    EXPECT_NEAR(path.back().second, 6.0, 1e-6);
}

TEST_F(Primitive_Test, FilledSectorStaysWithinItsAngles) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0, 0.3);  // a sector is not turned
    for (double start : {10.0, 730.0}) {
        size_t at = graphic.Text().size();
        Plot_Filled_Sector(0, 0, 2, start, 30);
        std::vector<double> v = Numbers_Of(graphic.Text().substr(at));
        ASSERT_EQ(v.size(), 2u + 2 * 6u);  // centre, start, 11.25, 22.5, 33.75, end
        EXPECT_EQ(v[2], 0);
        EXPECT_EQ(v[3], 0);
        double first = Degrees_Of({v[4], v[5]}), last = Degrees_Of({v[12], v[13]});
        EXPECT_NEAR(first, 10, 1e-4);
        EXPECT_NEAR(last, 40, 1e-4);
        for (size_t i = 4; i + 1 < v.size(); i += 2) {
            double a = Degrees_Of({v[i], v[i + 1]});
            EXPECT_GE(a, 10 - 1e-4);
            EXPECT_LE(a, 40 + 1e-4);
        }
    }
    EXPECT_EQ(Entities(), "-opengroup\n-closegroup\n-opengroup\n-closegroup\n");
}

TEST_F(Primitive_Test, SlotsHaveHalfCircleEndsOnTheLongerSide) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0);
    Plot_Slot_Outline(0, 0, 6, 2);
    std::vector<std::pair<double, double>> path = Line_Path(Opcodes());
    ASSERT_EQ(path.size(), 35u);  // closed: 34 lines
    double xmin = 1e9, xmax = -1e9, ymax = -1e9;
    for (const auto& p : path) {
        xmin = std::fmin(xmin, p.first);
        xmax = std::fmax(xmax, p.first);
        ymax = std::fmax(ymax, p.second);
    }
    EXPECT_NEAR(xmin, -3, 1e-6);
    EXPECT_NEAR(xmax, 3, 1e-6);
    EXPECT_NEAR(ymax, 1, 1e-6);

    size_t g_at = graphic.Text().size(), p_at = plot.Text().size();
    Plot_Filled_Slot(0, 0, 2, 6);  // upright: the ends at top and bottom
    std::vector<double> v = Numbers_Of(graphic.Text().substr(g_at));
    ASSERT_EQ(v.size(), 2u + 68u);
    EXPECT_NEAR(v[2], 1, 1e-6);   // right end of the upper half circle
    EXPECT_NEAR(v[3], 2, 1e-6);
    EXPECT_NEAR(v[2 + 2 * 8 + 1], 3, 1e-6);  // its top
    EXPECT_EQ(plot.Text().size(), p_at);
}

TEST_F(Primitive_Test, BandIsCentredOnItsSegment) {
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    Plot_Band(0, 0, 10, 0, 2, 1);
    std::vector<std::string> lines = Split_Lines(Opcodes());
    ASSERT_EQ(lines.size(), 5u);  // the area and four outline lines
    std::vector<double> v = Numbers_Of(lines[0]);
    const double expected[] = {18, 4, 0, -1, 10, -1, 10, 1, 0, 1};
    ASSERT_EQ(v.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(v[i], expected[i], 1e-6);
    Plot_Set_Fill(0);
    size_t at = graphic.Text().size();
    Plot_Band(0, 0, 0, 10, 2, 0);  // no filling, no outline: nothing
    EXPECT_EQ(graphic.Text().size(), at);
}

TEST_F(Primitive_Test, ArrowHasShaftAndBarbsInABracket) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0);
    Plot_Set_Pen(4);
    Plot_Arrow(0, 0, 10, 0, 2, 1);
    std::vector<std::string> lines = Split_Lines(Opcodes());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[1], " 52");
    EXPECT_EQ(lines[2], " 1  0.000000 0.000000 10.000000 0.000000");
    EXPECT_EQ(lines[3], " 1  0.000000 0.000000 2.000000 0.500000");
    EXPECT_EQ(lines[4], " 1  0.000000 0.000000 2.000000 -0.500000");
    EXPECT_EQ(lines[5], " 31");
    EXPECT_EQ(Plot_Get_State()->pen, 4);
}

// ---- Texts ---------------------------------------------------------------------

TEST_F(Primitive_Test, TextOpcodesAndPlotAlignments) {
    struct Case {
        std::function<int(double, double, const char*)> draw;
        const char* graphic;   // the text's opcode line
        const char* plot;      // the plot text command up to the text angle
    };
    const Case cases[] = {
        {Plot_Text, " 2 1.000000 2.000000 «T»", "-text / 1 2 0 2 1 7 1.000000 2.000000 0. "},
        {Plot_Text_Centred, " 9 1.000000 2.000000 1.000000 2.000000 210 «T»",
         "-text / 1 2 0 2 1 5 1.000000 2.000000 0. "},
        {Plot_Text_Vertical, " 9 1.000000 2.000000 1.000000 2.000000 466 «T»",
         "-text / 1 2 0 2 1 5 1.000000 2.000000 90. "},
        {Plot_Text_Right, " 9 1.000000 2.000000 1.000000 2.000000 212 «T»",
         "-text / 1 2 0 2 1 6 1.000000 2.000000 0. "},
        {Plot_Text_Top_Centred, " 9 1.000000 2.000000 1.000000 2.000000 226 «T»",
         "-text / 1 2 0 2 1 8 1.000000 2.000000 0. "},
        {Plot_Text_Bottom_Centred, " 9 1.000000 2.000000 1.000000 2.000000 202 «T»",
         "-text / 1 2 0 2 1 2 1.000000 2.000000 0. "},
        {Plot_Text_Rotated, " 3 1.000000 2.000000 «T»",
         "-text / 1 2 0 2 1 7 1.000000 2.000000 17.188734 "},
        {Plot_Text_Centred_Angle, " 10 1.000000 2.000000 1.000000 2.000000 210 «T»",
         "-text / 1 2 0 2 1 5 1.000000 2.000000 17.188734 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graphic);
        Plot_Reset_State();
        Memory_File g, p;
        Plot_Open(p.file, 0, 0, 10, 10, 1.0, 0.0, "T");
        Plot_Begin_Oli_Graphic(g.file, 0, 0, 10, 10, 1.0, 0.0, nullptr);
        Plot_Set_Text_Angle(0.3);
        EXPECT_EQ(c.draw(1, 2, "T"), PLOT_OK);
        EXPECT_NE(g.Text().find(std::string("\n") + cp437::From_Utf8(c.graphic) + "\n"),
                  std::string::npos)
            << g.Text();
        EXPECT_NE(p.Text().find(c.plot), std::string::npos) << p.Text();
        bool turned = std::string(c.graphic).rfind(" 3 ", 0) == 0 ||
                      std::string(c.graphic).rfind(" 10 ", 0) == 0;
        EXPECT_EQ(g.Text().find(" 14 17.188734 0\n") != std::string::npos, turned);
    }
}

TEST_F(Primitive_Test, PrintfAlignmentCodes) {
    struct Case {
        int vertical, horizontal, code, plot;
    };
    const Case cases[] = {
        {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 4, 210, 5},
        {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9},
        {7, 7, 225, 5},  // outside the nine pairs: plot 5, graphic top left
        {0, 0, 201, 5}, {4, 9, 209, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertical << "/" << c.horizontal);
        EXPECT_EQ(Plot_Alignment_Code(c.vertical, c.horizontal), c.code);
        EXPECT_EQ(Plot_Plot_Alignment(c.vertical, c.horizontal), c.plot);
    }
    Open_Both(0, 0, 10, 10, 1.0, 1.0);
    Plot_Printf_Text(1, 2, 7, 7, "%d cm", 12);
    EXPECT_EQ(Opcodes(), " 14 0.000000 0\n 10 1.000000 2.000000 1.000000 2.000000 225 «12 cm»\n"_cp);
    EXPECT_NE(Entities().find("-text / 1 6 0 2 1 5 1.000000 2.000000 0.000000 "), std::string::npos);
    size_t at = graphic.Text().size();
    Plot_Printf_Text_Centred(1, 2, 0, 4, "%s", "x");
    EXPECT_EQ(graphic.Text().substr(at), " 9 1.000000 2.000000 1.000000 2.000000 202 «x»\n"_cp);
    // A long text is cut to 255 characters; a line end stays on its line.
    at = graphic.Text().size();
    Plot_Printf_Text_Centred(1, 2, 0, 4, "%s", std::string(300, 'x').c_str());
    EXPECT_NE(graphic.Text().find("«"_cp + std::string(255, 'x') + "»"_cp, at), std::string::npos);
    Plot_Text(0, 0, "a\nb");
    EXPECT_NE(graphic.Text().find("«a b»\n"_cp), std::string::npos);
}

TEST_F(Primitive_Test, TextAnglesInATurnedBlock) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0, 0.5);
    Plot_Set_Text_Angle(0.2);
    Plot_Text_Rotated(1, 0, "R");
    double tx, ty;
    Plot_Rotate_Point(1, 0, 0.5, &tx, &ty);
    char expected[128];
    std::snprintf(expected, sizeof expected, " 3 %f %f ", tx, ty);
    EXPECT_NE(Opcodes().find(" 14 -17.188734 0\n"), std::string::npos);  // text - block angle
    EXPECT_NE(Opcodes().find(expected), std::string::npos);
    EXPECT_NE(Entities().find(" 40.107046 1.2 0. 0.\n"), std::string::npos);  // block + text
}

// ---- Labelled boxes ---------------------------------------------------------------

TEST_F(Primitive_Test, FramedLabelWidthsFollowTheTextLength) {
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    auto box = [&](const char* text) {
        size_t at = graphic.Text().size();
        Plot_Framed_Label(text, 5, 5, 1.0, 2.0);
        std::vector<std::string> rect = Lines_With(graphic.Text().substr(at), " 24 ");
        EXPECT_EQ(rect.size(), 1u);
        std::vector<double> v = Numbers_Of(rect.at(0));
        return std::make_pair(v[3] - v[1], v[4] - v[2]);
    };
    auto one = box("7");
    EXPECT_NEAR(one.first, one.second, 1e-9);
    EXPECT_NEAR(one.second, 0.8, 1e-9);  // twice height / y_scale x 0.8
    auto three = box("123");
    EXPECT_NEAR(three.first / three.second, 2.4, 1e-9);

    size_t at = graphic.Text().size();
    Plot_Framed_Label_Sized(5, 5, 0.3, "A");
    std::vector<std::string> lines = Split_Lines(graphic.Text().substr(at));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], " 13 0.300000");
    EXPECT_EQ(lines[1], " 30");
    EXPECT_EQ(lines[3], " 20  0");
    EXPECT_EQ(lines.back(), " 53");
}

TEST_F(Primitive_Test, CircledLabelDiameter) {
    Open_Block(0, 0, 10, 10, 1.0, 1.0);
    auto diameter = [&](int n) {
        size_t at = graphic.Text().size();
        Plot_Circled_Number(0, 0, 1.0, 2.0, n);
        std::vector<std::string> circle = Lines_With(graphic.Text().substr(at), " 18 32 ");
        EXPECT_EQ(circle.size(), 1u);
        return 2 * Numbers_Of(circle.at(0))[2];
    };
    EXPECT_NEAR(diameter(7), 0.5 * 1.52 * 1.5, 1e-6);
    EXPECT_NEAR(diameter(12), 2 * 0.5 * 1.52, 1e-6);
    std::string text = graphic.Text();
    EXPECT_NE(text.find(" 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 32 "), std::string::npos);
}

// ---- Refused input ---------------------------------------------------------------

TEST_F(Primitive_Test, NonFiniteCoordinatesAreRefusedAndFailThePlot) {
    const double bad_x[3] = {0, NaN, 1}, ys[3] = {0, 0, 1};
    std::vector<std::function<int()>> draws = {
        [] { return Plot_Line(0, 0, NaN, 1); },
        [&] { return Plot_Polygon(3, bad_x, ys); },
        [&] { return Plot_Polyline(3, bad_x, ys); },
        [] { return Plot_Rectangle(0, 0, Inf, 1); },
        [] { return Plot_Filled_Circle(0, 0, Inf); },
        [] { return Plot_Arc(0, 0, 1, NaN, 90); },
        [] { return Plot_Text_Centred(NaN, 0, "x"); },
        [] { return Plot_Text_Rotated(0, Inf, "x"); },
    };
    for (size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        Plot_Reset_State();
        Memory_File g, p;
        Plot_Open(p.file, 0, 0, 10, 10, 1.0, 0.0, "T");
        Plot_Begin_Oli_Graphic(g.file, 0, 0, 10, 10, 1.0, 0.0, nullptr);
        size_t g_at = g.Text().size(), p_at = p.Text().size();
        EXPECT_EQ(draws[i](), PLOT_ERR_VALUE);
        EXPECT_EQ(g.Text().size(), g_at);
        EXPECT_EQ(p.Text().size(), p_at);
        EXPECT_EQ(Plot_Close(), PLOT_ERR_VALUE);
        p.Closed();
    }
}

// ---- Filling legend ---------------------------------------------------------------

TEST_F(Primitive_Test, FillLegendShowsAllPatternsAndLeavesTheDrawingAsItWas) {
    Open_Both(0, 0, 10, 10, 1.0, 1.0);
    Plot_Line(1, 1, 2, 2);
    Memory_File legend;
    std::string plot_before = plot.Text(), graphic_before = graphic.Text();
    double bounds_before[4];
    Plot_Get_Bounds(&bounds_before[0], &bounds_before[1], &bounds_before[2], &bounds_before[3]);

    ASSERT_EQ(Plot_Write_Fill_Legend(legend.file), 0);

    std::string text = legend.Text();
    Oli_Document document;
    Oli_Read_Error error;
    ASSERT_EQ(Oli_Read_Document_Text(text.data(), text.size(), &document, &error), OLI_READ_OK)
        << error.message;
    ASSERT_EQ(document.blocks.size(), 2u);
    ASSERT_EQ(document.blocks[0].type, OLI_BLOCK_SHOWPARA);
    ASSERT_FALSE(document.blocks[0].paragraphs.empty());
    EXPECT_EQ(document.blocks[0].paragraphs[0].lines.at(0),
              "╬bAuswahl an Füllmustern zur Schichtdarstellung im Ausdruck:"_cp);
    const Oli_Graphic_Block& block = *document.blocks[1].graphic;
    EXPECT_EQ(block.frame[0], 0);
    EXPECT_EQ(block.frame[1], 15);
    EXPECT_EQ(block.frame[2], 26);
    EXPECT_EQ(block.frame[3], 0);
    ASSERT_EQ(block.opcodes.size(), 65u * 9u);
    std::vector<std::string> fills, numbers;
    for (const Oli_Opcode& op : block.opcodes) {
        if (op.code == 20 && op.words.size() == 1 && op.words[0] != "0") fills.push_back(op.words[0]);
        if (op.code == 9) numbers.push_back(op.text);
    }
    ASSERT_EQ(fills.size(), 64u);  // patterns 1 .. 64 (0 is the same as the clear fill)
    EXPECT_EQ(fills.front(), "1");
    EXPECT_EQ(fills.back(), "64");
    ASSERT_EQ(numbers.size(), 65u);
    EXPECT_EQ(numbers.back(), "64");
    // Pattern 64: row 10, column 4 (six to a row); its number at the centre of its box.
    const Oli_Opcode& last = block.opcodes[64 * 9 + 8];
    EXPECT_EQ(last.words.at(0), "11.250000");
    EXPECT_EQ(last.words.at(1), "21.000000");

    // The open drawing is as before: same stream, same bounds, nothing in the plot.
    EXPECT_EQ(Plot_Get_State()->graphic_file, graphic.file);
    EXPECT_EQ(Plot_Get_State()->flip_mode, 0);
    EXPECT_EQ(plot.Text(), plot_before);
    EXPECT_EQ(graphic.Text(), graphic_before);
    double b[4];
    Plot_Get_Bounds(&b[0], &b[1], &b[2], &b[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b[i], bounds_before[i]);
    EXPECT_EQ(Plot_Write_Fill_Legend(nullptr), -1);
}

// ---- Closed documents ----------------------------------------------------------------

TEST_F(Primitive_Test, NoPrimitiveWritesToAClosedDocument) {
    char path[] = "/tmp/wt_oli_closed_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    FILE* file = fdopen(fd, "w");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Oli_Begin_Document(file), 0);
    Plot_Begin_Oli_Graphic(file, 0, 0, 10, 10, 1.0, 0.0, nullptr);
    Plot_Line(0, 0, 1, 1);
    Plot_Graphic_Printf(" -1\n");
    // A second stream pushed over it keeps the document as the saved handle.
    Memory_File other;
    Plot_Push_Graphic_File(other.file);
    EXPECT_EQ(Plot_Release_Graphic_File(file), 1);
    Plot_Pop_Graphic_File();
    EXPECT_EQ(Plot_Get_State()->graphic_file, nullptr);
    Plot_Begin_Oli_Graphic(file, 0, 0, 10, 10, 1.0, 0.0, nullptr);
    Plot_Graphic_Printf(" -1\n");
    // Ending the document lets go of its handle by itself.
    EXPECT_EQ(Oli_End_Document(file), 0);
    EXPECT_EQ(Plot_Get_State()->graphic_file, nullptr);
    EXPECT_EQ(Plot_Release_Graphic_File(file), 0);
    std::fclose(file);

    // The handle is gone: every primitive and dimension draws nowhere (a
    // write to the closed handle would be caught by the address sanitizer).
    EXPECT_EQ(Plot_Get_State()->graphic_file, nullptr);
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    EXPECT_EQ(Plot_Line(0, 0, 5, 5), PLOT_OK);
    EXPECT_EQ(Plot_Polygon(3, xs, ys), PLOT_OK);
    EXPECT_EQ(Plot_Text_Centred_Angle(1, 1, "x"), PLOT_OK);
    EXPECT_EQ(Plot_Circled_Number(1, 1, 0.3, 1.0, 4), PLOT_OK);
    Plot_Dimension(0, 0, 10, 0, 0.1, 1, 0);
    Plot_Push_Graphic_File(nullptr);
    Plot_Pop_Graphic_File();
    EXPECT_EQ(Plot_Get_State()->graphic_file, nullptr);
    EXPECT_EQ(Plot_Release_Graphic_File(nullptr), 0);

    FILE* in = std::fopen(path, "r");
    ASSERT_NE(in, nullptr);
    std::string text;
    int ch;
    while ((ch = std::fgetc(in)) != EOF) text += static_cast<char>(ch);
    std::fclose(in);
    std::remove(path);
    EXPECT_EQ(Count_Of(text, "#SHOWGRAFIC"), 2);
    EXPECT_EQ(Count_Of(text, "\n 1  "), 1);
    EXPECT_EQ(other.Text(), "");
}

}  // namespace
