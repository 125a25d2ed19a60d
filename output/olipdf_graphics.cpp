// Graphic blocks, pictures, fill patterns and plot pages of the renderer
// (see olipdf_internal.h).
#include "output/olipdf_internal.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "output/olimarkup.h"
#include "output/olipdf_fontlock.h"
#include "output/olipicture.h"
#include "output/plotread.h"
#include "platform/cp437.h"
#include "support/textread.h"

namespace olipdf {

// Elements of a drawing or plot page the PDF draws between two points where
// it lets a waiting thread into cairo's text (a few hundred microseconds).
constexpr std::size_t LET_IN_EVERY = 32;

// ---- Fill patterns -------------------------------------------------------
// Typical values: eight grey tones, then eight spacings (3.0 .. 0.6 mm) of
// each of hatching 45°, hatching 135°, cross-hatching, horizontal lines,
// vertical lines, square grid and dots.
enum Fill_Kind { FILL_SOLID, FILL_HATCH, FILL_CROSS, FILL_DOTS };
struct Fill_Def {
    int kind;
    double angle;     // degrees, counter-clockwise on paper
    double spacing;   // mm between lines (dots)
    double grey;      // solid: 0 the full colour .. 1 white
    double width_mm;  // lines and dots
};
constexpr double FILL_SPACINGS[8] = {3.0, 2.5, 2.0, 1.6, 1.3, 1.0, 0.8, 0.6};
constexpr double FILL_GREYS[8] = {0.92, 0.84, 0.75, 0.65, 0.55, 0.42, 0.28, 0.0};
constexpr double FILL_LINE_MM = 0.35 / CM * 10.0;  // 0.35 pt

static Fill_Def Fill_Definition(int n) {
    if (n < 1 || n > OLI_FILL_PATTERNS) return {FILL_SOLID, 0, 0, 1.0, 0};
    int group = (n - 1) / 8, step = (n - 1) % 8;
    double s = FILL_SPACINGS[step];
    switch (group) {
    case 0: return {FILL_SOLID, 0, 0, FILL_GREYS[step], 0};
    case 1: return {FILL_HATCH, 45, s, 0, FILL_LINE_MM};
    case 2: return {FILL_HATCH, 135, s, 0, FILL_LINE_MM};
    case 3: return {FILL_CROSS, 45, s, 0, FILL_LINE_MM};
    case 4: return {FILL_HATCH, 0, s, 0, FILL_LINE_MM};
    case 5: return {FILL_HATCH, 90, s, 0, FILL_LINE_MM};
    case 6: return {FILL_CROSS, 0, s, 0, FILL_LINE_MM};
    default: return {FILL_DOTS, 0, s, 0, FILL_LINE_MM};
    }
}

// Lines (or dots) of a filling in the colour over the current clip, their
// spacing and width in mm times scale (1 at true size). Drawn as strokes,
// not as a tiled pattern, so that every viewer and printer shows them whole.
static void Hatch(cairo_t* cr, const Fill_Def& def, double r, double g, double b, double scale) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    if (!(x2 > x1) || !(y2 > y1)) return;
    double s = std::max(0.5, def.spacing * scale * CM / 10.0);
    double w = std::clamp(def.width_mm * scale * CM / 10.0, 0.25, MAX_PT);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, w);
    if (def.kind == FILL_DOTS) {
        for (double y = std::floor(y1 / s) * s + s / 2; y < y2 + s; y += s)
            for (double x = std::floor(x1 / s) * s + s / 2; x < x2 + s; x += s) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, w + 0.1 * s, 0, 2 * M_PI);
            }
        cairo_fill(cr);
        return;
    }
    std::vector<double> angles = {def.angle};
    if (def.kind == FILL_CROSS) angles.push_back(def.angle + 90.0);
    for (double angle : angles) {
        // Direction of the lines on the page (y runs down) and their normal.
        double a = angle * M_PI / 180.0;
        double dx = std::cos(a), dy = -std::sin(a), nx = -dy, ny = dx;
        double p_lo = HUGE_VAL, p_hi = -HUGE_VAL, q_lo = HUGE_VAL, q_hi = -HUGE_VAL;
        for (double cx : {x1, x2})
            for (double cy : {y1, y2}) {
                p_lo = std::min(p_lo, cx * nx + cy * ny);
                p_hi = std::max(p_hi, cx * nx + cy * ny);
                q_lo = std::min(q_lo, cx * dx + cy * dy);
                q_hi = std::max(q_hi, cx * dx + cy * dy);
            }
        for (double p = std::floor(p_lo / s) * s + s / 2; p <= p_hi + s; p += s) {
            cairo_move_to(cr, nx * p + dx * q_lo, ny * p + dy * q_lo);
            cairo_line_to(cr, nx * p + dx * q_hi, ny * p + dy * q_hi);
        }
        cairo_stroke(cr);
    }
}

}  // namespace olipdf

namespace olipdf {
// ---- Graphics ----------------------------------------------------------------

// Drawing state of a graphic block (and of a plot page). Meanings the
// renderer gives to the opcodes that only set a style: line kind (4) 1 draws
// the following lines at half width (dimension and auxiliary lines), 3 at
// double width (member lines), others at the set width; text attribute (8)
// other than 0 puts a white ground under the following texts so that they
// stay legible over lines and fillings; the text box (23 a b) puts the
// current filling under the texts (a = 1) and frames them (b = 1). The value
// of opcode 16 is a spacing in the writers' own units and draws nothing.
struct Graphic_State {
    double line_width = 0.02 * CM;
    double width_factor = 1.0;  // line kind
    std::vector<double> dashes;
    double line_rgb[3] = {0, 0, 0};
    double fill_rgb[3] = {0, 0, 0};
    Fill_Def fill = Fill_Definition(0);
    double fill_scale = 1.0;    // pattern lengths times this (plot pages drawn smaller)
    double text_height = 0.3;   // cap height in frame units
    double text_angle = 0.0;    // degrees
    int text_style = 4;
    bool italic = false;
    int text_attribute = 0;
    bool text_ground = false, text_frame = false;
};

// Mapping of frame coordinates (paper cm of the block) to the page.
struct Frame_Map {
    double x1, x2, y1, y2;  // the frame as written
    double left, top;       // page position of the frame's upper left corner
    double scale;           // points per frame unit
    double X(double x) const { return Page_Pt(x2 > x1 ? left + (x - x1) * scale : left + (x1 - x) * scale); }
    double Y(double y) const { return Page_Pt(y2 > y1 ? top + (y2 - y) * scale : top + (y - y2) * scale); }
    // Points from the page y down to the frame's lower edge (at least 1).
    double Below(double y) const { return std::max(1.0, top + std::fabs(y2 - y1) * scale - y); }
    // Angles turn counter-clockwise on paper when both axes keep their sense.
    double Angle_Sign() const { return ((x2 > x1) == (y2 > y1)) ? 1.0 : -1.0; }
};

static bool Number(const std::string& word, double* out) {
    if (word.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// Operand k of the opcode (words before the text, then the tail).
static bool Operand(const Oli_Opcode& op, std::size_t k, double* out) {
    if (k < op.words.size()) return Number(op.words[k], out);
    k -= op.words.size();
    if (k < op.tail.size()) return Number(op.tail[k], out);
    return false;
}

static void Stroke_Style(cairo_t* cr, const Graphic_State& g) {
    cairo_set_source_rgb(cr, g.line_rgb[0], g.line_rgb[1], g.line_rgb[2]);
    cairo_set_line_width(cr, std::max(0.25, g.line_width * g.width_factor));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    if (g.dashes.empty()) cairo_set_dash(cr, nullptr, 0, 0);
    else cairo_set_dash(cr, g.dashes.data(), static_cast<int>(g.dashes.size()), 0);
}

// A straight line between two page points.
static void Stroke_Segment(cairo_t* cr, const Graphic_State& g, double x1, double y1, double x2, double y2) {
    Stroke_Style(cr, g);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

// Fills the current path with the current filling (opaque: hatches and dots
// lie on white).
static void Fill_Path(cairo_t* cr, const Graphic_State& g) {
    const Fill_Def& def = g.fill;
    if (def.kind == FILL_SOLID) {
        double k = 1.0 - def.grey;  // the tone as a share of the colour
        cairo_set_source_rgb(cr, 1 - k * (1 - g.fill_rgb[0]), 1 - k * (1 - g.fill_rgb[1]), 1 - k * (1 - g.fill_rgb[2]));
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    Hatch(cr, def, g.fill_rgb[0], g.fill_rgb[1], g.fill_rgb[2], g.fill_scale);
    cairo_restore(cr);
}

// Text of opcodes 2, 3, 9, 10 at the page point; align bits of 9/10.
static void Graphic_Text(cairo_t* cr, const Graphic_State& g, const Frame_Map& m, double px, double py,
                  int align, double angle_deg, const std::string& text) {
    Text_Style style;
    style.size = std::clamp(g.text_height * m.scale / 0.73, 2.0, MAX_PT);
    style.italic = g.italic;
    std::vector<Piece> pieces = Pieces(cr, style, Oli_Parse_Markup(text.c_str()));
    unsigned extra = g.text_style == 5 ? OLI_ATTR_BOLD : 0;
    double w = 0.0;
    for (Piece& p : pieces) {
        if (p.kind != OLI_SPAN_TEXT) continue;
        p.attributes |= extra;
        p.width = Advance(cr, style, p.attributes, p.utf8);
        p.x = w;
        w += p.width;
    }
    double dx = 0.0, dy = 0.0;  // offsets of the text's start from the point
    if (align & 0x02) dx = -w / 2;
    else if (align & 0x04) dx = -w;
    double cap = 0.73 * style.size;
    if (align & 0x10) dy = cap / 2;
    else if (align & 0x20) dy = cap;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -angle_deg * M_PI / 180.0);
    bool visible = false;
    for (const Piece& p : pieces) visible = visible || (p.kind == OLI_SPAN_TEXT && !p.space && !p.utf8.empty());
    if (visible && (g.text_attribute != 0 || g.text_ground || g.text_frame)) {
        double pad = 0.08 * cap;
        cairo_rectangle(cr, dx - pad, dy - cap - pad, w + 2 * pad, cap + 0.25 * style.size + 2 * pad);
        if (g.text_ground) {
            Fill_Path(cr, g);
        } else if (g.text_attribute != 0) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
        }
        if (g.text_frame) {
            cairo_rectangle(cr, dx - pad, dy - cap - pad, w + 2 * pad, cap + 0.25 * style.size + 2 * pad);
            Stroke_Style(cr, g);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
    cairo_set_source_rgb(cr, g.line_rgb[0], g.line_rgb[1], g.line_rgb[2]);
    for (const Piece& p : pieces) {
        if (p.kind != OLI_SPAN_TEXT || p.space) continue;
        Select(cr, style, p.attributes, nullptr);
        cairo_move_to(cr, dx + p.x, dy + Rise(style, p.attributes));
        cairo_show_text(cr, p.utf8.c_str());
    }
    cairo_restore(cr);
}

// A framed box with a cross and the picture's name; below 1 cm of height
// (pictures in the bands of stripe graphics) a square without the name.
static void Placeholder(cairo_t* cr, double x, double y, double w, double h, const std::string& name) {
    bool compact = h < 1.0 * CM;
    if (compact) w = std::min(w, h);
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    cairo_set_line_width(cr, 0.6);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x, y + h);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
    if (compact) {
        cairo_restore(cr);
        return;
    }
    Use_Face(cr, SANS, false, false);
    double size = std::clamp(0.35 * h, 2.0, 7.0);
    cairo_set_font_size(cr, size);
    std::string text = "Bild fehlt: " + cp437::To_Utf8(name);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x + w / 2 - e.x_advance / 2 - 0.3 * size, y + h / 2 - size, e.x_advance + 0.6 * size,
                    1.4 * size);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x + w / 2 - e.x_advance / 2, y + h / 2);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

struct Png_Reader {
    const std::vector<unsigned char>* data;
    std::size_t at;
};
static cairo_status_t Read_Png(void* closure, unsigned char* out, unsigned int length) {
    Png_Reader* reader = static_cast<Png_Reader*>(closure);
    if (reader->at + length > reader->data->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data->data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// One of the program's vector pictures with its upper left corner at the
// page point, at its size or reduced to max_w x max_h points.
static void Vector_Picture(cairo_t* cr, double x, double y, const Oli_Vector_Picture& p, double max_w, double max_h) {
    double s = std::min({1.0, max_w / (p.width * CM), max_h / (p.height * CM)});
    if (!(s > 0)) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s * CM, s * CM);  // picture centimetres
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Oli_Picture_Item& item : p.items) {
        const std::vector<double>& v = item.values;
        auto finish = [&](bool filled) {
            if (filled && item.fill) {
                cairo_set_source_rgb(cr, item.brush[0], item.brush[1], item.brush[2]);
                cairo_fill_preserve(cr);
            }
            if (item.pen[3] > 0) {
                cairo_set_source_rgb(cr, item.pen[0], item.pen[1], item.pen[2]);
                cairo_set_line_width(cr, item.pen[3] / 10.0);
                cairo_stroke(cr);
            }
            cairo_new_path(cr);
        };
        switch (item.kind) {
        case OLI_PICTURE_LINE:
            cairo_move_to(cr, v[0], v[1]);
            cairo_line_to(cr, v[2], v[3]);
            finish(false);
            break;
        case OLI_PICTURE_RECT:
            cairo_rectangle(cr, std::min(v[0], v[2]), std::min(v[1], v[3]), std::fabs(v[2] - v[0]),
                            std::fabs(v[3] - v[1]));
            finish(true);
            break;
        case OLI_PICTURE_POLY:
            for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
                if (k == 0) cairo_move_to(cr, v[k], v[k + 1]);
                else cairo_line_to(cr, v[k], v[k + 1]);
            }
            cairo_close_path(cr);
            finish(true);
            break;
        case OLI_PICTURE_CIRCLE:
            cairo_new_sub_path(cr);
            cairo_arc(cr, v[0], v[1], v[2], 0, 2 * M_PI);
            finish(true);
            break;
        case OLI_PICTURE_TEXT: {
            std::string utf8 = cp437::To_Utf8(item.text);
            Use_Face(cr, SANS, false, true);
            cairo_set_font_size(cr, v[2] / 10.0 / 0.73);
            cairo_set_source_rgb(cr, item.pen[0], item.pen[1], item.pen[2]);
            cairo_move_to(cr, v[0], v[1]);
            cairo_show_text(cr, utf8.c_str());
            cairo_new_path(cr);
            break;
        }
        default:
            break;
        }
    }
    cairo_restore(cr);
}

// A picture with its upper left corner at the page point, at most max_w x
// max_h points: an embedded or named PNG, one of the program's vector
// pictures, else a framed placeholder with its name.
static void Picture(cairo_t* cr, double x, double y, const Oli_Opcode& op, const std::string& name, double max_w,
             double max_h) {
    Oli_Vector_Picture vector;
    if (!op.has_data && Oli_Load_Vector_Picture(name, &vector)) {
        Vector_Picture(cr, x, y, vector, max_w, max_h);
        return;
    }
    cairo_surface_t* image = nullptr;
    if (op.has_data && op.data.size() > 8 && op.data[0] == 0x89 && op.data[1] == 'P') {
        Png_Reader reader{&op.data, 0};
        image = cairo_image_surface_create_from_png_stream(Read_Png, &reader);
    } else if (!op.has_data && name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".png") == 0) {
        image = cairo_image_surface_create_from_png(name.c_str());
    }
    if (image && cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        double w = cairo_image_surface_get_width(image) * 72.0 / 150.0;
        double h = cairo_image_surface_get_height(image) * 72.0 / 150.0;
        double s = w > max_w && w > 0 ? max_w / w : 1.0;
        if (h * s > max_h && h > 0) s = max_h / h;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s * 72.0 / 150.0, s * 72.0 / 150.0);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        Placeholder(cr, x, y, std::min(max_w, 4.0 * CM), std::min(max_h, 2.0 * CM), name);
    }
    if (image) cairo_surface_destroy(image);
}

static void Opcodes(Renderer& r, const Oli_Block& block, const std::vector<Oli_Opcode>& ops,
             Graphic_State& g, const Frame_Map& m) {
    cairo_t* cr = r.cr;
    std::size_t done = 0;
    for (const Oli_Opcode& op : ops) {
        // A long drawing lets a thread that waits for cairo's text in now
        // and then (nothing of the worker's context is shared).
        if (r.pdf && ++done % LET_IN_EVERY == 0) Font_Lock_Yield();
        ++r.page_elements;
        int line = op.line > 0 ? op.line : block.line;
        if (!op.has_code) {
            Warn(r, line, "Grafikzeile ohne Befehlsnummer übergangen"_cp);
            continue;
        }
        double a[8] = {};
        auto need = [&](std::size_t n) {
            for (std::size_t k = 0; k < n; ++k)
                if (!Operand(op, k, &a[k])) {
                    Warn(r, line, "Grafikbefehl "_cp + std::to_string(op.code) + " mit fehlerhaften Werten übergangen"_cp);
                    return false;
                }
            return true;
        };
        // A whole-number operand (a style, a pattern, a count) within lo..hi;
        // anything else (1e308 among them) is refused and named.
        auto whole = [&](std::size_t k, int lo, int hi, int* out) {
            if (!need(k + 1)) return false;
            if (!(a[k] >= lo && a[k] <= hi)) {
                Warn(r, line, "Grafikbefehl "_cp + std::to_string(op.code) + " mit Wert außerhalb des Bereichs übergangen"_cp);
                return false;
            }
            *out = static_cast<int>(a[k]);
            return true;
        };
        int n = 0;
        switch (op.code) {
        case -1: case 0: case 16: case 30: case 31: case 52: case 53:
        case 58: case 59: case 60: case 61: case 62: case 65:
            break;
        case 1:
            if (!need(4)) break;
            Stroke_Segment(cr, g, m.X(a[0]), m.Y(a[1]), m.X(a[2]), m.Y(a[3]));
            break;
        case 4:
            if (!need(1)) break;
            g.width_factor = a[0] == 1 ? 0.5 : (a[0] == 3 ? 2.0 : 1.0);
            break;
        case 8:
            if (whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) g.text_attribute = n;
            break;
        case 23:
            if (!need(2)) break;
            g.text_ground = a[0] == 1;
            g.text_frame = a[1] == 1;
            break;
        case 2: case 3:
            if (!need(2)) break;
            Graphic_Text(cr, g, m, m.X(a[0]), m.Y(a[1]), 0x09, op.code == 3 ? g.text_angle * m.Angle_Sign() : 0.0,
                         op.text);
            break;
        case 9: case 10: {
            int align = 0;
            if (!need(5) || !whole(4, 0, 0xFFFF, &align)) break;
            double x = (m.X(a[0]) + m.X(a[2])) / 2, y = (m.Y(a[1]) + m.Y(a[3])) / 2;
            if (align & 0x01) x = std::min(m.X(a[0]), m.X(a[2]));
            if (align & 0x04) x = std::max(m.X(a[0]), m.X(a[2]));
            if (align & 0x08) y = std::max(m.Y(a[1]), m.Y(a[3]));
            if (align & 0x20) y = std::min(m.Y(a[1]), m.Y(a[3]));
            double angle = op.code == 10 ? g.text_angle * m.Angle_Sign() : 0.0;
            if (align & 0x100) angle += 90.0;
            Graphic_Text(cr, g, m, x, y, align, angle, op.text);
            break;
        }
        case 6:
            if (need(1)) g.line_width = std::min(std::fabs(a[0]) * m.scale, MAX_PT);
            break;
        case 7:
            if (whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) g.text_style = n;
            break;
        case 13:
            if (need(1) && a[0] > 0) g.text_height = a[0];
            break;
        case 14:
            if (need(1)) g.text_angle = a[0];
            break;
        case 20:
            if (whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) g.fill = Fill_Definition(n);
            break;
        case 18: {
            if (!whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) break;
            std::size_t have = op.words.size() + op.tail.size();
            if (n < 2 || static_cast<std::size_t>(2 * n + 1) > have) {
                Warn(r, line, "Fläche mit fehlenden Punkten übergangen"_cp);
                break;
            }
            bool ok = true;
            for (int k = 0; k < n && ok; ++k) {
                double x, y;
                ok = Operand(op, 1 + 2 * k, &x) && Operand(op, 2 + 2 * k, &y);
                if (!ok) break;
                if (k == 0) cairo_move_to(cr, m.X(x), m.Y(y));
                else cairo_line_to(cr, m.X(x), m.Y(y));
            }
            if (!ok) {
                cairo_new_path(cr);
                Warn(r, line, "Fläche mit fehlerhaften Punkten übergangen"_cp);
                break;
            }
            cairo_close_path(cr);
            Fill_Path(cr, g);
            break;
        }
        case 24:
            if (!need(4)) break;
            cairo_rectangle(cr, std::min(m.X(a[0]), m.X(a[2])), std::min(m.Y(a[1]), m.Y(a[3])),
                            std::fabs(m.X(a[2]) - m.X(a[0])), std::fabs(m.Y(a[3]) - m.Y(a[1])));
            Fill_Path(cr, g);
            break;
        case 27: {
            if (!need(2)) break;
            std::string name = op.words.size() > 2 ? op.words[2] : op.text;
            std::size_t cut = name.find_last_of("\\/");
            if (cut != std::string::npos) name = name.substr(cut + 1);
            Picture(cr, m.X(a[0]), m.Y(a[1]), op, name, OLI_TEXT_W, m.Below(m.Y(a[1])));
            break;
        }
        case 75: {
            if (!need(3)) break;
            Picture(cr, m.X(a[1]), m.Y(a[2]), op, op.text, OLI_TEXT_W, m.Below(m.Y(a[2])));
            break;
        }
        case 34: {
            if (!need(2)) break;
            double s = 0.3 * CM, x = m.X(a[0]), y = m.Y(a[1]) - s;
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 0.6);
            cairo_rectangle(cr, x, y, s, s);
            cairo_stroke(cr);
            if (op.words.size() > 2 && op.words[2] == "Okay_Box") {
                cairo_move_to(cr, x + 0.2 * s, y + 0.55 * s);
                cairo_line_to(cr, x + 0.42 * s, y + 0.8 * s);
                cairo_line_to(cr, x + 0.85 * s, y + 0.2 * s);
                cairo_set_line_width(cr, 1.0);
                cairo_stroke(cr);
            }
            break;
        }
        case 38: {
            if (!whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) break;
            g.dashes.clear();
            bool ok = n >= 0 && n <= 16;
            for (int k = 0; ok && k < n; ++k) {
                double d;
                ok = Operand(op, 1 + k, &d) && d >= 0;
                if (ok) g.dashes.push_back(std::clamp(d * m.scale, 0.3, MAX_PT));
            }
            if (!ok) {
                g.dashes.clear();
                Warn(r, line, "Strichmuster mit fehlerhaften Werten übergangen"_cp);
            }
            if (g.dashes.size() % 2 == 1) g.dashes.push_back(g.dashes.back());
            break;
        }
        case 50: case 51: {
            if (!need(3)) break;
            double* rgb = op.code == 50 ? g.line_rgb : g.fill_rgb;
            for (int k = 0; k < 3; ++k) rgb[k] = std::clamp(a[k], 0.0, 255.0) / 255.0;
            break;
        }
        default:
            Warn(r, line, "unbekannter Grafikbefehl "_cp + std::to_string(op.code) + " übergangen"_cp);
            break;
        }
    }
}

// Points per frame unit of a graphic block (0 for a frame without size):
// paper centimetres at true size, reduced to the text width (stripe
// graphics always fill it) and to a page. A drawing already reduced (so
// without a true scale to keep) that nearly fits the room left on a used
// page is reduced a little more rather than moving to the next page.
double Graphic_Scale(const Renderer& r, const Oli_Block& block, double room) {
    const Oli_Graphic_Block& gb = *block.graphic;
    bool stripes = block.type == OLI_BLOCK_STRIPEGRAFIC;
    double w = std::fabs(gb.frame[1] - gb.frame[0]), h = std::fabs(gb.frame[3] - gb.frame[2]);
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return 0.0;
    double scale = CM;
    if (stripes || w * scale > Width(r)) scale = Width(r) / w;
    if (h * scale > OLI_BOTTOM - OLI_TOP) scale = (OLI_BOTTOM - OLI_TOP) / h;
    if (!stripes && r.page_used && scale < CM && h * scale > room && room >= 0.75 * h * scale) scale = room / h;
    return scale;
}

// Height of a block of at most three short paragraphs (a heading or a
// caption line before a drawing) as it will be drawn; -1 for others.
}  // namespace olipdf

namespace olipdf {
// A graphic block in its frame. A stripe graphic is drawn as bands across
// the text width: its legend in the frame's height, then each stripe in a
// band of its own (the first number of its opening line is its height in
// frame units; the frame's height when that is not usable), each band kept
// whole on a page. Texts of stripes without a text height are 2 mm high.
void Graphic(Renderer& r, const Oli_Block& block, std::size_t index) {
    const Oli_Graphic_Block& gb = *block.graphic;
    bool stripes = block.type == OLI_BLOCK_STRIPEGRAFIC;
    std::size_t first_band = 0, unused = 0;
    double kept_scale = 0.0;
    Take_Start(r, &first_band, &unused, &kept_scale);
    int titles = stripes ? gb.caption_counts[0][0] : static_cast<int>(gb.captions[0].size());
    for (std::size_t i = 0; i < gb.captions[0].size() && first_band == 0; ++i)
        Caption(r, gb.captions[0][i], static_cast<int>(i) < titles ? 1 : 2);
    double x1 = gb.frame[0], x2 = gb.frame[1], y1 = gb.frame[2], y2 = gb.frame[3];
    double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
        Warn(r, block.line, "Grafik ohne gültigen Rahmen übergangen"_cp);
        return;
    }
    double scale = first_band == 0 ? Graphic_Scale(r, block, OLI_BOTTOM - r.y - 2.0) : kept_scale;
    int bands = stripes ? 1 + static_cast<int>(gb.stripes.size()) : 1;
    for (int band = static_cast<int>(first_band); band < bands; ++band) {
        if (band > 0) {
            if (Past_Target(r)) return;
            Mark(r, index, static_cast<std::size_t>(band), 0, scale);
        }
        const std::vector<Oli_Opcode>& ops = band == 0 ? gb.opcodes : gb.stripes[band - 1].opcodes;
        if (stripes && band == 0 && ops.empty()) continue;
        double band_h = h;
        double b1 = y1, b2 = y2;
        if (band > 0) {
            int n = gb.stripes[band - 1].numbers[0];
            if (n > 0 && n * scale <= OLI_BOTTOM - OLI_TOP) band_h = n;
            b1 = y2 > y1 ? 0.0 : band_h;
            b2 = y2 > y1 ? band_h : 0.0;
        }
        Need(r, band_h * scale + (stripes ? 0.0 : 2.0));
        Frame_Map m{x1, x2, b1, b2, Left(r), r.y, scale};
        cairo_t* cr = r.cr;
        cairo_save(r.cr);
        cairo_rectangle(cr, m.left, m.top, w * scale, band_h * scale);
        cairo_clip(cr);
        Graphic_State g;
        if (stripes) g.text_height = 0.2 * CM / scale;
        Opcodes(r, block, ops, g, m);
        cairo_restore(r.cr);
        r.y += band_h * scale;
        r.page_used = true;
    }
    for (const std::string& c : gb.captions[1]) Caption(r, c, 2);
    r.y += 4.0;
}

}  // namespace olipdf

namespace olipdf {
// ---- Plot files --------------------------------------------------------------

// The first fault of the rendering (a plot's faults name its file).
void Take_Fault(Oli_Render_Report* report, int code, int line, const std::string& message) {
    if (!report || report->code != OLI_RENDER_OK) return;
    report->code = code;
    report->line = line;
    report->message = message;
}

// The filling of the plot's table as a fill of the renderer, with its colour:
// lines that touch fill solid, lines wider apart than a sheet draw nothing
// (white); one family hatches, two at right angles cross-hatch.
static Fill_Def Plot_Fill(const Plot_Drawing& d, int filling, double rgb[3]) {
    rgb[0] = rgb[1] = rgb[2] = 0.0;
    auto it = d.fillings.find(filling);
    if (it == d.fillings.end() || it->second.families.empty()) return Fill_Definition(0);
    const Plot_Read_Filling& f = it->second;
    const Plot_Read_Hatch& first = f.families[0];
    int c = Plot_Pen_Rgb(d, first.pen);
    rgb[0] = ((c >> 16) & 255) / 255.0;
    rgb[1] = ((c >> 8) & 255) / 255.0;
    rgb[2] = (c & 255) / 255.0;
    auto pen = d.pens.find(first.pen);
    double width = pen != d.pens.end() ? pen->second.width_mm : 0.25;
    if (first.spacing_mm <= width) return {FILL_SOLID, 0, 0, 0.0, 0};
    if (first.spacing_mm > 1000.0) return Fill_Definition(0);
    bool cross = false;
    for (const Plot_Read_Hatch& h : f.families)
        if (h.kind != first.kind) cross = true;
    double angle = f.angle_deg + (first.kind == 1 ? 90.0 : 0.0);
    return {cross ? FILL_CROSS : FILL_HATCH, angle, first.spacing_mm, 0.0, std::max(width, 0.05)};
}

// Largest arc radius taken, in model units; a larger one (1e308 among them)
// is refused and its edge drawn straight.
constexpr double MAX_BULGE = 1e9;

// Adds an area's ring to the path: straight edges and circular arcs of the
// given radius (counter-clockwise for a positive one), in model units.
// *refused is set when an edge's radius was refused.
template <typename To_Page>
static void Ring_Path(cairo_t* cr, const Plot_Read_Ring& ring, const To_Page& page, bool* refused) {
    std::size_t n = ring.xs.size();
    for (std::size_t i = 0; i < n; ++i) {
        double px = ring.xs[i], py = ring.ys[i];
        double qx = ring.xs[(i + 1) % n], qy = ring.ys[(i + 1) % n];
        double x, y;
        page(px, py, &x, &y);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        double bulge = i < ring.bulges.size() ? ring.bulges[i] : 0.0;
        double c = std::hypot(qx - px, qy - py);
        if (bulge == 0.0 || !(c > 0.0)) continue;
        if (!(std::fabs(bulge) <= MAX_BULGE)) {
            *refused = true;
            continue;
        }
        double radius = std::max(std::fabs(bulge), c / 2);
        double off = std::sqrt(std::max(0.0, radius * radius - c * c / 4));
        double sign = bulge > 0 ? 1.0 : -1.0;  // the centre lies left of the edge for a positive one
        double cx = (px + qx) / 2 - sign * off * (qy - py) / c;
        double cy = (py + qy) / 2 + sign * off * (qx - px) / c;
        double a0 = std::atan2(py - cy, px - cx), a1 = std::atan2(qy - cy, qx - cx);
        double sweep = a1 - a0;
        if (sign > 0) while (sweep <= 0) sweep += 2 * M_PI;
        else while (sweep >= 0) sweep -= 2 * M_PI;
        int steps = std::max(4, static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 32))));
        for (int k = 1; k < steps; ++k) {
            double a = a0 + sweep * k / steps;
            page(cx + radius * std::cos(a), cy + radius * std::sin(a), &x, &y);
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Box of the model points of all entities; false when there are none.
static bool Plot_Bounds(const Plot_Drawing& d, double box[4]) {
    box[0] = box[1] = HUGE_VAL;
    box[2] = box[3] = -HUGE_VAL;
    auto add = [&](double x, double y) {
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
    };
    for (const Plot_Read_Entity& e : d.entities) {
        add(e.x1, e.y1);
        if (e.kind == PLOT_ENTITY_LINE) add(e.x2, e.y2);
        for (const Plot_Read_Ring& ring : e.rings)
            for (std::size_t i = 0; i < ring.xs.size(); ++i) {
                double b = i < ring.bulges.size() ? std::fabs(ring.bulges[i]) : 0.0;
                if (!(b <= MAX_BULGE)) b = 0.0;
                add(ring.xs[i] - b, ring.ys[i] - b);
                add(ring.xs[i] + b, ring.ys[i] + b);
            }
    }
    return box[0] <= box[2] && box[1] <= box[3];
}

// One plot on the current page: its title as heading (and outline entry),
// the plot's sheet below at true size when it fits, else reduced with a
// note saying so, centred in the text width.
void Plot_Page(Renderer& r, const Plot_Item& item) {
    const Plot_Drawing& d = item.drawing;
    std::string title = Plain_Text(d.title).empty() ? item.name : d.title;
    if (r.pdf) {
        std::string text = cp437::To_Utf8(Plain_Text(title));
        char link[96];
        std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", r.page, OLI_LEFT, std::max(0.0, r.y - 4.0));
        cairo_pdf_surface_add_outline(r.surface, r.outline_base, text.c_str(), link,
                                      static_cast<cairo_pdf_outline_flags_t>(0));
    }
    Caption(r, title, 0);
    r.y += 4.0;
    r.page_used = true;
    // Model units to the plot's sheet (cm): x s + origin.
    double s = 0.0, ox = d.origin_x, oy = d.origin_y, pw = d.paper_w, ph = d.paper_h;
    double avail_w = Width(r), avail_h = OLI_BOTTOM - r.y - 16.0;
    bool fitted = false;
    if (d.has_coordinates && d.ratio > 0 && pw > 0 && ph > 0 && std::isfinite(100.0 / d.ratio)) {
        s = 100.0 / d.ratio;
    } else {
        double box[4];
        if (!Plot_Bounds(d, box)) return;
        double bw = std::max(box[2] - box[0], 1e-9), bh = std::max(box[3] - box[1], 1e-9);
        s = std::min(avail_w / CM / bw, avail_h / CM / bh);
        ox = -box[0] * s;
        oy = -box[1] * s;
        pw = bw * s;
        ph = bh * s;
        fitted = true;
        Take_Fault(r.report, OLI_RENDER_WARNING, 0, item.name + ": ohne gültigen Maßstab, auf die Seite eingepasst"_cp);
        if (r.report) r.report->warnings.push_back(item.name + ": ohne gültigen Maßstab, auf die Seite eingepasst"_cp);
    }
    double k = std::min({1.0, avail_w / (pw * CM), avail_h / (ph * CM)});
    if (!(k > 0) || !std::isfinite(k)) return;
    double left = Left(r) + (avail_w - pw * CM * k) / 2;
    Frame_Map m{0.0, pw, 0.0, ph, left, r.y, k * CM};
    auto page = [&](double x, double y, double* px, double* py) {
        *px = m.X(x * s + ox);
        *py = m.Y(y * s + oy);
    };
    cairo_t* cr = r.cr;
    cairo_save(cr);
    cairo_rectangle(cr, m.left, m.top, pw * m.scale, ph * m.scale);
    cairo_clip(cr);
    double mm = m.scale / 10.0;  // points per millimetre of the sheet
    std::size_t done = 0;
    for (const Plot_Read_Entity& e : d.entities) {
        if (r.pdf && ++done % LET_IN_EVERY == 0) Font_Lock_Yield();
        ++r.page_elements;
        Graphic_State g;
        g.fill_scale = k;
        if (e.kind == PLOT_ENTITY_LINE) {
            auto pen = d.pens.find(e.pen);
            g.line_width = std::min((pen != d.pens.end() ? pen->second.width_mm : 0.25) * mm, MAX_PT);
            int c = Plot_Pen_Rgb(d, e.pen);
            g.line_rgb[0] = ((c >> 16) & 255) / 255.0;
            g.line_rgb[1] = ((c >> 8) & 255) / 255.0;
            g.line_rgb[2] = (c & 255) / 255.0;
            auto type = d.line_types.find(e.line_type);
            if (type != d.line_types.end())
                for (double v : type->second) g.dashes.push_back(std::clamp(v * mm, 0.3, MAX_PT));
            double x1, y1, x2, y2;
            page(e.x1, e.y1, &x1, &y1);
            page(e.x2, e.y2, &x2, &y2);
            Stroke_Segment(cr, g, x1, y1, x2, y2);
        } else if (e.kind == PLOT_ENTITY_AREA) {
            g.fill = Plot_Fill(d, e.filling, g.fill_rgb);
            bool refused = false;
            for (const Plot_Read_Ring& ring : e.rings)
                if (!ring.xs.empty()) Ring_Path(cr, ring, page, &refused);
            if (refused) {
                std::string w = item.name + ", Zeile " + std::to_string(e.line) +
                                ": Bogen mit ungültigem Radius gerade gezeichnet"_cp;
                Take_Fault(r.report, OLI_RENDER_WARNING, e.line, w);
                if (r.report) r.report->warnings.push_back(w);
            }
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Fill_Path(cr, g);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        } else {
            auto font = d.fonts.find(e.font);
            g.text_height = (font != d.fonts.end() ? font->second.height_mm : 2.5) / 10.0;
            g.italic = font != d.fonts.end() && font->second.slant_deg != 0.0;
            int column = (e.alignment - 1) % 3, row = (e.alignment - 1) / 3;
            int align = (column == 0 ? 0x01 : column == 1 ? 0x02 : 0x04) | (row == 0 ? 0x08 : row == 1 ? 0x10 : 0x20);
            double x, y;
            page(e.x1, e.y1, &x, &y);
            Graphic_Text(cr, g, m, x, y, align, e.angle_deg, e.text);
        }
    }
    cairo_restore(cr);
    r.y += ph * m.scale + 4.0;
    if (k < 1.0 && !fitted) {
        char note[96];
        std::snprintf(note, sizeof note, "Verkleinert auf %.0f %% der Plotgröße"_cp, k * 100.0);
        Caption(r, note, 2);
    }
}

bool Read_Plot(const std::string& path, bool missing_ok, std::vector<Plot_Item>* plots,
               Oli_Render_Report* report) {
    std::size_t cut = path.find_last_of("/\\");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    bool missing = false;
    FILE* file = Text_Open_Regular(path, nullptr, &missing);
    if (!file) {
        if (missing_ok && missing) return true;
        Take_Fault(report, OLI_READ_FILE, 0, "Die Plotdatei kann nicht gelesen werden: "_cp + path);
        return false;
    }
    Plot_Item item;
    item.name = name;
    Oli_Read_Error error;
    Plot_Read_Drawing(file, &item.drawing, &error);
    std::fclose(file);
    if (error.code != OLI_READ_OK) Take_Fault(report, error.code, error.line, name + ": " + error.message);
    if (report)
        for (const std::string& w : item.drawing.warnings) report->warnings.push_back(name + ", " + w);
    plots->push_back(std::move(item));
    return true;
}

}  // namespace olipdf

using namespace olipdf;

void Oli_Fill_Area(cairo_t* cr, int n, double r, double g, double b) {
    if (!cr) return;
    Graphic_State state;
    state.fill = Fill_Definition(n);
    state.fill_rgb[0] = r;
    state.fill_rgb[1] = g;
    state.fill_rgb[2] = b;
    Fill_Path(cr, state);
}

