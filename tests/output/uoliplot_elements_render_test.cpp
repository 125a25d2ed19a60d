// Every drawing element in one graphic block and one plot: the block reads
// back and renders to a PDF, the plot renders as well, and the plot closes
// without a fault.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "drawing_fixture.h"
#include "kit/files.h"
#include "output/olipdf.h"
#include "output/uoliplot_arrows.h"
#include "output/uoliplot_charts.h"
#include "output/uoliplot_labels.h"
#include "output/uoliplot_loads.h"
#include "output/uoliplot_supports.h"
#include "output/uoliplot_symbols.h"
#include "render_check.h"

namespace {

using Element_Render_Test = Drawing_Test;

void Draw_Every_Element() {
    Plot_Axes_Symbol(1, 1, "x", "z", 1.0, 0.0);
    Plot_Axis_Arrow(3, 1, 1.0, 0.5, "y");
    Plot_Span_Arrow(1, 3, 8, 3, "l = 7.00 m", "");
    Plot_Arrow_Labelled(10, 3, 0.3, 2, 0.5, 0.3, 2, 0.25, "F");
    Plot_Moment_Arrow(14, 3, 1, 0, 4, 0.4, 0.3, 2, 0.25, "M");
    Plot_Load_Arrow_Down(17, 3, 1.5, "P");
    Plot_Load_Arrow_Left(17, 6, 1.5, "H");
    Plot_Level_Mark(1, 7, 3, "+0.00", "OK FFB", 64, 1.0);
    Plot_Foundation_Level_Mark(6, 7, "-1.20", 1.0);
    Plot_Support(9, 7, 0, 64, 1, 1, 1.0);
    Plot_Clamp_Hatching(11, 7, 90, 1.0);
    Plot_Section_Line(1, 10, 8, 10, 0.5, "A", "A");
    Plot_Hatched_Strip(10, 10, 16, 10, 0.4, 0);
    Plot_Uniform_Load(1, 12, 6, 12, 1, 0.25, "q = 2.5 kN/m");
    Plot_Trapezoid_Load(8, 12, 16, 12, 0.5, 1.5, 0.25, "q");
    Plot_Member_Load_Normal(1, 15, 7, 15, 1, 2);
    Plot_Diagram diagram;
    Plot_Diagram_Init(&diagram, 3);
    diagram.x1 = 9, diagram.y1 = 16, diagram.x2 = 17, diagram.y2 = 16;
    const double positions[3] = {0, 4, 8}, values[3] = {1, -2, 1.5};
    for (int i = 0; i < 3; ++i) diagram.positions[i] = positions[i], diagram.values[i] = values[i];
    Plot_Diagram_Draw(&diagram);
    Plot_Diagram_Free(&diagram);
    const double profile[4] = {-2, 1, 3, 8};
    Plot_Profile_Diagram_Range(1, 18, 7, 24, 0, 24, profile, 4, "z [cm]", "Spannung", 0.3);
    for (int type = 0; type < 8; ++type)
        Plot_Fastener_Symbol(0, type, 0.8, 9 + 1.5 * type, 20, 1);
    Plot_Rebar_Label(1, 26, 12, 26, 0.1, 2, 8, 12.5, 3.93, 0.03, 2, 3);
    Plot_Leader_Label(14, 24, 15, 26, 0.25, "Pos. %d", 1);
    Plot_Leader_Label_Marker(14, 22, 15, 23, 0, 0.25, "%s", "OK");
    Plot_Bold_Text(1, 28, "Schnitt A-A");
    Plot_Dimension_Offset(1, 29, 12, 29, 0.5, 0.1, 0);
}

TEST_F(Element_Render_Test, EveryElementReadsBackRendersAndClosesThePlot) {
    Open_Both(0, 0, 20, 30, 0.5, 0.5);
    Draw_Every_Element();
    Oli_Graphic_Block block = Read_Block();
    EXPECT_GT(block.opcodes.size(), 500u);

    std::string list = Temp_Path("elements.oli"), pdf = Temp_Path("elements.pdf");
    Kit_Write_File(list, graphic.Text() + " -1\n");
    Oli_Render_Report report;
    int code = Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report);
    EXPECT_TRUE(code == OLI_RENDER_OK || code == OLI_RENDER_WARNING) << report.message;
    for (const std::string& w : report.warnings)
        EXPECT_NE(w.find("DURCHM"), std::string::npos) << w;  // only the absent picture
    EXPECT_GT(Kit_Read_File(pdf).size(), 1000u);
    std::remove(list.c_str());
    std::remove(pdf.c_str());

    std::string entities = Entities();
    EXPECT_GT(Count_Of(entities, "-line"), 200);
    EXPECT_EQ(Plot_Get_State()->plot_status, PLOT_OK);
}

}  // namespace
