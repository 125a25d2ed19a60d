// Graphics core and plot files: golden plots with both headers, the clamps
// of the settings, numbering per file, colours and their lightening, the
// graphic-stream opcodes of the core, write errors and refused coordinates.
#include "output/uoliplot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/uoliplot_file.h"
#include "platform/cp437.h"
#include "platform/colours.h"
#include "platform/host.h"
#include "platform/pixel.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Everything written to a FILE* opened on memory. A plot still holding the
// file is dropped before the file is closed; after the core closed the file
// (Plot_Close) call Closed().
struct Captured {
    char* data = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&data, &size);
    ~Captured() {
        if (file) {
            if (Plot_Get_State()->plot_file == file) Plot_Get_State()->plot_file = nullptr;
            std::fclose(file);
        }
        std::free(data);
    }
    void Closed() { file = nullptr; }
    std::string Text() {
        if (file) std::fflush(file);
        return std::string(data, size);
    }
};

class PlotTest : public ::testing::Test {
protected:
    Kit_Scratch scratch{"wt_plot"};
    const std::string dir = scratch.path();
    void SetUp() override { Plot_Reset_State(); }
    void TearDown() override { Plot_Reset_State(); }
    std::string Path(const char* name) const { return dir + "/" + name; }

    // Opens a grey plot of a 200 x 100 frame at 1:2000 on a new file.
    std::string Open_Plot(const char* name) {
        std::string path = Path(name);
        FILE* f = Plot_Create_File(path.c_str());
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(Plot_Open(f, 0, 0, 200, 100, 0.05, 0.0, "%s", "T"), PLOT_OK);
        return path;
    }
    // The entity section of a closed plot file.
    static std::string Entities(const std::string& path) {
        std::string text = Kit_Read_File(path);
        size_t at = text.find("*ENTITIES\n");
        return at == std::string::npos ? std::string() : text.substr(at);
    }
};

std::string Golden(const char* name) {
    return Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/output/data/" + name);
}

// ---- Golden plots ------------------------------------------------------------

TEST_F(PlotTest, GreyPlotIsByteIdenticalToGolden) {
    std::string path = Path("W101.SPF");
    FILE* f = Plot_Create_File(path.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Plot_Open(f, 0, 0, 200, 100, 0.05, 0.0, "Wand %s", "W1"), PLOT_OK);
    Plot_Set_Pen(9);
    Plot_Set_Linetype(2);
    EXPECT_EQ(Plot_File_Line(10, 20, 110.5, -0.0000001), PLOT_OK);
    Plot_Set_Layer(3);
    Plot_Set_Filling(2);
    const double ox[] = {0, 0, 100, 100}, oy[] = {0, 50, 50, 0};
    const double hx[] = {20, 20, 60, 60}, hy[] = {10, 30, 30, 10};
    Plot_Ring rect[2] = {{PLOT_RING_RECTANGLE, 4, ox, oy, 0}, {PLOT_RING_STRAIGHT, 4, hx, hy, 0}};
    EXPECT_EQ(Plot_File_Area(2, rect), PLOT_OK);
    Plot_Set_Font(4);
    EXPECT_EQ(Plot_File_Text(50, 25, 5, "90.", 0, "Öffnung"_cp), PLOT_OK);
    Plot_File_Open_Group();
    const double cx[] = {150}, cy[] = {50};
    Plot_Ring circle = {PLOT_RING_CIRCLE, 1, cx, cy, 10};
    EXPECT_EQ(Plot_File_Area(1, &circle), PLOT_OK);
    Plot_File_Close_Group();
    ASSERT_EQ(Plot_Close(), 0);

    std::string expected = Golden("plot_grey.spf");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Kit_Read_File(path), expected);
    EXPECT_EQ(scratch.Names(), std::set<std::string>{"W101.SPF"});  // no temporary left
}

TEST_F(PlotTest, ColourPlotIsByteIdenticalToGolden) {
    std::string path = Path("W102.SPF");
    FILE* f = Plot_Create_File(path.c_str());
    ASSERT_NE(f, nullptr);
    // Rotated by a quarter turn: the header is sized for the turned frame.
    ASSERT_EQ(Plot_Open_Colour(f, 0, 0, 200, 100, 0.02, M_PI / 2, "Schnitt %d", 2), PLOT_OK);
    // A graphic block whose y axis runs down from 100 mirrors every plot y.
    Plot_Get_State()->flip_mode = 2;
    Plot_Get_State()->flip_sum = 100;
    Plot_Set_Pen(99);
    Plot_Set_Linetype(7);
    Plot_File_Line(0, 0, 30.25, 70);
    Plot_Set_Filling(99);
    const double tx[] = {0, 80, 40}, ty[] = {0, 0, 60};
    const double cx[] = {40}, cy[] = {20};
    Plot_Ring rings[2] = {{PLOT_RING_POLYGON, 3, tx, ty, 0}, {PLOT_RING_CIRCLE, 1, cx, cy, 5}};
    Plot_File_Area(2, rings);
    Plot_Set_Font(12);
    Plot_File_Text(12.3456789, 48, 7, nullptr, 33.3333333, "Maß 1:20"_cp);
    Plot_File_Open_Group();
    Plot_File_Line(0, 0, 10, 10);
    Plot_File_Line(10, 10, 20, 0);
    Plot_File_Close_Group();
    ASSERT_EQ(Plot_Close(), 0);
    EXPECT_EQ(Kit_Read_File(path), Golden("plot_colour.spf"));
}

TEST_F(PlotTest, HeaderSizesTheRotatedFrameOnPaper) {
    Captured out;
    ASSERT_EQ(Plot_Open(out.file, -10, -20, 190, 80, 0.05, 0.0, "x"), PLOT_OK);
    std::string text = out.Text();
    EXPECT_NE(text.find("zorv-Grafvell (1.0)A\nx\n10.000000 5.000000\n0\n\n*TABLES\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 0 «1:2000» 2000 0 0.500000 1.000000 0 0.0 0.0 0 0.0 0.0\n"_cp),
              std::string::npos);
    EXPECT_NE(text.find("*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n"), std::string::npos);
    EXPECT_EQ(Plot_Close(), 0);
    out.Closed();
    EXPECT_EQ(out.Text().substr(text.size()), "*EOI\n\n");

    // The same frame turned by -90 degrees: (x, y) -> (-y, x).
    Captured turned;
    ASSERT_EQ(Plot_Open(turned.file, -10, -20, 190, 80, 0.05, -M_PI / 2, "x"), PLOT_OK);
    text = turned.Text();
    EXPECT_NE(text.find("x\n5.000000 10.000000\n"), std::string::npos);
    EXPECT_NE(text.find("» 2000 0 4.000000 0.500000 "_cp), std::string::npos);
}

TEST_F(PlotTest, TitleIsCutAt255Characters) {
    Captured out;
    std::string long_title(400, 'a');
    Plot_Open(out.file, 0, 0, 1, 1, 1, 0, "%s", long_title.c_str());
    EXPECT_NE(out.Text().find("\n" + std::string(255, 'a') + "\n"), std::string::npos);
}

// ---- Settings, clamps and numbering ---------------------------------------------

TEST_F(PlotTest, SettingsAreClampedNeverRefused) {
    struct Case {
        const char* what;
        void (*set)(int);
        int value;
        int Plot_State::*field;
        int expected;
    } cases[] = {
        {"pen -3", Plot_Set_Pen, -3, &Plot_State::pen, 0},
        {"pen 99", Plot_Set_Pen, 99, &Plot_State::pen, 41},
        {"pen 41", Plot_Set_Pen, 41, &Plot_State::pen, 41},
        {"filling -1", Plot_Set_Filling, -1, &Plot_State::filling, -1},
        {"filling -7", Plot_Set_Filling, -7, &Plot_State::filling, -1},
        {"filling 99", Plot_Set_Filling, 99, &Plot_State::filling, 17},
        {"line type -1", Plot_Set_Linetype, -1, &Plot_State::line_type, 0},
        {"line type 4", Plot_Set_Linetype, 4, &Plot_State::line_type, 3},
        {"font 12", Plot_Set_Font, 12, &Plot_State::font, 11},
        {"font -2", Plot_Set_Font, -2, &Plot_State::font, 0},
    };
    for (const Case& c : cases) {
        c.set(c.value);
        EXPECT_EQ(Plot_Get_State()->*c.field, c.expected) << c.what;
    }

    // The clamped values reach the entities.
    std::string path = Open_Plot("clamp.SPF");
    Plot_Set_Pen(99);
    Plot_Set_Linetype(-5);
    Plot_File_Line(0, 0, 1, 1);
    Plot_Set_Font(12);
    Plot_File_Text(0, 0, 7, "0.", 0, "ab");
    Plot_Set_Layer(7);
    Plot_Set_Layer(-1);
    Plot_Set_Filling(99);
    const double x[] = {0, 1, 1}, y[] = {0, 0, 1};
    Plot_Ring ring = {PLOT_RING_POLYGON, 3, x, y, 0};
    Plot_File_Area(1, &ring);
    Plot_Set_Filling(-1);
    EXPECT_EQ(Plot_File_Area(1, &ring), PLOT_OK);  // no filling: no area, no error
    ASSERT_EQ(Plot_Close(), 0);
    std::string e = Entities(path);
    EXPECT_NE(e.find("-line @1 ( @1 0.000000 0.000000 ) #2 41 0 1 0.0\n"), std::string::npos);
    EXPECT_NE(e.find("-text / 1 3 11 2 1 7 0.000000 0.000000 0. 1.2 0. 0.\n"), std::string::npos);
    EXPECT_NE(e.find("-setlayer 4\n-setlayer 0\n-area / 0 17\n 3\n"), std::string::npos);
    EXPECT_EQ(e.find("-area", e.find("-area") + 1), std::string::npos) << "filling -1 wrote an area";
}

TEST_F(PlotTest, CloseWithoutPlotWritesNothingAndLayerNeedsAPlot) {
    EXPECT_EQ(Plot_Close(), 0);
    Captured out;
    Plot_Push_Graphic_File(out.file);
    Plot_Set_Layer(2);  // the layer goes to the plot file only
    EXPECT_EQ(Plot_File_Line(0, 0, 1, 1), PLOT_OK);
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(Plot_Get_State()->next_point_id, 1);
    EXPECT_EQ(Plot_Get_State()->next_element_id, 1);

    // Plot_Open with no file switches plot output off and writes nothing.
    EXPECT_EQ(Plot_Open(nullptr, 0, 0, 1, 1, 1, 0, "t"), PLOT_OK);
    Plot_File_Line(0, 0, 1, 1);
    EXPECT_EQ(Plot_Close(), 0);
    EXPECT_EQ(out.Text(), "");
}

TEST_F(PlotTest, EveryPlotNumbersFromOneAndOpenResetsTheSettings) {
    std::string first = Open_Plot("a.SPF");
    Plot_Set_Pen(5);
    Plot_Set_Font(3);
    Plot_Set_Filling(4);
    Plot_Set_Linetype(2);
    Plot_File_Line(0, 0, 1, 1);
    Plot_File_Line(1, 1, 2, 2);
    // Opening the next plot closes the first one whole.
    std::string second = Path("b.SPF");
    ASSERT_EQ(Plot_Open(Plot_Create_File(second.c_str()), 0, 0, 1, 1, 1, 0, "b"), PLOT_OK);
    const Plot_State* s = Plot_Get_State();
    EXPECT_EQ(s->pen, 0);
    EXPECT_EQ(s->font, 0);
    EXPECT_EQ(s->filling, 0);
    EXPECT_EQ(s->line_type, 0);
    Plot_File_Line(0, 0, 1, 1);
    ASSERT_EQ(Plot_Close(), 0);
    std::string a = Kit_Read_File(first);
    EXPECT_NE(a.find("-line @2 ( @3 1.000000 1.000000 ) #4 5 2 1 0.0\n-point @4 "), std::string::npos);
    EXPECT_EQ(a.substr(a.size() - 6), "*EOI\n\n");
    EXPECT_NE(Entities(second).find("-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"),
              std::string::npos);
}

TEST_F(PlotTest, AreaRowsReferToTheNextPointAndCloseTheirRing) {
    Captured out;
    Plot_Open(out.file, 0, 0, 1, 1, 1, 0, "t");
    Plot_Set_Filling(2);
    const double x[] = {1, 3, 0}, y[] = {2, -4, 0};
    Plot_Ring ring = {PLOT_RING_POLYGON, 3, x, y, 0};
    Plot_File_Area(1, &ring);
    Plot_Ring twice[2] = {ring, ring};
    Plot_File_Area(2, twice);
    std::string text = out.Text();
    EXPECT_NE(text.find("-area / 0 2\n 3\n"
                        " 0 ( @1 ( @1 1.000000 2.000000 ) #2 0 0 1 0.0 )\n"
                        " 0 ( @2 ( @2 3.000000 -4.000000 ) #3 0 0 1 0.0 )\n"
                        " 0 ( @3 ( @3 0.000000 0.000000 ) #1 0 0 1 0.0 )\n"
                        "-area / 1 2\n 3\n"
                        " 0 ( @4 ( @4 1.000000 2.000000 ) #5 0 0 1 0.0 )\n"
                        " 0 ( @5 ( @5 3.000000 -4.000000 ) #6 0 0 1 0.0 )\n"
                        " 0 ( @6 ( @6 0.000000 0.000000 ) #4 0 0 1 0.0 )\n 3\n"
                        " 0 ( @7 ( @7 1.000000 2.000000 ) #8 0 0 1 0.0 )\n"),
              std::string::npos)
        << text.substr(text.find("*ENTITIES"));
}

// ---- Colours -----------------------------------------------------------------------

TEST_F(PlotTest, LineColourWithGroupsOffIsRememberedNotWritten) {
    Captured out;
    Plot_Push_Graphic_File(out.file);
    EXPECT_EQ(Plot_Set_Colour_Groups(0), 0);
    Plot_Set_Line_Colour(10, 20, 30);
    Plot_Set_Line_Lightness(0);
    Plot_Set_Fill_Colour(40, 50, 60);
    Plot_Write_Colour_Index_Fill(7, 3);
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(Plot_Get_State()->colour_index, 0);

    EXPECT_EQ(Plot_Set_Colour_Groups(1), 1);
    Plot_Set_Line_Lightness(0);  // starts from the colour set while off
    Plot_Set_Fill_Lightness(0);  // the line colour becomes the fill colour
    Plot_Set_Line_Colour(0, 0, 0);
    Plot_Set_Line_Lightness(50);  // black stays black
    Plot_Set_Line_Colour_Packed(Plot_Pack_Rgb(255, 0, 0));  // lightened by 50 %
    Plot_Set_Fill_Colour_Packed(0x0000FF);
    EXPECT_EQ(out.Text(), "50 10 20 30\n50 40 50 60\n50 0 0 0\n50 0 0 0\n50 255 128 128\n"
                          "51 255 0 0\n");
}

TEST_F(PlotTest, LighteningKeepsHueClampsAndIsTheIdentityAtZero) {
    // p = 0 gives every colour back unchanged.
    int mismatches = 0;
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 3) {
                int rr = r, gg = g, bb = b;
                Plot_Lighten_Rgb(&rr, &gg, &bb, 0);
                if (rr != r || gg != g || bb != b) ++mismatches;
            }
    EXPECT_EQ(mismatches, 0);

    struct Case {
        int r, g, b;
        double p;
        int er, eg, eb;
    } cases[] = {
        {100, 100, 100, 20, 120, 120, 120},   // grey stays grey
        {100, 100, 100, -50, 50, 50, 50},
        {255, 0, 0, 50, 255, 128, 128},       // half up, away from zero
        {255, 0, 0, -50, 128, 0, 0},
        {0, 0, 194, 100, 133, 133, 255},
        {230, 230, 230, 50, 255, 255, 255},   // lightness above 1: clamped, not 345
        {255, 200, 100, 300, 255, 255, 255},
        {255, 200, 100, -100, 0, 0, 0},       // lightness 0: black
        {255, 200, 100, -400, 0, 0, 0},
        {12, 34, 56, NaN, 12, 34, 56},         // no usable percentage: unchanged
        {12, 34, 56, Inf, 12, 34, 56},
        {300, -5, 128, 0, 255, 0, 128},        // channels outside 0..255 are held there
    };
    for (const Case& c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Plot_Lighten_Rgb(&r, &g, &b, c.p);
        EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " p " << c.p;
        EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " p " << c.p;
        EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " p " << c.p;
    }
    // Every result of a large lightening stays a channel value.
    for (double p : {1e6, 1e300, -1e300, 99.9})
        for (int r = 0; r < 256; r += 51) {
            int rr = r, gg = 255 - r, bb = 17;
            Plot_Lighten_Rgb(&rr, &gg, &bb, p);
            for (int v : {rr, gg, bb}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 255);
            }
        }
}

TEST_F(PlotTest, PackedColoursRoundTripAndClamp) {
    for (int r : {0, 1, 127, 255})
        for (int g : {0, 64, 255})
            for (int b : {0, 200, 255}) {
                int c = Plot_Pack_Rgb(r, g, b);
                int rr = -1, gg = -1, bb = -1;
                Plot_Unpack_Rgb(c, &rr, &gg, &bb);
                EXPECT_EQ(rr, r);
                EXPECT_EQ(gg, g);
                EXPECT_EQ(bb, b);
            }
    EXPECT_EQ(Plot_Pack_Rgb(-4, 300, 0x1FF), 0 | 255 << 8 | 255 << 16);
    int g = -1;
    Plot_Unpack_Rgb(0x123456, nullptr, &g, nullptr);
    EXPECT_EQ(g, 0x34);
}

TEST_F(PlotTest, LighterAndDarkerColourIndicesNameTheLightenedColour) {
    // The screen's palette as the program hands it over.
    Host_Services services;
    services.nearest_colour = Nearest_RGB_Color;
    Host_Set_Services(services);
    int base = Plot_Pack_Rgb(40, 80, 160);
    int r, g, b;
    pxQCR(Plot_Lighter_Colour_Index(base, 0), &r, &g, &b);
    EXPECT_EQ(r, 40);
    EXPECT_EQ(g, 80);
    EXPECT_EQ(b, 160);
    int lr = 40, lg = 80, lb = 160;
    Plot_Lighten_Rgb(&lr, &lg, &lb, -30);
    pxQCR(Plot_Darker_Colour_Index(base, 30), &r, &g, &b);
    EXPECT_EQ(r, lr);
    EXPECT_EQ(g, lg);
    EXPECT_EQ(b, lb);
    Host_Reset_Services();
}

TEST_F(PlotTest, WithoutAScreenTheColourIndexIsTheNearestStandardColour) {
    // No host: the nearest of the sixteen fixed colours 0 .. 15, by the sum
    // of the squared channel differences.
    Host_Reset_Services();
    struct Case {
        int r, g, b;
        double p;
        int index;
    };
    const Case cases[] = {
        // (40, 80, 160): to (0, 128, 128) 1600 + 2304 + 1024 = 4928, to
        // (0, 0, 128) 1600 + 6400 + 1024 = 9024, to (128, 128, 128) 11072.
        {40, 80, 160, 0, 3},
        {255, 255, 255, 0, WHITE_CI},
        {250, 10, 5, 0, RED_CI},
        // (100, 100, 100): to (128, 128, 128) 3 * 784 = 2352, to black 30000.
        {100, 100, 100, 0, 8},
        // (200, 200, 200): to (192, 192, 192) 3 * 64 = 192.
        {200, 200, 200, 0, 7},
        // Darkened by 100 %: lightness 0, black.
        {40, 80, 160, 100, BLACK_CI},
    };
    for (const Case& c : cases) {
        const int packed = Plot_Pack_Rgb(c.r, c.g, c.b);
        const int index = c.p == 0 ? Plot_Lighter_Colour_Index(packed, 0) : Plot_Darker_Colour_Index(packed, c.p);
        EXPECT_EQ(index, c.index) << c.r << " " << c.g << " " << c.b << " " << c.p;
    }
}

TEST_F(PlotTest, ColourIndexGroupFollowsTheFillSwitch) {
    Captured out;
    Plot_Push_Graphic_File(out.file);
    Plot_Write_Colour_Index_Fill(12, 5);
    EXPECT_EQ(Plot_Get_State()->colour_index, 12);
    Plot_Set_Fill(0);
    Plot_Write_Colour_Index_Fill(13, 5);
    Plot_Write_Fill(9);
    Plot_Set_Fill(1);
    Plot_Write_Fill(9);
    Plot_Write_Colour_Group_Begin();
    Plot_Write_Colour_Group_Fill();
    Plot_Write_Colour_Group_End();
    EXPECT_EQ(out.Text(), "61\n62 12\n59\n 20  5\n60\n20 0\n 20  0\n 20  9\n61\n59\n60\n");
}

// ---- Brackets and the graphic stream ---------------------------------------------

TEST_F(PlotTest, ObjectBracketRestoresSettingsAndAngles) {
    Captured graphic;
    Plot_Push_Graphic_File(graphic.file);
    Open_Plot("bracket.SPF");
    Plot_State* s = Plot_Get_State();
    Plot_Set_Pen(5);
    Plot_Set_Filling(3);
    Plot_Set_Linetype(1);
    Plot_Set_Font(6);
    s->rotation = 0.5;
    s->text_angle = 1.5;
    Plot_Begin_Object();
    Plot_Set_Pen(9);
    Plot_Set_Filling(-1);
    Plot_Set_Linetype(3);
    Plot_Set_Font(2);
    s->rotation = 0;
    s->text_angle = 0;
    Plot_End_Object();
    EXPECT_EQ(s->pen, 5);
    EXPECT_EQ(s->filling, 3);
    EXPECT_EQ(s->line_type, 1);
    EXPECT_EQ(s->font, 6);
    EXPECT_EQ(s->rotation, 0.5);
    EXPECT_EQ(s->text_angle, 1.5);
    EXPECT_EQ(Plot_Close(), 0);

    // Without a plot the plot settings are neither saved nor restored.
    Plot_Set_Colour_Groups(0);
    Plot_Begin_Object();
    Plot_Set_Pen(7);
    Plot_End_Object();
    EXPECT_EQ(s->pen, 7);
    EXPECT_EQ(graphic.Text(), " 30\n 52\n 31\n 53\n 30\n 31\n");
}

TEST_F(PlotTest, DashPatternsAndGraphicHandlePushPop) {
    Captured a, b;
    Plot_Push_Graphic_File(a.file);
    for (int kind : {1, 2, 3, 4, 0, 5}) Plot_Set_Dash_Pattern(kind);
    Plot_Push_Graphic_File(b.file);
    Plot_Graphic_Printf(" 6 %lf\n", Plot_Print_Value(-0.0000001, 6));
    Plot_Pop_Graphic_File();
    Plot_Graphic_Printf("x\n");
    EXPECT_EQ(a.Text(), " 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n"
                        " 38 2 0.01 0.28 0\n 38 0   0\n 38 0   0\nx\n");
    EXPECT_EQ(b.Text(), " 6 0.000000\n");
}

TEST_F(PlotTest, SwitchesKeepTheirValues) {
    EXPECT_EQ(Oli_Get_Format_Version(), 338);
    Oli_Set_Format_Version(334);
    EXPECT_EQ(Oli_Get_Format_Version(), 334);
    EXPECT_EQ(Plot_Get_Colour_Groups(), 1);
    Plot_Set_Dimension_Mode(0x18);
    EXPECT_EQ(Plot_Get_State()->dimension_mode, 0x18);
    EXPECT_EQ(Plot_Get_State()->dimension_alternate, 1);
    Plot_Dimension_Alternation_Off();
    EXPECT_EQ(Plot_Get_State()->dimension_alternate, 0);
    Plot_Dimension_Alternation_On();
    EXPECT_EQ(Plot_Get_State()->dimension_alternate, 1);
    EXPECT_STREQ(Plot_Get_State()->legend_suffix, ".TMP");
}

// ---- Geometry ------------------------------------------------------------------------

TEST_F(PlotTest, ModelToPaperTurnsThenScalesEachAxis) {
    Plot_State* s = Plot_Get_State();
    s->scale_x = 0.1;
    s->scale_y = 0.05;
    double x = 0, y = 0;
    Plot_Model_To_Paper(30, 40, &x, &y);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    s->rotation = M_PI / 2;  // the system turns by +90 degrees: (x, y) -> (y, -x)
    Plot_Model_To_Paper(30, 40, &x, &y);
    EXPECT_NEAR(x, 4.0, 1e-12);
    EXPECT_NEAR(y, -1.5, 1e-12);
    Plot_Model_To_Paper(1, 1, nullptr, nullptr);
    Plot_Paper_To_Model_Length(0.3, &x, &y);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 6.0);
    s->scale_x = 0;
    Plot_Paper_To_Model_Length(0.3, &x, nullptr);
    EXPECT_EQ(x, 0.0);
}

TEST_F(PlotTest, BoundsGrowWithEveryPointAndReset) {
    double b[4];
    Plot_Get_Bounds(&b[0], &b[1], &b[2], &b[3]);
    EXPECT_EQ(b[0], 1e100);
    EXPECT_EQ(b[3], -1e100);
    const double xs[] = {1, 3, 0, NaN}, ys[] = {2, -4, 0, 99};
    Plot_Extend_Bounds(4, xs, ys);
    Plot_Get_Bounds(&b[0], &b[1], &b[2], &b[3]);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], -4);
    EXPECT_EQ(b[2], 3);
    EXPECT_EQ(b[3], 2);
    Plot_Reset_Bounds();
    Plot_Get_Bounds(nullptr, &b[1], nullptr, nullptr);
    EXPECT_EQ(b[1], 1e100);
}

TEST_F(PlotTest, PrintedValuesAreRoundedAndNeverNegativeZero) {
    EXPECT_EQ(std::signbit(Plot_Print_Value(-0.0, 6)), false);
    EXPECT_EQ(std::signbit(Plot_Print_Value(-4e-7, 6)), false);
    EXPECT_EQ(Plot_Print_Value(-6e-7, 6), -1e-6);
    EXPECT_EQ(Plot_Print_Value(2.00005, 4), Plot_Print_Value(2.0001, 4));
    EXPECT_EQ(Plot_Print_Value(1e300, 6), 1e300);
}

TEST_F(PlotTest, NumbersUseThePointWhateverTheLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    const char* set = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
        if ((set = std::setlocale(LC_NUMERIC, name))) break;
    if (!set) GTEST_SKIP() << "no locale with a decimal comma installed";
    Captured out;
    Plot_Open(out.file, 0, 0, 10, 10, 0.5, 0, "t");
    Plot_File_Line(0.5, 0.25, 1, 1);
    std::setlocale(LC_NUMERIC, saved.c_str());
    std::string text = out.Text();
    EXPECT_NE(text.find("-line @1 ( @1 0.500000 0.250000 )"), std::string::npos);
    EXPECT_EQ(text.find("0,5"), std::string::npos);
}

namespace {

// Plot_Write_V with its arguments.
int Plot_Write(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Plot_Write(FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Plot_Write_V(file, format, args);
    va_end(args);
    return n;
}

}  // namespace

// Plot lines are formatted apart from the library's printf: every figure
// reads as printf writes it in the C form (exact halves of the binary
// value to the even digit, minus zero kept, the precision given or six),
// over small, large, negative and tie values, and the conversions it does
// not take (width, "%g", "%x", not finite) are the library's own.
TEST(PlotWrite, FiguresReadAsPrintfWritesThem) {
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 1e-7, -1e-7, 5e-7,
                                  123456.7890125, -98765.4321, 1e15, 1e22, 1.7976931348623157e308,
                                  4.9e-324, 0.1, 0.2 + 0.1, 1.0 / 3.0, -2.0 / 3.0};
    for (int i = -4000; i <= 4000; ++i) values.push_back(i / 64.0 + i * 1e-3);
    for (double v : values) {
        SCOPED_TRACE(v);
        for (const char* format : {"%lf", "%f", "%.0f", "%.1f", "%.2lf", "%.4f", "%.6f", "%.12lf"}) {
            char expected[512];
            std::snprintf(expected, sizeof expected, format, v);
            Captured out;
            EXPECT_EQ(Plot_Write(out.file, format, v), static_cast<int>(std::strlen(expected)));
            EXPECT_EQ(out.Text(), expected) << format;
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    char expected[512];
    std::snprintf(expected, sizeof expected, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n %% <%s> %8.3f %g %x %lf %f|",
                  -12, 0, 2147483647, -0.0, 12.5, "0.", "Wand", 3.14159, 0.0001, 255u, nan, -inf);
    Captured out;
    Plot_Write(out.file, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n %% <%s> %8.3f %g %x %lf %f|", -12, 0,
               2147483647, -0.0, 12.5, "0.", "Wand", 3.14159, 0.0001, 255u, nan, -inf);
    EXPECT_EQ(out.Text(), expected);
    Captured plain;
    std::snprintf(expected, sizeof expected, "-point @%d %lf %lf\n", 7, -1.0 / 3.0, 1e6 + 0.0000005);
    Plot_Write(plain.file, "-point @%d %lf %lf\n", 7, -1.0 / 3.0, 1e6 + 0.0000005);
    EXPECT_EQ(plain.Text(), expected);
}

// ---- Failures: write errors, refused input, the old file stays ---------------------------

TEST_F(PlotTest, WriteErrorIsReportedByClose) {
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(Plot_Open(full, 0, 0, 100, 100, 0.1, 0, "voll"), PLOT_OK);  // still buffered
    for (int i = 0; i < 10; ++i) Plot_File_Line(i, 0, i, 1);
    EXPECT_EQ(Plot_Close(), PLOT_ERR_WRITE);
    EXPECT_EQ(Plot_Get_State()->plot_file, nullptr);
    EXPECT_EQ(Plot_Close(), 0);  // the failure does not stick to the next plot

    // Unbuffered: the first write already fails; the rest is skipped.
    full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(Plot_Open(full, 0, 0, 100, 100, 0.1, 0, "voll"), PLOT_ERR_WRITE);
    EXPECT_EQ(Plot_File_Line(0, 0, 1, 1), PLOT_ERR_WRITE);
    EXPECT_EQ(Plot_Close(), PLOT_ERR_WRITE);
    EXPECT_STRNE(Plot_Error_Text(PLOT_ERR_WRITE), "");
}

TEST_F(PlotTest, TargetThatCannotBeReplacedKeepsItsContentAndLeavesNoTemporary) {
    // A directory stands where the plot should go: the rename must fail.
    std::string target = Path("W103.SPF");
    ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
    FILE* f = Plot_Create_File(target.c_str());
    ASSERT_NE(f, nullptr);
    Plot_Open(f, 0, 0, 1, 1, 1, 0, "t");
    Plot_File_Line(0, 0, 1, 1);
    EXPECT_EQ(Plot_Close(), PLOT_ERR_RENAME);
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(scratch.Names(), std::set<std::string>{"W103.SPF"});

    EXPECT_EQ(Plot_Create_File(Path("missing/W1.SPF").c_str()), nullptr);
    EXPECT_EQ(Plot_Create_File(nullptr), nullptr);
}

TEST_F(PlotTest, CreatedFileKeepsTheModeOfTheFileItReplaces) {
    std::string target = Path("W104.SPF");
    Kit_Write_File(target, "alt\n");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    Plot_Open(Plot_Create_File(target.c_str()), 0, 0, 1, 1, 1, 0, "t");
    ASSERT_EQ(Plot_Close(), 0);
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Kit_Read_File(target).substr(0, 21), "zorv-Grafvell (1.0)A\n");

    // A created file never handed to a plot is dropped by the next one.
    std::string other = Path("W105.SPF");
    ASSERT_NE(Plot_Create_File(other.c_str()), nullptr);
    Plot_Open(Plot_Create_File(other.c_str()), 0, 0, 1, 1, 1, 0, "t");
    ASSERT_EQ(Plot_Close(), 0);
    EXPECT_EQ(scratch.Names(), (std::set<std::string>{"W104.SPF", "W105.SPF"}));
}

TEST_F(PlotTest, NonFiniteCoordinatesAreRefusedAndTheOldPlotStays) {
    const double ok3x[] = {0, 1, 1}, ok3y[] = {0, 0, 1};
    const double bad3x[] = {0, NaN, 1}, bad3y[] = {0, 0, -Inf};
    const double cx[] = {1}, cy[] = {1}, bcx[] = {Inf};
    struct Case {
        const char* what;
        int (*draw)();
    };
    static const double* s_ok3x = ok3x;
    static const double* s_ok3y = ok3y;
    static const double* s_bad3x = bad3x;
    static const double* s_bad3y = bad3y;
    static const double* s_cx = cx;
    static const double* s_cy = cy;
    static const double* s_bcx = bcx;
    Case cases[] = {
        {"line x1 NaN", [] { return Plot_File_Line(NaN, 0, 1, 1); }},
        {"line y2 inf", [] { return Plot_File_Line(0, 0, 1, Inf); }},
        {"polygon point NaN",
         [] {
             Plot_Ring r = {PLOT_RING_POLYGON, 3, s_bad3x, s_ok3y, 0};
             return Plot_File_Area(1, &r);
         }},
        {"hole point -inf",
         [] {
             Plot_Ring r[2] = {{PLOT_RING_POLYGON, 3, s_ok3x, s_ok3y, 0},
                               {PLOT_RING_STRAIGHT, 3, s_ok3x, s_bad3y, 0}};
             return Plot_File_Area(2, r);
         }},
        {"circle centre inf",
         [] {
             Plot_Ring r = {PLOT_RING_CIRCLE, 1, s_bcx, s_cy, 1};
             return Plot_File_Area(1, &r);
         }},
        {"circle radius NaN",
         [] {
             Plot_Ring r = {PLOT_RING_CIRCLE, 1, s_cx, s_cy, NaN};
             return Plot_File_Area(1, &r);
         }},
        {"circle radius 0",
         [] {
             Plot_Ring r = {PLOT_RING_CIRCLE, 1, s_cx, s_cy, 0};
             return Plot_File_Area(1, &r);
         }},
        {"ring without points",
         [] {
             Plot_Ring r = {PLOT_RING_POLYGON, 0, s_ok3x, s_ok3y, 0};
             return Plot_File_Area(1, &r);
         }},
        {"no rings", [] { return Plot_File_Area(0, nullptr); }},
        {"unknown ring kind",
         [] {
             Plot_Ring r = {9, 3, s_ok3x, s_ok3y, 0};
             return Plot_File_Area(1, &r);
         }},
        {"text at NaN", [] { return Plot_File_Text(NaN, 0, 7, "0.", 0, "a"); }},
        {"text angle inf", [] { return Plot_File_Text(0, 0, 7, nullptr, Inf, "a"); }},
    };
    const std::string old_plot = "alte Zeichnung\n";
    for (const Case& c : cases) {
        std::string target = Path("W101.SPF");
        Kit_Write_File(target, old_plot);
        FILE* f = Plot_Create_File(target.c_str());
        ASSERT_NE(f, nullptr) << c.what;
        ASSERT_EQ(Plot_Open(f, 0, 0, 10, 10, 1, 0, "t"), PLOT_OK) << c.what;
        Plot_File_Line(0, 0, 1, 1);
        EXPECT_EQ(c.draw(), PLOT_ERR_VALUE) << c.what;
        EXPECT_NE(Plot_File_Line(2, 2, 3, 3), PLOT_OK) << c.what << ": the plot goes on as failed";
        EXPECT_EQ(Plot_Close(), PLOT_ERR_VALUE) << c.what;
        EXPECT_EQ(Kit_Read_File(target), old_plot) << c.what;
        EXPECT_EQ(scratch.Names(), std::set<std::string>{"W101.SPF"}) << c.what;
    }
    // Without a plot the refusal is still reported.
    EXPECT_EQ(Plot_File_Line(NaN, 0, 0, 0), PLOT_ERR_VALUE);
    EXPECT_EQ(Plot_Close(), 0);
    EXPECT_STRNE(Plot_Error_Text(PLOT_ERR_VALUE), "");
}

TEST_F(PlotTest, RefusedEntityWritesNothing) {
    Captured out;
    Plot_Open(out.file, 0, 0, 10, 10, 1, 0, "t");
    std::string before = out.Text();
    const double x[] = {0, 1, NaN}, y[] = {0, 0, 1};
    Plot_Ring r = {PLOT_RING_POLYGON, 3, x, y, 0};
    EXPECT_EQ(Plot_File_Area(1, &r), PLOT_ERR_VALUE);
    EXPECT_EQ(out.Text(), before);
    EXPECT_EQ(Plot_Get_State()->next_point_id, 1);
}

TEST_F(PlotTest, BadFrameOrScaleIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        double x2, scale, rotation;
    } cases[] = {
        {"scale 0", 10, 0, 0},
        {"negative scale", 10, -0.05, 0},
        {"scale NaN", 10, NaN, 0},
        {"frame inf", Inf, 0.05, 0},
        {"rotation NaN", 10, 0.05, NaN},
    };
    for (const Case& c : cases) {
        std::string target = Path("W102.SPF");
        Kit_Write_File(target, "alt\n");
        FILE* f = Plot_Create_File(target.c_str());
        EXPECT_EQ(Plot_Open_Colour(f, 0, 0, c.x2, 10, c.scale, c.rotation, "t"), PLOT_ERR_VALUE)
            << c.what;
        Plot_File_Line(0, 0, 1, 1);
        EXPECT_EQ(Plot_Close(), PLOT_ERR_VALUE) << c.what;
        EXPECT_EQ(Kit_Read_File(target), "alt\n") << c.what;
        EXPECT_EQ(scratch.Names(), std::set<std::string>{"W102.SPF"}) << c.what;
    }
}

}  // namespace

namespace {

TEST(PlotScale, FirstDenominatorThatFitsOrTheMessage) {
    const double denominators[] = {10, 20, 50, 100};
    struct Case {
        double avail_w, avail_h, need_w, need_h;
        int n;
        int expected;
    } cases[] = {
        {17, 20, 150, 100, 4, 0},   // 17/150 = 0.113 > 1/10
        {17, 20, 200, 100, 4, 1},   // 0.085: 1:20
        {17, 20, 200, 900, 4, 2},   // height governs: 0.0222 > 1/50
        {17, 20, 200, 1000, 4, 3},  // 0.02 is not above 1/50
        {17, 20, 1000, 100, 4, 3},
        {17, 20, 0, 0, 4, 0},       // nothing to draw fits any scale
        {17, 20, 5000, 100, 4, -1},
        {17, 20, 150, 100, 0, -1},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        int got = Plot_Choose_Scale(c.avail_w, c.avail_h, c.need_w, c.need_h, c.n, denominators);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(got, c.expected) << c.need_w << " x " << c.need_h;
        if (c.expected < 0) {
            EXPECT_NE(said.find("Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                                "  -> Geometriedaten überprüfen und korrigieren."),
                      std::string::npos)
                << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

}  // namespace
