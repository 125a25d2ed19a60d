// The plot-file target: header tables in their grey and colour forms and the
// entity commands (lines, points, areas of rings, texts, groups) with the
// file's point and element numbering.
#include "output/uoliplot_file.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "platform/cp437.h"

namespace {

// Pen widths of the seven width classes of every colour.
constexpr const char* PEN_WIDTHS[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                       "0.750000", "1.000000", "0.020000"};

// Font rows of the grey header.
constexpr const char* GREY_FONTS[12] = {
    "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1"_cp,
    "  1 « 0.18  kursiv  » 0 0  1.800000 0.700000 3.000000 15.000000 1"_cp,
    "  2 « 0.20  normal  » 0 0  2.000000 0.700000 3.000000 0.000000 1"_cp,
    "  3 « 0.20  kursiv  » 0 0  2.000000 0.700000 3.000000 15.000000 1"_cp,
    "  4 « 0.35  normal  » 0 1  3.500000 0.700000 3.000000 0.000000 1"_cp,
    "  5 « 0.35  kursiv  » 0 1  3.500000 0.700000 3.000000 15.000000 1"_cp,
    "  6 « 0.50  normal  » 0 0  5.000000 0.700000 3.000000 0.000000 1"_cp,
    "  7 « 0.50  kursiv  » 0 0  5.000000 0.700000 3.000000 15.000000 1"_cp,
    "  8 « 0.70  normal  » 0 1  7.000000 0.700000 3.000000 0.000000 1"_cp,
    "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1"_cp,
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1"_cp,
    " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1"_cp,
};

// Font rows of the colour header: one blank less before the index and the
// size of the one-digit rows, and its own label of the last row.
constexpr const char* COLOUR_FONTS[12] = {
    " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1"_cp,
    " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1"_cp,
    " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1"_cp,
    " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1"_cp,
    " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1"_cp,
    " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1"_cp,
    " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1"_cp,
    " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1"_cp,
    " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1"_cp,
    " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1"_cp,
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1"_cp,
    " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1"_cp,
};

constexpr const char* LAYERS =
    "-layers 5\n"
    " 0 «Folie 1» 1 1 «Schnitt»\n"
    " 1 «Folie 2» 1 1 «Bewehrung»\n"
    " 2 «Folie 3» 1 1 «Vermaßung»\n"
    " 3 «Folie 4» 1 1 «Schraffur»\n"
    " 4 «Folie 5» 1 1 «Texte»\n"_cp;

// printf to a file; a failed write to the plot file fails the plot. Writes to
// the plot file are skipped once the plot has failed.
__attribute__((format(printf, 2, 3))) int Write(FILE* file, const char* format, ...) {
    Plot_State* s = Plot_Get_State();
    if (!file) return 0;
    if (file == s->plot_file && s->plot_status != PLOT_OK) return 0;
    va_list args;
    va_start(args, format);
    int n = Plot_Write_V(file, format, args);
    va_end(args);
    if (n < 0 && file == s->plot_file && s->plot_status == PLOT_OK) s->plot_status = PLOT_ERR_WRITE;
    return n;
}

void Write_Start(FILE* file, const char* title, double width, double height) {
    Write(file, "zorv-Grafvell (1.0)A\n");
    Write(file, "%s\n", title ? title : "");
    Write(file, "%lf %lf\n0\n\n", Plot_Print_Value(width, 6), Plot_Print_Value(height, 6));
    Write(file, "*TABLES\n");
}

// Grey colour rows beyond the fifth colour.
void Write_Extra_Greys(FILE* file, int n) {
    for (int i = 6; i <= n; ++i) Write(file, "%d  %d %d %d\n", i, 20 * (i - 5), 20 * (i - 5), 20 * (i - 5));
}

void Write_Pen_Rows(FILE* file, int n) {
    for (int c = 0; c <= n; ++c)
        for (int k = 0; k < 7; ++k) Write(file, " %d  %s %d\n", 7 * c + k, PEN_WIDTHS[k], c);
}

void Write_Fonts(FILE* file, const char* const rows[12]) {
    Write(file, "-fonts 12\n");
    for (int i = 0; i < 12; ++i) Write(file, "%s\n", rows[i]);
}

void Write_End(FILE* file, double offset_x, double offset_y) {
    Plot_State* s = Plot_Get_State();
    double ratio = s->plot_scale > 0.0 ? 100.0 / s->plot_scale : 0.0;
    Write(file, "-coordinates 1\n");
    Write(file, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n"_cp, Plot_Print_Value(ratio, 0),
          Plot_Print_Value(ratio, 0), Plot_Print_Value(offset_x * s->plot_scale, 6),
          Plot_Print_Value(offset_y * s->plot_scale, 6));
    Write(file, "%s", LAYERS);
    Write(file, "*EOT\n\n");
    s->next_point_id = 1;
    s->next_element_id = 1;
}

int Header_Result(FILE* file) {
    Plot_State* s = Plot_Get_State();
    if (file == s->plot_file) return s->plot_status == PLOT_ERR_WRITE ? PLOT_ERR_WRITE : PLOT_OK;
    return std::ferror(file) ? PLOT_ERR_WRITE : PLOT_OK;
}

// y as the plot file holds it: mirrored in blocks whose y axis runs down.
double File_Y(double y) {
    const Plot_State* s = Plot_Get_State();
    return s->flip_mode == 2 ? s->flip_sum - y : y;
}

bool Ring_Valid(const Plot_Ring& ring) {
    if (ring.kind < PLOT_RING_POLYGON || ring.kind > PLOT_RING_CIRCLE) return false;
    if (ring.n < 1 || !ring.xs || !ring.ys) return false;
    if (ring.kind == PLOT_RING_CIRCLE)
        return std::isfinite(ring.xs[0]) && std::isfinite(ring.ys[0]) &&
               std::isfinite(ring.radius) && ring.radius > 0.0;
    for (int i = 0; i < ring.n; ++i)
        if (!std::isfinite(ring.xs[i]) || !std::isfinite(ring.ys[i])) return false;
    return true;
}

void Write_Ring(const Plot_Ring& ring) {
    Plot_State* s = Plot_Get_State();
    FILE* f = s->plot_file;
    int first_point = s->next_point_id;
    if (ring.kind == PLOT_RING_CIRCLE) {
        double x = ring.xs[0], y = ring.ys[0], r = ring.radius;
        Write(f, " %d\n", 2);
        Write(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", s->next_element_id, first_point, Plot_Print_Value(x, 6),
              Plot_Print_Value(File_Y(y + r), 6), first_point + 1, s->pen, Plot_Print_Value(r, 6));
        Write(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", s->next_element_id + 1, first_point + 1,
              Plot_Print_Value(x, 6), Plot_Print_Value(File_Y(y - r), 6), first_point, s->pen, Plot_Print_Value(r, 6));
        s->next_element_id += 2;
        s->next_point_id += 2;
        return;
    }
    Write(f, " %d\n", ring.n);
    const char* tail = ring.kind == PLOT_RING_POLYGON ? "0 1 0.0" : "0 0 0.0";
    for (int i = 0; i < ring.n; ++i) {
        int e = s->next_element_id + i;
        int p = first_point + i;
        int next = i + 1 < ring.n ? p + 1 : first_point;
        double x = ring.xs[i], y = File_Y(ring.ys[i]);
        if (ring.kind == PLOT_RING_RECTANGLE && i == ring.n - 1)
            Write(f, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d %s )\n", e, p, Plot_Print_Value(x, 4),
                  Plot_Print_Value(y, 4), next, s->pen, tail);
        else
            Write(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d %s )\n", e, p, Plot_Print_Value(x, 6), Plot_Print_Value(y, 6),
                  next, s->pen, tail);
    }
    s->next_element_id += ring.n;
    s->next_point_id += ring.n;
}

}  // namespace

int Plot_Write_Grey_Header(FILE* file, const char* title, double offset_x, double offset_y,
                           double width, double height) {
    if (!file) return PLOT_OK;
    const int n = Plot_Get_State()->colour_count;
    Write_Start(file, title, width, height);
    Write(file, "-colors %d\n", n);
    Write(file, " 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                " 5  230 230 230\n");
    Write_Extra_Greys(file, n);
    Write(file, "-pens %d\n", 7 * n + 8);
    Write_Pen_Rows(file, n);
    Write(file, " %d  0.0001 %d\n\n", 7 * (n + 1), n);
    Write(file, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
                "4 1 0 0.1 20.0\n");
    Write_Fonts(file, GREY_FONTS);
    Write(file, "-fillings %d\n", n + 3);
    for (int j = 0; j <= n; ++j) Write(file, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    Write(file, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    Write(file, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    Write_End(file, offset_x, offset_y);
    return Header_Result(file);
}

int Plot_Write_Colour_Header(FILE* file, const char* title, double offset_x, double offset_y,
                             double width, double height) {
    if (!file) return PLOT_OK;
    const int n = Plot_Get_State()->colour_count;
    Write_Start(file, title, width, height);
    Write(file, "-colors %d\n", n);
    Write(file, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n");
    Write_Extra_Greys(file, n);
    Write(file, "-pens %d\n", 7 * n + 7);
    Write_Pen_Rows(file, n);
    Write(file, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
    Write_Fonts(file, COLOUR_FONTS);
    Write(file, "-fillings %d\n", 3 * n + 3);
    for (int i = 0; i <= n; ++i) {
        Write(file, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * i, 7 * i + 6);
        Write(file, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * i + 1,
              7 * i + 6, 7 * i + 6);
        Write(file, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * i + 2, 7 * i);
    }
    Write_End(file, offset_x, offset_y);
    return Header_Result(file);
}

int Plot_File_Printf(const char* format, ...) {
    Plot_State* s = Plot_Get_State();
    if (!s->plot_file || s->plot_status != PLOT_OK || !format) return 0;
    va_list args;
    va_start(args, format);
    int n = Plot_Write_V(s->plot_file, format, args);
    va_end(args);
    if (n < 0) s->plot_status = PLOT_ERR_WRITE;
    return n;
}

int Plot_File_Line(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return Plot_Refuse();
    Plot_State* s = Plot_Get_State();
    if (!s->plot_file) return PLOT_OK;
    int e = s->next_element_id, p = s->next_point_id;
    Write(s->plot_file, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", e, p, Plot_Print_Value(x1, 6),
          Plot_Print_Value(File_Y(y1), 6), p + 1, s->pen, s->line_type);
    Write(s->plot_file, "-point @%d %lf %lf\n", p + 1, Plot_Print_Value(x2, 6), Plot_Print_Value(File_Y(y2), 6));
    s->next_element_id += 1;
    s->next_point_id += 2;
    return s->plot_status;
}

int Plot_File_Area(int n_rings, const Plot_Ring* rings) {
    if (n_rings < 1 || !rings) return Plot_Refuse();
    for (int i = 0; i < n_rings; ++i)
        if (!Ring_Valid(rings[i])) return Plot_Refuse();
    Plot_State* s = Plot_Get_State();
    if (!s->plot_file || s->filling < 0) return PLOT_OK;
    Write(s->plot_file, "-area / %d %d\n", n_rings - 1, s->filling);
    for (int i = 0; i < n_rings; ++i) Write_Ring(rings[i]);
    return s->plot_status;
}

int Plot_File_Text(double x, double y, int alignment, const char* angle_literal,
                   double angle_degrees, const char* text) {
    if (!std::isfinite(x) || !std::isfinite(y) || (!angle_literal && !std::isfinite(angle_degrees)))
        return Plot_Refuse();
    Plot_State* s = Plot_Get_State();
    if (!s->plot_file) return PLOT_OK;
    if (!text) text = "";
    int length = static_cast<int>(std::strlen(text)) + 1;
    if (angle_literal)
        Write(s->plot_file, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length, s->font, alignment,
              Plot_Print_Value(x, 6), Plot_Print_Value(File_Y(y), 6), angle_literal);
    else
        Write(s->plot_file, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, s->font, alignment,
              Plot_Print_Value(x, 6), Plot_Print_Value(File_Y(y), 6), Plot_Print_Value(angle_degrees, 6));
    Write(s->plot_file, "    «%s»\n"_cp, text);
    return s->plot_status;
}

int Plot_File_Open_Group() {
    Plot_File_Printf("-opengroup\n");
    return Plot_Get_State()->plot_status;
}

int Plot_File_Close_Group() {
    Plot_File_Printf("-closegroup\n");
    return Plot_Get_State()->plot_status;
}
