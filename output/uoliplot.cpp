// The graphics core's state and its operations: opening and closing a plot
// (with the temporary file that replaces its target only when complete),
// settings, colours, object brackets, the graphic-stream handle, geometry.
#include "output/uoliplot.h"

#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "output/uoliplot_file.h"
#include "platform/cp437.h"
#include "platform/colours.h"
#include "platform/host.h"
#include "platform/message.h"
#include "support/atomfile.h"
#include "support/clocale.h"
#include "support/geometry/geo_polygon.h"
#include "support/numtool.h"

namespace {

// The state, kept by output/uoliplot_state.cpp.
Plot_State& State() { return *Plot_Get_State(); }

// The file made by Plot_Create_File, its temporary name and its target.
struct Created_File {
    FILE* file = nullptr;
    std::string temp_path;
    std::string target_path;
};
Created_File Created;

void Drop_Created(bool keep) {
    if (!Created.file) return;
    if (!keep) std::remove(Created.temp_path.c_str());
    Created.file = nullptr;
    Created.temp_path.clear();
    Created.target_path.clear();
}

int Clamp_Channel(double x) {
    if (!(x > 0.0)) return 0;  // also NaN
    if (x >= 255.0) return 255;
    return static_cast<int>(std::round(x));
}

double Hue_To_Channel(double p, double q, double t) {
    if (t < 0.0) t += 1.0;
    if (t > 1.0) t -= 1.0;
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

void Write_Colour(int opcode, const int rgb[3], double lightness) {
    int r = rgb[0], g = rgb[1], b = rgb[2];
    Plot_Lighten_Rgb(&r, &g, &b, lightness);
    Plot_Graphic_Printf("%d %d %d %d\n", opcode, r, g, b);
}

}  // namespace

void Plot_Reset_State() {
    if (Created.file && Created.file != State().plot_file) std::fclose(Created.file);
    Drop_Created(false);
    Plot_Reset_State_Fields();
}

// ---- Opening and closing -------------------------------------------------

int Plot_Open_With_Header(FILE* file, double x1, double y1, double x2, double y2, double scale,
                          double rotation, const char* title, Plot_Header_Writer header_writer) {
    if (State().plot_file) Plot_Close();
    State().plot_file = file;
    State().plot_scale = scale;
    State().plot_status = PLOT_OK;
    if (!file) return PLOT_OK;
    if (!Num_All_Finite({x1, y1, x2, y2, rotation, scale}) || scale <= 0.0) {
        State().plot_status = PLOT_ERR_VALUE;
        return PLOT_ERR_VALUE;
    }
    double xs[4] = {x1, x2, x1, x2};
    double ys[4] = {y1, y1, y2, y2};
    Geo_Transform_To_Local(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
    double xmin = xs[Num_Extreme_Index(4, xs, 0)];
    double xmax = xs[Num_Extreme_Index(4, xs, 1)];
    double ymin = ys[Num_Extreme_Index(4, ys, 0)];
    double ymax = ys[Num_Extreme_Index(4, ys, 1)];
    if (!header_writer) header_writer = Plot_Write_Grey_Header;
    int written = header_writer(file, title ? title : "", -xmin, -ymin, (xmax - xmin) * scale,
                                (ymax - ymin) * scale);
    if (written != PLOT_OK && State().plot_status == PLOT_OK) State().plot_status = PLOT_ERR_WRITE;
    Plot_File_Printf("*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
    State().line_type = 0;
    State().font = 0;
    State().pen = 0;
    State().filling = 0;
    return State().plot_status;
}

namespace {
int Open_Formatted(FILE* file, double x1, double y1, double x2, double y2, double scale,
                   double rotation, Plot_Header_Writer writer, const char* format, va_list args) {
    char title[256] = "";
    if (format) std::vsnprintf(title, sizeof title, format, args);
    return Plot_Open_With_Header(file, x1, y1, x2, y2, scale, rotation, title, writer);
}
}  // namespace

int Plot_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
              double rotation, const char* title_format, ...) {
    va_list args;
    va_start(args, title_format);
    int r = Open_Formatted(file, x1, y1, x2, y2, scale, rotation, Plot_Write_Grey_Header,
                           title_format, args);
    va_end(args);
    return r;
}

int Plot_Open_Colour(FILE* file, double x1, double y1, double x2, double y2, double scale,
                     double rotation, const char* title_format, ...) {
    va_list args;
    va_start(args, title_format);
    int r = Open_Formatted(file, x1, y1, x2, y2, scale, rotation, Plot_Write_Colour_Header,
                           title_format, args);
    va_end(args);
    return r;
}

int Plot_Close() {
    FILE* file = State().plot_file;
    if (!file) return PLOT_OK;
    Plot_File_Printf("*EOI\n\n");
    int status = State().plot_status;
    State().plot_file = nullptr;
    State().plot_status = PLOT_OK;
    if (Created.file == file) {
        // A file of its own replaces the old one only when complete.
        const int result = Atomic_Commit(file, Created.target_path, status == PLOT_OK);
        if (status == PLOT_OK && result != ATOMIC_DONE)
            status = result == ATOMIC_NOT_RENAMED ? PLOT_ERR_RENAME : PLOT_ERR_WRITE;
        Drop_Created(true);
        return status;
    }
    if (std::fflush(file) != 0 || std::ferror(file)) {
        if (status == PLOT_OK) status = PLOT_ERR_WRITE;
    }
    if (std::fclose(file) != 0 && status == PLOT_OK) status = PLOT_ERR_WRITE;
    return status;
}

FILE* Plot_Create_File(const char* path) {
    if (Created.file) {
        if (Created.file == State().plot_file) {
            Plot_Close();
        } else {
            std::fclose(Created.file);
            Drop_Created(false);
        }
    }
    if (!path || !*path) return nullptr;
    FILE* file = Atomic_Open(path, "w");
    if (!file) return nullptr;
    Created.file = file;
    Created.temp_path = Atomic_Write_Path(path);
    Created.target_path = path;
    return file;
}

const char* Plot_Error_Text(int code) {
    switch (code) {
    case PLOT_ERR_WRITE:
        return "Die Plotdatei konnte nicht vollständig geschrieben werden (Schreibfehler)."_cp;
    case PLOT_ERR_VALUE:
        return "Die Zeichnung enthält ungültige Koordinaten; die Plotdatei wurde nicht geschrieben."_cp;
    case PLOT_ERR_RENAME:
        return "Die fertige Plotdatei konnte die alte Datei nicht ersetzen."_cp;
    case PLOT_ERR_CREATE:
        return "Die Plotdatei konnte nicht angelegt werden."_cp;
    default:
        return "";
    }
}

// ---- Settings --------------------------------------------------------------

void Plot_Set_Pen(int n) { State().pen = n < 0 ? 0 : Num_Clamp(n, 0, 7 * State().colour_count + 6); }

void Plot_Set_Filling(int n) {
    State().filling = n < 0 ? -1 : Num_Clamp(n, 0, 3 * State().colour_count + 2);
}

void Plot_Set_Linetype(int n) { State().line_type = Num_Clamp(n, 0, 3); }

void Plot_Set_Font(int n) { State().font = Num_Clamp(n, 0, 11); }

void Plot_Set_Layer(int n) { Plot_File_Printf("-setlayer %d\n", Num_Clamp(n, 0, 4)); }

void Plot_Set_Fill(int on) { State().fill_on = on; }

void Plot_Write_Fill(int index) {
    if (State().fill_on)
        Plot_Graphic_Printf(" 20  %d\n", index);
    else
        Plot_Graphic_Printf(" 20  0\n");
}

int Plot_Set_Colour_Groups(int on) { return State().colour_groups = on; }
int Plot_Get_Colour_Groups() { return State().colour_groups; }
void Oli_Set_Format_Version(int version) { State().Oli_Format_Version = version; }
int Oli_Get_Format_Version() { return State().Oli_Format_Version; }

bool Oli_Paragraph_Generation() { return State().Oli_Format_Version > 334; }
void Plot_Set_Dimension_Mode(int bits) { State().dimension_mode = bits; }
void Plot_Dimension_Alternation_Off() { State().dimension_alternate = 0; }
void Plot_Dimension_Alternation_On() { State().dimension_alternate = 1; }

// ---- Colours ---------------------------------------------------------------

void Plot_Set_Line_Colour(int r, int g, int b) {
    State().line_rgb[0] = r;
    State().line_rgb[1] = g;
    State().line_rgb[2] = b;
    if (State().colour_groups == 1) Write_Colour(50, State().line_rgb, State().line_lightness);
}

void Plot_Set_Line_Colour_Packed(int c) {
    int r, g, b;
    Plot_Unpack_Rgb(c, &r, &g, &b);
    Plot_Set_Line_Colour(r, g, b);
}

void Plot_Set_Line_Lightness(double p) {
    State().line_lightness = p;
    if (State().colour_groups == 1) Write_Colour(50, State().line_rgb, p);
}

void Plot_Set_Fill_Colour(int r, int g, int b) {
    State().fill_rgb[0] = r;
    State().fill_rgb[1] = g;
    State().fill_rgb[2] = b;
    if (State().colour_groups == 1) Write_Colour(51, State().fill_rgb, State().fill_lightness);
}

void Plot_Set_Fill_Colour_Packed(int c) {
    int r, g, b;
    Plot_Unpack_Rgb(c, &r, &g, &b);
    Plot_Set_Fill_Colour(r, g, b);
}

void Plot_Set_Fill_Lightness(double p) {
    State().fill_lightness = p;
    for (int i = 0; i < 3; ++i) State().line_rgb[i] = State().fill_rgb[i];
    if (State().colour_groups == 1) Write_Colour(50, State().line_rgb, State().line_lightness);
}

void Plot_Lighten_Rgb(int* r, int* g, int* b, double p) {
    if (!r || !g || !b) return;
    double rf = Num_Clamp(*r, 0, 255) / 255.0;
    double gf = Num_Clamp(*g, 0, 255) / 255.0;
    double bf = Num_Clamp(*b, 0, 255) / 255.0;
    if (!std::isfinite(p)) {
        *r = Clamp_Channel(rf * 255.0);
        *g = Clamp_Channel(gf * 255.0);
        *b = Clamp_Channel(bf * 255.0);
        return;
    }
    double mx = std::fmax(rf, std::fmax(gf, bf));
    double mn = std::fmin(rf, std::fmin(gf, bf));
    double lightness = (mx + mn) / 2.0;
    double hue = 0.0, saturation = 0.0;
    if (mx != mn) {
        double d = mx - mn;
        saturation = lightness > 0.5 ? d / (2.0 - mx - mn) : d / (mx + mn);
        if (mx == rf)
            hue = (gf - bf) / d + (gf < bf ? 6.0 : 0.0);
        else if (mx == gf)
            hue = (bf - rf) / d + 2.0;
        else
            hue = (rf - gf) / d + 4.0;
        hue /= 6.0;
    }
    lightness *= 1.0 + p / 100.0;
    double out[3];
    if (!(lightness > 0.0)) {
        out[0] = out[1] = out[2] = 0.0;
    } else if (saturation == 0.0) {
        out[0] = out[1] = out[2] = lightness;
    } else {
        double q = lightness < 0.5 ? lightness * (1.0 + saturation)
                                   : lightness + saturation - lightness * saturation;
        double pp = 2.0 * lightness - q;
        out[0] = Hue_To_Channel(pp, q, hue + 1.0 / 3.0);
        out[1] = Hue_To_Channel(pp, q, hue);
        out[2] = Hue_To_Channel(pp, q, hue - 1.0 / 3.0);
    }
    *r = Clamp_Channel(out[0] * 255.0);
    *g = Clamp_Channel(out[1] * 255.0);
    *b = Clamp_Channel(out[2] * 255.0);
}

namespace {

// The sixteen standard colours of the screen's fixed palette, indices 0 to
// 15 (BLACK_CI .. WHITE_CI), which every palette holds from the start.
constexpr int STANDARD_RGB[16][3] = {
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
    {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};

// Index of the standard colour nearest to r, g, b (the first of equals).
int Nearest_Standard_Colour(int r, int g, int b) {
    int best = BLACK_CI;
    long best_d = -1;
    for (int i = 0; i < 16; ++i) {
        const long dr = STANDARD_RGB[i][0] - r, dg = STANDARD_RGB[i][1] - g, db = STANDARD_RGB[i][2] - b;
        const long d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

}  // namespace

int Plot_Lighter_Colour_Index(int c, double p) {
    int r, g, b;
    Plot_Unpack_Rgb(c, &r, &g, &b);
    Plot_Lighten_Rgb(&r, &g, &b, p);
    if (Host().nearest_colour) return Host().nearest_colour(r, g, b);
    return Nearest_Standard_Colour(r, g, b);
}

int Plot_Darker_Colour_Index(int c, double p) { return Plot_Lighter_Colour_Index(c, -p); }

int Plot_Pack_Rgb(int r, int g, int b) {
    return Num_Clamp(r, 0, 255) | Num_Clamp(g, 0, 255) << 8 | Num_Clamp(b, 0, 255) << 16;
}

void Plot_Unpack_Rgb(int c, int* r_out, int* g_out, int* b_out) {
    if (r_out) *r_out = c & 255;
    if (g_out) *g_out = (c >> 8) & 255;
    if (b_out) *b_out = (c >> 16) & 255;
}

void Plot_Write_Colour_Group_Begin() { Plot_Graphic_Printf("61\n"); }
void Plot_Write_Colour_Group_Fill() { Plot_Graphic_Printf("59\n"); }
void Plot_Write_Colour_Group_End() { Plot_Graphic_Printf("60\n"); }

void Plot_Write_Colour_Index_Fill(int index, int filling) {
    if (State().colour_groups != 1) return;
    State().colour_index = index;
    if (State().fill_on)
        Plot_Graphic_Printf("61\n62 %d\n59\n 20  %d\n60\n", index, filling);
    else
        Plot_Graphic_Printf("20 0\n");
}

// ---- Object brackets and the graphic-stream handle -------------------------

void Plot_Begin_Object() {
    Plot_Graphic_Printf(" 30\n");
    if (State().colour_groups) Plot_Graphic_Printf(" 52\n");
    if (State().plot_file) {
        State().saved_pen = State().pen;
        State().saved_filling = State().filling;
        State().saved_line_type = State().line_type;
        State().saved_font = State().font;
    }
    State().saved_text_angle = State().text_angle;
    State().saved_rotation = State().rotation;
}

void Plot_End_Object() {
    Plot_Graphic_Printf(" 31\n");
    if (State().colour_groups) Plot_Graphic_Printf(" 53\n");
    if (State().plot_file) {
        State().pen = State().saved_pen;
        State().filling = State().saved_filling;
        State().line_type = State().saved_line_type;
        State().font = State().saved_font;
    }
    State().text_angle = State().saved_text_angle;
    State().rotation = State().saved_rotation;
}

void Plot_Set_Dash_Pattern(int kind) {
    switch (kind) {
    case 1: Plot_Graphic_Printf(" 38 %d %s %d\n", 2, "0.1 0.1", 0); break;
    case 2: Plot_Graphic_Printf(" 38 %d %s %d\n", 2, "0.03 0.05", 0); break;
    case 3: Plot_Graphic_Printf(" 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0); break;
    case 4: Plot_Graphic_Printf(" 38 %d %s %d\n", 2, "0.01 0.28", 0); break;
    default: Plot_Graphic_Printf(" 38 %d %s %d\n", 0, " ", 0); break;
    }
}

void Plot_Push_Graphic_File(FILE* file) {
    State().saved_graphic_file = State().graphic_file;
    State().graphic_file = file;
}

void Plot_Pop_Graphic_File() {
    State().graphic_file = State().saved_graphic_file;
    State().saved_graphic_file = nullptr;
}

int Plot_Release_Graphic_File(FILE* file) {
    if (!file) return 0;
    int cleared = 0;
    if (State().graphic_file == file) {
        State().graphic_file = nullptr;
        cleared = 1;
    }
    if (State().saved_graphic_file == file) {
        State().saved_graphic_file = nullptr;
        cleared = 1;
    }
    return cleared;
}

int Plot_Graphic_Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = Plot_Write_V(State().graphic_file, format, args);
    va_end(args);
    return n;
}

// ---- Geometry --------------------------------------------------------------

void Plot_Rotate_Point(double x, double y, double angle, double* x_out, double* y_out) {
    Geo_Transform_To_Local(&x, &y, 1, 0.0, 0.0, angle, 1.0);
    if (x_out) *x_out = x;
    if (y_out) *y_out = y;
}

void Plot_Model_To_Paper(double x, double y, double* x_out, double* y_out) {
    Plot_Rotate_Point(x, y, State().rotation, &x, &y);
    if (x_out) *x_out = x * State().scale_x;
    if (y_out) *y_out = y * State().scale_y;
}

int Plot_Choose_Scale(double avail_w, double avail_h, double need_w, double need_h, int n,
                      const double* denominators) {
    double fit_w = need_w > 0.0 ? avail_w / need_w : HUGE_VAL;
    double fit_h = need_h > 0.0 ? avail_h / need_h : HUGE_VAL;
    double fit = std::fmin(fit_w, fit_h);
    for (int i = 0; denominators && i < n; ++i)
        if (denominators[i] != 0.0 && fit > 1.0 / denominators[i]) return i;
    PrintMessage("%s\n%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!"_cp,
                 "  -> Geometriedaten überprüfen und korrigieren."_cp);
    return -1;
}

void Plot_Paper_To_Model_Length(double len, double* x_out, double* y_out) {
    if (x_out) *x_out = State().scale_x != 0.0 ? len / State().scale_x : 0.0;
    if (y_out) *y_out = State().scale_y != 0.0 ? len / State().scale_y : 0.0;
}

void Plot_Reset_Bounds() {
    State().bounds[0] = State().bounds[1] = 1e100;
    State().bounds[2] = State().bounds[3] = -1e100;
}

void Plot_Extend_Bounds(int n, const double* xs, const double* ys) {
    if (!xs || !ys) return;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) continue;
        if (xs[i] < State().bounds[0]) State().bounds[0] = xs[i];
        if (ys[i] < State().bounds[1]) State().bounds[1] = ys[i];
        if (xs[i] > State().bounds[2]) State().bounds[2] = xs[i];
        if (ys[i] > State().bounds[3]) State().bounds[3] = ys[i];
    }
}

void Plot_Get_Bounds(double* xmin_out, double* ymin_out, double* xmax_out, double* ymax_out) {
    if (xmin_out) *xmin_out = State().bounds[0];
    if (ymin_out) *ymin_out = State().bounds[1];
    if (xmax_out) *xmax_out = State().bounds[2];
    if (ymax_out) *ymax_out = State().bounds[3];
}
