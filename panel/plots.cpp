// The three scaled drawings of the panel (elevation, longitudinal section,
// cross section). Each drawing is written once through the drawing
// primitives, which put every element into the graphic block of the output
// list and into the drawing's plot file at the same time.
//
// Model units are cm with the origin in the centre of the panel: the outer
// rib axes lie at x = -W/2 and +W/2, the sheathed width runs from
// xL = -W/2 - b_r/2 - u_l to xR = W/2 + b_r/2 + u_r.
#include "panel/plots.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogues/products.h"
#include "output/olidim.h"
#include "output/oligraf.h"
#include "output/olipara.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "panel/analysis.h"
#include "panel/run_state.h"
#include "panel/main.h"
#include "panel/output_set.h"
#include "panel/paneldata.h"
#include "panel/panel_ribs.h"
#include "panel/rib_layout.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"
#include "support/atomfile.h"
#include "support/rwblib/ptrarr.h"
#include "support/ttool.h"

namespace {

// Scale denominators tried in this order; the first whose scale fits wins.
constexpr double SCALE_DENOMINATORS[] = {1,   2,   5,   10,   15,   20,   25,   30,   40,  50,
                                         60,  70,  75,  80,   90,   100,  125,  150,  175, 200,
                                         250, 500, 750, 1000, 2000, 2500, 5000, 10000};

// Size of dimension texts and distances of dimension lines, paper cm.
constexpr double DIM_SIZE = 0.1;

// Fillings (graphic stream) and fill colours of the elements.
constexpr int FILL_SHEATHING_ELEVATION = 44;
constexpr int FILL_SHEATHING_SECTION = 42;
constexpr int FILL_MEMBER_ELEVATION = 42;
constexpr int FILL_MEMBER_SECTION = 44;
constexpr int FILL_WEB = 42;

struct Rgb {
    int r, g, b;
};
constexpr Rgb SHEATHING_ELEVATION_RGB = {228, 175, 52};
constexpr Rgb SHEATHING_SECTION_RGB = {248, 195, 62};
constexpr Rgb MEMBER_RGB = {235, 163, 93};
constexpr Rgb WEB_RGB = {139, 69, 19};

// What distinguishes the three drawings in their common frame.
struct Drawing_Kind {
    const char* file_pattern;  // plot file of the component identifier
    const char* plot_title;    // plot title with the scale denominator
    const char* heading;       // output-list heading with the scale denominator
    const char* name;          // for the message when the paper is too small
    double height_reserve;     // paper cm kept free for the height
    double top_extra;          // paper cm added above the frame
};

// Geometry of the panel as the drawings use it (cm).
struct Panel_Geometry {
    double W, H, b_r, b_i, d, b_t, b_b, a, u_l, u_r, t1, t2;
    bool two_sheathings;
    double xL, xR;  // left and right edges of the sheathed width
    double X, T;    // sheathed width and full thickness
};

// The frame and the working records of the drawing being written.
struct Drawing {
    double s;   // paper cm per model cm
    double m;   // model length of 1.2 paper cm
    double x1, x2, y_bottom, y_top;
    Ptrarr* horizontal;  // points of the horizontal dimension chain
    Ptrarr* vertical;    // points of the vertical dimension chain
    bool plot_open;
};

// One rib in drawing order: its axis, width and product table (none: solid).
struct Rib {
    double x;
    double b;
    bool inner;
    const Stud_Catalogue* products;
    int grade;
};

Panel_Geometry Read_Geometry(const Panel_Record& panel) {
    const Panel_Header& h = panel.header;
    Panel_Geometry g{};
    g.W = h.panel_width;
    g.H = h.panel_height;
    g.b_r = h.rib_width;
    g.b_i = h.inner_rib_width;
    g.d = h.member_depth;
    g.b_t = h.chord_width;
    g.b_b = h.bottom_chord_width;
    g.a = h.rib_spacing;
    g.u_l = h.overhang_left;
    g.u_r = h.overhang_right;
    g.t1 = panel.sheathing_values.sheathing_thickness[0] / 10.0;
    g.two_sheathings = h.sheathing2_on != 0;
    g.t2 = g.two_sheathings ? panel.sheathing_values.sheathing_thickness[1] / 10.0 : 0.0;
    g.X = g.W + g.b_r + g.u_l + g.u_r;
    g.xL = -g.W / 2 - g.b_r / 2 - g.u_l;
    g.xR = g.W / 2 + g.b_r / 2 + g.u_r;
    g.T = g.t1 + g.d + g.t2;
    return g;
}

// The product row of a member, none when the member is solid or its grade
// index lies outside the table.
const Stud_Product* Member_Product(const Stud_Catalogue* products, int grade) {
    if (!products || !products->rows || grade < 0 || grade >= products->count) return nullptr;
    return &products->rows[grade];
}

// Ribs in the order right outer rib, left outer rib, inner ribs from left
// to right, at the axes of the panel's rib layout (the analysis' ribs).
std::vector<Rib> Rib_Positions(Panel_Run_State& run, const Panel_Geometry& g) {
    const Panel_Header& h = run.panel().header;
    // The product tables the analysis of this output list has set.
    const Stud_Catalogue* outer = run.analysis.rib_product_table;
    const Stud_Catalogue* inner = run.analysis.inner_rib_product_table;
    std::vector<Rib> ribs;
    ribs.push_back({g.W / 2, g.b_r, false, outer, h.rib_grade});
    ribs.push_back({-g.W / 2, g.b_r, false, outer, h.rib_grade});
    const int n = Panel_Rib_Count(run.panel());
    for (int k = 1; k < n - 1; ++k)
        ribs.push_back({-g.W / 2 + Panel_Rib_Position(run.panel(), k), g.b_i, true, inner, h.inner_rib_grade});
    return ribs;
}

// Corners of R(xa, xb; ya, yb): (xa, ya), (xa, yb), (xb, yb), (xb, ya).
void R_Corners(double xa, double xb, double ya, double yb, double* xs, double* ys) {
    xs[0] = xa, ys[0] = ya;
    xs[1] = xa, ys[1] = yb;
    xs[2] = xb, ys[2] = yb;
    xs[3] = xb, ys[3] = ya;
}

// Corners of Q(xa, xb; ya, yb): (xa, ya), (xb, ya), (xb, yb), (xa, yb).
void Q_Corners(double xa, double xb, double ya, double yb, double* xs, double* ys) {
    xs[0] = xa, ys[0] = ya;
    xs[1] = xb, ys[1] = ya;
    xs[2] = xb, ys[2] = yb;
    xs[3] = xa, ys[3] = yb;
}

// The two long sides of a Q rectangle: corner 1 to 4 and corner 2 to 3.
void Q_Long_Sides(const double* xs, const double* ys) {
    Plot_Line(xs[0], ys[0], xs[3], ys[3]);
    Plot_Line(xs[1], ys[1], xs[2], ys[2]);
}

void Filled_And_Outlined(const double* xs, const double* ys) {
    Plot_Filled_Polygon(4, xs, ys);
    Plot_Polyline(4, xs, ys);
}

void Fill_Colour(const Rgb& c) { Plot_Set_Fill_Colour(c.r, c.g, c.b); }
void Fill_Black() { Plot_Set_Fill_Colour(0, 0, 0); }
void Line_Width(double width) { Plot_Graphic_Printf(" 6 %lf\n", Plot_Print_Value(width, 6)); }
void Solid_Lines() { Plot_Set_Dash_Pattern(0); }
void Dashed_Lines() { Plot_Graphic_Printf(" 38 %d %s %d\n", 2, "0.10 0.07", 0); }

// Whole-length dimension in centimetres (metres from 100 cm).
void Single_Dimension(double x1, double y1, double x2, double y2) {
    Plot_Dimension(x1, y1, x2, y2, DIM_SIZE, 1, 0);
}

void Add_X(Ptrarr* list, double x) { Plot_Add_Dimension_Point(list, x, 0.0); }
void Add_Y(Ptrarr* list, double y) { Plot_Add_Dimension_Point(list, 0.0, y); }

// Chains in whole centimetres with the millimetre as superscript.
void Horizontal_Chain(Drawing& dr, double y) {
    Plot_Dimension_Chain(dr.horizontal, "mm", 2, y, DIM_SIZE, -1, 0);
}
void Vertical_Chain(Drawing& dr, double x) {
    Plot_Dimension_Chain(dr.vertical, "mm", 3, x, DIM_SIZE, -1, 0);
}

// The scale for the fit factor f: f itself with "Masstab optimal", else 1/n
// for the first denominator n of the list with 1/n <= f. 0 when no scale
// fits (the paper is too small, or the drawing has no sound extent).
// ---- The plot files of one output set ---------------------------------------
// Each plot is written complete under its staging name (its own name and
// the temporary ending) and put in place with the rest of the set.


void Note_Fault(Panel_Run_State& run, const std::string& target, int code, int error, unsigned long order = 0) {
    if (run.output.fault.code != PLOT_OK) return;
    run.output.fault.code = code;
    run.output.fault.error = error;
    run.output.fault.target = target;
    run.output.fault.order = order;
}

// The plot file of a drawing: in a set under its staging name, else put in
// place by Plot_Close when complete.
FILE* Create_Set_Plot(Panel_Run_State& run, const char* path) {
    if (!run.output.set_open) return Plot_Create_File(path);
    // The plot files are the component's, shared by the lists of all its
    // files: staged under a name of this list's own.
    const std::string staged = Output_Set_Shared_Staged_Path(run.identity.output_list_path, path);
    FILE* plot = Plot_Create_File(staged.c_str());
    if (!plot) {
        Note_Fault(run, path, PLOT_ERR_CREATE, Atomic_Last_Error());
        return nullptr;
    }
    run.output.open_plot_target = path;
    run.output.open_plot_staged = staged;
    return plot;
}

void Close_Set_Plot(Panel_Run_State& run) {
    if (!run.output.set_open) {
        Plot_Close();
        return;
    }
    const int result = Plot_Close();
    // The reason its commit took from the plot's own stream.
    const int error = Atomic_Last_Error();
    if (result == PLOT_OK) {
        run.output.plots.push_back({run.output.open_plot_target, run.output.open_plot_staged});
    } else if (result != PLOT_ERR_VALUE) {
        // A drawing the core refused is left out as before (the list holds
        // its block); a file that could not be written fails the set.
        Note_Fault(run, run.output.open_plot_target, result, error, Atomic_Last_Failure_Order());
    }
    run.output.open_plot_target.clear();
}

double Choose_Scale(const Panel_Record& panel, double f) {
    if (!std::isfinite(f) || f <= 0) return 0.0;
    if (Ttool_Test_Bit(panel.print_settings.print_options, PRINT_SCALE_OPTIMAL)) return f;
    for (double n : SCALE_DENOMINATORS)
        if (1.0 / n <= f) return 1.0 / n;
    return 0.0;
}

// The common start of a drawing with the extent Ex x Ey around the centre
// (cx, cy) on the paper w x h: scale, frame, plot file, heading and block
// start. false when no scale fits the paper or the drawing has no extent: a
// short note stands in the list instead of the drawing and no plot file is
// written.
bool Begin_Drawing(Panel_Run_State& run, FILE* file, const Drawing_Kind& kind, double w, double h, double ex, double ey,
                   double cx, double cy, Drawing& dr) {
    dr = Drawing{};
    // A drawing without a positive extent has nothing to show.
    const bool drawable = std::isfinite(ex) && std::isfinite(ey) && ex > 0 && ey > 0 &&
                          std::isfinite(cx) && std::isfinite(cy);
    const double f = std::fmin((w - 1.2) / (1.1 * ex), (h - kind.height_reserve) / (1.1 * ey));
    dr.s = drawable ? Choose_Scale(run.panel(), f) : 0.0;
    if (dr.s <= 0) {
        Oli_Paragraph(file, "%s: %s", kind.name,
                      "Die eingestellte Plotgröße ist für die Zeichnung zu klein."_cp);
        return false;
    }
    dr.horizontal = Ptrarr_Create(10);
    dr.vertical = Ptrarr_Create(10);
    dr.m = 1.2 / dr.s;
    // The frame is centred on the drawing's own extent, which lies off the
    // panel centre with unequal overhangs or a single sheathing.
    dr.x1 = cx - 1.1 * ex / 2 - dr.m;
    dr.x2 = cx + 1.1 * ex / 2;
    dr.y_bottom = cy - 1.1 * ey / 2 - dr.m;
    dr.y_top = cy + 1.1 * ey / 2 + kind.top_extra / dr.s;

    char path[COMPONENT_ID_SIZE + 16];
    std::snprintf(path, sizeof path, kind.file_pattern, run.identity.component_id);
    if (FILE* plot = Create_Set_Plot(run, path)) {
        Plot_Open(plot, dr.x1, dr.y_top, dr.x2, dr.y_bottom, dr.s, 0.0, kind.plot_title,
                  1.0 / dr.s);
        dr.plot_open = true;
        Plot_Set_Font(2);
        Plot_Set_Linetype(0);
        Plot_Set_Pen(1);
        Plot_Set_Filling(5);
        Plot_Set_Layer(0);
    }
    OLI_reserveSpaceCM(file, static_cast<float>((dr.y_top - dr.y_bottom) * dr.s + 1.0));
    Oli_Paragraph(file, kind.heading, 1.0 / dr.s);
    Plot_Begin_Oli_Graphic(file, dr.x1, dr.y_bottom, dr.x2, dr.y_top, dr.s, 0.0, nullptr);
    Line_Width(0.04);
    Plot_Set_Dimension_Mode(8);
    return true;
}

void End_Drawing(Panel_Run_State& run, Drawing& dr) {
    Ptrarr_Destroy(dr.horizontal);
    Ptrarr_Destroy(dr.vertical);
    dr.horizontal = dr.vertical = nullptr;
    Plot_Graphic_Printf(" -1\n");
    if (dr.plot_open) Close_Set_Plot(run);
}

const Drawing_Kind ELEVATION = {"%s01.SPF", "Ansicht M 1:%2.0lf",
                                "╬bAnsicht Maßstab 1:%2.0lf╬r"_cp, "Ansicht", 1.2, 0.0};
const Drawing_Kind LONGITUDINAL = {"%s02.SPF", "Längsschnitt M 1:%2.0lf"_cp,
                                   "╬bLängsschnitt Maßstab 1:%2.0lf╬r"_cp, "Längsschnitt"_cp,
                                   1.8, 0.6};
const Drawing_Kind CROSS = {"%s03.SPF", "Querschnitt M 1:%2.0lf",
                            "╬bQuerschnitt Maßstab 1:%2.0lf╬r"_cp, "Querschnitt", 1.2, 0.0};

// An I-shaped rib of the longitudinal section: both flanges and the web.
// The corners of the last rectangle drawn (the upper flange) are left in
// xs, ys.
void I_Shaped_Rib(const Rib& rib, const Stud_Product& product, double t_w, double d, double* xs,
                  double* ys) {
    const double e = product.flange_thickness / 10.0;  // flange depth, cm
    double web_x[4], web_y[4];
    Q_Corners(rib.x - t_w / 20, rib.x + t_w / 20, -d / 2 + e - 1, d / 2 - e + 1, web_x, web_y);
    Q_Corners(rib.x - rib.b / 2, rib.x + rib.b / 2, -d / 2, -d / 2 + e, xs, ys);
    Filled_And_Outlined(xs, ys);
    Q_Corners(rib.x - rib.b / 2, rib.x + rib.b / 2, d / 2 - e, d / 2, xs, ys);
    Filled_And_Outlined(xs, ys);
    Plot_Write_Fill(FILL_WEB);
    Fill_Colour(WEB_RGB);
    Filled_And_Outlined(web_x, web_y);
    Plot_Write_Fill(FILL_MEMBER_SECTION);
    Fill_Colour(MEMBER_RGB);
}

}  // namespace

void Plots_Begin_Set(Panel_Run_State& run) {
    Panel_Run_Check_Writer(run, "der Ausgabesatz");
    Plots_Abandon_Set(run);
    run.output.fault = Plot_Set_Fault{};
    run.output.set_open = true;
}

const Plot_Set_Fault& Plots_Set_Fault(const Panel_Run_State& run) { return run.output.fault; }

const std::vector<Staged_Plot>& Plots_Staged(const Panel_Run_State& run) { return run.output.plots; }

void Plots_Abandon_Set(Panel_Run_State& run) {
    for (const Staged_Plot& p : run.output.plots) std::remove(p.staged.c_str());
    run.output.plots.clear();
    run.output.set_open = false;
}

void Plots_Forget_Set(Panel_Run_State& run) {
    run.output.plots.clear();
    run.output.set_open = false;
}

void Write_Elevation_Plot(Panel_Run_State& run, FILE* file) {
    const Panel_Geometry g = Read_Geometry(run.panel());
    const Print_Settings& ps = run.panel().print_settings;
    Drawing dr;
    if (!Begin_Drawing(run, file, ELEVATION, ps.elevation_width, ps.elevation_height, g.X, g.H,
                       (g.xL + g.xR) / 2, 0.0, dr))
        return;
    double xs[4], ys[4];

    Solid_Lines();
    Line_Width(0.02);
    Plot_Set_Line_Colour(0, 0, 0);
    Plot_Write_Fill(FILL_SHEATHING_ELEVATION);
    Fill_Colour(SHEATHING_ELEVATION_RGB);
    R_Corners(g.xL, g.xR, -g.H / 2, g.H / 2, xs, ys);
    Plot_Filled_Polygon(4, xs, ys);
    Fill_Black();
    Single_Dimension(g.xL - dr.m, -g.H / 2, g.xL - dr.m, g.H / 2);
    Single_Dimension(g.xL, -g.H / 2 - 1.5 / dr.s, g.xR, -g.H / 2 - 1.5 / dr.s);

    // Behind a second sheathing the frame is hidden: dashed and thinner.
    if (g.two_sheathings) {
        Dashed_Lines();
        Line_Width(0.015);
    }
    Plot_Write_Fill(FILL_MEMBER_ELEVATION);
    Fill_Colour(MEMBER_RGB);
    for (const Rib& rib : Rib_Positions(run, g)) {
        Q_Corners(rib.x - rib.b / 2, rib.x + rib.b / 2, g.H / 2 - g.b_t, -g.H / 2 + g.b_b, xs, ys);
        Plot_Filled_Polygon(4, xs, ys);
        Q_Long_Sides(xs, ys);
        Add_X(dr.horizontal, rib.x - rib.b / 2);
        Add_X(dr.horizontal, rib.x + rib.b / 2);
    }
    R_Corners(g.xL, g.xR, -g.H / 2, -g.H / 2 + g.b_b, xs, ys);
    Plot_Filled_Polygon(4, xs, ys);
    Plot_Line(g.xL, -g.H / 2 + g.b_b, g.xR, -g.H / 2 + g.b_b);
    Add_Y(dr.vertical, -g.H / 2);
    Add_Y(dr.vertical, -g.H / 2 + g.b_b);
    R_Corners(g.xL, g.xR, g.H / 2, g.H / 2 - g.b_t, xs, ys);
    Plot_Filled_Polygon(4, xs, ys);
    Plot_Line(g.xL, g.H / 2 - g.b_t, g.xR, g.H / 2 - g.b_t);
    Add_Y(dr.vertical, g.H / 2);
    Add_Y(dr.vertical, g.H / 2 - g.b_t);
    Add_X(dr.horizontal, g.xL);
    Add_X(dr.horizontal, g.xR);
    Add_X(dr.horizontal, -g.W / 2);
    Add_X(dr.horizontal, g.W / 2);

    Solid_Lines();
    Line_Width(0.02);
    R_Corners(g.xL, g.xR, -g.H / 2, g.H / 2, xs, ys);
    Plot_Polyline(4, xs, ys);
    Fill_Black();
    Horizontal_Chain(dr, -g.H / 2 - 0.9 / dr.s);
    Vertical_Chain(dr, g.xL - 0.6 / dr.s);
    End_Drawing(run, dr);
}

void Write_Longitudinal_Section_Plot(Panel_Run_State& run, FILE* file) {
    const Panel_Geometry g = Read_Geometry(run.panel());
    const Print_Settings& ps = run.panel().print_settings;
    Drawing dr;
    const double y_low = -g.d / 2 - g.t1, y_high = g.d / 2 + g.t2;
    if (!Begin_Drawing(run, file, LONGITUDINAL, ps.section_width, ps.section_height, g.X, g.T,
                       (g.xL + g.xR) / 2, (y_low + y_high) / 2, dr))
        return;
    const double d = g.d;
    double xs[4], ys[4];

    Line_Width(0.015);
    Plot_Write_Fill(FILL_MEMBER_SECTION);
    Plot_Set_Line_Colour(0, 0, 0);
    Fill_Colour(MEMBER_RGB);
    for (const Rib& rib : Rib_Positions(run, g)) {
        const Stud_Product* product = Member_Product(rib.products, rib.grade);
        if (product) {
            I_Shaped_Rib(rib, *product, rib.products->material_values[STUD_WEB_THICKNESS], d, xs,
                         ys);
        } else {
            Q_Corners(rib.x - rib.b / 2, rib.x + rib.b / 2, -d / 2, d / 2, xs, ys);
            Plot_Filled_Polygon(4, xs, ys);
            Q_Long_Sides(xs, ys);
        }
        if (rib.inner) {
            Plot_Filled_Polygon(4, xs, ys);
            Q_Long_Sides(xs, ys);
        }
        Add_X(dr.horizontal, rib.x - rib.b / 2);
        Add_X(dr.horizontal, rib.x + rib.b / 2);
    }

    R_Corners(g.xL, g.xR, -d / 2 - g.t1, -d / 2, xs, ys);
    Add_X(dr.horizontal, g.xL);
    Add_X(dr.horizontal, g.xR);
    Add_Y(dr.vertical, -d / 2 - g.t1);
    Add_Y(dr.vertical, -d / 2);
    Plot_Write_Fill(FILL_SHEATHING_SECTION);
    Fill_Colour(SHEATHING_SECTION_RGB);
    Filled_And_Outlined(xs, ys);
    Fill_Black();
    Single_Dimension(g.xL, -d / 2 - g.t1 - dr.m, g.xR, -d / 2 - g.t1 - dr.m);

    if (g.two_sheathings) {
        R_Corners(g.xL, g.xR, d / 2 + g.t2, d / 2, xs, ys);
        Add_Y(dr.vertical, d / 2 + g.t2);
        Add_Y(dr.vertical, d / 2);
        Fill_Colour(SHEATHING_SECTION_RGB);
        Filled_And_Outlined(xs, ys);
        Plot_Set_Line_Colour(0, 0, 0);
        Fill_Black();
        Single_Dimension(g.xL - dr.m, -d / 2 - g.t1, g.xL - dr.m, d / 2 + g.t2);
    } else {
        // The open face, and the ends of the overhangs closed.
        Plot_Line(g.xL, d / 2, g.xR, d / 2);
        Add_Y(dr.vertical, d / 2);
        Fill_Black();
        Single_Dimension(g.xL - dr.m, -d / 2 - g.t1, g.xL - dr.m, d / 2);
        if (g.u_l > 0) Plot_Line(g.xL, -d / 2, g.xL, d / 2);
        if (g.u_r > 0) Plot_Line(g.xR, -d / 2, g.xR, d / 2);
    }
    Fill_Black();
    Horizontal_Chain(dr, -d / 2 - g.t1 - 0.6 / dr.s);
    Vertical_Chain(dr, -g.W / 2 - g.u_l - 0.3 / dr.s);
    End_Drawing(run, dr);
}

void Write_Cross_Section_Plot(Panel_Run_State& run, FILE* file) {
    const Panel_Geometry g = Read_Geometry(run.panel());
    const Print_Settings& ps = run.panel().print_settings;
    Drawing dr;
    const double d = g.d;
    const double x_low = -d / 2 - g.t1, x_high = d / 2 + g.t2;
    if (!Begin_Drawing(run, file, CROSS, ps.cross_width, ps.cross_height, g.T, g.H,
                       (x_low + x_high) / 2, 0.0, dr))
        return;
    double xs[4], ys[4];

    Plot_Set_Line_Colour(0, 0, 0);
    Line_Width(0.02);
    Plot_Write_Fill(FILL_MEMBER_SECTION);
    R_Corners(-d / 2, d / 2, -g.H / 2, -g.H / 2 + g.b_b, xs, ys);
    Add_Y(dr.vertical, -g.H / 2);
    Add_Y(dr.vertical, -g.H / 2 + g.b_b);
    Fill_Colour(MEMBER_RGB);
    Filled_And_Outlined(xs, ys);
    R_Corners(-d / 2, d / 2, g.H / 2, g.H / 2 - g.b_t, xs, ys);
    Add_Y(dr.vertical, g.H / 2);
    Add_Y(dr.vertical, g.H / 2 - g.b_t);
    Filled_And_Outlined(xs, ys);

    Plot_Write_Fill(FILL_SHEATHING_SECTION);
    R_Corners(-d / 2 - g.t1, -d / 2, -g.H / 2, g.H / 2, xs, ys);
    Add_X(dr.horizontal, -d / 2 - g.t1);
    Add_X(dr.horizontal, -d / 2);
    Fill_Colour(SHEATHING_SECTION_RGB);
    Filled_And_Outlined(xs, ys);
    Fill_Black();
    Single_Dimension(-d / 2 - g.t1 - 0.9 / dr.s, -g.H / 2, -d / 2 - g.t1 - 0.9 / dr.s, g.H / 2);
    Vertical_Chain(dr, -d / 2 - g.t1 - 0.3 / dr.s);

    if (g.two_sheathings) {
        R_Corners(d / 2 + g.t2, d / 2, -g.H / 2, g.H / 2, xs, ys);
        Add_X(dr.horizontal, d / 2 + g.t2);
        Add_X(dr.horizontal, d / 2);
        Fill_Colour(SHEATHING_SECTION_RGB);
        Filled_And_Outlined(xs, ys);
        Fill_Black();
        Single_Dimension(-d / 2 - g.t1, -g.H / 2 - 1.5 / dr.s, d / 2 + g.t2,
                         -g.H / 2 - 1.5 / dr.s);
    } else {
        Add_X(dr.horizontal, d / 2);
        Plot_Line(d / 2, -g.H / 2, d / 2, g.H / 2);
        Fill_Black();
        Single_Dimension(-d / 2 - g.t1, -g.H / 2 - 1.5 / dr.s, d / 2, -g.H / 2 - 1.5 / dr.s);
    }
    Horizontal_Chain(dr, -g.H / 2 - 0.9 / dr.s);
    End_Drawing(run, dr);
}
